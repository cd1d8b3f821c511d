#pragma once

// The records that travel through the SDK bridge: the data of outgoing events and the results
// that come back. Every field is text; an unset one is written as the empty text, and every field
// is written, in the order given here.

#include <string>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// An event that carries no data; written as an empty object.
struct EmptyEventData {
    static void Describe(TypeBuilder<EmptyEventData>& type);
    bool operator==(const EmptyEventData&) const = default;
};

struct SDKSetLanguageEventData {
    static void Describe(TypeBuilder<SDKSetLanguageEventData>& type);
    std::string language;
    bool operator==(const SDKSetLanguageEventData&) const = default;
};

struct SDKSetPositionEventData {
    static void Describe(TypeBuilder<SDKSetPositionEventData>& type);
    std::string position;
    bool operator==(const SDKSetPositionEventData&) const = default;
};

/// What the SDK is told when it is initialised.
struct SDKInitEventData {
    static void Describe(TypeBuilder<SDKInitEventData>& type);
    std::string is_use_https;
    std::string is_in_sh_state;
    std::string is_use_sh_url;
    std::string isMainLand;
    std::string is_preStatus;
    std::string is_showInitView;
    std::string twitter_redirect_url;
    std::string FBPermissions;
    std::string customer_email;
    std::string open_third_login;
    std::string clientConfig;
    std::string zq_sdk_type;
    std::string rw_permission;
    bool operator==(const SDKInitEventData&) const = default;
};

/// One attribution event of the application's own.
struct AppsFlyerEventData {
    static void Describe(TypeBuilder<AppsFlyerEventData>& type);
    std::string selfEventName;
    std::string values;
    bool operator==(const AppsFlyerEventData&) const = default;
};

struct SDKCommonResultObj {
    static void Describe(TypeBuilder<SDKCommonResultObj>& type);
    std::string totalSize;
    std::string currentSize;
    std::string speed;
    std::string percent;
    std::string msg;
    std::string status;
    std::string code;
    std::string neverNotify;
    bool operator==(const SDKCommonResultObj&) const = default;
};

/// The answer to most events: a code ("100" success), a message and progress or status values.
struct SDKCommonResult {
    static void Describe(TypeBuilder<SDKCommonResult>& type);
    std::string code;
    std::string msg;
    SDKCommonResultObj obj;
    bool operator==(const SDKCommonResult&) const = default;
};

/// The account that a login gave; `token` and `pword` are credentials.
struct SDKLoginObject {
    static void Describe(TypeBuilder<SDKLoginObject>& type);
    std::string token;
    std::string pp;
    std::string uid;
    std::string passport;
    std::string pport;
    std::string pword;
    std::string userId;
    std::string rzType;
    bool operator==(const SDKLoginObject&) const = default;
};

struct SDKLoginResultObject {
    static void Describe(TypeBuilder<SDKLoginResultObject>& type);
    std::string code;
    std::string msg;
    SDKLoginObject obj;
    bool operator==(const SDKLoginResultObject&) const = default;
};

struct SDKMobileObject {
    static void Describe(TypeBuilder<SDKMobileObject>& type);
    std::string mobile;
    std::string bindUserName;
    bool operator==(const SDKMobileObject&) const = default;
};

struct SDKMobileResultObject {
    static void Describe(TypeBuilder<SDKMobileResultObject>& type);
    std::string code;
    std::string msg;
    SDKMobileObject obj;
    bool operator==(const SDKMobileResultObject&) const = default;
};

struct AssistantLoginObj {
    static void Describe(TypeBuilder<AssistantLoginObj>& type);
    std::string serverID;
    std::string roleID;
    bool operator==(const AssistantLoginObj&) const = default;
};

struct AssistantLoginResultObj {
    static void Describe(TypeBuilder<AssistantLoginResultObj>& type);
    std::string code;
    std::string msg;
    AssistantLoginObj obj;
    bool operator==(const AssistantLoginResultObj&) const = default;
};

struct PrivacyObject {
    static void Describe(TypeBuilder<PrivacyObject>& type);
    std::string userUrl;
    std::string privacyUrl;
    bool operator==(const PrivacyObject&) const = default;
};

struct PrivacyResultObject {
    static void Describe(TypeBuilder<PrivacyResultObject>& type);
    std::string code;
    std::string msg;
    PrivacyObject obj;
    bool operator==(const PrivacyResultObject&) const = default;
};

} // namespace Vantor
