/*
 * Checks the locale header on outgoing requests, the conversion between date-times and Unix
 * milliseconds, and a component that posts pairs and passes the ended request to a callback. The
 * locale and the clock provider are shared by the whole process, so the tests that set them clear
 * them again. The component tests run without a server: they aim at port 1 of the loopback address
 * and pump WebRequest::Update until the request ends or a bound is reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/config/TimeUtil.h"
#include "shell/config/WebRequestComponent.h"

namespace Vantor {
namespace {

TEST(EngineWebRequestUtil, AddsTheLocaleOnceItIsSet) {
    struct Case {
        std::optional<std::string> locale;
        std::optional<std::string> header;
    };
    // Without a locale there is to be no header at all, so the first row expects nullopt from
    // GetRequestHeader.
    const Case cases[] = {{std::nullopt, std::nullopt}, {"tw", "tw"}, {"", ""}};
    for (const Case& c : cases) {
        EngineWebRequestUtil::Locale = c.locale;
        Ref<WebRequest> request = WebRequest::Get("https://example.invalid/cc.pkg");
        EngineWebRequestUtil::BasicSetup(*request);
        EXPECT_EQ(request->GetRequestHeader("X-ZQ-Locale"), c.header);
    }
    // The locale is static and would otherwise show up in the requests of later tests.
    EngineWebRequestUtil::Locale.reset();
}

TEST(TimeUtil, ConvertsUnixMilliseconds) {
    EXPECT_EQ(TimeUtil::FromUnixTime(0), DateTime::UnixEpoch);
    EXPECT_EQ(TimeUtil::FromUnixTime(0).Kind(), DateTimeKind::Utc);
    struct Case {
        int64_t ticksAfterEpoch;
        int64_t milliseconds;
    };
    // Halves go to the even neighbour, on both sides of the epoch.
    const Case cases[] = {
        {0, 0},      {4'999, 0},  {5'000, 0},    {15'000, 2},   {25'000, 2},
        {25'001, 3}, {-5'000, 0}, {-15'000, -2}, {-15'001, -2}, {123'456'789, 12'346},
    };
    // One tick is 100 ns, so 10'000 ticks make a millisecond: 15'000 ticks are 1.5 ms and give 2,
    // 25'000 are 2.5 ms and give 2 as well, and a single tick more gives 3.
    for (const Case& c : cases) {
        DateTime date(DateTime::UnixEpochTicks + c.ticksAfterEpoch, DateTimeKind::Utc);
        EXPECT_EQ(TimeUtil::ToUnixTime(date), c.milliseconds) << c.ticksAfterEpoch;
    }
}

TEST(TimeUtil, TodayIsLocalMidnightAllDay) {
    setenv("TZ", "Asia/Shanghai", 1);
    // Makes the C library read TZ again; setting the variable alone need not change the local
    // zone.
    tzset();
    // 2024-03-10 16:00 UTC is the start of 11 March in UTC+8.
    const int64_t midnight = 1'710'086'400'000;
    // The first two milliseconds of the day, its noon and its last millisecond: 86'399'999 is one
    // short of 24 hours.
    for (int64_t offset : {int64_t{0}, int64_t{1}, int64_t{43'200'000}, int64_t{86'399'999}}) {
        // The provider holds a reference to offset, which lives for one pass of the loop, so each
        // pass installs its own.
        SetNowProvider([&] { return midnight + offset; });
        EXPECT_EQ(TimeUtil::GetTodayUnixTime(), midnight) << offset;
        EXPECT_EQ(TimeUtil::GetCurUnixTime(), midnight + offset);
    }
    // One millisecond earlier it is still 10 March in UTC+8, whose midnight lies 86'400'000 ms
    // before.
    SetNowProvider([&] { return midnight - 1; });
    EXPECT_EQ(TimeUtil::GetTodayUnixTime(), midnight - 86'400'000);
    // The provider refers to locals of this test and must be gone before they are.
    SetNowProvider(nullptr);
    // An unspecified time counts as local.
    EXPECT_EQ(TimeUtil::ToUnixTime(DateTime(2024, 3, 11)), midnight);
}

class WebRequestComponentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellConfigTypes();
        Log::SetOutput([](LogType, std::string_view) {});
        m_Listener = Log::AddListener(
            [this](const LogMessage& message) { lines.emplace_back(message.message); });
    }
    void TearDown() override {
        // The listener writes into lines through this, so it has to go before the fixture does.
        Log::RemoveListener(m_Listener);
        Log::SetOutput(nullptr);
        Engine::Shutdown();
    }
    // Takes done by reference because a callback sets it during Update. The bound turns a missing
    // answer into a failed check instead of a hang.
    void RunUntil(const bool& done) {
        for (int i = 0; i < 2000 && !done; ++i) {
            WebRequest::Update();
        }
    }
    std::vector<std::string> lines;

private:
    int m_Listener = 0;
};

TEST_F(WebRequestComponentTest, LogsTheAddressAndHandsOverTheEndedRequest) {
    Ref<GameObject> object = GameObject::Create("poster");
    auto* poster = object->AddComponent<WebRequestComponent>();
    struct Case {
        OrderedMap<std::string, std::string> pairs;
        const char* logged;
    };
    // The logged address keeps the pairs in insertion order, b before a, and shows the space in "1
    // x" unescaped.
    const Case cases[] = {
        {{}, "http://127.0.0.1:1/report"},
        {{{"b", "2"}, {"a", "1 x"}}, "http://127.0.0.1:1/report?b=2&a=1 x"},
    };
    for (const Case& c : cases) {
        lines.clear();
        bool ended = false;
        WebRequestResult result = WebRequestResult::InProgress;
        poster->Post("http://127.0.0.1:1/report", c.pairs, [&](WebRequest* request) {
            // The result is copied out here, so the test has no need of the request once the
            // callback has returned.
            ended = true;
            result = request->result();
        });
        // No update has run yet, so the address must have been logged inside Post itself.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.logged);
        RunUntil(ended);
        EXPECT_TRUE(ended);
        EXPECT_EQ(result, WebRequestResult::ConnectionError);
    }
}

TEST_F(WebRequestComponentTest, ADestroyedComponentGetsNoAnswer) {
    Ref<GameObject> object = GameObject::Create("poster");
    Ref<WebRequestComponent> poster = object->AddComponent<WebRequestComponent>();
    int calls = 0;
    poster->Post("http://127.0.0.1:1/report", {}, [&](WebRequest*) { ++calls; });
    // The probe is sent after the component's request to the same closed port; once it is done,
    // the other has had its chance to end too.
    Ref<WebRequest> probe = WebRequest::Get("http://127.0.0.1:1/probe");
    probe->SendWebRequest();
    Object::DestroyImmediate(poster.Get());
    bool done = false;
    for (int i = 0; i < 2000 && !done; ++i) {
        WebRequest::Update();
        done = probe->isDone();
    }
    // A callback that comes late still gets time to show up; otherwise zero calls might only mean
    // that the test looked too early.
    for (int i = 0; i < 20; ++i) {
        WebRequest::Update();
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Vantor
