#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vantor {

/// An open file that is read and written in pieces: the partial files of downloads, which grow
/// chunk by chunk and are cut back to the last good length after a failed write. Failures are
/// `IOError`s that name the path and the system's reason. Not copyable; closed on destruction.
class FileStream {
public:
    enum class Mode : uint8_t {
        Read,      ///< An existing file, for reading.
        ReadWrite, ///< Created when missing, kept when present; starts at the beginning.
        Append,    ///< Created when missing, kept when present; starts at the end.
    };

    FileStream(std::string_view path, Mode mode);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::string& Path() const noexcept { return m_Path; }
    bool IsOpen() const noexcept { return m_Fd >= 0; }
    uint64_t Length() const;
    uint64_t Position() const noexcept { return m_Position; }
    void Seek(uint64_t position) noexcept { m_Position = position; }

    /// Reads up to `buffer.size()` bytes at the position and moves past them; 0 at the end.
    size_t Read(std::span<uint8_t> buffer);
    /// Writes all the bytes at the position and moves past them. There is no buffer of its
    /// own: once written, the bytes outlive the process.
    void Write(std::span<const uint8_t> bytes);
    /// Cuts (or extends) the file to `length`; the position moves there when it lay beyond.
    void Truncate(uint64_t length);
    void Close() noexcept;
    /// Deletes the file's name now and closes it on a background thread. Once a file is
    /// unlinked, the system frees its blocks at the last close, which for a large file can take
    /// long enough to stall a frame; the name is gone at once all the same.
    void DeleteAndClose();

private:
    std::string m_Path;
    int m_Fd = -1;
    uint64_t m_Position = 0;
};

} // namespace Vantor
