#include "engine/timeline/TimelineTypes.h"

#include "engine/playable/PlayableTypes.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayable.h"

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

void RegisterTimelineTypes() {
    RegisterPlayableTypes();
    auto& registry = Registry::Instance();
    registry.Register<NotificationFlags>();
    registry.Register<TimelineDurationMode>();
    registry.Register<DirectorWrapMode>();
    registry.Register<TimelineClip>();
    registry.Register<Marker>();
    registry.Register<INotification>();
    registry.Register<INotificationReceiver>();
    registry.Register<TrackAsset>();
    registry.Register<GroupTrack>();
    registry.Register<TimelineAsset>();
    registry.Register<TimelinePlayable>();
    registry.Register<TrackBinding>();
    registry.Register<ExposedReferenceValue>();
    registry.Register<PlayableDirector>();
    registry.Finish();
}

} // namespace Vantor
