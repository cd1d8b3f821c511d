#pragma once

// The names of the events that the SDK bridge carries, and the result codes of its answers.

#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// The constants that both event tables hold, with the same values.
struct SdkEventCore {
    static constexpr std::string_view SDK_CLOSE_SPLASH = "doCloseSplash";
    static constexpr std::string_view SDK_SET_FLOATPOSITION = "doSetFloatPosition";
    static constexpr std::string_view SDK_SET_USERGX = "useRGX";
    static constexpr std::string_view SDK_SET_LANGUAGE = "setLanguage";
    static constexpr std::string_view SDK_INIT = "doInit";
    static constexpr std::string_view SDK_UPDATE = "doCheckUpdate";
    static constexpr std::string_view SDK_LOGIN = "doLogin";
    static constexpr std::string_view SDK_REGISTER = "doRegister";
    static constexpr std::string_view SDK_LOGOUT = "doLogout";
    static constexpr std::string_view SDK_SHARE = "doShare";
    static constexpr std::string_view SDK_PAY = "doPay";
    static constexpr std::string_view SDK_EXIT = "doExit";
    static constexpr std::string_view SDK_CHECK_REQUISITE_PERMISSIONS =
        "doCheckRequisitePermissions";
    static constexpr std::string_view SDK_OPEN_PERMISSION_SETTING = "doOpenPermissionSetting";
    static constexpr std::string_view SDK_CHECK_OBB = "doCheckObb";
    static constexpr std::string_view SDK_SHOW_REALNAME_REGISTER = "doShowRealNameRegister";
    static constexpr std::string_view SDK_APPSFLYER_TRACK_SELF_DEFINE = "doAppflyerTrackSelfDefine";
    static constexpr std::string_view SDK_SHOW_PRIVACY_PAGE = "doShowPrivacyPage";
    static constexpr std::string_view SDK_OPEN_BROWSER = "doOpenBrowser";
    static constexpr std::string_view SDK_SPLASH_FINISHED = "sdkSplashFinished";
    static constexpr std::string_view SDK_APPLY_IDFA = "doReqATTPermissions";
    static constexpr std::string_view SDK_COLLECT_GAMEBASE = "collectGameBase";
    static constexpr std::string_view SDK_COLLECT_STARTUP = "collectGameStart";
    static constexpr std::string_view SDK_COLLECT_PATCH = "collectGameDownload";
    static constexpr std::string_view SDK_COLLECT_EXCEPTION = "doNetworkError";
    static constexpr std::string_view SDK_COLLECT_PAGE = "doPageEvent";
    static constexpr std::string_view SDK_COLLECT_FULL = "collectGameBehaviour";
    static constexpr std::string_view CODE_SUCCESS = "100";
    static constexpr std::string_view CODE_ERROR = "101";
    /// A cancel is reported with the error code: readers cannot tell the two apart.
    static constexpr std::string_view CODE_CANCEL = "101";
    static constexpr std::string_view CODE_REALNAME_ADULT = "200";
    static constexpr std::string_view CODE_REALNAME_NONAGE = "201";
    static constexpr std::string_view CODE_REALNAME_UNAUTHOR = "202";
};

/// The event names and result codes that the shell itself sends and reads: start-up, analytics
/// collections and attribution.
struct ProxyEvent : SdkEventCore {
    static void Describe(TypeBuilder<ProxyEvent>& type);

    static constexpr std::string_view SDK_QOX_TENCENTADSINIT = "doQoxTencentAdsInit";
};

/// The larger table through which the standalone SDK reads the events it is sent and names its
/// answers. It lacks the shell's advertising initialisation and adds the account, permission and
/// attribution events.
struct SDKProxyEvent : SdkEventCore {
    static void Describe(TypeBuilder<SDKProxyEvent>& type);

    static constexpr std::string_view SDK_PELV = "doPelv";
    static constexpr std::string_view SDK_LOGIN_START = "doLoginStart";
    static constexpr std::string_view DO_ASSISTANT_LOGIN = "doGameAssistantLogin";
    static constexpr std::string_view SDK_CHECK_PERMISSION = "doHasSelfPermissions";
    static constexpr std::string_view SDK_REQUEST_PERMISSION = "doRequestPermissions";
    static constexpr std::string_view SDK_GET_BIND_MOBILE = "doGetBindMobile";
    static constexpr std::string_view SDK_COLLECT_UPDATEROLEINFO = "updateRoleInfo";
    static constexpr std::string_view SDK_GAMECOLLECT = "doGameCollectReportData";
    static constexpr std::string_view AF_UPDATE_START = "update_1";
    static constexpr std::string_view AF_UPDATE_COMPLETE = "update_2";
    static constexpr std::string_view AF_UPDATE_EXP_START = "update_exp_start";
    static constexpr std::string_view AF_UPDATE_EXP_END = "update_exp_end";
    static constexpr std::string_view AF_EVENT_OPEN = "event_open";
    static constexpr std::string_view SDK_GAME_NETERROR = "game_neterror";
};

} // namespace Vantor
