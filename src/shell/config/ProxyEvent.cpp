/*
 * Exposes the SDK event names and result codes to scripts as properties of two separate types.
 * Both Describe methods first run the same template for the constants they share through
 * SdkEventCore, then add the ones that only their own table holds. Every property is backed by a
 * small generated getter that returns the constant from the header, so the values are written in
 * one place and only the property names are repeated here.
 */
#include "shell/config/ProxyEvent.h"

namespace Vantor {
namespace {

// Makes one stateless getter per constant. The template argument is the address of a static
// constexpr member, which is fixed at compile time, so the getter needs no captured data. The view
// it returns points at a string literal and stays valid for the whole run.
template <const std::string_view* Value>
std::string_view Constant() {
    return *Value;
}

// A template because TypeBuilder<ProxyEvent> and TypeBuilder<SDKProxyEvent> are unrelated types.
// The shared constants are added to each type directly, with no Base call for SdkEventCore, so a
// constant added to that struct reaches scripts only when it gets an entry here.
template <class T>
void DescribeCore(TypeBuilder<T>& type) {
    // The string is the name that scripts use, and the compiler does not compare it with the
    // constant beside it. It is also not the value: reading SDK_UPDATE gives "doCheckUpdate", and
    // reading SDK_COLLECT_EXCEPTION gives "doNetworkError".
    type.Property("SDK_CLOSE_SPLASH", &Constant<&SdkEventCore::SDK_CLOSE_SPLASH>, Script)
        .Property("SDK_SET_FLOATPOSITION", &Constant<&SdkEventCore::SDK_SET_FLOATPOSITION>, Script)
        .Property("SDK_SET_USERGX", &Constant<&SdkEventCore::SDK_SET_USERGX>, Script)
        .Property("SDK_SET_LANGUAGE", &Constant<&SdkEventCore::SDK_SET_LANGUAGE>, Script)
        .Property("SDK_INIT", &Constant<&SdkEventCore::SDK_INIT>, Script)
        .Property("SDK_UPDATE", &Constant<&SdkEventCore::SDK_UPDATE>, Script)
        .Property("SDK_LOGIN", &Constant<&SdkEventCore::SDK_LOGIN>, Script)
        .Property("SDK_REGISTER", &Constant<&SdkEventCore::SDK_REGISTER>, Script)
        .Property("SDK_LOGOUT", &Constant<&SdkEventCore::SDK_LOGOUT>, Script)
        .Property("SDK_SHARE", &Constant<&SdkEventCore::SDK_SHARE>, Script)
        .Property("SDK_PAY", &Constant<&SdkEventCore::SDK_PAY>, Script)
        .Property("SDK_EXIT", &Constant<&SdkEventCore::SDK_EXIT>, Script)
        .Property("SDK_CHECK_REQUISITE_PERMISSIONS",
                  &Constant<&SdkEventCore::SDK_CHECK_REQUISITE_PERMISSIONS>, Script)
        .Property("SDK_OPEN_PERMISSION_SETTING",
                  &Constant<&SdkEventCore::SDK_OPEN_PERMISSION_SETTING>, Script)
        .Property("SDK_CHECK_OBB", &Constant<&SdkEventCore::SDK_CHECK_OBB>, Script)
        .Property("SDK_SHOW_REALNAME_REGISTER",
                  &Constant<&SdkEventCore::SDK_SHOW_REALNAME_REGISTER>, Script)
        .Property("SDK_APPSFLYER_TRACK_SELF_DEFINE",
                  &Constant<&SdkEventCore::SDK_APPSFLYER_TRACK_SELF_DEFINE>, Script)
        .Property("SDK_SHOW_PRIVACY_PAGE", &Constant<&SdkEventCore::SDK_SHOW_PRIVACY_PAGE>, Script)
        .Property("SDK_OPEN_BROWSER", &Constant<&SdkEventCore::SDK_OPEN_BROWSER>, Script)
        .Property("SDK_SPLASH_FINISHED", &Constant<&SdkEventCore::SDK_SPLASH_FINISHED>, Script)
        .Property("SDK_APPLY_IDFA", &Constant<&SdkEventCore::SDK_APPLY_IDFA>, Script)
        .Property("SDK_COLLECT_GAMEBASE", &Constant<&SdkEventCore::SDK_COLLECT_GAMEBASE>, Script)
        .Property("SDK_COLLECT_STARTUP", &Constant<&SdkEventCore::SDK_COLLECT_STARTUP>, Script)
        .Property("SDK_COLLECT_PATCH", &Constant<&SdkEventCore::SDK_COLLECT_PATCH>, Script)
        .Property("SDK_COLLECT_EXCEPTION", &Constant<&SdkEventCore::SDK_COLLECT_EXCEPTION>, Script)
        .Property("SDK_COLLECT_PAGE", &Constant<&SdkEventCore::SDK_COLLECT_PAGE>, Script)
        .Property("SDK_COLLECT_FULL", &Constant<&SdkEventCore::SDK_COLLECT_FULL>, Script)
        .Property("CODE_SUCCESS", &Constant<&SdkEventCore::CODE_SUCCESS>, Script)
        .Property("CODE_ERROR", &Constant<&SdkEventCore::CODE_ERROR>, Script)
        .Property("CODE_CANCEL", &Constant<&SdkEventCore::CODE_CANCEL>, Script)
        .Property("CODE_REALNAME_ADULT", &Constant<&SdkEventCore::CODE_REALNAME_ADULT>, Script)
        .Property("CODE_REALNAME_NONAGE", &Constant<&SdkEventCore::CODE_REALNAME_NONAGE>, Script)
        .Property("CODE_REALNAME_UNAUTHOR", &Constant<&SdkEventCore::CODE_REALNAME_UNAUTHOR>,
                  Script);
}

} // namespace

void ProxyEvent::Describe(TypeBuilder<ProxyEvent>& type) {
    DescribeCore(type);
    // Kept out of DescribeCore because SDKProxyEvent has no such member, and the shared template
    // has to hold for both types.
    type.Property("SDK_QOX_TENCENTADSINIT", &Constant<&ProxyEvent::SDK_QOX_TENCENTADSINIT>, Script);
}

void SDKProxyEvent::Describe(TypeBuilder<SDKProxyEvent>& type) {
    DescribeCore(type);
    // These members exist only in SDKProxyEvent, so their getters name that struct instead of
    // SdkEventCore. Here too name and value differ: SDK_CHECK_PERMISSION reads as
    // "doHasSelfPermissions".
    type.Property("SDK_PELV", &Constant<&SDKProxyEvent::SDK_PELV>, Script)
        .Property("SDK_LOGIN_START", &Constant<&SDKProxyEvent::SDK_LOGIN_START>, Script)
        .Property("DO_ASSISTANT_LOGIN", &Constant<&SDKProxyEvent::DO_ASSISTANT_LOGIN>, Script)
        .Property("SDK_CHECK_PERMISSION", &Constant<&SDKProxyEvent::SDK_CHECK_PERMISSION>, Script)
        .Property("SDK_REQUEST_PERMISSION", &Constant<&SDKProxyEvent::SDK_REQUEST_PERMISSION>,
                  Script)
        .Property("SDK_GET_BIND_MOBILE", &Constant<&SDKProxyEvent::SDK_GET_BIND_MOBILE>, Script)
        .Property("SDK_COLLECT_UPDATEROLEINFO",
                  &Constant<&SDKProxyEvent::SDK_COLLECT_UPDATEROLEINFO>, Script)
        .Property("SDK_GAMECOLLECT", &Constant<&SDKProxyEvent::SDK_GAMECOLLECT>, Script)
        .Property("AF_UPDATE_START", &Constant<&SDKProxyEvent::AF_UPDATE_START>, Script)
        .Property("AF_UPDATE_COMPLETE", &Constant<&SDKProxyEvent::AF_UPDATE_COMPLETE>, Script)
        .Property("AF_UPDATE_EXP_START", &Constant<&SDKProxyEvent::AF_UPDATE_EXP_START>, Script)
        .Property("AF_UPDATE_EXP_END", &Constant<&SDKProxyEvent::AF_UPDATE_EXP_END>, Script)
        .Property("AF_EVENT_OPEN", &Constant<&SDKProxyEvent::AF_EVENT_OPEN>, Script)
        .Property("SDK_GAME_NETERROR", &Constant<&SDKProxyEvent::SDK_GAME_NETERROR>, Script);
}

} // namespace Vantor
