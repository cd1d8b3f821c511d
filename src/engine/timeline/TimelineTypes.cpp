/*
 * Describes the timeline's three enums and registers every type of the library with the reflection
 * registry. The enums have no class to carry a static Describe, so theirs are free overloads here,
 * while the classes bring their own. RegisterTimelineTypes puts the types these build on in first,
 * then the library's core types, then the stock tracks with their clips and behaviours.
 */
#include "engine/timeline/TimelineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/playable/PlayableTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/ControlTrack.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalTrack.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayable.h"
#include "engine/timeline/VirtualCameraTrack.h"

namespace Vantor {

void Describe(TypeBuilder<NotificationFlags>& type) {
    type.Value("None", NotificationFlags::None)
        .Value("Retroactive", NotificationFlags::Retroactive)
        .Value("TriggerOnce", NotificationFlags::TriggerOnce);
}

void Describe(TypeBuilder<TimelineDurationMode>& type) {
    type.Value("BasedOnClips", TimelineDurationMode::BasedOnClips)
        .Value("FixedLength", TimelineDurationMode::FixedLength);
}

void Describe(TypeBuilder<DirectorWrapMode>& type) {
    type.Value("Hold", DirectorWrapMode::Hold)
        .Value("Loop", DirectorWrapMode::Loop)
        .Value("None", DirectorWrapMode::None);
}

// Runs its body once: its own address is the key that FirstRegistration checks, so a later call
// returns before it touches the registry.
void RegisterTimelineTypes() {
    if (!FirstRegistration(&RegisterTimelineTypes)) {
        return;
    }
    // The animation and camera types go in ahead of the timeline's own, which refer to them:
    // VirtualCameraTrack, for one, gives CameraBrain as its binding type.
    RegisterAnimationTypes();
    RegisterCameraTypes();
    auto& registry = Registry::Instance();
    registry.Register<NotificationFlags>();
    registry.Register<TimelineDurationMode>();
    registry.Register<DirectorWrapMode>();
    registry.Register<TimelineClip>();
    registry.Register<Marker>();
    registry.Register<INotification>();
    registry.Register<INotificationReceiver>();
    // TrackAsset precedes GroupTrack here and VirtualCameraTrack below, which both name it as
    // their base in Describe. Keep a base above its subclasses when adding a track.
    registry.Register<TrackAsset>();
    registry.Register<GroupTrack>();
    registry.Register<TimelineFrames>();
    registry.Register<TimelineAsset>();
    registry.Register<TimelinePlayable>();
    registry.Register<TrackBinding>();
    registry.Register<ExposedReferenceValue>();
    registry.Register<PlayableDirector>();

    // The nested state enums are registered by qualified name, each just ahead of the class that
    // holds it.
    registry.Register<ActivationTrack::PostPlaybackState>();
    registry.Register<ActivationTrack>();
    registry.Register<ActivationPlayableAsset>();
    registry.Register<ActivationMixerPlayable>();
    registry.Register<ActivationControlPlayable::PostPlaybackState>();
    registry.Register<ActivationControlPlayable>();
    registry.Register<DirectorControlPlayable>();
    registry.Register<ControlPlayableAsset>();
    registry.Register<ControlTrack>();
    registry.Register<SignalAsset>();
    registry.Register<SignalEmitter>();
    registry.Register<SignalReaction>();
    registry.Register<SignalReceiver>();
    registry.Register<SignalTrack>();
    registry.Register<PropertyCurve>();
    registry.Register<AnimationPlayableAsset>();
    registry.Register<AnimationTrack>();
    registry.Register<VirtualCameraShot>();
    registry.Register<VirtualCameraShotBehaviour>();
    registry.Register<VirtualCameraMixer>();
    registry.Register<VirtualCameraTrack>();
    // Closes the batch, so the line for a new type belongs above this one.
    registry.Finish();
}

} // namespace Vantor
