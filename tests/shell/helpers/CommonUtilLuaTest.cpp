#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/core/SettingsStore.h"
#include "engine/os/File.h"
#include "engine/os/Gzip.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor::HelpersTests {
namespace {

using testing::HasSubstr;

class CommonUtilLuaTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        CommonUtil::SetLuaState(&state);
        state.SetGlobal("dir", folder);
    }
    void TearDown() override {
        CommonUtil::SetLuaState(nullptr);
        HelpersTest::TearDown();
    }
};

TEST_F(CommonUtilLuaTest, TablesBecomeListsAndListsTables) {
    EXPECT_EQ(Lua(R"(
        local v = CommonUtil.ChangeLuatableIntoVector3Array({Vector3(1, 2, 3), Vector3(4, 5, 6)})
        local f = CommonUtil.ChangeLuatableIntoFloat({0.5, 2})
        local f2 = CommonUtil.ChangeLuatableIntoFloat2({})
        local t = CommonUtil.HostArray2LuaTable({'a', 7, true})
        local u = CommonUtil.GetCharUnicode('Ab')
        return string.format('%d %g %d %g %d | %s %s %s %s | %d %d %d', v.Count, v[1].y, f.Count,
            f[0], f2.Count, t[1], t[2], tostring(t[3]), tostring(t[4]), u[1], u[2], #u)
    )"),
              "2 5 2 0.5 0 | a 7 true nil | 65 98 2");
    EXPECT_EQ(Lua(R"(
        local form = CommonUtil.ParseLuaTable({user = 'kim', level = 3})
        local seen = {}
        for i = 0, form.count - 1 do seen[#seen + 1] = 'x' end
        return form.count
    )"),
              "2");
    Ref<WebForm> form = CommonUtil::ParseLuaTable(state.Run("return {name = 'kim'}", "t")[0]);
    ASSERT_EQ(form->count(), 1);
    EXPECT_EQ(form->parts()[0].name, "name");
    EXPECT_EQ(form->parts()[0].value, "kim");

    CommonUtil::SetLuaState(nullptr);
    EXPECT_THAT(LuaError("CommonUtil.GetCharUnicode('x')"), HasSubstr("not been started"));
    EXPECT_THAT(LuaError("CommonUtil.ChangeLuatableIntoFloat(5)"), HasSubstr("table"));
}

TEST_F(CommonUtilLuaTest, ColoursFromNumbersAndHex) {
    struct Case {
        const char* hex;
        Color color;
    };
    const Case cases[] = {
        {"", Color(0, 0, 0, 0)},
        {"0000FF", Color(0, 0, 1, 1)},
        {"FF8000", Color(1, 128 / 255.0f, 0, 1)},
        {"80FF8000", Color(1, 128 / 255.0f, 0, 1)}, // The alpha byte is ignored.
    };
    for (const Case& row : cases) {
        EXPECT_EQ(CommonUtil::HexToColor(row.hex), row.color) << row.hex;
    }
    for (const char* bad : {"#FF8000", "0xFF", "GG", "1FFFFFFFF"}) {
        EXPECT_THROW(CommonUtil::HexToColor(bad), FormatError) << bad;
    }
    EXPECT_EQ(CommonUtil::IntToColor(0x7F00FF00), Color(0, 1, 0, 1));
    EXPECT_EQ(Lua("local c = CommonUtil.IntToColor(255) return c.b + c.a"), "2.0");
}

TEST_F(CommonUtilLuaTest, TextsCountUtf16Units) {
    EXPECT_EQ(CommonUtil::GetNoBreakSpace(), "\u00A0");
    EXPECT_EQ(CommonUtil::UnicodeToString("x//u0041y"), "xAy");
    EXPECT_EQ(CommonUtil::UnicodeToString("//u00E9"), "//u00E9");    // Lower-case digits only.
    EXPECT_EQ(CommonUtil::UnicodeToString("//ud83d//ude00!"), "😀!"); // A pair of units.
    EXPECT_EQ(CommonUtil::UnicodeToString("//u00e"), "//u00e");

    EXPECT_EQ(CommonUtil::GetNumber(-2.7f), -2);
    EXPECT_EQ(CommonUtil::GetNumber(4194304.5f), 4194304);
    EXPECT_EQ(CommonUtil::GetNumber(1e19f), INT64_MAX);
    EXPECT_EQ(CommonUtil::GetStrLength(""), 0);
    EXPECT_EQ(CommonUtil::GetStrLength("a😀é"), 4);
    EXPECT_EQ(CommonUtil::GetStrBtLength("abcdef", 3), "abc");
    EXPECT_EQ(CommonUtil::GetStrBtLength("abcdef", 10), "abcdef");
    EXPECT_EQ(CommonUtil::GetStrBtLength("日本語", 2), "日本");
    EXPECT_THROW(CommonUtil::GetStrBtLength("abc", -1), IndexError);
    EXPECT_EQ(CommonUtil::StrTrim(" \ta b\t c \u3000"), "abc");
    EXPECT_EQ(CommonUtil::GetDirectoryFolderName("a/b/c.png"), "b");
    EXPECT_EQ(CommonUtil::GetDirectoryName("a/b\\c.png"), "a/b");
    EXPECT_THROW(CommonUtil::GetDirectoryFolderName("c.png"), IndexError);
    EXPECT_THROW(CommonUtil::GetDirectoryName("c.png"), IndexError);
}

TEST_F(CommonUtilLuaTest, ShufflesKeepTheUnits) {
    EXPECT_EQ(CommonUtil::StringShuffle(""), "");
    EXPECT_EQ(CommonUtil::StringShuffle("x"), "x");
    std::string shuffled = CommonUtil::StringShuffle("abcdefgh");
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, "abcdefgh");
    // With a count of 1 every draw is 0: each later position swaps with the first in turn.
    EXPECT_EQ(CommonUtil::StringShuffle("abcd", 1), "dabc");
    EXPECT_THROW(CommonUtil::StringShuffle("abcd", -1), IndexError);
    std::u16string list = u"ab";
    EXPECT_EQ(&CommonUtil::ListRandom(list, 0), &list);
    EXPECT_EQ(list, u"ba"); // Only position 0 is ever drawn as a partner.
}

TEST_F(CommonUtilLuaTest, TheSaveFolderIsAScriptsChoiceElseTheSettingElseTheBuiltInOne) {
    EXPECT_EQ(Lua("return CommonUtil.saveFolder"), "D://");
    SettingsStore::Instance().SetString(CommonUtil::SAVE_FOLDER_KEY, "");
    EXPECT_EQ(Lua("return CommonUtil.saveFolder"), "D://");
    SettingsStore::Instance().SetString(CommonUtil::SAVE_FOLDER_KEY, folder + "/shots/");
    EXPECT_EQ(Lua("return CommonUtil.saveFolder"), folder + "/shots/");
    EXPECT_EQ(Lua("CommonUtil.saveFolder = dir .. '/mine/' return CommonUtil.saveFolder"),
              folder + "/mine/");
    EXPECT_EQ(CommonUtil::SaveFolder(), folder + "/mine/");
}

TEST_F(CommonUtilLuaTest, GzipFilesAreStandardAndReplaced) {
    const std::string path = folder + "/notes.gz";
    EXPECT_EQ(CommonUtil::ReadGZip(path), "");
    std::string longer(5000, 'x');
    CommonUtil::WriteGZip(path, longer);
    CommonUtil::WriteGZip(path, "짧은 text");
    EXPECT_EQ(CommonUtil::ReadGZip(path), "짧은 text");
    EXPECT_EQ(Gzip::DecompressToString(File::ReadAllBytes(path)), "짧은 text");
    EXPECT_EQ(Lua("CommonUtil.WriteGZip(dir .. '/lua.gz', 'hi') return CommonUtil.ReadGZip(dir .. "
                  "'/lua.gz')"),
              "hi");

    File::WriteAllText(folder + "/plain.gz", "not gzip");
    EXPECT_THROW(CommonUtil::ReadGZip(folder + "/plain.gz"), Error);
    Bytes packed = CommonUtil::Compress(Bytes{{1, 2, 3}});
    EXPECT_EQ(CommonUtil::Decompress(packed), (Bytes{{1, 2, 3}}));
}

} // namespace
} // namespace Vantor::HelpersTests
