#pragma once

#include <string>

#include "engine/core/BlockPool.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class GameObject;
class Transform;
class TypeInfo;
template <class T>
class TypeBuilder;

/// The per-frame hooks that the engine calls only on components that have them.
enum class Hook : uint8_t { Update, LateUpdate, FixedUpdate, Count };

/// A part of a scene object. Components get their hooks from the engine; each hook runs inside
/// the engine's error boundary, so a failure is logged and the frame goes on.
///
/// The hooks that the engine schedules per frame (`Update`, `LateUpdate`, `FixedUpdate`) cost
/// nothing for a class that does not override them: the base versions tell the engine that the
/// class has none, once, and the class is never scheduled for that hook again. An override must
/// therefore not call the base version.
class Component : public Object {
public:
    VANTOR_POOLED_ALLOCATION

    static void Describe(TypeBuilder<Component>& type);

    ~Component() override;

    /// The object this component belongs to; null only after both are gone.
    GameObject* gameObject() const noexcept { return m_GameObject.Get(); }
    Transform* transform() const;
    bool CompareTag(std::string_view tag) const;

    /// Whether the component takes part in hooks: always true for a plain component; a
    /// `Behaviour` can be switched off.
    bool IsEnabledInHierarchy() const;
    bool HasAwoken() const noexcept { return m_Awoken; }
    bool HasStarted() const noexcept { return m_Started; }

    /// Starts a routine hosted by this component: it runs at once to its first wait. It stops
    /// when the component is destroyed or its object deactivated, but not when a `Behaviour` is
    /// merely disabled. Starting on an inactive object is an `InvalidOperationError`.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a body that is not C++ (a script coroutine).
    RoutineHandle StartRoutine(Ref<RoutineTask> task);
    /// Stops one of this component's routines; one that has ended is left alone, and one of
    /// another host is an `ArgumentError`. A routine that stops itself runs on to its next wait.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    /// Created: once, when the component is first active in the hierarchy.
    virtual void Awake() {}
    /// Enabled: each time it becomes active and enabled.
    virtual void OnEnable() {}
    /// Before its first update, in the frame after it was first enabled.
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    /// Destroyed: only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

    void OnDestroyObject() override;
    /// With its object, when it goes at once.
    bool HeldOnlyByItself() const override;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class RoutineScheduler;

    void Attach(GameObject& owner);
    /// The engine's entry points: each runs one hook inside the error boundary.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunHook(Hook hook);
    /// Adds to or takes off the engine's hook lists as the component starts or stops running.
    void Schedule(bool running);
    /// The hooks that this component's class turned out not to have.
    uint8_t& MissingHooks();

    Ref<GameObject> m_GameObject;
    RoutineTask* m_Routines = nullptr; ///< The routines it hosts, linked through each task.
    uint8_t* m_MissingHooks = nullptr;
    int m_HookSlots[static_cast<int>(Hook::Count)] = {-1, -1, -1};
    int m_StartSlot = -1;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Running = false; ///< Enabled in an active object, as the hooks last saw it.
};

/// A component that can be switched on and off.
class Behaviour : public Component {
public:
    static void Describe(TypeBuilder<Behaviour>& type);

    bool enabled() const noexcept { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

private:
    bool m_Enabled = true;
};

} // namespace Vantor
