#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/net/server/LocalServer.h"
#include "engine/reflect/JsonValue.h"

namespace Vantor {

/// A stand-in for the operator's beacon collector: it takes the JSON records posted to its
/// three addresses ("/_pb.gif" for types 101-103, "/_pe.gif" for 201-202, "/_pg.gif" for
/// 301-302), checks their keys and their order, the type against the address and the device
/// digest "a6", and keeps the records it accepted. A record that fails a check is answered 400
/// with the reason.
class BeaconCollector {
public:
    /// Serves the three addresses on the server.
    void Install(LocalServer& server);

    /// The accepted records, oldest first.
    std::vector<JsonValue> Records() const;
    /// Why the last refused record was refused; empty when none was.
    std::string LastRefusal() const;

    /// The check of one record posted to `path`; empty when it passes.
    static std::string Check(std::string_view path, std::string_view contentType,
                             std::string_view body, JsonValue& record);

private:
    mutable std::mutex m_Mutex;
    std::vector<JsonValue> m_Records;
    std::string m_LastRefusal;
};

} // namespace Vantor
