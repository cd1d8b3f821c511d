/*
 * Checks that downloaded content is taken only when its signature and its digest hold. The fixture
 * packs one source tree twice, keeps the first package as the application's own and serves the
 * second. Each test then puts a signature or a forged manifest into the served directory and calls
 * LoadManifest. The outcome is read from manifestLoaded, the log, the download notes and the
 * cache.
 */
#include "support/content/ResourceFixture.h"

#include "engine/asset/AssetBundleManifest.h"
#include "engine/os/File.h"

namespace Vantor::ResourceTests {
namespace {

constexpr const char* kConfig = "assets/game/config.bundle";

/// The application's package holds version 1; the server publishes version 2, signed, so that
/// what version 2 changed downloads.
class SignedContentTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WriteSource(root / "source", "one");
        Packed first = Pack(root / "source", "1");
        package = root / "app-main.pkg";
        // Copied before the second Pack, so the mounted package stays at version 1 whatever that
        // call writes.
        fs::copy_file(first.package, package);
        WriteText(root / "source/assets/game/config/settings.json", R"({"volume": 4})");
        current = Pack(root / "source", "2");
        Serve(current.server);
    }

    // Signs the bytes that are on disk now, so it has to come after the last write to the file.
    // The signature goes beside it, as main_1.0.0_3.sig for main_1.0.0_3.
    void Sign(const fs::path& file, const Digest::SigningKey& key) {
        std::vector<uint8_t> signature =
            Digest::Sign(key.privateKeyPem, File::ReadAllBytes(file.string()));
        File::WriteAllBytes(file.string() + ".sig", signature);
    }

    /// Mounts the package and asks for the manifest `name`; true once it is in.
    bool LoadManifest(const std::string& name, double seconds) {
        ResourceManager::SetPackagePath(package.string());
        ResourceManager::Initialize();
        ResourceManager::AppendHashToAssetBundleName = true;
        ResourceManager::SetRemoteUrl(server->HttpUrl("/"));
        // The callback sets a member, not a local, because it may come after this wait has timed
        // out. A test can then go on waiting for the same load.
        ResourceManager::LoadAssetBundleManifestFromRemote(server->HttpUrl("/" + name), name,
                                                           [this] { manifestLoaded = true; });
        return RunUntil([&] { return manifestLoaded; }, seconds);
    }

    fs::path package;
    Packed current;
    bool manifestLoaded = false;
};

TEST_F(SignedContentTest, AManifestIsUsedOnlyWithThePublishersSignature) {
    fs::path manifest = current.server / current.manifest;
    // A real signature over the right bytes, but from a key pair made just now: only the check
    // against the publisher's key can refuse it.
    Sign(manifest, Digest::NewSigningKey());
    EXPECT_FALSE(LoadManifest(current.manifest, 0.5));
    EXPECT_TRUE(Logged("main_1.0.0_2: refused, its signature does not hold"));
    // A manifest's cache version is the hash of its own name.
    EXPECT_FALSE(
        Caching::IsVersionCached("main", Hash128::Compute(std::string_view(current.manifest))));

    // The publisher's own signature: the next try takes it.
    Sign(manifest, signingKey);
    EXPECT_TRUE(RunUntil([&] { return manifestLoaded; }));
}

TEST_F(SignedContentTest, ABundleWhoseBytesAreNotTheOnesTheManifestVouchesForIsRefused) {
    // The publisher signs a manifest whose digest for the configuration bundle is another's:
    // the bundle's bytes match its version but not its SHA-256.
    Ref<AssetBundle> bundle = AssetBundle::OpenFile((current.server / current.manifest).string());
    Ref<AssetBundleManifest> published = dynamic_cast<AssetBundleManifest*>(
        bundle->LoadAsset(AssetBundleManifest::kAssetName).Get());
    bundle->Unload(false);
    ManifestWriter writer;
    for (const AssetBundleManifest::Bundle& entry : published->Bundles()) {
        std::vector<std::string> dependencies;
        // The manifest holds dependencies as indexes into its bundle list, while the writer takes
        // names.
        for (uint32_t index : entry.dependencies) {
            dependencies.push_back(published->Bundles()[index].name);
        }
        std::array<uint8_t, 32> digest = entry.sha256;
        if (entry.name == kConfig) {
            // One flipped bit is enough. The hash stays as it was, so the served bundle is still
            // the one asked for.
            digest[0] ^= 1;
        }
        writer.AddBundle(entry.name, entry.hash, entry.variant, dependencies, digest);
    }
    fs::path forged = current.server / "main_1.0.0_3";
    File::WriteAllBytes(forged.string(), writer.WriteBundle());
    Sign(forged, signingKey);
    ASSERT_TRUE(LoadManifest("main_1.0.0_3", 10));

    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr);
    bool refused = RunUntil(
        [&] {
            for (const DownloadNote& note : events) {
                if (note.error.find("refused, its SHA-256") != std::string::npos) {
                    return true;
                }
            }
            return false;
        },
        3);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(Logged("assets/game/config_"));
    // Holds both while the operation is pending and when it has ended without an asset.
    EXPECT_FALSE(op->IsAllDone() && op->GetAsset() != nullptr);
    EXPECT_FALSE(Caching::IsVersionCached(kConfig, current.bundles[kConfig].hash));
    ResourceManager::ReleaseOperation(op.Get());
}

} // namespace
} // namespace Vantor::ResourceTests
