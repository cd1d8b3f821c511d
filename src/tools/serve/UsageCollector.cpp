/*
 * Accepts usage envelopes posted to one route of a local server and keeps those that pass a check
 * of shape and member order. The handler screens method, content type and body in turn, then takes
 * the mutex to store either the reason or the parsed envelope. The getters copy under the same
 * mutex, so callers can read while requests arrive.
 */
#include "tools/serve/UsageCollector.h"

#include "engine/core/Error.h"

namespace Vantor {

std::string UsageCollector::Check(std::string_view body, JsonValue& envelope) {
    try {
        envelope = JsonValue::Parse(body, "envelope");
    } catch (const Error& error) {
        return "not JSON: " + error.Message();
    }
    if (!envelope.IsObject() || envelope.Size() != 5) {
        return "an envelope is an object of five members";
    }
    const char* keys[] = {"sdkVersion", "appKey", "sdkType", "time"};
    auto members = envelope.Members();
    // The keys are compared by position, so the right four names in another order are refused:
    // with "appKey" first, the answer is "member 0 is appKey, not sdkVersion".
    for (size_t i = 0; i < 4; ++i) {
        if (members[i].key != keys[i]) {
            return "member " + std::to_string(i) + " is " + members[i].key + ", not " + keys[i];
        }
    }
    if (!members[3].value.IsInteger()) {
        return "time is no integer";
    }
    const std::string& last = members[4].key;
    if (last != "PAGEVIEW" && last != "LOCATION_POINT_LOG") {
        return "the record's member is " + last;
    }
    if (!members[4].value.IsString()) {
        return "the record is not JSON inside a text";
    }
    // The record is a text that holds JSON of its own, hence a second parse with its own error
    // wording.
    try {
        JsonValue record = JsonValue::Parse(members[4].value.AsString(), "record");
        if (!record.IsObject() || record.Size() == 0 || record.Members()[0].key != "aa") {
            return "the record does not start with aa";
        }
    } catch (const Error& error) {
        return "the record is not JSON: " + error.Message();
    }
    return {};
}

void UsageCollector::Install(LocalServer& server) {
    // The route keeps a pointer to this collector, which must therefore outlive the server's use
    // of it.
    server.Handle("/log", [this](const ServerRequest& request) {
        JsonValue envelope;
        std::string refusal = request.method != "POST" ? "the collector takes a POST"
                              : request.Header("Content-Type").value_or("") != "application/json"
                                  ? "the content type is not application/json"
                                  : Check(request.body, envelope);
        std::lock_guard lock(m_Mutex);
        if (!refusal.empty()) {
            m_LastRefusal = refusal;
            return ServerResponse{400, {}, refusal};
        }
        m_Envelopes.push_back(envelope);
        return ServerResponse{200, {}, ""};
    });
}

std::vector<JsonValue> UsageCollector::Envelopes() const {
    std::lock_guard lock(m_Mutex);
    return m_Envelopes;
}

std::string UsageCollector::LastRefusal() const {
    std::lock_guard lock(m_Mutex);
    return m_LastRefusal;
}

} // namespace Vantor
