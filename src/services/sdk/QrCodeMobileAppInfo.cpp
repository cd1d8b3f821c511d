#include "services/sdk/QrCodeMobileAppInfo.h"

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/sdk/SDKReplies.h"
#include "shell/analytics/Collections.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// Base64 text decoded; empty, with a warning, when it is not Base64.
std::string DecodedOf(const JsonValue& obj, std::string_view key) {
    std::string text = SDKReplies::TextOf(obj, key);
    if (text.empty()) {
        return {};
    }
    try {
        return Base64::DecodeToString(text);
    } catch (const Error& error) {
        Logger::LogWarning("[QrCodeMobileAppInfo] " + std::string(key) +
                           " is not Base64: " + error.Message());
        return {};
    }
}

} // namespace

void QrCodeMobileAppInfo::Describe(TypeBuilder<QrCodeMobileAppInfo>& type) {
    using Q = QrCodeMobileAppInfo;
    type.Field("isQrCodeLogin", &Q::isQrCodeLogin, Script)
        .Field("isAndroidLogin", &Q::isAndroidLogin, Script)
        .Field("MobileSdkParams", &Q::MobileSdkParams, Script)
        .Field("MobileMAC", &Q::MobileMAC, Script)
        .Field("MobileIMEI", &Q::MobileIMEI, Script)
        .Field("MobileModel", &Q::MobileModel, Script)
        .Field("MobileSystemVersion", &Q::MobileSystemVersion, Script)
        .Field("MobileScreenRotation", &Q::MobileScreenRotation, Script)
        .Field("MobileNetWork", &Q::MobileNetWork, Script)
        .Field("MobileAppChannel", &Q::MobileAppChannel, Script)
        .Field("MobileAdCode", &Q::MobileAdCode, Script)
        .Field("MobileNetWorkInfo", &Q::MobileNetWorkInfo, Script)
        .Field("MobileAppKey", &Q::MobileAppKey, Script)
        .Field("MobileUid", &Q::MobileUid, Script)
        .Field("MobileVqUid", &Q::MobileVqUid, Script)
        .Field("MobileVqToken", &Q::MobileVqToken, Script)
        .Field("MobileSDKToken", &Q::MobileSDKToken, Script)
        .Field("MobileAppID", &Q::MobileAppID, Script)
        .Field("MobileDevice", &Q::MobileDevice, Script)
        .Field("MobileGameInfo", &Q::MobileGameInfo, Script)
        .Field("MobileUUID", &Q::MobileUUID, Script)
        .Field("MobileSimCardIdentifier", &Q::MobileSimCardIdentifier, Script)
        .Method("onLoginSuccess", &Q::onLoginSuccess, Script)
        .Method("getValue", &Q::getValue, Script)
        .Method("getGCValue", &Q::getGCValue, Script);
}

void QrCodeMobileAppInfo::onLoginSuccess(std::string_view content) {
    std::optional<JsonValue> reply = SDKReplies::ParseObject(content, "the QR login reply");
    if (!reply) {
        return;
    }
    const JsonValue* obj = reply->Find("obj");
    LoginSuccess(obj && obj->IsObject() ? *obj : JsonValue::Object());
}

void QrCodeMobileAppInfo::LoginSuccess(const JsonValue& obj) {
    using SDKReplies::TextOf;
    loginSuccess = obj;
    gcInfo.reset();
    if (std::string text = DecodedOf(obj, "gcInfo"); !text.empty()) {
        gcInfo = SDKReplies::ParseObject(text, "the phone's gcInfo");
    }
    const JsonValue gc = gcInfo ? *gcInfo : JsonValue::Object();
    isQrCodeLogin = true;
    isAndroidLogin = TextOf(obj, "osType") == "0";
    const JsonValue* sdkParams = gc.Find("sdkParams");
    MobileSdkParams = sdkParams ? sdkParams->Write() : std::string();
    MobileMAC = TextOf(gc, "s_mac");
    MobileIMEI = TextOf(gc, "s_imei");
    MobileModel = TextOf(gc, "s_model");
    MobileSystemVersion = TextOf(gc, "s_system_version");
    MobileScreenRotation = TextOf(gc, "s_screen");
    MobileNetWork = TextOf(gc, "s_net_work");
    MobileAppChannel = TextOf(gc, "qorvp");
    MobileAdCode = TextOf(gc, "adId");
    MobileNetWorkInfo = TextOf(gc, "networkInfo");
    MobileAppKey = TextOf(gc, "appkey");
    MobileUid = TextOf(obj, "uid");
    MobileVqUid = TextOf(obj, "vqUid");
    MobileVqToken = TextOf(obj, "vqToken");
    MobileSDKToken = TextOf(obj, "token");
    MobileAppID = TextOf(obj, "appid");
    MobileDevice = TextOf(obj, "device");
    MobileGameInfo = DecodedOf(obj, "gameInfo");
    // The operator counts QR logins apart from others by this extra parameter.
    CollectionManager::GameBaseCollection()->Report(CollectionCodes::collect_login, "36");
}

std::string QrCodeMobileAppInfo::getValue(std::string_view key) {
    return loginSuccess ? SDKReplies::TextOf(*loginSuccess, key) : std::string();
}

std::string QrCodeMobileAppInfo::getGCValue(std::string_view key) {
    return gcInfo ? SDKReplies::TextOf(*gcInfo, key) : std::string();
}

bool QrCodeMobileAppInfo::PaysByScan() {
    return !isAndroidLogin || MobileAppChannel.find("google") != std::string::npos;
}

void QrCodeMobileAppInfo::Clear() {
    loginSuccess.reset();
    gcInfo.reset();
    isQrCodeLogin = false;
    isAndroidLogin = true;
    for (std::string* value : {&MobileSdkParams,     &MobileMAC,
                               &MobileIMEI,          &MobileModel,
                               &MobileSystemVersion, &MobileScreenRotation,
                               &MobileNetWork,       &MobileAppChannel,
                               &MobileAdCode,        &MobileNetWorkInfo,
                               &MobileAppKey,        &MobileUid,
                               &MobileVqUid,         &MobileVqToken,
                               &MobileSDKToken,      &MobileAppID,
                               &MobileDevice,        &MobileGameInfo,
                               &MobileUUID,          &MobileSimCardIdentifier}) {
        value->clear();
    }
}

} // namespace Vantor
