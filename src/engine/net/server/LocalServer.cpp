/*
 * Runs an HTTP and, if asked, HTTPS server on the loopback address that can spoil its answers on
 * demand. Start opens the listeners and a thread that accepts; each connection gets its own
 * thread, which loops over reading a request, recording it, picking a fault, building an answer
 * and sending it. Handlers go before files from the root folder. One mutex guards the handlers,
 * faults, log and connection list that these threads share with the caller. Stop wakes the threads
 * through a pipe, a condition variable and socket shutdowns, and joins them before it frees what
 * they use.
 */
#include "engine/net/server/LocalServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/HttpStatus.h"
#include "engine/core/Number.h"
#include "engine/net/server/Channel.h"
#include "engine/net/server/ThrowawayTls.h"

namespace Vantor {

// A negative `atByte` stalls before the head is sent, any other value after that many body bytes.
// Negative `milliseconds` hold the answer until the server stops.
ServerFault ServerFault::Stall(int milliseconds, int64_t atByte) {
    ServerFault fault{ServerFaultKind::Stall};
    fault.milliseconds = milliseconds;
    fault.atByte = atByte;
    return fault;
}

// The head still announces the full length, so the client sees the connection end after `atByte`
// body bytes. A value at or past the end of the body cuts nothing.
ServerFault ServerFault::Cut(int64_t atByte) {
    ServerFault fault{ServerFaultKind::Cut};
    fault.atByte = atByte;
    return fault;
}

// Inverts the bits of `length` body bytes from `atByte` on; the status and the announced length
// stay as they were.
ServerFault ServerFault::Corrupt(int64_t atByte, int64_t length) {
    ServerFault fault{ServerFaultKind::Corrupt};
    fault.atByte = atByte;
    fault.length = length;
    return fault;
}

ServerFault ServerFault::ErrorPage(int status) {
    ServerFault fault{ServerFaultKind::ErrorPage};
    fault.status = status;
    return fault;
}

// The size to keep travels in `atByte`. Unlike a cut, this lowers Content-Length too, so the
// client gets a well-formed but smaller body.
ServerFault ServerFault::Short(int64_t bytes) {
    ServerFault fault{ServerFaultKind::Short};
    fault.atByte = bytes;
    return fault;
}

// Returns a changed copy, so it can follow one of the makers above in a chain; TakeFault does the
// counting.
ServerFault ServerFault::Times(int count) const {
    ServerFault fault = *this;
    fault.times = count;
    return fault;
}

namespace {

// Also bounds the size and trailer lines of a chunked body. The test comes before each read, so
// the buffer can pass the limit by one read.
constexpr size_t MaxHeadSize = 64 * 1024;
constexpr size_t MaxBodySize = 64 * 1024 * 1024;
// Further requests push the oldest out of the log, while the counts per path go on.
constexpr size_t MaxLoggedRequests = 4096;
// Bounds the scratch buffer of SendBody and the size of one write.
constexpr int64_t BodyPiece = 256 * 1024;

// Works on ASCII alone, without the locale that tolower would consult.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

/// A decimal count without sign, or none.
std::optional<int64_t> ParseCount(std::string_view text) {
    // Eighteen digits give at most 999999999999999999, which fits in int64_t, so the loop below
    // cannot overflow.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

/// The path with its %XX escapes decoded; none for a broken escape or a NUL.
std::optional<std::string> DecodePath(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '%') {
            // Both digits must lie inside the path: for "%41" at i = 0, 2 < 3 holds and 4 * 16 + 1
            // = 65 gives 'A', while "%4" is refused.
            int high = i + 2 < path.size() ? HexDigitValue(path[i + 1]) : -1;
            int low = high >= 0 ? HexDigitValue(path[i + 2]) : -1;
            if (low < 0) {
                return std::nullopt;
            }
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // Tested after decoding, so that %00 is caught too; a NUL would end the path early in the
        // system calls.
        if (c == '\0') {
            return std::nullopt;
        }
        decoded += c;
    }
    return decoded;
}

// An unknown status still gets a word, so the status line is not left without a phrase.
std::string_view Reason(int status) {
    std::string_view phrase = HttpReasonPhrase(status);
    return phrase.empty() ? std::string_view("Status") : phrase;
}

std::string ErrorPageBody(int status) {
    return Format("<!DOCTYPE html>\n<html><head><title>{0} {1}</title></head>"
                  "<body><h1>{0} {1}</h1></body></html>\n",
                  status, Reason(status));
}

std::string ContentTypeOf(const std::filesystem::path& path) {
    static const std::unordered_map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".json", "application/json"},
        {".lua", "text/plain; charset=utf-8"},
        {".xml", "application/xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".zip", "application/zip"},
    };
    // Lowered because the keys are lower case: "A.PNG" is looked up as ".png".
    std::string extension = path.extension().string();
    for (char& c : extension) {
        c = AsciiLower(c);
    }
    auto found = types.find(extension);
    return found == types.end() ? "application/octet-stream" : found->second;
}

/// One "Range" header against a body of `size` bytes.
struct RangeAsked {
    // `None` also stands for a header that is malformed or asks for several ranges. `first` and
    // `last` are both inclusive and are set only for `Satisfiable`.
    enum Kind { None, Satisfiable, Unsatisfiable } kind = None;
    int64_t first = 0;
    int64_t last = 0;
};

/// Only single byte ranges are honoured; anything else is answered with the whole body, which a
/// server may always do.
RangeAsked ParseRange(std::string_view header, int64_t size) {
    RangeAsked range;
    header = Trim(header);
    constexpr std::string_view unit = "bytes=";
    if (header.substr(0, unit.size()) != unit) {
        return range;
    }
    std::string_view spec = Trim(header.substr(unit.size()));
    size_t dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos) {
        return range;
    }
    std::string_view firstText = Trim(spec.substr(0, dash));
    std::string_view lastText = Trim(spec.substr(dash + 1));
    // A suffix range counts from the end: "bytes=-200" of 1000 bytes gives 800 to 999. A suffix
    // longer than the body gives the whole body.
    if (firstText.empty()) {
        std::optional<int64_t> suffix = ParseCount(lastText);
        if (!suffix) {
            return range;
        }
        if (*suffix == 0 || size == 0) {
            range.kind = RangeAsked::Unsatisfiable;
            return range;
        }
        range.kind = RangeAsked::Satisfiable;
        range.first = std::max<int64_t>(0, size - *suffix);
        range.last = size - 1;
        return range;
    }
    std::optional<int64_t> first = ParseCount(firstText);
    // An open end runs to the last byte: "bytes=900-" of 1000 bytes gives 900 to 999. For an empty
    // body this is -1, but the test of `first` against `size` returns before it is used.
    std::optional<int64_t> last =
        lastText.empty() ? std::optional<int64_t>(size - 1) : ParseCount(lastText);
    if (!first || !last) {
        return range;
    }
    if (*first >= size) {
        range.kind = RangeAsked::Unsatisfiable;
        return range;
    }
    // A reversed range such as "bytes=5-2" is malformed rather than unsatisfiable, so it gets the
    // whole body and not a 416.
    if (*last < *first) {
        return range;
    }
    range.kind = RangeAsked::Satisfiable;
    range.first = *first;
    range.last = std::min(*last, size - 1);
    return range;
}

/// What a response sends after its head: text, or a stretch of an open file.
struct Body {
    // Sent only while `file` is negative; `offset` and `length` describe a stretch of the file.
    std::string text;
    int file = -1;
    int64_t offset = 0;
    int64_t length = 0;

    Body() = default;
    // Takes the descriptor and leaves -1 behind, so that one Body alone closes it. Declaring this
    // constructor also rules out copies, which would close the file twice.
    Body(Body&& other) noexcept
        : text(std::move(other.text))
        , file(std::exchange(other.file, -1))
        , offset(other.offset)
        , length(other.length) {}
    Body& operator=(Body&&) = delete;
    ~Body() {
        if (file >= 0) {
            close(file);
        }
    }
    // This becomes the Content-Length, and an open file takes precedence over any text.
    int64_t Size() const { return file >= 0 ? length : static_cast<int64_t>(text.size()); }
};

// Can be moved but not copied, because of its Body. Send adds Content-Length and Connection
// itself, so `headers` should not hold them.
struct Answer {
    int status = 200;
    std::vector<HttpHeader> headers;
    Body body;
};

/// What reading a request gave: a request, a reason to answer with an error and close, or the end
/// of the connection.
struct ReadOutcome {
    // When this is empty, `errorStatus` decides: 0 ends the connection silently, anything else is
    // sent as an error page first.
    std::optional<ServerRequest> request;
    int errorStatus = 0;
    bool keepAlive = true;
};

} // namespace

// Shared by the caller, the acceptor and the connection threads. `mutex` guards `stopping`,
// `connections` with their `fd`, and the members from `handlers` on. The listeners, `tls`, `root`
// and `options` are set before the acceptor starts and stay unchanged until the threads are
// joined, so those threads read them without it. `running` is used without the mutex, so Start and
// Stop must not overlap.
struct LocalServer::State {
    struct Connection {
        // Set to -1 under the mutex once closed, so that Stop cannot shut down a number the system
        // has since given to something else.
        int fd = -1;
        std::thread thread;
        std::atomic<bool> finished = false;
    };

    Options options;
    std::filesystem::path root;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool running = false;
    bool stopping = false;
    int httpListener = -1;
    int httpsListener = -1;
    uint16_t httpPort = 0;
    uint16_t httpsPort = 0;
    // The acceptor polls the read end beside the listeners; a byte written to the other end breaks
    // its endless wait.
    int wakePipe[2] = {-1, -1};
    std::unique_ptr<ThrowawayTls> tls;
    std::filesystem::path tempFolder;
    std::filesystem::path authorityFile;
    std::thread acceptor;
    // Held by pointer, because each thread keeps a reference to its Connection while the list
    // changes around it.
    std::list<std::unique_ptr<Connection>> connections;

    std::unordered_map<std::string, Handler> handlers;
    // Kept in the order of adding, as the first match wins. An empty path matches any request, and
    // spent entries stay until ClearFaults.
    std::vector<std::pair<std::string, ServerFault>> faults;
    FaultChooser chooser;
    std::deque<ServerRequest> requests;
    std::unordered_map<std::string, size_t> counts;

    void AcceptLoop();
    void Serve(Connection& connection, bool secure);
    void Converse(Channel& channel, bool secure);
    // `pending` outlives a single call: bytes read beyond one request are the start of the next.
    ReadOutcome ReadRequest(Channel& channel, std::string& pending, bool secure);
    // On false, `status` is the error to answer with, or 0 to close without an answer.
    bool ReadBody(Channel& channel, std::string& pending, ServerRequest& request, int& status);
    std::optional<ServerFault> TakeFault(const ServerRequest& request);
    void Record(const ServerRequest& request);
    Answer Respond(const ServerRequest& request, const std::optional<ServerFault>& fault);
    Answer ServeFile(const ServerRequest& request, const std::optional<ServerFault>& fault);
    bool Send(Channel& channel, const ServerRequest& request, Answer& answer,
              const std::optional<ServerFault>& fault, bool keepAlive);
    bool SendBody(Channel& channel, const Body& body, const std::optional<ServerFault>& fault);
    /// Waits; false when the server is stopping.
    bool Wait(int milliseconds);
    void Notify(const ServerRequest& request, int status);
};

namespace {

// Binds to loopback, so the port is not reachable from other machines. Port 0 lets the system
// choose, and `boundPort` gets the real number from getsockname. The caller owns the returned
// descriptor.
int Listen(uint16_t port, uint16_t& boundPort) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw NetworkError(Format("Could not open a socket: {}", std::strerror(errno)));
    }
    int yes = 1;
    // Lets a restarted server bind the same port while old connections linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(fd, 128) != 0) {
        // Saved first, because close may overwrite errno.
        int error = errno;
        close(fd);
        throw NetworkError(
            Format("Could not listen on 127.0.0.1:{}: {}", port, std::strerror(error)));
    }
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    boundPort = ntohs(address.sin_port);
    return fd;
}

// mkdtemp replaces the X characters in place, so `pattern` holds the real name afterwards.
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-serve-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw IOError(Format("Could not make a temporary folder: {}", std::strerror(errno)));
    }
    return pattern;
}

} // namespace

LocalServer::LocalServer(Options options) : m_State(std::make_unique<State>()) {
    m_State->options = std::move(options);
}

// The threads hold references into the state, so they must be joined before it is destroyed.
LocalServer::~LocalServer() {
    Stop();
}

// Does nothing while running. The listeners, the certificate and the pipe must be ready before the
// acceptor starts, since it uses them without a lock. A failure in setting them up throws, with
// the server stopped again.
void LocalServer::Start() {
    State& state = *m_State;
    if (state.running) {
        return;
    }
    if (!state.options.root.empty()) {
        std::error_code error;
        // Resolved to an absolute path without links, because ServeFile compares its segments with
        // those of a resolved file.
        state.root = std::filesystem::canonical(state.options.root, error);
        if (error || !std::filesystem::is_directory(state.root)) {
            throw IOError(Format("Cannot serve {}: not a folder", state.options.root.string()));
        }
    }
    try {
        state.httpListener = Listen(state.options.httpPort, state.httpPort);
        if (state.options.https) {
            state.tls = std::make_unique<ThrowawayTls>(state.options.certificateAltNames);
            state.tempFolder = MakeTempFolder();
            state.authorityFile = state.tempFolder / "authority.pem";
            std::ofstream out(state.authorityFile, std::ios::binary);
            out << state.tls->AuthorityPem();
            // Flushed here so that a failed write shows now and not when a client tries to load
            // the file.
            if (!out.flush()) {
                throw IOError(Format("Could not write {}", state.authorityFile.string()));
            }
            state.httpsListener = Listen(state.options.httpsPort, state.httpsPort);
        }
        if (pipe2(state.wakePipe, O_CLOEXEC) != 0) {
            throw NetworkError(Format("Could not make a pipe: {}", std::strerror(errno)));
        }
    } catch (...) {
        // Stop returns at once unless `running` is set, so it is set here to have the descriptors
        // and the folder made so far released.
        state.running = true;
        Stop();
        throw;
    }
    state.running = true;
    state.stopping = false;
    // Writing to a socket that the client has closed must fail, not kill the process; threads
    // started from the acceptor inherit the mask.
    sigset_t mask;
    sigset_t previous;
    sigemptyset(&mask);
    sigaddset(&mask, SIGPIPE);
    // This also covers sendfile, which has no flag like the MSG_NOSIGNAL that send takes.
    pthread_sigmask(SIG_BLOCK, &mask, &previous);
    state.acceptor = std::thread([&state] { state.AcceptLoop(); });
    // The caller's thread gets its own mask back, while the acceptor keeps the one it was started
    // with.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// The order matters: raise `stopping`, wake whoever waits, join the acceptor, join the
// connections, and only then close the shared descriptors and free `tls`. A second call does
// nothing. It must not be called from a handler, chooser or callback, as it would wait for the
// very thread it runs on.
void LocalServer::Stop() {
    State& state = *m_State;
    if (!state.running) {
        return;
    }
    {
        std::lock_guard lock(state.mutex);
        // Set under the mutex, so that a thread entering Wait either sees it or is already waiting
        // when notify_all comes.
        state.stopping = true;
        for (auto& connection : state.connections) {
            if (connection->fd >= 0) {
                // Makes blocked reads and writes return, yet leaves the descriptor open for Serve
                // to close.
                shutdown(connection->fd, SHUT_RDWR);
            }
        }
    }
    state.wake.notify_all();
    if (state.wakePipe[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t written = write(state.wakePipe[1], &byte, 1);
    }
    if (state.acceptor.joinable()) {
        state.acceptor.join();
    }
    // The acceptor has stopped adding connections; end and wait for the ones left.
    std::list<std::unique_ptr<State::Connection>> connections;
    {
        std::lock_guard lock(state.mutex);
        // Taken out of the shared state so that the joins below run without the mutex, which Serve
        // needs in order to finish.
        connections.swap(state.connections);
        for (auto& connection : connections) {
            if (connection->fd >= 0) {
                shutdown(connection->fd, SHUT_RDWR);
            }
        }
    }
    for (auto& connection : connections) {
        connection->thread.join();
    }
    for (int* fd :
         {&state.httpListener, &state.httpsListener, &state.wakePipe[0], &state.wakePipe[1]}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    if (!state.tempFolder.empty()) {
        // A failed removal is ignored, because the destructor comes through here and must not
        // throw.
        std::error_code ignored;
        std::filesystem::remove_all(state.tempFolder, ignored);
        state.tempFolder.clear();
    }
    state.authorityFile.clear();
    // The connection threads use this in Serve, so it has to outlive the joins above.
    state.tls.reset();
    state.running = false;
}

bool LocalServer::IsRunning() const {
    return m_State->running;
}

// The port really bound, also when the options asked for 0. It is 0 before the first Start.
uint16_t LocalServer::HttpPort() const {
    return m_State->httpPort;
}

uint16_t LocalServer::HttpsPort() const {
    return m_State->httpsPort;
}

// `path` follows the port directly, so it must begin with '/' and already be escaped.
std::string LocalServer::HttpUrl(std::string_view path) const {
    return Format("http://127.0.0.1:{}{}", m_State->httpPort, path);
}

std::string LocalServer::HttpsUrl(std::string_view path) const {
    return Format("https://127.0.0.1:{}{}", m_State->httpsPort, path);
}

// Empty unless the server runs with HTTPS. The reference leads to the server's own member, which
// Stop clears when it deletes the file.
const std::filesystem::path& LocalServer::AuthorityFile() const {
    return m_State->authorityFile;
}

std::string LocalServer::AuthorityPem() const {
    return m_State->tls ? m_State->tls->AuthorityPem() : std::string();
}

// Replaces an earlier handler for the same path. The path is compared with the decoded request
// path without its query, so register "/a b" and not "/a%20b".
void LocalServer::Handle(std::string path, Handler handler) {
    std::lock_guard lock(m_State->mutex);
    m_State->handlers[std::move(path)] = std::move(handler);
}

// Works while the server runs. Of several faults for one path, the one added first applies until
// its `times` are spent.
void LocalServer::AddFault(std::string path, ServerFault fault) {
    std::lock_guard lock(m_State->mutex);
    m_State->faults.emplace_back(std::move(path), fault);
}

void LocalServer::ClearFaults() {
    std::lock_guard lock(m_State->mutex);
    m_State->faults.clear();
}

// An empty chooser turns choosing off. The chooser runs with the mutex held, so it must not call
// methods that lock, such as Requests.
void LocalServer::SetFaultChooser(FaultChooser chooser) {
    std::lock_guard lock(m_State->mutex);
    m_State->chooser = std::move(chooser);
}

// A copy, oldest first, so the caller can walk through it while new requests arrive.
std::vector<ServerRequest> LocalServer::Requests() const {
    std::lock_guard lock(m_State->mutex);
    return {m_State->requests.begin(), m_State->requests.end()};
}

// Includes requests that have dropped out of the log and those refused by a fault, but not those
// that failed before they were completely read.
size_t LocalServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(m_State->mutex);
    auto found = m_State->counts.find(std::string(path));
    return found == m_State->counts.end() ? 0 : found->second;
}

// The first match wins. A header that is present but empty gives an empty string, not none.
std::optional<std::string> ServerRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Waits without a timeout for a connection or for the wake pipe. Until Stop has joined this
// thread, it is the one that adds to `connections` and erases from it.
void LocalServer::State::AcceptLoop() {
    while (true) {
        pollfd watched[3] = {
            {wakePipe[0], POLLIN, 0}, {httpListener, POLLIN, 0}, {httpsListener, POLLIN, 0}};
        // Without HTTPS the third entry holds -1 and is left out.
        int count = httpsListener >= 0 ? 3 : 2;
        if (poll(watched, static_cast<nfds_t>(count), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Tested before the listeners, so a stop wins over connections that arrive at the same
        // moment.
        if (watched[0].revents != 0) {
            return;
        }
        for (int i = 1; i < count; ++i) {
            if ((watched[i].revents & POLLIN) == 0) {
                continue;
            }
            int fd = accept4(watched[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            int yes = 1;
            // The head and the body go out in separate writes, which Nagle's algorithm could
            // otherwise hold back.
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            std::lock_guard lock(mutex);
            // Reap the connections that have ended, so that a long run does not pile up threads.
            for (auto it = connections.begin(); it != connections.end();) {
                // Serve sets `finished` in its last locked block. Seen here under the same mutex,
                // it means the thread no longer needs the mutex, so joining while holding it
                // cannot deadlock.
                if ((*it)->finished) {
                    (*it)->thread.join();
                    it = connections.erase(it);
                } else {
                    ++it;
                }
            }
            // Stop may have gone through the list since poll returned; a connection added now
            // would miss its shutdown.
            if (stopping) {
                close(fd);
                return;
            }
            auto connection = std::make_unique<Connection>();
            connection->fd = fd;
            // Index 2 is the HTTPS listener in `watched`.
            bool secure = i == 2;
            Connection& added = *connection;
            connections.push_back(std::move(connection));
            // Started under the mutex, so Serve cannot mark the connection finished before
            // `thread` is assigned.
            added.thread = std::thread([this, &added, secure] { Serve(added, secure); });
        }
    }
}

namespace {

/// The faults that change what the answer says: fewer body bytes, or none.
void TrimBody(Answer& answer, const std::optional<ServerFault>& fault) {
    // Runs before Send, so Content-Length announces the reduced size: with 1000 bytes and `atByte`
    // 300, it says 300 and 300 are sent.
    if (fault && fault->kind == ServerFaultKind::Short) {
        int64_t kept = std::clamp<int64_t>(fault->atByte, 0, answer.body.Size());
        // `length` counts for a file and the text for everything else; both are cut, so it does
        // not matter which one is in use.
        answer.body.length = std::min(answer.body.length, kept);
        if (answer.body.text.size() > static_cast<size_t>(kept)) {
            answer.body.text.resize(static_cast<size_t>(kept));
        }
    }
    if (fault && fault->kind == ServerFaultKind::EmptyOk) {
        answer.status = 200;
        // A 200 answer stands for the whole body, so a Content-Range left over from a 206 would
        // contradict it.
        std::erase_if(answer.headers, [](const HttpHeader& header) {
            return EqualsIgnoringCase(header.first, "Content-Range");
        });
        answer.body.text.clear();
        answer.body.length = 0;
    }
}

} // namespace

// The whole life of a connection thread. Without a channel it goes straight to the cleanup, which
// must run either way, because Stop and the acceptor rely on `fd` and `finished`.
void LocalServer::State::Serve(Connection& connection, bool secure) {
    std::unique_ptr<Channel> channel =
        secure ? tls->Accept(connection.fd) : MakePlainChannel(connection.fd);
    if (channel) {
        Converse(*channel, secure);
        // Destroyed while the descriptor it uses is still open.
        channel.reset();
    }
    std::lock_guard lock(mutex);
    close(connection.fd);
    connection.fd = -1;
    connection.finished = true;
}

// Handles requests one after another until the client ends, a close is agreed, a send fails or a
// fault drops the connection. `pending` lives here so that pipelined requests survive from one
// round to the next. A request that could not be read is neither recorded nor passed to Notify.
void LocalServer::State::Converse(Channel& channel, bool secure) {
    std::string pending;
    while (true) {
        ReadOutcome outcome = ReadRequest(channel, pending, secure);
        if (!outcome.request) {
            if (outcome.errorStatus != 0) {
                Answer answer;
                answer.status = outcome.errorStatus;
                answer.body.text = ErrorPageBody(outcome.errorStatus);
                ServerRequest none;
                // An empty request will do: Send looks only at its method, to leave out the body
                // for HEAD.
                Send(channel, none, answer, std::nullopt, false);
                channel.Finish();
            }
            return;
        }
        const ServerRequest& request = *outcome.request;
        Record(request);
        std::optional<ServerFault> fault = TakeFault(request);
        // Returning without a word lets Serve close the socket. The callback gets status 0, as no
        // answer was given.
        if (fault && fault->kind == ServerFaultKind::Refuse) {
            Notify(request, 0);
            return;
        }
        Answer answer = Respond(request, fault);
        // Must come before Notify, since EmptyOk also changes the status that is reported.
        TrimBody(answer, fault);
        Notify(request, answer.status);
        if (!Send(channel, request, answer, fault, outcome.keepAlive)) {
            return;
        }
        if (!outcome.keepAlive) {
            channel.Finish();
            return;
        }
    }
}

// Reads up to the blank line that ends the head, cuts the head off `pending`, parses it and lets
// ReadBody take the body. What remains in `pending` belongs to the next request.
ReadOutcome LocalServer::State::ReadRequest(Channel& channel, std::string& pending, bool secure) {
    ReadOutcome outcome;
    size_t headEnd;
    char buffer[16 * 1024];
    while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        if (pending.size() > MaxHeadSize) {
            outcome.errorStatus = 431;
            return outcome;
        }
        size_t got = channel.Read(buffer, sizeof(buffer));
        // Ends without an answer even in the middle of a head, because `errorStatus` is still 0.
        if (got == 0) {
            return outcome;
        }
        pending.append(buffer, got);
    }
    std::string head = pending.substr(0, headEnd);
    pending.erase(0, headEnd + 4);

    // Preset so that the early returns while parsing answer 400; it goes back to 0 once the
    // request is complete.
    outcome.errorStatus = 400;
    ServerRequest request;
    request.secure = secure;
    size_t lineEnd = head.find("\r\n");
    std::string_view line = std::string_view(head).substr(0, lineEnd);
    size_t firstSpace = line.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search finds nothing either.
    size_t secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) {
        return outcome;
    }
    request.method = line.substr(0, firstSpace);
    request.target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    std::string_view version = line.substr(secondSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        return outcome;
    }
    std::string_view target = request.target;
    if (size_t schemeEnd = target.find("://"); schemeEnd != std::string_view::npos) {
        // An absolute target: keep its path.
        size_t pathStart = target.find('/', schemeEnd + 3);
        target = pathStart == std::string_view::npos ? "/" : target.substr(pathStart);
    }
    size_t question = target.find('?');
    // Split at '?' before decoding, so an escaped %3F stays part of the path. The query is kept as
    // it was sent.
    std::optional<std::string> path = DecodePath(target.substr(0, question));
    if (!path || path->empty() || path->front() != '/') {
        return outcome;
    }
    request.path = std::move(*path);
    if (question != std::string_view::npos) {
        request.query = target.substr(question + 1);
    }
    // `head` was cut before its final line break, so a request line alone leaves no fields and the
    // last field runs to the end.
    size_t position = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (position < head.size()) {
        size_t end = head.find("\r\n", position);
        if (end == std::string::npos) {
            end = head.size();
        }
        std::string_view field = std::string_view(head).substr(position, end - position);
        position = end + 2;
        // Refuses a field without a name or colon, and a folded line that begins with a space or
        // tab. An empty field has no colon, so front() is not reached for it.
        size_t colon = field.find(':');
        if (colon == 0 || colon == std::string_view::npos || field.front() == ' ' ||
            field.front() == '\t') {
            return outcome;
        }
        request.headers.emplace_back(std::string(field.substr(0, colon)),
                                     std::string(Trim(field.substr(colon + 1))));
    }
    std::optional<std::string> connection = request.Header("Connection");
    bool closeAsked = connection && EqualsIgnoringCase(*connection, "close");
    bool keepAliveAsked = connection && EqualsIgnoringCase(*connection, "keep-alive");
    // HTTP/1.1 stays open unless told to close, while 1.0 closes unless asked to stay open.
    outcome.keepAlive = version == "HTTP/1.1" ? !closeAsked : keepAliveAsked;

    int status = 0;
    if (!ReadBody(channel, pending, request, status)) {
        outcome.errorStatus = status;
        return outcome;
    }
    outcome.errorStatus = 0;
    outcome.request = std::move(request);
    return outcome;
}

// Takes the body by Content-Length or by chunks, first from `pending` and then from the channel;
// surplus bytes stay in `pending`. With neither header the body is empty.
bool LocalServer::State::ReadBody(Channel& channel, std::string& pending, ServerRequest& request,
                                  int& status) {
    char buffer[64 * 1024];
    // Makes `pending` hold at least `wanted` bytes, perhaps more; false if the stream ends first.
    auto fill = [&](size_t wanted) {
        while (pending.size() < wanted) {
            size_t got = channel.Read(buffer, sizeof(buffer));
            if (got == 0) {
                return false;
            }
            pending.append(buffer, got);
        }
        return true;
    };
    auto line = [&]() -> std::optional<std::string> {
        size_t end;
        while ((end = pending.find("\r\n")) == std::string::npos) {
            // Asking for one byte more than is there forces at least one read.
            if (pending.size() > MaxHeadSize || !fill(pending.size() + 1)) {
                return std::nullopt;
            }
        }
        std::string text = pending.substr(0, end);
        pending.erase(0, end + 2);
        return text;
    };

    std::optional<std::string> encoding = request.Header("Transfer-Encoding");
    std::optional<std::string> lengthText = request.Header("Content-Length");
    bool chunked = encoding && EqualsIgnoringCase(Trim(*encoding), "chunked");
    if (encoding && !chunked) {
        status = 501;
        return false;
    }
    // A missing header counts as 0, while a malformed one gives none and is refused below.
    std::optional<int64_t> length = lengthText ? ParseCount(Trim(*lengthText)) : 0;
    if (!length && !chunked) {
        status = 400;
        return false;
    }
    // Refused from the header alone, before the rest of the body is waited for.
    if (!chunked && static_cast<size_t>(*length) > MaxBodySize) {
        status = 413;
        return false;
    }
    std::optional<std::string> expect = request.Header("Expect");
    // Such a client may hold its body back until told to go on, so waiting silently could stall
    // both sides. A failed write leaves `status` at 0, and the connection closes without an error
    // page.
    if (expect && EqualsIgnoringCase(*expect, "100-continue") && (chunked || *length > 0)) {
        if (!channel.Write(std::string("HTTP/1.1 100 Continue\r\n\r\n"))) {
            return false;
        }
    }
    // From here on a failure means a malformed or cut-off body, unless a case below sets something
    // else.
    status = 400;
    if (!chunked) {
        if (!fill(static_cast<size_t>(*length))) {
            return false;
        }
        request.body = pending.substr(0, static_cast<size_t>(*length));
        pending.erase(0, static_cast<size_t>(*length));
        return true;
    }
    while (true) {
        std::optional<std::string> sizeLine = line();
        if (!sizeLine) {
            return false;
        }
        // Extensions after ';' are dropped: "1A;x=y" leaves "1A", which gives 1 * 16 + 10 = 26
        // bytes.
        std::string_view sizeText =
            Trim(std::string_view(*sizeLine).substr(0, sizeLine->find(';')));
        size_t size = 0;
        // Eight hex digits at most, so `size` cannot overflow.
        if (sizeText.empty() || sizeText.size() > 8) {
            return false;
        }
        for (char c : sizeText) {
            int digit = HexDigitValue(c);
            if (digit < 0) {
                return false;
            }
            size = size * 16 + static_cast<size_t>(digit);
        }
        if (size == 0) {
            // Trailers, up to the empty line.
            while (true) {
                std::optional<std::string> trailer = line();
                if (!trailer) {
                    return false;
                }
                if (trailer->empty()) {
                    return true;
                }
            }
        }
        // Tested before the chunk is waited for, so the limit holds for the sum of the chunks and
        // the one that breaks it is not collected.
        if (request.body.size() + size > MaxBodySize) {
            status = 413;
            return false;
        }
        // The two extra bytes are the line break that must follow the data; it is checked and
        // dropped but not stored.
        if (!fill(size + 2) || pending.compare(size, 2, "\r\n") != 0) {
            return false;
        }
        request.body.append(pending, 0, size);
        pending.erase(0, size + 2);
    }
}

// Comes before the choice of a fault, so refused requests are logged too. The log keeps whole
// requests with their bodies, hence the cap.
void LocalServer::State::Record(const ServerRequest& request) {
    std::lock_guard lock(mutex);
    if (requests.size() == MaxLoggedRequests) {
        requests.pop_front();
    }
    requests.push_back(request);
    ++counts[request.path];
}

// The chooser is asked first, and a fault from it leaves the listed ones uncounted. After that,
// entries for the exact path go before those with an empty path, whatever their order in the list.
std::optional<ServerFault> LocalServer::State::TakeFault(const ServerRequest& request) {
    std::lock_guard lock(mutex);
    if (chooser) {
        if (std::optional<ServerFault> chosen = chooser(request)) {
            return chosen;
        }
    }
    const std::string& path = request.path;
    for (bool exact : {true, false}) {
        for (auto& [faultPath, fault] : faults) {
            // 0 means spent and a negative count does not run out. An entry with `times` 2 goes to
            // 1, then 0, and so serves two requests.
            if ((exact ? faultPath == path : faultPath.empty()) && fault.times != 0) {
                if (fault.times > 0) {
                    --fault.times;
                }
                return fault;
            }
        }
    }
    return std::nullopt;
}

// Comes before the answer is sent, so it does not prove delivery. The mutex makes the calls come
// one at a time, and the callback must not call methods of the server that lock it.
void LocalServer::State::Notify(const ServerRequest& request, int status) {
    if (options.onRequest) {
        std::lock_guard lock(mutex);
        options.onRequest(request, status);
    }
}

// An error fault wins over a handler, and a handler over a file. Ranges are dealt with in
// ServeFile alone, so a handler has to look at the Range header itself.
Answer LocalServer::State::Respond(const ServerRequest& request,
                                   const std::optional<ServerFault>& fault) {
    Answer answer;
    if (fault && fault->kind == ServerFaultKind::ErrorPage) {
        answer.status = fault->status;
        answer.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
        answer.body.text = ErrorPageBody(fault->status);
        return answer;
    }
    Handler handler;
    {
        std::lock_guard lock(mutex);
        auto found = handlers.find(request.path);
        if (found != handlers.end()) {
            // Copied so that it runs without the mutex: a handler may take long, call Requests, or
            // be replaced meanwhile. It can run on several connection threads at once.
            handler = found->second;
        }
    }
    if (!handler) {
        return ServeFile(request, fault);
    }
    try {
        ServerResponse response = handler(request);
        answer.status = response.status;
        answer.headers = std::move(response.headers);
        answer.body.text = std::move(response.body);
    } catch (const std::exception& failure) {
        // Nothing has been sent yet, so a handler that throws can still become a proper error
        // answer.
        answer.status = 500;
        answer.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
        answer.body.text = failure.what();
    }
    return answer;
}

// Gives a regular file below `root`. A missing entry, a folder or a path outside the root are
// alike answered with 404; there is no listing and no index page.
Answer LocalServer::State::ServeFile(const ServerRequest& request,
                                     const std::optional<ServerFault>& fault) {
    Answer answer;
    // Headers added before the call stay, which the Allow and Content-Range cases need. It moves
    // `answer` out, so its result must be returned at once.
    auto fail = [&](int status) {
        answer.status = status;
        answer.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
        answer.body.text = ErrorPageBody(status);
        return std::move(answer);
    };
    if (request.method != "GET" && request.method != "HEAD") {
        answer.headers.emplace_back("Allow", "GET, HEAD");
        return fail(405);
    }
    if (root.empty()) {
        return fail(404);
    }
    // Each segment of the path names an entry of the folder below; ".." never climbs out, and a
    // link that leads outside the served folder is not followed.
    std::filesystem::path candidate = root;
    // ReadRequest lets through only paths that begin with '/', so the walk starts behind it.
    // "/a//b/./c" leads to a, b and c below the root.
    size_t start = 1;
    while (start <= request.path.size()) {
        size_t end = request.path.find('/', start);
        if (end == std::string::npos) {
            end = request.path.size();
        }
        std::string_view segment = std::string_view(request.path).substr(start, end - start);
        // The path is already decoded, so "%2e%2e" arrives here as ".." and %2F as a separator.
        if (segment == "..") {
            return fail(404);
        }
        if (!segment.empty() && segment != ".") {
            // A segment holds no '/', so it cannot be an absolute path, which would make `/=`
            // replace the root.
            candidate /= segment;
        }
        start = end + 1;
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(candidate, error);
    if (error) {
        return fail(404);
    }
    // Compares whole segments, and the file is inside only if those of the root are used up. With
    // the root /srv/www, the file /srv/www2/a differs at the third segment, where a comparison of
    // text prefixes would match.
    auto [rootEnd, resolvedAt] =
        std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    if (rootEnd != root.end()) {
        return fail(404);
    }
    int file = open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Asks the open descriptor and not the path, so the type and size belong to the very file that
    // will be sent.
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (file >= 0) {
            close(file);
        }
        return fail(404);
    }
    // From here on the Body owns the descriptor and closes it on each way out.
    answer.body.file = file;
    int64_t size = status.st_size;
    answer.headers.emplace_back("Content-Type", ContentTypeOf(resolved));
    answer.headers.emplace_back("Accept-Ranges", "bytes");
    std::optional<std::string> rangeHeader = request.Header("Range");
    // With this fault the client gets 200 and the whole file, as from a server that knows no
    // ranges.
    bool honourRange = !(fault && fault->kind == ServerFaultKind::IgnoreRange);
    RangeAsked range = rangeHeader && honourRange ? ParseRange(*rangeHeader, size) : RangeAsked{};
    switch (range.kind) {
    case RangeAsked::None:
        answer.body.offset = 0;
        answer.body.length = size;
        break;
    case RangeAsked::Satisfiable:
        answer.status = 206;
        answer.body.offset = range.first;
        // `last` is inclusive: 800 to 999 are 999 - 800 + 1 = 200 bytes.
        answer.body.length = range.last - range.first + 1;
        answer.headers.emplace_back("Content-Range",
                                    Format("bytes {}-{}/{}", range.first, range.last, size));
        break;
    case RangeAsked::Unsatisfiable:
        // The file has to go first, because Size and SendBody prefer it to the error text. The
        // headers are cleared as well, since `fail` adds its own Content-Type.
        close(std::exchange(answer.body.file, -1));
        answer.headers.clear();
        answer.headers.emplace_back("Content-Range", Format("bytes */{}", size));
        return fail(416);
    }
    return answer;
}

// True means the answer went out whole and the connection can go on; on false, Converse drops it
// without Finish.
bool LocalServer::State::Send(Channel& channel, const ServerRequest& request, Answer& answer,
                              const std::optional<ServerFault>& fault, bool keepAlive) {
    if (fault && fault->kind == ServerFaultKind::Stall && fault->atByte < 0 &&
        !Wait(fault->milliseconds)) {
        return false;
    }
    std::string head = Format("HTTP/1.1 {} {}\r\n", answer.status, Reason(answer.status));
    for (const auto& [name, value] : answer.headers) {
        head += name;
        head += ": ";
        head += value;
        head += "\r\n";
    }
    head += Format("Content-Length: {}\r\n", answer.body.Size());
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (!channel.Write(head)) {
        return false;
    }
    // A HEAD answer states the length of the body it leaves out. Faults that act while the body is
    // sent have no effect here.
    if (request.method == "HEAD") {
        return true;
    }
    return SendBody(channel, answer.body, fault);
}

// Sends the body in pieces whose borders fall on the marks of the fault, so that a piece is either
// wholly damaged or wholly intact. With 1000 bytes corrupted from 100 for 50, the pieces are 0 to
// 99, 100 to 149 and 150 to 999.
bool LocalServer::State::SendBody(Channel& channel, const Body& body,
                                  const std::optional<ServerFault>& fault) {
    int64_t size = body.Size();
    int64_t limit = size;
    // A position is never -1, so this means no stall. A negative `atByte` ends up here too, its
    // wait having been done in Send.
    int64_t stallAt = -1;
    int64_t damageFrom = size;
    int64_t damageTo = size;
    if (fault) {
        switch (fault->kind) {
        case ServerFaultKind::Cut:
            limit = std::clamp<int64_t>(fault->atByte, 0, size);
            break;
        case ServerFaultKind::Stall:
            stallAt = fault->atByte;
            break;
        case ServerFaultKind::Corrupt:
            damageFrom = std::clamp<int64_t>(fault->atByte, 0, size);
            // Cut off at the end of the body, and `damageFrom` as the lower bound keeps the
            // stretch from turning negative.
            damageTo = std::clamp<int64_t>(fault->atByte + fault->length, damageFrom, size);
            break;
        default:
            break;
        }
    }
    std::vector<char> scratch;
    int64_t position = 0;
    while (true) {
        // Tested before the end of the loop, so a stall at exactly `size` still waits after the
        // last byte.
        if (position == stallAt && !Wait(fault->milliseconds)) {
            return false;
        }
        if (position >= limit) {
            break;
        }
        // The next piece ends at the first point where something changes.
        int64_t end = std::min(limit, position + BodyPiece);
        for (int64_t mark : {stallAt, damageFrom, damageTo}) {
            if (mark > position && mark < end) {
                end = mark;
            }
        }
        int64_t count = end - position;
        bool damaged = position >= damageFrom && position < damageTo;
        // Intact file bytes can go through the channel's own SendFile, but damaged ones must pass
        // through memory to be changed.
        if (body.file >= 0 && !damaged) {
            if (!channel.SendFile(body.file, body.offset + position, count)) {
                return false;
            }
        } else {
            scratch.resize(static_cast<size_t>(count));
            if (body.file >= 0) {
                // Fewer bytes than asked for, as when the file has shrunk, can no longer meet the
                // announced length.
                if (pread(body.file, scratch.data(), scratch.size(), body.offset + position) !=
                    count) {
                    return false;
                }
            } else {
                std::memcpy(scratch.data(), body.text.data() + position, scratch.size());
            }
            if (damaged) {
                for (char& byte : scratch) {
                    byte = static_cast<char>(~byte);
                }
            }
            if (!channel.Write(scratch.data(), scratch.size())) {
                return false;
            }
        }
        position = end;
    }
    // A cut body ends the connection, as a dropped line would.
    return limit == size;
}

// Waiting releases the mutex, so other connections go on meanwhile. A negative time has no limit
// and ends only with Stop. The test of `stopping` filters out spurious wake-ups and returns at
// once if Stop came first; a client that leaves does not end the wait.
bool LocalServer::State::Wait(int milliseconds) {
    std::unique_lock lock(mutex);
    if (milliseconds < 0) {
        wake.wait(lock, [this] { return stopping; });
    } else {
        wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
    }
    return !stopping;
}

} // namespace Vantor
