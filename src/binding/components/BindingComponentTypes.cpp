/*
 * Fills the reflection registry with the component types of the binding layer, after running the
 * registration of the modules they act on. The work is one straight pass: a first-run check, the
 * dependency calls, then a long list of Register calls on the shared registry. Nested enums and
 * item structs come before the class that encloses them throughout the list.
 * BindingComponentsTypes.cpp repeats the part from Vector2Event on, except for
 * BindEventsToControlCustomAnims and its nested types, so a type added or removed there concerns
 * both lists.
 */
#include "binding/components/BindingComponentTypes.h"

#include "anim/custom/AnimCustomTypes.h"
#include "binding/components/AnimListeners.h"
#include "binding/components/BindComputed.h"
#include "binding/components/BindEventsAndInputs.h"
#include "binding/components/DataValueWriters.h"
#include "binding/components/EngineEventBridges.h"
#include "binding/components/EventListeners.h"
#include "binding/components/EventTriggers.h"
#include "binding/components/IntBoolListeners.h"
#include "binding/components/ObjectAssetListeners.h"
#include "binding/components/RectScreenPosition.h"
#include "binding/components/ScreenPlacement.h"
#include "binding/components/StringListeners.h"
#include "binding/components/StringLookListeners.h"
#include "binding/components/TypedStoredEvents.h"
#include "binding/components/ValueListeners.h"
#include "binding/listeners/BindingListenerTypes.h"
#include "character/CharacterTypes.h"
#include "dialogue/sound/DialogueSoundTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "stage/cameras/StageCameraTypes.h"
#include "stage/input/StageInputTypes.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "ui/UITypes.h"

namespace Vantor {

// Has no branches after the first check. To add a component, include its header above, then put
// one line for each of its nested types and one for the component itself into the group it belongs
// to.
void RegisterBindingComponentTypes() {
    // The function passes its own address, which sets this registration apart from those of other
    // modules. The check stands ahead of the dependency calls, so when it fails neither they nor
    // the list below run.
    if (!FirstRegistration(&RegisterBindingComponentTypes)) {
        return;
    }
    // These calls finish before the first component of the list is registered, so a Describe
    // function below can refer to types that they bring in. A component that leans on a further
    // module needs that module's call here, not after the list.
    RegisterBindingListenerTypes();
    RegisterPhysicsTypes();
    RegisterUITypes();
    RegisterTimelineCoreTypes();
    RegisterCharacterTypes();
    RegisterStageInputTypes();
    RegisterStageCameraTypes();
    // RegisterBindingComponentsTypes has no counterpart of this call, and it does not list
    // BindEventsToControlCustomAnims, whose items hold CustomAnimController handles.
    RegisterAnimCustomTypes();
    RegisterRenderPipelineTypes();
    RegisterDialogueSoundTypes();
    // One registry takes all the calls below, and the order of the lines is the order in which the
    // types reach it.
    Registry& registry = Registry::Instance();
    // Ints and bools.
    registry.Register<BindIntToGameObjectActive>();
    // An item struct is a type in its own right for the registry, so the component's line does not
    // cover it. The qualified name keeps the many structs called Item apart.
    registry.Register<BindIntToGameObjectActives::Item>();
    registry.Register<BindIntToGameObjectActives>();
    registry.Register<BindIntToGraphicMaterial::Item>();
    registry.Register<BindIntToGraphicMaterial>();
    registry.Register<BindIntToRendererMaterial::Item>();
    registry.Register<BindIntToRendererMaterial>();
    registry.Register<BindIntToEngineEvent>();
    registry.Register<BindIntToEngineEvents::Item>();
    registry.Register<BindIntToEngineEvents>();
    registry.Register<BindIntToVirtualCameraActive::Item>();
    registry.Register<BindIntToVirtualCameraActive>();
    registry.Register<BindIntToVirtualCameraBlend::Item>();
    registry.Register<BindIntToVirtualCameraBlend>();
    registry.Register<BindIntToVirtualCameraPriority>();
    registry.Register<BindBoolToGameObjectActive>();
    registry.Register<BindBoolToSelectableInteractable>();
    registry.Register<BindBoolToEngineEvent>();
    // Nested operation types follow the same rule as the items. An enum cannot carry a static
    // member function, so its description is a free Describe overload, as
    // BindEventsToControlCustomAnims::Operation shows.
    registry.Register<BindBoolToCustomAnimControl::Operation>();
    registry.Register<BindBoolToCustomAnimControl>();
    registry.Register<BindBoolToTweenGroupPlaying>();
    // Floats, colours and vectors.
    registry.Register<BindFloatValueType>();
    // BindFloatValueType, just above, is not nested in a component. It therefore stands once at
    // the head of the group instead of beside one owner.
    registry.Register<BindFloatToGraphicMaterialValue>();
    registry.Register<BindFloatToRendererMaterialValue>();
    registry.Register<BindFloatToTransformScale>();
    registry.Register<BindColorToGraphicColor>();
    registry.Register<BindColorToRendererMaterialColor>();
    registry.Register<BindVectorToLineRendererPositions>();
    registry.Register<BindVectorToRawImageUVRect>();
    registry.Register<BindVectorToRectTransformAnchoredPosition>();
    registry.Register<BindVectorToTransformPosition>();
    registry.Register<BindVectorToTransformScale>();
    // Strings.
    registry.Register<TypeWriteState>();
    registry.Register<BindStringToText>();
    registry.Register<BindStringToUIImageRes>();
    registry.Register<BindStringToPlayable>();
    registry.Register<BindStringToPrefabInstance>();
    // Scene objects and assets.
    registry.Register<BindTransformType>();
    registry.Register<BindGameObjectToTransform>();
    registry.Register<BindGameObjectToAsChild>();
    registry.Register<BindGameObjectToCanvas>();
    registry.Register<BindGameObjectCameraToEngineEvent>();
    registry.Register<BindGameObjectTransformToEngineEvent>();
    registry.Register<BindObjectToGraphicMaterialTexture>();
    registry.Register<BindObjectToRendererMaterialTexture>();
    registry.Register<BindObjectToRawImageTexture>();
    registry.Register<BindObjectToSpriteRenderer>();
    // Events and triggers.
    registry.Register<BindEventToInstantiate>();
    registry.Register<BindEventToLensorVirtualCameraBlend>();
    registry.Register<BindEventToLensorVirtualCameraPriority>();
    // Where a component has both an Operation and an Item, the Operation goes first, then the
    // Item, then the component; the three lines belong together.
    registry.Register<BindEventToSetBoolValue::Operation>();
    registry.Register<BindEventToSetBoolValue::Item>();
    registry.Register<BindEventToSetBoolValue>();
    registry.Register<BindEventToSetIntValue::Operation>();
    registry.Register<BindEventToSetIntValue::Item>();
    registry.Register<BindEventToSetIntValue>();
    registry.Register<BindEventToEngineEvent>();
    registry.Register<BindEventToControlCustomAnim::Operation>();
    registry.Register<BindEventToControlCustomAnim>();
    // TriggerEventOnTriggerEvent has a nested EventType as well. The two are separate C++ types in
    // spite of the shared name, so each has its own line.
    registry.Register<TriggerEventOnBehaviourEvent::EventType>();
    registry.Register<TriggerEventOnBehaviourEvent>();
    registry.Register<TriggerEventOnButtonClick>();
    registry.Register<TriggerEventOnPlayableDirectorStop>();
    registry.Register<TriggerEventOnTriggerEvent::EventType>();
    registry.Register<TriggerEventOnTriggerEvent>();
    registry.Register<TriggerEventOnCustomAnimStop>();
    registry.Register<TriggerEventOnCustomAnimTime>();
    registry.Register<TriggerEventOnPointerEvent>();
    registry.Register<TriggerEventsOnUIMediaPlayer>();
    registry.Finish();
    // Computed values, screen placement, engine event bridges, look listeners and writers.
    registry.Register<Vector2Event>();
    registry.Register<HitEvent>();
    registry.Register<BindCompare>();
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
    // The component keeps its items in a vector, m_Items. With the struct registered first, the
    // element type has already reached the registry when the component follows.
    registry.Register<BindEventsToInstantiate::Item>();
    registry.Register<BindEventsToInstantiate>();
    // The order follows the nesting of the data: an Item has a field of type Operation, and the
    // component has a list of Items.
    registry.Register<BindEventsToControlCustomAnims::Operation>();
    registry.Register<BindEventsToControlCustomAnims::Item>();
    registry.Register<BindEventsToControlCustomAnims>();
    registry.Register<BindEventsToPlayUISFX::Item>();
    registry.Register<BindEventsToPlayUISFX>();
    // A single line is enough here, because the class declares no enum or struct of its own; its
    // fields use types declared elsewhere.
    registry.Register<SetBindableValueBehaviour>();
    registry.Register<TriggerBoolValuesOnGameObjectActive::Item>();
    registry.Register<TriggerBoolValuesOnGameObjectActive>();
    registry.Register<TriggerEventOnToggleValueChange>();
    registry.Register<TriggerIntValuesOnToggleOn::Item>();
    registry.Register<TriggerIntValuesOnToggleOn>();

    // Two nested types belong to this one component, and both go in ahead of it.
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
    registry.Register<CustomMarkToEngineEvent::Handler>();
    registry.Register<CustomMarkToEngineEvent>();
    registry.Register<CameraRaycastToEngineEvent>();
    registry.Register<BindRaycastHitToEvent>();
    registry.Register<BindMouseEventToEvent>();

    // The base is described as abstract and brings dataProvider, key and Bind. The five types
    // after it name it as their base and add only a value field, so it stays in front of them.
    registry.Register<BindableObjectValueBind>();
    registry.Register<BindableObjectBoolBind>();
    registry.Register<BindableObjectIntBind>();
    registry.Register<BindableObjectFloatBind>();
    registry.Register<BindableObjectColorBind>();
    registry.Register<BindableObjectVectorBind>();
    registry.Register<SetBindableObjectValue>();
    registry.Register<TimerBindableFloatBehaviour>();
    // The player's wrapMode field has this enum as its type, and its description supplies the
    // names Hold and Loop.
    registry.Register<BindableFloatAnimationPlayer::WrapMode>();
    registry.Register<BindableFloatAnimationPlayer>();
    registry.Register<AutoSetBindGameObject>();
    registry.Register<GameObjectToBindableGameObejct>();
    registry.Register<BindChildsToGameObjectsComp>();
    // This type and GameObjectChangeToBindableValue describe themselves on top of
    // BaseBindValueToBindableObject and GameObjectChangeListener, bases that have no line in this
    // list.
    registry.Register<BindEnabledToBindableObjectBoolValue>();
    registry.Register<GameObjectChangeToBindableValue>();
}

} // namespace Vantor
