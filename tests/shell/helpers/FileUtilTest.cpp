#include "shell/helpers/FileUtil.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "HelpersFixture.h"
#include "engine/os/File.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor::HelpersTests {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

Bytes B(std::string_view text) {
    return Bytes{std::vector<uint8_t>(text.begin(), text.end())};
}

class FileUtilTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        state.SetGlobal("dir", folder);
    }
    std::string OnDisk(std::string_view name) const {
        std::string path = PathOf(name);
        return File::Exists(path) ? File::ReadAllText(path) : std::string("<absent>");
    }
};

TEST_F(FileUtilTest, QueuedWritesAreSeenAtOnceAndReachTheDisk) {
    EXPECT_EQ(Lua(R"(
        FileUtil.WriteText(dir .. '/a/note.txt', 'first')
        FileUtil.WriteText(dir .. '/a/note.txt', 'second')
        written = 0
        FileUtil.WriteFile(dir .. '/raw.bin', 'abcdef', 1, 3, function() written = written + 1 end)
        return tostring(FileUtil.HasFile(dir .. '/a/note.txt')) .. ' '
            .. FileUtil.ReadText(dir .. '/a/note.txt') .. ' ' .. FileUtil.ReadFile(dir .. '/raw.bin')
    )"),
              "true second bcd");
    EXPECT_EQ(OnDisk("a/note.txt"), "<absent>");
    // Size, digest and listing see only the disk.
    EXPECT_EQ(FileUtil::GetFileLength(PathOf("raw.bin")), 0.0f);
    AppConfigManager::FlushWrites();
    EXPECT_EQ(OnDisk("a/note.txt"), "second");
    EXPECT_EQ(OnDisk("raw.bin"), "bcd");
    EXPECT_EQ(Lua("return written"), "1");
}

TEST_F(FileUtilTest, ImmediateWritesCopiesAndDeletesSupersedeTheQueue) {
    FileUtil::WriteText(PathOf("save.json"), "old");
    EXPECT_TRUE(FileUtil::WriteFileSync(PathOf("save.json"), B("0123456789"), 2, 3));
    EXPECT_EQ(OnDisk("save.json"), "234");
    AppConfigManager::FlushWrites();
    EXPECT_EQ(OnDisk("save.json"), "234"); // The older queued write is gone.

    // A source that is only queued is copied from its pending bytes.
    FileUtil::WriteText(PathOf("queued.txt"), "pending");
    EXPECT_TRUE(FileUtil::CopyFile(PathOf("queued.txt"), PathOf("copy.txt")));
    EXPECT_EQ(OnDisk("copy.txt"), "pending");

    FileUtil::WriteText(PathOf("gone.txt"), "soon deleted");
    EXPECT_TRUE(FileUtil::DeleteFile(PathOf("gone.txt")));
    AppConfigManager::FlushWrites();
    EXPECT_EQ(OnDisk("gone.txt"), "<absent>");
    EXPECT_FALSE(FileUtil::DeleteFile(PathOf("gone.txt")));
}

TEST_F(FileUtilTest, FailedOperationsAnswerFalse) {
    // A file stands where a folder is needed; a link stands for a folder, and a link is not
    // deleted as one; a file of the process table may not be deleted, not even by root.
    File::WriteAllText(PathOf("block"), "x");
    File::WriteAllText(PathOf("source.txt"), "x");
    std::filesystem::create_directories(PathOf("real"));
    std::filesystem::create_directory_symlink(PathOf("real"), PathOf("link"));
    Ref<Texture2D> picture = MakeRef<Texture2D>(2, 2);
    struct Case {
        const char* name;
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"WriteFileSync",
         [&] { return FileUtil::WriteFileSync(PathOf("block/a.txt"), B("abc"), 0, 3); }},
        {"WriterTextureSync",
         [&] { return FileUtil::WriterTextureSync(PathOf("block/a.png"), picture.Get()); }},
        {"CreateFolder", [&] { return FileUtil::CreateFolder(PathOf("block/sub")); }},
        {"DeleteFile", [] { return FileUtil::DeleteFile("/proc/version"); }},
        {"DelectFolder", [&] { return FileUtil::DelectFolder(PathOf("link")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_FALSE(c.call());
        EXPECT_FALSE(log.empty()) << "the failure is logged";
    }
    EXPECT_TRUE(FileUtil::HasFolder(PathOf("link")));

    std::string cacheHome = std::exchange(AppConfigManager::GameCacheHomePath, PathOf("cache/"));
    // A copy that fails raises, with the failure's own text after the one of a bad file, and so
    // does the album save that copies: it answers no path that holds nothing.
    EXPECT_THAT(LuaError("FileUtil.CopyFile(dir .. '/source.txt', dir .. '/block/copy.txt')"),
                HasSubstr("File is invalid.IOError: cannot copy"));
    EXPECT_THAT(LuaError("CommonUtil.LocalAlbumSave(dir .. '/source.txt', 'no/such/a.png')"),
                HasSubstr("File is invalid.IOError: cannot copy"));
    std::string saved = CommonUtil::LocalAlbumSave(PathOf("source.txt"), "/a.png");
    EXPECT_EQ(saved, CommonUtil::GetLocalAlbumDirectory() + "a.png");
    EXPECT_EQ(File::ReadAllText(saved), "x");
    AppConfigManager::GameCacheHomePath = cacheHome;

    // Folders: created once, deleted with their content, false when missing.
    EXPECT_TRUE(FileUtil::CreateFolder(PathOf("box/inner")));
    EXPECT_TRUE(FileUtil::CreateFolder(PathOf("box/inner")));
    File::WriteAllText(PathOf("box/inner/a.txt"), "a");
    File::WriteAllText(PathOf("box/b.txt"), "b");
    EXPECT_TRUE(FileUtil::DelectFileInFolder(PathOf("box"), false));
    EXPECT_EQ(OnDisk("box/b.txt"), "<absent>");
    EXPECT_EQ(OnDisk("box/inner/a.txt"), "a");
    EXPECT_TRUE(FileUtil::DelectFolder(PathOf("box")));
    EXPECT_FALSE(FileUtil::HasFolder(PathOf("box")));
    EXPECT_FALSE(FileUtil::DelectFolder(PathOf("box")));
    EXPECT_FALSE(FileUtil::DelectFileInFolder(PathOf("box"), true));
}

TEST_F(FileUtilTest, WrongArgumentsRaiseTheirTexts) {
    struct Case {
        const char* call;
        const char* text;
    };
    const Case cases[] = {
        {"FileUtil.HasFile('')", "File path is invalid."},
        {"FileUtil.ReadFile(dir .. '/none')", "File is invalid."},
        {"FileUtil.ReadText(dir .. '/none')", "File is invalid."},
        {"FileUtil.CopyFile(dir .. '/none', dir .. '/x')", "File is invalid."},
        {"FileUtil.WriteFileSync('', 'abc', 0, 1)", "File path is invalid."},
        {"FileUtil.WriteFileSync(dir .. '/x', '0123456789', 2, 9)",
         "Start index or length is invalid."},
        {"FileUtil.WriteFile(dir .. '/x', 'abc', -1, 1)", "Start index or length is invalid."},
        {"FileUtil.WriteText(dir .. '/x', '')", "File path or content is invalid."},
        {"FileUtil.WriterTexture('', Texture2D(2, 2))", "File path is invalid."},
        {"FileUtil.HasFolder('')", "Folder path is invalid."},
        {"FileUtil.CreateFolder('')", "Folder path is invalid."},
        {"FileUtil.GetFilesInFolder(dir .. '/none', '.txt', true)", "folder is not exist."},
    };
    for (const Case& row : cases) {
        EXPECT_THAT(LuaError(row.call), HasSubstr(row.text)) << row.call;
    }
    EXPECT_THROW(FileUtil::GetMD5FromFile(PathOf("none")), Error);
}

TEST_F(FileUtilTest, DigestsSizesAndListings) {
    File::WriteAllText(PathOf("hello.txt"), "héllo");
    EXPECT_EQ(FileUtil::GetMD5("héllo"), "be50e8478cf24ff3595bc7307fb91b50");
    EXPECT_EQ(FileUtil::GetMD5FromFile(PathOf("hello.txt")), "BE50E8478CF24FF3595BC7307FB91B50");
    EXPECT_EQ(FileUtil::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");

    EXPECT_EQ(FileUtil::GetBytesLength(Bytes{std::vector<uint8_t>(1048576)}), 1.0f);
    File::WriteAllBytes(PathOf("half.bin"), std::vector<uint8_t>(524288));
    EXPECT_EQ(FileUtil::GetFileLength(PathOf("half.bin")), 0.5f);
    EXPECT_EQ(FileUtil::GetFileLength(PathOf("none.bin")), 0.0f);

    std::filesystem::create_directories(PathOf("deep/more"));
    File::WriteAllText(PathOf("deep/more/c.txt"), "c");
    File::WriteAllText(PathOf("deep/d.json"), "d");
    EXPECT_THAT(FileUtil::GetFilesInFolder(PathOf("deep"), ".txt", true),
                UnorderedElementsAre(testing::EndsWith("c.txt")));
    EXPECT_TRUE(FileUtil::GetFilesInFolder(PathOf("deep"), ".txt", false).empty());
    EXPECT_FALSE(FileUtil::GetCurFolderPath().empty());
}

TEST_F(FileUtilTest, TexturesRoundTripAndOnlyLowerCaseJpgIsJpeg) {
    Ref<Texture2D> texture = MakeRef<Texture2D>(4, 2, TextureFormat::RGBA32, false);
    std::vector<Color32> pixels(8, Color32(200, 10, 10, 255));
    texture->SetPixels32(pixels);
    texture->Apply();
    EXPECT_TRUE(FileUtil::WriterTextureSync(PathOf("shot.png"), texture.Get()));
    EXPECT_TRUE(FileUtil::WriterTextureSync(PathOf("shot.jpg"), texture.Get()));
    EXPECT_TRUE(FileUtil::WriterTexture(PathOf("shot.JPG"), texture.Get()));
    auto magic = [&](std::string_view name) {
        Bytes bytes = FileUtil::ReadFile(PathOf(name));
        return bytes.data.size() > 2 && bytes.data[0] == 0x89   ? "png"
               : bytes.data.size() > 2 && bytes.data[0] == 0xFF ? "jpeg"
                                                                : "?";
    };
    EXPECT_STREQ(magic("shot.png"), "png");
    EXPECT_STREQ(magic("shot.jpg"), "jpeg");
    EXPECT_STREQ(magic("shot.JPG"), "png"); // Pending, and PNG.

    Ref<Texture2D> read = FileUtil::ReadTexture(PathOf("shot.JPG"));
    EXPECT_EQ(read->width(), 4);
    EXPECT_EQ(read->height(), 2);
    EXPECT_EQ(read->GetPixels32()[0], Color32(200, 10, 10, 255));
    EXPECT_EQ(Lua("return FileUtil.ReadTexture(dir .. '/shot.png', 8, 8).width"), "4");
}

} // namespace
} // namespace Vantor::HelpersTests
