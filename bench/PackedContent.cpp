/*
 * Packs a source tree with a signing key made on the spot, serves the folder that holds the packed
 * manifest over plain HTTP, and starts the resource manager against it. The key, cache root and
 * resource manager are set through static calls, so the setup applies to the whole process.
 * Control returns once the caller's frame loop has seen the manifest's callback.
 */
#include "PackedContent.h"

#include "content/resources/ResourceManager.h"
#include "engine/asset/Caching.h"
#include "engine/os/Digest.h"
#include "shell/config/ContentSignature.h"
#include "tools/pack/Packer.h"

namespace Vantor::Bench {

std::unique_ptr<LocalServer>
ServePackedContent(const std::filesystem::path& source, const std::filesystem::path& folder,
                   const std::string& resourceVersion,
                   const std::function<void(const std::function<bool()>&)>& runUntil) {
    // Published signed and checked, as the player has its content.
    Digest::SigningKey key = Digest::NewSigningKey();
    // Both halves come from one key pair, so what the packer signs below can be checked against
    // this public half.
    ContentSignature::Configure(key.publicKeyPem, false);
    PackOptions options;
    options.signingKeyPem = key.privateKeyPem;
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
    // The callback writes to a local by reference, so `runUntil` must not return before it has
    // fired.
    ResourceManager::LoadAssetBundleManifestFromRemote(server->HttpUrl("/" + manifest), manifest,
                                                       [&loaded] { loaded = true; });
    runUntil([&loaded] { return loaded; });
    return server;
}

} // namespace Vantor::Bench
