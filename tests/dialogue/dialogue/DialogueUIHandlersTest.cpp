// What each kind of dialogue interface writes into its data object from the step records.

#include "DialogueFixture.h"

namespace Vantor::DialogueTests {
namespace {

using testing::IsEmpty;

// Calls the handlers directly on data objects, with no timeline playing, so a test sees just what
// a handler makes of a record.
class DialogueUIHandlersTest : public DialogueTest {
protected:
    void SetUp() override {
        // The base must run first: it registers the types and creates the Lua state that the
        // script below needs.
        DialogueTest::SetUp();
        // Step 13 is left out although step 5 names it as an answer. Entered stores whole numbers
        // with SetInt and all other fields with SetString, so a fractional number or a vector has
        // to be set by the test itself.
        Run(R"lua(
            DialogueDatabase.dialogue:Load("d1", [=[[
                {"key_step": 1, "plot_type": 10, "dialog_show_person": "0", "npc_name": "Ann",
                 "dialogue_content": "Hi {0}, {{ok}}", "emotion": 4, "stay_time": 2.5},
                {"key_step": 2, "dialog_show_person": "3", "npc_name": "Bo", "emotion": 3,
                 "dialogue_content": "Yo"},
                {"key_step": 3, "dialogue_content": "one$two#1"},
                {"key_step": 4, "dialogue_content": "one$two"},
                {"key_step": 5, "dialogue_content": "Pick", "next_id": "12,13,14,15"},
                {"key_step": 12, "step_title": "A"},
                {"key_step": 14, "step_title": "C", "cond": "gate"},
                {"key_step": 15, "step_title": "D"},
                {"key_step": 6, "dialogue_content": "Main#Sub"},
                {"key_step": 7, "dialogue_content": ""},
                {"key_step": 8, "dialogue_content": "2#x#p1$p2#night"},
                {"key_step": 9, "dialogue_content": "Bad {1}"}
            ]]=])
            function Entered(handler, step, fields)
                local d = BindableObject.New()
                d:SetInt("Step", step)
                d:SetFloat("Duration", 1.5)
                for k, v in pairs(fields or {}) do
                    if math.type(v) == "integer" then d:SetInt(k, v) else d:SetString(k, v) end
                end
                handler:OnEnter(d)
                return d
            end
            function Bools(d, keys)
                local out = {}
                for _, k in ipairs(keys) do out[#out + 1] = d:GetBool(k) and "1" or "0" end
                return table.concat(out)
            end
        )lua");
    }
};

TEST_F(DialogueUIHandlersTest, ALineShowsItsSpeakerFormattedTextAndEmotion) {
    // Person "0" makes the line an aside, which shows no emotion although its record has one;
    // person "3" shows Npc and Emotion. In the text {0} becomes the name placeholder and {{ok}}
    // becomes {ok}. TypeWriteTime equals the 1.5 that Entered sets as Duration, not the record's
    // stay_time of 2.5. The listener is added after entering, so its note comes from
    // RefreshEmotion.
    EXPECT_EQ(Run(R"lua(
        local h = DialogueUIHandlerDefault()
        local aside = Entered(h, 1)
        local npc = Entered(h, 2)
        npc:AddEventListener("PlayAnim", function() Note("anim") end)
        h:RefreshEmotion(npc, 3)
        return table.concat({Bools(aside, {"Role", "Npc", "Aside", "Emotion"}),
            aside:GetString("Content"), aside:GetString("Name"),
            string.format("%.1f", aside:GetFloat("TypeWriteTime")),
            Bools(npc, {"Role", "Npc", "Aside", "Emotion"}), Log()}, " | ")
    )lua"),
              "0010 | Hi _角色名字_, {ok} | Ann | 1.5 | 0101 | anim");
    // A bad placeholder is a clear error that leaves the keys written before it.
    EXPECT_THAT(Run(R"lua(
        local ok, message = pcall(Entered, DialogueUIHandlerDefault(), 9)
        return tostring(ok) .. " " .. tostring(message)
    )lua"),
                testing::StartsWith("false "));
}

TEST_F(DialogueUIHandlersTest, ABlackCutPagesItsTextAndPicksDayOrNight) {
    // "$" separates the pages and "#1" selects the day pictures and a text colour; without it the
    // night pictures are used and no colour is set. The total is one more than the two pages, so
    // progress 0, 1 and 2 show one, two and two again. The animation event fires once over the
    // three refreshes.
    EXPECT_EQ(Run(R"lua(
        local h = DialogueUIHandlerCutBlack()
        local day, night = Entered(h, 3), Entered(h, 4)
        day:AddEventListener("blackanim", function() Note("blackanim") end)
        local shown = {}
        for p = 0, 2 do
            day:SetInt("Progress", p)
            h:OnRefresh(day)
            shown[#shown + 1] = day:GetString("Content")
        end
        return table.concat({day:GetInt("Total"), day:GetString("cutblack_top"),
            tostring(day:GetColor("ContentColor").r), night:GetString("cutblack_bottom"),
            tostring(night:HasColor("ContentColor")), table.concat(shown, ","), Log()}, " | ")
    )lua"),
              "3 | assets/arts/ui/img/background/cutblack_day/top.jpg | 0.0 | "
              "assets/arts/ui/img/background/cutblack_night/bottom.jpg | false | one,two,two | "
              "blackanim");
}

TEST_F(DialogueUIHandlersTest, AQuestionFillsTheSlotsOfItsAnswersAndAsksTheirConditions) {
    // The four numbers in next_id fill slots 1 to 4 in order. Step 13 has no record, so slot 2 has
    // no text and its action stays off, and the later answers don't move up. Slot 3 belongs to the
    // step with a condition: its text stays empty while both its flags are on.
    EXPECT_EQ(Run(R"lua(
        local d = Entered(DialogueUIHandlerSelectOption(), 5, {ID = "d1"})
        local out = {}
        for n = 1, 4 do
            out[#out + 1] = n .. ":" .. d:GetString("txtanswer" .. n) .. "/" ..
                Bools(d, {"answeraction" .. n, "answer_unlock_" .. n})
        end
        return table.concat(out, " ") .. " " .. d:GetString("txtquestion")
    )lua"),
              "1:A/11 2:/01 3:/11 4:D/11 Pick");
}

TEST_F(DialogueUIHandlersTest, QuickTimeEntriesAndOtherKindsWriteTheirKeys) {
    // The position is a vector, which Entered can't pass, so it is set afterwards and the handler
    // enters the same data again. Entries 0 and 2 both have type 3, and the later one wins: the
    // centre text is "second" and its position is that of entry 2. In "2#x#p1$p2#night" the first
    // part is effShow, the two pages give a total of 3, and the last part picks the night
    // pictures. An empty text gives External a total of 0.
    EXPECT_EQ(Run(R"lua(
        local qte = Entered(DialogueUIHandleQTE(), 6, {QTECount = 3, UIKey = "Simple",
            QTE_type_0 = 3, QTE_text_0 = "first", QTE_type_1 = 0, QTE_type_2 = 3,
            QTE_text_2 = "second", QTE_option_2 = "pick"})
        qte:SetVector2("QTE_position_2", Vector2(4, 5))
        qte:SetInt("QTECount", 3)
        DialogueUIHandleQTE():OnEnter(qte)
        local effect = Entered(DialogueUIHandlerEffectBlack(), 8)
        local place = Entered(DialogueUIHandlerPlaceIntroduce(), 6)
        local external = Entered(DialogueUIHandlerExternal(), 7)
        return table.concat({Bools(qte, {"centerlabel", "observebtn", "advancebtn"}),
            qte:GetString("centertxt"), tostring(qte:GetVector2("centerpos").x),
            qte:GetString("MainTitle") .. "/" .. qte:GetString("SubTitle"),
            effect:GetInt("effShow"), effect:GetInt("Total"), effect:GetString("imgTop"),
            place:GetString("placename") .. "/" .. place:GetString("placename1"),
            external:GetInt("Total")}, " | ")
    )lua"),
              "110 | second | 4.0 | Main/Sub | 2 | 3 | "
              "assets/arts/ui/img/background/night/top.jpg | Main/Sub | 0");
}

TEST_F(DialogueUIHandlersTest, ProgressRefreshesOncePerAdvanceAndCompletesInTheSameRefresh) {
    // LastProgress starts at -1 so that progress 0 already counts as an advance. The second
    // refresh finds no change and stays silent. Progress 5 is cut to the total of 2, so the action
    // sees 2/2 once, with no call for the skipped 1, and LastProgress ends at 2.
    EXPECT_EQ(Run(R"lua(
        DialogueUIManager.customRefreshAction = function(id, step, t, d, p, total)
            Note(p .. "/" .. total)
        end
        local h = DialogueBaseUIHandler()
        local d = BindableObject.New()
        d:SetInt("LastProgress", -1); d:SetInt("Total", 2); d:SetInt("Progress", 0)
        h:Refresh(d); h:Refresh(d)
        d:SetInt("Progress", 5)
        h:Refresh(d); h:Refresh(d)
        return Log() .. " " .. d:GetInt("LastProgress")
    )lua"),
              "0/2, 2/2 2");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::DialogueTests
