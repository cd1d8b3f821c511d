#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/net/server/LocalServer.h"
#include "engine/reflect/JsonValue.h"

namespace Vantor {

/// A stand-in for the tool-usage collector at "/log": it takes the posted envelopes, checks
/// their members in order and that their record is JSON inside a text, and keeps each one it
/// accepted. A refused envelope is answered 400 with the reason.
class UsageCollector {
public:
    void Install(LocalServer& server);

    /// The accepted envelopes, oldest first.
    std::vector<JsonValue> Envelopes() const;
    std::string LastRefusal() const;

    /// Empty when the envelope passes; `envelope` holds it parsed.
    static std::string Check(std::string_view body, JsonValue& envelope);

private:
    mutable std::mutex m_Mutex;
    std::vector<JsonValue> m_Envelopes;
    std::string m_LastRefusal;
};

} // namespace Vantor
