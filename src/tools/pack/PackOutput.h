#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace Vantor {

/// Writes a file of the packer's output unless it already holds exactly these bytes, so that an
/// unchanged source rewrites nothing; gives whether it wrote. The bytes go to a temporary file
/// that is renamed over the target.
bool WriteIfChanged(const std::filesystem::path& path, std::span<const uint8_t> bytes);

/// Writes the Ed25519 signature of `bytes` with the PEM private key `keyPem` beside `path`, as
/// "<path>.sig" (unless it already holds it); nothing when `keyPem` is empty. Gives whether it
/// wrote.
bool WriteSignature(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    const std::string& keyPem);

} // namespace Vantor
