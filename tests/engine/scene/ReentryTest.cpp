// Changing the scene from inside everything that the engine calls: each action below runs once,
// from each kind of hook, routine and callback, and the world must stay whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/scene/Routine.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// Has every hook, and runs its action once, from the place named `actIn`.
class Meddler : public Behaviour {
public:
    // Registers Act under its name, which is what lets BroadcastMessage("Act") find it in the
    // "message" case.
    static void Describe(TypeBuilder<Meddler>& type) {
        type.Base<Behaviour>().Method("Act", &Meddler::Act, Script);
    }

    std::string actIn;
    std::function<void(Meddler&)> action;
    int acted = 0;

    int callsOnceDestroyed = 0;
    int lastUpdate = -1; ///< The frame of the last update.

    /// Reached from a place outside the component's own hooks.
    void Reach(std::string_view place) {
        // Checked before the place is compared, so a call from any place counts, even after the
        // action has run. OnDestroy comes through here as well and the test expects a count of 0,
        // so a component must not yet report itself destroyed during that hook.
        if (IsDestroyed()) {
            ++callsOnceDestroyed;
        }
        if (action && actIn == place) {
            // The action is taken out before it runs. Re-enabling the component from inside
            // OnEnable calls OnEnable again, and without this step the action would start itself
            // over and over. The local copy also keeps the function alive while it changes or
            // destroys its owner.
            auto act = std::move(action);
            action = nullptr;
            ++acted;
            act(*this);
        }
    }
    void Act() { Reach("message"); }

    Routine Later() {
        co_await NextFrame();
        Reach("routine");
        // Waits once more after the action, so a routine whose owner has just been destroyed or
        // disabled is still unfinished and has to be dealt with by the engine.
        co_await NextFrame();
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        Reach("end-of-frame routine");
    }

protected:
    void Awake() override { Reach("Awake"); }
    void OnEnable() override { Reach("OnEnable"); }
    void Start() override { Reach("Start"); }
    void Update() override {
        // Noted before the action runs, so the frame counts as updated even when the action ends
        // the component.
        lastUpdate = Time::frameCount();
        Reach("Update");
    }
    void LateUpdate() override { Reach("LateUpdate"); }
    void FixedUpdate() override { Reach("FixedUpdate"); }
    void OnDisable() override { Reach("OnDisable"); }
    void OnDestroy() override { Reach("OnDestroy"); }
    void OnApplicationFocus(bool) override { Reach("OnApplicationFocus"); }
    void OnApplicationPause(bool) override { Reach("OnApplicationPause"); }
    void OnLowMemory() override { Reach("OnLowMemory"); }
    void OnApplicationQuit() override { Reach("OnApplicationQuit"); }
};

/// Something else in the world that keeps running.
class ReentryBystander : public Behaviour {
public:
    static void Describe(TypeBuilder<ReentryBystander>& type) { type.Base<Behaviour>(); }
    int updates = 0;

    // Never finishes by itself, so it is still running when an action stops it through its handle.
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
    int ticks = 0;

protected:
    void Update() override { ++updates; }
};

/// Shares the actor's object (one before it, one after), counts the hooks that would wake it
/// while that object is being destroyed, and notes its updates.
class ReentryWitness : public Behaviour {
public:
    static void Describe(TypeBuilder<ReentryWitness>& type) { type.Base<Behaviour>(); }
    int wokenWhileDying = 0;
    int lastUpdate = -1;

protected:
    void Awake() override { Check(); }
    void OnEnable() override { Check(); }
    void Update() override { lastUpdate = Time::frameCount(); }

private:
    void Check() {
        // Waking can be asked for during destruction, for example when the action reactivates the
        // object from OnDisable while its parent is being destroyed. Such a wake is counted and
        // the test expects none.
        if (gameObject()->IsBeingDestroyed()) {
            ++wokenWhileDying;
        }
    }
};

/// parent { actor, sibling }, elsewhere; and listeners on an event and a stage.
struct World {
    // The references keep destroyed objects readable, which the checks need in order to ask them
    // whether they were destroyed.
    Ref<Scene> scene;
    Ref<GameObject> parent;
    Ref<GameObject> actorObject;
    Ref<GameObject> sibling;
    Ref<GameObject> elsewhere;
    Ref<Meddler> actor;
    Ref<ReentryWitness> witnesses[2];
    Ref<ReentryBystander> bystander;
    RoutineHandle tick;
    Event<void()> poked;
    int pokes = 0;
    int stageCalls = 0;
    int stageHandler = 0;
};

// Points to the world of the current case. Pokes and the stage handler read it without a null
// check, so it must be set before the first of them can run.
World* g_World = nullptr;

// A plain function rather than a lambda, so that it can be removed from the event again by its
// address.
void Pokes() {
    ++g_World->pokes;
}

class ReentryTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<Meddler, ReentryBystander, ReentryWitness>();
    }
};

// Runs 17 actions from 21 places, each pair in a world of its own, which makes 357 cases. A new
// entry in either table is combined with all entries of the other.
TEST_F(ReentryTest, EveryActionFromEveryPlaceLeavesTheWorldWhole) {
    // The act function runs inside the hook or callback, while check runs from the test after
    // several more frames.
    struct Action {
        const char* name;
        std::function<void(Meddler&, World&)> act;
        std::function<void(World&)> check;
    };
    // Some places destroy the actor themselves, OnDestroy for one, so a check on its state applies
    // only if it has survived.
    auto alive = [](const Ref<GameObject>& object) { return !object->IsDestroyed(); };
    const Action actions[] = {
        {"destroy itself now", [](Meddler& a, World&) { Object::DestroyImmediate(a.gameObject()); },
         [](World& w) { EXPECT_TRUE(w.actorObject->IsDestroyed()); }},
        {"destroy itself at the end of the frame",
         [](Meddler& a, World&) { Object::Destroy(a.gameObject()); },
         [](World& w) { EXPECT_TRUE(w.actorObject->IsDestroyed()); }},
        {"destroy itself after a while",
         [](Meddler& a, World&) { Object::Destroy(a.gameObject(), 0.05f); },
         [](World& w) { EXPECT_TRUE(w.actorObject->IsDestroyed()); }},
        {"destroy its component", [](Meddler& a, World&) { Object::DestroyImmediate(&a); },
         [](World& w) { EXPECT_TRUE(w.actor->IsDestroyed()); }},
        {"destroy its parent", [](Meddler&, World& w) { Object::DestroyImmediate(w.parent.Get()); },
         [](World& w) { EXPECT_TRUE(w.actorObject->IsDestroyed()); }},
        {"destroy a sibling", [](Meddler&, World& w) { Object::DestroyImmediate(w.sibling.Get()); },
         [](World& w) { EXPECT_TRUE(w.sibling->IsDestroyed()); }},
        {"re-parent, keeping the world pose",
         [](Meddler& a, World& w) { a.transform()->SetParent(w.elsewhere->transform(), true); },
         [&](World& w) {
             if (alive(w.actorObject)) {
                 EXPECT_EQ(w.actorObject->transform()->parent(), w.elsewhere->transform());
             }
         }},
        {"re-parent, keeping the local pose",
         [](Meddler& a, World& w) { a.transform()->SetParent(w.elsewhere->transform(), false); },
         [](World&) {}},
        {"become a root", [](Meddler& a, World&) { a.transform()->SetParent(nullptr); },
         [&](World& w) {
             if (alive(w.actorObject)) {
                 EXPECT_EQ(w.actorObject->transform()->parent(), nullptr);
             }
         }},
        {"adopt another root",
         [](Meddler& a, World& w) {
             // An object that is being destroyed may not take in new children, and SetParent
             // throws in that case. The exception is caught by the expectation, inside the hook,
             // so it does not pass through the engine.
             if (a.gameObject()->IsBeingDestroyed()) {
                 EXPECT_THROW(w.elsewhere->transform()->SetParent(a.transform()),
                              InvalidOperationError);
             } else {
                 w.elsewhere->transform()->SetParent(a.transform());
             }
         },
         [](World&) {}},
        {"reorder its siblings",
         [](Meddler& a, World& w) {
             a.transform()->SetAsLastSibling();
             // The parent has at most two children here, so 7 lies past the end and has to be
             // accepted as an index.
             w.sibling->transform()->SetSiblingIndex(7);
             w.elsewhere->transform()->SetAsFirstSibling();
         },
         [](World&) {}},
        {"deactivate itself", [](Meddler& a, World&) { a.gameObject()->SetActive(false); },
         [&](World& w) {
             if (alive(w.actorObject)) {
                 EXPECT_FALSE(w.actorObject->activeSelf());
             }
         }},
        {"deactivate its parent", [](Meddler&, World& w) { w.parent->SetActive(false); },
         [&](World& w) {
             if (alive(w.actorObject)) {
                 EXPECT_FALSE(w.actorObject->activeInHierarchy());
             }
         }},
        {"deactivate and reactivate itself",
         [](Meddler& a, World&) {
             a.gameObject()->SetActive(false);
             a.gameObject()->SetActive(true);
         },
         [](World&) {}},
        {"disable itself", [](Meddler& a, World&) { a.SetEnabled(false); },
         [](World& w) { EXPECT_FALSE(w.actor->enabled()); }},
        {"disable and re-enable itself",
         [](Meddler& a, World&) {
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         [](World&) {}},
        {"unsubscribe everything",
         [](Meddler&, World& w) {
             // The setup adds Pokes twice and each Remove takes away one entry, so both calls are
             // needed for the check below. From the "event" place this changes the event's list
             // while it is being invoked.
             w.poked.Remove(&Pokes);
             w.poked.Remove(&Pokes);
             Engine::RemoveStageHandler(w.stageHandler);
             w.tick.Stop();
         },
         [](World& w) {
             // The actor's own listener may still be on the event, but only Pokes changes this
             // number.
             int pokes = w.pokes;
             w.poked();
             EXPECT_EQ(w.pokes, pokes);
             EXPECT_FALSE(w.tick.IsRunning());
         }},
    };

    struct Place {
        // Has to be the exact text that is passed to Reach, otherwise the action never runs and
        // the count of 1 below fails.
        const char* hook;
        std::function<void(World&)> reach;
        // Takes the hook's text unless a row gives its own, as rows do where one hook is reached
        // in a second way.
        const char* name = hook;
    };
    // An empty reach function means that the frames run afterwards get to the place by themselves.
    // The others trigger it directly, before those frames.
    const Place places[] = {
        {"Awake", [](World& w) { w.actorObject->SetActive(true); }},
        {"OnEnable", [](World& w) { w.actorObject->SetActive(true); }},
        {"Start", [](World&) {}},
        {"Update", [](World&) {}},
        {"LateUpdate", [](World&) {}},
        {"FixedUpdate", [](World&) {}},
        {"OnDisable", [](World& w) { w.actor->SetEnabled(false); }},
        {"OnDisable", [](World& w) { w.parent->SetActive(false); },
         "OnDisable, its parent deactivated"},
        {"OnDisable", [](World& w) { Object::DestroyImmediate(w.parent.Get()); },
         "OnDisable, its parent destroyed"},
        {"OnDestroy", [](World& w) { Object::DestroyImmediate(w.actorObject.Get()); }},
        {"OnDestroy", [](World& w) { Object::DestroyImmediate(w.actor.Get()); },
         "OnDestroy of the component alone"},
        {"OnApplicationFocus", [](World&) { Engine::SetFocus(false); }},
        {"OnApplicationPause", [](World&) { Engine::SetPaused(true); }},
        {"OnLowMemory", [](World&) { Engine::NotifyLowMemory(); }},
        {"OnApplicationQuit", [](World&) { Engine::Shutdown(); }},
        {"message", [](World& w) { w.parent->BroadcastMessage("Act"); }},
        {"routine", [](World&) {}},
        {"end-of-frame routine", [](World&) {}},
        {"event", [](World& w) { w.poked(); }},
        {"stage handler", [](World&) {}},
        {"scene loaded", [](World&) { SceneManager::LoadScene("extra", LoadSceneMode::Additive); }},
    };

    for (const Place& place : places) {
        for (const Action& action : actions) {
            SCOPED_TRACE(Format("{} from {}", action.name, place.name));
            World w;
            g_World = &w;
            w.scene = SceneManager::CreateScene(Format("{} {}", place.name, action.name));
            w.parent = GameObject::Create("parent", w.scene.Get());
            w.actorObject = GameObject::Create("actor", w.scene.Get());
            w.sibling = GameObject::Create("sibling", w.scene.Get());
            w.elsewhere = GameObject::Create("elsewhere", w.scene.Get());
            w.actorObject->transform()->SetParent(w.parent->transform());
            w.sibling->transform()->SetParent(w.parent->transform());
            w.bystander = w.sibling->AddComponent<ReentryBystander>();
            w.tick = w.bystander->StartRoutine(w.bystander->Tick());
            w.poked.Add(&Pokes);
            w.poked.Add(&Pokes);

            // Made inactive before the components are added, so that Awake and OnEnable wait until
            // the actor has its place and action.
            w.actorObject->SetActive(false);
            w.witnesses[0] = w.actorObject->AddComponent<ReentryWitness>();
            w.actor = w.actorObject->AddComponent<Meddler>();
            w.witnesses[1] = w.actorObject->AddComponent<ReentryWitness>();
            w.actor->actIn = place.hook;
            w.actor->action = [&](Meddler& a) { action.act(a, w); };
            // Unlike a Ref, the handle tests as false once the actor is destroyed, so the
            // listeners below can outlive it without calling it.
            Handle<Meddler> actor(w.actor.Get());
            w.poked.Add([actor] {
                if (actor) {
                    actor->Reach("event");
                }
            });
            // It reads what it captured after the call that may have removed it.
            w.stageHandler = Engine::AddStageHandler(FrameStage::LateUpdates, [actor] {
                if (actor) {
                    actor->Reach("stage handler");
                }
                // Asked again because the call above may have destroyed the actor.
                if (actor) {
                    ++g_World->stageCalls;
                }
            });
            int loaded = 0;
            // The counter is captured by reference, so this listener has to be removed before the
            // case ends.
            SceneManager::sceneLoaded.Add([actor, &loaded](Scene*, LoadSceneMode) {
                ++loaded;
                if (actor) {
                    actor->Reach("scene loaded");
                }
            });
            // For these two hooks the activation is itself the trigger and is left to the reach
            // function. In the other cases the object wakes here, where its hooks do not match the
            // chosen place, and the two routines are started. The string views compare the text,
            // not the pointers.
            if (std::string_view(place.hook) != "Awake" &&
                std::string_view(place.hook) != "OnEnable") {
                w.actorObject->SetActive(true);
                w.actor->StartRoutine(w.actor->Later());
                w.actor->StartRoutine(w.actor->AtEndOfFrame());
            }

            place.reach(w);
            // Gives the delayed destruction and the waits of both routines time to take place
            // before anything is checked.
            Frames(3, 0.05);
            // Pokes the event again after the changes, to see that listeners on a destroyed actor
            // stay quiet.
            w.poked();
            ExpectConsistentWorld();
            // Exactly 1 shows both that the place was really reached and that the action did not
            // run twice.
            EXPECT_EQ(w.actor->acted, 1);
            EXPECT_EQ(w.actor->callsOnceDestroyed, 0);
            for (const Ref<ReentryWitness>& witness : w.witnesses) {
                EXPECT_EQ(witness->wokenWhileDying, 0);
                // A witness that is still enabled must have been updated in the current frame. An
                // action that upset the engine's list of updates would leave an older number here.
                if (witness->IsAlive() && witness->isActiveAndEnabled()) {
                    EXPECT_EQ(witness->lastUpdate, Time::frameCount()) << "it stopped running";
                }
            }
            if (w.actor->IsAlive() && w.actor->isActiveAndEnabled()) {
                EXPECT_EQ(w.actor->lastUpdate, Time::frameCount()) << "it stopped running";
            }
            action.check(w);
            EXPECT_THAT(TakeErrors(), IsEmpty());

            // What the case left goes, and so do its listeners.
            Engine::RemoveStageHandler(w.stageHandler);
            SceneManager::sceneLoaded.Clear();
            // Goes from the last scene to the first: with two scenes the index is 1, then 0. A
            // scene that leaves the list then does not shift those still to be visited.
            for (int i = SceneManager::sceneCount(); i-- > 0;) {
                SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(i));
            }
            Frame();
            ExpectConsistentWorld();
            // Reset only after the last frame, just before the world that it points to goes out of
            // scope.
            g_World = nullptr;
        }
    }
}

} // namespace
} // namespace Vantor
