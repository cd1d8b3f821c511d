#include "binding/components/BindingComponentTypes.h"

#include "anim/custom/AnimCustomTypes.h"
#include "binding/components/AnimListeners.h"
#include "binding/components/EventListeners.h"
#include "binding/components/EventTriggers.h"
#include "binding/components/IntBoolListeners.h"
#include "binding/components/ObjectAssetListeners.h"
#include "binding/components/StringListeners.h"
#include "binding/components/ValueListeners.h"
#include "binding/listeners/BindingListenerTypes.h"
#include "character/CharacterTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registry.h"
#include "stage/cameras/StageCameraTypes.h"
#include "stage/input/StageInputTypes.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "ui/UITypes.h"

namespace Vantor {

void RegisterBindingComponentTypes() {
    RegisterBindingListenerTypes();
    RegisterPhysicsTypes();
    RegisterUITypes();
    RegisterTimelineCoreTypes();
    RegisterCharacterTypes();
    RegisterStageInputTypes();
    RegisterStageCameraTypes();
    RegisterAnimCustomTypes();
    Registry& registry = Registry::Instance();
    // Ints and bools.
    registry.Register<BindIntToGameObjectActive>();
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
    registry.Register<BindBoolToCustomAnimControl::Operation>();
    registry.Register<BindBoolToCustomAnimControl>();
    registry.Register<BindBoolToTweenGroupPlaying>();
    // Floats, colours and vectors.
    registry.Register<BindFloatValueType>();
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
    registry.Register<BindEventToSetBoolValue::Operation>();
    registry.Register<BindEventToSetBoolValue::Item>();
    registry.Register<BindEventToSetBoolValue>();
    registry.Register<BindEventToSetIntValue::Operation>();
    registry.Register<BindEventToSetIntValue::Item>();
    registry.Register<BindEventToSetIntValue>();
    registry.Register<BindEventToEngineEvent>();
    registry.Register<BindEventToControlCustomAnim::Operation>();
    registry.Register<BindEventToControlCustomAnim>();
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
}

} // namespace Vantor
