#pragma once

#include <string>
#include <vector>

#include "engine/canvas/InputField.h"
#include "engine/core/Rect.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class RectTransform;

/// The engine's text input with the kit's grey disabled state: disabled, it is read-only and
/// its background, placeholder and text are grey.
class UIInputField : public InputField {
public:
    static void Describe(TypeBuilder<UIInputField>& type);

    std::string SFXOnClick;
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;

    bool Disable() const noexcept { return m_Disable; }
    void SetDisable(bool disable);
    /// Applies the stored state: interactable, read-only and look.
    void SetInputFieldStatusEditor();

private:
    void Refresh();
    bool m_Disable = false;
};

/// Lifts a panel of input fields so that the focused one stays just above the on-screen
/// keyboard, and lowers it back when the keyboard goes.
class UIKeyboardMover : public Behaviour {
public:
    static void Describe(TypeBuilder<UIKeyboardMover>& type);

    void Move();
    void DoMoveUp(float keyboardHeight);
    /// The screen rectangle that holds the field's corners.
    Rect GetInputFieldRect(InputField* field);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> m_Corners; ///< Scratch: the field's four world corners.
};

} // namespace Vantor
