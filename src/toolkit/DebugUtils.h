#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "toolkit/EngineExtensions.h"

namespace Vantor::QKToolKit::Utilities {

/// Time-stamped, coloured log lines for tools: "2026/01/02 13:04:05:0123 [profiler_log] text",
/// green unless the application runs in batch mode.
class DebugUtils {
public:
    /// A text message with arguments is formatted with markers {0}, {1}, ...; a bad format
    /// raises `FormatError`.
    template <class M, class... A>
    static void Log(const M& message, std::optional<Color> color, const A&... args) {
        if constexpr (sizeof...(A) > 0 && std::is_convertible_v<const M&, std::string_view>) {
            LogWithTimestamp(FormatIndexed(message, {Detail::TextOf(args)...}), color);
        } else {
            LogWithTimestamp(Detail::TextOf(message), color);
        }
    }
    static void LogWithTimestamp(std::string_view text, std::optional<Color> color = std::nullopt);
    /// "[F] : tp_3", or "[F] : tp_3, message = m".
    static void PrintLog(std::string_view functionName, int32_t checkpoint,
                         const std::optional<std::string>& message = std::nullopt);
    /// Composite formatting (StringFormat.h) of the arguments' text forms.
    static std::string FormatIndexed(std::string_view format,
                                     std::initializer_list<std::string> arguments);
};

} // namespace Vantor::QKToolKit::Utilities
