#include "toolkit/DebugUtils.h"

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/os/Application.h"

namespace Vantor::QKToolKit::Utilities {

void DebugUtils::LogWithTimestamp(std::string_view text, std::optional<Color> color) {
    std::string line = DateTime::Now().ToString("yyyy/MM/dd HH:mm:ss:ffff") + " [profiler_log] " +
                       std::string(text);
    if (!Application::isBatchMode()) {
        line = EngineExtensions::WithColor(line, color.value_or(Color(0, 1, 0, 1)));
    }
    Vantor::Log::Info(line);
}

void DebugUtils::PrintLog(std::string_view functionName, int32_t checkpoint,
                          const std::optional<std::string>& message) {
    if (message && !message->empty()) {
        LogWithTimestamp(Format("[{}] : tp_{}, message = {}", functionName, checkpoint, *message));
    } else {
        LogWithTimestamp(Format("[{}] : tp_{}", functionName, checkpoint));
    }
}

std::string DebugUtils::FormatIndexed(std::string_view format,
                                      std::initializer_list<std::string> arguments) {
    std::vector<std::string> args(arguments);
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            size_t close = format.find('}', i);
            if (close == std::string_view::npos) {
                throw FormatError(Format("\"{}\" has an unclosed marker", format));
            }
            std::optional<int32_t> index = TryParseInt32(format.substr(i + 1, close - i - 1));
            if (!index || *index < 0 || size_t(*index) >= args.size()) {
                throw FormatError(Format("\"{}\" names an argument it was not given", format));
            }
            out += args[size_t(*index)];
            i = close;
        } else if (c == '}') {
            throw FormatError(Format("\"{}\" has a lone closing brace", format));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace Vantor::QKToolKit::Utilities
