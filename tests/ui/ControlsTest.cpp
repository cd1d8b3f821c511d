/*
 * Tests of buttons, toggles, toggle groups, input fields and the keyboard mover on a live canvas,
 * mostly driven by injected touches. A pushed touch waits in a queue until the next frame reads it
 * and the control under the point reacts; the control's listeners then write strings into `heard`,
 * which the tests compare in order. Time passes by frames, 60 to the second, so click intervals
 * and tweens are crossed by waiting. The screen is 320 x 240 and controls are placed from its
 * centre: offset (0, 0) is touched at (160, 120), offset -100 at x = 60.
 */
#include "UITest.h"

#include "engine/canvas/EventSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Engine.h"
#include "engine/text/Font.h"
#include "engine/tween/Tweens.h"
#include "shell/native/NativeEditBoxGlobalListener.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"
#include "ui/UIInputField.h"
#include "ui/UIText.h"
#include "ui/UIToggle.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An event system over the canvas, driven by injected touches, and one log of what the
/// controls said, sounds included, in order.
class ControlsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The queue replaces the input source before the first frame, so that the touches a test
        // sees are the ones it pushed.
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        canvas = OverlayCanvas();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        // A 4 x 4 texture takes 16 colours. Red stands far above green, 0.9 against 0.2, so that a
        // single pixel can tell the normal look from the greyed one.
        m_Texture->SetPixels(std::vector<Color>(16, Color(0.9f, 0.2f, 0.1f, 1.0f)));
        m_Texture->Apply(false, false);
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    }

    void TearDown() override {
        // `Input` was given the address of a member of this fixture, so the source is taken away
        // before the fixture dies; the reset then keeps input state out of the next test.
        Input::SetSource(nullptr);
        Input::Reset();
        UITest::TearDown();
    }

    void Touch(InputEventType type, Vector2 at) {
        m_Input.Push(InputEvent::Touch(type, 1, at));
        Frame();
    }

    // Down and up take a frame each. Count these in when spacing two taps: with `Wait(0.3f)`
    // between them, the releases are 20 frames apart, not 18.
    void Tap(Vector2 at) {
        Touch(InputEventType::TouchDown, at);
        Touch(InputEventType::TouchUp, at);
    }

    void Wait(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product that falls just
        // under 18 in floats still gives 18. Short waits round too: 0.02 s is 1.2 frames and gives
        // one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame();
        }
    }

    /// A control of type `T` on a reddish kit image, placed by its centre.
    template <class T>
    T* Control(Vector2 size, Vector2 at, const char* name) {
        // The canvas tree keeps the object alive after this reference goes out of scope, which is
        // why callers can hold the returned plain pointer.
        Ref<GameObject> object = Element(name, canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        auto* image = object->AddComponent<UIImage>();
        image->SetSprite(m_Sprite.Get());
        T* control = object->template AddComponent<T>();
        control->SetTargetGraphic(image);
        return control;
    }

    /// Heard events and sounds, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> all;
        for (const std::string& sound : sounds->played) {
            all.push_back("sound " + sound);
        }
        return all;
    }

    void Say(const std::string& what) { heard.push_back(what); }

    /// Sounds go into the same log as events, so that their order shows.
    void ListenToSounds() {
        // Writes into the test's log through a plain pointer, so it must not be played once the
        // fixture is gone.
        struct Relay final : IClickSoundPlayer {
            explicit Relay(ControlsTest* t) : test(t) {}
            void DoPlay(int type, const std::string& name) override {
                test->Say(Format("sound {} {}", type, name));
            }
            ControlsTest* test;
        };
        ClickSound::Install(MakeRef<Relay>(this));
    }

    QueuedInputSource m_Input;
    Canvas* canvas = nullptr;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
    std::vector<std::string> heard;
};

// In the start-up screens the audio tables are not loaded yet: the clicks still count, and the
// audio play manager says once why they are silent.
TEST_F(ControlsTest, WithoutAStandInClicksGoToTheAudioPlayManager) {
    VANTOR_NEED_DRAWING();
    // With no player installed, the sound goes to the audio play manager, which logs the sound's
    // name for each click but its reason for silence once.
    ClickSound::Install(nullptr);
    auto* button = Control<UIButton>({120, 60}, {0, 0}, "ok");
    button->onClick.Add([this] { Say("click"); });
    Frame();
    Tap({160, 120});
    // A full second puts the second tap past the button's interval; a short wait could drop its
    // click and leave one entry in `heard`.
    Wait(1.0f);
    Tap({160, 120});
    EXPECT_THAT(heard, ElementsAre("click", "click"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "UI_CLICK_COMMON_BTN"), 2);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.starts_with("[AudioPlayManager] no sound until");
                            }),
              1);
    EXPECT_THAT(errors, IsEmpty());
}

// The releases of the first three taps are 20 and then 32 frames apart, about 0.33 s and 0.53 s.
// The second falls within the interval: its sound plays, but neither `onClick` nor the guide event
// follows, so the interval holds back the events and not the sound.
TEST_F(ControlsTest, AButtonSoundsEachClickTakesOnePerIntervalAndGreysWhenDisabled) {
    VANTOR_NEED_DRAWING();
    ListenToSounds();
    auto* button = Control<UIButton>({120, 60}, {0, 0}, "ok");
    button->onClick.Add([this] { Say("click"); });
    button->m_onClickGuide.Add([this] { Say("guide"); });
    button->m_onClickGray.Add([this] { Say("gray"); });
    Frame();

    Tap({160, 120});
    Wait(0.3f);
    Tap({160, 120}); // 0.3 s later: within the interval, heard but dropped.
    Wait(0.5f);
    Tap({160, 120});
    EXPECT_THAT(heard, ElementsAre("sound 0 ui_click_common_btn", "click", "guide",
                                   "sound 0 ui_click_common_btn", "sound 0 ui_click_common_btn",
                                   "click", "guide"));
    Color normal = Pixel(160, 120);
    EXPECT_GT(normal.r, normal.g + 0.3f) << SavePicture("ui-button-normal");

    heard.clear();
    // The flag and the image change inside the call, with no frame in between. The later wait is
    // there to get past the click interval, so that the tap is judged by the disabled state alone.
    button->SetDisable(true);
    EXPECT_FALSE(button->interactable());
    auto* image = static_cast<UIImage*>(button->targetGraphic());
    EXPECT_TRUE(image->Gray());
    Wait(0.6f);
    Tap({160, 120});
    EXPECT_THAT(heard, ElementsAre("sound 0 ui_click_common_btn", "gray"));
    Color gray = Pixel(160, 120);
    SavePicture("ui-button-disabled");
    EXPECT_NEAR(gray.r, gray.g, 0.03f) << "disabled greys, by the gray shader";
    EXPECT_NEAR(gray.g, gray.b, 0.03f);

    button->SetDisable(false);
    EXPECT_FALSE(image->Gray());
    EXPECT_TRUE(button->interactable());
    EXPECT_THAT(errors, IsEmpty());
}

// Two ways to look disabled, side by side. `plain` has no sprite for that state, so its image and
// title go grey. `own` swaps to a disabled sprite, so its image must not be greyed as well, and
// its title takes a colour from the companion component. The checks need no frame after
// `SetDisable`.
TEST_F(ControlsTest, ADisabledSpriteKeepsTheImageAndTheTitleGreysOrTakesItsColours) {
    auto* plain = Control<UIButton>({60, 30}, {-80, 0}, "plain");
    auto* own = Control<UIButton>({60, 30}, {80, 0}, "own");
    own->SetTransition(Selectable::Transition::SpriteSwap);
    SpriteState state;
    state.disabledSprite = m_Sprite;
    own->SetSpriteState(state);
    Ref<GameObject> title = Element("title", plain->transform());
    auto* text = title->AddComponent<UIText>();
    plain->SetTitleText(text);
    auto* change = own->gameObject()->AddComponent<UIButtonTextChange>();
    Ref<GameObject> ownTitle = Element("title", own->transform());
    change->m_text = ownTitle->AddComponent<UIText>();
    change->m_disable_color = Color::gray;
    Frame();

    plain->SetDisable(true);
    own->SetDisable(true);
    EXPECT_TRUE(static_cast<UIImage*>(plain->targetGraphic())->Gray());
    EXPECT_TRUE(text->Gray());
    EXPECT_FALSE(static_cast<UIImage*>(own->targetGraphic())->Gray());
    EXPECT_EQ(change->m_text->color(), Color::gray);
    own->SetDisable(false);
    // The test sets no normal colour, so this white comes from a default that has to be brought
    // back.
    EXPECT_EQ(change->m_text->color(), Color::white);
}

TEST_F(ControlsTest, PressingShrinksAndReleasingOneButtonStopsEveryShrink) {
    auto* a = Control<UIButton>({100, 60}, {-80, 0}, "a");
    auto* b = Control<UIButton>({100, 60}, {80, 0}, "b");
    Frame();
    auto data = MakeRef<PointerEventData>(EventSystem::current());
    data->button = PointerEventData::InputButton::Left;
    // The handlers are called directly so that both buttons are held at the same time; `Tap` lets
    // go of one point before it presses another.
    a->OnPointerDown(*data);
    b->OnPointerDown(*data);
    Wait(0.05f);
    EXPECT_LT(a->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(UIButton::kScaleTweenId));
    // Both shrinks run under the one id `kScaleTweenId`, so stopping by that id stops b's as well.
    // a still gets back to 1, though the id is idle from here on; b receives no release, so
    // nothing brings it back.
    a->OnPointerUp(*data);
    EXPECT_FALSE(Tweens::IsTweening(UIButton::kScaleTweenId)) << "b's shrink stopped too";
    Wait(0.3f);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1.0f);
    EXPECT_LT(b->transform()->localScale().x, 1.0f) << "b was left where its shrink stopped";
}

// A check or a listener may destroy the group, or the toggle chosen: the choice ends there and
// the listeners after it hear nothing.
TEST_F(ControlsTest, AGroupListenerThatDestroysItsGroupOrToggleEndsTheChoice) {
    // Where the blow falls: in the check that may refuse a choice, or in the listener told of it.
    enum class Via { Check, Listener };
    // `Group` destroys the component alone, `Object` the game object that holds it, `Toggle` the
    // one just chosen. The toggles hang under the canvas and not under the group's object, so they
    // outlive the first two.
    enum class Victim { Group, Object, Toggle };
    for (Via via : {Via::Check, Via::Listener}) {
        for (Victim victim : {Victim::Group, Victim::Object, Victim::Toggle}) {
            SCOPED_TRACE(testing::Message() << int(via) << " " << int(victim));
            Ref<GameObject> holder = Element("group", canvas->transform());
            auto* group = holder->AddComponent<UIToggleGroup>();
            UIToggle* toggles[2];
            for (int i = 0; i < 2; ++i) {
                toggles[i] = Control<UIToggle>({60, 60}, {-100.0f + 100.0f * i, 0}, "t");
                toggles[i]->SetGroup(group);
            }
            // Turned on before the callbacks are registered, so that this first choice does not
            // set off the strike.
            toggles[0]->SetIsOn(true);
            int after = 0;
            auto strike = [&, group](UIToggle* chosen) {
                if (victim == Victim::Group) {
                    Object::DestroyImmediate(group);
                } else if (victim == Victim::Object) {
                    Object::DestroyImmediate(holder.Get());
                } else {
                    Object::DestroyImmediate(chosen->gameObject());
                }
            };
            // A striking check has a second check and a listener waiting behind it; a striking
            // listener has one more listener. Those behind count into `after`, which must stay 0
            // in all six pairings.
            if (via == Via::Check) {
                group->RegisterToggleGroupCheckValueChanged([&](UIToggle* t) {
                    strike(t);
                    return true;
                });
                group->RegisterToggleGroupCheckValueChanged([&](UIToggle*) {
                    ++after;
                    return true;
                });
            } else {
                group->RegisterToggleGroupValueChanged(strike);
            }
            group->RegisterToggleGroupValueChanged([&](UIToggle*) { ++after; });
            toggles[1]->SetIsOn(true);
            Frame();
            EXPECT_EQ(after, 0);
            for (UIToggle* toggle : toggles) {
                if (toggle->IsAlive()) {
                    Object::DestroyImmediate(toggle->gameObject());
                }
            }
            if (holder->IsAlive()) {
                Object::DestroyImmediate(holder.Get());
            }
            Frame();
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

// The order in the log is the point: the sound, then the group's listener, then the toggle's own
// click. A refused choice still sounds and clicks, but the group's listener stays silent and the
// old choice is on again.
TEST_F(ControlsTest, AToggleGroupCanRefuseAChoiceAndTheOldOneComesBack) {
    ListenToSounds();
    Ref<GameObject> holder = Element("group", canvas->transform());
    auto* group = holder->AddComponent<UIToggleGroup>();
    UIToggle* toggles[3];
    const char* names[3] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        toggles[i] = Control<UIToggle>({60, 60}, {-100.0f + 100.0f * i, 0}, names[i]);
        toggles[i]->SetGroup(group);
        toggles[i]->m_onClick.Add([this, i, &names] { Say(std::string("click ") + names[i]); });
    }
    // Made before the group's listeners exist, so it leaves no `chose a`. It leaves no `click a`
    // either, although that listener is already there: a state set from code is not a click.
    toggles[0]->SetIsOn(true);
    group->RegisterToggleGroupValueChanged(
        [this](UIToggle* t) { Say("chose " + t->gameObject()->name); });
    group->RegisterToggleGroupCheckValueChanged([](UIToggle*) { return true; });
    group->RegisterToggleGroupCheckValueChanged(
        [](UIToggle* t) { return t->gameObject()->name != "c"; }); // The last one decides.
    Frame();
    EXPECT_EQ(group->CurToggle(), toggles[0]);

    Tap({160, 120}); // b
    EXPECT_THAT(heard, ElementsAre("sound 0 ui_click_common_btn", "chose b", "click b"));
    EXPECT_EQ(group->CurToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->isOn());

    heard.clear();
    Wait(0.2f);
    Tap({260, 120}); // c: refused
    EXPECT_THAT(heard, ElementsAre("sound 0 ui_click_common_btn", "click c"));
    EXPECT_EQ(group->CurToggle(), toggles[1]);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());

    // Two clicks 0.05 s apart flip once; a disabled toggle keeps its state.
    heard.clear();
    Wait(0.2f);
    // Out of the group, a flips without the check or b having a part in it. It has been off since
    // b was chosen, so one flip ends on and two would end off.
    toggles[0]->SetGroup(nullptr);
    Tap({60, 120});
    // One frame, and two more for the next tap, put the releases three frames apart, which is 0.05
    // s.
    Wait(0.02f);
    Tap({60, 120});
    EXPECT_TRUE(toggles[0]->isOn());
    toggles[0]->m_onClickGray.Add([this] { Say("gray a"); });
    toggles[0]->SetDisable(true);
    Wait(0.2f);
    Tap({60, 120});
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(heard.back(), "gray a");
    EXPECT_TRUE(static_cast<UIImage*>(toggles[0]->targetGraphic())->Gray());
    EXPECT_THAT(errors, IsEmpty());
}

// Three companions sit on one toggle, and turning it off must undo what turning it on did. Two of
// them share `label`: one scales it, the other changes its colour and font size.
TEST_F(ControlsTest, ToggleCompanionsFollowTheState) {
    auto* toggle = Control<UIToggle>({60, 60}, {0, 0}, "t");
    Ref<GameObject> shown = Element("shown", canvas->transform());
    Ref<GameObject> hidden = Element("hidden", canvas->transform());
    Ref<GameObject> label = Element("label", canvas->transform());
    auto* marks = toggle->gameObject()->AddComponent<UIToggleCheckMarkChange>();
    // The two lists are opposites: objects in the first are active while the toggle is on, those
    // in the second while it is off.
    marks->m_checkMarkGraphic_Obj = {Handle<GameObject>(shown.Get())};
    marks->m_checkHideObj = {Handle<GameObject>(hidden.Get())};
    auto* scale = toggle->gameObject()->AddComponent<UIToggleScaleChange>();
    scale->m_tran = label->transform();
    scale->m_check_scale = Vector3(2, 2, 2);
    auto* text = toggle->gameObject()->AddComponent<UIToggleTextChange>();
    text->m_text = label->AddComponent<UIText>();
    text->m_check_color = Color::yellow;
    text->isResetFontSize = true;
    text->m_check_textSize = 30;
    Frame();

    toggle->SetIsOn(true);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(label->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(text->m_text->color(), Color::yellow);
    EXPECT_EQ(text->m_text->fontSize(), 30);
    toggle->SetIsOn(false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(label->transform()->localScale(), Vector3::one);
    // The test sets no size for the off state, so 22 comes from a default, and a change of that
    // default shows up here.
    EXPECT_EQ(text->m_text->fontSize(), 22);
}

// The same tap and typing are sent twice, first disabled and then enabled. The second round shows
// that the field can take the text, so the empty result of the first comes from `SetDisable` and
// not from a missed tap.
TEST_F(ControlsTest, ADisabledInputFieldIsReadOnlyAndGrey) {
    auto* field = Control<UIInputField>({160, 40}, {0, 0}, "name");
    Ref<GameObject> textObject = Element("text", field->transform());
    auto* text = textObject->AddComponent<UIText>();
    Ref<GameObject> holderObject = Element("placeholder", field->transform());
    auto* placeholder = holderObject->AddComponent<UIText>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    Frame();

    field->SetDisable(true);
    EXPECT_TRUE(field->readOnly);
    EXPECT_FALSE(field->interactable());
    EXPECT_TRUE(text->Gray());
    EXPECT_TRUE(placeholder->Gray());
    EXPECT_TRUE(static_cast<UIImage*>(field->targetGraphic())->Gray());
    Tap({160, 120});
    m_Input.Push(InputEvent::Typed("abc"));
    Frame();
    EXPECT_EQ(field->text(), "") << "read-only takes no typing";

    field->SetDisable(false);
    EXPECT_FALSE(field->readOnly);
    EXPECT_FALSE(text->Gray());
    EXPECT_FALSE(placeholder->Gray());
    Tap({160, 120});
    m_Input.Push(InputEvent::Typed("abc"));
    Frame();
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(ControlsTest, TheKeyboardMoverLiftsThePanelJustEnoughAndBack) {
    Ref<GameObject> panelObject = Element("panel", canvas->transform());
    RectTransform* panel = RectOf(panelObject.Get());
    // Anchored to both corners with no extra size, the panel fills the canvas, so the field's
    // offset can be counted in screen pixels.
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    // The 15 is there to be removed: the mover is expected to set x to 0 along with the lift.
    panel->SetAnchoredPosition({15, 0});
    auto* mover = panelObject->AddComponent<UIKeyboardMover>();
    Ref<GameObject> fieldObject = Element("field", panel);
    RectOf(fieldObject.Get())->SetSizeDelta({100, 20});
    RectOf(fieldObject.Get())->SetAnchoredPosition({0, -90}); // bottom at 240/2 - 90 - 10 = 20
    auto* field = fieldObject->AddComponent<UIInputField>();
    auto* keyboard = GameObject::Create("Keyboard")->AddComponent<NativeEditBoxGlobalListener>();
    Frame();

    struct Case {
        float keyboardFraction;
        bool focused;
        float lift;
    };
    const Case cases[] = {
        {0.5f, true, 100.0f}, // keyboard top at 120, field bottom at 20
        {0.5f, true, 100.0f}, // the same again: the panel's own offset is taken out
        {0.05f, true, 0.0f},  // the field is above the keyboard
        {0.5f, false, 0.0f},  // no focused field
        {0.0f, true, 0.0f},   // keyboard gone
    };
    // The cases share one panel and each starts where the last left it. The lift is the keyboard's
    // top less the field's bottom, but not below 0: 0.5 * 240 - 20 = 100. In the second case the
    // field already stands at 120, level with the keyboard; a lift reckoned from there would be 0
    // and drop the panel again.
    for (const Case& c : cases) {
        NativeEditBoxGlobalListener::SetCurrentInputField(c.focused ? field : nullptr);
        // The fraction of the screen height arrives as text, and the panel has moved by the time
        // the call returns, without a frame.
        keyboard->FromNative_KeyboardChange(Format("{}", c.keyboardFraction));
        EXPECT_NEAR(panel->anchoredPosition().y, c.lift, 0.01f) << c.keyboardFraction;
        EXPECT_EQ(panel->anchoredPosition().x, 0.0f);
    }
    EXPECT_TRUE(mover->enabled());
}

} // namespace
} // namespace Vantor
