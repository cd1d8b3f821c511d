/*
 * Checks and unpacks ZIP archives held in memory, and takes the body and the file name out of a
 * download, keeping no state between calls.
 */
#include "content/remote/RemotePackage.h"

#include <exception>

#include "engine/net/WebRequest.h"
#include "engine/os/ZipArchive.h"

namespace Vantor::RemotePackage {

// Unpacking every file is the test itself, so the bytes read are dropped. Whatever standard
// exception comes out of it means false.
bool IsReadable(std::span<const uint8_t> bytes) {
    try {
        ZipArchive archive = ZipArchive::FromMemory(bytes);
        for (const ZipEntry& entry : archive.Entries()) {
            if (!entry.isDirectory) {
                (void)archive.Read(entry, kMaxEntrySize);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Bytes ReadEntry(const ZipArchive& archive, const ZipEntry& entry) {
    return Bytes{archive.Read(entry, kMaxEntrySize)};
}

Bytes BodyOf(WebRequest& request) {
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request.downloadHandler());
    return buffer ? buffer->data() : Bytes{};
}

std::string FileNameOf(std::string_view address) {
    // The query goes first, so that a slash inside it is not taken for a folder: "a/b.pkg?v=1/2"
    // gives "b.pkg".
    std::string_view path = address.substr(0, address.find_first_of("?#"));
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace Vantor::RemotePackage
