#pragma once

#include <string>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Mesh;
class Transform;
struct RaycastHit;

/// A projector-style shadow: the transform defines a perspective frustum whose projection, a
/// direction with a luminance, a type and a keyword reach the shaders while it is enabled.
class FrustumShadow final : public Behaviour {
public:
    static void Describe(TypeBuilder<FrustumShadow>& type);

    /// Degrees, vertical.
    float fov = 30.0f;
    float aspect = 1.0f;
    float near = 0.1f;
    float far = 20.0f;
    float shadowLum = 0.05f;
    bool bSpot = false;
    /// The last matrix built.
    Matrix4x4 frustumMatrix;

    /// Writes the matrix, the direction with its luminance and the type.
    void Build();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Build(); }
};

/// Keeps a character's eye material told where the face looks, so that the pupils follow the
/// head.
class FaceDirection final : public Behaviour {
public:
    static void Describe(TypeBuilder<FaceDirection>& type);

    Ref<Material> EyeMaterial;
    bool smartEye = true;
    float checkInterval = 0.1f;
    std::string childName = "head";
    std::string materialNameKey = "tongkong";
    float timer = 0.0f;

protected:
    void Update() override;
};

/// Placement helpers for decals on textured meshes.
class SRPUtilt {
public:
    static void Describe(TypeBuilder<SRPUtilt>& type);

    /// Where a decal goes in a mesh's texture space.
    struct DecalInfo {
        Vector4 rotInfo;
        Vector2 uvPos;
        Vector2 uvScale;
        /// Degrees.
        float rot = 0.0f;
        bool operator==(const DecalInfo&) const = default;
    };

    /// The decal placement of a mesh hit: its turn in texture space against the proxy's up
    /// axis, its centre and its scale. The hit must carry a triangle of `mesh`.
    static DecalInfo CalcRot(const RaycastHit& hitInfo, Mesh* mesh,
                             const Matrix4x4& targetLocalToWorld, Transform* proxyTransform);
};

void Describe(TypeBuilder<SRPUtilt::DecalInfo>& type);

} // namespace Vantor
