/*
 * Exercises the file operations of AppConfigManager, which can put a write in a queue and bring it
 * to disk some frames later. Until then reads, existence checks and copies have to answer as if
 * the write had already happened, and an immediate write, copy or delete has to cancel older
 * queued writes to the same place. The tests drive the queue by calling DoUpdate and compare what
 * the manager reports with what really lies on disk. A quit writes out whatever is still waiting.
 */
#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/os/File.h"

namespace Vantor::ConfigTests {
namespace {

using testing::ElementsAre;

Bytes B(std::string_view text) {
    return Bytes{std::vector<uint8_t>(text.begin(), text.end())};
}

std::string Text(const std::optional<Bytes>& bytes) {
    // A marker instead of an empty string keeps a missing file apart from an empty one.
    return bytes ? std::string(bytes->data.begin(), bytes->data.end()) : std::string("<absent>");
}

class FileStoreTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        folder = (root / "store").string();
        std::filesystem::create_directories(folder);
    }
    std::string PathOf(std::string_view name) const { return folder + "/" + std::string(name); }
    // Reads through File and not through AppConfigManager, so a write that is still queued doesn't
    // show up here.
    std::string OnDisk(std::string_view name) const {
        std::string path = PathOf(name);
        return File::Exists(path) ? File::ReadAllText(path) : std::string("<absent>");
    }
    /// Runs the queued writer's frame step `count` times.
    static void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // Calls the frame step directly and not through Engine::Step, so a test knows exactly
            // how many frames the queue has seen.
            AppConfigManager::DoUpdate();
        }
    }
    std::vector<std::string> LeftCounts() const {
        std::vector<std::string> counts;
        for (const std::string& line : lines) {
            if (line.starts_with("WriteFile left:")) {
                // The prefix is 15 characters long, so "WriteFile left:2" gives "2".
                counts.push_back(line.substr(15));
            }
        }
        return counts;
    }
    std::string folder;
};

TEST_F(FileStoreTest, AQueuedWriteIsSeenAtOnceAndWrittenOnTheSixteenthFrame) {
    int written = 0;
    // The third argument true queues the write; false, used further down, writes at once. The
    // folder "deep" doesn't exist yet, so the write has to create it.
    AppConfigManager::SafeWriteFile(PathOf("deep/a.txt"), B("one"), true,
                                    Callback<void()>([&] { ++written; }));
    EXPECT_TRUE(AppConfigManager::IsFileExists(PathOf("deep/a.txt")));
    EXPECT_EQ(Text(AppConfigManager::SafeReadFile(PathOf("deep/a.txt"))), "one");
    EXPECT_EQ(OnDisk("deep/a.txt"), "<absent>");
    // Fifteen frames must leave the disk untouched and the next one must write, which pins the
    // interval at exactly sixteen.
    Ticks(15);
    EXPECT_EQ(OnDisk("deep/a.txt"), "<absent>");
    Ticks(1);
    EXPECT_EQ(OnDisk("deep/a.txt"), "one");
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(AppConfigManager::m_toWriteList.empty());
    EXPECT_TRUE(Logged("WriteFile:" + PathOf("deep/a.txt")));
}

TEST_F(FileStoreTest, QueuedWritesGoOldestFirstOnePerSixteenFrames) {
    for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
        AppConfigManager::SafeWriteFile(PathOf(name), B(name), true, nullptr);
    }
    std::vector<std::string> disk;
    for (int round = 0; round < 3; ++round) {
        Ticks(16);
        // Joins the three files into one string per round, so a file written too early or out of
        // order changes that round's text.
        disk.push_back(OnDisk("1.txt") + OnDisk("2.txt") + OnDisk("3.txt"));
    }
    EXPECT_THAT(disk,
                ElementsAre("1.txt<absent><absent>", "1.txt2.txt<absent>", "1.txt2.txt3.txt"));
    EXPECT_THAT(LeftCounts(), ElementsAre("2", "1", "0"));
}

TEST_F(FileStoreTest, ReadsServeTheNewestPendingWrite) {
    AppConfigManager::SafeWriteFile(PathOf("a.txt"), B("old"), true, nullptr);
    AppConfigManager::SafeWriteFile(PathOf("a.txt"), B("new"), true, nullptr);
    EXPECT_EQ(Text(AppConfigManager::SafeReadFile(PathOf("a.txt"))), "new");
    // Two writes at sixteen frames each need 32 frames. The newer one has to be what remains.
    Ticks(32);
    EXPECT_EQ(OnDisk("a.txt"), "new");
    EXPECT_EQ(Text(AppConfigManager::SafeReadFile(PathOf("missing.txt"))), "<absent>");
}

TEST_F(FileStoreTest, ImmediateOperationsSupersedeOlderQueuedWrites) {
    // A write now.
    AppConfigManager::SafeWriteFile(PathOf("w.txt"), B("queued"), true, nullptr);
    // The older queued write has to be dropped here. Otherwise it would run some frames later and
    // replace "now" with "queued".
    AppConfigManager::SafeWriteFile(PathOf("w.txt"), B("now"), false, nullptr);
    // A delete.
    AppConfigManager::SafeWriteFile(PathOf("d.txt"), B("queued"), true, nullptr);
    AppConfigManager::SafeDeleteFile(PathOf("d.txt"));
    EXPECT_FALSE(AppConfigManager::IsFileExists(PathOf("d.txt")));
    // A copy over a target with a queued write.
    File::WriteAllText(PathOf("src.txt"), "source");
    AppConfigManager::SafeWriteFile(PathOf("t.txt"), B("queued"), true, nullptr);
    AppConfigManager::SafeCopyFile(PathOf("src.txt"), PathOf("t.txt"));
    // A folder deleted with the queued writes inside it.
    AppConfigManager::SafeWriteFile(PathOf("sub/x.txt"), B("queued"), true, nullptr);
    AppConfigManager::SafeDeleteDirectory(PathOf("sub"));
    // Four writes were queued, so 64 frames would let all of them run. 80 frames make sure that
    // one wrongly kept would have reached the disk before the checks.
    Ticks(16 * 5);
    EXPECT_EQ(OnDisk("w.txt"), "now");
    EXPECT_EQ(OnDisk("d.txt"), "<absent>");
    EXPECT_EQ(OnDisk("t.txt"), "source");
    EXPECT_EQ(OnDisk("sub/x.txt"), "<absent>");
}

TEST_F(FileStoreTest, CopiesAQueuedSourceFromItsPendingBytes) {
    // The disk holds old bytes while newer ones wait in the queue, so copying the file on disk
    // would give "stale". The second source, only.txt, isn't on disk at all.
    File::WriteAllText(PathOf("stale.txt"), "stale");
    AppConfigManager::SafeWriteFile(PathOf("stale.txt"), B("fresh"), true, nullptr);
    AppConfigManager::SafeWriteFile(PathOf("only.txt"), B("queued"), true, nullptr);
    AppConfigManager::SafeCopyFile(PathOf("stale.txt"), PathOf("copy1.txt"));
    AppConfigManager::SafeCopyFile(PathOf("only.txt"), PathOf("copy2.txt"));
    // No frame has run since the copies, so they must have been made at once.
    EXPECT_EQ(OnDisk("copy1.txt"), "fresh");
    EXPECT_EQ(OnDisk("copy2.txt"), "queued");
}

TEST_F(FileStoreTest, ACallbackThatRaisesDoesNotBlockLaterWrites) {
    // The callback runs after its file is written, so a.txt is expected on disk although the
    // callback throws. The queue has to recover, or b.txt would never be written.
    AppConfigManager::SafeWriteFile(PathOf("a.txt"), B("a"), true,
                                    Callback<void()>([] { throw IOError("callback failed"); }));
    AppConfigManager::SafeWriteFile(PathOf("b.txt"), B("b"), true, nullptr);
    Ticks(32);
    EXPECT_EQ(OnDisk("a.txt") + OnDisk("b.txt"), "ab");
    EXPECT_TRUE(Logged("callback failed"));
}

TEST_F(FileStoreTest, AFailedWriteIsDroppedWithoutItsCallback) {
    // A regular file takes the place of the folder, so neither write below it can succeed.
    File::WriteAllText(PathOf("blocker"), "a file where a folder should be");
    int called = 0;
    AppConfigManager::SafeWriteFile(PathOf("blocker/a.txt"), B("a"), true,
                                    Callback<void()>([&] { ++called; }));
    // The immediate form fails the same way: it logs, skips the callback and lets no exception out
    // to the caller.
    AppConfigManager::SafeWriteFile(PathOf("blocker/b.txt"), B("b"), false,
                                    Callback<void()>([&] { ++called; }));
    Ticks(16);
    EXPECT_EQ(called, 0);
    // A failed write is not tried again, so both lists have to be empty after its turn.
    EXPECT_TRUE(AppConfigManager::m_toWriteList.empty());
    EXPECT_TRUE(AppConfigManager::m_writingList.empty());
    EXPECT_TRUE(Logged("WriteFile fail:" + PathOf("blocker/a.txt")));
    EXPECT_TRUE(Logged("WriteFile fail:" + PathOf("blocker/b.txt")));
}

TEST_F(FileStoreTest, QueuedWritesCopiesAndDeletesFollowedByAQuitLeaveTheLastState) {
    LoadAppConfig({});
    AppConfigManager::Initialize();
    File::WriteAllText(PathOf("kept.txt"), "disk");
    AppConfigManager::SafeWriteFile(PathOf("a.txt"), B("a1"), true, nullptr);
    AppConfigManager::SafeWriteFile(PathOf("a.txt"), B("a2"), true, nullptr);
    AppConfigManager::SafeWriteFile(PathOf("b.txt"), B("b1"), true, nullptr);
    // Has to take the newest pending bytes, so c.txt becomes "a2" and not "a1".
    AppConfigManager::SafeCopyFile(PathOf("a.txt"), PathOf("c.txt"));
    AppConfigManager::SafeDeleteFile(PathOf("b.txt"));
    // Queued after the delete, so it must survive: a delete cancels the writes made before it,
    // here b1, and not later ones.
    AppConfigManager::SafeWriteFile(PathOf("b.txt"), B("b2"), true, nullptr);
    AppConfigManager::SafeWriteFile(PathOf("gone/x.txt"), B("x"), true, nullptr);
    AppConfigManager::SafeDeleteDirectory(PathOf("gone"));
    AppConfigManager::SafeWriteFile(PathOf("kept.txt"), B("k1"), true, nullptr);
    // Has to remove both the pending k1 and the file already on disk. If either were missed,
    // kept.txt would still exist after the quit.
    AppConfigManager::SafeDeleteFile(PathOf("kept.txt"));
    Ticks(16); // One of them reaches the disk before the quit.
    // The remaining writes can't wait for their sixteenth frame now, so the shutdown has to bring
    // them to disk and leave the queue empty.
    Engine::Shutdown();
    EXPECT_TRUE(AppConfigManager::m_toWriteList.empty());
    EXPECT_EQ(OnDisk("a.txt"), "a2");
    EXPECT_EQ(OnDisk("b.txt"), "b2");
    EXPECT_EQ(OnDisk("c.txt"), "a2");
    EXPECT_EQ(OnDisk("gone/x.txt"), "<absent>");
    EXPECT_EQ(OnDisk("kept.txt"), "<absent>");
}

TEST_F(FileStoreTest, DeletesTheFilesOfAFolderAndKeepsItsFolders) {
    for (const char* name : {"f/1.txt", "f/2.txt", "f/sub/3.txt", "f/sub/deeper/4.txt"}) {
        // Each file holds its own name as text, and false puts it on disk at once, together with
        // the folders it needs.
        AppConfigManager::SafeWriteFile(PathOf(name), B(name), false, nullptr);
    }
    AppConfigManager::SafeWriteFile(PathOf("f/queued.txt"), B("q"), true, nullptr);
    // A folder that doesn't exist gives false.
    EXPECT_FALSE(AppConfigManager::SafeDeleteFileInFolder(PathOf("none"), true));
    // With false the subfolders are left alone: 1.txt and the queued file go, and sub/3.txt stays.
    // With true, below, the files in nested folders go as well.
    EXPECT_TRUE(AppConfigManager::SafeDeleteFileInFolder(PathOf("f"), false));
    EXPECT_EQ(OnDisk("f/1.txt") + OnDisk("f/sub/3.txt"), "<absent>f/sub/3.txt");
    EXPECT_FALSE(AppConfigManager::IsFileExists(PathOf("f/queued.txt")));
    EXPECT_TRUE(AppConfigManager::SafeDeleteFileInFolder(PathOf("f"), true));
    EXPECT_EQ(OnDisk("f/sub/3.txt") + OnDisk("f/sub/deeper/4.txt"), "<absent><absent>");
    EXPECT_TRUE(AppConfigManager::IsDirectoryExists(PathOf("f/sub/deeper")));
}

} // namespace
} // namespace Vantor::ConfigTests
