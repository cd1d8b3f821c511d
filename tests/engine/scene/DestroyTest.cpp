/*
 * Destroys objects and components in many ways and checks when they go, in what order their hooks
 * run and what is left behind. Probe components write each quit and destroy hook to a global list
 * and can run an action from inside a hook, which is how the tests add, find or create things in
 * the middle of a teardown. Other components create new objects from their destroy hooks, to test
 * that shutting down still comes to an end. SetUp registers the component types and clears the
 * list, but not the static members of those types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_Calls;

/// Notes its quit and destroy hooks, and runs an optional action in the destroy hook.
class DestroyProbe : public Behaviour {
public:
    static void Describe(TypeBuilder<DestroyProbe>& type) { type.Base<Behaviour>(); }
    // An empty action is skipped, so a test sets just the hooks it needs.
    std::function<void(DestroyProbe&)> onUpdate;
    std::function<void(DestroyProbe&)> onLateUpdate;
    std::function<void(DestroyProbe&)> onDestroy;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override {
        if (onLateUpdate) {
            onLateUpdate(*this);
        }
    }
    void OnApplicationQuit() override { g_Calls.push_back("quit " + gameObject()->name); }
    void OnDestroy() override {
        // Recorded before the action runs, so the entry is there even if the action throws.
        g_Calls.push_back("destroy " + gameObject()->name);
        if (onDestroy) {
            onDestroy(*this);
        }
    }
};

/// Reads a manager that makes itself on first use, as game code does, from its destroy hook.
class LazyManager : public Component {
public:
    static void Describe(TypeBuilder<LazyManager>& type) { type.Base<Component>(); }
    // A handle tests false once its object is destroyed, which is what makes Instance create a new
    // manager during teardown instead of returning the dead one.
    static inline Handle<LazyManager> s_Instance;
    // These counts run for the whole process. They match a single test because only one test uses
    // the class.
    static inline int s_Made = 0;
    static inline int s_Destroyed = 0;

    static LazyManager& Instance() {
        if (!s_Instance) {
            ++s_Made;
            s_Instance = GameObject::Create("manager")->AddComponent<LazyManager>();
        }
        return *s_Instance;
    }
    int users = 0;

protected:
    void OnDestroy() override { ++s_Destroyed; }
};

class LazyManagerUser : public Component {
public:
    static void Describe(TypeBuilder<LazyManagerUser>& type) { type.Base<Component>(); }

protected:
    void Awake() override { ++LazyManager::Instance().users; }
    // If the manager is already gone, this call creates a new one in the middle of the teardown.
    void OnDestroy() override { --LazyManager::Instance().users; }
};

/// Makes another of itself whenever it is destroyed, until told to stop.
class EndlessMaker : public Component {
public:
    static void Describe(TypeBuilder<EndlessMaker>& type) { type.Base<Component>(); }
    // Left false, each destroyed object creates a successor, so the engine has to set the limit
    // itself.
    static inline bool s_Stop = false;

protected:
    void OnDestroy() override {
        if (!s_Stop) {
            GameObject::Create("again")->AddComponent<EndlessMaker>();
        }
    }
};

class DestroyTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<DestroyProbe, LazyManager, LazyManagerUser, EndlessMaker>();
        g_Calls.clear();
    }
};

TEST_F(DestroyTest, ADestroyComesAtOnceAtTheEndOfTheFrameOrAfterAWhile) {
    struct Case {
        const char* name;
        float delay; ///< Negative: immediately.
        float timeScale;
        int destroyedInFrame; ///< 0: never, in ten frames of 0.1 s.
        bool aliveLaterInItsFrame;
    };
    // Destruction is asked for in frame 1 and each frame lasts 0.1 s. A delay of 0.25 s is passed
    // after three more frames, so the object goes in frame 4. At half speed a frame adds 0.05 s:
    // four more give 0.2, short of 0.22, and five give 0.25, hence frame 6. With time paused, even
    // 0.01 s is not reached.
    const Case cases[] = {
        {"immediate", -1, 1, 1, false},
        {"at the end of the frame", 0, 1, 1, true},
        {"after a while", 0.25f, 1, 4, true},
        {"after a while, slowed down", 0.22f, 0.5f, 6, true},
        {"after a while, paused", 0.01f, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Starts the frame count again, so that frame 1 is the first frame of each row.
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        auto object = GameObject::Create(c.name);
        auto* probe = object->AddComponent<DestroyProbe>();
        bool aliveInLateUpdate = false;
        probe->onUpdate = [&c](DestroyProbe& self) {
            if (Time::frameCount() == 1) {
                if (c.delay < 0) {
                    Object::DestroyImmediate(self.gameObject());
                    EXPECT_TRUE(self.IsDestroyed()) << c.name;
                } else {
                    Object::Destroy(self.gameObject(), c.delay);
                }
            }
        };
        // Runs later in the same frame as the update that asked for destruction. The flag stays
        // false if the object was destroyed at once, because this hook is then not called. A
        // pending object must still be alive and also be found by name.
        probe->onLateUpdate = [&](DestroyProbe& self) {
            if (Time::frameCount() == 1) {
                aliveInLateUpdate =
                    self.gameObject()->IsAlive() && GameObject::Find(c.name) == self.gameObject();
            }
        };
        int destroyedIn = 0;
        for (int frame = 1; frame <= 10 && destroyedIn == 0; ++frame) {
            Frame(0.1);
            if (object->IsDestroyed()) {
                destroyedIn = frame;
            }
        }
        EXPECT_EQ(destroyedIn, c.destroyedInFrame) << c.name;
        EXPECT_EQ(aliveInLateUpdate, c.aliveLaterInItsFrame) << c.name;
        // The paused row leaves its object alive. For the other rows this is a second destroy,
        // which has no effect.
        Object::DestroyImmediate(object.Get());
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DestroyTest, AComponentGoesAloneAndItsObjectStays) {
    auto object = GameObject::Create("holder");
    auto* probe = object->AddComponent<DestroyProbe>();
    Handle<DestroyProbe> handle(probe);
    // Without a delay the component lasts until the end of the frame, so the handle is still good
    // until Frame has run.
    Object::Destroy(probe);
    EXPECT_TRUE(handle);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_EQ(object->GetComponent<DestroyProbe>(), nullptr);
    // The one component left is the transform.
    EXPECT_EQ(object->Components().size(), 1u);

    // A transform goes only with its object.
    Object::DestroyImmediate(object->transform());
    EXPECT_FALSE(object->transform()->IsDestroyed());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(DestroyTest, AnObjectCountsAsAliveInsideItsComponentsDestroyHooks) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<DestroyProbe>();
    auto* first = child->AddComponent<DestroyProbe>();
    auto* second = child->AddComponent<DestroyProbe>();
    Handle<GameObject> childHandle(child.Get());
    std::vector<std::string> seen;
    // This hook runs while the child and its parent are both being torn down. Everything it looks
    // at must still count as alive, including the first probe, which has not been destroyed yet.
    second->onDestroy = [&](DestroyProbe& self) {
        seen.push_back(Format("alive {}, handle {}, found itself {}, parent alive {}",
                              self.gameObject()->IsAlive(), static_cast<bool>(childHandle),
                              self.gameObject()->GetComponent<DestroyProbe>() == first,
                              self.transform()->parent()->gameObject()->IsAlive()));
    };
    first->onDestroy = [&](DestroyProbe& self) {
        // The second went first: components go in reverse order.
        seen.push_back(Format("second gone {}", second->IsDestroyed()));
        (void)self;
    };
    Object::DestroyImmediate(parent.Get());
    EXPECT_THAT(seen, ElementsAre("alive true, handle true, found itself true, parent alive true",
                                  "second gone true"));
    // Children go before their parents.
    EXPECT_THAT(g_Calls, ElementsAre("destroy child", "destroy child", "destroy parent"));
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(child->IsDestroyed());
}

TEST_F(DestroyTest, QuitRunsTheQuitHooksAndThenEveryDestroyHook) {
    // Covers the places an object can be in at quit: the active scene, another loaded scene, kept
    // across loads, inactive, and in no scene at all.
    SceneManager::CreateScene("second");
    GameObject::Create("active")->AddComponent<DestroyProbe>();
    GameObject::Create("additive", SceneManager::GetSceneByName("second"))
        ->AddComponent<DestroyProbe>();
    auto kept = GameObject::Create("kept");
    kept->AddComponent<DestroyProbe>();
    SceneManager::DontDestroyOnLoad(kept.Get());
    auto asleep = GameObject::Create("asleep");
    asleep->AddComponent<DestroyProbe>();
    // Deactivated after its component had woken, so it misses the quit hook but still gets its
    // destroy hook.
    asleep->SetActive(false);
    // Made detached, as a loaded template is: it never woke, so it has no destroy hook to run.
    auto detached = MakeRef<GameObject>();
    detached->name = "detached";
    detached->AddComponent<DestroyProbe>();
    // Drops the test's own references so that they do not keep these objects in existence. The one
    // to the detached object stays, because its state is read after the shutdown.
    kept.Reset();
    asleep.Reset();
    int quitting = 0;
    Engine::quitting.Add([&] {
        ++quitting;
        // Exactly three entries at this moment show that the event comes after all the quit hooks
        // and before the first destroy hook.
        EXPECT_EQ(g_Calls.size(), 3u);
    });

    Engine::Shutdown();
    Engine::quitting.Clear();
    // The two groups are sorted separately: the order within each is left open, but all quits must
    // still come before all destroys.
    std::sort(g_Calls.begin(), g_Calls.begin() + 3);
    std::sort(g_Calls.begin() + 3, g_Calls.end());
    EXPECT_THAT(g_Calls, ElementsAre("quit active", "quit additive", "quit kept", "destroy active",
                                     "destroy additive", "destroy asleep", "destroy kept"));
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(detached->IsDestroyed());
    EXPECT_TRUE(GameObject::All().empty());
    EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(DestroyTest, ALazySingletonReadDuringTeardownIsMadeAgainAndGoes) {
    // The manager is destroyed before its users, which then make it again.
    LazyManager::Instance();
    for (int i = 0; i < 3; ++i) {
        GameObject::Create("user")->AddComponent<LazyManagerUser>();
    }
    EXPECT_EQ(LazyManager::s_Instance->users, 3);
    Engine::Shutdown();
    EXPECT_EQ(LazyManager::s_Made, 2);
    EXPECT_EQ(LazyManager::s_Destroyed, 2);
    EXPECT_TRUE(GameObject::All().empty());
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DestroyTest, ObjectsMadeEndlesslyAtQuitAreCutOff) {
    GameObject::Create("first")->AddComponent<EndlessMaker>();
    Engine::Shutdown();
    // The engine stops after a limited number of attempts and logs a single error, instead of
    // looping for as long as new objects appear.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("still being made at quit")));
    // Destroying the last object may have produced one more, so one survivor is allowed.
    EXPECT_LE(GameObject::All().size(), 1u);
    // What was left is in no scene, and the engine goes on.
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    Frames(2);
    ExpectConsistentWorld();
    // The next quit takes what was left.
    EndlessMaker::s_Stop = true;
    Engine::Shutdown();
    EXPECT_TRUE(GameObject::All().empty());
}

TEST_F(DestroyTest, ObjectsMadeWhileTheirSceneIsUnloadedLandInAnotherOne) {
    // The references keep both scene objects valid, so that their pointers can still be used after
    // the unload.
    Ref<Scene> level(SceneManager::CreateScene("level"));
    SceneManager::SetActiveScene(level.Get());
    auto* probe = GameObject::Create("spawner")->AddComponent<DestroyProbe>();
    // Names no scene, so the object would normally go to the active one, which is the very scene
    // being unloaded.
    probe->onDestroy = [](DestroyProbe&) { GameObject::Create("made while unloading"); };
    Ref<Scene> other(SceneManager::CreateScene("other"));
    // No frame runs between this call and the lookup, so the spawner's destroy hook must already
    // have run inside it.
    SceneManager::UnloadSceneAsync(level.Get());
    GameObject* made = GameObject::Find("made while unloading");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->scene(), other.Get());
    // Asking for the unloaded scene by pointer is an error, whereas an object created without a
    // scene is placed in another one.
    EXPECT_THROW(GameObject::Create("too late", level.Get()), InvalidOperationError);
    ExpectConsistentWorld();
}

TEST_F(DestroyTest, NothingCanBeAddedToAnObjectThatIsBeingDestroyed) {
    auto object = GameObject::Create("dying");
    auto* probe = object->AddComponent<DestroyProbe>();
    // The call throws inside the hook. The engine catches it and logs it with the probe as its
    // context, so destruction carries on.
    probe->onDestroy = [](DestroyProbe& self) { self.gameObject()->AddComponent<DestroyProbe>(); };
    Object::DestroyImmediate(object.Get());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].context, probe);
    EXPECT_THAT(errors[0].message, testing::HasSubstr("destroyed object"));
    // Nothing alive may remain on the dead object, whether it was there before or was added from
    // the hook.
    for (const Ref<Component>& component : object->Components()) {
        EXPECT_TRUE(component->IsDestroyed());
    }
}

TEST_F(DestroyTest, DestroyingAgainOrNothingIsHarmless) {
    auto object = GameObject::Create("twice");
    object->AddComponent<DestroyProbe>();
    // Two requests in one frame must lead to one destroy hook. The later calls reach an object
    // that is already gone and must add neither a hook nor an error, and null is accepted by both
    // functions.
    Object::Destroy(object.Get());
    Object::Destroy(object.Get());
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
    Frame();
    Object::DestroyImmediate(object.Get());
    Object::Destroy(object.Get());
    Frame();
    EXPECT_THAT(g_Calls, ElementsAre("destroy twice"));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
