// Hole images drawn and pressed: the hole follows a moving target, shows what is under it and
// lets presses through only there.

#include <gmock/gmock.h>

#include "dialogue/presentation/GuideRegistry.h"
#include "dialogue/presentation/HoleImage.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Vantor {
namespace {

// Covers an overlay canvas with a black image that has a hole over a target, then checks both the
// drawn pixels and which button receives a tap. Touches go through a queued input source into the
// event system, so a press takes the whole path from input to raycast to click. The two buttons
// count their clicks through the fixture, and the cover, added after them, lies on top of both.
class HoleImageTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        Input::SetSource(&m_Input);
        Ref<GameObject> system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        system->AddComponent<StandaloneInputModule>();
        m_Canvas = OverlayCanvas();
        m_Canvas->gameObject()->AddComponent<GraphicRaycaster>();
        // Positions count from the middle of the canvas, so 60 to the right is pixel 160 + 60 =
        // 220 and 80 to the left is pixel 80.
        m_Target = Box(m_Canvas->transform(), {60, 40}, {60, 0}, Color::red, "target");
        m_Other = Box(m_Canvas->transform(), {60, 40}, {-80, 0}, Color::green, "other");
        for (auto [image, count] :
             {std::pair{m_Target, &m_TargetClicks}, {m_Other, &m_OtherClicks}}) {
            // The lambda copies the pointer, not the number, so each button raises its own counter
            // in the fixture.
            image->gameObject()->AddComponent<Button>()->onClick.Add([count] { ++*count; });
        }
        Ref<GameObject> cover = Element("cover", m_Canvas->transform());
        RectTransform* rect = RectOf(cover.Get());
        // Anchors at opposite corners with no size delta stretch the cover over the whole canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        m_Hole = cover->AddComponent<HoleImage>();
        m_Hole->SetColor(Color(0, 0, 0, 1));
        // The tutorial points at the target by its guide id.
        m_Target->gameObject()->AddComponent<GuideTarget>()->SetID("buy");
        m_Hole->SetTarget(RectOf(GuideManager::GetGameObject("buy")));
        Frame();
    }
    void TearDown() override {
        // Input holds a pointer to m_Input, a member of this fixture, so it is detached before the
        // fixture goes.
        Input::SetSource(nullptr);
        Input::Reset();
        CanvasTest::TearDown();
    }
    // Press and release come in separate frames at the same point, so the event system handles the
    // press before the release that completes the click.
    void Tap(Vector2 at) {
        m_Input.Push(InputEvent::Touch(InputEventType::TouchDown, 1, at));
        Frame();
        m_Input.Push(InputEvent::Touch(InputEventType::TouchUp, 1, at));
        Frame();
    }

    QueuedInputSource m_Input;
    Canvas* m_Canvas = nullptr;
    Image* m_Target = nullptr;
    Image* m_Other = nullptr;
    HoleImage* m_Hole = nullptr;
    int m_TargetClicks = 0;
    int m_OtherClicks = 0;
};

TEST_F(HoleImageTest, TheHoleFollowsItsTargetAndOnlyItTakesPresses) {
    VANTOR_NEED_DRAWING();
    // The screen is 320 by 240: the target's centre is at (220, 120), the other's at (80, 120).
    EXPECT_TRUE(Near(Pixel(220, 120), Color::red));
    EXPECT_TRUE(Near(Pixel(80, 120), Color(0, 0, 0, 1)));
    EXPECT_TRUE(Near(Pixel(10, 10), Color(0, 0, 0, 1)));
    Tap({220, 120});
    Tap({80, 120});
    EXPECT_EQ(m_TargetClicks, 1);
    EXPECT_EQ(m_OtherClicks, 0);

    // An offset widens the drawn hole only; presses pass over the target's own rectangle.
    m_Hole->SetOffset({10, 10, 10, 10});
    // The centre moves to pixel (160 + 60, 120 + 60) = (220, 180). The old place at (220, 120)
    // must turn black again, without another call to SetTarget.
    RectOf(m_Target->gameObject())->SetAnchoredPosition({60, 60});
    Frame();
    SavePicture("hole-image");
    EXPECT_TRUE(Near(Pixel(220, 180), Color::red));
    EXPECT_TRUE(Near(Pixel(220, 120), Color(0, 0, 0, 1)));
    Rect hole = m_Hole->targetRect();
    // The offset adds to both sides: 60 + 10 + 10 wide and 40 + 10 + 10 high.
    EXPECT_FLOAT_EQ(hole.width, 80.0f);
    EXPECT_FLOAT_EQ(hole.height, 60.0f);
    Tap({220, 180});
    EXPECT_EQ(m_TargetClicks, 2);

    // Without a target the image covers everything and takes every press.
    m_Hole->SetTarget(nullptr);
    Frame();
    EXPECT_TRUE(Near(Pixel(220, 180), Color(0, 0, 0, 1)));
    Tap({220, 180});
    EXPECT_EQ(m_TargetClicks, 2);
}

// The hole is a square on the target's longer side: 100 against 60 gives 100, and the radius
// offset of 20 is added once, making 120 both ways. The position offset moves the centre from 60
// to 65.
TEST_F(HoleImageTest, ARoundHoleFollowsASquareAroundItsTarget) {
    Ref<GameObject> cover = Element("round", m_Canvas->transform());
    auto* round = cover->AddComponent<HoleImageRound>();
    RectTransform* target = RectOf(m_Target->gameObject());
    target->SetSizeDelta({100, 60});
    round->SetTarget(target);
    round->SetRadiusOffset(20);
    round->SetPosOffset({5, 0});
    Frame();
    Rect hole = round->targetRect();
    EXPECT_FLOAT_EQ(hole.width, 120.0f);
    EXPECT_FLOAT_EQ(hole.height, 120.0f);
    EXPECT_FLOAT_EQ(hole.center().x, 65.0f);
    EXPECT_FLOAT_EQ(hole.center().y, 0.0f);
}

} // namespace
} // namespace Vantor
