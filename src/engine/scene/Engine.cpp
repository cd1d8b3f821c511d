/*
 * Drives frames from one process-wide state: lists of components by hook, handler lists by stage,
 * idle work and the quit flags. Components join and leave their lists through Schedule and
 * ScheduleStart, and Step walks those lists in turn with the stage handlers, after Start has
 * loaded the first scene. Lists may change while they are walked: a removal only marks or blanks
 * its entry, and cleaning up waits until no walk is running. Shutdown broadcasts the quit, tears
 * down scenes and loose objects and clears the quit flags, while registered handlers and start-up
 * hooks stay for a later Start.
 */
#include "engine/scene/Engine.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Vantor {

Event<void()> Engine::lowMemory;
Event<void()> Engine::quitting;

namespace {

/// Components on one hook's list. Removal leaves a hole that a later compaction closes, so that
/// order is kept and a walk in progress is not disturbed.
struct HookList {
    // A listed component stores its index here in a slot of its own, so removal needs no search. A
    // null entry is a hole.
    std::vector<Component*> items;
    size_t holes = 0;
    int walking = 0;
};

struct StageHandler {
    int id;
    std::function<void()> handler;
    bool removed = false;
};

/// One stage's handlers. Each is boxed, so that one added during a walk never moves the one
/// running; a removed one is dropped once no walk is in progress.
struct StageList {
    std::vector<std::unique_ptr<StageHandler>> items;
    size_t removed = 0;
    int walking = 0;
};

struct IdleHandler {
    int id;
    std::function<bool()> handler;
    bool removed = false;
    bool more = false;
};

struct EngineState {
    HookList hooks[static_cast<int>(Hook::Count)];
    HookList starts;
    StageList stages[static_cast<int>(FrameStage::Count)];
    std::vector<std::unique_ptr<IdleHandler>> idle;
    int idleWalking = 0;
    std::vector<std::function<void()>> startupHooks[2];
    std::unordered_map<std::type_index, uint8_t> missingHooks;
    // Shared by stage and idle handlers, so an id belongs to one handler of either kind.
    int nextHandlerId = 1;
    int exitCode = 0;
    bool quitRequested = false;
    bool inFrame = false;
    bool shuttingDown = false;
};

// Built on first use, so that a static initializer in another source file can register handlers
// before main without depending on the order of initialization.
EngineState& State() {
    static EngineState state;
    return state;
}

void Add(HookList& list, Component& component, int& slot) {
    if (slot >= 0) {
        return;
    }
    slot = static_cast<int>(list.items.size());
    list.items.push_back(&component);
}

/// Closes the holes once they are half the list, unless a walk is in progress.
template <class SlotFn>
void Compact(HookList& list, SlotFn&& slotOf) {
    // Holes must be more than half: 8 entries with 4 holes stay as they are, a fifth hole closes
    // the list down to 3. Compacting this rarely keeps the average cost of a removal small.
    if (list.walking != 0 || list.holes * 2 <= list.items.size()) {
        return;
    }
    size_t kept = 0;
    for (Component* item : list.items) {
        if (item) {
            // The component must learn its new index, or its later removal would blank another's
            // entry. Writing in place works because `kept` never passes the entry being read.
            slotOf(*item) = static_cast<int>(kept);
            list.items[kept++] = item;
        }
    }
    list.items.resize(kept);
    list.holes = 0;
}

// Only blanks the entry, so the indexes of the others stay right. A component removed and added
// again during a walk goes to the end, where the same walk reaches it.
template <class SlotFn>
void Remove(HookList& list, int& slot, SlotFn&& slotOf) {
    if (slot < 0) {
        return;
    }
    list.items[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++list.holes;
    Compact(list, slotOf);
}

/// Walks a list by index, keeping the current component alive; entries added meanwhile run in
/// the same walk. The holes that the walk left (components whose class turned out to lack the
/// hook leave during their first call) are closed after it, so that idle components cost the
/// frames after it nothing.
template <class Call, class SlotFn>
void Walk(HookList& list, Call&& call, SlotFn&& slotOf) {
    ++list.walking;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (Component* component = list.items[i]) {
            Ref<Component> keep(component);
            call(*component);
        }
    }
    --list.walking;
    Compact(list, slotOf);
}

void RunStage(FrameStage stage) {
    StageList& list = State().stages[static_cast<int>(stage)];
    ++list.walking;
    for (size_t i = 0; i < list.items.size(); ++i) {
        StageHandler& entry = *list.items[i];
        if (entry.removed) {
            continue;
        }
        try {
            CallUnderWay call;
            entry.handler();
        } catch (const std::exception& error) {
            Log::WriteException(error);
        } catch (...) {
            Log::Write(LogType::Exception, "unknown exception in a stage handler");
        }
    }
    // Only the outermost walk erases; an inner walk of the same stage would otherwise free a
    // handler that is still running further out.
    if (--list.walking == 0 && list.removed > 0) {
        std::erase_if(list.items, [](const auto& entry) { return entry->removed; });
        list.removed = 0;
    }
}

} // namespace

int Engine::AddStageHandler(FrameStage stage, std::function<void()> handler) {
    auto& state = State();
    if (stage >= FrameStage::Count || !handler) {
        throw ArgumentError("a stage handler needs a stage of the frame and a function");
    }
    int id = state.nextHandlerId++;
    state.stages[static_cast<int>(stage)].items.push_back(
        std::make_unique<StageHandler>(StageHandler{id, std::move(handler)}));
    return id;
}

void Engine::RemoveStageHandler(int id) {
    for (StageList& list : State().stages) {
        for (const auto& entry : list.items) {
            if (entry->id == id && !entry->removed) {
                // Dropped after the walk: the handler may be the one running.
                entry->removed = true;
                ++list.removed;
                if (list.walking == 0) {
                    std::erase_if(list.items, [](const auto& item) { return item->removed; });
                    list.removed = 0;
                }
                return;
            }
        }
    }
}

int Engine::AddIdleHandler(std::function<bool()> handler) {
    auto& state = State();
    if (!handler) {
        throw ArgumentError("an idle handler needs a function");
    }
    int id = state.nextHandlerId++;
    state.idle.push_back(std::make_unique<IdleHandler>(IdleHandler{id, std::move(handler)}));
    return id;
}

void Engine::RemoveIdleHandler(int id) {
    auto& state = State();
    for (const auto& entry : state.idle) {
        if (entry->id == id) {
            // Dropped after the walk: the handler may be the one running.
            entry->removed = true;
        }
    }
    if (state.idleWalking == 0) {
        std::erase_if(state.idle, [](const auto& entry) { return entry->removed; });
    }
}

// Time is looked at only between rounds, so a round that has begun is finished even past the
// deadline. With a distant deadline, if A answers true, true, false and B false, round one runs A
// and B, rounds two and three only A, and then the loop ends. A handler added in the first round
// runs in it; one added in a later round waits for the next call.
void Engine::Idle(std::chrono::steady_clock::time_point deadline) {
    auto& state = State();
    ++state.idleWalking;
    for (bool first = true;; first = false) {
        bool more = false;
        for (size_t i = 0; i < state.idle.size(); ++i) {
            IdleHandler& entry = *state.idle[i];
            if (entry.removed || (!first && !entry.more)) {
                continue;
            }
            // Cleared before the call, so a handler that throws counts as having nothing left and
            // is not run again in this call.
            entry.more = false;
            try {
                CallUnderWay call;
                entry.more = entry.handler();
            } catch (const std::exception& error) {
                Log::WriteException(error);
            } catch (...) {
                Log::Write(LogType::Exception, "unknown exception in an idle handler");
            }
            more = more || entry.more;
        }
        if (!more || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
    }
    if (--state.idleWalking == 0) {
        std::erase_if(state.idle, [](const auto& entry) { return entry->removed; });
    }
}

void Engine::AddStartupHook(StartupPhase phase, std::function<void()> hook) {
    State().startupHooks[static_cast<int>(phase)].push_back(std::move(hook));
}

// A class asked about for the first time starts at 0. The reference stays valid as more classes
// are added, since an unordered_map does not move its elements when it grows.
uint8_t& Engine::MissingHooksOf(const std::type_info& type) {
    return State().missingHooks[std::type_index(type)];
}

// Repeating an add or a removal changes nothing, because Add and Remove look at the slot first.
// The lambda gives Compact the slot that belongs to this hook, since it may have to renumber the
// other components on the list.
void Engine::Schedule(Component& component, Hook hook, bool add) {
    auto& list = State().hooks[static_cast<int>(hook)];
    int& slot = component.m_HookSlots[static_cast<int>(hook)];
    if (add) {
        Add(list, component, slot);
    } else {
        Remove(list, slot, [hook](Component& item) -> int& {
            return item.m_HookSlots[static_cast<int>(hook)];
        });
    }
}

void Engine::ScheduleStart(Component& component, bool add) {
    auto& list = State().starts;
    if (add) {
        Add(list, component, component.m_StartSlot);
    } else {
        Remove(list, component.m_StartSlot,
               [](Component& item) -> int& { return item.m_StartSlot; });
    }
}

size_t Engine::ScheduledCount(Hook hook) {
    const auto& list = State().hooks[static_cast<int>(hook)];
    return list.items.size() - list.holes;
}

void Engine::RunStarts() {
    Walk(
        State().starts, [](Component& component) { component.RunStart(); },
        [](Component& item) -> int& { return item.m_StartSlot; });
}

void Engine::RunHookList(Hook hook) {
    Walk(
        State().hooks[static_cast<int>(hook)],
        [hook](Component& component) {
            if (component.m_Running) {
                component.RunHook(hook);
            }
        },
        [hook](Component& item) -> int& { return item.m_HookSlots[static_cast<int>(hook)]; });
}

void Engine::Start() {
    auto& state = State();
    Time::Reset();
    for (auto& hook : state.startupHooks[static_cast<int>(StartupPhase::BeforeSceneLoad)]) {
        hook();
    }
    if (SceneManager::sceneCountInBuildSettings() > 0) {
        SceneManager::LoadScene(0);
        // Step would do this only in its first frame; done here, the load is processed before the
        // after-scene hooks run.
        SceneManager::ProcessLoads();
    }
    for (auto& hook : state.startupHooks[static_cast<int>(StartupPhase::AfterSceneLoad)]) {
        hook();
    }
}

void Engine::Step() {
    auto& state = State();
    state.inFrame = true;
    Time::BeginFrame(Clock::Current().Now());
    RunStage(FrameStage::Input);
    SceneManager::ProcessLoads();
    RunStage(FrameStage::Network);
    // Starts added during this walk still run in it; the list is not walked again until the next
    // frame.
    RunStarts();
    RunStage(FrameStage::PendingStarts);
    while (Time::FixedStepDue()) {
        Time::BeginFixedStep();
        RunHookList(Hook::FixedUpdate);
        RunStage(FrameStage::FixedSteps);
        Time::EndFixedStep();
    }
    RunStage(FrameStage::InterfaceEvents);
    RunHookList(Hook::Update);
    RunStage(FrameStage::Updates);
    RunStage(FrameStage::Routines);
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Directors);
    RunStage(FrameStage::CameraBrains);
    RunStage(FrameStage::Particles);
    RunHookList(Hook::LateUpdate);
    RunStage(FrameStage::LateUpdates);
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Render);
    RunStage(FrameStage::EndOfFrame);
    Object::RunDeferredDestroys();
    RunStage(FrameStage::DeferredDestroys);
    // Last in the frame, so that holds dropped by the deferred destroys and by the handlers of the
    // stage above let their objects go in this same frame.
    GameObject::CollectDestroyed();
    state.inFrame = false;
}

bool Engine::IsInFrame() noexcept {
    return State().inFrame;
}

// Only records the request; a second call replaces the exit code. Step does not read the flag, so
// the current frame runs to its end and whoever drives Step must ask QuitRequested.
void Engine::Quit(int exitCode) {
    State().quitRequested = true;
    State().exitCode = exitCode;
}

bool Engine::QuitRequested() noexcept {
    return State().quitRequested;
}

int Engine::ExitCode() noexcept {
    return State().exitCode;
}

bool Engine::IsShuttingDown() noexcept {
    return State().shuttingDown;
}

// The receivers are gathered and held before the first call, because a call may create or destroy
// objects and so change the lists being walked. `m_Running` is asked again later, since an earlier
// receiver may have stopped this one.
void Engine::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> receivers;
    for (GameObject* object : GameObject::All()) {
        if (object->activeInHierarchy()) {
            for (const Ref<Component>& component : object->Components()) {
                if (component->m_Running) {
                    receivers.push_back(component);
                }
            }
        }
    }
    for (const Ref<Component>& component : receivers) {
        if (component->m_Running) {
            try {
                call(*component);
            } catch (const std::exception& error) {
                Log::WriteException(error, component.Get());
            }
        }
    }
}

void Engine::SetFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::NotifyLowMemory() {
    Broadcast([](Component& component) { component.OnLowMemory(); });
    lowMemory();
}

void Engine::Shutdown() {
    auto& state = State();
    if (state.shuttingDown) {
        return;
    }
    state.shuttingDown = true;
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    quitting();
    Object::RunAllPendingDestroys();
    // Scene objects go with their scenes, then loose ones (templates, detached objects), so that
    // nothing leaks. Destroy hooks may make new objects (a lazy singleton read during teardown):
    // a few passes take those too, and then the loop gives up rather than hang.
    for (int pass = 0;; ++pass) {
        SceneManager::UnloadAll();
        // Passes count from 0 to 3: scenes are unloaded up to four times, loose objects destroyed
        // up to three times.
        if (GameObject::All().empty() || pass == 3) {
            break;
        }
        // A copy, since a destroyed object leaves All by a swap that reorders it; the Refs keep
        // alive what an earlier destroy in the loop has already taken.
        std::vector<Ref<GameObject>> left(GameObject::All().begin(), GameObject::All().end());
        for (const Ref<GameObject>& object : left) {
            Object::DestroyImmediate(object.Get());
        }
        Object::RunAllPendingDestroys();
    }
    if (!GameObject::All().empty()) {
        Log::Error(Format("{} objects were still being made at quit", GameObject::All().size()));
    }
    Object::RunAllPendingDestroys();
    // Hosted routines went with their hosts; the rest (script coroutines) go now.
    RoutineScheduler::StopEverything();
    // After the routines are stopped, since a routine's state may have held the last outside
    // reference to a destroyed object.
    GameObject::CollectDestroyed();
    state.quitRequested = false;
    state.exitCode = 0;
    state.shuttingDown = false;
}

} // namespace Vantor
