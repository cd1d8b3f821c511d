#pragma once

#include <string>
#include <unordered_map>

#include "content/resources/IManifestProvider.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// The provider that reads the build's manifest: the asset "AssetBundleManifest" of the bundle
/// "main", from the content server or from the virtual file system. Locale variants are mapped
/// when the manifest loads, for the resource manager's locale and fallback locale at that
/// moment: a name, or any of its variants, maps to the current locale's variant, else to the
/// fallback's; a name without variants maps to itself. A name that is no bundle but the path of
/// an asset loaded by its own path, without its ending (`AssetPaths`), maps to that asset's
/// bundle: "assets/audios/en/hello" to "assets/audios/en/hello.wav".
class DefaultManifestProvider final : public Object, public IManifestProvider {
public:
    static void Describe(TypeBuilder<DefaultManifestProvider>& type);

    ~DefaultManifestProvider() override;

    /// The manifest held, or null before one has loaded.
    AssetBundleManifest* manifest() const noexcept { return m_AssetBundleManifest.Get(); }

    void LoadManifestFromVFS() override;
    /// Downloads the manifest bundle into the bundle cache under "main" and the hash of the
    /// text `version`, so that a version is fetched once. A failed download is announced and
    /// started again at once, without end.
    void LoadManifestFromRemote(std::string_view url, std::string_view version,
                                Callback<void()> callback, int timeout) override;
    std::string GetAssetBundleVariant(std::string_view assetBundleName) override;
    /// `InvalidOperationError` before a manifest has loaded.
    std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) override;
    /// The invalid hash before a manifest has loaded.
    std::array<uint8_t, 32> GetAssetBundleSha256(std::string_view assetBundleName) override;
    Hash128 GetAssetBundleHash(std::string_view assetBundleName) override;
    void Dispose() override;
    /// Logs every bundle name of the manifest.
    void PrintAssetBundleManifest();

private:
    /// Fetches the manifest's signature when content is checked and the version is not cached
    /// yet, then the manifest itself.
    // Sends the provider's one request, replacing any earlier; `done` runs when it ends unless a
    // later request or a disposal replaced it first.
    void Send(Ref<WebRequest> request, int timeout, std::function<void(WebRequest*)> done);
    void SendManifestRequest(std::string url, std::string version, Callback<void()> callback,
                             int timeout);
    void SendManifestBody(std::string url, std::string version, Callback<void()> callback,
                          int timeout, std::vector<uint8_t> signature);
    void OnManifestRequestDone(WebRequest& request, std::string url, std::string version,
                               Callback<void()> callback, int timeout);
    void BuildVariantMap();
    static Routine RetryLater(Ref<DefaultManifestProvider> self, float seconds, std::string url,
                              std::string version, Callback<void()> callback, int timeout);

    Ref<AssetBundleManifest> m_AssetBundleManifest;
    Ref<WebRequest> m_Request;
    /// The wait before the next try after a failure, and how many failed in a row.
    RoutineHandle m_Retry;
    int m_Failures = 0;
    /// From a bundle name to the variant to use; shared by every provider.
    static std::unordered_map<std::string, std::string> m_BundleVariantMap;
    /// From a bundle's name without its ending to the bundle; empty for a name that several
    /// bundles share, which finds none of them.
    std::unordered_map<std::string, std::string> m_OwnPathBundles;
};

} // namespace Vantor
