#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Collider2D;
class Rigidbody2D;
class Transform;
template <class T>
class TypeBuilder;

/// Where a 2D ray met a collider. Without a hit every field is zero and `collider` is null.
struct RaycastHit2D {
    static void Describe(TypeBuilder<RaycastHit2D>& type);

    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    /// The distance as a fraction of the ray's length (0 for an unlimited one).
    float fraction = 0.0f;

    Collider2D* collider() const noexcept;
    void SetCollider(Collider2D* collider);
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const noexcept { return static_cast<bool>(m_Collider); }

    bool operator==(const RaycastHit2D&) const = default;

private:
    Handle<Collider2D> m_Collider;
};

/// Queries against the 2D physics world. Layer masks work as in `Physics`. A ray that starts
/// inside a collider hits it at its origin, with the normal against the ray, while
/// `queriesStartInColliders` is on.
class Physics2D {
public:
    static void Describe(TypeBuilder<Physics2D>& type);

    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);

    /// A collider that contains the point; null when none does.
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    /// Every collider that contains the point, in the order they were made.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int32_t layerMask = DefaultRaycastLayers);
    /// The nearest hit along the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int32_t layerMask = DefaultRaycastLayers);
    /// One hit per collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kInfinity,
                                                int32_t layerMask = DefaultRaycastLayers);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

} // namespace Vantor
