#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {
namespace {

using Downloader = ResourceDownloader;
using testing::ElementsAre;

constexpr const char* kLuaMain = "assets/game/luamain.bundle";
constexpr const char* kConfig = "assets/game/config.bundle";
constexpr const char* kUi = "assets/ui/ui.asset";

/// The server holds a version that the mounted package has none of, so every bundle downloads.
class ResourceDownloaderTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        WriteSource(root / "source", "one");
        Packed first = Pack(root / "source", "1");
        package = root / "app-main.pkg";
        fs::copy_file(first.package, package);
        WriteSource(root / "source", "two");
        WriteText(root / "source/assets/game/config/settings.json", R"({"volume": 4})");
        WriteText(root / "source/assets/ui/words.txt", "hello again");
        current = Pack(root / "source", "2");
        Serve(current.server);
        Start(package, current.manifest);
    }

    std::string PathOf(const std::string& bundle) { return "/" + current.bundles[bundle].fileName; }

    fs::path package;
    Packed current;
};

TEST_F(ResourceDownloaderTest, TwoWaitersShareOneDownload) {
    std::vector<Downloader::EventType> seen;
    Ref<Downloader::Operation> group = Downloader::StartDownloads(
        {kConfig}, [&](Downloader::Event e) { seen.push_back(e.eventType); }, 0);
    ASSERT_EQ(group->reqs.size(), 1u);
    Downloader::RequestHandle* request = group->reqs[0].Get();
    EXPECT_EQ(request->priority, 0);
    // A load that needs the preloaded bundle moves it, still queued, to the loading queue.
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr);
    EXPECT_EQ(request->priority, Downloader::LoadingQueuePriority);
    EXPECT_EQ(request->refs.size(), 2u);
    ASSERT_TRUE(RunUntilDone(*op));
    ASSERT_TRUE(
        RunUntil([&] { return !seen.empty() && seen.back() == Downloader::EventType::Success; }));
    EXPECT_EQ(server->RequestCount(PathOf(kConfig)), 1u);
    EXPECT_EQ(TextOf(op->GetAsset()), R"({"volume": 4})");
    EXPECT_EQ(Downloader::RequestCount(), 0u);
}

TEST_F(ResourceDownloaderTest, AGroupReportsProgressThenSuccessOrFailure) {
    server->AddFault(PathOf(kUi), ServerFault::ErrorPage(404));
    std::vector<std::pair<Downloader::EventType, float>> seen;
    Ref<Downloader::Operation> group = Downloader::StartDownloads(
        {kConfig, kUi, "assets/game/luabasic.bundle"},
        [&](Downloader::Event e) { seen.emplace_back(e.eventType, e.eventData); }, 0);
    // The Lua bundle is in the package: nothing to fetch for it.
    EXPECT_EQ(group->reqs.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return !group->MoveNext() && group->reqs.empty(); }));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().first, Downloader::EventType::Progress);
    // One download failed: the group does not claim that everything is in.
    EXPECT_EQ(seen.back().first, Downloader::EventType::Failed);
    EXPECT_TRUE(Caching::IsVersionCached(kConfig, current.bundles[kConfig].hash));
    EXPECT_FALSE(Caching::IsVersionCached(kUi, current.bundles[kUi].hash));
    // Cached downloads are not loaded: nothing waits for them.
    EXPECT_EQ(AssetBundle::FindLoaded(kConfig), nullptr);

    seen.clear();
    Ref<Downloader::Operation> cached = Downloader::StartDownloads(
        {kConfig}, [&](Downloader::Event e) { seen.emplace_back(e.eventType, e.eventData); }, 0);
    EXPECT_TRUE(cached->reqs.empty());
    EXPECT_EQ(cached->progress(), 1.0f);
    Engine::Step();
    EXPECT_THAT(seen, ElementsAre(std::pair{Downloader::EventType::Success, 0.0f}));
}

TEST_F(ResourceDownloaderTest, AGroupTimesOutOnceAndGoesOnAndCanBeCancelled) {
    server->AddFault(PathOf(kConfig), ServerFault::Stall(-1));
    std::vector<Downloader::EventType> seen;
    Ref<Downloader::Operation> group = Downloader::StartDownloads(
        {kConfig}, [&](Downloader::Event e) { seen.push_back(e.eventType); }, 1);
    group->timeout = 0.0001f;
    Engine::Step();
    Engine::Step();
    Engine::Step();
    EXPECT_THAT(seen, ElementsAre(Downloader::EventType::Timeout));
    group->Cancel();
    EXPECT_THAT(seen, ElementsAre(Downloader::EventType::Timeout, Downloader::EventType::Canceled));
    EXPECT_EQ(Downloader::RequestCount(), 0u);
    Engine::Step();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ResourceDownloaderTest, ASlowDownloadIsAbortedWithItsSpeed) {
    server->AddFault(PathOf(kConfig), ServerFault::Stall(-1));
    Downloader::LowSpeedDetectDelay = 0;
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr);
    ASSERT_TRUE(RunUntil(
        [&] { return !events.empty() && events.back().event == DownloadEvent::DownloadRetry; }));
    Downloader::LowSpeedDetectDelay = 5;
    EXPECT_EQ(events.at(0).event, DownloadEvent::DownloadStart);
    ASSERT_TRUE(RunUntil([&] { return events.size() >= 2; }));
    op->GiveBack();
}

TEST_F(ResourceDownloaderTest, LowSpeedTextNamesTheSpeedAndTheThreshold) {
    server->AddFault(PathOf(kConfig), ServerFault::Stall(-1));
    Downloader::LowSpeedDetectDelay = 0;
    Downloader::RequestHandle* request = Downloader::CreateDownloadRequest(kConfig, 0, false);
    request->SendRequest();
    request->AddOwner(nullptr);
    ASSERT_TRUE(RunUntil([&] {
        request->Update();
        return request->isDone;
    }));
    ASSERT_TRUE(request->lastError.has_value());
    EXPECT_EQ(*request->lastError, "LowSpeed abort 0/20 KB");
    EXPECT_FALSE(request->IsValid());
    EXPECT_EQ(Downloader::RequestCount(), 0u);
    request->DecRef(nullptr);
}

TEST_F(ResourceDownloaderTest, TheLastOwnerOfAnAbortedRequestLeavesANewerOneRegistered) {
    Ref<Downloader::RequestHandle> old = Downloader::CreateDownloadRequest(kConfig, 0, false);
    old->AddOwner(nullptr);
    Downloader::RemoveRequestHandle(old.Get()); // As an abort does.
    Downloader::RequestHandle* newer = Downloader::CreateDownloadRequest(kConfig, 0, false);
    ASSERT_NE(newer, old.Get());
    old->DecRef(nullptr);
    EXPECT_EQ(Downloader::RequestCount(), 1u);
    EXPECT_EQ(Downloader::CreateDownloadRequest(kConfig, 0, false), newer);
}

TEST_F(ResourceDownloaderTest, TheLoadingPoolRunsTenAndThePreloadPoolBesideIt) {
    server->AddFault("", ServerFault::Stall(-1));
    Downloader::MaxParallelDownloadsForLoading = 1;
    Downloader::MaxParallelDownloadsForPreload = 1;
    Ref<LoadAssetOperation> a = ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr);
    Ref<LoadAssetOperation> b = ResourceManager::LoadAssetAsync(kUi, "words", nullptr);
    Ref<Downloader::Operation> group = Downloader::StartDownloads({kLuaMain}, nullptr, 0);
    Engine::Step();
    EXPECT_EQ(Downloader::RunningCount(), 2u);
    EXPECT_TRUE(Downloader::CreateDownloadRequest(kConfig, 0, true)->isRunning);
    EXPECT_FALSE(Downloader::CreateDownloadRequest(kUi, 0, true)->isRunning);
    EXPECT_TRUE(group->reqs.at(0)->isRunning);
    Downloader::MaxParallelDownloadsForLoading = 10;
    Downloader::MaxParallelDownloadsForPreload = 4;
}

// The pool's limit is shared among its running downloads; a positive limit below their count
// still limits each of them, and only 0 or less means none.
TEST_F(ResourceDownloaderTest, EveryRunningDownloadGetsItsShareOfTheLimit) {
    server->AddFault("", ServerFault::Stall(-1));
    struct Case {
        int32_t total;
        int share;
    };
    const Case cases[] = {{9, 3}, {2, 1}, {0, 0}, {-5, 0}};
    Ref<LoadAssetOperation> loads[] = {
        ResourceManager::LoadAssetAsync(kConfig, "settings", nullptr),
        ResourceManager::LoadAssetAsync(kUi, "words", nullptr),
        ResourceManager::LoadAssetAsync(kLuaMain, "main", nullptr),
    };
    Engine::Step(); // Sends them; each later frame hands out the shares.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.total);
        Downloader::RateLimitForLoadingInKB = row.total;
        Engine::Step();
        ASSERT_EQ(Downloader::RunningCount(), 3u);
        for (const char* bundle : {kConfig, kUi, kLuaMain}) {
            Downloader::RequestHandle* request = Downloader::CreateDownloadRequest(bundle, 0, true);
            ASSERT_TRUE(request->isRunning) << bundle;
            EXPECT_EQ(request->webRequest->downloadHandler()->rateLimitKB(), row.share) << bundle;
        }
    }
}

TEST_F(ResourceDownloaderTest, NoDownloadIsBuiltWithoutAServerHashedNamesOrAKnownBundle) {
    EXPECT_EQ(Downloader::CreateDownloadRequest("assets/none.bundle", 0, true),
              Downloader::RequestHandle::Empty());
    EXPECT_TRUE(
        Logged("CreateDownloadRequestIfNeeded assets/none.bundle AssetBundleHash not valid"));
    ResourceManager::AppendHashToAssetBundleName = false;
    EXPECT_EQ(ResourceManager::CreateDownloadRequestIfNeeded(kConfig, true), nullptr);
    EXPECT_TRUE(Logged("AppendHashToAssetBundleName false"));
    ResourceManager::AppendHashToAssetBundleName = true;
    ResourceManager::SetRemoteUrl("");
    EXPECT_EQ(ResourceManager::CreateDownloadRequestIfNeeded(kConfig, true), nullptr);
    EXPECT_TRUE(Logged("CreateDownloadRequestIfNeeded assets/game/config.bundle RemoteUrl empty"));
}

} // namespace
} // namespace Vantor::ResourceTests
