/*
 * Supplies shaders with values derived from scene transforms. FrustumShadow builds a projection
 * from its transform and publishes it as shader globals with a keyword; FaceDirection passes an
 * object's front and left directions to an eye material at intervals; SRPUtilt::CalcRot works out
 * how to turn, shift and scale a decal at a raycast hit. The three share no state. The two
 * components act through engine callbacks, whereas CalcRot is called with all its input and
 * returns a result.
 */
#include "render/profiles/FrustumShadow.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

constexpr const char* kFrustumKeyword = "_USE_FRUSTUM_SHADOW";

} // namespace

// --- frustum shadow
// --------------------------------------------------------------------------------

void FrustumShadow::Describe(TypeBuilder<FrustumShadow>& type) {
    using T = FrustumShadow;
    // frustumMatrix is offered to scripts but not stored, because Build computes it anew from the
    // other fields and the transform.
    type.Base<Behaviour>()
        .Field("fov", &T::fov, Stored | Script)
        .Field("aspect", &T::aspect, Stored | Script)
        .Field("near", &T::near, Stored | Script)
        .Field("far", &T::far, Stored | Script)
        .Field("shadowLum", &T::shadowLum, Stored | Script)
        .Field("bSpot", &T::bSpot, Stored | Script)
        .Field("frustumMatrix", &T::frustumMatrix, Script)
        .Method("Build", &T::Build, Script);
}

// Build goes first, so the globals are filled before the keyword makes shaders use them.
void FrustumShadow::OnEnable() {
    Build();
    Shader::EnableKeyword(kFrustumKeyword);
}

// Only the keyword is cleared; the matrix and the other globals keep their last values.
void FrustumShadow::OnDisable() {
    Shader::DisableKeyword(kFrustumKeyword);
}

// Takes the transform as it is at the time of the call, so it must be called again after a move or
// a change of fields. It divides by aspect, by far minus near and by the tangent of half the fov,
// so none of these may be zero. Without a transform, nothing is changed.
void FrustumShadow::Build() {
    static const int matrixId = Shader::PropertyToID("_FrustumShadowMatrix");
    static const int dirLumId = Shader::PropertyToID("_FrustumShadowDirLum");
    static const int typeId = Shader::PropertyToID("_FrustumShadowType");
    Transform* t = transform();
    if (!t) {
        return;
    }
    // GL's perspective, written out so that the rows are the ones the shadow shaders expect.
    float c = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    // fov is the full vertical angle in degrees, hence the half. With fov 60 and aspect 2, c is
    // about 1.732, m11 the same and m00 about 0.866.
    Matrix4x4 p = Matrix4x4::zero;
    p.m00 = c / aspect;
    p.m11 = c;
    p.m22 = -(far + near) / (far - near);
    // With near 1 and far 101, m22 is -1.02 and m23 is 2.02. After the divide by w, which is -z, a
    // point at local z = 1 gets depth -1 and one at z = 101 gets depth 1.
    p.m23 = 2.0f * far * near / (far - near);
    p.m32 = -1.0f;
    // The right-hand matrix acts first: world to local space, then the projection.
    frustumMatrix = p * t->worldToLocalMatrix();
    Shader::SetGlobalMatrix(matrixId, frustumMatrix);
    // The third row of the local-to-world matrix, as the shadow shaders read it.
    const Matrix4x4& world = t->localToWorldMatrix();
    Shader::SetGlobalVector(dirLumId, {world.m20, world.m21, world.m22, shadowLum});
    Shader::SetGlobalFloat(typeId, bSpot ? 1.0f : 0.0f);
}

// --- face direction
// --------------------------------------------------------------------------------

void FaceDirection::Describe(TypeBuilder<FaceDirection>& type) {
    using T = FaceDirection;
    type.Base<Behaviour>()
        .Field("EyeMaterial", &T::EyeMaterial, Script)
        .Field("smartEye", &T::smartEye, Stored | Script)
        .Field("checkInterval", &T::checkInterval, Stored | Script)
        .Field("childName", &T::childName, Stored | Script)
        .Field("materialNameKey", &T::materialNameKey, Stored | Script);
}

// Writes at most once per interval. With a checkInterval of 0.1 and frames of 0.04 seconds, the
// timer passes at 0.12, on every third frame. An EyeMaterial assigned by a script skips the
// search.
void FaceDirection::Update() {
    static const int frontId = Shader::PropertyToID("_FaceFront");
    static const int leftId = Shader::PropertyToID("_FaceLeft");
    if (!smartEye) {
        return;
    }
    timer += Time::deltaTime();
    if (timer <= checkInterval) {
        return;
    }
    if (!EyeMaterial) {
        Transform* head = transform()->Find(childName);
        auto* skinned = head ? head->gameObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
        if (!skinned) {
            // The timer is not reset on this path, so the search is repeated each frame until the
            // material is found.
            return;
        }
        for (Ref<Material>& material : skinned->materials()) {
            // A case-sensitive substring test, and the first match wins: the key "eye" fits
            // "hero_eye_01" but not "Eye".
            if (material && material->name.find(materialNameKey) != std::string::npos) {
                EyeMaterial = material;
                break;
            }
        }
        if (!EyeMaterial) {
            return;
        }
    }
    Vector3 front = transform()->forward();
    Vector3 left = -transform()->right();
    // w is 0 because these are directions, not points.
    EyeMaterial->SetVector(frontId, {front.x, front.y, front.z, 0.0f});
    EyeMaterial->SetVector(leftId, {left.x, left.y, left.z, 0.0f});
    timer = 0.0f;
}

// --- decal placement
// -------------------------------------------------------------------------------

void SRPUtilt::Describe(TypeBuilder<SRPUtilt>& type) {
    type.Method("CalcRot", &SRPUtilt::CalcRot, Script);
}

// A free overload describes the nested struct, and its fields are Script only, since it is a
// computed result.
void Describe(TypeBuilder<SRPUtilt::DecalInfo>& type) {
    using D = SRPUtilt::DecalInfo;
    type.Field("rotInfo", &D::rotInfo, Script)
        .Field("uvPos", &D::uvPos, Script)
        .Field("uvScale", &D::uvScale, Script)
        .Field("rot", &D::rot, Script);
}

// Finds the signed angle between the hit triangle's texture-up direction and the proxy's up,
// measured in the triangle's plane. Invalid input throws ArgumentError before any geometry is
// read.
SRPUtilt::DecalInfo SRPUtilt::CalcRot(const RaycastHit& hitInfo, Mesh* mesh,
                                      const Matrix4x4& targetLocalToWorld,
                                      Transform* proxyTransform) {
    if (!mesh) {
        throw ArgumentError("[SRPUtilt] CalcRot needs a mesh");
    }
    if (!proxyTransform) {
        throw ArgumentError("[SRPUtilt] CalcRot needs a proxy transform");
    }
    std::vector<int> triangles = mesh->triangles();
    const std::vector<Vector3>& vertices = mesh->vertices();
    std::vector<Vector2> uvs = mesh->GetUV(0);
    // Three indices make up one triangle, so triangle 4 uses entries 12 to 14. A negative index
    // wraps here, but the next test rejects it before first is used.
    size_t first = static_cast<size_t>(hitInfo.triangleIndex) * 3;
    if (hitInfo.triangleIndex < 0 || first + 2 >= triangles.size()) {
        throw ArgumentError(Format("[SRPUtilt] CalcRot: the hit carries no triangle of mesh "
                                   "\"{}\" (triangle index {})",
                                   mesh->name, hitInfo.triangleIndex));
    }
    int index[3] = {triangles[first], triangles[first + 1], triangles[first + 2]};
    // The texture coordinates are checked apart from the vertices, because a mesh may have fewer
    // of them or none.
    for (int i : index) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size() ||
            static_cast<size_t>(i) >= uvs.size()) {
            throw ArgumentError(
                Format("[SRPUtilt] CalcRot: mesh \"{}\" has no vertex or texture coordinate {}",
                       mesh->name, i));
        }
    }
    Vector3 p0 = targetLocalToWorld.MultiplyPoint3x4(vertices[static_cast<size_t>(index[0])]);
    Vector3 p1 = targetLocalToWorld.MultiplyPoint3x4(vertices[static_cast<size_t>(index[1])]);
    Vector3 p2 = targetLocalToWorld.MultiplyPoint3x4(vertices[static_cast<size_t>(index[2])]);
    Vector2 u0 = uvs[static_cast<size_t>(index[0])];
    Vector2 u1 = uvs[static_cast<size_t>(index[1])];
    Vector2 u2 = uvs[static_cast<size_t>(index[2])];
    Vector3 e1 = p1 - p0;
    Vector3 e2 = p2 - p0;
    Vector2 d1 = u1 - u0;
    Vector2 d2 = u2 - u0;
    // Zero when the three texture coordinates lie on one line. For (0,0), (1,0) and (0,1) it is
    // -1, and the formulas below give tangent e1 and bitangent e2.
    float d = d1.y * d2.x - d1.x * d2.y;

    float rot = 0.0f;
    // Degenerate texture coordinates give no texture axes: the decal keeps its own turn.
    if (d != 0.0f) {
        Vector3 tangent = (e2 * d1.y - e1 * d2.y) / d;
        Vector3 bitangent = (e1 * d2.x - e2 * d1.x) / d;
        // Normalised before projecting, so that the projected up stays in the triangle's plane
        // whatever the size of the triangle and its texture.
        Vector3 normal = Vector3::Cross(tangent, bitangent).normalized();
        Vector3 up = proxyTransform->up();
        up = up - normal * Vector3::Dot(up, normal);
        rot = Vector3::Angle(bitangent, up);
        // Angle has no sign, so the cross product supplies it. With normal (0,0,1), bitangent
        // (0,1,0) and up (1,0,0), the cross product points along -z and the result is -90.
        if (Vector3::Dot(normal, Vector3::Cross(bitangent, up)) < 0.0f) {
            rot = -rot;
        }
    }
    float theta = rot * 3.1415927f / 180.0f;
    DecalInfo info;
    info.rotInfo = {std::sin(theta), std::cos(theta), 0.5f, 0.5f};
    // The shift that brings the hit to the centre of the texture: a hit at (0.2, 0.7) gives (0.3,
    // -0.2).
    info.uvPos = Vector2{0.5f, 0.5f} - hitInfo.textureCoord;
    Vector3 scale = proxyTransform->localScale();
    // A larger proxy needs a smaller factor: scale 2 gives 0.5. A zero scale gives 0 instead of a
    // division by zero.
    info.uvScale = {scale.x != 0.0f ? 1.0f / scale.x : 0.0f,
                    scale.y != 0.0f ? 1.0f / scale.y : 0.0f};
    // Returned in degrees with its sign, whereas rotInfo holds the sine and cosine.
    info.rot = rot;
    return info;
}

} // namespace Vantor
