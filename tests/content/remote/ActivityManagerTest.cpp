/*
 * Runs activity package updates against the loopback server and checks the messages sent, the
 * files left on disk and the errors reported. The fixture points the manager's static settings at
 * that server and collects one "name=content" event per file, followed by a closing "true" or
 * "false". Run subscribes, starts an update, steps frames until the closing event and then flushes
 * the queued writes. The last two tests use the manager from Lua instead.
 */
#include "content/remote/ActivityManager.h"
#include "RemoteFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::RemoteTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ActivityTest : public RemoteTest {
protected:
    void SetUp() override {
        // Has to come first: it starts the server that Url asks for its address and sets `cache`.
        RemoteTest::SetUp();
        ActivityManager::curServerID = 42;
        ActivityManager::curLocale = "kr";
        ActivityManager::luaUrlCur = Url("/cur/ployMenu.pkg");
        ActivityManager::luaUrl = Url("/skip/ployMenu.pkg");
        Start();
        // The cache folder is built from the server ID and the locale set above: 42 and "kr" give
        // "42/kr/".
        folder = cache + "42/kr/";
    }
    void TearDown() override {
        // The handlers capture this fixture, so the manager is taken down before the base class
        // stops the engine and the server.
        ActivityManager::Deinitialize();
        RemoteTest::TearDown();
    }

    // Called before each run, because a finished run removes the manager's object. SetUp has
    // already subscribed once when the first Run does so again, and the tests still expect each
    // event once, so Initialize must not keep earlier handlers.
    void Start() {
        ActivityManager::Initialize();
        ActivityManager::onMsgFromActivity.Add(
            [this](std::string message) { events.push_back(message); });
        ActivityManager::onMsgFromActivitySingle.Add([this](std::string name, Bytes bytes) {
            events.push_back(name + "=" + std::string(bytes.data.begin(), bytes.data.end()));
        });
    }
    void Run(bool force, bool skipLocal, bool isWrite) {
        events.clear();
        Start();
        ActivityManager::UpdateActivity(force, skipLocal, isWrite);
        // File events come first, so only a last event of "true" or "false" marks the end of the
        // run.
        EXPECT_TRUE(StepUntil([&] {
            return !events.empty() && (events.back() == "true" || events.back() == "false");
        }));
        // Unpacked files wait in a write queue; without the flush the checks on disk could come
        // too early.
        AppConfigManager::FlushWrites();
        // One more frame lets the finished manager's object disappear before a test looks for it.
        Step();
    }

    std::string folder;
    std::vector<std::string> events;
};

TEST_F(ActivityTest, AForcedRunDeliversEveryFileThenServesThemOffline) {
    // The entries cover a plain name, a folder, a name with backslashes and one that climbs out of
    // the target folder.
    ZipWriter zip;
    zip.AddText("menu.json", "m");
    zip.AddFolder("data");
    zip.AddText("data/a.json", "a");
    zip.AddText("\\sub\\b.json", "b");
    zip.AddText("../escape.json", "e");
    std::vector<uint8_t> bytes = zip.Finish();
    Publish("/cur/ployMenu.pkg", std::string(bytes.begin(), bytes.end()));

    Run(true, false, true);
    // Events follow the order in the archive. The folder entry sends none, and backslashes are
    // dropped rather than turned into slashes, so "\sub\b.json" becomes "subb.json".
    EXPECT_THAT(events, ElementsAre("menu.json=m", "data/a.json=a", "subb.json=b",
                                    "../escape.json=e", "true"));
    EXPECT_EQ(ReadFile(folder + "ployMenu.pkg"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(ReadFile(folder + "menu.json"), "m");
    EXPECT_EQ(ReadFile(folder + "data/a.json"), "a");
    EXPECT_EQ(ReadFile(folder + "subb.json"), "b");
    // A name that leaves the folder is handed over but never written.
    EXPECT_FALSE(fs::exists(cache + "42/escape.json"));
    EXPECT_EQ(GameObject::Find("DontDestroyOnLoadRoot/ActivityManager"), nullptr);

    // With the server gone, the same files can only come from the stored package. The closing
    // "false" tells a cached answer from a fresh download.
    server->Stop();
    Run(false, false, false);
    EXPECT_THAT(events, ElementsAre("menu.json=m", "data/a.json=a", "subb.json=b",
                                    "../escape.json=e", "false"));
}

TEST_F(ActivityTest, WithoutWritingOnlyThePackageIsStored) {
    Publish("/cur/ployMenu.pkg", Zip({{"menu.json", "m"}}));
    Run(true, false, false);
    EXPECT_THAT(events, ElementsAre("menu.json=m", "true"));
    std::vector<std::string> files;
    // The file event above was still sent; turning writing off affects only the unpacked files,
    // not the package needed for later offline runs.
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(files, ElementsAre("ployMenu.pkg"));
}

TEST_F(ActivityTest, SkippingTheLocalCopyTakesTheOtherAddress) {
    Publish("/skip/ployMenu.pkg", Zip({{"skip.json", "s"}}));
    Publish("/cur/ployMenu.pkg", Zip({{"cur.json", "c"}}));
    Run(true, true, false);
    EXPECT_THAT(events, ElementsAre("skip.json=s", "true"));
    // The first run has left its package under the same local name. Being forced, this run
    // downloads again instead of serving that copy.
    Run(true, false, false);
    EXPECT_THAT(events, ElementsAre("cur.json=c", "true"));
}

TEST_F(ActivityTest, AFailedOrUnreadableDownloadKeepsTheCachedPackage) {
    fs::create_directories(folder);
    std::string cached = Zip({{"old.json", "o"}});
    std::ofstream(folder + "ployMenu.pkg", std::ios::binary) << cached;

    // Nothing is published yet, so the download fails. A forced run then reports only "false" and
    // does not fall back to sending old.json.
    Run(true, false, true);
    EXPECT_THAT(events, ElementsAre("false"));
    // Damages the start of the body, so the transfer succeeds but the archive cannot be read.
    server->AddFault("/cur/ployMenu.pkg", ServerFault::Corrupt(0, 4));
    Publish("/cur/ployMenu.pkg", Zip({{"new.json", "n"}}));
    Run(true, false, true);
    EXPECT_THAT(events, ElementsAre("false"));

    EXPECT_EQ(ReadFile(folder + "ployMenu.pkg"), cached);
    EXPECT_FALSE(fs::exists(folder + "new.json"));
    // One report for each of the two failed runs, the missing file and the unreadable one.
    EXPECT_THAT(services->codes,
                ElementsAre(ExceptionErrorCodes::activity, ExceptionErrorCodes::activity));
    EXPECT_EQ(services->urls[0], Url("/cur/ployMenu.pkg"));
}

TEST_F(ActivityTest, UnforcedWithoutACopySendsNothing) {
    // Called directly, since Run would wait for a closing message that never comes.
    ActivityManager::UpdateActivity(false, false, true);
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    EXPECT_THAT(events, IsEmpty());
    // The local path is worked out even when there is nothing to load from it.
    EXPECT_EQ(ActivityManager::localPath, folder + "ployMenu.pkg");
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(ActivityTest, ScriptsReceiveEachFileAsBytes) {
    // The content has a zero byte in the middle. A length of 3 in the script shows that the data
    // is not cut off there.
    Publish("/cur/ployMenu.pkg", Zip({{"a.bin", std::string("x\0y", 3)}}));
    // Drops the C++ subscriptions of SetUp, so that the script sets up the manager by itself.
    ActivityManager::Deinitialize();
    LuaState state;
    state.Create();
    state.Run(R"(
        got = {}
        ActivityManager.Initialize()
        ActivityManager.onMsgFromActivitySingle:Add(function(name, bytes)
            got[#got + 1] = name .. ":" .. #bytes
        end)
        ActivityManager.onMsgFromActivity:Add(function(message) got[#got + 1] = message end)
        ActivityManager.CurServerID = 42
        ActivityManager.UpdateActivity(true, false, false)
    )",
              "activity");
    // Two entries are due: the file and the closing message.
    ASSERT_TRUE(StepUntil([&] { return state.Run("return #got", "count")[0].ToString() == "2"; }));
    std::vector<ScriptValue> results = state.Run("return got[1], got[2]", "read");
    EXPECT_EQ(results[0].ToString(), "a.bin:3");
    EXPECT_EQ(results[1].ToString(), "true");
    state.Close();
}

TEST_F(ActivityTest, WrongScriptCallsOfTheRemotePackagesRaiseLuaErrors) {
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return type.Name() == "ActivityManager" || type.Name() == "BulletinManager" ||
               type.Name() == "ServerlistManager" || type.Name() == "IServerlistListener";
    });
    // Guards the next check: a filter that matched no type would also give an empty list of
    // failures.
    EXPECT_GT(result.calls, 0);
    EXPECT_THAT(result.failures, IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor::RemoteTests
