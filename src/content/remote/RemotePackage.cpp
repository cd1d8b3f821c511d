#include "content/remote/RemotePackage.h"

#include <exception>

#include "engine/net/WebRequest.h"
#include "engine/os/ZipArchive.h"

namespace Vantor::RemotePackage {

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

} // namespace Vantor::RemotePackage
