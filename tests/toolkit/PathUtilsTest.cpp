/*
 * Checks path helpers that work mostly on text: combining, relative paths, extensions, hash tags
 * and names, with forward slashes in the results. Null and empty inputs are distinct cases with
 * their own results. Two tests replace the log output and one sets the application's data path;
 * both settings are shared, so they are put back before other checks run. The last test creates
 * and removes folders on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "toolkit/Constant.h"
#include "toolkit/PathUtils.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

using P = PathUtils;
// 32 hex digits, the length that StripHash accepts as a tag.
const std::string kHash = "0123456789abcdef0123456789abcdef";

TEST(PathUtils, Combines) {
    using Part = P::Part;
    EXPECT_EQ(P::GetCombinePath({"a", "b\\c", "d"}), "a/b/c/d");
    // A rooted part discards what came before it.
    EXPECT_EQ(P::GetCombinePath({"a", "/x"}), "/x");
    // The existing slash is not doubled, and the empty part adds nothing.
    EXPECT_EQ(P::GetCombinePath({"a/", "", "b"}), "a/b");
    EXPECT_EQ(P::GetCombinePath({"", "b"}), "b");
    // One null part makes the whole result null, unlike an empty part.
    EXPECT_EQ(P::GetCombinePath({"a", std::nullopt}), std::nullopt);
    EXPECT_EQ(P::GetCombinePath(std::span<const Part>()), std::nullopt);

    std::vector<std::string> errors;
    Log::SetOutput([&](LogType type, std::string_view text) {
        if (type == LogType::Error) {
            errors.emplace_back(text);
        }
    });
    // The explicit length keeps the zero byte inside the string. Combining stops at that part and
    // returns what it had, "a/b", so the valid "e" is not added either.
    EXPECT_EQ(P::GetCombinePath({"a", "b", std::string("c\0d", 3), "e"}), "a/b");
    Log::SetOutput(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The start and end are checked apart because the message carries the odd part in the middle.
    EXPECT_TRUE(errors[0].starts_with("[GetCombinePath] inputs = a, b, c")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(", errorMsg = Illegal characters in path.")) << errors[0];

    // Leading dots of the extension are reduced to one. An empty extension still leaves the dot,
    // as in "file.".
    EXPECT_EQ(P::GetFilePath("..json", {"dir", "file"}), "dir/file.json");
    EXPECT_EQ(P::GetFilePath("", {"dir", "file"}), "dir/file.");
    EXPECT_EQ(P::GetFilePath("txt", {std::nullopt}), ".txt");
    EXPECT_EQ(P::GetRegularPath("a\\b"), "a/b");
    EXPECT_EQ(P::GetRegularPath(std::nullopt), std::nullopt);
}

TEST(PathUtils, RelativePaths) {
    struct Case {
        const char* base;
        const char* path;
        const char* relative;
    };
    // Trailing slashes are ignored. From a/b/c to a/d the common folder is "a", so two steps up
    // and one down give "../../d".
    const Case cases[] = {
        {"a/b", "a/b", "."},     {"a/b/c", "a/d", "../../d"}, {"a/b/", "a/b/c", "c"},
        {"a\\b", "a/b/c/", "c"}, {"x", "y", "../y"},          {"a/b", "a", ".."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(P::GetRelativePath(c.base, c.path), c.relative) << c.base << " " << c.path;
    }
}

TEST(PathUtils, Extensions) {
    EXPECT_TRUE(P::CompareExtension("x.PNG", {".png"}));
    // Case is ignored, but the dot is part of the extension and must be given. An empty list
    // accepts any file.
    EXPECT_FALSE(P::CompareExtension("x.PNG", {"png"}));
    EXPECT_TRUE(P::CompareExtension("x.PNG", {}));
    EXPECT_FALSE(P::CompareExtension("x", {".png"}));
    EXPECT_TRUE(P::CompareExtension("x.tar.gz", {".zip", ".gz"}));

    EXPECT_EQ(P::ChangeExtension("a\\b.txt", ".json"), "a/b.json");
    EXPECT_EQ(P::ChangeExtension("a/b", "json"), "a/b.json");
    // Null removes the extension; the dot in the folder name "a.d" is left alone.
    EXPECT_EQ(P::ChangeExtension("a.d/b.txt", std::nullopt), "a.d/b");
    // A matching extension keeps its own case, while a different one is replaced.
    EXPECT_EQ(P::CheckExtension("a/b.TXT", ".txt"), "a/b.TXT");
    EXPECT_EQ(P::CheckExtension("a/b.png", ".txt"), "a/b.txt");

    // Only the file name's extension goes.
    EXPECT_EQ(P::StripExtension("a.txt/b.txt"), "a.txt/b");
    // A name whose only dot comes first has no extension to strip.
    EXPECT_EQ(P::StripExtension("dir/.ignore"), "dir/.ignore");
    EXPECT_EQ(P::StripExtension("dir/file"), "dir/file");

    // The suffix goes before the extension, not at the very end.
    EXPECT_EQ(P::ModifyFileName("dir/table.dat", std::nullopt, "_readable"),
              "dir/table_readable.dat");
    EXPECT_EQ(P::ModifyFileName("dir/readme", "x", std::nullopt), "dir/xreadme");
    EXPECT_EQ(P::ModifyFileName("dir/readme", "", ""), "dir/readme");
    EXPECT_EQ(P::ModifyFileName("t.dat", "p_", "_s"), "p_t_s.dat");
}

TEST(PathUtils, HashTags) {
    EXPECT_EQ(P::AppendHash("dir\\sub/file.bundle", kHash), "dir/sub/file_" + kHash + ".bundle");
    EXPECT_EQ(P::AppendHash("file", kHash), "file_" + kHash);
    // An empty hash is replaced by the constant, so the tag is still present.
    EXPECT_EQ(P::AppendHash("file.x", ""), "file_" + std::string(Constant::EmptyHashStr) + ".x");
    EXPECT_EQ(P::AppendHash("f.x", Hash128(0, 1)), "f_00000000000000000000000000000001.x");

    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(P::StripHash("dir/file_" + kHash + ".bundle"), (Pair{"dir/file.bundle", kHash}));
    EXPECT_EQ(P::StripHash("dir/file_" + kHash), (Pair{"dir/file", kHash}));
    // One digit short, at 31, the text is no tag: the path comes back unchanged with an empty
    // hash.
    std::string shortTail = "dir/file_" + kHash.substr(1) + ".bundle";
    EXPECT_EQ(P::StripHash(shortTail), (Pair{shortTail, ""}));
    // A folder that holds the same text keeps it.
    std::string folder = "x_" + kHash + "/file_" + kHash + ".b";
    EXPECT_EQ(P::StripHash(folder), (Pair{"x_" + kHash + "/file.b", kHash}));
    EXPECT_EQ(P::StripHash(std::nullopt), Pair{});
    EXPECT_EQ(P::StripHash("plain.txt"), (Pair{"plain.txt", ""}));
}

TEST(PathUtils, ComparesAndNames) {
    EXPECT_TRUE(P::ComparePath("a\\b", "a/b", true));
    // The flag decides whether the two kinds of slash count as equal.
    EXPECT_FALSE(P::ComparePath("a\\b", "a/b", false));
    EXPECT_TRUE(P::ComparePath("A/b", "a/B", true, StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(P::ComparePath(std::nullopt, std::nullopt));
    EXPECT_FALSE(P::ComparePath(std::nullopt, "a"));

    std::vector<std::string> lines;
    Log::SetOutput([&](LogType, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(P::GetFolderName("a/b\\c/", false), "c");
    // With true the last part is taken as a file, so the name is that of its parent. With false
    // the path itself is the folder.
    EXPECT_EQ(P::GetFolderName("a/b/c.txt", true), "b");
    EXPECT_EQ(P::GetFolderName("c.txt", true), "");
    EXPECT_EQ(P::GetFolderName("", true), "");
    Log::SetOutput(nullptr);
    // The order follows the calls: "c.txt" has no parent folder, then the empty path fails earlier
    // with its own message.
    EXPECT_EQ(lines, (std::vector<std::string>{"[GetFolderName] target directory is empty!",
                                               "[GetFolderName] target path is empty!"}));

    Application::SetDataPath("/game/data");
    EXPECT_EQ(P::GetAssetPath("/game/data/x\\y.png"), "Assets/x/y.png");
    // Outside the data path only the slashes change, and no "Assets" prefix is added.
    EXPECT_EQ(P::GetAssetPath("/other\\y.png"), "/other/y.png");
    Application::SetDataPath("");
    EXPECT_EQ(P::GetFullPath("/a/./b/../c"), "/a/c");
}

TEST(PathUtils, PreparesFolders) {
    namespace fs = std::filesystem;
    std::string root = std::string(std::getenv("VANTOR_TEST_DIR")) + "/paths";
    // True marks the path as a file, so its parent folders are made but not the file.
    P::CheckPath(root + "/a/b/file.txt", true);
    EXPECT_TRUE(fs::is_directory(root + "/a/b"));
    File::WriteAllText(root + "/a/b/file.txt", "x");
    P::CheckPath(root + "/a/b/file.txt", true, true);
    EXPECT_FALSE(fs::exists(root + "/a/b/file.txt"));
    // For a folder, the last flag clears the content: "a" exists afterwards, but "b" is gone.
    P::CheckPath(root + "/a", false, true);
    EXPECT_TRUE(fs::is_directory(root + "/a"));
    EXPECT_FALSE(fs::exists(root + "/a/b"));
    P::CheckPath(std::nullopt, true);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
