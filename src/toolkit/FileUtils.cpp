/*
 * Writes, hashes, moves and inspects files, with paths taken as UTF-8. The save functions for
 * lines reduce them to one string and end in the same atomic write as the plain ones. Hashing can
 * take its bytes from a caller's reader instead of the disk. Moving and copying share a guard that
 * turns a missing source or a file aimed at itself into a log line. The attribute functions
 * translate between permission bits and flags, and work on the file system directly, so nothing is
 * cached between calls.
 */
#include "toolkit/FileUtils.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/asset/Hash128.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StringComparison.h"
#include "engine/core/Text.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "toolkit/Constant.h"
#include "toolkit/PathUtils.h"
#include "toolkit/StringUtils.h"

namespace Vantor::QKToolKit::Utilities {

namespace fs = std::filesystem;

namespace {

std::string JoinedLines(std::span<const std::string> lines, bool sort) {
    std::vector<std::string> ordered(lines.begin(), lines.end());
    if (sort) {
        // A stable sort keeps lines that the culture's rules rank as equal in the order they were
        // given, so the same input gives the same file.
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return CompareStrings(a, b, StringComparison::CurrentCulture) < 0;
        });
    }
    return Join("\n", ordered);
}

std::vector<uint8_t> ReadContent(std::string_view path, const FileUtils::ContentReader& reader) {
    // An empty reader function tests as false, which selects the plain read from disk.
    return reader ? reader(path) : File::ReadAllBytes(path);
}

/// Whether two paths name one existing file, however they are spelt.
bool SameFile(std::string_view a, std::string_view b) {
    std::error_code error;
    // A path that does not exist yields an error or false, so a target not yet created counts as a
    // different file.
    return fs::equivalent(fs::u8path(a), fs::u8path(b), error) && !error;
}

} // namespace

std::span<const uint8_t> FileUtils::EncodingDetector::GetEncodingTag(Encoding encoding) noexcept {
    return encoding == Encoding::Utf8Bom ? std::span<const uint8_t>(Utf8BomTag)
                                         : std::span<const uint8_t>();
}

int32_t FileUtils::EncodingDetector::GetEncodingTagLength(Encoding encoding) noexcept {
    return static_cast<int32_t>(GetEncodingTag(encoding).size());
}

bool FileUtils::EncodingDetector::CheckEncodingTag(std::span<const uint8_t> tag,
                                                   std::span<const uint8_t> fileBytes) noexcept {
    // An empty tag is refused, since it would otherwise match every file. The size test must come
    // before the comparison, which reads as many bytes from fileBytes as the tag holds.
    return !tag.empty() && fileBytes.size() >= tag.size() &&
           std::equal(tag.begin(), tag.end(), fileBytes.begin());
}

FileUtils::EncodingDetector::Encoding
FileUtils::EncodingDetector::DetectEncoding(std::string_view filePath) {
    int fd = open(std::string(filePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw IOError(Format("{}: {}", filePath, std::strerror(errno)));
    }
    uint8_t head[3] = {};
    ssize_t got = read(fd, head, sizeof head);
    close(fd);
    // Three bytes are enough for the one known tag. A shorter file passes on just what was read,
    // and a failed read passes an empty span, so both come out as Unknown.
    return DetectEncoding(std::span<const uint8_t>(head, got > 0 ? size_t(got) : 0));
}

FileUtils::EncodingDetector::Encoding
FileUtils::EncodingDetector::DetectEncoding(std::span<const uint8_t> bytes) noexcept {
    return CheckEncodingTag(Utf8BomTag, bytes) ? Encoding::Utf8Bom : Encoding::Unknown;
}

// Asking for Unknown is true for a file that does not begin with the UTF-8 tag.
bool FileUtils::EncodingDetector::IsEncodingWith(std::string_view filePath, Encoding encoding) {
    return DetectEncoding(filePath) == encoding;
}

void FileUtils::SaveTextFile(std::string_view filePath, std::string_view text) {
    PathUtils::CheckPath(std::string(filePath), true);
    File::WriteAllBytesAtomic(filePath, Constant::UTF8WithoutBOM.GetBytes(text));
}

void FileUtils::SaveTextFile(std::string_view filePath, std::span<const std::string> lines,
                             bool sort) {
    SaveTextFile(filePath, JoinedLines(lines, sort));
}

void FileUtils::SaveBinaryFile(std::string_view filePath, std::span<const uint8_t> bytes) {
    PathUtils::CheckPath(std::string(filePath), true);
    File::WriteAllBytesAtomic(filePath, bytes);
}

// Writes the same bytes as the SaveTextFile overload given the same lines and sort.
void FileUtils::SaveBinaryFile(std::string_view filePath, std::span<const std::string> lines,
                               bool sort) {
    SaveBinaryFile(filePath, Constant::UTF8WithoutBOM.GetBytes(JoinedLines(lines, sort)));
}

std::vector<uint8_t> FileUtils::GetFileBytes(std::string_view filePath, bool contentOnly,
                                             const std::optional<std::string>& strippedPrefix) {
    std::vector<uint8_t> bytes = File::ReadAllBytes(filePath);
    if (contentOnly) {
        return bytes;
    }
    std::string path(filePath);
    if (strippedPrefix && !strippedPrefix->empty()) {
        // The prefix is removed before backslashes are turned, so it must be spelt as in filePath.
        // With prefix "/proj", "/proj/Assets/a.txt" becomes "Assets/a.txt" once the outer slashes
        // are trimmed. Without a prefix the path is appended exactly as given.
        path = Trim(Replace(Replace(path, *strippedPrefix, ""), "\\", "/"), " /");
    }
    bytes.insert(bytes.end(), path.begin(), path.end());
    return bytes;
}

std::string FileUtils::GetHash128(std::string_view filePath, const ContentReader& reader) {
    return Hash128::Compute(ReadContent(filePath, reader)).ToString();
}

std::string FileUtils::GetHashMix(std::string_view filePath, const CrcFunction& crc,
                                  const ContentReader& reader) {
    // Checked before the file is read, so a missing function costs no disk access.
    if (!crc) {
        throw ArgumentNullError("GetHashMix needs a CRC function");
    }
    std::vector<uint8_t> bytes = ReadContent(filePath, reader);
    // The CRC and the MD5 are both taken from this one read, so they describe the same content.
    return GetHashMix(bytes, crc(bytes));
}

std::string FileUtils::GetHashMix(std::span<const uint8_t> bytes, uint32_t crc) {
    Digest::Md5Value md5 = Digest::Md5(bytes);
    // Gives 8 + 8 + 16 = 32 digits. A content of 10 bytes has 0000000a as its middle part; the
    // cast keeps the low 32 bits of the count, so that part stays 8 digits wide.
    return Format("{:08x}{:08x}", crc, static_cast<uint32_t>(bytes.size())) +
           Digest::Hex(std::span<const uint8_t>(md5.data(), 8));
}

std::string FileUtils::GetMD5(std::string_view filePath, bool shortForm) {
    try {
        // The short form is the middle 16 of the 32 digits, not the first 16 that GetHashMix uses,
        // so the two cannot be compared.
        std::string hex = Digest::Hex(Digest::Md5OfFile(filePath));
        return shortForm ? hex.substr(8, 16) : hex;
    } catch (const Error& error) {
        throw IOError("GetMD5() fail,error:" + error.Message());
    } catch (const std::exception& error) {
        throw IOError(std::string("GetMD5() fail,error:") + error.what());
    }
}

void FileUtils::DeleteIfExists(std::string_view filePath, bool log) {
    std::error_code error;
    // Looks at the entry itself without following a link: a dangling link is still removed, and a
    // link to a directory is removed as a link. Real directories are left alone, and a status that
    // cannot be read counts as nothing to delete.
    fs::file_status status = fs::symlink_status(fs::u8path(filePath), error);
    if (!fs::exists(status) || fs::is_directory(status)) {
        return;
    }
    fs::remove(fs::u8path(filePath), error);
    if (error) {
        throw IOError(Format("{}: {}", filePath, error.message()));
    }
    if (log) {
        Log::Info("[FileUtils.DeleteIfExists] " + std::string(filePath));
    }
}

void FileUtils::Rename(std::string_view path, std::string_view newPath) {
    // SameFile catches what comparing the strings misses, such as a relative and an absolute path
    // or a link. Without it, the copy and delete below could destroy the only copy.
    if (!File::Exists(path) || path == newPath || SameFile(path, newPath)) {
        Log::Info("[FileUtils.Rename] fromPath = " + std::string(path) +
                  ", toPath = " + std::string(newPath));
        return;
    }
    PathUtils::CheckPath(std::string(newPath), true);
    File::Copy(path, newPath, true);
    // Comes last, so an error thrown by the copy leaves the source in place. A file already at
    // newPath is overwritten.
    File::Delete(path);
}

void FileUtils::CopyEx(std::string_view path, std::string_view newPath) {
    // The same guard as in Rename, here to keep a file from being copied onto itself.
    if (!File::Exists(path) || path == newPath || SameFile(path, newPath)) {
        Log::Info("[FileUtils.CopyEx] fromPath = " + std::string(path) +
                  ", toPath = " + std::string(newPath));
        return;
    }
    PathUtils::CheckPath(std::string(newPath), true);
    File::Copy(path, newPath, true);
}

bool FileUtils::IsFileInUse(std::string_view filePath) {
    int fd = open(std::string(filePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    // LOCK_NB makes the call return at once instead of waiting for the holder. The lock is
    // advisory, so a process that merely has the file open goes unnoticed, and the answer can be
    // out of date as soon as it is returned.
    bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd); // Closing drops our own lock, if we took it.
    return locked;
}

int64_t FileUtils::GetSize(const std::optional<std::string>& filePath, int64_t defaultValue) {
    std::error_code error;
    // Directories and other entries that are not regular files give the default, like a missing
    // path. The size call below uses the throwing overload, so a file that vanishes in between
    // raises an error instead.
    if (!filePath || filePath->empty() || !fs::is_regular_file(fs::u8path(*filePath), error)) {
        Log::Info("[GetFileSize] file path is invalid, path = " + filePath.value_or(""));
        return defaultValue;
    }
    return static_cast<int64_t>(fs::file_size(fs::u8path(*filePath)));
}

std::string FileUtils::GetSizeNicify(const std::optional<std::string>& filePath, bool keepWidth,
                                     std::string_view defaultValue) {
    std::error_code error;
    if (!filePath || filePath->empty() || !fs::is_regular_file(fs::u8path(*filePath), error)) {
        return std::string(defaultValue);
    }
    return StringUtils::NicifyByteSize(static_cast<int64_t>(fs::file_size(fs::u8path(*filePath))),
                                       keepWidth);
}

FileAttributes FileUtils::GetAttributes(std::string_view filePath) {
    fs::path path = fs::u8path(filePath);
    // Follows links, so kind and permissions are those of the target, while the Hidden test below
    // looks at the name as given.
    fs::file_status status = fs::status(path);
    if (!fs::exists(status)) {
        throw IOError(Format("{}: no such file", filePath));
    }
    uint32_t flags = 0;
    constexpr fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // One write bit for owner, group or others is enough to clear ReadOnly. A file ".cfg" with
    // mode 0444 gets ReadOnly and Hidden, 1 | 2 = 3.
    if ((status.permissions() & write) == fs::perms::none) {
        flags |= uint32_t(FileAttributes::ReadOnly);
    }
    if (path.filename().string().starts_with('.')) {
        flags |= uint32_t(FileAttributes::Hidden);
    }
    if (fs::is_directory(status)) {
        flags |= uint32_t(FileAttributes::Directory);
    }
    // Normal stands alone: it is reported only when no other flag applies.
    return flags == 0 ? FileAttributes::Normal : FileAttributes(flags);
}

void FileUtils::AppendAttributes(std::string_view filePath, FileAttributes attributes) {
    if ((uint32_t(attributes) & uint32_t(FileAttributes::ReadOnly)) != 0) {
        // Takes away just the write bits; read and execute permissions stay as they were.
        fs::permissions(fs::u8path(filePath),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
}

void FileUtils::StripAttributes(std::string_view filePath, FileAttributes attributes) {
    // The second test leaves a file alone if anyone can already write to it, even when the owner
    // cannot. It also means that a missing file raises the error from GetAttributes.
    if ((uint32_t(attributes) & uint32_t(FileAttributes::ReadOnly)) != 0 &&
        HasAttributes(filePath, FileAttributes::ReadOnly)) {
        fs::permissions(fs::u8path(filePath), fs::perms::owner_write, fs::perm_options::add);
    }
}

bool FileUtils::HasAttributes(std::string_view filePath, FileAttributes attributes) {
    uint32_t own = uint32_t(GetAttributes(filePath));
    // Every requested flag must be present: asking for ReadOnly | Hidden on a file that is only
    // ReadOnly compares 1 with 3 and gives false. Asking for None is true for an existing file.
    return (own & uint32_t(attributes)) == uint32_t(attributes);
}

} // namespace Vantor::QKToolKit::Utilities
