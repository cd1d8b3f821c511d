// A packed dialogue whose interface template is wired by binding components alone: its text
// types each line out at the step's pace, a tap on the panel shows the rest of the line and a
// second tap ends it, which releases the director. Scripts only answer, skip and stop.

#include "binding/components/BindingComponentTypes.h"
#include "binding/components/StringListeners.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "tests/dialogue/dialogue/PackedDialogueFixture.h"

namespace Vantor::ResourceTests {
namespace {

/// The panel is a button: a tap hurries the typewriter ("CloseTypeWriter"), whose end of line
/// ("LineOver") counts as the step's progress. Questions show without a typewriter.
constexpr const char* kTypedLine = R"({"$type": "GameObject", "name": "Line", "layer": 5,
    "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.3],
         "sizeDelta": [0, 0]},
        {"$type": "Canvas"}, {"$type": "GraphicRaycaster"},
        {"$type": "BindableComponent"},
        {"$type": "Image", "color": [0.1, 0.12, 0.3, 1]},
        {"$type": "Button"},
        {"$type": "TriggerEventOnButtonClick", "key": "CloseTypeWriter"},
        {"$type": "BindEventToSetIntValue", "key": "LineOver", "propName": "Progress",
         "value": 1}],
    "children": [
        {"$type": "GameObject", "name": "Content", "layer": 5, "components": [
            {"$type": "RectTransform", "anchorMin": [0.05, 0.1], "anchorMax": [0.62, 0.9],
             "sizeDelta": [0, 0]},
            {"$type": "Text", "color": [1, 1, 1, 1], "fontSize": 64, "raycastTarget": false},
            {"$type": "BindStringToText", "key": "Content", "typeWriter": true,
             "typeWriterSpeed": 0.05, "typeWriterWaitTime": 60,
             "typeWriterOverEvent": "LineOver"}]},
        {"$type": "GameObject", "name": "Question", "layer": 5, "components": [
            {"$type": "RectTransform", "anchorMin": [0.05, 0.1], "anchorMax": [0.62, 0.9],
             "sizeDelta": [0, 0]},
            {"$type": "Text", "color": [1, 0.9, 0.5, 1], "fontSize": 64, "raycastTarget": false},
            {"$type": "BindStringToText", "key": "txtquestion"}]},
        {"$type": "GameObject", "name": "Portrait", "layer": 5, "components": [
            {"$type": "RectTransform", "anchorMin": [0.66, 0.08], "anchorMax": [0.96, 0.92],
             "sizeDelta": [0, 0]},
            {"$type": "RawImage", "raycastTarget": false}]}]})";

class TypedDialogueTest : public PackedDialogueTest {
protected:
    void SetUp() override {
        PackedDialogueTest::SetUp();
        Input::Install();
        Input::SetSource(&m_Input);
        m_EventSystem = GameObject::Create("EventSystem");
        m_EventSystem->AddComponent<EventSystem>();
        m_EventSystem->AddComponent<StandaloneInputModule>();
    }
    void TearDown() override {
        m_EventSystem.Reset();
        Input::SetSource(nullptr);
        Input::Reset();
        PackedDialogueTest::TearDown();
    }
    void RegisterTypes() override {
        PackedDialogueTest::RegisterTypes();
        RegisterBindingComponentTypes();
    }
    std::string LineTemplate() const override { return kTypedLine; }

    /// A finger down and up on the panel, a frame each.
    void Tap() {
        const Vector2 panel(135, 60);
        m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 1, panel));
        Frames(1);
        m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 1, panel));
        Frames(1);
    }
    std::string Shown() { return Run("return Shown()"); }

    QueuedInputSource m_Input;
    Ref<GameObject> m_EventSystem;
};

TEST_F(TypedDialogueTest, ALineTypesOutHoldsUntilTappedAndTheAnswerSkipAndStopFollow) {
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
        -- The game's script: the role's render texture shows the speaker beside the line.
        function EachFrame()
            if custom ~= nil then custom:SetInt("Progress", 1); custom = nil end
            local d = DialogueUIManager.GetCurrentData()
            local go = d and BindableObjectManager.QueryGameObjectByData(d)
            if go == nil then return end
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
        function Shows(name)
            local go = BindableObjectManager.QueryGameObjectByData(Data())
            return go.transform:Find(name).gameObject:GetComponent(Text).text
        end
        -- The line as it shows, and whether the director is held.
        function Shown()
            return Shows("Content") .. " | " ..
                   tostring(PlayableManager.GetInstanceFromID(id).subPaused)
        end
    )lua");
    ASSERT_TRUE(RunUntilLua("PlayableManager.IsPlaying(id)"));
    // The line's panel loads in the background: wait for it in real time, with the clock held,
    // so that the frames below are all typing time however loaded the machine is.
    ASSERT_TRUE(RunUntilLua(
        "Data() ~= nil and BindableObjectManager.QueryGameObjectByData(Data()) ~= nil"));
    Frames(6);
    // The main role's line types out at a character each 0.05 s; the director is held inside
    // its clip meanwhile.
    const std::string line = "Hello Mia, welcome home.";
    std::string typed = Run("return Shows('Content')");
    EXPECT_GT(typed.size(), 4u);
    EXPECT_LT(typed.size(), line.size() / 2 + 6);
    EXPECT_EQ(line.substr(0, typed.size()), typed);
    EXPECT_EQ(Run("return tostring(PlayableManager.GetInstanceFromID(id).subPaused)"), "true");
    SavePicture("dialogue-line-typing");
    Frames(2);
    EXPECT_GT(Run("return Shows('Content')").size(), typed.size()) << "the line goes on typing";
    EXPECT_EQ(Run(R"lua(
        local d = Data()
        local rt = DialogueUIManager.current:GetRoleRTInstanceData()
        return table.concat({Log(), tostring(d:GetBool("Role")), d:GetString("Name"),
            string.format("%.1f", d:GetFloat("TypeWriteTime")), rt:GetString("state"),
            rt:GetString("action"), tostring(rt:GetGameObject("Source") == role)}, " | ")
    )lua"),
              "enter 1 | true | Rin | 1.0 | idle | smile | true");

    // A tap shows the whole line at once; the line stays, holding the director, until the next.
    Tap();
    EXPECT_EQ(Shown(), line + " | true");
    Frames(20);
    EXPECT_EQ(Shown(), line + " | true");
    EXPECT_LT(std::stod(Run("return Time()")), 1.0);
    SavePicture("dialogue-line");

    // The second tap ends the line: the question comes, with its second answer locked.
    Tap();
    Frames(2);
    EXPECT_EQ(Run(R"lua(
        local d = Data()
        return table.concat({Log(), Shows("Question"), Shows("Content"), d:GetString("txtanswer1"),
            d:GetString("txtanswer2"), tostring(d:GetBool("answer_unlock_2"))}, " | ")
    )lua"),
              "enter 2 | Where now? |  | Garden | Attic (locked) | false");
    SavePicture("dialogue-question");

    // The first answer: its span plays, then the option's goto frame passes the other answer.
    Run("Data():SetInt('answerindex', 0); Data():SetInt('Progress', 1)");
    Frames(3);
    EXPECT_EQ(Run("return Log() .. ' | ' .. Data():GetString('Name') .. ' ' .. "
                  "tostring(DialogueUIManager.current:GetStepRoleGameObject(DialogueDatabase."
                  "GetStep(10)))"),
              "enter 10 | Gardener nil");
    // The answer's line is tapped to its end before it has typed out.
    Tap();
    EXPECT_EQ(Run("return Shows('Content')"), "The roses are out.");
    Tap();
    Frames(2);
    // The other answer's clip starts where the first one ends, but the frame that reaches the
    // option's end shows its goto frame instead, so that answer is never entered; the script
    // serves the custom step.
    EXPECT_EQ(Run("return Log()"), "custom 4, enter 4, custom done, enter 6");

    // Skipping from a plain line stops at the next question.
    EXPECT_EQ(Run("return tostring(PlayableManager.Skip(id)) .. ' ' .. Time()"), "true 8.00");
    Frames(2);
    EXPECT_EQ(Run("return Log() .. ' ' .. Shows('Question')"), "enter 7 Stay?");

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

} // namespace
} // namespace Vantor::ResourceTests
