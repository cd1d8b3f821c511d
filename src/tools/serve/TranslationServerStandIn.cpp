/*
 * Plays the translation server on a LocalServer: handlers check a request's method, query and
 * signature, then build the JSON reply in one shared function. A screenshot check that passes also
 * registers a further handler, which takes the upload and serves it back. Check functions report
 * by string, where empty means passed and other text is the reason sent to the client. Forced
 * refusals, accepted reports, uploaded files and the last refusal are shared between handlers and
 * accessors under one mutex.
 */
#include "tools/serve/TranslationServerStandIn.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/os/Digest.h"

namespace Vantor {
namespace {

constexpr std::string_view kRoot = "/tr/interface/game/screenshot/";

// Unlike form decoding, a plus sign stays a plus here; only complete %XX escapes are turned into
// bytes.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Encode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // std::isalnum is undefined for negative values, and the shifts below need 0 to 255, so
        // bytes above 127 must be made unsigned first.
        auto byte = static_cast<unsigned char>(c);
        // The slash is kept so that a whole path can be encoded in one call: "/minio/1/a b.jpg"
        // becomes "/minio/1/a%20b.jpg".
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// The digest covers the decoded pairs sorted by key, joined with no separator, then the secret.
// With version=2, areaAlias=x and the secret "s", the hashed text is "areaAlias=xversion=2s". The
// pairs are taken by value, so sorting leaves the caller's order alone.
std::string Sign(std::vector<std::pair<std::string, std::string>> pairs, std::string_view secret) {
    std::sort(pairs.begin(), pairs.end());
    std::string text;
    for (const auto& [key, value] : pairs) {
        text += key + "=" + value;
    }
    text += secret;
    return Digest::Hex(Digest::Md5(text));
}

std::string MemberOrder(const JsonValue& object, const std::vector<std::string_view>& keys,
                        std::string_view what) {
    if (!object.IsObject()) {
        return std::string(what) + " is not an object";
    }
    auto members = object.Members();
    // Comparing the counts first keeps members[i] in range below and also catches extra members at
    // the end.
    if (members.size() != keys.size()) {
        return std::string(what) + " has " + std::to_string(members.size()) + " members, not " +
               std::to_string(keys.size());
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (members[i].key != keys[i]) {
            return std::string(what) + " member " + std::to_string(i) + " is " + members[i].key +
                   ", not " + std::string(keys[i]);
        }
    }
    return {};
}

} // namespace

std::vector<std::pair<std::string, std::string>>
TranslationServerStandIn::ParseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        size_t end = query.find('&');
        std::string_view pair = query.substr(0, end);
        size_t equals = pair.find('=');
        pairs.emplace_back(Decode(pair.substr(0, equals)), equals == std::string_view::npos
                                                               ? std::string()
                                                               : Decode(pair.substr(equals + 1)));
        // With no ampersand left the rest becomes empty and ends the loop; a trailing ampersand
        // does the same, so it adds no pair.
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    }
    return pairs;
}

std::string TranslationServerStandIn::CheckQuery(std::string_view query,
                                                 const std::vector<std::string>& keys,
                                                 std::string_view secret) {
    auto pairs = ParseQuery(query);
    // The extra one is verifyKey. Past this check there is at least one pair, so indexing by key
    // and calling back() are valid even when `keys` is empty.
    if (pairs.size() != keys.size() + 1) {
        return "the query has " + std::to_string(pairs.size()) + " keys, not " +
               std::to_string(keys.size() + 1);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (pairs[i].first != keys[i]) {
            return "query key " + std::to_string(i) + " is " + pairs[i].first + ", not " + keys[i];
        }
    }
    if (pairs.back().first != "verifyKey") {
        return "the query does not end with verifyKey";
    }
    // verifyKey itself is left out of the signed text. Keys must arrive in the listed order, yet
    // the digest uses sorted order, so the two checks are independent.
    std::string expected = Sign({pairs.begin(), pairs.end() - 1}, secret);
    if (pairs.back().second != expected) {
        return "verifyKey does not match";
    }
    return {};
}

// Checks names and order only; apart from textInfo being an array of objects, value types are not
// examined. `packet` is already filled when a later check fails, so use it only after an empty
// result.
std::string TranslationServerStandIn::CheckPacket(std::string_view body, JsonValue& packet) {
    try {
        packet = JsonValue::Parse(body, "report");
    } catch (const Error& error) {
        return "not JSON: " + error.Message();
    }
    std::string order = MemberOrder(
        packet,
        {"areaAlias", "version", "path", "type", "name", "screenshotDate", "url", "textInfo"},
        "the packet");
    if (!order.empty()) {
        return order;
    }
    // The member check above has proved that textInfo exists, so the result of Find can be
    // dereferenced.
    const JsonValue& texts = *packet.Find("textInfo");
    if (!texts.IsArray()) {
        return "textInfo is not an array";
    }
    for (const JsonValue& entry : texts.Items()) {
        order =
            MemberOrder(entry, {"text", "position", "size", "textPath", "textKey", "textTemplate"},
                        "a text entry");
        if (!order.empty()) {
            return order;
        }
    }
    return {};
}

void TranslationServerStandIn::RefuseNext(std::string_view request, std::string code,
                                          std::string message) {
    std::lock_guard lock(m_Mutex);
    // One refusal is held per request name; a second call before it is used replaces the first.
    m_Refusals[std::string(request)] = {std::move(code), std::move(message)};
}

std::vector<JsonValue> TranslationServerStandIn::Reports() const {
    std::lock_guard lock(m_Mutex);
    return m_Reports;
}

std::map<std::string, std::string> TranslationServerStandIn::Files() const {
    std::lock_guard lock(m_Mutex);
    return m_Files;
}

std::string TranslationServerStandIn::LastRefusal() const {
    std::lock_guard lock(m_Mutex);
    return m_LastRefusal;
}

// Builds the reply with HTTP status 200 in each case; success or failure shows only in "code". A
// failed check comes before a forced refusal, which then stays pending until a request of that
// name passes its checks. Forced refusals are not recorded in m_LastRefusal. It locks m_Mutex
// itself, so callers must not hold it.
ServerResponse TranslationServerStandIn::Answer(std::string_view request,
                                                const std::string& refusal, const JsonValue& data) {
    JsonValue reply = JsonValue::Object();
    std::lock_guard lock(m_Mutex);
    auto forced = m_Refusals.find(std::string(request));
    if (!refusal.empty()) {
        m_LastRefusal = refusal;
        reply.Set("code", "1");
        reply.Set("msg", refusal);
    } else if (forced != m_Refusals.end()) {
        reply.Set("code", forced->second.first);
        reply.Set("msg", forced->second.second);
        m_Refusals.erase(forced);
    } else {
        reply.Set("code", "0");
        reply.Set("msg", "");
        reply.Set("data", data);
    }
    return {200, {{"Content-Type", "application/json"}}, reply.Write()};
}

void TranslationServerStandIn::Install(LocalServer& server) {
    std::string root(kRoot);
    // The handlers capture `this`, and the next one the server too, so both objects must outlive
    // their use.
    server.Handle(root + "versionCheck", [this](const ServerRequest& request) {
        std::string refusal = request.method != "GET"
                                  ? "the version check is a GET"
                                  : CheckQuery(request.query, {"areaAlias", "version"}, m_Secret);
        return Answer("versionCheck", refusal, JsonValue());
    });
    server.Handle(root + "check", [this, &server](const ServerRequest& request) {
        std::string refusal =
            request.method != "GET"
                ? "the screenshot check is a GET"
                : CheckQuery(request.query, {"areaAlias", "version", "path", "type", "name"},
                             m_Secret);
        if (!refusal.empty()) {
            return Answer("check", refusal, JsonValue());
        }
        auto pairs = ParseQuery(request.query);
        // CheckQuery has fixed the order, so index 1 is the version and index 4 the name: version
        // 7 and name a.jpg give "/minio/7/a.jpg".
        std::string path = "/minio/" + pairs[1].second + "/" + pairs[4].second;
        // The signature only makes the address look like object storage's; the stored file is
        // found by its path alone.
        std::string signature = Digest::Hex(Digest::Md5(path + m_Secret)).substr(0, 16);
        std::string base =
            server.HttpsPort() != 0 ? server.HttpsUrl(Encode(path)) : server.HttpUrl(Encode(path));
        std::string url = base + "?X-Signature=" + signature;
        // The encoded address without its query is the key in m_Files, so Files() lists full URLs,
        // not paths.
        std::string plain = base;
        // `plain` and `signature` are captured by copy because this handler runs after the
        // enclosing call has returned.
        server.Handle(path, [this, plain, signature](const ServerRequest& object) {
            std::lock_guard lock(m_Mutex);
            if (object.method == "PUT") {
                if (object.query != "X-Signature=" + signature) {
                    return ServerResponse{403, {}, "bad signature"};
                }
                m_Files[plain] = object.body;
                return ServerResponse{200, {}, ""};
            }
            // Any method other than PUT reads the file, and needs no signature.
            auto file = m_Files.find(plain);
            if (file == m_Files.end()) {
                return ServerResponse{404, {}, "no such file"};
            }
            return ServerResponse{200, {{"Content-Type", "image/jpeg"}}, file->second};
        });
        return Answer("check", {}, JsonValue(url));
    });
    server.Handle(root + "report", [this](const ServerRequest& request) {
        JsonValue packet;
        // The report's query carries verifyKey alone, so its expected value is the MD5 of just the
        // secret.
        std::string refusal = request.method != "PUT" ? "the report is a PUT"
                                                      : CheckQuery(request.query, {}, m_Secret);
        if (refusal.empty()) {
            refusal = CheckPacket(request.body, packet);
        }
        ServerResponse response = Answer("report", refusal, JsonValue());
        // The reply is read back because Answer may have applied a forced refusal that `refusal`
        // does not show; such a report must not be kept. The lock is taken only after Answer has
        // returned, since std::mutex cannot be locked twice by one thread.
        if (JsonValue::Parse(response.body)["code"].AsString() == "0") {
            std::lock_guard lock(m_Mutex);
            m_Reports.push_back(packet);
        }
        return response;
    });
}

} // namespace Vantor
