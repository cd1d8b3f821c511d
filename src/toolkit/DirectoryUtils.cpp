#include "toolkit/DirectoryUtils.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/File.h"
#include "toolkit/EngineExtensions.h"
#include "toolkit/FileUtils.h"
#include "toolkit/PathUtils.h"

namespace Vantor::QKToolKit::Utilities {

namespace fs = std::filesystem;

namespace {

struct Entries {
    std::vector<std::string> files;   ///< Paths with "/", links included.
    std::vector<std::string> folders; ///< Real folders only: links are never entered.
};

/// The entries directly in a folder, in byte order of their names.
Entries List(std::string_view folder) {
    Entries entries;
    std::error_code error;
    std::string base = Replace(folder, "\\", "/");
    for (fs::directory_iterator it(fs::u8path(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::string path = TrimEnd(base, "/") + "/" + it->path().filename().string();
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind)) {
            entries.folders.push_back(path);
        } else {
            entries.files.push_back(path);
        }
    }
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return entries;
}

bool Matches(const std::string& path, std::string_view pattern) {
    return DirectoryWatcher::MatchesFilter(PathUtils::FileNamePart(path), pattern);
}

bool IsFolder(std::string_view path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(fs::u8path(path), error));
}

} // namespace

std::optional<std::string> DirectoryUtils::GetDirectoryName(const std::optional<std::string>& path,
                                                            bool upMode, int levels) {
    if (!path || path->empty() || levels < 1) {
        return std::nullopt;
    }
    if (upMode) {
        std::string at = *path;
        for (int i = 0; i < levels; ++i) {
            at = Replace(PathUtils::DirectoryPart(at), "\\", "/");
            if (at.empty()) {
                return std::nullopt;
            }
        }
        return at;
    }
    size_t found = std::string::npos;
    size_t from = 0;
    for (int i = 0; i < levels; ++i) {
        found = path->find_first_of("/\\", from);
        if (found == std::string::npos) {
            return std::nullopt;
        }
        from = found + 1;
    }
    if (found == 0) {
        return std::nullopt;
    }
    return path->substr(0, found);
}

std::string DirectoryUtils::CreateUniqueFolder(std::string_view folderPath) {
    std::string name(folderPath);
    for (int i = 1; fs::exists(fs::symlink_status(fs::u8path(name))); ++i) {
        name = std::string(folderPath) + " " + ToString(i);
    }
    Directory::Create(name);
    return name;
}

void DirectoryUtils::CreateIfNotExists(const std::optional<std::string>& folderPath) {
    if (folderPath && !folderPath->empty() && !Directory::Exists(*folderPath)) {
        Directory::Create(*folderPath);
    }
}

void DirectoryUtils::DeleteIfExists(std::string_view folderPath, bool recursive, bool log) {
    if (!IsFolder(folderPath)) {
        return;
    }
    try {
        if (recursive) {
            ClearFiles(folderPath, log);
        } else {
            for (const std::string& file : List(folderPath).files) {
                FileUtils::DeleteIfExists(file, false);
            }
        }
        std::error_code error;
        if (recursive) {
            fs::remove_all(fs::u8path(folderPath), error);
        } else {
            fs::remove(fs::u8path(folderPath), error);
        }
        if (error) {
            throw IOError(Format("{}: {}", folderPath, error.message()));
        }
        if (log) {
            Log::Info(Format("[DirectoryUtils.DeleteIfExists] path = {}, recursive = {}",
                             folderPath, recursive ? "True" : "False"));
        }
    } catch (const Error& error) {
        EngineExtensions::Print(error.Message());
    }
}

void DirectoryUtils::ClearFiles(std::string_view folderPath, bool log) {
    if (!IsFolder(folderPath)) {
        return;
    }
    if (log) {
        Log::Info("[DirectoryUtils.ClearFiles] path = " + std::string(folderPath));
    }
    Entries entries = List(folderPath);
    for (const std::string& file : entries.files) {
        FileUtils::DeleteIfExists(file, false);
    }
    for (const std::string& folder : entries.folders) {
        ClearFiles(folder, false);
    }
}

void DirectoryUtils::CleanEmptyDirectories(std::string_view folderPath, bool log) {
    if (!IsFolder(folderPath)) {
        return;
    }
    for (const std::string& folder : List(folderPath).folders) {
        CleanEmptyDirectories(folder, log);
    }
    Entries left = List(folderPath);
    if (left.files.empty() && left.folders.empty()) {
        fs::remove(fs::u8path(folderPath));
        FileUtils::DeleteIfExists(std::string(folderPath) + ".meta", log);
        if (log) {
            Log::Info("[DirectoryUtils.CleanEmptyDirectories] path = " + std::string(folderPath));
        }
    }
}

void DirectoryUtils::Copy(std::string_view fromFolder, std::string_view toFolder,
                          std::string_view pattern, bool topFolderOnly, bool overwrite,
                          const PathChanger& pathChanger, const PathFilter& folderFilter,
                          const PathFilter& fileFilter) {
    if (!IsFolder(fromFolder)) {
        Log::Info("[DirectoryUtils.Copy] From directory (" + std::string(fromFolder) +
                  ") is not exists.");
        return;
    }
    CreateIfNotExists(std::string(toFolder));
    Entries entries = List(fromFolder);
    std::string target = TrimEnd(Replace(toFolder, "\\", "/"), "/");
    for (const std::string& file : entries.files) {
        if (!Matches(file, pattern) || (fileFilter && !fileFilter(file))) {
            continue;
        }
        std::string to = target + "/" + std::string(PathUtils::FileNamePart(file));
        if (pathChanger) {
            to = pathChanger(to);
        }
        PathUtils::CheckPath(to, true);
        File::Copy(file, to, overwrite);
    }
    if (topFolderOnly) {
        return;
    }
    for (const std::string& folder : entries.folders) {
        if (folderFilter && !folderFilter(folder)) {
            continue;
        }
        Copy(folder, target + "/" + std::string(PathUtils::FileNamePart(folder)), pattern, false,
             overwrite, pathChanger, folderFilter, fileFilter);
    }
}

std::vector<std::string> DirectoryUtils::GetAllFiles(std::string_view folderPath,
                                                     std::string_view pattern, bool topFolderOnly,
                                                     const PathChanger& pathChanger,
                                                     const PathFilter& folderFilter,
                                                     const PathFilter& fileFilter) {
    std::vector<std::string> list;
    GetAllFiles(list, folderPath, pattern, topFolderOnly, pathChanger, folderFilter, fileFilter);
    return list;
}

void DirectoryUtils::GetAllFiles(std::vector<std::string>& list, std::string_view folderPath,
                                 std::string_view pattern, bool topFolderOnly,
                                 const PathChanger& pathChanger, const PathFilter& folderFilter,
                                 const PathFilter& fileFilter) {
    if (!IsFolder(folderPath)) {
        return;
    }
    Entries entries = List(folderPath);
    for (const std::string& file : entries.files) {
        if (Matches(file, pattern) && (!fileFilter || fileFilter(file))) {
            list.push_back(pathChanger ? pathChanger(file) : file);
        }
    }
    if (topFolderOnly) {
        return;
    }
    for (const std::string& folder : entries.folders) {
        if (!folderFilter || folderFilter(folder)) {
            GetAllFiles(list, folder, pattern, false, pathChanger, folderFilter, fileFilter);
        }
    }
}

std::vector<std::string> DirectoryUtils::GetAllDirectories(std::string_view folderPath,
                                                           std::string_view pattern,
                                                           bool topFolderOnly,
                                                           const PathChanger& pathChanger,
                                                           const PathFilter& folderFilter) {
    std::vector<std::string> list;
    GetAllDirectories(list, folderPath, pattern, topFolderOnly, pathChanger, folderFilter);
    return list;
}

void DirectoryUtils::GetAllDirectories(std::vector<std::string>& list, std::string_view folderPath,
                                       std::string_view pattern, bool topFolderOnly,
                                       const PathChanger& pathChanger,
                                       const PathFilter& folderFilter) {
    if (!IsFolder(folderPath)) {
        return;
    }
    Entries entries = List(folderPath);
    std::vector<std::string> accepted;
    for (const std::string& folder : entries.folders) {
        if (!folderFilter || folderFilter(folder)) {
            accepted.push_back(folder);
            if (Matches(folder, pattern)) {
                list.push_back(pathChanger ? pathChanger(folder) : folder);
            }
        }
    }
    if (topFolderOnly) {
        return;
    }
    for (const std::string& folder : accepted) {
        GetAllDirectories(list, folder, pattern, false, pathChanger, folderFilter);
    }
}

void DirectoryUtils::ForeachFiles(const PathCallback& callback, std::string_view folderPath,
                                  std::string_view pattern, bool topFolderOnly) {
    if (!callback || !IsFolder(folderPath)) {
        return;
    }
    Entries entries = List(folderPath);
    for (const std::string& file : entries.files) {
        if (Matches(file, pattern)) {
            callback(file);
        }
    }
    if (!topFolderOnly) {
        for (const std::string& folder : entries.folders) {
            ForeachFiles(callback, folder, pattern, false);
        }
    }
}

void DirectoryUtils::ForeachDirectories(const PathCallback& callback, std::string_view folderPath,
                                        std::string_view pattern, bool topFolderOnly) {
    if (!callback || !IsFolder(folderPath)) {
        return;
    }
    Entries entries = List(folderPath);
    for (const std::string& folder : entries.folders) {
        if (Matches(folder, pattern)) {
            callback(folder);
        }
    }
    if (!topFolderOnly) {
        for (const std::string& folder : entries.folders) {
            ForeachDirectories(callback, folder, pattern, false);
        }
    }
}

// The monitor.

DirectoryUtils::Monitor::Monitor(Handler callback)
    : Monitor("", "*.*", callback, callback, callback, callback) {}

DirectoryUtils::Monitor::Monitor(std::string path, std::string filter, Handler callback)
    : Monitor(std::move(path), std::move(filter), callback, callback, callback, callback) {}

DirectoryUtils::Monitor::Monitor(std::string path, std::string filter, Handler onChanged,
                                 Handler onCreated, Handler onDeleted, Handler onRenamed)
    : m_Watcher(std::make_unique<DirectoryWatcher>()) {
    m_Watcher->onChanged = std::move(onChanged);
    m_Watcher->onCreated = std::move(onCreated);
    m_Watcher->onDeleted = std::move(onDeleted);
    m_Watcher->onRenamed = std::move(onRenamed);
    m_Watcher->BeginInit();
    m_Watcher->SetPath(std::move(path));
    m_Watcher->SetFilter(filter.empty() ? "*.*" : std::move(filter));
    m_Watcher->SetNotifyFilter(NotifyFilters::FileName | NotifyFilters::DirectoryName |
                               NotifyFilters::Size | NotifyFilters::LastWrite);
    m_Watcher->SetIncludeSubdirectories(true);
    m_Watcher->EndInit();
}

template <class F>
void DirectoryUtils::Monitor::Change(F&& apply) {
    if (!m_Watcher) {
        throw InvalidOperationError("the monitor was stopped");
    }
    m_Watcher->BeginInit();
    apply(*m_Watcher);
    m_Watcher->EndInit();
}

std::string DirectoryUtils::Monitor::Path() const {
    return m_Watcher ? m_Watcher->Path() : std::string();
}

void DirectoryUtils::Monitor::SetPath(std::string path) {
    Change([&](DirectoryWatcher& watcher) { watcher.SetPath(std::move(path)); });
}

std::string DirectoryUtils::Monitor::Filter() const {
    return m_Watcher ? m_Watcher->Filter() : std::string("*.*");
}

void DirectoryUtils::Monitor::SetFilter(std::string filter) {
    Change([&](DirectoryWatcher& watcher) { watcher.SetFilter(std::move(filter)); });
}

NotifyFilters DirectoryUtils::Monitor::NotifyFilter() const {
    return m_Watcher ? m_Watcher->NotifyFilter() : NotifyFilters{};
}

void DirectoryUtils::Monitor::SetNotifyFilter(NotifyFilters filter) {
    Change([&](DirectoryWatcher& watcher) { watcher.SetNotifyFilter(filter); });
}

bool DirectoryUtils::Monitor::IncludeSubdirectories() const {
    return m_Watcher && m_Watcher->IncludeSubdirectories();
}

void DirectoryUtils::Monitor::SetIncludeSubdirectories(bool include) {
    Change([&](DirectoryWatcher& watcher) { watcher.SetIncludeSubdirectories(include); });
}

void DirectoryUtils::Monitor::Start() {
    if (m_Watcher && !m_Watcher->Path().empty()) {
        m_Watcher->SetEnableRaisingEvents(true);
    }
}

void DirectoryUtils::Monitor::Pause() {
    if (m_Watcher) {
        m_Watcher->SetEnableRaisingEvents(false);
    }
}

void DirectoryUtils::Monitor::Stop() {
    if (m_Watcher) {
        m_Watcher->Stop();
        m_Watcher.reset();
    }
}

} // namespace Vantor::QKToolKit::Utilities
