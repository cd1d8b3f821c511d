#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebForm.h"
// Scene.h needs GameObject complete for its list of roots.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor {

class WebRequest;

/// The "file://" address of a local file: the path made absolute (a relative one would read as
/// a host name), every byte but letters, digits, "/", "-", "_", "." and "~" escaped.
std::string FileUrl(std::string_view path);

/// How a web request ended. The values are fixed: scripts compare them.
enum class WebRequestResult : int32_t {
    InProgress = 0,
    Success = 1,
    /// The server could not be reached or the transfer broke off: no host, refused, timed out,
    /// an untrusted certificate, a cut connection, an address that is malformed or not allowed.
    ConnectionError = 2,
    /// The server answered with an error status (400 and above).
    ProtocolError = 3,
    /// The answer arrived but could not be handled: the download handler stopped the transfer.
    DataProcessingError = 4,
};

/// The operation of a sent request, for routines to wait on and for its `completed` event.
class WebRequestAsyncOperation final : public AsyncOperation {
public:
    static void Describe(TypeBuilder<WebRequestAsyncOperation>& type);

    WebRequest* webRequest() const noexcept { return m_Request.Get(); }

private:
    friend class WebRequest;
    Ref<WebRequest> m_Request;
};

/// One HTTP request: GET, HEAD, PUT, a form, multipart or raw POST, or any other method, with
/// request headers, time-outs and a download handler that receives the body as it arrives.
///
/// Requests run on the main thread: the frame's network stage advances every request in flight
/// (`Update`), draining the sockets for up to a few milliseconds, so that a low frame rate does
/// not cap the throughput. Status and response headers are readable from the first piece of the
/// body on. Once sent, the engine keeps a request alive until it ends, so its owner may drop it.
///
/// Server certificates are always checked. Local files ("file://") are fetched only when
/// `allowLocalFiles` is set, and a redirect leads only to http or https.
class WebRequest final : public Object {
public:
    static void Describe(TypeBuilder<WebRequest>& type);

    WebRequest();
    WebRequest(std::string_view url, std::string_view method);
    ~WebRequest() override;

    /// A GET whose body goes to a buffer.
    static Ref<WebRequest> Get(std::string_view url);
    /// A HEAD: status and headers only.
    static Ref<WebRequest> Head(std::string_view url);
    /// A PUT of `data`, with "Content-Type: application/octet-stream" unless set otherwise.
    static Ref<WebRequest> Put(std::string_view url, std::string_view data);
    /// A POST of the form: URL-encoded, or multipart when it holds binary data.
    static Ref<WebRequest> Post(std::string_view url, const WebForm& form);
    /// A POST of the form as "multipart/form-data", whatever its parts.
    static Ref<WebRequest> PostMultipart(std::string_view url, const WebForm& form);
    /// A POST of raw bytes with the given content type.
    static Ref<WebRequest> Post(std::string_view url, std::string_view data,
                                std::string_view contentType);

    // Set up before sending; `InvalidOperationError` afterwards.
    const std::string& url() const noexcept { return m_Url; }
    void SetUrl(std::string_view url);
    const std::string& method() const noexcept { return m_Method; }
    /// `ArgumentError` for a method that is not an HTTP token.
    void SetMethod(std::string_view method);
    /// Seconds that the whole request may take; 0: no limit.
    int timeout() const noexcept { return m_Timeout; }
    void SetTimeout(int seconds);
    /// Seconds that connecting may take; 0: the library's default (300 s).
    int connectTimeout() const noexcept { return m_ConnectTimeout; }
    void SetConnectTimeout(int seconds);
    /// How many redirects are followed; 0 follows none.
    int redirectLimit() const noexcept { return m_RedirectLimit; }
    void SetRedirectLimit(int limit);
    /// Whether a "file://" address may be fetched. Redirects never lead to one.
    bool allowLocalFiles() const noexcept { return m_AllowLocalFiles; }
    void SetAllowLocalFiles(bool allow);
    DownloadHandler* downloadHandler() const noexcept { return m_DownloadHandler.Get(); }
    void SetDownloadHandler(DownloadHandler* handler);

    /// Sets or replaces a header. An empty value sends the header with nothing after the colon,
    /// as an empty "Accept-Encoding" asks for the body unencoded. `ArgumentError` for a name that
    /// is not a token or a value with a line break or a NUL.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    /// The body sent by POST, PUT or another method, and its type.
    void SetUploadData(std::string_view data, std::string_view contentType);

    /// Starts the request; it advances with the frames. `InvalidOperationError` when already sent.
    Ref<WebRequestAsyncOperation> SendWebRequest();
    /// Runs the request to its end on the calling thread, then raises its completion as usual.
    /// Other requests do not advance meanwhile.
    void SendBlocking();
    /// Ends a request in flight with `ConnectionError` "Request aborted"; nothing for one that has
    /// ended or was never sent.
    void Abort();
    /// Aborts and lets go of the handler and the buffers.
    void Dispose();

    // Results, readable while the request runs.
    bool isDone() const noexcept { return m_Done; }
    bool isSent() const noexcept { return m_Sent; }
    WebRequestResult result() const noexcept { return m_Result; }
    /// Why the request failed; empty on success and while it runs.
    const std::string& error() const noexcept { return m_Error; }
    /// The status of the final answer; 0 until it is known.
    long responseCode() const noexcept { return m_ResponseCode; }
    /// The reason text of the final answer's status line ("Not Found"); empty until it is known
    /// or when the server sent none.
    std::string responseReason() const;
    /// Body bytes received so far.
    uint64_t downloadedBytes() const noexcept { return m_DownloadedBytes; }
    /// Received bytes over the announced length; 0 while unknown, 1 once done.
    float downloadProgress() const noexcept;
    uint64_t uploadedBytes() const noexcept { return m_UploadedBytes; }
    float uploadProgress() const noexcept;
    /// A header of the final answer, found without regard to case; repeated headers are joined
    /// with ", ".
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const OrderedMap<std::string, std::string>& GetResponseHeaders() const noexcept {
        return m_ResponseHeaders;
    }

    /// Trusts one more certificate authority (a PEM file) besides the system's, for every request
    /// from now on; an empty path trusts the system's alone again. `IOError` when the file cannot
    /// be read, `FormatError` when it holds no certificate.
    static void SetExtraCertificateAuthority(const std::filesystem::path& path);
    /// Starts reading the trusted authorities (the system's and the extra one) on a thread of
    /// its own, so that the first TLS connection need not wait for them. The trust that a later
    /// `SetExtraCertificateAuthority` sets is still the one that connections get.
    static void PrepareTrust();
    /// The frame's network stage: starts sent requests, drains the sockets and finishes the
    /// requests that ended. Installed on the engine with the first request.
    static void Update();
    /// Between frames, until `until`: waits on the sockets of the requests in flight and moves
    /// them on as answers arrive, so that a request's round trips (connection, TLS, answer) are
    /// not one frame each. Requests sent during the frame start here rather than at the next
    /// network stage. Their completions are still raised by the next network stage. It does
    /// nothing while a request in flight would call back game code as it receives (a script
    /// handler) or is held to a rate; those move on in frames alone, and such a request sent
    /// during the frame starts at the next network stage. Returns at once when no request is in
    /// flight; the caller waits out the rest of the time.
    static void PumpBetweenFrames(std::chrono::steady_clock::time_point until);
    /// How long one `Update` may keep draining sockets that have data; 0.004 s by default.
    static void SetTimeSlice(double seconds);
    /// The real time that this frame's network stage took, receive handlers included; 0 before
    /// it has run in this frame.
    static double NetworkSecondsThisFrame();
    /// Requests sent and not yet ended.
    static size_t ActiveCount();
    /// Aborts every request in flight (at quit).
    static void AbortAll();

    struct Transfer;

private:
    friend struct Transfer;

    void OnDestroyObject() override;
    void CheckModifiable() const;
    void Start();
    void Finish(WebRequestResult result, std::string error);
    void RaiseCompletion();

    std::string m_Url;
    std::string m_Method = "GET";
    int m_Timeout = 0;
    int m_ConnectTimeout = 0;
    int m_RedirectLimit = 32;
    bool m_AllowLocalFiles = false;
    Ref<DownloadHandler> m_DownloadHandler;
    std::vector<std::pair<std::string, std::string>> m_RequestHeaders;
    std::optional<std::string> m_UploadData;
    Ref<WebForm> m_MultipartForm;

    bool m_Sent = false;
    bool m_Blocking = false;
    bool m_DisposeWhenDone = false;
    bool m_Done = false;
    WebRequestResult m_Result = WebRequestResult::InProgress;
    std::string m_Error;
    long m_ResponseCode = 0;
    std::string m_StatusLine;
    uint64_t m_DownloadedBytes = 0;
    std::optional<uint64_t> m_ContentLength;
    uint64_t m_UploadedBytes = 0;
    OrderedMap<std::string, std::string> m_ResponseHeaders;
    Ref<WebRequestAsyncOperation> m_Operation;
    std::unique_ptr<Transfer> m_Transfer;
};

/// The answer of a blocking request.
struct HttpResponse {
    WebRequestResult result = WebRequestResult::InProgress;
    long status = 0;
    std::string error;
    std::string reason; ///< The status line's reason text.
    std::string body;
    OrderedMap<std::string, std::string> headers;

    bool Succeeded() const noexcept { return result == WebRequestResult::Success; }
};

/// Blocking requests, for tools and start-up checks that cannot wait for frames.
class HttpClient {
public:
    static HttpResponse Get(std::string_view url, int timeoutSeconds = 30);
    static HttpResponse Post(std::string_view url, std::string_view body,
                             std::string_view contentType, int timeoutSeconds = 30);
    /// Sends a prepared request blocking and gathers its answer; its handler is replaced by a
    /// buffer.
    static HttpResponse Send(WebRequest& request);
};

} // namespace Vantor
