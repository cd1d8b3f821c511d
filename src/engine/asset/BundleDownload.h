#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Hash128.h"
#include "engine/net/DownloadHandler.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

class AssetBundle;
class WebRequest;

/// Receives a bundle version over HTTP, keeps it in the bundle cache (`Caching`) under its name
/// and hash, so that the next download of that version reads the cache instead of the network,
/// and opens it, at once or (for a download ahead of need) when it is first taken.
///
/// Where the hash names the bundle's content (as the manifest's hashes do), `checkContentHash`
/// makes the bytes prove it: bytes that hash otherwise fail the download and are never cached
/// or opened. A hash that only names a version (the manifest bundle's, made from a text) is not
/// checked.
class DownloadHandlerAssetBundle final : public DownloadHandler {
public:
    static void Describe(TypeBuilder<DownloadHandlerAssetBundle>& type);

    DownloadHandlerAssetBundle(std::string bundleName, Hash128 hash, bool checkContentHash,
                               bool fromCache = false, bool openBundle = true);

    const std::string& bundleName() const noexcept { return m_BundleName; }
    Hash128 hash() const noexcept { return m_Hash; }
    /// True when the version came from the cache.
    bool fromCache() const noexcept { return m_FromCache; }
    /// The open bundle once the download has succeeded; null before and after a failure.
    AssetBundle* assetBundle() const noexcept { return m_Bundle.Get(); }
    /// Hands the bundle of a successful download over, opening it now if it was only cached;
    /// null when there is none. The handler holds it no more.
    Ref<AssetBundle> TakeAssetBundle();
    /// Unloads a bundle that was opened and never taken.
    void DiscardAssetBundle();

    /// Looks at downloaded bytes before they are cached or opened: a reason given fails the
    /// download with it. A version read from the cache was looked at when it came.
    using ContentCheck = std::function<std::optional<std::string>(std::span<const uint8_t>)>;
    void SetContentCheck(ContentCheck check) { m_ContentCheck = std::move(check); }

protected:
    bool OnResponse(long status, std::optional<uint64_t> contentLength) override;
    bool OnData(std::span<const uint8_t> data) override;
    bool OnComplete(bool success) override;

private:
    std::string m_BundleName;
    Hash128 m_Hash;
    bool m_CheckContentHash = false;
    bool m_FromCache = false;
    bool m_OpenBundle = true;
    bool m_Succeeded = false;
    std::vector<uint8_t> m_Data;
    Ref<AssetBundle> m_Bundle;
    ContentCheck m_ContentCheck;
};

/// Builds bundle downloads.
class WebRequestAssetBundle {
public:
    static void Describe(TypeBuilder<WebRequestAssetBundle>& type);

    /// An unsent GET of `url` whose handler is a `DownloadHandlerAssetBundle` for (bundleName,
    /// hash). When the cache holds that version, the request reads the cached file instead and
    /// touches no network.
    /// With `openBundle` false the bundle is only cached until someone takes it.
    static Ref<WebRequest> GetAssetBundle(std::string_view url, std::string_view bundleName,
                                          Hash128 hash, bool checkContentHash,
                                          bool openBundle = true);
};

} // namespace Vantor
