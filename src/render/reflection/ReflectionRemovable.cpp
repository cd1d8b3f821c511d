/*
 * Builds reflection image proxies from assets at run time and takes them down again. Loading
 * registers a runtime component on the target, then turns each usable asset into a group: one
 * material copy plus a child object for each config whose path is found under the target. The live
 * proxies of the registered runtimes are then gathered into shared static lists, where a proxy's
 * index is also its culling sphere id. These lists are rebuilt whole whenever groups come or go,
 * so ids are valid only until the next rebuild.
 */
#include "render/reflection/ReflectionRemovable.h"

#include <algorithm>

#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void ReflectionRemovableAsset::UnloadFromMemory() {
    if (!bakeReflectionTex2Ds) {
        return;
    }
    for (const Ref<Texture2D>& texture : *bakeReflectionTex2Ds) {
        if (texture) {
            Resources::UnloadAsset(texture.Get());
        }
    }
}

Matrix4x4 ReflectionRemovableProxy::GetLocalToWorldMatrix() {
    return transform()->localToWorldMatrix();
}

Texture2D* ReflectionRemovableProxy::GetMainTexture2D() {
    // Gives null both when no material is set yet and when the main texture is of another kind
    // than Texture2D.
    return instanceMat ? dynamic_cast<Texture2D*>(instanceMat->mainTexture()) : nullptr;
}

void ReflectionRemovableProxy::UpdateBoundingSphere(const Matrix4x4& m) {
    // Half the diagonal of the scaled box, so the sphere reaches its corners at any rotation: a
    // local scale of (2, 2, 1) halves to (1, 1, 0.5), whose length is 1.5.
    boundingSphere.radius = (transform()->localScale() * 0.5f).magnitude();
    boundingSphere.position = m.MultiplyPoint3x4(transform()->position());
    reflectionWorldPos = boundingSphere.position;
}

// Called by the list rebuild with the proxy's slot in the total list. Merged vertices and uvs are
// made only where the device can't draw instanced; elsewhere the vertex list is left alone.
void ReflectionRemovableProxy::InitCullBoundingSphere(int index) {
    boundingSphereID = index;
    UpdateBoundingSphere();
    if (ReflectionSystem::SupportGPUInstance()) {
        return;
    }
    PrepareMergedMesh(scaleOffset);
}

void ReflectionRemovableProxy::UpdateRemovableProxy() {
    if (ReflectionSystem::SupportGPUInstance()) {
        return;
    }
    // Four vertices mean PrepareMergedMesh has already run. Only the corners are recomputed for a
    // moved proxy; the uvs depend on scaleOffset and stay as they were.
    if (vertexList.size() == 4) {
        WorldCorners(vertexList);
    }
}

// Throws on a null target. A target that already has the component keeps it, and its former assets
// are replaced by the new ones.
ReflectionRemovableSystemRuntime* ReflectionRemovableSystemRuntime::LoadReflectionRemovableAssets(
    GameObject* target, std::vector<Ref<ReflectionRemovableAsset>> assets) {
    if (!target) {
        throw ArgumentNullError(
            "ReflectionRemovableSystemRuntime.LoadReflectionRemovableAssets: target is nil");
    }
    auto* runtime = target->GetComponent<ReflectionRemovableSystemRuntime>();
    if (!runtime) {
        runtime = target->AddComponent<ReflectionRemovableSystemRuntime>();
    }
    // Must come before SetupAssets, whose last step gathers proxies from registered runtimes only;
    // otherwise the new proxies would be left out of the totals.
    AddReflectionRemovableSystemRuntime(runtime);
    runtime->SetupAssets(target->transform(), std::move(assets));
    return runtime;
}

void ReflectionRemovableSystemRuntime::UnloadReflectionRemovableAssets(GameObject* target) {
    auto* runtime = target ? target->GetComponent<ReflectionRemovableSystemRuntime>() : nullptr;
    if (!runtime) {
        return;
    }
    // Rebuilds the totals while the runtime is still registered. That works because its group list
    // is empty by then and adds nothing.
    runtime->UnloadAssets(true);
    DelReflectionRemovableSystemRuntime(runtime);
    Object::DestroyImmediate(runtime);
}

void ReflectionRemovableSystemRuntime::AddReflectionRemovableSystemRuntime(
    ReflectionRemovableSystemRuntime* runtime) {
    Handle<ReflectionRemovableSystemRuntime> handle(runtime);
    auto& list = s_reflectionRemovableSystemRuntimeList;
    // The search keeps a runtime from being listed twice when Load is called again on the same
    // target; a second entry would put each of its proxies into the totals twice, under two ids.
    if (runtime && std::find(list.begin(), list.end(), handle) == list.end()) {
        list.push_back(handle);
    }
}

void ReflectionRemovableSystemRuntime::DelReflectionRemovableSystemRuntime(
    ReflectionRemovableSystemRuntime* runtime) {
    Handle<ReflectionRemovableSystemRuntime> handle(runtime);
    auto& list = s_reflectionRemovableSystemRuntimeList;
    if (auto it = std::find(list.begin(), list.end(), handle); it != list.end()) {
        list.erase(it);
    }
}

// Renumbers across all runtimes: with 3 proxies in the first and 2 in the second, the ids are 0 to
// 2 and 3 to 4; once the first is unloaded, the second's become 0 and 1. Dead runtimes and proxies
// are skipped before numbering, so the ids have no gaps.
void ReflectionRemovableSystemRuntime::UpdateTotalReflectionImageProxyList() {
    s_totalReflectionRemovableProxyList.clear();
    for (const Handle<ReflectionRemovableSystemRuntime>& handle :
         s_reflectionRemovableSystemRuntimeList) {
        ReflectionRemovableSystemRuntime* runtime = handle.TryGet();
        if (!runtime) {
            continue;
        }
        for (const RemovableProxyGroup& group : runtime->removableProxyGroupList) {
            for (const Handle<ReflectionRemovableProxy>& proxy : group.proxyList) {
                if (proxy) {
                    s_totalReflectionRemovableProxyList.push_back(proxy);
                }
            }
        }
    }
    s_totalRemovableBoundingSphereList.clear();
    for (size_t i = 0; i < s_totalReflectionRemovableProxyList.size(); ++i) {
        ReflectionRemovableProxy* proxy = s_totalReflectionRemovableProxyList[i].TryGet();
        // Init comes before the sphere is read, because it also recomputes the sphere that is
        // pushed here. Both lists therefore match index for index.
        proxy->InitCullBoundingSphere(static_cast<int>(i));
        s_totalRemovableBoundingSphereList.push_back(proxy->GetCullBoundingSphere());
    }
    s_totalRemovableBoundingSphereArray = s_totalRemovableBoundingSphereList;
}

// Loads the template material on first use and caches a copy, so the loaded asset can be unloaded
// at once. A failed load isn't cached: it returns null with a warning, and the next call tries
// again.
Material* ReflectionRemovableSystemRuntime::GetRemovableMaterial() {
    if (s_removableMaterial) {
        return s_removableMaterial.Get();
    }
    Ref<Object> loaded = Resources::Load("Reflection/imageproxy_removable", &TypeOf<Material>());
    auto* material = dynamic_cast<Material*>(loaded.Get());
    if (!material) {
        Log::Warning("ReflectionSystem Reflection/imageproxy_removable is empty!");
        return nullptr;
    }
    s_removableMaterial = Material::Copy(*material);
    Resources::UnloadAsset(material);
    return s_removableMaterial.Get();
}

void ReflectionRemovableSystemRuntime::SetupAssets(
    Transform* root, std::vector<Ref<ReflectionRemovableAsset>> assets) {
    // Passes false because the totals are rebuilt at the end of this method anyway, after the new
    // proxies exist.
    UnloadAssets(false);
    proxyAssets = std::move(assets);
    SetupProxy(root);
    UpdateTotalReflectionImageProxyList();
}

// One bad asset is logged and skipped without stopping the others. Only the first baked texture is
// checked, since it is the one the group material shows.
void ReflectionRemovableSystemRuntime::SetupProxy(Transform* root) {
    if (!proxyAssets || !root) {
        return;
    }
    for (const Ref<ReflectionRemovableAsset>& asset : *proxyAssets) {
        if (!asset) {
            Log::Error("SetupProxy ReflectionRemovableAsset asset is null", this);
            continue;
        }
        if (!asset->configs) {
            Log::Error("SetupProxy ReflectionRemovableAsset asset.configs is null", asset.Get());
            continue;
        }
        if (!asset->bakeReflectionTex2Ds || asset->bakeReflectionTex2Ds->empty()) {
            Log::Error("SetupProxy ReflectionRemovableAsset bakeReflectionTex2Ds is null",
                       asset.Get());
            continue;
        }
        if (!(*asset->bakeReflectionTex2Ds)[0]) {
            Log::Error("SetupProxy ReflectionRemovableAsset reflectionTex2D is null", asset.Get());
            continue;
        }
        bool made = false;
        RemovableProxyGroup group = CreateRemovableProxyGroup(root, asset.Get(), made);
        if (made) {
            removableProxyGroupList.push_back(std::move(group));
        }
    }
}

// Sets `made` as soon as the group has its material, before any config is read. A group whose
// paths all fail is thus still kept, and its material is destroyed with the other groups on
// unload. Without the shared material, `made` stays false and the caller drops the group.
ReflectionRemovableSystemRuntime::RemovableProxyGroup
ReflectionRemovableSystemRuntime::CreateRemovableProxyGroup(Transform* root,
                                                            ReflectionRemovableAsset* asset,
                                                            bool& made) {
    RemovableProxyGroup group;
    made = false;
    group.asset = asset;
    Material* shared = GetRemovableMaterial();
    if (!shared) {
        return group;
    }
    group.material = Material::Copy(*shared);
    group.material->name = "Removable Material Instance " + asset->name;
    static const int mainTex = Shader::PropertyToID("_MainTex");
    group.material->SetTexture(mainTex, (*asset->bakeReflectionTex2Ds)[0].Get());
    made = true;
    const auto& configs = *asset->configs;
    for (size_t i = 0; i < configs.size(); ++i) {
        const ReflectionRemovableAsset::ProxyConfig& config = configs[i];
        // The path is resolved from the target's transform. A config with no match is logged with
        // its index and skipped, so proxyList can be shorter than configs.
        Transform* parent = root->Find(config.path);
        if (!parent) {
            Log::Error(Format("ReflectionRemovableAsset find path error !!!  asset {} config index "
                              "{} config name {} path {} empty",
                              asset->name, i, config.name, config.path),
                       asset);
            continue;
        }
        Ref<GameObject> object = GameObject::Create(config.name);
        // Parent first, then the local values, so that position, rotation and scale are relative
        // to the parent found above.
        object->transform()->SetParent(parent, false);
        object->transform()->SetLocalPosition(config.t);
        object->transform()->SetLocalRotation(Quaternion::Euler(config.r));
        object->transform()->SetLocalScale(config.s);
        auto* proxy = object->AddComponent<ReflectionRemovableProxy>();
        // All proxies of the group share this one material; scaleOffset picks each one's own
        // rectangle of the texture.
        proxy->instanceMat = group.material;
        proxy->BakeSetScaleOffset(config.scaleOffset);
        group.proxyList.emplace_back(proxy);
    }
    return group;
}

// Proxies and their materials go first, as the materials still refer to the textures that the
// second step unloads. Calling it again is harmless, because both steps leave their lists empty.
void ReflectionRemovableSystemRuntime::UnloadAssets(bool bUpdateProxyList) {
    UnloadProxy();
    UnloadAssetsFromMemory();
    if (bUpdateProxyList) {
        UpdateTotalReflectionImageProxyList();
    }
}

void ReflectionRemovableSystemRuntime::UnloadProxy() {
    for (RemovableProxyGroup& group : removableProxyGroupList) {
        DeleteRemovableProxyGroup(group);
    }
    removableProxyGroupList.clear();
}

void ReflectionRemovableSystemRuntime::UnloadAssetsFromMemory() {
    if (proxyAssets) {
        for (const Ref<ReflectionRemovableAsset>& asset : *proxyAssets) {
            if (asset) {
                // The textures go before the asset, since the asset holds the list that names
                // them.
                asset->UnloadFromMemory();
                Resources::UnloadAsset(asset.Get());
            }
        }
    }
    proxyAssets.reset();
}

// The group owns its material copy and the objects made for its proxies, so both are destroyed
// here, the whole object and not just the component. Handles are tested because an object may
// already be gone, for example along with its parent.
void ReflectionRemovableSystemRuntime::DeleteRemovableProxyGroup(RemovableProxyGroup& group) {
    group.asset = nullptr;
    if (group.material) {
        Object::DestroyImmediate(group.material.Get());
        group.material = nullptr;
    }
    for (const Handle<ReflectionRemovableProxy>& proxy : group.proxyList) {
        if (ReflectionRemovableProxy* alive = proxy.TryGet()) {
            if (GameObject* object = alive->gameObject()) {
                Object::DestroyImmediate(object);
            }
        }
    }
    group.proxyList.clear();
}

// Covers a component destroyed without the static unload call. After that call it finds nothing
// left to free, and removing an unlisted runtime does nothing.
void ReflectionRemovableSystemRuntime::OnDestroy() {
    UnloadAssets(true);
    DelReflectionRemovableSystemRuntime(this);
}

// Only forgets the shared state; runtimes that still exist keep their groups. The next
// GetRemovableMaterial call loads the template again.
void ReflectionRemovableSystemRuntime::ResetClassState() {
    s_totalReflectionRemovableProxyList.clear();
    s_totalRemovableBoundingSphereList.clear();
    s_totalRemovableBoundingSphereArray.reset();
    s_reflectionRemovableSystemRuntimeList.clear();
    s_removableMaterial = nullptr;
}

void ReflectionRemovableAsset::ProxyConfig::Describe(TypeBuilder<ProxyConfig>& type) {
    using T = ProxyConfig;
    const uint32_t f = Stored | Script;
    type.Field("t", &T::t, f)
        .Field("r", &T::r, f)
        .Field("s", &T::s, f)
        .Field("scaleOffset", &T::scaleOffset, f)
        .Field("tex2DID", &T::tex2DID, f)
        .Field("path", &T::path, f)
        .Field("name", &T::name, f)
        .Constructor<>();
}

void ReflectionRemovableAsset::Describe(TypeBuilder<ReflectionRemovableAsset>& type) {
    using T = ReflectionRemovableAsset;
    const uint32_t f = Stored | Script;
    type.Base<DataAsset>()
        .Field("configs", &T::configs, f)
        .Field("bakeReflectionTex2Ds", &T::bakeReflectionTex2Ds, f)
        .Method("UnloadFromMemory", &T::UnloadFromMemory, Script);
}

void ReflectionRemovableProxy::Describe(TypeBuilder<ReflectionRemovableProxy>& type) {
    using T = ReflectionRemovableProxy;
    const uint32_t f = Stored | Script;
    type.Base<ReflectionImageProxyBase>()
        .Field("resolution", &T::resolution, f)
        .Field("bakedTex2DPath", &T::bakedTex2DPath, f)
        .Field("bakeTex2DID", &T::bakeTex2DID, f)
        .Field("scaleOffset", &T::scaleOffset, f)
        .Field("instanceMat", &T::instanceMat, Script)
        .Field("reflectionWorldPos", &T::reflectionWorldPos, Script)
        .Method("InitMaterial", &T::InitMaterial, Script)
        .Method("UpdateRemovableProxy", &T::UpdateRemovableProxy, Script);
}

void ReflectionRemovableSystem::Describe(TypeBuilder<ReflectionRemovableSystem>& type) {
    using T = ReflectionRemovableSystem;
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("assetFolderObject", &T::assetFolderObject, f)
        .Field("saveAssetFolder", &T::saveAssetFolder, f)
        .Field("bakeReflectionTex2Ds", &T::bakeReflectionTex2Ds, f)
        .Field("asset", &T::asset, f)
        .Field("guassBlurData", &T::guassBlurData, f);
}

void ReflectionRemovableSystemRuntime::RemovableProxyGroup::Describe(
    TypeBuilder<RemovableProxyGroup>& type) {
    type.Field("asset", &RemovableProxyGroup::asset, NoFlags)
        .Field("material", &RemovableProxyGroup::material, NoFlags)
        .Field("proxyList", &RemovableProxyGroup::proxyList, NoFlags);
}

void ReflectionRemovableSystemRuntime::Describe(
    TypeBuilder<ReflectionRemovableSystemRuntime>& type) {
    using T = ReflectionRemovableSystemRuntime;
    // The groups aren't registered as a field: SetupProxy derives them from proxyAssets.
    type.Base<Behaviour>().Field("proxyAssets", &T::proxyAssets, Stored);
}

} // namespace Vantor
