/*
 * Checks the conversion of Chinese characters to pinyin, from the packed table up to the calls
 * that scripts make. A character leads to a code, the code to a syllable in the table, and texts
 * are joined from the syllables with a separator. Code 0 stands for "no reading", and such
 * characters pass through as themselves. Further tests cover similar syllables, the order in which
 * word dictionaries are asked, and the Lua binding, whose tests close the state before they shut
 * the engine down.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"
#include "toolkit/pinyin/PinyinData.h"
#include "toolkit/pinyin/PinyinHelper.h"
#include "toolkit/pinyin/ToolkitPinyinTypes.h"

namespace Vantor::Hanzor {
namespace {

using Data::PinyinData;

TEST(PinyinHelper, ReadsTheTellingEntries) {
    struct Case {
        char32_t c;
        int32_t code;
        const char* pinyin;
    };
    const Case cases[] = {
        {0x4E00, 360, "YI"},    {0x4E2D, 390, "ZHONG"}, {0x884C, 348, "XING"},
        {0x957F, 383, "ZHANG"}, {0x6587, 337, "WEN"},   {0x9FA5, 367, "YU"},
    };
    for (const Case& c : cases) {
        // The code is checked apart from the syllable, so a failure shows whether the decoding or
        // the table is wrong.
        EXPECT_EQ(PinyinHelper::GetPinyinCode(c.c), c.code) << int(c.c);
        EXPECT_EQ(PinyinData::PINYIN_TABLE()[size_t(c.code)], c.pinyin) << int(c.c);
        EXPECT_EQ(PinyinHelper::GetPinyin(c.c), c.pinyin) << int(c.c);
        EXPECT_TRUE(PinyinHelper::IsChinese(c.c));
    }
    // The entry for code 0 is empty, so a character without a reading can share the lookup.
    EXPECT_EQ(PinyinData::PINYIN_TABLE()[0], "");
    EXPECT_EQ(PinyinData::SIMILAR_NASAL_PINYIN_DIC().size(), 60u);
    EXPECT_EQ(PinyinData::SIMILAR_RETROFLEX_PINYIN_DIC().size(), 86u);
}

TEST(PinyinHelper, CharactersOutsideTheTableAreThemselves) {
    EXPECT_EQ(PinyinHelper::GetPinyin(U'A'), "A");
    // U+3007 lies far below the main block that starts at U+4E00, yet it has a reading, so a plain
    // range check is not enough.
    EXPECT_TRUE(PinyinHelper::IsChinese(0x3007));
    EXPECT_EQ(PinyinHelper::GetPinyin(char32_t(0x3007)), "LING");
    // The neighbours just below and just above the block, and a character that does not fit into
    // 16 bits.
    for (char32_t c : {char32_t(0x4DFF), char32_t(0x9FA6), char32_t(0x20000)}) {
        EXPECT_FALSE(PinyinHelper::IsChinese(c)) << int(c);
        EXPECT_EQ(PinyinHelper::GetPinyinCode(c), 0) << int(c);
    }
    // U+55EF reads "ń", a syllable outside the table: it has no reading.
    EXPECT_EQ(PinyinHelper::GetPinyinCode(0x55EF), 0);
    EXPECT_FALSE(PinyinHelper::IsChinese(0x55EF));
    EXPECT_EQ(PinyinHelper::GetPinyin(char32_t(0x55EF)), "\u55EF");
}

TEST(PinyinHelper, DecodesTheNinthBit) {
    // A code has nine bits: the low eight come from its index byte, the ninth from one bit per
    // entry in the paddings. Entry 2 has its bit set, so it is 256 + 3 = 259; entry 3 has none and
    // stays 4. Entry 9 takes its bit from the second padding byte, and entry 10 is past the end
    // and gives 0.
    const uint8_t paddings[] = {0b0000'0100, 0};
    const uint8_t indexes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(PinyinHelper::decodeIndex(paddings, indexes, 2), 259);
    EXPECT_EQ(PinyinHelper::decodeIndex(paddings, indexes, 3), 4);
    EXPECT_EQ(PinyinHelper::decodeIndex(paddings, indexes, 9), 10);
    EXPECT_EQ(PinyinHelper::decodeIndex(paddings, indexes, 10), 0);
}

TEST(PinyinHelper, ConvertsTexts) {
    struct Case {
        std::optional<std::string> text;
        std::string separator;
        std::optional<std::string> pinyin;
        std::string initials;
    };
    // The separator goes between characters, so "A1" becomes "A 1". The initials leave out the bar
    // of "a|中", and missing text gives missing pinyin but empty initials.
    const Case cases[] = {
        {"中文", " ", "ZHONG WEN", "ZW"},
        {"中文", "", "ZHONGWEN", "ZW"},
        {"A1", " ", "A 1", "A1"},
        {"一〇", "-", "YI-LING", "YL"},
        {"a|中", " ", "a | ZHONG", "aZ"},
        // A character above U+FFFF is one piece.
        {"中😀文", "/", "ZHONG/😀/WEN", "Z😀W"},
        {"", " ", "", ""},
        {std::nullopt, " ", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PinyinHelper::GetPinyin(c.text, c.separator), c.pinyin) << c.text.value_or("-");
        EXPECT_EQ(PinyinHelper::GetPinyinInitials(c.text), c.initials) << c.text.value_or("-");
    }
}

TEST(PinyinHelper, FindsSimilarSyllables) {
    struct Case {
        int32_t type;
        const char* pinyin;
        const char* similar;
    };
    // Type 0 swaps the endings N and NG, type 1 the beginnings Z and ZH; other types find nothing.
    // ZHENG has a partner in both, ZHEN and ZENG.
    const Case cases[] = {
        {0, "BENG", "BEN"}, {0, "BEN", "BENG"},   {1, "ZHI", "ZI"},
        {1, "ZI", "ZHI"},   {1, "BEN", ""},       {2, "BEN", ""},
        {-1, "ZHI", ""},    {0, "ZHENG", "ZHEN"}, {1, "ZHENG", "ZENG"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PinyinHelper::GetSimilarPinyin(c.type, c.pinyin), c.similar)
            << c.type << " " << c.pinyin;
    }
}

// A dictionary over a fixed map. Without a map it returns null from Mapping, which is how a
// dictionary with no words looks to the engine. The pointer leads into this object and is valid
// only while it lives.
class WordList final : public PinyinDict {
public:
    explicit WordList(std::optional<Map> map) : m_Map(std::move(map)) {}
    const Map* Mapping() const override { return m_Map ? &*m_Map : nullptr; }

private:
    std::optional<Map> m_Map;
};

TEST(PinyinEngine, TakesReadingsFromTheFirstDictionaryThatHoldsTheWord) {
    WordList none(std::nullopt);
    WordList first(PinyinDict::Map{{"重庆", {"CHONG", "QING"}}});
    WordList second(PinyinDict::Map{{"重庆", {"ZHONG", "QING"}}, {"长", {"CHANG"}}});
    EXPECT_EQ(none.ToPinyin("长"), std::nullopt);
    EXPECT_EQ(none.Words(), std::nullopt);
    EXPECT_EQ(second.Words(), (std::vector<std::string>{"重庆", "长"}));

    // Null entries and dictionaries without a map are skipped, and order decides: both later ones
    // hold "重庆", and the first of them supplies CHONG.
    const IPinyinDict* dicts[] = {nullptr, &none, &first, &second};
    EXPECT_EQ(PinyinEngine::PinyinFromDict("重庆", dicts),
              (std::vector<std::string>{"CHONG", "QING"}));
    EXPECT_EQ(PinyinEngine::PinyinFromDict("长", dicts), (std::vector<std::string>{"CHANG"}));
    // Caught by hand because the message is compared too; FAIL catches the case where nothing is
    // thrown.
    try {
        PinyinEngine::PinyinFromDict("行", dicts);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Message(), "No pinyin dict contains word: 行");
    }
    // Word dictionaries are not supported: a trie gives nothing.
    const auto* trie = reinterpret_cast<const PinyinTrie*>(&first);
    EXPECT_EQ(PinyinEngine::ToPinyin("中", trie, {}, " "), std::nullopt);
    EXPECT_EQ(PinyinEngine::ToPinyin("中", nullptr, {}, " "), "ZHONG");
}

TEST(PinyinHelper, ScriptsConvert) {
    RegisterToolkitPinyinTypes();
    LuaState state;
    state.Create();
    // The parentheses around pcall keep just its first result, the success flag. Without them the
    // error message would follow as a tenth value.
    std::vector<ScriptValue> results = state.Run(R"(
        return PinyinHelper.GetPinyin("中文"), PinyinHelper.GetPinyin("中文", "-"),
            PinyinHelper.GetPinyinInitials("中文"), PinyinHelper.IsChinese(0x3007),
            PinyinHelper.IsChinese(65), PinyinHelper.GetSimilarPinyin(1, "ZHI"),
            PinyinHelper.GetPinyin("行😀"), PinyinHelper.GetPinyin(nil),
            (pcall(PinyinHelper.GetSimilarPinyin, "x"))
    )",
                                                 "test");
    // Asserted rather than expected, as the lines below index up to 8.
    ASSERT_EQ(results.size(), 9u);
    EXPECT_EQ(results[0].ToString(), "ZHONG WEN");
    EXPECT_EQ(results[1].ToString(), "ZHONG-WEN");
    EXPECT_EQ(results[2].ToString(), "ZW");
    EXPECT_EQ(results[3].ToString(), "true");
    EXPECT_EQ(results[4].ToString(), "false");
    EXPECT_EQ(results[5].ToString(), "ZI");
    EXPECT_EQ(results[6].ToString(), "XING 😀");
    // The emoji is one piece with no reading, so it is kept and set apart by the default
    // separator.
    EXPECT_EQ(results[7].ToString(), "nil");
    EXPECT_EQ(results[8].ToString(), "false");
    state.Close();
    Engine::Shutdown();
}

TEST(PinyinHelper, WrongCallsFromScriptsAreErrorsNeverCrashes) {
    RegisterToolkitPinyinTypes();
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(
        state, [](const TypeInfo& type) { return &type == &TypeOf<PinyinHelper>(); });
    // A sweep that found no methods would have no failures either, so a minimum number of calls is
    // required.
    EXPECT_GT(result.calls, 20);
    EXPECT_TRUE(result.failures.empty()) << ::testing::PrintToString(result.failures);
    state.Close();
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor::Hanzor
