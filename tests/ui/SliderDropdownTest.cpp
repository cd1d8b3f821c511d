/*
 * Checks sliders, scrollbars and dropdowns both by direct calls and with queued touches that
 * travel through the input source, the event system and the raycaster to the control. SetUp
 * connects that chain and prepares a plain sprite for the images. Dropdown tests build their
 * object from one JSON text through LoadDropdown, which fills in the component type and extra
 * fields. Middle turns an object into the point to touch, and Tap performs the touch.
 */
#include "UITest.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "engine/text/Font.h"
#include "ui/UIControls.h"
#include "ui/UIImage.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A dropdown of three options, 160 x 30 above the screen's middle, whose hidden template
/// holds its items under "Viewport/Content".
constexpr const char* kDropdown = R"({
    "$type": "GameObject", "name": "Dropdown",
    "components": [
        {"$type": "RectTransform", "sizeDelta": [160, 30], "anchoredPosition": [0, 60]},
        {"$type": "Image", "$id": 1},
        {"$type": "%s", "targetGraphic": {"$ref": 1}, "template": {"$ref": 2},
         "captionText": {"$ref": 3}, "itemText": {"$ref": 4}, "alphaFadeSpeed": 0.01,
         "options": [{"text": "Mina"}, {"text": "Leo"}, {"text": "Ada"}], "value": 1 %s}
    ],
    "children": [
        {"$type": "GameObject", "name": "Label", "components": [
            {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
            {"$type": "Text", "$id": 3, "fontSize": 18}]},
        {"$type": "GameObject", "name": "Template", "active": false, "components": [
            {"$type": "RectTransform", "$id": 2, "anchorMin": [0, 0], "anchorMax": [1, 0],
             "pivot": [0.5, 1], "sizeDelta": [0, 150], "anchoredPosition": [0, 2]},
            {"$type": "Image", "color": [0.5, 0.5, 0.5, 1]}],
         "children": [{"$type": "GameObject", "name": "Viewport", "components": [
            {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
          "children": [
            {"$type": "GameObject", "name": "Content", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                 "pivot": [0.5, 1], "sizeDelta": [0, 28]}],
             "children": [
                {"$type": "GameObject", "name": "Item", "components": [
                    {"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                     "sizeDelta": [-8, 20]},
                    {"$type": "Image", "$id": 5},
                    {"$type": "Toggle", "targetGraphic": {"$ref": 5}, "toggleTransition": 0}],
                 "children": [
                    {"$type": "GameObject", "name": "Item Label", "components": [
                        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                        {"$type": "Text", "$id": 4, "fontSize": 18, "raycastTarget": false}]}
                 ]}
             ]}
         ]}]}
    ]
})";

class SliderDropdownTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        canvas = OverlayCanvas();
        // Without a raycaster on the canvas the touches would find no control to hit.
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        m_Texture->SetPixels(std::vector<Color>(16, Color::white));
        m_Texture->Apply(false, false);
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    }

    void TearDown() override {
        // Input holds a pointer to m_Input, a member of this fixture, so it must let go of it
        // before the fixture is destroyed.
        Input::SetSource(nullptr);
        Input::Reset();
        UITest::TearDown();
    }

    // Press and release lie in separate frames, so the input module handles the one before it sees
    // the other. Both use touch id 1 and the same point, which makes them a click and not a drag.
    void Tap(Vector2 at) {
        m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 1, at));
        Frame();
        m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 1, at));
        Frame();
    }

    UIImage* ImageOn(GameObject* object) {
        auto* image = object->AddComponent<UIImage>();
        image->SetSprite(m_Sprite.Get());
        return image;
    }

    template <class T>
    T* LoadDropdown(const char* type, const char* extra = "") {
        std::string json = kDropdown;
        // The first search finds the placeholder for the type. Once that is replaced, the same
        // search finds the second one, behind the value, so the order of these two lines matters.
        // A non-empty extra has to start with a comma, because it follows a finished field.
        json.replace(json.find("%s"), 2, type);
        json.replace(json.find("%s"), 2, extra);
        m_Dropdown = ObjectJson::Load<GameObject>(json, "dropdown.json");
        m_Dropdown->transform()->SetParent(canvas->transform(), false);
        std::vector<Component*> texts;
        // The template is inactive, so the search must include inactive objects. Otherwise the
        // item label would be left without a font, since the JSON names none.
        m_Dropdown->GetComponentsInChildren(TypeOf<Vantor::Text>(), true, texts);
        for (Component* text : texts) {
            static_cast<Vantor::Text*>(text)->SetFont(Font::GetDefault());
        }
        Frame();
        return m_Dropdown->GetComponent<T>();
    }

    /// The screen point at the middle of an object's rectangle.
    static Vector2 Middle(Transform* object) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre. The cast is
        // unchecked: the object must have a RectTransform.
        auto corners = static_cast<RectTransform*>(object)->WorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }

    Canvas* canvas = nullptr;
    QueuedInputSource m_Input;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
    Ref<GameObject> m_Dropdown;
};

TEST_F(SliderDropdownTest, AWholeNumberSliderCanBeKeptOffItsMinimum) {
    Ref<GameObject> object = Element("Slider", canvas->transform());
    RectOf(object.Get())->SetSizeDelta({200, 20});
    Ref<GameObject> fill = Element("Fill", object->transform());
    UIImage* fillImage = ImageOn(fill.Get());
    Ref<GameObject> back = Element("Back", object->transform());
    UIImage* backImage = ImageOn(back.Get());
    auto* slider = object->AddComponent<UISlider>();
    slider->SetFillRect(RectOf(fill.Get()));
    slider->backGround = backImage;
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // With whole numbers and a minimum of 0, keeping the slider off its minimum makes 1 the lowest
    // value it can take, so SetValue(0) ends at 1.
    slider->ReachMinValue = false;
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float value) { heard.push_back(value); });
    slider->SetValue(5);
    slider->SetValue(0);
    EXPECT_EQ(slider->value(), 1.0f);
    // A drag to the far left stops there too.
    Vector2 left = Middle(object->transform()) - Vector2(99, 0);
    // The slider is 200 wide, so 99 left of the middle is 1 unit inside its left edge. That is
    // about 0.05 on the scale of 0 to 10 and rounds to 0, which again becomes 1. As the value was
    // 1 already, no third report follows.
    m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 1, left));
    Frame();
    m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 1, left));
    Frame();
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_THAT(heard, ElementsAre(5.0f, 1.0f));

    // Disabling stops interaction and greys the images in one call. Neither image was set as the
    // target graphic: the slider reaches them through its fill rectangle and its backGround field.
    slider->SetDisable(true);
    EXPECT_FALSE(slider->interactable());
    EXPECT_TRUE(fillImage->Gray());
    EXPECT_TRUE(backImage->Gray());
    slider->SetDisable(false);
    EXPECT_FALSE(fillImage->Gray());
    EXPECT_TRUE(slider->interactable());
}

TEST_F(SliderDropdownTest, ADisabledScrollbarIsGrayAndTakesNoDrag) {
    Ref<GameObject> object = Element("Scrollbar", canvas->transform());
    RectOf(object.Get())->SetSizeDelta({200, 20});
    UIImage* track = ImageOn(object.Get());
    Ref<GameObject> handle = Element("Handle", object->transform());
    UIImage* handleImage = ImageOn(handle.Get());
    auto* bar = object->AddComponent<UIScrollbar>();
    bar->SetTargetGraphic(track);
    bar->SetHandleRect(RectOf(handle.Get()));
    bar->SetDisable(true);
    EXPECT_TRUE(handleImage->Gray());
    EXPECT_TRUE(track->Gray());
    float before = bar->value();
    // 90 right of the middle is still inside the 200-wide track. The value therefore stays because
    // the bar is disabled, not because the touch missed it.
    Tap(Middle(object->transform()) + Vector2(90, 0));
    EXPECT_EQ(bar->value(), before);
    bar->SetScrollbarStatusEditor();
    EXPECT_TRUE(handleImage->Gray()) << "the stored state applies again";
}

TEST_F(SliderDropdownTest, ScriptsAddDropdownOptions) {
    auto* dropdown = LoadDropdown<UIDropdown>("UIDropdown");
    LuaState lua;
    lua.Create();
    lua.SetGlobal("dropdown", dropdown);
    // The stored dropdown has three options with index 1 selected. The script adds two, so index 4
    // is the last of five, and setting the value from the script must refresh the caption too. The
    // leading equals sign makes Lua show the chunk name as written in its messages.
    lua.Run("dropdown:AddOptions({'Kim', 'Jo'}) dropdown.value = 4", "=options");
    ASSERT_EQ(dropdown->options().size(), 5u);
    EXPECT_EQ(dropdown->options()[4].text, "Jo");
    EXPECT_EQ(dropdown->captionText()->text(), "Jo");
    // The stored JSON has no sound name, so this is the component's default.
    EXPECT_EQ(dropdown->SFXOnClick, "UI_Click_Normal_014");
    lua.Close();
}

TEST_F(SliderDropdownTest, ChoosingTheSelectedItemAgainRaisesOnlyWhenAskedTo) {
    // The first round stores the flag as true and the second leaves it out, which covers the
    // default.
    for (bool always : {true, false}) {
        auto* dropdown = LoadDropdown<Dropdown_override>(
            "Dropdown_override", always ? R"(, "m_AlwaysCallback": true)" : "");
        std::vector<int> heard;
        dropdown->onValueChanged.Add([&](int value) { heard.push_back(value); });
        Tap(Middle(dropdown->transform()));
        ASSERT_TRUE(dropdown->IsExpanded()) << always;
        // Opening makes a visible copy of the hidden template under this name, so the rest of the
        // path repeats the template's own children.
        Transform* content = dropdown->transform()->Find("Dropdown List/Viewport/Content");
        ASSERT_NE(content, nullptr);
        // Child 0 is the item pattern kept inside the copy, so option i is child i + 1: child 2 is
        // option 1, Leo, and child 3 is option 2, Ada.
        for (int i = 1; i < content->childCount(); ++i) {
            // The dropdown's value is 1, yet that item must not start checked either. A tap on it
            // then switches it on, and this change lets the dropdown notice that the selected item
            // was chosen again.
            EXPECT_FALSE(content->GetChild(i)->gameObject()->GetComponent<Toggle>()->isOn())
                << "every item starts unchecked";
        }
        Tap(Middle(content->GetChild(2))); // The selected item, index 1.
        EXPECT_EQ(heard, always ? std::vector<int>{1} : std::vector<int>{}) << always;
        // The closed list fades out before it is removed. Waiting keeps the second Find from
        // returning the old list, which has the same name, and the earlier content pointer is
        // fetched anew because it belonged to that list.
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        Tap(Middle(dropdown->transform()));
        content = dropdown->transform()->Find("Dropdown List/Viewport/Content");
        ASSERT_NE(content, nullptr);
        Tap(Middle(content->GetChild(3)));
        EXPECT_EQ(dropdown->value(), 2);
        EXPECT_EQ(heard.back(), 2);
        // A real change of value is reported in both modes, so one entry is added to the earlier
        // result: 1 + 1 with the flag, 0 + 1 without it.
        EXPECT_EQ(heard.size(), always ? 2u : 1u);
        // The next round loads its own dropdown at the same place, so this one has to go first.
        // The frames that follow let anything left over from it run, so that errors would show in
        // the final check.
        Object::DestroyImmediate(m_Dropdown.Get());
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
