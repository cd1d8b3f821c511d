#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/reflect/Object.h"

namespace Vantor {

class AsyncOperation;
class Component;
class Routine;
class RoutineHandle;
template <class T>
class TypeBuilder;

namespace Detail {
class ChildWait;
class NativeRoutine;
} // namespace Detail

/// What a suspended routine is waiting for.
enum class RoutineWait : uint8_t {
    None,        ///< Running, or not started, or ended.
    NextFrame,   ///< The Routines stage of the next frame.
    EndOfFrame,  ///< The EndOfFrame stage of this frame; of the next one from inside that stage.
    Seconds,     ///< Scaled game time, checked in the Routines stage of later frames.
    RealSeconds, ///< Real time from the clock, checked likewise.
    Condition,   ///< A test, checked once in the Routines stage of each frame.
    Operation,   ///< An `AsyncOperation` being done, checked likewise.
    Routine,     ///< The end of another routine: resumed as soon as that one ends.
};

/// One resumable body that the frame drives: a C++ `Routine`, or a script coroutine that the
/// script host wraps in a subclass.
///
/// The scheduler calls `Resume` from the frame. The body runs on to its next wait, names it with
/// one of the `Wait...` calls and returns true; or it returns false once it has ended. Returning
/// true without naming a wait waits one frame, as a bare script yield does. An exception out of
/// `Resume` ends the task alone and is logged with its host as context. `Discard` drops a body
/// that will not run again (the frame and its locals, the script thread); the scheduler calls it
/// exactly once, when the task ends for any reason.
class RoutineTask : public RefCounted {
public:
    using Test = bool (*)(const void* context);

    RoutineTask();
    ~RoutineTask() override;
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    /// The component that hosts it: null for a task that runs on its own, and once it has
    /// ended or its host has gone.
    Component* Host() const noexcept { return m_Host; }
    /// Started and not ended.
    bool IsRunning() const noexcept { return m_State == State::Started; }
    bool HasEnded() const noexcept { return m_State == State::Ended; }
    /// Set when it was stopped while its body ran: the body should go on to its next wait, where
    /// the task ends.
    bool StopRequested() const noexcept { return m_StopRequested; }
    RoutineWait Waiting() const noexcept { return m_Wait; }

    /// The waits, named by the body while it runs; anywhere else they are an
    /// `InvalidOperationError`. The last one named counts.
    void WaitNextFrame();
    void WaitEndOfFrame();
    void WaitSeconds(float seconds);
    void WaitRealSeconds(float seconds);
    /// Resumes once `test(context)` gives `until`. Both stay valid while the task waits; a test
    /// that raises ends the task.
    void WaitCondition(Test test, const void* context, bool until);
    /// Resumes once the operation is done; null waits for nothing.
    void WaitOperation(AsyncOperation* operation);
    /// Resumes as soon as `routine` ends; null or an ended one waits for nothing. Waiting for
    /// oneself, or for a routine that waits for this one, is an `InvalidOperationError`.
    void WaitRoutine(RoutineTask* routine);

protected:
    virtual bool Resume() = 0;
    virtual void Discard() noexcept = 0;

private:
    friend class RoutineScheduler;
    enum class State : uint8_t { Created, Started, Ended };

    void BeginWait(RoutineWait wait);
    void ClearWait() noexcept;

    Component* m_Host = nullptr;
    RoutineTask* m_HostPrevious = nullptr; ///< The host's routines, an intrusive list.
    RoutineTask* m_HostNext = nullptr;
    /// A routine awaited as `co_await Inner()`: it belongs to this one and stops with it.
    Ref<RoutineTask> m_Child;
    /// Routines waiting for this one to end, chained through `m_NextAwaiter`.
    Ref<RoutineTask> m_FirstAwaiter;
    Ref<RoutineTask> m_NextAwaiter;
    Ref<RoutineTask> m_Awaited;
    Ref<RefCounted> m_Operation; ///< Keeps the awaited operation alive.
    AsyncOperation* m_OperationTarget = nullptr;
    Test m_Test = nullptr;
    const void* m_TestContext = nullptr;
    double m_Until = 0.0;
    int m_WaitFrame = 0;
    RoutineWait m_Wait = RoutineWait::None;
    State m_State = State::Created;
    bool m_TestUntil = true;
    bool m_InBody = false;
    bool m_StopRequested = false;
};

/// A started routine, as `Component::StartRoutine` returns it: it can be stopped, asked whether
/// it still runs, and awaited by another routine. An empty handle refers to nothing.
class RoutineHandle {
public:
    static void Describe(TypeBuilder<RoutineHandle>& type);

    RoutineHandle() noexcept = default;
    explicit RoutineHandle(Ref<RoutineTask> task) noexcept : m_Task(std::move(task)) {}

    bool IsRunning() const noexcept { return m_Task && m_Task->IsRunning(); }
    /// Stops it wherever it waits; one that is running ends at its next wait.
    void Stop() const;
    RoutineTask* Task() const noexcept { return m_Task.Get(); }

    bool operator==(const RoutineHandle& other) const noexcept { return m_Task == other.m_Task; }

private:
    Ref<RoutineTask> m_Task;
};

/// Starts, stops and resumes routines. Hosted routines are started through their component; the
/// script host also starts tasks that no component hosts. Routines resume in the Routines and
/// EndOfFrame stages of `Engine`, walked by index with the current one kept alive; a steady frame
/// allocates nothing.
class RoutineScheduler {
public:
    /// Runs the task at once to its first wait. With a host, that host's object must be active
    /// (else `InvalidOperationError`) and the task stops when the host is destroyed or its
    /// object deactivated. A task starts once.
    static RoutineHandle Start(Ref<RoutineTask> task, Component* host);
    static RoutineHandle Start(Routine routine, Component* host);
    /// Ends the task now: a waiting body is discarded at once, a running one at its next wait.
    static void Stop(RoutineTask& task);
    /// Stops every routine that `host` hosts.
    static void StopAll(Component& host);
    /// Stops every routine, hosted or not (at quit).
    static void StopEverything();
    /// Tasks started and not ended; for tests and benchmarks.
    static size_t RunningCount() noexcept;

private:
    friend class Detail::ChildWait;

    static void EnsureStages();
    static void RunRoutinesStage();
    static void RunEndOfFrameStage();
    static void Run(RoutineTask& task);
    static void Place(RoutineTask& task);
    static void Ready(RoutineTask& task);
    static void End(RoutineTask& task);
    static bool Due(RoutineTask& task, int frame);
    static void Link(RoutineTask& task, Component& host);
    static void Unlink(RoutineTask& task);
    static bool StartChild(RoutineTask& parent, Ref<RoutineTask> child);
};

namespace Detail {

/// Base of the things that a routine can `co_await`.
struct RoutineWaitBase {};

template <class W>
concept RoutineWaitable = std::derived_from<std::remove_cvref_t<W>, RoutineWaitBase>;

/// What `co_await` makes of a wait. Its `Begin` runs in the routine's own body, where an
/// exception can be caught: it returns true when there is nothing to wait for, and otherwise
/// names the wait to the task. A routine that has been asked to stop always suspends, and so
/// ends there.
template <class W>
class RoutineAwaiter {
public:
    RoutineAwaiter(RoutineTask& task, W wait) : m_Task(task), m_Wait(std::move(wait)) {}
    bool await_ready() {
        if (m_Task.StopRequested()) {
            return false;
        }
        bool over = m_Wait.Begin(m_Task);
        return over && !m_Task.StopRequested();
    }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}

private:
    RoutineTask& m_Task;
    W m_Wait;
};

} // namespace Detail

/// A C++20 coroutine hosted by a component, written as a member function that returns `Routine`
/// and waits with `co_await`:
///
///     Routine Blink::Run() {
///         while (true) {
///             co_await Seconds(interval);
///             light->SetEnabled(!light->enabled());
///         }
///     }
///
/// It does nothing until `Component::StartRoutine` takes it, which runs it at once to its first
/// wait. It can wait for `NextFrame()`, `EndOfFrame()`, `Seconds(s)`, `RealSeconds(s)`,
/// `WaitUntil(f)`, `WaitWhile(f)`, an operation (`Ref<AsyncOperation>` or a pointer), a started
/// routine's `RoutineHandle`, or another `Routine`, which then runs at once as part of this one
/// (stopping this one stops it) while this one waits for its end.
///
/// A routine that is a member of an object (or that takes one as its first parameter) keeps that
/// object's memory until it ends, so its body never reads freed memory, even when it runs on
/// another host. An exception that leaves the body ends this routine alone and is logged with its
/// host as context.
class Routine {
public:
    class promise_type;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Holds a body that has not been started.
    explicit operator bool() const noexcept;

private:
    friend class RoutineScheduler;
    friend class Detail::ChildWait;
    explicit Routine(Ref<Detail::NativeRoutine> task) noexcept;
    Ref<RoutineTask> Take() noexcept;

    Ref<Detail::NativeRoutine> m_Task;
};

namespace Detail {

/// Waiting for a routine that this one starts and owns.
class ChildWait {
public:
    explicit ChildWait(Routine routine) noexcept : m_Routine(std::move(routine)) {}
    bool Begin(RoutineTask& task);

private:
    Routine m_Routine;
};

/// Waiting for a routine that was started elsewhere.
class HandleWait {
public:
    explicit HandleWait(RoutineHandle handle) noexcept : m_Handle(std::move(handle)) {}
    bool Begin(RoutineTask& task) const;

private:
    RoutineHandle m_Handle;
};

class OperationWait {
public:
    explicit OperationWait(AsyncOperation* operation) noexcept : m_Operation(operation) {}
    bool Begin(RoutineTask& task) const;

private:
    AsyncOperation* m_Operation; ///< Kept alive by the task while it waits.
};

} // namespace Detail

class Routine::promise_type {
public:
    promise_type() noexcept = default;
    /// A member of an object, or a function whose first parameter is one: the frame keeps it.
    /// (For a member, GCC deduces `Self` as a reference: hence the `remove_cvref_t`.)
    template <class Self, class... Args>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&...) noexcept
        : m_Self(const_cast<std::remove_cvref_t<Self>*>(&self)) {}
    template <class Self, class... Args>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
    explicit promise_type(Self* self, Args&...) noexcept
        : m_Self(const_cast<std::remove_cvref_t<Self>*>(self)) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;

    /// Only the engine's waits can be awaited: anything else would suspend the routine with no
    /// one to resume it.
    template <Detail::RoutineWaitable W>
    Detail::RoutineAwaiter<std::remove_cvref_t<W>> await_transform(W&& wait) {
        return {Task(), std::forward<W>(wait)};
    }
    Detail::RoutineAwaiter<Detail::ChildWait> await_transform(Routine&& routine);
    Detail::RoutineAwaiter<Detail::HandleWait> await_transform(const RoutineHandle& handle);
    Detail::RoutineAwaiter<Detail::OperationWait> await_transform(AsyncOperation* operation);
    template <class T>
    requires std::is_convertible_v<T*, AsyncOperation*>
        Detail::RoutineAwaiter<Detail::OperationWait> await_transform(const Ref<T>& operation) {
        return await_transform(static_cast<AsyncOperation*>(operation.Get()));
    }

private:
    friend class Detail::NativeRoutine;
    RoutineTask& Task() const noexcept;

    Detail::NativeRoutine* m_Task = nullptr;
    Ref<Object> m_Self;
};

namespace Detail {

/// The task behind a C++ routine: it owns the coroutine frame.
class NativeRoutine final : public RoutineTask {
public:
    using Frame = std::coroutine_handle<Routine::promise_type>;
    explicit NativeRoutine(Frame frame) noexcept : m_Frame(frame) {}
    ~NativeRoutine() override;

    void Fail(std::exception_ptr failure) noexcept { m_Failure = std::move(failure); }

protected:
    bool Resume() override;
    void Discard() noexcept override;

private:
    Frame m_Frame;
    std::exception_ptr m_Failure;
};

} // namespace Detail

/// Waits one frame: the routine resumes in the Routines stage of the next frame.
struct NextFrame : Detail::RoutineWaitBase {
    bool Begin(RoutineTask& task) const {
        task.WaitNextFrame();
        return false;
    }
};

/// Waits for the EndOfFrame stage, after this frame's rendering.
struct EndOfFrame : Detail::RoutineWaitBase {
    bool Begin(RoutineTask& task) const {
        task.WaitEndOfFrame();
        return false;
    }
};

/// Waits for seconds of scaled game time (`Time::time`); at least one frame.
struct Seconds : Detail::RoutineWaitBase {
    explicit Seconds(float seconds) noexcept : seconds(seconds) {}
    bool Begin(RoutineTask& task) const {
        task.WaitSeconds(seconds);
        return false;
    }
    float seconds;
};

/// Waits for seconds of real time, whatever the time scale; at least one frame.
struct RealSeconds : Detail::RoutineWaitBase {
    explicit RealSeconds(float seconds) noexcept : seconds(seconds) {}
    bool Begin(RoutineTask& task) const {
        task.WaitRealSeconds(seconds);
        return false;
    }
    float seconds;
};

namespace Detail {

/// Waits until the predicate gives `Until`; it is tested at once, then once a frame.
template <class Predicate, bool Until>
class ConditionWait : public RoutineWaitBase {
public:
    explicit ConditionWait(Predicate predicate) : m_Predicate(std::move(predicate)) {}
    bool Begin(RoutineTask& task) {
        if (static_cast<bool>(m_Predicate()) == Until) {
            return true;
        }
        task.WaitCondition(&Test, this, Until);
        return false;
    }

private:
    static bool Test(const void* self) {
        return static_cast<bool>(
            static_cast<ConditionWait*>(const_cast<void*>(self))->m_Predicate());
    }
    Predicate m_Predicate;
};

} // namespace Detail

/// Waits until the predicate is true.
template <class Predicate>
class WaitUntil : public Detail::ConditionWait<Predicate, true> {
public:
    explicit WaitUntil(Predicate predicate)
        : Detail::ConditionWait<Predicate, true>(std::move(predicate)) {}
};

/// Waits while the predicate is true.
template <class Predicate>
class WaitWhile : public Detail::ConditionWait<Predicate, false> {
public:
    explicit WaitWhile(Predicate predicate)
        : Detail::ConditionWait<Predicate, false>(std::move(predicate)) {}
};

template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;
template <class Predicate>
WaitWhile(Predicate) -> WaitWhile<Predicate>;

} // namespace Vantor
