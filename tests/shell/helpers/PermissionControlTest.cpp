#include "shell/helpers/PermissionControl.h"

#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/os/RecordingNativeBridge.h"

namespace Vantor::HelpersTests {
namespace {

using testing::ElementsAre;

class PermissionControlTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        NativeBridge::Install(bridge);
        bridge->Answer("com.vantor.core.Permissions", "hasPermission",
                       [this](std::span<const NativeValue>) {
                           ++checks;
                           return NativeCallResult::Done(NativeValue(checks > grantAfter));
                       });
    }
    void TearDown() override {
        NativeBridge::Install(nullptr);
        HelpersTest::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    Ref<RecordingNativeBridge> bridge = MakeRef<RecordingNativeBridge>();
    int checks = 0;
    int grantAfter = 0; ///< Checks that find the permission missing.
    std::vector<bool> answers;
};

TEST_F(PermissionControlTest, AGrantedPermissionAnswersAfterAFrameWithoutADialog) {
    Ref<GameObject> host = GameObject::Create("permissions");
    host->AddComponent<PermissionControl>();
    PermissionControl::ReqCameraPermission([this](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(answers.empty());
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(bridge->CountOf("com.vantor.core.Permissions", "requestPermission"), 0u);
}

TEST_F(PermissionControlTest, ADenialAnswersFalseAfterTheTenthCheck) {
    grantAfter = 1000;
    Ref<GameObject> host = GameObject::Create("permissions");
    host->AddComponent<PermissionControl>();
    PermissionControl::ReqMicrophonePermission(
        [this](bool granted) { answers.push_back(granted); });
    PermissionControl::ReqMicrophonePermission(
        [this](bool granted) { answers.push_back(granted); });
    Frames(10);
    EXPECT_TRUE(answers.empty());
    Frames(2);
    EXPECT_THAT(answers, ElementsAre(false, false)); // Each request once.
    EXPECT_EQ(checks, 22);
    EXPECT_EQ(bridge->CountOf("com.vantor.core.Permissions", "requestPermission"), 2u);
}

TEST_F(PermissionControlTest, AGrantDuringTheChecksAnswersTrue) {
    grantAfter = 3; // The first check, then two in the waiting frames.
    Ref<GameObject> host = GameObject::Create("permissions");
    host->AddComponent<PermissionControl>();
    state.SetGlobal("unused", 0);
    EXPECT_EQ(Lua(R"(
        answer = nil
        PermissionControl.ReqExtWritePermission(function(granted) answer = granted end)
        return tostring(answer)
    )"),
              "nil");
    Frames(5);
    EXPECT_EQ(Lua("return tostring(answer)"), "true");
}

TEST_F(PermissionControlTest, WithoutAControlARequestIsAnError) {
    EXPECT_THROW(PermissionControl::ReqExtReadPermission([](bool) {}), InvalidOperationError);
}

TEST_F(PermissionControlTest, ScriptsReachTheProxyOfAComponentTheyHold) {
    Ref<GameObject> host = GameObject::Create("permissions");
    state.SetGlobal("control", host->AddComponent<PermissionControl>());
    Lua(R"(
        answers = {}
        local function note(name) return function(granted) answers[#answers + 1] = name end end
        control:ReqCamPermission(note("camera"))
        control:ReqMicrophonePermission(note("microphone"))
        control:ReqExtReadPermission(note("read"))
        control:ReqExtWritePermission(note("write"))
        -- The static requests keep their names beside the instance ones.
        PermissionControl.ReqMicrophonePermission(note("static"))
    )");
    Frames(1);
    EXPECT_EQ(Lua("return table.concat(answers, ' ')"), "camera microphone read write static");
    EXPECT_EQ(bridge->CountOf("com.vantor.core.Permissions", "hasPermission"), 5u);
}

} // namespace
} // namespace Vantor::HelpersTests
