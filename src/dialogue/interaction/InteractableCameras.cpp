/*
 * Runs the cameras an interactable shows while it plays: one that orbits a look-at point, and one
 * that mixes two standing cameras whose look-at points swing. The shared base owns the order of
 * showing and hiding; each kind supplies its shown camera, its reaction to input and its way back
 * to the start. Awake records the start pose, which every later turn, zoom or restore is computed
 * from. Play restores that pose, enables the camera and subscribes to input, whose callbacks end
 * in OnRotate and OnMove; Stop undoes the subscriptions and disables the camera.
 */
#include "dialogue/interaction/InteractableCameras.h"

#include "dialogue/interaction/Interactable.h"
#include "dialogue/interaction/InteractableManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "stage/cameras/CameraPriority.h"
#include "stage/input/InputDatabase.h"

namespace Vantor {

namespace {

/// x turns about the vertical axis, y about the horizontal one.
Quaternion TurnRotation(Vector2 rotate) {
    return Quaternion::Euler(rotate.y, rotate.x, 0.0f);
}

} // namespace

void IInteractableCamera::Describe(TypeBuilder<IInteractableCamera>& type) {
    using I = IInteractableCamera;
    type.Property("Index", &I::Index, Script)
        .Method("Init", &I::Init, Script)
        .Method("Play", &I::Play, Script)
        .Method("Stop", &I::Stop, Script)
        .Method("SetWeight", &I::SetWeight, Script)
        .Method("AutoWeightTo", &I::AutoWeightTo, Script);
}

// OnRotate, OnMove and Restore are registered here once for both camera kinds, whose own Describe
// functions list only what they add.
void InteractableCameraShared::Describe(TypeBuilder<InteractableCameraShared>& type) {
    using C = InteractableCameraShared;
    type.Base<Behaviour>()
        .Implements<IInteractableCamera>()
        .Field("m_Index", &C::m_Index, Stored | Script)
        .Field("blend", &C::blend, Stored | Script)
        .Field("onBeginPlayEvent", &C::onBeginPlayEvent, Stored | Script)
        .Field("onEndPlayEvent", &C::onEndPlayEvent, Stored | Script)
        .Field("onStopEvent", &C::onStopEvent, Stored | Script)
        .Property("CameraBrain", &C::GetCameraBrain, Script)
        .Property("canControl", &C::canControl, Script)
        .Method("OnMoveChanged", &C::OnMoveChanged, Script)
        .Method("OnScrollChanged", &C::OnScrollChanged, Script)
        .Method("OnRotate", &C::OnRotate, Script)
        .Method("OnMove", &C::OnMove, Script)
        .Method("Restore", &C::Restore, Script);
}

CameraBrain* InteractableCameraShared::GetCameraBrain() const {
    Interactable* owner = m_Owner.TryGet();
    return owner ? owner->GetBrain() : nullptr;
}

// A camera without an owner stays controllable; with one, input counts only while the owner is not
// paused and has input enabled.
bool InteractableCameraShared::canControl() const {
    Interactable* owner = m_Owner.TryGet();
    if (owner == nullptr) {
        return true;
    }
    return !owner->paused() && owner->inputEnable();
}

// The subscription lasts from Play to Stop, so a pause is handled here by dropping the input
// rather than by unsubscribing.
void InteractableCameraShared::OnMoveChanged(Vector2 move, Vector2 /*pointerPosition*/) {
    if (canControl()) {
        OnRotate(move);
    }
}

void InteractableCameraShared::OnScrollChanged(float value) {
    if (canControl()) {
        OnMove(value);
    }
}

// Shows the camera. With first set the brain cuts to it and the end event follows at once;
// otherwise it uses blend, and a blend.time of 0.5 raises the end event through WaitBlend half a
// second later.
void InteractableCameraShared::Play(bool first) {
    onBeginPlayEvent.Invoke();
    // The start pose is put back before the camera is enabled, so it does not appear where the
    // last session left it.
    Restore();
    if (auto* camera = dynamic_cast<VirtualCameraBase*>(ShownCamera())) {
        if (Vantor::CameraBrain* brain = GetCameraBrain()) {
            // The blend must be on the brain before the priority and enabled state change, since
            // those are what make it switch cameras.
            brain->defaultBlend =
                first ? CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f) : blend;
        }
        CameraPriorityDatabase::SetNextPriority(camera);
        camera->SetEnabled(true);
        if (first) {
            onEndPlayEvent.Invoke();
        } else if (blend.time > 0.0f && gameObject()->activeInHierarchy()) {
            m_BlendWait = StartRoutine(WaitBlend(blend.time));
        }
    }
    InputDatabase* input = InputDatabase::current();
    // The flag keeps a second Play without a Stop between from adding the same callback twice,
    // which would apply each input twice.
    if (SubscribesMove() && !m_MoveSubscribed) {
        input->onNormalizeMoveChanged.Add({this, &InteractableCameraShared::OnMoveChanged});
        m_MoveSubscribed = true;
    }
    if (SubscribesScroll() && !m_ScrollSubscribed) {
        input->onScrollChanged.Add({this, &InteractableCameraShared::OnScrollChanged});
        m_ScrollSubscribed = true;
    }
}

// Removes just the subscriptions that Play made, so a Stop without a Play leaves the input lists
// alone. The camera is disabled last, after OnStopped has ended whatever the subclass still runs.
void InteractableCameraShared::Stop() {
    onStopEvent.Invoke();
    InputDatabase* input = InputDatabase::current();
    if (m_MoveSubscribed) {
        input->onNormalizeMoveChanged.Remove({this, &InteractableCameraShared::OnMoveChanged});
        m_MoveSubscribed = false;
    }
    if (m_ScrollSubscribed) {
        input->onScrollChanged.Remove({this, &InteractableCameraShared::OnScrollChanged});
        m_ScrollSubscribed = false;
    }
    OnStopped();
    if (auto* camera = dynamic_cast<Behaviour*>(ShownCamera())) {
        camera->SetEnabled(false);
    }
}

Routine InteractableCameraShared::WaitBlend(float seconds) {
    co_await Seconds(seconds);
    // The owner is looked up after the wait, not before it, because it may have been destroyed in
    // the meantime.
    Interactable* owner = m_Owner.TryGet();
    // Only when this camera is still the one its interactable shows.
    if (owner != nullptr && owner->curCameraIndex() == m_Index) {
        onEndPlayEvent.Invoke();
    }
}

void InteractableCamera::Describe(TypeBuilder<InteractableCamera>& type) {
    using C = InteractableCamera;
    type.Base<InteractableCameraShared>()
        .Field("m_Camera", &C::m_Camera, Stored | Script)
        .Field("lookAt", &C::lookAt, Stored | Script)
        .Field("rotSpeed", &C::rotSpeed, Stored | Script)
        .Field("minXAngle", &C::minXAngle, Stored | Script)
        .Field("maxXAngle", &C::maxXAngle, Stored | Script)
        .Field("minYAngle", &C::minYAngle, Stored | Script)
        .Field("maxYAngle", &C::maxYAngle, Stored | Script)
        .Field("moveSpeed", &C::moveSpeed, Stored | Script)
        .Field("minDist", &C::minDist, Stored | Script)
        .Property("cameraLookValid", &C::cameraLookValid, Script)
        .Property("curRotate", &C::curRotate, Script)
        .Property("curDistance", &C::curDistance, Script)
        .Method("UpdateCameraPos", &C::UpdateCameraPos, Script)
        .Method("ControlTarget", &C::ControlTarget, Script);
}

Component* InteractableCamera::ShownCamera() const {
    return m_Camera.TryGet();
}

// Keeps the camera off until Play and records the orbit. A camera 5 units from its look-at point
// gives a start distance of 5 and a unit direction from the point towards the camera.
void InteractableCamera::Awake() {
    if (VirtualCamera* camera = m_Camera.TryGet()) {
        camera->SetEnabled(false);
    }
    if (!cameraLookValid()) {
        return;
    }
    m_Camera->lookAt = lookAt;
    m_StartLookAtPos = lookAt->position();
    m_StartCameraPosition = m_Camera->transform()->position();
    Vector3 offset = m_StartCameraPosition - m_StartLookAtPos;
    m_StartDistance = offset.magnitude();
    m_StartLookAtToCameraDir = offset.normalized();
    m_CurDistance = m_StartDistance;
    // The same two points are also kept in this object's local space, so that FollowPlacement can
    // find them again after the object has moved or turned.
    m_StartLookAtLocal = transform()->InverseTransformPoint(m_StartLookAtPos);
    m_StartCameraLocal = transform()->InverseTransformPoint(m_StartCameraPosition);
}

// Recomputes the world start points from the local ones. It leaves the distance alone, as OnMove
// and Restore control that.
void InteractableCamera::FollowPlacement() {
    Transform* own = transform();
    m_StartLookAtPos = own->TransformPoint(m_StartLookAtLocal);
    m_StartCameraPosition = own->TransformPoint(m_StartCameraLocal);
    m_StartLookAtToCameraDir = (m_StartCameraPosition - m_StartLookAtPos).normalized();
}

// Places the camera on the orbit: the start direction is turned by the current angles, scaled by
// the current distance and added to the look-at point. Only the position is written; facing the
// point is left to the camera's lookAt.
void InteractableCamera::UpdateCameraPos() {
    if (!cameraLookValid()) {
        return;
    }
    FollowPlacement();
    m_Camera->transform()->SetPosition(
        m_StartLookAtPos + (TurnRotation(m_CurRotate) * m_StartLookAtToCameraDir) * m_CurDistance);
}

// Angles are offsets from the start direction, and the X limits bound the turn about the vertical
// axis. With maxXAngle at 30, a current 28 plus a delta of 5 stops at 30.
void InteractableCamera::OnRotate(Vector2 input) {
    Vector2 delta = input * rotSpeed * Time::deltaTime();
    m_CurRotate.x = Mathf::Clamp(m_CurRotate.x + delta.x, minXAngle, maxXAngle);
    m_CurRotate.y = Mathf::Clamp(m_CurRotate.y + delta.y, minYAngle, maxYAngle);
    UpdateCameraPos();
}

// Positive input moves closer. The start distance is the upper limit, so the camera can never back
// off further than it began: from 5, with moveSpeed 10, input 1 and a frame of 0.02 s, it goes to
// 4.8.
void InteractableCamera::OnMove(float input) {
    m_CurDistance = Mathf::Clamp(m_CurDistance - moveSpeed * input * Time::deltaTime(), minDist,
                                 m_StartDistance);
    UpdateCameraPos();
}

void InteractableCamera::Restore() {
    m_CurRotate = Vector2(0.0f, 0.0f);
    m_CurDistance = m_StartDistance;
    UpdateCameraPos();
}

void InteractableMixing2Camera::SubCamera::Describe(TypeBuilder<SubCamera>& type) {
    using S = SubCamera;
    type.Field("camera", &S::camera, Stored | Script)
        .Field("lookAt", &S::lookAt, Stored | Script)
        .Field("rotSpeed", &S::rotSpeed, Stored | Script)
        .Field("minXAngle", &S::minXAngle, Stored | Script)
        .Field("maxXAngle", &S::maxXAngle, Stored | Script)
        .Field("minYAngle", &S::minYAngle, Stored | Script)
        .Field("maxYAngle", &S::maxYAngle, Stored | Script)
        .Field("m_CurRotate", &S::m_CurRotate, Script)
        .Property("cameraLookValid", &S::cameraLookValid, Script)
        .Constructor<>();
}

// m_Space must be set before this runs, or the local points are not recorded.
void InteractableMixing2Camera::SubCamera::Awake() {
    if (!cameraLookValid()) {
        return;
    }
    camera->lookAt = lookAt;
    m_StartLookAtPos = lookAt->position();
    m_StartCameraPosition = camera->transform()->position();
    Vector3 offset = m_StartCameraPosition - m_StartLookAtPos;
    m_StartDistance = offset.magnitude();
    m_StartLookAtToCameraDir = offset.normalized();
    if (Transform* space = m_Space.TryGet()) {
        m_StartLookAtLocal = space->InverseTransformPoint(m_StartLookAtPos);
        m_StartCameraLocal = space->InverseTransformPoint(m_StartCameraPosition);
    }
}

// Works from the recorded points and never reads back lookAt's position, because this method moves
// lookAt itself and the turns would otherwise add up from call to call.
void InteractableMixing2Camera::SubCamera::UpdateLookAtPos() {
    if (!cameraLookValid()) {
        return;
    }
    if (Transform* space = m_Space.TryGet()) {
        m_StartLookAtPos = space->TransformPoint(m_StartLookAtLocal);
        m_StartCameraPosition = space->TransformPoint(m_StartCameraLocal);
        m_StartLookAtToCameraDir = (m_StartCameraPosition - m_StartLookAtPos).normalized();
    }
    // The camera stays; its look-at point swings around it.
    lookAt->SetPosition(m_StartCameraPosition +
                        (TurnRotation(m_CurRotate) * -m_StartLookAtToCameraDir) * m_StartDistance);
}

// The input is negated, unlike in InteractableCamera::OnRotate, because here the view turns about
// a standing camera instead of the camera circling its target.
void InteractableMixing2Camera::SubCamera::Rotate(Vector2 input) {
    Vector2 delta = -input * rotSpeed * Time::deltaTime();
    m_CurRotate.x = Mathf::Clamp(m_CurRotate.x + delta.x, minXAngle, maxXAngle);
    m_CurRotate.y = Mathf::Clamp(m_CurRotate.y + delta.y, minYAngle, maxYAngle);
    UpdateLookAtPos();
}

void InteractableMixing2Camera::SubCamera::Restore() {
    m_CurRotate = Vector2(0.0f, 0.0f);
    UpdateLookAtPos();
}

void InteractableMixing2Camera::Describe(TypeBuilder<InteractableMixing2Camera>& type) {
    using C = InteractableMixing2Camera;
    type.Base<InteractableCameraShared>()
        .Field("m_MixingCamera", &C::m_MixingCamera, Stored | Script)
        .Field("mixCameraIndexProp", &C::mixCameraIndexProp, Stored | Script)
        .Field("mixingSpeed", &C::mixingSpeed, Stored | Script)
        .Field("autoMixingDuration", &C::autoMixingDuration, Stored | Script)
        .Field("m_SubCamera1", &C::m_SubCamera1, Stored | Script)
        .Field("m_SubCamera2", &C::m_SubCamera2, Stored | Script)
        .Property("cameraMixValid", &C::cameraMixValid, Script)
        .Property("weight", &C::weight, Script)
        .Property("curMixCameraIndex", nullptr, &C::SetCurMixCameraIndex, Script)
        .Property("needRestoreRotate1", &C::needRestoreRotate1, Script)
        .Property("needRestoreRotate2", &C::needRestoreRotate2, Script)
        .Method("AddMixingWeight", &C::AddMixingWeight, Script)
        .Method("AutoWeight0", &C::AutoWeight0, Script)
        .Method("AutoWeight1", &C::AutoWeight1, Script);
}

Component* InteractableMixing2Camera::ShownCamera() const {
    return m_MixingCamera.TryGet();
}

// Only the mixing camera is switched off here. The sub-cameras get their space first, since their
// Awake converts the start points into it.
void InteractableMixing2Camera::Awake() {
    if (MixingCamera* camera = m_MixingCamera.TryGet()) {
        camera->SetEnabled(false);
    }
    m_SubCamera1.m_Space = transform();
    m_SubCamera2.m_Space = transform();
    m_SubCamera1.Awake();
    m_SubCamera2.Awake();
}

// The tween's callbacks hold a plain pointer to this object, so the tween must not outlive it.
void InteractableMixing2Camera::OnDestroy() {
    KillTween();
}

// Publishes the index in the owner's data under the key mixCameraIndexProp; without an owner or
// data nothing is written.
void InteractableMixing2Camera::SetCurMixCameraIndex(int32_t value) {
    if (Interactable* owner = m_Owner.TryGet()) {
        if (BindableObject* data = owner->data()) {
            data->SetInt(mixCameraIndexProp, value);
        }
    }
}

void InteractableMixing2Camera::SetWeight(float value) {
    ApplyWeight(value, false);
}

// Clamps the weight and shares it out so that both parts add up to 1: a weight of 0.25 gives
// camera 0 0.75 and camera 1 0.25. The index key is written only at an end, 0 or 1, and keeps its
// last value in between.
void InteractableMixing2Camera::ApplyWeight(float value, bool step) {
    float v = Mathf::Clamp(value, 0.0f, 1.0f);
    // For a step this already includes the step: 0.75 plus 0.25 arrives as old 1 and v 1, which
    // the step flag lets through below.
    float old = m_Weight;
    m_Weight = v;
    if (MixingCamera* camera = m_MixingCamera.TryGet()) {
        camera->SetWeight(0, 1.0f - v);
        camera->SetWeight(1, v);
    }
    // A step is added to the weight before it comes here, so one that lands exactly on an end
    // compares equal: it still writes the key, or the key would name the other camera.
    bool atEnd = v <= 0.0f || v >= 1.0f;
    if (v == old && !(step && atEnd)) {
        return;
    }
    if (m_Weight <= 0.0f) {
        SetCurMixCameraIndex(0);
    }
    if (m_Weight >= 1.0f) {
        SetCurMixCameraIndex(1);
    }
}

void InteractableMixing2Camera::AddMixingWeight(float value) {
    if (value != 0.0f) {
        m_Weight = m_Weight + value;
        ApplyWeight(m_Weight, true);
    }
}

// Each sub-camera turns by its share of the picture; at weight 0.25 the first takes three quarters
// of the input and the second one quarter.
void InteractableMixing2Camera::OnRotate(Vector2 input) {
    m_SubCamera1.Rotate(input * (1.0f - m_Weight));
    m_SubCamera2.Rotate(input * m_Weight);
}

void InteractableMixing2Camera::OnMove(float input) {
    float step = mixingSpeed * input * Time::deltaTime();
    if (step != 0.0f) {
        m_Weight = m_Weight + step;
        ApplyWeight(m_Weight, true);
    }
    // Scrolling takes over from an automatic blend, which would otherwise overwrite the weight on
    // its next update.
    KillTween();
    if (needRestoreRotate1()) {
        m_SubCamera1.Restore();
    }
    if (needRestoreRotate2()) {
        m_SubCamera2.Restore();
    }
}

// Play calls this, so each showing begins fully on the first sub-camera with both look-at points
// back at their start.
void InteractableMixing2Camera::Restore() {
    m_SubCamera1.Restore();
    m_SubCamera2.Restore();
    SetWeight(0.0f);
    KillTween();
}

// Accepts exactly 0 or 1; a value such as 0.5 does nothing.
void InteractableMixing2Camera::AutoWeightTo(float value) {
    if (value == 0.0f) {
        AutoWeight0();
    } else if (value == 1.0f) {
        AutoWeight1();
    }
}

void InteractableMixing2Camera::AutoWeight0() {
    AutoWeight(0.0f);
}

void InteractableMixing2Camera::AutoWeight1() {
    AutoWeight(1.0f);
}

// Ends an earlier blend first, so that two tweens never write the weight together. SetWeight is
// the setter, so reaching the end also updates the index key.
void InteractableMixing2Camera::AutoWeight(float to) {
    KillTween();
    Ref<Tweener> tween = Tweens::To(
        Callback<float()>([this] { return m_Weight; }),
        Callback<void(float)>(this, &InteractableMixing2Camera::SetWeight), to, autoMixingDuration);
    tween->SetEase(Ease::Linear);
    Handle<InteractableMixing2Camera> self(this);
    // On completion the sub-camera that has just been blended out is restored: at weight 1 the
    // first has no share left, so its jump back is not seen.
    tween->OnComplete(Callback<void()>([self, to] {
        if (InteractableMixing2Camera* camera = self.TryGet()) {
            (to >= 1.0f ? camera->m_SubCamera1 : camera->m_SubCamera2).Restore();
            camera->m_AutoTween.Reset();
        }
    }));
    m_AutoTween = tween;
}

// Takes the tween out of the member before killing it; without a running tween it does nothing.
void InteractableMixing2Camera::KillTween() {
    if (Ref<Tween> tween = std::move(m_AutoTween)) {
        tween->Kill();
    }
}

// Also ends the wait started by Play, so a blend cut short by Stop does not raise onEndPlayEvent
// afterwards.
void InteractableMixing2Camera::OnStopped() {
    KillTween();
    if (m_BlendWait.IsRunning()) {
        StopRoutine(m_BlendWait);
    }
}

} // namespace Vantor
