/*
 * Turns the age-rating JSON text into an AgeConfig and names its fields for the reflection that
 * the JSON reader and the scripts share. A failed parse ends here as two log entries and an absent
 * result.
 */
#include "shell/config/AgeConfig.h"

#include <exception>

#include "engine/core/Text.h"
#include "engine/reflect/Json.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// The text of a one-element array's object. Brackets elsewhere, in `msg` for one, are content
/// and stay.
std::string WithoutEnclosingArray(std::string_view text) {
    // The size test comes first because front() and back() need a non-empty string. For example "
    // [{"age":12}] " gives "{"age":12}", while text without the outer pair comes back as passed,
    // untrimmed.
    std::string inner = Trim(text);
    if (inner.size() >= 2 && inner.front() == '[' && inner.back() == ']') {
        return Trim(std::string_view(inner).substr(1, inner.size() - 2));
    }
    return std::string(text);
}

} // namespace

void AgeConfig::Describe(TypeBuilder<AgeConfig>& type) {
    type.Method("FromJson", &AgeConfig::FromJson, Script)
        .Field("pid", &AgeConfig::pid, Stored | Script)
        .Field("age", &AgeConfig::age, Stored | Script)
        .Field("msg", &AgeConfig::msg, Stored | Script)
        .Field("version", &AgeConfig::version, Stored | Script)
        .Field("content", &AgeConfig::content, Script);
}

std::optional<AgeConfig> AgeConfig::FromJson(std::string_view text) {
    std::string object = WithoutEnclosingArray(text);
    try {
        AgeConfig config = Json::FromJson<AgeConfig>(object, "age.json");
        config.content = object;
        return config;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        Logger::LogError("[AppConfigManager] AgeConfig FromJson:" + std::string(text));
        return std::nullopt;
    }
}

} // namespace Vantor
