#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "render/reflection/ReflectionProxies.h"
#include "render/reflection/ReflectionSystem.h"

namespace Vantor {

class Transform;

/// The proxies of one baked reflection image, by parent path below a root, pose and rectangle.
/// Every proxy made from it shows entry 0 of `bakeReflectionTex2Ds`.
class ReflectionRemovableAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<ReflectionRemovableAsset>& type);

    /// Where one run-time proxy goes below a root and which rectangle of the image it shows.
    struct ProxyConfig {
        static void Describe(TypeBuilder<ProxyConfig>& type);
        Vector3 t;
        Vector3 r;
        Vector3 s = Vector3::one;
        Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
        /// The texture index the bake recorded; not read while running.
        int tex2DID = 0;
        /// The parent below the root, child names joined by "/".
        std::string path;
        std::string name;
        bool operator==(const ProxyConfig&) const = default;
    };

    std::optional<std::vector<ProxyConfig>> configs;
    std::optional<std::vector<Ref<Texture2D>>> bakeReflectionTex2Ds;

    /// Unloads every baked texture through the resource system.
    void UnloadFromMemory();

protected:
    void OnDestroyObject() override { UnloadFromMemory(); }
};

/// An image proxy made at run time from a removable asset. Never distance-sorted.
class ReflectionRemovableProxy final : public ReflectionImageProxyBase {
public:
    static void Describe(TypeBuilder<ReflectionRemovableProxy>& type);

    int resolution = 32;
    std::string bakedTex2DPath;
    int bakeTex2DID = -1;
    Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    Ref<Material> instanceMat;
    Vector3 reflectionWorldPos;

    Transform* GetTransform() override { return transform(); }
    bool BakeUseSkybox() override { return false; }
    int BakeResolution() override { return resolution; }
    bool BakeUseBlur() override { return false; }
    std::string BakeGetBakedTex2DPath() override { return bakedTex2DPath; }
    void BakeSetBakedTex2DPath(std::string path) override { bakedTex2DPath = std::move(path); }
    int BakeGetBakeTex2DID() override { return bakeTex2DID; }
    void BakeSetBakeTex2DID(int id) override { bakeTex2DID = id; }
    Vector4 BakeGetScaleOffset() override { return scaleOffset; }
    void BakeSetScaleOffset(Vector4 so) override { scaleOffset = so; }
    Mesh* GetMesh() override { return InternalGetMesh("RemovableProxy"); }
    Material* GetMaterial() override { return instanceMat.Get(); }
    Matrix4x4 GetLocalToWorldMatrix() override;
    Texture2D* GetMainTexture2D() override;
    std::vector<Vector3> GetVertexList() override { return vertexList; }
    std::vector<Vector2> GetUVList() override { return uvList; }
    std::vector<int> GetIndexList(int index) override { return InternalGetIndexList(index); }

    void InitMaterial(Material* mat) { instanceMat = mat; }
    /// The sphere's centre is `m` applied to the proxy's world position.
    void UpdateBoundingSphere(const Matrix4x4& m);
    void UpdateBoundingSphere() override { UpdateBoundingSphere(Matrix4x4::identity); }
    void InitCullBoundingSphere(int index) override;
    /// Keeps the merged-mesh corners current for a proxy that moved.
    void UpdateRemovableProxy();
};

/// The authoring side of removable proxies: bake settings and the asset made; nothing runs.
class ReflectionRemovableSystem final : public Behaviour {
public:
    static void Describe(TypeBuilder<ReflectionRemovableSystem>& type);
    /// The same settings as a reflection system's bake.
    using GuassBlurData = ReflectionSystem::GuassBlurData;

    Ref<Object> assetFolderObject;
    std::string saveAssetFolder;
    std::vector<Ref<Texture2D>> bakeReflectionTex2Ds;
    Ref<ReflectionRemovableAsset> asset;
    GuassBlurData guassBlurData;
};

/// Turns removable assets into proxies below a root and keeps the process-wide lists of every
/// removable proxy and its culling sphere, from which every reflection camera culls and draws.
class ReflectionRemovableSystemRuntime final : public Behaviour {
public:
    static void Describe(TypeBuilder<ReflectionRemovableSystemRuntime>& type);

    /// One asset's proxies below a root, sharing one material instance.
    struct RemovableProxyGroup {
        static void Describe(TypeBuilder<RemovableProxyGroup>& type);
        Ref<ReflectionRemovableAsset> asset;
        Ref<Material> material;
        std::vector<Handle<ReflectionRemovableProxy>> proxyList;
        bool operator==(const RemovableProxyGroup&) const = default;
    };

    static inline std::vector<Handle<ReflectionRemovableProxy>> s_totalReflectionRemovableProxyList;
    static inline std::vector<BoundingSphere> s_totalRemovableBoundingSphereList;
    static inline std::optional<std::vector<BoundingSphere>> s_totalRemovableBoundingSphereArray;
    static inline std::vector<Handle<ReflectionRemovableSystemRuntime>>
        s_reflectionRemovableSystemRuntimeList;
    static inline Ref<Material> s_removableMaterial;

    std::vector<RemovableProxyGroup> removableProxyGroupList;
    std::optional<std::vector<Ref<ReflectionRemovableAsset>>> proxyAssets;

    static ReflectionRemovableSystemRuntime*
    LoadReflectionRemovableAssets(GameObject* target,
                                  std::vector<Ref<ReflectionRemovableAsset>> assets);
    static void UnloadReflectionRemovableAssets(GameObject* target);
    static void AddReflectionRemovableSystemRuntime(ReflectionRemovableSystemRuntime* runtime);
    static void DelReflectionRemovableSystemRuntime(ReflectionRemovableSystemRuntime* runtime);
    static void UpdateTotalReflectionImageProxyList();
    static Material* GetRemovableMaterial();

    void SetupAssets(Transform* root, std::vector<Ref<ReflectionRemovableAsset>> assets);
    void UnloadAssets(bool bUpdateProxyList);
    void SetupProxy(Transform* root);
    void UnloadProxy();
    void UnloadAssetsFromMemory();
    RemovableProxyGroup CreateRemovableProxyGroup(Transform* root, ReflectionRemovableAsset* asset,
                                                  bool& made);
    void DeleteRemovableProxyGroup(RemovableProxyGroup& group);

    /// Puts the shared lists back as at program start.
    static void ResetClassState();

protected:
    void OnDestroy() override;
};

} // namespace Vantor
