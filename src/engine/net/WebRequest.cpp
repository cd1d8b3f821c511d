/*
 * Runs HTTP requests over libcurl, either from the frame loop or blocking until done.
 * SendWebRequest queues a request; Update starts it at the network stage, drives the shared multi
 * handle within a time slice and raises completions, while PumpBetweenFrames can move transfers on
 * during a frame's wait. libcurl reports through the Transfer callbacks, which feed the download
 * handler, and Conclude passes the verdict to Finish. SendBlocking takes the same path with a
 * multi handle of its own. TLS connections draw on one store of authorities, which is replaced
 * when the generation counter has moved.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"

namespace Vantor {

std::string FileUrl(std::string_view path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string absolute = std::filesystem::absolute(std::filesystem::path(path)).string();
    std::string url = "file://";
    // Unsigned matters twice: isalnum is undefined for negative values, and a negative c >> 4
    // would index outside `hex`.
    for (unsigned char c : absolute) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

namespace {

/// The receive buffer that libcurl hands to the callbacks: large enough that a fast download costs
/// few calls, small enough that a rate limit stays smooth.
constexpr long ReceiveBufferSize = 128 * 1024;
/// A rate-limited transfer may save up at most this many seconds of its allowance while idle.
constexpr double RateBurstSeconds = 0.25;
constexpr char AbortedText[] = "Request aborted";

// Changes A to Z alone and ignores the locale, so header names compare the same on every machine.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, since this form of std::equal reads as many characters from
    // `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// The result is a view into the caller's text, which must outlive it. Line ends are cut at the
// back only: "\t x \r\n" gives "x", and a line of blanks gives an empty view.
std::string_view TrimLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '\t')) {
        text.remove_suffix(1);
    }
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

/// An HTTP token: the characters allowed in a method or a header name.
bool IsToken(std::string_view text) {
    static constexpr std::string_view extra = "!#$%&'*+-.^_`|~";
    // Empty text has to be refused separately, since all_of holds for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               extra.find(c) != std::string_view::npos;
    });
}

/// The certificate authority that `--ca-file` adds to the system's.
struct ExtraAuthority {
    // Each entry owns one reference, which Clear gives back.
    std::vector<X509*> certificates;
    /// Counts changes, so that connections made under other trust are not reused.
    int generation = 0;

    // Leaves the generation alone; the code that changes the certificates has to raise it.
    void Clear() {
        for (X509* certificate : certificates) {
            X509_free(certificate);
        }
        certificates.clear();
    }
};

// Allocated once and not destroyed, so it stays usable while other statics are torn down at exit.
ExtraAuthority& Authority() {
    static ExtraAuthority* authority = new ExtraAuthority();
    return *authority;
}

/// Where libcurl would read the system's authorities from: its built-in bundle and folder.
struct SystemAuthority {
    std::string bundle;
    std::string folder;
};

// The paths are asked for once, so the first handle passed decides. The call must come before
// CURLOPT_CAINFO and CURLOPT_CAPATH are cleared on that handle, or the system's authorities would
// be missing from the store; Prepare and PrepareTrust both keep to this order.
const SystemAuthority& SystemAuthorities(CURL* easy) {
    static const SystemAuthority* system = [easy] {
        auto* found = new SystemAuthority();
        char* text = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CAINFO, &text) == CURLE_OK && text != nullptr) {
            // Copied, because the text belongs to libcurl and may go with the handle.
            found->bundle = text;
        }
        text = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &text) == CURLE_OK && text != nullptr) {
            found->folder = text;
        }
        return found;
    }();
    return *system;
}

/// The store of trusted authorities that every TLS connection shares: the system's and ours.
/// Reading the system's bundle took tens of milliseconds, and libcurl reads it again for each
/// new connection when it is left to load it, so the store is built once for each authority.
struct SharedStore {
    // The cache's own reference; each TLS context takes a further one.
    X509_STORE* store = nullptr;
    // -1 matches no authority, whose count starts at 0.
    int generation = -1;
};

// A store of the system's authorities and `certificates`, which it takes a reference to.
X509_STORE* BuildStore(const SystemAuthority& system, const std::vector<X509*>& certificates) {
    // Null comes back when no store can be allocated. A source that does not load is passed over,
    // and the others still go in. The caller owns the result.
    X509_STORE* store = X509_STORE_new();
    if (store != nullptr) {
        // The same sources as libcurl's own loading would read.
        if (!system.bundle.empty()) {
            X509_STORE_load_file(store, system.bundle.c_str());
        }
        if (!system.folder.empty()) {
            X509_STORE_load_path(store, system.folder.c_str());
        }
        for (X509* certificate : certificates) {
            // A store that already holds it says so; that is no failure.
            X509_STORE_add_cert(store, certificate);
        }
    }
    // Loading can leave entries in this thread's OpenSSL error queue, where a later TLS call could
    // mistake them for its own.
    ERR_clear_error();
    return store;
}

/// A store being built ahead of the first TLS connection (`WebRequest::PrepareTrust`), for the
/// authority of one generation.
struct PreparedStore {
    // Valid from PrepareTrust until the one get(), which waits for the thread and takes over the
    // store.
    std::future<X509_STORE*> store;
    int generation = -1;

    ~PreparedStore() {
        // Waits for the building thread, before the TLS library is shut down at exit.
        if (store.valid()) {
            X509_STORE_free(store.get());
        }
    }
};

PreparedStore& Prepared() {
    static PreparedStore prepared;
    return prepared;
}

// Returns the shared store, which stays owned here, or null when none can be built. With a cached
// generation of 0 and an authority at 1, the cached store is out of date: the one from
// PrepareTrust is then used if it was built for 1, waiting for its thread if need be, and
// otherwise a new one is built on the spot.
X509_STORE* TrustedStore(const SystemAuthority& system, const X509_VERIFY_PARAM* checks) {
    static SharedStore* shared = new SharedStore();
    const ExtraAuthority& authority = Authority();
    if (shared->store != nullptr && shared->generation == authority.generation) {
        return shared->store;
    }
    X509_STORE* store = nullptr;
    PreparedStore& prepared = Prepared();
    if (prepared.store.valid()) {
        X509_STORE* ready = prepared.store.get();
        if (prepared.generation == authority.generation) {
            store = ready;
        } else {
            X509_STORE_free(ready); // Built for a trust that has changed since.
        }
    }
    if (store == nullptr) {
        store = BuildStore(system, authority.certificates);
    }
    if (store == nullptr) {
        return nullptr;
    }
    // The same checks as libcurl's own loading would give.
    X509_STORE_set1_param(store, checks);
    ERR_clear_error();
    // Connections made before keep their own reference to the store they were given.
    X509_STORE_free(shared->store);
    shared->store = store;
    shared->generation = authority.generation;
    return store;
}

/// Called by libcurl with each new TLS context, to which it loaded no authority: the shared
/// store goes in. Certificates are still checked as always.
CURLcode PrepareTls(CURL* easy, void* context, void*) {
    auto* ssl = static_cast<SSL_CTX*>(context);
    X509_STORE* store =
        TrustedStore(SystemAuthorities(easy), X509_STORE_get0_param(SSL_CTX_get_cert_store(ssl)));
    // SSL_CTX_set_cert_store takes over one reference, so one is added for it. Without that,
    // freeing the context would release the store the cache still points to.
    if (store == nullptr || X509_STORE_up_ref(store) != 1) {
        return CURLE_OUT_OF_MEMORY;
    }
    SSL_CTX_set_cert_store(ssl, store);
    // The server's name is checked against the certificate's subject-alternative names only: a
    // certificate without them is not accepted on its common name.
    char* address = nullptr;
    // The effective URL rather than the request's own: after a redirect the connection goes to
    // another host, and that host's name has to match.
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &address);
    std::string host;
    if (CURLU* url = curl_url(); url != nullptr) {
        char* part = nullptr;
        if (address != nullptr && curl_url_set(url, CURLUPART_URL, address, 0) == CURLUE_OK &&
            curl_url_get(url, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
            host = part;
            curl_free(part);
        }
        curl_url_cleanup(url);
    }
    // An IPv6 host comes in brackets, which the address parser does not accept. "[::1]" has 5
    // characters, so substr(1, 3) leaves "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    X509_VERIFY_PARAM* param = SSL_CTX_get0_param(ssl);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT |
                                               X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (!host.empty() && X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1) {
        X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
    }
    ERR_clear_error();
    return CURLE_OK;
}

/// Counts the calls into libcurl that are running, so that work which libcurl forbids inside its
/// callbacks (removing a handle) is put off until they return.
int g_InsideCurl = 0;

// Holds the count up for one scope, also when it is left by an exception. Scopes can nest, which a
// plain flag would not survive: the inner one would clear it too early.
struct InsideCurl {
    InsideCurl() { ++g_InsideCurl; }
    ~InsideCurl() { --g_InsideCurl; }
    InsideCurl(const InsideCurl&) = delete;
    InsideCurl& operator=(const InsideCurl&) = delete;
};

/// The requests of the frame loop and the one libcurl multi handle that runs them.
struct Loop {
    CURLM* multi = nullptr;
    // The authority generation current when `multi` was made.
    int multiGeneration = 0;
    // A request goes from `pending` to `active` to `ended`; one that cannot start, or is aborted
    // early, goes straight to `ended`. The references in these lists keep it alive when the caller
    // lets go of it. Blocking requests enter none of them.
    std::vector<Ref<WebRequest>> pending;
    std::vector<Ref<WebRequest>> active;
    std::vector<Ref<WebRequest>> ended;
    // Seconds for which one Update may go on draining sockets.
    double slice = 0.004;
    double lastUpdateSeconds = 0; ///< How long the last `Update` took, in real time.
    int lastUpdateFrame = -1;     ///< The frame of that `Update`.
    // Keeps a nested Update or PumpBetweenFrames from running inside an Update.
    bool updating = false;
    bool installed = false;
};

// The first call also sets up libcurl. The language runs a static's initializer once even when
// threads race for it, which matters because PrepareTrust calls this from its own thread.
Loop& TheLoop() {
    // Never destroyed: requests still in flight at exit must not outlive the library.
    static Loop* loop = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return new Loop();
    }();
    return *loop;
}

// While transfers are active the old handle has to stay, along with its old multiGeneration; Start
// sees the mismatch and asks for a fresh connection instead. Once `active` is empty no easy handle
// is left inside, and the handle can be replaced.
CURLM* LoopMulti() {
    Loop& loop = TheLoop();
    int generation = Authority().generation;
    // New trust: drop the cached connections as soon as nothing uses them.
    if (loop.multi != nullptr && loop.multiGeneration != generation && loop.active.empty()) {
        curl_multi_cleanup(loop.multi);
        loop.multi = nullptr;
    }
    if (loop.multi == nullptr) {
        loop.multi = curl_multi_init();
        loop.multiGeneration = generation;
    }
    return loop.multi;
}

// Called by each SendWebRequest, but the flag lets the two handlers be added a single time; twice
// would run Update twice a stage.
void Install() {
    Loop& loop = TheLoop();
    if (!loop.installed) {
        loop.installed = true;
        Engine::AddStageHandler(FrameStage::Network, &WebRequest::Update);
        Engine::quitting.Add(&WebRequest::AbortAll);
    }
}

template <class T>
void Erase(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Ref<T>& entry) { return entry.Get() == item; });
}

} // namespace

/// The libcurl side of one request in flight.
struct WebRequest::Transfer {
    explicit Transfer(WebRequest& owner) : request(owner) {}
    ~Transfer() { Release(); }
    // Not copyable: libcurl holds this object's address for its callbacks, and a copy would
    // release the same handles again.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    WebRequest& request;
    CURL* easy = nullptr;
    // Set once the easy handle has been added, so Release knows whether there is anything to
    // remove.
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    // libcurl writes here while the transfer runs, so it must live as long as `easy`.
    char errorText[CURL_ERROR_SIZE] = {};
    // How much of the body OnUpload has handed over.
    size_t uploadOffset = 0;
    uint64_t uploadSize = 0;
    bool responseSeen = false;
    // The body is still received and counted, but no handler sees it.
    bool discardBody = false;
    // The handler refused the response or a piece of it; Conclude then reports the handler's
    // reason.
    bool stoppedByHandler = false;
    // Set by Abort while libcurl is running; the callbacks fail on it, and CollectEnded ends the
    // request.
    bool abortRequested = false;
    bool paused = false;
    // Bytes that may still be received. It drops below zero when a piece is larger than what was
    // left.
    double allowance = 0.0;
    double lastRefill = 0.0;

    /// Sets the handle up; an error text when that fails.
    std::optional<std::string> Prepare(bool freshConnection);
    void Release();
    void BeginResponse();
    /// Refills the rate allowance and resumes a paused transfer that may go on.
    void Throttle(double now);
    /// Turns libcurl's verdict into the request's result.
    void Conclude(CURLcode code);

    /// Reads libcurl's finished transfers of `multi`, then ends the requests whose abort had to
    /// wait for libcurl to return.
    static void CollectEnded(CURLM* multi, std::vector<Ref<WebRequest>>& requests);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnUpload(char* data, size_t size, size_t count, void* self);
};

// Can be called again, as Finish and the destructor both do: each pointer is cleared once freed.
void WebRequest::Transfer::Release() {
    if (easy != nullptr) {
        if (multi != nullptr) {
            // A handle has to leave its multi handle before it is cleaned up.
            curl_multi_remove_handle(multi, easy);
            multi = nullptr;
        }
        curl_easy_cleanup(easy);
        easy = nullptr;
    }
    // Freed after the easy handle, which refers to both lists until then. Both calls accept null.
    curl_slist_free_all(headers);
    headers = nullptr;
    curl_mime_free(mime);
    mime = nullptr;
}

// Translates the request's settings into libcurl options. Nothing is sent yet; a returned text
// means the request must be finished as failed, and the handles made so far are freed by Release.
// Local files can be allowed for the first URL, but a redirect may lead to http or https only.
std::optional<std::string> WebRequest::Transfer::Prepare(bool freshConnection) {
    easy = curl_easy_init();
    if (easy == nullptr) {
        return "Could not start a transfer";
    }
    WebRequest& r = request;
    // curl_easy_setopt is variadic and reads its argument by the option's type, so numbers must
    // arrive as long or curl_off_t exactly; hence the 1L and the casts below.
    auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy, option, value); };
    set(CURLOPT_URL, r.m_Url.c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, r.m_AllowLocalFiles ? "http,https,file" : "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, r.m_RedirectLimit > 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(r.m_RedirectLimit));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(r.m_Timeout) * 1000);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.m_ConnectTimeout) * 1000);
    set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    set(CURLOPT_USERAGENT, "Vantor");
    set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    // Set when the shared multi handle still caches connections made under an earlier trust.
    if (freshConnection) {
        set(CURLOPT_FRESH_CONNECT, 1L);
    }
    // This result is checked because the hook is what supplies the authorities: libcurl is told
    // below to load none itself.
    if (curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &PrepareTls) != CURLE_OK) {
        return "This build cannot check certificates as it must";
    }
    // The system's authorities come from the shared store that PrepareTls puts in; libcurl is
    // told where they are first, then to load nothing itself.
    SystemAuthorities(easy);
    set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));

    // The order of the cases matters. GET without a body and POST have options of their own; any
    // other method with a body goes through the upload path, and without one only the verb is
    // replaced. So PATCH with data is an upload renamed "PATCH", and DELETE without data just a
    // renamed request. The comparison is case-sensitive: "get" is sent as it stands.
    const std::string& method = r.m_Method;
    if (method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && !r.m_UploadData) {
        set(CURLOPT_HTTPGET, 1L);
    } else if (method == "POST" && r.m_MultipartForm) {
        // libcurl copies the names and data of the parts, but the mime structure itself must last
        // until the transfer is over; Release frees it.
        mime = curl_mime_init(easy);
        for (const WebForm::Part& part : r.m_MultipartForm->parts()) {
            curl_mimepart* added = curl_mime_addpart(mime);
            curl_mime_name(added, part.name.c_str());
            curl_mime_data(added, part.value.data(), part.value.size());
            if (part.binary) {
                curl_mime_filename(added, part.fileName.c_str());
                curl_mime_type(added, part.mimeType.c_str());
            }
        }
        set(CURLOPT_MIMEPOST, mime);
    } else if (method == "POST") {
        // libcurl reads the body from the request's own copy, which lives as long as the transfer.
        const char* data = r.m_UploadData ? r.m_UploadData->data() : "";
        uploadSize = r.m_UploadData ? r.m_UploadData->size() : 0;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(uploadSize));
        set(CURLOPT_POSTFIELDS, data);
    } else if (r.m_UploadData) {
        uploadSize = r.m_UploadData->size();
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READFUNCTION, &Transfer::OnUpload);
        set(CURLOPT_READDATA, this);
        set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(uploadSize));
        // PUT is the verb libcurl uses for an upload anyway.
        if (method != "PUT") {
            set(CURLOPT_CUSTOMREQUEST, method.c_str());
        }
    } else if (method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    // A caller's own Expect header is left in force; otherwise the header is switched off below.
    bool expectSet = false;
    for (const auto& [name, value] : r.m_RequestHeaders) {
        expectSet = expectSet || EqualsIgnoringCase(name, "Expect");
        // "Name;" is libcurl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers = curl_slist_append(headers, line.c_str());
    }
    if (!expectSet) {
        // Waiting for "100 Continue" costs a round trip, or a second with a server that never
        // sends it.
        headers = curl_slist_append(headers, "Expect:");
    }
    set(CURLOPT_HTTPHEADER, headers);
    return std::nullopt;
}

// Called for each header line, the status line included. It returns the full length even after a
// failure, since any other count makes libcurl end the transfer, and it lets no exception out into
// C code.
size_t WebRequest::Transfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    WebRequest& r = transfer.request;
    size_t length = size * count;
    std::string_view line = TrimLine(std::string_view(data, length));
    try {
        if (line.substr(0, 5) == "HTTP/") {
            // Each answer starts anew: an interim "100 Continue" or a followed redirect leaves
            // the final answer's status and headers.
            r.m_StatusLine = line;
            r.m_ResponseHeaders.Clear();
            size_t space = line.find(' ');
            long status = 0;
            if (space != std::string_view::npos) {
                // The three characters after the space are read as digits: "HTTP/1.1 404 Not
                // Found" gives 4, 40, 404. A character that is no digit sets the number back to 0.
                for (char c : line.substr(space + 1, 3)) {
                    status = c >= '0' && c <= '9' ? status * 10 + (c - '0') : 0;
                }
            }
            r.m_ResponseCode = status;
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            std::string name(TrimLine(line.substr(0, colon)));
            std::string_view value = TrimLine(line.substr(colon + 1));
            std::string* existing = r.m_ResponseHeaders.Find(name);
            if (existing != nullptr) {
                // A repeated header is joined into one value: "a" and then "b" read "a, b".
                existing->append(", ").append(value);
            } else {
                r.m_ResponseHeaders.Set(name, std::string(value));
            }
        }
    } catch (...) {
        Log::Error(Format("[WebRequest] Dropped a response header of {}", r.m_Url));
    }
    return length;
}

// Runs once per transfer, at the first piece of body that is accepted or, without a body, from
// Conclude. By then the status and headers are those of the final answer. It decides whether the
// body goes to the handler.
void WebRequest::Transfer::BeginResponse() {
    responseSeen = true;
    WebRequest& r = request;
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl reports -1 for an unknown length, which becomes an empty optional; 0 stays a known
    // length.
    r.m_ContentLength =
        length >= 0 ? std::optional<uint64_t>(static_cast<uint64_t>(length)) : std::nullopt;
    DownloadHandler* handler = r.m_DownloadHandler.Get();
    if (handler == nullptr) {
        discardBody = true;
        return;
    }
    // The body of an error answer reaches the handler only if it asks for it; otherwise OnResponse
    // is not called either.
    discardBody = r.m_ResponseCode >= 400 && !handler->WantsErrorBody();
    if (discardBody) {
        return;
    }
    bool accepted;
    // Handler code may throw, but an exception must not pass through libcurl's C frames, so it is
    // turned into the handler's own error.
    try {
        accepted = handler->OnResponse(r.m_ResponseCode, r.m_ContentLength);
    } catch (const std::exception& failure) {
        accepted = handler->Fail(failure.what());
    }
    stoppedByHandler = !accepted;
}

// Takes one piece of the body. Returning `length` accepts it; the error value makes libcurl end
// the transfer, after which Conclude finds the cause in the flags.
size_t WebRequest::Transfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    WebRequest& r = transfer.request;
    size_t length = size * count;
    if (transfer.abortRequested || transfer.stoppedByHandler) {
        return CURL_WRITEFUNC_ERROR;
    }
    // The rate is checked before anything is counted, because a paused piece comes again and would
    // otherwise be counted twice.
    DownloadHandler* handler = r.m_DownloadHandler.Get();
    if (handler != nullptr && handler->rateLimitKB() > 0 && transfer.allowance <= 0.0) {
        // libcurl keeps the piece and hands it over again once resumed.
        transfer.paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (!transfer.responseSeen) {
        transfer.BeginResponse();
        if (transfer.stoppedByHandler) {
            return CURL_WRITEFUNC_ERROR;
        }
    }
    r.m_DownloadedBytes += length;
    // The whole piece is charged even when it exceeds what is left: 1000 bytes of allowance and a
    // piece of 16384 leave -15384, which at 100 KB/s takes about 0.15 s to earn back.
    transfer.allowance -= static_cast<double>(length);
    if (transfer.discardBody) {
        return length;
    }
    // The handler may let go of itself through the request; keep it for the call.
    Ref<DownloadHandler> keep(handler);
    bool accepted;
    try {
        accepted = handler->OnData(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), length));
    } catch (const std::exception& failure) {
        accepted = handler->Fail(failure.what());
    }
    if (!accepted) {
        transfer.stoppedByHandler = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return length;
}

// Installed just for requests that have m_UploadData, so the body can be read unchecked.
size_t WebRequest::Transfer::OnUpload(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.abortRequested) {
        return CURL_READFUNC_ABORT;
    }
    const std::string& body = *transfer.request.m_UploadData;
    // With 100000 bytes and a buffer of 65536, the calls return 65536, 34464 and then 0, which
    // tells libcurl that the body is complete.
    size_t piece = std::min(size * count, body.size() - transfer.uploadOffset);
    std::memcpy(data, body.data() + transfer.uploadOffset, piece);
    transfer.uploadOffset += piece;
    return piece;
}

// Called before libcurl is driven. A limit of 100 KB earns 102400 bytes a second: a frame of 16 ms
// adds about 1638, up to a cap of 25600 (a quarter second). After a frame of 0.5 s the cap is
// 51200, so that the slow frame's full share is kept.
void WebRequest::Transfer::Throttle(double now) {
    double elapsed = std::max(0.0, now - lastRefill);
    lastRefill = now;
    DownloadHandler* handler = request.m_DownloadHandler.Get();
    int limit = handler != nullptr ? handler->rateLimitKB() : 0;
    if (limit > 0) {
        double rate = limit * 1024.0;
        // A long frame earns its whole share; an idle stretch cannot be saved up beyond a burst.
        allowance =
            std::min(allowance + elapsed * rate, rate * std::max(RateBurstSeconds, elapsed));
    } else {
        allowance = 0.0;
    }
    if (paused && (limit == 0 || allowance > 0.0)) {
        // Cleared before the call, because curl_easy_pause may deliver the kept piece at once, and
        // OnBody may then set the flag again.
        paused = false;
        InsideCurl inside;
        curl_easy_pause(easy, CURLPAUSE_CONT);
    }
}

// The causes are tested from the most specific to the most general. An abort or a refusing handler
// also shows up as a libcurl error, so both are looked at before `code`; the HTTP status counts
// only once the transfer itself went well.
void WebRequest::Transfer::Conclude(CURLcode code) {
    WebRequest& r = request;
    // Must come before the tests below, since the handler may refuse the response here and set
    // stoppedByHandler.
    if (code == CURLE_OK && !responseSeen) {
        // An answer without a body (HEAD, 204, an empty file) still reaches the handler.
        BeginResponse();
    }
    // Read before Finish, which releases the easy handle.
    curl_off_t uploaded = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    r.m_UploadedBytes = static_cast<uint64_t>(uploaded);

    if (abortRequested) {
        r.Finish(WebRequestResult::ConnectionError, AbortedText);
    } else if (stoppedByHandler) {
        DownloadHandler* handler = r.m_DownloadHandler.Get();
        std::string reason = handler != nullptr && !handler->error().empty()
                                 ? handler->error()
                                 : std::string("The download handler stopped the transfer");
        r.Finish(WebRequestResult::DataProcessingError, std::move(reason));
    } else if (code != CURLE_OK) {
        std::string text = curl_easy_strerror(code);
        if (errorText[0] != '\0') {
            text += Format(": {}", errorText);
        }
        // These two mean that an answer arrived but could not be taken in; other codes count as
        // connection errors.
        bool processing = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR;
        r.Finish(processing ? WebRequestResult::DataProcessingError
                            : WebRequestResult::ConnectionError,
                 std::move(text));
    } else if (r.m_ResponseCode >= 400) {
        // The error text is the whole status line, such as "HTTP/1.1 404 Not Found", when there is
        // one.
        r.Finish(WebRequestResult::ProtocolError, r.m_StatusLine.empty()
                                                      ? Format("HTTP error {}", r.m_ResponseCode)
                                                      : r.m_StatusLine);
    } else {
        r.Finish(WebRequestResult::Success, std::string());
    }
}

/// Reads libcurl's finished transfers of `multi`, then ends the requests whose abort had to wait.
void WebRequest::Transfer::CollectEnded(CURLM* multi, std::vector<Ref<WebRequest>>& requests) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The pointer was stored by Prepare under CURLOPT_PRIVATE.
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer != nullptr) {
            // Finish drops the loop's reference, and Conclude is still running inside the
            // request's Transfer at that point. `message` is not touched afterwards either, as
            // removing the handle invalidates it.
            Ref<WebRequest> keep(&transfer->request);
            transfer->Conclude(message->data.result);
        }
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        // A reference of its own, since Abort can erase this entry from the very list being
        // walked.
        Ref<WebRequest> request = requests[i];
        if (!request->isDone() && request->m_Transfer && request->m_Transfer->abortRequested) {
            request->Abort();
        }
    }
}

void WebRequestAsyncOperation::Describe(TypeBuilder<WebRequestAsyncOperation>& type) {
    type.Base<AsyncOperation>().Property("webRequest", &WebRequestAsyncOperation::webRequest,
                                         Script);
}

WebRequest::WebRequest() = default;

// The method goes through SetMethod, so a malformed one throws here; the URL is taken as it is. No
// download handler is set, and without one the body is discarded.
WebRequest::WebRequest(std::string_view url, std::string_view method) : m_Url(url) {
    SetMethod(method);
}

// Defined here, where Transfer is a complete type that can be destroyed.
WebRequest::~WebRequest() = default;

Ref<WebRequest> WebRequest::Get(std::string_view url) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "GET");
    request->m_DownloadHandler = MakeRef<DownloadHandlerBuffer>();
    return request;
}

// No handler, as the answer to HEAD has no body.
Ref<WebRequest> WebRequest::Head(std::string_view url) {
    return MakeRef<WebRequest>(url, "HEAD");
}

Ref<WebRequest> WebRequest::Put(std::string_view url, std::string_view data) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "PUT");
    request->SetUploadData(data, "application/octet-stream");
    request->m_DownloadHandler = MakeRef<DownloadHandlerBuffer>();
    return request;
}

// Binary parts need multipart, because the URL-encoded form has no place for a file name or type.
Ref<WebRequest> WebRequest::Post(std::string_view url, const WebForm& form) {
    if (form.containsBinaryData()) {
        return PostMultipart(url, form);
    }
    return Post(url, form.UrlEncoded(), "application/x-www-form-urlencoded");
}

Ref<WebRequest> WebRequest::PostMultipart(std::string_view url, const WebForm& form) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "POST");
    // The request keeps its own copy: the form may change after this.
    request->m_MultipartForm = MakeRef<WebForm>();
    for (const WebForm::Part& part : form.parts()) {
        if (part.binary) {
            // The explicit view selects the text overload. The part's names were filled in when it
            // was first added, so they pass through unchanged.
            request->m_MultipartForm->AddBinaryData(part.name, std::string_view(part.value),
                                                    part.fileName, part.mimeType);
        } else {
            request->m_MultipartForm->AddField(part.name, part.value);
        }
    }
    request->m_DownloadHandler = MakeRef<DownloadHandlerBuffer>();
    return request;
}

Ref<WebRequest> WebRequest::Post(std::string_view url, std::string_view data,
                                 std::string_view contentType) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "POST");
    request->SetUploadData(data, contentType);
    request->m_DownloadHandler = MakeRef<DownloadHandlerBuffer>();
    return request;
}

// Guards the setters. m_Sent is set before libcurl gets pointers into the URL and body, and a
// change after that would pull them away. It also makes each request good for one sending.
void WebRequest::CheckModifiable() const {
    if (m_Sent) {
        throw InvalidOperationError(
            Format("The request to {} has been sent and can no longer be changed", m_Url));
    }
}

void WebRequest::SetUrl(std::string_view url) {
    CheckModifiable();
    m_Url = url;
}

// The token check keeps blanks and line breaks out of the request line. The case is kept as given.
void WebRequest::SetMethod(std::string_view method) {
    CheckModifiable();
    if (!IsToken(method)) {
        throw ArgumentError(Format("Not an HTTP method: \"{}\"", method));
    }
    m_Method = method;
}

// In whole seconds; Prepare multiplies by 1000. For libcurl, 0 sets no limit on the transfer.
void WebRequest::SetTimeout(int seconds) {
    CheckModifiable();
    if (seconds < 0) {
        throw ArgumentError(Format("A time-out cannot be negative: {}", seconds));
    }
    m_Timeout = seconds;
}

// Covers the connection phase alone. Here 0 stands for libcurl's own default, not for unlimited.
void WebRequest::SetConnectTimeout(int seconds) {
    CheckModifiable();
    if (seconds < 0) {
        throw ArgumentError(Format("A time-out cannot be negative: {}", seconds));
    }
    m_ConnectTimeout = seconds;
}

// 0 turns following off, so a redirect is itself the final answer.
void WebRequest::SetRedirectLimit(int limit) {
    CheckModifiable();
    if (limit < 0) {
        throw ArgumentError(Format("A redirect limit cannot be negative: {}", limit));
    }
    m_RedirectLimit = limit;
}

void WebRequest::SetAllowLocalFiles(bool allow) {
    CheckModifiable();
    m_AllowLocalFiles = allow;
}

void WebRequest::SetDownloadHandler(DownloadHandler* handler) {
    CheckModifiable();
    m_DownloadHandler = handler;
}

// Names match whatever their case, so setting "content-type" after "Content-Type" replaces the
// value and keeps the first spelling and position.
void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    CheckModifiable();
    if (!IsToken(name)) {
        throw ArgumentError(Format("Not a header name: \"{}\"", name));
    }
    // A line break would end the header and start another. The length 3 is given because the set
    // contains a null character, at which a plain literal would stop.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw ArgumentError(Format("The value of header {} holds a line break", name));
    }
    std::string trimmed(TrimLine(value));
    for (auto& [existing, existingValue] : m_RequestHeaders) {
        if (EqualsIgnoringCase(existing, name)) {
            existingValue = std::move(trimmed);
            return;
        }
    }
    m_RequestHeaders.emplace_back(std::string(name), std::move(trimmed));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [existing, value] : m_RequestHeaders) {
        if (EqualsIgnoringCase(existing, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Replaces any multipart form, which Prepare would otherwise prefer for a POST. The content type
// is only a default: a header the caller has already set, even an empty one, stays.
void WebRequest::SetUploadData(std::string_view data, std::string_view contentType) {
    CheckModifiable();
    m_UploadData = std::string(data);
    m_MultipartForm = nullptr;
    if (!contentType.empty() && !GetRequestHeader("Content-Type")) {
        SetRequestHeader("Content-Type", contentType);
    }
}

// 1 means finished, not successful. An unknown or zero length gives 0 until then; 50 bytes out of
// 200 give 0.25.
float WebRequest::downloadProgress() const noexcept {
    if (m_Done) {
        return 1.0f;
    }
    if (!m_ContentLength || *m_ContentLength == 0) {
        return 0.0f;
    }
    return static_cast<float>(
        std::min(1.0, static_cast<double>(m_DownloadedBytes) / *m_ContentLength));
}

float WebRequest::uploadProgress() const noexcept {
    if (m_Done) {
        return 1.0f;
    }
    uint64_t size = m_Transfer ? m_Transfer->uploadSize : 0;
    if (size == 0) {
        return 0.0f;
    }
    return static_cast<float>(std::min(1.0, static_cast<double>(m_UploadedBytes) / size));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : m_ResponseHeaders) {
        if (EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Only queues the request and returns at once; the network work begins in Update or
// PumpBetweenFrames. Both checks come before any state changes, so a refused call leaves the
// request as it was.
Ref<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    CheckModifiable();
    if (m_DownloadHandler && m_DownloadHandler->IsBusy()) {
        throw InvalidOperationError("The download handler already serves another request");
    }
    Install();
    m_Sent = true;
    m_Operation = MakeRef<WebRequestAsyncOperation>();
    m_Operation->m_Request = this;
    if (m_DownloadHandler) {
        m_DownloadHandler->Begin();
    }
    // Added to libcurl at the next network stage, never from inside one of its callbacks.
    TheLoop().pending.emplace_back(this);
    return m_Operation;
}

// Moves a queued request into libcurl. A failure goes through Finish like any other end, so the
// caller learns of it from the completion and not from an exception.
void WebRequest::Start() {
    Loop& loop = TheLoop();
    CURLM* multi = LoopMulti();
    m_Transfer = std::make_unique<Transfer>(*this);
    std::optional<std::string> failure =
        m_Transfer->Prepare(loop.multiGeneration != Authority().generation);
    if (failure) {
        Finish(WebRequestResult::ConnectionError, std::move(*failure));
        return;
    }
    // Without this, the first Throttle would take the clock's whole reading as elapsed time and
    // grant an allowance to match.
    m_Transfer->lastRefill = Clock::Current().Now();
    if (curl_multi_add_handle(multi, m_Transfer->easy) != CURLM_OK) {
        Finish(WebRequestResult::ConnectionError, "Could not start a transfer");
        return;
    }
    m_Transfer->multi = multi;
    loop.active.emplace_back(this);
}

// Runs the request to its end on the caller's thread, with a private multi handle, so the frame
// loop's transfers do not advance meanwhile. It returns normally on a failed request too; the
// result tells.
void WebRequest::SendBlocking() {
    CheckModifiable();
    if (m_DownloadHandler && m_DownloadHandler->IsBusy()) {
        throw InvalidOperationError("The download handler already serves another request");
    }
    // Called for its side effect: libcurl's global set-up.
    TheLoop();
    // The handler's code may drop the last outside reference while this runs.
    Ref<WebRequest> keep(this);
    m_Sent = true;
    // Set before Finish can run, which then keeps the request out of the loop's lists.
    m_Blocking = true;
    m_Operation = MakeRef<WebRequestAsyncOperation>();
    m_Operation->m_Request = this;
    if (m_DownloadHandler) {
        m_DownloadHandler->Begin();
    }
    CURLM* multi = curl_multi_init();
    m_Transfer = std::make_unique<Transfer>(*this);
    std::optional<std::string> failure = m_Transfer->Prepare(false);
    if (!failure && curl_multi_add_handle(multi, m_Transfer->easy) != CURLM_OK) {
        failure = "Could not start a transfer";
    }
    if (failure) {
        Finish(WebRequestResult::ConnectionError, std::move(*failure));
    } else {
        m_Transfer->multi = multi;
        m_Transfer->lastRefill = Clock::Current().Now();
    }
    // CollectEnded expects a list; this one holds just the request itself.
    std::vector<Ref<WebRequest>> self{Ref<WebRequest>(this)};
    while (!m_Done) {
        m_Transfer->Throttle(Clock::Current().Now());
        int running = 0;
        {
            InsideCurl inside;
            curl_multi_perform(multi, &running);
        }
        Transfer::CollectEnded(multi, self);
        if (m_Done) {
            break;
        }
        InsideCurl inside;
        // Activity on a socket ends the wait early. A paused transfer has no such signal, so it is
        // looked at again after 5 ms to let Throttle resume it.
        curl_multi_wait(multi, nullptr, 0, m_Transfer->paused ? 5 : 100, nullptr);
    }
    // Finish has removed the easy handle by now, as curl_multi_cleanup needs.
    curl_multi_cleanup(multi);
    RaiseCompletion();
}

// Does nothing before sending or after the end. A queued request has no Transfer yet and ends at
// once, even when this is called from a callback.
void WebRequest::Abort() {
    if (!m_Sent || m_Done) {
        return;
    }
    if (g_InsideCurl > 0 && m_Transfer && m_Transfer->easy != nullptr) {
        // libcurl may be inside this very transfer: let its next callback fail, and end the
        // request once libcurl has returned.
        m_Transfer->abortRequested = true;
        return;
    }
    Finish(WebRequestResult::ConnectionError, AbortedText);
}

// Gives up the handler and the body but keeps the result, status and headers readable.
void WebRequest::Dispose() {
    Abort();
    if (m_Sent && !m_Done) {
        // The abort waits for libcurl to return; the handler and the body go with it.
        m_DisposeWhenDone = true;
        return;
    }
    m_DownloadHandler = nullptr;
    m_UploadData.reset();
    m_MultipartForm = nullptr;
}

void WebRequest::OnDestroyObject() {
    Abort();
}

// Every way for a request to end leads here, and only the first call counts. It tells the handler,
// releases the libcurl side and hands the request on for its completion.
void WebRequest::Finish(WebRequestResult result, std::string error) {
    if (m_Done) {
        return;
    }
    // Erasing the request from the lists below may drop the last other reference.
    Ref<WebRequest> keep(this);
    // Set before the handler is called, so an Abort from within OnComplete returns without effect.
    m_Done = true;
    m_Result = result;
    m_Error = std::move(error);
    // A local reference, as the handler's code may replace or drop the member.
    if (Ref<DownloadHandler> handler = m_DownloadHandler) {
        bool kept;
        try {
            kept = handler->OnComplete(result == WebRequestResult::Success);
        } catch (const std::exception& failure) {
            kept = handler->Fail(failure.what());
        }
        // A handler that fails turns a success into an error; an earlier error keeps its own text.
        if (result == WebRequestResult::Success && !kept) {
            m_Result = WebRequestResult::DataProcessingError;
            m_Error = handler->error().empty() ? "The download handler could not finish"
                                               : handler->error();
        }
        handler->End();
    }
    // Frees the handles but keeps the Transfer object, because Finish may have been called from
    // its Conclude.
    if (m_Transfer) {
        m_Transfer->Release();
    }
    // After Release, since libcurl reads the body straight from m_UploadData.
    if (m_DisposeWhenDone) {
        m_DownloadHandler = nullptr;
        m_UploadData.reset();
        m_MultipartForm = nullptr;
    }
    if (!m_Blocking) {
        Loop& loop = TheLoop();
        Erase(loop.pending, this);
        Erase(loop.active, this);
        // The completion is raised by the next network stage, so that nobody is called back
        // from inside the call that ended the request.
        loop.ended.emplace_back(this);
    }
}

void WebRequest::RaiseCompletion() {
    // The local reference keeps the operation alive while its listeners run.
    Ref<WebRequestAsyncOperation> operation = std::move(m_Operation);
    if (operation) {
        operation->Finish();
    }
}

// The steps of one network stage: start what was queued, refill the rate allowances, drive libcurl
// within the slice, publish progress, raise completions. A request that ends in this stage is
// completed in it too.
void WebRequest::Update() {
    Loop& loop = TheLoop();
    if (loop.updating) {
        return;
    }
    loop.updating = true;
    // A destructor does the closing work, so `updating` is cleared even when a completion throws;
    // otherwise later stages would return at once.
    struct Done {
        Loop& loop;
        std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
        ~Done() {
            loop.lastUpdateSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            loop.lastUpdateFrame = Time::frameCount();
            loop.updating = false;
        }
    } done{loop};

    std::vector<Ref<WebRequest>> starting;
    // Swapped out, so that requests sent while these start wait in a fresh list.
    starting.swap(loop.pending);
    for (const Ref<WebRequest>& request : starting) {
        // An earlier request's failure can run handler code that aborts this one.
        if (!request->m_Done) {
            request->Start();
        }
    }

    if (!loop.active.empty()) {
        double now = Clock::Current().Now();
        // By index and with a reference of its own: resuming a transfer can run handler code,
        // which may change the list.
        for (size_t i = 0; i < loop.active.size(); ++i) {
            Ref<WebRequest> request = loop.active[i];
            if (request->m_Transfer && request->m_Transfer->easy != nullptr) {
                request->m_Transfer->Throttle(now);
            }
        }
        // The deadline is tested after a round, so even a slice of 0 drives libcurl once. The
        // default 0.004 allows about 4 ms.
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(loop.slice);
        while (loop.multi != nullptr) {
            int running = 0;
            {
                InsideCurl inside;
                curl_multi_perform(loop.multi, &running);
            }
            Transfer::CollectEnded(loop.multi, loop.active);
            if (running == 0 || std::chrono::steady_clock::now() >= deadline) {
                break;
            }
            // Go on only while some socket already has data: the slice is for draining, not
            // for waiting.
            int ready = 0;
            {
                InsideCurl inside;
                curl_multi_wait(loop.multi, nullptr, 0, 0, &ready);
            }
            if (ready == 0) {
                break;
            }
        }
        for (size_t i = 0; i < loop.active.size(); ++i) {
            WebRequest& request = *loop.active[i];
            if (request.m_Operation) {
                request.m_Operation->SetProgress(request.downloadProgress());
            }
        }
    }

    std::vector<Ref<WebRequest>> ended;
    // Listeners run with the list already swapped out; what they end themselves is completed by a
    // later stage.
    ended.swap(loop.ended);
    for (const Ref<WebRequest>& request : ended) {
        request->RaiseCompletion();
    }
}

namespace {

// A transfer that only engine code sees as it receives, not held back by a rate.
bool MayRunBetweenFrames(const WebRequest& request) {
    // dynamic_cast on null gives null, so a request without a handler qualifies.
    const DownloadHandler* handler = request.downloadHandler();
    return dynamic_cast<const DownloadHandlerScript*>(handler) == nullptr &&
           (handler == nullptr || handler->rateLimitKB() == 0);
}

bool MayRunBetweenFrames(const std::vector<Ref<WebRequest>>& active) {
    return std::all_of(active.begin(), active.end(), [](const Ref<WebRequest>& request) {
        return MayRunBetweenFrames(*request);
    });
}

} // namespace

// Moves transfers on while the frame would otherwise wait, up to `until`. Progress, rate refills
// and completions are left to Update, so no listener is called from here.
void WebRequest::PumpBetweenFrames(std::chrono::steady_clock::time_point until) {
    Loop& loop = TheLoop();
    // Both lists must qualify, because all transfers share one multi handle and would run
    // together.
    if (!loop.updating && !loop.pending.empty() && MayRunBetweenFrames(loop.active) &&
        MayRunBetweenFrames(loop.pending)) {
        // Sent since the network stage: their connections are made while the frame waits.
        std::vector<Ref<WebRequest>> starting;
        starting.swap(loop.pending);
        for (const Ref<WebRequest>& request : starting) {
            if (!request->m_Done) {
                request->Start();
            }
        }
    }
    // Tested anew each round, since the last transfer may have ended.
    while (!loop.updating && loop.multi != nullptr && !loop.active.empty() &&
           MayRunBetweenFrames(loop.active)) {
        // Rounded up, so that 0.3 ms left waits 1 ms instead of passing 0 to the poll and
        // spinning. The wait can overrun `until` by less than a millisecond.
        auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return;
        }
        int running = 0;
        {
            InsideCurl inside;
            curl_multi_poll(loop.multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
            curl_multi_perform(loop.multi, &running);
        }
        Transfer::CollectEnded(loop.multi, loop.active);
    }
}

// The frame number guards against an old figure: when no Update has run in this frame, the answer
// is 0.
double WebRequest::NetworkSecondsThisFrame() {
    const Loop& loop = TheLoop();
    return loop.lastUpdateFrame == Time::frameCount() ? loop.lastUpdateSeconds : 0.0;
}

void WebRequest::SetTimeSlice(double seconds) {
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(seconds >= 0.0 && seconds <= 1.0)) {
        throw ArgumentError(Format("A network time slice lies between 0 and 1 s, not {}", seconds));
    }
    TheLoop().slice = seconds;
}

// Neither blocking requests nor ended ones awaiting their completion are counted.
size_t WebRequest::ActiveCount() {
    Loop& loop = TheLoop();
    return loop.pending.size() + loop.active.size();
}

// Runs when the engine quits. It works on a copy, as Finish erases from both lists, and calls
// Finish directly, so nothing is put off until libcurl returns.
void WebRequest::AbortAll() {
    Loop& loop = TheLoop();
    std::vector<Ref<WebRequest>> requests = loop.pending;
    requests.insert(requests.end(), loop.active.begin(), loop.active.end());
    for (const Ref<WebRequest>& request : requests) {
        request->Finish(WebRequestResult::ConnectionError, AbortedText);
    }
    // Raised here instead of being left to another network stage.
    std::vector<Ref<WebRequest>> ended;
    ended.swap(loop.ended);
    for (const Ref<WebRequest>& request : ended) {
        request->RaiseCompletion();
    }
}

// An empty path takes the extra authority away; otherwise the file's PEM certificates replace the
// present ones. The new list is complete before the old one is touched, so a file that cannot be
// read or holds no certificate throws and leaves the trust as it was.
void WebRequest::SetExtraCertificateAuthority(const std::filesystem::path& path) {
    ExtraAuthority& authority = Authority();
    if (path.empty()) {
        // With nothing to remove the generation stays, which spares a rebuild of the store and the
        // cached connections.
        if (!authority.certificates.empty()) {
            authority.Clear();
            ++authority.generation;
        }
        return;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        throw IOError(Format("Cannot read the certificate authority {}", path.string()));
    }
    std::string pem = text.str();
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    std::vector<X509*> certificates;
    // Reads one certificate after another until none is left. That last attempt leaves an error in
    // OpenSSL's queue, cleared below.
    while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        certificates.push_back(certificate);
    }
    BIO_free(bio);
    ERR_clear_error();
    if (certificates.empty()) {
        throw FormatError(Format("{} holds no PEM certificate", path.string()));
    }
    authority.Clear();
    authority.certificates = std::move(certificates);
    // Makes TrustedStore and LoopMulti drop what they hold for the earlier trust.
    ++authority.generation;
}

void WebRequest::PrepareTrust() {
    // Setting up the TLS library costs milliseconds too: with a libcurl whose set-up is safe on
    // any thread, the thread does that as well, and the caller only starts it.
    const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
    bool setUpOnTheThread = version != nullptr && (version->features & CURL_VERSION_THREADSAFE);
    if (!setUpOnTheThread) {
        TheLoop();
    }
    // The TLS library shuts itself down at exit in the order its first use came: used here
    // first, it goes after the store below has waited for its thread.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
    const ExtraAuthority& authority = Authority();
    // The thread gets references of its own, so a change of the authority meanwhile may free the
    // originals.
    std::vector<X509*> certificates;
    for (X509* certificate : authority.certificates) {
        if (X509_up_ref(certificate) == 1) {
            certificates.push_back(certificate);
        }
    }
    PreparedStore& prepared = Prepared();
    // An earlier store that was not picked up is waited for and freed; overwriting the future
    // would lose it.
    if (prepared.store.valid()) {
        X509_STORE_free(prepared.store.get());
    }
    prepared.generation = authority.generation;
    // The async policy is named because the default one may put the work off until get().
    prepared.store = std::async(std::launch::async, [certificates]() -> X509_STORE* {
        TheLoop();
        X509_STORE* store = nullptr;
        if (CURL* easy = curl_easy_init()) {
            const SystemAuthority& system = SystemAuthorities(easy);
            // The paths were copied into SystemAuthority, so the handle is no longer needed for
            // the build.
            curl_easy_cleanup(easy);
            store = BuildStore(system, certificates);
        }
        for (X509* certificate : certificates) {
            X509_free(certificate);
        }
        return store;
    });
}

namespace {

// Scripts pass a pointer, which can be null, while Post takes a reference.
Ref<WebRequest> PostForm(std::string_view url, WebForm* form) {
    if (form == nullptr) {
        throw ArgumentNullError("WebRequest.Post needs a form");
    }
    return WebRequest::Post(url, *form);
}

Ref<WebRequest> PostMultipartForm(std::string_view url, WebForm* form) {
    if (form == nullptr) {
        throw ArgumentNullError("WebRequest.PostMultipart needs a form");
    }
    return WebRequest::PostMultipart(url, *form);
}

// Post is overloaded; this gives Describe a single function to take the address of.
Ref<WebRequest> PostRaw(std::string_view url, std::string_view data, std::string_view contentType) {
    return WebRequest::Post(url, data, contentType);
}

} // namespace

void WebRequest::Describe(TypeBuilder<WebRequest>& type) {
    type.Base<Object>()
        .Constructor()
        .Constructor<std::string, std::string>()
        .Method("Get", &WebRequest::Get, Script)
        .Method("Head", &WebRequest::Head, Script)
        .Method("Put", &WebRequest::Put, Script)
        .Method("Post", &PostForm, Script)
        .Method("Post", &PostRaw, Script)
        .Method("PostMultipart", &PostMultipartForm, Script)
        .Property("url", &WebRequest::url, &WebRequest::SetUrl, Script)
        .Property("method", &WebRequest::method, &WebRequest::SetMethod, Script)
        .Property("timeout", &WebRequest::timeout, &WebRequest::SetTimeout, Script)
        .Property("connectTimeout", &WebRequest::connectTimeout, &WebRequest::SetConnectTimeout,
                  Script)
        .Property("redirectLimit", &WebRequest::redirectLimit, &WebRequest::SetRedirectLimit,
                  Script)
        .Property("allowLocalFiles", &WebRequest::allowLocalFiles, &WebRequest::SetAllowLocalFiles,
                  Script)
        .Property("downloadHandler", &WebRequest::downloadHandler, &WebRequest::SetDownloadHandler,
                  Script)
        .Method("SetRequestHeader", &WebRequest::SetRequestHeader, Script)
        .Method("GetRequestHeader", &WebRequest::GetRequestHeader, Script)
        .Method("SetUploadData", &WebRequest::SetUploadData, Script)
        .Method("SendWebRequest", &WebRequest::SendWebRequest, Script)
        .Method("Abort", &WebRequest::Abort, Script)
        .Method("Dispose", &WebRequest::Dispose, Script)
        .Property("isDone", &WebRequest::isDone, Script)
        .Property("result", &WebRequest::result, Script)
        .Property("error", &WebRequest::error, Script)
        .Property("responseCode", &WebRequest::responseCode, Script)
        .Property("downloadedBytes", &WebRequest::downloadedBytes, Script)
        .Property("downloadProgress", &WebRequest::downloadProgress, Script)
        .Property("uploadedBytes", &WebRequest::uploadedBytes, Script)
        .Property("uploadProgress", &WebRequest::uploadProgress, Script)
        .Method("GetResponseHeader", &WebRequest::GetResponseHeader, Script)
        .Method("GetResponseHeaders", &WebRequest::GetResponseHeaders, Script);
}

// Blocks until the answer is there. A negative time-out throws before anything is sent.
HttpResponse HttpClient::Get(std::string_view url, int timeoutSeconds) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "GET");
    request->SetTimeout(timeoutSeconds);
    return Send(*request);
}

HttpResponse HttpClient::Post(std::string_view url, std::string_view body,
                              std::string_view contentType, int timeoutSeconds) {
    Ref<WebRequest> request = WebRequest::Post(url, body, contentType);
    request->SetTimeout(timeoutSeconds);
    return Send(*request);
}

std::string WebRequest::responseReason() const {
    // "HTTP/1.1 404 Not Found": what follows the version and the code.
    std::string_view line = m_StatusLine;
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the text from 13 on is returned.
    // "HTTP/2 200" has no second space and gives an empty reason.
    size_t code = line.find(' ');
    if (code == std::string_view::npos) {
        return {};
    }
    size_t reason = line.find(' ', code + 1);
    return reason == std::string_view::npos ? std::string() : std::string(line.substr(reason + 1));
}

// Puts its own buffer in place of any handler the request had, which must happen before sending,
// as the setter throws afterwards. For the same reason a request that was already sent is refused.
// Network failures come back in `result` and `error`, not as exceptions.
HttpResponse HttpClient::Send(WebRequest& request) {
    Ref<DownloadHandlerBuffer> buffer = MakeRef<DownloadHandlerBuffer>();
    request.SetDownloadHandler(buffer.Get());
    request.SendBlocking();
    HttpResponse response;
    response.result = request.result();
    response.status = request.responseCode();
    response.reason = request.responseReason();
    response.error = request.error();
    response.body = buffer->text();
    response.headers = request.GetResponseHeaders();
    return response;
}

} // namespace Vantor
