/*
 * Runs routines: bodies that suspend to wait for something and are resumed later from two frame
 * stages. Starting one runs its body at once, up to the first suspension; Run then either ends the
 * task or hands it to Place, which files it by the wait its body named. The stage walks test filed
 * tasks and give the ready ones back to Run, while a task that waits for another running routine
 * is in no list and hangs on that routine until End readies it. The lists, the walk marker and the
 * running count are one static state shared by the whole scheduler.
 */
#include "engine/scene/Routine.h"

#include <cmath>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor {

namespace {

using TaskList = std::vector<Ref<RoutineTask>>;

// Tells which list is being walked. Ready picks the list for a task by it, and WalkStage turns
// away a nested walk by it.
enum class Walking : uint8_t { None, Routines, EndOfFrame };

/// Each stage walks one list while the next frame's entries gather in the other; the two swap at
/// the start of the stage, so that a steady frame reuses their storage and allocates nothing.
struct SchedulerState {
    TaskList waiting; ///< For the next Routines stage.
    TaskList walking;
    TaskList endWaiting; ///< For the next EndOfFrame stage.
    TaskList endWalking;
    Walking walk = Walking::None;
    // Tasks started and not yet ended, whatever they wait for: Start and StartChild add one, End
    // takes it off.
    size_t running = 0;
    bool stagesAdded = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

/// Zero for a negative or missing duration, so that a bad value waits one frame instead of
/// never resuming.
double Duration(float seconds) {
    // The comparison is false for NaN too, so NaN gives 0 just as -1 does, while 2.5 stays 2.5.
    return seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

// Logs whatever the call throws, against a host that may be null, and lets nothing out, so that
// one failing body neither breaks off a stage walk nor reaches the code that started it.
template <class Call>
void Guarded(Component* host, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::WriteException(error, host);
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in a routine", host);
    }
}

} // namespace

// Tasks

RoutineTask::RoutineTask() = default;

RoutineTask::~RoutineTask() = default;

void RoutineTask::BeginWait(RoutineWait wait) {
    // The flag is set only around Resume in Run, which calls Place right after; a wait named at
    // another time would not match the list that the task is in.
    if (!m_InBody) {
        throw InvalidOperationError("a routine names what it waits for only while it runs");
    }
    // A body that names two waits before it suspends keeps only the later one.
    ClearWait();
    m_Wait = wait;
    m_WaitFrame = Time::frameCount();
}

// This drops the child and the awaited routine as well, so End has to take both out before it
// calls this.
void RoutineTask::ClearWait() noexcept {
    m_Wait = RoutineWait::None;
    m_Child.Reset();
    m_Awaited.Reset();
    m_Operation.Reset();
    m_OperationTarget = nullptr;
    m_Test = nullptr;
    m_TestContext = nullptr;
}

void RoutineTask::WaitNextFrame() {
    BeginWait(RoutineWait::NextFrame);
}

void RoutineTask::WaitEndOfFrame() {
    BeginWait(RoutineWait::EndOfFrame);
}

void RoutineTask::WaitSeconds(float seconds) {
    BeginWait(RoutineWait::Seconds);
    // At game time 10.0 a wait of 2.5 gives 12.5, and the first Routines stage at or past 12.5
    // resumes the body.
    m_Until = Time::timeAsDouble() + Duration(seconds);
}

void RoutineTask::WaitRealSeconds(float seconds) {
    BeginWait(RoutineWait::RealSeconds);
    m_Until = Clock::Current().Now() + Duration(seconds);
}

// `until` is the result that ends the wait: true waits until the test holds, false waits as long
// as it holds. The context is kept as a bare pointer and handed to each test, so it must stay
// valid for the whole wait.
void RoutineTask::WaitCondition(Test test, const void* context, bool until) {
    if (test == nullptr) {
        throw ArgumentNullError("a routine's condition needs a test");
    }
    BeginWait(RoutineWait::Condition);
    m_Test = test;
    m_TestContext = context;
    m_TestUntil = until;
}

void RoutineTask::WaitOperation(AsyncOperation* operation) {
    BeginWait(RoutineWait::Operation);
    m_Operation = operation;
    m_OperationTarget = operation;
}

void RoutineTask::WaitRoutine(RoutineTask* routine) {
    // Follows the chain of awaited routines to refuse a cycle, whose members would never resume.
    // If A waits for B and B for C, then C asking for A goes A, B, C, finds itself and throws. The
    // check comes before BeginWait, so a refused call changes nothing. A null routine skips the
    // loop, and Place readies the task at once.
    for (RoutineTask* at = routine; at; at = at->m_Awaited.Get()) {
        if (at == this) {
            throw InvalidOperationError(routine == this
                                            ? "a routine cannot wait for itself"
                                            : "a routine cannot wait for one that waits for it");
        }
    }
    BeginWait(RoutineWait::Routine);
    m_Awaited = routine;
}

// Handles

void RoutineHandle::Describe(TypeBuilder<RoutineHandle>& type) {
    type.Property("isRunning", &RoutineHandle::IsRunning, Script)
        .Method("Stop", &RoutineHandle::Stop, Script);
}

void RoutineHandle::Stop() const {
    if (m_Task) {
        RoutineScheduler::Stop(*m_Task);
    }
}

// C++ routines

Routine::Routine(Ref<Detail::NativeRoutine> task) noexcept : m_Task(std::move(task)) {}

Routine::Routine(Routine&& other) noexcept : m_Task(std::move(other.m_Task)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    m_Task = std::move(other.m_Task);
    return *this;
}

// An unstarted body goes with its last owner: the task's destructor destroys the frame.
Routine::~Routine() = default;

Routine::operator bool() const noexcept {
    return static_cast<bool>(m_Task);
}

// Leaves this Routine empty, which is how a second start or await of it is recognised.
Ref<RoutineTask> Routine::Take() noexcept {
    return Ref<RoutineTask>(std::move(m_Task));
}

// The task owns the coroutine frame, and the promise inside that frame points back at the task, so
// that failures and awaits find it.
Routine Routine::promise_type::get_return_object() {
    auto task = MakeRef<Detail::NativeRoutine>(Detail::NativeRoutine::Frame::from_promise(*this));
    m_Task = task.Get();
    return Routine(std::move(task));
}

// The exception can't leave the frame here; the task keeps it, and Resume throws it again once
// control is back.
void Routine::promise_type::unhandled_exception() noexcept {
    m_Task->Fail(std::current_exception());
}

RoutineTask& Routine::promise_type::Task() const noexcept {
    return *m_Task;
}

Detail::RoutineAwaiter<Detail::ChildWait>
Routine::promise_type::await_transform(Routine&& routine) {
    if (!routine) {
        throw ArgumentError("the routine awaited is empty or has been started already");
    }
    return {Task(), Detail::ChildWait(std::move(routine))};
}

Detail::RoutineAwaiter<Detail::HandleWait>
Routine::promise_type::await_transform(const RoutineHandle& handle) {
    return {Task(), Detail::HandleWait(handle)};
}

Detail::RoutineAwaiter<Detail::OperationWait>
Routine::promise_type::await_transform(AsyncOperation* operation) {
    return {Task(), Detail::OperationWait(operation)};
}

namespace Detail {

NativeRoutine::~NativeRoutine() {
    Discard();
}

// True while the body is suspended and can go on, false once it has finished or its frame is gone.
bool NativeRoutine::Resume() {
    if (!m_Frame) {
        return false;
    }
    m_Frame.resume();
    if (m_Failure) {
        // The exchange empties the stored failure, so it is thrown just once; Guarded in Run then
        // logs it.
        std::rethrow_exception(std::exchange(m_Failure, nullptr));
    }
    return !m_Frame.done();
}

void NativeRoutine::Discard() noexcept {
    // The handle is cleared before the frame is destroyed, so a local's destructor that leads back
    // here finds nothing to destroy twice.
    if (Frame frame = std::exchange(m_Frame, nullptr)) {
        frame.destroy();
    }
}

// In the three Begin methods, true means that there is nothing to wait for, and false that a wait
// has been named on the task.
bool ChildWait::Begin(RoutineTask& task) {
    return RoutineScheduler::StartChild(task, m_Routine.Take());
}

bool HandleWait::Begin(RoutineTask& task) const {
    RoutineTask* other = m_Handle.Task();
    if (other == nullptr || !other->IsRunning()) {
        return true;
    }
    task.WaitRoutine(other);
    return false;
}

bool OperationWait::Begin(RoutineTask& task) const {
    if (m_Operation == nullptr || m_Operation->isDone()) {
        return true;
    }
    task.WaitOperation(m_Operation);
    return false;
}

} // namespace Detail

// Scheduling

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host) {
    if (!routine) {
        throw ArgumentError("the routine is empty or has been started already");
    }
    return Start(routine.Take(), host);
}

RoutineHandle RoutineScheduler::Start(Ref<RoutineTask> task, Component* host) {
    if (!task) {
        throw ArgumentNullError("there is no routine to start");
    }
    // Ended tasks are refused as well as running ones, since a body can't be rewound.
    if (task->m_State != RoutineTask::State::Created) {
        throw InvalidOperationError("a routine starts only once");
    }
    if (host) {
        GameObject* object = host->gameObject();
        if (!host->IsAlive() || host->IsBeingDestroyed() || object == nullptr ||
            !object->activeInHierarchy()) {
            throw InvalidOperationError(
                Format("cannot start a routine on {}: it is destroyed or its object is inactive",
                       host->ToString()));
        }
    }
    EnsureStages();
    task->m_State = RoutineTask::State::Started;
    ++State().running;
    if (host) {
        Link(*task, *host);
    }
    // The body runs here up to its first suspension, so the handle returned may belong to a
    // routine that has already ended.
    Run(*task);
    return RoutineHandle(std::move(task));
}

// Runs the child at once under the parent's host, so stopping the host's routines reaches both. A
// child that ends without suspending returns true and the parent need not wait. A child's
// exception is logged by its own Run and is not passed on to the parent.
bool RoutineScheduler::StartChild(RoutineTask& parent, Ref<RoutineTask> child) {
    child->m_State = RoutineTask::State::Started;
    ++State().running;
    if (parent.m_Host) {
        Link(*child, *parent.m_Host);
    }
    Run(*child);
    if (!child->IsRunning()) {
        return true;
    }
    parent.WaitRoutine(child.Get());
    // Set after WaitRoutine, whose BeginWait would clear it again. Holding the child here makes
    // End stop it with its parent; a routine awaited through a handle is not held this way and
    // keeps running.
    parent.m_Child = std::move(child);
    return false;
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.HasEnded()) {
        return;
    }
    if (task.m_InBody) {
        // Its frame is on the stack: it ends when it next suspends.
        task.m_StopRequested = true;
        return;
    }
    End(task);
}

void RoutineScheduler::StopAll(Component& host) {
    // The head is read again each time: stopping discards frames, whose locals may stop others.
    while (RoutineTask* task = host.m_Routines) {
        Ref<RoutineTask> keep(task);
        // Unlinked before the stop, because a task that is in its body is only marked by Stop;
        // left at the head, it would keep this loop going forever.
        Unlink(*task);
        Stop(*task);
    }
}

void RoutineScheduler::StopEverything() {
    auto& state = State();
    // Ending a routine readies the ones that wait for it, which join the lists; repeat until a
    // pass finds nothing left to stop.
    for (bool stopped = true; stopped;) {
        stopped = false;
        TaskList tasks;
        for (TaskList* list :
             {&state.waiting, &state.walking, &state.endWaiting, &state.endWalking}) {
            tasks.insert(tasks.end(), list->begin(), list->end());
        }
        // Only the waiting lists are emptied: a walk may be going through a walking list by index
        // right now, and it skips the ended tasks by itself.
        state.waiting.clear();
        state.endWaiting.clear();
        for (const Ref<RoutineTask>& task : tasks) {
            // A task in its body stays in its list with the stop request set; without the second
            // test each pass would count it as stopped and the loop would not end.
            if (!task->HasEnded() && !task->m_StopRequested) {
                Stop(*task);
                stopped = true;
            }
        }
    }
}

size_t RoutineScheduler::RunningCount() noexcept {
    return State().running;
}

void RoutineScheduler::EnsureStages() {
    auto& state = State();
    if (!state.stagesAdded) {
        state.stagesAdded = true;
        Engine::AddStageHandler(FrameStage::Routines, &RunRoutinesStage);
        Engine::AddStageHandler(FrameStage::EndOfFrame, &RunEndOfFrameStage);
    }
}

namespace {

/// Walks one stage's list by index, keeping the current task alive: tasks readied during the
/// walk are appended and run in it; tasks placed during it wait for the next one.
template <class Due, class Run, class Fail>
void WalkStage(TaskList& waiting, TaskList& walking, Walking which, Due&& due, Run&& run,
               Fail&& fail) {
    auto& state = State();
    if (state.walk != Walking::None) {
        return; // A frame stepped from inside a routine does not resume routines again.
    }
    // After the swap `waiting` is the empty list, so a task that suspends again during the walk
    // lands there and is not met twice in one stage.
    std::swap(waiting, walking);
    state.walk = which;
    struct Done {
        TaskList& walking;
        // Runs on every way out of the walk, since a marker left set would turn away all later
        // walks.
        ~Done() {
            walking.clear();
            State().walk = Walking::None;
        }
    } done{walking};
    // The size is read anew each round, so that tasks appended by Ready are reached: with five
    // entries, an awaiter readied at index 3 becomes index 5 and still resumes in this stage.
    for (size_t i = 0; i < walking.size(); ++i) {
        Ref<RoutineTask> task = walking[i]; // A copy: appending may move the list.
        if (!task->IsRunning()) {
            continue;
        }
        bool ready = false;
        try {
            ready = due(*task);
        } catch (...) {
            fail(*task, std::current_exception());
            continue;
        }
        if (ready) {
            run(*task);
        } else {
            waiting.push_back(std::move(task));
        }
    }
}

} // namespace

void RoutineScheduler::RunRoutinesStage() {
    auto& state = State();
    int frame = Time::frameCount();
    WalkStage(
        state.waiting, state.walking, Walking::Routines,
        [frame](RoutineTask& task) { return Due(task, frame); },
        [](RoutineTask& task) { Run(task); },
        [](RoutineTask& task, const std::exception_ptr& failure) {
            // A condition's test that throws ends up here: the failure is logged against the host,
            // and the routine ends instead of throwing again every frame.
            Ref<Component> host(task.m_Host);
            Guarded(host.Get(), [&] { std::rethrow_exception(failure); });
            End(task);
        });
}

void RoutineScheduler::RunEndOfFrameStage() {
    auto& state = State();
    WalkStage(
        state.endWaiting, state.endWalking, Walking::EndOfFrame, [](RoutineTask&) { return true; },
        [](RoutineTask& task) { Run(task); }, [](RoutineTask&, const std::exception_ptr&) {});
}

bool RoutineScheduler::Due(RoutineTask& task, int frame) {
    switch (task.m_Wait) {
    case RoutineWait::None:
    case RoutineWait::EndOfFrame:
        return true;
    case RoutineWait::NextFrame:
        // A wait begun in frame 10 before the Routines stage is still held back by that stage, and
        // is due in frame 11.
        return frame != task.m_WaitFrame;
    case RoutineWait::Seconds:
        // The frame test makes even a wait of zero seconds last until a later frame.
        return frame != task.m_WaitFrame && Time::timeAsDouble() >= task.m_Until;
    case RoutineWait::RealSeconds:
        return frame != task.m_WaitFrame && Clock::Current().Now() >= task.m_Until;
    case RoutineWait::Condition:
        // There is no frame test here, so a condition that already holds can resume the body in
        // the frame in which it began to wait.
        return task.m_Test(task.m_TestContext) == task.m_TestUntil;
    case RoutineWait::Operation:
        return task.m_OperationTarget == nullptr || task.m_OperationTarget->isDone();
    case RoutineWait::Routine:
        return !task.m_Awaited || !task.m_Awaited->IsRunning();
    }
    return true;
}

void RoutineScheduler::Run(RoutineTask& task) {
    Ref<RoutineTask> keep(&task);
    Ref<Component> host(task.m_Host); // Kept for the body, which may destroy it.
    // Cleared before the body runs, so that Place can tell a body that named no wait from one that
    // did.
    task.ClearWait();
    task.m_InBody = true;
    bool suspended = false;
    Guarded(host.Get(), [&] { suspended = task.Resume(); });
    task.m_InBody = false;
    // `suspended` stays false when the body threw. A stop asked for from inside the body takes
    // effect here, now that its frame is off the stack.
    if (!suspended || task.m_StopRequested || !task.IsRunning()) {
        End(task);
        return;
    }
    Place(task);
}

// Files a suspended task by its wait. Tasks in a list are held by that list, those waiting for a
// running routine by the chain that starts at its `m_FirstAwaiter`.
void RoutineScheduler::Place(RoutineTask& task) {
    auto& state = State();
    switch (task.m_Wait) {
    case RoutineWait::None:
        // A body that suspended without naming a wait (a bare script yield) waits one frame.
        task.m_Wait = RoutineWait::NextFrame;
        task.m_WaitFrame = Time::frameCount();
        state.waiting.emplace_back(&task);
        break;
    case RoutineWait::EndOfFrame:
        state.endWaiting.emplace_back(&task);
        break;
    case RoutineWait::Routine: {
        RoutineTask* awaited = task.m_Awaited.Get();
        if (awaited == nullptr || !awaited->IsRunning()) {
            Ready(task);
            break;
        }
        // Appended, so that the routines waiting for one resume in the order they began to.
        Ref<RoutineTask>* link = &awaited->m_FirstAwaiter;
        while (*link) {
            link = &(*link)->m_NextAwaiter;
        }
        *link = &task;
        break;
    }
    default:
        state.waiting.emplace_back(&task);
        break;
    }
}

// During a walk the task joins the list being walked and resumes in the same stage; outside one it
// waits for the next Routines stage.
void RoutineScheduler::Ready(RoutineTask& task) {
    auto& state = State();
    switch (state.walk) {
    case Walking::Routines:
        state.walking.emplace_back(&task);
        break;
    case Walking::EndOfFrame:
        state.endWalking.emplace_back(&task);
        break;
    case Walking::None:
        state.waiting.emplace_back(&task);
        break;
    }
}

// The one place where a task ends, whether it finished, failed or was stopped. The order matters:
// the state changes first, so that a destructor that stops this task again returns at once, and
// the task leaves all chains before its frame is destroyed.
void RoutineScheduler::End(RoutineTask& task) {
    if (task.HasEnded()) {
        return;
    }
    Ref<RoutineTask> keep(&task);
    // A task that was never started was not counted either.
    if (task.m_State == RoutineTask::State::Started) {
        --State().running;
    }
    task.m_State = RoutineTask::State::Ended;
    task.m_StopRequested = false;
    Unlink(task);
    // Leaves the chain of the routine it waited for, which would otherwise still hold this ended
    // task.
    if (RoutineTask* awaited = task.m_Awaited.Get();
        awaited && task.m_Wait == RoutineWait::Routine) {
        for (Ref<RoutineTask>* link = &awaited->m_FirstAwaiter; *link;
             link = &(*link)->m_NextAwaiter) {
            if (link->Get() == &task) {
                *link = std::move(task.m_NextAwaiter);
                break;
            }
        }
    }
    // Taken out before ClearWait drops it, and stopped only after the parent's frame is gone. The
    // parent has left the child's chain by then, so the child's end does not ready it.
    Ref<RoutineTask> child = std::move(task.m_Child);
    task.ClearWait();
    // The frame goes now; the destructors of its locals may stop or start other routines.
    task.Discard();
    if (child) {
        Stop(*child);
    }
    // The chain is detached first, and each next link is read before its task is readied, since a
    // readied task may join another chain.
    Ref<RoutineTask> awaiter = std::move(task.m_FirstAwaiter);
    while (awaiter) {
        Ref<RoutineTask> next = std::move(awaiter->m_NextAwaiter);
        // Skips a task that has ended, or turned to another wait, in the meantime.
        if (awaiter->IsRunning() && awaiter->m_Awaited == &task) {
            Ready(*awaiter);
        }
        awaiter = std::move(next);
    }
}

// Puts the task at the head of its host's list, so StopAll reaches the latest started routine
// first.
void RoutineScheduler::Link(RoutineTask& task, Component& host) {
    task.m_Host = &host;
    task.m_HostPrevious = nullptr;
    task.m_HostNext = host.m_Routines;
    if (host.m_Routines) {
        host.m_Routines->m_HostPrevious = &task;
    }
    host.m_Routines = &task;
}

void RoutineScheduler::Unlink(RoutineTask& task) {
    Component* host = task.m_Host;
    // Makes a second call harmless: StopAll unlinks a task, and End does so again.
    if (host == nullptr) {
        return;
    }
    if (task.m_HostPrevious) {
        task.m_HostPrevious->m_HostNext = task.m_HostNext;
    } else {
        host->m_Routines = task.m_HostNext;
    }
    if (task.m_HostNext) {
        task.m_HostNext->m_HostPrevious = task.m_HostPrevious;
    }
    task.m_Host = nullptr;
    task.m_HostPrevious = nullptr;
    task.m_HostNext = nullptr;
}

} // namespace Vantor
