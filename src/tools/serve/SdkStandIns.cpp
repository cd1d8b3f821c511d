/*
 * Imitates the account, version, order and payment services that a client calls, with every answer
 * built from settings and in-memory state. Form handlers share a path: lock, parse, build the text
 * to be signed, let `Check` compare field order and signature, then act. Login yields a token that
 * the second login step accepts, and an order moves from creation through a pay code to a result.
 * The phone actions change an order's state, which the client's polls then read. One mutex guards
 * accounts, tokens, orders, refusals and the id counter.
 */
#include "tools/serve/SdkStandIns.h"

#include <fmt/format.h>

#include "engine/core/Number.h"
#include "engine/os/Digest.h"

namespace Vantor {
namespace {

// Decodes form text: "a%2Bb+c" becomes "a+b c". A "%" without two hexadecimal digits after it, as
// in "100%" or "%zz", is kept as it stands.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
                   HexDigitValue(text[i + 2]) >= 0) {
            // For "%2B" this is 2 * 16 + 11 = 43, the code of "+". The loop's own step then passes
            // the "%", and the line below the two digits.
            out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

/// The services' signature: lower-case hexadecimal MD5 of the texts joined.
std::string Md5Hex(std::string_view text) {
    return Digest::Hex(Digest::Md5(text));
}

// Gives a whole JSON string with its quotes, so the format texts below put a bare {} where the
// value goes.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Used for refusals as well: the outcome is told by "code" in the body, and no status is set here.
ServerResponse Json(std::string body) {
    ServerResponse response;
    response.headers.emplace_back("Content-Type", "application/json");
    response.body = std::move(body);
    return response;
}

} // namespace

// Keeps the fields in order, repeats included, which `Check` relies on when it compares names.
// "a=1&b&c=x=y" gives a = "1", b = "" and c = "x=y", as only the first "=" splits a pair. "&&"
// gives a field with an empty name, while a single "&" at the end adds nothing.
FormFields ParseForm(std::string_view body) {
    FormFields fields;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        size_t equals = pair.find('=');
        // Unescaping comes after the split, so that an escaped "&" or "=" stays part of the name
        // or value.
        fields.emplace_back(Unescape(pair.substr(0, equals)),
                            equals == std::string_view::npos ? std::string()
                                                             : Unescape(pair.substr(equals + 1)));
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    }
    return fields;
}

// Returns the first match. An absent field and an empty one look the same to the caller; `Check`
// tells them apart by the names.
std::string FieldOf(const FormFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

SdkStandIns::SdkStandIns(SdkServeSettings settings) : m_Settings(std::move(settings)) {}

// Paths are built from the settings as they are now, and the handlers capture `this`, so the
// object must outlive the server's use of them.
void SdkStandIns::Install(LocalServer& server) {
    if (!m_Settings.serviceDomain.empty()) {
        m_OwnDomain = m_Settings.serviceDomain;
    } else {
        // The address is read once here, so the server must already have the port that clients are
        // to be sent to; HTTPS is preferred when it has one.
        m_OwnDomain = server.HttpsPort() != 0 ? server.HttpsUrl("") : server.HttpUrl("");
    }
    // Turns a member function and fixed extra arguments into a handler. The extras are copied into
    // the closure; the string views among them point at literals, so they stay valid.
    auto bind = [this](auto method, auto... extra) {
        return [this, method, extra...](const ServerRequest& request) {
            return (this->*method)(request, extra...);
        };
    };
    for (const SdkServeSettings::Channel& channel : m_Settings.channels) {
        server.Handle(fmt::format("/version/{}/client/{}/1/clientConf.json",
                                  m_Settings.sdkChannelCode, channel.platformFlag),
                      bind(&SdkStandIns::ClientConf));
    }
    server.Handle("/zq/app/sdk/init.do", bind(&SdkStandIns::Init));
    server.Handle("/zq/pp/sdk/login.do",
                  bind(&SdkStandIns::AccountLogin, std::string_view("login")));
    server.Handle("/zq/pp/sdk/trylogin.do",
                  bind(&SdkStandIns::AccountLogin, std::string_view("trylogin")));
    server.Handle("/zq/pp/sdk/register.do",
                  bind(&SdkStandIns::AccountLogin, std::string_view("register")));
    std::vector<std::string> restChannels;
    for (const SdkServeSettings::Channel& channel : m_Settings.channels) {
        restChannels.push_back(channel.channelCode);
    }
    // Each handler keeps its own copy of the channel code, because the signature covers the
    // channel, which is in the path and not in the form.
    for (const std::string& channel : restChannels) {
        std::string base =
            fmt::format("/rest/{}/{}/{}", channel, m_Settings.version, m_Settings.productCode);
        server.Handle(base + "/checkVersion.do",
                      [this, channel](const ServerRequest& r) { return CheckVersion(r, channel); });
        server.Handle(base + "/login.do",
                      [this, channel](const ServerRequest& r) { return RestLogin(r, channel); });
    }
    // Phone channels get the order and payment query routes, while the client channels above get
    // the version check and login.
    for (const std::string& channel : m_Settings.phoneChannels) {
        std::string base =
            fmt::format("/rest/{}/{}/{}", channel, m_Settings.version, m_Settings.productCode);
        server.Handle(base + "/createOrder.do",
                      [this, channel](const ServerRequest& r) { return CreateOrder(r, channel); });
        server.Handle(base + "/queryPcZfInfo.do",
                      [this, channel](const ServerRequest& r) { return QueryPay(r, channel); });
    }
    // One handler serves both ways to get a pay code; the flag chooses the expected form and the
    // name of the field in the answer.
    server.Handle("/zq/pay/sdk/mobileorder.do", bind(&SdkStandIns::PhoneOrder, true));
    server.Handle("/zq/pp/pc/payInfoInit.do", bind(&SdkStandIns::PhoneOrder, false));
    server.Handle("/zq/pp/pc/getPayInfo.do", bind(&SdkStandIns::ScanCheck));
    for (const char* action : {"/phone/scan", "/phone/pay", "/phone/fail", "/phone/expire"}) {
        server.Handle(action, bind(&SdkStandIns::PhoneControl));
    }
}

void SdkStandIns::SetUpdate(std::string latestVersion, std::string forceUpdate) {
    // Handlers may be reading these settings while this is called, hence the lock.
    std::lock_guard lock(m_Mutex);
    m_Settings.latestVersion = std::move(latestVersion);
    m_Settings.forceUpdate = std::move(forceUpdate);
}

void SdkStandIns::AddAccount(std::string passport, std::string password) {
    std::lock_guard lock(m_Mutex);
    // Replaces the password of an existing passport, whereas the register request refuses one that
    // is taken.
    m_Accounts[std::move(passport)] = std::move(password);
}

std::vector<StandInOrder> SdkStandIns::Orders() const {
    std::lock_guard lock(m_Mutex);
    return m_Orders;
}

std::vector<std::string> SdkStandIns::Refusals() const {
    std::lock_guard lock(m_Mutex);
    return m_Refusals;
}

// Gives a copy, or an empty form when `Check` has not seen the path. A request refused before
// `Check`, such as one with an unknown appid, leaves the earlier form in place.
FormFields SdkStandIns::LastForm(std::string_view path) const {
    std::lock_guard lock(m_Mutex);
    auto found = m_LastForms.find(path);
    return found == m_LastForms.end() ? FormFields() : found->second;
}

// The caller must hold `m_Mutex`. Doubled braces in the format stand for single ones, so "bad
// sign" gives {"code":"1","msg":"bad sign"}.
ServerResponse SdkStandIns::Refuse(const std::string& path, std::string why) {
    m_Refusals.push_back(path + ": " + why);
    return Json(fmt::format(R"({{"code":"1","msg":{}}})", Quote(why)));
}

// The caller must hold `m_Mutex`. `sign` is the plain text to be hashed, not the digest; an empty
// one skips the signature test. `response` is set only when the result is false.
bool SdkStandIns::Check(const ServerRequest& request, const Fields& expected, std::string_view sign,
                        ServerResponse& response, FormFields& fields) {
    fields = ParseForm(request.body);
    // Stored before the tests, so a refused form can be looked at too.
    m_LastForms[request.path] = fields;
    std::vector<std::string> names;
    for (const auto& field : fields) {
        names.push_back(field.first);
    }
    std::vector<std::string> wanted(expected.begin(), expected.end());
    // Order and number count as well as the names, so a repeated field is refused even when its
    // value is right.
    if (names != wanted) {
        response = Refuse(request.path, fmt::format("fields {} instead of {}",
                                                    fmt::join(names, ","), fmt::join(wanted, ",")));
        return false;
    }
    if (!sign.empty() && FieldOf(fields, "sign") != Md5Hex(sign)) {
        response = Refuse(request.path, "bad sign");
        return false;
    }
    return true;
}

// The pointer leads into the settings' own list, which no method here changes after construction.
const SdkServeSettings::Channel* SdkStandIns::ChannelOf(std::string_view appID) const {
    for (const SdkServeSettings::Channel& channel : m_Settings.channels) {
        if (channel.appID == appID) {
            return &channel;
        }
    }
    return nullptr;
}

// The caller must hold `m_Mutex` for as long as it uses the pointer: a new order may move the
// whole list in memory.
StandInOrder* SdkStandIns::FindOrder(std::string_view orderNo) {
    if (m_Orders.empty()) {
        return nullptr;
    }
    // No number means the newest order, which lets the phone actions go without one. Handlers for
    // client requests have to reject an empty number themselves.
    if (orderNo.empty()) {
        return &m_Orders.back();
    }
    for (StandInOrder& order : m_Orders) {
        if (order.orderNo == orderNo) {
            return &order;
        }
    }
    return nullptr;
}

// Needs no lock, since the domain is set in `Install` and not changed afterwards.
ServerResponse SdkStandIns::ClientConf(const ServerRequest&) {
    return Json(fmt::format(R"({{"service_sdk_domain":{}}})", Quote(m_OwnDomain)));
}

ServerResponse SdkStandIns::Init(const ServerRequest& request) {
    std::lock_guard lock(m_Mutex);
    // Parsed here ahead of `Check`, because the appid decides which channel's key belongs in the
    // signed text.
    FormFields fields = ParseForm(request.body);
    const SdkServeSettings::Channel* channel = ChannelOf(FieldOf(fields, "appid"));
    if (!channel) {
        return Refuse(request.path, "unknown appid");
    }
    ServerResponse response;
    std::string signed_ = FieldOf(fields, "uuid") + channel->appID + FieldOf(fields, "vtime") +
                          channel->appKey + m_Settings.sdkKey;
    if (!Check(request, {"uuid", "appid", "platformid", "version", "sign", "vtime"}, signed_,
               response, fields)) {
        return response;
    }
    std::string uuid = FieldOf(fields, "uuid");
    // A client that sends no uuid is given one. The counter is shared with uids, order numbers and
    // pay codes, so no number is handed out twice.
    if (uuid.empty()) {
        uuid = fmt::format("uuid-{}", m_NextId++);
    }
    return Json(fmt::format(
        R"({{"code":"0","msg":"","obj":{{"uuid":{},"currAreaId":"1","areaList":[{{"id":"1","name":"North"}},{{"id":"2","name":"South"}}]}}}})",
        Quote(uuid)));
}

ServerResponse SdkStandIns::AccountLogin(const ServerRequest& request, std::string_view kind) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    const SdkServeSettings::Channel* channel = ChannelOf(FieldOf(fields, "appid"));
    if (!channel) {
        return Refuse(request.path, "unknown appid");
    }
    // The three forms differ in more than the login fields: "trykey" replaces "pp" and "pwd" for a
    // trial login, and registering adds "channel" after "platformid".
    Fields expected;
    if (kind == "login") {
        expected = {"uuid", "appid",  "platformid", "version", "pp",   "pwd",
                    "mac",  "device", "model",      "sign",    "vtime"};
    } else if (kind == "trylogin") {
        expected = {"uuid", "appid",  "platformid", "version", "trykey",
                    "mac",  "device", "model",      "sign",    "vtime"};
    } else {
        expected = {"uuid", "appid", "platformid", "channel", "version", "pp",
                    "pwd",  "mac",   "device",     "model",   "sign",    "vtime"};
    }
    ServerResponse response;
    std::string signed_ = FieldOf(fields, "uuid") + channel->appID + FieldOf(fields, "vtime") +
                          channel->appKey + m_Settings.sdkKey;
    if (!Check(request, expected, signed_, response, fields)) {
        return response;
    }
    std::string passport = FieldOf(fields, "pp");
    if (kind == "register") {
        // Checked before the assignment below, which would otherwise replace the existing
        // password.
        if (m_Accounts.contains(passport)) {
            return Json(R"({"code":"2","msg":"the passport is taken"})");
        }
        m_Accounts[passport] = FieldOf(fields, "pwd");
    } else if (kind == "login") {
        auto found = m_Accounts.find(passport);
        if (found == m_Accounts.end() || found->second != FieldOf(fields, "pwd")) {
            return Json(R"({"code":"3","msg":"wrong passport or password"})");
        }
    } else {
        // A guest is not entered in `m_Accounts`; the same trykey gives the same passport, though
        // with a new uid each time.
        passport = "guest-" + FieldOf(fields, "trykey");
    }
    // Every successful login takes a new uid, even for a known passport. Passport "bob" with uid 7
    // gets the MD5 of "bob7" as its token, and earlier tokens stay valid beside it.
    std::string uid = fmt::format("{}", m_NextId++);
    std::string token = Md5Hex(passport + uid);
    m_Tokens[token] = uid;
    return Json(fmt::format(R"({{"code":"0","obj":{{"uid":{},"token":{},"passport":{}}}}})",
                            Quote(uid), Quote(token), Quote(passport)));
}

ServerResponse SdkStandIns::CheckVersion(const ServerRequest& request, std::string_view channel) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    std::string gv = FieldOf(fields, "gv");
    ServerResponse response;
    std::string signed_ =
        std::string(channel) + m_Settings.productCode + m_Settings.version + gv + m_Settings.vqKey;
    if (!Check(request, {"gv", "sign", "adId", "uuid"}, signed_, response, fields)) {
        return response;
    }
    // Any difference counts, not just a lower version: with "1.2" as the latest, a client at "1.3"
    // is told to go to "1.2". An empty latest version turns this off, and the client's own version
    // is returned with "0".
    bool behind = !m_Settings.latestVersion.empty() && gv != m_Settings.latestVersion;
    return Json(
        fmt::format(R"({{"code":"0","obj":{{"isForceUpdate":{},"forceUpdateUrl":{},"gv":{}}}}})",
                    Quote(behind ? m_Settings.forceUpdate : "0"), Quote(m_Settings.updateUrl),
                    Quote(behind ? m_Settings.latestVersion : gv)));
}

ServerResponse SdkStandIns::RestLogin(const ServerRequest& request, std::string_view channel) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    // The second login step: these two fields carry the uid and token that the account login
    // returned.
    std::string uid = FieldOf(fields, "pport");
    std::string token = FieldOf(fields, "pword");
    ServerResponse response;
    std::string signed_ = std::string(channel) + m_Settings.productCode + m_Settings.version + uid +
                          token + m_Settings.vqKey;
    if (!Check(request,
               {"pport", "pword", "adId", "mac", "device", "sysVersion", "model", "netType",
                "screen", "vqVersion", "sign"},
               signed_, response, fields)) {
        return response;
    }
    auto found = m_Tokens.find(token);
    // The token must belong to this very uid; a valid token sent with another uid is refused.
    if (found == m_Tokens.end() || found->second != uid) {
        return Json(R"({"code":"4","msg":"the account token is not valid"})");
    }
    // Derived from the account token alone, so repeating the request gives the same platform
    // token.
    std::string platformToken = Md5Hex("platform" + token);
    return Json(fmt::format(R"({{"code":"0","obj":{{"uid":{},"token":{},"rzType":"1"}}}})",
                            Quote(uid), Quote(platformToken)));
}

ServerResponse SdkStandIns::CreateOrder(const ServerRequest& request, std::string_view channel) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    ServerResponse response;
    // The signed order is cash, shopId, num, prodNo, which differs from the order of the fields in
    // the form.
    std::string signed_ = std::string(channel) + m_Settings.productCode + m_Settings.version +
                          FieldOf(fields, "cash") + FieldOf(fields, "shopId") +
                          FieldOf(fields, "num") + FieldOf(fields, "prodNo") + m_Settings.vqKey;
    if (!Check(request,
               {"prodNo", "shopId", "num", "cash", "notifyUrl", "metadata", "orderCurrency",
                "orderMoney", "sid", "uid", "passport", "mac", "model", "adUd", "networkInfo",
                "local", "sign", "vtime"},
               signed_, response, fields)) {
        return response;
    }
    StandInOrder order;
    order.orderNo = fmt::format("VQ{}", m_NextId++);
    order.shopId = "shop-" + FieldOf(fields, "shopId");
    order.cash = FieldOf(fields, "cash");
    // Stored without a pay code or result, so a payment query answers "not yet" until a phone
    // action sets one.
    m_Orders.push_back(order);
    return Json(fmt::format(R"({{"code":"0","obj":{{"orderNo":{},"shopId":{}}}}})",
                            Quote(order.orderNo), Quote(order.shopId)));
}

ServerResponse SdkStandIns::QueryPay(const ServerRequest& request, std::string_view channel) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    ServerResponse response;
    std::string signed_ = std::string(channel) + m_Settings.productCode + m_Settings.version +
                          FieldOf(fields, "orderNo") + m_Settings.vqKey;
    if (!Check(request, {"orderNo", "mac", "model", "adId", "networkInfo", "local", "sign"},
               signed_, response, fields)) {
        return response;
    }
    StandInOrder* order = FindOrder(FieldOf(fields, "orderNo"));
    // The empty number is tested as well because `FindOrder` would take it for the newest order.
    if (!order || FieldOf(fields, "orderNo").empty()) {
        return Json(R"({"code":"5","msg":"no such order"})");
    }
    // Success without "obj" means that the payment is still open. Later "obj" is the string "1"
    // for paid or "0" for failed.
    if (order->result.empty()) {
        return Json(R"({"code":"0"})");
    }
    return Json(fmt::format(R"({{"code":"0","obj":{}}})", Quote(order->result)));
}

ServerResponse SdkStandIns::PhoneOrder(const ServerRequest& request, bool android) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    ServerResponse response;
    // Compared before the signature, which is computed with the configured id and key of the phone
    // app.
    if (FieldOf(fields, "appid") != m_Settings.phoneAppID) {
        return Refuse(request.path, "unknown phone appid");
    }
    std::string signed_ = FieldOf(fields, "uuid") + m_Settings.phoneAppID +
                          FieldOf(fields, "vtime") + m_Settings.phoneAppKey + m_Settings.sdkKey;
    Fields expected =
        android
            ? Fields{"uuid",          "token",   "appid",     "platformid", "device", "mac",
                     "channel",       "version", "payuserid", "apporderno", "cash",   "money",
                     "amount",        "payid",   "ext",       "goodsname",  "appsid", "ordertype",
                     "formatObjType", "sign",    "vtime"}
            : Fields{"uuid",      "token",   "appid", "platformid",
                     "vqOrderId", "payInfo", "sign",  "vtime"};
    if (!Check(request, expected, signed_, response, fields)) {
        return response;
    }
    StandInOrder* order = FindOrder(FieldOf(fields, android ? "apporderno" : "vqOrderId"));
    // An empty number is refused here too, so that a pay code is not made for whichever order is
    // newest.
    if (!order || FieldOf(fields, android ? "apporderno" : "vqOrderId").empty()) {
        return Json(R"({"code":"5","msg":"no such order"})");
    }
    if (!android && FieldOf(fields, "payInfo").empty()) {
        return Refuse(request.path, "no payInfo");
    }
    // The counter makes each code new: order "VQ5" with the counter at 6 gets "PAY-VQ5-6". Asking
    // again replaces it, after which the old code is no longer found.
    order->payInfo = fmt::format("PAY-{}-{}", order->orderNo, m_NextId++);
    // A new code starts the payment afresh: an earlier result, scan or expiry of this order is
    // dropped, and the payment query goes back to waiting.
    order->payState = "0";
    order->result.clear();
    order->expired = false;
    // The braces come out as {"code":"0","obj":{"qrInfo":"PAY-VQ5-6"}} for the QR form, with
    // "payInfo" as the name for the phone's.
    return Json(fmt::format(R"({{"code":"0","obj":{{{}:{}}}}})",
                            Quote(android ? "payInfo" : "qrInfo"), Quote(order->payInfo)));
}

ServerResponse SdkStandIns::ScanCheck(const ServerRequest& request) {
    std::lock_guard lock(m_Mutex);
    FormFields fields = ParseForm(request.body);
    ServerResponse response;
    std::string signed_ = FieldOf(fields, "uuid") + m_Settings.phoneAppID +
                          FieldOf(fields, "vtime") + m_Settings.phoneAppKey + m_Settings.sdkKey;
    if (!Check(request, {"uuid", "token", "appid", "platformid", "qrInfo", "sign", "vtime"},
               signed_, response, fields)) {
        return response;
    }
    std::string qrInfo = FieldOf(fields, "qrInfo");
    for (const StandInOrder& order : m_Orders) {
        // Orders that have no pay code yet hold an empty `payInfo`, so without the first test an
        // empty `qrInfo` would match one of them.
        if (!qrInfo.empty() && order.payInfo == qrInfo) {
            // Expiry is reported ahead of the state, even for a code that was already scanned or
            // paid.
            if (order.expired) {
                return Json(R"({"code":"6","msg":"the pay code has expired"})");
            }
            return Json(
                fmt::format(R"({{"code":"0","obj":{{"payState":{}}}}})", Quote(order.payState)));
        }
    }
    return Json(R"({"code":"5","msg":"no such pay code"})");
}

bool SdkStandIns::Scan(std::string_view orderNo) {
    std::lock_guard lock(m_Mutex);
    StandInOrder* order = FindOrder(orderNo);
    if (!order) {
        return false;
    }
    // Marks the code as scanned but leaves `result` alone, so the payment query still waits.
    order->payState = "1";
    return true;
}

bool SdkStandIns::Pay(std::string_view orderNo) {
    std::lock_guard lock(m_Mutex);
    StandInOrder* order = FindOrder(orderNo);
    if (!order) {
        return false;
    }
    // State and result change under one lock, so a client that sees "2" in its scan poll finds the
    // result in its next payment query.
    order->payState = "2";
    order->result = "1";
    return true;
}

bool SdkStandIns::Fail(std::string_view orderNo) {
    std::lock_guard lock(m_Mutex);
    StandInOrder* order = FindOrder(orderNo);
    if (!order) {
        return false;
    }
    // The scan poll hands over to the pay result poll, which reports the failure.
    order->payState = "2";
    order->result = "0";
    return true;
}

bool SdkStandIns::Expire(std::string_view orderNo) {
    std::lock_guard lock(m_Mutex);
    StandInOrder* order = FindOrder(orderNo);
    if (!order) {
        return false;
    }
    // Seen by the scan check alone: the payment query does not look at it. A new pay code for the
    // order clears it.
    order->expired = true;
    return true;
}

// Holds no lock, because each of the four actions takes `m_Mutex` itself and it cannot be locked
// twice by one thread.
ServerResponse SdkStandIns::PhoneControl(const ServerRequest& request) {
    std::string orderNo;
    // The last "order" field counts; without one the number stays empty and the action applies to
    // the newest order.
    for (const auto& [key, value] : ParseForm(request.query)) {
        if (key == "order") {
            orderNo = value;
        }
    }
    // Expiry is the remaining case, which is enough because `Install` routes just four paths here.
    bool done = request.path == "/phone/scan"   ? Scan(orderNo)
                : request.path == "/phone/pay"  ? Pay(orderNo)
                : request.path == "/phone/fail" ? Fail(orderNo)
                                                : Expire(orderNo);
    ServerResponse response;
    // Unlike the service replies, the outcome is in the HTTP status: 404 when no order matched,
    // which includes having no orders at all.
    response.status = done ? 200 : 404;
    response.body = done ? "ok\n" : "no such order\n";
    return response;
}

} // namespace Vantor
