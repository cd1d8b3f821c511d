/*
 * Sends usage reports to a collector on a local server and checks what arrives. The fixture points
 * the report address at that server, so a report passes from a reporter, called from C++ or Lua,
 * through WebRequest into the collector's envelopes. Posts finish asynchronously, so the tests
 * call Drain before reading the results. Logged errors are gathered too, because a report that
 * fails must do so silently.
 */
#include "locqa/usage/QKToolStatistics.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/SystemInfo.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "locqa/usage/LocqaUsageTypes.h"
#include "tools/serve/UsageCollector.h"

namespace Vantor::QKToolKit::Base {
namespace {

using testing::IsEmpty;

class QKToolStatisticsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterLocqaUsageTypes();
        Log::SetOutput([this](LogType type, std::string_view text) {
            // Other log types are ignored, so an empty `errors` says nothing about lesser
            // messages.
            if (type == LogType::Error || type == LogType::Exception) {
                errors.emplace_back(text);
            }
        });
        server = std::make_unique<LocalServer>(LocalServer::Options{});
        collector.Install(*server);
        server->Start();
        QKToolStatisticsUtil::SetReportUrl(server->HttpUrl("/log"));
    }
    void TearDown() override {
        server->Stop();
        // The provider may refer to a local variable of the test body, so it must not stay
        // installed.
        SetNowProvider(nullptr);
        Engine::Shutdown();
        Log::SetOutput(nullptr);
    }

    /// Lets the posts in flight end: loopback answers in real time, so the wait is bounded by
    /// real time too (a count of updates ran out first on a loaded machine).
    void Drain() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Requests advance only as this loop updates them. Running out of time is not reported
        // here; the checks after the call show what is missing.
        while (WebRequest::ActiveCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            WebRequest::Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::string> errors;
    UsageCollector collector;
    // Declared after the collector and so destroyed before it, since the collector is installed on
    // this server.
    std::unique_ptr<LocalServer> server;
};

TEST_F(QKToolStatisticsTest, PagesAndEventsReachTheCollectorAsRecordsInsideTexts) {
    int64_t now = 1'700'000'000;
    // The provider answers in milliseconds and reads `now` by reference, so adding 2 later moves
    // the clock by two seconds. It is set before the reporter is used, as the envelopes must carry
    // this time.
    SetNowProvider([&] { return now * 1000; });
    int64_t created = QKToolStatistics::Timestamp(); // The local time, read as if in UTC.
    LuaState lua;
    lua.Create();
    lua.Run(R"(
        QKToolStatisticsUtil.GmTool:OpenTool("GM")
        QKToolStatisticsUtil.GmTool:Use("GM", "Mail")
    )",
            "test");
    now += 2;
    QKToolStatisticsUtil::GmTool()->Point("GM", "Gift");
    Drain();
    lua.Close();

    // The posts run side by side: they may arrive in any order.
    std::vector<JsonValue> envelopes = collector.Envelopes();
    ASSERT_EQ(envelopes.size(), 3u) << collector.LastRefusal();
    std::map<std::string, JsonValue> pages;
    JsonValue point;
    for (JsonValue& envelope : envelopes) {
        EXPECT_EQ(envelope["time"].AsInt64(), created);
        EXPECT_EQ(envelope["appKey"].AsString(), QKToolStatisticsUtil::GmToolAppKey());
        // An envelope holds its record as a string that is itself JSON, hence the second parse.
        // Page views and points come under different keys.
        if (const JsonValue* page = envelope.Find("PAGEVIEW")) {
            JsonValue record = JsonValue::Parse(page->AsString());
            pages[record["cd"].AsString()] = record;
        } else {
            point = JsonValue::Parse(envelope["LOCATION_POINT_LOG"].AsString());
        }
    }
    // Checked before the lookup below, because operator[] on a map would insert an empty value for
    // a missing page.
    ASSERT_EQ(pages.count("$GM/$Open"), 1u);
    ASSERT_EQ(pages.count("$GM/$Use/Mail"), 1u);
    JsonValue open = pages["$GM/$Open"];
    EXPECT_EQ(open.Members()[0].key, "aa");
    EXPECT_EQ(open["ac"].AsString(), SystemInfo::userName());
    EXPECT_EQ(open["ce"].AsInt64(), created);
    EXPECT_EQ(point["a"].AsString(), "Gift");
    EXPECT_EQ(point["cd"].AsString(), "$GM");
    EXPECT_EQ(point["attributes"]["function"].AsString(), "GM");
    // The envelope keeps the reporter's creation time; the records carry their own.
    EXPECT_EQ(point["ce"].AsInt64(), created + 2);
    EXPECT_EQ(QKToolStatisticsUtil::Tool()->_appId, QKToolStatisticsUtil::ToolAppKey());
}

TEST_F(QKToolStatisticsTest, AReportToACollectorThatIsDownIsDroppedSilently) {
    server->AddFault("", ServerFault::Refuse());
    QKToolStatisticsUtil::GmTool()->OpenTool("GM");
    server->ClearFaults();
    server->AddFault("", ServerFault::ErrorPage(503));
    QKToolStatisticsUtil::GmTool()->CloseTool("GM");
    Drain();
    EXPECT_THAT(collector.Envelopes(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
    // Built directly with its own address, this reporter bypasses the one set in SetUp. An address
    // that cannot be used must fail as quietly as a refused post.
    auto reporter = MakeRef<QKToolStatistics>("key", "not an address");
    reporter->CustomPage("GM", "Custom");
    Drain();
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::QKToolKit::Base
