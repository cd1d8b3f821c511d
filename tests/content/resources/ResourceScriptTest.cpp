/*
 * Exercises the resource system from Lua and the mounting of asset packs. The script tests run
 * chunks in one Lua state against a packed game, first with ordinary use and then with a sweep of
 * junk arguments over the exposed types. The pack tests install the mount hook that start-up would
 * provide, then follow a pack from its path, given by a recorded native answer or a desktop
 * folder, through the hook to the listener and the mounted files.
 */
#include "support/content/ResourceFixture.h"

#include <unordered_set>

#include "content/resources/GooglePADExtension.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/os/ZipArchive.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::ResourceTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourceScriptTest : public PackedScriptTest {};

TEST_F(ResourceScriptTest, ScriptsLoadAssetsByPathAndGiveThemBack) {
    Start(packed.package, packed.manifest);
    // The variables got and op are deliberately global, so the next chunk can read them. A failed
    // assert ends the chunk before its return, so the expected string also proves that each check
    // passed.
    EXPECT_EQ(Run(R"lua(
        assert(ResourceManager.RemoteUrl:sub(-1) == "/")
        assert(ResourceManager.AppendHashToAssetBundleName)
        got = nil
        op = ResourceManager.LoadAssetAsync("assets/game/luabasic.bundle", "initfirst", TextAsset,
            function(asset) got = asset.text end)
        assert(op.State == LoadState.WaitAssetBundle and op:MoveNext() and op.IsAsync)
        assert(op.BundleName == "assets/game/luabasic.bundle")
        return "started"
    )lua"),
              "started");
    // The callback runs during later engine updates. Lua's tostring turns a missing value into
    // "nil", which can be compared as text.
    ASSERT_TRUE(RunUntil([&] { return Run("return tostring(got)") != "nil"; }));
    // The two operations use different bundles, so two are active until both are released, and GC
    // then brings the bundle count to 0. The released operation can still be called but yields no
    // asset. The numeric value of DownloadFailed is checked because scripts can depend on it.
    EXPECT_EQ(Run(R"lua(
        assert(got == "return 'first'", got)
        assert(op:IsAllDone() and op.State == LoadState.AllDone and op.Current == nil)
        assert(op:GetAsset().text == got)
        assert(op.MainBundle.RefCount == 1 and op.MainBundle.IsDone)
        local sync = ResourceManager.LoadAssetForceSync("assets/game/config.bundle", TextAsset)
        assert(sync:IsAllDone() and not sync.IsAsync)
        assert(ResourceManager.ActiveLoadOperationsCount() == 2)
        op:Release()
        sync:Release()
        ResourceManager.GC()
        assert(ResourceManager.LoadedAssetBundlesCount() == 0)
        assert(op:GetAsset() == nil)
        local ok, message = pcall(ResourceManager.LoadAssetSync, "assets/game/config.bundle",
            TextAsset)
        assert(not ok and message:find("This method is not supported!", 1, true), message)
        assert(DownloadEvent.DownloadFailed == 2)
        ResourceManager.DownloadEventCallback:Add(function(event, name) end)
        return "released"
    )lua"),
              "released");
}

TEST_F(ResourceScriptTest, EveryResourceMemberSurvivesJunkArguments) {
    Start(packed.package, packed.manifest);
    // Selects types by their exact registered name, nested ones with a dot. A type that is not
    // listed here is skipped by the sweep, so a new resource type has to be added.
    std::unordered_set<std::string> names = {"ResourceManager",
                                             "LoadOperation",
                                             "LoadAssetOperation",
                                             "LoadLevelOperation",
                                             "AssetBundleHandle",
                                             "DefaultManifestProvider",
                                             "IManifestProvider",
                                             "ResourceDownloader",
                                             "ResourceDownloader.RequestHandle",
                                             "ResourceDownloader.Operation",
                                             "GooglePADExtension",
                                             "PhysFS",
                                             "LoadOperationRefInfo"};
    ScriptSweepResult result = SweepScriptApi(
        lua, [&](const TypeInfo& type) { return names.count(std::string(type.Name())) > 0; });
    // Guards against an empty pass: if the names matched nothing, there would be no failures
    // either.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
}

/// A listener that writes down what it hears.
struct PackListener final : GooglePADExtension::Listener {
    // One entry for each error or mount, in order of arrival, such as "dress error 102" or "dress
    // mounted".
    std::vector<std::string> heard;
    // Rejections and status updates are left out, so the exact lists that the tests compare hold
    // only errors and mounts.
    void OnUserRejectCellularDataDownload(std::string_view) override {}
    void OnUpdateStatus(std::string_view, int32_t, float) override {}
    void OnError(std::string_view pack, AssetPackErrorCode error) override {
        heard.push_back(std::string(pack) + " error " + std::to_string(static_cast<int>(error)));
    }
    void OnMountSuccess(std::string_view pack) override {
        heard.push_back(std::string(pack) + " mounted");
    }
};

// Takes the place of start-up for the pack extension: it supplies the mount hook and records each
// call to it.
class AssetPackTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        PhysFS::Initialize();
        // The start-up's mount: the entry's byte range of the split package, under its name.
        GooglePADExtension::OnMountAssetPack = [this](std::string pack, std::string file,
                                                      std::string entry, bool isApk) {
            // Recorded before mounting, so an attempt that fails is visible as well.
            mounts.push_back(pack + " " + entry);
            // Zero for both mounts the file as a whole. For a split package they are replaced by
            // the place of the entry inside it.
            uint64_t offset = 0, length = 0;
            if (isApk) {
                PhysFS::ZipFileOffsetLength(file, entry, offset, length);
            }
            return ResourceManager::Mount(file, false, offset, length, entry);
        };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to be cleared before the fixture
        // is destroyed. The folder and the bridge are reset so that they do not reach the next
        // test.
        GooglePADExtension::OnMountAssetPack = nullptr;
        GooglePADExtension::assetPackFolder.clear();
        NativeBridge::Install(nullptr);
        PhysFS::Deinitialize();
        ResourceTest::TearDown();
    }

    // Builds an archive within an archive. For "dress" the file packs/dress.zip holds
    // assets/dress.pkg, which in turn holds assets/dress/hello.txt.
    fs::path SplitPackage(const std::string& pack) {
        ZipWriter inner;
        inner.AddText("assets/" + pack + "/hello.txt", "from " + pack, ZipCompression::Stored);
        ZipWriter outer;
        // Must be stored uncompressed: the inner archive is mounted as a byte range of the outer
        // file, and compressed bytes could not be read as an archive.
        outer.Add("assets/" + pack + ".pkg", inner.Finish(), ZipCompression::Stored);
        fs::path file = root / "packs" / (pack + ".zip");
        fs::create_directories(file.parent_path());
        std::vector<uint8_t> bytes = outer.Finish();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::vector<std::string> mounts;
};

TEST_F(AssetPackTest, APackFromTheNativeLayerIsMountedByItsEntry) {
    fs::path file = SplitPackage("dress");
    auto bridge = MakeRef<RecordingNativeBridge>();
    // The bridge must have its answer and be installed before the mount, which asks it for the
    // path of the split package.
    bridge->Answer("com.vantor.core.SplitAPKHelper", "getSplitApkPath", file.string());
    NativeBridge::Install(bridge);
    PackListener listener;
    GooglePADExtension::MountExistingAssetPack("dress", &listener);
    EXPECT_THAT(mounts, ElementsAre("dress assets/dress.pkg"));
    EXPECT_THAT(listener.heard, ElementsAre("dress mounted"));
    // Finding the inner file shows that the byte range was right, which the hook's record alone
    // would not.
    EXPECT_TRUE(PhysFS::Exists("assets/dress/hello.txt"));
    EXPECT_TRUE(Logged("[GooglePAD] GetAssetPackLocation dress"));
    EXPECT_TRUE(Logged("[GooglePAD] OnMountSuccess dress"));
}

TEST_F(AssetPackTest, AMissingPackGivesTwoErrorsAndIsNotMounted) {
    auto bridge = MakeRef<RecordingNativeBridge>();
    // An empty value stands for a native call that returned null.
    bridge->Answer("com.vantor.core.SplitAPKHelper", "getSplitApkPath", NativeValue());
    NativeBridge::Install(bridge);
    PackListener listener;
    GooglePADExtension::MountExistingAssetPack("dress", &listener);
    EXPECT_THAT(mounts, testing::IsEmpty());
    // The order counts: the failed path lookup is reported first, then the failure of the mount as
    // a whole.
    EXPECT_THAT(listener.heard, ElementsAre("dress error 102", "dress error 101"));
    EXPECT_TRUE(Logged("[GooglePAD] GetSplitApkPath returns null dress"));
    // A listener is optional. Without one the failure is only logged.
    GooglePADExtension::MountExistingAssetPack("dress", nullptr);
    EXPECT_TRUE(Logged("[GooglePAD] OnMountFailed dress"));
}

TEST_F(AssetPackTest, OnTheDesktopAFolderOfZipFilesStandsInForTheStore) {
    SplitPackage("dress");
    // No native bridge is installed in this test, so the path can come only from this folder.
    GooglePADExtension::assetPackFolder = (root / "packs").string();
    EXPECT_EQ(GooglePADExtension::GetSplitApkPath("dress"), (root / "packs/dress.zip").string());
    // The name "../packs/dress" would lead to the file that does exist, so its refusal shows that
    // the form of a name is checked and not merely whether a file is there.
    for (const char* bad : {"none", "../packs/dress", "", ".."}) {
        EXPECT_EQ(GooglePADExtension::GetSplitApkPath(bad), std::nullopt) << bad;
    }
    PackListener listener;
    GooglePADExtension::MountExistingAssetPack("dress", &listener);
    EXPECT_THAT(listener.heard, ElementsAre("dress mounted"));
    EXPECT_TRUE(PhysFS::Exists("assets/dress/hello.txt"));
}

} // namespace
} // namespace Vantor::ResourceTests
