#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

/// What the server does wrong on purpose, so that downloads can be drilled against each failure.
enum class ServerFaultKind : uint8_t {
    Refuse,      ///< Close the connection without answering.
    Stall,       ///< Hang for a while before answering, or after some of the body.
    Cut,         ///< Announce the whole length, then close after some of the body.
    Corrupt,     ///< Flip the bits of some body bytes.
    IgnoreRange, ///< Answer a ranged request with the whole file and 200.
    ErrorPage,   ///< Answer with an error status and a small HTML page.
    Short,       ///< Send fewer body bytes than asked for, with a length that says so.
    EmptyOk,     ///< Answer 200 with an empty body, whatever was asked for.
};

/// One injected fault. Positions count bytes of the body being sent, whatever range it covers.
struct ServerFault {
    ServerFaultKind kind = ServerFaultKind::Refuse;
    /// `Stall`: after this many body bytes, or before the answer when negative. `Cut` and
    /// `Corrupt`: where the damage starts. `Short`: how many body bytes are sent.
    int64_t atByte = -1;
    /// `Corrupt`: how many bytes are damaged.
    int64_t length = 1;
    /// `Stall`: how long; negative hangs until the server stops.
    int milliseconds = -1;
    /// `ErrorPage`: the status of the answer.
    int status = 503;
    /// How many more requests it applies to; negative: every one.
    int times = -1;

    static ServerFault Refuse() { return {ServerFaultKind::Refuse}; }
    static ServerFault Stall(int milliseconds, int64_t atByte = -1);
    static ServerFault Cut(int64_t atByte);
    static ServerFault Corrupt(int64_t atByte, int64_t length = 1);
    static ServerFault IgnoreRange() { return {ServerFaultKind::IgnoreRange}; }
    static ServerFault ErrorPage(int status = 503);
    /// The answer it would give, status and ranges unchanged, with only its first `bytes` body
    /// bytes: a 206 shorter than its range, or a 200 shorter than the file.
    static ServerFault Short(int64_t bytes);
    static ServerFault EmptyOk() { return {ServerFaultKind::EmptyOk}; }
    /// The same fault, for the next `count` requests only.
    ServerFault Times(int count) const;
};

/// A header as it arrived or as it will be sent.
using HttpHeader = std::pair<std::string, std::string>;

/// One request as the server read it.
struct ServerRequest {
    std::string method;
    /// The request target as sent: path and query.
    std::string target;
    /// The decoded path, without the query.
    std::string path;
    std::string query;
    std::vector<HttpHeader> headers;
    std::string body;
    bool secure = false;

    /// The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// The answer of a handler.
struct ServerResponse {
    int status = 200;
    std::vector<HttpHeader> headers;
    std::string body;
};

/// A small HTTP and HTTPS server on loopback (127.0.0.1) that serves the files of a folder with
/// byte ranges, answers extra paths through handlers, and injects faults per path or for every
/// path.
///
/// Queries are ignored when looking up files, so "/a.pkg?v=12" serves "a.pkg". Requests are
/// answered on threads of the server's own; handlers, the request listener and the log of
/// requests are used from those threads, so what they touch must be safe to share.
///
/// HTTPS uses a certificate authority made at start for this run only: its certificate is
/// written to a temporary folder (`AuthorityFile`), its key is never written anywhere, and both
/// go when the server stops.
class LocalServer {
public:
    struct Options {
        /// The folder served; empty serves no files (handlers only).
        std::filesystem::path root;
        /// 0 picks a free port.
        uint16_t httpPort = 0;
        uint16_t httpsPort = 0;
        bool https = true;
        /// Whether the server's certificate lists its names as subject-alternative names; without
        /// them it names 127.0.0.1 in its common name only, which clients must refuse.
        bool certificateAltNames = true;
        /// Called after each answer with the request and the status sent (0 when refused).
        std::function<void(const ServerRequest& request, int status)> onRequest;
    };

    using Handler = std::function<ServerResponse(const ServerRequest& request)>;
    /// Picks the fault of one request, or none; asked before the faults added by path.
    using FaultChooser = std::function<std::optional<ServerFault>(const ServerRequest& request)>;

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Opens the ports and starts answering; `NetworkError` when a port cannot be opened.
    void Start();
    /// Closes the ports, ends every connection (a stalled one too) and waits for the threads.
    void Stop();
    bool IsRunning() const;

    uint16_t HttpPort() const;
    uint16_t HttpsPort() const;
    /// "http://127.0.0.1:port" + path.
    std::string HttpUrl(std::string_view path = "/") const;
    std::string HttpsUrl(std::string_view path = "/") const;
    /// The PEM file of this run's certificate authority; empty without HTTPS.
    const std::filesystem::path& AuthorityFile() const;
    std::string AuthorityPem() const;

    /// Answers `path` (exact, without query) through `handler` instead of the folder.
    void Handle(std::string path, Handler handler);
    /// Adds a fault for `path` (exact, without query), or for every path when it is empty. A
    /// fault of the path comes before one of every path; within each, the oldest that still
    /// applies.
    void AddFault(std::string path, ServerFault fault);
    void ClearFaults();
    /// Lets `chooser` pick a fault for each request as it arrives (empty: none). It is called on
    /// the server's threads, one request at a time.
    void SetFaultChooser(FaultChooser chooser);

    /// The requests read so far, in order of arrival (the latest few thousand).
    std::vector<ServerRequest> Requests() const;
    /// How many requests asked for `path`.
    size_t RequestCount(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Vantor
