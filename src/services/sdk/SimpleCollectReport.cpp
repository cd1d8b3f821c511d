/*
 * Turns analytics events into JSON beacons and posts them to a collector. OnCollectEvent picks a
 * beacon type from the event name and calls StartReport, which has BuildRecord join general fields
 * with the type's own keys, finds the address with UrlOf and hands both to
 * SimpleSDKObject::StartCollectionReport. A game's own report goes through
 * SimpleSDK::ReportGameCollect instead, brings its own address and meets the others at that call.
 * From there a coroutine sends the POST, so callers do not learn whether it succeeded. Phone and
 * role values are read from shared state at the moment of the event.
 */
#include "services/sdk/SimpleCollectReport.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/gfx/Screen.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/Digest.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/config/ProxyEvent.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"

namespace Vantor {
namespace {

/// A key of the event data, or none when the data lacks it.
const JsonValue* Need(const JsonValue& data, std::string_view key) {
    // Data that is not an object, such as a JSON array from a script, counts as lacking the key.
    // The pointer refers into data, so use it before data changes.
    return data.IsObject() ? data.Find(key) : nullptr;
}

/// A data value as text: a string as it stands, anything else as its JSON.
std::string AsText(const JsonValue& value) {
    // The string "8" and the number 8 both become the bare text 8; Write alone would put quotes
    // around the first.
    return value.IsString() ? value.AsString() : value.Write();
}

// Builds the part that all beacon types share: pa to pe come from this device, a to f and m from
// the phone's login values, and others from the product, channel, role and server. The type itself
// goes in as a5.
JsonValue CreateGeneralData(int type) {
    using M = QrCodeMobileAppInfo;
    std::string productId = SDKProxyManager::Get("ProductId");
    JsonValue record = JsonValue::Object();
    record.Set("pa", EscapeUrlComponent(SystemInfo::deviceUniqueIdentifier(), false));
    record.Set("pb", SystemInfo::deviceModel());
    record.Set("pc", SystemInfo::operatingSystem());
    record.Set("pd", Screen::width());
    record.Set("pe", Screen::height());
    record.Set("pf", 1);
    record.Set("a", M::MobileMAC);
    record.Set("b", M::MobileIMEI);
    record.Set("c", M::MobileModel);
    record.Set("d", M::MobileSystemVersion);
    record.Set("e", M::MobileScreenRotation);
    record.Set("f", M::MobileNetWork);
    record.Set("g", productId);
    record.Set("h", Application::version());
    record.Set("i", "");
    record.Set("j", "");
    record.Set("k", SimpleSDKObject::ChannelParam().ADCode);
    record.Set("l", "qorvp");
    record.Set("m", M::MobileUid);
    record.Set("o", SDKProxyManager::Get("RoleId"));
    record.Set("s", SimpleSDKObject::ServerID());
    // The digest joins, in this order and with no separator, the values sent as a, b, g and l.
    // Changing one of those fields without changing it here, the literal in l included, would make
    // the record disagree with its own digest.
    record.Set("a6", Digest::Hex(Digest::Md5(M::MobileMAC + M::MobileIMEI + productId + "qorvp")));
    record.Set("a5", type);
    return record;
}

/// Copies data keys into the record; false when one is missing.
bool CopyKeys(JsonValue& record, const JsonValue& data,
              std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
    // Stops at the first missing key with earlier ones already copied, so after false the record
    // is partial and BuildRecord drops it. Values keep their JSON type: an errorCode given as the
    // number 404 stays a number.
    for (const auto& [to, from] : keys) {
        const JsonValue* value = Need(data, from);
        if (!value) {
            return false;
        }
        record.Set(to, *value);
    }
    return true;
}

void Blank(JsonValue& record, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        record.Set(key, "");
    }
}

// Adds the role fields shared by the start and login beacons. The event must supply extra_param;
// the other values come from SDKProxyManager and are not checked.
bool RolePart(JsonValue& record, const JsonValue& data) {
    const JsonValue* extra = Need(data, "extra_param");
    if (!extra) {
        return false;
    }
    record.Set("n", AsText(*extra));
    record.Set("p", SDKProxyManager::Get("RoleName"));
    record.Set("q", SDKProxyManager::Get("RoleLevel"));
    record.Set("r", SDKProxyManager::Get("RoleProfession"));
    record.Set("t", SDKProxyManager::Get("RolePartyId"));
    record.Set("u", SDKProxyManager::Get("RoleParty"));
    return true;
}

/// The log line's start for each type's record.
std::string_view LogPrefixOf(int type) {
    switch (type) {
    case SimpleCollectionType::collect_active:
        return "[SimpleCollect] : SetActiveCollect = ";
    case SimpleCollectionType::collect_start:
        return "[SimpleCollect] : SetStartCollect = ";
    case SimpleCollectionType::collect_login:
        return "[SimpleCollect] : SetLoginCollect = ";
    case SimpleCollectionType::collect_exception:
        return "[SimpleCollect] : SetExceptionCollect = ";
    case SimpleCollectionType::collect_custom:
        return "[SimpleCollect] : SetCustomCollect = ";
    case SimpleCollectionType::collect_patch:
        return "[SimpleCollect] : SetPatchCollect = ";
    case SimpleCollectionType::collect_process:
        return "[SimpleCollect] : SetProcessCollect = ";
    }
    return {};
}

} // namespace

// Turns a compile-time constant into a getter function, which is what Property is given. Each
// constant's address makes its own instance, so scripts read the values as properties.
template <const int* V>
int Constant() {
    return *V;
}

void SimpleCollectionType::Describe(TypeBuilder<SimpleCollectionType>& type) {
    using T = SimpleCollectionType;
    type.Property("collect_active", &Constant<&T::collect_active>, Script)
        .Property("collect_start", &Constant<&T::collect_start>, Script)
        .Property("collect_login", &Constant<&T::collect_login>, Script)
        .Property("collect_exception", &Constant<&T::collect_exception>, Script)
        .Property("collect_custom", &Constant<&T::collect_custom>, Script)
        .Property("collect_patch", &Constant<&T::collect_patch>, Script)
        .Property("collect_process", &Constant<&T::collect_process>, Script);
}

void SimpleCollectReport::Describe(TypeBuilder<SimpleCollectReport>& type) {
    type.Method("StartReport", &SimpleCollectReport::StartReportText, Script)
        .Method("UrlOf", &SimpleCollectReport::UrlOf, Script);
}

std::string SimpleCollectReport::UrlOf(int type) {
    // Integer division picks the group and the bound closes it: 302 / 100 is 3 and 302 is within
    // the bound, so the game action address is returned; 303 falls in the same group but past the
    // bound and gives an empty string. A new type at the end of a group needs its bound raised.
    switch (type / 100) {
    case 1:
        return type <= 103 ? CollectReportUrlContants::collect_base_url : std::string();
    case 2:
        return type <= 202 ? CollectReportUrlContants::collect_sdk_action_url : std::string();
    case 3:
        return type <= 302 ? CollectReportUrlContants::collect_game_action_url : std::string();
    }
    return {};
}

std::optional<JsonValue> SimpleCollectReport::BuildRecord(const JsonValue& data, int type) {
    JsonValue record = CreateGeneralData(type);
    // Stays true for a type without keys of its own, such as collect_active, and for an unknown
    // one such as 999, whose record holds just the general fields; StartReport stops that one when
    // UrlOf gives no address.
    bool complete = true;
    switch (type) {
    case SimpleCollectionType::collect_active:
        break;
    case SimpleCollectionType::collect_start:
        complete = RolePart(record, data);
        break;
    case SimpleCollectionType::collect_login:
        complete = RolePart(record, data);
        // The value is 1 for an Android login and 2 for any other.
        record.Set("e1", QrCodeMobileAppInfo::isAndroidLogin ? 1 : 2);
        break;
    case SimpleCollectionType::collect_exception:
        Blank(record, {"v"});
        complete =
            CopyKeys(record, data, {{"w", "errorCode"}, {"x", "errorInfo"}, {"a4", "errorUrl"}});
        break;
    case SimpleCollectionType::collect_custom:
        // "modleID" is the shell's own spelling of the key.
        complete = CopyKeys(record, data, {{"y", "modleID"}, {"z", "pagesID"}});
        Blank(record, {"a1"});
        // Testing complete first keeps a later success from hiding an earlier gap: without modleID
        // it stays false even when buttonID and ppi are there.
        complete = complete && CopyKeys(record, data, {{"a2", "buttonID"}, {"a3", "ppi"}});
        Blank(record, {"a4"});
        break;
    case SimpleCollectionType::collect_patch:
        Blank(record, {"w", "x", "a3"});
        complete = CopyKeys(
            record, data,
            {{"a4", "url"}, {"b1", "eventType"}, {"b2", "processState"}, {"b3", "patchId"}});
        Blank(record, {"b4", "b5"});
        complete = complete && CopyKeys(record, data, {{"b6", "extraParams"}});
        break;
    case SimpleCollectionType::collect_process:
        Blank(record, {"w", "x", "a3", "a4", "b4", "b5", "b6", "b7"});
        complete = CopyKeys(record, data, {{"b8", "eventId"}});
        break;
    default:
        break;
    }
    if (!complete) {
        return std::nullopt;
    }
    return record;
}

void SimpleCollectReport::StartReport(const JsonValue& data, int type) {
    std::optional<JsonValue> record = BuildRecord(data, type);
    if (!record) {
        Logger::LogWarning(Format("[SimpleCollect] : the data of a type {} beacon lacks a key: {}",
                                  type, data.Write()));
        return;
    }
    std::string json = record->Write();
    std::string_view prefix = LogPrefixOf(type);
    if (!prefix.empty()) {
        // Unescaping changes the log line alone; the json that is posted keeps its escapes.
        bool unescape = type == SimpleCollectionType::collect_start ||
                        type == SimpleCollectionType::collect_login;
        ZQ_LOG_INFO_CALL(
            Logger::Log(std::string(prefix) + (unescape ? JsonValue::UnescapeText(json) : json)));
    }
    std::string url = UrlOf(type);
    if (url.empty()) {
        Logger::LogWarning(Format("[SimpleCollect] : no collector address for type {}", type));
        return;
    }
    SimpleSDKObject::StartCollectionReport(PCUseSDKType::QKPC, url, json);
}

void SimpleCollectReport::StartReportText(std::string_view data, int type) {
    StartReport(JsonValue::Parse(data, "beacon data"), type);
}

void SimpleCollectReport::OnCollectEvent(std::string_view eventName, JsonValue* data) {
    using E = SDKProxyEvent;
    using T = SimpleCollectionType;
    if (SimpleSDKObject::UseType() != PCUseSDKType::QKPC) {
        return;
    }
    JsonValue none = JsonValue::Object();
    // An event without data gets an empty object, so a type that needs keys ends in StartReport's
    // warning instead of reading through a null pointer.
    JsonValue& values = data ? *data : none;
    if (eventName == E::SDK_COLLECT_STARTUP) {
        StartReport(values, T::collect_process);
    } else if (eventName == E::SDK_COLLECT_PATCH) {
        StartReport(values, T::collect_patch);
    } else if (eventName == E::SDK_COLLECT_EXCEPTION) {
        StartReport(values, T::collect_exception);
    } else if (eventName == E::SDK_COLLECT_PAGE) {
        StartReport(values, T::collect_custom);
    } else if (eventName == E::SDK_COLLECT_GAMEBASE) {
        // This event names its own beacon type, as text: "102" parses to 102 and sends a start
        // beacon, which in turn needs extra_param. The JSON number 102 is not a string and ends in
        // the warning.
        const JsonValue* type = Need(values, "collectType");
        std::optional<int32_t> number =
            type && type->IsString() ? TryParseInt32(type->AsString()) : std::nullopt;
        if (!number) {
            Logger::LogWarning("[SimpleCollect] : a game-base event without a collect type");
            return;
        }
        StartReport(values, *number);
    } else if (eventName == E::SDK_COLLECT_UPDATEROLEINFO) {
        const JsonValue* name = Need(values, "Name");
        if (name && name->IsString() && name->AsString() == "EnterGame") {
            // Written into the caller's own object, not a copy, so the caller sees the key
            // afterwards. RolePart fails without it, and the value becomes n in the record.
            values.Set("extra_param", "8");
            StartReport(values, T::collect_login);
        }
    } else if (eventName == E::SDK_GAMECOLLECT) {
        if (data) {
            SimpleSDK::ReportGameCollect(*data);
        }
    }
}

// gameCollecData holds a whole JSON document as text, so it is parsed, given sdk_info and written
// out again: {"x":1} is posted with x and sdk_info side by side. Missing or non-text keys end in a
// warning, while text that parses to something other than an object throws FormatError.
void SimpleSDK::ReportGameCollect(const JsonValue& data) {
    const JsonValue* text = Need(data, "gameCollecData");
    const JsonValue* url = Need(data, "reportUrl");
    if (!text || !text->IsString() || !url || !url->IsString()) {
        Logger::LogWarning("[SimpleSDK] a game collect report without gameCollecData or "
                           "reportUrl");
        return;
    }
    JsonValue report = JsonValue::Parse(text->AsString(), "gameCollecData");
    if (!report.IsObject()) {
        throw FormatError("[SimpleSDK] gameCollecData is not a JSON object");
    }
    report.Set("sdk_info", QrCodeMobileAppInfo::MobileSdkParams);
    SimpleSDKObject::StartCollectionReport(PCUseSDKType::QKPC, url->AsString(), report.Write());
}

void SimpleSDKObject::StartCollectionReport(PCUseSDKType kind, std::string_view url,
                                            std::string_view json) {
    if (kind != PCUseSDKType::QKPC) {
        return;
    }
    // Without an instance there is nothing to run the coroutine on, and the beacon is dropped.
    if (SimpleSDKObject* object = Instance()) {
        object->SDKCollectionReport(url, json);
    }
}

void SimpleSDKObject::SDKCollectionReport(std::string_view url, std::string_view json) {
    // Beacons describe the player and the device: over HTTPS unless a setting says otherwise.
    StartRoutine(DoSDKCollectionReport(EngineWebRequestUtil::ReportUrl(url), std::string(json)));
}

// Both strings are taken by value so that the coroutine's frame owns them across the co_await.
// Views would refer to strings that a caller such as StartReport has destroyed by the time the
// request ends.
Routine SimpleSDKObject::DoSDKCollectionReport(std::string url, std::string json) {
    // A game's own report may carry the phone's credentials; the log shows them masked, as the
    // bridge's log does.
    ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDKObject] DoSDKCollectionReport  json : " +
                                 SDKProxyManager::MaskCredentials(json)));
    // The collector speaks plain HTTP and has no time-out; the reply is not read.
    Ref<WebRequest> request = WebRequest::Post(url, json, "application/json;charset=utf-8");
    request->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    co_await request->SendWebRequest();
    // A failed post is logged and given up; nothing here queues or repeats it.
    if (!request->error().empty()) {
        Logger::LogError("[SimpleSDKObject] DoSDKCollectionReport  error : " + request->error());
    } else {
        ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDKObject] DoSDKCollectionReport Success!"));
    }
    request->Dispose();
}

} // namespace Vantor
