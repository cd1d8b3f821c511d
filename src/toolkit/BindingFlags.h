#pragma once

#include <cstdint>

namespace Vantor::QKToolKit::Utilities {

/// Which members a look-up by name sees: static or per instance, public or not.
enum class BindingFlags : uint32_t {
    Default = 0,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) noexcept {
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

} // namespace Vantor::QKToolKit::Utilities
