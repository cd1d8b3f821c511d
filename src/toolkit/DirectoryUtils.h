#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/os/DirectoryWatcher.h"

namespace Vantor::QKToolKit::Utilities {

/// Folder creation, deletion and cleaning, recursive copies and listings, and the change watcher
/// `Monitor`. Paths come back with "/". Walks and deletes never follow symbolic links: a link
/// is removed or listed as the link it is, and never entered.
class DirectoryUtils {
public:
    /// Rewrites a listed or target path.
    using PathChanger = std::function<std::string(const std::string& path)>;
    using PathFilter = std::function<bool(const std::string& path)>;
    using PathCallback = std::function<void(const std::string& path)>;

    /// Watches a folder for changes; its handlers run on the watcher's own thread.
    class Monitor {
    public:
        using Handler = std::function<void(const FileSystemEvent& event)>;

        /// An empty path, filter "*.*", and the one callback for every kind of change.
        explicit Monitor(Handler callback);
        /// The callback for every kind; renames forward to it too.
        Monitor(std::string path, std::string filter, Handler callback);
        /// Kinds file name, folder name, size and last write; sub-folders included; events off.
        Monitor(std::string path, std::string filter, Handler onChanged, Handler onCreated,
                Handler onDeleted, Handler onRenamed);

        std::string Path() const;
        void SetPath(std::string path);
        std::string Filter() const;
        /// An empty filter stores "*.*".
        void SetFilter(std::string filter);
        NotifyFilters NotifyFilter() const;
        void SetNotifyFilter(NotifyFilters filter);
        bool IncludeSubdirectories() const;
        void SetIncludeSubdirectories(bool include);

        /// Switch events on, only with a non-empty path.
        void Start();
        void Resume() { Start(); }
        void Pause();
        /// Events off and the watcher released: the monitor cannot start again.
        void Stop();

    private:
        template <class F>
        void Change(F&& apply);

        std::unique_ptr<DirectoryWatcher> m_Watcher;
    };

    /// Up mode takes the directory part `levels` times; down mode cuts before the separator
    /// that is `levels` from the start. Absent for no path, levels below 1, or too few
    /// separators.
    static std::optional<std::string> GetDirectoryName(const std::optional<std::string>& path,
                                                       bool upMode, int levels);
    /// The path itself, else with " 1", " 2", ... added: the first that is free.
    static std::string CreateUniqueFolder(std::string_view folderPath);
    static void CreateIfNotExists(const std::optional<std::string>& folderPath);
    /// The files go; without `recursive` the sub-folders and their files stay, and the folder
    /// is removed only when that leaves it empty. Failures are printed, never raised.
    static void DeleteIfExists(std::string_view folderPath, bool recursive, bool log);
    /// Deletes every file of the tree; the folders stay.
    static void ClearFiles(std::string_view folderPath, bool log);
    /// Removes folders left without files or sub-folders, deepest first.
    static void CleanEmptyDirectories(std::string_view folderPath, bool log);
    static void Copy(std::string_view fromFolder, std::string_view toFolder,
                     std::string_view pattern = "*", bool topFolderOnly = false,
                     bool overwrite = false, const PathChanger& pathChanger = {},
                     const PathFilter& folderFilter = {}, const PathFilter& fileFilter = {});
    static std::vector<std::string>
    GetAllFiles(std::string_view folderPath, std::string_view pattern = "*",
                bool topFolderOnly = false, const PathChanger& pathChanger = {},
                const PathFilter& folderFilter = {}, const PathFilter& fileFilter = {});
    static void GetAllFiles(std::vector<std::string>& list, std::string_view folderPath,
                            std::string_view pattern, bool topFolderOnly,
                            const PathChanger& pathChanger, const PathFilter& folderFilter,
                            const PathFilter& fileFilter);
    static std::vector<std::string> GetAllDirectories(std::string_view folderPath,
                                                      std::string_view pattern = "*",
                                                      bool topFolderOnly = false,
                                                      const PathChanger& pathChanger = {},
                                                      const PathFilter& folderFilter = {});
    static void GetAllDirectories(std::vector<std::string>& list, std::string_view folderPath,
                                  std::string_view pattern, bool topFolderOnly,
                                  const PathChanger& pathChanger, const PathFilter& folderFilter);
    static void ForeachFiles(const PathCallback& callback, std::string_view folderPath,
                             std::string_view pattern = "*", bool topFolderOnly = false);
    static void ForeachDirectories(const PathCallback& callback, std::string_view folderPath,
                                   std::string_view pattern = "*", bool topFolderOnly = false);
};

} // namespace Vantor::QKToolKit::Utilities
