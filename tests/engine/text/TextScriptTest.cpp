/*
 * Runs the text API from Lua and from stored JSON and checks what comes back. The fixture
 * registers the core, scene and text types and opens one Lua state per test. One test sweeps the
 * chosen types with junk arguments, the next lays out a tagged string in a script and returns its
 * measurements to C++, and the last reads settings from JSON without using Lua.
 */
#include <gmock/gmock.h>

#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneTypes.h"
#include "engine/script/LuaState.h"
#include "engine/text/TextGenerator.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

class TextScript : public testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterTextTypes();
        m_State.Create();
    }
    void TearDown() override { m_State.Close(); }

    LuaState m_State;
};

bool IsTextType(const TypeInfo& type) {
    // Names are compared whole, so a text type that is missing from this list is left out of the
    // sweep.
    for (const char* name : {"Font", "TextGenerator", "TextGenerationSettings", "UIVertex",
                             "UICharInfo", "UILineInfo", "CharacterInfo"}) {
        if (type.Name() == name) {
            return true;
        }
    }
    return false;
}

TEST_F(TextScript, EveryMemberSurvivesJunkArguments) {
    ScriptSweepResult result = SweepScriptApi(m_State, IsTextType);
    // An empty failure list would also result if the filter matched nothing, so the call count has
    // to show that the sweep really ran.
    EXPECT_GT(result.calls, 200);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(m_State.IsOpen());
}

TEST_F(TextScript, ScriptsLayTextOut) {
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    auto results = m_State.Run(R"lua(
        local font = Font.GetDefault()
        assert(font.fallbackFonts.Count >= 1, "Chinese and Korean stand behind Latin")
        assert(font:HasCharacter("한") and font:HasCharacter(0x4E2D))
        local settings = TextGenerationSettings()
        settings.font = font
        settings.fontSize = 24
        settings.textAnchor = TextAnchor.MiddleCenter
        settings.generationExtents = Vector2(300, 100)
        settings.fontStyle = FontStyle.Outline
        local generator = TextGenerator()
        assert(generator:Populate("<b>中</b>a", settings))
        local verts = generator.verts
        font:RequestCharactersInTexture("xyz", 24)
        local found, info = font:GetCharacterInfo(string.byte("x"), 24)
        return generator.characterCount, verts.Count, generator.lines[0].startCharIdx,
               generator.characters[3].charWidth > 0, found, info.advance > 0,
               generator:GetPreferredWidth("ab", settings) > 0
    )lua",
                               "layout");
    // Markup is counted too: "<b>" is 3, "中" 1, "</b>" 4 and "a" 1, which gives 9. The 36 vertices
    // are four for each of those, and characters[3] is "中", after the three of the opening tag.
    EXPECT_EQ(ScriptCast<int>(results.at(0)), 9);
    EXPECT_EQ(ScriptCast<int>(results.at(1)), 36);
    EXPECT_EQ(ScriptCast<int>(results.at(2)), 0);
    EXPECT_TRUE(ScriptCast<bool>(results.at(3)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(4)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(5)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(6)));
}

TEST_F(TextScript, SettingsLoadFromStoredJson) {
    TextGenerationSettings defaults;
    auto settings = Json::FromJson<TextGenerationSettings>(
        R"({"fontSize": 30, "lineSpacing": 1.5, "textAnchor": 4, "fontStyle": 4,
            "horizontalOverflow": 1, "generationExtents": {"x": 200, "y": 50}})");
    EXPECT_EQ(settings.fontSize, 30);
    EXPECT_EQ(settings.lineSpacing, 1.5f);
    EXPECT_EQ(settings.textAnchor, TextAnchor::MiddleCenter);
    EXPECT_EQ(settings.fontStyle, FontStyle::Outline);
    EXPECT_EQ(settings.horizontalOverflow, HorizontalWrapMode::Overflow);
    EXPECT_EQ(settings.generationExtents, Vector2(200.0f, 50.0f));
    // Comparing with a default-constructed object keeps this right if the defaults themselves
    // change.
    EXPECT_EQ(settings.verticalOverflow, defaults.verticalOverflow) << "omitted keeps its default";
    EXPECT_EQ(settings.richText, defaults.richText);
}

} // namespace
} // namespace Vantor
