/*
 * Checks the soft edges of RectSoftMask2D, from the numbers handed to the graphics to the pixels
 * on the screen, and how SwitchMask2D turns the top and bottom fades on and off as a list's
 * content moves. Box() builds plain rects, and Steps() runs the frames in which the switch notices
 * a new position.
 */
#include "UITest.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "ui/LoopListView2.h"
#include "ui/RectMasks.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

class RectMaskTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    GameObject* Box(Vector2 size, Transform* parent) {
        Ref<GameObject> object = Element("Box", parent ? parent : canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        return object.Get();
    }

    /// Enough frames for a physics step.
    void Steps() {
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
    }

    Canvas* canvas = nullptr;
};

TEST_F(RectMaskTest, SoftEdgesReachTheGraphicsAsFractionsAndAreDrawnInUnits) {
    VANTOR_NEED_DRAWING();
    GameObject* viewport = Box({200, 200}, nullptr);
    auto* mask = viewport->AddComponent<RectSoftMask2D>();
    GameObject* child = Box({200, 200}, viewport->transform());
    auto* image = child->AddComponent<Image>();
    image->SetColor(Color::white);
    mask->SetSoftness(0, 0, 80, 80);
    // The third and fourth arguments land in the second and fourth components, bottom and top. 80
    // units are stored as 1 - 1 / 80 = 0.9875, and 1 / (1 - 0.9875) gives the 80 back.
    EXPECT_EQ(mask->m_fixSoftEdges, Vector4(0, 0.9875f, 0, 0.9875f));
    Frame();
    Frame();
    EXPECT_EQ(image->ClipSoftness(), Vector4(0, 0.9875f, 0, 0.9875f));
    Vector4 units = image->ClipSoftnessInUnits();
    EXPECT_NEAR(units.y, 80.0f, 1e-3f);
    EXPECT_EQ(units.x, 0.0f) << "0 stays a hard edge";
    SavePicture("ui-rect-soft-mask");
    // The top fades over 80 units: half way at 40 below the top edge, whole at the middle.
    Color middle = Pixel(160, 120);
    // The viewport's top is at y = 220. The middle lies 100 units from both fading edges, beyond
    // the reach of their 80.
    Color fading = Pixel(160, 120 + 100 - 40);
    Color edge = Pixel(160, 120 + 100 - 4);
    EXPECT_GT(middle.r, 0.95f);
    EXPECT_GT(fading.r, edge.r + 0.2f);
    EXPECT_LT(fading.r, middle.r - 0.1f);
    Color left = Pixel(160 - 100 + 2, 120);
    EXPECT_GT(left.r, 0.95f) << "no fade on the left";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RectMaskTest, EdgesFadeOnlyWhereContentLiesBeyondThem) {
    GameObject* list = Box({200, 300}, nullptr);
    list->AddComponent<ScrollRect>();
    auto* view = list->AddComponent<LoopListView2>();
    auto* mask = list->AddComponent<RectSoftMask2D>();
    GameObject* content = Box({200, 1000}, list->transform());
    Ref<GameObject> object = GameObject::Create("Switch");
    object->SetActive(false);
    auto* switcher = object->AddComponent<SwitchMask2D>();
    switcher->Content = RectOf(content);
    switcher->MyMask2D = mask;
    switcher->MyLoopList = view;
    switcher->PosMin = 1;
    // Activated after its references are set, so the switch starts with a content and a list to
    // measure.
    object->SetActive(true);
    Steps();
    EXPECT_EQ(switcher->listHight, 300.0f);
    // 1000 of content minus 300 of list. Positions below PosMin = 1 count as the top, those beyond
    // 700 as the end.
    EXPECT_EQ(switcher->PosMax, 700.0f);
    struct Case {
        float y;
        Vector4 edges; // Left, bottom, right, top.
    };
    const Case cases[] = {
        {0, {0, 80, 0, 0}},    // At the top: only the bottom fades.
        {300, {0, 80, 0, 80}}, // In the middle: both.
        {800, {0, 0, 0, 80}},  // Past the end: only the top.
    };
    for (const Case& c : cases) {
        RectOf(content)->SetAnchoredPosition({0, c.y});
        Steps();
        EXPECT_EQ(mask->m_softEdges, c.edges) << c.y;
    }
    // Switched off, the fades stay as they are.
    switcher->SetMask(false, 1, 700);
    RectOf(content)->SetAnchoredPosition({0, 0});
    Steps();
    // At y = 0 a working switch would fade the bottom instead, as in the first case.
    EXPECT_EQ(mask->m_softEdges, Vector4(0, 0, 0, 80));
    // Content shorter than the list ends where it ends.
    RectOf(content)->SetSizeDelta({200, 100});
    switcher->IsOff = true;
    Steps();
    // 100 - 300 would be negative, so the content's own height is used in its place.
    EXPECT_EQ(switcher->PosMax, 100.0f);
}

} // namespace
} // namespace Vantor
