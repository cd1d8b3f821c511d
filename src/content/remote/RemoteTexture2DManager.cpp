/*
 * Shares one texture per local path through the static map `sCache`, whose entries hold the
 * texture and the requests that use it. `Load` puts its request into the entry before anything
 * else, because a finished attempt answers whatever requests the entry lists at that moment. When
 * there is no texture yet, a routine reads the file copy or the address, decodes the bytes and
 * stores the result in the entry. `Release` takes requests out again, and the last one removes the
 * entry from the map. A routine may still hold a removed entry, and learns from its `released`
 * flag that nobody wants the texture any more.
 */
#include "content/remote/RemoteTexture2DManager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "content/remote/RemotePackage.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

constexpr int kRequestTimeoutSeconds = 10;
constexpr float kReleaseDelaySeconds = 0.5f;

/// The picture decoded into a texture that need not stay readable; null when it is none.
Ref<Texture2D> Decode(const Bytes& bytes, std::string_view name) {
    auto texture = MakeRef<Texture2D>();
    texture->name = std::string(name);
    if (!texture->LoadImage(bytes, true)) {
        Object::DestroyImmediate(texture.Get());
        return nullptr;
    }
    return texture;
}

} // namespace

Handle<RemoteTexture2DManager> RemoteTexture2DManager::instance;
std::map<std::string, Ref<RemoteTexture2DManager::Texture2DCache>, std::less<>>
    RemoteTexture2DManager::sCache;
std::vector<Ref<RemoteTexture2DManager::Request>> RemoteTexture2DManager::sTempReqs;

void RemoteTexture2DManager::Describe(TypeBuilder<RemoteTexture2DManager>& type) {
    // Called by the interface image component, not by scripts.
    type.Base<Component>();
}

void RemoteTexture2DManager::Awake() {
    instance = this;
}

void RemoteTexture2DManager::OnDestroy() {
    // The flag is set as well as the map cleared, since a routine or a caller may still hold a
    // reference to the entry. A texture decoded later is then destroyed instead of stored.
    for (auto& [path, cache] : sCache) {
        cache->released = true;
        if (cache->texture) {
            Object::Destroy(cache->texture.Get());
            cache->texture = nullptr;
        }
    }
    sCache.clear();
    // A manager that has taken over `instance` in the meantime must not be forgotten here.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

Ref<RemoteTexture2DManager::Request> RemoteTexture2DManager::Load(std::string_view url,
                                                                  std::string_view localPath,
                                                                  Texture2DCallback callback) {
    auto request = MakeRef<Request>();
    request->localPath = std::string(localPath);
    request->callback = std::move(callback);
    request->retryTimes = 5;

    // The map's `std::less<>` lets the view be looked up without building a string; one is built
    // only for a new entry.
    auto found = sCache.find(localPath);
    if (found == sCache.end()) {
        found = sCache.emplace(std::string(localPath), MakeRef<Texture2DCache>()).first;
    }
    Ref<Texture2DCache> cache = found->second;
    cache->requests.push_back(request);

    // Here the callback runs before `Load` returns, so the caller does not have the request yet
    // when it is called.
    if (cache->texture) {
        request->callback(cache->texture.Get());
        return request;
    }
    if (!instance) {
        Ref<GameObject> object = GameObject::Create("RemoteTexture2DManager");
        object->AddComponent<RemoteTexture2DManager>();
        DontDestroyOnLoadRoot::Add(object.Get());
    }
    // A download already running for this path does not stop a second one from starting.
    // `DoDownload` sorts out which texture is kept.
    instance->Download(std::string(url), std::string(localPath), cache, request);
    return request;
}

void RemoteTexture2DManager::Release(const Ref<Request>& request) {
    if (!request) {
        return;
    }
    auto found = sCache.find(request->localPath);
    if (found == sCache.end()) {
        return;
    }
    Ref<Texture2DCache> cache = found->second;
    auto it = std::find(cache->requests.begin(), cache->requests.end(), request);
    // A request of an earlier entry, or one released twice, has nothing left to let go.
    if (it == cache->requests.end()) {
        return;
    }
    cache->requests.erase(it);
    if (!cache->requests.empty()) {
        return;
    }
    // Set before the entry leaves the map, for a download that still holds it: that one stops
    // retrying and drops its texture. A later `Load` of the same path starts with a fresh entry.
    cache->released = true;
    sCache.erase(found);
    if (cache->texture) {
        Object::Destroy(cache->texture.Get(), kReleaseDelaySeconds);
    }
}

void RemoteTexture2DManager::Download(std::string url, std::string localPath,
                                      Ref<Texture2DCache> cache, Ref<Request> request) {
    StartRoutine(
        DoDownload(std::move(url), std::move(localPath), std::move(cache), std::move(request)));
}

// One attempt. The parameters are values because the routine outlives the call that started it,
// and references could dangle once it has been suspended.
Routine RemoteTexture2DManager::DoDownload(std::string url, std::string localPath,
                                           Ref<Texture2DCache> cache, Ref<Request> request) {
    std::optional<Bytes> bytes;
    std::string error;
    std::string source;
    // Asked anew on each attempt, so a retry reads the file if another download has stored it
    // since the last one.
    bool fromFile = AppConfigManager::IsFileExists(localPath);
    if (fromFile) {
        source = FileUrl(localPath);
        Log::Info("[RemoteTexture2DManager] load from local file: " + source);
        // Through the file store, so that a copy still waiting in the write queue is found.
        try {
            bytes = AppConfigManager::SafeReadFile(localPath);
            if (!bytes) {
                error = "the file is gone";
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    } else {
        source = url;
        Ref<WebRequest> www = WebRequest::Get(source);
        www->SetTimeout(kRequestTimeoutSeconds);
        co_await www->SendWebRequest();
        if (www->result() == WebRequestResult::Success) {
            bytes = RemotePackage::BodyOf(*www);
        } else {
            error = www->error();
        }
    }

    Ref<Texture2D> result;
    // With `retryTimes` at 5 there are up to six attempts: five failures count it down to 0 and
    // start another routine, the sixth is logged. The failed attempt itself still goes on to the
    // walk below and hands out null.
    if (!bytes) {
        if (request->retryTimes > 0 && !cache->released) {
            --request->retryTimes;
            Download(url, localPath, cache, request);
        } else {
            Logger::LogWarning("[RemoteTexture2DManager] uri: " + source + " error: " + error);
            // Only a failed network request is reported; an unreadable local file is just logged.
            if (!fromFile) {
                IConfigServices::Current().ReportException(ExceptionErrorCodes::download, source,
                                                           error);
            }
        }
    } else if (Ref<Texture2D> texture = Decode(*bytes, localPath); !texture) {
        Logger::LogError("[RemoteTexture2DManager] WebRequest error: texture is null, uri :" +
                         source);
    } else {
        // Skips writing back what was just read from the file. A failed write is only logged, as
        // the decoded texture is good without a file copy.
        if (!AppConfigManager::IsFileExists(localPath)) {
            try {
                AppConfigManager::SafeWriteFile(localPath, *bytes, true, nullptr);
            } catch (const std::exception&) {
                Logger::LogWarning("[RemoteTexture2DManager] UnauthorizedAccessException, path : " +
                                   source + ", localPath : " + localPath);
            }
        }
        // A released entry is no longer in the map, so no `Release` would reach a texture stored
        // in it.
        if (cache->released) {
            Object::Destroy(texture.Get());
        } else if (cache->texture) {
            // An overlapping download came first: its texture is the one shared and handed out.
            Object::Destroy(texture.Get());
            result = cache->texture;
        } else {
            cache->texture = texture;
            result = texture;
        }
    }

    // The scratch list is taken for the walk, so that a callback that loads or releases meanwhile
    // cannot disturb it.
    std::vector<Ref<Request>> waiting = std::move(sTempReqs);
    // A copy, because a callback may call `Release`, which erases from `cache->requests` and would
    // break an iteration over it. Requests stay listed until released, so with two overlapping
    // downloads a callback runs once for each and must bear being called again with the same
    // texture.
    waiting.assign(cache->requests.begin(), cache->requests.end());
    for (const Ref<Request>& each : waiting) {
        try {
            each->callback(result.Get());
        } catch (const std::exception&) {
            Logger::LogException(std::current_exception());
        }
    }
    // Drops the references, so that the static list does not keep requests and their callbacks
    // alive, while the vector's storage goes back for the next walk.
    waiting.clear();
    sTempReqs = std::move(waiting);
}

} // namespace Vantor
