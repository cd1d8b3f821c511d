#include "support/content/ResourceFixture.h"

#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/BundleWriter.h"
#include "engine/os/ZipArchive.h"

namespace Vantor::ResourceTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Makes the ZIP headers of `name` claim more bytes than its compressed data inflates to.
void OverstateLength(std::vector<uint8_t>& zip, std::string_view name, uint32_t extra) {
    auto u16 = [&](size_t at) { return uint32_t(zip[at]) | uint32_t(zip[at + 1]) << 8; };
    auto grow = [&](size_t at) {
        uint32_t value = (u16(at) | u16(at + 2) << 16) + extra;
        for (int i = 0; i < 4; ++i) {
            zip[at + i] = uint8_t(value >> (8 * i));
        }
    };
    auto named = [&](size_t at, size_t length) {
        return at + length <= zip.size() &&
               std::string_view(reinterpret_cast<const char*>(&zip[at]), length) == name;
    };
    for (size_t at = 0; at + 46 <= zip.size(); ++at) {
        if (u16(at) != 0x4b50) {
            continue;
        }
        if (u16(at + 2) == 0x0403 && u16(at + 26) == name.size() && named(at + 30, name.size())) {
            grow(at + 22); // The local header.
        } else if (u16(at + 2) == 0x0201 && u16(at + 28) == name.size() &&
                   named(at + 46, name.size())) {
            grow(at + 24); // The central directory.
        }
    }
}

std::vector<uint8_t> TextBundle(const std::string& name, const std::string& text) {
    BundleWriter writer(name);
    writer.AddAsset(name + "/text.txt", "TextAsset", text);
    return writer.Write();
}

/// A package of bundles stored by their own names, with the manifest bundle "main".
class BundleGraphTest : public ResourceTest {
protected:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies = {};
        std::string variant = "";
        bool compressed = false;
        bool broken = false;
        bool absent = false;
        bool overstated = false; ///< Compressed, its listed length 100 bytes too long.
    };

    void Mount(const std::vector<Entry>& entries, std::string locale = "en") {
        ManifestWriter manifest;
        ZipWriter zip;
        for (const Entry& entry : entries) {
            std::vector<uint8_t> bytes = entry.broken
                                             ? std::vector<uint8_t>(100, 7)
                                             : TextBundle(entry.name, "text of " + entry.name);
            manifest.AddBundle(entry.name, Hash128::Compute(bytes), entry.variant,
                               entry.dependencies);
            if (!entry.absent) {
                zip.Add(entry.name, bytes,
                        entry.compressed || entry.overstated ? ZipCompression::Deflate
                                                             : ZipCompression::Stored);
            }
        }
        zip.Add("main", manifest.WriteBundle(), ZipCompression::Stored);
        fs::path package = root / "graph.pkg";
        std::vector<uint8_t> bytes = zip.Finish();
        for (const Entry& entry : entries) {
            if (entry.overstated) {
                OverstateLength(bytes, entry.name, 100);
            }
        }
        std::ofstream(package, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ResourceManager::SetLocale(std::move(locale));
        ResourceManager::SetPackagePath(package.string());
        ResourceManager::Initialize();
        provider = MakeRef<DefaultManifestProvider>();
        provider->LoadManifestFromVFS();
        ResourceManager::SetCustomManifestProvider(provider);
    }

    Ref<LoadAssetOperation> Load(const std::string& bundle) {
        return ResourceManager::LoadAssetAsync(bundle, "text", &TypeOf<TextAsset>());
    }

    Ref<DefaultManifestProvider> provider;
};

TEST_F(BundleGraphTest, VariantsMapToTheLocaleElseTheFallback) {
    struct Case {
        std::vector<std::string> variants;
        std::string expected; ///< For the base name and each variant; "" maps nothing.
    };
    for (const Case& c :
         {Case{{"cn", "en"}, "a.bundle.en"}, Case{{"cn", "fr"}, "a.bundle.cn"}, Case{{"fr"}, ""}}) {
        std::vector<Entry> entries;
        for (const std::string& variant : c.variants) {
            entries.push_back({"a.bundle." + variant, {}, variant});
        }
        Mount(entries);
        EXPECT_EQ(provider->GetAssetBundleVariant("a.bundle"),
                  c.expected.empty() ? "a.bundle" : c.expected);
        for (const std::string& variant : c.variants) {
            std::string name = "a.bundle." + variant;
            EXPECT_EQ(ResourceManager::GetMappedName(name), c.expected.empty() ? name : c.expected);
        }
        ResourceManager::Deinitialize();
        ResourceManager::SetCustomManifestProvider(nullptr);
    }
}

TEST_F(BundleGraphTest, HashedFileNamesPutTheHashBeforeTheLastDot) {
    struct FixedHash final : Object, IManifestProvider {
        void LoadManifestFromVFS() override {}
        void LoadManifestFromRemote(std::string_view, std::string_view, Callback<void()>,
                                    int) override {}
        std::string GetAssetBundleVariant(std::string_view name) override {
            return std::string(name);
        }
        std::vector<std::string> GetAllDependencies(std::string_view) override { return {}; }
        Hash128 GetAssetBundleHash(std::string_view) override { return Hash128(1, 2); }
        void Dispose() override {}
    };
    ResourceManager::SetCustomManifestProvider(MakeRef<FixedHash>());
    std::string h = Hash128(1, 2).ToString();
    struct Case {
        std::string name;
        std::string file;
    };
    for (const Case& c :
         {Case{"assets/game/luabasic.bundle", "assets/game/luabasic_" + h + ".bundle"},
          Case{"main", "main_" + h},
          Case{"assets/ui/icon.png.en", "assets/ui/icon.png_" + h + ".en"},
          Case{"assets/ui.v2/icon", "assets/ui_" + h + ".v2/icon"}}) {
        Hash128 hash;
        EXPECT_EQ(ResourceManager::GetAssetBundleNameWithHash(c.name, hash), c.file);
        EXPECT_EQ(hash, Hash128(1, 2));
    }
}

TEST_F(BundleGraphTest, ABundleLoadsWithItsDependenciesAndEachHoldsAReference) {
    Mount({{"a.bundle", {"shared.bundle"}}, {"b.bundle", {"shared.bundle"}}, {"shared.bundle"}});
    Ref<LoadAssetOperation> a = Load("a.bundle");
    Ref<LoadAssetOperation> b = Load("b.bundle");
    ASSERT_TRUE(RunUntilDone(*a));
    ASSERT_TRUE(RunUntilDone(*b));
    EXPECT_EQ(TextOf(a->GetAsset()), "text of a.bundle");
    EXPECT_EQ(a->ToString(), "a.bundle (text)");
    AssetBundleHandle* shared = ResourceManager::FindHandle("shared.bundle");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->RefCount(), 2);
    EXPECT_THAT(ResourceManager::GetDependencies("a.bundle"), ElementsAre("shared.bundle"));
    a->GiveBack();
    ResourceManager::GC();
    EXPECT_EQ(ResourceManager::FindHandle("a.bundle"), nullptr);
    EXPECT_EQ(shared->RefCount(), 1);
    EXPECT_NE(shared->GetAssetBundle(), nullptr);
}

TEST_F(BundleGraphTest, AFailedDependencyEndsTheLoadUnlessTheCallbackAcceptsIt) {
    Mount({{"a.bundle", {"bad.bundle"}}, {"bad.bundle", {}, "", false, true}});
    Ref<LoadAssetOperation> refused = Load("a.bundle");
    ASSERT_TRUE(RunUntilDone(*refused));
    EXPECT_EQ(refused->GetAsset(), nullptr);
    refused->GiveBack();

    std::vector<std::string> asked;
    ResourceManager::ShouldLoadBundleWithMissingDependencies =
        [&](std::string name, std::vector<std::string> missing) {
            asked.push_back(name + ":" + missing.at(0));
            return true;
        };
    Ref<LoadAssetOperation> accepted = Load("a.bundle");
    ASSERT_TRUE(RunUntilDone(*accepted));
    ResourceManager::ShouldLoadBundleWithMissingDependencies = nullptr;
    EXPECT_EQ(TextOf(accepted->GetAsset()), "text of a.bundle");
    EXPECT_THAT(asked, testing::Contains("a.bundle:bad.bundle"));
}

TEST_F(BundleGraphTest, APreservedBundleIsNeverUnloadedAndQueuedOnce) {
    Mount({{"a.bundle"}});
    Ref<LoadAssetOperation> op = Load("a.bundle");
    ASSERT_TRUE(RunUntilDone(*op));
    AssetBundleHandle* handle = op->MainBundle();
    op->GiveBack(); // Queued for unloading at zero references.
    ResourceManager::Preserve("a.bundle");
    ResourceManager::GC();
    ASSERT_EQ(ResourceManager::FindHandle("a.bundle"), handle);
    EXPECT_NE(handle->GetAssetBundle(), nullptr);
    EXPECT_EQ(ResourceManager::LoadedAssetBundlesCount(true), 1);
    EXPECT_TRUE(Logged("-P- Ref:0\ta.bundle"));

    ResourceManager::ClearPreserve("a.bundle");
    ResourceManager::ClearPreserve("a.bundle"); // Queues it once, not twice.
    ResourceManager::GC();
    EXPECT_EQ(ResourceManager::FindHandle("a.bundle"), nullptr);
}

TEST_F(BundleGraphTest, ClearingOnePreserveKeepsWhatAnotherPreservedBundleNeeds) {
    Mount({{"a.bundle", {"shared.bundle"}}, {"b.bundle", {"shared.bundle"}}, {"shared.bundle"}});
    ResourceManager::Preserve("a.bundle");
    ResourceManager::Preserve("b.bundle");
    Ref<LoadAssetOperation> a = Load("a.bundle");
    Ref<LoadAssetOperation> b = Load("b.bundle");
    ASSERT_TRUE(RunUntilDone(*a));
    ASSERT_TRUE(RunUntilDone(*b));
    a->GiveBack();
    b->GiveBack();
    ResourceManager::ClearPreserve("a.bundle");
    ResourceManager::GC();
    EXPECT_EQ(ResourceManager::FindHandle("a.bundle"), nullptr);
    AssetBundleHandle* shared = ResourceManager::FindHandle("shared.bundle");
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->Preserved());
    EXPECT_NE(shared->GetAssetBundle(), nullptr);
    ASSERT_NE(ResourceManager::FindHandle("b.bundle"), nullptr);
}

TEST_F(BundleGraphTest, AnOperationReleasedWhileItsAssetLoadsLetsTheBundleGoOnceTheLoadEnds) {
    Mount({{"a.bundle"}});
    AssetLoadQueue::timeSliceMilliseconds = 0; // One step a frame: the asset load is seen running.
    Ref<LoadAssetOperation> op = Load("a.bundle");
    ASSERT_TRUE(RunUntil([&] { return op->State() == LoadState::WaitMainAsset; }));
    AssetBundleHandle* handle = op->MainBundle();
    EXPECT_FALSE(handle->CanUnloadNow());
    op->GiveBack();
    AssetLoadQueue::CompleteAll();
    ResourceManager::GC();
    EXPECT_EQ(ResourceManager::FindHandle("a.bundle"), nullptr);
    EXPECT_EQ(AssetBundle::FindLoaded("a.bundle"), nullptr);
}

TEST_F(BundleGraphTest, ACompressedBundleOpensFromMemoryAndAMissingOneLogsOnASyncOpen) {
    Mount({{"a.bundle", {}, "", true}, {"gone.bundle", {}, "", false, false, true}});
    Ref<LoadAssetOperation> async = Load("a.bundle");
    ASSERT_TRUE(RunUntilDone(*async));
    EXPECT_EQ(TextOf(async->GetAsset()), "text of a.bundle");
    EXPECT_TRUE(Logged("[ResourceManager] [Async]a.bundle will load from memory"));
    async->GiveBack();
    ResourceManager::GC();

    Ref<LoadAssetOperation> sync = ResourceManager::LoadAssetForceSync("a.bundle", nullptr);
    EXPECT_TRUE(sync->IsAllDone());
    EXPECT_TRUE(Logged("[ResourceManager] [Sync]a.bundle will load from memory"));
    Ref<LoadAssetOperation> gone = ResourceManager::LoadAssetForceSync("gone.bundle", nullptr);
    EXPECT_EQ(gone->GetAsset(), nullptr);
    EXPECT_THAT(errors, testing::Contains("[ResourceManager] [Sync]gone.bundle file not exists"));
}

TEST_F(BundleGraphTest, ACompressedBundleShorterThanListedOpensNeitherWay) {
    Entry shortened{"a.bundle"};
    shortened.overstated = true;
    Mount({shortened});
    Ref<LoadAssetOperation> async = Load("a.bundle");
    ASSERT_TRUE(RunUntilDone(*async));
    EXPECT_EQ(async->GetAsset(), nullptr);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("[ResourceManager] Error reading a.bundle")));
    async->GiveBack();
    ResourceManager::GC();
    errors.clear();

    Ref<LoadAssetOperation> sync = ResourceManager::LoadAssetForceSync("a.bundle", nullptr);
    EXPECT_EQ(sync->GetAsset(), nullptr);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("[ResourceManager] Error reading a.bundle")));
}

TEST_F(BundleGraphTest, AForcedSyncLoadHoldsTheAssetAtOnceAndNeverCallsBack) {
    Mount({{"a.bundle"}});
    Ref<LoadAssetOperation> op =
        ResourceManager::LoadAssetForceSync("a.bundle", &TypeOf<TextAsset>());
    EXPECT_TRUE(op->IsAllDone());
    EXPECT_FALSE(op->IsAsync());
    EXPECT_EQ(ResourceManager::AsyncLoadingOperationsCount(), 0);
    EXPECT_EQ(op->GetAsset(), nullptr); // Its asset name is the bundle's: there is none of it.
    Ref<LoadAssetOperation> named = ResourceManager::LoadAssetAsync("a.bundle", "text", nullptr);
    ASSERT_TRUE(RunUntilDone(*named));
    EXPECT_NE(named->GetAsset<TextAsset>(), nullptr);
}

} // namespace
} // namespace Vantor::ResourceTests
