#pragma once

#include <cstdint>
#include <string>

#include "engine/camera/CameraState.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/StoredEvent.h"
#include "engine/tween/Tween.h"

namespace Vantor {

class CameraBrain;
class Interactable;
class MixingCamera;
class Transform;
class Tween;
class VirtualCamera;

/// A camera of an interactable, shown while its index is the interactable's current one.
class IInteractableCamera {
public:
    static void Describe(TypeBuilder<IInteractableCamera>& type);

    virtual ~IInteractableCamera() = default;
    virtual int32_t Index() const = 0;
    virtual void Init(Interactable* owner) = 0;
    virtual void Play(bool first) = 0;
    virtual void Stop() = 0;
    virtual void SetWeight(float value) = 0;
    virtual void AutoWeightTo(float value) = 0;
};

/// What both camera kinds share: the index, the blend, the designer's events, the owner, the
/// input subscriptions and the blend wait.
class InteractableCameraShared : public Behaviour, public IInteractableCamera {
public:
    static void Describe(TypeBuilder<InteractableCameraShared>& type);

    int32_t m_Index = 0;
    CameraBlendDefinition blend{CameraBlendStyle::Cut, 0.0f};
    StoredEvent onBeginPlayEvent;
    StoredEvent onEndPlayEvent;
    StoredEvent onStopEvent;

    int32_t Index() const override { return m_Index; }
    void Init(Interactable* owner) override { m_Owner = owner; }
    void Play(bool first) override;
    void Stop() override;

    CameraBrain* GetCameraBrain() const;
    bool canControl() const;
    void OnMoveChanged(Vector2 move, Vector2 pointerPosition);
    void OnScrollChanged(float value);
    virtual void OnRotate(Vector2 input) = 0;
    virtual void OnMove(float input) = 0;
    virtual void Restore() = 0;

protected:
    /// The virtual camera that is shown: the orbit camera or the mixing camera.
    virtual Component* ShownCamera() const = 0;
    virtual bool SubscribesMove() const = 0;
    virtual bool SubscribesScroll() const = 0;
    virtual void OnStopped() {}
    Routine WaitBlend(float seconds);

    Handle<Interactable> m_Owner;
    RoutineHandle m_BlendWait;
    bool m_MoveSubscribed = false;
    bool m_ScrollSubscribed = false;
};

/// Orbits one virtual camera around a look-at point: dragging turns it within limits,
/// scrolling moves it closer, never farther than where it started.
class InteractableCamera final : public InteractableCameraShared {
public:
    static void Describe(TypeBuilder<InteractableCamera>& type);

    Handle<VirtualCamera> m_Camera;
    Handle<Transform> lookAt;
    float rotSpeed = 90.0f;
    float minXAngle = -60.0f;
    float maxXAngle = 60.0f;
    float minYAngle = -45.0f;
    float maxYAngle = 45.0f;
    float moveSpeed = 0.0f;
    float minDist = 0.3f;

    bool cameraLookValid() const { return lookAt && m_Camera; }
    void SetWeight(float) override {}
    void AutoWeightTo(float) override {}
    void UpdateCameraPos();
    void ControlTarget() { UpdateCameraPos(); }
    void OnRotate(Vector2 input) override;
    void OnMove(float input) override;
    void Restore() override;

    Vector2 curRotate() const noexcept { return m_CurRotate; }
    float curDistance() const noexcept { return m_CurDistance; }

protected:
    void Awake() override;
    Component* ShownCamera() const override;
    bool SubscribesMove() const override { return cameraLookValid(); }
    bool SubscribesScroll() const override { return cameraLookValid(); }

private:
    /// The start points in world space, from where they stood at waking in this object's space.
    void FollowPlacement();

    Vector3 m_StartLookAtPos;
    Vector3 m_StartCameraPosition;
    Vector3 m_StartLookAtToCameraDir;
    float m_StartDistance = 0.0f;
    float m_CurDistance = 0.0f;
    Vector2 m_CurRotate;
    // Where the look-at point and the camera stood at waking, in this object's space: a scene
    // placed after it was made (as stages and the object manager place theirs) orbits where it
    // now stands.
    Vector3 m_StartLookAtLocal;
    Vector3 m_StartCameraLocal;
};

/// Mixes two fixed virtual cameras through a mixing camera: scrolling slides the weight
/// between them, dragging swings each one's look-at point in proportion to its share, and the
/// owner's data key `mixCameraIndexProp` names the camera that is fully shown.
class InteractableMixing2Camera final : public InteractableCameraShared {
public:
    static void Describe(TypeBuilder<InteractableMixing2Camera>& type);

    /// One of the two mixed cameras and its look-at point.
    struct SubCamera {
        static void Describe(TypeBuilder<SubCamera>& type);
        Handle<VirtualCamera> camera;
        Handle<Transform> lookAt;
        float rotSpeed = 90.0f;
        float minXAngle = -60.0f;
        float maxXAngle = 60.0f;
        float minYAngle = -45.0f;
        float maxYAngle = 45.0f;
        Vector3 m_StartLookAtPos;
        Vector3 m_StartCameraPosition;
        Vector3 m_StartLookAtToCameraDir;
        float m_StartDistance = 0.0f;
        Vector2 m_CurRotate;
        /// The mixing camera's object, in whose space the start points are kept (see
        /// `InteractableCamera`); set when the mixing camera wakes.
        Handle<Transform> m_Space;
        Vector3 m_StartLookAtLocal;
        Vector3 m_StartCameraLocal;

        bool cameraLookValid() const { return lookAt && camera; }
        void Awake();
        void Rotate(Vector2 input);
        void Restore();
        void UpdateLookAtPos();
        bool operator==(const SubCamera&) const = default;
    };

    Handle<MixingCamera> m_MixingCamera;
    std::string mixCameraIndexProp = "CurMixCameraIndex";
    float mixingSpeed = 10.0f;
    float autoMixingDuration = 0.5f;
    SubCamera m_SubCamera1;
    SubCamera m_SubCamera2;

    bool cameraMixValid() const { return static_cast<bool>(m_MixingCamera); }
    float weight() const noexcept { return m_Weight; }
    void SetWeight(float value) override;
    void AutoWeightTo(float value) override;
    void SetCurMixCameraIndex(int32_t value);
    void AddMixingWeight(float value);
    bool needRestoreRotate1() const noexcept { return m_Weight >= 1.0f; }
    bool needRestoreRotate2() const noexcept { return m_Weight <= 0.0f; }
    void AutoWeight0();
    void AutoWeight1();
    void OnRotate(Vector2 input) override;
    void OnMove(float input) override;
    void Restore() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    Component* ShownCamera() const override;
    bool SubscribesMove() const override { return true; }
    bool SubscribesScroll() const override { return cameraMixValid(); }
    void OnStopped() override;

private:
    void ApplyWeight(float value, bool step);
    void AutoWeight(float to);
    void KillTween();

    Ref<Tween> m_AutoTween;
    float m_Weight = 0.0f;
};

} // namespace Vantor
