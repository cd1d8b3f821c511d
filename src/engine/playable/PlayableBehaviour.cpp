#include "engine/playable/PlayableBehaviour.h"

namespace Vantor {

void PlayableBehaviour::Describe(TypeBuilder<PlayableBehaviour>& type) {
    type.Base<Object>();
}

// The base does nothing at any point: a behaviour overrides the points it cares about.
void PlayableBehaviour::OnPlayableCreate(const Playable&) {}
void PlayableBehaviour::OnGraphStart(const Playable&) {}
void PlayableBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {}
void PlayableBehaviour::PrepareFrame(const Playable&, const FrameData&) {}
void PlayableBehaviour::ProcessFrame(const Playable&, const FrameData&, Object*) {}
void PlayableBehaviour::OnBehaviourPause(const Playable&, const FrameData&) {}
void PlayableBehaviour::OnGraphStop(const Playable&) {}
void PlayableBehaviour::OnPlayableDestroy(const Playable&) {}

} // namespace Vantor
