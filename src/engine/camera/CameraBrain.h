#pragma once

#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class VirtualCameraBase;

/// Shows virtual cameras on the engine camera of its own object. Each frame, in the frame's
/// camera-brain stage (after directors and animators, before late updates), it picks the live
/// virtual camera of highest priority, blends to it with `defaultBlend` when that changes, and
/// writes the result to the camera: its transform, field of view, orthographic size and clip
/// planes. A timeline may override the choice for as long as it plays (`SetCameraOverride`).
///
/// A change of camera during a blend blends on from where the view is. The first camera that a
/// brain shows, and any change with a cut (style 0), is shown at once.
class CameraBrain final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraBrain>& type);
    ~CameraBrain() override;

    /// The blend used whenever the live camera changes; scripts and content may rewrite it.
    CameraBlendDefinition defaultBlend;

    /// The engine camera on the same object; null when there is none.
    Camera* OutputCamera() const;
    /// The camera shown now, or blended to; null before any was live.
    VirtualCameraBase* ActiveVirtualCamera() const;
    /// Whether two cameras share the view now: a blend is under way, or a timeline mixes two.
    bool IsBlending() const;
    /// Whether this brain shows the camera: as the active one, as the one blended from, as one of
    /// a timeline's pair, or through a live mixing camera that manages it.
    bool IsLive(const VirtualCameraBase* camera) const;
    /// What was written to the camera at the last update.
    const CameraState& CurrentCameraState() const noexcept { return m_Output; }

    /// The running blend: the camera blended from (null when it is a frozen view), the weight of
    /// the active camera, the blend's length and the time spent in it. Zero outside a blend.
    VirtualCameraBase* ActiveBlendFrom() const;
    float ActiveBlendWeight() const;
    float ActiveBlendDuration() const { return IsBlending() ? m_BlendDuration : 0.0f; }
    float ActiveBlendTime() const { return IsBlending() ? m_BlendTime : 0.0f; }

    /// Shows `cameraA` blended towards `cameraB` by `weightB` (0..1) instead of the brain's own
    /// choice, until released. Pass -1 to open an override; the id returned keeps it. Of several
    /// overrides the latest opened wins.
    int SetCameraOverride(int overrideId, VirtualCameraBase* cameraA, VirtualCameraBase* cameraB,
                          float weightB);
    void ReleaseCameraOverride(int overrideId);

    /// One update by `deltaTime` seconds; the camera-brain stage calls it with the frame's game
    /// time.
    void ManualUpdate(float deltaTime);

    /// Whether any enabled brain shows the camera.
    static bool IsLiveInAnyBrain(const VirtualCameraBase* camera);
    /// Enabled brains, in the order they were enabled.
    static std::vector<CameraBrain*> AllBrains();
    /// Puts the camera-brain stage into the frame, once: brains and target groups call it when
    /// they are enabled.
    static void EnsureStage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Override {
        int id = 0;
        Handle<VirtualCameraBase> cameraA;
        Handle<VirtualCameraBase> cameraB;
        float weightB = 0.0f;
    };

    static void UpdateBrains();
    const Override* CurrentOverride() const;
    /// Picks the camera to show and moves the blend on; returns false when there is nothing to
    /// show.
    bool ComputeOutput(float deltaTime);
    void StartBlend(VirtualCameraBase* incoming);
    void WriteCamera();

    Handle<VirtualCameraBase> m_Active;
    /// The blend: from a live camera, or from the view frozen when a blend was cut short.
    Handle<VirtualCameraBase> m_BlendFrom;
    CameraState m_BlendFromState;
    CameraBlendDefinition m_Blend;
    float m_BlendDuration = 0.0f;
    float m_BlendTime = 0.0f;
    bool m_Blending = false;
    bool m_BlendFromFrozen = false;

    std::vector<Override> m_Overrides;
    int m_NextOverrideId = 1;
    CameraState m_Output;
    bool m_HasOutput = false;
    int m_Slot = -1;
};

} // namespace Vantor
