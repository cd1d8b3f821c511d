/*
 * Makes the track library's types known to the reflection registry in a single pass. The type sets
 * the library stands on are registered first, then its own types family by family, and one Finish
 * call closes the pass. Bind handlers are a separate matter: TrackBinds sets them up through the
 * InitPlayable hooks.
 */
#include "timeline/tracks/TimelineTracksTypes.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "stage/cameras/StageCameraTypes.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/AnimationTracks.h"
#include "timeline/tracks/BindableTracks.h"
#include "timeline/tracks/CameraTracks.h"
#include "timeline/tracks/DirectorControlTracks.h"
#include "timeline/tracks/EventRules.h"
#include "timeline/tracks/GameObjectTracks.h"
#include "timeline/tracks/GraphicMaterialTracks.h"
#include "timeline/tracks/MountEmbedTracks.h"
#include "timeline/tracks/TransformTracks.h"

namespace Vantor {

void RegisterTimelineTracksTypes() {
    // The guard is keyed by this function's own address, so the body runs on the first call and
    // later calls return here. Other registration functions can thus call this one as a
    // prerequisite without registering the types twice.
    if (!FirstRegistration(&RegisterTimelineTracksTypes)) {
        return;
    }
    // These come ahead of the library's own types, so that what those refer to is already
    // registered. A new dependency on another type set belongs here, before the first Register
    // call below.
    RegisterTimelineCoreTypes();
    RegisterStageCameraTypes();
    RegisterCanvasTypes();
    RegisterPipelineTypes();
    Registry& registry = Registry::Instance();

    registry.Register<AnimationPlayableExtension>();
    registry.Register<ActiveTimelineExtension>();
    registry.Register<AnimationAdditiveClip>();
    registry.Register<AnimationAdditiveBehaviour>();
    registry.Register<AnimationBlendClip>();
    registry.Register<AnimationBlendPlayableBehaviour>();
    registry.Register<AnimationAdditiveTrack>();
    registry.Register<AnimationBlendTrack>();

    registry.Register<BindableTimelineExtension>();
    registry.Register<BindableSetBoolBehaviour>();
    registry.Register<BindableSetIntBehaviour>();
    registry.Register<BindableSetFloatBehaviour>();
    registry.Register<BindableEventBehaviour>();
    registry.Register<BindableSetBoolClip>();
    registry.Register<BindableSetIntClip>();
    registry.Register<BindableSetFloatClip>();
    registry.Register<BindableEventClip>();
    // Stands ahead of the bool, int and float mixers; keep it there when adding a mixer for
    // another value type.
    registry.Register<BindableValueMixerBase>();
    registry.Register<BindableSetBoolMixerBehaviour>();
    registry.Register<BindableSetIntMixerBehaviour>();
    registry.Register<BindableSetFloatMixerBehaviour>();
    registry.Register<BindableEventMixerBehaviour>();
    registry.Register<BindableSetBoolTrack>();
    registry.Register<BindableSetIntTrack>();
    registry.Register<BindableSetFloatTrack>();
    registry.Register<BindableEventTrack>();

    // Throughout this list a nested type comes before the class that encloses it, as Position does
    // before PositionPlayableBehaviour. Keep to that when a class gains a nested struct or enum,
    // so the owner's description finds it registered.
    registry.Register<PositionPlayableBehaviour::Position>();
    registry.Register<PositionPlayableBehaviour>();
    registry.Register<PositionPlayableAsset>();
    registry.Register<RotationPlayableBehaviour::RotateType>();
    registry.Register<RotationPlayableBehaviour::Rotation>();
    registry.Register<RotationPlayableBehaviour>();
    registry.Register<RotationPlayableAsset>();
    registry.Register<RectTransformMovePlayableBehaviour>();
    registry.Register<RectTransformMovePlayableAsset>();
    registry.Register<SyncTransformPlayableBehaviour>();
    registry.Register<SyncTransformPlayableAsset>();
    registry.Register<TransferPlayableBehaviour>();
    registry.Register<TransferPlayableAsset>();
    registry.Register<WayPointPathPlayableBehaviour::WayPoint>();
    registry.Register<WayPointPathPlayableBehaviour>();
    registry.Register<WayPointPathPlayableAsset>();
    registry.Register<DollyCartPlayableBehaviour>();
    registry.Register<DollyCartPlayableAsset>();
    // The family has seven clip assets but just these two tracks, so an asset without a track of
    // its own is no sign of a forgotten line.
    registry.Register<PositionPlayableTrack>();
    registry.Register<RectTransformMovePlayableTrack>();

    // The mount track has no hook in TrackBinds, as it binds to nothing and its mixer fetches the
    // data through the director. The embed track also binds to nothing, yet it does have a hook,
    // because its handler fills the clips from the data.
    registry.Register<MountPlayableBehaviour>();
    registry.Register<MountPlayableAsset>();
    registry.Register<MountMixerBehaviour>();
    registry.Register<MountPlayableTrack>();
    // An enum cannot have a static Describe member as the classes do, so this one and WaitEvent
    // are described by free Describe overloads declared beside EmbedGameObjectBehaviour.
    registry.Register<EmbedGameObjectBehaviour::PlayType>();
    registry.Register<EmbedGameObjectBehaviour::WaitEvent>();
    registry.Register<EmbedGameObjectBehaviour>();
    registry.Register<EmbedGameObjectAsset>();
    registry.Register<EmbedGameObjectMixerBehaviour>();
    registry.Register<EmbedGameObjectTrack>();

    registry.Register<GameObjectActiveBehaviour::PostAction>();
    registry.Register<GameObjectActiveBehaviour>();
    registry.Register<GameObjectActiveAsset>();
    registry.Register<GameObjectCreateBehaviour>();
    registry.Register<GameObjectCreateAsset>();
    registry.Register<GameObjectMixerBehaviour>();
    registry.Register<GameObjectPlayableTrack>();

    registry.Register<NestedTimelineClip>();
    registry.Register<NestedTimelineTrack>();
    registry.Register<NestedTimelineExtension>();
    registry.Register<ControlTrackTimelineExtension>();
    registry.Register<StateControlTimelineBehaviour>();
    // The nested State goes before the asset that encloses it, not before the behaviour above;
    // Event is placed the same way for the event control clips.
    registry.Register<StateControlTimelineAsset::State>();
    registry.Register<StateControlTimelineAsset>();
    registry.Register<EventControlTimelineBehaviour>();
    registry.Register<EventControlTimelineAsset::Event>();
    registry.Register<EventControlTimelineAsset>();
    registry.Register<StateControlTimelineTrack>();
    registry.Register<EventControlTimelineTrack>();

    registry.Register<CameraTimelineExtension>();
    registry.Register<CameraPlayableBehaviour>();
    registry.Register<CameraPlayableAsset>();
    registry.Register<CameraPlayableTrack>();

    registry.Register<EventConstantBehaviour::StringItem>();
    registry.Register<EventConstantBehaviour::IntItem>();
    registry.Register<EventConstantBehaviour::FloatItem>();
    registry.Register<EventConstantBehaviour::BoolItem>();
    registry.Register<EventConstantBehaviour>();
    registry.Register<EventConstantAsset>();
    // The condition and action types come before EventHandleRule, and the rule before the manager
    // and the binder, so the list runs from the parts of a rule to what works with whole rules.
    registry.Register<EventBaseCondition>();
    registry.Register<EventBaseAction>();
    registry.Register<EventHandleRule::Compare>();
    registry.Register<EventHandleRule::Condition>();
    registry.Register<EventHandleRule::Rule>();
    registry.Register<EventHandleRule>();
    registry.Register<EventHandleManager::Instance>();
    registry.Register<EventHandleManager>();
    registry.Register<EventHandleRuleBinder>();

    registry.Register<GraphicMaterialPlayableBehaviour::FloatProperty>();
    registry.Register<GraphicMaterialPlayableBehaviour::Vector2Property>();
    registry.Register<GraphicMaterialPlayableBehaviour>();
    registry.Register<GraphicMaterialPlayableAsset>();
    registry.Register<GraphicShaderTexturePlayableBehaviour>();
    registry.Register<GraphicShaderTexturePlayableAsset>();
    registry.Register<GraphicMaterialPlayableMixerBehaviour>();
    registry.Register<GraphicMaterialPlayableTrack>();
    // Must stay last: a type added to the library goes above this line, within its family, so that
    // it is registered before the pass is closed.
    registry.Finish();
}

} // namespace Vantor
