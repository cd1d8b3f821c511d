#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantor {

/// A read-only file descriptor shared by the readers of one mounted file.
class SharedFile {
public:
    /// Opens for reading; null when the file cannot be opened.
    static std::shared_ptr<SharedFile> Open(const std::string& path);
    ~SharedFile();
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    /// Reads up to `size` bytes at `position`; the count read, or -1.
    int64_t ReadAt(uint64_t position, void* buffer, uint64_t size) const;
    /// Reads exactly `size` bytes; false when fewer are there.
    bool ReadExactly(uint64_t position, void* buffer, uint64_t size) const;
    uint64_t Size() const noexcept { return m_Size; }

private:
    explicit SharedFile(int descriptor, uint64_t size) : m_Descriptor(descriptor), m_Size(size) {}
    int m_Descriptor;
    uint64_t m_Size;
};

/// Where each entry of a ZIP archive lies, read from its central directory. The archive may lie
/// inside a bigger file, from `base` for `length` bytes; every offset it gives counts from the
/// archive's first byte. Everything read is treated as hostile: ranges are checked against the
/// archive, and a malformed archive gives no index.
class ZipIndex {
public:
    struct Entry {
        uint16_t method = 0; ///< 0: stored uncompressed.
        uint64_t compressedSize = 0;
        uint64_t size = 0;
        uint64_t localHeader = 0;
    };

    /// Reads the central directory; none for a file that is not a readable ZIP archive.
    static std::optional<ZipIndex> Read(const SharedFile& file, uint64_t base, uint64_t length);

    const Entry* Find(std::string_view name) const;
    /// The offset of an entry's data from the archive's first byte; none when its local header
    /// is damaged or the data leaves the archive.
    std::optional<uint64_t> DataOffset(const SharedFile& file, const Entry& entry) const;

private:
    uint64_t m_Base = 0;
    uint64_t m_Length = 0;
    std::unordered_map<std::string, Entry> m_Entries;
};

} // namespace Vantor
