#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

enum class ZipCompression : uint8_t {
    Stored,  ///< The bytes as they are: an entry that can be read in place at its offset.
    Deflate, ///< The usual compression.
    Other,   ///< A method that this reader cannot unpack.
};

/// One entry of an archive, as its central directory lists it.
struct ZipEntry {
    std::string name;
    uint64_t index = 0;
    uint64_t size = 0;              ///< Unpacked length.
    uint64_t compressedSize = 0;    ///< Length of the stored bytes.
    uint64_t localHeaderOffset = 0; ///< Where the entry's local header begins.
    /// Where the entry's stored bytes begin, counted from the start of the archive: a stored
    /// entry's content is the archive's bytes [dataOffset, dataOffset + size). Every entry of a
    /// `ZipArchive` has it; a `ZipDirectory` leaves it 0 and reads it when asked
    /// (`ZipDirectory::DataOffset`).
    uint64_t dataOffset = 0;
    uint32_t crc32 = 0;
    uint16_t method = 0; ///< The raw method number: 0 stored, 8 deflate.
    ZipCompression compression = ZipCompression::Stored;
    bool isDirectory = false;
    bool isEncrypted = false;

    /// Whether the name stays inside the folder that it is unpacked into: relative, without
    /// "..", backslashes, drive letters or NULs.
    bool HasSafeName() const noexcept;
};

/// The central directory of a ZIP archive that is read in pieces at positions rather than held
/// in memory: an archive file, or one lying inside a bigger file, of which only the directory and
/// the local headers asked for are read. Reading checks the structure as `ZipArchive` does (names
/// are the bytes as stored, and a name given twice is corrupt); a corrupt directory is a
/// `FormatError`, bytes that cannot be read an `IOError`.
class ZipDirectory {
public:
    /// Fills `buffer` from `position`, counted from the archive's first byte; false when the
    /// bytes cannot all be read. Only positions inside the archive's length are asked for.
    using ReadAt = std::function<bool(uint64_t position, std::span<uint8_t> buffer)>;

    /// Reads the directory of the archive of `length` bytes that `read` reaches.
    static ZipDirectory Read(ReadAt read, uint64_t length);

    ZipDirectory(ZipDirectory&& other) noexcept;
    ZipDirectory& operator=(ZipDirectory&& other) noexcept;
    ~ZipDirectory();

    std::span<const ZipEntry> Entries() const noexcept;
    /// The entry of exactly this name, or null.
    const ZipEntry* Find(std::string_view name) const noexcept;
    /// Where an entry's stored bytes begin, read from its local header; `FormatError` when the
    /// header is missing or the bytes run past the end of the archive.
    uint64_t DataOffset(const ZipEntry& entry) const;

private:
    friend class ZipArchive;
    struct State;
    explicit ZipDirectory(std::unique_ptr<State> state);
    std::unique_ptr<State> m_State;
};

/// A ZIP archive read from memory or a mapped file. Opening checks the archive's structure and
/// lists every entry with its offsets; a corrupt archive is a `FormatError`, never a crash, and
/// reading an entry checks its length and checksum.
class ZipArchive {
public:
    /// Takes the bytes over.
    static ZipArchive FromBytes(std::vector<uint8_t> bytes);
    /// Reads in place: the caller keeps the memory alive and unchanged while the archive lives.
    static ZipArchive FromMemory(std::span<const uint8_t> bytes);
    /// Maps the file read-only.
    static ZipArchive FromFile(std::string_view path);

    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&& other) noexcept;
    ~ZipArchive();

    std::span<const ZipEntry> Entries() const noexcept;
    /// The entry of exactly this name, or null.
    const ZipEntry* Find(std::string_view name) const noexcept;

    /// The unpacked bytes of an entry; `FormatError` when it is corrupt, encrypted, packed in an
    /// unknown way or longer than `maxSize`.
    std::vector<uint8_t> Read(const ZipEntry& entry,
                              size_t maxSize = std::numeric_limits<size_t>::max()) const;
    /// By name; `KeyError` when there is no such entry.
    std::vector<uint8_t> Read(std::string_view name,
                              size_t maxSize = std::numeric_limits<size_t>::max()) const;
    std::string ReadText(std::string_view name,
                         size_t maxSize = std::numeric_limits<size_t>::max()) const;

    /// The whole archive.
    std::span<const uint8_t> Bytes() const noexcept;

private:
    struct State;
    explicit ZipArchive(std::unique_ptr<State> state);
    std::unique_ptr<State> m_State;
};

/// Builds an archive in memory. The output depends only on what was added, in which order: every
/// entry carries the same fixed time stamp, so that packing the same content twice gives the
/// same bytes.
class ZipWriter {
public:
    ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ~ZipWriter();

    /// Adds a file; a name given twice is an `ArgumentError`. `level` is 1 to 9, or -1 for the
    /// default.
    void Add(std::string_view name, std::vector<uint8_t> bytes,
             ZipCompression compression = ZipCompression::Deflate, int level = -1);
    void Add(std::string_view name, std::span<const uint8_t> bytes,
             ZipCompression compression = ZipCompression::Deflate, int level = -1);
    void AddText(std::string_view name, std::string_view text,
                 ZipCompression compression = ZipCompression::Deflate, int level = -1);
    /// Adds a folder entry; the name gets its trailing slash if it has none.
    void AddFolder(std::string_view name);

    /// The archive's bytes. The writer is spent afterwards.
    std::vector<uint8_t> Finish();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Vantor
