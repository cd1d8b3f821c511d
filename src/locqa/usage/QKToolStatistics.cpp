#include "locqa/usage/QKToolStatistics.h"

#include "engine/core/DateTime.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor::QKToolKit::Base {

namespace {

struct UsageSettings {
    std::string reportUrl = "http://127.0.0.1:8080/log";
    std::string gmToolAppKey = "5b0e7c2a-9d14-4f6b-8a3e-1c7d2f90b6a4";
    std::string toolAppKey = "e3a91f58-6c2d-4b07-9e4a-7d5c1b28f3e6";
    Ref<QKToolStatistics> gmTool;
    Ref<QKToolStatistics> tool;
};

UsageSettings& Settings() {
    static UsageSettings settings;
    return settings;
}

JsonValue Envelope(std::string_view appKey, int64_t time, std::string_view recordName) {
    JsonValue envelope = JsonValue::Object();
    envelope.Set("sdkVersion", QKToolStatistics::SdkVersion);
    envelope.Set("appKey", appKey);
    envelope.Set("sdkType", QKToolStatistics::SdkType);
    envelope.Set("time", time);
    envelope.Set(recordName, "");
    return envelope;
}

} // namespace

QKToolStatistics::QKToolStatistics(std::string appId, std::string url)
    : reportURl(std::move(url))
    , _appId(std::move(appId)) {
    int64_t now = Timestamp();
    _reportPoint = Envelope(_appId, now, "LOCATION_POINT_LOG");
    _reportPage = Envelope(_appId, now, "PAGEVIEW");
}

void QKToolStatistics::Describe(TypeBuilder<QKToolStatistics>& type) {
    using Q = QKToolStatistics;
    type.Base<Object>()
        .Constructor<std::string, std::string>(Script)
        .Field("reportURl", &Q::reportURl, Script)
        .Property(
            "_appId", +[](const Q* q) { return q->_appId; }, Script)
        .Method("OpenTool", &Q::OpenTool, Script)
        .Method("CloseTool", &Q::CloseTool, Script)
        .Method("Use", &Q::Use, Script)
        .Method("CustomPage", &Q::CustomPage, Script)
        .Method("Point", &Q::Point, Script)
        .Method("Timestamp", &Q::Timestamp, Script);
}

void QKToolStatistics::OpenTool(std::string_view toolName) {
    SendPage(toolName, "Open");
}
void QKToolStatistics::CloseTool(std::string_view toolName) {
    SendPage(toolName, "Close");
}
void QKToolStatistics::Use(std::string_view toolName, std::string_view pageName) {
    SendPage(toolName, "Use/" + std::string(pageName));
}
void QKToolStatistics::CustomPage(std::string_view toolName, std::string_view custom) {
    SendPage(toolName, custom);
}
void QKToolStatistics::Point(std::string_view toolName, std::string_view point) {
    SendPoint(toolName, point);
}

int64_t QKToolStatistics::Timestamp() {
    // The local date and time as if it were UTC, as the collector has always been sent.
    int64_t ticks = DateTime::Now().Ticks() - DateTime::UnixEpoch.Ticks();
    int64_t milliseconds = ticks / TimeSpan::TicksPerMillisecond;
    return milliseconds / 1000;
}

JsonValue QKToolStatistics::MakePageRecord(std::string_view toolName,
                                           std::string_view pageName) const {
    JsonValue record = JsonValue::Object();
    record.Set("aa", RecordVersion);
    record.Set("ab", _appId);
    record.Set("ac", SystemInfo::userName());
    record.Set("cd", "$" + std::string(toolName) + "/$" + std::string(pageName));
    record.Set("ce", Timestamp());
    record.Set("c", "");
    record.Set("e", "");
    return record;
}

JsonValue QKToolStatistics::MakePointRecord(std::string_view toolName,
                                            std::string_view eventName) const {
    JsonValue attributes = JsonValue::Object();
    attributes.Set("project", Application::productName());
    attributes.Set("function", toolName);
    JsonValue record = JsonValue::Object();
    record.Set("aa", RecordVersion);
    record.Set("ab", _appId);
    record.Set("ac", SystemInfo::deviceName());
    record.Set("ad", "");
    record.Set("ae", "");
    record.Set("ca", SystemInfo::userName());
    record.Set("cb", "");
    record.Set("cd", "$" + std::string(toolName));
    record.Set("ce", Timestamp());
    record.Set("a", eventName);
    record.Set("b", "");
    record.Set("c", "");
    record.Set("attributes", std::move(attributes));
    return record;
}

void QKToolStatistics::SendPage(std::string_view toolName, std::string_view pageName) {
    if (!_reportPage.IsObject()) {
        _reportPage = Envelope(_appId, Timestamp(), "PAGEVIEW");
    }
    _reportPage.Set("PAGEVIEW", MakePageRecord(toolName, pageName).Write());
    Post(reportURl, _reportPage.Write());
}

void QKToolStatistics::SendPoint(std::string_view toolName, std::string_view eventName) {
    if (!_reportPoint.IsObject()) {
        _reportPoint = Envelope(_appId, Timestamp(), "LOCATION_POINT_LOG");
    }
    _reportPoint.Set("LOCATION_POINT_LOG", MakePointRecord(toolName, eventName).Write());
    Post(reportURl, _reportPoint.Write());
}

void QKToolStatistics::Post(const std::string& url, const std::string& bodyJsonString) {
    try {
        Ref<WebRequest> request = WebRequest::Post(url, bodyJsonString, "application/json");
        request->SendWebRequest();
    } catch (const std::exception&) {
        // A report that cannot even be made is dropped like one that fails on its way.
    }
}

void QKToolStatisticsUtil::Describe(TypeBuilder<QKToolStatisticsUtil>& type) {
    using U = QKToolStatisticsUtil;
    type.Property("GmTool", &U::GmTool, Script)
        .Property("Tool", &U::Tool, Script)
        .Property("ReportUrl", &U::ReportUrl, &U::SetReportUrl, Script)
        .Property("GmToolAppKey", &U::GmToolAppKey, &U::SetGmToolAppKey, Script)
        .Property("ToolAppKey", &U::ToolAppKey, &U::SetToolAppKey, Script);
}

void QKToolStatisticsUtil::ResetClassState() {
    Settings() = UsageSettings();
}

QKToolStatistics* QKToolStatisticsUtil::GmTool() {
    UsageSettings& settings = Settings();
    if (!settings.gmTool) {
        settings.gmTool = MakeRef<QKToolStatistics>(settings.gmToolAppKey, settings.reportUrl);
    }
    return settings.gmTool.Get();
}

QKToolStatistics* QKToolStatisticsUtil::Tool() {
    UsageSettings& settings = Settings();
    if (!settings.tool) {
        settings.tool = MakeRef<QKToolStatistics>(settings.toolAppKey, settings.reportUrl);
    }
    return settings.tool.Get();
}

const std::string& QKToolStatisticsUtil::ReportUrl() {
    return Settings().reportUrl;
}
void QKToolStatisticsUtil::SetReportUrl(std::string url) {
    Settings().reportUrl = std::move(url);
}
const std::string& QKToolStatisticsUtil::GmToolAppKey() {
    return Settings().gmToolAppKey;
}
void QKToolStatisticsUtil::SetGmToolAppKey(std::string key) {
    Settings().gmToolAppKey = std::move(key);
}
const std::string& QKToolStatisticsUtil::ToolAppKey() {
    return Settings().toolAppKey;
}
void QKToolStatisticsUtil::SetToolAppKey(std::string key) {
    Settings().toolAppKey = std::move(key);
}

} // namespace Vantor::QKToolKit::Base
