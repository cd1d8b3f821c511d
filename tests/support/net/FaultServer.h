#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/server/LocalServer.h"

namespace Vantor {

/// A loopback content server (HTTP, and HTTPS when asked) over a folder, whose answers go wrong
/// on demand, request by request: cut after some bytes, damaged bytes, a short body, a stall
/// after the headers, a wrong status, an empty 200, a short 206 or a closed connection.
///
/// Rules are looked at in the order they were added; the first that still applies to a request
/// gives its fault. A request that no rule takes is answered as the folder says.
class FaultServer {
public:
    using Match = std::function<bool(const ServerRequest& request)>;

    explicit FaultServer(std::filesystem::path root, bool https = false);
    /// Injects faults into a server that runs already and that the caller keeps.
    explicit FaultServer(LocalServer& server);
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    LocalServer& Server() { return *m_Server; }
    /// The URL of `path`, over HTTPS when the server was made with it.
    std::string Url(std::string_view path = "/") const;

    /// The next requests of `path` (exact, without query), one fault each, in order; none
    /// answers that request as it is. Later requests are answered as they are.
    void Script(std::string path, std::vector<std::optional<ServerFault>> faults);
    /// Every request of `path` (empty: of any path) that `match` accepts gets `fault`, for as
    /// many requests as the fault's `times` says.
    void When(std::string path, Match match, ServerFault fault);
    /// `When` for the ranged requests of `path` whose range starts at `firstByte`.
    void OnRange(std::string path, int64_t firstByte, ServerFault fault);
    /// Every request of `path` gets `fault`.
    void Always(std::string path, ServerFault fault);
    void Clear();

    /// How many requests asked for `path`, and which of them carried which "Range".
    size_t Count(std::string_view path) const;
    std::vector<std::string> Ranges(std::string_view path) const;

private:
    struct Rule {
        std::string path;
        Match match;
        std::optional<ServerFault> fault;
        int times = -1;
    };

    std::optional<ServerFault> Choose(const ServerRequest& request);

    std::unique_ptr<LocalServer> m_Owned;
    LocalServer* m_Server = nullptr;
    bool m_Https = false;
    mutable std::mutex m_Mutex;
    std::vector<Rule> m_Rules;
};

} // namespace Vantor
