/*
 * Runs the file, directory and monitor helpers against the real file system, below the folder
 * named by VANTOR_TEST_DIR. Root gives a test its own subfolder, the test fills it, and the
 * results are checked by reading the disk back. Logged redirects the log while a call runs, so
 * that messages can be compared as text. Root does not empty a folder that already exists, so
 * tests that count files or copy without overwrite need a fresh directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "support/ThreadEvents.h"
#include "toolkit/DirectoryUtils.h"
#include "toolkit/FileUtils.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

namespace fs = std::filesystem;
using Encoding = FileUtils::EncodingDetector::Encoding;

// VANTOR_TEST_DIR must be set, since getenv otherwise returns null, from which no std::string can
// be built. An existing folder is accepted with its content untouched.
std::string Root(const char* name) {
    std::string root = std::string(std::getenv("VANTOR_TEST_DIR")) + "/" + name;
    fs::create_directories(root);
    return root;
}

// The length comes from the view, and a view made from a plain literal ends at the first zero
// byte.
std::vector<uint8_t> BytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

/// The log lines written while `run` runs.
template <class F>
std::vector<std::string> Logged(F&& run) {
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so it has to be replaced before this
    // function returns. The text arrives as a view and is copied, as its storage may not outlast
    // the call.
    Log::SetOutput([&](LogType, std::string_view text) { lines.emplace_back(text); });
    run();
    Log::SetOutput(nullptr);
    return lines;
}

TEST(FileUtils, SavesTextWithoutByteOrderMark) {
    std::string root = Root("save");
    // Neither "new" nor "folder" exists yet; saving creates the missing parents.
    FileUtils::SaveTextFile(root + "/new/folder/a.txt", "héllo");
    EXPECT_EQ(File::ReadAllText(root + "/new/folder/a.txt"), "héllo");
    std::vector<std::string> lines = {"b", "a", "B"};
    // The last argument asks for sorting. The result a, b, B is not byte order, which would put
    // "B" first. Lines are joined by a newline with none at the end.
    FileUtils::SaveTextFile(root + "/lines.txt", lines, true);
    EXPECT_EQ(File::ReadAllText(root + "/lines.txt"), "a\nb\nB");
    FileUtils::SaveBinaryFile(root + "/lines.bin", lines, false);
    EXPECT_EQ(File::ReadAllText(root + "/lines.bin"), "b\na\nB");
    // An empty list still creates the file, with no bytes in it.
    FileUtils::SaveBinaryFile(root + "/empty.bin", std::vector<std::string>{}, false);
    EXPECT_EQ(File::Length(root + "/empty.bin"), 0u);
    // EF BB BF is the UTF-8 byte order mark. The escape ends before "x", which is not a hex digit.
    FileUtils::SaveBinaryFile(root + "/raw.bin", BytesOf("\xEF\xBB\xBFx"));
    EXPECT_EQ(FileUtils::EncodingDetector::DetectEncoding(root + "/raw.bin"), Encoding::Utf8Bom);
    EXPECT_EQ(FileUtils::EncodingDetector::DetectEncoding(root + "/lines.txt"), Encoding::Unknown);
    // Two bytes are fewer than the three of the UTF-8 mark, so detection has to cope with a file
    // shorter than the tag.
    FileUtils::SaveTextFile(root + "/short.txt", "ab");
    EXPECT_TRUE(
        FileUtils::EncodingDetector::IsEncodingWith(root + "/short.txt", Encoding::Unknown));
    EXPECT_EQ(FileUtils::EncodingDetector::GetEncodingTagLength(Encoding::Utf8Bom), 3);
    EXPECT_TRUE(FileUtils::EncodingDetector::GetEncodingTag(Encoding::Unknown).empty());
    // An empty tag must match nothing; as a plain prefix test it would fit any content.
    EXPECT_FALSE(FileUtils::EncodingDetector::CheckEncodingTag({}, BytesOf("x")));
}

TEST(FileUtils, HashesBytes) {
    std::string root = Root("hash");
    std::string file = root + "/abc.txt";
    FileUtils::SaveTextFile(file, "abc");
    // The mix is three parts in hex: the checksum 352441c2, the length 00000003 and the first 16
    // digits of the MD5, 900150983cd24fb0.
    EXPECT_EQ(FileUtils::GetHashMix(BytesOf("abc"), 0x352441C2u),
              "352441c200000003900150983cd24fb0");
    // Here the checksum is worked out from the file's bytes by the function passed in, and has to
    // give the same mix as the ready-made number above.
    auto crc = [](std::span<const uint8_t> bytes) { return Digest::Crc32(bytes); };
    EXPECT_EQ(FileUtils::GetHashMix(file, crc), "352441c200000003900150983cd24fb0");
    EXPECT_THROW(FileUtils::GetHashMix(file, FileUtils::CrcFunction()), ArgumentNullError);

    // A read-only file is only read.
    FileUtils::AppendAttributes(file, FileAttributes::ReadOnly);
    EXPECT_TRUE(FileUtils::HasAttributes(file, FileAttributes::ReadOnly));
    // The short form is the middle of the full digest: skip 8 of the 32 digits, then take 16.
    EXPECT_EQ(FileUtils::GetMD5(file, true), "3cd24fb0d6963f7d");
    EXPECT_EQ(FileUtils::GetMD5(file, false), "900150983cd24fb0d6963f7d28e17f72");
    FileUtils::StripAttributes(file, FileAttributes::ReadOnly);
    EXPECT_FALSE(FileUtils::HasAttributes(file, FileAttributes::ReadOnly));
    // The exception is caught by hand because its message is checked too. FAIL ends the test if
    // nothing is thrown.
    try {
        FileUtils::GetMD5(root + "/missing", true);
        FAIL();
    } catch (const Error& error) {
        EXPECT_TRUE(error.Message().starts_with("GetMD5() fail,error:")) << error.Message();
    }

    // Binary content that is not UTF-8 hashes by its bytes: two such files differ.
    FileUtils::SaveBinaryFile(root + "/x.bin", BytesOf("\xFF\xFE"));
    FileUtils::SaveBinaryFile(root + "/y.bin", BytesOf("\xFE\xFF"));
    EXPECT_NE(FileUtils::GetHash128(root + "/x.bin"), FileUtils::GetHash128(root + "/y.bin"));
    // The supplied reader replaces disk access, so a path that does not exist still hashes, and
    // equal bytes give an equal hash.
    EXPECT_EQ(
        FileUtils::GetHash128(root + "/none", [](std::string_view) { return BytesOf("abc"); }),
        FileUtils::GetHash128(file));

    EXPECT_EQ(FileUtils::GetFileBytes(file, true, std::nullopt), BytesOf("abc"));
    // With false and a root folder, the path relative to that root is appended to the content:
    // "abc" plus "abc.txt".
    EXPECT_EQ(FileUtils::GetFileBytes(file, false, root), BytesOf("abcabc.txt"));
}

TEST(FileUtils, RenamesCopiesAndSizes) {
    std::string root = Root("move");
    std::string a = root + "/a.txt";
    FileUtils::SaveTextFile(a, "12345");
    // Two spellings of one file: nothing happens, the file stays.
    auto lines = Logged([&] { FileUtils::Rename(a, root + "/./a.txt"); });
    EXPECT_EQ(lines, (std::vector<std::string>{"[FileUtils.Rename] fromPath = " + a +
                                               ", toPath = " + root + "/./a.txt"}));
    EXPECT_EQ(File::ReadAllText(a), "12345");
    // The target is the source again, spelled through the parent folder. Opening it for writing
    // first would lose the text.
    Logged([&] { FileUtils::CopyEx(a, root + "/../move/a.txt"); });
    EXPECT_EQ(File::ReadAllText(a), "12345");

    // The folder "sub" is missing and gets created by the copy.
    FileUtils::CopyEx(a, root + "/sub/b.txt");
    EXPECT_EQ(File::ReadAllText(root + "/sub/b.txt"), "12345");
    FileUtils::Rename(root + "/sub/b.txt", root + "/c.txt");
    EXPECT_FALSE(File::Exists(root + "/sub/b.txt"));
    EXPECT_TRUE(File::Exists(root + "/c.txt"));
    // A missing source produces one log line instead of an exception.
    lines = Logged([&] { FileUtils::Rename(root + "/none", root + "/d"); });
    EXPECT_EQ(lines.size(), 1u);

    EXPECT_EQ(FileUtils::GetSize(a, -1), 5);
    // The caller's fallback comes back along with a log line, so -1 here means no file, not a
    // size.
    lines = Logged([&] { EXPECT_EQ(FileUtils::GetSize(root + "/none", -1), -1); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[GetFileSize] file path is invalid, path = " + root + "/none"}));
    // The two spaces before the unit are part of the expected format.
    EXPECT_EQ(FileUtils::GetSizeNicify(a, false, "?"), "5  B");
    EXPECT_EQ(FileUtils::GetSizeNicify(std::nullopt, false, "?"), "?");

    lines = Logged([&] { FileUtils::DeleteIfExists(a, true); });
    EXPECT_EQ(lines, (std::vector<std::string>{"[FileUtils.DeleteIfExists] " + a}));
    EXPECT_FALSE(File::Exists(a));
    // Deleting a file that is already gone is allowed.
    FileUtils::DeleteIfExists(a, true);
}

TEST(FileUtils, TellsAFileInUse) {
    std::string root = Root("use");
    std::string file = root + "/locked.txt";
    FileUtils::SaveTextFile(file, "x");
    EXPECT_FALSE(FileUtils::IsFileInUse(file));
    // A missing file counts as in use, so false also tells the caller that the file exists.
    EXPECT_TRUE(FileUtils::IsFileInUse(root + "/missing"));
    int fd = open(file.c_str(), O_RDONLY);
    // An flock lock belongs to the open file, not to the process, so another open in this same
    // process still sees the conflict. Closing the descriptor releases it.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(FileUtils::IsFileInUse(file));
    close(fd);
    EXPECT_FALSE(FileUtils::IsFileInUse(file));
    // The leading dot alone makes the file hidden.
    FileUtils::SaveTextFile(root + "/.hidden", "x");
    EXPECT_TRUE(FileUtils::HasAttributes(root + "/.hidden", FileAttributes::Hidden));
    EXPECT_FALSE(FileUtils::HasAttributes(file, FileAttributes::Archive));
}

// Each file holds its own relative path as text. The names give a second extension to filter out,
// two levels of nesting and a folder that predicates can exclude.
void MakeTree(const std::string& root) {
    for (const char* file : {"a.txt", "b.png", "sub/c.txt", "sub/deep/d.txt", "skip/e.txt"}) {
        FileUtils::SaveTextFile(root + "/" + file, file);
    }
}

TEST(DirectoryUtils, CopiesAndLists) {
    std::string root = Root("tree");
    MakeTree(root + "/from");
    // The predicate sees full folder paths, and returning false leaves out the folder with
    // everything in it.
    auto notSkip = [](const std::string& path) { return !path.ends_with("/skip"); };
    auto renamed = [](const std::string& path) { return path + ".copy"; };
    // The two flags stand for top folder only and overwrite, so this walks the whole tree. The png
    // is dropped by the pattern and "skip" by the predicate, while the renaming applies to the
    // target path.
    DirectoryUtils::Copy(root + "/from", root + "/to", "*.txt", false, false, renamed, notSkip);
    auto copied = DirectoryUtils::GetAllFiles(root + "/to");
    for (std::string& path : copied) {
        path = path.substr(root.size());
    }
    EXPECT_EQ(copied, (std::vector<std::string>{"/to/a.txt.copy", "/to/sub/c.txt.copy",
                                                "/to/sub/deep/d.txt.copy"}));
    // Without overwrite, a second copy onto the same files fails.
    EXPECT_THROW(DirectoryUtils::Copy(root + "/from", root + "/to", "*.txt", true, false, renamed),
                 IOError);
    DirectoryUtils::Copy(root + "/from", root + "/to", "*.txt", true, true, renamed);

    // The converter cuts the root and the 6 characters of "/from/", leaving paths relative to the
    // copied folder.
    auto files = DirectoryUtils::GetAllFiles(
        root + "/from", "*.txt", false,
        [&](const std::string& p) { return p.substr(root.size() + 6); }, notSkip);
    EXPECT_EQ(files, (std::vector<std::string>{"a.txt", "sub/c.txt", "sub/deep/d.txt"}));
    EXPECT_EQ(DirectoryUtils::GetAllFiles(root + "/from", "*.*", true).size(), 2u);
    // The pattern is tested against the folder's own name at any depth, so "sub" is passed over as
    // a match but still entered.
    auto folders = DirectoryUtils::GetAllDirectories(root + "/from", "d*");
    EXPECT_EQ(folders, (std::vector<std::string>{root + "/from/sub/deep"}));
    EXPECT_TRUE(DirectoryUtils::GetAllFiles(root + "/none").empty());

    std::vector<std::string> seen;
    // The question mark stands for exactly one character: a, c, d and e match across all levels.
    DirectoryUtils::ForeachFiles([&](const std::string& p) { seen.push_back(p); }, root + "/from",
                                 "?.txt", false);
    EXPECT_EQ(seen.size(), 4u);
    seen.clear();
    DirectoryUtils::ForeachDirectories([&](const std::string& p) { seen.push_back(p); },
                                       root + "/from", "*", true);
    EXPECT_EQ(seen, (std::vector<std::string>{root + "/from/skip", root + "/from/sub"}));

    auto lines = Logged([&] { DirectoryUtils::Copy(root + "/none", root + "/x"); });
    EXPECT_EQ(lines, (std::vector<std::string>{"[DirectoryUtils.Copy] From directory (" + root +
                                               "/none) is not exists."}));
}

TEST(DirectoryUtils, WalksNeverFollowLinks) {
    std::string root = Root("links");
    MakeTree(root + "/outside");
    fs::create_directories(root + "/tree");
    FileUtils::SaveTextFile(root + "/tree/own.txt", "x");
    fs::create_directory_symlink(root + "/outside", root + "/tree/link");
    EXPECT_EQ(DirectoryUtils::GetAllFiles(root + "/tree").size(), 2u); // own.txt and the link.
    EXPECT_TRUE(DirectoryUtils::GetAllDirectories(root + "/tree").empty());
    // Removing the tree has to delete the link itself and not go through it, or the files in
    // "outside" would be lost.
    DirectoryUtils::DeleteIfExists(root + "/tree", true, false);
    EXPECT_FALSE(fs::exists(root + "/tree"));
    EXPECT_TRUE(File::Exists(root + "/outside/sub/deep/d.txt"));
}

TEST(DirectoryUtils, DeletesAndCleans) {
    std::string root = Root("delete");
    MakeTree(root + "/keep");
    // Without recursive the sub-folders keep their files; the folder cannot go.
    auto lines = Logged([&] { DirectoryUtils::DeleteIfExists(root + "/keep", false, true); });
    // The delete is not undone on failure: the files directly in the folder are gone although the
    // folder remains.
    EXPECT_FALSE(File::Exists(root + "/keep/a.txt"));
    EXPECT_TRUE(File::Exists(root + "/keep/sub/deep/d.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not empty"), std::string::npos) << lines[0];

    // With false the clearing reaches all levels, but removes files only and keeps the folders.
    DirectoryUtils::ClearFiles(root + "/keep", false);
    EXPECT_TRUE(DirectoryUtils::GetAllFiles(root + "/keep").empty());
    EXPECT_TRUE(fs::is_directory(root + "/keep/sub/deep"));
    FileUtils::SaveTextFile(root + "/keep/sub.meta", "m");
    FileUtils::SaveTextFile(root + "/keep/skip/e.txt", "e");
    // "sub" holds nothing but an empty folder, so it goes together with the sub.meta file beside
    // it. "skip" has a file again and stays.
    DirectoryUtils::CleanEmptyDirectories(root + "/keep", false);
    EXPECT_FALSE(fs::exists(root + "/keep/sub"));
    EXPECT_FALSE(fs::exists(root + "/keep/sub.meta"));
    EXPECT_TRUE(File::Exists(root + "/keep/skip/e.txt"));

    lines = Logged([&] { DirectoryUtils::DeleteIfExists(root + "/keep", true, true); });
    EXPECT_FALSE(fs::exists(root + "/keep"));
    // Only the last line is compared, which leaves room for other lines logged before it.
    EXPECT_EQ(lines.back(),
              "[DirectoryUtils.DeleteIfExists] path = " + root + "/keep, recursive = True");

    fs::create_directories(root + "/out");
    fs::create_directories(root + "/out 1");
    // The plain name and number 1 are taken, so 2 is the first free one. The folder is also
    // created, not just named.
    EXPECT_EQ(DirectoryUtils::CreateUniqueFolder(root + "/out"), root + "/out 2");
    EXPECT_TRUE(fs::is_directory(root + "/out 2"));
    DirectoryUtils::CreateIfNotExists(std::nullopt);
}

TEST(DirectoryUtils, DirectoryNames) {
    struct Case {
        std::optional<std::string> path;
        bool up;
        int levels;
        std::optional<std::string> name;
    };
    // With up set, levels are dropped from the end: a/b/c/d.txt less 2 is a/b. Otherwise levels
    // are taken from the start: 2 gives a/b. The result is null when too few folders exist, when
    // levels is 0, or when a leading slash makes the first part empty.
    const Case cases[] = {
        {"a/b/c/d.txt", true, 1, "a/b/c"}, {"a/b/c/d.txt", true, 2, "a/b"},
        {"a\\b/c", true, 2, "a"},          {"a/b/c/d.txt", false, 1, "a"},
        {"a/b/c/d.txt", false, 2, "a/b"},  {"a/b", false, 2, std::nullopt},
        {"/a/b", false, 1, std::nullopt},  {"a/b", true, 0, std::nullopt},
        {"a", true, 1, std::nullopt},      {std::nullopt, true, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectoryUtils::GetDirectoryName(c.path, c.up, c.levels), c.name)
            << c.path.value_or("-") << " " << c.up << " " << c.levels;
    }
}

TEST(DirectoryUtils, MonitorReportsOnItsOwnThread) {
    std::string root = Root("monitor");
    // Declared ahead of the monitors and so destroyed after them, because the callbacks write to
    // these two by reference from another thread.
    ThreadEvents events;
    std::thread::id thread;
    auto record = [&](const char* kind) {
        // The kind is captured by value, since the parameter is gone by the time the callback
        // runs.
        return [&, kind](const FileSystemEvent& event) {
            thread = std::this_thread::get_id();
            events.Add(std::string(kind) + " " + event.name);
        };
    };
    DirectoryUtils::Monitor unset(record("any"));
    EXPECT_EQ(unset.Filter(), "*.*");
    unset.Start(); // Nothing to watch yet.

    // An empty filter falls back to the same "*.*" as the default.
    DirectoryUtils::Monitor monitor(root, "", record("changed"), record("created"),
                                    record("deleted"), record("renamed"));
    EXPECT_EQ(monitor.Filter(), "*.*");
    EXPECT_TRUE(monitor.IncludeSubdirectories());
    EXPECT_EQ(uint32_t(monitor.NotifyFilter()), 27u);
    monitor.Start();
    // Created after the start, so the events below also show that new subfolders are picked up.
    fs::create_directories(root + "/later");
    // Written in place: a saved file would show as a temporary file renamed.
    File::WriteAllText(root + "/later/f.txt", "1");
    // Each change is awaited before the next one is made, which ties an event to its step. The
    // first wait is an ASSERT because the later steps build on it.
    ASSERT_TRUE(events.WaitFor("created later/f.txt")) << ::testing::PrintToString(events.Lines());
    File::WriteAllText(root + "/later/f.txt", "12");
    EXPECT_TRUE(events.WaitFor("changed later/f.txt"));
    // A rename is reported under the new name.
    fs::rename(root + "/later/f.txt", root + "/later/g.txt");
    EXPECT_TRUE(events.WaitFor("renamed later/g.txt"));
    fs::remove(root + "/later/g.txt");
    EXPECT_TRUE(events.WaitFor("deleted later/g.txt"));
    EXPECT_NE(thread, std::this_thread::get_id());

    monitor.Stop();
    // Earlier events are dropped first, so that any line within the next 0.3 seconds must come
    // from the write after Stop.
    events.Clear();
    FileUtils::SaveTextFile(root + "/later/h.txt", "1");
    EXPECT_FALSE(events.WaitUntil([](const auto& lines) { return !lines.empty(); }, 0.3));
    // A stopped monitor cannot be given a path again.
    EXPECT_THROW(monitor.SetPath(root), InvalidOperationError);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
