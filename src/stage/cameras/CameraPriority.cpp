/*
 * Hands out rising priority numbers to virtual cameras and, from a separate counter, to
 * post-processing volumes, so that a later activation outranks an earlier one. The counters are
 * static and so shared by the whole program; components draw from them when enabled, and timeline
 * shots do so once Install has subscribed to their start event. Further components write a blend
 * into a brain and fixed weights into a target group. The closing helpers are plain arithmetic
 * that fits a size or the screen to an aspect ratio.
 */
#include "stage/cameras/CameraPriority.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Screen.h"
#include "engine/pipeline/Volume.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/VirtualCameraTrack.h"
#include "stage/cameras/CameraManager.h"

namespace Vantor {

// Priorities.

void CameraPriorityDatabase::Describe(TypeBuilder<CameraPriorityDatabase>& type) {
    using Self = CameraPriorityDatabase;
    // The casts pick one overload each, since the bare name SetNextPriority would be ambiguous;
    // both are registered under the same script name.
    type.Field("enableVcamShotAutoPriority", &Self::enableVcamShotAutoPriority, Script)
        .Property("basePriority", &Self::basePriority, &Self::SetBasePriority, Script)
        .Method("GetNextPriority", &Self::GetNextPriority, Script)
        .Method("SetNextPriority",
                static_cast<void (*)(VirtualCameraBase*)>(&Self::SetNextPriority), Script)
        .Method(
            "SetNextPriority",
            static_cast<void (*)(const std::vector<VirtualCameraBase*>&)>(&Self::SetNextPriority),
            Script)
        .Method("Clear", &Self::Clear, Script);
}

// The post-increment makes the first number after a Clear the base itself: with base 15 the calls
// return 15, 16, 17. Clear restarts the count but leaves cameras as they are, so one still holding
// 17 outranks the next one given 15. Changing the base keeps the count: after three calls, a base
// of 30 gives 33.
int32_t CameraPriorityDatabase::GetNextPriority() {
    return m_BasePriority + m_PriorityAdd++;
}

void CameraPriorityDatabase::SetNextPriority(VirtualCameraBase* camera) {
    // The check comes before the draw, so a dead camera uses up no number.
    if (Vantor::IsAlive(camera)) {
        camera->priority = GetNextPriority();
    }
}

void CameraPriorityDatabase::SetNextPriority(const std::vector<VirtualCameraBase*>& cameras) {
    // Drawn once, ahead of the loop, so the cameras of one list tie with each other. An empty list
    // still uses up a number.
    int32_t priority = GetNextPriority();
    for (VirtualCameraBase* camera : cameras) {
        // Entries may be null: AutoCameraPriorityController passes on handles whose camera is
        // gone.
        if (Vantor::IsAlive(camera)) {
            camera->priority = priority;
        }
    }
}

void CameraPriorityDatabase::Install() {
    Event<void(VirtualCameraBase*)>::Handler handler(&CameraPriorityDatabase::OnShotStarted);
    // Removing an equal handler first keeps a single subscription. With two, one shot start would
    // draw two numbers.
    VirtualCameraShot::shotStarted.Remove(handler);
    VirtualCameraShot::shotStarted.Add(handler);
}

void CameraPriorityDatabase::OnShotStarted(VirtualCameraBase* camera) {
    // The flag is read at each shot start, so scripts can switch it at any time without
    // subscribing again.
    if (enableVcamShotAutoPriority) {
        SetNextPriority(camera);
    }
}

void VolumePriorityDatabase::Describe(TypeBuilder<VolumePriorityDatabase>& type) {
    using Self = VolumePriorityDatabase;
    type.Property("basePriority", &Self::basePriority, &Self::SetBasePriority, Script)
        .Method("GetNextPriority", &Self::GetNextPriority, Script)
        .Method("Clear", &Self::Clear, Script);
}

// Counts apart from the camera counter, so volumes and cameras never use up each other's numbers:
// with base 10 this returns 10, 11, 12.
int32_t VolumePriorityDatabase::GetNextPriority() {
    return m_BasePriority + m_PriorityAdd++;
}

void AutoCameraPriorityController::Describe(TypeBuilder<AutoCameraPriorityController>& type) {
    type.Base<Behaviour>()
        .Field("autoSet", &AutoCameraPriorityController::autoSet, Stored | Script)
        .Method("SetPriority", &AutoCameraPriorityController::SetPriority, Script);
}

void AutoCameraPriorityController::OnEnable() {
    if (autoSet) {
        SetPriority();
    }
}

// The search runs on the first call only and its result is kept, so cameras added below the object
// later are not picked up. Scripts may call this directly, also with autoSet off.
void AutoCameraPriorityController::SetPriority() {
    if (!m_Found) {
        m_Found = true;
        std::vector<Component*> found;
        gameObject()->GetComponentsInChildren(TypeOf<VirtualCameraBase>(), true, found);
        for (Component* camera : found) {
            m_Cameras.emplace_back(static_cast<VirtualCameraBase*>(camera));
        }
    }
    std::vector<VirtualCameraBase*> cameras;
    cameras.reserve(m_Cameras.size());
    for (const Handle<VirtualCameraBase>& camera : m_Cameras) {
        // A destroyed camera becomes a null entry here, which SetNextPriority skips.
        cameras.push_back(camera.TryGet());
    }
    CameraPriorityDatabase::SetNextPriority(cameras);
}

void AutoVolumePriorityController::Describe(TypeBuilder<AutoVolumePriorityController>& type) {
    type.Base<Behaviour>()
        .Field("autoSet", &AutoVolumePriorityController::autoSet, Stored | Script)
        .Method("SetPriority", &AutoVolumePriorityController::SetPriority, Script);
}

// Volumes are collected once, here, unlike the camera controller, which searches on its first
// SetPriority.
void AutoVolumePriorityController::Awake() {
    m_Found = true;
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<Volume>(), true, found);
    for (Component* volume : found) {
        m_Volumes.emplace_back(static_cast<Volume*>(volume));
    }
}

void AutoVolumePriorityController::OnEnable() {
    if (autoSet) {
        SetPriority();
    }
}

void AutoVolumePriorityController::SetPriority() {
    // Before Awake has run there is no list yet, so the call returns without using up a number.
    if (!m_Found) {
        return;
    }
    // One number is drawn for the whole list, so the volumes of this object tie with each other.
    auto priority = static_cast<float>(VolumePriorityDatabase::GetNextPriority());
    for (const Handle<Volume>& handle : m_Volumes) {
        if (Volume* volume = handle.TryGet()) {
            volume->priority = priority;
        }
    }
}

// Blends.

void CameraBlendDefinitionComp::Describe(TypeBuilder<CameraBlendDefinitionComp>& type) {
    type.Base<Behaviour>()
        .Field("targetBrain", &CameraBlendDefinitionComp::targetBrain, Stored | Script)
        .Field("blend", &CameraBlendDefinitionComp::blend, Stored | Script)
        .Method("GetBrain", &CameraBlendDefinitionComp::GetBrain, Script)
        .Method("Trigger", &CameraBlendDefinitionComp::Trigger, Script);
}

// The first hit wins: the cached brain, the assigned targetBrain, a brain found from this object
// downwards, then the brain of an enabled camera. Once cached, a brain is kept until it is
// destroyed, so assigning another targetBrain in the meantime changes nothing. When nothing is
// found the cache stays empty and the next call searches again.
CameraBrain* CameraBlendDefinitionComp::GetBrain() {
    if (CameraBrain* cached = m_Brain.TryGet()) {
        return cached;
    }
    CameraBrain* brain = targetBrain.TryGet();
    if (!brain) {
        brain = static_cast<CameraBrain*>(
            gameObject()->GetComponentInChildren(TypeOf<CameraBrain>(), true));
    }
    if (!brain) {
        brain = CameraManager::enabledVcamBrain();
    }
    m_Brain = brain;
    return brain;
}

// Overwrites the brain's default blend and does not put the former one back later. Without a brain
// nothing happens.
void CameraBlendDefinitionComp::Trigger() {
    if (CameraBrain* brain = GetBrain()) {
        brain->defaultBlend = blend;
    }
}

void VcamTargetGroupWeightRecord::Describe(TypeBuilder<VcamTargetGroupWeightRecord>& type) {
    using Self = VcamTargetGroupWeightRecord;
    type.Base<Behaviour>()
        .Field("weight1", &Self::weight1, Stored | Script)
        .Field("weight2", &Self::weight2, Stored | Script)
        .Field("weight3", &Self::weight3, Stored | Script)
        .Field("weight4", &Self::weight4, Stored | Script)
        .Field("weight5", &Self::weight5, Stored | Script)
        .Field("weight6", &Self::weight6, Stored | Script);
}

void VcamTargetGroupWeightRecord::Update() {
    // The lookup repeats each frame until a group is found, so the group may be added after this
    // component.
    if (!m_TargetGroupComp) {
        m_TargetGroupComp = gameObject()->GetComponent<CameraTargetGroup>();
    }
    CameraTargetGroup* group = m_TargetGroupComp.TryGet();
    if (!group) {
        return;
    }
    const float weights[] = {weight1, weight2, weight3, weight4, weight5, weight6};
    // The shorter side sets the limit: with four targets weight5 and weight6 go unused, and with
    // eight the last two targets keep their own weights. Because this runs every frame, weights
    // set elsewhere on the covered targets do not last.
    size_t count = std::min(group->targets.size(), std::size(weights));
    for (size_t i = 0; i < count; ++i) {
        group->targets[i].weight = weights[i];
    }
}

void CinemaAssetProfile::Describe(TypeBuilder<CinemaAssetProfile>& type) {
    type.Base<DataAsset>().Constructor(Script);
}

// Screen sizes.

void CameraUtility::Describe(TypeBuilder<CameraUtility>& type) {
    using Self = CameraUtility;
    type.Method("GetScreenSize", static_cast<Vector2Int (*)()>(&Self::GetScreenSize), Script)
        .Method("GetScreenSize", static_cast<Vector2Int (*)(bool, Vector2)>(&Self::GetScreenSize),
                Script)
        .Method("GetScreenAspectSize", &Self::GetScreenAspectSize, Script)
        .Method("GetAspectSize",
                static_cast<Vector2Int (*)(Vector2Int, Vector2)>(&Self::GetAspectSize), Script)
        .Method("GetAspectSize", static_cast<Vector2 (*)(Vector2, Vector2)>(&Self::GetAspectSize),
                Script)
        .Method("GetCurScreenAspectRatio", &Self::GetCurScreenAspectRatio, Script);
}

Vector2Int CameraUtility::GetScreenSize() {
    return {Screen::width(), Screen::height()};
}

Vector2Int CameraUtility::GetScreenSize(bool useAspect, Vector2 aspect) {
    return useAspect ? GetScreenAspectSize(aspect) : GetScreenSize();
}

Vector2Int CameraUtility::GetScreenAspectSize(Vector2 aspect) {
    return GetAspectSize(GetScreenSize(), aspect);
}

// Keeps one side and shortens the other, truncating to whole pixels so the result never exceeds
// the input. Both y values are divisors and must not be zero.
Vector2Int CameraUtility::GetAspectSize(Vector2Int size, Vector2 aspect) {
    float ratio = aspect.x / aspect.y;
    float screen = static_cast<float>(size.x) / static_cast<float>(size.y);
    // Too narrow for the ratio, so the width is kept: 1080x1920 at 16:9 gives 1080x607, from
    // 607.5.
    if (screen < ratio) {
        return {size.x, Mathf::FloatToInt(std::trunc(static_cast<float>(size.x) / ratio))};
    }
    // Wide enough, so the height is kept: 1920x1080 at 4:3 gives 1440x1080.
    return {Mathf::FloatToInt(std::trunc(ratio * static_cast<float>(size.y))), size.y};
}

Vector2 CameraUtility::GetAspectSize(Vector2 size, Vector2 aspect) {
    // Fractions are dropped before fitting as well as after, so 100.9x50.9 is treated as 100x50
    // and the result holds whole numbers.
    Vector2Int whole = GetAspectSize(
        Vector2Int{Mathf::FloatToInt(std::trunc(size.x)), Mathf::FloatToInt(std::trunc(size.y))},
        aspect);
    return {static_cast<float>(whole.x), static_cast<float>(whole.y)};
}

float CameraUtility::GetCurScreenAspectRatio(Vector2 baseAspect) {
    float base = baseAspect.x / baseAspect.y;
    float screen = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // For a 16:9 base, a 1024x768 screen gives 1.778 / 1.333, about 1.33, while any screen at
    // least as wide as 16:9 gives 1.
    return screen < base ? base / screen : 1.0f;
}

} // namespace Vantor
