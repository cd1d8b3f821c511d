#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// The age-rating configuration for the scripts: a product id, an age and a message. It comes
/// as "age.json" inside the age package of the dynamic-configuration domain, is cached in the
/// game cache folder and is fetched again only when the client configuration announces another
/// version.
struct AgeConfig {
    static void Describe(TypeBuilder<AgeConfig>& type);

    /// Reads one JSON object, or a one-element array holding it: missing members keep their
    /// defaults and `content` holds the text without the array's brackets. Anything else is
    /// logged and gives absent.
    static std::optional<AgeConfig> FromJson(std::string_view text);

    int32_t pid = 0;
    int32_t age = 0;
    std::string msg;
    std::string version;
    std::string content; ///< Not read from the file: the text that the record was parsed from.

    bool operator==(const AgeConfig&) const = default;
};

} // namespace Vantor
