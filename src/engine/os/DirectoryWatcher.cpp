/*
 * Turns inotify records into created, deleted, changed and renamed events and calls the owner's
 * handlers from a background thread. Each setter stores its value under the lock, then stops the
 * current run and starts a new one if events are on and a path is set. A run owns its descriptors,
 * its folder map and a copy of the settings, so the thread reads those without the lock. Stopping
 * sets a flag, wakes the thread through an eventfd and joins it, unless the call comes from that
 * thread itself.
 */
#include "engine/os/DirectoryWatcher.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/os/File.h"

namespace Vantor {

/// One run of the watcher thread: its settings, copied at start, and its descriptors.
struct DirectoryWatcher::Run {
    // Shared by the watcher and its thread. The descriptors are closed when the last of the two
    // lets go, so they stay open while the loop can still use them.
    Settings settings;
    int inotify = -1;
    // An eventfd polled beside inotify; writing to it ends a poll that would otherwise wait
    // without limit.
    int wake = -1;
    std::atomic<bool> stopping{false};
    std::unordered_map<int, std::string> folders; ///< Watch descriptor -> relative folder.

    ~Run() {
        if (inotify >= 0) {
            close(inotify);
        }
        if (wake >= 0) {
            close(wake);
        }
    }
};

namespace {

// Besides the changes of interest, the flags make a watch fail on anything but a folder, refuse to
// follow a final symbolic link, and drop events for entries already unlinked but still open.
constexpr uint32_t kMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM |
                           IN_MOVED_TO | IN_DONT_FOLLOW | IN_ONLYDIR | IN_EXCL_UNLINK;

// The watched folder itself has the empty relative name, so its entries get no leading "/": "" and
// "a" give "a", "a" and "b" give "a/b".
std::string JoinRelative(const std::string& folder, std::string_view name) {
    return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

} // namespace

DirectoryWatcher::DirectoryWatcher() = default;

DirectoryWatcher::~DirectoryWatcher() {
    Stop();
}

std::string DirectoryWatcher::Path() const {
    std::lock_guard guard(m_Lock);
    return m_Settings.path;
}

void DirectoryWatcher::SetPath(std::string path) {
    {
        std::lock_guard guard(m_Lock);
        m_Settings.path = std::move(path);
    }
    // Called after the guard's scope has ended, because `Changed` takes the same non-recursive
    // lock.
    Changed();
}

std::string DirectoryWatcher::Filter() const {
    std::lock_guard guard(m_Lock);
    return m_Settings.filter;
}

void DirectoryWatcher::SetFilter(std::string filter) {
    {
        std::lock_guard guard(m_Lock);
        // An empty filter is stored as "*.*", so `Filter` returns that and not the empty text.
        m_Settings.filter = filter.empty() ? "*.*" : std::move(filter);
    }
    Changed();
}

NotifyFilters DirectoryWatcher::NotifyFilter() const {
    std::lock_guard guard(m_Lock);
    return m_Settings.notifyFilter;
}

void DirectoryWatcher::SetNotifyFilter(NotifyFilters filter) {
    {
        std::lock_guard guard(m_Lock);
        m_Settings.notifyFilter = filter;
    }
    Changed();
}

bool DirectoryWatcher::IncludeSubdirectories() const {
    std::lock_guard guard(m_Lock);
    return m_Settings.includeSubdirectories;
}

void DirectoryWatcher::SetIncludeSubdirectories(bool include) {
    {
        std::lock_guard guard(m_Lock);
        m_Settings.includeSubdirectories = include;
    }
    Changed();
}

bool DirectoryWatcher::EnableRaisingEvents() const {
    std::lock_guard guard(m_Lock);
    return m_Enabled;
}

void DirectoryWatcher::SetEnableRaisingEvents(bool enable) {
    {
        std::lock_guard guard(m_Lock);
        m_Enabled = enable;
    }
    Changed();
}

// Calls may nest. With a depth of 2 the first `EndInit` changes nothing and the second applies the
// settings. A watcher already running keeps its old settings until then.
void DirectoryWatcher::BeginInit() {
    std::lock_guard guard(m_Lock);
    ++m_InitDepth;
}

void DirectoryWatcher::EndInit() {
    {
        std::lock_guard guard(m_Lock);
        // An `EndInit` without a matching `BeginInit` leaves the depth at 0 and merely restarts
        // the watcher.
        if (m_InitDepth > 0) {
            --m_InitDepth;
        }
    }
    Changed();
}

// Goes straight to `Halt` and so takes effect even between `BeginInit` and `EndInit`, where
// switching events off through the setter would wait.
void DirectoryWatcher::Stop() {
    {
        std::lock_guard guard(m_Lock);
        m_Enabled = false;
    }
    Halt();
}

void DirectoryWatcher::Changed() {
    bool run;
    {
        std::lock_guard guard(m_Lock);
        if (m_InitDepth > 0) {
            return;
        }
        run = m_Enabled && !m_Settings.path.empty();
    }
    // The old run ends before the new one starts, so two loops do not report the same change side
    // by side, except when a handler makes the call and its own thread is still finishing.
    Halt();
    if (run) {
        Restart();
    }
}

void DirectoryWatcher::Halt() {
    std::shared_ptr<Run> run;
    std::thread thread;
    {
        std::lock_guard guard(m_Lock);
        // Taking both members out under the lock leaves the watcher idle at once. The join happens
        // after the lock is released, because a handler still running may call a getter that needs
        // it.
        run = std::move(m_Run);
        thread = std::move(m_Thread);
    }
    if (!run) {
        return;
    }
    // The flag is set before the wake-up, so the thread finds it set when its poll returns.
    run->stopping = true;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(run->wake, &one, sizeof one);
    if (thread.joinable()) {
        // A handler that stops its own watcher cannot join itself: its thread, which holds the
        // run, ends when the handler returns.
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
            return;
        }
        thread.join();
    }
}

// Sets up a complete run before publishing it. If a step throws, the local `run` closes the
// descriptors it has opened.
void DirectoryWatcher::Restart() {
    auto run = std::make_shared<Run>();
    {
        std::lock_guard guard(m_Lock);
        run->settings = m_Settings;
    }
    run->inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    run->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (run->inotify < 0 || run->wake < 0) {
        throw IOError(Format("cannot watch {}: {}", run->settings.path, std::strerror(errno)));
    }
    int wd = inotify_add_watch(run->inotify, run->settings.path.c_str(), kMask);
    if (wd < 0) {
        throw IOError(Format("cannot watch {}: {}", run->settings.path, std::strerror(errno)));
    }
    run->folders[wd] = "";
    // Watches the folders that already exist, without reporting their contents. A subfolder that
    // cannot be watched is skipped, while a failure on the main folder throws.
    if (run->settings.includeSubdirectories) {
        namespace fs = std::filesystem;
        std::error_code error;
        fs::path root = fs::u8path(run->settings.path);
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_directory(error) && !it->is_symlink(error)) {
                int sub = inotify_add_watch(run->inotify, it->path().c_str(), kMask);
                if (sub >= 0) {
                    // The map holds names relative to the root: for the root "/a", the folder
                    // "/a/b/c" is kept as "b/c".
                    run->folders[sub] = it->path().lexically_relative(root).generic_string();
                }
            }
        }
    }
    // The run and its thread are stored under one lock, so a handler that fires at once and stops
    // the watcher waits here and then finds both.
    std::lock_guard guard(m_Lock);
    m_Run = run;
    // The thread keeps its own share of the run, which therefore outlives a detach in `Halt`.
    m_Thread = std::thread([run, this] { Loop(*run, *this); });
}

bool DirectoryWatcher::MatchesFilter(std::string_view name, std::string_view filter) {
    if (filter.empty() || filter == "*" || filter == "*.*") {
        return true;
    }
    return Directory::MatchesPattern(name, filter);
}

// The thread's body. It waits for records, pairs the two halves of each move, and keeps the map
// from watch descriptors to folder names in step with the tree.
void DirectoryWatcher::Loop(Run& run, const DirectoryWatcher& owner) {
    const Settings& settings = run.settings;
    auto raise = [&](const FileSystemEvent& event, bool isFolder) {
        // The name flags govern creations, deletions and renames. Changed events pass this test,
        // since the code that raises them has already checked their flags.
        NotifyFilters kinds = settings.notifyFilter;
        if (event.changeType != WatcherChangeTypes::Changed &&
            !HasFilter(kinds, isFolder ? NotifyFilters::DirectoryName : NotifyFilters::FileName)) {
            return;
        }
        // The filter sees only the last part of the name: "a/b.txt" is matched as "b.txt". For a
        // rename that is the new name.
        std::string_view leaf = event.name;
        if (size_t cut = leaf.rfind('/'); cut != std::string_view::npos) {
            leaf.remove_prefix(cut + 1);
        }
        // The flag is tested for each event because a handler may stop the watcher in the middle
        // of a batch; no handler is called after that.
        if (!MatchesFilter(leaf, settings.filter) || run.stopping) {
            return;
        }
        const Handler* handler = nullptr;
        switch (event.changeType) {
        case WatcherChangeTypes::Created:
            handler = &owner.onCreated;
            break;
        case WatcherChangeTypes::Deleted:
            handler = &owner.onDeleted;
            break;
        case WatcherChangeTypes::Renamed:
            handler = &owner.onRenamed;
            break;
        default:
            handler = &owner.onChanged;
            break;
        }
        if (*handler) {
            (*handler)(event);
        }
    };
    auto make = [&](WatcherChangeTypes type, const std::string& name) {
        FileSystemEvent event;
        event.changeType = type;
        event.name = name;
        event.fullPath = settings.path + "/" + name;
        return event;
    };
    auto watchFolder = [&](const std::string& relative, bool announce) {
        namespace fs = std::filesystem;
        std::string full = settings.path + "/" + relative;
        int wd = inotify_add_watch(run.inotify, full.c_str(), kMask);
        if (wd < 0) {
            return;
        }
        // For a folder that is already watched inotify returns the same descriptor, so this
        // replaces the name and adds no second entry.
        run.folders[wd] = relative;
        // Entries made before the watch took hold would go unseen: report them as created.
        std::error_code error;
        for (fs::directory_iterator it(fs::u8path(full), error), end; !error && it != end;
             it.increment(error)) {
            std::string child = relative + "/" + it->path().filename().string();
            bool folder = it->is_directory(error) && !it->is_symlink(error);
            if (announce) {
                raise(make(WatcherChangeTypes::Created, child), folder);
            }
        }
    };
    // Follows a folder that appeared while running: it is watched and its entries reported first,
    // then each subfolder gets the same, so a parent is announced before its contents.
    std::function<void(const std::string&)> watchTree = [&](const std::string& relative) {
        watchFolder(relative, true);
        namespace fs = std::filesystem;
        std::error_code error;
        for (fs::directory_iterator it(fs::u8path(settings.path + "/" + relative), error), end;
             !error && it != end; it.increment(error)) {
            if (it->is_directory(error) && !it->is_symlink(error)) {
                watchTree(relative + "/" + it->path().filename().string());
            }
        }
    };

    // The first half of a move, held until its partner with the same cookie arrives or the wait
    // runs out.
    struct PendingMove {
        uint32_t cookie;
        std::string name;
        bool folder;
        int wd;
    };
    std::optional<PendingMove> pending;
    // The alignment allows the records to be read in place through an `inotify_event` pointer.
    alignas(inotify_event) char buffer[64 * 1024];
    while (!run.stopping) {
        pollfd fds[2] = {{run.inotify, POLLIN, 0}, {run.wake, POLLIN, 0}};
        // A move's first half waits a moment for its second.
        int ready = poll(fds, 2, pending ? 20 : -1);
        if (run.stopping) {
            break;
        }
        // No second half came within 20 ms, so the entry has left the watched tree and counts as
        // deleted.
        if (ready == 0 && pending) {
            raise(make(WatcherChangeTypes::Deleted, pending->name), pending->folder);
            pending.reset();
            continue;
        }
        // An interrupted poll, or one that brought no inotify data, goes round again.
        if (ready < 0 || !(fds[0].revents & POLLIN)) {
            continue;
        }
        ssize_t length = read(run.inotify, buffer, sizeof buffer);
        for (ssize_t at = 0; length > 0 && at < length && !run.stopping;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Records vary in size, as each is followed by `len` bytes of padded name. The offset
            // moves on before any `continue`, or the loop would stay on one record.
            at += ssize_t(sizeof(inotify_event) + event->len);
            auto folder = run.folders.find(event->wd);
            // Records without a name concern the watched folder itself and are not reported.
            // `IN_IGNORED` says the kernel has dropped the watch, so its map entry goes too.
            if (folder == run.folders.end() || event->len == 0) {
                if (event->mask & IN_IGNORED) {
                    run.folders.erase(event->wd);
                }
                continue;
            }
            std::string name = JoinRelative(folder->second, event->name);
            bool isFolder = (event->mask & IN_ISDIR) != 0;
            // Anything but the matching second half settles the waiting move as a deletion first,
            // which keeps events in order. If `pending` is still set below, an `IN_MOVED_TO` is
            // therefore its partner.
            if (pending && !((event->mask & IN_MOVED_TO) && event->cookie == pending->cookie)) {
                raise(make(WatcherChangeTypes::Deleted, pending->name), pending->folder);
                pending.reset();
            }
            if (event->mask & IN_CREATE) {
                raise(make(WatcherChangeTypes::Created, name), isFolder);
                if (isFolder && settings.includeSubdirectories) {
                    watchTree(name);
                }
            } else if (event->mask & IN_DELETE) {
                raise(make(WatcherChangeTypes::Deleted, name), isFolder);
            } else if (event->mask & IN_MOVED_FROM) {
                pending = PendingMove{event->cookie, name, isFolder, event->wd};
            } else if (event->mask & IN_MOVED_TO) {
                if (pending) {
                    FileSystemEvent renamed = make(WatcherChangeTypes::Renamed, name);
                    renamed.oldName = pending->name;
                    renamed.oldFullPath = settings.path + "/" + pending->name;
                    if (isFolder) {
                        // The folder's watches keep their descriptors; only their names move.
                        for (auto& [wd, path] : run.folders) {
                            // Moving "a" to "c" turns "a" into "c" and "a/b" into "c/b". The "/"
                            // in the prefix keeps a neighbour such as "ab" untouched. Without this
                            // step, later events below the folder would carry its old name.
                            if (path == pending->name || path.starts_with(pending->name + "/")) {
                                path = name + path.substr(pending->name.size());
                            }
                        }
                    }
                    pending.reset();
                    raise(renamed, isFolder);
                } else {
                    // No first half was seen, so the entry came from outside the tree. A folder
                    // may arrive already full, and `watchTree` reports what it holds.
                    raise(make(WatcherChangeTypes::Created, name), isFolder);
                    if (isFolder && settings.includeSubdirectories) {
                        watchTree(name);
                    }
                }
            } else if (event->mask & IN_MODIFY) {
                // A write can alter both the size and the write time, and inotify does not tell
                // which, so either flag is enough.
                if (HasFilter(settings.notifyFilter, NotifyFilters::Size) ||
                    HasFilter(settings.notifyFilter, NotifyFilters::LastWrite)) {
                    raise(make(WatcherChangeTypes::Changed, name), isFolder);
                }
            } else if (event->mask & IN_ATTRIB) {
                // `IN_ATTRIB` covers permissions, owner and timestamps alike, so one flag of this
                // group lets the event through.
                constexpr NotifyFilters attributeKinds =
                    NotifyFilters::Attributes | NotifyFilters::LastWrite |
                    NotifyFilters::LastAccess | NotifyFilters::CreationTime |
                    NotifyFilters::Security;
                if ((uint32_t(settings.notifyFilter) & uint32_t(attributeKinds)) != 0) {
                    raise(make(WatcherChangeTypes::Changed, name), isFolder);
                }
            }
        }
    }
}

} // namespace Vantor
