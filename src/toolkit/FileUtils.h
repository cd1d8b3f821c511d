#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::QKToolKit::Utilities {

/// File attribute flags. Linux keeps only some of them: `ReadOnly` is the absence of every
/// write permission bit (setting it clears them, clearing it gives the owner write again),
/// `Hidden` is a name that begins with "." and `Directory` the entry's kind, both read only;
/// the others are not stored, so setting or clearing them changes nothing and asking for them
/// gives false.
enum class FileAttributes : uint32_t {
    None = 0,
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
    Normal = 128,
    Temporary = 256,
};

constexpr FileAttributes operator|(FileAttributes a, FileAttributes b) noexcept {
    return static_cast<FileAttributes>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

/// Saving text and bytes, content hashes, copies, renames, sizes and attributes of files. Every
/// writer prepares the target's folder first and replaces the file in one step; text is written
/// as UTF-8 without a byte-order mark.
class FileUtils {
public:
    /// Reads a file's bytes in place of the file itself (a cache, a transform).
    using ContentReader = std::function<std::vector<uint8_t>(std::string_view path)>;
    using CrcFunction = std::function<uint32_t(std::span<const uint8_t> bytes)>;

    /// Tells a text file's encoding from its byte-order mark.
    class EncodingDetector {
    public:
        enum class Encoding : int32_t { Utf8Bom = 0, Unknown = 1 };
        static constexpr std::array<uint8_t, 3> Utf8BomTag = {0xEF, 0xBB, 0xBF};

        /// Empty for `Unknown`, which has no tag.
        static std::span<const uint8_t> GetEncodingTag(Encoding encoding) noexcept;
        static int32_t GetEncodingTagLength(Encoding encoding) noexcept;
        static bool CheckEncodingTag(std::span<const uint8_t> tag,
                                     std::span<const uint8_t> fileBytes) noexcept;
        static Encoding DetectEncoding(std::string_view filePath);
        static Encoding DetectEncoding(std::span<const uint8_t> bytes) noexcept;
        static bool IsEncodingWith(std::string_view filePath, Encoding encoding);
    };

    static void SaveTextFile(std::string_view filePath, std::string_view text);
    /// The lines joined with "\n" (no final line break), sorted first when asked.
    static void SaveTextFile(std::string_view filePath, std::span<const std::string> lines,
                             bool sort);
    static void SaveBinaryFile(std::string_view filePath, std::span<const uint8_t> bytes);
    static void SaveBinaryFile(std::string_view filePath, std::span<const std::string> lines,
                               bool sort);
    /// The file's bytes, followed unless `contentOnly` by the path's UTF-8 (without the prefix).
    static std::vector<uint8_t> GetFileBytes(std::string_view filePath, bool contentOnly,
                                             const std::optional<std::string>& strippedPrefix);
    /// The 32-digit engine hash of the bytes themselves.
    static std::string GetHash128(std::string_view filePath, const ContentReader& reader = {});
    /// `ArgumentNullError` without a CRC function.
    static std::string GetHashMix(std::string_view filePath, const CrcFunction& crc,
                                  const ContentReader& reader = {});
    /// CRC, byte count and the first half of the MD5, each as lower-case hexadecimal.
    static std::string GetHashMix(std::span<const uint8_t> bytes, uint32_t crc);
    /// The file is only read, so read-only files work.
    static std::string GetMD5(std::string_view filePath, bool shortForm);
    static void DeleteIfExists(std::string_view filePath, bool log);
    /// Nothing but a log line when the source is missing or both paths name one file.
    static void Rename(std::string_view path, std::string_view newPath);
    static void CopyEx(std::string_view path, std::string_view newPath);
    /// True when the file cannot be opened for reading (a missing file too), or another
    /// process holds a lock on it (`flock`); Linux has no exclusive opens.
    static bool IsFileInUse(std::string_view filePath);
    static int64_t GetSize(const std::optional<std::string>& filePath, int64_t defaultValue);
    static std::string GetSizeNicify(const std::optional<std::string>& filePath, bool keepWidth,
                                     std::string_view defaultValue);
    static void AppendAttributes(std::string_view filePath, FileAttributes attributes);
    static void StripAttributes(std::string_view filePath, FileAttributes attributes);
    static bool HasAttributes(std::string_view filePath, FileAttributes attributes);
    static FileAttributes GetAttributes(std::string_view filePath);
};

} // namespace Vantor::QKToolKit::Utilities
