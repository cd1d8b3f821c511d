/*
 * Checks lookups of a texture rectangle by group id and item key, which answer from one current
 * database shared by all callers and give the whole texture, Rect(0, 0, 1, 1), when nothing
 * matches. The first test loads that database from JSON text, edits it, enables it again and
 * destroys it. The second packs the same text as a content file and loads it by path from Lua and
 * from C++, stepping frames until each load ends.
 */
#include "dialogue/sound/TextureUVRectDatabase.h"

#include "SoundFixture.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor::ResourceTests {
namespace {

// The data collides on purpose: "ace" appears twice in one group, and (a_b, c) and (a, b_c) both
// join to a_b_c. Rectangles are written both as objects and as arrays of four numbers, so both
// forms must load.
constexpr std::string_view kDatabase = R"({"$type": "TextureUVRectDatabase", "groups": [
    {"id": "cards", "items": [
        {"key": "ace", "uvRect": {"x": 0, "y": 0, "width": 0.25, "height": 0.5}},
        {"key": "ace", "uvRect": {"x": 0.5, "y": 0.5, "width": 0.25, "height": 0.5}}]},
    {"id": "a_b", "items": [{"key": "c", "uvRect": [0.1, 0.1, 0.1, 0.1]}]},
    {"id": "a", "items": [{"key": "b_c", "uvRect": [0.2, 0.2, 0.2, 0.2]}]}]})";

class TextureUVRectDatabaseTest : public SoundTest {
protected:
    void WriteFiles(const fs::path& source) override {
        SoundTest::WriteFiles(source);
        WriteText(source / "assets/game/ui/cards.asset.json", kDatabase);
        WriteText(source / "assets/game/ui/words.asset.json",
                  R"({"$type": "TextureUVRectDatabase"})");
    }
};

TEST_F(TextureUVRectDatabaseTest, LookupsAnswerFromTheEnabledDatabaseOrTheWholeTexture) {
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("cards", "ace"), Rect(0, 0, 1, 1));
    auto database = ObjectJson::Load<TextureUVRectDatabase>(kDatabase, "cards.asset.json");
    ASSERT_TRUE(database);
    // Loading is enough to make the database current; the test makes no enable call before this.
    EXPECT_EQ(TextureUVRectDatabase::Current(), database.Get());
    struct Case {
        const char* id;
        const char* key;
        Rect rect;
    };
    const Case cases[] = {
        {"cards", "ace", Rect(0.5f, 0.5f, 0.25f, 0.5f)}, // the later item of a key wins
        {"cards", "king", Rect(0, 0, 1, 1)},
        {"a_b", "c", Rect(0.2f, 0.2f, 0.2f, 0.2f)}, // one joined key with (a, b_c): the later
        {"", "", Rect(0, 0, 1, 1)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TextureUVRectDatabase::GetUVRect(test.id, test.key), test.rect)
            << test.id << " " << test.key;
    }

    // Edits reach the stored groups, and the lookups once the asset is enabled again.
    database->UpdateData("hud", "star", Rect(0, 0, 0.5f, 0.5f));
    database->UpdateData("cards", "queen", Rect(0, 0.5f, 0.25f, 0.5f));
    database->UpdateData("cards", "ace", Rect(0.75f, 0, 0.25f, 0.5f));
    // An empty id or an empty key adds nothing, so the count below is the three loaded groups plus
    // "hud".
    database->UpdateData("", "star", Rect(1, 1, 1, 1));
    database->UpdateData("hud", "", Rect(1, 1, 1, 1));
    // The lookup table still dates from the last enable, so the new group is not found yet.
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("hud", "star"), Rect(0, 0, 1, 1));
    ASSERT_EQ(database->groups.size(), 4u);
    EXPECT_EQ(database->groups[3].id, "hud");
    EXPECT_EQ(database->groups[0].items.size(), 3u);
    EXPECT_EQ(database->groups[0].items[0].uvRect, Rect(0.75f, 0, 0.25f, 0.5f));
    database->RunEnable();
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("hud", "star"), Rect(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("cards", "ace"), Rect(0.5f, 0.5f, 0.25f, 0.5f))
        << "the first item of the key was edited; the second still wins";

    // The Ref is still held here, so it is the destruction, not the release of a last reference,
    // that clears the current database.
    Object::DestroyImmediate(database.Get());
    EXPECT_EQ(TextureUVRectDatabase::Current(), nullptr);
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("hud", "star"), Rect(0, 0, 1, 1));
}

TEST_F(TextureUVRectDatabaseTest, InitializeLoadsTheLowerCasedPathAndScriptsWaitForIt) {
    StartContent(false);
    lua.Create();
    lua.Run("handle = TextureUVRectDatabase.Initialize('Assets/Game/UI/Cards.asset')", "=test");
    ASSERT_TRUE(Until(
        [&] { return lua.Run("return handle.isRunning", "=test")[0].ToString() == "false"; }));
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("cards", "ace"), Rect(0.5f, 0.5f, 0.25f, 0.5f));
    // The script sees the later "ace" too: its x is 0.5, where the first item has 0.
    auto x = lua.Run("return TextureUVRectDatabase.GetUVRect('cards', 'ace').x", "=test");
    EXPECT_EQ(x[0].ToString(), "0.5");

    // A load that brings nothing leaves no current database.
    RoutineHandle handle = TextureUVRectDatabase::StartInitialize("assets/game/ui/none.asset");
    // A load that fails must still end its routine, or this wait gives up after a thousand frames.
    ASSERT_TRUE(Until([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(TextureUVRectDatabase::Current(), nullptr);
    EXPECT_EQ(TextureUVRectDatabase::GetUVRect("cards", "ace"), Rect(0, 0, 1, 1));
    lua.Close();
}

} // namespace
} // namespace Vantor::ResourceTests
