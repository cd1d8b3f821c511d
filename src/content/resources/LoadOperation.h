#pragma once

#include <string>
#include <vector>

#include "content/resources/ResourceTypes.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/GameObject.h" // Scene.h needs GameObject complete.
#include "engine/scene/Scene.h"

namespace Vantor {

class AssetBundleHandle;
class TypeInfo;

/// The handle of one load that the resource manager hands out: it holds a reference on each
/// bundle that it needs (the main bundle first, then its dependencies), waits until they are
/// open, loads from the main bundle and ends in `AllDone`, with or without an asset. Its owner
/// polls it, waits on it (a routine can wait on it as on any operation), gets its callback,
/// takes the asset and gives it back with `Release`. A released operation stays a valid object
/// that holds nothing.
class LoadOperation : public AsyncOperation {
public:
    static void Describe(TypeBuilder<LoadOperation>& type);

    using Requests = std::vector<Ref<AssetBundleHandle>>;

    ~LoadOperation() override;

    bool MoveNext() const noexcept { return m_State != LoadState::AllDone; }
    bool IsAllDone() const noexcept { return m_State == LoadState::AllDone; }
    void Reset() {}
    Object* Current() const noexcept { return nullptr; }
    /// Gives the operation back to the resource manager (scripts call it `Release`).
    void GiveBack();
    /// Marks every bundle of the operation preserved.
    void Preserve();

    bool IsAsync() const noexcept { return m_IsAsync; }
    const std::string& BundleName() const noexcept { return m_BundleName; }
    LoadState State() const noexcept { return m_State; }
    AssetBundleHandle* MainBundle() const;
    virtual std::string ToString() const = 0;

    /// Advances the operation; true when its callback is due.
    virtual bool Update() = 0;
    /// Calls the callback once, with the asset or null; a failing callback is logged.
    void FireCallback();
    void SetCallback(Callback<void(Object*)> callback) { m_Callback = std::move(callback); }
    /// Drops the asset, the load in flight and the callback, and gives back every bundle.
    void Destroy();
    void CheckAllBundleLoaded(bool& allDone, bool& allSuccess) const;

protected:
    LoadOperation(std::vector<Ref<AssetBundleHandle>>* requests, std::string bundleName,
                  bool isAsync);
    void SetState(LoadState state);
    /// Takes the load in flight off the main bundle's list of running loads.
    void DetachRequest();

    std::string m_BundleName;
    Ref<Object> m_Asset;
    LoadState m_State = LoadState::WaitAssetBundle;
    Callback<void(Object*)> m_Callback;
    bool m_IsAsync = false;
    std::optional<Requests> m_BundleRequests;
    Ref<AsyncOperation> m_Request;
};

/// A load of one asset of a bundle.
class LoadAssetOperation final : public LoadOperation {
public:
    static void Describe(TypeBuilder<LoadAssetOperation>& type);

    static Ref<LoadAssetOperation> NewAsync(Requests* requests, std::string assetName,
                                            const TypeInfo* type, Callback<void(Object*)> callback);
    static Ref<LoadAssetOperation> NewAsync(Requests* requests, std::string bundleName,
                                            std::string assetName, const TypeInfo* type,
                                            Callback<void(Object*)> callback);
    static Ref<LoadAssetOperation> NewSync(Requests* requests, std::string assetName,
                                           const TypeInfo* type);
    static Ref<LoadAssetOperation> NewSync(Requests* requests, std::string bundleName,
                                           std::string assetName, const TypeInfo* type);

    /// The loaded asset, or null.
    Object* GetAsset() const noexcept { return m_Asset.Get(); }
    /// The asset when it is of `T`, else null.
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(m_Asset.Get());
    }
    std::string ToString() const override;
    bool Update() override;
    /// Loads the asset at once from an open main bundle whose bundles all opened.
    void LoadAssetSync();

private:
    LoadAssetOperation(Requests* requests, std::string bundleName, std::string assetName,
                       const TypeInfo* type, bool isAsync);

    std::string m_AssetName;
    const TypeInfo* m_Type = nullptr;
};

/// A load of the first scene of a scene bundle, replacing the loaded scenes or added to them.
class LoadLevelOperation final : public LoadOperation {
public:
    static void Describe(TypeBuilder<LoadLevelOperation>& type);

    LoadLevelOperation(Requests* requests, std::string name, bool isAdditive);
    /// Wraps a scene load that is already running.
    LoadLevelOperation(Ref<AsyncOperation> sceneLoad, std::string name);

    float GetProgress() const;
    AsyncOperation* request() const noexcept { return m_Request.Get(); }
    std::string ToString() const override { return m_BundleName; }
    bool Update() override;

private:
    bool m_IsAdditive = false;
};

} // namespace Vantor
