#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

/// The length of a file in bytes, or -1 when there is none: the update code asks "is it there,
/// and is it whole" of partial files and segments all the time.
int64_t FileLength(const std::string& path) noexcept;

} // namespace Vantor
