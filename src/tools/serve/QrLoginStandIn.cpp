/*
 * Plays both ends of a QR login: the client's two requests and the phone that scans the code. Init
 * issues a code, a scan marks it confirmed, and the next poll for that code carries the account.
 * The newest code is the only live one, and a new code resets expiry and confirmation. Handlers
 * and the direct calls share this state under one mutex, which each entry point takes for itself.
 */
#include "tools/serve/QrLoginStandIn.h"

#include <fmt/format.h>

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/os/Digest.h"
#include "engine/reflect/JsonValue.h"

namespace Vantor {
namespace {

ServerResponse Json(std::string body) {
    return ServerResponse{200, {{"Content-Type", "application/json"}}, std::move(body)};
}

std::string Md5Hex(std::string_view text) {
    return Digest::Hex(Digest::Md5(text));
}

} // namespace

QrLoginStandIn::QrLoginStandIn(QrServeSettings settings) : m_Settings(std::move(settings)) {}

// The handlers capture `this`, so the object has to outlive the server's use of them.
void QrLoginStandIn::Install(LocalServer& server) {
    server.Handle("/zq/pp/pc/qrCodeInit.do",
                  [this](const ServerRequest& request) { return Init(request); });
    server.Handle("/zq/pp/pc/qrCodeLogin.do",
                  [this](const ServerRequest& request) { return Poll(request); });
    for (const char* action : {"/phone/scan-login", "/phone/expire-login"}) {
        server.Handle(action,
                      [this](const ServerRequest& request) { return PhoneControl(request); });
    }
}

std::string QrLoginStandIn::Unscramble(std::string_view scanned, std::string_view key) {
    std::string text(scanned);
    // Removes every occurrence of the ten-character marker, searching from the start again after
    // each erase, so one that forms by joining the rest goes too.
    for (size_t at = text.find("qksdkqr://"); at != std::string::npos;
         at = text.find("qksdkqr://")) {
        text.erase(at, 10);
    }
    std::vector<uint8_t> bytes = Base64::Decode(text);
    // Must come before the block count, which divides by the key's length.
    if (key.empty()) {
        throw ArgumentError("no scramble key");
    }
    // The blocks of the scramble shift the key by one each, the last running to the end.
    size_t count = (bytes.size() + key.size() - 1) / key.size();
    std::string out;
    // With 10 bytes and a 4-byte key, `count` is (10 + 3) / 4 = 3, which serves as both the number
    // of blocks and their length. Bytes 0-2 are block 0, 3-5 block 1 and 6-9 block 2; byte 9 would
    // be block 3 but is capped, and uses key[(9 + 2) % 4] = key[3]. With no bytes the loop does
    // not run.
    for (size_t j = 0; j < bytes.size(); ++j) {
        size_t block = j / count < count - 1 ? j / count : count - 1;
        out += static_cast<char>(bytes[j] ^ static_cast<uint8_t>(key[(j + block) % key.size()]));
    }
    return out;
}

// The caller must hold `m_Mutex`, since a refusal is noted in `m_Refusals`. `fields` is filled
// either way; `response` is set only when the result is false.
bool QrLoginStandIn::CheckForm(const ServerRequest& request, FormFields& fields,
                               ServerResponse& response) {
    fields = ParseForm(request.body);
    std::vector<std::string> names;
    for (const auto& field : fields) {
        names.push_back(field.first);
    }
    const std::vector<std::string> wanted = {"uuid",   "appid", "platformid",
                                             "qrCode", "sign",  "vtime"};
    std::string why;
    // The vectors must be equal, so a missing, extra, repeated or reordered field is refused.
    if (names != wanted) {
        why = fmt::format("fields {} instead of {}", fmt::join(names, ","), fmt::join(wanted, ","));
    } else if (FieldOf(fields, "appid") != "0") {
        why = "appid is not 0";
    } else if (FieldOf(fields, "platformid") != m_Settings.platformID) {
        // For uuid "u1" and vtime "5" the signed text is "u105" followed by the two keys; the "0"
        // in it is the appid, already checked above.
        why = "another platform id";
    } else if (FieldOf(fields, "sign") !=
               Md5Hex(FieldOf(fields, "uuid") + "0" + FieldOf(fields, "vtime") + m_Settings.qrKey +
                      m_Settings.sdkKey)) {
        why = "bad sign";
    }
    if (why.empty()) {
        return true;
    }
    m_Refusals.push_back(request.path + ": " + why);
    JsonValue reply = JsonValue::Object();
    reply.Set("code", "1");
    reply.Set("msg", why);
    response = Json(reply.Write());
    return false;
}

ServerResponse QrLoginStandIn::Init(const ServerRequest& request) {
    std::lock_guard lock(m_Mutex);
    FormFields fields;
    ServerResponse response;
    if (!CheckForm(request, fields, response)) {
        return response;
    }
    // The running number keeps codes distinct even when two requests have the same body: the first
    // starts with "qr-1-", the second with "qr-2-".
    std::string code =
        fmt::format("qr-{}-{}", m_Codes.size() + 1, Md5Hex(request.body).substr(0, 8));
    m_Codes.push_back(code);
    // Clears what happened to the previous code, so that its expiry or scan does not carry over to
    // this one.
    m_Expired = false;
    m_Confirmed.clear();
    std::string uuid = FieldOf(fields, "uuid");
    JsonValue obj = JsonValue::Object();
    obj.Set("uuid", uuid.empty() ? "pc-" + Md5Hex(code).substr(0, 12) : uuid);
    obj.Set("qrCode", code);
    JsonValue reply = JsonValue::Object();
    reply.Set("code", "0");
    reply.Set("obj", obj);
    return Json(reply.Write());
}

ServerResponse QrLoginStandIn::Poll(const ServerRequest& request) {
    std::lock_guard lock(m_Mutex);
    // Counted before the form check, so refused polls are included.
    ++m_Polls;
    FormFields fields;
    ServerResponse response;
    if (!CheckForm(request, fields, response)) {
        return response;
    }
    if (!m_BrokenReply.empty()) {
        // The exchange empties the stored text, so the reply is used once. A poll with a refused
        // form returns earlier and does not use it up.
        return Json(std::exchange(m_BrokenReply, std::string()));
    }
    std::string code = FieldOf(fields, "qrCode");
    if (m_Codes.empty() || code != m_Codes.back()) {
        return Json(R"({"code":"2","msg":"no such code"})");
    }
    // Tested before the confirmation, so a code that expires after its scan no longer logs in.
    if (m_Expired) {
        return Json(R"({"code":"3","msg":"the code has expired"})");
    }
    // A uid of "0" tells the client that no phone has confirmed yet. The confirmation is not
    // cleared when it is read, so repeated polls give the same account and tokens until the code
    // expires or is replaced.
    if (m_Confirmed != code) {
        return Json(R"({"code":"0","obj":{"uid":"0"}})");
    }
    JsonValue gc = JsonValue::Object();
    gc.Set("s_mac", "02:00:00:aa:bb:cc");
    gc.Set("s_imei", m_Settings.android ? "860000000000001" : "");
    gc.Set("s_model", m_Settings.android ? "Pixel 7" : "iPhone15,2");
    gc.Set("s_system_version", m_Settings.android ? "14" : "17.2");
    gc.Set("s_screen", "1");
    gc.Set("s_net_work", "WIFI");
    gc.Set("qorvp", m_Settings.phoneChannel);
    gc.Set("adId", "phone-ad");
    gc.Set("networkInfo", "wifi");
    gc.Set("appkey", m_Settings.phoneAppKey);
    gc.Set("sdkParams", JsonValue::Parse(R"({"sdkVersion":"3.1.3"})"));
    JsonValue obj = JsonValue::Object();
    obj.Set("uid", "phone-uid-7");
    obj.Set("pp", "player7");
    obj.Set("vqUid", "vq-7");
    obj.Set("vqToken", "vq-token-" + code);
    obj.Set("token", "sdk-token-" + code);
    obj.Set("appid", m_Settings.phoneAppID);
    obj.Set("device", "phone-device-7");
    obj.Set("osType", m_Settings.android ? "0" : "1");
    // The device description travels as Base64 of its JSON text, so the field is a string and not
    // a nested object.
    obj.Set("gcInfo", Base64::Encode(gc.Write()));
    obj.Set("gameInfo", Base64::Encode(R"({"server":"s1"})"));
    JsonValue reply = JsonValue::Object();
    reply.Set("code", "0");
    reply.Set("obj", obj);
    return Json(reply.Write());
}

std::string QrLoginStandIn::ScanPayload(std::string_view scanned) {
    JsonValue payload;
    try {
        // Runs without the lock, as the settings do not change after construction; the mutex is
        // taken below, once codes are compared.
        payload = JsonValue::Parse(Unscramble(scanned, m_Settings.scrambleKey), "QR payload");
    } catch (const Error& error) {
        return "the code is not a login payload: " + error.Message();
    }
    // For a payload that is not an object the three pointers stay null, and the test below refuses
    // it.
    const JsonValue* type = payload.IsObject() ? payload.Find("qrType") : nullptr;
    const JsonValue* code = payload.IsObject() ? payload.Find("qrCode") : nullptr;
    const JsonValue* product = payload.IsObject() ? payload.Find("productCode") : nullptr;
    if (!type || !type->IsInteger() || type->AsInt64() != 0 || !code || !code->IsString() ||
        !product || !product->IsString()) {
        return "not a login payload: " + payload.Write();
    }
    if (product->AsString() != m_Settings.productCode) {
        return "the code is for another game";
    }
    std::lock_guard lock(m_Mutex);
    if (m_Codes.empty() || code->AsString() != m_Codes.back()) {
        return "not the current code";
    }
    if (m_Expired) {
        return "the code has expired";
    }
    m_Confirmed = code->AsString();
    return {};
}

void QrLoginStandIn::Expire() {
    std::lock_guard lock(m_Mutex);
    // Holds for whichever code is current and lasts until Init issues the next one.
    m_Expired = true;
}

void QrLoginStandIn::BreakNextReply(std::string reply) {
    std::lock_guard lock(m_Mutex);
    m_BrokenReply = std::move(reply);
}

std::vector<std::string> QrLoginStandIn::Codes() const {
    std::lock_guard lock(m_Mutex);
    return m_Codes;
}

std::vector<std::string> QrLoginStandIn::Refusals() const {
    std::lock_guard lock(m_Mutex);
    return m_Refusals;
}

int QrLoginStandIn::Polls() const {
    std::lock_guard lock(m_Mutex);
    return m_Polls;
}

// Takes no lock itself: `Expire` and `ScanPayload` do, and locking a std::mutex twice on one
// thread is not allowed.
ServerResponse QrLoginStandIn::PhoneControl(const ServerRequest& request) {
    if (request.path == "/phone/expire-login") {
        Expire();
        return ServerResponse{200, {}, "ok\n"};
    }
    std::string payload;
    // `ParseForm` turns "+" into a space, so a Base64 "+" in the payload has to arrive as "%2B".
    // Of several payload fields the last one counts.
    for (const auto& [key, value] : ParseForm(request.query)) {
        if (key == "payload") {
            payload = value;
        }
    }
    std::string refusal = ScanPayload(payload);
    return refusal.empty() ? ServerResponse{200, {}, "ok\n"}
                           : ServerResponse{400, {}, refusal + "\n"};
}

} // namespace Vantor
