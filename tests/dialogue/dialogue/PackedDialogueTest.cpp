// A dialogue over packed content: the profile in the basic Lua bundle, the dialogue file, the
// NPC tables and the interface templates loaded at once through the resource manager, and the
// game's scripts standing in for the interface: they type the line out, tap, answer and skip.

#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/RenderTexture.h"
#include "support/gfx/DrawingTest.h"
#include "tests/stage/StagePackedFixture.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::ResourceTests {
namespace {

using DovuDurizuvizu::DialogueDatabase;
using DovuDurizuvizu::DialogueUIManager;

/// One dialogue clip of the talk timeline.
std::string ClipJson(double start, int step, const std::string& fields) {
    return Format(R"({{"type": "TimelineClip", "start": {}, "duration": 1,
        "clipAsset": {{"type": "DialoguePlayableAsset", "step": {}{}}}}})",
                  start, step, fields.empty() ? "" : ", " + fields);
}

/// Draws what the dialogue's interface camera sees and writes it as build/pictures/<name>.png,
/// for people to look at.
void SavePicture(const std::string& name) {
    Camera* camera = nullptr;
    for (Camera* each : Camera::allCameras()) {
        if (each->gameObject()->name == "Dialogue UI Camera") {
            camera = each;
        }
    }
    ASSERT_NE(camera, nullptr);
    auto target = MakeRef<RenderTexture>(270, 480, 24);
    camera->SetTargetTexture(target.Get());
    camera->Render();
    camera->SetTargetTexture(nullptr);
    RgbaImage image;
    image.width = target->width();
    image.height = target->height();
    std::vector<Color> pixels = target->ReadPixels(0, 0, image.width, image.height);
    for (const Color& pixel : pixels) {
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            image.pixels.push_back(static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f));
        }
    }
    std::error_code error;
    fs::path folder =
        fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "pictures";
    fs::create_directories(folder);
    std::vector<uint8_t> png = EncodePng(image);
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class PackedDialogueTest : public StagePackedTest {
protected:
    void SetUp() override {
        StagePackedTest::SetUp();
        RegisterDialogueTypes();
        const fs::path game = root / "source/assets/game";
        WriteText(game / "luabasic/configs/dialog/dialogueprofile.asset.json",
                  R"({"type": "DialogueProfile",
            "m_Items": [
                {"type": "Default", "path": "Assets/Game/UI/Dialogue/Line.template",
                 "handler": {"type": "DialogueUIHandlerDefault"}},
                {"type": "SelectOption", "path": "Assets/Game/UI/Dialogue/Line.template",
                 "handler": {"type": "DialogueUIHandlerSelectOption"}},
                {"type": "CutBlack", "path": "Assets/Game/UI/Dialogue/Black.template",
                 "handler": {"type": "DialogueUIHandlerCutBlack"}}],
            "m_RoleDefines": [{"roleID": "female",
                               "roleRTPrefabPath": "Assets/Game/UI/Dialogue/RoleRT.template"}],
            "expressAnimations": [{"id": 0, "animation": "idle"},
                                  {"id": 2, "animation": "smile"}]})");
        WriteText(game / "data/json/ungenlua/drama/talk.json", R"([
            {"key_step": 1, "dialog_show_person": "0", "npc_name": "Rin", "expression": 2,
             "dialogue_content": "Hello {0}, welcome home."},
            {"key_step": 2, "dialogue_content": "Where now?", "next_id": "10,11"},
            {"key_step": 10, "step_title": "Garden", "dialog_show_person": "7", "npc_id": 7,
             "npc_name": "Gardener", "dialogue_content": "The roses are out."},
            {"key_step": 11, "step_title": "Attic", "cond": "key", "dialogue_content": "Dust."},
            {"key_step": 6, "dialog_show_person": "7", "npc_id": 7, "dialogue_content": "Go on."},
            {"key_step": 7, "dialogue_content": "Stay?", "next_id": "8"},
            {"key_step": 8, "step_title": "Yes", "dialogue_content": "Good night."}])");
        WriteText(game / "data/json/npcRes.json",
                  R"([{"key_id": 7, "pic_id": "p7", "model": "gardener"}])");
        WriteText(game / "data/json/npcDefine.json",
                  R"([{"key_npc_id": 7, "name": "Gardener", "title": "keeper",
                       "english_name": "Gardener", "dubber": "A"},
                      {"key_npc_id": 8, "name": ""}])");
        WriteText(game / "ui/dialogue/line.template.json",
                  R"({"type": "GameObject", "name": "Line", "layer": 5,
            "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.3],
                 "sizeDelta": [0, 0]},
                {"type": "BindableComponent"},
                {"type": "Image", "color": [0.1, 0.12, 0.3, 1]}],
            "children": [
                {"type": "GameObject", "name": "Content", "layer": 5, "components": [
                    {"type": "RectTransform", "anchorMin": [0.05, 0.1], "anchorMax": [0.62, 0.9],
                     "sizeDelta": [0, 0]},
                    {"type": "Text", "color": [1, 1, 1, 1], "fontSize": 64}]},
                {"type": "GameObject", "name": "Portrait", "layer": 5, "components": [
                    {"type": "RectTransform", "anchorMin": [0.66, 0.08], "anchorMax": [0.96, 0.92],
                     "sizeDelta": [0, 0]},
                    {"type": "RawImage"}]}]})");
        WriteText(game / "ui/dialogue/black.template.json", R"({"type": "GameObject",
            "name": "Black", "components": [{"type": "RectTransform"},
                {"type": "BindableComponent"}]})");
        WriteText(game / "ui/dialogue/rolert.template.json", R"({"type": "GameObject",
            "name": "RoleRT", "components": [{"type": "BindableComponent"},
                {"type": "Camera", "clearFlags": "SolidColor",
                 "backgroundColor": [0.85, 0.75, 0.55, 1], "orthographic": true,
                 "orthographicSize": 1}]})");
        std::string clips =
            ClipJson(0, 1, R"("timeControl": "Wait")") + "," +
            ClipJson(1, 2,
                     R"("uiType": "SelectOption",
                                        "selectOptionClips": ["opt_10", "opt_11"])") +
            "," + ClipJson(2, 10, R"("timeControl": "Wait")") + "," + ClipJson(3, 11, "") + "," +
            ClipJson(4, 4, R"("uiType": "Custom", "timeControl": "Wait")") + "," +
            ClipJson(5, 6, "") + "," + ClipJson(8, 7, R"("uiType": "SelectOption")") + "," +
            ClipJson(9, 8, "");
        WriteText(game / "timelines/talk.template.json",
                  R"({"type": "GameObject", "name": "Talk",
            "components": [{"type": "PlayableDirector", "playOnAwake": false,
              "playableAsset": {"type": "TimelineAsset", "name": "talk", "tracks": [
                {"type": "DialoguePlayableTrack", "name": "talk", "clips": [)" +
                      clips + R"(]},
                {"type": "DialogueSelectOptionTrack", "name": "options", "clips": [
                  {"type": "TimelineClip", "start": 2, "duration": 1,
                   "clipAsset": {"type": "DialogueSelectOptionAsset", "key": "10",
                                 "gotoTimeFrame": 120}}]},
                {"type": "ActivationTrack", "name": "Lamp", "clips": [
                  {"type": "TimelineClip", "start": 0, "duration": 12,
                   "clipAsset": {"type": "ActivationPlayableAsset"}}]}]}}]})");
        // Two black cuts in a row share one template instance.
        WriteText(game / "timelines/cuts.template.json",
                  R"({"type": "GameObject", "name": "Cuts",
            "components": [{"type": "PlayableDirector", "playOnAwake": false,
              "playableAsset": {"type": "TimelineAsset", "name": "cuts", "tracks": [
                {"type": "DialoguePlayableTrack", "name": "talk", "stayOnLastClip": false,
                 "clips": [)" +
                      ClipJson(0, 20, R"("uiType": "CutBlack")") + "," +
                      ClipJson(1, 21, R"("uiType": "CutBlack")") + R"(]},
                {"type": "ActivationTrack", "name": "Lamp", "clips": [
                  {"type": "TimelineClip", "start": 0, "duration": 4,
                   "clipAsset": {"type": "ActivationPlayableAsset"}}]}]}}]})");
        packed = Pack(root / "source", "3");
        Serve(packed.server);
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        settings.width = 270;
        settings.height = 480;
        Display::Configure(settings);
        Graphics::Install();
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot((fs::path(source) / "resources").string());
        }
        StartContent();
        InitTimelineCorePlayables();
        InstallDialoguePlaybackServices();
        // From here on frames are stepped by hand: a tenth of a second each.
        Clock::Set(&m_Clock);
        lua.Close(); // Opened again to see the dialogue types.
        lua.Create();
    }
    void TearDown() override {
        DialogueUIManager::ClearCustomUIHandlers();
        DialogueDatabase::RefreshProfile();
        PlayableManager::Clear();
        EventPlayManager::Clear();
        StagePackedTest::TearDown();
        Clock::Set(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.1);
            Engine::Step();
            Run("if Type then Type() end");
        }
    }

    ManualClock m_Clock;
};

TEST_F(PackedDialogueTest, ALineTypesOutHoldsUntilATapAndTheAnswerSkipAndStopFollow) {
    VANTOR_NEED_DRAWING();
    Run(R"lua(
        log = {}
        function Note(text) log[#log + 1] = text end
        function Log() local text = table.concat(log, ", "); log = {}; return text end
        DialogueUIManager.roleName = "Mia"
        DialogueUIManager.customEnterAction = function(id, step) Note("enter " .. step) end
        DialogueUIManager.customOptionCondAction = function(id, step, cond, text, result)
            result:SetBool("unlock", false); result:SetString("text", text .. " (locked)")
        end
        -- A script serves the custom step: it completes once a frame has seen it.
        DialogueUIManager.RegisterCustomUIHandle(DialoguePlayableBehaviour.UIType.Custom,
            function(data) Note("custom " .. data:GetInt("Step")); custom = data
                           DialogueUIManager.EnterTimeControl(data) end,
            function(data, step) Note("custom done") end)
        -- The role that a role preload item would place.
        role = Primitives.CreatePrimitive(PrimitiveType.Cube)
        role.transform.eulerAngles = Vector3(30, 45, 0)
        role:GetComponent(MeshRenderer).material = Material(Shader.Find("Vantor/Unlit"))
        DialogueUIManager.current.roleInstance = role
        portrait = RenderTexture(128, 128, 16)
        -- The interface's script: the line types out, a character a frame, and the role's
        -- render texture shows the speaker beside it.
        typed, typedStep = 0, -1
        function Type()
            local d = DialogueUIManager.GetCurrentData()
            if custom ~= nil then custom:SetInt("Progress", 1); custom = nil end
            if d == nil then return end
            local go = BindableObjectManager.QueryGameObjectByData(d)
            if go == nil then return end
            if typedStep ~= d:GetInt("Step") then typed, typedStep = 0, d:GetInt("Step") end
            local content = d:GetString("Content")
            if d:GetInt("UIType") == 4 then content = d:GetString("txtquestion") end
            if typed < #content then typed = typed + 1 end
            local text = go.transform:Find("Content").gameObject:GetComponent(Text)
            text.font = Font.GetDefault()
            text.text = string.sub(content, 1, typed)
            local rt = DialogueUIManager.current.roleRTInstance
            local image = go.transform:Find("Portrait").gameObject:GetComponent(RawImage)
            image.enabled = rt ~= nil and rt.activeSelf
            if rt ~= nil then
                local source = DialogueUIManager.current:GetRoleRTInstanceData():GetGameObject("Source")
                source.transform.position = rt.transform.position + Vector3(0, 0, 4)
                rt:GetComponent(Camera).targetTexture = portrait
                image.texture = portrait
            end
        end
        id = PlayableManager.Play("Assets/Game/Timelines/Talk.template", false)
        function Time() return string.format("%.2f", PlayableManager.GetTime(id)) end
        function Data() return DialogueUIManager.GetCurrentData() end
    )lua");
    ASSERT_TRUE(RunUntilLua("PlayableManager.IsPlaying(id)"));
    Frames(40);
    // The main role's line: typed out in full, the director held inside its clip.
    EXPECT_EQ(Run(R"lua(
        local d = Data()
        local text = BindableObjectManager.QueryGameObjectByData(d).transform:Find("Content")
        local rt = DialogueUIManager.current:GetRoleRTInstanceData()
        return table.concat({Log(), text.gameObject:GetComponent(Text).text,
            tostring(d:GetBool("Role")), d:GetString("Name"), rt:GetString("state"),
            rt:GetString("action"), tostring(rt:GetGameObject("Source") == role),
            tostring(PlayableManager.GetInstanceFromID(id).subPaused)}, " | ")
    )lua"),
              "enter 1 | Hello Mia, welcome home. | true | Rin | idle | smile | true | true");
    EXPECT_LT(std::stod(Run("return Time()")), 1.0);
    SavePicture("dialogue-line");

    // A tap releases the line: the question comes, with its second answer locked.
    Run("Data():SetInt('Progress', 1)");
    Frames(3);
    EXPECT_EQ(Run(R"lua(
        local d = Data()
        return table.concat({Log(), d:GetString("txtanswer1"), d:GetString("txtanswer2"),
            tostring(d:GetBool("answer_unlock_2"))}, " | ")
    )lua"),
              "enter 2 | Garden | Attic (locked) | false");
    SavePicture("dialogue-question");

    // The first answer: its span plays, then the option's goto frame passes the other answer.
    Run("Data():SetInt('answerindex', 0); Data():SetInt('Progress', 1)");
    Frames(3);
    EXPECT_EQ(Run("return Log() .. ' | ' .. Data():GetString('Name') .. ' ' .. "
                  "tostring(DialogueUIManager.current:GetStepRoleGameObject(DialogueDatabase."
                  "GetStep(10)))"),
              "enter 10 | Gardener nil");
    Run("Data():SetInt('Progress', 1)");
    Frames(4);
    // The other answer's clip starts where the first one ends, so it is entered for the frame in
    // which the option's goto frame is reached; the script serves the custom step.
    EXPECT_EQ(Run("return Log()"), "enter 11, custom 4, enter 4, custom done, enter 6");

    // Skipping from a plain line stops at the next question.
    EXPECT_EQ(Run("return tostring(PlayableManager.Skip(id)) .. ' ' .. Time()"), "true 8.00");
    Frames(2);
    EXPECT_EQ(Run("return Log() .. ' ' .. Data():GetString('txtquestion')"), "enter 7 Stay?");

    // Stopping clears everything: the interface, the role texture, the director and the steps.
    Run("PlayableManager.Stop(id)");
    Frames(3);
    EXPECT_EQ(Run(R"lua(
        local m = DialogueUIManager.current
        return table.concat({tostring(m.hasStarted), tostring(Data()), tostring(m.roleRTInstance),
            tostring(DialogueDatabase.dialogue.empty), tostring(m:GetDialgue("1")),
            m.delayToCloseInstances.Count, tostring(GameObject.Find("Line"))}, " ")
    )lua"),
              "false nil nil true nil 0 nil");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PackedDialogueTest, ABlackCutThatReusesTheInstanceOfADeferredOneStaysShown) {
    Run(R"lua(
        log = {}
        DialogueUIManager.customExitAction = function(id, step) log[#log + 1] = "closed " .. step end
        id = PlayableManager.Play("Assets/Game/Timelines/Cuts.template", false)
    )lua");
    ASSERT_TRUE(RunUntilLua("PlayableManager.IsPlaying(id)"));
    Frames(17);
    // The first cut's deferred close runs, with its exit hook, before its instance is reused, so
    // the second cut's entry does not hide what it has just shown.
    EXPECT_EQ(Run(R"lua(
        local d = DialogueUIManager.GetCurrentData()
        local go = BindableObjectManager.QueryGameObjectByData(d)
        return table.concat({table.concat(log, ","), d:GetInt("Step"), tostring(go.activeSelf),
            tostring(d:GetBool("activebg")), DialogueUIManager.current.delayToCloseInstances.Count},
            " ")
    )lua"),
              "closed 20 21 true true 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
