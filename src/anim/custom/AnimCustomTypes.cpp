/*
 * Enters the curve-driven animation types into the reflection registry through one function whose
 * body runs on the first call. Control goes straight down: a guard, the registrations of three
 * other type groups, one Register call per type, then two class-wide variables handed to
 * ClassState. Names, fields and methods come from the Describe function that goes with a type, so
 * a new type needs both that function and a line in this list.
 */
#include "anim/custom/AnimCustomTypes.h"

#include "anim/custom/AnimActions.h"
#include "anim/custom/CustomAnimAssets.h"
#include "anim/custom/CustomAnimController.h"
#include "anim/custom/EffectAction.h"
#include "anim/custom/EntranceAnims.h"
#include "anim/custom/TransCurvePlayer.h"
#include "anim/custom/UITransCurvePlayer.h"
#include "anim/custom/UITransCurveSequence.h"
#include "anim/tween/AnimTweenTypes.h"
#include "content/resources/ResourceTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void RegisterAnimCustomTypes() {
    // The function's own address is the key of the guard, so several callers can ask for this
    // group and a repeated call returns before it touches the registry.
    if (!FirstRegistration(&RegisterAnimCustomTypes)) {
        return;
    }
    using namespace CustomAnim;
    // The groups that this one builds on are registered ahead of its own types; each call can be
    // made here without knowing whether another caller came first.
    RegisterAnimTweenTypes();
    RegisterCanvasTypes();
    RegisterResourceTypes();
    Registry& registry = Registry::Instance();
    registry.Register<TransCurveAsset>();
    // Nested types stand ahead of the type that encloses them, here and for the controllers below.
    registry.Register<GameObjectTrans::ENDACTION>();
    registry.Register<GameObjectTrans>();
    registry.Register<GameObjectTransController::Variable>();
    registry.Register<GameObjectTransController>();
    registry.Register<UITransCurveAsset>();
    registry.Register<TransCurveInfo>();
    registry.Register<UIGameObjectTrans::ENDACTION>();
    registry.Register<UIGameObjectTrans>();
    registry.Register<UIGameObjectTransAbsolute>();
    registry.Register<UIGameObjectTransController::Variable>();
    registry.Register<UIGameObjectTransController::ActionVar>();
    registry.Register<UIGameObjectTransController::GameOjbectActiveState>();
    registry.Register<UIGameObjectTransController>();
    registry.Register<UIGlideAnim>();
    registry.Register<UISingleAnim>();
    registry.Register<TextChapterAnim>();
    registry.Register<AnimType>();
    registry.Register<AnimEndAction>();
    registry.Register<AnimAssetMode>();
    // The base of the entries stands ahead of AnimCurve and AnimBool, which name it as their base
    // in their descriptions.
    registry.Register<AnimBase>();
    registry.Register<AnimCurve>();
    registry.Register<AnimBool>();
    registry.Register<AnimAsset>();
    registry.Register<AnimInfo>();
    registry.Register<AssetInfo>();
    registry.Register<ActionEvent>();
    registry.Register<AnimEffectInfo>();
    registry.Register<AnimEffectAsset>();
    registry.Register<AnimDataDefAttribate>();
    registry.Register<AnimFieldBoolDisplayAttribute>();
    registry.Register<AnimInfoTypeAttribute>();
    registry.Register<ExportItem>();
    registry.Register<ExportCfg>();
    registry.Register<CustomSubAnimMark>();
    registry.Register<IAnimAction>();
    // The C++ base of this class is the template AnimActionBase, which has no Describe and no line
    // here. The family bases follow, then the concrete actions, one for each property that can be
    // driven. AnimType also has values without an action in this list, such as
    // Comp_DissCurve_ZoomValue.
    registry.Register<AnimActionCurveBase>();
    registry.Register<AnimActionCurveTransBase>();
    registry.Register<AnimActionCurveRectTransBase>();
    registry.Register<AnimActionCurveColorBase>();
    registry.Register<AnimActionCurveScale>();
    registry.Register<AnimActionCurveScaleX>();
    registry.Register<AnimActionCurveScaleY>();
    registry.Register<AnimActionCurveScaleZ>();
    registry.Register<AnimActionCurvePositionX>();
    registry.Register<AnimActionCurvePositionY>();
    registry.Register<AnimActionCurvePositionZ>();
    registry.Register<AnimActionCurveRotateX>();
    registry.Register<AnimActionCurveRotateY>();
    registry.Register<AnimActionCurveRotateZ>();
    registry.Register<AnimActionCurveAnchoredPosX>();
    registry.Register<AnimActionCurveAnchoredPosY>();
    registry.Register<AnimActionCurveSizeDeltaWidth>();
    registry.Register<AnimActionCurveSizeDeltaHeight>();
    registry.Register<AnimActionCurveAlpha>();
    registry.Register<AnimActionCurveColorR>();
    registry.Register<AnimActionCurveColorG>();
    registry.Register<AnimActionCurveColorB>();
    registry.Register<AnimActionCurveObjActive>();
    registry.Register<AnimActionImageFillAmount>();
    registry.Register<AnimActionArcCanvasSettings_AnimAngle>();
    registry.Register<EffectActionBase>();
    registry.Register<EffectAction>();
    registry.Register<CustomAnimController>();
    // The identifier counter belongs to the class and not to an entry, so it is handed over by
    // itself, apart from the registration of AnimBase.
    ClassState::Keep(AnimBase::idCnt);
    ClassState::Keep(EffectAction::loadLowEffect);
}

} // namespace Vantor
