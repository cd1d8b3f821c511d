#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// How a stream opens its file.
enum class PhysFSFileMode : int32_t { Read = 0, Write = 1, Append = 2 };

/// The result of a direct-file lookup. A positive result is none of these: the buffer for the
/// real path was too small, and the result is the size that it needs.
enum class PhysFSFileState : int32_t {
    DirectAccess = 0, ///< The bytes lie uncompressed in a real file.
    NotExists = -1,
    Compressed = -2, ///< The file can only be read through the virtual file system.
};

/// How hard a direct-file lookup tries; both answer alike here.
enum class PhyFSDirectFileType : int32_t { Normal = 0, Fast = 1 };

/// A failure of a stream over the virtual file system; built without a message, it carries
/// the library's last error.
class PhysFSException : public Error {
public:
    PhysFSException();
    explicit PhysFSException(std::string message);
};

/// The virtual file system that lays the content packages over each other: the main package,
/// asset packs, downloaded patches and packages. A package mounted later hides files of the
/// same name in those mounted before it. Each call first checks that the library is
/// initialised and otherwise gives the stated result; none of them throws.
///
/// Paths inside the tree are written with "/" and compared exactly, case included. Texts from
/// the library are UTF-8.
class PhysFS {
public:
    static void Describe(TypeBuilder<PhysFS>& type);

    /// The buffer that direct-file lookups write the real path into: 256 bytes at first, and
    /// then as big as the longest path that a lookup needed.
    static std::vector<uint8_t> realBytes;

    /// Initialises the library unless it already is.
    static bool Initialize();
    /// Shuts the library down, with every mount, if it is initialised.
    static bool Deinitialize();
    static bool IsInitialized();

    /// Mounts a folder, a package file, or the package that lies in `length` bytes of the file
    /// `newDir` from `offset` (both 0: the whole file), under `alias`. `append` false puts it in
    /// front of the earlier mounts.
    static bool AddToSearchPath(std::string_view newDir, bool append, uint64_t offset = 0,
                                uint64_t length = 0, std::string_view alias = "");
    /// Unmounts what `AddToSearchPath` mounted with that path and alias.
    static bool RemoveFromSearchPath(std::string_view oldDir, std::string_view alias = "");
    /// The mounted paths, the front one first; none when not initialised.
    static std::optional<std::vector<std::string>> GetSearchPath();

    /// Where the bytes of a file lie: `DirectAccess` with the real file, the offset of the
    /// bytes in it and their length; otherwise `NotExists`, `Compressed`, or a positive size
    /// (see `PhysFSFileState`), with `realFile` "".
    static int32_t GetDirectFile(std::string_view filename, std::string& realFile, uint64_t& offset,
                                 uint64_t& length);
    static int32_t GetDirectFile(std::string_view filename, std::string& realFile,
                                 uint64_t& offset);

    static bool Exists(std::string_view filename);
    static bool IsDirectory(std::string_view filename);
    /// The package or folder that holds the file; none when no mount holds it.
    static std::optional<std::string> GetRealDir(std::string_view filename);
    /// The names in a folder of the tree; none when not initialised.
    static std::optional<std::vector<std::string>> EnumerateFiles(std::string_view dirname);
    static void SetDirectFileType(PhyFSDirectFileType type);

    /// The library's last error text, or "".
    static std::string LastError();
    /// The offset and length of the stored data of entry `fileName` inside the ZIP file
    /// `zipPath`; both stay as they were when there is no such entry.
    static bool ZipFileOffsetLength(std::string_view zipPath, std::string_view fileName,
                                    uint64_t& offset, uint64_t& length);
};

/// Where `Seek` counts from. Only `Begin` is supported.
enum class SeekOrigin : int32_t { Begin = 0, Current = 1, End = 2 };

/// A seekable byte stream over one file of the virtual file system, unbuffered by default.
/// Failures throw `PhysFSException` with the library's error.
class PhysFSFileStream {
public:
    PhysFSFileStream(std::string_view fileName, PhysFSFileMode mode, uint64_t bufferSize = 0);
    /// Closes the handle if `Close` did not.
    ~PhysFSFileStream();
    PhysFSFileStream(const PhysFSFileStream&) = delete;
    PhysFSFileStream& operator=(const PhysFSFileStream&) = delete;

    // Whatever the mode, as streams over the library always answered.
    bool CanRead() const noexcept { return true; }
    bool CanSeek() const noexcept { return true; }
    bool CanWrite() const noexcept { return true; }

    int64_t Length() const;
    int64_t Position() const;
    void SetPosition(int64_t position);
    int64_t Seek(int64_t offset, SeekOrigin origin);
    /// Reads up to `count` bytes into `buffer` from index `offset`; the number read, 0 at the
    /// end. A range outside the buffer raises `ArgumentError` and reads nothing.
    int64_t Read(std::span<uint8_t> buffer, int64_t offset, int64_t count);
    /// Writes `count` bytes of `buffer` from index `offset`; the range is checked as for `Read`.
    void Write(std::span<const uint8_t> buffer, int64_t offset, int64_t count);
    void Flush();
    /// Always `NotSupportedError`.
    void SetLength(int64_t value);
    /// A failed close leaves the stream open, so that destruction tries again.
    void Close();
    bool Closed() const noexcept { return m_Closed; }

private:
    void* pHandle = nullptr;
    bool m_Closed = false;
};

} // namespace Vantor
