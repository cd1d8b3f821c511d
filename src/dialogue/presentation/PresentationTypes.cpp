/*
 * Fills the reflection registry with the presentation types and with the library types registered
 * ahead of them. One guarded function does this in a single pass: the library registration
 * functions run first, then the enums, nested items, components and managers are registered one by
 * one, and last the class-state resets are hooked up. Only the list and its order live here; the
 * members a type exposes are given in its own Describe function, as the quality types do. Nested
 * types stand ahead of the type that holds them, and a new type should keep to that.
 */
#include "dialogue/presentation/PresentationTypes.h"

#include "anim/tween/AnimTweenTypes.h"
#include "dialogue/presentation/EffectLinks.h"
#include "dialogue/presentation/FXInstance.h"
#include "dialogue/presentation/GraphicMaterialBinds.h"
#include "dialogue/presentation/GuideRegistry.h"
#include "dialogue/presentation/HoleImage.h"
#include "dialogue/presentation/MediaPlayers.h"
#include "dialogue/presentation/MotionAndLines.h"
#include "dialogue/presentation/ParticleEvents.h"
#include "dialogue/presentation/ParticleMotion.h"
#include "dialogue/presentation/QualityLod.h"
#include "dialogue/presentation/WebCameraTex.h"
#include "engine/camera/CameraTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/video/VideoPlayer.h"
#include "stage/input/StageInputTypes.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor {

void RegisterPresentationTypes() {
    // The function's own address is the key of this guard. A repeat call ends here, so any code
    // that needs these types can call the function without registering a type or adding a reset
    // hook twice.
    if (!FirstRegistration(&RegisterPresentationTypes)) {
        return;
    }
    // Libraries come first, so that their types are already known when the presentation types
    // below, which build on them, are registered.
    RegisterCanvasTypes();
    RegisterParticleTypes();
    RegisterCameraTypes();
    RegisterStageInputTypes();
    RegisterTimelineCoreTypes();
    RegisterAnimTweenTypes();
    RegisterVideoTypes();
    RegisterDeviceCameraTypes();
    Registry& registry = Registry::Instance();
    registry.Register<GuideManager>();
    registry.Register<GuideTarget>();
    registry.Register<GuideTag>();
    registry.Register<GuideTrigger>();
    registry.Register<RedDotManager>();
    registry.Register<RedDotTarget>();
    registry.Register<HoleImageBase::CoverItem>();
    registry.Register<HoleImageBase>();
    registry.Register<HoleImage>();
    registry.Register<HoleImageRound>();
    registry.Register<UIMediaPlayer::EndAction>();
    registry.Register<UIMediaPlayer>();
    registry.Register<RawImagePlayer>();
    registry.Register<WebCameraTex>();
    // The level enum and the listener interface precede the manager and QualityLodListenerBase,
    // and that base precedes the controls derived from it. A further control belongs below the
    // base.
    registry.Register<QualityLOD>();
    registry.Register<IQualityLodListener>();
    registry.Register<QualityLodManager>();
    registry.Register<QualityLodListenerBase>();
    registry.Register<GameObjectActiveQualityLodControl>();
    registry.Register<ParticleSystemEnableQualityLodControl>();
    registry.Register<ParticleModuleEnableQualityLodControl>();
    registry.Register<ShaderKeywordQualityLodControl>();
    registry.Register<RendererMaterialQualityLodControl::LodItem>();
    registry.Register<RendererMaterialQualityLodControl>();
    // Registered from the inside out: the enum is a field type of MaterialProperty, which is an
    // element of LodItem's list, which in turn is an element of the control's own list.
    registry.Register<RendererMaterialPropertyQualityLodControl::MaterialProperty::Type>();
    registry.Register<RendererMaterialPropertyQualityLodControl::MaterialProperty>();
    registry.Register<RendererMaterialPropertyQualityLodControl::LodItem>();
    registry.Register<RendererMaterialPropertyQualityLodControl>();
    // RendererList stands ahead of the control that looks it up on its game object and rewrites
    // its key map.
    registry.Register<RendererList::MaterialItem>();
    registry.Register<RendererList::RendererItem>();
    registry.Register<RendererList>();
    registry.Register<RendererListMaterialQualityLodControl::MaterialMapItem>();
    registry.Register<RendererListMaterialQualityLodControl::LodItem>();
    registry.Register<RendererListMaterialQualityLodControl>();
    registry.Register<ParticleFollowPath>();
    registry.Register<ParticleMoveToTarget>();
    registry.Register<ParticleSystemFlow::FlowType>();
    registry.Register<ParticleSystemFlow>();
    registry.Register<ParticleSystemBindInstantiate>();
    registry.Register<ParticleSystemRaycastEmit>();
    registry.Register<ParticleSystemTriggerToEvent>();
    registry.Register<ParticleSystemAutoPlayOnEnable>();
    registry.Register<UIParticleSystem>();
    registry.Register<FxPlayableBehaviour>();
    registry.Register<FXInstance>();
    registry.Register<GraphicMaterialBindBase>();
    registry.Register<GraphicMaterialFloatBind>();
    registry.Register<GraphicMaterialColorBind>();
    registry.Register<GraphicMaterialVectorBind>();
    registry.Register<GraphicMaterialTextureScaleOffsetBind>();
    registry.Register<GraphicMaterialAnimationPlayer::Animation>();
    registry.Register<GraphicMaterialAnimationPlayer>();
    registry.Register<TransformPathMove::MoveType>();
    registry.Register<TransformPathMove::FlipType>();
    registry.Register<TransformPathMove::AimType>();
    registry.Register<TransformPathMove>();
    registry.Register<RandomMoveController>();
    registry.Register<TransformResetController>();
    registry.Register<FreeLayoutControlElement>();
    registry.Register<FreeLayoutController::Item>();
    registry.Register<FreeLayoutController>();
    registry.Register<LineRenderWithMesh::MeshType>();
    registry.Register<LineRenderWithMesh::PositionType>();
    registry.Register<LineRenderWithMesh>();
    registry.Register<LineRenderWithPath>();
    registry.Register<CircleLine::Space>();
    registry.Register<CircleLine>();
    registry.Register<EffectLinkComp>();
    registry.Register<EffectQuickPreviewEntry>();
    registry.Register<EffectQuickPreview>();
    registry.Register<AutoSetSortingGroupController>();
    // These managers keep static state that outlives any scene object, so each hands over a
    // function that puts it back. For QualityLodManager that means level 2 and no listeners. The
    // hooks sit behind the guard above, so each is added once.
    ClassState::AddReset(&QualityLodManager::ResetClassState);
    ClassState::AddReset(&GuideManager::ResetClassState);
    ClassState::AddReset(&RedDotManager::ResetClassState);
}

} // namespace Vantor
