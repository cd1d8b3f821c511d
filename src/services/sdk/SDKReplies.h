#pragma once

// The replies of the standalone SDK's services, read leniently: a field that is absent keeps its
// default, and a reply whose "code" is missing counts as accepted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/JsonValue.h"
#include "shell/sdk/SDKRecords.h"

namespace Vantor {

/// The client configuration: where the account service lives.
struct SDKConfig {
    std::string service_sdk_domain;
};

struct AreaInfo {
    static void Describe(TypeBuilder<AreaInfo>& type);
    std::string id;
    std::string name;
    bool operator==(const AreaInfo&) const = default;
};

/// The server areas kept by the SDK, as the init reply named them.
struct AreaData {
    static void Describe(TypeBuilder<AreaData>& type);
    std::string currAreaId;
    std::vector<AreaInfo> areaList;
    bool operator==(const AreaData&) const = default;
};

struct SDKInitResultObj {
    std::string uuid;
    std::string omCode;
    std::string time;
    std::string currAreaId;
    std::vector<AreaInfo> areaList;
};

struct SDKInitResult {
    std::string code = "0";
    std::string msg;
    SDKInitResultObj obj;
};

struct SDKLoginResult {
    std::string code = "0";
    std::string msg;
    SDKLoginObject obj;
};

struct CheckVersionObject {
    std::string isForceUpdate;
    std::string forceUpdateUrl;
    std::string gv;
    std::string pre_status;
    std::string uuid;
};

struct CheckVersionResult {
    std::string code = "0";
    std::string msg;
    CheckVersionObject obj;
};

struct QrCodeLoginObject {
    std::string uuid;
    std::string qrCode;
    std::string uid;
    std::string pp;
    std::string vqUid;
    std::string vqToken;
};

struct QrCodeLoginResult {
    std::string code = "0";
    std::string msg;
    QrCodeLoginObject obj;
    bool hasObj = false; ///< Whether the reply carried an "obj" object.
};

/// Readers of the replies; each gives nothing, and logs why, for a text that is not a JSON object.
namespace SDKReplies {

std::optional<JsonValue> ParseObject(std::string_view text, std::string_view what);
/// The text under the key; empty when absent or not a text.
std::string TextOf(const JsonValue& object, std::string_view key);
/// Whether the reply is accepted: its "code" is "0", or it has none.
bool IsAccepted(const JsonValue& reply);

std::optional<SDKConfig> ReadSDKConfig(std::string_view text);
std::optional<SDKInitResult> ReadInit(std::string_view text);
/// Also sets `obj.pword` to `obj.token` and `obj.userId` to `obj.uid`.
std::optional<SDKLoginResult> ReadLogin(std::string_view text);
std::optional<CheckVersionResult> ReadCheckVersion(std::string_view text);
std::optional<QrCodeLoginResult> ReadQrCodeLogin(std::string_view text);

} // namespace SDKReplies
} // namespace Vantor
