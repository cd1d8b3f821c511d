#pragma once

#include <string>
#include <vector>

#include "content/resources/ResourceDownloader.h"
#include "engine/asset/Hash128.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class AssetBundle;
class AssetBundleCreateRequest;
class AsyncOperation;

/// The resource manager's record of one bundle: how it is being opened (in place from a package
/// file, from memory, or by download), the bundle once open, the load operations that use it,
/// whether it is preserved, and the asset or scene loads still running from it.
class AssetBundleHandle final : public Object, public ResourceDownloader::IRequestHandleOwner {
public:
    static void Describe(TypeBuilder<AssetBundleHandle>& type);

    /// Waits for an open request; done at once when there is none.
    static Ref<AssetBundleHandle> FromAssetBundleRequest(std::string bundleName,
                                                         Ref<AssetBundleCreateRequest> request);
    /// Done, holding `bundle` (which may be null).
    static Ref<AssetBundleHandle> FromAssetBundle(std::string bundleName, Ref<AssetBundle> bundle);
    /// Starts downloading and announces `DownloadStart`.
    static Ref<AssetBundleHandle> FromDownload(std::string bundleName, Hash128 hash);

    explicit AssetBundleHandle(std::string bundleName);
    ~AssetBundleHandle() override;

    /// Advances opening or downloading.
    void Update();
    void SendWebRequest();
    /// Finishes a pending open now; with `forceStopWebRequest` also gives up a download.
    AssetBundle* ForceLoadSync(bool forceStopWebRequest);
    /// Done, unreferenced, and with no load from the bundle in flight.
    bool CanUnloadNow();
    void Unload(bool mode);
    /// One load operation more, or less, that uses the bundle. (`AddRef` is the object's own
    /// count, which keeps it alive.)
    void AddReference() { ++m_RefCount; }
    void DecRef() { --m_RefCount; }

    const std::string& BundleName() const noexcept { return m_BundleName; }
    bool IsDone() const noexcept { return m_IsDone; }
    AssetBundle* GetAssetBundle() const noexcept { return m_AssetBundle.Get(); }
    int32_t RefCount() const noexcept { return m_RefCount; }
    bool Preserved() const noexcept { return m_Preserved; }
    void SetPreserved(bool preserved) noexcept { m_Preserved = preserved; }
    bool IsDoingWebRequest() const noexcept { return m_IsDoingWebRequest; }
    Hash128 hash() const noexcept { return m_Hash; }

    /// Asset and scene loads from this bundle that are still running.
    std::vector<Ref<AsyncOperation>> AsyncOperations;

private:
    void GiveBackRequest();

    Ref<AssetBundleCreateRequest> m_BundleRequest;
    bool m_IsDoingWebRequest = false;
    Hash128 m_Hash;
    int32_t m_RetryCount = 0;
    Ref<ResourceDownloader::RequestHandle> m_WebRequestHandle;
    std::string m_BundleName;
    bool m_IsDone = false;
    Ref<AssetBundle> m_AssetBundle;
    int32_t m_RefCount = 0;
    bool m_Preserved = false;
};

} // namespace Vantor
