/*
 * Steps the engine frame by frame on a hand-moved clock and checks which lifecycle hooks run, in
 * what order, and what happens when a hook destroys or deactivates its own object. Recorder writes
 * its tag and hook name to g_Calls and can run an action inside one chosen hook, so tests compare
 * whole call lists. Further tests cover the update list, world poses under a new parent and the
 * release of destroyed objects. Types must be registered and the clock set before a test creates
 * objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

std::vector<std::string> g_Calls;

/// Records every hook it gets, and runs an optional action inside one of them.
class Recorder : public Behaviour {
public:
    static void Describe(TypeBuilder<Recorder>& type) { type.Base<Behaviour>(); }
    std::string tag = "r";
    std::string actOn;
    std::function<void(Recorder&)> action;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // Written before the action runs, so the hook is on record even when the action destroys
        // or deactivates its object.
        g_Calls.push_back(tag + "." + hook);
        if (action && actOn == hook) {
            action(*this);
        }
    }
};

// Overrides no hook, so the engine has no reason to keep it in a per-frame list.
class Idle : public Component {
public:
    static void Describe(TypeBuilder<Idle>& type) { type.Base<Component>(); }
};

class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes();
        Registry::Instance().Register<Recorder>();
        Registry::Instance().Register<Idle>();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Calls.clear();
    }
    void TearDown() override {
        // The engine shuts down while the manual clock is still set. The clock is a member of the
        // fixture, so the global pointer must be cleared before the fixture goes.
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frame() {
        // Time moves first, so the step sees a sixtieth of a second gone by.
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    ManualClock m_Clock;
};

TEST_F(EngineTest, HooksRunInOrderInsideTheCallsThatCauseThem) {
    auto object = GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // The first frame gives Start and then Update; the second gives Update alone, as Start runs
    // once.
    Frame();
    Frame();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                 "r.Update"}));
    g_Calls.clear();
    object->SetActive(false);
    Frame();
    EXPECT_EQ(g_Calls, std::vector<std::string>{"r.OnDisable"});
    g_Calls.clear();
    // Destroy takes effect in the next frame. The object is already inactive, so OnDisable does
    // not come a second time.
    Object::Destroy(object.Get());
    Frame();
    EXPECT_EQ(g_Calls, std::vector<std::string>{"r.OnDestroy"});
    EXPECT_TRUE(recorder->IsDestroyed());
}

TEST_F(EngineTest, EveryCreatedHookRunsBeforeAnyEnabledHook) {
    auto parent = GameObject::Create("parent");
    // Switched off first, so that adding the recorders wakes neither; both then wake in the one
    // SetActive call below.
    parent->SetActive(false);
    auto child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Recorder>()->tag = "p";
    child->AddComponent<Recorder>()->tag = "c";
    parent->SetActive(true);
    EXPECT_EQ(g_Calls,
              (std::vector<std::string>{"p.Awake", "c.Awake", "p.OnEnable", "c.OnEnable"}));
}

TEST_F(EngineTest, AHookThatDeactivatesItsObjectStopsTheRest) {
    auto object = GameObject::Create("a");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->actOn = "Awake";
    recorder->action = [](Recorder& self) { self.gameObject()->SetActive(false); };
    object->SetActive(true);
    // Awake switched the object off again, so OnEnable must not follow, and with nothing enabled
    // there is no OnDisable either.
    EXPECT_EQ(g_Calls, std::vector<std::string>{"r.Awake"});
    EXPECT_FALSE(object->activeInHierarchy());
}

TEST_F(EngineTest, ObjectIsAliveInsideItsDestroyHooksAndNeverWokenGetsNone) {
    auto object = GameObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>();
    bool aliveInHook = false;
    recorder->actOn = "OnDestroy";
    recorder->action = [&](Recorder& self) { aliveInHook = self.gameObject()->IsAlive(); };
    auto sleeper = GameObject::Create("b");
    // Inactive before its recorder is added, so Awake does not run and the destroy has no hook to
    // pair with it.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>()->tag = "s";
    Object::DestroyImmediate(object.Get());
    Object::DestroyImmediate(sleeper.Get());
    EXPECT_TRUE(aliveInHook);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "s.OnDestroy"), 0);
}

TEST_F(EngineTest, DestroyingFromInsideEveryHookIsClean) {
    for (const char* hook : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        auto object = GameObject::Create(hook);
        auto child = GameObject::Create("child");
        child->transform()->SetParent(object->transform());
        auto* recorder = child->AddComponent<Recorder>();
        recorder->actOn = hook;
        // The action destroys the parent, and with it the child whose hook is still running. The
        // local references keep both objects' memory for the calls that follow.
        recorder->action = [](Recorder& self) {
            Object::DestroyImmediate(self.transform()->parent()->gameObject());
        };
        // AddComponent has already run Awake and OnEnable, so switching off and on brings
        // OnDisable and OnEnable round with the action in place.
        recorder->SetEnabled(false);
        recorder->SetEnabled(true);
        Frame();
        Frame();
        // Where a hook has already destroyed the tree this is a second destroy, which must do no
        // harm.
        Object::Destroy(object.Get());
        Frame();
        EXPECT_TRUE(object->IsDestroyed()) << hook;
    }
}

TEST_F(EngineTest, IdleComponentsLeaveTheHookLists) {
    for (int i = 0; i < 10; ++i) {
        GameObject::Create()->AddComponent<Idle>();
    }
    Frame();
    Frame();
    EXPECT_EQ(Engine::ScheduledCount(Hook::Update), 0u);
    // Added after the list has settled at zero, to show that a late component leaves it as well.
    GameObject::Create()->AddComponent<Idle>();
    Frame();
    EXPECT_EQ(Engine::ScheduledCount(Hook::Update), 0u);
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPose) {
    auto parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto child = GameObject::Create("child");
    child->transform()->SetPosition({12, 4, 0});
    child->transform()->SetParent(parent->transform(), true);
    // The parent sits at x = 10 with scale 2, so local x is (12 - 10) / 2 = 1 and local y is 4 / 2
    // = 2.
    EXPECT_NEAR(child->transform()->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->position().x, 12.0f, 1e-5f);
    // With false the local pose is kept instead, so the local x of 1 becomes the world x.
    child->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(child->transform()->position().x, 1.0f, 1e-5f);
}

TEST_F(EngineTest, DestroyedObjectsAreFreedOnceNothingHoldsThem) {
    int before = static_cast<int>(GameObject::All().size());
    // A handle does not keep its object alive, so it can tell after the frame that the object is
    // gone.
    Handle<GameObject> handle;
    {
        auto object = GameObject::Create("gone");
        object->AddComponent<Idle>();
        handle = object.Get();
        Object::Destroy(object.Get());
    }
    Frame();
    EXPECT_FALSE(handle);
    // Back at the starting count: the object itself was released, not just marked as destroyed.
    EXPECT_EQ(static_cast<int>(GameObject::All().size()), before);
}

} // namespace
} // namespace Vantor
