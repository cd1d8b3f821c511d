#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Vantor {

/// What a file-system change did.
enum class WatcherChangeTypes : uint32_t {
    Created = 1,
    Deleted = 2,
    Changed = 4,
    Renamed = 8,
    All = 15,
};

/// Which changes a watcher reports, as flags.
enum class NotifyFilters : uint32_t {
    FileName = 1,
    DirectoryName = 2,
    Attributes = 4,
    Size = 8,
    LastWrite = 16,
    LastAccess = 32,
    CreationTime = 64,
    Security = 256,
};

constexpr NotifyFilters operator|(NotifyFilters a, NotifyFilters b) noexcept {
    return static_cast<NotifyFilters>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFilter(NotifyFilters set, NotifyFilters flag) noexcept {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

/// One change. Paths join the watched folder and the name relative to it, with "/".
struct FileSystemEvent {
    WatcherChangeTypes changeType = WatcherChangeTypes::Changed;
    std::string fullPath;
    std::string name; ///< Relative to the watched folder.
    /// Renames: where the entry was.
    std::string oldFullPath;
    std::string oldName;
};

/// Watches a folder (and, when asked, every folder below it, including ones made later) for
/// created, changed, deleted and renamed entries, on a thread of its own over inotify. Handlers
/// run on that thread, never on the main thread: they must touch no engine state and hand
/// events over themselves. A rename within the watched tree is one event (the two halves of a
/// move are paired by their cookie); a move out of it is a deletion, a move into it a creation.
///
/// Settings may change at any time: a running watcher restarts with them. Symbolic links to
/// folders are not followed.
class DirectoryWatcher {
public:
    using Handler = std::function<void(const FileSystemEvent&)>;

    DirectoryWatcher();
    ~DirectoryWatcher();
    DirectoryWatcher(const DirectoryWatcher&) = delete;
    DirectoryWatcher& operator=(const DirectoryWatcher&) = delete;

    std::string Path() const;
    void SetPath(std::string path);
    /// "*" and "*.*" match every name ("*.*" also names without a dot); otherwise `*` and `?`
    /// wildcards against the entry's own name.
    std::string Filter() const;
    void SetFilter(std::string filter);
    NotifyFilters NotifyFilter() const;
    void SetNotifyFilter(NotifyFilters filter);
    bool IncludeSubdirectories() const;
    void SetIncludeSubdirectories(bool include);

    /// Handlers are set before events are switched on.
    Handler onChanged;
    Handler onCreated;
    Handler onDeleted;
    Handler onRenamed;

    /// Switches events on (starting the thread, with a non-empty path) or off.
    void SetEnableRaisingEvents(bool enable);
    bool EnableRaisingEvents() const;
    /// Changes between these two apply together when the second is reached.
    void BeginInit();
    void EndInit();
    /// Switches events off and joins the thread.
    void Stop();

    /// Whether a name matches a filter, as the watcher matches it.
    static bool MatchesFilter(std::string_view name, std::string_view filter);

private:
    struct Settings {
        std::string path;
        std::string filter = "*.*";
        NotifyFilters notifyFilter =
            NotifyFilters::FileName | NotifyFilters::DirectoryName | NotifyFilters::LastWrite;
        bool includeSubdirectories = false;
    };
    struct Run;

    void Changed();
    void Restart();
    void Halt();
    static void Loop(Run& run, const DirectoryWatcher& owner);

    mutable std::mutex m_Lock;
    Settings m_Settings;
    bool m_Enabled = false;
    int m_InitDepth = 0;
    std::shared_ptr<Run> m_Run;
    std::thread m_Thread;
};

} // namespace Vantor
