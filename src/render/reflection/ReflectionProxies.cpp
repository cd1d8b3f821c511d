/*
 * Prepares proxy objects for a ReflectionSystem: quads that show baked images, custom meshes, and
 * geometry that takes the system's position. Image and custom proxies add themselves to their
 * system's lists in Awake; InitCullBoundingSphere then gives them a culling slot and a sphere at
 * their reflected position, and InitMaterial fills in the material to draw with. CalcDistance uses
 * that reflected position, so the sphere has to be updated first. Image quads share one static
 * mesh and index list, and without GPU instancing they also keep world-space corners for a merged
 * mesh.
 */
#include "render/reflection/ReflectionProxies.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/reflection/ReflectionSystem.h"

namespace Vantor {

namespace {

// Being noreturn lets the value-returning methods below end with this call and no return
// statement.
[[noreturn]] void NotImplemented(const char* operation) {
    throw NotSupportedError(
        Format("ReflectionImageProxyBase.{} is not implemented by this proxy", operation));
}

std::string NameOf(const Component& component) {
    const GameObject* object = component.gameObject();
    return object ? object->name : std::string();
}

int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// The corners run lower left, upper left, upper right, lower right. kUVs, the positions in
// InternalGetMesh and the index lists rely on this order; changing one alone would twist the quad
// or its image.
constexpr Vector4 kCorners[4] = {{-0.5f, -0.5f, 0.0f, 1.0f},
                                 {-0.5f, 0.5f, 0.0f, 1.0f},
                                 {0.5f, 0.5f, 0.0f, 1.0f},
                                 {0.5f, -0.5f, 0.0f, 1.0f}};
// The quad's u runs from 1 at its left edge to 0 at its right: baked images are seen mirrored.
constexpr Vector2 kUVs[4] = {{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};

} // namespace

// From here to GetDistance each base method throws, so a proxy type that leaves one out fails when
// it is called, with the operation's name in the message.
Transform* ReflectionImageProxyBase::GetTransform() {
    NotImplemented("GetTransform");
}
bool ReflectionImageProxyBase::BakeUseSkybox() {
    NotImplemented("BakeUseSkybox");
}
int ReflectionImageProxyBase::BakeResolution() {
    NotImplemented("BakeResolution");
}
bool ReflectionImageProxyBase::BakeUseBlur() {
    NotImplemented("BakeUseBlur");
}
std::string ReflectionImageProxyBase::BakeGetBakedTex2DPath() {
    NotImplemented("BakeGetBakedTex2DPath");
}
void ReflectionImageProxyBase::BakeSetBakedTex2DPath(std::string) {
    NotImplemented("BakeSetBakedTex2DPath");
}
int ReflectionImageProxyBase::BakeGetBakeTex2DID() {
    NotImplemented("BakeGetBakeTex2DID");
}
void ReflectionImageProxyBase::BakeSetBakeTex2DID(int) {
    NotImplemented("BakeSetBakeTex2DID");
}
Vector4 ReflectionImageProxyBase::BakeGetScaleOffset() {
    NotImplemented("BakeGetScaleOffset");
}
void ReflectionImageProxyBase::BakeSetScaleOffset(Vector4) {
    NotImplemented("BakeSetScaleOffset");
}
Mesh* ReflectionImageProxyBase::GetMesh() {
    NotImplemented("GetMesh");
}
Material* ReflectionImageProxyBase::GetMaterial() {
    NotImplemented("GetMaterial");
}
Matrix4x4 ReflectionImageProxyBase::GetLocalToWorldMatrix() {
    NotImplemented("GetLocalToWorldMatrix");
}
Texture2D* ReflectionImageProxyBase::GetMainTexture2D() {
    NotImplemented("GetMainTexture2D");
}
std::vector<Vector3> ReflectionImageProxyBase::GetVertexList() {
    NotImplemented("GetVertexList");
}
std::vector<Vector2> ReflectionImageProxyBase::GetUVList() {
    NotImplemented("GetUVList");
}
std::vector<int> ReflectionImageProxyBase::GetIndexList(int) {
    NotImplemented("GetIndexList");
}
void ReflectionImageProxyBase::CalcDistance(Vector3) {
    NotImplemented("CalcDistance");
}
float ReflectionImageProxyBase::GetDistance() {
    NotImplemented("GetDistance");
}

// Builds the unit quad on the first call and shares it afterwards, so a later meshName has no
// effect until ResetClassState drops the mesh. The caller gets a plain pointer and no ownership.
Mesh* ReflectionImageProxyBase::InternalGetMesh(const std::string& meshName) {
    if (!s_mesh) {
        s_mesh = MakeRef<Mesh>();
        s_mesh->name = meshName;
        const Vector3 positions[4] = {
            {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}};
        // Two triangles that share the diagonal between corners 0 and 2.
        const int triangles[6] = {0, 1, 2, 2, 3, 0};
        s_mesh->SetVertices(positions);
        s_mesh->SetUV(0, kUVs);
        s_mesh->SetTriangles(triangles);
        s_mesh->UploadMeshData(true);
    }
    return s_mesh.Get();
}

// Gives a quad's indices within a merged mesh that holds four vertices per quad. Index 2 has base
// 8 and yields 8, 9, 10, 10, 11, 8. The shared list is overwritten on the way, and the caller gets
// a copy.
std::vector<int> ReflectionImageProxyBase::InternalGetIndexList(int index) {
    if (!s_hasIndexList) {
        // Only a merged-mesh preparation makes the list; before it there is none to give.
        return {};
    }
    const int base = 4 * index;
    s_indexList = {base, base + 1, base + 2, base + 2, base + 3, base};
    return s_indexList;
}

// Mesh, list and flag go together: with the flag left set, InternalGetIndexList would go on
// answering before a new merged-mesh preparation.
void ReflectionImageProxyBase::ResetClassState() {
    s_mesh = nullptr;
    s_indexList.clear();
    s_hasIndexList = false;
}

// Places the unit quad with the object's current matrix. The result is a snapshot, so moving or
// turning the object later does not change it.
void ReflectionImageProxyBase::WorldCorners(std::vector<Vector3>& into) {
    into.clear();
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    for (const Vector4& corner : kCorners) {
        into.push_back(toWorld.MultiplyPoint3x4(Vector3(corner.x, corner.y, corner.z)));
    }
}

// x and y of the argument scale the uvs, z and w shift them. With (0.5, 0.5, 0.5, 0), uv (1, 0)
// stays (1, 0) and (0, 1) becomes (0.5, 0.5), so the quad reads one quarter of the texture.
void ReflectionImageProxyBase::PrepareMergedMesh(Vector4 so) {
    WorldCorners(vertexList);
    uvList.clear();
    for (const Vector2& uv : kUVs) {
        uvList.emplace_back(uv.x * so.x + so.z, uv.y * so.y + so.w);
    }
    // Needed once for the whole class; the flag is what lets InternalGetIndexList answer.
    if (!s_hasIndexList) {
        s_indexList = {0, 1, 2, 2, 3, 0};
        s_hasIndexList = true;
    }
}

Matrix4x4 ReflectionImageProxy::GetLocalToWorldMatrix() {
    return transform()->localToWorldMatrix();
}

// Looks the image up by index in the system's baked textures. A missing system or an index outside
// the list gives null, and so does an empty entry.
Texture2D* ReflectionImageProxy::GetMainTexture2D() {
    ReflectionSystem* owner = reflectionSystem.TryGet();
    if (!owner || bakeTex2DID < 0 ||
        bakeTex2DID >= static_cast<int>(owner->bakeReflectionTex2Ds.size())) {
        return nullptr;
    }
    return owner->bakeReflectionTex2Ds[static_cast<size_t>(bakeTex2DID)].Get();
}

// The radius is half the length of the scale: (2, 4, 4) halves to (1, 2, 2) and gives 3. That
// quad's corners lie about 2.24 from its centre, so they fit inside.
void ReflectionImageProxy::UpdateBoundingSphere() {
    ReflectionSystem* owner = reflectionSystem.TryGet();
    Matrix4x4 m = owner ? owner->GetReflectionM4() : Matrix4x4::identity;
    // The local scale alone: the parents' scale is not applied.
    boundingSphere.radius = (transform()->localScale() * 0.5f).magnitude();
    // The centre goes through the system's reflection matrix, so the sphere and reflectionWorldPos
    // say where the proxy appears in the reflection. Without a system, the identity leaves the
    // real position.
    boundingSphere.position = m.MultiplyPoint3x4(transform()->position());
    reflectionWorldPos = boundingSphere.position;
}

void ReflectionImageProxy::InitCullBoundingSphere(int index) {
    // Kept because DoUpdate asks the culling group about this slot.
    boundingSphereID = index;
    GetMesh();
    UpdateBoundingSphere();
    // With instancing no merged mesh is prepared, so vertexList and uvList are left as they were.
    if (ReflectionSystem::SupportGPUInstance()) {
        return;
    }
    PrepareMergedMesh(scaleOffset);
}

// Squared distance: an offset of (3, 4, 0) gives 25, not 5. That sorts in the same order without a
// square root, but must not be compared with plain distances.
void ReflectionImageProxy::CalcDistance(Vector3 position) {
    reflectionCameraDistance = (reflectionWorldPos - position).sqrMagnitude();
}

// Fills in a material that the caller supplies, where the geometry proxies make their own copy. A
// missing system leaves instanceMat as it was; a null material replaces it and ends the setup.
void ReflectionImageProxy::InitMaterial(Material* mat) {
    std::string proxyName = NameOf(*this);
    ReflectionSystem* owner = reflectionSystem.TryGet();
    if (!owner) {
        Log::Warning("ReflectionImageProxy ReflectionSystem is null!  name :" + proxyName, this);
        return;
    }
    instanceMat = mat;
    if (!mat) {
        return;
    }
    // The base queue comes from the authored material, not from the one being set up, so with two
    // separate objects repeated calls do not add the offset twice. A queue of 3000 and an offset
    // of 5 give 3005.
    mat->SetRenderQueue((material ? material->renderQueue() : 0) + materialQueueOffset);
    const auto& textures = owner->bakeReflectionTex2Ds;
    Texture2D* texture = nullptr;
    if (bakeTex2DID < 0) {
        Log::Warning(Format("ReflectionImageProxy bakeTex2DID < 0 name. :{} bakeTex2DID:{}",
                            proxyName, bakeTex2DID),
                     this);
    } else if (bakeTex2DID >= static_cast<int>(textures.size())) {
        Log::Warning(Format("ReflectionImageProxy bakeTex2DID >= "
                            "reflectionSystem.bakeReflectionTex2Ds.Length. name :{} bakeTex2DID:{}",
                            proxyName, bakeTex2DID),
                     this);
    } else {
        texture = textures[static_cast<size_t>(bakeTex2DID)].Get();
        if (!texture) {
            Log::Warning("ReflectionImageProxy bakeTex2D is null name :" + proxyName, this);
        }
    }
    // Also runs after the warnings above, with null, so the material does not keep a texture from
    // an earlier use.
    mat->SetTexture(MainTexId(), texture);
}

void ReflectionImageProxy::DoUpdate() {
    ReflectionSystem* owner = reflectionSystem.TryGet();
    if (!owner || !bFaceCamera) {
        return;
    }
    ReflectionCamera* camera = owner->reflectionCamera();
    if (!camera) {
        return;
    }
    // A proxy that the culling group reports as hidden keeps its old rotation. Without a group the
    // test is skipped and the proxy is turned.
    if (camera->m_CullingGroupImageProxy &&
        !camera->m_CullingGroupImageProxy->IsVisible(GetCullBoundingSphereID())) {
        return;
    }
    Camera* engineCamera = camera->ReflectionCam.TryGet();
    if (!engineCamera || !engineCamera->transform()) {
        return;
    }
    // The new right axis is perpendicular to the proxy's up and to the camera's view direction.
    // With up (0, 1, 0) and camera forward (0, 0, 1) it is (-1, 0, 0).
    Vector3 right = Vector3::Cross(transform()->up(), -engineCamera->transform()->forward());
    if (right.sqrMagnitude() <= 0.0f) {
        return; // Facing along its own up axis: no right axis to turn to.
    }
    transform()->SetRight(right);
}

// Matches the component itself, not a name or index, so a copied proxy does not take over the
// original's bake data.
bool ReflectionImageProxy::FindImageProxy(
    const ReflectionSystem::ImageProxyPrefabBakeData& data) const {
    return data.proxy.TryGet() == this;
}

void ReflectionImageProxy::Awake() {
    ReflectionSystem* owner = reflectionSystem.TryGet();
    if (!owner) {
        return;
    }
    // The system's bake data replaces the proxy's own index and scaleOffset; the first match wins,
    // and with none the stored values stay. InitMaterial and InitCullBoundingSphere read these
    // values, so this has to come before them.
    for (const ReflectionSystem::ImageProxyPrefabBakeData& data :
         owner->imageProxyPrefabBakeDatas) {
        if (FindImageProxy(data)) {
            bakeTex2DID = data.bakeTex2DID;
            scaleOffset = data.scaleOffset;
            break;
        }
    }
    Handle<ReflectionImageProxy> self(this);
    auto& list = owner->collectImageProxyList;
    // Keeps the list free of duplicates if this proxy is already in it.
    if (std::find(list.begin(), list.end(), self) == list.end()) {
        list.push_back(self);
    }
}

// An assigned mesh wins. Otherwise the object's MeshFilter is asked once and its mesh kept;
// m_MeshLooked prevents another search when nothing was found, so a filter added afterwards goes
// unnoticed.
Mesh* ReflectionCustomGeomtryProxy::GetMesh() {
    if (mesh) {
        return mesh.Get();
    }
    if (!m_MeshLooked) {
        m_MeshLooked = true;
        auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
        mesh = filter ? filter->sharedMesh() : nullptr;
    }
    return mesh.Get();
}

Matrix4x4 ReflectionCustomGeomtryProxy::GetLocalToWorldMatrix() {
    return transform()->localToWorldMatrix();
}

// Squared, as for image proxies, and it needs UpdateBoundingSphere to have set reflectionWorldPos.
void ReflectionCustomGeomtryProxy::CalcDistance(Vector3 position) {
    reflectionCameraDistance = (reflectionWorldPos - position).sqrMagnitude();
}

void ReflectionCustomGeomtryProxy::InitCullBoundingSphere(int index) {
    boundingSphereID = index;
    UpdateBoundingSphere();
}

void ReflectionCustomGeomtryProxy::UpdateBoundingSphere() {
    // Without a mesh there are no bounds to measure, so the sphere and reflectionWorldPos keep
    // their previous values.
    Mesh* drawn = GetMesh();
    if (!drawn) {
        Log::Warning("ReflectionCustomGeomtryProxy InitCullBoundingSphere mesh is null!  name :" +
                         NameOf(*this),
                     this);
        return;
    }
    ReflectionSystem* owner = reflectionSystem.TryGet();
    Matrix4x4 m = owner ? owner->GetReflectionM4() : Matrix4x4::identity;
    // Extents are half sizes, so their length is the half-diagonal of the bounds: (1, 2, 2) gives
    // 3.
    boundingSphere.radius = drawn->bounds().extents.magnitude();
    boundingSphere.position = m.MultiplyPoint3x4(transform()->position());
    reflectionWorldPos = boundingSphere.position;
}

void ReflectionCustomGeomtryProxy::InitMaterial() {
    // The copy is made once, so later changes to tex2D, tintColor or lod do not reach it while
    // instanceMat is set.
    if (instanceMat) {
        return;
    }
    std::string proxyName = NameOf(*this);
    if (!material) {
        Log::Warning("ReflectionCustomGeomtryProxy material is null!  name :" + proxyName, this);
        return;
    }
    // A copy keeps the values set below from changing the source material for its other users.
    instanceMat = Material::Copy(*material);
    if (!instanceMat) {
        Log::Warning("ReflectionCustomGeomtryProxy instanceMat is null!  name :" + proxyName, this);
        return;
    }
    // The system has to be assigned before the first call: without it the copy keeps the source
    // material's values, and the check at the top ends later calls.
    if (!reflectionSystem) {
        Log::Warning("ReflectionCustomGeomtryProxy ReflectionSystem is null!  name :" + proxyName,
                     this);
        return;
    }
    static const int tint = Shader::PropertyToID("_TintColor");
    static const int lodId = Shader::PropertyToID("_Lod");
    instanceMat->SetTexture(MainTexId(), tex2D.Get());
    instanceMat->SetColor(tint, tintColor);
    instanceMat->SetFloat(lodId, lod);
}

// Registers like an image proxy, but in the system's separate list for custom geometry. Without a
// system the proxy is not listed.
void ReflectionCustomGeomtryProxy::Awake() {
    ReflectionSystem* owner = reflectionSystem.TryGet();
    if (!owner) {
        return;
    }
    Handle<ReflectionCustomGeomtryProxy> self(this);
    auto& list = owner->collectCustomGeomtryProxyList;
    if (std::find(list.begin(), list.end(), self) == list.end()) {
        list.push_back(self);
    }
}

// Follows the same copy-once steps as ReflectionCustomGeomtryProxy, but hands the shader the
// system's position in place of a texture, tint and lod.
void ReflectionGeomtryProxy::InitMaterial() {
    if (instanceMat) {
        return;
    }
    std::string proxyName = NameOf(*this);
    if (!material) {
        Log::Warning("ReflectionGeomtryProxy material is null!  name :" + proxyName, this);
        return;
    }
    instanceMat = Material::Copy(*material);
    if (!instanceMat) {
        Log::Warning("ReflectionGeomtryProxy instanceMat is null!  name :" + proxyName, this);
        return;
    }
    ReflectionSystem* owner = reflectionSystem.TryGet();
    if (!owner) {
        Log::Warning("ReflectionGeomtryProxy ReflectionSystem is null!  name :" + proxyName, this);
        return;
    }
    static const int probe = Shader::PropertyToID("_ReflectionProbeWorldPos");
    // This is the system's position at the time of the call; moving the system later does not
    // update the copy.
    instanceMat->SetVector(probe, Vector4(owner->transform()->position(), 0.0f));
}

void ReflectionImageProxy::GuassBlurData::Describe(TypeBuilder<GuassBlurData>& type) {
    using T = GuassBlurData;
    // No Base is registered, since this is a plain value held in the guassBlurData field of
    // ReflectionImageProxy.
    const uint32_t f = Stored | Script;
    type.Field("bUseBlur", &T::bUseBlur, f)
        .Field("blurSpread", &T::blurSpread, f)
        .Field("gaussMultiplier", &T::gaussMultiplier, f)
        .Field("gaussMean", &T::gaussMean, f)
        .Field("gaussStdDev", &T::gaussStdDev, f)
        .Field("bloomTint", &T::bloomTint, f)
        .Constructor<>();
}

void ReflectionImageProxyBase::Describe(TypeBuilder<ReflectionImageProxyBase>& type) {
    using T = ReflectionImageProxyBase;
    // The sphere, its ID and the vertex and uv lists lack Stored: they are run-time results that
    // InitCullBoundingSphere sets up again.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("texW", &T::texW, f)
        .Field("texH", &T::texH, f)
        .Field("boundingSphere", &T::boundingSphere, Script)
        .Field("boundingSphereID", &T::boundingSphereID, Script)
        .Field("vertexList", &T::vertexList, Script)
        .Field("uvList", &T::uvList, Script)
        .Method("GetTransform", &T::GetTransform, Script)
        .Method("BakeUseSkybox", &T::BakeUseSkybox, Script)
        .Method("BakeResolution", &T::BakeResolution, Script)
        .Method("BakeUseBlur", &T::BakeUseBlur, Script)
        .Method("BakeGetBakedTex2DPath", &T::BakeGetBakedTex2DPath, Script)
        .Method("BakeSetBakedTex2DPath", &T::BakeSetBakedTex2DPath, Script)
        .Method("BakeGetBakeTex2DID", &T::BakeGetBakeTex2DID, Script)
        .Method("BakeSetBakeTex2DID", &T::BakeSetBakeTex2DID, Script)
        .Method("BakeGetScaleOffset", &T::BakeGetScaleOffset, Script)
        .Method("BakeSetScaleOffset", &T::BakeSetScaleOffset, Script)
        .Method("BakeGetTexW", &T::BakeGetTexW, Script)
        .Method("BakeSetTexW", &T::BakeSetTexW, Script)
        .Method("BakeGetTexH", &T::BakeGetTexH, Script)
        .Method("BakeSetTexH", &T::BakeSetTexH, Script)
        .Method("GetMesh", &T::GetMesh, Script)
        .Method("GetMaterial", &T::GetMaterial, Script)
        .Method("GetLocalToWorldMatrix", &T::GetLocalToWorldMatrix, Script)
        .Method("GetMainTexture2D", &T::GetMainTexture2D, Script)
        .Method("GetVertexList", &T::GetVertexList, Script)
        .Method("GetUVList", &T::GetUVList, Script)
        .Method("GetIndexList", &T::GetIndexList, Script)
        .Method("GetCullBoundingSphere", &T::GetCullBoundingSphere, Script)
        .Method("GetCullBoundingSphereID", &T::GetCullBoundingSphereID, Script)
        .Method("InitCullBoundingSphere", &T::InitCullBoundingSphere, Script)
        .Method(
            "UpdateBoundingSphere", +[](T* proxy) { proxy->UpdateBoundingSphere(); },
            Script | Extension)
        .Method("CalcDistance", &T::CalcDistance, Script)
        .Method("GetDistance", &T::GetDistance, Script);
}

void ReflectionImageProxy::Describe(TypeBuilder<ReflectionImageProxy>& type) {
    using T = ReflectionImageProxy;
    // instanceMat, reflectionWorldPos and reflectionCameraDistance lack Stored: InitMaterial,
    // UpdateBoundingSphere and CalcDistance set them at run time.
    const uint32_t f = Stored | Script;
    type.Base<ReflectionImageProxyBase>()
        .Field("reflectionSystem", &T::reflectionSystem, f)
        .Field("material", &T::material, f)
        .Field("bUseCustomTex2D", &T::bUseCustomTex2D, f)
        .Field("customTex2D", &T::customTex2D, f)
        .Field("bakedTex2DPath", &T::bakedTex2DPath, f)
        .Field("bakeTex2DID", &T::bakeTex2DID, f)
        .Field("scaleOffset", &T::scaleOffset, f)
        .Field("resolution", &T::resolution, f)
        .Field("materialQueueOffset", &T::materialQueueOffset, f)
        .Field("bFaceCamera", &T::bFaceCamera, f)
        .Field("bUseSkyBox", &T::bUseSkyBox, f)
        .Field("bUseReflectionProbe", &T::bUseReflectionProbe, f)
        .Field("bShowGizmosProbe", &T::bShowGizmosProbe, f)
        .Field("guassBlurData", &T::guassBlurData, f)
        .Field("instanceMat", &T::instanceMat, Script)
        .Field("reflectionWorldPos", &T::reflectionWorldPos, Script)
        .Field("reflectionCameraDistance", &T::reflectionCameraDistance, Script)
        .Method("InitMaterial", &T::InitMaterial, Script)
        .Method("GetReflectionWorldPos", &T::GetReflectionWorldPos, Script)
        .Method("DoUpdate", &T::DoUpdate, Script)
        .Method("FindImageProxy", &T::FindImageProxy, Script);
}

void ReflectionCustomGeomtryProxy::Describe(TypeBuilder<ReflectionCustomGeomtryProxy>& type) {
    using T = ReflectionCustomGeomtryProxy;
    // mesh is Stored as an authored choice, yet GetMesh writes to the same field when it falls
    // back to the MeshFilter.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("reflectionSystem", &T::reflectionSystem, f)
        .Field("material", &T::material, f)
        .Field("instanceMat", &T::instanceMat, Script)
        .Field("boundingSphere", &T::boundingSphere, Script)
        .Field("boundingSphereID", &T::boundingSphereID, Script)
        .Field("reflectionWorldPos", &T::reflectionWorldPos, Script)
        .Field("reflectionCameraDistance", &T::reflectionCameraDistance, Script)
        .Field("tex2D", &T::tex2D, f)
        .Field("tintColor", &T::tintColor, f)
        .Field("lod", &T::lod, f)
        .Field("mesh", &T::mesh, f)
        .Method("GetMesh", &T::GetMesh, Script)
        .Method("GetMaterial", &T::GetMaterial, Script)
        .Method("GetLocalToWorldMatrix", &T::GetLocalToWorldMatrix, Script)
        .Method("InitMaterial", &T::InitMaterial, Script)
        .Method("GetCullBoundingSphere", &T::GetCullBoundingSphere, Script)
        .Method("GetCullBoundingSphereID", &T::GetCullBoundingSphereID, Script)
        .Method("InitCullBoundingSphere", &T::InitCullBoundingSphere, Script)
        .Method("UpdateBoundingSphere", &T::UpdateBoundingSphere, Script)
        .Method("GetReflectionWorldPos", &T::GetReflectionWorldPos, Script)
        .Method("CalcDistance", &T::CalcDistance, Script)
        .Method("GetDistance", &T::GetDistance, Script);
}

void ReflectionGeomtryProxy::Describe(TypeBuilder<ReflectionGeomtryProxy>& type) {
    using T = ReflectionGeomtryProxy;
    // The system and the source material are Stored; instanceMat is not, as InitMaterial makes it
    // from them.
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("reflectionSystem", &T::reflectionSystem, f)
        .Field("material", &T::material, f)
        .Field("instanceMat", &T::instanceMat, Script)
        .Method("InitMaterial", &T::InitMaterial, Script);
}

} // namespace Vantor
