/*
 * Registers a narrower set of binding components than BindingComponentTypes.cpp: computed values,
 * events and inputs, screen placement, string looks, engine event bridges and data writers.
 * Dependencies are registered first, then each type goes to the shared registry with its nested
 * types ahead of it. The list matches the second part of the one in RegisterBindingComponentTypes,
 * without BindEventsToControlCustomAnims, so the two have to be kept in step by hand.
 */
#include "binding/components/BindingComponentsTypes.h"

#include "binding/components/BindComputed.h"
#include "binding/components/BindEventsAndInputs.h"
#include "binding/components/DataValueWriters.h"
#include "binding/components/EngineEventBridges.h"
#include "binding/components/RectScreenPosition.h"
#include "binding/components/ScreenPlacement.h"
#include "binding/components/StringLookListeners.h"
#include "binding/components/TypedStoredEvents.h"
#include "binding/listeners/BindingListenerTypes.h"
#include "character/CharacterTypes.h"
#include "dialogue/sound/DialogueSoundTypes.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "stage/cameras/StageCameraTypes.h"
#include "stage/input/StageInputTypes.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "ui/UITypes.h"

namespace Vantor {

// Only one letter tells this name from RegisterBindingComponentTypes, so check which of the two a
// caller uses: this one leaves out the int, bool, float, string and asset listeners that the other
// registers first.
void RegisterBindingComponentsTypes() {
    // The dependencies come before any component, so that descriptions further down can refer to
    // their types. Physics and custom animation registration are not called from here.
    RegisterBindingListenerTypes();
    RegisterTimelineCoreTypes();
    RegisterUITypes();
    RegisterStageInputTypes();
    RegisterStageCameraTypes();
    RegisterCharacterTypes();
    RegisterRenderPipelineTypes();
    RegisterDialogueSoundTypes();
    Registry& registry = Registry::Instance();
    registry.Register<Vector2Event>();
    registry.Register<HitEvent>();
    registry.Register<BindCompare>();
    // The rule type goes in ahead of the component that encloses it. Several components have a
    // ValueRule of their own, and each of those is a distinct type.
    registry.Register<BindComputedBoolFromInt::ValueRule>();
    registry.Register<BindComputedBoolFromInt>();
    registry.Register<BindComputedIntFromInt::ValueRule>();
    registry.Register<BindComputedIntFromInt>();
    registry.Register<BindComputedFloatFromFloat::Operation>();
    registry.Register<BindComputedFloatFromFloat>();
    registry.Register<BindComputedEventFromBoolChanged::ValueRule>();
    registry.Register<BindComputedEventFromBoolChanged>();
    registry.Register<BindComputedEventFromIntChanged::ValueRule>();
    registry.Register<BindComputedEventFromIntChanged>();
    registry.Register<BindComputedEventFromStringChanged>();
    registry.Register<BindComputedPropertyFromEventPlay::Type>();
    registry.Register<BindComputedPropertyFromEventPlay>();
    // Items are registered apart from their component, since the component's own line stands only
    // for the outer class.
    registry.Register<BindEventsToInstantiate::Item>();
    registry.Register<BindEventsToInstantiate>();
    // BindEventsToControlCustomAnims would stand before this line if the list followed the longer
    // one exactly; its enum and item are left out together with it.
    registry.Register<BindEventsToPlayUISFX::Item>();
    registry.Register<BindEventsToPlayUISFX>();
    registry.Register<SetBindableValueBehaviour>();
    registry.Register<TriggerBoolValuesOnGameObjectActive::Item>();
    registry.Register<TriggerBoolValuesOnGameObjectActive>();
    registry.Register<TriggerEventOnToggleValueChange>();
    registry.Register<TriggerIntValuesOnToggleOn::Item>();
    registry.Register<TriggerIntValuesOnToggleOn>();

    // Both nested types precede the component, as they are types of its own description.
    registry.Register<BindWorldPositionToScreenPosition::PointType>();
    registry.Register<BindWorldPositionToScreenPosition::ScreenPosType>();
    registry.Register<BindWorldPositionToScreenPosition>();
    registry.Register<BindGameObjectToRectTransformScreenPosition>();
    registry.Register<BindMainCamraToCanvas>();
    registry.Register<BindUICameraToCanvas>();
    registry.Register<BindRectTransformSizeToAspect>();
    registry.Register<BindRotationToCamera>();
    registry.Register<BindTransformToCamera>();
    registry.Register<BindScaleByScreenAspectRatio>();
    registry.Register<BindScaleByScreenSize>();
    registry.Register<BindPositionFromGameObject>();
    registry.Register<BindAxis>();
    registry.Register<BindTransformAngleToScale>();
    registry.Register<BindShaderGlobalTextureToRawImage>();
    registry.Register<BindUVRectToRawImage>();

    registry.Register<BindStringToAssetListener>();
    registry.Register<BindStringToRendererMaterialTexture>();
    registry.Register<BindStringToGraphicMaterialTexture>();
    registry.Register<BindStringToRawImageTexture>();
    registry.Register<BindStringToRendererMaterial>();
    registry.Register<BindStringToRendererMaterialVisible::ControlType>();
    registry.Register<BindStringToRendererMaterialVisible>();
    registry.Register<BindStringToShaderTextureToRawImage>();
    registry.Register<BindStringToShaderTextureToRenderer>();

    registry.Register<OnComponentToEngineEvent::Trigger>();
    registry.Register<OnComponentToEngineEvent>();
    registry.Register<OnToggleValueChangeToEngineEvent>();
    registry.Register<BindEngineEventOnButton>();
    registry.Register<BindEngineEventOnToggle>();
    registry.Register<PollEngineEventInvoke>();
    // The nested Handler follows the same order as the enums and items: first the inner type, then
    // the class around it.
    registry.Register<CustomMarkToEngineEvent::Handler>();
    registry.Register<CustomMarkToEngineEvent>();
    registry.Register<CameraRaycastToEngineEvent>();
    registry.Register<BindRaycastHitToEvent>();
    registry.Register<BindMouseEventToEvent>();

    // Must stay ahead of the Bool, Int, Float, Color and Vector types, whose descriptions name it
    // as their base.
    registry.Register<BindableObjectValueBind>();
    registry.Register<BindableObjectBoolBind>();
    registry.Register<BindableObjectIntBind>();
    registry.Register<BindableObjectFloatBind>();
    registry.Register<BindableObjectColorBind>();
    registry.Register<BindableObjectVectorBind>();
    registry.Register<SetBindableObjectValue>();
    registry.Register<TimerBindableFloatBehaviour>();
    // Comes before the player because the player's wrapMode field is of this type.
    registry.Register<BindableFloatAnimationPlayer::WrapMode>();
    registry.Register<BindableFloatAnimationPlayer>();
    registry.Register<AutoSetBindGameObject>();
    registry.Register<GameObjectToBindableGameObejct>();
    registry.Register<BindChildsToGameObjectsComp>();
    registry.Register<BindEnabledToBindableObjectBoolValue>();
    registry.Register<GameObjectChangeToBindableValue>();
}

} // namespace Vantor
