// The profile's answers and the dialogue records, without content.

#include "DialogueFixture.h"

namespace Vantor::DialogueTests {
namespace {

using testing::IsEmpty;

class DialogueDatabaseTest : public DialogueTest {};

// An exact key wins, and the item with an empty key is the fallback for its type: for type 0, "K"
// gives keyed, while "other" and "" give plain. Type 3 has no items, so it yields neither path nor
// handler.
TEST_F(DialogueDatabaseTest, TheProfileAnswersPathsHandlersGroupsAndSounds) {
    // The Lua function Path prints "-" for an empty path and adds "+" when a handler came back.
    // The sound's folder is the text before the underscore: "vo_12" lies in vo, while "vo12" and
    // "_vo" have no such part and give an empty path.
    EXPECT_EQ(Run(R"lua(
        local p = DialogueProfile()
        local function Item(uiType, key, path)
            local item = DialogueProfile.UIItem()
            item.type, item.key, item.path = uiType, key, path
            item.handler = DialogueUIHandlerDefault()
            p.m_Items:Add(item)
        end
        Item(0, "", "plain")
        Item(0, "K", "keyed")
        local group = DialogueProfile.DialogueGroup()
        group.group, group.path = "2", "drama/two"
        p.m_DialogueGroups:Add(group)
        local function Path(uiType, key)
            local path, handler = p:GetPathAndHandler(uiType, key)
            return (path == "" and "-" or path) .. (handler and "+" or "")
        end
        return table.concat({Path(0, "K"), Path(0, "other"), Path(0, ""), Path(3, "K"),
            p:GetDialoguePath("0"), p:GetDialoguePath("2"), p:GetDialoguePath(""),
            p:GetSourceAudioAssetPath("vo_12"), "[" .. p:GetSourceAudioAssetPath("vo12") .. "]",
            "[" .. p:GetSourceAudioAssetPath("_vo") .. "]"}, " ")
    )lua"),
              "keyed+ plain+ plain+ - assets/game/data/json/ungenlua/drama drama/two "
              "assets/game/data/json/ungenlua/drama "
              "Assets/Arts/WwiseExternalSources/Plot/vo/vo_12.wav [] []");
    // Missing keys and malformed sound names are ordinary answers and log no error.
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DialogueDatabaseTest, StepsAreFoundByNumberTheLaterOfTwoWinsAndRolesHaveKeys) {
    // Both records of step 3 stay in m_Items, hence the count of 3, but Get returns the later one.
    // The number npc_id 41 comes back as roleID, and the step's id is the name given to Load. Get
    // returns nil for an unknown step.
    EXPECT_EQ(Run(R"lua(
        local d = DialogueDatabase.Dialogue()
        local before = tostring(d.empty)
        d:Load("Mixed", [=[[{"key_step": 3, "npc_name": "first", "dialog_show_person": "0"},
                            {"key_step": 3, "npc_name": "second", "npc_id": 41},
                            {"key_step": 4, "effect_sound": "vo_1", "cond": "c"}]]=])
        local three, four = d:Get(3), d:Get(4)
        return table.concat({before, tostring(d.empty), d.m_Items.Count, three.npc_name,
            three.roleID, three.id, tostring(four.hasSound), tostring(four.hasCond),
            tostring(d:Get(9))}, " ")
    )lua"),
              "true false 3 second 41 Mixed true true nil");
    // Without content, loading records the group and id and leaves the dialogue empty.
    EXPECT_EQ(Run(R"lua(
        DialogueDatabase.LoadDialogue("1", "")
        return DialogueDatabase.group .. " [" .. DialogueDatabase.id .. "] " ..
               tostring(DialogueDatabase.dialogue.empty) .. " " ..
               tostring(DialogueDatabase.GetStep(3))
    )lua"),
              "1 [] true nil");
    // Bad text is a clear error.
    EXPECT_THAT(Run(R"lua(
        local ok, message = pcall(function() DialogueDatabase.dialogue:Load("x", "[{") end)
        return tostring(ok) .. " " .. tostring(message)
    )lua"),
                testing::StartsWith("false "));
}

} // namespace
} // namespace Vantor::DialogueTests
