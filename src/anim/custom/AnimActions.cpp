/*
 * Each action here drives one property of a bound object, such as one axis, one colour channel or
 * an alpha, from the values of a curve. SetTargetObj works out the time scale and binds the
 * component, TrySetDefaultFromCurrent captures the starting value, and TryMoveToAnimTime turns
 * action time into curve time and hands it to MoveToAnimTime, which looks the value up and writes
 * it. In relative mode the captured value is added to the curve's, so the capture must come before
 * the moves; TrySetCurrentFromDefault writes it back. MakeAnimAction picks the class for an
 * AnimType, and the Describe functions at the end register the classes for scripts.
 */
#include "anim/custom/AnimActions.h"

#include "engine/canvas/ArcCanvasSettings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor::CustomAnim {

namespace {

// Returns a reference so that the same helper serves reading and assigning. Channel 0 is red, 1 is
// green, and any other number falls through to blue; alpha can't be reached this way.
float& ChannelOf(Color& color, int channel) {
    return channel == 0 ? color.r : channel == 1 ? color.g : color.b;
}

} // namespace

// The scale stretches the curve over the action's duration: a curve of length 2 played in 0.5 has
// a scale of 4, so action time 0.25 reads the curve at 1. A missing or zero-length curve gets a
// scale of 1, which avoids dividing 0 by 0 when the duration is zero too.
void AnimActionCurveBase::SetTargetObj(GameObject* target, float actionTime, float delayTime) {
    AnimActionBase::SetTargetObj(target, actionTime, delayTime);
    const float maxTime = anim ? anim->maxTime : 0.0f;
    m_timeScale = maxTime == 0.0f ? 1.0f : maxTime / actionTime;
    // BindTarget takes a reference, so it is only called for a target that is still alive.
    if (Vantor::IsAlive(target)) {
        BindTarget(*target);
    }
}

// True means that the move was passed on, not that something was written: the lookup may still
// find no value, or the bound component may be gone.
bool AnimActionCurveBase::TryMoveToAnimTime(float time) {
    if (!anim || !anim->curve) {
        return false;
    }
    // An action of no duration over a curve with length has an unbounded scale: its start reads
    // the curve's start instead of 0 times infinity.
    const float curveTime = time == 0.0f ? 0.0f : time * m_timeScale;
    // Until isInitDefault is set no move gets through, whatever the time, so a relative action
    // can't add a default that isn't there yet.
    if (!isInitDefault) {
        return false;
    }
    MoveToAnimTime(curveTime);
    return true;
}

// Leaves the curve's raw value in valueTemp and the outcome in retTemp. Without an anim the lookup
// is not tried and valueTemp keeps its old content, so callers use it only when this returns true.
bool AnimActionCurveBase::LookUp(float time) {
    retTemp = anim && anim->TryGetValue(time, valueTemp);
    return retTemp;
}

// Scale leaves the switch to reach the last return, which also gives the function a result for a
// value outside the enum. Read and Write must agree on the property for each part, since SetAnim
// reads, changes one axis and writes back.
Vector3 AnimActionCurveTransBase::Read(Transform& transform) const {
    switch (m_Part) {
    case TransPart::Position:
        return transform.localPosition();
    case TransPart::Euler:
        return transform.localEulerAngles();
    case TransPart::Scale:
        break;
    }
    return transform.localScale();
}

void AnimActionCurveTransBase::Write(Transform& transform, const Vector3& value) const {
    switch (m_Part) {
    case TransPart::Position:
        transform.SetLocalPosition(value);
        return;
    case TransPart::Euler:
        transform.SetLocalEulerAngles(value);
        return;
    case TransPart::Scale:
        transform.SetLocalScale(value);
        return;
    }
}

void AnimActionCurveTransBase::BindTarget(GameObject& target) {
    m_trans = target.transform();
}

// The default is not added here but in SetAnim, which is told by the flag whether to do so.
void AnimActionCurveTransBase::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        SetAnim(valueTemp, relative());
    }
}

// Captures all three axes, though a single-axis action uses only its own; AnimActionCurveScale
// needs the whole vector.
bool AnimActionCurveTransBase::TrySetDefaultFromCurrent() {
    Transform* transform = m_trans.TryGet();
    if (transform == nullptr) {
        return false;
    }
    m_default = Read(*transform);
    return true;
}

// The captured value is already complete, so it is passed with the flag off; otherwise the default
// would be counted twice.
void AnimActionCurveTransBase::TrySetCurrentFromDefault() {
    SetAnim(m_default[m_Axis], false);
}

void AnimActionCurveTransBase::SetAnim(float value, bool AddDefault) {
    Transform* transform = m_trans.TryGet();
    if (transform == nullptr) {
        return;
    }
    Vector3 vector = Read(*transform);
    vector[m_Axis] = AddDefault ? value + m_default[m_Axis] : value;
    Write(*transform, vector);
    m_vector3 = vector;
}

// Spreads one curve value over the three axes, so the current scale needn't be read. A relative
// value is added, not multiplied: 0.5 on a default of (1, 2, 1) gives (1.5, 2.5, 1.5).
void AnimActionCurveScale::SetAnim(float value, bool AddDefault) {
    Transform* transform = m_trans.TryGet();
    if (transform == nullptr) {
        return;
    }
    Vector3 vector(value, value, value);
    if (AddDefault) {
        vector = vector + m_default;
    }
    transform->SetLocalScale(vector);
    m_vector3 = vector;
}

// Restores the vector directly, because going through SetAnim with one number would make an uneven
// default scale uniform.
void AnimActionCurveScale::TrySetCurrentFromDefault() {
    if (Transform* transform = m_trans.TryGet()) {
        transform->SetLocalScale(m_default);
        m_vector3 = m_default;
    }
}

// The cast gives null for a plain Transform, and the methods below then do nothing.
void AnimActionCurveRectTransBase::BindTarget(GameObject& target) {
    m_trans = dynamic_cast<RectTransform*>(target.transform());
}

// Unlike the transform family, the default is added here, so SetAnim takes a final value and also
// serves for restoring.
void AnimActionCurveRectTransBase::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        SetAnim(relative() ? valueTemp + m_defaultValue : valueTemp);
    }
}

bool AnimActionCurveRectTransBase::TrySetDefaultFromCurrent() {
    // A target without a rectangle has nothing to capture, so the action never writes.
    RectTransform* rect = m_trans.TryGet();
    if (rect == nullptr) {
        return false;
    }
    // The choice by m_SizeDelta must match the one in SetAnim, or the default would come from a
    // different property than the one written.
    const Vector2 vector = m_SizeDelta ? rect->sizeDelta() : rect->anchoredPosition();
    m_defaultValue = vector[m_Axis];
    return true;
}

void AnimActionCurveRectTransBase::TrySetCurrentFromDefault() {
    SetAnim(m_defaultValue);
}

// Reads the pair again on each call, so the axis that this action doesn't drive keeps its current
// value.
void AnimActionCurveRectTransBase::SetAnim(float value) {
    RectTransform* rect = m_trans.TryGet();
    if (rect == nullptr) {
        return;
    }
    Vector2 vector = m_SizeDelta ? rect->sizeDelta() : rect->anchoredPosition();
    vector[m_Axis] = value;
    if (m_SizeDelta) {
        rect->SetSizeDelta(vector);
    } else {
        rect->SetAnchoredPosition(vector);
    }
    m_vector2 = vector;
}

// A CanvasGroup takes precedence; a Graphic is looked for only when the object has no group.
void AnimActionCurveAlpha::BindTarget(GameObject& target) {
    m_canvasGroup = target.GetComponent<CanvasGroup>();
    if (!m_canvasGroup) {
        m_graphic = target.GetComponent<Graphic>();
        if (Graphic* graphic = m_graphic.TryGet()) {
            // Write reuses the red, green and blue taken here, not those the graphic has at the
            // time of writing.
            m_color = graphic->color();
        }
    }
}

void AnimActionCurveAlpha::Write(float alpha) {
    if (CanvasGroup* group = m_canvasGroup.TryGet()) {
        group->SetAlpha(alpha);
    } else if (Graphic* graphic = m_graphic.TryGet()) {
        graphic->SetColor(Color(m_color.r, m_color.g, m_color.b, alpha));
    }
}

void AnimActionCurveAlpha::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        Write(relative() ? valueTemp + m_defaultAlpha : valueTemp);
    }
}

// Asks in the same order as Write, so that the captured alpha belongs to the component that will
// be written. With neither component there is nothing to capture and the result is false.
bool AnimActionCurveAlpha::TrySetDefaultFromCurrent() {
    if (CanvasGroup* group = m_canvasGroup.TryGet()) {
        m_defaultAlpha = group->alpha();
        return true;
    }
    if (Graphic* graphic = m_graphic.TryGet()) {
        m_defaultAlpha = graphic->color().a;
        return true;
    }
    return false;
}

void AnimActionCurveAlpha::TrySetCurrentFromDefault() {
    Write(m_defaultAlpha);
}

void AnimActionCurveColorBase::BindTarget(GameObject& target) {
    m_graphic = target.GetComponent<Graphic>();
}

// Starts from the graphic's current colour on each write, so separate actions for red, green and
// blue can run on one graphic without undoing each other, and its alpha is kept.
void AnimActionCurveColorBase::Write(float value) {
    Graphic* graphic = m_graphic.TryGet();
    if (graphic == nullptr) {
        return;
    }
    Color color = graphic->color();
    ChannelOf(color, m_Channel) = value;
    graphic->SetColor(color);
    m_color = color;
}

// A relative value is added to the captured channel, 0.5 on 0.25 giving 0.75, and no clamping is
// done here.
void AnimActionCurveColorBase::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        Write(relative() ? valueTemp + m_defaultValue : valueTemp);
    }
}

bool AnimActionCurveColorBase::TrySetDefaultFromCurrent() {
    Graphic* graphic = m_graphic.TryGet();
    if (graphic == nullptr) {
        return false;
    }
    Color color = graphic->color();
    m_defaultValue = ChannelOf(color, m_Channel);
    return true;
}

void AnimActionCurveColorBase::TrySetCurrentFromDefault() {
    Write(m_defaultValue);
}

// The curve acts as a switch, so relative() is not consulted and the captured state serves only
// for restoring.
void AnimActionCurveObjActive::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        // Compared as the curve gives it, so that a curve value of 0.999 is still off.
        obj->SetActive(valueTemp > 0.999f);
    }
}

bool AnimActionCurveObjActive::TrySetDefaultFromCurrent() {
    m_default = obj->activeSelf();
    return true;
}

void AnimActionCurveObjActive::TrySetCurrentFromDefault() {
    obj->SetActive(m_default);
}

void AnimActionImageFillAmount::BindTarget(GameObject& target) {
    m_image = target.GetComponent<Image>();
}

// The type is tested on each write, so an image that isn't Filled is left alone, on restoring as
// well. The capture below doesn't test it and succeeds for any bound image.
void AnimActionImageFillAmount::Write(float amount) {
    Image* image = m_image.TryGet();
    if (image != nullptr && image->type() == Image::Type::Filled) {
        image->SetFillAmount(amount);
    }
}

void AnimActionImageFillAmount::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        Write(relative() ? valueTemp + m_defaultFillAmount : valueTemp);
    }
}

bool AnimActionImageFillAmount::TrySetDefaultFromCurrent() {
    Image* image = m_image.TryGet();
    if (image == nullptr) {
        return false;
    }
    m_defaultFillAmount = image->fillAmount();
    return true;
}

void AnimActionImageFillAmount::TrySetCurrentFromDefault() {
    Write(m_defaultFillAmount);
}

void AnimActionArcCanvasSettings_AnimAngle::BindTarget(GameObject& target) {
    m_arcCanvasSettings = target.GetComponent<ArcCanvasSettings>();
}

// Writes take effect only while useAnimAngle is on. The default is added before rounding: 10 plus
// a curve value of 2.5 is 12.5, which becomes 12, while 13.5 would become 14.
void AnimActionArcCanvasSettings_AnimAngle::Write(float angle) {
    ArcCanvasSettings* settings = m_arcCanvasSettings.TryGet();
    if (settings != nullptr && settings->useAnimAngle) {
        settings->animAngle = Mathf::RoundToInt(angle); // Halves go to the even neighbour.
    }
}

void AnimActionArcCanvasSettings_AnimAngle::MoveToAnimTime(float time) {
    if (LookUp(time)) {
        Write(relative() ? valueTemp + static_cast<float>(m_defaultAnimAngle) : valueTemp);
    }
}

bool AnimActionArcCanvasSettings_AnimAngle::TrySetDefaultFromCurrent() {
    ArcCanvasSettings* settings = m_arcCanvasSettings.TryGet();
    if (settings == nullptr) {
        return false;
    }
    m_defaultAnimAngle = settings->animAngle;
    return true;
}

void AnimActionArcCanvasSettings_AnimAngle::TrySetCurrentFromDefault() {
    Write(static_cast<float>(m_defaultAnimAngle));
}

// The type alone picks the class; the entry only supplies the curve. An entry that is null or not
// an AnimCurve leaves the curve null, and the action is still created.
Ref<IAnimAction> MakeAnimAction(AnimType type, AnimBase* entry) {
    Ref<AnimCurve> curve(dynamic_cast<AnimCurve*>(entry));
    switch (type) {
    case AnimType::Scale:
        return MakeRef<AnimActionCurveScale>(curve);
    case AnimType::ScaleX:
        return MakeRef<AnimActionCurveScaleX>(curve);
    case AnimType::ScaleY:
        return MakeRef<AnimActionCurveScaleY>(curve);
    case AnimType::ScaleZ:
        return MakeRef<AnimActionCurveScaleZ>(curve);
    case AnimType::PositionX:
        return MakeRef<AnimActionCurvePositionX>(curve);
    case AnimType::PositionY:
        return MakeRef<AnimActionCurvePositionY>(curve);
    case AnimType::PositionZ:
        return MakeRef<AnimActionCurvePositionZ>(curve);
    case AnimType::AnchoredPosX:
        return MakeRef<AnimActionCurveAnchoredPosX>(curve);
    case AnimType::AnchoredPosY:
        return MakeRef<AnimActionCurveAnchoredPosY>(curve);
    case AnimType::RotateX:
        return MakeRef<AnimActionCurveRotateX>(curve);
    case AnimType::RotateY:
        return MakeRef<AnimActionCurveRotateY>(curve);
    case AnimType::RotateZ:
        return MakeRef<AnimActionCurveRotateZ>(curve);
    case AnimType::Alpha:
        return MakeRef<AnimActionCurveAlpha>(curve);
    case AnimType::SizeDeltaWidth:
        return MakeRef<AnimActionCurveSizeDeltaWidth>(curve);
    case AnimType::SizeDeltaHeight:
        return MakeRef<AnimActionCurveSizeDeltaHeight>(curve);
    case AnimType::ObjActive:
        return MakeRef<AnimActionCurveObjActive>(curve);
    case AnimType::Image_FillAmount:
        return MakeRef<AnimActionImageFillAmount>(curve);
    case AnimType::ColorR:
        return MakeRef<AnimActionCurveColorR>(curve);
    case AnimType::ColorG:
        return MakeRef<AnimActionCurveColorG>(curve);
    case AnimType::ColorB:
        return MakeRef<AnimActionCurveColorB>(curve);
    case AnimType::ArcCanvasSettings_AnimAngle:
        return MakeRef<AnimActionArcCanvasSettings_AnimAngle>(curve);
    // A type without a case yields null rather than an error, so callers must be ready for it.
    default:
        return nullptr;
    }
}

// The strings are the names that scripts use, so changing one breaks the scripts that rely on it.
// Of the properties, only triggered is given a setter.
void IAnimAction::Describe(TypeBuilder<IAnimAction>& type) {
    using A = IAnimAction;
    type.Base<Object>()
        .Abstract()
        .Property("delayTime", &A::delayTime, Script)
        .Property("totalTime", &A::totalTime, Script)
        .Property("actionTime", &A::actionTime, Script)
        .Property("isPlay", &A::isPlay, Script)
        .Property("triggered", &A::triggered, &A::SetTriggered, Script)
        .Method("SetTargetObj", &A::SetTargetObj, Script)
        .Method("MoveToTime", &A::MoveToTime, Script)
        .Method("TryMoveToAnimTime", &A::TryMoveToAnimTime, Script)
        .Method("MoveToEnd", &A::MoveToEnd, Script)
        .Method("SetDefaultFromCurrent", &A::SetDefaultFromCurrent, Script)
        .Method("SetCurrentFromDefault", &A::SetCurrentFromDefault, Script)
        .Method("Reset", &A::Reset, Script)
        .Method("Play", &A::Play, Script);
}

// Scripts see valueTemp as the curve gave it, before a relative action adds its default.
void AnimActionCurveBase::Describe(TypeBuilder<AnimActionCurveBase>& type) {
    type.Base<IAnimAction>().Abstract().Field("valueTemp", &AnimActionCurveBase::valueTemp, Script);
}

void AnimActionCurveTransBase::Describe(TypeBuilder<AnimActionCurveTransBase>& type) {
    type.Base<AnimActionCurveBase>().Abstract();
}

void AnimActionCurveRectTransBase::Describe(TypeBuilder<AnimActionCurveRectTransBase>& type) {
    type.Base<AnimActionCurveBase>().Abstract();
}

void AnimActionCurveColorBase::Describe(TypeBuilder<AnimActionCurveColorBase>& type) {
    type.Base<AnimActionCurveBase>().Abstract();
}

// Defines Describe for a concrete action: it names the parent and, unlike the families above,
// doesn't mark the type abstract. A new action needs a line below as well as a case in
// MakeAnimAction.
#define VANTOR_DESCRIBE_ACTION(Name, Family)                                                       \
    void Name::Describe(TypeBuilder<Name>& type) {                                                 \
        type.Base<Family>();                                                                       \
    }

// The second argument is the described parent: actions that share axis or channel code name their
// family, while the alpha, active, fill and arc angle actions name AnimActionCurveBase directly.
VANTOR_DESCRIBE_ACTION(AnimActionCurveScale, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveScaleX, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveScaleY, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveScaleZ, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurvePositionX, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurvePositionY, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurvePositionZ, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveRotateX, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveRotateY, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveRotateZ, AnimActionCurveTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveAnchoredPosX, AnimActionCurveRectTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveAnchoredPosY, AnimActionCurveRectTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveSizeDeltaWidth, AnimActionCurveRectTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveSizeDeltaHeight, AnimActionCurveRectTransBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveAlpha, AnimActionCurveBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveColorR, AnimActionCurveColorBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveColorG, AnimActionCurveColorBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveColorB, AnimActionCurveColorBase)
VANTOR_DESCRIBE_ACTION(AnimActionCurveObjActive, AnimActionCurveBase)
VANTOR_DESCRIBE_ACTION(AnimActionImageFillAmount, AnimActionCurveBase)
VANTOR_DESCRIBE_ACTION(AnimActionArcCanvasSettings_AnimAngle, AnimActionCurveBase)

#undef VANTOR_DESCRIBE_ACTION

} // namespace Vantor::CustomAnim
