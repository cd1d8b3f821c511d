#pragma once

#include <exception>

#include "engine/scene/GameObject.h" // Scene holds its roots by Ref.
#include "engine/scene/Scene.h"

namespace Vantor {

/// An operation that the asset load queue advances in steps, within the frame's time slice.
/// Asking for its result finishes it at once.
class QueuedOperation : public AsyncOperation {
public:
    /// Runs the remaining steps now. Does nothing once finished, or from inside its own step.
    void Complete();

protected:
    /// Does one piece of the work; returns true when the operation has its result.
    virtual bool Step() = 0;
    /// A step raised: the operation ends with the error as its result.
    virtual void Failed(const std::exception& error) = 0;

private:
    friend class AssetLoadQueue;
    /// One step, with failures turned into the result; finishes the operation when it is done.
    void RunStep();

    bool m_Stepping = false;
};

/// Runs the queued asset loads from the frame's web-requests-and-asset-loads stage, the most
/// urgent first (higher `priority`; equal ones in order of queueing), for at most
/// `timeSliceMilliseconds` of real time a frame. At least one step runs each frame, so a slice
/// of 0 gives exactly one step a frame.
class AssetLoadQueue {
public:
    static void Describe(TypeBuilder<AssetLoadQueue>& type);

    /// Milliseconds of real time that queued loads may take in one frame.
    static float timeSliceMilliseconds;

    /// Queues an operation; the queue's frame handler is installed on first use.
    static void Enqueue(Ref<QueuedOperation> operation);
    /// The frame's share: steps until the slice is spent or the queue is empty.
    static void Run();
    /// Finishes everything queued.
    static void CompleteAll();
    static int pendingCount();
};

} // namespace Vantor
