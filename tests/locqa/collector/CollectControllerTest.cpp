/*
 * Runs the collector's controller against a server in the same process and checks what reaches the
 * server, the cache files and the Lua side. A test opens a version with StartUp, writes scan
 * results straight into the cache with StoreScan, then moves a manual clock with Seconds so that
 * the engine's ticks send the waiting rows. Outcomes are read back as row statuses, as files and
 * reports kept by standIn, as lines in logged and as the notices in the Lua table shown.
 * Controller, settings and server address are static, so SetUp prepares the surroundings before
 * the first StartUp.
 */
#include "locqa/collector/TranslationCollectController.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "content/lua/ContentLuaTypes.h"
#include "content/lua/LuaManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "tools/serve/TranslationServerStandIn.h"
#include "ui/UITypes.h"

namespace Vantor::QKTranslationCollector {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using C = TranslationCollectController;
using U = TranslationCollectUtils;

// Goes both to standIn, which checks signatures, and to TranslationServer, which signs. The two
// must agree, or the requests are refused.
constexpr std::string_view kSecret = "operator-secret!";

/// The game's scripts as the sample has them: tips and boxes are recorded, a box waits for
/// `answer(yes)`.
constexpr char kManager[] = R"lua(
    shown = {}
    TranslationCollectManager = {
        ShowNotifyTips = function(text) table.insert(shown, "tip:" .. text) end,
        ShowNotifyBox = function(text, callback)
            table.insert(shown, "box:" .. text)
            answer = function(yes) callback(yes) end
        end,
    }
)lua";

// server is declared after standIn and therefore destroyed before it, so the object installed on
// the server outlives it.
class CollectControllerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterContentLuaTypes();
        RegisterUITypes();
        // The bridge is found as the player finds it: among the registered modules' classes.
        Registry::Instance().InModule("LocqaCollector", &RegisterLocqaCollectorTypes);
        // Each test gets a folder named after itself, so tables saved by one test are not found by
        // the next. VANTOR_TEST_DIR has to be set, since a std::string cannot be built from a null
        // pointer; VANTOR_SOURCE_DIR below may be absent.
        std::string folder = std::string(std::getenv("VANTOR_TEST_DIR")) + "/" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
        Application::SetDataRoot(folder);
        Application::SetPersistentDataPath(folder + "/persistent");
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot(std::string(source) + "/resources");
        }
        // The manual clock goes in before Time is reset, so that time counts from it and moves on
        // only through Seconds.
        Clock::Set(&clock);
        Time::Reset();
        // The lambda holds this fixture's pointer, which is why TearDown takes the output away
        // before the fixture is gone.
        Log::SetOutput([this](LogType, std::string_view text) { logged.emplace_back(text); });
        LuaManager::Initialize();
        // Needs the state that Initialize creates, and gives every test an empty shown table.
        LuaManager::LuaEnv()->Run(kManager, "manager");
        server = std::make_unique<LocalServer>(LocalServer::Options{});
        standIn.Install(*server);
        server->Start();
        WebRequest::SetExtraCertificateAuthority(server->AuthorityFile());
        TranslationServer::SetBaseUrl(server->HttpUrl(""));
        TranslationServer::SetSecretKey(std::string(kSecret));
    }
    // Undoes the process-wide settings that point into this fixture: the log output uses logged
    // and the clock is a member, so neither may stay registered once the test object is destroyed.
    void TearDown() override {
        WebRequest::SetExtraCertificateAuthority({});
        server->Stop();
        LuaManager::Deinitialize();
        Engine::Shutdown();
        Log::SetOutput(nullptr);
        Clock::Set(nullptr);
    }

    // Copies the notices out of Lua in the order they were shown, with "tip:" or "box:" in front
    // of the text.
    std::vector<std::string> Shown() {
        return ScriptCast<std::vector<std::string>>(LuaManager::LuaEnv()->GetGlobal("shown"));
    }
    // Moves time in quarter seconds with one engine step after each. 0.25 is exact in binary, so
    // no rounding adds a step: Seconds(2.25) makes 9 steps and Seconds(2.5) makes 10.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            clock.Advance(0.25);
            Engine::Step();
        }
    }
    /// A scan's result, as the text service stores it: a screenshot file and two texts.
    void StoreScan(const std::string& name, const std::string& module) {
        // A version must be open already, because the version name and the database both come from
        // the controller.
        auto image = MakeRef<ImageDataItem>();
        image->productTag = C::productTag();
        image->version = C::version();
        image->name = name;
        image->modulePath = module;
        image->screenshotType = ScreenshotType::Auto;
        // The picture's folder may not exist yet, and the file has to be there before a report
        // tries to upload it.
        std::filesystem::create_directories(U::GetCacheDBRoot(C::version()));
        File::WriteAllText(*image->filePath(), "jpeg bytes of " + name);
        std::vector<Ref<TextDataItem>> texts;
        // Both texts name the screenshot in previewImage, which ties them to its row. Their paths
        // contain the module, so scans of two modules give different rows for the same words.
        for (const char* content : {"你好", "再见"}) {
            auto text = MakeRef<TextDataItem>();
            text->version = C::version();
            text->textContent = content;
            text->transformPath = module + "/" + content;
            text->previewImage = name;
            texts.push_back(text);
        }
        ASSERT_TRUE(C::cacheDB()->AddTextToCacheDB(texts, image.Get()));
    }
    // In these tests 1 is a row that still waits and 2 is one that has been reported. The row must
    // exist, as the cast's result is used unchecked.
    int Status(CacheDataTable* table, int row) {
        return dynamic_cast<CacheDataRow*>(table->GetRowData(row))->status();
    }

    ManualClock clock;
    std::vector<std::string> logged;
    TranslationServerStandIn standIn{std::string(kSecret)};
    std::unique_ptr<LocalServer> server;
};

TEST_F(CollectControllerTest, RefusesVersionsThatAreNoPlainName) {
    // The version becomes part of a folder path, so blank names, parent steps, separators and
    // drive prefixes are turned away with code 1, and collecting stays off.
    for (const char* version : {"", "   ", "..", "../up", "a/b", "C:\\x"}) {
        EXPECT_EQ(C::StartUp(version), CodeResult(1, "")) << version;
        EXPECT_FALSE(C::collectEnable());
    }
    EXPECT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    // With the bridge registered the notice is shown.
    EXPECT_EQ(C::StartUp(""), CodeResult(1, ""));
    // Exactly one tip: the six refusals in the loop came before the first successful start and
    // left nothing in shown.
    EXPECT_THAT(Shown(), ElementsAre("tip:采集版本号不能为空"));
    // A refused start leaves the version that is already running in place.
    EXPECT_EQ(C::version(), "1.0.0");
}

TEST_F(CollectControllerTest, CollectsReportsAndShutsDownFromLua) {
    LuaState& lua = *LuaManager::LuaEnv();
    // Lua sees a CodeResult as Item1 and Item2, and the controller's static getters as plain
    // fields.
    lua.Run(R"(
        local result = TranslationCollectController.StartUp("1.0.0")
        assert(result.Item1 == 0 and result.Item2 == "", tostring(result.Item1))
        assert(TranslationCollectController.collectEnable)
        assert(TranslationCollectController.version == "1.0.0")
        assert(TranslationCollectController.cacheDB.versionTable.RowCount == 1)
    )",
            "test");
    StoreScan("ui.bag-1.jpg", "ui/bag");

    // Ten steps, enough to pass the 2 s between reports once.
    Seconds(2.5);
    CacheDatabase* cache = C::cacheDB();
    EXPECT_EQ(Status(cache->imageTable(), 0), 2) << standIn.LastRefusal();
    EXPECT_EQ(Status(cache->textTable(), 0), 2);
    EXPECT_EQ(Status(cache->textTable(), 1), 2);
    auto files = standIn.Files();
    ASSERT_EQ(files.size(), 1u);
    // The picture goes to an https address handed out by the server, hence the certificate
    // authority registered in SetUp.
    EXPECT_THAT(files.begin()->first, testing::StartsWith("https://"));
    EXPECT_EQ(files.begin()->second, "jpeg bytes of ui.bag-1.jpg");
    ASSERT_EQ(standIn.Reports().size(), 1u);
    // One report carries both texts of the screenshot.
    EXPECT_EQ(standIn.Reports()[0]["textInfo"].Size(), 2u);
    EXPECT_EQ(cache->imageTable()->GetRowData(0)->GetString("downloadUrl"), files.begin()->first);

    // A row that waits makes the shutdown ask; no keeps collecting, yes stops.
    StoreScan("ui.shop-2.jpg", "ui/shop");
    // No time has passed since StoreScan, so its rows still wait. ShutDown returns 3 at once and
    // the decision comes later through the callback; answer is the global that the box sets anew
    // on each call. The two rounds leave answers as false, true.
    lua.Run(R"(
        answers = {}
        local result = TranslationCollectController.ShutDown(function(yes) table.insert(answers, yes) end)
        assert(result.Item1 == 3 and result.Item2 == "")
        answer(false)
        assert(TranslationCollectController.collectEnable)
        TranslationCollectController.ShutDown(function(yes) table.insert(answers, yes) end)
        answer(true)
        assert(not TranslationCollectController.collectEnable)
        assert(#answers == 2 and answers[1] == false and answers[2] == true)
    )",
            "test");
    EXPECT_THAT(Shown(), testing::Contains("box:还有数据未上报，确定要禁用采集么？"));
    // Shutting down saved every table.
    EXPECT_TRUE(File::Exists(U::GetCacheDBRoot("1.0.0") + "/textdatatable.dat"));
}

TEST_F(CollectControllerTest, AStepThatFailsLeavesTheRowsForTheNextReport) {
    ASSERT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    StoreScan("ui.bag-1.jpg", "ui/bag");
    // Refuses a single check request in the reply's body, so the next report can succeed.
    standIn.RefuseNext("check", "7", "busy");
    Seconds(2.25);
    EXPECT_EQ(Status(C::cacheDB()->imageTable(), 0), 1);
    EXPECT_THAT(Shown(), testing::Contains("tip:busy"));
    // The HTTP exchange itself went well; only the reply's code was a refusal, and that is not
    // retried within the same report.
    EXPECT_THAT(logged, testing::Contains(HasSubstr("[CheckImage] httpCode = OK")));
    // The clock now goes to 3.25 s and then to 4.75 s, which is short of and past the second
    // report, due 2 s after the first.
    Seconds(1.0);
    EXPECT_EQ(Status(C::cacheDB()->imageTable(), 0), 1); // Not yet 2 s later.
    Seconds(1.5);
    EXPECT_EQ(Status(C::cacheDB()->imageTable(), 0), 2);

    // Three server errors are raised out of the tick, to the engine's log; the rows wait.
    StoreScan("ui.shop-2.jpg", "ui/shop");
    // Three faults match the three attempts of one check, so a single report uses them all up.
    server->AddFault("/tr/interface/game/screenshot/check", ServerFault::ErrorPage(503).Times(3));
    Seconds(2.25);
    // The first two requests are the refused check and the successful one; the other three are the
    // attempts that met the 503 page.
    EXPECT_EQ(server->RequestCount("/tr/interface/game/screenshot/check"), 2u + 3u);
    EXPECT_EQ(Status(C::cacheDB()->imageTable(), 1), 1);
    EXPECT_THAT(logged, testing::Contains(HasSubstr("HttpServerException")));
}

TEST_F(CollectControllerTest, AFailedSwitchOfVersionLosesNoRow) {
    ASSERT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    StoreScan("ui.bag-1.jpg", "ui/bag");
    // Without a count the fault stays until ClearFaults.
    server->AddFault("/tr/interface/game/screenshot/versionCheck", ServerFault::Refuse());
    CodeResult failed = C::StartUp("2.0.0");
    EXPECT_EQ(failed, CodeResult(-1, ""));
    EXPECT_EQ(C::version(), "1.0.0");
    EXPECT_TRUE(C::collectEnable());
    EXPECT_THAT(Shown(), testing::Contains("tip:网络异常"));
    EXPECT_EQ(C::cacheDB()->imageTable()->RowCount(), 1);
    // The clock has not moved in this test, so this file was written by the failed switch and not
    // by the timed save.
    EXPECT_TRUE(File::Exists(U::GetCacheDBRoot("1.0.0") + "/imagedatatable.dat"));

    // A status refused without a code is no success either.
    server->ClearFaults();
    // The error page holds no code of its own, so the HTTP status is returned as the code.
    server->AddFault("/tr/interface/game/screenshot/versionCheck", ServerFault::ErrorPage(404));
    EXPECT_EQ(C::StartUp("2.0.0"), CodeResult(404, ""));

    server->ClearFaults();
    ASSERT_EQ(C::StartUp("2.0.0"), CodeResult(0, ""));
    EXPECT_EQ(C::cacheDB()->imageTable()->RowCount(), 0); // The new version's folder.
    ASSERT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    // The row comes back from the files of the first version's folder.
    EXPECT_EQ(C::cacheDB()->imageTable()->RowCount(), 1);
    EXPECT_THAT(Split(C::GetVersionHistory(2), '\n'), testing::SizeIs(2));
    // The latest start is listed first, and 1.0.0 was started again after 2.0.0.
    EXPECT_THAT(C::GetVersionHistory(1), testing::StartsWith("1.0.0        "));
}

TEST_F(CollectControllerTest, AutoSavesAfterTheDelay) {
    ASSERT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    // Changed between two starts, so that the second one takes up the new delay.
    U::Settings()->autoSaveDelaySeconds = 5.0f;
    ASSERT_EQ(C::StartUp("1.0.0"), CodeResult(0, ""));
    // No image row exists at this save, and it leaves no image file. The next save is due about 5
    // s later: at 8.25 s on the clock the file is still missing, at 10.75 s it is there.
    Seconds(5.25); // The first save after the start.
    std::string file = U::GetCacheDBRoot("1.0.0") + "/imagedatatable.dat";
    StoreScan("ui.bag-1.jpg", "ui/bag");
    TranslationServer::SetBaseUrl("http://127.0.0.1:1"); // Reports fail; the rows stay.
    Seconds(3.0);
    EXPECT_FALSE(File::Exists(file));
    Seconds(2.5);
    EXPECT_TRUE(File::Exists(file));
}

} // namespace
} // namespace Vantor::QKTranslationCollector
