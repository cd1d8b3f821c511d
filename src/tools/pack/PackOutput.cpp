#include "tools/pack/PackOutput.h"

#include <algorithm>
#include <vector>

#include "engine/asset/BundleWriter.h"
#include "engine/os/File.h"

namespace Vantor {

bool WriteIfChanged(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) == bytes.size()) {
        std::vector<uint8_t> old = File::ReadAllBytes(path.string());
        if (std::equal(old.begin(), old.end(), bytes.begin(), bytes.end())) {
            return false;
        }
    }
    std::filesystem::create_directories(path.parent_path());
    WriteFileAtomically(path, bytes);
    return true;
}

} // namespace Vantor
