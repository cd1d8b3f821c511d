/*
 * Watches real folders while the tests create, change, rename and delete files in them. Record
 * connects the four handlers of a watcher to a ThreadEvents, which turns each event into a line of
 * text. The tests wait for such lines, because events arrive on another thread some time after the
 * change. Absence is shown either by a wait that runs out or by comparing the full list after the
 * last expected event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/os/DirectoryWatcher.h"
#include "engine/os/File.h"
#include "support/ThreadEvents.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

std::string Root(const char* name) {
    std::string root = std::string(std::getenv("VANTOR_TEST_DIR")) + "/" + name;
    fs::create_directories(root);
    return root;
}

/// Records every event as "kind name" (and "<- old" for renames), with the thread it came on.
void Record(DirectoryWatcher& watcher, ThreadEvents& events, std::thread::id& thread) {
    // Builds one handler for each kind. The kind is copied into the handler because the parameter
    // is gone once add returns, while events and thread refer to the caller's objects.
    auto add = [&events, &thread](const char* kind) {
        return [&events, &thread, kind](const FileSystemEvent& event) {
            thread = std::this_thread::get_id();
            std::string line = std::string(kind) + " " + event.name;
            if (!event.oldName.empty()) {
                line += " <- " + event.oldName;
            }
            events.Add(line);
        };
    };
    watcher.onCreated = add("created");
    watcher.onChanged = add("changed");
    watcher.onDeleted = add("deleted");
    watcher.onRenamed = add("renamed");
}

TEST(DirectoryWatcher, ReportsChangesInFoldersMadeAfterStart) {
    std::string root = Root("watch");
    DirectoryWatcher watcher;
    ThreadEvents events;
    std::thread::id thread;
    Record(watcher, events, thread);
    watcher.SetPath(root);
    watcher.SetIncludeSubdirectories(true);
    watcher.SetNotifyFilter(NotifyFilters::FileName | NotifyFilters::DirectoryName |
                            NotifyFilters::Size | NotifyFilters::LastWrite);
    watcher.SetEnableRaisingEvents(true);

    // Both folders and the file appear in quick succession, so the file may exist before the
    // watcher has come to look into its folder. Its creation must be reported all the same.
    fs::create_directories(root + "/sub/deep");
    File::WriteAllText(root + "/sub/deep/a.txt", "1");
    ASSERT_TRUE(events.WaitFor("created sub/deep/a.txt"))
        << ::testing::PrintToString(events.Lines());
    EXPECT_TRUE(events.WaitFor("created sub"));
    // Handlers run on a thread of the watcher and not on the one that started it.
    EXPECT_NE(thread, std::this_thread::get_id());

    // The text grows from one byte to two, so the size changes as well as the write time.
    File::WriteAllText(root + "/sub/deep/a.txt", "12");
    EXPECT_TRUE(events.WaitFor("changed sub/deep/a.txt"));
    fs::rename(root + "/sub/deep/a.txt", root + "/sub/deep/b.txt");
    EXPECT_TRUE(events.WaitFor("renamed sub/deep/b.txt <- sub/deep/a.txt"));
    // A renamed folder's files are reported under its new name.
    fs::rename(root + "/sub/deep", root + "/sub/moved");
    EXPECT_TRUE(events.WaitFor("renamed sub/moved <- sub/deep"));
    fs::remove(root + "/sub/moved/b.txt");
    EXPECT_TRUE(events.WaitFor("deleted sub/moved/b.txt"));

    watcher.Stop();
    // Cleared after Stop, so that any line found below could only stem from the changes that
    // follow.
    events.Clear();
    File::WriteAllText(root + "/after.txt", "x");
    fs::remove(root + "/after.txt");
    EXPECT_FALSE(events.WaitUntil([](const auto& lines) { return !lines.empty(); }, 0.3));
}

TEST(DirectoryWatcher, FiltersByNameAndKind) {
    std::string root = Root("filter");
    DirectoryWatcher watcher;
    ThreadEvents events;
    std::thread::id thread;
    Record(watcher, events, thread);
    // The settings, including the one that enables events, are made between BeginInit and EndInit,
    // and files are touched only afterwards.
    watcher.BeginInit();
    watcher.SetPath(root);
    watcher.SetFilter("*.log");
    watcher.SetNotifyFilter(NotifyFilters::FileName);
    watcher.SetEnableRaisingEvents(true);
    watcher.EndInit();

    fs::create_directories(root + "/skipped"); // Not a file name kind, nor in the top only.
    File::WriteAllText(root + "/x.txt", "x");
    File::WriteAllText(root + "/x.log", "x");
    File::WriteAllText(root + "/x.log", "xy");                // Size is not watched.
    // The new place is the parent of the watched folder. With only the departure in view, there is
    // no new name to report and hence no rename.
    fs::rename(root + "/x.log", root + "/../filter-out.log"); // Moved away: deleted.
    // This is the last change made, so once its event is there, the exact comparison below also
    // shows that the text file, the folder and the rewrite raised nothing before it.
    ASSERT_TRUE(events.WaitFor("deleted x.log"));
    EXPECT_EQ(events.Lines(), (std::vector<std::string>{"created x.log", "deleted x.log"}));

    // The pattern *.* also takes names without a dot, whereas ? stands for exactly one character.
    EXPECT_TRUE(DirectoryWatcher::MatchesFilter("README", "*.*"));
    EXPECT_TRUE(DirectoryWatcher::MatchesFilter("a.b", "*"));
    EXPECT_TRUE(DirectoryWatcher::MatchesFilter("a.txt", "?.txt"));
    EXPECT_FALSE(DirectoryWatcher::MatchesFilter("ab.txt", "?.txt"));
}

} // namespace
} // namespace Vantor
