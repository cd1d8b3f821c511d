/*
 * Spreads asset loading over frames. `Enqueue` adds to one shared list, and `Run`, called at the
 * frame's Network stage, steps the most urgent entry again and again until the time slice is
 * spent. `Complete` and `CompleteAll` drive the same `RunStep` without a time limit, and
 * `m_Stepping` stops an operation from being entered again from inside its own step.
 */
#include "engine/asset/AssetLoadQueue.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

namespace Vantor {

float AssetLoadQueue::timeSliceMilliseconds = 4.0f;

namespace {

struct QueueState {
    std::vector<Ref<QueuedOperation>> pending;
    // Zero means that no frame handler is installed yet.
    int handler = 0;
};

QueueState& State() {
    static QueueState state;
    return state;
}

/// The most urgent pending operation: the highest priority, the earliest among equals.
size_t NextIndex(const std::vector<Ref<QueuedOperation>>& pending) {
    // The list must not be empty. The strict comparison keeps the earliest of equals: priorities
    // 1, 3, 3 give index 1.
    size_t best = 0;
    for (size_t i = 1; i < pending.size(); ++i) {
        if (pending[i]->priority > pending[best]->priority) {
            best = i;
        }
    }
    return best;
}

void Forget(QueuedOperation* operation) {
    auto& pending = State().pending;
    auto it = std::find(pending.begin(), pending.end(), operation);
    // An operation that was never queued is simply not found.
    if (it != pending.end()) {
        pending.erase(it);
    }
}

} // namespace

void QueuedOperation::RunStep() {
    if (isDone() || m_Stepping) {
        return;
    }
    // The list may hold the last reference; without this one, `Forget` could destroy the operation
    // before `Finish` runs.
    Ref<QueuedOperation> keep(this);
    bool done = false;
    m_Stepping = true;
    try {
        done = Step();
    } catch (const std::exception& error) {
        m_Stepping = false;
        Failed(error);
        done = true;
    }
    m_Stepping = false;
    if (done) {
        Forget(this);
        Finish();
    }
}

void QueuedOperation::Complete() {
    // Inside its own step `RunStep` returns at once, so the loop below would never end.
    if (m_Stepping) {
        return;
    }
    Ref<QueuedOperation> keep(this);
    while (!isDone()) {
        RunStep();
    }
}

void AssetLoadQueue::Describe(TypeBuilder<AssetLoadQueue>& type) {
    type.Field("timeSliceMilliseconds", &AssetLoadQueue::timeSliceMilliseconds, Script)
        .Property("pendingCount", &AssetLoadQueue::pendingCount, Script)
        .Method("CompleteAll", &AssetLoadQueue::CompleteAll, Script);
}

void AssetLoadQueue::Enqueue(Ref<QueuedOperation> operation) {
    auto& state = State();
    if (state.handler == 0) {
        state.handler = Engine::AddStageHandler(FrameStage::Network, &AssetLoadQueue::Run);
    }
    state.pending.push_back(std::move(operation));
}

void AssetLoadQueue::Run() {
    auto& pending = State().pending;
    if (pending.empty()) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    // A negative slice counts as 0, an infinite or NaN one as a full second, which keeps the
    // conversion to clock ticks in range.
    float slice =
        std::isfinite(timeSliceMilliseconds) ? std::max(timeSliceMilliseconds, 0.0f) : 1000.0f;
    auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<float, std::milli>(slice));
    do {
        Ref<QueuedOperation> next = pending[NextIndex(pending)];
        // `Run` was entered from within this operation's step; stepping it again would do nothing
        // but spin until the slice ends.
        if (next->m_Stepping) {
            return;
        }
        next->RunStep();
    } while (!pending.empty() && Clock::now() < end);
}

void AssetLoadQueue::CompleteAll() {
    auto& pending = State().pending;
    // An operation stepping further up the stack finishes there, not here.
    for (;;) {
        // Searched afresh each round, since completing an operation changes the list.
        auto it = std::find_if(pending.begin(), pending.end(),
                               [](const auto& operation) { return !operation->m_Stepping; });
        if (it == pending.end()) {
            return;
        }
        Ref<QueuedOperation> next = *it;
        next->Complete();
    }
}

int AssetLoadQueue::pendingCount() {
    return static_cast<int>(State().pending.size());
}

} // namespace Vantor
