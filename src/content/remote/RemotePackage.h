#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/ValueType.h"

namespace Vantor {

class WebRequest;
class ZipArchive;
struct ZipEntry;

/// What the remote content packages share: reading their ZIP archives and taking the body of a
/// finished download.
namespace RemotePackage {

/// The largest entry that a package may unpack to; a larger one counts as damaged.
inline constexpr size_t kMaxEntrySize = size_t{64} << 20;

/// Whether the bytes are a ZIP archive whose every file reads with a good checksum. A download
/// that is not one is treated as a failed download and never cached.
bool IsReadable(std::span<const uint8_t> bytes);
/// An entry's unpacked bytes; `FormatError` when it is damaged or too large.
Bytes ReadEntry(const ZipArchive& archive, const ZipEntry& entry);
/// The body that a buffered request received.
Bytes BodyOf(WebRequest& request);
/// The file name at the end of an address's path ("server_list.pkg"), for messages.
std::string FileNameOf(std::string_view address);

} // namespace RemotePackage
} // namespace Vantor
