#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/server/LocalServer.h"
#include "engine/reflect/JsonValue.h"

namespace Vantor {

/// A stand-in for the translation server of the text collector. It answers the version check,
/// the screenshot check (with a pre-signed upload address on itself: the file put there is kept
/// and served at the address without its query) and the text report. Every query's keys must
/// come in their order and its `verifyKey` must be the digest made with the secret; a report's
/// packet must hold its members in order. A request that fails a check is answered code "1"
/// with the reason.
class TranslationServerStandIn {
public:
    /// The secret that the client signs with; vantor-serve reads it from the environment.
    explicit TranslationServerStandIn(std::string secret) : m_Secret(std::move(secret)) {}

    void Install(LocalServer& server);

    /// Answers the next request to one of the three paths ("versionCheck", "check", "report")
    /// with this code and message instead.
    void RefuseNext(std::string_view request, std::string code, std::string message);

    /// The reports accepted, oldest first.
    std::vector<JsonValue> Reports() const;
    /// The files put, by their address without the query.
    std::map<std::string, std::string> Files() const;
    /// Why the last refused request was refused; empty when none was.
    std::string LastRefusal() const;

    /// The query's pairs in order, decoded.
    static std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);
    /// Empty when the query holds exactly `keys` in order and a valid `verifyKey` last.
    static std::string CheckQuery(std::string_view query, const std::vector<std::string>& keys,
                                  std::string_view secret);
    /// Empty when the packet's members and its entries' members come in their order.
    static std::string CheckPacket(std::string_view body, JsonValue& packet);

private:
    ServerResponse Answer(std::string_view request, const std::string& refusal,
                          const JsonValue& data);

    std::string m_Secret;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::pair<std::string, std::string>> m_Refusals;
    std::vector<JsonValue> m_Reports;
    std::map<std::string, std::string> m_Files;
    std::string m_LastRefusal;
};

} // namespace Vantor
