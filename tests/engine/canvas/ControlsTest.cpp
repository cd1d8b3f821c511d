/*
 * Drives buttons, toggles, sliders, input fields and scrollbars as a player would. A control is
 * built on an overlay canvas, touches or keys are injected through the event system, and then its
 * state, its callbacks and in places its drawn pixels are checked. Touch, Tap and Key run their
 * own frames, so an expectation can follow at once. Positions are offsets from the screen's middle
 * at (160, 120), from which the touch points are worked out. Callbacks are collected in lists and
 * compared in order, so an extra, missing or misplaced call fails.
 */
#include "ControlsTest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/os/Clipboard.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// The button spans x 110 to 210 and y 100 to 140, so (160, 120) hits it and (10, 10) misses. A
// click needs press and release on it, so the last pair leaves the count at 1.
TEST_F(Controls, AButtonClicksOnceForEachTapOnItAndTintsWhilePressed) {
    auto* button = Control<Button>({100, 40}, {0, 0}, "ok");
    ColorBlock colors;
    colors.pressedColor = Color::red;
    // With no fade the tint is complete in the next frame, so the pixel can be read without
    // Settle. A white image tinted red shows pure red.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Frame();

    Touch(InputEventType::TouchDown, {160, 120});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Frame();
    EXPECT_TRUE(Near(Pixel(160 + 40, 120), Color::red)) << SavePicture("controls-button-pressed");
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    Touch(InputEventType::TouchUp, {160, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(m_System->currentSelectedGameObject(), button->gameObject()) << "a press selects";

    Tap({10, 10});
    EXPECT_EQ(clicks, 1) << "a tap beside it";
    Touch(InputEventType::TouchDown, {160, 120});
    Touch(InputEventType::TouchUp, {10, 10});
    EXPECT_EQ(clicks, 1) << "released elsewhere";
}

/// Hears a click however interactable the control is, as a subclass does.
class ClickWitness : public Button {
public:
    static void Describe(TypeBuilder<ClickWitness>& type) { type.Base<Button>(); }
    void OnPointerClick(PointerEventData& data) override {
        // Counted before the base class decides, so heard rises even when Button drops the click.
        ++heard;
        Button::OnPointerClick(data);
    }
    int heard = 0;
};

TEST_F(Controls, ANonInteractableControlHearsClicksButDoesNothing) {
    Registry::Instance().Register<ClickWitness>();
    Registry::Instance().Finish();
    auto* button = Control<ClickWitness>({100, 40}, {0, 0}, "grey");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->SetInteractable(false);
    Settle();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_TRUE(Near(button->targetGraphic()->crossFadeColor(), ColorBlock{}.disabledColor));
    Tap({160, 120});
    EXPECT_EQ(button->heard, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(m_System->currentSelectedGameObject(), nullptr) << "it is not selected";

    // A canvas group above it has the same say.
    button->SetInteractable(true);
    // The group sits on the canvas object, an ancestor of the button. The button's own flag is on
    // again, so a click that is heard but not raised is blocked by the group alone.
    auto* group = m_Canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({160, 120});
    EXPECT_EQ(button->heard, 2);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap({160, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AToggleGroupKeepsOneOnAndReportsInOrder) {
    Ref<GameObject> holder = Element("Choices", m_Canvas->transform());
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = CheckBox({-60, 0}, "a", group);
    Toggle* b = CheckBox({0, 0}, "b", group);
    Toggle* c = CheckBox({60, 0}, "c", group);
    a->SetIsOn(true);
    Frame();
    // Switching a on was heard too. Clearing it leaves what the tap causes: a goes off first, then
    // b reports on.
    m_Heard.clear();

    Tap({160, 120});
    EXPECT_THAT(m_Heard, ElementsAre("a:off", "b:on"));
    EXPECT_EQ(group->GetFirstActiveToggle(), b);
    // Marks fade, so pixels are read after Settle: x 160 is the middle of b's mark, x 100 that of
    // a's.
    Settle();
    std::string picture = SavePicture("controls-toggle-group");
    EXPECT_TRUE(Near(Pixel(160, 120), Color(0.1f, 0.1f, 0.6f), 0.05f)) << picture;
    EXPECT_TRUE(Near(Pixel(100, 120), Color::white)) << "a's mark faded out: " << picture;

    // Tapping the lone active toggle leaves it on, yet its listener is called with on again: a
    // call is no proof of a change.
    m_Heard.clear();
    Tap({160, 120});
    EXPECT_TRUE(b->isOn()) << "the only one on stays on without allowSwitchOff";
    EXPECT_THAT(m_Heard, ElementsAre("b:on"));

    group->SetAllowSwitchOff(true);
    m_Heard.clear();
    Tap({160, 120});
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_THAT(m_Heard, ElementsAre("b:off"));

    // The quiet setters skip the listeners but not the group's rule, so turning a on takes c off.
    // The list still holds just the earlier b:off.
    c->SetIsOnWithoutNotify(true);
    a->SetIsOnWithoutNotify(true);
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(a)) << "c was switched off quietly";
    EXPECT_THAT(m_Heard, ElementsAre("b:off"));
}

// A toggle's listener may destroy other toggles of its group, or the group, while the group
// switches its toggles: the group stops, and nothing reads what was destroyed.
TEST_F(Controls, AToggleListenerThatDestroysItsGroupStopsIt) {
    // Round 0 destroys a toggle the group has yet to reach; round 1 destroys the group's own
    // object while it is switching.
    for (int victim = 0; victim < 2; ++victim) {
        SCOPED_TRACE(victim == 0 ? "the next toggle" : "the group");
        Ref<GameObject> holder = Element("Choices", m_Canvas->transform());
        auto* group = holder->AddComponent<ToggleGroup>();
        Toggle* a = CheckBox({-60, 0}, "a", group);
        Toggle* b = CheckBox({0, 0}, "b", group);
        Toggle* c = CheckBox({60, 0}, "c", group);
        Frame();
        a->SetIsOn(true);
        int heard = 0;
        // Added once a is already on, so the one call it counts is a going off to make way for b.
        // It runs inside b's SetIsOn, with the group still at work.
        a->onValueChanged.Add([&](bool) {
            ++heard;
            Object::DestroyImmediate(victim == 0 ? c->gameObject() : holder.Get());
        });
        b->SetIsOn(true);
        EXPECT_EQ(heard, 1);
        group->SetAllTogglesOff(true);
        Frame();
        if (holder) {
            Object::DestroyImmediate(holder.Get());
        }
    }
}

/// Turns a toggle on when it wakes, as a panel does that shows a stored choice.
class TurnOnWhenAwake final : public Behaviour {
public:
    static void Describe(TypeBuilder<TurnOnWhenAwake>& type) { type.Base<Behaviour>(); }
    Handle<Toggle> target;

private:
    // The target is used unchecked, so it must be set before the object becomes active.
    void Awake() override { target->SetIsOn(true); }
};

TEST_F(Controls, AToggleTurnedOnBeforeItsOwnEnableJoinsItsGroup) {
    Registry::Instance().Register<TurnOnWhenAwake>();
    Registry::Instance().Finish();
    Ref<GameObject> panel = Element("Panel", m_Canvas->transform());
    // While the panel is inactive Awake is held back, so the target can be set after the component
    // is added.
    panel->SetActive(false);
    auto* group = panel->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(true);
    Toggle* a = CheckBox({-60, 0}, "a", group);
    Toggle* b = CheckBox({0, 0}, "b", group);
    a->transform()->SetParent(panel->transform(), false);
    b->transform()->SetParent(panel->transform(), false);
    a->SetIsOnWithoutNotify(true);
    // The panel wakes before the toggles under it are enabled.
    panel->AddComponent<TurnOnWhenAwake>()->target = b;
    panel->SetActive(true);
    // b reports on before it is enabled, and a goes off when b then joins the group. So b:on comes
    // first here, the reverse of a tap on an enabled toggle.
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn()) << "the group kept one on";
    EXPECT_THAT(m_Heard, ElementsAre("b:on", "a:off"));
}

TEST_F(Controls, ASpriteSwapShowsTheStateSprite) {
    auto* button = Control<Button>({100, 40}, {0, 0}, "swap");
    SpriteState sprites;
    Ref<Texture2D> red = Solid(4, 4, Color::red);
    sprites.pressedSprite = Sprite::Create(red.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    button->SetSpriteState(sprites);
    button->SetTransition(Selectable::Transition::SpriteSwap);
    Frame();
    auto* image = static_cast<Image*>(button->targetGraphic());
    EXPECT_EQ(image->overrideSprite(), nullptr);
    Touch(InputEventType::TouchDown, {160, 120});
    EXPECT_EQ(image->overrideSprite(), sprites.pressedSprite.Get());
    // The press selected the button, so release leads to the selected state, not the normal one.
    // That state has no sprite, so the override goes back to null.
    Touch(InputEventType::TouchUp, {160, 120});
    EXPECT_EQ(image->overrideSprite(), sprites.selectedSprite.Get()) << "selected: none set";
}

// Three centres lie in a row at x 160, 240 and 310, with up 70 above the first. Of the two to the
// right the nearer wins, and with nothing to the left the search gives null instead of wrapping
// around.
TEST_F(Controls, NavigationFindsTheNearestControlInADirection) {
    auto* middle = Control<Button>({40, 40}, {0, 0}, "middle");
    auto* right = Control<Button>({40, 40}, {80, 0}, "right");
    auto* farRight = Control<Button>({40, 40}, {150, 0}, "far");
    auto* up = Control<Button>({40, 40}, {0, 70}, "up");
    Frame();
    EXPECT_EQ(middle->FindSelectableOnRight(), right);
    EXPECT_EQ(middle->FindSelectableOnUp(), up);
    EXPECT_EQ(middle->FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(right->FindSelectableOnRight(), farRight);

    // Explicit mode takes the named neighbours and does not search, so up is null though a control
    // lies there. Vertical mode searches up and down, so right finds nothing.
    Navigation explicitly;
    explicitly.mode = Navigation::Mode::Explicit;
    explicitly.selectOnRight = farRight;
    middle->SetNavigation(explicitly);
    EXPECT_EQ(middle->FindSelectableOnRight(), farRight);
    EXPECT_EQ(middle->FindSelectableOnUp(), nullptr);
    Navigation vertical;
    vertical.mode = Navigation::Mode::Vertical;
    middle->SetNavigation(vertical);
    EXPECT_EQ(middle->FindSelectableOnRight(), nullptr);
    EXPECT_EQ(middle->FindSelectableOnUp(), up);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

// The slider spans x 60 to 260, so a touch at x gives (x - 60) / 200 of the range: 110 gives 2.5,
// 210 gives 7.5, and 310 is clamped to 10.
TEST_F(Controls, ASliderFollowsThePointerAndClampsItsValue) {
    auto* slider = Control<Slider>({200, 20}, {0, 0}, "volume");
    Ref<GameObject> area = Element("Fill Area", slider->transform());
    RectOf(area.Get())->SetAnchorMin({0, 0});
    RectOf(area.Get())->SetAnchorMax({1, 1});
    RectOf(area.Get())->SetSizeDelta({0, 0});
    // With size zero the fill's width comes from its anchors, which the slider moves. At 7.5 it
    // covers x 60 to 210, so x 200 is green and x 215 still white.
    Image* fill = Box(area->transform(), {0, 0}, {0, 0}, Color::green, "Fill");
    fill->SetRaycastTarget(false);
    RectOf(fill->gameObject())->SetAnchorMin({0, 0});
    RectOf(fill->gameObject())->SetAnchorMax({0, 1});
    // No state tint, so the bare part of the slider stays pure white while it is pressed.
    slider->SetTransition(Selectable::Transition::None);
    slider->SetFillRect(RectOf(fill->gameObject()));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });
    Frame();

    Touch(InputEventType::TouchDown, {160 - 50, 120}); // a quarter of the way along
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Touch(InputEventType::TouchMove, {160 + 50, 120});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f) << "a drag moves it at once, without a threshold";
    Frame();
    std::string picture = SavePicture("controls-slider");
    EXPECT_TRUE(Near(Pixel(160 + 40, 120), Color::green)) << picture;
    EXPECT_TRUE(Near(Pixel(160 + 55, 120), Color::white)) << picture;
    Touch(InputEventType::TouchMove, {310, 120});
    Touch(InputEventType::TouchUp, {310, 120});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "past the end";
    EXPECT_THAT(values, ElementsAre(2.5f, 7.5f, 10.0f));

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f) << "not a number reads as the minimum";
    values.clear();
    // The quiet setter has already stored 5, so setting 5 again is no change and calls nobody.
    slider->SetValueWithoutNotify(5);
    slider->SetValue(5);
    EXPECT_TRUE(values.empty());
    // Whole numbers must be off: 0.25 of 10 is 2.5, and rounding it would shift the fill's edge.
    // From right to left the fill starts at the right, so its left anchor is 1 - 0.25 = 0.75.
    slider->SetWholeNumbers(false);
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(RectOf(fill->gameObject())->anchorMin().x, 0.75f);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

/// An input field with a label and a placeholder, focused by a tap.
class Typing : public Controls {
protected:
    // The three listeners tag what they hear and share one list, so the order between them can be
    // checked. The closing tap focuses the field, so tests start typing into it while it is empty.
    void SetUp() override {
        Controls::SetUp();
        m_Field = Control<InputField>({200, 30}, {0, 0}, "name");
        m_Label = LabelIn(m_Field->transform(), "label");
        m_Hint = LabelIn(m_Field->transform(), "hint");
        m_Hint->SetText("Your name");
        m_Field->SetTextComponent(m_Label);
        m_Field->SetPlaceholder(m_Hint);
        m_Field->onValueChanged.Add(
            [this](std::string text) { m_Heard.push_back("value:" + text); });
        m_Field->onEndEdit.Add([this](std::string text) { m_Heard.push_back("end:" + text); });
        m_Field->onSubmit.Add([this](std::string text) { m_Heard.push_back("submit:" + text); });
        Frame();
        Tap({160, 120});
    }

    // Stretched over the parent and closed to raycasts, so a tap reaches the field behind it.
    static Text* LabelIn(Transform* parent, const char* name) {
        Ref<GameObject> object = Element(name, parent);
        RectOf(object.Get())->SetAnchorMin({0, 0});
        RectOf(object.Get())->SetAnchorMax({1, 1});
        RectOf(object.Get())->SetSizeDelta({0, 0});
        Text* text = object->AddComponent<Text>();
        text->SetRaycastTarget(false);
        text->SetColor(Color::black);
        text->SetFont(Font::GetDefault());
        text->SetFontSize(20);
        return text;
    }

    // The text goes in as one event in one frame, so it makes one change at most. A backspace
    // character deletes backwards and a newline submits.
    void Type(const std::string& text) {
        m_Input.Push(InputEvent::Typed(text));
        Frame();
    }

    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
    Text* m_Hint = nullptr;
};

TEST_F(Typing, TypedTextGoesInAtTheCaretAndEndsWithReturn) {
    ASSERT_TRUE(m_Field->isFocused());
    EXPECT_TRUE(m_Hint->enabled()) << "empty: the placeholder shows";
    Type("Mina");
    EXPECT_EQ(m_Field->text(), "Mina");
    EXPECT_FALSE(m_Hint->enabled());
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Type("n\xea\xb0\x80"); // "n" and a Hangul syllable
    EXPECT_EQ(m_Field->text(), "Min\xea\xb0\x80"
                               "na");
    // The caret counts characters, not bytes: it stood at 2 and two were typed, giving 4, though
    // the syllable alone takes three bytes. The backspace below likewise removes the whole
    // syllable.
    EXPECT_EQ(m_Field->caretPosition(), 4);
    Type("\b");
    EXPECT_EQ(m_Field->text(), "Minna");
    // Home and a shifted step select the M. Caret moves and selections raise no callback, and
    // replacing M by W is reported once.
    Key(KeyCode::Home);
    Key(KeyCode::RightArrow, KeyCode::LeftShift);
    EXPECT_EQ(m_Field->SelectedText(), "M");
    Type("W");
    EXPECT_EQ(m_Field->text(), "Winna") << "typing replaces the selection";
    Frame();
    std::string picture = SavePicture("controls-input-field");
    EXPECT_EQ(m_Label->text(), "Winna") << picture;
    Type("\n");
    EXPECT_FALSE(m_Field->isFocused());
    // What one frame brings is one change, however many characters it holds.
    EXPECT_THAT(m_Heard, ElementsAre("value:Mina",
                                     "value:Min\xea\xb0\x80"
                                     "na",
                                     "value:Minna", "value:Winna", "submit:Winna", "end:Winna"));
}

// Appending is linear: a long paste is one change, made once, whatever its length.
TEST_F(Typing, ALongAppendIsOneChange) {
    // These are 65536 letters. The backspace inside the appended text removes one a before b goes
    // in, so 65536 characters remain, and the single callback holds them after the six of its tag.
    std::string longText(64 * 1024, 'a');
    m_Heard.clear();
    m_Field->Append(longText + "\b" + "b");
    EXPECT_EQ(m_Field->text(), longText.substr(1) + "b");
    EXPECT_EQ(m_Label->text(), m_Field->text());
    ASSERT_EQ(m_Heard.size(), 1u);
    EXPECT_EQ(m_Heard[0].size(), std::string("value:").size() + longText.size());
}

TEST_F(Typing, ClipboardLimitPasswordAndNumbers) {
    Type("secret");
    Key(KeyCode::A, KeyCode::LeftControl);
    Key(KeyCode::X, KeyCode::LeftControl);
    EXPECT_EQ(m_Field->text(), "");
    EXPECT_EQ(Clipboard::GetText(), "secret");
    m_Field->SetCharacterLimit(4);
    Key(KeyCode::V, KeyCode::LeftControl);
    EXPECT_EQ(m_Field->text(), "secr") << "a paste is cut at the limit";
    Type("et");
    EXPECT_EQ(m_Field->text(), "secr");

    m_Field->SetContentType(InputField::ContentType::Password);
    EXPECT_EQ(m_Label->text(), "****");
    EXPECT_EQ(m_Field->text(), "secr");
    m_Field->SelectAll();
    EXPECT_EQ(m_Field->SelectedText(), "") << "a password is never copied out";

    // Zero means no limit: the -1234 below has five characters, one more than the old limit let
    // in.
    m_Field->SetCharacterLimit(0);
    m_Field->SetContentType(InputField::ContentType::IntegerNumber);
    EXPECT_EQ(m_Field->text(), "") << "letters leave a number field";
    // A minus is kept at the front alone, so the later one goes with the letter. A decimal number
    // keeps its first point and drops the second.
    m_Field->SetText("-12a3-4");
    EXPECT_EQ(m_Field->text(), "-1234");
    m_Field->SetContentType(InputField::ContentType::DecimalNumber);
    m_Field->SetText("3.1.4");
    EXPECT_EQ(m_Field->text(), "3.14");
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

// The bar spans x 60 to 260. At size 0.25 the handle is 50 wide and can travel 200 - 50 = 150
// pixels, so dragging it 75 gives 0.5 and leaves it at x 135 to 185.
TEST_F(Controls, AScrollbarHandleFollowsADragAndSnapsToSteps) {
    auto* bar = Control<Scrollbar>({200, 20}, {0, 0}, "bar");
    bar->SetTransition(Selectable::Transition::None);
    Ref<GameObject> track = Element("Sliding Area", bar->transform());
    RectOf(track.Get())->SetAnchorMin({0, 0});
    RectOf(track.Get())->SetAnchorMax({1, 1});
    RectOf(track.Get())->SetSizeDelta({0, 0});
    Image* handle = Box(track->transform(), {0, 0}, {0, 0}, Color::blue, "Handle");
    RectOf(handle->gameObject())->SetAnchorMin({0, 0});
    RectOf(handle->gameObject())->SetAnchorMax({0, 1});
    bar->SetHandleRect(RectOf(handle->gameObject()));
    bar->SetSize(0.25f);
    std::vector<float> values;
    bar->onValueChanged.Add([&](float value) { values.push_back(value); });
    Frame();
    EXPECT_FLOAT_EQ(RectOf(handle->gameObject())->anchorMax().x, 0.25f);

    // Taken 5 pixels right of the handle's centre (at 85), dragged 75 pixels right.
    Touch(InputEventType::TouchDown, {90, 120});
    Touch(InputEventType::TouchMove, {165, 120});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "the handle keeps where it was taken";
    Frame();
    std::string picture = SavePicture("controls-scrollbar");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::blue)) << picture;
    EXPECT_TRUE(Near(Pixel(100, 120), Color::white)) << picture;
    Touch(InputEventType::TouchMove, {400, 120});
    Touch(InputEventType::TouchUp, {400, 120});
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_THAT(values, ElementsAre(0.5f, 1.0f));

    // Three steps allow 0, 0.5 and 1. For 0.3, 0.3 * 2 = 0.6 rounds to 1, and 1 / 2 is 0.5.
    bar->SetNumberOfSteps(3);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    bar->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    // At value 0 the handle lies at the start, now the right end, so its left anchor is 1 - 0.25 =
    // 0.75.
    bar->SetDirection(Scrollbar::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(RectOf(handle->gameObject())->anchorMin().x, 0.75f);
}

} // namespace
} // namespace Vantor
