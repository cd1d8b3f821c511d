/*
 * Reads a file's size through the non-throwing overload and turns any failure into -1.
 */
#include "content/update/FileLength.h"

#include <filesystem>

namespace Vantor {

int64_t FileLength(const std::string& path) noexcept {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<int64_t>(size);
}

} // namespace Vantor
