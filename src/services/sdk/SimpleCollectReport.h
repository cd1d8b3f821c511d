#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// The beacon types of the collector, and the collection event that yields each.
struct SimpleCollectionType {
    static void Describe(TypeBuilder<SimpleCollectionType>& type);

    static constexpr int collect_active = 101;
    static constexpr int collect_start = 102;
    static constexpr int collect_login = 103;
    static constexpr int collect_exception = 201;
    static constexpr int collect_custom = 202;
    static constexpr int collect_patch = 301;
    static constexpr int collect_process = 302;
};

/// The beacons of the desktop QR client: each analytics collection event that the shell sends
/// to the SDK becomes one JSON record of the device, the phone that logged in and the event,
/// posted to one of the collector's three addresses. Other kinds of client send none.
class SimpleCollectReport {
public:
    static void Describe(TypeBuilder<SimpleCollectReport>& type);

    /// Builds the record of the event data and posts it to the type's address. Data that lacks
    /// a key of the type sends nothing.
    static void StartReport(const JsonValue& data, int type);
    /// The same with the data as JSON text, as scripts give it.
    static void StartReportText(std::string_view data, int type);
    /// The record, or none when the data lacks a key that the type reads.
    static std::optional<JsonValue> BuildRecord(const JsonValue& data, int type);
    /// The collector address of a type; empty for a type outside the table.
    static std::string UrlOf(int type);

    /// Handles one collection event of the SDK (the QR kind only): "collectGameBase",
    /// "collectGameStart", "collectGameDownload", "doNetworkError", "doPageEvent",
    /// "updateRoleInfo" and "doGameCollectReportData".
    static void OnCollectEvent(std::string_view eventName, JsonValue* data);
};

} // namespace Vantor
