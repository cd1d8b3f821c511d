/*
 * Loads a dropdown from JSON onto the canvas and works it by touch, by key, by direct calls and
 * from Lua. Opening it makes a list of items from the hidden template and puts a blocker under the
 * root canvas; choosing an item sets the value, updates the caption, tells the listeners and
 * closes both. The tests check that path, and that it ends without logged errors when a listener
 * destroys part of the dropdown midway. The list fades, so Settle has to run before a closed list
 * is expected to be gone.
 */
#include "ControlsTest.h"

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "engine/text/Font.h"

namespace Vantor {
namespace {

/// A dropdown as a designer stores it: 160 x 30 above the screen's middle (x 80 to 240, y 165
/// to 195), a caption, and a hidden template below it whose item is a toggle with a check mark
/// and a label.
constexpr const char* Stored = R"({
    "$type": "GameObject", "name": "Dropdown",
    "components": [
        {"$type": "RectTransform", "sizeDelta": [160, 30], "anchoredPosition": [0, 60]},
        {"$type": "Image", "$id": 1, "color": [1, 1, 1, 1]},
        {"$type": "Dropdown", "targetGraphic": {"$ref": 1}, "template": {"$ref": 2},
         "captionText": {"$ref": 3}, "itemText": {"$ref": 4}, "alphaFadeSpeed": 0.1,
         "options": [{"text": "Mina"}, {"text": "Leo"}, {"text": "Ada"}], "value": 1}
    ],
    "children": [
        {"$type": "GameObject", "name": "Label", "components": [
            {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "sizeDelta": [-20, 0]},
            {"$type": "Text", "$id": 3, "color": [0, 0, 0, 1], "fontSize": 18}]},
        {"$type": "GameObject", "name": "Template", "active": false, "components": [
            {"$type": "RectTransform", "$id": 2, "anchorMin": [0, 0], "anchorMax": [1, 0],
             "pivot": [0.5, 1], "sizeDelta": [0, 150], "anchoredPosition": [0, 2]},
            {"$type": "Image", "color": [0.5, 0.5, 0.5, 1]}],
         "children": [
            {"$type": "GameObject", "name": "Content", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                 "pivot": [0.5, 1], "sizeDelta": [0, 28]}],
             "children": [
                {"$type": "GameObject", "name": "Item", "components": [
                    {"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                     "sizeDelta": [-8, 20]},
                    {"$type": "Toggle", "targetGraphic": {"$ref": 5}, "graphic": {"$ref": 6},
                     "toggleTransition": 0}],
                 "children": [
                    {"$type": "GameObject", "name": "Item Background", "components": [
                        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                         "sizeDelta": [0, 0]},
                        {"$type": "Image", "$id": 5, "color": [1, 1, 1, 1]}]},
                    {"$type": "GameObject", "name": "Item Checkmark", "components": [
                        {"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                         "sizeDelta": [12, 12], "anchoredPosition": [10, 0]},
                        {"$type": "Image", "$id": 6, "color": [0, 0.6, 0, 1],
                         "raycastTarget": false}]},
                    {"$type": "GameObject", "name": "Item Label", "components": [
                        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                         "sizeDelta": [-30, 0], "anchoredPosition": [10, 0]},
                        {"$type": "Text", "$id": 4, "color": [0, 0, 0, 1], "fontSize": 18,
                         "verticalOverflow": 1, "alignment": 3, "raycastTarget": false}]}
                 ]}
             ]}
         ]}
    ]
})";

class Dropdowns : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        Load();
    }

    /// The stored dropdown on the canvas, its value heard.
    void Load() {
        // Replaces m_Object and m_Dropdown, so a test that loads again destroys the former
        // dropdown first, or two would lie on the same spot.
        m_Object = ObjectJson::Load<GameObject>(Stored, "dropdown.json");
        ASSERT_TRUE(m_Object);
        m_Object->transform()->SetParent(m_Canvas->transform(), false);
        std::vector<Component*> texts;
        // The JSON names no font, so every text gets one here. The template is stored inactive, so
        // the search must take in inactive objects, or the labels of the list's items would be
        // left without.
        m_Object->GetComponentsInChildren(TypeOf<Text>(), true, texts);
        for (Component* text : texts) {
            static_cast<Text*>(text)->SetFont(Font::GetDefault());
        }
        m_Dropdown = m_Object->GetComponent<Dropdown>();
        // Added after loading, so the stored value is not heard, just later changes.
        m_Dropdown->onValueChanged.Add(
            [this](int value) { m_Heard.push_back("value:" + std::to_string(value)); });
        Frame();
    }

    std::string Caption() const { return m_Dropdown->captionText()->text(); }

    /// The open list's items, in order.
    std::vector<GameObject*> Items() const {
        // Empty while no list is open. The pointers are plain ones into the open list and must not
        // be used once that list is destroyed; opening again needs a fresh call.
        std::vector<GameObject*> items;
        GameObject* list = m_Dropdown->list();
        if (!list) {
            return items;
        }
        std::vector<Component*> found;
        list->GetComponentsInChildren(TypeOf<DropdownItem>(), false, found);
        for (Component* item : found) {
            items.push_back(item->gameObject());
        }
        return items;
    }

    /// The screen point at the middle of an object's rectangle.
    static Vector2 Middle(GameObject* object) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. The result can be
        // passed straight to Tap or Pixel.
        auto corners = static_cast<RectTransform*>(object->transform())->WorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }

    // Hides the Settle of Controls, which runs 12 frames, so calls in these tests get 15. It is
    // not virtual, so code in the base class would still get its own.
    void Settle() {
        for (int i = 0; i < 15; ++i) {
            Frame();
        }
    }

    // This Ref keeps the object at hand after it is destroyed, so a test can still ask whether it
    // is alive.
    Ref<GameObject> m_Object;
    Dropdown* m_Dropdown = nullptr;
};

TEST_F(Dropdowns, TheStoredOptionsAndValueShowOnTheCaption) {
    EXPECT_EQ(m_Dropdown->value(), 1);
    EXPECT_EQ(Caption(), "Leo");
    EXPECT_FLOAT_EQ(m_Dropdown->alphaFadeSpeed, 0.1f);
    m_Dropdown->SetValue(2);
    EXPECT_EQ(Caption(), "Ada");
    // The last index is 2, so 7 becomes 2, which is already the value, and no listener is called.
    m_Dropdown->SetValue(7);
    EXPECT_EQ(m_Dropdown->value(), 2) << "clamped to the options, and not raised again";
    m_Dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(Caption(), "Mina");
    m_Dropdown->AddOptions(std::vector<std::string>{"Kim", "Jo"});
    ASSERT_EQ(m_Dropdown->options().size(), 5u);
    EXPECT_EQ(m_Dropdown->options()[4].text, "Jo");
    // Clearing takes the value from 0 to 0 and empties the caption. The quiet set to 0 before it
    // was not reported either, so value:2 is heard alone.
    m_Dropdown->ClearOptions();
    EXPECT_EQ(m_Dropdown->value(), 0);
    EXPECT_EQ(Caption(), "");
    EXPECT_THAT(m_Heard, testing::ElementsAre("value:2"));
}

TEST_F(Dropdowns, AClickOpensTheListAndChoosingAnItemClosesIt) {
    VANTOR_NEED_DRAWING();
    Tap({160, 180});
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    GameObject* blocker = m_Canvas->transform()->Find("Blocker")
                              ? m_Canvas->transform()->Find("Blocker")->gameObject()
                              : nullptr;
    ASSERT_NE(blocker, nullptr) << "a blocker under the root canvas";
    std::vector<GameObject*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->name, "Item 0: Mina");
    EXPECT_EQ(items[2]->name, "Item 2: Ada");
    EXPECT_TRUE(items[1]->GetComponent<Toggle>()->isOn()) << "the chosen one is checked";
    EXPECT_FALSE(items[0]->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(m_System->currentSelectedGameObject(), items[1]) << "and selected";
    // The open list is a separate object made from the template, which itself stays hidden.
    EXPECT_FALSE(m_Dropdown->templateRect()->gameObject()->activeSelf());
    Settle();

    // Three 20-high items, four in from the content's edges: the list shrinks to 68.
    auto* list = static_cast<RectTransform*>(m_Dropdown->list()->transform());
    EXPECT_FLOAT_EQ(list->rect().height, 68);
    // The items are 20 high and y grows upwards, so from first to third is 2 * 20 = 40 down. The
    // dropdown's lower edge is at y 165.
    Vector2 first = Middle(items[0]);
    Vector2 last = Middle(items[2]);
    EXPECT_NEAR(first.y - last.y, 40, 0.01f) << "one under the other";
    EXPECT_LT(first.y, 165) << "below the dropdown";
    std::string picture = SavePicture("dropdown-open");
    EXPECT_TRUE(
        Near(Pixel(static_cast<int>(first.x) + 40, static_cast<int>(first.y)), Color::white))
        << picture;
    // The item is 152 wide and starts at x 84, and the mark's centre is 10 in from there, at x 94.
    Vector2 mark = Middle(items[1]->transform()->Find("Item Checkmark")->gameObject());
    EXPECT_TRUE(
        Near(Pixel(static_cast<int>(mark.x), static_cast<int>(mark.y)), Color(0, 0.6f, 0), 0.05f))
        << "the chosen item's check mark " << picture;
    Vector2 gap = Middle(items[0]->transform()->Find("Item Checkmark")->gameObject());
    EXPECT_TRUE(Near(Pixel(static_cast<int>(gap.x), static_cast<int>(gap.y)), Color::white))
        << "no mark on the others " << picture;

    // The blocker goes in the frames of the tap, while the list is still fading, so IsExpanded is
    // asked after Settle. The selection then returns to the dropdown, ready for the keys.
    Tap(last);
    EXPECT_EQ(m_Dropdown->value(), 2);
    EXPECT_EQ(Caption(), "Ada");
    EXPECT_EQ(m_Canvas->transform()->Find("Blocker"), nullptr) << "the blocker goes at once";
    Settle();
    EXPECT_FALSE(m_Dropdown->IsExpanded()) << "the list once it faded out";
    EXPECT_EQ(m_System->currentSelectedGameObject(), m_Object.Get());
    EXPECT_THAT(m_Heard, testing::ElementsAre("value:2"));
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

// A listener that destroys the dropdown when a choice is made ends the choice there.
TEST_F(Dropdowns, AListenerThatDestroysTheDropdownEndsTheChoice) {
    VANTOR_NEED_DRAWING();
    // Runs after the listener added in Load, in the middle of the choice. The dropdown must not
    // touch its caption, list or selection as if it were still alive once this returns.
    m_Dropdown->onValueChanged.Add([&](int) { Object::DestroyImmediate(m_Object.Get()); });
    Tap({160, 180});
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    std::vector<GameObject*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    Vector2 last = Middle(items[2]);
    Settle();
    Tap(last);
    Settle();
    EXPECT_TRUE(m_Object->IsDestroyed());
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

// A listener of the value may destroy the dropdown, its object, its open list, the item chosen
// or its caption, however the choice was made: the choice ends there, the list and its blocker
// go, and a dropdown still alive opens and chooses again.
TEST_F(Dropdowns, AListenerThatDestroysTheDropdownOrItsContentEndsTheChoice) {
    VANTOR_NEED_DRAWING();
    enum class Via { Click, Key, Script };
    enum class Victim { Dropdown, Object, List, Item, Caption };
    // Three ways to choose times five things to destroy make 15 rows. The trace prints both
    // numbers, so 1 3 means chosen by key with the item destroyed.
    for (Via via : {Via::Click, Via::Key, Via::Script}) {
        for (Victim victim :
             {Victim::Dropdown, Victim::Object, Victim::List, Victim::Item, Victim::Caption}) {
            SCOPED_TRACE(testing::Message() << int(via) << " " << int(victim));
            // The first row finds the dropdown from SetUp, later ones whatever the row before left
            // alive. Settle lets any remains go before a new one is loaded.
            if (m_Object->IsAlive()) {
                Object::DestroyImmediate(m_Object.Get());
            }
            Settle();
            Load();
            Tap({160, 180});
            ASSERT_TRUE(m_Dropdown->IsExpanded());
            std::vector<GameObject*> items = Items();
            ASSERT_EQ(items.size(), 3u);
            Settle();
            int struck = 0;
            // Turned off after the first choice, so the second one, which tests that the dropdown
            // still works, destroys nothing.
            bool armed = true;
            Ref<Dropdown> target(m_Dropdown);     // Held, to ask it afterwards.
            Ref<GameObject> list(target->list()); // Held, to ask it afterwards.
            m_Dropdown->onValueChanged.Add([&](int value) {
                if (!armed) {
                    return;
                }
                ++struck;
                switch (victim) {
                case Victim::Dropdown:
                    Object::DestroyImmediate(target.Get());
                    break;
                case Victim::Object:
                    Object::DestroyImmediate(m_Object.Get());
                    break;
                case Victim::List:
                    Object::DestroyImmediate(list.Get());
                    break;
                case Victim::Item:
                    // All three ways choose value 2, so this is the third item, the one just
                    // chosen.
                    Object::DestroyImmediate(items.at(static_cast<size_t>(value)));
                    break;
                case Victim::Caption:
                    Object::DestroyImmediate(target->captionText()->gameObject());
                    break;
                }
            });
            switch (via) {
            case Via::Click:
                Tap(Middle(items[2]));
                break;
            case Via::Key:
                // The open list has the item of value 1 selected, so one step down reaches the
                // third, as the click does.
                Key(KeyCode::DownArrow);
                Key(KeyCode::Return);
                break;
            case Via::Script: {
                LuaState lua;
                lua.Create();
                lua.SetGlobal("dropdown", target.Get());
                // Assigning from Lua has to reach the listener as a click does, which the count of
                // 1 below confirms.
                lua.Run("dropdown.value = 2", "dropdown");
                lua.Close();
                break;
            }
            }
            Settle();
            EXPECT_EQ(struck, 1);
            armed = false;
            // A click or key closes the list, so no blocker is left. A script just sets the value,
            // so list and blocker stay unless the dropdown, its object or the list was destroyed;
            // that leaves the item and caption rows.
            EXPECT_EQ(m_Canvas->transform()->Find("Blocker") != nullptr,
                      via == Via::Script && target->IsAlive() && victim != Victim::List)
                << "a choice by script leaves the list open, while it lives";
            // Closes what a script left open, so the next tap opens a new list instead of meeting
            // the blocker.
            if (target->IsAlive() && target->IsExpanded()) {
                target->Hide();
                Settle();
            }
            if (target->IsAlive()) {
                // Still usable: it opens and chooses again.
                EXPECT_FALSE(target->IsExpanded());
                // This holds even when the caption or an item was destroyed: the list is made anew
                // from the template. The value goes from 2 to 0, a real change.
                Tap({160, 180});
                ASSERT_TRUE(target->IsExpanded());
                Settle();
                Tap(Middle(Items().at(0)));
                Settle();
                EXPECT_EQ(target->value(), 0);
                EXPECT_FALSE(target->IsExpanded());
                EXPECT_EQ(m_Canvas->transform()->Find("Blocker"), nullptr);
                target->onValueChanged.Clear(); // Its listener holds this row's locals.
            } else {
                EXPECT_FALSE(list->IsAlive()) << "the list goes with its dropdown";
                EXPECT_EQ(m_Canvas->transform()->Find("Blocker"), nullptr);
            }
        }
    }
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

TEST_F(Dropdowns, AClickOutsideOrOnTheChosenItemClosesWithoutAChange) {
    Tap({160, 180});
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    Settle();
    // This point lies outside both the dropdown and its list, so the blocker takes the tap and
    // closes the list.
    Tap({20, 20});
    Settle();
    EXPECT_FALSE(m_Dropdown->IsExpanded());

    Tap({160, 180});
    Settle();
    std::vector<GameObject*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    // The item of value 1 is chosen already, so the list closes but no listener is called.
    Tap(Middle(items[1]));
    Settle();
    EXPECT_FALSE(m_Dropdown->IsExpanded());
    EXPECT_EQ(m_Dropdown->value(), 1);
    EXPECT_THAT(m_Heard, testing::IsEmpty());
}

TEST_F(Dropdowns, TheKeysOpenMoveChooseAndCancel) {
    // Keys act on the selected object, so without this Return would not reach the dropdown.
    m_System->SetSelectedGameObject(m_Object.Get());
    Key(KeyCode::Return);
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    std::vector<GameObject*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(m_System->currentSelectedGameObject(), items[1]);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(m_System->currentSelectedGameObject(), items[2]);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(m_System->currentSelectedGameObject(), items[2]) << "the list ends there";
    Key(KeyCode::Return);
    EXPECT_EQ(m_Dropdown->value(), 2);
    Settle();
    EXPECT_FALSE(m_Dropdown->IsExpanded());

    Key(KeyCode::Return);
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    // Moving in the list changes the selection, not the value, so Escape has nothing to undo and
    // the value stays 2.
    Key(KeyCode::UpArrow);
    Key(KeyCode::Escape);
    Settle();
    EXPECT_FALSE(m_Dropdown->IsExpanded());
    EXPECT_EQ(m_Dropdown->value(), 2) << "cancel changes nothing";
    EXPECT_EQ(m_System->currentSelectedGameObject(), m_Object.Get());
    EXPECT_THAT(m_Heard, testing::ElementsAre("value:2"));
}

TEST_F(Dropdowns, ABadTemplateIsReportedAndNothingOpens) {
    // Read before the first case clears it, since the later cases need it to reach the template.
    // The cases build on one another, so their order matters.
    RectTransform* stored = m_Dropdown->templateRect();
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* error;
    } cases[] = {
        {"none", [this] { m_Dropdown->SetTemplate(nullptr); }, "is not assigned"},
        {"no item",
         [this, stored] {
             Transform* item = stored->Find("Content/Item");
             Object::DestroyImmediate(item->gameObject()->GetComponent<Toggle>());
             // The case before took the template away; it is put back so that the missing Toggle
             // is what gets reported.
             m_Dropdown->SetTemplate(stored);
         },
         "must have a child GameObject with a Toggle"},
        {"text elsewhere",
         [this, stored] {
             // The Toggle removed by the case before is restored, so checking gets as far as the
             // item text, which is then set to the caption, outside the template.
             stored->Find("Content/Item")->gameObject()->AddComponent<Toggle>();
             m_Dropdown->SetItemText(m_Dropdown->captionText());
         },
         "The Item Text must be on the item"},
    };
    for (const Case& c : cases) {
        m_Errors.clear();
        c.spoil();
        m_Dropdown->Show();
        EXPECT_FALSE(m_Dropdown->IsExpanded()) << c.what;
        ASSERT_EQ(m_Errors.size(), 1u) << c.what;
        EXPECT_THAT(m_Errors[0], testing::HasSubstr(c.error)) << c.what;
    }
}

TEST_F(Dropdowns, DisablingOrDestroyingItTakesTheListAndBlockerAlong) {
    Tap({160, 180});
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    m_Object->SetActive(false);
    // One frame is enough here: a disabled dropdown drops its list at once, without waiting for
    // the fade.
    Frame();
    EXPECT_FALSE(m_Dropdown->IsExpanded());
    EXPECT_EQ(m_Canvas->transform()->Find("Blocker"), nullptr);
    m_Object->SetActive(true);
    m_Dropdown->Show();
    ASSERT_TRUE(m_Dropdown->IsExpanded());
    // Destroy takes effect later, unlike DestroyImmediate, so frames must pass first. Afterwards
    // the canvas is asked, not m_Dropdown, which is gone by then.
    Object::Destroy(m_Object.Get());
    Settle();
    EXPECT_EQ(m_Canvas->transform()->Find("Blocker"), nullptr);
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor
