/*
 * Tells the reflection system which fields the SDK's event and result records have, and under
 * which names. SDKProxyManager's templated Send and Receive turn a record into a JSON tree from
 * this description, so the quoted names are the ones that travel to the SDK. The result records
 * share one shape, a code and a message beside a nested obj, and differ in what obj holds.
 */
#include "shell/sdk/SDKRecords.h"

namespace Vantor {

// No field is described, which is what makes the record an empty object; the cast merely marks the
// parameter as used.
void EmptyEventData::Describe(TypeBuilder<EmptyEventData>& type) {
    (void)type;
}

// DefaultStartup::InitSDK builds the same one-member object by hand, so a name changed here has to
// be changed there too.
void SDKSetLanguageEventData::Describe(TypeBuilder<SDKSetLanguageEventData>& type) {
    type.Field("language", &SDKSetLanguageEventData::language, Stored | Script);
}

// As with the language record, InitSDK writes this member by hand under the same name.
void SDKSetPositionEventData::Describe(TypeBuilder<SDKSetPositionEventData>& type) {
    type.Field("position", &SDKSetPositionEventData::position, Stored | Script);
}

// DefaultStartup::InitSDK fills is_in_sh_state, is_preStatus and customer_email; the other ten
// fields go out as empty text. Flags are text as well, "1" or "0", and not JSON booleans.
void SDKInitEventData::Describe(TypeBuilder<SDKInitEventData>& type) {
    type.Field("is_use_https", &SDKInitEventData::is_use_https, Stored | Script)
        .Field("is_in_sh_state", &SDKInitEventData::is_in_sh_state, Stored | Script)
        .Field("is_use_sh_url", &SDKInitEventData::is_use_sh_url, Stored | Script)
        .Field("isMainLand", &SDKInitEventData::isMainLand, Stored | Script)
        .Field("is_preStatus", &SDKInitEventData::is_preStatus, Stored | Script)
        .Field("is_showInitView", &SDKInitEventData::is_showInitView, Stored | Script)
        .Field("twitter_redirect_url", &SDKInitEventData::twitter_redirect_url, Stored | Script)
        .Field("FBPermissions", &SDKInitEventData::FBPermissions, Stored | Script)
        .Field("customer_email", &SDKInitEventData::customer_email, Stored | Script)
        .Field("open_third_login", &SDKInitEventData::open_third_login, Stored | Script)
        .Field("clientConfig", &SDKInitEventData::clientConfig, Stored | Script)
        .Field("zq_sdk_type", &SDKInitEventData::zq_sdk_type, Stored | Script)
        .Field("rw_permission", &SDKInitEventData::rw_permission, Stored | Script);
}

void AppsFlyerEventData::Describe(TypeBuilder<AppsFlyerEventData>& type) {
    type.Field("selfEventName", &AppsFlyerEventData::selfEventName, Stored | Script)
        .Field("values", &AppsFlyerEventData::values, Stored | Script);
}

// The code and msg here belong to the nested object and are separate from the members of the same
// names in the enclosing SDKCommonResult.
void SDKCommonResultObj::Describe(TypeBuilder<SDKCommonResultObj>& type) {
    type.Field("totalSize", &SDKCommonResultObj::totalSize, Stored | Script)
        .Field("currentSize", &SDKCommonResultObj::currentSize, Stored | Script)
        .Field("speed", &SDKCommonResultObj::speed, Stored | Script)
        .Field("percent", &SDKCommonResultObj::percent, Stored | Script)
        .Field("msg", &SDKCommonResultObj::msg, Stored | Script)
        .Field("status", &SDKCommonResultObj::status, Stored | Script)
        .Field("code", &SDKCommonResultObj::code, Stored | Script)
        .Field("neverNotify", &SDKCommonResultObj::neverNotify, Stored | Script);
}

// DefaultStartup reads the outer code straight from eventData and accepts it only as a JSON
// string, so this field must stay text.
void SDKCommonResult::Describe(TypeBuilder<SDKCommonResult>& type) {
    type.Field("code", &SDKCommonResult::code, Stored | Script)
        .Field("msg", &SDKCommonResult::msg, Stored | Script)
        .Field("obj", &SDKCommonResult::obj, Stored | Script);
}

// SDKProxyManager::MaskCredentials finds token and pword by these exact names. Renaming either one
// here without changing its pattern would put the value into the log.
void SDKLoginObject::Describe(TypeBuilder<SDKLoginObject>& type) {
    type.Field("token", &SDKLoginObject::token, Stored | Script)
        .Field("pp", &SDKLoginObject::pp, Stored | Script)
        .Field("uid", &SDKLoginObject::uid, Stored | Script)
        .Field("passport", &SDKLoginObject::passport, Stored | Script)
        .Field("pport", &SDKLoginObject::pport, Stored | Script)
        .Field("pword", &SDKLoginObject::pword, Stored | Script)
        .Field("userId", &SDKLoginObject::userId, Stored | Script)
        .Field("rzType", &SDKLoginObject::rzType, Stored | Script);
}

// The credentials sit one level down, in obj; masking works on the written text, so the depth
// makes no difference to it.
void SDKLoginResultObject::Describe(TypeBuilder<SDKLoginResultObject>& type) {
    type.Field("code", &SDKLoginResultObject::code, Stored | Script)
        .Field("msg", &SDKLoginResultObject::msg, Stored | Script)
        .Field("obj", &SDKLoginResultObject::obj, Stored | Script);
}

void SDKMobileObject::Describe(TypeBuilder<SDKMobileObject>& type) {
    type.Field("mobile", &SDKMobileObject::mobile, Stored | Script)
        .Field("bindUserName", &SDKMobileObject::bindUserName, Stored | Script);
}

// Here obj carries the mobile record; code and msg are described just as in the other results.
void SDKMobileResultObject::Describe(TypeBuilder<SDKMobileResultObject>& type) {
    type.Field("code", &SDKMobileResultObject::code, Stored | Script)
        .Field("msg", &SDKMobileResultObject::msg, Stored | Script)
        .Field("obj", &SDKMobileResultObject::obj, Stored | Script);
}

void AssistantLoginObj::Describe(TypeBuilder<AssistantLoginObj>& type) {
    type.Field("serverID", &AssistantLoginObj::serverID, Stored | Script)
        .Field("roleID", &AssistantLoginObj::roleID, Stored | Script);
}

// The same result shape, with the server and role identifiers in obj.
void AssistantLoginResultObj::Describe(TypeBuilder<AssistantLoginResultObj>& type) {
    type.Field("code", &AssistantLoginResultObj::code, Stored | Script)
        .Field("msg", &AssistantLoginResultObj::msg, Stored | Script)
        .Field("obj", &AssistantLoginResultObj::obj, Stored | Script);
}

void PrivacyObject::Describe(TypeBuilder<PrivacyObject>& type) {
    type.Field("userUrl", &PrivacyObject::userUrl, Stored | Script)
        .Field("privacyUrl", &PrivacyObject::privacyUrl, Stored | Script);
}

// The same result shape, with the two agreement addresses in obj.
void PrivacyResultObject::Describe(TypeBuilder<PrivacyResultObject>& type) {
    type.Field("code", &PrivacyResultObject::code, Stored | Script)
        .Field("msg", &PrivacyResultObject::msg, Stored | Script)
        .Field("obj", &PrivacyResultObject::obj, Stored | Script);
}

} // namespace Vantor
