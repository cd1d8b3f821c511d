/*
 * Checks how ResourceManager finds, downloads, counts and releases bundles, using a small packed
 * game and a local HTTP server. The main fixture keeps an old package on disk and serves the newer
 * version, so a start with the newer manifest has to take bundles from both places. Asynchronous
 * loads end in a later engine update, so tests step the engine or poll for a condition before they
 * read callbacks, operations, logged errors and recorded download events. The fault tests make
 * chosen server paths misbehave. ResourceManager is used through static members, so its settings
 * belong to the process and not to one test object.
 */
#include "support/content/ResourceFixture.h"
#include "support/net/FaultServer.h"

#include <cstring>

#include "engine/os/ZipArchive.h"

namespace Vantor::ResourceTests {
namespace {

using testing::HasSubstr;

constexpr const char* kLuaBasic = "assets/game/luabasic.bundle";
// The one bundle whose content differs between the two versions, so loading it forces a download,
// while the other two can be opened from the package.
constexpr const char* kLuaMain = "assets/game/luamain.bundle";
constexpr const char* kConfig = "assets/game/config.bundle";

/// A package of the first version of the game, and a server that holds the second, in which
/// only the main Lua bundle changed.
class ContentTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WriteSource(root / "source", "one");
        // The order matters: version 1 is packed and copied under its own name before the source
        // is rewritten, so the package still holds "one" after the second Pack.
        Packed first = Pack(root / "source", "1");
        package = root / "app-main.pkg";
        fs::copy_file(first.package, package);
        WriteSource(root / "source", "two");
        current = Pack(root / "source", "2");
        // Only the output of the second Pack is served. Tests therefore pair the old package with
        // current.manifest.
        Serve(current.server);
    }

    fs::path package;
    // Result of the second Pack. Tests look up a bundle here by name to get its file name on the
    // server and the hash under which it is cached.
    Packed current;
};

TEST_F(ContentTest, AColdStartDownloadsWhatThePackageLacksAndTheNextStartNothing) {
    Start(package, current.manifest);
    // Taken after the start and before any bundle is asked for, so later requests can be told from
    // those that the start itself made.
    size_t manifestRequests = server->Requests().size();

    std::vector<std::string> loaded;
    // Returns the operation so that the caller can keep it and give it back. The callback appends
    // to a local vector by reference, so that vector must outlive the load.
    auto load = [&](const char* bundle, const char* asset) {
        return ResourceManager::LoadAssetAsync(
            bundle, asset, &TypeOf<TextAsset>(),
            [&loaded](Object* a) { loaded.push_back(TextOf(a)); });
    };
    Ref<LoadAssetOperation> first = load(kLuaBasic, "initfirst");
    Ref<LoadAssetOperation> main = load(kLuaMain, "init");
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
    // Both loads are in flight together and come from different sources, so their order of
    // completion is not part of the contract.
    EXPECT_THAT(loaded, testing::UnorderedElementsAre("return 'first'", "return 'two'"));
    // Only the bundle whose version the package lacks came from the server.
    EXPECT_EQ(BundleRequests(), 1u);
    EXPECT_EQ(server->RequestCount("/" + current.bundles[kLuaMain].fileName), 1u);
    EXPECT_FALSE(first->GetAsset() == nullptr);
    // The packaged bundle was asked for first, yet the first event names the Lua main bundle:
    // opening from the package raises no download event.
    ASSERT_GE(events.size(), 1u);
    EXPECT_EQ(events[0].event, DownloadEvent::DownloadStart);
    EXPECT_EQ(events[0].name, kLuaMain);
    first->GiveBack();
    main->GiveBack();

    // A second start: the manifest and the bundle come from the cache.
    ResourceManager::Deinitialize();
    Start(package, current.manifest);
    // Without this the two entries of the first start would remain and the wait for exactly one
    // entry could not succeed.
    loaded.clear();
    Ref<LoadAssetOperation> again = load(kLuaMain, "init");
    ASSERT_TRUE(RunUntil([&] { return loaded.size() == 1; }));
    EXPECT_EQ(loaded[0], "return 'two'");
    EXPECT_EQ(BundleRequests(), 1u);
    // The one extra request is the bundle download of the first start. If the first start made 2
    // requests, the total is 3 here, so the second start made none.
    EXPECT_EQ(server->Requests().size(), manifestRequests + 1);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(ContentTest, AfterLoadReleaseAndGCTheCountsAreBackAtTheirBaseline) {
    Start(package, current.manifest);
    // Baselines are read after the start, so whatever it leaves loaded is not mistaken for a leak
    // of the loads below.
    int32_t bundles = ResourceManager::LoadedAssetBundlesCount();
    int32_t active = ResourceManager::ActiveLoadOperationsCount();
    size_t open = AssetBundle::GetAllLoadedAssetBundles().size();

    std::vector<Ref<LoadOperation>> ops;
    for (const char* bundle : {kLuaBasic, kLuaMain, kConfig}) {
        // The bundle path doubles as the asset name and no type is given. The test needs the
        // operations to finish and looks at no asset.
        ops.push_back(ResourceManager::LoadAssetAsync(bundle, bundle, nullptr));
    }
    // A second operation on a bundle already in the list. It raises the number of operations but
    // shares the bundle's handle.
    ops.push_back(ResourceManager::LoadAssetForceSync(kLuaBasic, nullptr));
    for (const Ref<LoadOperation>& op : ops) {
        ASSERT_TRUE(RunUntilDone(*op));
    }
    // Four operations rest on three handles, hence +3 bundles and +4 operations. The log row for
    // luabasic shows its two users apart, one asynchronous and one synchronous.
    EXPECT_EQ(ResourceManager::LoadedAssetBundlesCount(true), bundles + 3);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(true), active + 4);
    EXPECT_TRUE(Logged("[ResourceManager]======ActiveLoadOperationsCount======>>> Count:4"));
    EXPECT_TRUE(Logged("A:1\tS:1\tassets/game/luabasic.bundle"));

    for (const Ref<LoadOperation>& op : ops) {
        op->GiveBack();
    }
    // Unloading waits for GC while the unload mode is off.
    EXPECT_EQ(ResourceManager::LoadedAssetBundlesCount(), bundles + 3);
    // Unloading happens inside this call: the counts are compared straight after it, with no
    // engine update in between.
    ResourceManager::GC();
    EXPECT_EQ(ResourceManager::LoadedAssetBundlesCount(), bundles);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), active);
    EXPECT_EQ(ResourceManager::AsyncLoadTasksCount(), 0);
    EXPECT_EQ(ResourceManager::AsyncLoadingOperationsCount(), 0);
    // Compares the engine's own list as well, since the manager could forget a handle and still
    // leave its bundle open.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), open);
    // A released operation stays a valid object that holds nothing.
    EXPECT_TRUE(ops[0]->IsAllDone());
    EXPECT_EQ(ops[0]->MainBundle(), nullptr);
}

TEST_F(ContentTest, ABundleReleasedAndAskedForAgainBeforeGCIsTheSameHandle) {
    Start(package, current.manifest);
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr);
    ASSERT_TRUE(RunUntilDone(*op));
    // Raw pointers are kept to compare identity. They stay usable because the second operation
    // takes its reference before GC runs.
    AssetBundleHandle* handle = op->MainBundle();
    AssetBundle* bundle = handle->GetAssetBundle();
    op->GiveBack();
    Ref<LoadAssetOperation> again = ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr);
    // The count went from 1 to 0 and back to 1 before this call, so GC has to judge by the present
    // count and not by the earlier release.
    ResourceManager::GC();
    ASSERT_TRUE(RunUntilDone(*again));
    EXPECT_EQ(again->MainBundle(), handle);
    EXPECT_EQ(handle->GetAssetBundle(), bundle);
    EXPECT_EQ(handle->RefCount(), 1);
}

TEST_F(ContentTest, ReleasingTwiceLogsAndChangesNoCount) {
    Start(package, current.manifest);
    // Holds a reference of its own for the whole test. It keeps the handle alive and would reveal
    // a second decrement.
    Ref<LoadAssetOperation> keep = ResourceManager::LoadAssetForceSync(kConfig, nullptr);
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetForceSync(kConfig, nullptr);
    AssetBundleHandle* handle = op->MainBundle();
    EXPECT_EQ(handle->RefCount(), 2);
    op->GiveBack();
    op->GiveBack();
    // The count goes 2, 1, 1. Had the repeated call been counted, it would be 0 and the bundle
    // could be unloaded under the other operation.
    EXPECT_EQ(handle->RefCount(), 1);
    // The name appears twice because a load without an asset name uses the bundle path as the
    // asset name.
    EXPECT_TRUE(Logged("[ResourceManager] assets/game/config.bundle (assets/game/config.bundle) "
                       "is already released!"));
    EXPECT_EQ(op->GetAsset(), nullptr);
}

TEST_F(ContentTest, TheSynchronousLoadsThatDoNotExistThrow) {
    // Initialises without loading a manifest, which is the state that the first expectation needs.
    ResourceManager::SetPackagePath(package.string());
    ResourceManager::Initialize();
    EXPECT_THAT([] { ResourceManager::LoadAssetAsync(kConfig, nullptr); },
                testing::ThrowsMessage<InvalidOperationError>(HasSubstr(
                    "[ResourceManager] Can not load asset before LoadAssetBundleManifest!")));
    EXPECT_THROW(ResourceManager::CheckAssetBundleManifest(), InvalidOperationError);
    // These overloads throw whether or not a manifest is loaded. LoadAssetForceSync is the
    // synchronous load that works.
    EXPECT_THAT([] { ResourceManager::LoadAssetSync(kConfig, nullptr); },
                testing::ThrowsMessage<NotSupportedError>(
                    HasSubstr("[ResourceManager] This method is not supported! \n")));
    EXPECT_THROW(ResourceManager::LoadAssetSync(kConfig, kConfig, nullptr), NotSupportedError);
    EXPECT_THROW(ResourceManager::LoadAssetBundleManifest(), NotSupportedError);
}

TEST_F(ContentTest, AnUnknownPathEndsOnTheNextUpdateWithNull) {
    Start(package, current.manifest);
    int calls = 0;
    Ref<TextAsset> marker = MakeRef<TextAsset>();
    // Starts as a real object, so that a null afterwards proves the callback delivered it.
    Object* got = marker.Get();
    Ref<LoadAssetOperation> op =
        ResourceManager::LoadAssetAsync("assets/none.bundle", nullptr, [&](Object* asset) {
            ++calls;
            got = asset;
        });
    // Even a path that is known to be missing does not end inside the call. The caller gets its
    // operation back before the callback can run.
    EXPECT_FALSE(op->IsAllDone());
    Engine::Step();
    EXPECT_TRUE(op->IsAllDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_THAT(
        errors,
        testing::Contains("[ResourceManager] assets/none.bundle not found in AssetBundleManifest"));
}

TEST_F(ContentTest, AnOperationStartedInACallbackAdvancesInTheSameFrame) {
    Start(package, current.manifest);
    Ref<LoadAssetOperation> inner;
    Ref<LoadAssetOperation> outer =
        ResourceManager::LoadAssetAsync("assets/none.bundle", nullptr, [&](Object*) {
            // Adds an operation while the manager is in the middle of its update.
            inner = ResourceManager::LoadAssetAsync("assets/other.bundle", nullptr);
        });
    Engine::Step();
    ASSERT_TRUE(inner);
    // One step was enough for both, so the update also reaches operations added while it runs. A
    // loop over a fixed copy of the list would leave this one waiting for the next frame.
    EXPECT_TRUE(inner->IsAllDone());
}

TEST_F(ContentTest, ACallbackRunsOnceEvenWhenItThrows) {
    Start(package, current.manifest);
    int calls = 0;
    Ref<LoadAssetOperation> op =
        ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr, [&](Object*) {
            ++calls;
            throw InvalidOperationError("callback fails");
        });
    // The operation still reaches its end although its callback threw: the exception is logged and
    // does not escape the update.
    ASSERT_TRUE(RunUntilDone(*op));
    // Further updates give a callback that was not cleared before its call the chance to run
    // again.
    Engine::Step();
    Engine::Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("callback fails"));
}

TEST_F(ContentTest, ASceneBundleLoadsItsFirstScene) {
    Start(package, current.manifest);
    AssetBundle::InstallSceneLoader();
    int scenes = SceneManager::sceneCount();
    Ref<LoadLevelOperation> op =
        ResourceManager::LoadLevelAsync("assets/game/scenes/start.scene", true);
    EXPECT_EQ(op->GetProgress(), 0.0f);
    ASSERT_TRUE(RunUntilDone(*op));
    EXPECT_EQ(op->GetProgress(), 1.0f);
    ASSERT_EQ(SceneManager::sceneCount(), scenes + 1);
    // The old count is the index of the new scene: with 1 scene before, the count becomes 2 and
    // the scene sits at index 1.
    EXPECT_EQ(SceneManager::GetSceneAt(scenes)->GetRootGameObjects().at(0)->name, "Start");
    // Done does not imply that a scene was loaded. For this bundle the operation finishes with a
    // null request, so callers have to check it.
    Ref<LoadLevelOperation> none = ResourceManager::LoadLevelAsync(kConfig, true);
    ASSERT_TRUE(RunUntilDone(*none));
    EXPECT_EQ(none->request(), nullptr);
}

TEST_F(ContentTest, ABundleMissingEverywhereCannotBeOpenedWithoutAServer) {
    Start(package, current.manifest);
    // Cleared after the start, so the new manifest is known but there is no address from which to
    // fetch the version it names.
    ResourceManager::SetRemoteUrl("");
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr);
    Engine::Step();
    EXPECT_TRUE(op->IsAllDone());
    EXPECT_THAT(errors, testing::Contains(HasSubstr("[ResourceManager] [Async]" +
                                                    std::string(kLuaMain) + " file not exists")));
    EXPECT_FALSE(ResourceManager::CheckAssetBundleExists(kLuaMain, false));
    EXPECT_TRUE(ResourceManager::CheckAssetBundleExists(kLuaBasic));
}

// Adds nothing to the fixture. The separate name groups the tests with a misbehaving server, so
// they can be filtered as a suite.
class DownloadFaultTest : public ContentTest {};

TEST_F(DownloadFaultTest, CorruptBytesAreRefusedAndRetriedUntilTheLimit) {
    FaultServer faults(*server);
    // The fault stays on this path until Clear, so each retry receives damaged bytes too.
    faults.Always("/" + current.bundles[kLuaMain].fileName, ServerFault::Corrupt(64, 8));
    Start(package, current.manifest);
    ResourceManager::WebRequestMaxRetryCount = 2;
    Object* got = nullptr;
    // A null asset alone could also mean that the callback never ran, so the call is recorded
    // separately.
    bool called = false;
    Ref<LoadAssetOperation> op =
        ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr, [&](Object* asset) {
            called = true;
            got = asset;
        });
    ASSERT_TRUE(RunUntilDone(*op));
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    std::vector<DownloadEvent> kinds;
    for (const DownloadNote& note : events) {
        kinds.push_back(note.event);
    }
    // With the limit at 2 there is a single retry event before the failure, not two.
    EXPECT_THAT(kinds,
                testing::ElementsAre(DownloadEvent::DownloadStart, DownloadEvent::DownloadRetry,
                                     DownloadEvent::DownloadFailed));
    EXPECT_THAT(events.back().error, HasSubstr("do not match its version"));
    // Refused bytes must not enter the cache, or a later load would find them under the right
    // version. Nor may a bundle be left open from them.
    EXPECT_FALSE(Caching::IsVersionCached(kLuaMain, current.bundles[kLuaMain].hash));
    EXPECT_EQ(AssetBundle::FindLoaded(kLuaMain), nullptr);

    // Asked again once the server is mended: the download starts over.
    faults.Clear();
    // The failed operation has not been given back, yet a new request for the same bundle must not
    // inherit its failure or its used-up retries.
    Ref<LoadAssetOperation> again = ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr);
    ASSERT_TRUE(RunUntilDone(*again));
    EXPECT_EQ(TextOf(again->GetAsset()), "return 'two'");
}

TEST_F(DownloadFaultTest, WithoutALimitALoadWaitsAndFailureIsAnnouncedOnce) {
    // Four error pages, then the real file, so the fifth request succeeds.
    server->AddFault("/" + current.bundles[kLuaMain].fileName,
                     ServerFault::ErrorPage(503).Times(4));
    Start(package, current.manifest);
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr);
    ASSERT_TRUE(RunUntilDone(*op));
    EXPECT_EQ(TextOf(op->GetAsset()), "return 'two'");
    int failed = 0, retries = 0;
    for (const DownloadNote& note : events) {
        // The comparison adds 1 for a match and 0 otherwise.
        failed += note.event == DownloadEvent::DownloadFailed;
        retries += note.event == DownloadEvent::DownloadRetry;
    }
    // Each of the four bad replies leads to a retry, but only one failure is announced, so a
    // listener is not flooded while the load keeps waiting.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(retries, 4);
}

TEST_F(DownloadFaultTest, AFileMountedBetweenRetriesIsOpenedFromThePackage) {
    server->AddFault("/" + current.bundles[kLuaMain].fileName, ServerFault::Refuse());
    Start(package, current.manifest);
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr);
    // Two events mean that the download has started and already met trouble, so the package is
    // mounted during the retries and not before the first attempt.
    ASSERT_TRUE(RunUntil([&] { return events.size() >= 2; }));
    // A patch that holds the bundle arrives.
    ASSERT_TRUE(ResourceManager::Mount(current.package.string(), false, 0, 0, "patch"));
    ASSERT_TRUE(RunUntilDone(*op));
    EXPECT_EQ(TextOf(op->GetAsset()), "return 'two'");
}

// A manifest that fails (an error page, or a damaged one answered 200) is announced each time and
// asked for again after a wait that doubles from 1 s, never at frame rate.
TEST_F(DownloadFaultTest, AFailedManifestDownloadIsRetriedAfterADoublingWait) {
    FaultServer faults(*server);
    // Replies are used up in order, one for each request. The fourth request finds the script
    // empty and gets the real manifest, which is why the count below is 4.
    faults.Script("/" + current.manifest,
                  {ServerFault::ErrorPage(500), ServerFault::EmptyOk(), ServerFault::Cut(20)});
    ManualClock clock(5.0);
    // Installed before the start and also passed to it, so that the waits and the recorded times
    // use the same clock.
    Clock::Set(&clock);
    std::vector<double> failedAt;
    // Added before the start because the manifest is loaded, and fails, within it.
    ResourceManager::DownloadEventCallback.Add(
        [&](DownloadEvent event, std::string, std::optional<std::string>) {
            if (event == DownloadEvent::DownloadFailed) {
                failedAt.push_back(clock.Now());
            }
        });
    Start(package, current.manifest, &clock);
    // The global must stop pointing at the local clock before that goes out of scope.
    Clock::Set(nullptr);
    int failed = 0;
    for (const DownloadNote& note : events) {
        if (note.event == DownloadEvent::DownloadFailed) {
            ++failed;
            // A manifest failure is announced with its full address, whereas a bundle's events
            // carry the bundle name.
            EXPECT_EQ(note.name, server->HttpUrl("/" + current.manifest));
        }
    }
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(faults.Count("/" + current.manifest), 4u);
    // Must hold before the lines below index up to the third entry.
    ASSERT_EQ(failedAt.size(), 3u);
    // Lower bounds only, since the clock may move on in steps. A first failure at 5 s allows the
    // second from 6 s and the third from 8 s.
    EXPECT_GE(failedAt[1] - failedAt[0], 1.0);
    EXPECT_GE(failedAt[2] - failedAt[1], 2.0);
    EXPECT_TRUE(Logged("[ResourceManager] [LoadManifestFromRemote] "));
    EXPECT_NE(ResourceManager::ManifestProvider(), nullptr);
}

TEST_F(DownloadFaultTest, ForcingADownloadToStopLeavesTheHandleDoneWithoutBundle) {
    server->AddFault("/" + current.bundles[kLuaMain].fileName, ServerFault::Stall(-1));
    Start(package, current.manifest);
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kLuaMain, "init", nullptr);
    // One update is needed for the request to begin. Before it there might be no handle or
    // download to stop.
    Engine::Step();
    AssetBundleHandle* handle = op->MainBundle();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->IsDoingWebRequest());
    // Returns null and still completes the handle, so nothing goes on waiting for it, and the
    // downloader keeps no request behind.
    EXPECT_EQ(handle->ForceLoadSync(true), nullptr);
    EXPECT_TRUE(handle->IsDone());
    EXPECT_FALSE(handle->IsDoingWebRequest());
    EXPECT_EQ(ResourceDownloader::RequestCount(), 0u);
}

TEST(ResourceManagerSettings, TheContentServerAddressEndsWithASlash) {
    struct Case {
        const char* given;
        const char* stored;
    };
    // A missing slash is added and a present one is not doubled, so a file name can be appended
    // directly. Empty must stay empty, because that is how a start without a server is expressed.
    for (Case c :
         {Case{"http://a/b", "http://a/b/"}, Case{"http://a/b/", "http://a/b/"}, Case{"", ""}}) {
        ResourceManager::SetRemoteUrl(c.given);
        EXPECT_EQ(ResourceManager::RemoteUrl(), c.stored);
    }
}

TEST(ResourceManagerSettings, LocalisedLooseFilesAreFoundComponentByComponent) {
    // The environment variable must be set, since a path cannot be built from a null pointer.
    fs::path folder = fs::path(std::getenv("VANTOR_TEST_DIR")) / "loose";
    // Only the localised variants are created. The plain files do not exist, so a returned plain
    // path says nothing about a file being there.
    WriteText(folder / "ui/bg#en.png", "en");
    WriteText(folder / "ui#en/icon.png", "en");
    std::string base = folder.string();
    struct Case {
        std::string locale;
        std::string path;
        std::string expected;
    };
    // The first row needs a fallback: "ui#en" exists but holds no bg.png, so the search must go on
    // to "ui/bg#en.png". When no variant is found for "en", the path comes back with forward
    // slashes, while "cn" leaves the backslashes as given. A bare file name and an empty path are
    // unchanged.
    for (const Case& c : {Case{"en", base + "/ui/bg.png", base + "/ui/bg#en.png"},
                          Case{"en", base + "/ui/icon.png", base + "/ui#en/icon.png"},
                          Case{"en", base + "\\ui\\none.png", base + "/ui/none.png"},
                          Case{"cn", base + "\\ui\\bg.png", base + "\\ui\\bg.png"},
                          Case{"en", "bg.png", "bg.png"}, Case{"en", "", ""}}) {
        ResourceManager::SetLocale(c.locale);
        EXPECT_EQ(ResourceManager::GetLocalAssetPath(c.path), c.expected) << c.path;
    }
}

} // namespace
} // namespace Vantor::ResourceTests

namespace Vantor::ResourceTests {
namespace {

/// Waits in a routine for a load, as game code does.
class Waiter : public Component {
public:
    static void Describe(TypeBuilder<Waiter>& type) { type.Base<Component>(); }
    // Takes the operation by value, so the coroutine frame owns a reference while it is suspended.
    // The caller passes a temporary, which a reference parameter would outlive.
    Routine WaitFor(Ref<LoadAssetOperation> op) {
        co_await Ref<AsyncOperation>(op);
        // Stored before the flag is set, because the test polls the flag and then reads the asset.
        got = op->GetAsset();
        finished = true;
    }
    Ref<Object> got;
    bool finished = false;
};

TEST_F(ContentTest, ARoutineWaitsForALoad) {
    // The type has to be registered before Finish and before a component of it is added.
    Registry::Instance().Register<Waiter>();
    Registry::Instance().Finish();
    Start(package, current.manifest);
    Ref<GameObject> go = GameObject::Create("waiter");
    auto* waiter = go->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->WaitFor(
        ResourceManager::LoadAssetAsync(kLuaBasic, "initfirst", &TypeOf<TextAsset>())));
    ASSERT_TRUE(RunUntil([&] { return waiter->finished; }));
    EXPECT_EQ(TextOf(waiter->got.Get()), "return 'first'");
}

// A compressed entry is believed only as far as its compressed bytes can go: one that declares
// far more is refused before anything is allocated, and one whose bytes end early is an error.
TEST_F(ResourceTest, ACompressedEntryThatDeclaresTooMuchIsRefused) {
    ZipWriter zip;
    // 65536 equal characters compress to very little, which leaves a wide gap between stored and
    // declared size.
    zip.AddText("lying.bundle", std::string(1 << 16, 'x'));
    zip.AddText("short.bundle", std::string(1 << 16, 'y'));
    std::vector<uint8_t> bytes = zip.Finish();
    // Each entry's size, in its local and central headers, is made to lie.
    auto lie = [&](uint32_t signature, size_t field, size_t nameField, std::string_view name,
                   uint32_t size) {
        // The bound keeps a whole 46-byte central header inside the buffer, so the field reads
        // need no checks of their own. The name lies beyond it and is checked separately.
        for (size_t at = 0; at + 46 < bytes.size(); ++at) {
            uint32_t seen;
            std::memcpy(&seen, &bytes[at], 4);
            uint16_t nameLength;
            std::memcpy(&nameLength, &bytes[at + nameField], 2);
            // The name follows the fixed part of the header, which is 46 bytes long in the central
            // directory and 30 in a local header.
            size_t nameAt = signature == 0x02014b50 ? at + 46 : at + 30;
            if (seen == signature && nameLength == name.size() &&
                nameAt + name.size() <= bytes.size() &&
                std::string_view(reinterpret_cast<const char*>(&bytes[nameAt]), name.size()) ==
                    name) {
                std::memcpy(&bytes[at + field], &size, 4);
            }
        }
    };
    // The first size, 1073741824, is far beyond what the data could expand to. The second, 65636,
    // is only 100 too many, so it gets past that check and fails when the data runs out.
    for (auto [name, size] : {std::pair<std::string_view, uint32_t>{"lying.bundle", 1u << 30},
                              {"short.bundle", (1u << 16) + 100}}) {
        // Both headers are changed alike, so the result does not depend on which one the reader
        // consults.
        lie(0x04034b50, 22, 26, name, size);
        lie(0x02014b50, 24, 28, name, size);
    }
    fs::path package = root / "lying.pkg";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is mounted.
    std::ofstream(package, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(PhysFS::Initialize());
    ASSERT_TRUE(ResourceManager::Mount(package.string(), false, 0, 0, "lying"));

    // The synchronous path meets the oversized entry and the asynchronous path the short one. Both
    // report by a null result and a logged error.
    EXPECT_EQ(ResourceManager::LoadAssetBundleFromVFS("lying.bundle"), nullptr);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("lying.bundle declares 1073741824 bytes")));
    EXPECT_EQ(ResourceManager::LoadAssetBundleFromVFSAsync("short.bundle"), nullptr);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Error reading short.bundle")));
    PhysFS::Deinitialize();
}

} // namespace
} // namespace Vantor::ResourceTests
