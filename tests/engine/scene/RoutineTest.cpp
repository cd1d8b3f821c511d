/*
 * Drives coroutines through the engine's frame loop on a manual clock and checks in which frame,
 * and in which part of it, each one resumes. Small routine bodies call Say, which records a text
 * with the frame number and the current stage letter in g_Trace, and the tests compare that trace
 * with an exact list. FrameGuard locals count destroyed coroutine frames in g_Freed, which tells a
 * routine that was stopped from one that is merely still waiting. The trace, letter and count are
 * globals: SetUp resets them, and tests with several phases clear them again midway.
 */
#include "engine/scene/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What happened, as "what@frame" and a letter for the part of the frame: '-' between frames,
/// 'R' in the Routines stage, 'E' in the EndOfFrame stage, 'U' in updates, 'L' in late updates.
std::vector<std::string> g_Trace;
char g_Stage = '-';

// A call with "b" in the Routines stage of frame 2 records "b@2R".
void Say(const std::string& what) {
    g_Trace.push_back(what + "@" + std::to_string(Time::frameCount()) + g_Stage);
}

/// Counts the frames whose locals were destroyed.
int g_Freed = 0;
// As a local of a routine it lives in the coroutine's frame, so its destructor runs when the body
// ends or when the suspended frame is destroyed. A routine that only waits leaves the count
// unchanged.
struct FrameGuard {
    ~FrameGuard() { ++g_Freed; }
};

class RoutineHost : public Behaviour {
public:
    static void Describe(TypeBuilder<RoutineHost>& type) { type.Base<Behaviour>(); }
    // May stay empty, in which case Update does nothing. Tests set it to run code from inside an
    // update hook.
    std::function<void(RoutineHost&)> onUpdate;
    int value = 7;

    /// A member routine: it reads this component after every wait.
    Routine ReadValue(int frames, int* seen) {
        for (int i = 0; i < frames; ++i) {
            // The coroutine's frame holds only a pointer to this component, so the read after the
            // wait is valid only while something keeps the component's memory.
            co_await NextFrame();
            *seen = value;
        }
    }

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate(*this);
        }
    }
};

class RoutineTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<RoutineHost>();
        g_Trace.clear();
        g_Stage = '-';
        g_Freed = 0;
        // The parts of the frame, marked by handlers of the stages around the two that resume
        // routines.
        static bool marked = false;
        // The fixture is set up anew for each test but the stage handlers are added once per
        // process. They capture only a letter and write a global, so they do not depend on the
        // fixture that added them.
        if (!marked) {
            marked = true;
            auto mark = [](FrameStage stage, char letter) {
                Engine::AddStageHandler(stage, [letter] { g_Stage = letter; });
            };
            // A letter names what follows its handler. Input's handler sets 'U', which the update
            // hooks then see; the handler of Updates sets 'R' for the routines resumed next.
            mark(FrameStage::Input, 'U');
            mark(FrameStage::Updates, 'R');
            mark(FrameStage::Tweens, 'L');
            mark(FrameStage::Render, 'E');
            mark(FrameStage::DeferredDestroys, '-');
        }
        object = GameObject::Create("host");
        host = object->AddComponent<RoutineHost>();
    }
    void TearDown() override {
        object.Reset(); // So that the quit frees it.
        SceneTest::TearDown();
    }

    Ref<GameObject> object;
    // Not an owner: it is usable only as long as the object's component exists.
    RoutineHost* host = nullptr;
};

// Works for anything that can be awaited. The wait is taken by value so that it lives in the
// coroutine's frame, and is then moved into the await.
template <class Wait>
Routine AroundWait(Wait wait) {
    Say("a");
    co_await std::move(wait);
    Say("b");
}

// With zero frames it never suspends and ends inside the call that starts it.
Routine Inner(int frames) {
    Say("i");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    Say("j");
}

Routine InnerAtEndOfFrame() {
    Say("i");
    co_await EndOfFrame();
    Say("j");
}

// Takes the inner routine itself, not a handle, so the await both starts it and owns it.
Routine Outer(Routine inner) {
    Say("a");
    co_await std::move(inner);
    Say("b");
}

TEST_F(RoutineTest, EachWaitResumesInItsStage) {
    struct Case {
        const char* name;
        float timeScale;
        // A factory, so that the routine and its wait are made only after the clock has been reset
        // and scaled for the case.
        std::function<Routine()> make;
        std::vector<std::string> trace;
    };
    // With 0.1 s a frame, Seconds(0.25f) is still short at 0.2 and passes at 0.3, in frame 3. At
    // half speed each frame adds 0.05, so 0.22 is first passed at 0.25, in frame 5, while
    // RealSeconds ignores the scale. A wait of zero or less still costs a frame, but a condition
    // that already holds, a null operation and an empty handle do not suspend at all, so their "b"
    // comes in frame 0.
    const Case cases[] = {
        {"next frame", 1, [] { return AroundWait(NextFrame()); }, {"a@0-", "b@1R"}},
        {"end of frame", 1, [] { return AroundWait(EndOfFrame()); }, {"a@0-", "b@1E"}},
        {"seconds", 1, [] { return AroundWait(Seconds(0.25f)); }, {"a@0-", "b@3R"}},
        {"scaled seconds", 0.5f, [] { return AroundWait(Seconds(0.22f)); }, {"a@0-", "b@5R"}},
        {"zero seconds", 1, [] { return AroundWait(Seconds(0)); }, {"a@0-", "b@1R"}},
        {"negative seconds", 1, [] { return AroundWait(Seconds(-1)); }, {"a@0-", "b@1R"}},
        {"real seconds", 0.5f, [] { return AroundWait(RealSeconds(0.25f)); }, {"a@0-", "b@3R"}},
        {"real seconds, paused",
         0,
         [] { return AroundWait(RealSeconds(0.25f)); },
         {"a@0-", "b@3R"}},
        {"paused seconds", 0, [] { return AroundWait(Seconds(0.01f)); }, {"a@0-"}},
        {"until",
         1,
         [] { return AroundWait(WaitUntil([] { return Time::frameCount() >= 2; })); },
         {"a@0-", "b@2R"}},
        {"until, already true",
         1,
         [] { return AroundWait(WaitUntil([] { return true; })); },
         {"a@0-", "b@0-"}},
        {"while",
         1,
         [] { return AroundWait(WaitWhile([] { return Time::frameCount() < 3; })); },
         {"a@0-", "b@3R"}},
        {"nested", 1, [] { return Outer(Inner(2)); }, {"a@0-", "i@0-", "j@2R", "b@2R"}},
        {"nested, ends at once",
         1,
         [] { return Outer(Inner(0)); },
         {"a@0-", "i@0-", "j@0-", "b@0-"}},
        {"nested, end of frame",
         1,
         [] { return Outer(InnerAtEndOfFrame()); },
         {"a@0-", "i@0-", "j@1E", "b@1E"}},
        {"no operation",
         1,
         [] { return AroundWait(static_cast<AsyncOperation*>(nullptr)); },
         {"a@0-", "b@0-"}},
        {"empty handle", 1, [] { return AroundWait(RoutineHandle()); }, {"a@0-", "b@0-"}},
    };
    for (const Case& c : cases) {
        g_Trace.clear();
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        host->StartRoutine(c.make());
        Frames(6, 0.1);
        // The paused case still waits after its six frames and must not resume during the next
        // case, when time runs again.
        host->StopAllRoutines();
        EXPECT_EQ(g_Trace, c.trace) << c.name;
    }
    EXPECT_THAT(errors, IsEmpty());
}

// The Routines stage of frame 1 comes after the update that starts the routine, yet must not
// resume it: the wait counts from the frame in which it began.
TEST_F(RoutineTest, StartedInAHookItWaitsForTheNextFrame) {
    host->onUpdate = [](RoutineHost& self) {
        if (Time::frameCount() == 1) {
            self.StartRoutine(AroundWait(NextFrame()));
        }
    };
    Frames(3);
    EXPECT_THAT(g_Trace, ElementsAre("a@1U", "b@2R"));
}

TEST_F(RoutineTest, AnOperationResumesItOnceDone) {
    SceneManager::SetBuildScenes({"scenes/next.scene"});
    Ref<AsyncOperation> load = SceneManager::LoadSceneAsync(0, LoadSceneMode::Additive);
    // Holds the load back, so the operation stays unfinished for as many frames as the test wants.
    load->allowSceneActivation = false;
    host->StartRoutine(AroundWait(load));
    Frames(3);
    EXPECT_THAT(g_Trace, ElementsAre("a@0-"));
    load->allowSceneActivation = true;
    // The load finishes in frame 4 early enough for that frame's Routines stage to resume the
    // waiter.
    Frame();
    EXPECT_THAT(g_Trace, ElementsAre("a@0-", "b@4R"));
}

// Takes a handle to a routine started elsewhere, so it waits for the end without owning it. The
// name is a copy, since a reference could dangle once the starting call returns.
Routine WaitForHandle(std::string name, RoutineHandle handle) {
    co_await handle;
    Say(name);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsForItsEnd) {
    RoutineHandle inner = host->StartRoutine(Inner(2));
    host->StartRoutine(WaitForHandle("first", inner));
    RoutineHandle second = host->StartRoutine(WaitForHandle("second", inner));
    RoutineHandle third = host->StartRoutine(WaitForHandle("third", inner));
    // Stopping one that waits takes it off: it is not resumed later.
    third.Stop();
    // The inner routine ends in frame 2 and its waiters resume in that same stage, in the order in
    // which they began to wait.
    Frames(3);
    EXPECT_THAT(g_Trace, ElementsAre("i@0-", "j@2R", "first@2R", "second@2R"));

    // One that has ended is not waited for; stopping the awaited one resumes those that wait.
    g_Trace.clear();
    host->StartRoutine(WaitForHandle("ended", inner));
    RoutineHandle forever = host->StartRoutine(Inner(1000));
    host->StartRoutine(WaitForHandle("after stop", forever));
    // The waiter is not resumed inside this call: its text appears in the Routines stage of the
    // next frame, as "after stop@4R".
    host->StopRoutine(forever);
    Frame();
    EXPECT_THAT(g_Trace, ElementsAre("ended@3-", "i@3-", "after stop@4R"));
}

// Never ends by itself, so its guard is counted only when something stops it.
Routine HoldFrames() {
    FrameGuard guard;
    while (true) {
        co_await NextFrame();
    }
}

// The inner routine is a temporary that the await takes over, so stopping this one destroys both
// frames and counts two guards.
Routine OwnsInner() {
    FrameGuard guard;
    co_await HoldFrames();
}

Routine AwaitsHandle(RoutineHandle awaited) {
    FrameGuard guard;
    co_await awaited;
}

TEST_F(RoutineTest, StoppingACallerStopsTheRoutineItOwnsButNotOneItAwaits) {
    g_Freed = 0;
    RoutineHandle owner = host->StartRoutine(OwnsInner());
    // The owned inner routine counts as running too, hence two for one start.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 2u);
    owner.Stop();
    EXPECT_EQ(g_Freed, 2);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);

    g_Freed = 0;
    RoutineHandle awaited = host->StartRoutine(HoldFrames());
    RoutineHandle waiter = host->StartRoutine(AwaitsHandle(awaited));
    waiter.Stop();
    Frame();
    // Only the waiter's guard has gone. The routine behind the handle was started on its own and
    // goes on.
    EXPECT_EQ(g_Freed, 1);
    EXPECT_TRUE(awaited.IsRunning());
}

/// Stops itself in one of several ways after a frame, says what it does next, and then waits.
Routine StopsItself(std::function<void()> stop) {
    FrameGuard guard;
    co_await NextFrame();
    stop();
    Say("ran on");
    // The condition is already true, so this would normally go straight on. After a stop, though,
    // the await itself is where the routine ends, even when there is nothing to wait for.
    co_await WaitUntil([] { return true; });
    Say("past its next wait");
    co_await Inner(0);
    Say("past the one after");
}

// The body is still executing when the stop arrives, so its frame cannot be destroyed there and
// then. It runs to its next await, which is why "ran on" is expected and the later texts are not.
TEST_F(RoutineTest, ARoutineStoppedFromInsideItselfRunsOnToItsNextWait) {
    struct Case {
        const char* name;
        std::function<void(RoutineHost&, RoutineHandle&)> stop;
    };
    const Case cases[] = {
        {"its handle", [](RoutineHost&, RoutineHandle& self) { self.Stop(); }},
        {"its host", [](RoutineHost& h, RoutineHandle& self) { h.StopRoutine(self); }},
        {"all of its host's", [](RoutineHost& h, RoutineHandle&) { h.StopAllRoutines(); }},
        {"its host destroyed",
         [](RoutineHost& h, RoutineHandle&) { Object::DestroyImmediate(&h); }},
        {"its object destroyed",
         [](RoutineHost& h, RoutineHandle&) { Object::DestroyImmediate(h.gameObject()); }},
        {"its object deactivated",
         [](RoutineHost& h, RoutineHandle&) { h.gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        // This reference keeps the object's memory valid through the cases that destroy it, so
        // that the cleanup at the end of the loop can still use the pointer.
        auto target = GameObject::Create(c.name);
        auto* self = target->AddComponent<RoutineHost>();
        RoutineHandle handle;
        g_Freed = 0;
        Time::Reset();
        // The lambda captures the handle by reference because the handle is assigned only when
        // StartRoutine returns. The body calls it after one frame, when the handle is set.
        handle = self->StartRoutine(StopsItself([&] { c.stop(*self, handle); }));
        g_Trace.clear();
        Frames(3);
        EXPECT_THAT(g_Trace, ElementsAre("ran on@1R")) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        EXPECT_EQ(g_Freed, 1) << c.name;
        Object::DestroyImmediate(target.Get());
    }
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    EXPECT_THAT(errors, IsEmpty());
}

Routine HoldThenSay(std::string name) {
    FrameGuard guard;
    while (true) {
        co_await NextFrame();
        Say(name);
    }
}

// A tick count of 2 means the routine survived, 1 that it ran until the deferred destruction at
// the end of the next frame, and 0 (also written as false) that it stopped at once. Disabling the
// behaviour alone is the one case that leaves it running.
TEST_F(RoutineTest, RoutinesStopWithTheirHostButNotWithADisabledBehaviour) {
    struct Case {
        const char* name;
        std::function<void(RoutineHost&)> act;
        size_t ticks; ///< Resumes in the next two frames.
    };
    const Case cases[] = {
        {"host destroyed", [](RoutineHost& h) { Object::DestroyImmediate(&h); }, 0},
        {"host destroyed at the end of the frame", [](RoutineHost& h) { Object::Destroy(&h); }, 1},
        {"object destroyed", [](RoutineHost& h) { Object::DestroyImmediate(h.gameObject()); },
         false},
        {"parent destroyed",
         [](RoutineHost& h) { Object::DestroyImmediate(h.transform()->parent()->gameObject()); },
         false},
        {"object deactivated", [](RoutineHost& h) { h.gameObject()->SetActive(false); }, false},
        {"parent deactivated",
         [](RoutineHost& h) { h.transform()->parent()->gameObject()->SetActive(false); }, false},
        {"deactivated while disabled",
         [](RoutineHost& h) {
             h.SetEnabled(false);
             h.gameObject()->SetActive(false);
         },
         false},
        {"moved under an inactive parent",
         [](RoutineHost& h) {
             auto away = GameObject::Create("away");
             away->SetActive(false);
             h.transform()->SetParent(away->transform());
         },
         false},
        {"scene unloaded",
         [](RoutineHost& h) { SceneManager::UnloadSceneAsync(h.gameObject()->scene()); }, false},
        {"behaviour disabled", [](RoutineHost& h) { h.SetEnabled(false); }, 2},
    };
    for (const Case& c : cases) {
        Ref<Scene> scene(SceneManager::CreateScene(c.name));
        auto parent = GameObject::Create("parent", scene.Get());
        auto child = GameObject::Create("child", scene.Get());
        child->transform()->SetParent(parent->transform());
        auto* target = child->AddComponent<RoutineHost>();
        g_Freed = 0;
        target->StartRoutine(HoldThenSay("tick"));
        // Lets the routine resume once before the action, so that it is stopped in the middle of
        // its loop and not at its first wait.
        Frame();
        g_Trace.clear();
        c.act(*target);
        Frames(2);
        EXPECT_EQ(g_Trace.size(), c.ticks) << c.name;
        EXPECT_EQ(g_Freed, c.ticks == 2 ? 0 : 1) << c.name;
        // Ends the survivor as well, so the count is 1 in every case. A count of 2 would mean that
        // a frame was destroyed twice.
        SceneManager::UnloadSceneAsync(scene.Get());
        EXPECT_EQ(g_Freed, 1) << c.name;
    }
    EXPECT_THAT(errors, IsEmpty());
}

Routine DestroysAnother(RoutineHost* other) {
    co_await NextFrame();
    Object::DestroyImmediate(other->gameObject());
    Say("destroyed");
}

// Both victims are due in frame 1, one in the same stage as the routine that destroys their host
// and one at the end of the frame. Neither may resume, though the destruction happens while
// routines are being resumed.
TEST_F(RoutineTest, AHostDestroyedWhileItsRoutinesWaitFreesTheirFrames) {
    auto otherObject = GameObject::Create("other");
    auto* other = otherObject->AddComponent<RoutineHost>();
    g_Freed = 0;
    host->StartRoutine(DestroysAnother(other));
    RoutineHandle waiting = other->StartRoutine(HoldThenSay("other"));
    RoutineHandle atEnd = other->StartRoutine(AroundWait(EndOfFrame()));
    // Drops the test's own reference, so the test does not keep the object alive past its
    // destruction.
    otherObject.Reset();
    Frames(3);
    EXPECT_THAT(g_Trace, ElementsAre("a@0-", "destroyed@1R"));
    EXPECT_EQ(g_Freed, 1);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(atEnd.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

// With zero frames the error is raised inside the starting call, otherwise in a Routines stage.
Routine Fails(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    throw ArgumentError(name);
}

TEST_F(RoutineTest, AnErrorEndsThatRoutineAlone) {
    int updates = 0;
    host->onUpdate = [&](RoutineHost&) { ++updates; };
    g_Freed = 0;
    RoutineHandle survivor = host->StartRoutine(HoldThenSay("tick"));
    RoutineHandle failing = host->StartRoutine(Fails("later", 1));
    RoutineHandle atOnce = host->StartRoutine(Fails("at once", 0));
    host->StartRoutine(Outer(Fails("nested", 1)));
    bool raise = false;
    // The condition is first tested while the flag is still false, so the routine does suspend.
    // The flag is raised after the start, and the error then comes from the scheduler's later test
    // of the condition, not from the body.
    host->StartRoutine(AroundWait(WaitUntil([&]() -> bool {
        if (raise) {
            throw ArgumentError("in a test");
        }
        return false;
    })));
    raise = true;
    Frames(2);

    EXPECT_TRUE(survivor.IsRunning());
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_FALSE(atOnce.IsRunning());
    // Updates of the host go on in both frames despite the errors.
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(g_Trace, ElementsAre("a@0-", "a@0-", "tick@1R", "b@1R", "tick@2R"));
    ASSERT_EQ(errors.size(), 4u);
    for (const Testing::LoggedError& error : errors) {
        EXPECT_EQ(error.type, LogType::Exception);
        EXPECT_EQ(error.context, host);
    }
    // "at once" was logged during its start, before any frame. The other three follow in frame 1,
    // in the order in which their routines were started.
    EXPECT_THAT(TakeErrors(), ElementsAre("ArgumentError: at once", "ArgumentError: later",
                                          "ArgumentError: nested", "ArgumentError: in a test"));
}

// Takes a pointer because the handle does not exist until the start returns. The wait for a frame
// gives the caller time to store it, and the handle must outlive the routine.
Routine WaitsForItself(RoutineHandle* self) {
    co_await NextFrame();
    try {
        co_await *self;
    } catch (const InvalidOperationError& error) {
        Say(error.Message());
    }
}

Routine WaitsForHandle(RoutineHandle* other) {
    co_await NextFrame();
    try {
        co_await *other;
    } catch (const InvalidOperationError& error) {
        Say(error.Message());
    }
}

// In frame 1 the first routine waits for the second, which is allowed. When the second then tries
// to wait for the first, that would close a circle, so the error is raised at its await, where the
// body can catch it.
TEST_F(RoutineTest, WaitingForItselfIsAnErrorInsideTheRoutine) {
    RoutineHandle self;
    self = host->StartRoutine(WaitsForItself(&self));
    RoutineHandle first;
    RoutineHandle second;
    first = host->StartRoutine(WaitsForHandle(&second));
    second = host->StartRoutine(WaitsForHandle(&first));
    Frame();
    EXPECT_THAT(g_Trace, ElementsAre("a routine cannot wait for itself@1R",
                                     "a routine cannot wait for one that waits for it@1R"));
    // The second gave up waiting and ended, which resumed the first in the same stage.
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RoutineTest, StartingIsRefusedWhereItCouldNeverRun) {
    auto inactive = GameObject::Create("inactive");
    auto* sleeping = inactive->AddComponent<RoutineHost>();
    inactive->SetActive(false);
    auto doomed = GameObject::Create("doomed");
    auto* gone = doomed->AddComponent<RoutineHost>();
    // The component is still reachable through this pointer because the test's reference to its
    // object keeps the memory.
    Object::DestroyImmediate(doomed.Get());
    auto* disabled = GameObject::Create("disabled")->AddComponent<RoutineHost>();
    disabled->SetEnabled(false);

    EXPECT_THROW(sleeping->StartRoutine(AroundWait(NextFrame())), InvalidOperationError);
    EXPECT_THROW(gone->StartRoutine(AroundWait(NextFrame())), InvalidOperationError);
    EXPECT_THROW(host->StartRoutine(Routine()), ArgumentError);
    EXPECT_THROW(host->StartRoutine(Ref<RoutineTask>()), ArgumentNullError);
    // A disabled behaviour on an active object may start routines.
    RoutineHandle started = disabled->StartRoutine(AroundWait(NextFrame()));
    EXPECT_THROW(host->StartRoutine(Ref<RoutineTask>(started.Task())), InvalidOperationError);
    // A host may stop only its own routines, and the refused call must leave the routine running.
    EXPECT_THROW(host->StopRoutine(started), ArgumentError);
    EXPECT_TRUE(started.IsRunning());
    // Only the starts that went through ran their bodies.
    EXPECT_THAT(g_Trace, ElementsAre("a@0-"));
}

/// A body that is not C++, as the script host writes one: it steps through a list of waits.
class ScriptedTask : public RoutineTask {
public:
    std::vector<std::function<void(RoutineTask&)>> steps;
    int discards = 0;

protected:
    // Returns false once the steps are used up, which ends the task, and true to wait again. A
    // step may name a wait through the task it is given; one that names none waits for the next
    // frame.
    bool Resume() override {
        Say("step " + std::to_string(m_Next));
        if (m_Next == steps.size()) {
            return false;
        }
        // The index moves on before the step runs, so the next resume takes the following step.
        steps[m_Next++](*this);
        return true;
    }
    // Counted to check that the task is told to let go of its body exactly once, whether it ended
    // or was stopped.
    void Discard() noexcept override { ++discards; }

private:
    size_t m_Next = 0;
};

// Step 1 runs at 0.1 s and waits 0.25 s, so it is due at 0.35 and step 2 runs in frame 4, at 0.4.
// The operation is finished by hand before frame 5, which brings step 3. The inner routine ended
// in frame 3, so waiting for it costs nothing and step 4 follows in the same stage. Step 5 comes
// at the end of that frame and finds no step left.
TEST_F(RoutineTest, ATaskWithAScriptBodyWaitsTheSameWay) {
    auto load = MakeRef<AsyncOperation>();
    RoutineHandle inner = host->StartRoutine(Inner(3));
    auto task = MakeRef<ScriptedTask>();
    task->steps = {
        [](RoutineTask&) {}, // A bare yield: one frame.
        [](RoutineTask& self) { self.WaitSeconds(0.25f); },
        [&](RoutineTask& self) { self.WaitOperation(load.Get()); },
        [&](RoutineTask& self) { self.WaitRoutine(inner.Task()); },
        [](RoutineTask& self) { self.WaitEndOfFrame(); },
    };
    // A task that no component hosts, as the player's script coroutine.
    RoutineHandle handle = RoutineScheduler::Start(task, nullptr);
    EXPECT_EQ(task->Waiting(), RoutineWait::NextFrame);
    EXPECT_EQ(task->Host(), nullptr);
    Frames(4, 0.1);
    load->Finish();
    Frames(2, 0.1);
    EXPECT_THAT(g_Trace, ElementsAre("i@0-", "step 0@0-", "step 1@1R", "j@3R", "step 2@4R",
                                     "step 3@5R", "step 4@5R", "step 5@5E"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(task->discards, 1);
    // Naming a wait outside the body is refused.
    EXPECT_THROW(task->WaitNextFrame(), InvalidOperationError);

    auto stopped = MakeRef<ScriptedTask>();
    stopped->steps = {[](RoutineTask&) {}};
    RoutineScheduler::Start(stopped, host).Stop();
    // A second handle to the same task, already stopped: this stop must not discard the body
    // again.
    RoutineHandle(stopped).Stop();
    EXPECT_EQ(stopped->discards, 1);
}

TEST_F(RoutineTest, AMemberRoutineKeepsItsObjectsMemoryOnAnotherHost) {
    auto ownerObject = GameObject::Create("owner");
    RoutineHost* owner = ownerObject->AddComponent<RoutineHost>();
    owner->value = 42;
    int seen = 0;
    // The body belongs to one component but is hosted by another, so destroying its owner does not
    // stop it.
    host->StartRoutine(owner->ReadValue(3, &seen));
    Frame();
    EXPECT_EQ(seen, 42);
    Object::DestroyImmediate(ownerObject.Get());
    // With the test's last reference gone, the routine itself must keep the memory that its two
    // remaining reads use.
    ownerObject.Reset();
    Frames(2);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, ShutdownStopsEveryRoutine) {
    g_Freed = 0;
    host->StartRoutine(HoldFrames());
    RoutineScheduler::Start(HoldFrames(), nullptr);
    RoutineHandle waiter = RoutineScheduler::Start(
        AwaitsHandle(RoutineScheduler::Start(HoldFrames(), nullptr)), nullptr);
    Frame();
    Engine::Shutdown();
    // Three endless routines and the one that awaits the third of them, hosted or not.
    EXPECT_EQ(g_Freed, 4);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    EXPECT_FALSE(waiter.IsRunning());
}

// Has no guard, so only the two routines it starts are counted.
Routine StartsAndStopsOthers(RoutineHost* self) {
    // Both others begin their waits before this routine does, so they also resume before it in
    // each frame.
    RoutineHandle a = self->StartRoutine(HoldThenSay("a"));
    RoutineHandle b = self->StartRoutine(HoldThenSay("b"));
    co_await NextFrame();
    Say("stop a");
    a.Stop();
    co_await NextFrame();
    Say("stop all");
    // This includes the calling routine, which still runs on to the await below and ends there.
    self->StopAllRoutines();
    co_await NextFrame();
    Say("never");
}

TEST_F(RoutineTest, ARoutineStartsAndStopsOthersFromItsBody) {
    g_Freed = 0;
    host->StartRoutine(StartsAndStopsOthers(host));
    Frames(4);
    EXPECT_THAT(g_Trace, ElementsAre("a@1R", "b@1R", "stop a@1R", "b@2R", "stop all@2R"));
    EXPECT_EQ(g_Freed, 2);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, ScriptsStopRoutinesThroughTheirHandlesOrTheirHost) {
    RegisterCoreTypes();
    RoutineHandle one = host->StartRoutine(HoldFrames());
    host->StartRoutine(HoldFrames());
    host->StartRoutine(HoldFrames());
    LuaState lua;
    lua.Create();
    // Passed as its base type, yet the script calls a method that belongs to behaviours.
    lua.SetGlobal("host", static_cast<Component*>(host));
    lua.SetGlobal("one", one);
    // The last call stops a routine that has already ended, which must do nothing.
    lua.Run(R"lua(
        assert(one.isRunning)
        host:StopRoutine(one)
        assert(not one.isRunning)
        host:StopAllRoutines()
        one:Stop()
    )lua",
            "stops");
    EXPECT_EQ(g_Freed, 3);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    lua.Close();
}

} // namespace
} // namespace Vantor
