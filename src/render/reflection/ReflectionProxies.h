#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "render/pipeline/ReflectionProxyInterfaces.h"
#include "render/reflection/ReflectionSystem.h"

namespace Vantor {

/// What image proxies share: the bake size of their rectangle, their culling sphere and id,
/// their merged-mesh data (made only where the device cannot draw instanced), and the one quad
/// mesh of every image and removable proxy. Operations a drawn or sorted proxy must give raise
/// a not-implemented error here.
class ReflectionImageProxyBase : public Behaviour,
                                 public IReflectionImageProxyInterface,
                                 public IDistanceBased {
public:
    static void Describe(TypeBuilder<ReflectionImageProxyBase>& type);

    /// Half the size of the unit quad's side.
    static constexpr float c_meshSize = 0.5f;

    int texW = 0;
    int texH = 0;
    BoundingSphere boundingSphere;
    int boundingSphereID = 0;
    std::vector<Vector3> vertexList;
    std::vector<Vector2> uvList;

    Transform* GetTransform() override;
    bool BakeUseSkybox() override;
    int BakeResolution() override;
    bool BakeUseBlur() override;
    std::string BakeGetBakedTex2DPath() override;
    void BakeSetBakedTex2DPath(std::string path) override;
    int BakeGetBakeTex2DID() override;
    void BakeSetBakeTex2DID(int id) override;
    Vector4 BakeGetScaleOffset() override;
    void BakeSetScaleOffset(Vector4 so) override;
    int BakeGetTexW() override { return texW; }
    void BakeSetTexW(int w) override { texW = w; }
    int BakeGetTexH() override { return texH; }
    void BakeSetTexH(int h) override { texH = h; }
    Mesh* GetMesh() override;
    Material* GetMaterial() override;
    Matrix4x4 GetLocalToWorldMatrix() override;
    Texture2D* GetMainTexture2D() override;
    std::vector<Vector3> GetVertexList() override;
    std::vector<Vector2> GetUVList() override;
    std::vector<int> GetIndexList(int index) override;

    virtual BoundingSphere GetCullBoundingSphere() { return boundingSphere; }
    virtual int GetCullBoundingSphereID() { return boundingSphereID; }
    virtual void InitCullBoundingSphere(int index) { boundingSphereID = index; }
    virtual void UpdateBoundingSphere() {}
    void CalcDistance(Vector3 position) override;
    float GetDistance() override;

    /// The quad shared by every image and removable proxy, made once; the first caller's name
    /// stays.
    static Mesh* InternalGetMesh(const std::string& meshName);
    /// The shared six-entry index list, rewritten for quad `index` (callers copy it).
    static std::vector<int> InternalGetIndexList(int index);
    static Mesh* sharedMesh() noexcept { return s_mesh.Get(); }
    /// Forgets the shared quad and index list.
    static void ResetClassState();

protected:
    /// The four world corners and the scaled and offset uvs of the quad, and the shared index
    /// list, for a merged mesh.
    void PrepareMergedMesh(Vector4 scaleOffset);
    /// The corners of the quad in world space, in vertex order.
    void WorldCorners(std::vector<Vector3>& into);

    static inline Ref<Mesh> s_mesh;
    static inline std::vector<int> s_indexList;
    static inline bool s_hasIndexList = false;
};

/// A unit quad that shows a rectangle of one of its reflection's baked images, drawn by
/// instancing with every proxy of the same group material.
class ReflectionImageProxy final : public ReflectionImageProxyBase {
public:
    static void Describe(TypeBuilder<ReflectionImageProxy>& type);

    /// Bake and blur settings of the proxy's image; only `bUseBlur` is read while running.
    struct GuassBlurData {
        static void Describe(TypeBuilder<GuassBlurData>& type);
        bool bUseBlur = false;
        float blurSpread = 0.6f;
        float gaussMultiplier = 0.4f;
        float gaussMean = 0.0f;
        float gaussStdDev = 0.8f;
        Color bloomTint{1.0f, 1.0f, 1.0f, 0.5f};
        bool operator==(const GuassBlurData&) const = default;
    };

    Handle<ReflectionSystem> reflectionSystem;
    Ref<Material> material;
    bool bUseCustomTex2D = false;
    /// An editor-side texture record; kept for the stored files, not read while running.
    Ref<Object> customTex2D;
    std::string bakedTex2DPath;
    int bakeTex2DID = -1;
    Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    int resolution = 32;
    int materialQueueOffset = 0;
    bool bFaceCamera = false;
    bool bUseSkyBox = false;
    bool bUseReflectionProbe = false;
    bool bShowGizmosProbe = false;
    GuassBlurData guassBlurData;
    Ref<Material> instanceMat;
    Vector3 reflectionWorldPos;
    float reflectionCameraDistance = 0.0f;

    Transform* GetTransform() override { return transform(); }
    bool BakeUseSkybox() override { return bUseSkyBox; }
    int BakeResolution() override { return resolution; }
    bool BakeUseBlur() override { return guassBlurData.bUseBlur; }
    std::string BakeGetBakedTex2DPath() override { return bakedTex2DPath; }
    void BakeSetBakedTex2DPath(std::string path) override { bakedTex2DPath = std::move(path); }
    int BakeGetBakeTex2DID() override { return bakeTex2DID; }
    void BakeSetBakeTex2DID(int id) override { bakeTex2DID = id; }
    Vector4 BakeGetScaleOffset() override { return scaleOffset; }
    void BakeSetScaleOffset(Vector4 so) override { scaleOffset = so; }
    Mesh* GetMesh() override { return InternalGetMesh("ImageProxy"); }
    Material* GetMaterial() override { return instanceMat.Get(); }
    Matrix4x4 GetLocalToWorldMatrix() override;
    Texture2D* GetMainTexture2D() override;
    std::vector<Vector3> GetVertexList() override { return vertexList; }
    std::vector<Vector2> GetUVList() override { return uvList; }
    std::vector<int> GetIndexList(int index) override { return InternalGetIndexList(index); }

    void InitCullBoundingSphere(int index) override;
    void UpdateBoundingSphere() override;
    void CalcDistance(Vector3 position) override;
    float GetDistance() override { return reflectionCameraDistance; }

    /// Takes the group's shared material: its queue and baked texture.
    void InitMaterial(Material* mat);
    Vector3 GetReflectionWorldPos() const noexcept { return reflectionWorldPos; }
    /// Turns towards the reflection camera when `bFaceCamera` is set and the proxy is seen.
    void DoUpdate();
    bool FindImageProxy(const ReflectionSystem::ImageProxyPrefabBakeData& data) const;

protected:
    void Awake() override;
};

/// A low-poly mesh with its own copy of a material, which gets a texture, a tint and a level of
/// detail.
class ReflectionCustomGeomtryProxy final : public Behaviour,
                                           public IReflectionCustomGeomtryProxyInterface,
                                           public IDistanceBased {
public:
    static void Describe(TypeBuilder<ReflectionCustomGeomtryProxy>& type);

    Handle<ReflectionSystem> reflectionSystem;
    Ref<Material> material;
    Ref<Material> instanceMat;
    BoundingSphere boundingSphere;
    int boundingSphereID = 0;
    Vector3 reflectionWorldPos;
    float reflectionCameraDistance = 0.0f;
    Ref<Texture2D> tex2D;
    Color tintColor = Color::white;
    float lod = 0.0f;
    Ref<Mesh> mesh;

    Mesh* GetMesh() override;
    Material* GetMaterial() override { return instanceMat.Get(); }
    Matrix4x4 GetLocalToWorldMatrix() override;
    void CalcDistance(Vector3 position) override;
    float GetDistance() override { return reflectionCameraDistance; }

    void InitMaterial();
    BoundingSphere GetCullBoundingSphere() const noexcept { return boundingSphere; }
    int GetCullBoundingSphereID() const noexcept { return boundingSphereID; }
    void InitCullBoundingSphere(int index);
    void UpdateBoundingSphere();
    Vector3 GetReflectionWorldPos() const noexcept { return reflectionWorldPos; }

protected:
    void Awake() override;
    void OnEnable() override { InitMaterial(); }

private:
    bool m_MeshLooked = false;
};

/// Prepares a copy of its material that carries the reflection's position.
class ReflectionGeomtryProxy final : public Behaviour {
public:
    static void Describe(TypeBuilder<ReflectionGeomtryProxy>& type);

    Handle<ReflectionSystem> reflectionSystem;
    Ref<Material> material;
    Ref<Material> instanceMat;

    void InitMaterial();

protected:
    void OnEnable() override { InitMaterial(); }
};

} // namespace Vantor
