#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/asset/Hash128.h"
#include "engine/core/StringComparison.h"

namespace Vantor::QKToolKit::Utilities {

/// Path functions. Both "/" and "\" separate on input, and every path returned uses "/" only.
/// A hash-tagged file name is stem, "_", 32 hexadecimal digits, extension. Absent paths are
/// empty optionals, and differ from empty ones.
class PathUtils {
public:
    using Part = std::optional<std::string>;

    static std::optional<std::string> GetRegularPath(const std::optional<std::string>& path);
    /// Prepares the folder of a file (or a folder) before writing; with force mode, what is at
    /// the path goes first.
    static void CheckPath(const std::optional<std::string>& path, bool isFilePath,
                          bool forceMode = false);
    static std::optional<std::string> GetFolderName(const std::optional<std::string>& path,
                                                    bool isFilePath);
    /// Joins the parts in order, a rooted part restarting the path; absent when there are no
    /// parts or one is absent. A part that cannot be joined (it holds a NUL) is logged and ends
    /// the join.
    static std::optional<std::string> GetCombinePath(std::span<const Part> parts);
    static std::optional<std::string> GetCombinePath(std::initializer_list<Part> parts) {
        return GetCombinePath(std::span<const Part>(parts.begin(), parts.size()));
    }
    /// The combined parts, ".", and the extension without its leading and trailing dots.
    static std::string GetFilePath(std::string_view extension, std::span<const Part> parts);
    static std::string GetFilePath(std::string_view extension, std::initializer_list<Part> parts) {
        return GetFilePath(extension, std::span<const Part>(parts.begin(), parts.size()));
    }
    /// The path below the application's data folder, under "Assets".
    static std::string GetAssetPath(std::string_view fullPath);
    static std::string GetFullPath(std::string_view path);
    /// A trailing separator of either path is ignored.
    static std::string GetRelativePath(std::string_view basePath, std::string_view path);
    static bool ComparePath(const std::optional<std::string>& pathA,
                            const std::optional<std::string>& pathB, bool autoFormat = true,
                            StringComparison mode = StringComparison::Ordinal);
    /// True without extensions; else whether the file name's extension, dot included, is one of
    /// them ignoring case.
    static bool CompareExtension(std::string_view path, std::span<const std::string> extensions);
    static bool CompareExtension(std::string_view path,
                                 std::initializer_list<std::string> extensions) {
        return CompareExtension(path, std::span(extensions.begin(), extensions.size()));
    }
    /// An absent extension removes the extension and its dot.
    static std::string ChangeExtension(std::string_view path,
                                       const std::optional<std::string>& extension);
    /// The path without its file name's extension; a name that is all extension stays.
    static std::string StripExtension(std::string_view path);
    static std::string CheckExtension(std::string_view path, std::string_view extension);
    static std::string AppendHash(std::string_view pathWithoutHash, std::string_view hash);
    static std::string AppendHash(std::string_view pathWithoutHash, const Hash128& hash) {
        return AppendHash(pathWithoutHash, hash.ToString());
    }
    /// (path without hash, hash): the tag is taken from the file name only.
    static std::pair<std::string, std::string> StripHash(const std::optional<std::string>& path);
    /// Prefix + stem + postfix, then the extension; a name without extension gets no dot.
    static std::string ModifyFileName(std::string_view filePath,
                                      const std::optional<std::string>& prefix,
                                      const std::optional<std::string>& postfix);

    /// The platform's rules, on either separator: the text before the last separator, the text
    /// after it, and the file name's extension from its last dot (dot included).
    static std::string_view DirectoryPart(std::string_view path) noexcept;
    static std::string_view FileNamePart(std::string_view path) noexcept;
    static std::string_view ExtensionPart(std::string_view path) noexcept;
};

} // namespace Vantor::QKToolKit::Utilities
