/*
 * Drives one asset or scene load as a small state machine that its owner polls through `Update`.
 * The operation waits until its bundle handles are done, starts a load from the main bundle, waits
 * for that, and ends in `AllDone`, passing through `WaitMainAsset` on the way when a load could
 * start. `Update` reports that a callback is due but does not run it; the caller follows up with
 * `FireCallback`. The handles in `m_BundleRequests` and the load in `m_Request` are shared by all
 * steps, and `Destroy` empties both before it gives the bundles back.
 */
#include "content/resources/LoadOperation.h"

#include <algorithm>

#include "content/resources/AssetBundleHandle.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/core/Format.h"
#include "shell/core/Logger.h"

namespace Vantor {

void LoadOperation::Describe(TypeBuilder<LoadOperation>& type) {
    // Scripts see `GiveBack` under the name `Release`, so a rename on either side has to keep this
    // pairing.
    type.Base<AsyncOperation>()
        .Abstract()
        .Method("MoveNext", &LoadOperation::MoveNext, Script)
        .Method("IsAllDone", &LoadOperation::IsAllDone, Script)
        .Method("Reset", &LoadOperation::Reset, Script)
        .Method("Release", &LoadOperation::GiveBack, Script)
        .Method("Preserve", &LoadOperation::Preserve, Script)
        .Property("IsAsync", &LoadOperation::IsAsync, Script)
        .Property("BundleName", &LoadOperation::BundleName, Script)
        .Property("State", &LoadOperation::State, Script)
        .Property("Current", &LoadOperation::Current, Script)
        .Property("MainBundle", &LoadOperation::MainBundle, Script)
        .Method("ToString", &LoadOperation::ToString, Script);
}

LoadOperation::LoadOperation(Requests* requests, std::string bundleName, bool isAsync)
    : m_BundleName(std::move(bundleName))
    , m_IsAsync(isAsync) {
    // The caller's vector is moved from, so its references now belong to the operation. With null,
    // `m_BundleRequests` stays without a value, which the other methods treat as nothing to wait
    // for.
    if (requests != nullptr) {
        m_BundleRequests = std::move(*requests);
    }
}

LoadOperation::~LoadOperation() = default;

void LoadOperation::GiveBack() {
    ResourceManager::ReleaseOperation(this);
}

void LoadOperation::Preserve() {
    if (m_BundleRequests) {
        for (const Ref<AssetBundleHandle>& handle : *m_BundleRequests) {
            handle->SetPreserved(true);
        }
    }
}

AssetBundleHandle* LoadOperation::MainBundle() const {
    // Covers both an operation built without requests and one emptied by `Destroy`; indexing an
    // empty vector would be undefined.
    if (!m_BundleRequests || m_BundleRequests->empty()) {
        return nullptr;
    }
    return (*m_BundleRequests)[0].Get();
}

void LoadOperation::SetState(LoadState state) {
    m_State = state;
    // The `isDone` test keeps `Finish` from running again when an ended operation is later
    // destroyed. Progress is set first, so it already stands at 1 when `Finish` runs.
    if (state == LoadState::AllDone && !isDone()) {
        SetProgress(1.0f);
        Finish();
    }
}

// Finds the load by `m_Request`, so it has to run before that member is cleared. Without a main
// bundle, as for a wrapped scene load, there is no list to clean.
void LoadOperation::DetachRequest() {
    AssetBundleHandle* main = MainBundle();
    if (main == nullptr || !m_Request) {
        return;
    }
    auto& running = main->AsyncOperations;
    auto found = std::find(running.begin(), running.end(), m_Request);
    if (found != running.end()) {
        running.erase(found);
    }
}

// `allSuccess` means something only once `allDone` is true, because a handle still opening has no
// bundle yet and already turns it false. With no requests both come out true, so callers must
// still check `MainBundle` for null.
void LoadOperation::CheckAllBundleLoaded(bool& allDone, bool& allSuccess) const {
    allDone = true;
    allSuccess = true;
    if (!m_BundleRequests) {
        return;
    }
    for (const Ref<AssetBundleHandle>& handle : *m_BundleRequests) {
        if (!handle->IsDone()) {
            allDone = false;
        }
        if (handle->GetAssetBundle() == nullptr) {
            allSuccess = false;
        }
    }
    AssetBundleHandle* main = MainBundle();
    // The hook is asked only when every handle is done, the main bundle is open and some
    // dependency is not. For example, with main open and one of two dependencies without a bundle,
    // `missing` holds that one name, and a true answer turns `allSuccess` back to true.
    if (main != nullptr && main->GetAssetBundle() != nullptr && allDone && !allSuccess &&
        ResourceManager::ShouldLoadBundleWithMissingDependencies) {
        std::vector<std::string> missing;
        for (const Ref<AssetBundleHandle>& handle : *m_BundleRequests) {
            if (handle->GetAssetBundle() == nullptr) {
                missing.push_back(handle->BundleName());
            }
        }
        if (ResourceManager::ShouldLoadBundleWithMissingDependencies(m_BundleName, missing)) {
            allSuccess = true;
        }
    }
}

void LoadOperation::FireCallback() {
    if (!m_Callback) {
        return;
    }
    // The member is emptied before the call, so a nested `FireCallback` finds nothing to run, and
    // a callback set from inside the call is kept for later.
    Callback<void(Object*)> callback = std::move(m_Callback);
    m_Callback = nullptr;
    // The callback may give the operation back and drop its last outside reference; this one holds
    // it until the call has returned.
    Ref<LoadOperation> keep(this);
    try {
        callback(m_Asset.Get());
    } catch (...) {
        ZQ_LOG_EXCEPTION_CALL(Logger::LogException(std::current_exception()));
    }
}

void LoadOperation::Destroy() {
    Ref<LoadOperation> keep(this);
    // A load still in flight stays on the bundle's list until it ends (the handle passes over
    // ended ones), so that the bundle is not unloaded under it.
    m_Asset = nullptr;
    m_Request = nullptr;
    m_Callback = nullptr;
    // The handles move to a local and the member becomes an empty list, so whatever `Finish`
    // triggers in `SetState` sees an operation without a main bundle. The bundles are given back
    // last, from the local list.
    std::optional<Requests> requests = std::move(m_BundleRequests);
    m_BundleRequests = Requests();
    SetState(LoadState::AllDone);
    if (requests) {
        for (const Ref<AssetBundleHandle>& handle : *requests) {
            ResourceManager::ReleaseBundle(handle.Get());
        }
    }
}

// Assets.

void LoadAssetOperation::Describe(TypeBuilder<LoadAssetOperation>& type) {
    // `GetAsset` is also a template, so the cast is needed to say which overload is bound.
    type.Base<LoadOperation>().Method("GetAsset",
                                      static_cast<Object* (LoadAssetOperation::*)() const noexcept>(
                                          &LoadAssetOperation::GetAsset),
                                      Script);
}

LoadAssetOperation::LoadAssetOperation(Requests* requests, std::string bundleName,
                                       std::string assetName, const TypeInfo* type, bool isAsync)
    : LoadOperation(requests, std::move(bundleName), isAsync)
    , m_AssetName(std::move(assetName))
    , m_Type(type) {}

Ref<LoadAssetOperation> LoadAssetOperation::NewAsync(Requests* requests, std::string assetName,
                                                     const TypeInfo* type,
                                                     Callback<void(Object*)> callback) {
    // Copied in a statement of its own: reading `assetName` and moving from it among the arguments
    // of one call would depend on their evaluation order.
    std::string bundleName = assetName;
    return NewAsync(requests, std::move(bundleName), std::move(assetName), type,
                    std::move(callback));
}

Ref<LoadAssetOperation> LoadAssetOperation::NewAsync(Requests* requests, std::string bundleName,
                                                     std::string assetName, const TypeInfo* type,
                                                     Callback<void(Object*)> callback) {
    // Only the bundle name goes through the mapping; the asset name is used as given.
    Ref<LoadAssetOperation> op(new LoadAssetOperation(
        requests, ResourceManager::GetMappedName(bundleName), std::move(assetName), type, true));
    op->m_Callback = std::move(callback);
    return op;
}

Ref<LoadAssetOperation> LoadAssetOperation::NewSync(Requests* requests, std::string assetName,
                                                    const TypeInfo* type) {
    std::string bundleName = assetName;
    return NewSync(requests, std::move(bundleName), std::move(assetName), type);
}

Ref<LoadAssetOperation> LoadAssetOperation::NewSync(Requests* requests, std::string bundleName,
                                                    std::string assetName, const TypeInfo* type) {
    Ref<LoadAssetOperation> op(new LoadAssetOperation(
        requests, ResourceManager::GetMappedName(bundleName), std::move(assetName), type, false));
    // A synchronous operation starts out as `AllDone`, so `Update` does not begin an asynchronous
    // load for it. The asset is filled in by `LoadAssetSync`, hence `IsAllDone` says nothing about
    // whether it has arrived.
    op->SetState(LoadState::AllDone);
    return op;
}

std::string LoadAssetOperation::ToString() const {
    if (m_AssetName.empty()) {
        return m_BundleName;
    }
    // Bundle `ui` with asset `icon` gives `ui (icon)`.
    return Format("{} ({})", m_BundleName, m_AssetName);
}

// Returns true on each call after the end until `FireCallback` has emptied the callback, and false
// throughout when there is none.
bool LoadAssetOperation::Update() {
    if (m_State == LoadState::WaitAssetBundle) {
        bool allDone = false;
        bool allSuccess = false;
        CheckAllBundleLoaded(allDone, allSuccess);
        if (!allDone) {
            return false;
        }
        AssetBundleHandle* main = MainBundle();
        // A failed open still ends the operation and its callback is still due, with a null asset.
        if (!allSuccess || main == nullptr || main->GetAssetBundle() == nullptr) {
            SetState(LoadState::AllDone);
            return static_cast<bool>(m_Callback);
        }
        m_Request = main->GetAssetBundle()->LoadAssetAsync(m_AssetName, m_Type);
        m_State = LoadState::WaitMainAsset;
        // Listing the load on the main handle keeps the bundle from being unloaded while it runs.
        // Control then falls through, so a request that is already done ends in this same call.
        main->AsyncOperations.push_back(m_Request);
    }
    if (m_State == LoadState::WaitMainAsset) {
        if (m_Request && m_Request->isDone()) {
            // The order matters: detaching needs `m_Request`, and the asset must be taken from the
            // request before the reference is dropped.
            DetachRequest();
            auto* request = static_cast<ResourceRequest*>(m_Request.Get());
            m_Asset = request->asset();
            m_Request = nullptr;
            SetState(LoadState::AllDone);
            return static_cast<bool>(m_Callback);
        }
        return false;
    }
    return m_State == LoadState::AllDone && static_cast<bool>(m_Callback);
}

// Leaves the state alone, and leaves `m_Asset` as it was when the bundles are not ready. A bundle
// with missing dependencies can still load here if the hook in `CheckAllBundleLoaded` allows it.
void LoadAssetOperation::LoadAssetSync() {
    AssetBundleHandle* main = MainBundle();
    if (main == nullptr || main->GetAssetBundle() == nullptr) {
        return;
    }
    bool allDone = false;
    bool allSuccess = false;
    CheckAllBundleLoaded(allDone, allSuccess);
    if (allDone && allSuccess) {
        m_Asset = main->GetAssetBundle()->LoadAsset(m_AssetName, m_Type);
    }
}

// Scenes.

void LoadLevelOperation::Describe(TypeBuilder<LoadLevelOperation>& type) {
    type.Base<LoadOperation>()
        .Property("progress", &LoadLevelOperation::GetProgress, Script)
        .Property("request", &LoadLevelOperation::request, Script);
}

LoadLevelOperation::LoadLevelOperation(Requests* requests, std::string name, bool isAdditive)
    : LoadOperation(requests, ResourceManager::GetMappedName(name), true)
    , m_IsAdditive(isAdditive) {}

// Starts in `WaitMainAsset` with no bundle requests, so `Update` skips the bundle step and only
// follows the given load.
LoadLevelOperation::LoadLevelOperation(Ref<AsyncOperation> sceneLoad, std::string name)
    : LoadOperation(nullptr, ResourceManager::GetMappedName(name), true) {
    m_Request = std::move(sceneLoad);
    m_State = LoadState::WaitMainAsset;
}

// Time spent opening bundles counts as 0, since there is no request yet.
float LoadLevelOperation::GetProgress() const {
    if (m_State == LoadState::AllDone) {
        return 1.0f;
    }
    return m_Request ? m_Request->progress() : 0.0f;
}

bool LoadLevelOperation::Update() {
    if (m_State == LoadState::WaitAssetBundle) {
        bool allDone = false;
        bool allSuccess = false;
        CheckAllBundleLoaded(allDone, allSuccess);
        if (!allDone) {
            return false;
        }
        AssetBundleHandle* main = MainBundle();
        std::vector<std::string> scenes;
        if (allSuccess && main != nullptr && main->GetAssetBundle() != nullptr) {
            scenes = main->GetAssetBundle()->GetAllScenePaths();
        }
        // An empty list stands for both a failed open and a bundle without scenes. Past this point
        // `main` is not null, because only an open main bundle can have filled the list.
        if (scenes.empty()) {
            SetState(LoadState::AllDone);
            return static_cast<bool>(m_Callback);
        }
        m_Request = SceneManager::LoadSceneAsync(
            scenes.front(), m_IsAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single);
        m_State = LoadState::WaitMainAsset;
        if (m_Request) {
            main->AsyncOperations.push_back(m_Request);
        }
    }
    if (m_State == LoadState::WaitMainAsset) {
        SetProgress(GetProgress());
        // A missing request counts as ended, so a scene load that did not start cannot leave the
        // operation waiting. `m_Asset` is not set for scenes, so the callback receives null even
        // on success.
        if (!m_Request || m_Request->isDone()) {
            DetachRequest();
            m_Request = nullptr;
            SetState(LoadState::AllDone);
            return static_cast<bool>(m_Callback);
        }
        return false;
    }
    return m_State == LoadState::AllDone && static_cast<bool>(m_Callback);
}

} // namespace Vantor
