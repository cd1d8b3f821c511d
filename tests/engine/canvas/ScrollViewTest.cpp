/*
 * Exercises a scroll view through touches, wheel turns, a scrollbar and direct calls, and reads
 * the outcome mostly as the content's anchored y. The fixture pins the content to the viewport's
 * top, so y is the distance scrolled: 0 at the top and 500 - 100 = 400 at the bottom, where the
 * normalized position runs from 1 down to 0. Input helpers feed events in and run frames, because
 * dragging, springing back and gliding unfold over several frames. Other tests cover loading from
 * JSON, the rubber band formula and the hiding of scrollbars.
 */
#include "ControlsTest.h"

#include "engine/canvas/Mask.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor {
namespace {

/// A vertical scroll view, 200 x 100 in the middle of the screen (x 60 to 260, y 70 to 170),
/// over a content of five 100-high stripes, red and blue by turns, from the top.
class ScrollView : public Controls {
protected:
    // The base class has to run first because it supplies m_Canvas. The tree is root, viewport,
    // content, then stripes, and the scroll view is given its viewport and content only once they
    // are in place.
    void SetUp() override {
        Controls::SetUp();
        Ref<GameObject> root = Element("Scroll View", m_Canvas->transform());
        RectOf(root.Get())->SetSizeDelta({200, 100});
        m_Scroll = root->AddComponent<ScrollRect>();
        m_Scroll->horizontal = false;

        Ref<GameObject> viewport = Element("Viewport", root->transform());
        m_Viewport = RectOf(viewport.Get());
        // Anchored to all four corners with no size of its own, the viewport fills the root. It
        // therefore narrows or widens whenever the scroll view takes room for a bar.
        m_Viewport->SetAnchorMin({0, 0});
        m_Viewport->SetAnchorMax({1, 1});
        m_Viewport->SetSizeDelta({0, 0});
        m_Viewport->SetPivot({0, 1});
        viewport->AddComponent<RectMask2D>();
        viewport->AddComponent<Image>()->SetColor(Color::white);

        Ref<GameObject> content = Element("Content", viewport->transform());
        m_Content = RectOf(content.Get());
        // The top edge is both anchor and pivot, so the content hangs from the viewport's top and
        // a positive y lifts it to reveal what lies below.
        m_Content->SetAnchorMin({0, 1});
        m_Content->SetAnchorMax({1, 1});
        m_Content->SetPivot({0, 1});
        m_Content->SetSizeDelta({0, 500});
        m_Content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 5; ++i) {
            Image* stripe = Box(m_Content, {0, 100}, {0, -100.0f * i},
                                i % 2 == 0 ? Color::red : Color::blue, "Stripe");
            // Each stripe hangs from the content's top edge and stretches across its width, which
            // is why Box was given a width of 0. Stripe 2 covers the content from 200 to 300 down.
            stripe->rectTransform()->SetAnchorMin({0, 1});
            stripe->rectTransform()->SetAnchorMax({1, 1});
            stripe->rectTransform()->SetPivot({0.5f, 1});
        }
        m_Scroll->SetViewport(m_Viewport);
        m_Scroll->SetContent(m_Content);
        // One frame settles the layout before a test sends input or reads positions.
        Frame();
    }

    float Y() const { return m_Content->anchoredPosition().y; }

    /// Presses in the view, moves past the drag threshold, then drags by `by` in screen pixels.
    void DragBy(Vector2 by, bool release = true) {
        // Starts at the centre of the view. The first move of 12 pixels only gets past the drag
        // threshold and does not scroll; the content follows just the `by` part, so a pull of -100
        // moves it by -100 and not -112.
        Vector2 at(160, 120);
        Touch(InputEventType::TouchDown, at);
        Touch(InputEventType::TouchMove, at + Vector2(0, -12));
        Touch(InputEventType::TouchMove, at + Vector2(0, -12) + by);
        // Without a release the finger stays down, and the test has to send the TouchUp itself.
        if (release) {
            Touch(InputEventType::TouchUp, at + Vector2(0, -12) + by);
        }
    }

    // The mouse is first placed over the view, since the wheel acts on what lies under the
    // pointer. A positive y turns upward and lowers the content's y by the sensitivity for each
    // unit.
    void Wheel(Vector2 delta) {
        m_Input.Push(InputEvent::MouseMove({160, 120}));
        m_Input.Push(InputEvent::Wheel(delta));
        Frame();
    }

    /// A vertical scrollbar at the right of the view, child of the scroll view.
    Scrollbar* VerticalBar() {
        auto* bar = Control<Scrollbar>({20, 100}, {0, 0}, "Scrollbar Vertical");
        // Keeps the bar's layout values and not its world place; the anchors set next pin it to
        // the right edge at full height, 20 wide.
        bar->transform()->SetParent(m_Scroll->transform(), false);
        RectOf(bar->gameObject())->SetAnchorMin({1, 0});
        RectOf(bar->gameObject())->SetAnchorMax({1, 1});
        RectOf(bar->gameObject())->SetPivot({1, 1});
        RectOf(bar->gameObject())->SetSizeDelta({20, 0});
        RectOf(bar->gameObject())->SetAnchoredPosition({0, 0});
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        // The handle has no size of its own, so its extent comes from its anchors alone, which the
        // bar moves to show its size and value.
        Image* handle = Box(bar->transform(), {0, 0}, {0, 0}, Color::green, "Handle");
        handle->rectTransform()->SetAnchorMin({0, 0});
        handle->rectTransform()->SetAnchorMax({1, 0});
        bar->SetHandleRect(handle->rectTransform());
        return bar;
    }

    // These are plain pointers. The Refs in SetUp end with it, and the tree under the canvas keeps
    // the objects alive for the tests.
    ScrollRect* m_Scroll = nullptr;
    RectTransform* m_Viewport = nullptr;
    RectTransform* m_Content = nullptr;
};

// Checks the stored names of fields and enums. Fields left out of the JSON, such as vertical and
// verticalAxis, must keep their defaults.
TEST_F(ScrollView, ADesignerSetsItUpInStoredContent) {
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "Stored View",
        "components": [
            {"$type": "RectTransform", "sizeDelta": [100, 80]},
            {"$type": "ScrollRect", "content": {"$ref": 1}, "horizontal": false,
             "movementType": "Clamped", "elasticity": 0.3, "inertia": false,
             "decelerationRate": 0.5, "scrollSensitivity": 12,
             "verticalScrollbarVisibility": "AutoHideAndExpandViewport",
             "verticalScrollbarSpacing": -3}],
        "children": [{"$type": "GameObject", "name": "Content",
                      "components": [{"$type": "RectTransform", "$id": 1}]}]
    })",
                                                          "view.json");
    auto* stored = loaded->GetComponent<ScrollRect>();
    ASSERT_TRUE(stored);
    // The reference to id 1 comes before the object that carries it, so the loader has to resolve
    // references to objects it has yet to read.
    EXPECT_EQ(stored->content(), RectOf(loaded->transform()->Find("Content")->gameObject()));
    EXPECT_FALSE(stored->horizontal);
    EXPECT_TRUE(stored->vertical);
    EXPECT_EQ(stored->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(stored->elasticity, 0.3f);
    EXPECT_FALSE(stored->inertia);
    EXPECT_FLOAT_EQ(stored->decelerationRate, 0.5f);
    EXPECT_FLOAT_EQ(stored->scrollSensitivity, 12);
    EXPECT_EQ(stored->verticalScrollbarVisibility(),
              ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    EXPECT_FLOAT_EQ(stored->verticalScrollbarSpacing(), -3);
    EXPECT_EQ(stored->viewRect(), RectOf(loaded.Get())) << "no viewport: its own rectangle";

    Ref<GameObject> module = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "Input",
        "components": [{"$type": "StandaloneInputModule", "horizontalAxis": "Pad X",
                        "submitButton": "Fire1", "inputActionsPerSecond": 4,
                        "repeatDelay": 0.25}]
    })",
                                                          "input.json");
    auto* input = module->GetComponent<StandaloneInputModule>();
    ASSERT_TRUE(input);
    EXPECT_EQ(input->horizontalAxis, "Pad X");
    EXPECT_EQ(input->verticalAxis, "Vertical");
    EXPECT_EQ(input->submitButton, "Fire1");
    EXPECT_FLOAT_EQ(input->inputActionsPerSecond, 4);
    EXPECT_FLOAT_EQ(input->repeatDelay, 0.25f);
}

// The shown distance is (1 - 1 / (|pull| * 0.55 / view + 1)) * view with the sign of the pull. A
// pull of 100 on a view of 100 shows 35.48, the result never reaches the view's size, and a view
// of size 0 shows nothing.
TEST(ScrollRectMath, TheRubberBandShowsLessThanThePull) {
    struct Row {
        float pull, view, shown;
    } rows[] = {
        {100, 500, 49.55f}, {-100, 500, -49.55f}, {0, 500, 0}, {100, 100, 35.48f}, {50, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(ScrollRect::RubberDelta(row.pull, row.view), row.shown, 0.01f)
            << row.pull << " past a view of " << row.view;
    }
}

TEST_F(ScrollView, AnElasticPullPastTheTopStretchesThenSpringsBack) {
    // Without inertia no speed is left over from the drag, so the movement after release is the
    // spring alone.
    m_Scroll->inertia = false;
    DragBy({0, -100}, false);
    // 100 past the top of a 100-high view shows 100 * (1 - 1 / 1.55).
    EXPECT_NEAR(Y(), -35.48f, 0.05f);
    EXPECT_TRUE(m_Scroll->isDragging());
    // The finger lifts where it already was, 120 - 12 - 100 = 8, so the release adds no movement.
    Touch(InputEventType::TouchUp, {160, 8});
    EXPECT_FALSE(m_Scroll->isDragging());
    Frame();
    // After one frame the content must have started back without jumping all the way, which the
    // two bounds check together.
    EXPECT_GT(Y(), -35.0f) << "springing back";
    EXPECT_LT(Y(), 0.0f);
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    EXPECT_EQ(m_Scroll->velocity(), Vector2::zero);
}

// An unrestricted view keeps the pull of -100 and adds the wheel's -30 to reach -130, while a
// clamped one stays at 0. Turning down by 2 then adds 2 * 30 = 60 to either.
TEST_F(ScrollView, MovementTypesHoldTheContentOrNot) {
    struct Row {
        ScrollRect::MovementType type;
        float afterPull, afterFrames, afterWheelUp;
    } rows[] = {
        {ScrollRect::MovementType::Unrestricted, -100, -100, -130},
        {ScrollRect::MovementType::Clamped, 0, 0, 0},
    };
    for (const Row& row : rows) {
        // The previous row leaves the content scrolled, so each row starts again from the top.
        m_Content->SetAnchoredPosition({0, 0});
        m_Scroll->movementType = row.type;
        m_Scroll->inertia = false;
        m_Scroll->scrollSensitivity = 30;
        DragBy({0, -100});
        EXPECT_NEAR(Y(), row.afterPull, 0.01f) << static_cast<int>(row.type);
        Frame();
        Frame();
        EXPECT_NEAR(Y(), row.afterFrames, 0.01f) << static_cast<int>(row.type);
        Wheel({0, 1});
        EXPECT_NEAR(Y(), row.afterWheelUp, 0.01f) << "the wheel turned up, at the top";
        Wheel({0, -2});
        EXPECT_NEAR(Y(), row.afterWheelUp + 60, 0.01f) << "and down";
    }
    // At the bottom (400), a clamped view does not go further.
    m_Scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 400, 0.01f);
    Wheel({0, -5});
    EXPECT_NEAR(Y(), 400, 0.01f);
}

TEST_F(ScrollView, AVerticalViewTakesASidewaysWheelWhenItIsTheLargerTurn) {
    // The wheel's y is reversed before the two axes are compared: (3, 1) becomes 3 against -1, and
    // 3 * 10 = 30. In (0.5, -2) the y is the larger and adds 20.
    m_Scroll->scrollSensitivity = 10;
    Wheel({3, 1});
    EXPECT_NEAR(Y(), 30, 0.01f) << "the y of -1 gives way to the x of 3";
    Wheel({0.5f, -2});
    EXPECT_NEAR(Y(), 50, 0.01f);
    m_Scroll->horizontal = true;
    m_Scroll->vertical = false;
    Wheel({0, -4});
    EXPECT_NEAR(Y(), 50, 0.01f) << "a horizontal view never moves on y";
}

TEST_F(ScrollView, InertiaSlowsByTheSameRateAtAnyFrameRate) {
    // Very tall content and no limits keep edges from affecting the speed, so only the
    // deceleration is measured.
    m_Content->SetSizeDelta({0, 100000});
    m_Scroll->movementType = ScrollRect::MovementType::Unrestricted;
    for (double step : {1.0 / 60.0, 1.0 / 20.0}) {
        m_Content->SetAnchoredPosition({0, 0});
        // The default rate leaves 0.135 of the speed after one second, so 1000 falls to 135
        // however the second is divided.
        m_Scroll->SetVelocity({0, 1000});
        // Rounded because the division may land just under a whole number, and a plain cast would
        // then drop a frame.
        int frames = static_cast<int>(std::lround(1.0 / step));
        for (int i = 0; i < frames; ++i) {
            // Steps the clock and the engine directly, so that the length of a frame can differ
            // between the two runs.
            m_Clock.Advance(step);
            Engine::Step();
        }
        EXPECT_NEAR(m_Scroll->velocity().y, 135.0f, 0.5f) << "at " << frames << " frames a second";
        // The speed's integral over the second is 432; steps taken at the frame's end fall short.
        EXPECT_NEAR(Y(), 432.0f, 25.0f);
    }
    // Slowing from 135 to below 1 takes about two and a half seconds. The count limits the wait,
    // so a view that never stops fails the check below and does not hang.
    for (int i = 0; i < 300 && m_Scroll->velocity() != Vector2::zero; ++i) {
        Frame();
    }
    EXPECT_EQ(m_Scroll->velocity(), Vector2::zero) << "it stops below one unit a second";
    float rest = Y();
    Frame();
    EXPECT_EQ(Y(), rest);

    m_Scroll->SetVelocity({0, 500});
    m_Scroll->StopMovement();
    Frame();
    EXPECT_EQ(Y(), rest);

    // A negative number raised to a fraction of a second has no real value, so a rate below zero
    // must end the movement and leave the position untouched.
    m_Scroll->decelerationRate = -1;
    m_Scroll->SetVelocity({0, 500});
    Frame();
    EXPECT_EQ(m_Scroll->velocity(), Vector2::zero) << "a negative rate stops it";
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollView, AReleasedDragGlidesOn) {
    // The first 12 pixels pass the threshold and the six moves of 10 that follow scroll the
    // content by 60.
    Touch(InputEventType::TouchDown, {160, 100});
    Touch(InputEventType::TouchMove, {160, 112});
    for (int i = 1; i <= 6; ++i) {
        Touch(InputEventType::TouchMove, {160, 112 + 10.0f * i});
    }
    EXPECT_NEAR(Y(), 60, 0.01f);
    EXPECT_GT(m_Scroll->velocity().y, 100) << "measured while dragging";
    // Released at the last dragged point, 112 + 60 = 172, so anything beyond 60 comes from the
    // glide.
    Touch(InputEventType::TouchUp, {160, 172});
    float released = Y();
    EXPECT_GT(released, 60);
    Frame();
    EXPECT_GT(Y(), released);
}

// The link works both ways: setting the bar moves the content at once, and scrolling the content
// shows on the bar after a frame.
TEST_F(ScrollView, TheScrollbarFollowsAndMovesTheContent) {
    Scrollbar* bar = VerticalBar();
    m_Scroll->SetVerticalScrollbar(bar);
    std::vector<Vector2> heard;
    m_Scroll->onValueChanged.Add([&](Vector2 position) { heard.push_back(position); });
    Frame();
    EXPECT_FLOAT_EQ(bar->size(), 0.2f) << "100 of 500 shown";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f) << "at the top";
    EXPECT_FLOAT_EQ(m_Scroll->verticalNormalizedPosition(), 1.0f);

    // Half of the 400 that can be scrolled is 200.
    bar->SetValue(0.5f);
    EXPECT_NEAR(Y(), 200, 0.01f);
    Frame();
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.5f, 0.001f);

    // Measured from the bottom, so the content's y is (1 - 0.375) * 400 = 250.
    m_Scroll->SetNormalizedPosition({0, 0.375f});
    EXPECT_NEAR(Y(), 250, 0.01f);
    Frame();
    EXPECT_NEAR(bar->value(), 0.375f, 0.001f);
    std::string picture = SavePicture("scroll-view");
    // The view's top is at pixel 170, so pixel 150 shows the content 250 + 20 = 270 down, in
    // stripe 2. Pixel 90 shows 330 down, in stripe 3, and pixel 60 would show blue as well if the
    // viewport did not clip.
    EXPECT_TRUE(Near(Pixel(160, 150), Color::red)) << "the third stripe's lower half " << picture;
    EXPECT_TRUE(Near(Pixel(160, 90), Color::blue)) << "the fourth's upper half " << picture;
    EXPECT_FALSE(Near(Pixel(160, 60), Color::blue)) << "the viewport clips the content";
    // The handle fills 0.2 of the bar and travels the other 0.8, so it starts at 0.375 * 0.8 = 0.3
    // and covers pixels 100 to 120 up.
    EXPECT_TRUE(Near(Pixel(250, 110), Color::green)) << "the handle, from 30 to 50 up";
    EXPECT_FALSE(Near(Pixel(250, 125), Color::green));

    size_t before = heard.size();
    Frame();
    EXPECT_EQ(heard.size(), before) << "nothing moved, nothing is reported";
}

TEST_F(ScrollView, ScrollbarsHideAndGiveTheViewportTheirRoom) {
    Scrollbar* bar = VerticalBar();
    m_Scroll->SetVerticalScrollbar(bar);
    m_Scroll->SetVerticalScrollbarVisibility(
        ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    m_Scroll->SetVerticalScrollbarSpacing(5);
    Frame();
    Frame();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(m_Viewport->rect().width, 175) << "200 less the bar's 20 and the gap's 5";

    // Content of 80 fits the 100-high view, so the bar is hidden and the viewport gets back both
    // the bar's width and the gap.
    m_Content->SetSizeDelta({0, 80});
    Frame();
    Frame();
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "everything fits";
    EXPECT_FLOAT_EQ(m_Viewport->rect().width, 200);

    m_Scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::Permanent);
    Frame();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // Permanent overrides the check for fitting content, but not the axis being switched off.
    m_Scroll->vertical = false;
    Frame();
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "a permanent bar shows with its axis";
}

// Disabling has to clear the speed at once and drop the link to the bar; enabling restores the
// link.
TEST_F(ScrollView, ADisabledViewForgetsItsSpeedAndLetsGoOfItsBar) {
    Scrollbar* bar = VerticalBar();
    m_Scroll->SetVerticalScrollbar(bar);
    Frame();
    m_Scroll->SetVelocity({0, 300});
    m_Scroll->SetEnabled(false);
    EXPECT_EQ(m_Scroll->velocity(), Vector2::zero);
    // While enabled, a bar value of 0 would scroll to the bottom at 400, so staying at 0 shows
    // that the view no longer listens.
    bar->SetValue(0.0f);
    EXPECT_NEAR(Y(), 0, 0.01f) << "the bar no longer moves the content";
    m_Scroll->SetEnabled(true);
    bar->SetValue(0.5f);
    EXPECT_NEAR(Y(), 200, 0.01f);
    // With no content, both a frame and a wheel turn must pass without an error being logged.
    m_Scroll->SetContent(nullptr);
    Frame();
    Wheel({0, -1});
    EXPECT_THAT(m_Errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor
