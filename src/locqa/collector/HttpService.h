#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "locqa/collector/CacheDataItems.h"

namespace Vantor {
class WebRequest;
struct HttpResponse;
} // namespace Vantor

namespace Vantor::QKTranslationCollector {

/// Where the translation server is and the secret its queries are signed with. The secret is
/// the operator's and is not shipped: it never reaches a log, an address or a file.
class TranslationServer {
public:
    static void Describe(TypeBuilder<TranslationServer>& type);
    static void ResetClassState();

    /// The server's base address: scheme and host, no trailing slash. Loopback by default.
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string url);
    static const std::string& SecretKey();
    static void SetSecretKey(std::string secret);
};

/// One request's state: what it is about and how it went.
class HttpServiceContext : public Object {
public:
    static void Describe(TypeBuilder<HttpServiceContext>& type);

    HttpServiceContext() = default;
    HttpServiceContext(std::string productTag, std::string version);

    std::string productTag; ///< Sent as `areaAlias`.
    std::string version;
    int32_t retriedCount = 0; ///< Attempts begun.
    /// The last answer's status; -1 when every attempt failed without one.
    int32_t statusCode = 200;
    std::optional<std::string> statusDescription;
    int32_t returnCode = 0; ///< The reply's `code`.
    std::string errorMessage;
    Callback<void(HttpServiceContext*)> onReadComplete;

    bool succeed() const { return statusCode == 200 && returnCode == 0; }
    bool failed() const { return !succeed(); }
    std::string errorInfo() const;

    /// False when the request succeeded; else logs its error in red under the tag, shows the
    /// server's message and gives true.
    bool FailedProcess(std::string_view tag) const;
};

class VerifyVersionContext : public HttpServiceContext {
public:
    static void Describe(TypeBuilder<VerifyVersionContext>& type);
    using HttpServiceContext::HttpServiceContext;
    Ref<VersionDataItem> result; ///< Set on success.
};

class CheckImageContext : public HttpServiceContext {
public:
    static void Describe(TypeBuilder<CheckImageContext>& type);
    using HttpServiceContext::HttpServiceContext;
    Ref<ImageDataItem> imageDataItem;
};

class UploadImageContext : public HttpServiceContext {
public:
    static void Describe(TypeBuilder<UploadImageContext>& type);
    using HttpServiceContext::HttpServiceContext;
    Ref<ImageDataItem> imageDataItem;
};

class UploadTextContext : public HttpServiceContext {
public:
    static void Describe(TypeBuilder<UploadTextContext>& type);
    using HttpServiceContext::HttpServiceContext;
    Ref<ImageDataItem> imageDataItem;
    std::vector<Ref<TextDataItem>> textDataItems;
};

/// A server error (status 500 or above) that carries its request's context.
class HttpServerException : public Error {
public:
    HttpServerException(Ref<HttpServiceContext> context, std::string message);
    Ref<HttpServiceContext> _ctx;
};

/// Something that runs a request on a context.
class IService {
public:
    static void Describe(TypeBuilder<IService>& type);
    virtual ~IService() = default;
    virtual void Run(Object* context) = 0;
};

/// One request to the translation server: a signed address, a blocking send, up to three
/// attempts, and the JSON reply read into the context.
class HttpService : public Object, public IService {
public:
    static void Describe(TypeBuilder<HttpService>& type);

    /// The query of the attempt under way, in order; rebuilt for every attempt.
    OrderedMap<std::string, std::string> _queryParameters;

    /// Runs the request; an attempt that fails is tried again, up to three in all. A server
    /// error that lasts is raised; any other failure is logged and shown and leaves the
    /// context failed.
    void Run(Object* context) override;
    virtual std::string path() const { return {}; }
    virtual bool logEnable() const { return false; }

    bool AddQueryParameter(std::string_view key, std::string_view value);
    void SetQueryParameter(HttpServiceContext& context);

    static Ref<WebRequest> CreateRequest(std::string_view url);
    /// MD5 of the parameters sorted by key as "key=value" without separators, then the secret.
    static std::string ComputeVerifyKey(const OrderedMap<std::string, std::string>& parameters,
                                        std::string_view secret);
    /// A query value with what would change the query percent-encoded: "&", "=", "+", "#",
    /// "%", blanks and controls, and every byte outside ASCII.
    static std::string EncodeQueryValue(std::string_view value);

protected:
    /// The address, or none when the request cannot be made.
    virtual std::optional<std::string> MakeRequestUrl(HttpServiceContext& context);
    virtual void OnSetQueryParameter(HttpServiceContext& context);
    virtual void OnWrite(WebRequest& request, HttpServiceContext& context);
    virtual void OnRead(std::string_view body, HttpServiceContext& context);
    /// The context's class that the service runs on.
    virtual const TypeInfo& ContextType() const;

private:
    void Write(WebRequest& request, HttpServiceContext& context);
    void Read(const HttpResponse& response, HttpServiceContext& context);
};

/// May this version be collected?
class VerifyVersion : public HttpService {
public:
    static void Describe(TypeBuilder<VerifyVersion>& type);
    void Run(Object* context) override;
    std::string path() const override { return "tr/interface/game/screenshot/versionCheck"; }

protected:
    void OnRead(std::string_view body, HttpServiceContext& context) override;
    const TypeInfo& ContextType() const override;
};

/// Where may this screenshot be put?
class CheckImage : public HttpService {
public:
    static void Describe(TypeBuilder<CheckImage>& type);
    std::string path() const override { return "tr/interface/game/screenshot/check"; }

protected:
    void OnSetQueryParameter(HttpServiceContext& context) override;
    void OnRead(std::string_view body, HttpServiceContext& context) override;
    const TypeInfo& ContextType() const override;
};

/// Puts the screenshot's file to the address the server gave.
class UploadImage : public HttpService {
public:
    static void Describe(TypeBuilder<UploadImage>& type);

protected:
    std::optional<std::string> MakeRequestUrl(HttpServiceContext& context) override;
    void OnWrite(WebRequest& request, HttpServiceContext& context) override;
    const TypeInfo& ContextType() const override;
};

/// Reports the texts seen on an uploaded screenshot.
class UploadText : public HttpService {
public:
    static void Describe(TypeBuilder<UploadText>& type);
    std::string path() const override { return "tr/interface/game/screenshot/report"; }

    /// The packet: the screenshot's members, then one entry per text.
    static std::string MakePacket(const UploadTextContext* context);

protected:
    void OnSetQueryParameter(HttpServiceContext&) override {}
    void OnWrite(WebRequest& request, HttpServiceContext& context) override;
    const TypeInfo& ContextType() const override;
};

} // namespace Vantor::QKTranslationCollector
