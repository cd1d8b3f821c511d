#include "services/sdk/QrCodeMobileAppInfo.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/os/Base64.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/analytics/Collections.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

std::string TextIn(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.IsObject() ? object.Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

/// A Base64 field of the reply; a field that is not Base64 counts as empty, since the login
/// itself was accepted.
std::string DecodedIn(const JsonValue& object, std::string_view key) {
    std::string text = TextIn(object, key);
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
    JsonValue reply = JsonValue::Parse(content, "QR login reply");
    const JsonValue* obj = reply.IsObject() ? reply.Find("obj") : nullptr;
    LoginSuccess(obj ? *obj : JsonValue::Object());
}

void QrCodeMobileAppInfo::LoginSuccess(const JsonValue& obj) {
    loginSuccess = obj;
    gcInfo = JsonValue::Object();
    std::string gcText = DecodedIn(obj, "gcInfo");
    if (!gcText.empty()) {
        try {
            gcInfo = JsonValue::Parse(gcText, "gcInfo");
        } catch (const Error& error) {
            Logger::LogWarning("[QrCodeMobileAppInfo] gcInfo is not JSON: " + error.Message());
        }
    }
    isQrCodeLogin = true;
    isAndroidLogin = TextIn(obj, "osType") == "0";
    const JsonValue* sdkParams = gcInfo.IsObject() ? gcInfo.Find("sdkParams") : nullptr;
    MobileSdkParams = sdkParams ? sdkParams->Write() : std::string();
    MobileMAC = TextIn(gcInfo, "s_mac");
    MobileIMEI = TextIn(gcInfo, "s_imei");
    MobileModel = TextIn(gcInfo, "s_model");
    MobileSystemVersion = TextIn(gcInfo, "s_system_version");
    MobileScreenRotation = TextIn(gcInfo, "s_screen");
    MobileNetWork = TextIn(gcInfo, "s_net_work");
    MobileAppChannel = TextIn(gcInfo, "qorvp");
    MobileAdCode = TextIn(gcInfo, "adId");
    MobileNetWorkInfo = TextIn(gcInfo, "networkInfo");
    MobileAppKey = TextIn(gcInfo, "appkey");
    MobileUid = TextIn(obj, "uid");
    MobileVqUid = TextIn(obj, "vqUid");
    MobileVqToken = TextIn(obj, "vqToken");
    MobileSDKToken = TextIn(obj, "token");
    MobileAppID = TextIn(obj, "appid");
    MobileDevice = TextIn(obj, "device");
    MobileGameInfo = DecodedIn(obj, "gameInfo");
    CollectionManager::GameBaseCollection()->Report(103, "36");
}

std::string QrCodeMobileAppInfo::getValue(std::string_view key) {
    return TextIn(loginSuccess, key);
}

std::string QrCodeMobileAppInfo::getGCValue(std::string_view key) {
    return TextIn(gcInfo, key);
}

bool QrCodeMobileAppInfo::PaysByScan() {
    return !isAndroidLogin || Contains(MobileAppChannel, "google");
}

void QrCodeMobileAppInfo::Clear() {
    loginSuccess = JsonValue();
    gcInfo = JsonValue();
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
