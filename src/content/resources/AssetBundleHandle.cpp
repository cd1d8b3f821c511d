/*
 * Follows one asset bundle from its source to its unloading. The source is a create request, a
 * bundle already loaded, or a download shared through `ResourceDownloader`. `Update` has to be
 * called repeatedly: it picks up finished work and, after a failed download, sends the next
 * request on a later call. `m_IsDoingWebRequest` stays set between those attempts, while
 * `m_WebRequestHandle` is empty then. Being done does not mean having a bundle, since a failed
 * load is done as well.
 */
#include "content/resources/AssetBundleHandle.h"

#include <algorithm>

#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Caching.h"

namespace Vantor {

void AssetBundleHandle::Describe(TypeBuilder<AssetBundleHandle>& type) {
    type.Base<Object>()
        .Property("BundleName", &AssetBundleHandle::BundleName, Script)
        .Property("IsDone", &AssetBundleHandle::IsDone, Script)
        .Property("AssetBundle", &AssetBundleHandle::GetAssetBundle, Script)
        .Property("RefCount", &AssetBundleHandle::RefCount, Script)
        .Property("Preserved", &AssetBundleHandle::Preserved, Script)
        .Property("IsDoingWebRequest", &AssetBundleHandle::IsDoingWebRequest, Script)
        .Method("CanUnloadNow", &AssetBundleHandle::CanUnloadNow, Script);
}

AssetBundleHandle::AssetBundleHandle(std::string bundleName)
    : m_BundleName(std::move(bundleName)) {}

AssetBundleHandle::~AssetBundleHandle() {
    // The request lists this handle as an owner and must not keep it past its end.
    GiveBackRequest();
}

Ref<AssetBundleHandle>
AssetBundleHandle::FromAssetBundleRequest(std::string bundleName,
                                          Ref<AssetBundleCreateRequest> request) {
    auto handle = MakeRef<AssetBundleHandle>(std::move(bundleName));
    handle->m_BundleRequest = std::move(request);
    // Without a request there is nothing to wait for, so the handle is done at once and has no
    // bundle.
    handle->m_IsDone = handle->m_BundleRequest == nullptr;
    return handle;
}

Ref<AssetBundleHandle> AssetBundleHandle::FromAssetBundle(std::string bundleName,
                                                          Ref<AssetBundle> bundle) {
    auto handle = MakeRef<AssetBundleHandle>(std::move(bundleName));
    handle->m_AssetBundle = std::move(bundle);
    handle->m_IsDone = true;
    return handle;
}

Ref<AssetBundleHandle> AssetBundleHandle::FromDownload(std::string bundleName, Hash128 hash) {
    auto handle = MakeRef<AssetBundleHandle>(std::move(bundleName));
    handle->m_Hash = hash;
    handle->SendWebRequest();
    // A bundle that turned out to need no download (mounted meanwhile) announces nothing.
    if (handle->m_IsDoingWebRequest) {
        ResourceManager::AnnounceDownload(DownloadEvent::DownloadStart, handle->m_BundleName,
                                          std::nullopt);
    }
    return handle;
}

void AssetBundleHandle::GiveBackRequest() {
    if (m_WebRequestHandle) {
        // Moved out first, so the member is already empty if `DecRef` leads back here, and the
        // local reference keeps the request alive during the call.
        Ref<ResourceDownloader::RequestHandle> request = std::move(m_WebRequestHandle);
        request->DecRef(this);
    }
}

void AssetBundleHandle::SendWebRequest() {
    m_IsDoingWebRequest = true;
    if (m_WebRequestHandle) {
        return;
    }
    ResourceDownloader::RequestHandle* request =
        ResourceDownloader::CreateDownloadRequestForLoading(m_BundleName);
    if (request == ResourceDownloader::RequestHandle::Empty()) {
        // Nothing to download: the file may have been mounted since (a patch), else there is
        // nothing to wait for.
        Hash128 hash;
        std::string fileName = ResourceManager::FileNameOf(m_BundleName, hash);
        m_AssetBundle = ResourceManager::LoadAssetBundleFromVFS(fileName);
        m_IsDoingWebRequest = false;
        m_IsDone = true;
        return;
    }
    m_WebRequestHandle = request;
    // Paired with the `DecRef` in `GiveBackRequest`.
    request->AddOwner(this);
}

void AssetBundleHandle::Update() {
    if (m_AssetBundle) {
        m_IsDone = true;
        return;
    }
    if (m_BundleRequest && m_BundleRequest->isDone()) {
        m_IsDone = true;
        m_AssetBundle = m_BundleRequest->assetBundle();
        m_BundleRequest = nullptr;
    }
    if (!m_IsDoingWebRequest) {
        return;
    }
    // Downloading without a request means that the last attempt failed and was given back, so this
    // call starts the next one. `SendWebRequest` clears the flag when nothing needs downloading,
    // and then no retry is announced.
    if (!m_WebRequestHandle) {
        m_IsDone = false;
        SendWebRequest();
        if (m_IsDoingWebRequest) {
            ResourceManager::AnnounceDownload(DownloadEvent::DownloadRetry, m_BundleName,
                                              std::nullopt);
        }
        return;
    }
    // The local reference keeps the request alive past `GiveBackRequest`. The error text and the
    // bundle are taken before that call.
    Ref<ResourceDownloader::RequestHandle> request = m_WebRequestHandle;
    request->Update();
    if (!request->isDone) {
        return;
    }
    std::string error = request->lastError.value_or("");
    if (request->IsValid()) {
        m_AssetBundle = request->TakeAssetBundle();
    }
    GiveBackRequest();
    if (m_AssetBundle) {
        m_IsDone = true;
        m_IsDoingWebRequest = false;
        return;
    }
    // Drops the cached copy of this version, so that the next attempt does not meet it again.
    Caching::ClearCachedVersion(m_BundleName, m_Hash);
    ++m_RetryCount;
    int32_t limit = ResourceManager::WebRequestMaxRetryCount;
    if (limit >= 0) {
        // With a limit of 3, the first two failures return and wait for the next `Update`, and the
        // third is announced and ends the load. Limits of 0 and 1 both end it at the first
        // failure.
        if (m_RetryCount < limit) {
            return;
        }
        ResourceManager::AnnounceDownload(DownloadEvent::DownloadFailed, m_BundleName, error);
        m_IsDone = true;
        // The download flag is still set, so a further `Update` would begin a new round, which
        // counts from 0.
        m_RetryCount = 0;
    } else if (m_RetryCount == 3) {
        ResourceManager::AnnounceDownload(DownloadEvent::DownloadFailed, m_BundleName, error);
    }
}

// Takes the bundle from a pending create request without waiting for `Update` to find it done. A
// running download is left alone unless `forceStopWebRequest` is set; then it is given up, and the
// handle is done without a bundle.
AssetBundle* AssetBundleHandle::ForceLoadSync(bool forceStopWebRequest) {
    if (m_BundleRequest) {
        m_AssetBundle = m_BundleRequest->assetBundle();
        m_IsDone = true;
        m_BundleRequest = nullptr;
    }
    if (m_AssetBundle || !forceStopWebRequest) {
        return m_AssetBundle.Get();
    }
    GiveBackRequest();
    m_IsDoingWebRequest = false;
    m_IsDone = true;
    return nullptr;
}

// Changes the list as well as answering: a finished operation left in it would hold the bundle
// back even at a reference count of 0.
bool AssetBundleHandle::CanUnloadNow() {
    // A load that ended leaves the list, also one whose operation was released meanwhile.
    std::erase_if(AsyncOperations,
                  [](const Ref<AsyncOperation>& op) { return !op || op->isDone(); });
    return m_IsDone && m_RefCount <= 0 && AsyncOperations.empty();
}

void AssetBundleHandle::Unload(bool mode) {
    if (m_AssetBundle) {
        // The member is emptied first, so a second call finds no bundle and does nothing.
        Ref<AssetBundle> bundle = std::move(m_AssetBundle);
        bundle->Unload(mode);
    }
}

} // namespace Vantor
