#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Whole-file operations on UTF-8 paths. Failures are `IOError`s that name the path and the
/// system's reason.
class File {
public:
    static bool Exists(std::string_view path);
    /// The size in bytes; `IOError` when there is no such file.
    static uint64_t Length(std::string_view path);

    static std::vector<uint8_t> ReadAllBytes(std::string_view path);
    /// The bytes as they are: no decoding, no byte-order mark removed.
    static std::string ReadAllText(std::string_view path);

    /// Creates or truncates the file and writes the bytes; the folder must exist. A crash midway
    /// leaves a partial file: use the atomic forms for anything that matters.
    static void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes);
    static void WriteAllText(std::string_view path, std::string_view text);

    /// Replaces the file as one step: the bytes go to a temporary file in the same folder, which
    /// is synced and then renamed over the target, so that the target is always either the old
    /// file or the new one, whatever happens meanwhile. Missing folders are made. On failure the
    /// temporary file is removed and the target is left as it was.
    static void WriteAllBytesAtomic(std::string_view path, std::span<const uint8_t> bytes);
    static void WriteAllTextAtomic(std::string_view path, std::string_view text);

    /// Removes a file; false when there was none. A folder is refused.
    static bool Delete(std::string_view path);
    /// Copies a file's content; an existing target is replaced only with `overwrite`.
    static void Copy(std::string_view from, std::string_view to, bool overwrite = false);
    /// Renames a file, across file systems too; an existing target is replaced only with
    /// `overwrite`.
    static void Move(std::string_view from, std::string_view to, bool overwrite = false);
};

/// Folder operations on UTF-8 paths, with the same errors as `File`.
class Directory {
public:
    static bool Exists(std::string_view path);
    /// Makes the folder and its missing parents; an existing folder is fine.
    static void Create(std::string_view path);
    /// Removes an empty folder, or with `recursive` everything in it; false when there was none.
    static bool Delete(std::string_view path, bool recursive = false);

    /// The files (or folders) in a folder, with `recursive` in the whole tree below it, whose
    /// names match `pattern`: `*` any run of characters, `?` one character, matched by code point
    /// and case-sensitively. Paths are the folder's path joined with the relative path, sorted
    /// by byte order.
    static std::vector<std::string> GetFiles(std::string_view path, std::string_view pattern = "*",
                                             bool recursive = false);
    static std::vector<std::string>
    GetDirectories(std::string_view path, std::string_view pattern = "*", bool recursive = false);

    /// Whether a name matches a `GetFiles` pattern.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

} // namespace Vantor
