/*
 * Applies one stored disabled flag to an input field's interactable state, read-only state and
 * grey look, and moves a panel so that the focused field clears the on-screen keyboard. SetDisable
 * pushes the state out when the flag changes, and SetInputFieldStatusEditor does so on demand.
 * While enabled, the mover listens to the global keyboard listener, reads the height and the
 * current field from it, measures that field in screen pixels and converts the result into the
 * units of the panel's parent.
 */
#include "ui/UIInputField.h"

#include "engine/reflect/Registry.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/Text.h"
#include "engine/gfx/Screen.h"
#include "shell/native/NativeEditBoxGlobalListener.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace Vantor {

// --- UIInputField ----------------------------------------------------------------------------

void UIInputField::SetDisable(bool disable) {
    // Setting the value already held applies nothing; call SetInputFieldStatusEditor to push the
    // state out again.
    if (disable == m_Disable) {
        return;
    }
    m_Disable = disable;
    SetInputFieldStatusEditor();
}

void UIInputField::SetInputFieldStatusEditor() {
    SetInteractable(!m_Disable);
    readOnly = m_Disable;
    Refresh();
}

void UIInputField::Refresh() {
    // A field with a disabled sprite keeps its background out of the greying; placeholder and text
    // are handled either way.
    if (!HasDisabledSprite(*this)) {
        if (dynamic_cast<UIImage*>(targetGraphic())) {
            SetGraphicGray(targetGraphic(), m_Disable);
        }
    }
    SetGraphicGray(placeholder(), m_Disable);
    SetGraphicGray(textComponent(), m_Disable);
}

void UIInputField::Describe(TypeBuilder<UIInputField>& type) {
    using Self = UIInputField;
    type.Base<InputField>()
        .Property("Disable", &Self::Disable, &Self::SetDisable, Stored | Script)
        .Field("SFXOnClick", &Self::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &Self::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &Self::SFXOnClickUp, Stored | Script)
        .Method("SetInputFieldStatusEditor", &Self::SetInputFieldStatusEditor, Script);
}

// --- The keyboard ----------------------------------------------------------------------------

void UIKeyboardMover::OnEnable() {
    NativeEditBoxGlobalListener::onKeyboardChange.Add(
        Callback<void()>(this, &UIKeyboardMover::Move));
}

void UIKeyboardMover::OnDisable() {
    // Must name the same object and method that OnEnable added, or the removal has nothing to
    // match.
    NativeEditBoxGlobalListener::onKeyboardChange.Remove(
        Callback<void()>(this, &UIKeyboardMover::Move));
}

void UIKeyboardMover::Move() {
    DoMoveUp(NativeEditBoxGlobalListener::KeyboardHeight());
}

Rect UIKeyboardMover::GetInputFieldRect(InputField* field) {
    auto* rect = field ? dynamic_cast<RectTransform*>(field->transform()) : nullptr;
    if (!rect) {
        return {};
    }
    rect->GetWorldCorners(m_Corners);
    if (m_Corners.size() < 4) {
        return {};
    }
    // Stays null for an overlay root canvas and for a field without a text or canvas.
    Camera* camera = nullptr;
    if (Text* text = field->textComponent()) {
        if (Canvas* canvas = text->canvas()) {
            Canvas* root = canvas->rootCanvas();
            camera = root && root->renderMode() != RenderMode::ScreenSpaceOverlay
                         ? root->worldCamera()
                         : nullptr;
        }
    }
    // Starts inverted, so the first corner sets both ends.
    Vector2 low(1e30f, 1e30f);
    Vector2 high(-1e30f, -1e30f);
    for (const Vector3& corner : m_Corners) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        low = Vector2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vector2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void UIKeyboardMover::DoMoveUp(float keyboardHeight) {
    auto* panel = dynamic_cast<RectTransform*>(transform());
    if (!panel) {
        return;
    }
    float lift = 0.0f;
    InputField* field = NativeEditBoxGlobalListener::CurrentInputField();
    auto* parent = dynamic_cast<RectTransform*>(panel->parent());
    float screen = static_cast<float>(Screen::height());
    if (field && parent && screen > 0.0f) {
        // With a parent 1000 high, a screen of 2000, a keyboard of 800 and a field bottom at 300,
        // an unmoved panel gets 400 - 150 = 250. Called again, the bottom is at 800 and the offset
        // 250, so 400 - (400 - 250) gives 250 again: repeated calls do not creep.
        float bottom = GetInputFieldRect(field).y;
        float height = parent->rect().height;
        float current = panel->anchoredPosition().y;
        // Keyboard top and field bottom in the parent's units, less the panel's own offset.
        lift = height * (keyboardHeight / screen) - (height * (bottom / screen) - current);
    }
    // A negative lift means the field already clears the keyboard. With no field the lift is 0,
    // which returns the panel to its rest position at the origin.
    panel->SetAnchoredPosition({0.0f, std::max(lift, 0.0f)});
}

void UIKeyboardMover::Describe(TypeBuilder<UIKeyboardMover>& type) {
    using Self = UIKeyboardMover;
    type.Base<Behaviour>()
        .Method("Move", &Self::Move, Script)
        .Method("DoMoveUp", &Self::DoMoveUp, Script)
        .Method("GetInputFieldRect", &Self::GetInputFieldRect, Script);
}

} // namespace Vantor
