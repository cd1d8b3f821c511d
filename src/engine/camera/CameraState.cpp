/*
 * Interpolates camera states and lenses, and turns a blend definition into a length in seconds and
 * a weight curve. Weight maps the elapsed fraction of a blend to the new camera's share, and
 * CameraState::Lerp can mix two states by such a share, handing their lenses on to
 * LensSettings::Lerp. The Describe functions list the members under string names, flagged Stored,
 * Script or both.
 */
#include "engine/camera/CameraState.h"

#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void LensSettings::Describe(TypeBuilder<LensSettings>& type) {
    type.Field("fieldOfView", &LensSettings::fieldOfView, Stored | Script)
        .Field("orthographicSize", &LensSettings::orthographicSize, Stored | Script)
        .Field("nearClipPlane", &LensSettings::nearClipPlane, Stored | Script)
        .Field("farClipPlane", &LensSettings::farClipPlane, Stored | Script)
        .Constructor<>()
        .Method("Lerp", &LensSettings::Lerp, Script);
}

void CameraState::Describe(TypeBuilder<CameraState>& type) {
    type.Field("position", &CameraState::position, Script)
        .Field("rotation", &CameraState::rotation, Script)
        .Field("lens", &CameraState::lens, Script)
        .Constructor<>()
        .Method("Lerp", &CameraState::Lerp, Script);
}

void CameraBlendDefinition::Describe(TypeBuilder<CameraBlendDefinition>& type) {
    type.Field("style", &CameraBlendDefinition::style, Stored | Script)
        .Field("time", &CameraBlendDefinition::time, Stored | Script)
        .Field("customCurve", &CameraBlendDefinition::customCurve, Stored | Script)
        .Constructor<>()
        .Constructor<CameraBlendStyle, float>()
        .Property("blendTime", &CameraBlendDefinition::BlendTime, Script)
        .Method("Weight", &CameraBlendDefinition::Weight, Script);
}

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) noexcept {
    // Clamping keeps the result between the two lenses: with fields of view 60 and 40, t = 0.25
    // gives 55, and t = 1.5 gives 40 rather than 30.
    t = Mathf::Clamp01(t);
    LensSettings lens;
    lens.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    lens.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
    lens.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
    lens.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
    return lens;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) noexcept {
    t = Mathf::Clamp01(t);
    // The ends come back exactly, so that a finished blend shows its camera bit for bit.
    if (t <= 0.0f) {
        return a;
    }
    if (t >= 1.0f) {
        return b;
    }
    CameraState state;
    state.position = Vector3::Lerp(a.position, b.position, t);
    state.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    state.lens = LensSettings::Lerp(a.lens, b.lens, t);
    return state;
}

float CameraBlendDefinition::BlendTime() const noexcept {
    // The negated comparison also catches NaN, for which `time <= 0.0f` would be false; IsFinite
    // is then left to reject positive infinity.
    if (style == CameraBlendStyle::Cut || !(time > 0.0f) || !Mathf::IsFinite(time)) {
        return 0.0f;
    }
    if (style == CameraBlendStyle::Custom && customCurve.length() == 0) {
        return 0.0f;
    }
    return time;
}

float CameraBlendDefinition::Weight(float t) const noexcept {
    t = Mathf::Clamp01(t);
    // Each style is a cubic from (0, 0) to (1, 1) with the slopes that its name says.
    switch (style) {
    case CameraBlendStyle::Cut:
        // A cut gives the new camera full weight even at t = 0, so no trace of the old one shows.
        return 1.0f;
    case CameraBlendStyle::EaseInOut:
        // At t = 0.5 this gives 0.25 * 2 = 0.5, while EaseIn gives 0.375, EaseOut 0.625, HardIn
        // 0.25 and HardOut 0.75.
        return t * t * (3.0f - 2.0f * t);
    case CameraBlendStyle::EaseIn:
        return t * t * (2.0f - t);
    case CameraBlendStyle::EaseOut:
        return t * (1.0f + t - t * t);
    case CameraBlendStyle::HardIn:
        return t * t;
    case CameraBlendStyle::HardOut:
        return t * (2.0f - t);
    case CameraBlendStyle::Linear:
        return t;
    case CameraBlendStyle::Custom:
        // Without keys the style acts as a cut, which agrees with the 0 seconds that BlendTime
        // returns for it.
        if (customCurve.length() == 0) {
            return 1.0f;
        }
        // A curve may overshoot, so its value is clamped to remain a valid weight.
        return Mathf::Clamp01(customCurve.Evaluate(t));
    }
    // Reached only by a style value outside the enumeration, which then blends linearly.
    return t;
}

} // namespace Vantor
