#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor::QKToolKit::Base {

/// Reports the use of one development tool to the tool-usage collector: a tool opened or
/// closed, a page used, a custom page, a named event. Each report is one JSON envelope posted
/// without waiting; a report that fails is dropped.
class QKToolStatistics : public Object {
public:
    static void Describe(TypeBuilder<QKToolStatistics>& type);

    static constexpr std::string_view SdkVersion = "1.0.0";
    static constexpr std::string_view RecordVersion = "1.0.1";
    /// The kind of reporting library that the envelopes name.
    static constexpr std::string_view SdkType = "cpp";

    QKToolStatistics() = default;
    /// Builds both envelopes, with the creation time that every report then carries.
    QKToolStatistics(std::string appId, std::string reportURl);

    std::string reportURl;
    JsonValue _reportPoint; ///< The event envelope.
    JsonValue _reportPage;  ///< The page envelope.
    std::string _appId;

    void OpenTool(std::string_view toolName);
    void CloseTool(std::string_view toolName);
    void Use(std::string_view toolName, std::string_view pageName);
    void CustomPage(std::string_view toolName, std::string_view custom);
    void Point(std::string_view toolName, std::string_view point);
    /// Seconds from 1970-01-01 00:00:00 to the local clock's date and time, read as if both
    /// were in one zone.
    static int64_t Timestamp();

    /// The records, as the envelopes carry them.
    JsonValue MakePageRecord(std::string_view toolName, std::string_view pageName) const;
    JsonValue MakePointRecord(std::string_view toolName, std::string_view eventName) const;

private:
    void SendPage(std::string_view toolName, std::string_view pageName);
    void SendPoint(std::string_view toolName, std::string_view eventName);
    static void Post(const std::string& url, const std::string& bodyJsonString);
};

/// The reporters of the game-master tool and of the general tool, made on first use with their
/// app keys; both send to one collector.
class QKToolStatisticsUtil {
public:
    static void Describe(TypeBuilder<QKToolStatisticsUtil>& type);
    static void ResetClassState();

    static QKToolStatistics* GmTool();
    static QKToolStatistics* Tool();

    /// The collector's address: loopback by default, path "/log".
    static const std::string& ReportUrl();
    static void SetReportUrl(std::string url);
    static const std::string& GmToolAppKey();
    static void SetGmToolAppKey(std::string key);
    static const std::string& ToolAppKey();
    static void SetToolAppKey(std::string key);
};

} // namespace Vantor::QKToolKit::Base
