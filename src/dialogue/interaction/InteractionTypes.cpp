/*
 * Enters the interactable, HUD, camera and controller types into the shared reflection registry. A
 * guard lets the first call through, the libraries underneath register next, then this library's
 * own types, and last come the functions that put static state back to its starting values. A new
 * reflected type needs a line here, and a class with new static state needs a reset hook as well.
 */
#include "dialogue/interaction/InteractionTypes.h"

#include "content/resources/LoadOperation.h"
#include "dialogue/interaction/InteractHudDatabase.h"
#include "dialogue/interaction/InteractHudManager.h"
#include "dialogue/interaction/InteractHudPlayables.h"
#include "dialogue/interaction/Interactable.h"
#include "dialogue/interaction/InteractableCameras.h"
#include "dialogue/interaction/InteractableControllers.h"
#include "dialogue/interaction/InteractableManager.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tween.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "stage/cameras/StageCameraTypes.h"
#include "stage/input/StageInputTypes.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/TimelineTracksTypes.h"

namespace Vantor {

void RegisterInteractionTypes() {
    // The guard is keyed by this function's address, so each registration function has its own.
    // Later calls return here, which lets several dependents call the function freely without
    // registering types or adding reset hooks twice.
    if (!FirstRegistration(&RegisterInteractionTypes)) {
        return;
    }
    // The underlying libraries go first, so their types are already known when the types built on
    // them are entered. Each call can be made without checking whether another library got there
    // before.
    RegisterTimelineCoreTypes();
    RegisterTimelineTracksTypes();
    RegisterStageCameraTypes();
    RegisterStageInputTypes();
    RegisterCanvasTypes();
    RegisterPhysicsTypes();
    RegisterRenderPipelineTypes();
    Registry& registry = Registry::Instance();
    // Each nested type is registered before the type that encloses it: FaceItem::Type, then
    // FaceItem, then InteractHudDatabase. Keep to that when adding one, so that a type's
    // description can refer to its parts.
    registry.Register<InteractHudDatabase::HudContentType>();
    registry.Register<InteractHudDatabase::HudItem>();
    registry.Register<InteractHudDatabase::FaceItem::Type>();
    registry.Register<InteractHudDatabase::FaceItem>();
    registry.Register<InteractHudDatabase::Talk::Step>();
    registry.Register<InteractHudDatabase::Talk>();
    registry.Register<InteractHudDatabase>();
    registry.Register<InteractHudManager::State>();
    registry.Register<InteractHudManager::CloseType>();
    registry.Register<InteractHudManager::Channel>();
    registry.Register<InteractHudManager>();
    registry.Register<InteractHudBehaviour>();
    registry.Register<InteractHudOverrides>();
    registry.Register<InteractHudBaseBehaviour::TimeControl>();
    registry.Register<InteractHudBaseBehaviour>();
    registry.Register<InteractHudDirectBehaviour>();
    registry.Register<InteractHudSequenceBehaviour>();
    registry.Register<InteractHudOptionBehaviour>();
    registry.Register<InteractHudDirectAsset>();
    registry.Register<InteractHudSequenceAsset>();
    registry.Register<InteractHudOptionAsset>();
    registry.Register<InteractHudPlayableMixerBehavior>();
    registry.Register<InteractHudPlayableTrack>();
    registry.Register<IInteractableHitHandle>();
    registry.Register<IInteractableCamera>();
    // The controller base is entered ahead of the concrete controllers that follow it.
    registry.Register<InteractableControllerBase>();
    registry.Register<InteractableHudController>();
    registry.Register<InteractableRaycastController::Item>();
    registry.Register<InteractableRaycastController>();
    registry.Register<InteractableHitToEngineEvent::RaycastHitEvent>();
    registry.Register<InteractableHitToEngineEvent>();
    registry.Register<InteractableCameraShared>();
    registry.Register<InteractableCamera>();
    registry.Register<InteractableMixing2Camera::SubCamera>();
    registry.Register<InteractableMixing2Camera>();
    registry.Register<Interactable::PlayableDefine>();
    registry.Register<Interactable>();
    registry.Register<InteractableButton>();
    registry.Register<InteractableBindableButton::Operation>();
    registry.Register<InteractableBindableButton>();
    registry.Register<InteractableCameraButton::Operation>();
    registry.Register<InteractableCameraButton>();
    registry.Register<InteractableManager::Request>();
    registry.Register<InteractableManager>();
    // These lines only store function pointers; nothing is reset now. The hooks are needed because
    // static members outlive the objects that use them: without the first, per-interactable
    // settings and a changed prefab folder would carry over into the next run in the same process.
    ClassState::AddReset(&InteractableManager::ResetClassState);
    ClassState::AddReset(&InteractHudDatabase::ResetClassState);
    ClassState::AddReset(&InteractHudManager::ResetClassState);
}

} // namespace Vantor
