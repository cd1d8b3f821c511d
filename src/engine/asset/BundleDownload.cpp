/*
 * Fetches a bundle from the network or the local cache and ends with an open bundle, kept bytes or
 * a cached file to open later. `GetAssetBundle` settles the source when it builds the request and
 * passes that choice to the handler as `fromCache`. The handler then goes through `OnResponse`,
 * `OnData` and `OnComplete`; the last one checks, stores and opens, and sets `m_Succeeded` only
 * when all of that worked. `TakeAssetBundle` or `DiscardAssetBundle` ends the handler's hold on
 * the result.
 */
#include "engine/asset/BundleDownload.h"

#include <cctype>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Hash128.h"
#include "engine/asset/SharedBytes.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/net/WebRequest.h"

namespace Vantor {

void DownloadHandlerAssetBundle::Describe(TypeBuilder<DownloadHandlerAssetBundle>& type) {
    type.Base<DownloadHandler>()
        .Property("bundleName", &DownloadHandlerAssetBundle::bundleName, Script)
        .Property("hash", &DownloadHandlerAssetBundle::hash, Script)
        .Property("fromCache", &DownloadHandlerAssetBundle::fromCache, Script)
        .Property("assetBundle", &DownloadHandlerAssetBundle::assetBundle, Script);
}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string bundleName, Hash128 hash,
                                                       bool checkContentHash, bool fromCache,
                                                       bool openBundle)
    : m_BundleName(std::move(bundleName))
    , m_Hash(hash)
    , m_CheckContentHash(checkContentHash)
    , m_FromCache(fromCache)
    , m_OpenBundle(openBundle) {}

// The bundle comes from one of three places: already open in `m_Bundle`, still raw in `m_Data`
// when it could not be cached, or in the cache. Non-empty `m_Data` after a success therefore means
// that the bytes were not stored.
Ref<AssetBundle> DownloadHandlerAssetBundle::TakeAssetBundle() {
    if (!m_Bundle && m_Succeeded) {
        if (!m_Data.empty()) {
            m_Bundle = AssetBundle::LoadFromMemory(Bytes{std::move(m_Data)});
            m_Data.clear();
        } else {
            m_Bundle = Caching::LoadFromCache(m_BundleName, m_Hash);
        }
    }
    // Cleared so that a second call returns null instead of opening the same version again.
    m_Succeeded = false;
    return std::move(m_Bundle);
}

void DownloadHandlerAssetBundle::DiscardAssetBundle() {
    m_Succeeded = false;
    m_Data.clear();
    if (m_Bundle) {
        // The reference moves to a local first, so `m_Bundle` is already null while the bundle
        // unloads.
        Ref<AssetBundle> bundle = std::move(m_Bundle);
        bundle->Unload(true);
    }
}

bool DownloadHandlerAssetBundle::OnResponse(long /*status*/,
                                            std::optional<uint64_t> contentLength) {
    m_Data.clear();
    m_Bundle = nullptr;
    m_Succeeded = false;
    // The announced length only saves regrowth: one above 4 GiB (1 << 32 bytes) is not reserved
    // ahead, and the vector then grows as data arrives.
    if (!m_FromCache && contentLength && *contentLength <= (uint64_t{1} << 32)) {
        m_Data.reserve(static_cast<size_t>(*contentLength));
    }
    return true;
}

bool DownloadHandlerAssetBundle::OnData(std::span<const uint8_t> data) {
    // A cached version is opened in place from its file once the read has ended.
    if (!m_FromCache) {
        m_Data.insert(m_Data.end(), data.begin(), data.end());
    }
    return true;
}

// Downloaded bytes pass the hash test and then the content check before they are stored or opened.
// Each refusal returns through `Fail` with `m_Succeeded` still false, so a later take yields null.
bool DownloadHandlerAssetBundle::OnComplete(bool success) {
    if (!success) {
        m_Data.clear();
        return false;
    }
    if (m_FromCache) {
        // A cached file damaged on disk would fail at every start: it is checked as a downloaded
        // one is, and one that fails goes, so that the next try fetches it again.
        if (m_CheckContentHash) {
            std::string path = Caching::GetCachedPath(m_BundleName, m_Hash);
            Ref<SharedBytes> bytes;
            try {
                bytes = path.empty() ? nullptr : SharedBytes::MapFile(path);
            } catch (const Error&) {
                bytes = nullptr;
            }
            if (!bytes || Hash128::Compute(bytes->Bytes()) != m_Hash) {
                // Lets go of the mapping before the file under it is cleared.
                bytes = nullptr;
                Caching::ClearCachedVersion(m_BundleName, m_Hash);
                return Fail(Format("the cached {} does not match its version {}", m_BundleName,
                                   m_Hash.ToString()));
            }
        }
        if (m_OpenBundle) {
            m_Bundle = Caching::LoadFromCache(m_BundleName, m_Hash);
            if (!m_Bundle) {
                return Fail(
                    Format("the cached {} ({}) does not open", m_BundleName, m_Hash.ToString()));
            }
        }
        // Also reached with `m_OpenBundle` false; `TakeAssetBundle` then opens the cached version,
        // since `m_Data` is empty.
        m_Succeeded = true;
        return true;
    }
    std::vector<uint8_t> bytes = std::move(m_Data);
    // A moved-from vector has no promised content, and `TakeAssetBundle` decides by whether this
    // one is empty.
    m_Data.clear();
    if (m_CheckContentHash && Hash128::Compute(bytes) != m_Hash) {
        return Fail(
            Format("the bytes of {} do not match its version {}", m_BundleName, m_Hash.ToString()));
    }
    if (m_ContentCheck) {
        if (std::optional<std::string> refused = m_ContentCheck(bytes)) {
            return Fail(*refused);
        }
    }
    try {
        // Without a cache folder or a valid hash to file them under, the bytes stay in memory:
        // opened at once, or kept in `m_Data` for `TakeAssetBundle`.
        if (Caching::cacheRoot().empty() || !m_Hash.isValid()) {
            if (m_OpenBundle) {
                m_Bundle =
                    AssetBundle::OpenMemory(SharedBytes::Adopt(std::move(bytes)), 0, m_BundleName);
            } else {
                m_Data = std::move(bytes);
            }
            m_Succeeded = true;
            return true;
        }
        Caching::Store(m_BundleName, m_Hash, bytes);
        bytes = {};
        if (m_OpenBundle) {
            try {
                m_Bundle = AssetBundle::OpenFile(Caching::GetCachedPath(m_BundleName, m_Hash));
            } catch (const FormatError&) {
                // What does not open is not kept for the next start.
                Caching::ClearCachedVersion(m_BundleName, m_Hash);
                throw;
            }
        }
        m_Succeeded = true;
        return true;
    } catch (const Error& error) {
        return Fail(error.Message());
    }
}

void WebRequestAssetBundle::Describe(TypeBuilder<WebRequestAssetBundle>& type) {
    // A member pointer carries no default arguments, so the default of `openBundle` is repeated
    // here.
    type.Method("GetAssetBundle", &WebRequestAssetBundle::GetAssetBundle, Script).Defaults(true);
}

Ref<WebRequest> WebRequestAssetBundle::GetAssetBundle(std::string_view url,
                                                      std::string_view bundleName, Hash128 hash,
                                                      bool checkContentHash, bool openBundle) {
    // An invalid hash cannot name a cached version, so the lookup is skipped and the request goes
    // to `url`.
    std::string cached = hash.isValid() ? Caching::GetCachedPath(bundleName, hash) : "";
    auto request = MakeRef<WebRequest>(cached.empty() ? url : FileUrl(cached), "GET");
    if (!cached.empty()) {
        request->SetAllowLocalFiles(true);
    }
    request->SetDownloadHandler(MakeRef<DownloadHandlerAssetBundle>(std::string(bundleName), hash,
                                                                    checkContentHash,
                                                                    !cached.empty(), openBundle)
                                    .Get());
    return request;
}

} // namespace Vantor
