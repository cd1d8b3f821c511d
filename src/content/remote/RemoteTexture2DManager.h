#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class Texture2D;

/// Receives the texture of a remote image, or null when an attempt failed.
using Texture2DCallback = Callback<void(Texture2D*)>;

/// Loads images from the network for interface images, keeps a file copy of each at its local
/// path, and shares one texture per local path among all requesters, destroying it when the
/// last one lets go. A request is answered at once when the texture is loaded; otherwise the
/// file copy is loaded when there is one, else the address, with retries.
class RemoteTexture2DManager final : public Component {
public:
    static void Describe(TypeBuilder<RemoteTexture2DManager>& type);

    /// One requester of a local path's texture.
    struct Request final : RefCounted {
        std::string localPath;
        Texture2DCallback callback;
        int32_t retryTimes = 5; ///< Retries left.
    };

    /// The texture of one local path and those who wait for it or hold it.
    struct Texture2DCache final : RefCounted {
        Ref<Texture2D> texture;
        std::vector<Ref<Request>> requests;
        bool released = false;
    };

    /// Asks for the texture of `localPath`, fetched from `url` when there is no file copy.
    /// `callback` runs with it (at once when it is loaded), and with null after each failed
    /// attempt.
    static Ref<Request> Load(std::string_view url, std::string_view localPath,
                             Texture2DCallback callback);
    /// Lets go of a request; the last one of a path destroys its texture half a second later.
    static void Release(const Ref<Request>& request);

    void Download(std::string url, std::string localPath, Ref<Texture2DCache> cache,
                  Ref<Request> request);

    static Handle<RemoteTexture2DManager> instance;
    static std::map<std::string, Ref<Texture2DCache>, std::less<>> sCache;
    static std::vector<Ref<Request>> sTempReqs;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine DoDownload(std::string url, std::string localPath, Ref<Texture2DCache> cache,
                       Ref<Request> request);
};

} // namespace Vantor
