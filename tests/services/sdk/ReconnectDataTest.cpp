/*
 * Tests the SDK's cached login data, its frame-time meter, its banner and how these types bear
 * calls from scripts. A manual clock stands in for the real one in each test, so frame times are
 * exact, and Engine::Step moves the components on. The banner test alone waits in real time,
 * because another process answers it.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "services/sdk/ReconnectData.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

class ReconnectDataTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterServicesSdkTypes();
        Clock::Set(&clock);
    }
    // The engine shuts down while the clock is still installed. The clock is a member of the
    // fixture, so the pointer to it has to be cleared before the fixture goes.
    void TearDown() override {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    /// Puts a URL handler on the path that writes down the address it was given, so that no
    /// test opens a browser; returns the file it writes.
    static std::filesystem::path FakeUrlHandler() {
        auto folder = std::filesystem::path(std::getenv("VANTOR_TEST_DIR"));
        auto opened = folder / "opened";
        {
            // The inner scope closes the stream, so the whole script is on disk before it is made
            // executable and run. The script writes a .part file and then renames it, so once the
            // opened file exists its text is complete.
            std::ofstream script(folder / "xdg-open");
            script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << ".part'\nmv '"
                   << opened.string() << ".part' '" << opened.string() << "'\n";
        }
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        // The folder goes in front of the old PATH so that this xdg-open is found first. The
        // change lasts for the rest of the process.
        setenv("PATH", (folder.string() + ":" + std::getenv("PATH")).c_str(), 1);
        return opened;
    }

    ManualClock clock;
};

TEST_F(ReconnectDataTest, TheCachedLoginIsACopyBothWays) {
    ReconnectData& data = *ReconnectData::Instance();
    ReconnectData::SDKLoginResultObject result;
    result.code = "100";
    result.obj.uid = "9";
    result.obj.token = "t";
    data.CacheLoginData(result);
    result.obj.uid = "changed after caching";
    ReconnectData::SDKLoginResultObject copy = data.GetLoginData();
    EXPECT_EQ(copy.obj.uid, "9");
    copy.obj.token = "changed in the copy";
    EXPECT_EQ(data.GetLoginData().obj.token, "t");

    LuaState lua;
    lua.Create();
    // Lua must see one shared instance, and changing the returned record's code to 101 must leave
    // the cached 100 alone.
    lua.Run(R"(
        local data = ReconnectData.Instance
        assert(data == ReconnectData.Instance)
        local r = ReconnectData.SDKLoginResultObject()
        r.code = "100"
        local o = ReconnectData.SDKLoginObject()
        o.uid = "42"; o.pword = "pw"
        r.obj = o
        data:CacheLoginData(r)
        local back = data:GetLoginData()
        assert(back.obj.uid == "42" and back.obj.pword == "pw" and back.code == "100")
        back.code = "101"
        assert(data:GetLoginData().code == "100")
        data:SetCurrSelectGender(2)
        assert(data:GetCurrSelectGender() == 2 and data.currSelectGender == 2)
        data.isKocPackage = true
    )",
            "test");
    lua.Close();
    EXPECT_TRUE(data.isKocPackage);
    EXPECT_EQ(data.sdkResultObj.obj.uid, "42");
}

TEST_F(ReconnectDataTest, TheFrameTimeIsSmoothedInRealTime) {
    Ref<GameObject> object = GameObject::Create("meter");
    auto* meter = object->AddComponent<FPSDisplay>();
    Time::SetTimeScale(0.25f); // the game's time scale does not count
    Engine::Step();
    // Starting from zero makes the value expected below depend only on the number of frames.
    meter->deltaTime = 0.0f;
    for (int i = 0; i < 10; ++i) {
        clock.Advance(0.02);
        Engine::Step();
    }
    // Each frame keeps 0.9 of the old value and adds 0.1 of the new one: ten frames of 0.02 s give
    // 0.02 * (1 - 0.349), about 0.013. Scaled time would give a quarter of that.
    EXPECT_NEAR(meter->deltaTime, 0.02f * (1.0f - std::pow(0.9f, 10.0f)), 1e-4f);
    for (int i = 0; i < 200; ++i) {
        clock.Advance(0.02);
        Engine::Step();
    }
    EXPECT_NEAR(meter->deltaTime, 0.02f, 1e-4f);
    // The scale is global state and would carry over into later tests.
    Time::SetTimeScale(1.0f);
}

TEST_F(ReconnectDataTest, TheBannerOpensItsAddressAndClosesItself) {
    std::filesystem::path opened = FakeUrlHandler();
    Ref<GameObject> banner = GameObject::Create("banner");
    auto* ad = banner->AddComponent<ADBanner>();
    ad->targetUrl = "https://127.0.0.1/offer?a=1&b=2";
    ad->OpenURLForAD();
    // The handler is another process; its answer takes real time, so the wait is bounded.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(opened) && std::chrono::steady_clock::now() < deadline) {
        Engine::Step();
    }
    std::ifstream file(opened);
    std::string address((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(address, "https://127.0.0.1/offer?a=1&b=2");

    ad->CloseADBanner();
    Engine::Step();
    EXPECT_TRUE(banner->IsDestroyed());
}

TEST_F(ReconnectDataTest, EveryMemberSurvivesJunkArguments) {
    FakeUrlHandler();
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        static const std::set<std::string> names = {
            "ReconnectData", "SDKLoginObject",      "SDKLoginResultObject", "FPSDisplay",
            "ADBanner",      "SimpleCollectReport", "SimpleCollectionType"};
        return names.contains(type.Name());
    });
    // A sweep that matched no type would also report no failures, so the count has to show that
    // calls were really made.
    EXPECT_GT(result.calls, 50);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor
