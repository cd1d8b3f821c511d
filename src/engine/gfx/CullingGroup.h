#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Plane.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class Camera;
template <class T>
class TypeBuilder;

/// A sphere in world space, as culling groups test it.
struct BoundingSphere {
    static void Describe(TypeBuilder<BoundingSphere>& type);

    BoundingSphere() = default;
    BoundingSphere(Vector3 centre, float r) : position(centre), radius(r) {}

    Vector3 position;
    float radius = 0.0f;
    bool operator==(const BoundingSphere&) const = default;
};

/// A set of spheres whose visibility the target camera's cull works out, against the frustum
/// that it draws with (overrides included). The answers hold until that camera's next cull, so
/// they are a frame old when read during updates; nothing counts as visible before the first.
class CullingGroup final : public Object {
public:
    static void Describe(TypeBuilder<CullingGroup>& type);
    CullingGroup();
    ~CullingGroup() override;

    Handle<Camera> targetCamera;

    /// Takes a copy of the spheres; the count becomes their number.
    void SetBoundingSpheres(std::span<const BoundingSphere> spheres);
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    /// Tests only the first `count` spheres (clamped to those given).
    void SetBoundingSphereCount(int count);
    int boundingSphereCount() const noexcept { return m_Count; }
    const std::vector<BoundingSphere>& spheres() const noexcept { return m_Spheres; }
    /// Whether sphere `index` was inside the target camera's frustum at its last cull; false
    /// for an index outside the group.
    bool IsVisible(int index) const noexcept;
    /// Culls made of this group so far.
    int cullCount() const noexcept { return m_Culls; }
    /// Leaves every later cull; the answers read false from now on.
    void Dispose();
    bool disposed() const noexcept { return m_Disposed; }

    /// Works out the visibility of the groups that target `camera` against its frustum.
    static void CullFor(const Camera& camera, std::span<const Plane> frustum);

private:
    std::vector<BoundingSphere> m_Spheres;
    std::vector<uint8_t> m_Visible;
    int m_Count = 0;
    int m_Culls = 0;
    bool m_Disposed = false;
};

} // namespace Vantor
