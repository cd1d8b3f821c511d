/*
 * Turns gravity readings into one of four orientation numbers and passes a change on to interface
 * rectangles, and separately manages the screen's own automatic rotation. The controller compares
 * gravity with its current orientation in LateUpdate and calls its listed behaviours when the
 * answer differs. Each behaviour looks up its entry for that number and writes size, angle and
 * anchors to its rectangle. The automatic rotation controller shares no state with these two: it
 * saves the screen settings on enable and restores them on disable.
 */
#include "stage/input/DeviceOrientation.h"

#include <cmath>
#include <utility>

#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// The current orientation is offered to scripts without the Stored flag, unlike the three fields;
// Start sets it again from defaultOrientation.
void DeviceOrientationInputController::Describe(
    TypeBuilder<DeviceOrientationInputController>& type) {
    using Self = DeviceOrientationInputController;
    type.Base<Behaviour>()
        .Field("defaultOrientation", &Self::defaultOrientation, Stored | Script)
        .Field("diffValue", &Self::diffValue, Stored | Script)
        .Field("behaviours", &Self::behaviours, Stored | Script)
        .Property("orientation", &Self::orientation, Script)
        .Method("GetDeviceOrientation", &Self::GetDeviceOrientation, Script)
        .Method("UpdateOrientation", &Self::UpdateOrientation, Script)
        .Method("TestDeviceOrientation", &Self::TestDeviceOrientation, Script)
        .Method("GetIsEmulator", &Self::GetIsEmulator, Script);
}

// Leaves result untouched when it returns false, which lets the callers here pass m_Orientation
// itself as the output.
bool DeviceOrientationInputController::GetDeviceOrientation(int32_t& result) const {
    Vector3 g = Input::gyro()->gravity();
    // The candidate starts as the current orientation, so a device lying flat or held diagonally,
    // where neither axis dominates, reports no change.
    int32_t candidate = m_IsInEmulator ? 1 : m_Orientation;
    // With diffValue 0.4, gravity x 0.9 and y -0.3 gives 0.9 > 0.7 and picks 3, while x 0.7 and y
    // -0.7 fails both tests. The margin keeps the layout from flickering near the diagonal; as
    // long as it is not negative, the two tests cannot both pass.
    if (std::fabs(g.x) > diffValue + std::fabs(g.y)) {
        candidate = g.x < 0 ? 4 : 3;
    }
    if (std::fabs(g.y) > diffValue + std::fabs(g.x)) {
        candidate = g.y < 0 ? 1 : 2;
    }
    if (candidate == m_Orientation) {
        return false;
    }
    result = candidate;
    return true;
}

void DeviceOrientationInputController::UpdateOrientation(int32_t value) {
    for (size_t i = 0; i < behaviours.size(); ++i) {
        // Entries that are empty or whose behaviour is gone are skipped.
        if (RectTransformDeviceOrientationBehaviour* behaviour = behaviours[i].TryGet()) {
            behaviour->UpdateOrientation(value);
        }
    }
}

// The value also becomes the current orientation, so LateUpdate compares later readings with it
// and moves on once gravity clearly shows another side.
void DeviceOrientationInputController::TestDeviceOrientation(int32_t value) {
    m_Orientation = value;
    UpdateOrientation(value);
}

// The default is set first because GetDeviceOrientation falls back on it when gravity is
// undecided. The behaviours are then told whatever that call returned, so they get their first
// layout even if the default stands.
void DeviceOrientationInputController::Start() {
    m_IsInEmulator = false;
    m_Orientation = defaultOrientation;
    GetDeviceOrientation(m_Orientation);
    UpdateOrientation(m_Orientation);
    Input::gyro()->enabled = true;
}

void DeviceOrientationInputController::LateUpdate() {
    // The behaviours are called on a change alone, not every frame, so other code may adjust the
    // rectangles in between.
    if (GetDeviceOrientation(m_Orientation)) {
        UpdateOrientation(m_Orientation);
    }
}

void DeviceOrientationInputController::OnDestroy() {
    Input::gyro()->enabled = false;
}

void RectTransformDeviceOrientationBehaviour::OrientationParam::Describe(
    TypeBuilder<OrientationParam>& type) {
    type.Field("desc", &OrientationParam::desc, Stored | Script)
        .Field("orientation", &OrientationParam::orientation, Stored | Script)
        .Field("sizeExchange", &OrientationParam::sizeExchange, Stored | Script)
        .Field("angle", &OrientationParam::angle, Stored | Script)
        .Field("anchorMin", &OrientationParam::anchorMin, Stored | Script)
        .Field("anchorMax", &OrientationParam::anchorMax, Stored | Script)
        .Field("anchorPosition", &OrientationParam::anchorPosition, Stored | Script)
        .Constructor<>();
}

void RectTransformDeviceOrientationBehaviour::Describe(
    TypeBuilder<RectTransformDeviceOrientationBehaviour>& type) {
    using Self = RectTransformDeviceOrientationBehaviour;
    type.Base<Behaviour>()
        .Field("orientationParams", &Self::orientationParams, Stored | Script)
        .Method("UpdateOrientation", &Self::UpdateOrientation, Script)
        .Method("GetParam", &Self::GetParam, Script)
        .Method("ApplyParam", &Self::ApplyParam, Script);
}

void RectTransformDeviceOrientationBehaviour::UpdateOrientation(int32_t orientation) {
    // The lookup is done once and marked as done even if the cast fails. On an object with a plain
    // transform the handle stays empty and later calls change nothing.
    if (!m_Looked) {
        m_Looked = true;
        m_RectTransform = dynamic_cast<RectTransform*>(transform());
    }
    RectTransform* rect = m_RectTransform.TryGet();
    std::optional<OrientationParam> param = GetParam(orientation);
    // An orientation without an entry leaves the rectangle as the previous one set it.
    if (rect && param) {
        ApplyParam(rect, *param);
    }
}

std::optional<RectTransformDeviceOrientationBehaviour::OrientationParam>
RectTransformDeviceOrientationBehaviour::GetParam(int32_t orientation) const {
    for (const OrientationParam& param : orientationParams) {
        if (param.orientation == orientation) {
            return param;
        }
    }
    return std::nullopt;
}

void RectTransformDeviceOrientationBehaviour::ApplyParam(RectTransform* rect,
                                                         const OrientationParam& param) {
    if (!rect) {
        return;
    }
    // The sides are swapped only if they are the wrong way round, so applying an entry twice does
    // not swap back. With sizeExchange 1, 300 by 500 becomes 500 by 300, and the next call finds
    // it wide and leaves it.
    Vector2 size = rect->sizeDelta();
    if ((param.sizeExchange == 1 && size.x < size.y) ||
        (param.sizeExchange == 2 && size.x > size.y)) {
        rect->SetSizeDelta({size.y, size.x});
    }
    rect->SetLocalEulerAngles({0.0f, 0.0f, param.angle});
    rect->SetAnchorMin(param.anchorMin);
    rect->SetAnchorMax(param.anchorMax);
    rect->SetAnchoredPosition(param.anchorPosition);
}

void AutoScreenOrientationController::Describe(TypeBuilder<AutoScreenOrientationController>& type) {
    using Self = AutoScreenOrientationController;
    type.Base<Behaviour>()
        .Field("autorotateToLandscapeRight", &Self::autorotateToLandscapeRight, Stored | Script)
        .Field("autorotateToLandscapeLeft", &Self::autorotateToLandscapeLeft, Stored | Script)
        .Field("autorotateToPortraitUpsideDown", &Self::autorotateToPortraitUpsideDown,
               Stored | Script)
        .Field("autorotateToPortrait", &Self::autorotateToPortrait, Stored | Script);
}

void AutoScreenOrientationController::OnEnable() {
    // If the screen already rotates automatically, its settings belong to someone else: nothing is
    // changed, and the cleared flag makes OnDisable leave them alone too.
    if (Screen::orientation() == ScreenOrientation::AutoRotation) {
        m_EnableControl = false;
        return;
    }
    m_EnableControl = true;
    // The previous values must be read before the first setter below, or OnDisable would restore
    // this component's own choices.
    m_LastOrientation = static_cast<int32_t>(Screen::orientation());
    m_LastAutorotateToLandscapeRight = Screen::autorotateToLandscapeRight();
    m_LastAutorotateToLandscapeLeft = Screen::autorotateToLandscapeLeft();
    m_LastAutorotateToPortraitUpsideDown = Screen::autorotateToPortraitUpsideDown();
    m_LastAutorotateToPortrait = Screen::autorotateToPortrait();
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToLandscapeRight(autorotateToLandscapeRight);
    Screen::SetAutorotateToLandscapeLeft(autorotateToLandscapeLeft);
    Screen::SetAutorotateToPortraitUpsideDown(autorotateToPortraitUpsideDown);
    Screen::SetAutorotateToPortrait(autorotateToPortrait);
}

void AutoScreenOrientationController::OnDisable() {
    // The flag is decided anew at each enable, so the saved values are written back only if the
    // latest OnEnable took them.
    if (!m_EnableControl) {
        return;
    }
    Screen::SetOrientation(static_cast<ScreenOrientation>(m_LastOrientation));
    Screen::SetAutorotateToLandscapeRight(m_LastAutorotateToLandscapeRight);
    Screen::SetAutorotateToLandscapeLeft(m_LastAutorotateToLandscapeLeft);
    Screen::SetAutorotateToPortraitUpsideDown(m_LastAutorotateToPortraitUpsideDown);
    Screen::SetAutorotateToPortrait(m_LastAutorotateToPortrait);
}

} // namespace Vantor
