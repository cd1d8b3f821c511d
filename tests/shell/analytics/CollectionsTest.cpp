/*
 * Checks which analytics events reach the native SDK, and with exactly which JSON, by putting a
 * recording bridge in the SDK's place. A report passes from a collection, or from the attribution
 * reporter, through the SDK proxy into the bridge, where Sent reads it; skipped reports show up as
 * log lines, which Logged looks up. What must outlast a process lives in the settings store, so a
 * restart is played by resetting the collections while the store stays open. The bridge has to be
 * installed before the proxy is initialised, and the fixture undoes the global state after each
 * test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/os/Application.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/analytics/AppsFlyerReporter.h"
#include "shell/analytics/Collections.h"
#include "shell/analytics/ShellAnalyticsTypes.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/sdk/SDKProxyManager.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kBridge = "com.ZQ.framework.SDKProxyManager";

/// The collections send through the native SDK of a recording phone.
class CollectionsTest : public testing::Test {
protected:
    // The bridge gets its answers first, then is installed, and only then is the proxy
    // initialised, so that the answers are there when the proxy asks. Normal log output is
    // swallowed, while the listener still collects each message for Logged.
    void SetUp() override {
        RegisterShellAnalyticsTypes();
        SettingsStore::Instance().Open(std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) /
                                       "settings");
        Application::SetVersion("1.0.1");
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.push_back(std::string(message.message)); });
        bridge->Answer("com.vantor.core.MainActivity", "hasSDKProxyManager", true);
        bridge->Answer(kBridge, "InitSDKProxy", true);
        NativeBridge::Install(bridge);
        SDKProxyManager::Initialize();
    }
    // The proxy goes down while its bridge is still installed. The listener captures this fixture
    // and must be removed before the fixture is destroyed, or a later message would write into
    // freed memory.
    void TearDown() override {
        SDKProxyManager::Deinitialize();
        CollectionManager::Reset();
        AppsFlyerReporter::ResetModes();
        IConfigServices::Install(nullptr);
        Engine::Shutdown();
        NativeBridge::Install(nullptr);
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
    }

    /// The JSON texts sent to the SDK so far, and forgets them.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& call : bridge->CallsTo(kBridge, "SendToSDKProxy")) {
            sent.push_back(call.arguments.at(0).AsString());
        }
        bridge->ClearCalls();
        return sent;
    }
    // Compares whole lines, so a longer message that merely contains the text does not count.
    // Lines pile up over the whole test unless it clears them.
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line == text) {
                return true;
            }
        }
        return false;
    }
    /// A new process: the collections are made again from the settings store.
    void NextStart(std::string version) {
        CollectionManager::Reset();
        Application::SetVersion(std::move(version));
    }

    Ref<RecordingNativeBridge> bridge = MakeRef<RecordingNativeBridge>();
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

TEST_F(CollectionsTest, AFreshInstallSendsWhatIsOnByDefault) {
    // Drops the calls recorded while SetUp initialised the proxy, so that the test counts only its
    // own.
    bridge->ClearCalls();
    CollectionManager::StartupCollection()->Report(5);
    CollectionManager::GameBaseCollection()->Report(CollectionCodes::collect_custom, "x");
    CollectionManager::ExceptionCollection()->Report();
    CollectionManager::PatchCollection()->Report(PatchCollectionContants::patch_download_start);
    CollectionManager::PageEventCollection()->Report();
    CollectionManager::FullCollection()->Report();
    // Three of the six reports arrive: start-up, game base and exception are on without any
    // setting, while patch, page and full are off and leave a log line instead. Numbers travel as
    // JSON strings, as in "5".
    EXPECT_THAT(Sent(),
                ElementsAre(R"({"eventName":"collectGameStart","eventData":{"eventId":"5"}})",
                            R"({"eventName":"collectGameBase","eventData":{"extra_param":"x",)"
                            R"("collectType":"202"}})",
                            R"({"eventName":"doNetworkError","eventData":{"errorCode":"0",)"
                            R"("errorInfo":"","errorUrl":""}})"));
    EXPECT_TRUE(Logged("[CollectionManager] PatchCollection switch off, report skipped:1"));
    EXPECT_TRUE(Logged("[CollectionManager] PageEventCollection switch off, report skipped"));
    EXPECT_TRUE(Logged("[CollectionManager] FullCollection switch off, report skipped"));
    EXPECT_TRUE(Logged(
        R"([CollectionManager] {"eventName":"collectGameStart","eventData":{"eventId":"5"}})"));
    // The same pointer comes back both times: a collection is made once and then kept until Reset.
    EXPECT_EQ(CollectionManager::StartupCollection(), CollectionManager::StartupCollection());
}

TEST_F(CollectionsTest, AStartupStepGoesOncePerApplicationVersion) {
    bridge->ClearCalls();
    CollectionManager::StartupCollection()->Report(5);
    CollectionManager::StartupCollection()->Report(5);
    CollectionManager::StartupCollection()->Report(6);
    // Of the steps 5, 5 and 6 the second 5 is skipped, which leaves two.
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(Logged("[CollectionManager] StartupCollection already sended, report skipped:5"));
    EXPECT_EQ(SettingsStore::Instance().GetString("prefs_record_collection_step"), "1.0.1|5|6");

    NextStart("1.0.1"); // The same version remembers what it sent.
    CollectionManager::StartupCollection()->Report(6);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Logged("[CollectionManager] StartupCollection Recorded Events:1.0.1|5|6"));

    NextStart("1.0.2"); // A new version starts over.
    CollectionManager::StartupCollection()->Report(7);
    EXPECT_EQ(Sent().size(), 1u);
    // The record starts with the version it belongs to. Under 1.0.2 the steps 5 and 6 of
    // "1.0.1|5|6" are dropped, and only the new step 7 follows the new version.
    EXPECT_EQ(SettingsStore::Instance().GetString("prefs_record_collection_step"), "1.0.2|7");
}

TEST_F(CollectionsTest, SwitchesFollowTheirEffect) {
    bridge->ClearCalls();
    // The start-up switch waits for the next start; the exception switch acts at once.
    CollectionManager::StartupCollection()->SetSwitch(false);
    CollectionManager::ExceptionCollection()->SetSwitch(false);
    // The fallback 9 differs from both switch values, so a 0 can only come from the store.
    EXPECT_EQ(SettingsStore::Instance().GetInt("prefs_switch_report_startup", 9), 0);
    CollectionManager::StartupCollection()->Report(1);
    ExceptionCollection* exceptions = CollectionManager::ExceptionCollection();
    exceptions->SetErrorCode(ExceptionErrorCodes::age);
    exceptions->Report();
    // The one text is start-up step 1, whose stored switch takes effect only after a restart; the
    // exception report is already held back.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(Logged("[CollectionManager] ExceptionCollection switch off, report skipped"));
    EXPECT_EQ(exceptions->ErrorCode(), ExceptionErrorCodes::age); // The values wait.

    NextStart("1.0.1");
    CollectionManager::StartupCollection()->Report(2);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Logged("[CollectionManager] StartupCollection switch off, report skipped:2"));
}

// The caller passes the same code each time and the collection picks what is sent. The first
// report under 1.0.1 goes out as 101, the one after a restart with the same version as 102, and
// the first under 1.1.0 as 101 again. The stored version tells the cases apart.
TEST_F(CollectionsTest, ActivityIsSentOncePerNewVersionAndAsAStartAfterwards) {
    bridge->ClearCalls();
    CollectionManager::GameBaseCollection()->Report(CollectionCodes::collect_active, "");
    NextStart("1.0.1");
    CollectionManager::GameBaseCollection()->Report(CollectionCodes::collect_active, "");
    NextStart("1.1.0");
    CollectionManager::GameBaseCollection()->Report(CollectionCodes::collect_active, "");
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_THAT(sent[0], testing::HasSubstr(R"("collectType":"101")"));
    EXPECT_THAT(sent[1], testing::HasSubstr(R"("collectType":"102")"));
    EXPECT_THAT(sent[2], testing::HasSubstr(R"("collectType":"101")"));
    EXPECT_EQ(SettingsStore::Instance().GetString("prefs_record_game_active"), "1.1.0");
}

TEST_F(CollectionsTest, WhatASendClearsAndWhatCarriesOver) {
    // These three are off by default; unlike the start-up switch, theirs takes effect without a
    // restart.
    for (auto* collection : std::initializer_list<BaseCollection*>{
             CollectionManager::PatchCollection(), CollectionManager::PageEventCollection(),
             CollectionManager::FullCollection()}) {
        collection->SetSwitch(true);
    }
    bridge->ClearCalls();
    PatchCollection* patch = CollectionManager::PatchCollection();
    patch->SetEventType(PatchCollectionContants::type_event_patch);
    patch->SetPatchId("3");
    patch->SetPatchUrl("https://127.0.0.1/3.pkg");
    // The percent sign must arrive unchanged, as "50%".
    patch->SetExtraParam("50%");
    patch->Report(PatchCollectionContants::patch_download_status);
    // Event type, patch id and address carry over from the first report; only the extra parameter
    // was cleared by it, so it is now the empty string.
    patch->Report(PatchCollectionContants::patch_download_finsh);

    PageEventCollection* page = CollectionManager::PageEventCollection();
    page->Report(); // Never set: null.
    page->SetPageId("shop");
    page->SetButtonId("buy");
    page->SetPPI("326");
    page->Report();
    // Sending empties the page and button ids but keeps the PPI: "shop" and "buy" become "", while
    // "326" is sent again. The extra parameters were never set and stay null.
    page->Report();

    FullCollection* full = CollectionManager::FullCollection();
    full->SetModuleId("m");
    full->Report();
    // Here a send turns all four fields into empty strings, even those that were null because
    // nobody had set them.
    full->Report();

    // Sent is called once for all seven reports, so their order across the three collections is
    // checked as well.
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            R"({"eventName":"collectGameDownload","eventData":{"eventType":"1","processState":"2",)"
            R"("patchId":"3","url":"https://127.0.0.1/3.pkg","extraParams":"50%"}})",
            R"({"eventName":"collectGameDownload","eventData":{"eventType":"1","processState":"3",)"
            R"("patchId":"3","url":"https://127.0.0.1/3.pkg","extraParams":""}})",
            R"({"eventName":"doPageEvent","eventData":{"modleID":"game","pagesID":null,)"
            R"("buttonID":null,"extraParams":null,"ppi":null,"au":null}})",
            R"({"eventName":"doPageEvent","eventData":{"modleID":"game","pagesID":"shop",)"
            R"("buttonID":"buy","extraParams":null,"ppi":"326","au":null}})",
            R"({"eventName":"doPageEvent","eventData":{"modleID":"game","pagesID":"",)"
            R"("buttonID":"","extraParams":null,"ppi":"326","au":null}})",
            R"({"eventName":"collectGameBehaviour","eventData":{"moduleId":"m","pageId":null,)"
            R"("buttonId":null,"extraParams":null}})",
            R"({"eventName":"collectGameBehaviour","eventData":{"moduleId":"","pageId":"",)"
            R"("buttonId":"","extraParams":""}})"));
}

// The configuration code sees only the IConfigServices interface. Installing the collections'
// implementation must route SDK values, exceptions and switches through to the bridge.
TEST_F(CollectionsTest, TheConfigurationReachesTheCollectionsThroughItsSeam) {
    CollectionManager::InstallConfigServices();
    bridge->Answer(kBridge, "GetSDKValue", NativeValue("77"));
    bridge->ClearCalls();
    IConfigServices& services = IConfigServices::Current();
    EXPECT_EQ(services.GetSdkValue("ProjectId"), "77");
    services.ReportException(ExceptionErrorCodes::w001, "https://127.0.0.1/cc.pkg", "timeout");
    // The third switch is the exception one: the next ReportException sends nothing. The patch
    // collection, off by default, is switched on by the same call and sends its report.
    services.SetReportSwitches(true, true, false, true);
    services.ReportException(ExceptionErrorCodes::w001, "u", "e");
    CollectionManager::PatchCollection()->Report(1);
    // Patch fields that were never set are sent as empty strings, whereas the page collection
    // sends null for them.
    EXPECT_THAT(Sent(),
                ElementsAre(R"({"eventName":"doNetworkError","eventData":{"errorCode":"1",)"
                            R"("errorInfo":"timeout","errorUrl":"https://127.0.0.1/cc.pkg"}})",
                            R"({"eventName":"collectGameDownload","eventData":{"eventType":"0",)"
                            R"("processState":"1","patchId":"","url":"","extraParams":""}})"));
}

// In scripts the collections are properties, reached without a call, and their setters are plain
// assignments. Assigning nil to PPI gives JSON null, just like the button id that was never
// assigned, and the enumeration value socket is sent as "11".
TEST_F(CollectionsTest, ScriptsReportStepsAndFailures) {
    bridge->ClearCalls();
    LuaState lua;
    lua.Create();
    lua.Run(R"(
        CollectionManager.StartupCollection:Report(9)
        local e = CollectionManager.ExceptionCollection
        e.ErrorCode = ExceptionErrorCodes.socket
        e.ErrorInfo = "closed"
        e.ErrorUrl = "ws://127.0.0.1"
        e:Report()
        local page = CollectionManager.PageEventCollection
        page:SetSwitch(true)
        page.PageId = "shop"
        page.PPI = nil
        page:Report()
    )",
            "test");
    lua.Close();
    EXPECT_THAT(Sent(),
                ElementsAre(R"({"eventName":"collectGameStart","eventData":{"eventId":"9"}})",
                            R"({"eventName":"doNetworkError","eventData":{"errorCode":"11",)"
                            R"("errorInfo":"closed","errorUrl":"ws://127.0.0.1"}})",
                            R"({"eventName":"doPageEvent","eventData":{"modleID":"game",)"
                            R"("pagesID":"shop","buttonID":null,"extraParams":null,"ppi":null,)"
                            R"("au":null}})"));
}

// Attribution.

struct AttributionRow {
    // Shown by the trace when a row fails.
    const char* name;
    const char* eventName;
    bool activationDay;
    int sentFirst; ///< Of two reports on the first start.
    int sentLater; ///< Of one report on a later start.
    // Whether the log must say that the event has no configured mode; the test checks its absence
    // as strictly as its presence.
    bool warns;
};

TEST_F(CollectionsTest, AttributionEventsFollowTheirModes) {
    const AttributionRow rows[] = {
        {"once on the activation day", "update_1", true, 1, 0, false},
        {"never on another day", "update_1", false, 0, 0, false},
        {"every start of the activation day", "event_open", true, 2, 1, false},
        {"not after the activation day", "event_open", false, 0, 0, false},
        {"unconfigured: every time, with a warning", "allowtrack", false, 2, 1, true},
    };
    for (const AttributionRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Wiping the store gives each row a first start, even when the row before used the same
        // event. The log is emptied too, or an old warning could satisfy a later row.
        SettingsStore::Instance().DeleteAll();
        lines.clear();
        AppConfigManager::m_bIsActivationDay = row.activationDay;
        bridge->ClearCalls();
        AppsFlyerReporter::Report(row.eventName, "");
        AppsFlyerReporter::Report(row.eventName, "");
        EXPECT_EQ(Sent().size(), static_cast<size_t>(row.sentFirst));
        // Sent has emptied the record, so this counts the third report alone: 1 for event_open on
        // the activation day, 0 for update_1, which the store already marks as sent.
        AppsFlyerReporter::Report(row.eventName, "");
        EXPECT_EQ(Sent().size(), static_cast<size_t>(row.sentLater));
        EXPECT_EQ(Logged(std::string("[AppsFlyerReporter] ") + row.eventName +
                         " ReportMode not configured, will use Repeat mode"),
                  row.warns);
    }
    // The last row left the activation day off, and update_2 would then not be sent.
    AppConfigManager::m_bIsActivationDay = true;
    AppsFlyerReporter::Report("update_2", "v");
    EXPECT_THAT(Sent(), ElementsAre(R"({"eventName":"doAppflyerTrackSelfDefine","eventData":)"
                                    R"({"selfEventName":"update_2","values":"v"}})"));
    // A once-only event is remembered under its own name as the settings key.
    EXPECT_EQ(SettingsStore::Instance().GetInt("update_2"), 1);
}

TEST_F(CollectionsTest, AModeSetLaterReplacesTheDefault) {
    AppsFlyerReporter::SetEventReportMode("allowtrack", AppsFlyerReporter::ReportMode::Once);
    // Cleared after the mode is set, so the check below sees only what the reports themselves log.
    lines.clear();
    bridge->ClearCalls();
    AppsFlyerReporter::Report("allowtrack", "");
    AppsFlyerReporter::Report("allowtrack", "");
    // Without the mode set above, allowtrack would be sent twice, as the unconfigured row of the
    // previous test shows. TearDown resets the modes, which keeps this choice from reaching other
    // tests.
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_FALSE(Logged("[AppsFlyerReporter] allowtrack ReportMode not configured, will use "
                        "Repeat mode"));
    // From a script, by the enumeration's name.
    LuaState lua;
    lua.Create();
    lua.Run("AppsFlyerReporter.SetEventReportMode('x', AppsFlyerReporter.ReportMode.Repeat)\n"
            "AppsFlyerReporter.Report('x', '') AppsFlyerReporter.Report('x', '')",
            "test");
    lua.Close();
    EXPECT_EQ(Sent().size(), 2u);
}

} // namespace
} // namespace Vantor
