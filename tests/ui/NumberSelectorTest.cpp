/*
 * Drives a number selector by simulated touches, typed text and scripts, and checks the changes
 * its listeners hear, its bounds and its buttons. The fixture installs a queued input source, an
 * event system, a raycasting canvas and the gesture services before it builds the selector. A
 * touch sets one virtual finger and runs a frame, so the length of a hold is counted in frames.
 * Changes are collected as "now<-before" texts, which lets a test compare a whole sequence at
 * once.
 */
#include "UITest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"
#include "stage/input/InputManager.h"
#include "stage/input/ScreenTouch.h"
#include "ui/NumberSelector.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A selector with its four buttons and field on a canvas, driven by simulated fingers through
/// the gesture service.
class NumberSelectorTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        canvas = OverlayCanvas();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        // The results are dropped on purpose: the calls bring both services up before the first
        // touch.
        InputManager::instance();
        ScreenTouch::instance();
        MakeSelector();
    }

    void MakeSelector() {
        Ref<GameObject> object = Box("Selector", {300, 60}, {0, 0}, false);
        left = Box("Left", {50, 50}, {-100, 0});
        right = Box("Right", {50, 50}, {100, 0});
        min = Box("Min", {40, 40}, {-140, 60});
        max = Box("Max", {40, 40}, {140, 60});
        field = Box("Field", {100, 50}, {0, 0}, false);
        field->AddComponent<InputField>();
        // The object is inactive while the component is added and wired, so the selector first
        // becomes active with its buttons and field already assigned.
        object->SetActive(false);
        selector = object->AddComponent<NumberSelector>();
        selector->buttonLeft = RectOf(left);
        selector->buttonRight = RectOf(right);
        selector->buttonMin = RectOf(min);
        selector->buttonMax = RectOf(max);
        selector->inputField = RectOf(field);
        // Added before activation, so a change raised at start-up would be recorded as well.
        selector->onNumberChanged.Add(
            [this](int now, int before) { heard.push_back(Format("{}<-{}", now, before)); });
        object->SetActive(true);
        owner = object.Get();
        Frame();
    }

    void TearDown() override {
        InputManager::ResetVirtualTouch();
        // The source is a member of this fixture and is destroyed with it, so the global input
        // must let go of it here.
        Input::SetSource(nullptr);
        Input::Reset();
        UITest::TearDown();
    }

    GameObject* Box(const char* name, Vector2 size, Vector2 at, bool button = true) {
        Ref<GameObject> object = Element(name, canvas->transform());
        object->SetLayer(LayerMask::NameToLayer("UI"));
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        // The raycaster needs a graphic to hit; without one a touch would pass through the box.
        object->AddComponent<Image>();
        if (button) {
            object->AddComponent<Button>();
        }
        return object.Get();
    }

    static Vector2 ScreenAt(GameObject* object) {
        // Positions on the canvas count from the screen's centre, which is (160, 120) here. The
        // right button at (100, 0) is touched at (260, 120). This holds only for boxes placed
        // directly on the canvas, as Box does.
        return RectOf(object)->anchoredPosition() + Vector2(160, 120);
    }

    void Touch(TouchPhase phase, Vector2 at) {
        // One finger, number 0, is used throughout. The frame lets the services see this phase
        // before the next one replaces it.
        InputManager::SetTouch(at, phase, 0);
        Frame();
    }

    void Tap(GameObject* object) {
        Touch(TouchPhase::Began, ScreenAt(object));
        Touch(TouchPhase::Ended, ScreenAt(object));
        // The finger is taken away and a frame passes, so the next tap begins a new gesture.
        InputManager::ResetVirtualTouch();
        Frame();
    }

    Canvas* canvas = nullptr;
    QueuedInputSource m_Input;
    NumberSelector* selector = nullptr;
    GameObject* owner = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* min = nullptr;
    GameObject* max = nullptr;
    GameObject* field = nullptr;
    std::vector<std::string> heard;
};

TEST_F(NumberSelectorTest, HoldingGrowsTheStepThenClampsAtTheMaximum) {
    // The number already is 1, so this raises no change and the list below starts with the hold.
    ASSERT_TRUE(selector->SetNumberInfo(1, 20, 1, 1));
    Touch(TouchPhase::Began, ScreenAt(right));
    for (int i = 0; i < 60 * 3; ++i) {
        Touch(TouchPhase::Stationary, ScreenAt(right));
    }
    Touch(TouchPhase::Ended, ScreenAt(right));
    InputManager::ResetVirtualTouch();
    Frame();
    // The steps grow 1, 2, 3, 5, 7. The next one would pass 20, so a hold cuts it short and lands
    // on the maximum, while a click that would pass the bound is dropped, as the next test shows.
    EXPECT_THAT(heard, ElementsAre("2<-1", "4<-2", "7<-4", "12<-7", "19<-12", "20<-19"));
    EXPECT_TRUE(left->GetComponent<Button>()->interactable());
    EXPECT_FALSE(right->GetComponent<Button>()->interactable());
    EXPECT_FALSE(max->GetComponent<Button>()->interactable()) << "goes with the increase button";

    // Released: the next hold starts again from single steps.
    heard.clear();
    Touch(TouchPhase::Began, ScreenAt(left));
    for (int i = 0; i < 60; ++i) {
        Touch(TouchPhase::Stationary, ScreenAt(left));
    }
    Touch(TouchPhase::Ended, ScreenAt(left));
    // Steps of 1 and 2 again: the growth of the first hold is not carried over.
    EXPECT_THAT(heard, ElementsAre("19<-20", "17<-19"));
}

TEST_F(NumberSelectorTest, ClicksStepAndJumpAndTypingSetsTheValue) {
    ASSERT_TRUE(selector->SetNumberInfo(0, 10, 5, 2));
    // Setting the number from 1 to 5 was itself heard, so the list is emptied.
    heard.clear();
    Tap(right);
    Tap(right);
    Tap(right); // 11 would pass the maximum.
    Tap(min);
    Tap(left); // -2 would pass the minimum.
    Tap(max);
    EXPECT_THAT(heard, ElementsAre("7<-5", "9<-7", "0<-9", "10<-0"));
    auto* input = field->GetComponent<InputField>();
    // The event is raised directly, as if editing had ended. 4 is accepted, 40 is above the
    // maximum of 10 and "four" is no number. After both refusals the number and the shown text are
    // still 4.
    input->onEndEdit("4");
    input->onEndEdit("40");
    input->onEndEdit("four");
    EXPECT_EQ(selector->curNumber, 4);
    EXPECT_EQ(input->text(), "4");
}

TEST_F(NumberSelectorTest, BoundsFollowTheirStatedOrder) {
    struct Case {
        int min, max, cur, step;
        bool ok;
        int minAfter, maxAfter, curAfter, stepAfter;
    };
    // The maximum is applied first, then the minimum, the number and the step, and a refusal
    // leaves the earlier parts in place. In the second row 3 becomes the maximum, so a minimum of
    // 5 is refused. In the third the new minimum pulls the number from 1 up to 2 before 9 is
    // refused.
    const Case cases[] = {
        {0, 50, 10, 5, true, 0, 50, 10, 5},
        {5, 3, 4, 1, false, 1, 3, 1, 1}, // The maximum stays set, the old minimum kept.
        {2, 8, 9, 1, false, 2, 8, 2, 1},
        {1, 9, 3, 0, false, 1, 9, 3, 1},
    };
    for (const Case& c : cases) {
        // Each row starts from the same bounds, because the values left by the row before would
        // change its outcome.
        selector->SetNumberInfo(1, 999, 1, 1);
        EXPECT_EQ(selector->SetNumberInfo(c.min, c.max, c.cur, c.step), c.ok) << c.min;
        EXPECT_EQ(selector->minNumber, c.minAfter) << c.min;
        EXPECT_EQ(selector->maxNumber, c.maxAfter) << c.min;
        EXPECT_EQ(selector->curNumber, c.curAfter) << c.min;
        EXPECT_EQ(selector->stepNumber, c.stepAfter) << c.min;
    }
    heard.clear();
    EXPECT_TRUE(selector->SetCurNumber(selector->curNumber));
    EXPECT_THAT(heard, IsEmpty()) << "the same value raises nothing";
    // The minimum is 1 at this point, so a maximum of 0 would fall below it.
    EXPECT_FALSE(selector->SetMaxNumber(0));
    // A minimum of 0 was accepted above, but a negative one is not.
    EXPECT_FALSE(selector->SetMinNumber(-1));
    EXPECT_FALSE(selector->SetStepNumber(0));
    // A step near the int range neither wraps nor enables a button.
    EXPECT_TRUE(selector->SetStepNumber(2147483647));
    // The number is 3 and the maximum 9. In 32 bits 3 + 2147483647 would wrap to -2147483646,
    // which is below 9 and would enable the increase button.
    selector->SetButtonStatus();
    EXPECT_FALSE(right->GetComponent<Button>()->interactable());
}

// A listener of the number may destroy the selector, its object, its field or the button pressed,
// whichever way the number changed: the change ends there, and neither the buttons nor the field
// are touched afterwards.
TEST_F(NumberSelectorTest, AListenerThatDestroysItsSelectorOrItsContentEndsTheChange) {
    enum class Via { Click, Hold, Typing, Script };
    enum class Victim { Selector, Object, Field, Button };
    struct Look {
        bool left, right, min, max;
        std::string text;
        bool operator==(const Look&) const = default;
    };
    // Reads the parts without relying on any of them being alive: a destroyed button counts as off
    // and a destroyed field as "-".
    auto look = [this] {
        auto on = [](GameObject* object) {
            auto* button = object->IsAlive() ? object->GetComponent<Button>() : nullptr;
            return button && button->interactable();
        };
        auto* input = field->IsAlive() ? field->GetComponent<InputField>() : nullptr;
        return Look{on(left), on(right), on(min), on(max), input ? input->text() : "-"};
    };
    // The passes below build a selector of their own, so the one from SetUp is removed first.
    for (GameObject* part : {owner, left, right, min, max, field}) {
        Object::DestroyImmediate(part);
    }
    for (Via via : {Via::Click, Via::Hold, Via::Typing, Via::Script}) {
        for (Victim victim : {Victim::Selector, Victim::Object, Victim::Field, Victim::Button}) {
            SCOPED_TRACE(testing::Message() << int(via) << " " << int(victim));
            MakeSelector();
            // These references keep destroyed objects in memory, so IsAlive can still be asked and
            // a listener that strikes twice still has a valid pointer.
            std::vector<Ref<GameObject>> parts{owner, left, right, min, max, field};
            // Done before the destroying listener is added, so the setup cannot set it off.
            ASSERT_TRUE(selector->SetNumberInfo(1, 20, 10, 1));
            int struck = 0;
            Look then;
            NumberSelector* target = selector;
            selector->onNumberChanged.Add([&, target](int, int) {
                ++struck;
                switch (victim) {
                case Victim::Selector:
                    Object::DestroyImmediate(target);
                    break;
                case Victim::Object:
                    Object::DestroyImmediate(owner);
                    break;
                case Victim::Field:
                    Object::DestroyImmediate(field);
                    break;
                case Victim::Button:
                    Object::DestroyImmediate(right);
                    break;
                }
                // Taken right after the destruction and inside the change. If the selector wrote
                // to a button or the field afterwards, a later look would differ.
                then = look();
            });
            switch (via) {
            case Via::Click:
                Tap(right);
                break;
            case Via::Hold:
                Touch(TouchPhase::Began, ScreenAt(right));
                for (int i = 0; i < 60 * 2; ++i) {
                    Touch(TouchPhase::Stationary, ScreenAt(right));
                }
                Touch(TouchPhase::Ended, ScreenAt(right));
                InputManager::ResetVirtualTouch();
                Frame();
                break;
            case Via::Typing: {
                auto* input = field->GetComponent<InputField>();
                input->ActivateInputField();
                // The line break submits the field, which ends the editing.
                input->Append("20\n");
                break;
            }
            case Via::Script: {
                // The maximum pulls the number down first, then the number is set again.
                LuaState lua;
                lua.Create();
                lua.SetGlobal("selector", target);
                // The number is 10, so the new maximum of 5 first pulls it down to 5, and then 3
                // is set. A listener that destroys the selector strikes at the 5, and the 3 must
                // never be applied.
                auto done = lua.Run("return selector:SetNumberInfo(1, 5, 3, 1)", "selector");
                ASSERT_EQ(done.size(), 1u);
                bool alive = victim != Victim::Selector && victim != Victim::Object;
                EXPECT_EQ(done[0].ToString(), alive ? "true" : "false")
                    << "a selector destroyed during the change does not finish it";
                lua.Close();
                break;
            }
            }
            Frame();
            bool gone = victim == Victim::Selector || victim == Victim::Object;
            if (gone) {
                EXPECT_EQ(struck, 1);
                Look now = look();
                EXPECT_TRUE(now == then) << "buttons " << now.left << now.right << now.min
                                         << now.max << " field " << now.text;
            } else {
                // Losing only the field or a button leaves the selector working, so a hold or the
                // script may strike several times.
                EXPECT_GE(struck, 1) << "a selector that lives goes on changing";
            }
            // The buttons and the field are siblings of the selector on the canvas, so destroying
            // its object does not remove them.
            for (const Ref<GameObject>& part : parts) {
                if (part->IsAlive()) {
                    Object::DestroyImmediate(part.Get());
                }
            }
            Frame();
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
