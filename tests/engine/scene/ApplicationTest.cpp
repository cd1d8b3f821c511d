/*
 * Sends application notices and timed frames through the engine and records what reaches a
 * listening component. The first test checks who hears each notice and in what order, the second
 * how many fixed steps fit into each frame. In both, listeners throw on purpose, to show that a
 * failure is logged and does not stop the others or the later steps. What was heard goes into one
 * global list, which SetUp clears.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_Heard;

/// Hears what the application tells its components, and counts its fixed steps.
class AppListener : public Behaviour {
public:
    static void Describe(TypeBuilder<AppListener>& type) { type.Base<Behaviour>(); }
    int fixedSteps = 0;
    bool failFixedStep = false;

protected:
    void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }
    void OnLowMemory() override { Hear("low memory"); }
    void OnApplicationQuit() override { Hear("quit"); }
    void FixedUpdate() override {
        // Counted before the throw, so a failing step still shows up in the totals.
        ++fixedSteps;
        if (failFixedStep) {
            throw ArgumentError("a failing fixed step");
        }
    }

private:
    // Notes the call before it may throw, so the failing listener appears in the list too. Its
    // object's name alone decides whether it fails.
    void Hear(const char* what) {
        g_Heard.push_back(gameObject()->name + " " + what);
        if (gameObject()->name == "failing") {
            throw ArgumentError("a failing listener");
        }
    }
};

class ApplicationTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<AppListener>();
        g_Heard.clear();
    }
};

TEST_F(ApplicationTest, FocusPauseLowMemoryAndQuitReachRunningComponentsOnly) {
    // Made first so that it is told first: "on" can only hear a notice if the exception before it
    // was caught.
    GameObject::Create("failing")->AddComponent<AppListener>();
    GameObject::Create("on")->AddComponent<AppListener>();
    GameObject::Create("disabled")->AddComponent<AppListener>()->SetEnabled(false);
    auto inactive = GameObject::Create("inactive");
    inactive->AddComponent<AppListener>();
    inactive->SetActive(false);
    int lowMemory = 0;
    // The callback refers to a local variable, so the event is cleared again before the test ends.
    Engine::lowMemory.Add([&] { ++lowMemory; });

    Engine::SetFocus(false);
    Engine::SetFocus(true);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Engine::NotifyLowMemory();
    Engine::Shutdown();
    Engine::lowMemory.Clear();

    EXPECT_THAT(g_Heard,
                ElementsAre("failing blur", "on blur", "failing focus", "on focus", "failing pause",
                            "on pause", "failing resume", "on resume", "failing low memory",
                            "on low memory", "failing quit", "on quit"));
    EXPECT_EQ(lowMemory, 1);
    // Each failure was logged with its component, and the others still heard.
    EXPECT_EQ(errors.size(), 6u);
    for (const Testing::LoggedError& error : errors) {
        EXPECT_EQ(error.type, LogType::Exception);
        EXPECT_NE(error.context, nullptr);
    }
}

TEST_F(ApplicationTest, FixedStepsRunAsOftenAsTimeCallsFor) {
    struct Case {
        const char* name;
        double frame;
        float fixedStep;
        float timeScale;
        float maximumDelta;
        std::vector<int> steps; ///< In each of the frames.
    };
    // Time left over carries into the next frame. At 0.05 s a frame and 0.02 s a step, the first
    // frame runs two steps and keeps 0.01, and the second has 0.06 and runs three. Half speed
    // turns 0.1 s into the same 0.05, a scale of 0 adds nothing, and a stall of 1 s is cut to 0.1
    // s, which is five steps.
    const Case cases[] = {
        {"two or three a frame", 0.05, 0.02f, 1, 0.3333333f, {2, 3, 2, 3}},
        {"one every other frame", 0.01, 0.02f, 1, 0.3333333f, {0, 1, 0, 1}},
        {"slowed down", 0.1, 0.02f, 0.5f, 0.3333333f, {2, 3, 2, 3}},
        {"paused", 0.05, 0.02f, 0, 0.3333333f, {0, 0, 0, 0}},
        {"a stall is clamped", 1.0, 0.02f, 1, 0.1f, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        // Clears the time left over from the previous row, which would otherwise add to the first
        // frame of this one.
        Time::Reset();
        Time::SetFixedDeltaTime(c.fixedStep);
        Time::SetTimeScale(c.timeScale);
        Time::SetMaximumDeltaTime(c.maximumDelta);
        auto object = GameObject::Create(c.name);
        auto* listener = object->AddComponent<AppListener>();
        // A failing step is logged and the steps go on.
        listener->failFixedStep = true;
        std::vector<int> steps;
        for (size_t frame = 0; frame < c.steps.size(); ++frame) {
            int before = listener->fixedSteps;
            Frame(c.frame);
            steps.push_back(listener->fixedSteps - before);
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        // Removes the row's listener, so that it does not go on running and failing in the frames
        // of later rows.
        Object::DestroyImmediate(object.Get());
    }
    EXPECT_FALSE(errors.empty());
}

} // namespace
} // namespace Vantor
