/*
 * Follows a bulletin package from the loopback server to the cache and checks the message, the
 * request and the files at each stage. A run downloads the package for one locale and channel,
 * stores it, queues the channel's own JSON entry for writing and sends a single message. "true"
 * stands for a fresh package, "false" for a cached or failed one. Tests call Start before a
 * further run and clear the old messages, since Finish stops at the first message it finds.
 */
#include "content/remote/BulletinManager.h"
#include "RemoteFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "shell/core/DontDestroyOnLoadRoot.h"

namespace Vantor::RemoteTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The address the manager must build from the values in SetUp: product "vt", locale "kr" and
// channel "ch".
constexpr const char* kPath = "/GameConfig/vt/bulletin/login/kr/ch.pkg";

class BulletinTest : public RemoteTest {
protected:
    void SetUp() override {
        RemoteTest::SetUp();
        // Without a trailing slash, because the path after it begins with one.
        BulletinManager::m_curDomainDyn = Url();
        BulletinManager::m_productCode = "vt";
        BulletinManager::m_bulletinVersion = "3";
        BulletinManager::curLocale = "kr";
        BulletinManager::SetChannelCode("ch");
        Start();
        package = cache + "bulletin/kr/ch.pkg";
    }
    void TearDown() override {
        BulletinManager::Deinitialize();
        RemoteTest::TearDown();
    }

    void Start() {
        BulletinManager::Initialize();
        BulletinManager::onMsgFromBulletin.Add(
            [this](std::string message) { messages.push_back(message); });
    }
    /// Steps until the run has sent its message.
    void Finish() {
        EXPECT_TRUE(StepUntil([&] { return !messages.empty(); }));
    }
    // Find can still return an object that is marked for destruction but not yet removed, so
    // finding one does not prove that the manager is alive.
    bool ManagerAlive() const {
        return GameObject::Find("DontDestroyOnLoadRoot/BulletinManager") != nullptr &&
               !Object::IsPendingDestroy(GameObject::Find("DontDestroyOnLoadRoot/BulletinManager"));
    }

    std::string package;
    std::vector<std::string> messages;
};

TEST_F(BulletinTest, AForcedRunFetchesCachesAndServesTheBulletinOfflineAfterwards) {
    // Only the entry named after the channel, ch.json, is to be unpacked; the other one is there
    // to be passed over.
    std::string zip = Zip({{"other.json", "{}"}, {"ch.json", R"({"notice": 1})"}});
    Publish(kPath, zip);
    std::ofstream(cache + "bulletin/kr/ch.pkg") << "stale";

    BulletinManager::UpdateActivity(true, false);
    Finish();
    EXPECT_THAT(messages, ElementsAre("true"));
    // The bulletin version travels as the query, so a new version changes the address.
    EXPECT_EQ(server->Requests().at(0).target, std::string(kPath) + "?v=3");
    EXPECT_FALSE(server->Requests().at(0).Header("X-ZQ-Locale"));
    // The package is on the disk at once, the entry waits in the queue.
    EXPECT_EQ(ReadFile(package), zip);
    EXPECT_FALSE(fs::exists(cache + "ch.json"));
    AppConfigManager::FlushWrites();
    EXPECT_EQ(ReadFile(cache + "ch.json"), R"({"notice": 1})");
    EXPECT_FALSE(ManagerAlive());

    // Offline, unforced: the cached package answers "false" and is unpacked again.
    server->Stop();
    // Removed so that its return proves the cached package was unpacked again.
    fs::remove(cache + "ch.json");
    messages.clear();
    // Gives the ended manager's object a frame to go before Start makes a new one.
    Step();
    Start();
    BulletinManager::UpdateActivity(false, false);
    // Checked without Finish: a cached package is answered within the call itself, with no frame
    // in between.
    EXPECT_THAT(messages, ElementsAre("false"));
    AppConfigManager::FlushWrites();
    EXPECT_EQ(ReadFile(cache + "ch.json"), R"({"notice": 1})");
}

TEST_F(BulletinTest, UnforcedWithoutACopyDoesNothing) {
    BulletinManager::UpdateActivity(false, false);
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_TRUE(server->Requests().empty());
    // With no message sent the run has not ended, so the manager stays, unlike after a completed
    // run.
    EXPECT_TRUE(ManagerAlive());
}

TEST_F(BulletinTest, WhatArrivesDecidesTheMessageAndTheCache) {
    struct Case {
        const char* name;
        std::string body; ///< Empty: nothing published.
        const char* message;
        // Whether the package is on disk after the run. The rows share one cache: the first stores
        // a package and the second expects none, so a failed forced run must not leave the older
        // copy behind.
        bool cached;
        // Whether the channel's entry was written. A package that lacks it still counts as a
        // success and is kept.
        bool unpacked;
    };
    // In the damaged archive, a ZIP local header of 30 bytes and the 7 of "ch.json" put the data
    // at byte 37, so the change at 40 hits the content and leaves the header readable.
    const Case cases[] = {
        {"a package without the channel's entry", Zip({{"other.json", "{}"}}), "true", true, false},
        {"an error page", "", "false", false, false},
        {"bytes that are no archive", "<html>maintenance</html>", "false", false, false},
        {"an archive with a damaged entry", Zip({{"ch.json", "{\"a\": 1}"}}).replace(40, 4, "XXXX"),
         "false", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the row before published, so that a row with an empty body gets an error
        // from the server.
        fs::remove_all(root / "server");
        if (!c.body.empty()) {
            Publish(kPath, c.body);
        }
        messages.clear();
        Start();
        BulletinManager::UpdateActivity(true, false);
        Finish();
        EXPECT_THAT(messages, ElementsAre(c.message));
        EXPECT_EQ(fs::exists(package), c.cached);
        AppConfigManager::FlushWrites();
        EXPECT_EQ(fs::exists(cache + "ch.json"), c.unpacked);
        Step();
    }
}

TEST_F(BulletinTest, ScriptsRunABulletinUpdate) {
    Publish(kPath, Zip({{"ch.json", "[]"}}));
    BulletinManager::Deinitialize();
    LuaState state;
    state.Create();
    state.Run(R"(
        got = {}
        BulletinManager.Initialize()
        BulletinManager.onMsgFromBulletin:Add(function(message) got[#got + 1] = message end)
        BulletinManager.CurLocale = "kr"
        BulletinManager.BulletinVersion = "4"
        BulletinManager.UpdateActivity(true, false)
    )",
              "bulletin");
    ASSERT_TRUE(StepUntil([&] { return state.Run("return #got", "count")[0].ToString() == "1"; }));
    std::vector<ScriptValue> results =
        state.Run("return got[1], BulletinManager.LocalPath, BulletinManager.ChannelCode", "read");
    EXPECT_EQ(results[0].ToString(), "true");
    // The script never sets the channel: the code given in SetUp outlives Deinitialize and still
    // shapes the path.
    EXPECT_EQ(results[1].ToString(), package);
    EXPECT_EQ(results[2].ToString(), "ch");
    EXPECT_EQ(server->Requests().at(0).target, std::string(kPath) + "?v=4");
    state.Close();
}

} // namespace
} // namespace Vantor::RemoteTests
