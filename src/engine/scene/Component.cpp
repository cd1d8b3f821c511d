/*
 * Drives a component through its life: awake, enable, start, per-frame hooks, disable and destroy.
 * The Run methods for one-off hooks test and set the state flags before they call the virtual
 * hook, and Guarded logs what a hook throws instead of letting it out. Schedule keeps the engine's
 * lists in step: a component waits on the start list until RunStart, then moves to the per-frame
 * lists. Behaviour adds a switch that feeds the same enable and disable path.
 */
#include "engine/scene/Component.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

constexpr uint8_t Bit(Hook hook) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(hook));
}

/// The error boundary around every hook: the failure is logged with the component as context
/// and the frame goes on.
template <class F>
void Guarded(Component& component, F&& call) {
    CallUnderWay hook;
    try {
        call();
    } catch (const std::exception& error) {
        Log::WriteException(error, &component);
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in a component hook", &component);
    }
}

} // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Base<Object>()
        .Property("gameObject", &Component::gameObject, Script)
        .Property("transform", &Component::transform, Script)
        .Method("CompareTag", &Component::CompareTag, Script)
        .Method("StopRoutine", &Component::StopRoutine, Script)
        .Method("StopAllRoutines", &Component::StopAllRoutines, Script);
}

Component::~Component() {
    // Only a component that was never destroyed can still host routines here.
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Start(std::move(routine), this);
}

RoutineHandle Component::StartRoutine(Ref<RoutineTask> task) {
    return RoutineScheduler::Start(std::move(task), this);
}

void Component::StopRoutine(const RoutineHandle& routine) {
    // An ended or stopping routine returns before the host test, so even one of another host
    // raises nothing then.
    RoutineTask* task = routine.Task();
    if (task == nullptr || !task->IsRunning() || task->StopRequested()) {
        return;
    }
    if (task->Host() != this) {
        throw ArgumentError(Format("the routine does not belong to {}", ToString()));
    }
    RoutineScheduler::Stop(*task);
}

void Component::StopAllRoutines() {
    if (m_Routines) {
        RoutineScheduler::StopAll(*this);
    }
}

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
    type.Base<Component>()
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled, Stored | Script)
        .Property("isActiveAndEnabled", &Behaviour::isActiveAndEnabled, Script);
}

Transform* Component::transform() const {
    return m_GameObject ? m_GameObject->transform() : nullptr;
}

bool Component::CompareTag(std::string_view tag) const {
    return m_GameObject && m_GameObject->CompareTag(tag);
}

bool Component::IsEnabledInHierarchy() const {
    // Never again once its destroy has begun, whatever its destroy hook does.
    if (!m_GameObject || !m_GameObject->activeInHierarchy() || IsDestroyed() ||
        IsBeingDestroyed()) {
        return false;
    }
    if (m_GameObject->transform() == this) {
        return true; // A transform is never a behaviour: no need to ask its class.
    }
    auto* behaviour = dynamic_cast<const Behaviour*>(this);
    return behaviour == nullptr || behaviour->enabled();
}

// Reaching this base version marks the hook as missing for the whole class and takes this instance
// off the list. Other instances already listed come off the same way, on their own first call.
void Component::Update() {
    MissingHooks() |= Bit(Hook::Update);
    Engine::Schedule(*this, Hook::Update, false);
}

void Component::LateUpdate() {
    MissingHooks() |= Bit(Hook::LateUpdate);
    Engine::Schedule(*this, Hook::LateUpdate, false);
}

void Component::FixedUpdate() {
    MissingHooks() |= Bit(Hook::FixedUpdate);
    Engine::Schedule(*this, Hook::FixedUpdate, false);
}

uint8_t& Component::MissingHooks() {
    if (m_MissingHooks == nullptr) {
        // typeid(*this) gives the most derived class, so instances of one class share the byte;
        // the pointer is kept so that each component looks it up once.
        m_MissingHooks = &Engine::MissingHooksOf(typeid(*this));
    }
    return *m_MissingHooks;
}

void Component::Attach(GameObject& owner) {
    m_GameObject = &owner;
}

void Component::RunAwake() {
    if (m_Awoken || IsDestroyed()) {
        return;
    }
    // Set before the hook, so a nested call cannot wake it twice, and a component whose Awake
    // throws still gets its OnDestroy later.
    m_Awoken = true;
    Guarded(*this, [&] { Awake(); });
}

void Component::RunEnable() {
    if (m_Running || !m_Awoken || !IsEnabledInHierarchy()) {
        return;
    }
    // Set first, so that an OnEnable that switches the component off finds it running and
    // RunDisable takes effect.
    m_Running = true;
    Schedule(true);
    Guarded(*this, [&] { OnEnable(); });
}

void Component::RunDisable() {
    if (!m_Running) {
        return;
    }
    m_Running = false;
    Schedule(false);
    Guarded(*this, [&] { OnDisable(); });
}

void Component::RunStart() {
    if (m_Started || !m_Running) {
        return;
    }
    // From here Schedule works on the per-frame lists, so a disable inside Start reaches them; the
    // test after the hook then keeps a stopped component off them.
    m_Started = true;
    Engine::ScheduleStart(*this, false);
    Guarded(*this, [&] { Start(); });
    if (m_Running) {
        Schedule(true);
    }
}

void Component::RunHook(Hook hook) {
    Guarded(*this, [&] {
        switch (hook) {
        case Hook::Update:
            Update();
            break;
        case Hook::LateUpdate:
            LateUpdate();
            break;
        case Hook::FixedUpdate:
            FixedUpdate();
            break;
        case Hook::Count:
            break;
        }
    });
}

void Component::Schedule(bool running) {
    if (!m_Started) {
        Engine::ScheduleStart(*this, running);
        return;
    }
    uint8_t missing = MissingHooks();
    for (Hook hook : {Hook::Update, Hook::LateUpdate, Hook::FixedUpdate}) {
        // The bits are 1, 2 and 4 in Hook order: with missing at 5, starting adds just LateUpdate.
        // Stopping ignores the mask and goes through all three.
        if (!running || (missing & Bit(hook)) == 0) {
            Engine::Schedule(*this, hook, running);
        }
    }
}

void Component::OnDestroyObject() {
    GameObject* owner = m_GameObject.Get();
    RunDisable();
    // RunDisable returns early for a component that is not running, so the start list is dealt
    // with here in either case.
    Engine::ScheduleStart(*this, false);
    StopAllRoutines();
    if (m_Awoken) {
        Guarded(*this, [&] { OnDestroy(); });
    }
    if (owner && !owner->IsBeingDestroyed()) {
        owner->DetachComponent(*this);
    }
}

bool Component::HeldOnlyByItself() const {
    const GameObject* owner = m_GameObject.Get();
    return owner != nullptr && owner->IsFreeingAtOnce() && owner->HeldOnlyByItself();
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // Holds the component through the hook, which may drop the last other reference to it.
    Ref<Component> keep(this);
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && gameObject() && gameObject()->activeInHierarchy();
}

} // namespace Vantor
