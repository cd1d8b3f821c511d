#pragma once

#include "engine/playable/Playable.h"
#include "engine/reflect/Object.h"

namespace Vantor {

/// The logic of a script playable. The graph calls it, each call inside an error boundary that
/// logs a failure and goes on with the frame:
///
/// - `OnPlayableCreate` once, when its playable is made;
/// - `OnGraphStart` when the graph starts (or is first evaluated), for every playable in the
///   order they were made;
/// - `OnBehaviourPlay` each time it starts playing: its own state is playing, the graph plays,
///   and a parent that plays reaches it (a root needs none);
/// - `PrepareFrame` in each evaluation while its own state is playing, parents before inputs,
///   after the parents have set this frame's weights and times;
/// - `ProcessFrame` after every playable has been prepared, once per output that reaches it,
///   with the output's target;
/// - `OnBehaviourPause` each time it stops playing: its delta is above 0 only when a clip has run
///   to its end;
/// - `OnGraphStop` when the graph stops, for every playable in the order they were made, after
///   the playing ones have had their pause;
/// - `OnPlayableDestroy` once, when its playable or the whole graph is destroyed.
///
/// A callback may change the graph, its director and others: see `PlayableGraph`.
class PlayableBehaviour : public Object {
public:
    static void Describe(TypeBuilder<PlayableBehaviour>& type);

    virtual void OnPlayableCreate(const Playable& playable);
    virtual void OnGraphStart(const Playable& playable);
    virtual void OnBehaviourPlay(const Playable& playable, const FrameData& info);
    virtual void PrepareFrame(const Playable& playable, const FrameData& info);
    virtual void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData);
    virtual void OnBehaviourPause(const Playable& playable, const FrameData& info);
    virtual void OnGraphStop(const Playable& playable);
    virtual void OnPlayableDestroy(const Playable& playable);
};

} // namespace Vantor
