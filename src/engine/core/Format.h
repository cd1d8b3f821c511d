#pragma once

// Compile-time checked formatting for the system's own messages. Formats that come from content or
// scripts ("{0}", "{0:F2}") go through StringFormat.h instead.
#include <fmt/format.h>

namespace Vantor {

template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args) {
    return fmt::format(format, std::forward<Args>(args)...);
}

} // namespace Vantor
