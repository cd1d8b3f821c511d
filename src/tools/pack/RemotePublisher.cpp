/*
 * Sorts a source tree into package folders and loose files in a single walk, then writes each
 * result at the same relative place under the server root. Packages are zipped first, entry by
 * entry, and the finished bytes go both to the archive file and to the signing call; loose files
 * follow unchanged. The list of written paths is threaded through both stages. It names only files
 * whose write or signing call reported a change.
 */
#include "tools/pack/RemotePublisher.h"
#include "tools/pack/PackOutput.h"

#include <algorithm>

#include "engine/asset/BundleWriter.h"
#include "engine/core/Text.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"
#include "shell/config/AppConfigManager.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

// Expects a path relative to the folder being walked: with an absolute one, a dot folder above the
// root would hide everything below it.
bool Hidden(const fs::path& relative) {
    for (const fs::path& part : relative) {
        if (part.string().starts_with('.')) {
            return true;
        }
    }
    return false;
}

void WriteNoting(const fs::path& path, std::span<const uint8_t> bytes,
                 std::vector<fs::path>& written) {
    if (Vantor::WriteIfChanged(path, bytes)) {
        written.push_back(path);
    }
}

/// The entry's bytes as the client reads them: "cc.json" scrambled, the first n bytes of the
/// routine's output (it adds a NUL that the client's own pass adds back).
std::vector<uint8_t> EntryBytes(const fs::path& file, const std::string& key) {
    // Only the last path component is compared, so "sub/CC.json" is scrambled too. Loose files do
    // not pass through here, so a "cc.json" outside a package is copied as it stands.
    std::vector<uint8_t> bytes = File::ReadAllBytes(file.string());
    if (!EqualsIgnoreCase(file.filename().string(), "cc.json")) {
        return bytes;
    }
    Bytes plain;
    plain.data = std::move(bytes);
    Bytes scrambled = AppConfigManager::Decrypt(plain, key);
    scrambled.data.resize(plain.data.size());
    return std::move(scrambled.data);
}

} // namespace

std::vector<fs::path> PublishRemote(const fs::path& remoteRoot, const fs::path& serverRoot,
                                    const std::string& key, const std::string& signingKeyPem) {
    std::vector<fs::path> written;
    if (!fs::is_directory(remoteRoot)) {
        return written;
    }
    std::vector<fs::path> packages;
    std::vector<fs::path> plain;
    for (auto it = fs::recursive_directory_iterator(remoteRoot); it != fs::end(it); ++it) {
        fs::path relative = fs::relative(it->path(), remoteRoot);
        // Skipping does not stop the walk from entering a dot folder, but its children still carry
        // the dot component and are skipped in turn.
        if (Hidden(relative)) {
            continue;
        }
        if (it->is_directory() && relative.extension() == ".pkg") {
            packages.push_back(relative);
            // Without this the walk would go on into the package and list its files as loose ones
            // as well.
            it.disable_recursion_pending();
        } else if (it->is_regular_file()) {
            plain.push_back(relative);
        }
    }
    std::sort(packages.begin(), packages.end());
    std::sort(plain.begin(), plain.end());
    for (const fs::path& package : packages) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(remoteRoot / package)) {
            fs::path inner = fs::relative(entry.path(), remoteRoot / package);
            if (entry.is_regular_file() && !Hidden(inner)) {
                files.push_back(inner);
            }
        }
        // Directory iteration has no fixed order; sorting keeps the archive's entry order the same
        // for the same files.
        std::sort(files.begin(), files.end());
        ZipWriter zip;
        for (const fs::path& file : files) {
            zip.Add(file.generic_string(), EntryBytes(remoteRoot / package / file, key),
                    ZipCompression::Deflate);
        }
        std::vector<uint8_t> bytes = zip.Finish();
        WriteNoting(serverRoot / package, bytes, written);
        if (WriteSignature(serverRoot / package, bytes, signingKeyPem)) {
            // `+=` appends to the name itself, giving "cc.pkg.sig", where `/` would make a child
            // of "cc.pkg".
            written.push_back(fs::path(serverRoot / package) += ".sig");
        }
    }
    for (const fs::path& file : plain) {
        WriteNoting(serverRoot / file, File::ReadAllBytes((remoteRoot / file).string()), written);
    }
    return written;
}

} // namespace Vantor
