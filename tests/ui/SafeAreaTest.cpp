/*
 * Checks how cutout paddings reported by the native layer become a safe rectangle, and how that
 * rectangle then sizes nodes and edge blockers. SetUp installs a recording bridge, Paddings
 * scripts its answers, and the tests run frames so that the manager picks them up and passes them
 * on. The bridge and the screen orientation are global state, so TearDown puts both back for the
 * next test. The last two tests cover the camera's field of view and the loading of stored fields.
 */
#include "UITest.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/os/RecordingNativeBridge.h"
#include "engine/scene/ObjectJson.h"
#include "ui/SafeArea.h"
#include "ui/SpecialImages.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

constexpr std::string_view kHelper = SafeAreaHelper::kClassName;

class SafeAreaTest : public UITest {
protected:
    // The recorder is installed before a test body adds a component, so even a manager's first
    // native question lands in it.
    void SetUp() override {
        UITest::SetUp();
        bridge = MakeRef<RecordingNativeBridge>();
        NativeBridge::Install(bridge);
        canvas = OverlayCanvas();
    }

    // Both settings outlive the fixture object. A test that ended in landscape would otherwise
    // turn the paddings of whichever test runs next.
    void TearDown() override {
        NativeBridge::Install(nullptr);
        Screen::SetOrientation(ScreenOrientation::Portrait);
        UITest::TearDown();
    }

    // Paddings are fractions of the screen, not pixels: 0.05 on a 320-wide screen is 16. The
    // method names are lookup keys and must match what the helper asks for letter for letter,
    // getPaddingButtom included.
    void Paddings(float left, float top, float right, float bottom) {
        bridge->Answer(kHelper, "updateCutoutRect", true);
        bridge->Answer(kHelper, "getPaddingLeft", left);
        bridge->Answer(kHelper, "getPaddingTop", top);
        bridge->Answer(kHelper, "getPaddingRight", right);
        bridge->Answer(kHelper, "getPaddingButtom", bottom);
    }

    // Fractions such as 0.1f have no exact float form, so rectangles derived from them are
    // compared per component within a thousandth.
    static bool Close(Rect a, Rect b) {
        return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
               std::fabs(a.width - b.width) < 1e-3f && std::fabs(a.height - b.height) < 1e-3f;
    }
    static bool Close(Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < 1e-3f; }

    Ref<RecordingNativeBridge> bridge;
    Canvas* canvas = nullptr;
};

// All four paddings differ, so a mixed-up side shows in the result. In portrait x is the left
// padding 0.1, y the bottom one 0.02, width 1 - 0.1 - 0.05 = 0.85 and height 1 - 0.2 - 0.02 =
// 0.78. In LandscapeLeft the top padding becomes x and the left one y, and width and height trade
// places.
TEST_F(SafeAreaTest, PaddingsTurnWithTheOrientation) {
    EXPECT_EQ(SafeAreaHelper::rectInPercent(), Rect(0, 0, 1, 1)) << "no cutout: the full screen";
    Paddings(0.1f, 0.2f, 0.05f, 0.02f);
    struct Case {
        ScreenOrientation orientation;
        Rect expected;
    };
    const Case cases[] = {
        {ScreenOrientation::Portrait, Rect(0.1f, 0.02f, 0.85f, 0.78f)},
        {ScreenOrientation::PortraitUpsideDown, Rect(0.05f, 0.2f, 0.85f, 0.78f)},
        {ScreenOrientation::LandscapeLeft, Rect(0.2f, 0.1f, 0.78f, 0.85f)},
        {ScreenOrientation::LandscapeRight, Rect(0.02f, 0.05f, 0.78f, 0.85f)},
    };
    for (const Case& c : cases) {
        Screen::SetOrientation(c.orientation);
        // No frame runs after the orientation changes: the helper works out the rectangle at the
        // moment it is asked.
        Rect got = SafeAreaHelper::rectInPercent();
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f) << static_cast<int>(c.orientation);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f) << static_cast<int>(c.orientation);
        EXPECT_NEAR(got.width, c.expected.width, 1e-6f) << static_cast<int>(c.orientation);
        EXPECT_NEAR(got.height, c.expected.height, 1e-6f) << static_cast<int>(c.orientation);
    }
}

TEST_F(SafeAreaTest, WithoutACutoutTheSafeRectangleIsTheRoot) {
    NativeBridge::Install(nullptr); // The desktop: no native layer at all.
    auto* manager = canvas->gameObject()->AddComponent<UISafeAreaManager>();
    Frame(); // The canvas takes the screen's size in its first rebuild.
    Frame();
    EXPECT_EQ(manager->SafeRect(), Rect(0, 0, 320, 240));
    EXPECT_EQ(manager->GetCanvasScalerHeight(), 1917.0f);
    EXPECT_EQ(UISafeAreaManager::Instance(), manager);
    EXPECT_THAT(errors, IsEmpty());
}

// On the 320 x 240 screen a left padding of 0.05 is 16 pixels, taken from both sides: 320 - 32 =
// 288. The bottom padding of 0.1 is 24 pixels, taken once: 240 - 24 = 216. The position in
// SafeRect is an offset between centres, so losing 24 at the bottom alone moves it up by 12.
TEST_F(SafeAreaTest, MarginsMoveNodesAndBlockersWithinAFrame) {
    Paddings(0.05f, 0.0f, 0.0f, 0.1f);
    auto* manager = canvas->gameObject()->AddComponent<UISafeAreaManager>();
    Ref<GameObject> node = Element("Panel", canvas->transform());
    node->AddComponent<UISafeArea>();
    Ref<GameObject> corners = Element("Corners", canvas->transform());
    Ref<GameObject> corner = Element("Corner", corners->transform());
    corners->AddComponent<UIRoundCorner>();
    Frame();
    Frame();
    // The larger side margin applies to both sides.
    EXPECT_EQ(manager->SafeRect(), Rect(0, 12, 288, 216));
    EXPECT_EQ(RectOf(node.Get())->sizeDelta(), Vector2(288, 216));
    EXPECT_EQ(RectOf(node.Get())->anchoredPosition(), Vector2(0, 12));
    EXPECT_EQ(RectOf(corner.Get())->rect().size(), Vector2(16, 16)) << "0.05 of 320 pixels";

    GameObject* left = manager->raycastLeft.TryGet();
    GameObject* bottom = manager->raycastBottom.TryGet();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(left->GetComponent<Empty4Raycast>(), nullptr);
    EXPECT_EQ(RectOf(left)->sizeDelta(), Vector2(16, 240));
    // The strip's centre lies half its width inside the left edge: -160 + 8 = -152.
    EXPECT_EQ(RectOf(left)->anchoredPosition(), Vector2(-152, 0));
    EXPECT_EQ(RectOf(bottom)->sizeDelta(), Vector2(320, 12));

    // Custom margins replace the device's answers until they are cleared. A tenth from each side
    // leaves 320 - 64 = 256, and the left strip grows to 32.
    manager->UseCustomRectInPercent(0.1f, 0.0f, 0.1f, 0.0f);
    Frame();
    EXPECT_TRUE(Close(manager->SafeRect(), Rect(0, 0, 256, 240)));
    EXPECT_TRUE(Close(RectOf(node.Get())->sizeDelta(), Vector2(256, 240))) << "in the same frame";
    EXPECT_TRUE(Close(RectOf(left)->sizeDelta(), Vector2(32, 240)));
    manager->ClearCustomRectInPercent();
    Frame();
    EXPECT_EQ(manager->SafeRect(), Rect(0, 12, 288, 216));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SafeAreaTest, TheDeviceIsAskedOnceEvery300Frames) {
    auto* manager = canvas->gameObject()->AddComponent<UISafeAreaManager>();
    Frame(); // The canvas takes the screen's size in its first rebuild.
    Frame();
    // The count is taken after the start-up frames, so that only questions from the polling below
    // are added to it.
    size_t asked = bridge->CountOf(kHelper, "updateCutoutRect");
    Paddings(0.1f, 0.0f, 0.1f, 0.0f);
    int recomputed = 0;
    int frame = 0;
    // Nothing tells the manager that the paddings changed, so only its own poll can end this loop
    // early. The limit of 300 keeps a missing poll from looping forever.
    for (; frame < 300 && manager->SafeRect().width == 320; ++frame) {
        Frame();
        // The dirty flag is sampled after every frame. A total of one means that the new paddings
        // led to a single recomputation, not to one per frame.
        recomputed += manager->IsDirty() ? 1 : 0;
    }
    EXPECT_NEAR(manager->SafeRect().width, 256.0f, 1e-3f);
    EXPECT_EQ(recomputed, 1);
    EXPECT_GE(frame, 290) << "not before the poll";
    // A poll, and the recomputation it led to.
    EXPECT_EQ(bridge->CountOf(kHelper, "updateCutoutRect"), asked + 2);
}

TEST_F(SafeAreaTest, ASecondManagerTakesOverAndKeepsItsPlace) {
    auto* first = canvas->gameObject()->AddComponent<UISafeAreaManager>();
    Ref<GameObject> other = Element("Root2");
    auto* second = other->AddComponent<UISafeAreaManager>();
    EXPECT_EQ(UISafeAreaManager::Instance(), second);
    EXPECT_TRUE(Logged("UISafeAreaManager can only have one instance!"));
    // The older manager goes first on purpose: its end may clear the shared instance only if that
    // instance is itself.
    Object::DestroyImmediate(first);
    EXPECT_EQ(UISafeAreaManager::Instance(), second) << "the first one's end leaves it";
    Object::DestroyImmediate(second);
    EXPECT_EQ(UISafeAreaManager::Instance(), nullptr);
}

TEST_F(SafeAreaTest, TheFieldOfViewWidensOnNarrowScreens) {
    Ref<GameObject> object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetAspect(0.5f);
    auto* adjust = object->AddComponent<CameraFovAdjust>();
    Frame();
    // The width seen at aspect 0.563 is kept: 2 * atan(tan(30°) * 0.563 / 0.5) is about 66.06
    // degrees. At 0.563 itself the angle stays 60, and at 0.1 the formula gives well over 100,
    // which the upper limit cuts to 70.
    EXPECT_NEAR(camera->fieldOfView(), 66.06f, 0.01f);
    EXPECT_NEAR(adjust->GetAdjustFov(60.0f, 0.563f), 60.0f, 1e-4f);
    EXPECT_EQ(adjust->GetAdjustFov(60.0f, 0.1f), 70.0f) << "clamped";
    EXPECT_EQ(adjust->GetAdjustFov(60.0f, 0.0f), 70.0f) << "no width: the widest";
}

TEST_F(SafeAreaTest, DesignerFieldsLoad) {
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Root", "components": [
            {"$type": "RectTransform"},
            {"$type": "UISafeAreaManager", "roundCornerRadius": 0.1, "useLandscapeMaxSide": false,
             "usePortraitMaxSide": true, "ignoreHeightSide": true},
            {"$type": "UISafeArea", "isBigBg": true},
            {"$type": "CameraFovAdjust", "minFov": 30, "maxFov": 80,
             "bAdjustInWidthScreen": false}]})",
        "root.template.json");
    // Stops at a load error, because the lines below use the components without a null check.
    ASSERT_THAT(errors, IsEmpty());
    auto* manager = stored->GetComponent<UISafeAreaManager>();
    EXPECT_EQ(manager->roundCornerRadius, 0.1f);
    EXPECT_FALSE(manager->useLandscapeMaxSide);
    EXPECT_TRUE(manager->usePortraitMaxSide);
    EXPECT_TRUE(manager->ignoreHeightSide);
    EXPECT_TRUE(stored->GetComponent<UISafeArea>()->isBigBg);
    EXPECT_EQ(stored->GetComponent<CameraFovAdjust>()->maxFov, 80.0f);
}

} // namespace
} // namespace Vantor
