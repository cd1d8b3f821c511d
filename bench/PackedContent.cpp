#include "PackedContent.h"

#include "content/resources/ResourceManager.h"
#include "engine/asset/Caching.h"
#include "tools/pack/Packer.h"

namespace Vantor::Bench {

std::unique_ptr<LocalServer>
ServePackedContent(const std::filesystem::path& source, const std::filesystem::path& folder,
                   const std::string& resourceVersion,
                   const std::function<void(const std::function<bool()>&)>& runUntil) {
    PackOptions options;
    options.source = source;
    options.output = folder / "out";
    options.appVersion = "1.0.0";
    options.resourceVersion = resourceVersion;
    PackResult packed = Packer(options).Run();
    Caching::SetCacheRoot((folder / "cache").string());
    auto server = std::make_unique<LocalServer>(
        LocalServer::Options{.root = packed.manifestPath.parent_path(), .https = false});
    server->Start();
    ResourceManager::SetPackagePath(packed.packagePath.string());
    ResourceManager::Initialize();
    ResourceManager::AppendHashToAssetBundleName = true;
    ResourceManager::SetRemoteUrl(server->HttpUrl("/"));
    std::string manifest = packed.manifestPath.filename().string();
    bool loaded = false;
    ResourceManager::LoadAssetBundleManifestFromRemote(server->HttpUrl("/" + manifest), manifest,
                                                       [&loaded] { loaded = true; });
    runUntil([&loaded] { return loaded; });
    return server;
}

} // namespace Vantor::Bench
