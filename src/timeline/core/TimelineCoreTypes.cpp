/*
 * Enters the timeline playback classes in the reflection registry and runs the start-up hooks of
 * two track kinds. Registration passes a run-once guard, then lets the stage, character, binding
 * data and engine timeline types register, and only then adds its own: the play manager, the
 * preload items, markers, control clips, event track and director components. The start-up hooks
 * are a separate step with no guard of their own, and they touch the registry only through
 * whatever the two extension classes do.
 */
#include "timeline/core/TimelineCoreTypes.h"

#include "binding/data/BindingDataTypes.h"
#include "character/CharacterTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/timeline/TimelineTypes.h"
#include "stage/StageTypes.h"
#include "timeline/core/DirectorComponents.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/EventPlayableTrack.h"
#include "timeline/core/IPlayablePreload.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/PlayableManagerTrack.h"
#include "timeline/core/PlayableMarkers.h"
#include "timeline/core/PreloadItems.h"

namespace Vantor {

void RegisterTimelineCoreTypes() {
    // The guard is keyed by this function's address, so a second call, direct or through another
    // library's registration, returns before anything is entered twice.
    if (!FirstRegistration(&RegisterTimelineCoreTypes)) {
        return;
    }
    // These four come before the classes below, which build on them; each is a registration
    // function of the same kind as this one.
    RegisterStageTypes();
    RegisterCharacterTypes();
    RegisterBindingDataTypes();
    RegisterTimelineTypes();
    Registry& registry = Registry::Instance();
    registry.Register<PlayableManager>();
    // Nested types get entries of their own beside the class that holds them. Some follow it, as
    // here, and some precede it, as State does Instance.
    registry.Register<PlayableManager::PreloadResource>();
    registry.Register<PlayableManager::Request>();
    registry.Register<PlayableManager::PrefabRequest>();
    registry.Register<PlayableManager::GameObjectReqeust>();
    registry.Register<PlayableManager::ResLoader>();
    registry.Register<PlayableManager::Instance::State>();
    registry.Register<PlayableManager::Instance>();
    registry.Register<TimelineExtension>();
    registry.Register<TimeUtility>();
    registry.Register<IPlayablePreload>();
    // The shared base goes in after the interface it implements and before the six preload items
    // that derive from it.
    registry.Register<PlayablePreloadBehaviour>();
    registry.Register<PreloadAnimationClip>();
    registry.Register<PreloadGameObjectPrefab>();
    registry.Register<PreloadPrefabInstance>();
    registry.Register<PreloadCloneGameObject>();
    registry.Register<PreloadPlayableInstance>();
    registry.Register<PreloadRoleInstantiate>();
    registry.Register<SkipMarker>();
    registry.Register<TimeMarker>();
    registry.Register<CustomMarker>();
    registry.Register<TimeMarkerExtension>();
    registry.Register<SkipMarkerExtension>();
    registry.Register<PlayableTimeControlBehaviour::ControlType>();
    registry.Register<PlayableTimeControlBehaviour::PausePoint>();
    registry.Register<PlayableTimeControlBehaviour::PropType>();
    registry.Register<PlayableTimeControlBehaviour::ValueComparion>();
    registry.Register<PlayableTimeControlBehaviour>();
    registry.Register<PlayableCustomNestedPlayBehaviour>();
    registry.Register<PlayableTimeControlAsset>();
    registry.Register<PlayableStopBehaviour>();
    registry.Register<PlayableStopAsset>();
    registry.Register<PlayableStopOnTimeBehaviour>();
    registry.Register<PlayableStopOnTimeAsset>();
    registry.Register<PlayableCustomNestedPlayAsset>();
    registry.Register<PlayableTimeController>();
    registry.Register<PlayableNestedController>();
    registry.Register<PlayableManagerMixerBehaviour>();
    registry.Register<PlayableManagerTrack>();
    registry.Register<PlayableManagerPlayableExtension>();
    registry.Register<EventPlayManager>();
    registry.Register<EventPlayManager::Request>();
    registry.Register<EventBaseBehaviour>();
    registry.Register<EventClipAsset>();
    registry.Register<EventPlayableBehaviour>();
    registry.Register<EventPlayAsset>();
    registry.Register<EventPlayabeMixerBehavior>();
    registry.Register<EventPlayableTrack>();
    registry.Register<EventPlayTimelineExtension>();
    registry.Register<EventPlayTrigger::TriggerType>();
    registry.Register<EventPlayTrigger>();
    registry.Register<EventPlayHandler>();
    registry.Register<BindPlayableDirectorPlay>();
    registry.Register<GameObjectBindToPlayableDirector::BindType>();
    registry.Register<GameObjectBindToPlayableDirector::BindItem>();
    registry.Register<GameObjectBindToPlayableDirector>();
    registry.Register<PlayableDirectorEventTrigger>();
    registry.Register<DestroyOnDirectorStop>();
}

/// The start-up hooks of this library's track binds.
void InitTimelineCorePlayables() {
    // Both calls run again each time this function is called, unlike the guarded registration
    // above.
    PlayableManagerPlayableExtension::InitPlayable();
    EventPlayTimelineExtension::InitPlayable();
}

} // namespace Vantor
