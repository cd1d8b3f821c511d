#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "shell/config/ProxyEvent.h"
#include "shell/config/ShellConfigTypes.h"

namespace Vantor {
namespace {

struct EventRow {
    const char* name;
    const char* value;
    bool inProxyEvent;
    bool inSDKProxyEvent;
};

// The whole of both tables: a constant that one table lacks must stay out of it.
const EventRow kEvents[] = {
    {"SDK_CLOSE_SPLASH", "doCloseSplash", true, true},
    {"SDK_SET_FLOATPOSITION", "doSetFloatPosition", true, true},
    {"SDK_SET_USERGX", "useRGX", true, true},
    {"SDK_SET_LANGUAGE", "setLanguage", true, true},
    {"SDK_INIT", "doInit", true, true},
    {"SDK_UPDATE", "doCheckUpdate", true, true},
    {"SDK_LOGIN", "doLogin", true, true},
    {"SDK_PELV", "doPelv", false, true},
    {"SDK_LOGIN_START", "doLoginStart", false, true},
    {"SDK_REGISTER", "doRegister", true, true},
    {"SDK_LOGOUT", "doLogout", true, true},
    {"SDK_SHARE", "doShare", true, true},
    {"SDK_PAY", "doPay", true, true},
    {"SDK_EXIT", "doExit", true, true},
    {"SDK_CHECK_REQUISITE_PERMISSIONS", "doCheckRequisitePermissions", true, true},
    {"SDK_OPEN_PERMISSION_SETTING", "doOpenPermissionSetting", true, true},
    {"SDK_CHECK_OBB", "doCheckObb", true, true},
    {"SDK_SHOW_REALNAME_REGISTER", "doShowRealNameRegister", true, true},
    {"SDK_APPSFLYER_TRACK_SELF_DEFINE", "doAppflyerTrackSelfDefine", true, true},
    {"SDK_SHOW_PRIVACY_PAGE", "doShowPrivacyPage", true, true},
    {"SDK_OPEN_BROWSER", "doOpenBrowser", true, true},
    {"SDK_SPLASH_FINISHED", "sdkSplashFinished", true, true},
    {"SDK_APPLY_IDFA", "doReqATTPermissions", true, true},
    {"DO_ASSISTANT_LOGIN", "doGameAssistantLogin", false, true},
    {"SDK_CHECK_PERMISSION", "doHasSelfPermissions", false, true},
    {"SDK_REQUEST_PERMISSION", "doRequestPermissions", false, true},
    {"SDK_GET_BIND_MOBILE", "doGetBindMobile", false, true},
    {"SDK_COLLECT_GAMEBASE", "collectGameBase", true, true},
    {"SDK_COLLECT_UPDATEROLEINFO", "updateRoleInfo", false, true},
    {"SDK_COLLECT_STARTUP", "collectGameStart", true, true},
    {"SDK_COLLECT_PATCH", "collectGameDownload", true, true},
    {"SDK_COLLECT_EXCEPTION", "doNetworkError", true, true},
    {"SDK_COLLECT_PAGE", "doPageEvent", true, true},
    {"SDK_COLLECT_FULL", "collectGameBehaviour", true, true},
    {"SDK_GAMECOLLECT", "doGameCollectReportData", false, true},
    {"SDK_QOX_TENCENTADSINIT", "doQoxTencentAdsInit", true, false},
    {"CODE_SUCCESS", "100", true, true},
    {"CODE_ERROR", "101", true, true},
    {"CODE_CANCEL", "101", true, true},
    {"CODE_REALNAME_ADULT", "200", true, true},
    {"CODE_REALNAME_NONAGE", "201", true, true},
    {"CODE_REALNAME_UNAUTHOR", "202", true, true},
    {"AF_UPDATE_START", "update_1", false, true},
    {"AF_UPDATE_COMPLETE", "update_2", false, true},
    {"AF_UPDATE_EXP_START", "update_exp_start", false, true},
    {"AF_UPDATE_EXP_END", "update_exp_end", false, true},
    {"AF_EVENT_OPEN", "event_open", false, true},
    {"SDK_GAME_NETERROR", "game_neterror", false, true},
};

class ProxyEventTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellConfigTypes();
        state.Create();
    }
    void TearDown() override {
        state.Close();
        Engine::Shutdown();
    }

    /// What a script reads as `table.name`: the value, or "(none)" when the table has no such
    /// member.
    std::string Read(const char* table, const char* name) {
        std::string code = Format("local ok, value = pcall(function() return {}.{} end)\n"
                                  "return ok and value ~= nil and value or '(none)'",
                                  table, name);
        return state.Run(code, "test").at(0).ToString();
    }

    LuaState state;
};

TEST_F(ProxyEventTest, ScriptsSeeEachTableWhole) {
    int proxyCount = 0;
    int sdkCount = 0;
    for (const EventRow& row : kEvents) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Read("ProxyEvent", row.name), row.inProxyEvent ? row.value : "(none)");
        EXPECT_EQ(Read("SDKProxyEvent", row.name), row.inSDKProxyEvent ? row.value : "(none)");
        proxyCount += row.inProxyEvent;
        sdkCount += row.inSDKProxyEvent;
    }
    EXPECT_EQ(proxyCount, 34);
    EXPECT_EQ(sdkCount, 47);
}

TEST_F(ProxyEventTest, ConstantsCannotBeChangedFromScripts) {
    EXPECT_THROW(state.Run("ProxyEvent.CODE_SUCCESS = '999'", "test"), ScriptError);
    EXPECT_EQ(Read("ProxyEvent", "CODE_SUCCESS"), "100");
}

TEST(ProxyEvent, CancelReadsAsError) {
    // A cancelled login is reported with the error code, and nothing tells the two apart.
    EXPECT_EQ(ProxyEvent::CODE_CANCEL, ProxyEvent::CODE_ERROR);
    EXPECT_EQ(SDKProxyEvent::CODE_CANCEL, "101");
    EXPECT_EQ(ProxyEvent::CODE_SUCCESS, SDKProxyEvent::CODE_SUCCESS);
}

} // namespace
} // namespace Vantor
