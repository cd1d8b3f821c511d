#pragma once

#include <string_view>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// The system modal dialog: a text and up to two buttons, which `AppConfigManager::ShowModal`
/// puts up for every start-up failure and every other system message. It sits on the dialog's
/// template; the texts are components with a script-visible `text`, and the template's buttons
/// call `OnLeftClick` and `OnRightClick`.
class SysModalLogic final : public Component {
public:
    static void Describe(TypeBuilder<SysModalLogic>& type);

    /// Writes the texts into the text components that there are, keeps the callback (false for
    /// the left button, true for the right one), and shows the left button only with
    /// `showCancel`. A second call replaces all of it.
    void SetData(std::string_view content, std::string_view leftStr, std::string_view rightStr,
                 Callback<void(bool)> clickCallback, bool showCancel);

    /// A click closes the dialog, then runs the callback. The dialog is retired first, so that a
    /// dialog asked for from the callback is a new, live one.
    void OnLeftClick() { Click(false); }
    void OnRightClick() { Click(true); }

    Handle<Component> contentTxt;
    Handle<Component> leftTxt;
    Handle<Component> rightTxt;
    Handle<Component> leftBtn;
    Handle<Component> rightBtn;

private:
    /// Buttons among the handles call the two clicks.
    void Awake() override;
    void OnDestroy() override;
    void Click(bool right);

    Callback<void(bool)> m_clickCallback;
};

} // namespace Vantor
