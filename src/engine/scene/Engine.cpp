#include "engine/scene/Engine.h"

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
    std::vector<Component*> items;
    size_t holes = 0;
    int walking = 0;
};

struct StageHandler {
    int id;
    FrameStage stage;
    std::function<void()> handler;
};

struct EngineState {
    HookList hooks[static_cast<int>(Hook::Count)];
    HookList starts;
    std::vector<StageHandler> handlers;
    std::vector<std::function<void()>> startupHooks[2];
    std::unordered_map<std::type_index, uint8_t> missingHooks;
    int nextHandlerId = 1;
    int exitCode = 0;
    bool quitRequested = false;
    bool inFrame = false;
    bool shuttingDown = false;
};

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

template <class SlotFn>
void Remove(HookList& list, int& slot, SlotFn&& slotOf) {
    if (slot < 0) {
        return;
    }
    list.items[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++list.holes;
    if (list.walking == 0 && list.holes * 2 > list.items.size()) {
        size_t kept = 0;
        for (Component* item : list.items) {
            if (item) {
                slotOf(*item) = static_cast<int>(kept);
                list.items[kept++] = item;
            }
        }
        list.items.resize(kept);
        list.holes = 0;
    }
}

/// Walks a list by index, keeping the current component alive; entries added meanwhile run in
/// the same walk.
template <class Call>
void Walk(HookList& list, Call&& call) {
    ++list.walking;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (Component* component = list.items[i]) {
            Ref<Component> keep(component);
            call(*component);
        }
    }
    --list.walking;
}

void RunStage(FrameStage stage) {
    auto& handlers = State().handlers;
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i].stage != stage) {
            continue;
        }
        // Copied: the handler may remove itself or add others.
        std::function<void()> handler = handlers[i].handler;
        try {
            handler();
        } catch (const std::exception& error) {
            Log::WriteException(error);
        }
    }
}

} // namespace

int Engine::AddStageHandler(FrameStage stage, std::function<void()> handler) {
    auto& state = State();
    int id = state.nextHandlerId++;
    state.handlers.push_back({id, stage, std::move(handler)});
    return id;
}

void Engine::RemoveStageHandler(int id) {
    auto& handlers = State().handlers;
    std::erase_if(handlers, [id](const StageHandler& entry) { return entry.id == id; });
}

void Engine::AddStartupHook(StartupPhase phase, std::function<void()> hook) {
    State().startupHooks[static_cast<int>(phase)].push_back(std::move(hook));
}

uint8_t& Engine::MissingHooksOf(const std::type_info& type) {
    return State().missingHooks[std::type_index(type)];
}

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
    Walk(State().starts, [](Component& component) { component.RunStart(); });
}

void Engine::RunHookList(Hook hook) {
    Walk(State().hooks[static_cast<int>(hook)], [hook](Component& component) {
        if (component.m_Running) {
            component.RunHook(hook);
        }
    });
}

void Engine::Start() {
    auto& state = State();
    Time::Reset();
    for (auto& hook : state.startupHooks[static_cast<int>(StartupPhase::BeforeSceneLoad)]) {
        hook();
    }
    if (SceneManager::sceneCountInBuildSettings() > 0) {
        SceneManager::LoadScene(0);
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
    RunHookList(Hook::LateUpdate);
    RunStage(FrameStage::LateUpdates);
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Render);
    RunStage(FrameStage::EndOfFrame);
    Object::RunDeferredDestroys();
    RunStage(FrameStage::DeferredDestroys);
    GameObject::CollectDestroyed();
    state.inFrame = false;
}

bool Engine::IsInFrame() noexcept {
    return State().inFrame;
}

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
    SceneManager::UnloadAll();
    // Objects in no scene (templates, stray detached objects) go too, so that nothing leaks.
    // Destroy hooks may make new objects (a lazy singleton read during teardown); a few passes
    // take those too, and then the loop gives up rather than hang.
    for (int pass = 0; pass < 4 && !GameObject::All().empty(); ++pass) {
        std::vector<Ref<GameObject>> left(GameObject::All().begin(), GameObject::All().end());
        for (const Ref<GameObject>& object : left) {
            Object::DestroyImmediate(object.Get());
        }
    }
    if (!GameObject::All().empty()) {
        Log::Error(Format("{} objects were still being made at quit", GameObject::All().size()));
    }
    Object::RunAllPendingDestroys();
    // Hosted routines went with their hosts; the rest (script coroutines) go now.
    RoutineScheduler::StopEverything();
    GameObject::CollectDestroyed();
    state.quitRequested = false;
    state.exitCode = 0;
    state.shuttingDown = false;
}

} // namespace Vantor
