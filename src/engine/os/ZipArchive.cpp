/*
 * Reads and writes ZIP archives through libzip, beside a parser of its own that finds where each
 * entry's bytes lie. The parser locates the end record, walks the central directory into entries
 * and indexes their names, asking for bytes through a callback so that an archive need not be in
 * memory. An opened archive runs both readers over the same bytes, refuses it when they disagree
 * on the count or the raw names, and then takes the library's description of each entry while
 * keeping the parser's offsets. The writer collects contents in memory, and the library reads them
 * when the archive is finished. Each class keeps its data in a heap-held State, so that a move
 * leaves pointers and views into it valid.
 */
#include "engine/os/ZipArchive.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <zip.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {

namespace {

// Records of the ZIP format that the offsets are read from.
constexpr uint32_t LocalHeaderSignature = 0x04034B50;
constexpr uint32_t CentralHeaderSignature = 0x02014B50;
constexpr uint32_t EndSignature = 0x06054B50;
constexpr uint32_t End64Signature = 0x06064B50;
constexpr uint32_t End64LocatorSignature = 0x07064B50;
constexpr size_t LocalHeaderSize = 30;
constexpr size_t CentralHeaderSize = 46;
constexpr size_t EndSize = 22;
constexpr size_t End64LocatorSize = 20;
constexpr size_t End64Size = 56;
constexpr uint16_t Zip64ExtraId = 0x0001;

/// Entries are read into memory in steps, so that a declared size alone never allocates much.
constexpr size_t ReadStep = 16u << 20;

/// 1980-01-01 00:00:00, the earliest time that the format can hold, as its date and time words.
constexpr uint16_t FixedDosDate = (0 << 9) | (1 << 5) | 1;
constexpr uint16_t FixedDosTime = 0;

// Being marked as not returning, this can end a function that returns a value, as Locate does,
// without a return statement after it.
[[noreturn]] void ThrowCorrupt(std::string_view why) {
    throw FormatError(Format("the ZIP archive is corrupt: {}", why));
}

/// Little-endian fields at checked positions of the archive.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    // Subtracting after the first comparison avoids the sum offset + length, which could wrap
    // around for 64-bit values taken from the archive. With 100 bytes, offset 90 and length 20,
    // the second test is 20 <= 10 and fails.
    bool Has(uint64_t offset, uint64_t length) const noexcept {
        return offset <= m_Bytes.size() && length <= m_Bytes.size() - offset;
    }
    uint16_t U16(uint64_t offset) const {
        Need(offset, 2);
        return static_cast<uint16_t>(m_Bytes[offset] | (m_Bytes[offset + 1] << 8));
    }
    // Built from two 16-bit halves, low one first: the bytes 50 4B 03 04 give 0x4B50 and 0x0403,
    // together 0x04034B50. The high half is widened to unsigned before the shift, so that its top
    // bit never lands in a signed int.
    uint32_t U32(uint64_t offset) const {
        Need(offset, 4);
        return static_cast<uint32_t>(U16(offset)) | (static_cast<uint32_t>(U16(offset + 2)) << 16);
    }
    uint64_t U64(uint64_t offset) const {
        Need(offset, 8);
        return static_cast<uint64_t>(U32(offset)) | (static_cast<uint64_t>(U32(offset + 4)) << 32);
    }
    // The view borrows the reader's bytes and ends with them; ReadEntries copies it into the
    // entry's own string.
    std::string_view Text(uint64_t offset, uint64_t length) const {
        Need(offset, length);
        return {reinterpret_cast<const char*>(m_Bytes.data() + offset),
                static_cast<size_t>(length)};
    }
    size_t Size() const noexcept { return m_Bytes.size(); }

private:
    void Need(uint64_t offset, uint64_t length) const {
        if (!Has(offset, length)) {
            ThrowCorrupt("a record runs past the end");
        }
    }

    std::span<const uint8_t> m_Bytes;
};

/// Where the central directory is, how long it is and how many entries it has.
struct DirectoryPosition {
    uint64_t offset;
    uint64_t size;
    uint64_t count;
};

// Uses the error up: the message belongs to the error object, so it is copied before the object is
// released. Callers must not release the error again.
std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

/// An unmapped-on-destruction view of a whole file.
struct Mapping {
    // Null means that nothing is mapped, and the destructor then does nothing. Two copies would
    // both unmap the same range, so the mapping stays a member of one State.
    void* address = nullptr;
    size_t length = 0;
    ~Mapping() {
        if (address) {
            ::munmap(address, length);
        }
    }
};

} // namespace

// Goes through the name's parts between slashes and refuses one that is exactly "..": "a/../b"
// fails while "a..b" passes. A colon as the second character is refused whatever stands before it.
bool ZipEntry::HasSafeName() const noexcept {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || (name.size() >= 2 && name[1] == ':')) {
        return false;
    }
    size_t start = 0;
    // The bound includes the length itself because a name such as "a/" has an empty last part
    // starting at 2, where compare is still allowed. One step further compare would throw, which a
    // noexcept function cannot let out.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The keys of byName are views into the names held by entries. Changing a name, or moving the
// entries to other storage, leaves the keys stale until Index runs again.
struct ZipDirectory::State {
    ReadAt read;
    uint64_t length = 0;
    std::vector<ZipEntry> entries;
    std::unordered_map<std::string_view, size_t> byName;

    bool Inside(uint64_t offset, uint64_t size) const noexcept {
        return offset <= length && size <= length - offset;
    }

    /// Fills `into` from `position`, which the caller has checked lies inside the archive.
    void Fill(uint64_t position, std::span<uint8_t> into) const {
        if (!read(position, into)) {
            throw IOError(Format("the ZIP archive cannot be read at byte {}", position));
        }
    }
    // Allocates the full size before reading, so callers first check that the range lies inside
    // the archive; a size taken from a corrupt record would otherwise be allocated as it stands.
    std::vector<uint8_t> Fetch(uint64_t position, uint64_t size) const {
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        Fill(position, bytes);
        return bytes;
    }

    DirectoryPosition Locate() const {
        if (length < EndSize) {
            ThrowCorrupt("it is too short");
        }
        // The end record sits before a comment of at most 65535 bytes; the last signature whose
        // comment reaches exactly to the end is the real one.
        uint64_t tailLength = std::min<uint64_t>(length, EndSize + 65535);
        uint64_t tailStart = length - tailLength;
        std::vector<uint8_t> tailBytes = Fetch(tailStart, tailLength);
        Reader tail(tailBytes);
        // The decrement happens in the condition, so the first position tried is tailLength - 22
        // and the last is 0. For an archive of 1000 bytes with a comment of 5, the search starts
        // at 978 and stops at 973, where 973 + 22 + 5 is 1000.
        for (uint64_t at = tailLength - EndSize + 1; at-- > 0;) {
            if (tail.U32(at) != EndSignature || at + EndSize + tail.U16(at + 20) != tailLength) {
                continue;
            }
            DirectoryPosition directory{tail.U32(at + 16), tail.U32(at + 12), tail.U16(at + 10)};
            uint64_t end = tailStart + at;
            // All ones in a field mean that the real value may stand in the 64-bit end record.
            // They can also be the plain value, for instance exactly 65535 entries, so without a
            // locator in front of the end record the short fields are kept as they are.
            bool wide = directory.offset == 0xFFFFFFFF || directory.size == 0xFFFFFFFF ||
                        directory.count == 0xFFFF;
            if (wide && end >= End64LocatorSize) {
                std::array<uint8_t, End64LocatorSize> locatorBytes{};
                Fill(end - End64LocatorSize, locatorBytes);
                Reader locator(locatorBytes);
                if (locator.U32(0) == End64LocatorSignature) {
                    // The locator lies directly before the end record and holds, at byte 8, the
                    // position of the 64-bit record. That position comes from the archive, so it
                    // is checked before anything is read there.
                    uint64_t end64 = locator.U64(8);
                    if (!Inside(end64, End64Size)) {
                        ThrowCorrupt("the 64-bit end record is missing");
                    }
                    std::array<uint8_t, End64Size> recordBytes{};
                    Fill(end64, recordBytes);
                    Reader record(recordBytes);
                    if (record.U32(0) != End64Signature) {
                        ThrowCorrupt("the 64-bit end record is missing");
                    }
                    // All three values come from the 64-bit record, including those whose short
                    // field did not overflow.
                    directory.count = record.U64(32);
                    directory.size = record.U64(40);
                    directory.offset = record.U64(48);
                }
            }
            return directory;
        }
        ThrowCorrupt("it has no end record");
    }

    // Fills entries from the central directory in its order and then indexes them. Each step
    // trusts no length before comparing it with the bytes at hand; a failure leaves by exception,
    // and Read then drops the whole State.
    void ReadEntries() {
        DirectoryPosition directory = Locate();
        if (!Inside(directory.offset, directory.size)) {
            ThrowCorrupt("its directory runs past the end");
        }
        // Each record takes at least its fixed part, so a count beyond that is a lie.
        if (directory.count > directory.size / CentralHeaderSize) {
            ThrowCorrupt("it claims more entries than it can hold");
        }
        std::vector<uint8_t> bytes = Fetch(directory.offset, directory.size);
        Reader reader(bytes);
        // The check above keeps this reservation in proportion to the directory's real size: a
        // directory of 100 bytes admits at most 2 records of 46 bytes.
        entries.reserve(static_cast<size_t>(directory.count));
        uint64_t at = 0;
        for (uint64_t i = 0; i < directory.count; ++i) {
            if (reader.U32(at) != CentralHeaderSignature) {
                ThrowCorrupt(Format("entry {} of the directory has no signature", i));
            }
            ZipEntry entry;
            // The position in the directory, which ZipArchive also uses as the library's index for
            // the same entry.
            entry.index = i;
            uint16_t flags = reader.U16(at + 8);
            entry.method = reader.U16(at + 10);
            entry.crc32 = reader.U32(at + 16);
            entry.compressedSize = reader.U32(at + 20);
            entry.size = reader.U32(at + 24);
            uint16_t nameLength = reader.U16(at + 28);
            uint16_t extraLength = reader.U16(at + 30);
            uint16_t commentLength = reader.U16(at + 32);
            entry.localHeaderOffset = reader.U32(at + 42);
            // The fixed part plus three variable ones: a name of 8 bytes, an extra field of 20 and
            // no comment make 74. Three 16-bit lengths cannot overflow the sum, and the next
            // record begins right after it.
            uint64_t recordSize = CentralHeaderSize + nameLength + extraLength + commentLength;
            if (!reader.Has(at, recordSize)) {
                ThrowCorrupt("a record runs past the end");
            }
            entry.name = reader.Text(at + CentralHeaderSize, nameLength);

            // Fields that overflow 32 bits hold all ones and come in the 64-bit extra field, in
            // this order, only those that overflow.
            uint64_t extra = at + CentralHeaderSize + nameLength;
            uint64_t extraEnd = extra + extraLength;
            // Each extra field has a 4-byte head, its id and its length; fewer than 4 bytes left
            // over at the end are ignored.
            while (extra + 4 <= extraEnd) {
                uint16_t id = reader.U16(extra);
                // Inside this loop the name hides the archive's length of the State; Inside still
                // uses the member.
                uint16_t length = reader.U16(extra + 2);
                uint64_t field = extra + 4;
                if (field + length > extraEnd) {
                    ThrowCorrupt(Format("an extra field of '{}' runs past its end", entry.name));
                }
                if (id == Zip64ExtraId) {
                    uint64_t fieldEnd = field + length;
                    // The field holds no marks for which values it carries, so the order of this
                    // list decides. With both sizes at all ones, an offset of 1000 and 16 bytes of
                    // data, the unpacked size comes from the first 8 bytes, the packed size from
                    // the next 8, and the offset stays 1000. A value for which no 8 bytes are left
                    // keeps its all ones.
                    for (uint64_t* value :
                         {&entry.size, &entry.compressedSize, &entry.localHeaderOffset}) {
                        if (*value == 0xFFFFFFFF && field + 8 <= fieldEnd) {
                            *value = reader.U64(field);
                            field += 8;
                        }
                    }
                }
                extra += 4 + static_cast<uint64_t>(length);
            }

            entry.compression = entry.method == 0   ? ZipCompression::Stored
                                : entry.method == 8 ? ZipCompression::Deflate
                                                    : ZipCompression::Other;
            entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
            entry.isEncrypted = (flags & 1) != 0;
            // These checks come after the extra fields because they must see the final 64-bit
            // values. The first one also keeps the sum in the second from wrapping. The second is
            // a lower bound: the local header's name and extra field push the data further on,
            // which DataOffset takes into account.
            if (!Inside(entry.localHeaderOffset, LocalHeaderSize)) {
                ThrowCorrupt(Format("the local header of '{}' is missing", entry.name));
            }
            if (!Inside(entry.localHeaderOffset + LocalHeaderSize, entry.compressedSize)) {
                ThrowCorrupt(Format("the data of '{}' runs past the end", entry.name));
            }
            entries.push_back(std::move(entry));
            at += recordSize;
        }
        Index();
    }

    /// Checks what a stored entry's lengths say and indexes the names.
    void Index() {
        // Index runs a second time after ZipArchive has renamed entries, so the old views are
        // dropped first.
        byName.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            const ZipEntry& entry = entries[i];
            // Stored bytes are the content itself, so both lengths must match. Encrypted entries
            // are left out because encryption can add bytes of its own to the packed data.
            if (entry.compression == ZipCompression::Stored && entry.size != entry.compressedSize &&
                !entry.isEncrypted) {
                ThrowCorrupt(Format("the stored entry '{}' has two lengths", entry.name));
            }
            // Readers differ on which of two equal names is the real one.
            if (!byName.try_emplace(entry.name, i).second) {
                ThrowCorrupt(Format("it holds '{}' twice", entry.name));
            }
        }
    }
};

ZipDirectory::ZipDirectory(std::unique_ptr<State> state) : m_State(std::move(state)) {}
ZipDirectory::ZipDirectory(ZipDirectory&& other) noexcept = default;
ZipDirectory& ZipDirectory::operator=(ZipDirectory&& other) noexcept = default;
// Defaulted here, where State is a complete type, as the unique_ptr needs for deleting it.
ZipDirectory::~ZipDirectory() = default;

// The State is filled before a ZipDirectory exists, so a failed read never yields a half-filled
// one. A moved-from directory has no State and may be only assigned to or destroyed.
ZipDirectory ZipDirectory::Read(ReadAt read, uint64_t length) {
    auto state = std::make_unique<State>();
    state->read = std::move(read);
    state->length = length;
    state->ReadEntries();
    return ZipDirectory(std::move(state));
}

std::span<const ZipEntry> ZipDirectory::Entries() const noexcept {
    return m_State->entries;
}

// The pointer leads into the State's entries, so it stays good when the directory is moved and
// ends when the directory is destroyed or assigned over.
const ZipEntry* ZipDirectory::Find(std::string_view name) const noexcept {
    auto found = m_State->byName.find(name);
    return found == m_State->byName.end() ? nullptr : &m_State->entries[found->second];
}

// The local header has its own name and extra lengths, which may differ from the directory's, so
// the data's start must be computed from it. A header at 1000 with a name of 8 bytes and an extra
// field of 4 puts the data at 1000 + 30 + 8 + 4 = 1042. Nothing is cached: each call reads the
// header again.
uint64_t ZipDirectory::DataOffset(const ZipEntry& entry) const {
    std::array<uint8_t, LocalHeaderSize> headerBytes{};
    // For an offset outside the archive the buffer stays zero, and the signature test below then
    // reports the header as missing.
    if (m_State->Inside(entry.localHeaderOffset, LocalHeaderSize)) {
        m_State->Fill(entry.localHeaderOffset, headerBytes);
    }
    Reader header(headerBytes);
    if (header.U32(0) != LocalHeaderSignature) {
        ThrowCorrupt(Format("the local header of '{}' is missing", entry.name));
    }
    uint64_t data = entry.localHeaderOffset + LocalHeaderSize + header.U16(26) + header.U16(28);
    if (!m_State->Inside(data, entry.compressedSize)) {
        ThrowCorrupt(Format("the data of '{}' runs past the end", entry.name));
    }
    return data;
}

// The library and the directory's callback both read from bytes, which may view owned, mapping or
// the caller's memory. The destructor body discards the archive first, and the members go in
// reverse order after it, so the storage outlives its readers.
struct ZipArchive::State {
    std::vector<uint8_t> owned;
    Mapping mapping;
    std::span<const uint8_t> bytes;
    zip_t* archive = nullptr;
    std::optional<ZipDirectory> directory;

    ~State() {
        if (archive) {
            zip_discard(archive);
        }
    }

    void Open() {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 tells the library not to free the buffer, which belongs to the State or to the
        // caller.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (!source) {
            throw InvalidOperationError(ErrorText(error));
        }
        // On success the archive takes the source over; on failure the source is still ours and
        // must be freed. The extra flag asks the library for stricter consistency checks while
        // opening.
        archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!archive) {
            zip_source_free(source);
            throw FormatError(Format("not a readable ZIP archive: {}", ErrorText(error)));
        }
        zip_error_fini(&error);
        List();
    }

    /// The directory as this reader reads it, for the offsets that the library does not tell,
    /// with each entry described as the library reads it.
    void List() {
        std::span<const uint8_t> whole = bytes;
        directory = ZipDirectory::Read(
            [whole](uint64_t position, std::span<uint8_t> into) {
                if (position > whole.size() || into.size() > whole.size() - position) {
                    return false;
                }
                std::copy_n(whole.begin() + static_cast<ptrdiff_t>(position), into.size(),
                            into.begin());
                return true;
            },
            whole.size());
        std::vector<ZipEntry>& entries = directory->m_State->entries;
        zip_int64_t count = zip_get_num_entries(archive, 0);
        // An entry is matched to the library's by its index alone, so both readers must have found
        // the same number before the loop.
        if (count < 0 || static_cast<uint64_t>(count) != entries.size()) {
            ThrowCorrupt("its directory and its end record disagree");
        }
        for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
            ZipEntry& entry = entries[i];
            zip_stat_t stat;
            zip_stat_init(&stat);
            // The raw form is asked for because the parser's names are the bytes as stored. The
            // comparison stops at the library's terminating NUL, so a name with a NUL inside never
            // matches and is refused.
            const char* raw = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
            if (zip_stat_index(archive, i, 0, &stat) != 0 || raw == nullptr || entry.name != raw) {
                ThrowCorrupt(Format("entry {} cannot be listed", i));
            }
            if (stat.name) {
                entry.name = stat.name; // Names not marked as UTF-8 come decoded.
            }
            entry.size = stat.size;
            entry.compressedSize = stat.comp_size;
            entry.crc32 = stat.crc;
            entry.method = static_cast<uint16_t>(stat.comp_method);
            entry.compression = stat.comp_method == ZIP_CM_STORE     ? ZipCompression::Stored
                                : stat.comp_method == ZIP_CM_DEFLATE ? ZipCompression::Deflate
                                                                     : ZipCompression::Other;
            entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
            entry.isEncrypted =
                (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
            // Must follow the assignment of compressedSize, since DataOffset checks that many
            // bytes against the archive's end. The header's position is still the one that the
            // parser found.
            entry.dataOffset = directory->DataOffset(entry);
        }
        // The names may have changed above, so the views in byName are stale until this call. It
        // also catches two different raw names that decode to the same text, and checks the
        // lengths as the library gave them.
        directory->m_State->Index();
    }
};

ZipArchive::ZipArchive(std::unique_ptr<State> state) : m_State(std::move(state)) {}
ZipArchive::ZipArchive(ZipArchive&& other) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&& other) noexcept = default;
ZipArchive::~ZipArchive() = default;

ZipArchive ZipArchive::FromBytes(std::vector<uint8_t> bytes) {
    auto state = std::make_unique<State>();
    state->owned = std::move(bytes);
    // The span is taken after the move, from the vector in its final place.
    state->bytes = state->owned;
    state->Open();
    return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromMemory(std::span<const uint8_t> bytes) {
    auto state = std::make_unique<State>();
    state->bytes = bytes;
    state->Open();
    return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromFile(std::string_view path) {
    std::string name(path);
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw IOError(Format("cannot open '{}': {}", path, std::generic_category().message(errno)));
    }
    struct stat info {};
    int statResult = ::fstat(fd, &info);
    auto state = std::make_unique<State>();
    // A mapping of length 0 is an error, so an empty file is not mapped and gets its own message
    // below.
    if (statResult == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        size_t length = static_cast<size_t>(info.st_size);
        void* address = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        if (address != MAP_FAILED) {
            state->mapping.address = address;
            state->mapping.length = length;
            state->bytes = {static_cast<const uint8_t*>(address), length};
        }
    }
    // Closing may overwrite errno, so it is saved for the message first. The mapping itself stays
    // valid after the descriptor is closed.
    int saved = errno;
    ::close(fd);
    if (state->mapping.address == nullptr) {
        if (statResult == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
            throw FormatError(Format("'{}' is empty, not a ZIP archive", path));
        }
        throw IOError(Format("cannot map '{}': {}", path, std::generic_category().message(saved)));
    }
    // Format errors get the path in front; errors of other kinds pass through unchanged.
    try {
        state->Open();
    } catch (const FormatError& error) {
        throw FormatError(Format("{}: {}", path, error.Message()));
    }
    return ZipArchive(std::move(state));
}

std::span<const ZipEntry> ZipArchive::Entries() const noexcept {
    return m_State->directory->Entries();
}

const ZipEntry* ZipArchive::Find(std::string_view name) const noexcept {
    return m_State->directory->Find(name);
}

std::vector<uint8_t> ZipArchive::Read(const ZipEntry& entry, size_t maxSize) const {
    std::span<const ZipEntry> entries = Entries();
    // The entry is recognized by its address, not by its content: a copy is refused, as is an
    // entry of another archive. The index is compared first, so that the lookup stays in range.
    if (entry.index >= entries.size() || &entries[static_cast<size_t>(entry.index)] != &entry) {
        throw ArgumentError(Format("'{}' is not an entry of this archive", entry.name));
    }
    if (entry.isEncrypted) {
        throw FormatError(Format("the ZIP entry '{}' is encrypted", entry.name));
    }
    if (entry.compression == ZipCompression::Other) {
        throw FormatError(Format("the ZIP entry '{}' is packed with the unknown method {}",
                                 entry.name, entry.method));
    }
    // The declared size is held against the limit before anything is unpacked or allocated.
    if (entry.size > maxSize) {
        throw FormatError(Format("the ZIP entry '{}' holds {} bytes, more than the allowed {}",
                                 entry.name, entry.size, maxSize));
    }
    zip_file_t* file = zip_fopen_index(m_State->archive, entry.index, 0);
    if (!file) {
        ThrowCorrupt(
            Format("'{}' cannot be opened: {}", entry.name, zip_strerror(m_State->archive)));
    }
    std::vector<uint8_t> bytes;
    size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            // One byte beyond the declared length shows a stream that is longer than declared.
            uint64_t wanted = std::min<uint64_t>(entry.size + 1, filled + ReadStep);
            // An entry of 20 MiB gets 16 MiB first and then 20 MiB + 1 byte; one of 0 bytes gets
            // 1. The lower bound of filled + 1 makes the buffer grow even when the declared length
            // is already passed or its sum wraps to 0: a read into no space would return 0 and
            // look like the end.
            bytes.resize(std::max<size_t>(static_cast<size_t>(wanted), filled + 1));
        }
        zip_int64_t count = zip_fread(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            std::string why = zip_file_strerror(file);
            zip_fclose(file);
            ThrowCorrupt(Format("'{}' cannot be read: {}", entry.name, why));
        }
        // The loop goes on until the library reports the end, because that is where it compares
        // the checksum; stopping at the declared length could miss a mismatch.
        if (count == 0) {
            break;
        }
        filled += static_cast<size_t>(count);
    }
    zip_fclose(file);
    if (filled != entry.size) {
        ThrowCorrupt(Format("'{}' holds {} bytes instead of {}", entry.name, filled, entry.size));
    }
    // Cuts off the spare room: an entry of 10 bytes was read into 11.
    bytes.resize(filled);
    return bytes;
}

std::vector<uint8_t> ZipArchive::Read(std::string_view name, size_t maxSize) const {
    const ZipEntry* entry = Find(name);
    if (!entry) {
        throw KeyError(Format("the ZIP archive has no entry '{}'", name));
    }
    return Read(*entry, maxSize);
}

// The bytes become the string unchanged, with no decoding and no check of the encoding.
std::string ZipArchive::ReadText(std::string_view name, size_t maxSize) const {
    std::vector<uint8_t> bytes = Read(name, maxSize);
    return std::string(bytes.begin(), bytes.end());
}

std::span<const uint8_t> ZipArchive::Bytes() const noexcept {
    return m_State->bytes;
}

// A null archive marks the writer as finished, which Check tests. The target is a reference of the
// writer's own, apart from the one that the archive holds. Unfinished work is discarded before
// contents is destroyed, since the library's sources point into it.
struct ZipWriter::State {
    zip_source_t* target = nullptr;
    zip_t* archive = nullptr;
    std::vector<std::unique_ptr<std::vector<uint8_t>>> contents; ///< Read when the archive closes.
    size_t count = 0;

    ~State() {
        if (archive) {
            zip_discard(archive);
        }
        if (target) {
            zip_source_free(target);
        }
    }

    void Check() const {
        if (!archive) {
            throw InvalidOperationError("the ZIP archive is already finished");
        }
    }

    // The library would otherwise record a time of its own choosing, and equal content would no
    // longer give equal bytes. Setting the date and time words directly also keeps the local time
    // zone out of it.
    void Stamp(zip_uint64_t index, std::string_view name) {
        if (zip_file_set_dostime(archive, index, FixedDosTime, FixedDosDate, 0) != 0) {
            throw InvalidOperationError(
                Format("cannot date the ZIP entry '{}': {}", name, zip_strerror(archive)));
        }
    }
};

ZipWriter::ZipWriter() : m_State(std::make_unique<State>()) {
    zip_error_t error;
    zip_error_init(&error);
    m_State->target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!m_State->target) {
        throw InvalidOperationError(ErrorText(error));
    }
    // The writer reads the finished bytes back from the source after closing the archive.
    zip_source_keep(m_State->target);
    // Opens the empty memory buffer as a new archive and takes over one reference to it; the one
    // kept above remains for Finish.
    m_State->archive = zip_open_from_source(m_State->target, ZIP_TRUNCATE, &error);
    if (!m_State->archive) {
        throw InvalidOperationError(ErrorText(error));
    }
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(std::string_view name, std::vector<uint8_t> bytes, ZipCompression compression,
                    int level) {
    m_State->Check();
    // A trailing slash marks a folder in the format, so such names go through AddFolder.
    if (name.empty() || name.back() == '/') {
        throw ArgumentError(Format("'{}' is not a file name", name));
    }
    if (compression == ZipCompression::Other) {
        throw ArgumentError("an entry is either stored or deflated");
    }
    if (level < -1 || level == 0 || level > 9) {
        throw ArgumentError(Format("the compression level {} is not between 1 and 9", level));
    }
    // The content moves into the State first because the library keeps just a pointer to it and
    // reads it at closing time.
    auto& content =
        m_State->contents.emplace_back(std::make_unique<std::vector<uint8_t>>(std::move(bytes)));
    zip_source_t* source = zip_source_buffer(m_State->archive, content->data(), content->size(), 0);
    if (!source) {
        throw InvalidOperationError(zip_strerror(m_State->archive));
    }
    std::string entryName(name);
    // On success the archive owns the source. A name that is already present makes the call fail,
    // as no overwriting is asked for; then the source is freed before the content that it points
    // to, and the writer can be used further.
    zip_int64_t index = zip_file_add(m_State->archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        m_State->contents.pop_back();
        throw ArgumentError(
            Format("cannot add '{}' to the ZIP archive: {}", name, zip_strerror(m_State->archive)));
    }
    zip_int32_t method = compression == ZipCompression::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    // Level -1 becomes 0, which lets the library choose its default; 1 to 9 pass through.
    zip_uint32_t flags = level < 0 ? 0 : static_cast<zip_uint32_t>(level);
    if (zip_set_file_compression(m_State->archive, static_cast<zip_uint64_t>(index), method,
                                 flags) != 0) {
        throw InvalidOperationError(zip_strerror(m_State->archive));
    }
    m_State->Stamp(static_cast<zip_uint64_t>(index), name);
    ++m_State->count;
}

// Borrowed bytes are copied, since they are needed until Finish; the caller may release them once
// this returns.
void ZipWriter::Add(std::string_view name, std::span<const uint8_t> bytes,
                    ZipCompression compression, int level) {
    Add(name, std::vector<uint8_t>(bytes.begin(), bytes.end()), compression, level);
}

void ZipWriter::AddText(std::string_view name, std::string_view text, ZipCompression compression,
                        int level) {
    Add(name, std::vector<uint8_t>(text.begin(), text.end()), compression, level);
}

void ZipWriter::AddFolder(std::string_view name) {
    m_State->Check();
    std::string folder(name);
    if (folder.empty()) {
        throw ArgumentError("a folder entry needs a name");
    }
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    zip_int64_t index = zip_dir_add(m_State->archive, folder.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw ArgumentError(Format("cannot add the folder '{}' to the ZIP archive: {}", name,
                                   zip_strerror(m_State->archive)));
    }
    m_State->Stamp(static_cast<zip_uint64_t>(index), folder);
    ++m_State->count;
}

// Closing does the packing, so errors in it appear here rather than in Add. Whether it succeeds or
// the closing fails, the archive pointer ends up null and further calls are refused.
std::vector<uint8_t> ZipWriter::Finish() {
    m_State->Check();
    if (m_State->count == 0) {
        // The library writes nothing at all for an archive without entries; the format's empty
        // archive is its end record alone.
        zip_discard(std::exchange(m_State->archive, nullptr));
        // The signature in little-endian order, then zeros for the counts, the directory's size
        // and offset and the comment length. Locate accepts these 22 bytes: at position 0 the sum
        // 0 + 22 + 0 is the whole length.
        std::vector<uint8_t> empty(EndSize, 0);
        empty[0] = 0x50;
        empty[1] = 0x4B;
        empty[2] = 0x05;
        empty[3] = 0x06;
        return empty;
    }
    // A failed close leaves the archive alive, so its message is copied and it is then discarded.
    // A successful one frees it, so below the pointer is just cleared.
    if (zip_close(m_State->archive) != 0) {
        std::string why = zip_strerror(m_State->archive);
        zip_discard(std::exchange(m_State->archive, nullptr));
        throw InvalidOperationError(Format("cannot finish the ZIP archive: {}", why));
    }
    m_State->archive = nullptr;
    // The contents may go only now, as closing was still reading them.
    m_State->contents.clear();

    zip_source_t* target = m_State->target;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The source is opened last, when its size is known, so a failure in this condition leaves
    // nothing to close.
    if (zip_source_stat(target, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(target) != 0) {
        throw InvalidOperationError("cannot read the finished ZIP archive back");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(stat.size));
    zip_int64_t read = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    // One read must deliver the whole buffer; a shorter result counts as a failure, not as a
    // reason to read on.
    if (read < 0 || static_cast<uint64_t>(read) != stat.size) {
        throw InvalidOperationError("cannot read the finished ZIP archive back");
    }
    return bytes;
}

} // namespace Vantor
