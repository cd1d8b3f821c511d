#include "services/sdk/SDKReplies.h"

#include "engine/core/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/core/Logger.h"

namespace Vantor {

void AreaInfo::Describe(TypeBuilder<AreaInfo>& type) {
    type.Field("id", &AreaInfo::id, Stored | Script)
        .Field("name", &AreaInfo::name, Stored | Script);
}

void AreaData::Describe(TypeBuilder<AreaData>& type) {
    type.Field("currAreaId", &AreaData::currAreaId, Stored | Script)
        .Field("areaList", &AreaData::areaList, Stored | Script);
}

namespace SDKReplies {
namespace {

const JsonValue* ObjOf(const JsonValue& reply) {
    const JsonValue* obj = reply.Find("obj");
    return obj && obj->IsObject() ? obj : nullptr;
}

/// The reply's code and message.
template <class R>
void ReadHead(const JsonValue& reply, R& result) {
    if (const JsonValue* code = reply.Find("code")) {
        // Only the text "0" accepts; a code of another kind is kept visibly refused.
        result.code = code->IsString() ? code->AsString() : "(" + code->Write() + ")";
    }
    result.msg = TextOf(reply, "msg");
}

} // namespace

std::optional<JsonValue> ParseObject(std::string_view text, std::string_view what) {
    try {
        JsonValue parsed = JsonValue::Parse(text, what);
        if (parsed.IsObject()) {
            return parsed;
        }
        Logger::LogWarning("[SimpleSDKObject] " + std::string(what) + " is not a JSON object");
    } catch (const Error& error) {
        Logger::LogWarning("[SimpleSDKObject] " + std::string(what) +
                           " cannot be read: " + error.Message());
    }
    return std::nullopt;
}

std::string TextOf(const JsonValue& object, std::string_view key) {
    const JsonValue* value = object.IsObject() ? object.Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

bool IsAccepted(const JsonValue& reply) {
    const JsonValue* code = reply.Find("code");
    if (!code) {
        return true;
    }
    return code->IsString() && code->AsString() == "0";
}

namespace {

/// A reply of the usual form: its code and message, and `readObj` given its "obj" when that is an
/// object; none when the text is not a JSON object.
template <class R, class ReadObj>
std::optional<R> ReadReply(std::string_view text, std::string_view what, ReadObj readObj) {
    std::optional<JsonValue> reply = ParseObject(text, what);
    if (!reply) {
        return std::nullopt;
    }
    R result;
    ReadHead(*reply, result);
    if (const JsonValue* obj = ObjOf(*reply)) {
        readObj(*obj, result);
    }
    return result;
}

} // namespace

std::optional<SDKConfig> ReadSDKConfig(std::string_view text) {
    std::optional<JsonValue> reply = ParseObject(text, "the client configuration");
    if (!reply) {
        return std::nullopt;
    }
    return SDKConfig{TextOf(*reply, "service_sdk_domain")};
}

std::optional<SDKInitResult> ReadInit(std::string_view text) {
    return ReadReply<SDKInitResult>(
        text, "the init reply", [](const JsonValue& obj, SDKInitResult& result) {
            result.obj.uuid = TextOf(obj, "uuid");
            result.obj.omCode = TextOf(obj, "omCode");
            result.obj.time = TextOf(obj, "time");
            result.obj.currAreaId = TextOf(obj, "currAreaId");
            if (const JsonValue* areas = obj.Find("areaList"); areas && areas->IsArray()) {
                for (const JsonValue& area : areas->Items()) {
                    if (area.IsObject()) {
                        result.obj.areaList.push_back({TextOf(area, "id"), TextOf(area, "name")});
                    }
                }
            }
        });
}

std::optional<SDKLoginResult> ReadLogin(std::string_view text) {
    std::optional<SDKLoginResult> result = ReadReply<SDKLoginResult>(
        text, "the login reply", [](const JsonValue& obj, SDKLoginResult& read) {
            SDKLoginObject& login = read.obj;
            login.token = TextOf(obj, "token");
            login.pp = TextOf(obj, "pp");
            login.uid = TextOf(obj, "uid");
            login.passport = TextOf(obj, "passport");
            login.pport = TextOf(obj, "pport");
            login.rzType = TextOf(obj, "rzType");
        });
    if (result) {
        result->obj.pword = result->obj.token;
        result->obj.userId = result->obj.uid;
    }
    return result;
}

std::optional<CheckVersionResult> ReadCheckVersion(std::string_view text) {
    return ReadReply<CheckVersionResult>(
        text, "the version reply", [](const JsonValue& obj, CheckVersionResult& result) {
            result.obj.isForceUpdate = TextOf(obj, "isForceUpdate");
            result.obj.forceUpdateUrl = TextOf(obj, "forceUpdateUrl");
            result.obj.gv = TextOf(obj, "gv");
            result.obj.pre_status = TextOf(obj, "pre_status");
            result.obj.uuid = TextOf(obj, "uuid");
        });
}

std::optional<QrCodeLoginResult> ReadQrCodeLogin(std::string_view text) {
    return ReadReply<QrCodeLoginResult>(text, "the QR login reply",
                                        [](const JsonValue& obj, QrCodeLoginResult& result) {
                                            result.hasObj = true;
                                            result.obj.uuid = TextOf(obj, "uuid");
                                            result.obj.qrCode = TextOf(obj, "qrCode");
                                            result.obj.uid = TextOf(obj, "uid");
                                            result.obj.pp = TextOf(obj, "pp");
                                            result.obj.vqUid = TextOf(obj, "vqUid");
                                            result.obj.vqToken = TextOf(obj, "vqToken");
                                        });
}

} // namespace SDKReplies
} // namespace Vantor
