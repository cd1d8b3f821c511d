/*
 * Opens a file once for positioned reads and turns the central directory of a ZIP archive inside
 * it into a map from entry name to sizes, method and local header. `Read` works from the back: it
 * finds the end record in the tail, takes the directory's place from it or from its ZIP64
 * counterpart, then walks the directory. Offsets stay relative to the archive, and `base` is added
 * only where bytes are read. `DataOffset` is a second step for one entry, since an entry's data
 * begins behind a local header that the directory does not measure.
 */
#include "content/vfs/ZipIndex.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Vantor {

namespace {

constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kEndOfDirectory64 = 0x06064b50;
constexpr uint32_t kEndLocator64 = 0x07064b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint64_t kEndSize = 22;
constexpr uint64_t kMaxComment = 0xFFFF;

// ZIP numbers are little-endian. Building them byte by byte works on any host and at any
// alignment: the bytes 34 12 give 0x1234.
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t U64(const uint8_t* p) {
    return static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

/// Whether [offset, offset + size) lies inside `length` bytes, without overflow.
bool Inside(uint64_t offset, uint64_t size, uint64_t length) {
    // Subtracting instead of adding keeps a huge size from wrapping: offset 10 and size 2^64 - 5
    // would sum to 5, but here the size is compared with `length` - 10 and refused.
    return offset <= length && size <= length - offset;
}

} // namespace

std::shared_ptr<SharedFile> SharedFile::Open(const std::string& path) {
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat info {};
    // Only a regular file is accepted, as `st_size` becomes the bound for later range checks. No
    // SharedFile owns the descriptor yet, so it is closed by hand.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    // The constructor is private, which rules out `make_shared`.
    return std::shared_ptr<SharedFile>(
        new SharedFile(descriptor, static_cast<uint64_t>(info.st_size)));
}

SharedFile::~SharedFile() {
    ::close(m_Descriptor);
}

// `pread` takes its own position and leaves the descriptor's offset alone, so readers sharing the
// descriptor do not move each other. The loop joins short reads.
int64_t SharedFile::ReadAt(uint64_t position, void* buffer, uint64_t size) const {
    auto* out = static_cast<uint8_t*>(buffer);
    uint64_t done = 0;
    while (done < size) {
        ssize_t got =
            ::pread(m_Descriptor, out + done, size - done, static_cast<off_t>(position + done));
        if (got < 0) {
            // A signal interrupted the call before any byte arrived; the same range is asked for
            // again.
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        // End of file is no error: the caller gets the shorter count, which `ReadExactly` turns
        // into false.
        if (got == 0) {
            break;
        }
        done += static_cast<uint64_t>(got);
    }
    return static_cast<int64_t>(done);
}

bool SharedFile::ReadExactly(uint64_t position, void* buffer, uint64_t size) const {
    return ReadAt(position, buffer, size) == static_cast<int64_t>(size);
}

std::optional<ZipIndex> ZipIndex::Read(const SharedFile& file, uint64_t base, uint64_t length) {
    if (!Inside(base, length, file.Size()) || length < kEndSize) {
        return std::nullopt;
    }
    // The end record sits in the last 22 bytes plus at most a 64 KiB comment.
    uint64_t tail = std::min<uint64_t>(length, kEndSize + kMaxComment);
    std::vector<uint8_t> end(tail);
    if (!file.ReadExactly(base + length - tail, end.data(), tail)) {
        return std::nullopt;
    }
    int64_t found = -1;
    // The scan starts 22 bytes before the end, so a whole record fits behind each position tried.
    // Without a comment the first try hits; a 5-byte comment takes five more steps back.
    for (int64_t at = static_cast<int64_t>(tail - kEndSize); at >= 0; --at) {
        if (U32(&end[at]) == kEndOfDirectory) {
            found = at;
            break;
        }
    }
    if (found < 0) {
        return std::nullopt;
    }
    const uint8_t* record = &end[found];
    // Counted from the archive's first byte: with length 100000 the tail is 65557 bytes, and a
    // record found at 65535 lies at 34443 + 65535 = 99978.
    uint64_t endOffset = length - tail + static_cast<uint64_t>(found);
    uint64_t count = U16(record + 10);
    uint64_t directorySize = U32(record + 12);
    uint64_t directoryOffset = U32(record + 16);
    // A field of all ones says that the real value is in the ZIP64 end record. A 20-byte locator
    // directly before the end record holds that record's offset.
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) {
        uint8_t locator[20];
        if (endOffset < sizeof(locator) ||
            !file.ReadExactly(base + endOffset - sizeof(locator), locator, sizeof(locator)) ||
            U32(locator) != kEndLocator64) {
            return std::nullopt;
        }
        uint64_t record64 = U64(locator + 8);
        uint8_t end64[56];
        if (!Inside(record64, sizeof(end64), length) ||
            !file.ReadExactly(base + record64, end64, sizeof(end64)) ||
            U32(end64) != kEndOfDirectory64) {
            return std::nullopt;
        }
        count = U64(end64 + 32);
        directorySize = U64(end64 + 40);
        directoryOffset = U64(end64 + 48);
    }
    // Each central record takes at least 46 bytes, which bounds the count before reserving.
    if (!Inside(directoryOffset, directorySize, length) || count > directorySize / 46) {
        return std::nullopt;
    }
    std::vector<uint8_t> directory(directorySize);
    if (!file.ReadExactly(base + directoryOffset, directory.data(), directorySize)) {
        return std::nullopt;
    }
    ZipIndex index;
    index.m_Base = base;
    index.m_Length = length;
    uint64_t at = 0;
    for (uint64_t i = 0; i < count; ++i) {
        if (!Inside(at, 46, directorySize) || U32(&directory[at]) != kCentralHeader) {
            return std::nullopt;
        }
        const uint8_t* header = &directory[at];
        Entry entry;
        entry.method = U16(header + 10);
        entry.compressedSize = U32(header + 20);
        entry.size = U32(header + 24);
        uint64_t nameLength = U16(header + 28);
        uint64_t extraLength = U16(header + 30);
        uint64_t commentLength = U16(header + 32);
        entry.localHeader = U32(header + 42);
        // The three lengths come from the file, so they are checked before the name or the extra
        // field is touched.
        if (!Inside(at + 46, nameLength + extraLength + commentLength, directorySize)) {
            return std::nullopt;
        }
        std::string name(reinterpret_cast<const char*>(header + 46), nameLength);
        // The ZIP64 extra field holds, in order, the values whose 32-bit fields are all ones.
        const uint8_t* extra = header + 46 + nameLength;
        // Each extra block is a 2-byte id, a 2-byte size and then its data. Blocks with other ids
        // are stepped over, and up to three leftover bytes are ignored.
        for (uint64_t e = 0; e + 4 <= extraLength;) {
            uint16_t id = U16(extra + e);
            uint16_t size = U16(extra + e + 2);
            if (e + 4 + size > extraLength) {
                return std::nullopt;
            }
            if (id == 0x0001) {
                const uint8_t* value = extra + e + 4;
                const uint8_t* stop = value + size;
                // Consumes eight bytes only for a field that is all ones. If only `size` is, the
                // block's first value goes there and the other two keep their 32-bit values.
                auto take = [&](uint64_t& field) {
                    if (field == 0xFFFFFFFF) {
                        if (value + 8 > stop) {
                            return false;
                        }
                        field = U64(value);
                        value += 8;
                    }
                    return true;
                };
                if (!take(entry.size) || !take(entry.compressedSize) || !take(entry.localHeader)) {
                    return std::nullopt;
                }
            }
            e += 4 + size;
        }
        // When a name occurs twice, the later directory record replaces the earlier one.
        index.m_Entries.insert_or_assign(std::move(name), entry);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return index;
}

const ZipIndex::Entry* ZipIndex::Find(std::string_view name) const {
    auto found = m_Entries.find(std::string(name));
    return found == m_Entries.end() ? nullptr : &found->second;
}

std::optional<uint64_t> ZipIndex::DataOffset(const SharedFile& file, const Entry& entry) const {
    uint8_t header[30];
    if (!Inside(entry.localHeader, sizeof(header), m_Length) ||
        !file.ReadExactly(m_Base + entry.localHeader, header, sizeof(header)) ||
        U32(header) != kLocalHeader) {
        return std::nullopt;
    }
    // The name and extra lengths are read again from the local header, whose extra field may
    // differ from the directory's. A header at 100 with an 8-byte name and 4 extra bytes puts the
    // data at 142.
    uint64_t data = entry.localHeader + 30 + U16(header + 26) + U16(header + 28);
    if (!Inside(data, entry.compressedSize, m_Length)) {
        return std::nullopt;
    }
    return data;
}

} // namespace Vantor
