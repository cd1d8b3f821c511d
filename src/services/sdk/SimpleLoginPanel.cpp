/*
 * Runs the account panel: it shows the stored client kind and credentials, and on a click writes
 * the typed ones back and starts a login or a registration. SDKProxyManager's parameters are the
 * state it shares with the rest of the SDK. Init reads Passport, Password and PCParamType from
 * there, and the handlers store the credentials before they send an event, because the event
 * itself carries an empty text. Awake wires the buttons, runs Init and then connects the toggles,
 * in that order.
 */
#include "services/sdk/SimpleLoginPanel.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/ProxyEvent.h"
#include "shell/sdk/SDKProxyManager.h"
#include "ui/UIButton.h"
#include "ui/UIInputField.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"

namespace Vantor {

void SimpleLoginPanel::Describe(TypeBuilder<SimpleLoginPanel>& type) {
    using P = SimpleLoginPanel;
    type.Base<Component>()
        .Field("txt_passport", &P::txt_passport, Stored | Script)
        .Field("txt_password", &P::txt_password, Stored | Script)
        .Field("btn_pelv", &P::btn_pelv, Stored | Script)
        .Field("btn_register", &P::btn_register, Stored | Script)
        .Field("btn_login", &P::btn_login, Stored | Script)
        .Field("text_pelv", &P::text_pelv, Stored | Script)
        .Field("txt_info", &P::txt_info, Stored | Script)
        .Field("toggle_pc", &P::toggle_pc, Stored | Script)
        .Field("toggle_ios", &P::toggle_ios, Stored | Script)
        .Field("toggle_android", &P::toggle_android, Stored | Script)
        .Field("_isPC", &P::_isPC, Script)
        .Method("Init", &P::Init, Script)
        .Method("OnClick_LoginHandler", &P::OnClick_LoginHandler, Script)
        .Method("OnClick_RegisterHandler", &P::OnClick_RegisterHandler, Script)
        .Method("OnClick_PelvHandler", &P::OnClick_PelvHandler, Script)
        .Method("OnChannel_SwitchToPC", &P::OnChannel_SwitchToPC, Script)
        .Method("OnChannel_SwitchToAndroid", &P::OnChannel_SwitchToAndroid, Script)
        .Method("OnChannel_SwitchToIOS", &P::OnChannel_SwitchToIOS, Script)
        .Method("SetInputPP", &P::SetInputPP, Script)
        .Method("ShowErrorMsg", &P::ShowErrorMsg, Script);
}

void SimpleLoginPanel::Awake() {
    if (UIButton* button = btn_login.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &SimpleLoginPanel::OnClick_LoginHandler));
    }
    if (UIButton* button = btn_register.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &SimpleLoginPanel::OnClick_RegisterHandler));
    }
    if (UIButton* button = btn_pelv.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &SimpleLoginPanel::OnClick_PelvHandler));
    }
    Init();
    // Connected after `Init` turned the kind's toggle on, so that showing the kind does not
    // choose it again.
    if (UIToggle* toggle = toggle_pc.TryGet()) {
        toggle->onValueChanged.Add(
            Callback<void(bool)>(this, &SimpleLoginPanel::OnChannel_SwitchToPC));
    }
    if (UIToggle* toggle = toggle_android.TryGet()) {
        toggle->onValueChanged.Add(
            Callback<void(bool)>(this, &SimpleLoginPanel::OnChannel_SwitchToAndroid));
    }
    if (UIToggle* toggle = toggle_ios.TryGet()) {
        toggle->onValueChanged.Add(
            Callback<void(bool)>(this, &SimpleLoginPanel::OnChannel_SwitchToIOS));
    }
}

void SimpleLoginPanel::Init() {
    std::string kind = SDKProxyManager::Get("PCParamType");
    if (UITextBase* text = text_pelv.TryGet()) {
        text->SetText("PELV");
    }
    // The flag decides which account button works: PC disables register and enables pelv, and
    // other kinds do the opposite. The toggles store a new kind without touching it, so flag and
    // buttons follow when Init runs again.
    _isPC = kind == "PC";
    if (UIButton* button = btn_register.TryGet()) {
        button->SetDisable(_isPC);
    }
    if (UIButton* button = btn_pelv.TryGet()) {
        button->SetDisable(!_isPC);
    }
    // The match is exact: "IOS" picks toggle_ios, while "ios" or an empty kind picks none and
    // leaves the toggles as they are. When a script calls Init later, the toggles are already
    // connected, and a handler that fires stores the kind that was just read.
    UIToggle* chosen = kind == "PC"        ? toggle_pc.TryGet()
                       : kind == "Android" ? toggle_android.TryGet()
                       : kind == "IOS"     ? toggle_ios.TryGet()
                                           : nullptr;
    if (chosen) {
        chosen->SetIsOn(true);
    }
    if (UIInputField* input = txt_passport.TryGet()) {
        input->SetText(SDKProxyManager::Get("Passport"));
    }
    if (UIInputField* input = txt_password.TryGet()) {
        input->SetText(SDKProxyManager::Get("Password"));
    }
}

bool SimpleLoginPanel::SetInputPP() {
    UIInputField* passport = txt_passport.TryGet();
    UIInputField* password = txt_password.TryGet();
    // Both fields are checked before either is stored, so a half-filled form leaves the stored
    // pair as it was. The false result makes the login and register handlers send nothing.
    if (!passport || !password || passport->text().empty() || password->text().empty()) {
        return false;
    }
    SDKProxyManager::Set("Passport", passport->text());
    SDKProxyManager::Set("Password", password->text());
    return true;
}

void SimpleLoginPanel::OnClick_LoginHandler() {
    if (SetInputPP()) {
        // The reply may destroy this panel while the call is on the stack; nothing follows it.
        StandaloneSDKManager::instance()->SendSDKProxyEvent(SDKProxyEvent::SDK_LOGIN_START, "");
    }
}

void SimpleLoginPanel::OnClick_RegisterHandler() {
    if (SetInputPP()) {
        StandaloneSDKManager::instance()->SendSDKProxyEvent(SDKProxyEvent::SDK_REGISTER, "");
    }
}

void SimpleLoginPanel::OnClick_PelvHandler() {
    UIInputField* passport = txt_passport.TryGet();
    // Tests the flag as well as relying on the disabled button, since scripts can call this
    // handler directly.
    if (!_isPC || !passport || passport->text().empty()) {
        return;
    }
    // The local Pelv account has a passport only, which stands for its password as well.
    std::string account = passport->text();
    SDKProxyManager::Set("Passport", account);
    SDKProxyManager::Set("Password", account);
    // Goes straight to StartLogin with the PC kind instead of sending SDK_LOGIN_START. The account
    // must be stored by now, as no argument carries it.
    SimpleSDKObject::StartLogin(PCUseSDKType::PC, true);
}

void SimpleLoginPanel::OnChannel_SwitchToPC(bool isOn) {
    // A toggle that is turned off calls its handler too, with false. Ignoring that keeps it from
    // overwriting the new choice: going from PC to IOS, OnChannel_SwitchToPC(false) does nothing
    // and OnChannel_SwitchToIOS(true) stores "IOS".
    if (isOn) {
        SDKProxyManager::Set("PCParamType", "PC");
    }
}

void SimpleLoginPanel::OnChannel_SwitchToAndroid(bool isOn) {
    if (isOn) {
        SDKProxyManager::Set("PCParamType", "Android");
    }
}

void SimpleLoginPanel::OnChannel_SwitchToIOS(bool isOn) {
    if (isOn) {
        SDKProxyManager::Set("PCParamType", "IOS");
    }
}

void SimpleLoginPanel::ShowErrorMsg(std::string_view text) {
    // On a panel without txt_info the message is dropped.
    if (UITextBase* info = txt_info.TryGet()) {
        info->SetText(std::string(text));
    }
}

} // namespace Vantor
