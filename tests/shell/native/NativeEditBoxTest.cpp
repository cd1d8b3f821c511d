#include "tests/engine/canvas/CanvasTest.h"

#include "engine/canvas/EventData.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/reflect/Json.h"
#include "engine/script/LuaState.h"
#include "shell/native/NativeEditBox.h"
#include "shell/native/NativeEditBoxGlobalListener.h"
#include "shell/native/ShellNativeTypes.h"
#include "shell/native/VantorWebViewBridge.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kBox = NativeEditBox::NativeClass;
constexpr std::string_view kListener = NativeEditBoxGlobalListener::ObjectName;

class NativeEditBoxTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterShellNativeTypes();
        NativeBridge::Install(m_Bridge);
        m_Bridge->AllowNew(kBox);
        m_Bridge->Answer(kBox, "GetCaretPosition", 3);
        Log::SetOutput([this](LogType, std::string_view text) { m_Logged.emplace_back(text); });
        m_Canvas = OverlayCanvas();
    }
    void TearDown() override {
        NativeEditBoxGlobalListener::Reset();
        NativeBridge::Install(nullptr);
        Log::SetOutput(nullptr);
        CanvasTest::TearDown();
    }

    /// An input field with a label and a placeholder, and an edit box beside it.
    NativeEditBox* Field(const char* name, bool switchWithEditing = true) {
        Ref<GameObject> object = Element(name, m_Canvas->transform());
        RectOf(object.Get())->SetSizeDelta({200, 40});
        object->SetActive(false);
        m_Field = object->AddComponent<InputField>();
        m_Label = LabelIn(object->transform(), "label");
        m_Hint = LabelIn(object->transform(), "hint");
        m_Hint->SetText("Your name");
        m_Field->SetTextComponent(m_Label);
        m_Field->SetPlaceholder(m_Hint);
        m_Field->SetCharacterLimit(8);
        NativeEditBox* box = object->AddComponent<NativeEditBox>();
        box->switchBetweenNativeAndEngine = switchWithEditing;
        object->SetActive(true);
        return box;
    }

    Text* LabelIn(Transform* parent, const char* name) {
        Ref<GameObject> object = Element(name, parent);
        RectOf(object.Get())->SetAnchorMin({0, 0});
        RectOf(object.Get())->SetAnchorMax({1, 1});
        RectOf(object.Get())->SetSizeDelta({0, 0});
        return object->AddComponent<Text>();
    }

    std::vector<std::string> NativeMethods() const {
        std::vector<std::string> methods;
        for (const auto& call : m_Bridge->Calls()) {
            if (call.className == kBox) {
                methods.push_back(call.member);
            }
        }
        return methods;
    }

    void Routed(const std::string& box, const std::string& method, const std::string& parameter) {
        RecordingNativeBridge::SendMessage(
            std::string(kListener), "NativeBoxCall",
            Format(R"({{"objectName":"{}","methodName":"{}","parameter":{}}})", box, method,
                   Json::ToJson(parameter)));
    }

    Ref<RecordingNativeBridge> m_Bridge = MakeRef<RecordingNativeBridge>();
    std::vector<std::string> m_Logged;
    Canvas* m_Canvas = nullptr;
    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
    Text* m_Hint = nullptr;
};

TEST(NativeEditBoxFilter, DropsCharactersOutsideTheBasicPlaneAndCountsWideOnesTwice) {
    struct Row {
        const char* text;
        int limit;
        const char* kept;
    };
    for (const Row& row : std::vector<Row>{
             {"ab\u4f60\u597d\u5417", 3, "ab\u4f60\u597d"},
             {"hi \U0001F600 there", 0, "hi  there"},
             {"plain", 0, "plain"},
             {"plain", 5, "plain"},
             {"abcdefg", 3, "abcdef"},
             {"\u00e9\u0100", 1, "\u00e9"},
         }) {
        EXPECT_EQ(NativeEditBox::FilterText(row.text, row.limit), row.kept) << row.text;
    }
}

TEST_F(NativeEditBoxTest, TheListenerKeepsTheFirstBoxOfANameAndTheKeyboardHeight) {
    NativeEditBox* first = Field("first");
    Frame();
    EXPECT_FALSE(NativeEditBoxGlobalListener::AddNativeBox(first->boxName, nullptr) &&
                 NativeEditBoxGlobalListener::FindNativeBox(first->boxName) != first);
    EXPECT_FALSE(NativeEditBoxGlobalListener::AddNativeBox(first->boxName, first));
    EXPECT_EQ(NativeEditBoxGlobalListener::FindNativeBox(first->boxName), first);
    ASSERT_NE(GameObject::Find(kListener), nullptr);

    int changes = 0;
    NativeEditBoxGlobalListener::onKeyboardChange.Add([&] { ++changes; });
    Screen::NotifyResized(1080, 1920);
    RecordingNativeBridge::SendMessage(std::string(kListener), "FromNative_KeyboardChange", "0.4");
    Frame();
    EXPECT_FLOAT_EQ(NativeEditBox::KeyboardHeight(), 768.0f);
    RecordingNativeBridge::SendMessage(std::string(kListener), "FromNative_KeyboardChange", "");
    Frame();
    EXPECT_EQ(NativeEditBox::KeyboardHeight(), 0.0f);
    EXPECT_EQ(changes, 2);
}

TEST_F(NativeEditBoxTest, BadRoutedCallsAreLoggedAndUnknownBoxesDropped) {
    Field("name");
    Frame();
    struct Row {
        const char* json;
        const char* logged;
    };
    for (const Row& row : std::vector<Row>{
             {"", "NativeBoxCall param invalid : null"},
             {"null", "Get NativeCallMsg error"},
             {"{not json", "Parse NativeCallMsg Error ："},
             {R"({"methodName":"Android_DidEnd"})", "NativeCallMsg objectName invalid"},
             {R"({"objectName":"name1"})", "NativeCallMsg methodName invalid"},
             {R"({"objectName":"nobody","methodName":"Android_DidEnd"})", nullptr},
         }) {
        m_Logged.clear();
        RecordingNativeBridge::SendMessage(std::string(kListener), "NativeBoxCall", row.json);
        Frame();
        if (row.logged) {
            ASSERT_EQ(m_Logged.size(), 1u) << row.json;
            EXPECT_THAT(m_Logged[0], HasSubstr(row.logged));
        } else {
            EXPECT_TRUE(m_Logged.empty()) << m_Logged.front();
        }
    }
}

TEST_F(NativeEditBoxTest, AClickMakesTheNativeBoxWhichTakesOverUntilEditingEnds) {
    NativeEditBox* box = Field("name");
    Frame();
    EXPECT_FALSE(m_Field->interactable());
    EXPECT_FALSE(box->HasNativeBox()) << "made only while editing";
    EXPECT_EQ(box->characterLimit, 8) << "the field's limit moves to the box";
    EXPECT_EQ(m_Field->characterLimit(), 0);

    PointerEventData click;
    box->OnPointerClick(click);
    EXPECT_FALSE(box->HasNativeBox()) << "at the end of the frame";
    Frame();
    ASSERT_TRUE(box->HasNativeBox());
    std::vector<std::string> made = NativeMethods();
    made.resize(std::min<size_t>(made.size(), 15)); // A placement may follow, when the text hides.
    EXPECT_THAT(made,
                ElementsAre("new", "Init", "SetPlacement", "SetFontSize", "SetFontColor",
                            "SetPlaceholder", "SetTextAlignment", "SetInputType", "SetKeyboardType",
                            "SetReturnButtonType", "SetAutocapitalizationType", "SetCharacterLimit",
                            "SetText", "SetAutoHideWhenLostFocus", "SetFocus"));
    EXPECT_EQ(m_Bridge->CallsTo(kBox, "Init").at(0).arguments.at(0).AsString(), box->boxName);
    EXPECT_EQ(NativeEditBoxGlobalListener::CurrentInputField(), m_Field);
    EXPECT_FALSE(m_Label->enabled());
    EXPECT_FALSE(m_Field->enabled());
    EXPECT_FALSE(m_Hint->gameObject()->activeSelf());
    // The field covers 200 x 40 in the middle of the 320 x 240 screen.
    auto placement = m_Bridge->CallsTo(kBox, "SetPlacement").at(0).arguments;
    EXPECT_NEAR(placement.at(0).AsNumber(), 60.0 / 320, 1e-4);
    EXPECT_NEAR(placement.at(1).AsNumber(), 1 - 140.0 / 240, 1e-4);
    EXPECT_NEAR(placement.at(2).AsNumber(), 260.0 / 320, 1e-4);
    EXPECT_NEAR(placement.at(3).AsNumber(), 1 - 100.0 / 240, 1e-4);
    EXPECT_EQ(box->CaretPosition(), 3);

    std::vector<std::string> heard;
    box->OnTextChanged.Add([&](std::string text, int caret) {
        heard.push_back(Format("changed:{}:{}", text, caret));
    });
    box->OnSubmit.Add([&](std::string text) { heard.push_back("submit:" + text); });
    box->OnDidEnd.Add([&] { heard.push_back("end:" + m_Field->text()); });
    Routed(box->boxName, "Android_TextChanged", R"({"text":"Mina","caretPos":4})");
    Routed(box->boxName, "Android_SubmitPressed", "Mina!");
    Routed(box->boxName, "Android_DidEnd", "Mina!!");
    Frame();
    EXPECT_THAT(heard, ElementsAre("changed:Mina:4", "submit:Mina!", "end:Mina!!"));
    EXPECT_FALSE(box->HasNativeBox());
    EXPECT_EQ(m_Bridge->CountOf(kBox, "Destroy"), 1u);
    EXPECT_EQ(m_Bridge->LiveObjects(), 0u);
    EXPECT_TRUE(m_Label->enabled());
    EXPECT_TRUE(m_Field->enabled());
    EXPECT_TRUE(m_Hint->gameObject()->activeSelf());
    EXPECT_THROW(box->CaretPosition(), InvalidOperationError);
}

TEST_F(NativeEditBoxTest, WithoutSwitchingTheBoxLivesWhileEnabledAndFollowsItsObject) {
    NativeEditBox* box = Field("name", false);
    Frame();
    ASSERT_TRUE(box->HasNativeBox()) << "made when enabled";
    EXPECT_EQ(m_Bridge->CountOf(kBox, "SetFocus"), 0u);
    Routed(box->boxName, "Android_TapOutside", "");
    Frame();
    EXPECT_TRUE(box->HasNativeBox()) << "a tap outside does not end it";

    size_t placed = m_Bridge->CountOf(kBox, "SetPlacement");
    for (int frame = 0; frame < 3; ++frame) {
        box->transform()->SetPosition(box->transform()->position() + Vector3(5, 0, 0));
        box->OnRectTransformDimensionsChange();
        box->OnRectTransformDimensionsChange();
        Frame();
    }
    EXPECT_LE(m_Bridge->CountOf(kBox, "SetPlacement") - placed, 3u + 1u);
    EXPECT_GE(m_Bridge->CountOf(kBox, "SetPlacement") - placed, 3u);

    box->SetEnabled(false);
    EXPECT_FALSE(box->HasNativeBox());
    EXPECT_EQ(m_Bridge->LiveObjects(), 0u);
    std::string name = box->boxName;
    Object::Destroy(box->gameObject());
    Frame();
    EXPECT_EQ(NativeEditBoxGlobalListener::FindNativeBox(name), nullptr);
}

TEST_F(NativeEditBoxTest, FocusSelectsAllForThreeFrames) {
    NativeEditBox* box = Field("name", false);
    box->selectAllOnFocus = true;
    Frame();
    box->SetText("\u4f60\U0001F600");
    Routed(box->boxName, "Android_GotFocus", "");
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    auto selections = m_Bridge->CallsTo(kBox, "SelectRange");
    ASSERT_EQ(selections.size(), 6u);
    EXPECT_THAT(selections.back().arguments, ElementsAre(NativeValue(0), NativeValue(3)))
        << "the length counts UTF-16 units";
}

TEST_F(NativeEditBoxTest, ScriptsSetFilteredTextAndAWrongCallIsAnError) {
    NativeEditBox* box = Field("name");
    Frame();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("box", box);
    lua.Run("box.CharacterLimit = 3\n"
            "box.text = 'ab\u4f60\u597d\u5417'\n"
            "assert(box.text == 'ab\u4f60\u597d', box.text)\n"
            "assert(box:GetCharacterLimit() == 3)\n"
            "assert(NativeEditBox.IsKeyboardSupported)\n"
            "assert(not pcall(function() return box.CaretPosition end))\n"
            "assert(box.inputField ~= nil)\n"
            "assert(VantorWebViewBridge.getVantorWebViewBridge_JS():find('__bridge_loaded__'))",
            "test");
    lua.Close();
}

TEST_F(NativeEditBoxTest, WithoutAnInputFieldTheBoxFailsAtCreation) {
    Ref<GameObject> object = Element("bare", m_Canvas->transform());
    object->AddComponent<NativeEditBox>();
    Frame();
    EXPECT_THAT(testing::PrintToString(m_Logged), HasSubstr("has no input field"));
}

TEST(VantorWebViewBridge, TheScriptKeepsAnEarlierBridgeAndSignalsReadiness) {
    std::string script = VantorWebViewBridge::getVantorWebViewBridge_JS();
    EXPECT_THAT(script, HasSubstr("if (window.VantorJavaScriptBridge) {\n        return;"));
    EXPECT_THAT(script, HasSubstr("'vantorwebview://' + message"));
    EXPECT_THAT(script, HasSubstr("window.onVantorBridgeReady(window.VantorJavaScriptBridge)"));
    EXPECT_LT(script.find("VantorJavaScriptBridge = {"), script.find("send('__bridge_loaded__')"));
}

} // namespace
} // namespace Vantor
