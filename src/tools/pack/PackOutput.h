#pragma once

#include <filesystem>
#include <span>

namespace Vantor {

/// Writes a file of the packer's output unless it already holds exactly these bytes, so that an
/// unchanged source rewrites nothing; gives whether it wrote. The bytes go to a temporary file
/// that is renamed over the target.
bool WriteIfChanged(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace Vantor
