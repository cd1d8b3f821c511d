#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class CameraBrain;
class Volume;
class CameraTargetGroup;
class VirtualCameraBase;

/// The running priority of virtual cameras: each camera that should take over gets the next
/// number, so the one activated last outranks all given one before it since the last `Clear`.
class CameraPriorityDatabase {
public:
    static void Describe(TypeBuilder<CameraPriorityDatabase>& type);

    /// Whether a timeline shot that starts gives its camera the next priority.
    static inline bool enableVcamShotAutoPriority = true;

    static int32_t GetNextPriority();
    static void SetNextPriority(VirtualCameraBase* camera);
    /// One priority for every camera of the list.
    static void SetNextPriority(const std::vector<VirtualCameraBase*>& cameras);
    static void Clear() noexcept { m_PriorityAdd = 0; }
    static int32_t basePriority() noexcept { return m_BasePriority; }
    static void SetBasePriority(int32_t value) noexcept { m_BasePriority = value; }
    /// Makes timeline shots take priorities; harmless to call twice.
    static void Install();

private:
    static void OnShotStarted(VirtualCameraBase* camera);

    static inline int32_t m_BasePriority = 15;
    static inline int32_t m_PriorityAdd = 0;
};

/// The same running priority for post-processing volumes, which store it as a float.
class VolumePriorityDatabase {
public:
    static void Describe(TypeBuilder<VolumePriorityDatabase>& type);

    static int32_t GetNextPriority();
    static void Clear() noexcept { m_PriorityAdd = 0; }
    static int32_t basePriority() noexcept { return m_BasePriority; }
    static void SetBasePriority(int32_t value) noexcept { m_BasePriority = value; }

private:
    static inline int32_t m_BasePriority = 10;
    static inline int32_t m_PriorityAdd = 0;
};

/// Gives every virtual camera of its object and descendants one new priority each time it is
/// enabled, so that its object's cameras take over.
class AutoCameraPriorityController final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoCameraPriorityController>& type);

    bool autoSet = true;

    void SetPriority();

protected:
    void OnEnable() override;

private:
    std::vector<Handle<VirtualCameraBase>> m_Cameras;
    bool m_Found = false;
};

/// Gives every post-processing volume of its object and descendants, found when it is created,
/// one new priority each time it is enabled.
class AutoVolumePriorityController final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoVolumePriorityController>& type);

    bool autoSet = true;

    void SetPriority();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Handle<Volume>> m_Volumes;
    bool m_Found = false;
};

/// A rig's blend, read by the camera manager from a rig root, and given to a brain's default
/// blend when the component is enabled.
class CameraBlendDefinitionComp final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraBlendDefinitionComp>& type);

    Handle<CameraBrain> targetBrain;
    CameraBlendDefinition blend;

    CameraBrain* GetBrain();
    void Trigger();

protected:
    void OnEnable() override { Trigger(); }

private:
    Handle<CameraBrain> m_Brain;
};

/// Forces the weights of the first six targets of the camera target group on its object.
class VcamTargetGroupWeightRecord final : public Behaviour {
public:
    static void Describe(TypeBuilder<VcamTargetGroupWeightRecord>& type);

    float weight1 = 1.0f;
    float weight2 = 1.0f;
    float weight3 = 1.0f;
    float weight4 = 1.0f;
    float weight5 = 1.0f;
    float weight6 = 1.0f;

protected:
    void Update() override;

private:
    Handle<CameraTargetGroup> m_TargetGroupComp;
};

/// An empty profile asset that content refers to.
class CinemaAssetProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<CinemaAssetProfile>& type);
};

/// Screen sizes cut to aspect ratios.
class CameraUtility {
public:
    static void Describe(TypeBuilder<CameraUtility>& type);

    static Vector2Int GetScreenSize();
    static Vector2Int GetScreenSize(bool useAspect, Vector2 aspect);
    static Vector2Int GetScreenAspectSize(Vector2 aspect);
    /// The largest size of the aspect ratio inside `size`.
    static Vector2Int GetAspectSize(Vector2Int size, Vector2 aspect);
    static Vector2 GetAspectSize(Vector2 size, Vector2 aspect);
    /// The factor by which the screen is narrower than `baseAspect`; 1 when it is not.
    static float GetCurScreenAspectRatio(Vector2 baseAspect);
};

} // namespace Vantor
