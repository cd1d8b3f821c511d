/*
 * Tests File, Directory and the deleting close of FileStream on a real folder for each test.
 * Atomic writes are checked for content, permissions, left-over files and survival of a killed
 * process. The other tests separate three outcomes: an IOError for operations that fail, an
 * ArgumentError for paths that cannot name a file, and a plain false where there was nothing to
 * delete. Directory listings are compared in exact order.
 */
#include "engine/os/File.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/os/FileStream.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class FileTest : public testing::Test {
protected:
    void SetUp() override {
        folder = (fs::path(std::getenv("VANTOR_TEST_DIR")) /
                  testing::UnitTest::GetInstance()->current_test_info()->name())
                     .string();
        fs::create_directories(folder);
    }

    std::string At(std::string_view name) const { return folder + "/" + std::string(name); }

    /// Names in the folder, sorted, to see left-over temporary files.
    std::vector<std::string> Names(const std::string& path) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, and the exact comparisons in the tests need one.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder;
};

std::vector<uint8_t> Filled(size_t size, uint8_t value) {
    return std::vector<uint8_t>(size, value);
}

TEST_F(FileTest, AtomicWritesMakeFoldersAndReplaceWholeFiles) {
    // Neither folder of this path exists yet, so the write has to make both. The name also has a
    // space and characters outside ASCII.
    std::string path = At("deep/er/name ünïcode.txt");
    File::WriteAllTextAtomic(path, "a longer first content");
    // Shorter than the first content on purpose: written over it in place without truncation, the
    // file would read "shortger first content".
    File::WriteAllTextAtomic(path, "short");
    EXPECT_EQ(File::ReadAllText(path), "short");
    EXPECT_THAT(Names(At("deep/er")), ElementsAre("name ünïcode.txt"));

    // The zero bytes show that the length comes from the vector and not from a terminator.
    std::vector<uint8_t> binary = {0, 1, 2, 0, 255};
    File::WriteAllBytesAtomic(path, binary);
    EXPECT_EQ(File::ReadAllBytes(path), binary);
    EXPECT_EQ(File::Length(path), 5u);
}

TEST_F(FileTest, AtomicReplacementKeepsThePermissionsOfTheFileItReplaces) {
    std::string path = At("script.sh");
    File::WriteAllText(path, "old");
    // A newly created file would not be executable by default, so these bits can only be there
    // afterwards if the replacement took them over from the old file.
    ASSERT_EQ(::chmod(path.c_str(), 0750), 0);
    File::WriteAllTextAtomic(path, "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type, which st_mode holds beside the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0750u);
}

TEST_F(FileTest, AFailedReplacementLeavesTheTargetAndNoTemporaryFile) {
    // A file cannot be put in the place of a folder, so the replacement fails. The listing below
    // then shows that no temporary file stayed beside the target.
    fs::create_directories(At("target"));
    File::WriteAllText(At("target/inside"), "kept");
    EXPECT_THROW(File::WriteAllTextAtomic(At("target"), "new"), IOError);
    EXPECT_EQ(File::ReadAllText(At("target/inside")), "kept");
    EXPECT_THAT(Names(folder), ElementsAre("target"));
    // A path that ends in a slash has no file name, which is an error of the argument and not of
    // the disk.
    EXPECT_THROW(File::WriteAllTextAtomic(folder + "/", "x"), ArgumentError);
}

// A process killed at any moment of a replacement leaves the old file or the new one, never a
// mixture or a truncated file. The child replaces the file again and again with two contents of
// different sizes until a timer kills it, at a different point in each row.
TEST_F(FileTest, AReplacementKilledMidwayLeavesTheOldOrTheNewFile) {
    std::string path = At("state.bin");
    // Each content is a single repeated byte, 3 MiB of one and 1 MiB of the other, so both a cut
    // file and a mixed one differ from the two.
    const std::vector<uint8_t> first = Filled(3 << 20, 'a');
    const std::vector<uint8_t> second = Filled(1 << 20, 'b');
    // Written before the first fork, so that a whole file exists even if a child dies before
    // finishing any replacement.
    File::WriteAllBytesAtomic(path, first);
    for (int microseconds : {300, 1100, 2300, 4700, 9100, 17000, 33000}) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The timer is set in the child because fork does not pass timers on. The default
            // action is restored before it is armed, so the signal ends the process on the spot,
            // without any cleanup.
            itimerval timer{};
            timer.it_value.tv_usec = microseconds;
            std::signal(SIGALRM, SIG_DFL);
            ::setitimer(ITIMER_REAL, &timer, nullptr);
            // The loop has no end of its own. If a write throws, the child leaves through _exit,
            // so that it neither goes on with the test as a second process nor counts as killed by
            // a signal.
            try {
                for (int i = 0;; ++i) {
                    // Round 0 writes the second content, so that a first child starts with a real
                    // change to the file.
                    File::WriteAllBytesAtomic(path, i % 2 ? first : second);
                }
            } catch (...) {
                ::_exit(2);
            }
        }
        // Waiting until the child is dead ensures that nothing writes to the file any more when it
        // is read.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ended in another way was not interrupted, and its row would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "row " << microseconds;
        std::vector<uint8_t> now = File::ReadAllBytes(path);
        EXPECT_TRUE(now == first || now == second)
            << "row " << microseconds << ": " << now.size() << " bytes";
    }
}

TEST_F(FileTest, ReadingAndWritingMissingThingsGivesErrorsThatNameThePath) {
    struct Row {
        const char* what;
        std::function<void()> call;
    };
    std::string missing = At("missing/file.txt");
    std::vector<Row> rows = {
        {"read bytes", [&] { File::ReadAllBytes(missing); }},
        {"read text", [&] { File::ReadAllText(missing); }},
        {"read a folder", [&] { File::ReadAllText(folder); }},
        {"length", [&] { File::Length(missing); }},
        {"write into a missing folder", [&] { File::WriteAllText(missing, "x"); }},
        {"copy", [&] { File::Copy(missing, At("copy")); }},
        {"move", [&] { File::Move(missing, At("moved")); }},
        {"list", [&] { Directory::GetFiles(missing); }},
        {"delete a folder as a file", [&] { File::Delete(folder); }},
    };
    for (const Row& row : rows) {
        // Only IOError is caught here; any other exception leaves the test body and fails the
        // test.
        try {
            row.call();
            ADD_FAILURE() << row.what << " did not fail";
        } catch (const IOError& error) {
            // Every path used in the rows begins with the test folder, so finding the folder in
            // the message shows that a path is named.
            EXPECT_THAT(error.Message(), testing::HasSubstr(folder)) << row.what;
        }
    }
    EXPECT_FALSE(File::Exists(missing));
    // Exists speaks of files only, so a folder gives false, and so does an empty path, although
    // reading from an empty path throws.
    EXPECT_FALSE(File::Exists(folder));
    EXPECT_FALSE(File::Exists(""));
    // A missing file gives false, unlike the folder in the last row above, which throws.
    EXPECT_FALSE(File::Delete(missing));
    EXPECT_THROW(File::ReadAllText(""), ArgumentError);
}

TEST_F(FileTest, AStreamDeletedWhileOpenLosesItsNameAtOnce) {
    std::vector<uint8_t> bytes = Filled(64 * 1024, 7);
    {
        FileStream stream(At("part"), FileStream::Mode::ReadWrite);
        stream.Write(bytes);
        stream.DeleteAndClose();
        EXPECT_FALSE(stream.IsOpen());
        // Checked while the stream object still exists: the name is free from the call on and not
        // only after destruction.
        EXPECT_THAT(Names(folder), IsEmpty());
        // A new file of that name is a file of its own.
        FileStream again(At("part"), FileStream::Mode::Append);
        EXPECT_EQ(again.Length(), 0u);
    }
    // The first stream has been destroyed by now too. It must not have removed the name a second
    // time, since that belongs to the new file.
    EXPECT_THAT(Names(folder), ElementsAre("part"));
    FileStream gone(At("gone"), FileStream::Mode::ReadWrite);
    fs::remove(At("gone"));
    EXPECT_NO_THROW(gone.DeleteAndClose()); // Already gone: nothing to do.
}

TEST_F(FileTest, CopyAndMoveReplaceATargetOnlyWhenAsked) {
    File::WriteAllText(At("a"), "A");
    File::WriteAllText(At("b"), "B");
    // Without the third argument an existing target is an error, and it keeps its content.
    EXPECT_THROW(File::Copy(At("a"), At("b")), IOError);
    EXPECT_EQ(File::ReadAllText(At("b")), "B");
    File::Copy(At("a"), At("b"), true);
    EXPECT_EQ(File::ReadAllText(At("b")), "A");

    File::WriteAllText(At("c"), "C");
    EXPECT_THROW(File::Move(At("c"), At("b")), IOError);
    // A refused move must leave the source where it was.
    EXPECT_EQ(File::ReadAllText(At("c")), "C");
    File::Move(At("c"), At("b"), true);
    EXPECT_EQ(File::ReadAllText(At("b")), "C");
    EXPECT_FALSE(File::Exists(At("c")));
    File::Move(At("b"), At("d"));
    EXPECT_TRUE(File::Exists(At("d")));
    EXPECT_TRUE(File::Delete(At("d")));
    EXPECT_FALSE(File::Delete(At("d")));
}

TEST_F(FileTest, FoldersAreMadeListedAndDeleted) {
    Directory::Create(At("tree/sub/leaf"));
    Directory::Create(At("tree/sub/leaf")); // Existing: fine.
    File::WriteAllText(At("tree/one.json"), "1");
    File::WriteAllText(At("tree/two.txt"), "2");
    File::WriteAllText(At("tree/sub/three.json"), "3");
    File::WriteAllText(At("tree/sub/leaf/four.json"), "4");

    std::string tree = At("tree");
    EXPECT_THAT(Directory::GetFiles(tree), ElementsAre(tree + "/one.json", tree + "/two.txt"));
    // The order is that of the full paths and not folder by folder: sub/leaf comes before
    // sub/three.json because l sorts before t.
    EXPECT_THAT(
        Directory::GetFiles(tree, "*.json", true),
        ElementsAre(tree + "/one.json", tree + "/sub/leaf/four.json", tree + "/sub/three.json"));
    EXPECT_THAT(Directory::GetDirectories(tree, "*", true),
                ElementsAre(tree + "/sub", tree + "/sub/leaf"));

    EXPECT_THROW(Directory::Delete(At("tree/sub")), IOError); // Not empty.
    // The flag allows deleting a folder with its contents. Repeating the call gives false, as the
    // folder is gone.
    EXPECT_TRUE(Directory::Delete(At("tree/sub"), true));
    EXPECT_FALSE(Directory::Exists(At("tree/sub")));
    EXPECT_FALSE(Directory::Delete(At("tree/sub"), true));
    EXPECT_THROW(Directory::Delete(At("tree/one.json")), IOError); // A file.
}

TEST(DirectoryPattern, MatchesByCodePoint) {
    struct Row {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A pattern has to cover the whole name, so *.json refuses a.json.tmp-x1. A star may stand for
    // nothing, as in .json, but a question mark needs one character, and case counts.
    for (const Row& row : std::vector<Row>{
             {"a.json", "*.json", true},
             {"a.json.tmp-x1", "*.json", false},
             {".json", "*.json", true},
             {"abc", "a?c", true},
             {"aüc", "a?c", true}, // One character, two bytes.
             {"ac", "a?c", false},
             {"anything", "*", true},
             {"", "*", true},
             {"", "?", false},
             {"a.b.c", "*.*.c", true},
             {"aaab", "*a*b", true},
             {"x.JSON", "*.json", false},
             {"main_1_2", "main_*_*", true},
         }) {
        EXPECT_EQ(Directory::MatchesPattern(row.name, row.pattern), row.matches)
            << row.name << " ~ " << row.pattern;
    }
}

} // namespace
} // namespace Vantor
