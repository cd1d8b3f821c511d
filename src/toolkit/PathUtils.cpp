#include "toolkit/PathUtils.h"

#include <filesystem>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "toolkit/Constant.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string Regular(std::string_view path) {
    return Replace(path, "\\", "/");
}

/// The platform's join of two parts.
std::string JoinTwo(std::string_view left, std::string_view right) {
    for (std::string_view part : {left, right}) {
        if (part.find('\0') != std::string_view::npos) {
            throw ArgumentError("Illegal characters in path.");
        }
    }
    if (right.empty()) {
        return std::string(left);
    }
    if (left.empty() || IsSeparator(right.front())) {
        return std::string(right);
    }
    std::string joined(left);
    if (!IsSeparator(joined.back())) {
        joined += '/';
    }
    joined += right;
    return joined;
}

} // namespace

std::string_view PathUtils::DirectoryPart(std::string_view path) noexcept {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}

std::string_view PathUtils::FileNamePart(std::string_view path) noexcept {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string_view PathUtils::ExtensionPart(std::string_view path) noexcept {
    std::string_view name = FileNamePart(path);
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot + 1 == name.size() ? std::string_view()
                                                                   : name.substr(dot);
}

std::optional<std::string> PathUtils::GetRegularPath(const std::optional<std::string>& path) {
    if (!path) {
        return std::nullopt;
    }
    return Regular(*path);
}

void PathUtils::CheckPath(const std::optional<std::string>& path, bool isFilePath, bool forceMode) {
    if (!path || path->empty()) {
        return;
    }
    namespace fs = std::filesystem;
    fs::path target = fs::u8path(*path);
    if (isFilePath) {
        if (forceMode && fs::is_regular_file(fs::symlink_status(target))) {
            File::Delete(*path);
        }
        std::string folder(DirectoryPart(*path));
        if (!folder.empty() && !Directory::Exists(folder)) {
            Directory::Create(folder);
        }
        return;
    }
    if (forceMode && fs::is_directory(fs::symlink_status(target))) {
        Directory::Delete(*path, true);
    }
    if (!Directory::Exists(*path)) {
        Directory::Create(*path);
    }
}

std::optional<std::string> PathUtils::GetFolderName(const std::optional<std::string>& path,
                                                    bool isFilePath) {
    if (!path || path->empty()) {
        Log::Info("[GetFolderName] target path is empty!");
        return path;
    }
    std::string folder = *path;
    if (isFilePath) {
        folder = std::string(DirectoryPart(*path));
        if (folder.empty()) {
            Log::Info("[GetFolderName] target directory is empty!");
            return folder;
        }
    }
    std::string_view trimmed = folder;
    while (trimmed.size() > 1 && IsSeparator(trimmed.back())) {
        trimmed.remove_suffix(1);
    }
    return Regular(FileNamePart(trimmed));
}

std::optional<std::string> PathUtils::GetCombinePath(std::span<const Part> parts) {
    if (parts.empty()) {
        return std::nullopt;
    }
    for (const Part& part : parts) {
        if (!part) {
            return std::nullopt;
        }
    }
    std::string result = *parts.front();
    for (size_t i = 1; i < parts.size(); ++i) {
        try {
            result = JoinTwo(result, *parts[i]);
        } catch (const Error& error) {
            std::vector<std::string> all;
            for (const Part& part : parts) {
                all.push_back(*part);
            }
            Log::Error("[GetCombinePath] inputs = " + Join(", ", all) +
                       ", errorMsg = " + error.Message());
            break;
        }
    }
    return Regular(result);
}

std::string PathUtils::GetFilePath(std::string_view extension, std::span<const Part> parts) {
    return GetCombinePath(parts).value_or("") + "." + Trim(extension, ".");
}

std::string PathUtils::GetAssetPath(std::string_view fullPath) {
    std::string dataPath = Application::dataPath();
    if (!dataPath.empty() && Contains(fullPath, dataPath)) {
        std::string rest = TrimStart(Replace(fullPath, dataPath, ""), "\\/");
        return Regular(JoinTwo("Assets", rest));
    }
    return Regular(fullPath);
}

std::string PathUtils::GetFullPath(std::string_view path) {
    namespace fs = std::filesystem;
    std::string text = Regular(path);
    bool trailing = !text.empty() && text.back() == '/';
    std::string full = fs::absolute(fs::u8path(text)).lexically_normal().string();
    if (!trailing && full.size() > 1 && full.back() == '/') {
        full.pop_back();
    }
    return Regular(full);
}

std::string PathUtils::GetRelativePath(std::string_view basePath, std::string_view path) {
    auto pieces = [](std::string_view text) {
        std::vector<std::string> cut = Split(Regular(text), U'/');
        // A trailing separator names the same folder as none.
        if (cut.size() > 1 && cut.back().empty()) {
            cut.pop_back();
        }
        return cut;
    };
    std::vector<std::string> base = pieces(basePath);
    std::vector<std::string> target = pieces(path);
    size_t common = 0;
    while (common < base.size() && common < target.size() && base[common] == target[common]) {
        ++common;
    }
    if (common == base.size() && common == target.size()) {
        return ".";
    }
    std::vector<std::string> out(base.size() - common, "..");
    out.insert(out.end(), target.begin() + ptrdiff_t(common), target.end());
    return Join("/", out);
}

bool PathUtils::ComparePath(const std::optional<std::string>& pathA,
                            const std::optional<std::string>& pathB, bool autoFormat,
                            StringComparison mode) {
    if (!pathA || !pathB) {
        return !pathA && !pathB;
    }
    if (autoFormat) {
        return StringsEqual(Regular(*pathA), Regular(*pathB), mode);
    }
    return StringsEqual(*pathA, *pathB, mode);
}

bool PathUtils::CompareExtension(std::string_view path, std::span<const std::string> extensions) {
    if (extensions.empty()) {
        return true;
    }
    std::string_view own = ExtensionPart(path);
    if (own.empty()) {
        return false;
    }
    for (const std::string& extension : extensions) {
        if (StringsEqual(extension, own, StringComparison::OrdinalIgnoreCase)) {
            return true;
        }
    }
    return false;
}

std::string PathUtils::ChangeExtension(std::string_view path,
                                       const std::optional<std::string>& extension) {
    std::string_view name = FileNamePart(path);
    size_t dot = name.rfind('.');
    std::string_view stem =
        path.substr(0, path.size() - (dot == std::string_view::npos ? 0 : name.size() - dot));
    std::string out(stem);
    if (extension) {
        if (extension->empty() || extension->front() != '.') {
            out += '.';
        }
        out += *extension;
    }
    return Regular(out);
}

std::string PathUtils::StripExtension(std::string_view path) {
    std::string_view extension = ExtensionPart(path);
    if (extension.empty() || extension == FileNamePart(path)) {
        return std::string(path);
    }
    return std::string(path.substr(0, path.size() - extension.size()));
}

std::string PathUtils::CheckExtension(std::string_view path, std::string_view extension) {
    if (CompareExtension(path, {std::string(extension)})) {
        return std::string(path);
    }
    return ChangeExtension(path, std::string(extension));
}

std::string PathUtils::AppendHash(std::string_view pathWithoutHash, std::string_view hash) {
    std::string tag = hash.empty() ? std::string(Constant::EmptyHashStr) : std::string(hash);
    std::string_view name = FileNamePart(pathWithoutHash);
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return std::string(pathWithoutHash) + "_" + tag;
    }
    std::string folder = TrimEnd(Regular(DirectoryPart(pathWithoutHash)), "/");
    std::string tagged =
        std::string(name.substr(0, dot)) + "_" + tag + std::string(name.substr(dot));
    return folder.empty() ? tagged : folder + "/" + tagged;
}

std::pair<std::string, std::string> PathUtils::StripHash(const std::optional<std::string>& path) {
    if (!path || path->empty()) {
        return {};
    }
    std::string_view name = FileNamePart(*path);
    size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos) {
        return {*path, {}};
    }
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        dot = name.size();
    }
    if (underscore < dot && dot - underscore - 1 == 32) {
        std::string hash(name.substr(underscore + 1, 32));
        // Only the file name's tag goes: a folder that happens to hold the same text stays.
        size_t at = path->size() - name.size() + underscore;
        std::string stripped = path->substr(0, at) + path->substr(at + 33);
        return {stripped, hash};
    }
    return {*path, {}};
}

std::string PathUtils::ModifyFileName(std::string_view filePath,
                                      const std::optional<std::string>& prefix,
                                      const std::optional<std::string>& postfix) {
    if ((!prefix || prefix->empty()) && (!postfix || postfix->empty())) {
        return std::string(filePath);
    }
    std::string_view extension = ExtensionPart(filePath);
    std::string_view name = FileNamePart(filePath);
    std::string stem(name.substr(0, name.size() - extension.size()));
    std::string renamed = prefix.value_or("") + stem + postfix.value_or("");
    std::string combined =
        GetCombinePath({std::string(DirectoryPart(filePath)), renamed}).value_or("");
    if (extension.empty()) {
        return combined;
    }
    return combined + "." + Trim(extension, ".");
}

} // namespace Vantor::QKToolKit::Utilities
