/*
 * Plays curve-driven moves on interface objects: a play clock is scaled to a curve time, the
 * curves are read there, and the results go to the object's transform, size and alpha. Awake finds
 * the components and Start records the default pose that plays build on. Update, or a sequence
 * controller, feeds UpdateCurve, which seeks through MoveToTime until the clock reaches the end
 * and then calls TriggerEnd. The base player adds curve values to the recorded defaults, while the
 * absolute player overrides MoveToTime_InAnim to write them directly.
 */
#include "anim/custom/UITransCurvePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "shell/core/Logger.h"

namespace Vantor {

// The same ten curves are listed here, in GetTime and in Describe, so a new curve has to be added
// in all three.
void UITransCurveAsset::Clear() {
    for (AnimationCurve* curve :
         {&curvePositionX, &curvePositionY, &curveScaleX, &curveScaleY, &curveRotationX,
          &curveRotationY, &curveRotationZ, &curveAlpha, &curveWidth, &curveHeight}) {
        *curve = AnimationCurve();
    }
}

float UITransCurveAsset::GetTime() const {
    float largest = 0.0f;
    for (const AnimationCurve* curve :
         {&curvePositionX, &curvePositionY, &curveScaleX, &curveScaleY, &curveRotationX,
          &curveRotationY, &curveRotationZ, &curveAlpha, &curveWidth, &curveHeight}) {
        if (curve->length() == 0) {
            continue;
        }
        // Reading just the last key relies on the keys being in time order.
        const float last = curve->keys().back().time;
        // Rounds in double and narrows at the end: 1.23456 becomes 1234.56, then 1235, then 1.235.
        const float rounded =
            static_cast<float>(std::round(static_cast<double>(last) * 1000.0) / 1000.0);
        largest = std::max(largest, rounded);
    }
    return largest;
}

// Gives null both when InitUI found no RectTransform and when the one it found has since been
// destroyed, so callers need a single test.
RectTransform* UIGameObjectTrans::rect() const {
    RectTransform* found = m_rectTransform.TryGet();
    return Vantor::IsAlive(found) ? found : nullptr;
}

// Turns play seconds into curve seconds through m_scaleUnit. With maxTime 2 and totalTime 4 the
// unit is 0.5, so play time 3 reads the curve at 1.5. An empty curve gives 0, which leaves the
// default unchanged once added.
float UIGameObjectTrans::GetOffsetValue(const AnimationCurve& curve, float time) const {
    return curve.length() == 0 ? 0.0f : curve.Evaluate(m_scaleUnit * time);
}

// Needs an asset, as the other GetOffset methods that read one do; MoveToTime_InAnim and SetAlpha
// test for it before calling.
Vector3 UIGameObjectTrans::GetOffsetPosition(float time) const {
    const UITransCurveAsset& asset = *m_transCurveAsset;
    return Vector3(GetOffsetValue(asset.curvePositionX, time),
                   GetOffsetValue(asset.curvePositionY, time), 0.0f);
}

Vector3 UIGameObjectTrans::GetOffsetRotation(float time) const {
    const UITransCurveAsset& asset = *m_transCurveAsset;
    return Vector3(GetOffsetValue(asset.curveRotationX, time),
                   GetOffsetValue(asset.curveRotationY, time),
                   GetOffsetValue(asset.curveRotationZ, time));
}

Vector3 UIGameObjectTrans::GetOffsetScale(float time) const {
    const UITransCurveAsset& asset = *m_transCurveAsset;
    return Vector3(GetOffsetValue(asset.curveScaleX, time), GetOffsetValue(asset.curveScaleY, time),
                   0.0f);
}

Vector2 UIGameObjectTrans::GetOffsetSizeDelta(float time) const {
    const UITransCurveAsset& asset = *m_transCurveAsset;
    return Vector2(GetOffsetValue(asset.curveWidth, time), GetOffsetValue(asset.curveHeight, time));
}

// Alpha is not an offset: the curve value is used as it is, and the recorded default stands in
// when the curve is empty.
float UIGameObjectTrans::GetOffsetAlpha(float time) const {
    const AnimationCurve& alpha = m_transCurveAsset->curveAlpha;
    return alpha.length() == 0 ? m_defaultAlpha : alpha.Evaluate(m_scaleUnit * time);
}

void UIGameObjectTrans::Awake() {
    InitUI();
    Reset(1.0f);
}

// Reset has to come before PlayAction, which ignores the call while m_playing is still set. If
// Start has not yet recorded the defaults, the zero frame is put off until it runs.
void UIGameObjectTrans::OnEnable() {
    if (EnableAndPlay) {
        Reset(1.0f);
        m_isController = false;
        PlayAction({}, false, false);
    }
}

// The defaults are recorded before the postponed zero frame is applied; otherwise that frame's
// offsets would become part of the default pose.
void UIGameObjectTrans::Start() {
    SetDefaultFromCurrent();
    if (m_callZeroFrameAtStart) {
        m_callZeroFrameAtStart = false;
        MoveToTime_InAnim(0.0f);
    }
}

// Looks up one alpha target, chosen by useCanvasGroup. A missing component is accepted, since the
// methods that write alpha test the handle first.
void UIGameObjectTrans::InitUI() {
    GameObject* own = gameObject();
    if (useCanvasGroup) {
        auto* group = own->GetComponent<CanvasGroup>();
        m_canvasGroup = group;
        if (group != nullptr) {
            m_defaultAlpha = group->alpha();
        }
    } else {
        auto* graphic = own->GetComponent<Graphic>();
        m_graphic = graphic;
        if (graphic != nullptr) {
            m_defaultAlpha = graphic->color().a;
        }
    }
    m_rectTransform = own->GetComponent<RectTransform>();
}

// Takes the present pose as the base for later plays. Without a live RectTransform nothing is
// recorded and m_isDefaultInit is not set, so MoveToTime_InAnim stays blocked if it was before.
void UIGameObjectTrans::SetDefaultFromCurrent() {
    RectTransform* own = rect();
    if (own == nullptr) {
        return;
    }
    m_defaultPosition = own->localPosition();
    m_defaultRotation = own->localEulerAngles();
    m_defaultScale = own->localScale();
    m_defaultSizeDelta = own->sizeDelta();
    if (CanvasGroup* group = m_canvasGroup.TryGet(); Vantor::IsAlive(group)) {
        m_defaultAlpha = group->alpha();
    } else if (Graphic* graphic = m_graphic.TryGet(); Vantor::IsAlive(graphic)) {
        m_defaultAlpha = graphic->color().a;
    }
    m_isDefaultInit = true;
}

// The m_isDefaultInit test keeps defaults that were not yet recorded from being written over the
// object's pose.
void UIGameObjectTrans::SetTransToDefault() {
    RectTransform* own = rect();
    if (own == nullptr || !m_transCurveAsset || !m_isDefaultInit) {
        return;
    }
    own->SetLocalPosition(m_defaultPosition);
    own->SetLocalEulerAngles(m_defaultRotation);
    own->SetLocalScale(m_defaultScale);
    own->SetSizeDelta(m_defaultSizeDelta);
    if (CanvasGroup* group = m_canvasGroup.TryGet(); Vantor::IsAlive(group)) {
        group->SetAlpha(m_defaultAlpha);
    } else if (Graphic* graphic = m_graphic.TryGet(); Vantor::IsAlive(graphic)) {
        Color color = graphic->color();
        color.a = m_defaultAlpha;
        graphic->SetColor(color);
    }
}

// The argument is a play time, not an alpha value.
void UIGameObjectTrans::SetAlpha(float time) {
    if (!m_transCurveAsset) {
        return;
    }
    const float alpha = GetOffsetAlpha(time);
    if (CanvasGroup* group = m_canvasGroup.TryGet(); Vantor::IsAlive(group)) {
        group->SetAlpha(alpha);
    } else if (Graphic* graphic = m_graphic.TryGet(); Vantor::IsAlive(graphic)) {
        m_color = graphic->color();
        m_color.a = alpha;
        graphic->SetColor(m_color);
    }
}

// Each call starts again from the recorded defaults, so offsets do not build up: with a default x
// of 100, curve values 20 and then 30 give 120 and then 130.
void UIGameObjectTrans::MoveToTime_InAnim(float time) {
    if (!m_transCurveAsset) {
        return;
    }
    if (!m_isDefaultInit) {
        // Too early to place the object. Start sees this flag and applies play time 0, whatever
        // time was asked for here.
        m_callZeroFrameAtStart = true;
        return;
    }
    Transform* own = transform();
    own->SetLocalPosition(m_defaultPosition + GetOffsetPosition(time));
    own->SetLocalEulerAngles(m_defaultRotation + GetOffsetRotation(time));
    own->SetLocalScale(m_defaultScale + GetOffsetScale(time));
    if (RectTransform* area = rect()) {
        area->SetSizeDelta(m_defaultSizeDelta + GetOffsetSizeDelta(time));
    }
    SetAlpha(time);
}

// The delay is stored first because PlayAction reads it to decide on the first frame. The clock is
// not rewound here; Reset does that.
void UIGameObjectTrans::Play(CompleteCallback callback, float delay, bool wrap,
                             bool holdBeforeDelay) {
    m_delay = delay;
    m_isController = false;
    PlayAction(std::move(callback), wrap, holdBeforeDelay);
}

void UIGameObjectTrans::Play_ByController(CompleteCallback callback, bool wrap) {
    m_delay = 0.0f;
    m_isController = true;
    PlayAction(std::move(callback), wrap, false);
}

// Common start of every play. A call made without an asset or during a running play is dropped
// together with its callback.
void UIGameObjectTrans::PlayAction(CompleteCallback callback, bool wrap, bool holdBeforeDelay) {
    if (!m_transCurveAsset || m_playing) {
        return;
    }
    if (rect() == nullptr) {
        Logger::LogError("[GameObjectTrans] is not inited");
        return;
    }
    m_isPause = false;
    m_wrap = wrap;
    m_holdBeforeDelay = holdBeforeDelay;
    // With wrap, the present pose becomes the new default, so a loop goes on from where it ended:
    // a curve rising from 0 to 20 takes x from 100 to 120, and the next round takes it to 140.
    // This has to come before the zero frame changes the pose.
    if (wrap) {
        SetDefaultFromCurrent();
    }
    // The first frame shows at once, unless there is a delay and the caller asked to hold; the
    // object then keeps its look until the clock reaches the delay.
    if (m_delay == 0.0f || !holdBeforeDelay) {
        MoveToTime_InAnim(0.0f);
    }
    m_playing = true;
    m_callbackComplete = std::move(callback);
}

void UIGameObjectTrans::TriggerPlay() {
    Reset(1.0f);
    m_delay = 0.0f;
    m_isController = false;
    PlayAction({}, false, false);
}

// Stops the play and rewinds the clock, but leaves the pose, the defaults and the callback alone.
// m_scaleUnit is worked out here, so a changed totalTime affects the curve scale only after a
// Reset.
void UIGameObjectTrans::Reset(float speed) {
    if (m_transCurveAsset) {
        // A totalTime of 0 gives unit 0 instead of a division by zero, and the curves are then
        // read at time 0.
        m_scaleUnit = totalTime == 0.0f ? 0.0f : m_transCurveAsset->maxTime / totalTime;
    }
    m_playing = false;
    m_isPause = false;
    m_speed = speed;
    m_counterTime = 0.0f;
    m_delay = 0.0f;
}

void UIGameObjectTrans::Resume() {
    if (m_transCurveAsset) {
        m_isPause = false;
    }
}

// With totalTime 2 and a delay of 0.5, a seek to 3 is held at 2.5 and applies play time 2, while a
// seek to 0.3 moves the clock and leaves the pose.
void UIGameObjectTrans::MoveToTime(float time) {
    m_counterTime = time;
    if (time < m_delay) {
        return;
    }
    if (time > totalTime + m_delay) {
        m_counterTime = totalTime + m_delay;
    }
    if (rect() == nullptr) {
        return;
    }
    _time = m_counterTime - m_delay;
    MoveToTime_InAnim(_time);
}

// On a player that is not playing, the last frame is still applied but TriggerEnd does nothing.
void UIGameObjectTrans::MoveToEnd() {
    MoveToTime(totalTime + m_delay);
    TriggerEnd();
}

void UIGameObjectTrans::TriggerEnd() {
    if (!m_playing || m_counterTime < totalTime + m_delay) {
        return;
    }
    // Cleared before the end action and the callback, so that either can start a new play without
    // PlayAction refusing it.
    m_playing = false;
    switch (endAction) {
    case ENDACTION::DESTROY:
        Object::Destroy(gameObject());
        break;
    case ENDACTION::LOOP: {
        const CompleteCallback callback = m_callbackComplete;
        const bool wrap = m_wrap;
        const bool hold = m_holdBeforeDelay;
        // Reset sets the delay to 0, so it is saved here and put back before PlayAction reads it.
        const float delay = m_delay;
        Reset(1.0f); // Every loop plays at speed 1.
        m_delay = delay;
        m_isController = false;
        PlayAction(callback, wrap, hold);
        // A loop of no length would end again at once, for ever: it repeats once a frame.
        if (totalTime + m_delay > 0.0f) {
            // Advances within this same call, so the end step does not cost the loop a frame at
            // each seam.
            Update();
        }
        break;
    }
    case ENDACTION::HIDE:
        // The pose is restored before hiding, so the object is back at its defaults when it is
        // next shown.
        SetTransToDefault();
        gameObject()->SetActive(false);
        break;
    case ENDACTION::HOLD:
        break;
    }
    if (!IsAlive()) {
        return;
    }
    // Runs from a local copy, since the callback may start a new play or call OnComplete and so
    // replace the member while it runs.
    if (const CompleteCallback callback = m_callbackComplete) {
        callback(gameObject());
    }
}

// The test uses the clock from before this step, so the end action comes one call after the last
// frame. With totalTime 1 and no delay, a step from 0.98 to 1.01 is held at 1, and the next call
// ends the play.
void UIGameObjectTrans::UpdateCurve(float nextTime) {
    if (!m_playing) {
        return;
    }
    if (m_counterTime < totalTime + m_delay) {
        MoveToTime(nextTime);
    } else {
        TriggerEnd();
    }
}

// Complements Update, which skips players under a controller, so that one player is not advanced
// by both.
void UIGameObjectTrans::ControllerUpdate(float nextTime) {
    if (m_isController) {
        UpdateCurve(nextTime);
    }
}

void UIGameObjectTrans::Update() {
    if (m_isController || m_isPause) {
        return;
    }
    // Speed scales the start delay too: at speed 2, a delay of 1 second passes in half a second.
    UpdateCurve(m_counterTime + Time::deltaTime() * m_speed);
}

// Without the auto reset flag, the play state, clock and pose are kept through a disable.
void UIGameObjectTrans::OnDisable() {
    if (m_bAutoResetTransform) {
        m_playing = false;
        SetTransToDefault();
    }
}

// Play time is taken from the asset, so its curves run at their own pace. A null asset sets the
// time to 0, and later plays are ignored.
void UIGameObjectTrans::SetCurveAsset(UITransCurveAsset* asset) {
    m_transCurveAsset = Ref<UITransCurveAsset>(asset);
    totalTime = asset ? asset->maxTime : 0.0f;
    Reset(1.0f);
}

// An index out of range keeps the current asset but still stops and rewinds the play. The entry's
// time sets the pace: an asset with maxTime 2 and a time of 1 gets unit 2 and runs twice as fast.
void UIGameObjectTrans::SetCurveAssetFromAry(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(m_multiCurveAsset.size())) {
        const TransCurveInfo& info = m_multiCurveAsset[static_cast<size_t>(index)];
        m_transCurveAsset = info.asset;
        totalTime = info.time;
    }
    Reset(1.0f);
}

// Keeps the recorded z and shows from the next applied frame. A later SetDefaultFromCurrent, from
// Start or from a play with wrap, writes over it.
void UIGameObjectTrans::SetCustomDefaultPosition(float x, float y) {
    m_defaultPosition.x = x;
    m_defaultPosition.y = y;
}

void UIGameObjectTrans::SetCustomDefaultRotation(float x, float y, float z) {
    m_defaultRotation = Vector3(x, y, z);
}

void UIGameObjectTrans::SetCustomDefaultScale(float x, float y) {
    m_defaultScale.x = x;
    m_defaultScale.y = y;
}

void UIGameObjectTrans::SetCustomDefaultSizeDelta(float x, float y) {
    m_defaultSizeDelta = Vector2(x, y);
}

// The curve value is final here, not an offset: with a default x of 100, a curve value of 20 puts
// x at 20, or at 100 when the axis is locked.
float UIGameObjectTransAbsolute::GetValue(const AnimationCurve& curve, float time, float fallback,
                                          bool locked) const {
    return locked || curve.length() == 0 ? fallback : curve.Evaluate(m_scaleUnit * time);
}

void UIGameObjectTransAbsolute::SetDefaultFromCurrent() {
    if (RectTransform* own = rect()) {
        m_defaultAnchoredPos = own->anchoredPosition();
    }
    UIGameObjectTrans::SetDefaultFromCurrent();
}

// The anchored write comes before the base call, so it needs the base's conditions repeated here.
void UIGameObjectTransAbsolute::SetTransToDefault() {
    RectTransform* own = rect();
    if (own != nullptr && m_transCurveAsset && m_isDefaultInit) {
        own->SetAnchoredPosition(m_defaultAnchoredPos);
    }
    UIGameObjectTrans::SetTransToDefault();
}

// A group of axes is skipped when all of its axes are locked, which leaves it to whatever else
// moves it. In a group that is written, a locked axis is set to its recorded default on every
// call, not to its present value.
void UIGameObjectTransAbsolute::MoveToTime_InAnim(float t) {
    if (!m_transCurveAsset) {
        return;
    }
    if (!m_isDefaultInit) {
        m_callZeroFrameAtStart = true;
        return;
    }
    const UITransCurveAsset& asset = *m_transCurveAsset;
    Transform* own = transform();
    RectTransform* area = rect();
    if (!lockPosition()) {
        if (useAnchoredPos) {
            if (area != nullptr) {
                area->SetAnchoredPosition(
                    Vector2(GetValue(asset.curvePositionX, t, m_defaultAnchoredPos.x, lockPos_x),
                            GetValue(asset.curvePositionY, t, m_defaultAnchoredPos.y, lockPos_y)));
            }
        } else {
            own->SetLocalPosition(
                Vector3(GetValue(asset.curvePositionX, t, m_defaultPosition.x, lockPos_x),
                        GetValue(asset.curvePositionY, t, m_defaultPosition.y, lockPos_y), 0.0f));
        }
    }
    if (!lockRotation()) {
        own->SetLocalEulerAngles(
            Vector3(GetValue(asset.curveRotationX, t, m_defaultRotation.x, lockRotate_x),
                    GetValue(asset.curveRotationY, t, m_defaultRotation.y, lockRotate_y),
                    GetValue(asset.curveRotationZ, t, m_defaultRotation.z, lockRotate_z)));
    }
    if (!lockScale()) {
        own->SetLocalScale(Vector3(GetValue(asset.curveScaleX, t, m_defaultScale.x, lockScale_x),
                                   GetValue(asset.curveScaleY, t, m_defaultScale.y, lockScale_y),
                                   1.0f));
    }
    if (!lockSize() && area != nullptr) {
        area->SetSizeDelta(
            Vector2(GetValue(asset.curveWidth, t, m_defaultSizeDelta.x, lockSize_x),
                    GetValue(asset.curveHeight, t, m_defaultSizeDelta.y, lockSize_y)));
    }
    if (!lockAlpha) {
        SetAlpha(t);
    }
}

// Names are tied to enumerators by hand, so a new end action needs an entry here as well as a case
// in TriggerEnd.
void Describe(TypeBuilder<UIGameObjectTrans::ENDACTION>& type) {
    using E = UIGameObjectTrans::ENDACTION;
    type.Value("DESTROY", E::DESTROY)
        .Value("HIDE", E::HIDE)
        .Value("HOLD", E::HOLD)
        .Value("LOOP", E::LOOP);
}

// maxTime is registered as a value of its own and does not follow the curves; SetMaxTime has to be
// called after their keys change.
void UITransCurveAsset::Describe(TypeBuilder<UITransCurveAsset>& type) {
    using A = UITransCurveAsset;
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("curvePositionX", &A::curvePositionX, Stored | Script)
        .Field("curvePositionY", &A::curvePositionY, Stored | Script)
        .Field("curveScaleX", &A::curveScaleX, Stored | Script)
        .Field("curveScaleY", &A::curveScaleY, Stored | Script)
        .Field("curveRotationX", &A::curveRotationX, Stored | Script)
        .Field("curveRotationY", &A::curveRotationY, Stored | Script)
        .Field("curveRotationZ", &A::curveRotationZ, Stored | Script)
        .Field("curveAlpha", &A::curveAlpha, Stored | Script)
        .Field("curveWidth", &A::curveWidth, Stored | Script)
        .Field("curveHeight", &A::curveHeight, Stored | Script)
        .Field("maxTime", &A::maxTime, Stored | Script)
        .Method("Clear", &A::Clear, Script)
        .Method("GetTime", &A::GetTime, Script)
        .Method("SetMaxTime", &A::SetMaxTime, Script);
}

void TransCurveInfo::Describe(TypeBuilder<TransCurveInfo>& type) {
    type.Constructor<>()
        .Field("asset", &TransCurveInfo::asset, Stored | Script)
        .Field("time", &TransCurveInfo::time, Stored | Script);
}

// Defaults belongs to the Method before it and repeats the header's default arguments, which a
// member pointer does not carry, so the two must be kept in step. Pointers to virtual methods
// still reach a derived class's override.
void UIGameObjectTrans::Describe(TypeBuilder<UIGameObjectTrans>& type) {
    using U = UIGameObjectTrans;
    using Done = CompleteCallback;
    type.Base<Behaviour>()
        .Field("endAction", &U::endAction, Stored | Script)
        .Field("EnableAndPlay", &U::EnableAndPlay, Stored | Script)
        .Field("m_transCurveAsset", &U::m_transCurveAsset, Stored | Script)
        .Field("m_multiCurveAsset", &U::m_multiCurveAsset, Stored | Script)
        .Field("useCanvasGroup", &U::useCanvasGroup, Stored | Script)
        .Field("totalTime", &U::totalTime, Stored | Script)
        .Field("m_bAutoResetTransform", &U::m_bAutoResetTransform, Stored)
        .Property("Speed", &U::Speed, &U::SetSpeedProperty, Script)
        .Property("TotalTime", &U::TotalTime, Script)
        .Property("AutoResetTransform", &U::AutoResetTransform, &U::SetAutoResetTransform, Script)
        .Method("Play", &U::Play, Script)
        .Defaults(Done(), 0.0f, false, false)
        .Method("Play_ByController", &U::Play_ByController, Script)
        .Defaults(Done(), false)
        .Method("PlayAction", &U::PlayAction, Script)
        .Defaults(Done(), false, false)
        .Method("TriggerPlay", &U::TriggerPlay, Script)
        .Method("Reset", &U::Reset, Script)
        .Defaults(1.0f)
        .Method("SetSpeed", &U::SetSpeed, Script)
        .Defaults(1.0f)
        .Method("Pause", &U::Pause, Script)
        .Method("Resume", &U::Resume, Script)
        .Method("IsPlaying", &U::IsPlaying, Script)
        .Method("OnComplete", &U::OnComplete, Script)
        .Method("InitUI", &U::InitUI, Script)
        .Method("SetTransToDefault", &U::SetTransToDefault, Script)
        .Method("SetDefaultFromCurrent", &U::SetDefaultFromCurrent, Script)
        .Method("MoveToEnd", &U::MoveToEnd, Script)
        .Method("MoveToTime", &U::MoveToTime, Script)
        .Method("MoveToTime_InAnim", &U::MoveToTime_InAnim, Script)
        .Method("TriggerEnd", &U::TriggerEnd, Script)
        .Method("UpdateCurve", &U::UpdateCurve, Script)
        .Method("ControllerUpdate", &U::ControllerUpdate, Script)
        .Method("Update", &U::Update, Script)
        .Method("OnDisable", &U::OnDisable, Script)
        .Method("SetCurveAsset", &U::SetCurveAsset, Script)
        .Method("SetCurveAssetFromAry", &U::SetCurveAssetFromAry, Script)
        .Method("SetCustomDefaultPosition", &U::SetCustomDefaultPosition, Script)
        .Method("SetCustomDefaultRotation", &U::SetCustomDefaultRotation, Script)
        .Method("SetCustomDefaultScale", &U::SetCustomDefaultScale, Script)
        .Method("SetCustomDefaultSizeDelta", &U::SetCustomDefaultSizeDelta, Script)
        .Method("SetAlpha", &U::SetAlpha, Script);
}

// The four combined locks are worked out from the axis flags and have no setter; change the single
// axes instead.
void UIGameObjectTransAbsolute::Describe(TypeBuilder<UIGameObjectTransAbsolute>& type) {
    using A = UIGameObjectTransAbsolute;
    type.Base<UIGameObjectTrans>()
        .Field("m_defaultAnchoredPos", &A::m_defaultAnchoredPos, Stored)
        .Field("useAnchoredPos", &A::useAnchoredPos, Stored | Script)
        .Field("lockPos_x", &A::lockPos_x, Stored | Script)
        .Field("lockPos_y", &A::lockPos_y, Stored | Script)
        .Field("lockRotate_x", &A::lockRotate_x, Stored | Script)
        .Field("lockRotate_y", &A::lockRotate_y, Stored | Script)
        .Field("lockRotate_z", &A::lockRotate_z, Stored | Script)
        .Field("lockScale_x", &A::lockScale_x, Stored | Script)
        .Field("lockScale_y", &A::lockScale_y, Stored | Script)
        .Field("lockSize_x", &A::lockSize_x, Stored | Script)
        .Field("lockSize_y", &A::lockSize_y, Stored | Script)
        .Field("lockAlpha", &A::lockAlpha, Stored | Script)
        .Property("lockPosition", &A::lockPosition, Script)
        .Property("lockRotation", &A::lockRotation, Script)
        .Property("lockScale", &A::lockScale, Script)
        .Property("lockSize", &A::lockSize, Script)
        .Method("SetCustoAnchoredPosition", &A::SetCustoAnchoredPosition, Script);
}

} // namespace Vantor
