#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "shell/startup/DefaultStartup.h"

namespace Vantor {

/// The game's start-up component: a `DefaultStartup` that can redirect the virtual file system
/// for desktop testing and refuses devices without the required texture format or memory.
class QEBStartup final : public DefaultStartup {
public:
    static void Describe(TypeBuilder<QEBStartup>& type);

    bool bNotSupport = false;
    std::string deviceNotSupportString =
        "您的设备暂不支持，建议更换设备后运行游戏，后续将兼容更多机型，感谢您的支持与理解。";
    std::string deviceScoreLowString =
        "您的设备评分较低，进行游戏时可能出现卡顿等情况，建议更换设备后运行游戏。";

    /// Whether the device reads ASTC 6x6 textures: the drawing device answers, which is no when
    /// no drawing context can be made. Replaceable, for a native layer that knows better.
    static Callback<bool()> supportsAstc6x6;
    /// The least system memory, in megabytes, above which the device is good enough.
    static constexpr int kLowMemoryMB = 1024;

protected:
    Routine Init() override;
    void CheckAppUpdate() override;

private:
    void ShowDeviceDialog(const std::string& text, int errorCode);
};

/// Stands in the first scene: puts up the login background, then the start-up template of the
/// current locale. The background is kept across scene loads, and a later start (after an
/// in-process restart) replaces the one of the start before.
class StartupLoader final : public Component {
public:
    static void Describe(TypeBuilder<StartupLoader>& type);

protected:
    void Start() override;

private:
    Routine Load();

    static Handle<GameObject> m_Background;
};

} // namespace Vantor

namespace Vantor {

/// The privacy-agreement panel's control: while the panel is up, a click or a key press agrees
/// and lets the start-up go on.
/// The privacy panel of the start-up screen: its three buttons agree and go on, or open the
/// terms or the privacy page.
class PrivacyAgreementPanel final : public Component {
public:
    static void Describe(TypeBuilder<PrivacyAgreementPanel>& type);

    Handle<DefaultStartup> startup;
    Handle<Button> agreeButton;
    Handle<Button> userAgreementButton;
    Handle<Button> privacyButton;

protected:
    void Awake() override;

private:
    void Agree();
    void OpenUserAgreement();
    void OpenPrivacy();
};

} // namespace Vantor
