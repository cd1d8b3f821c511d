/*
 * Adds this library's types to the shared registry and gives the lower script helpers two
 * callbacks that act on a character's animation control. Registration does its work on the first
 * call only and registers the four libraries it builds on before its own types. The clip callbacks
 * keep no state of their own: each gets the game object from its caller and looks the control up
 * again.
 */
#include "character/CharacterTypes.h"

#include "character/AnimationEventControl.h"
#include "character/DressupSystem.h"
#include "character/EmotionAdjustData.h"
#include "character/ModelShowcase.h"
#include "character/ModelViewer.h"
#include "character/Rig2D.h"
#include "character/SkeletonBind.h"
#include "character/WallControl.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton2d/Skeleton2D.h"
#include "engine/skeleton2d/Skeleton2DTypes.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/ShellHelpersTypes.h"
#include "stage/StageTypes.h"
#include "stage/input/StageInputTypes.h"

namespace Vantor {

void RegisterCharacterTypes() {
    // The function's own address is the key of this guard, so several dependants can each call the
    // function and the types are still entered once.
    if (!FirstRegistration(&RegisterCharacterTypes)) {
        return;
    }
    RegisterStageTypes();
    RegisterStageInputTypes();
    RegisterShellHelpersTypes();
    RegisterSkeleton2DTypes();
    Registry& registry = Registry::Instance();
    registry.Register<SkeletonBindDatabase>();
    registry.Register<SkeletonBindHelper>();
    registry.Register<SkeletonManifest>();
    registry.Register<ModelUtil>();
    registry.Register<RoleMountDefine>();
    registry.Register<AnimationEventControl>();
    registry.Register<AnimEvents>();
    registry.Register<AnimNamConfigAsset>();
    registry.Register<MeshElement>();
    registry.Register<TexElement>();
    registry.Register<Role>();
    registry.Register<DressupSystem>();
    registry.Register<EmotionAdjustRuleMethod>();
    registry.Register<EmotionAdjustValue>();
    registry.Register<EmotionAdjustRuleCondition>();
    registry.Register<EmotionAdjustRules>();
    registry.Register<EmotionAdjustData>();
    registry.Register<ShowModelSetCamera>();
    registry.Register<CameraPosType>();
    registry.Register<ModelCameraControl>();
    registry.Register<ModelGrid>();
    registry.Register<MoveDir>();
    registry.Register<DrawBones>();
    registry.Register<TestPicToPinchRole>();
    registry.Register<WallInfo>();
    registry.Register<wallControl>();
    registry.Register<Rig2DMaskMarks>();
    registry.Register<Rig2DAnimationController>();
    registry.Register<Rig2DController>();
    registry.Register<Rig2DRendererMaterialController>();
    registry.Register<QEBModelViewer::ConfigVo>();
    registry.Register<QEBModelViewer::DressVo>();
    registry.Register<QEBModelViewer::NPCResVo>();
    registry.Register<QEBModelViewer::MapResVo>();
    registry.Register<QEBModelViewer::DressCompatibleVo>();
    registry.Register<QEBModelViewer::RoleDressType>();
    registry.Register<QEBModelViewer::RoleModelUtils>();
    // RoleModelUtils has class-level state besides its registered type, so its reset function is
    // handed over here as well.
    ClassState::AddReset(&QEBModelViewer::RoleModelUtils::ResetClassState);
    // This closes the batch, so the Register call of a new type belongs above it.
    registry.Finish();
}

void InstallCharacterClipPlayback() {
    CommonUtil::SetClipPlayback({
        .loadClip =
            [](GameObject& go, std::string_view clipPath) {
                auto* control = go.GetComponent<AnimationEventControl>();
                // The first clip loaded on a character adds the control, and later loads find that
                // same one.
                if (control == nullptr) {
                    control = go.AddComponent<AnimationEventControl>();
                }
                control->LoadClip(clipPath);
            },
        .resetToOriginal =
            [](GameObject& go) {
                // Unlike loading, a reset adds nothing: a character without a control is left as
                // it is.
                if (auto* control = go.GetComponent<AnimationEventControl>()) {
                    control->AnimatorToOriginal();
                }
            },
    });
}

} // namespace Vantor
