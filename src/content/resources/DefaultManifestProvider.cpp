/*
 * Loads the asset bundle manifest, either at once through the virtual file system or by web
 * request, and answers name, dependency and hash questions from it. A remote load runs as a chain:
 * an optional signature request, then the bundle request, then either the manifest with its lookup
 * tables and the caller's callback, or a delayed new try. One member, m_Request, holds the current
 * request of that chain, and each later step first compares itself with it, so replacing or
 * clearing it cancels what is pending. Both load paths end in BuildVariantMap, which the name
 * lookups depend on.
 */
#include "content/resources/DefaultManifestProvider.h"

#include <algorithm>
#include <unordered_set>

#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/AssetPaths.h"
#include "engine/asset/BundleDownload.h"
#include "engine/asset/Caching.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

void Fail(const std::string& message) {
    ZQ_LOG_ERROR_CALL(Logger::LogError(message));
}

// Opening from the virtual file system, the cache lookup, the download and the clearing of a bad
// cached version all have to use this same name, or the cache entry would not be found again.
constexpr std::string_view kManifestBundle = "main";

/// The manifest asset of an open manifest bundle, or null with the error logged.
Ref<AssetBundleManifest> TakeManifest(AssetBundle* bundle) {
    Ref<AssetBundleManifest> manifest;
    if (bundle != nullptr) {
        // The cast gives null when the asset is missing or has another type, so these cases end in
        // the same logged error as a null bundle. The manifest is held in a Ref before the bundle
        // is unloaded.
        manifest = dynamic_cast<AssetBundleManifest*>(
            bundle->LoadAsset(AssetBundleManifest::kAssetName, &TypeOf<AssetBundleManifest>())
                .Get());
        // The manifest outlives its bundle.
        bundle->Unload(false);
    }
    if (!manifest) {
        Fail("[ResourceManager] Failed to load AssetBundleManifest");
    }
    return manifest;
}

} // namespace

// Being static, the map reflects whichever provider last built or disposed it, while the manifest
// and m_OwnPathBundles belong to a single provider.
std::unordered_map<std::string, std::string> DefaultManifestProvider::m_BundleVariantMap;

void IManifestProvider::Describe(TypeBuilder<IManifestProvider>& type) {
    type.Method("LoadManifestFromVFS", &IManifestProvider::LoadManifestFromVFS, Script | Unsafe)
        .Method("LoadManifestFromRemote", &IManifestProvider::LoadManifestFromRemote,
                Script | Unsafe)
        .Method("GetAssetBundleVariant", &IManifestProvider::GetAssetBundleVariant, Script)
        .Method("GetAllDependencies", &IManifestProvider::GetAllDependencies, Script)
        .Method("GetAssetBundleHash", &IManifestProvider::GetAssetBundleHash, Script)
        .Method("Dispose", &IManifestProvider::Dispose, Script | Unsafe);
}

void DefaultManifestProvider::Describe(TypeBuilder<DefaultManifestProvider>& type) {
    type.Base<Object>().Implements<IManifestProvider>().Constructor<>().Method(
        "PrintAssetBundleManifest", &DefaultManifestProvider::PrintAssetBundleManifest, Script);
}

// Request callbacks and the retry routine hold a Ref to the provider, so destruction comes only
// after they have let go of it.
DefaultManifestProvider::~DefaultManifestProvider() {
    if (m_Request) {
        m_Request->Dispose();
    }
}

// Finishes before it returns, with no callback. If the bundle or its manifest asset cannot be had,
// the manifest becomes null and BuildVariantMap leaves both tables empty, so nothing of an earlier
// manifest remains.
void DefaultManifestProvider::LoadManifestFromVFS() {
    // Both hooks are optional and are tested before being called. The sync has to come before the
    // load below, which reads the same bundle.
    if (ResourceManager::debugHooks.vfsDebugEnabled &&
        ResourceManager::debugHooks.vfsDebugEnabled() && ResourceManager::debugHooks.syncFile) {
        ResourceManager::debugHooks.syncFile(kManifestBundle);
    }
    Ref<AssetBundle> bundle = ResourceManager::LoadAssetBundleFromVFS(kManifestBundle);
    m_AssetBundleManifest = TakeManifest(bundle.Get());
    BuildVariantMap();
}

void DefaultManifestProvider::LoadManifestFromRemote(std::string_view url, std::string_view version,
                                                     Callback<void()> callback, int timeout) {
    // A fresh load starts the waiting time over and ends a retry still waiting for an earlier
    // address. Retries enter at SendManifestRequest instead, which keeps the failure count
    // growing.
    m_Failures = 0;
    m_Retry.Stop();
    SendManifestRequest(std::string(url), std::string(version), std::move(callback), timeout);
}

void DefaultManifestProvider::SendManifestRequest(std::string url, std::string version,
                                                  Callback<void()> callback, int timeout) {
    // Must be computed from the version text exactly as in SendManifestBody, otherwise this lookup
    // would ask about a different cache entry than the one the download fills.
    Hash128 hash = Hash128::Compute(std::string_view(version));
    if (!ContentSignature::Enabled() || Caching::IsVersionCached(kManifestBundle, hash)) {
        // A cached version was checked when it came.
        SendManifestBody(std::move(url), std::move(version), std::move(callback), timeout, {});
        return;
    }
    Ref<WebRequest> request = WebRequest::Get(ContentSignature::SignatureUrl(url));
    Send(std::move(request), timeout,
         [self = Ref<DefaultManifestProvider>(this), url = std::move(url),
          version = std::move(version), callback = std::move(callback),
          timeout](WebRequest* sentRequest) {
             std::vector<uint8_t> signature;
             auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(sentRequest->downloadHandler());
             // A response code of 400 or more counts as no signature even when the request itself
             // succeeded, so the text of an error page is not taken for one. The manifest is still
             // requested then, with an empty signature, and ContentSignature::Check decides.
             if (sentRequest->result() == WebRequestResult::Success && buffer != nullptr &&
                 sentRequest->responseCode() < 400) {
                 // Copied out of the handler here because SendManifestBody goes through Send,
                 // which disposes this signature request.
                 signature = buffer->data().data;
             } else {
                 Logger::LogWarning("[ResourceManager] no signature for the manifest at " + url +
                                    ": " + sentRequest->error());
             }
             self->SendManifestBody(url, version, callback, timeout, std::move(signature));
         });
}

void DefaultManifestProvider::SendManifestBody(std::string url, std::string version,
                                               Callback<void()> callback, int timeout,
                                               std::vector<uint8_t> signature) {
    // The version's text names it in the cache, so that one version is fetched once.
    Ref<WebRequest> request = WebRequestAssetBundle::GetAssetBundle(
        url, kManifestBundle, Hash128::Compute(std::string_view(version)), false);
    if (auto* handler = dynamic_cast<DownloadHandlerAssetBundle*>(request->downloadHandler());
        handler != nullptr && ContentSignature::Enabled()) {
        // Reduces the address to its file name: "files/v2/main.bin?x=a/b" first loses the query,
        // giving "files/v2/main.bin", then everything up to the last slash, giving "main.bin". The
        // query goes first because it may contain slashes itself. Without a slash, rfind gives
        // npos, and npos + 1 wraps to 0, which keeps the whole text.
        std::string file = url.substr(0, url.find_first_of("?#"));
        file = file.substr(file.rfind('/') + 1);
        handler->SetContentCheck(
            [file, signature = std::move(signature)](std::span<const uint8_t> bytes) {
                // A refusal fails the download, whose error the load logs with the address.
                return ContentSignature::Check(file, bytes, signature);
            });
    }
    Send(std::move(request), timeout,
         [self = Ref<DefaultManifestProvider>(this), url = std::move(url),
          version = std::move(version), callback = std::move(callback),
          timeout](WebRequest* sentRequest) {
             self->OnManifestRequestDone(*sentRequest, url, version, callback, timeout);
         });
}

void DefaultManifestProvider::Send(Ref<WebRequest> request, int timeout,
                                   std::function<void(WebRequest*)> done) {
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(timeout);
    if (m_Request) {
        m_Request->Dispose();
    }
    // Set before sending, since the completion handler recognises its own request by comparing
    // with this member.
    m_Request = request;
    Ref<WebRequestAsyncOperation> sent = request->SendWebRequest();
    // The Ref captured by the handler keeps the provider alive until the request has completed.
    Ref<DefaultManifestProvider> self(this);
    WebRequest* sentRequest = request.Get();
    sent->completed.Add([self, sentRequest, done = std::move(done)](AsyncOperation*) {
        if (self->m_Request.Get() != sentRequest) {
            return; // Replaced by a later load, or disposed.
        }
        done(sentRequest);
    });
}

void DefaultManifestProvider::OnManifestRequestDone(WebRequest& request, std::string url,
                                                    std::string version, Callback<void()> callback,
                                                    int timeout) {
    auto* handler = dynamic_cast<DownloadHandlerAssetBundle*>(request.downloadHandler());
    if (request.result() != WebRequestResult::Success || handler == nullptr) {
        std::string error = request.error();
        Fail("[ResourceManager] [LoadManifestFromRemote] " + error);
        if (handler != nullptr && handler->fromCache()) {
            // A cached version that does not open would fail every retry.
            Caching::ClearCachedVersion(kManifestBundle, handler->hash());
        }
        ResourceManager::AnnounceDownload(DownloadEvent::DownloadFailed, url, error);
        // A listener of the announcement above may have started another load or disposed the
        // provider. The retry is scheduled only if this request is still the current one.
        if (m_Request.Get() == &request) {
            // Asked again after a wait that doubles from 1 s to 60 s: a damaged manifest is not
            // fetched at frame rate.
            float delay = std::min(60.0f, float(1 << std::min(m_Failures, 6)));
            ++m_Failures;
            m_Retry = RoutineScheduler::Start(RetryLater(Ref<DefaultManifestProvider>(this), delay,
                                                         std::move(url), std::move(version),
                                                         std::move(callback), timeout),
                                              nullptr);
        }
        return;
    }
    // The bundle is taken from the handler before m_Request releases the request the handler
    // belongs to.
    Ref<AssetBundle> bundle = handler->TakeAssetBundle();
    m_Request = nullptr;
    m_Failures = 0;
    m_AssetBundleManifest = TakeManifest(bundle.Get());
    BuildVariantMap();
    // Runs last, so the callback finds the manifest and the name tables ready and may itself start
    // another load.
    callback();
}

// Rebuilds both lookup tables from the current manifest. The locales are read here only, so a
// later change of locale has no effect on the names until a manifest is loaded again.
void DefaultManifestProvider::BuildVariantMap() {
    m_BundleVariantMap.clear();
    m_OwnPathBundles.clear();
    if (!m_AssetBundleManifest) {
        return;
    }
    for (const AssetBundleManifest::Bundle& bundle : m_AssetBundleManifest->Bundles()) {
        std::string_view bare = AssetPaths::WithoutEnding(bundle.name);
        // An unchanged length means the name has no ending to leave out, and the bundle is found
        // by its full name anyway.
        if (bare.size() == bundle.name.size()) {
            continue;
        }
        auto [entry, added] = m_OwnPathBundles.try_emplace(std::string(bare), bundle.name);
        if (!added) {
            // A second bundle with the same bare name blanks the entry rather than removing it. If
            // it were removed, a third such bundle would be added as though it were the only one.
            entry->second.clear();
        }
    }
    const std::string& locale = ResourceManager::Locale();
    const std::string& fallback = ResourceManager::FallbackLocale();
    std::vector<std::string> variants = m_AssetBundleManifest->GetAllAssetBundlesWithVariant();
    std::unordered_set<std::string> set(variants.begin(), variants.end());
    for (const std::string& variant : variants) {
        size_t dot = variant.rfind('.');
        if (dot == std::string::npos) {
            continue;
        }
        // With locale "fr" and fallback "en", the variants "ui.en" and "ui.fr" give the base "ui",
        // and "ui", "ui.en" and "ui.fr" all map to "ui.fr". If only "ui.en" and "ui.de" exist, all
        // three names map to "ui.en". With "ui.de" alone nothing is mapped, and names stay as
        // asked.
        std::string base = variant.substr(0, dot);
        for (const std::string* choice : {&locale, &fallback}) {
            std::string wanted = base + "." + *choice;
            if (set.contains(wanted)) {
                m_BundleVariantMap[base] = wanted;
                m_BundleVariantMap[variant] = wanted;
                break;
            }
        }
    }
}

// Tries the variant map first, then an exact bundle name, and only then the path without its
// ending. An unknown name comes back unchanged, as does any name not in the variant map while no
// manifest is held.
std::string DefaultManifestProvider::GetAssetBundleVariant(std::string_view assetBundleName) {
    std::string name(assetBundleName);
    if (auto found = m_BundleVariantMap.find(name); found != m_BundleVariantMap.end()) {
        return found->second;
    }
    if (!m_AssetBundleManifest || m_AssetBundleManifest->FindBundle(name) != nullptr) {
        return name;
    }
    auto own = m_OwnPathBundles.find(std::string(AssetPaths::WithoutEnding(name)));
    if (own == m_OwnPathBundles.end()) {
        return name;
    }
    if (own->second.empty()) {
        Fail(Format("[ResourceManager] \"{}\" names several bundles; give its ending", name));
        return name;
    }
    // The bundle found by path may itself have locale variants, so its full name goes through the
    // variant map once more.
    auto variant = m_BundleVariantMap.find(own->second);
    return variant != m_BundleVariantMap.end() ? variant->second : own->second;
}

std::vector<std::string>
DefaultManifestProvider::GetAllDependencies(std::string_view assetBundleName) {
    if (!m_AssetBundleManifest) {
        // Throws where the other lookups return a default: an empty list would look like a bundle
        // that needs nothing.
        throw InvalidOperationError("[ResourceManager] The AssetBundleManifest is not loaded");
    }
    return m_AssetBundleManifest->GetAllDependencies(assetBundleName);
}

std::array<uint8_t, 32>
DefaultManifestProvider::GetAssetBundleSha256(std::string_view assetBundleName) {
    const AssetBundleManifest::Bundle* bundle =
        m_AssetBundleManifest ? m_AssetBundleManifest->FindBundle(assetBundleName) : nullptr;
    // A missing manifest and an unknown bundle give the same result, so callers cannot tell the
    // two apart.
    return bundle ? bundle->sha256 : std::array<uint8_t, 32>{};
}

Hash128 DefaultManifestProvider::GetAssetBundleHash(std::string_view assetBundleName) {
    return m_AssetBundleManifest ? m_AssetBundleManifest->GetAssetBundleHash(assetBundleName)
                                 : Hash128();
}

// Static with a Ref parameter, so the coroutine itself keeps the provider alive during the wait.
Routine DefaultManifestProvider::RetryLater(Ref<DefaultManifestProvider> self, float seconds,
                                            std::string url, std::string version,
                                            Callback<void()> callback, int timeout) {
    // The failed request stays in m_Request during the wait and serves as a marker: a newer load
    // replaces it and Dispose empties it, and in both cases the retry is dropped.
    const WebRequest* failed = self->m_Request.Get();
    co_await RealSeconds(seconds);
    if (self->m_Request.Get() == failed && failed != nullptr) {
        self->SendManifestRequest(std::move(url), std::move(version), std::move(callback), timeout);
    }
}

void DefaultManifestProvider::Dispose() {
    m_Retry.Stop();
    m_BundleVariantMap.clear();
    if (m_Request) {
        // Moved out first, so that m_Request is already empty if disposing completes the request.
        // The handler added in Send then sees a mismatch and does nothing.
        Ref<WebRequest> request = std::move(m_Request);
        request->Dispose();
    }
    m_AssetBundleManifest = nullptr;
}

void DefaultManifestProvider::PrintAssetBundleManifest() {
    if (!m_AssetBundleManifest) {
        return;
    }
    for (const std::string& name : m_AssetBundleManifest->GetAllAssetBundles()) {
        Log::Info("[ResourceManager] PrintAssetBundleManifest, bundleName: " + name);
    }
}

} // namespace Vantor
