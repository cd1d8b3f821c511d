#include "toolkit/DebugUtils.h"

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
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
    std::vector<FormatArg> args(arguments.begin(), arguments.end());
    return CompositeFormat(format, args);
}

} // namespace Vantor::QKToolKit::Utilities
