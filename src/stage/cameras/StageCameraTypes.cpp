/*
 * Enters the stage's camera and scene types into the shared registry as one group, after the
 * groups it builds on. The whole sequence sits behind a first-call check, so several callers may
 * ask for it without registering a type twice. A new type of this folder needs its own Register
 * call here, before the group is finished.
 */
#include "stage/cameras/StageCameraTypes.h"

#include "binding/data/BindingDataTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/timeline/TimelineTypes.h"
#include "stage/StageTypes.h"
#include "stage/cameras/BattleCameraControl.h"
#include "stage/cameras/CameraManager.h"
#include "stage/cameras/CameraPriority.h"
#include "stage/cameras/RTCamera.h"
#include "stage/cameras/SceneUtility.h"
#include "stage/input/StageInputTypes.h"

namespace Vantor {

void RegisterStageCameraTypes() {
    // The function's own address serves as the key of the check, so each registration function is
    // tracked separately.
    if (!FirstRegistration(&RegisterStageCameraTypes)) {
        return;
    }
    RegisterStageTypes();
    RegisterStageInputTypes();
    RegisterCameraTypes();
    RegisterPipelineTypes();
    RegisterTimelineTypes();
    RegisterBindingDataTypes();
    Registry& registry = Registry::Instance();
    registry.Register<CameraPriorityDatabase>();
    registry.Register<VolumePriorityDatabase>();
    registry.Register<AutoCameraPriorityController>();
    registry.Register<AutoVolumePriorityController>();
    registry.Register<CameraBlendDefinitionComp>();
    registry.Register<VcamTargetGroupWeightRecord>();
    registry.Register<CinemaAssetProfile>();
    registry.Register<CameraUtility>();
    registry.Register<BattleCameraControl>();
    registry.Register<RTCameraBehaviour>();
    registry.Register<DramaMultiCameraMgr>();
    // Nested and element types need their own entry: State is the element of stateAnimations, as
    // TransformInfo is of the lists in TransformInfoData.
    registry.Register<RoleVisibleController::State>();
    registry.Register<RoleVisibleController>();
    registry.Register<LookAt>();
    registry.Register<LookAtMainCamera>();
    registry.Register<TranformContraint>();
    registry.Register<AttachScene>();
    registry.Register<InteractiveItem>();
    registry.Register<FurnSlot>();
    registry.Register<TransformInfo>();
    registry.Register<TransformInfoData>();
    registry.Register<UIConfig>();
    registry.Register<FloatEventChannelSo>();
    registry.Register<FloatExtension>();
    registry.Register<VectorExtension>();
    registry.Register<CameraManager>();
    registry.Register<CameraManager::PrefabInstance>();
    registry.Register<CameraManager::PrefabLoadRequest>();
    registry.Register<CameraManager::PrefabGroup>();
    registry.Register<CameraManager::ControlLoadRequest>();
    // Closes the group, so it has to follow the last Register call; the priority database is
    // installed only after that.
    registry.Finish();
    CameraPriorityDatabase::Install();
}

} // namespace Vantor
