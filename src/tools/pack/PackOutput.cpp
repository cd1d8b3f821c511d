/*
 * Writes pack files and their signatures, leaving a file untouched when its bytes would not
 * change.
 */
#include "tools/pack/PackOutput.h"

#include <algorithm>
#include <vector>

#include "engine/asset/BundleWriter.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"

namespace Vantor {

bool WriteIfChanged(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::error_code error;
    // The error-code overloads make a missing file count as changed instead of throwing, and
    // comparing sizes first avoids reading files that must differ.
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

// False means either that there is no key or that the signature was already current.
bool WriteSignature(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    const std::string& keyPem) {
    if (keyPem.empty()) {
        return false;
    }
    // Ed25519 signatures are deterministic: an unchanged file keeps its signature's bytes.
    std::vector<uint8_t> signature = Digest::Sign(keyPem, bytes);
    std::filesystem::path target = path;
    // Appends to the whole name, so a.bin gives a.bin.sig.
    target += ".sig";
    return WriteIfChanged(target, signature);
}

} // namespace Vantor
