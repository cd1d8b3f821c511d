#pragma once

#include <chrono>
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// The points of a frame, in the order in which they run.
enum class FrameStage : uint8_t {
    Input,         ///< Input and native messages.
    Network,       ///< Web requests and asset loads.
    PendingStarts, ///< Start hooks of components enabled since the last frame.
    FixedSteps,    ///< Fixed updates, as many as the fixed time step calls for.
    InterfaceEvents,
    Updates,
    Routines,
    Tweens,
    Directors, ///< Timeline directors and animators.
    CameraBrains,
    Particles, ///< Playing particle systems advance.
    LateUpdates,
    Layout, ///< Layout and canvas rebuild.
    Render,
    EndOfFrame, ///< End-of-frame routines.
    DeferredDestroys,
    Count,
};

/// When a static start-up hook runs.
enum class StartupPhase : uint8_t { BeforeSceneLoad, AfterSceneLoad };

/// The frame loop. One thread runs all of it; the clock is replaceable, so a test steps frames
/// and never sleeps. Subsystems plug into the stages of a frame; components are called only for
/// the hooks that they have.
class Engine {
public:
    /// Registers a function for a stage; the returned id removes it.
    static int AddStageHandler(FrameStage stage, std::function<void()> handler);
    static void RemoveStageHandler(int id);

    /// Work that can wait for the time between frames, such as a collector's steps: a handler
    /// does one bounded piece of it and answers whether more is left. The returned id removes it.
    static int AddIdleHandler(std::function<bool()> handler);
    static void RemoveIdleHandler(int id);
    /// Between frames: every idle handler runs once, then those with more left run again, in
    /// turn, until none has or `deadline` has passed. A deadline already past gives one round.
    static void Idle(std::chrono::steady_clock::time_point deadline);

    /// Static start-up hooks, run by `Start` around the loading of the first scene.
    static void AddStartupHook(StartupPhase phase, std::function<void()> hook);

    /// Runs the before-scene hooks, loads build scene 0 when there is one, runs the after-scene
    /// hooks.
    static void Start();
    /// One frame.
    static void Step();
    static bool IsInFrame() noexcept;

    /// Asks the loop to end after the current frame.
    static void Quit(int exitCode = 0);
    static bool QuitRequested() noexcept;
    static int ExitCode() noexcept;
    /// Tells components about quitting, destroys every object and scene, and resets the loop
    /// so that it can start again.
    static void Shutdown();
    static bool IsShuttingDown() noexcept;

    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
    static void NotifyLowMemory();
    /// Raised on low memory, for listeners that are not components.
    static Event<void()> lowMemory;
    static Event<void()> quitting;

    /// The number of components on a hook's list; for tests and benchmarks.
    static size_t ScheduledCount(Hook hook);

private:
    friend class Component;
    static void Schedule(Component& component, Hook hook, bool add);
    static void ScheduleStart(Component& component, bool add);
    static uint8_t& MissingHooksOf(const std::type_info& type);
    static void RunStarts();
    static void RunHookList(Hook hook);
    static void Broadcast(const std::function<void(Component&)>& call);
};

} // namespace Vantor
