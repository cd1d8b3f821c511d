#include "locqa/collector/HttpService.h"

#include <algorithm>

#include "engine/core/ClassState.h"
#include "engine/core/Format.h"
#include "engine/core/HttpStatus.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "locqa/collector/TranslationCollectConst.h"
#include "locqa/collector/TranslationCollectUtils.h"

namespace Vantor::QKTranslationCollector {

using U = TranslationCollectUtils;

namespace {

const Color kRed(1, 0, 0, 1);

struct ServerSettings {
    std::string baseUrl = "http://127.0.0.1:8090";
    std::string secretKey;
};

ServerSettings& Server() {
    static ServerSettings settings;
    return settings;
}

/// The context as the service's own class; `ArgumentError` for another one.
template <class C>
C& As(HttpServiceContext& context) {
    auto* typed = dynamic_cast<C*>(&context);
    if (typed == nullptr) {
        throw ArgumentError(Format("the request needs a {}, not a {}", TypeOf<C>().Name(),
                                   context.GetType().Name()));
    }
    return *typed;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return std::string(base) + "/" + std::string(path);
}

JsonValue TextOrNull(const ImageDataItem* image, const std::string ImageDataItem::*field) {
    return image ? JsonValue(image->*field) : JsonValue();
}

} // namespace

// Settings -----------------------------------------------------------------------------------

void TranslationServer::Describe(TypeBuilder<TranslationServer>& type) {
    // The secret can be set by an operator's script but never read back.
    type.Property("BaseUrl", &TranslationServer::BaseUrl, &TranslationServer::SetBaseUrl, Script)
        .Property("SecretKey", nullptr, &TranslationServer::SetSecretKey, Script);
}

void TranslationServer::ResetClassState() {
    Server() = ServerSettings();
}
const std::string& TranslationServer::BaseUrl() {
    return Server().baseUrl;
}
void TranslationServer::SetBaseUrl(std::string url) {
    Server().baseUrl = std::move(url);
}
const std::string& TranslationServer::SecretKey() {
    return Server().secretKey;
}
void TranslationServer::SetSecretKey(std::string secret) {
    Server().secretKey = std::move(secret);
}

// Contexts -----------------------------------------------------------------------------------

HttpServiceContext::HttpServiceContext(std::string productTag, std::string version)
    : productTag(std::move(productTag))
    , version(std::move(version)) {}

void HttpServiceContext::Describe(TypeBuilder<HttpServiceContext>& type) {
    using C = HttpServiceContext;
    type.Base<Object>()
        .Constructor<std::string, std::string>(Script)
        .Field("productTag", &C::productTag, Script)
        .Field("version", &C::version, Script)
        .Field("retriedCount", &C::retriedCount, Script)
        .Field("statusCode", &C::statusCode, Script)
        .Field("statusDescription", &C::statusDescription, Script)
        .Field("returnCode", &C::returnCode, Script)
        .Field("errorMessage", &C::errorMessage, Script)
        .Field("onReadComplete", &C::onReadComplete, Script)
        .Property("succeed", &C::succeed, Script)
        .Property("failed", &C::failed, Script)
        .Property("errorInfo", &C::errorInfo, Script)
        .Method("FailedProcess", &C::FailedProcess, Script);
}

std::string HttpServiceContext::errorInfo() const {
    return Format("httpCode = {}, httpMessage = {}, errorCode = {}, errorMessage = {}",
                  HttpStatusName(statusCode), statusDescription.value_or(""), returnCode,
                  errorMessage);
}

bool HttpServiceContext::FailedProcess(std::string_view tag) const {
    if (succeed()) {
        return false;
    }
    U::Print("[" + std::string(tag) + "] " + errorInfo(), kRed);
    if (!errorMessage.empty()) {
        U::ShowNotifyTips(errorMessage);
    }
    return true;
}

void VerifyVersionContext::Describe(TypeBuilder<VerifyVersionContext>& type) {
    type.Base<HttpServiceContext>().Constructor<std::string, std::string>(Script).Field(
        "result", &VerifyVersionContext::result, Script);
}

void CheckImageContext::Describe(TypeBuilder<CheckImageContext>& type) {
    type.Base<HttpServiceContext>().Constructor<std::string, std::string>(Script).Field(
        "imageDataItem", &CheckImageContext::imageDataItem, Script);
}

void UploadImageContext::Describe(TypeBuilder<UploadImageContext>& type) {
    type.Base<HttpServiceContext>().Constructor<std::string, std::string>(Script).Field(
        "imageDataItem", &UploadImageContext::imageDataItem, Script);
}

void UploadTextContext::Describe(TypeBuilder<UploadTextContext>& type) {
    type.Base<HttpServiceContext>()
        .Constructor<std::string, std::string>(Script)
        .Field("imageDataItem", &UploadTextContext::imageDataItem, Script)
        .Field("textDataItems", &UploadTextContext::textDataItems, Script);
}

HttpServerException::HttpServerException(Ref<HttpServiceContext> context, std::string message)
    : Error("HttpServerException", std::move(message))
    , _ctx(std::move(context)) {}

void IService::Describe(TypeBuilder<IService>& type) {
    type.Method("Run", &IService::Run, Script);
}

// The request --------------------------------------------------------------------------------

void HttpService::Describe(TypeBuilder<HttpService>& type) {
    type.Base<Object>()
        .Implements<IService>()
        .Property("path", &HttpService::path, Script)
        .Property("logEnable", &HttpService::logEnable, Script);
}

const TypeInfo& HttpService::ContextType() const {
    return TypeOf<HttpServiceContext>();
}

void HttpService::Run(Object* given) {
    if (given == nullptr) {
        throw ArgumentNullError("Run needs a context");
    }
    if (!given->GetType().IsA(ContextType())) {
        throw ArgumentError(Format("{} runs on a {}, not a {}", GetType().Name(),
                                   ContextType().Name(), given->GetType().Name()));
    }
    auto* context = static_cast<HttpServiceContext*>(given);
    Ref<HttpServiceContext> kept(context);
    for (;;) {
        std::optional<std::string> url = MakeRequestUrl(*context);
        if (!url) {
            return;
        }
        // An attempt counts as soon as it begins, before anything of it can fail.
        ++context->retriedCount;
        try {
            Ref<WebRequest> request = CreateRequest(*url);
            Write(*request, *context);
            HttpResponse response = HttpClient::Send(*request);
            Read(response, *context);
            if (context->onReadComplete) {
                context->onReadComplete(context);
            }
            return;
        } catch (const HttpServerException&) {
            if (context->retriedCount < TranslationCollectConst::MaxRetryCount) {
                continue;
            }
            throw;
        } catch (const std::exception& failure) {
            if (context->retriedCount < TranslationCollectConst::MaxRetryCount) {
                continue;
            }
            // A failure after an answer keeps the answer's status unless that said all was
            // well; without one the status is -1, so that the caller sees a failure.
            if (context->statusCode == 200) {
                context->statusCode = -1;
            }
            const auto* error = dynamic_cast<const Error*>(&failure);
            U::Print("errorMsg = " + (error ? error->Message() : std::string(failure.what())) +
                         ", ctx = " + context->errorInfo(),
                     kRed);
            U::ShowNotifyTips(ErrorMsgType::Network, context->statusCode);
            return;
        }
    }
}

bool HttpService::AddQueryParameter(std::string_view key, std::string_view value) {
    std::string name(key);
    if (_queryParameters.Contains(name)) {
        return false;
    }
    _queryParameters.Set(name, std::string(value));
    return true;
}

void HttpService::SetQueryParameter(HttpServiceContext& context) {
    _queryParameters.Clear();
    OnSetQueryParameter(context);
    AddQueryParameter("verifyKey",
                      ComputeVerifyKey(_queryParameters, TranslationServer::SecretKey()));
}

void HttpService::OnSetQueryParameter(HttpServiceContext& context) {
    AddQueryParameter("areaAlias", context.productTag);
    AddQueryParameter("version", context.version);
}

std::optional<std::string> HttpService::MakeRequestUrl(HttpServiceContext& context) {
    std::string route = path();
    if (route.empty()) {
        return std::nullopt;
    }
    SetQueryParameter(context);
    std::string url = JoinUrl(TranslationServer::BaseUrl(), route) + "?";
    bool first = true;
    for (const auto& [key, value] : _queryParameters) {
        url += (first ? "" : "&") + key + "=" + EncodeQueryValue(value);
        first = false;
    }
    return url;
}

Ref<WebRequest> HttpService::CreateRequest(std::string_view url) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "GET");
    request->SetRequestHeader("Connection", "keep-alive");
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

std::string HttpService::ComputeVerifyKey(const OrderedMap<std::string, std::string>& parameters,
                                          std::string_view secret) {
    std::vector<const std::pair<std::string, std::string>*> sorted;
    for (const auto& entry : parameters) {
        sorted.push_back(&entry);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->first < b->first; });
    std::string text;
    for (const auto* entry : sorted) {
        text += entry->first + "=" + entry->second;
    }
    text += secret;
    return U::GetMD5(text);
}

std::string HttpService::EncodeQueryValue(std::string_view value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : value) {
        auto byte = static_cast<unsigned char>(c);
        bool plain =
            byte > 0x20 && byte < 0x7F && c != '&' && c != '=' && c != '+' && c != '#' && c != '%';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

void HttpService::Write(WebRequest& request, HttpServiceContext& context) {
    OnWrite(request, context);
}

void HttpService::OnWrite(WebRequest& request, HttpServiceContext&) {
    request.SetMethod("GET");
    request.SetRequestHeader("Content-Type", "application/json");
}

void HttpService::Read(const HttpResponse& response, HttpServiceContext& context) {
    if (response.result == WebRequestResult::ConnectionError ||
        response.result == WebRequestResult::DataProcessingError || response.status == 0) {
        throw NetworkError(response.error.empty() ? std::string("no answer") : response.error);
    }
    context.statusCode = static_cast<int32_t>(response.status);
    context.statusDescription = response.reason;
    if (response.status >= 500) {
        throw HttpServerException(
            Ref<HttpServiceContext>(&context),
            Format("the server answered {} {}", response.status, response.reason));
    }
    if (response.status != 200 || response.body.empty()) {
        return;
    }
    if (logEnable()) {
        U::Print("[HttpCommand] data = " + response.body);
    }
    OnRead(response.body, context);
}

void HttpService::OnRead(std::string_view body, HttpServiceContext& context) {
    JsonValue reply = JsonValue::Parse(body, "the translation server's reply");
    const JsonValue* code = reply.IsObject() ? reply.Find("code") : nullptr;
    context.returnCode = 0;
    if (code != nullptr && code->IsString()) {
        std::optional<int32_t> number = TryParseInt32(Trim(code->AsString()));
        if (!number) {
            throw FormatError("the reply's code is no number: " + code->AsString());
        }
        context.returnCode = *number;
    } else if (code != nullptr && code->IsNumber()) {
        // A number is its value: a refusal sent as a number is still a refusal.
        double value = code->AsDouble();
        context.returnCode =
            value >= INT32_MIN && value <= INT32_MAX ? static_cast<int32_t>(value) : -1;
    }
    context.errorMessage.clear();
    if (context.returnCode != 0) {
        const JsonValue* msg = reply.Find("msg");
        context.errorMessage = msg && msg->IsString() ? msg->AsString() : std::string();
    }
}

// The four requests --------------------------------------------------------------------------

void VerifyVersion::Describe(TypeBuilder<VerifyVersion>& type) {
    type.Base<HttpService>().Constructor<>(Script);
}

const TypeInfo& VerifyVersion::ContextType() const {
    return TypeOf<VerifyVersionContext>();
}

void VerifyVersion::Run(Object* context) {
    HttpService::Run(context);
    // An empty reply is read as success too: it gets its version item as well.
    auto* verify = dynamic_cast<VerifyVersionContext*>(context);
    if (verify != nullptr && verify->succeed() && !verify->result) {
        OnRead({}, *verify);
    }
}

void VerifyVersion::OnRead(std::string_view body, HttpServiceContext& context) {
    auto& verify = As<VerifyVersionContext>(context);
    if (!body.empty()) {
        HttpService::OnRead(body, context);
    }
    verify.result = nullptr;
    if (verify.succeed()) {
        auto item = MakeRef<VersionDataItem>();
        ITranslationCollectBridge* bridge = U::CollectBridge();
        item->productTag = bridge ? bridge->ProductCode() : verify.productTag;
        item->version = verify.version;
        item->createTime = item->lastAccessTime = DateTime::Now();
        verify.result = item;
    }
}

void CheckImage::Describe(TypeBuilder<CheckImage>& type) {
    type.Base<HttpService>().Constructor<>(Script);
}

const TypeInfo& CheckImage::ContextType() const {
    return TypeOf<CheckImageContext>();
}

void CheckImage::OnSetQueryParameter(HttpServiceContext& context) {
    HttpService::OnSetQueryParameter(context);
    const ImageDataItem* image = As<CheckImageContext>(context).imageDataItem.Get();
    AddQueryParameter("path", image ? image->modulePath : "");
    AddQueryParameter("type",
                      image ? Vantor::ToString(static_cast<int32_t>(image->screenshotType)) : "");
    AddQueryParameter("name", image ? image->name : "");
}

void CheckImage::OnRead(std::string_view body, HttpServiceContext& context) {
    HttpService::OnRead(body, context);
    auto& check = As<CheckImageContext>(context);
    if (!check.succeed() || !check.imageDataItem) {
        return;
    }
    JsonValue reply = JsonValue::Parse(body, "the translation server's reply");
    const JsonValue* data = reply.Find("data");
    std::string url;
    if (data != nullptr && !data->IsNull()) {
        url = data->IsString() ? data->AsString() : data->Write();
    }
    check.imageDataItem->uploadUrl = url;
    check.imageDataItem->downloadUrl = U::GetMinioDownloadUrl(url, "");
}

void UploadImage::Describe(TypeBuilder<UploadImage>& type) {
    type.Base<HttpService>().Constructor<>(Script);
}

const TypeInfo& UploadImage::ContextType() const {
    return TypeOf<UploadImageContext>();
}

std::optional<std::string> UploadImage::MakeRequestUrl(HttpServiceContext& context) {
    const ImageDataItem* image = As<UploadImageContext>(context).imageDataItem.Get();
    if (image == nullptr || image->uploadUrl.empty()) {
        return std::nullopt;
    }
    return image->uploadUrl;
}

void UploadImage::OnWrite(WebRequest& request, HttpServiceContext& context) {
    const ImageDataItem* image = As<UploadImageContext>(context).imageDataItem.Get();
    std::optional<std::string> file = image->filePath();
    if (!file) {
        throw IOError("the screenshot has no file without a version");
    }
    std::vector<uint8_t> bytes = File::ReadAllBytes(*file);
    request.SetMethod("PUT");
    request.SetUploadData(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        "application/octet-stream");
}

void UploadText::Describe(TypeBuilder<UploadText>& type) {
    type.Base<HttpService>().Constructor<>(Script).Method("MakePacket", &UploadText::MakePacket,
                                                          Script);
}

const TypeInfo& UploadText::ContextType() const {
    return TypeOf<UploadTextContext>();
}

std::string UploadText::MakePacket(const UploadTextContext* given) {
    if (given == nullptr) {
        throw ArgumentNullError("MakePacket needs a context");
    }
    const UploadTextContext& context = *given;
    const ImageDataItem* image = context.imageDataItem.Get();
    JsonValue packet = JsonValue::Object();
    packet.Set("areaAlias", context.productTag);
    packet.Set("version", context.version);
    packet.Set("path", TextOrNull(image, &ImageDataItem::modulePath));
    packet.Set("type",
               image ? JsonValue(Vantor::ToString(static_cast<int32_t>(image->screenshotType)))
                     : JsonValue());
    packet.Set("name", TextOrNull(image, &ImageDataItem::name));
    packet.Set("screenshotDate",
               image ? JsonValue(U::EncodeDateTime(image->screenshotTime, "yyyy-MM-dd HH:mm:ss"))
                     : JsonValue());
    packet.Set("url", TextOrNull(image, &ImageDataItem::downloadUrl));
    JsonValue& texts = packet.Set("textInfo", JsonValue::Array());
    for (const Ref<TextDataItem>& text : context.textDataItems) {
        if (!text) {
            continue;
        }
        JsonValue entry = JsonValue::Object();
        entry.Set("text", text->textContent);
        entry.Set("position", U::EncodeVector2(text->textPosition));
        entry.Set("size", U::EncodeVector2(text->textSize));
        entry.Set("textPath", text->transformPath);
        entry.Set("textKey", text->textKey);
        entry.Set("textTemplate", "");
        texts.Append(std::move(entry));
    }
    return packet.Write(false, JsonEscape::Ascii);
}

void UploadText::OnWrite(WebRequest& request, HttpServiceContext& context) {
    std::string json = MakePacket(&As<UploadTextContext>(context));
    U::Print("jsonData = " + json);
    request.SetMethod("PUT");
    request.SetUploadData(json, "application/json");
}

} // namespace Vantor::QKTranslationCollector
