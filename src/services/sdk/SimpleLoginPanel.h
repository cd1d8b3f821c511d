#pragma once

#include <string_view>

#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"

namespace Vantor {

class UIButton;
class UIInputField;
class UITextBase;
class UIToggle;

/// The passport login panel of the standalone SDK: passport and password inputs, login, register
/// and the local Pelv login, and the choice of the kind of client for the next start. Its buttons
/// send the panel's events to the SDK the way scripts do.
class SimpleLoginPanel final : public Component {
public:
    static void Describe(TypeBuilder<SimpleLoginPanel>& type);

    Handle<UIInputField> txt_passport;
    Handle<UIInputField> txt_password;
    Handle<UIButton> btn_pelv;
    Handle<UIButton> btn_register;
    Handle<UIButton> btn_login;
    Handle<UITextBase> text_pelv;
    Handle<UITextBase> txt_info;
    Handle<UIToggle> toggle_pc;
    Handle<UIToggle> toggle_ios;
    Handle<UIToggle> toggle_android;
    bool _isPC = false;

    /// Shows the kind of client and the stored account.
    void Init();
    void OnClick_LoginHandler();
    void OnClick_RegisterHandler();
    void OnClick_PelvHandler();
    void OnChannel_SwitchToPC(bool isOn);
    void OnChannel_SwitchToAndroid(bool isOn);
    void OnChannel_SwitchToIOS(bool isOn);
    /// Stores the inputs; false when either is empty.
    bool SetInputPP();
    void ShowErrorMsg(std::string_view text);

private:
    /// Connects the template's controls to the handlers, then `Init`.
    void Awake() override;
};

} // namespace Vantor
