/*
 * Tests the interface helpers on a real canvas: placing rectangles, mapping between scene, screen
 * and canvas, touches, fades, and controls filled from Lua. The fixture fixes the screen at 400 by
 * 300 and makes new elements 100 by 50 at the canvas's centre, which is where most expected
 * numbers come from. Layout, input and tweens move on when Frame runs, so a test that depends on
 * them must call it before it looks.
 */
#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Toggle.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/os/File.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/GameObjectUtil.h"
#include "shell/helpers/TransformUtil.h"

namespace Vantor::HelpersTests {
namespace {

// Compares x and y within 0.001 and ignores z, so it serves for Vector2 and Vector3 alike.
MATCHER_P2(Near2, x, y, "") {
    return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f;
}

/// An overlay canvas over a 400 x 300 screen, and rectangles in it.
class CommonUtilInterfaceTest : public HelpersTest {
protected:
    // The order matters: the types are registered before a component is added, and the screen has
    // its size before the frame in which the canvas takes it over.
    void SetUp() override {
        HelpersTest::SetUp();
        RegisterCanvasTypes();
        Screen::NotifyResized(400, 300);
        m_Canvas = Element("Canvas", nullptr)->gameObject()->AddComponent<Canvas>();
        Frame(); // The canvas takes the screen's size.
    }
    // An input source is a local of the test body, so the pointer to it is dropped first. The
    // objects are released before the base class tears down.
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        m_Objects.clear();
        HelpersTest::TearDown();
    }

    // Without a parent the element is a root, as the canvas itself is. With one, it keeps its
    // local values, so it starts at the parent's centre, (200, 150) on the screen for a child of
    // the canvas. The returned pointer is borrowed from m_Objects.
    RectTransform* Element(const char* name, Transform* parent, Vector2 size = {100, 50}) {
        m_Objects.push_back(GameObject::Create(name));
        auto* rect = m_Objects.back()->AddComponent<RectTransform>();
        if (parent) {
            rect->SetParent(parent, false);
        }
        rect->SetSizeDelta(size);
        return rect;
    }

    // Borrowed from the first object in m_Objects, so it is valid until TearDown clears that list.
    Canvas* m_Canvas = nullptr;
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(CommonUtilInterfaceTest, CornerSettersPlaceByInsetsKeepingTheSize) {
    RectTransform* rect = Element("panel", m_Canvas->transform());
    CommonUtil::SetLeftBottom(rect, 0, 0);
    EXPECT_THAT(rect->pivot(), Near2(0.0f, 0.0f));
    // Corner 0 is the lower left and corner 2 the upper right.
    std::vector<Vector3> corners;
    rect->GetWorldCorners(corners);
    EXPECT_THAT(corners[0], Near2(0.0f, 0.0f)) << "the parent's lower-left corner";
    EXPECT_THAT(corners[2], Near2(100.0f, 50.0f)) << "the size is kept";

    CommonUtil::SetRightTop(rect, 10, 20);
    EXPECT_THAT(rect->pivot(), Near2(10.0f, 20.0f)) << "the pivot is the numbers themselves";
    rect->GetWorldCorners(corners);
    // The insets count inwards from the upper right: 400 - 10 = 390 and 300 - 20 = 280. Taking off
    // the size of 100 by 50 gives the lower-left corner, (290, 230).
    EXPECT_THAT(corners[2], Near2(390.0f, 280.0f));
    EXPECT_THAT(corners[0], Near2(290.0f, 230.0f));

    // The pivot is still (10, 20) from the call above, so it goes back to the centre first. The
    // way to pivot (1, 0) is then (1 - 0.5) * 100 = 50 and (0 - 0.5) * 50 = -25, and the local
    // position shifts by the same amount.
    rect->SetPivot({0.5f, 0.5f});
    EXPECT_THAT(CommonUtil::GetBoderLengthByPivot(rect, {1, 0}), Near2(50.0f, -25.0f));
    Vector3 local = rect->localPosition();
    EXPECT_THAT(CommonUtil::GetLocalPosByPivot(rect, {1, 0}),
                Near2(local.x + 50.0f, local.y - 25.0f));
    // A null rectangle is an error for the corner setters, whereas RectTransformUtil::SetSizeDelta
    // accepts one quietly.
    EXPECT_THROW(CommonUtil::SetLeftTop(nullptr, 0, 0), ArgumentNullError);
}

TEST_F(CommonUtilInterfaceTest, RectanglesOnScreenAndInClipSpace) {
    RectTransform* rect = Element("panel", m_Canvas->transform());
    rect->SetAnchoredPosition({20, 10});
    Rect onScreen = CommonUtil::GetTransRect(rect, nullptr);
    // The centre is at (200 + 20, 150 + 10) = (220, 160), and half the size taken off gives (170,
    // 135). No camera is needed, since on an overlay canvas world positions are screen pixels.
    EXPECT_FLOAT_EQ(onScreen.x, 170);
    EXPECT_FLOAT_EQ(onScreen.y, 135);
    EXPECT_FLOAT_EQ(onScreen.width, 100);
    EXPECT_FLOAT_EQ(onScreen.height, 50);

    m_Objects.push_back(GameObject::Create("ui camera"));
    auto* camera = m_Objects.back()->AddComponent<Camera>();
    // The camera faces the canvas's centre from 100 units in front, so the corners lie ahead of it
    // and can be divided by w.
    camera->transform()->SetPosition({200, 150, -100});
    std::vector<Vector4> clip = CommonUtil::GetUIProjectPos(rect, camera);
    ASSERT_EQ(clip.size(), 4u);
    // Lower-left, upper-left, lower-right, upper-right: compare the divided positions.
    auto x = [&](int i) { return clip[i].x / clip[i].w; };
    auto y = [&](int i) { return clip[i].y / clip[i].w; };
    // The order is not that of GetWorldCorners: here index 2 is the lower right and index 3 the
    // upper right. Equal x for 0 and 1 and equal y for 0 and 2 pin this down.
    EXPECT_LT(x(0), x(2));
    EXPECT_FLOAT_EQ(x(0), x(1));
    EXPECT_FLOAT_EQ(x(2), x(3));
    EXPECT_LT(y(0), y(1));
    EXPECT_FLOAT_EQ(y(0), y(2));
    EXPECT_FLOAT_EQ(y(1), y(3));
}

TEST_F(CommonUtilInterfaceTest, AnInterfaceElementFollowsWhatTheSceneCameraSees) {
    m_Objects.push_back(GameObject::Create("scene camera"));
    auto* scene = m_Objects.back()->AddComponent<Camera>();
    scene->transform()->SetPosition({0, 0, -10});
    m_Objects.push_back(GameObject::Create("ui camera"));
    auto* ui = m_Objects.back()->AddComponent<Camera>();
    // The two cameras stand in different places, so the badge cannot simply take the target's
    // world position. What must agree is the screen point, each seen through its own camera.
    ui->transform()->SetPosition({200, 150, -300});
    RectTransform* badge = Element("badge", m_Canvas->transform(), {10, 10});
    Vector3 before = badge->position();

    CommonUtil::FixUIPosition(nullptr, ui, {0, 0, 0}, badge);
    EXPECT_EQ(badge->position(), before) << "nothing without a scene camera";
    Vector3 target(1, 2, 0);
    CommonUtil::FixUIPosition(scene, ui, target, badge);
    Vector3 seen = scene->WorldToScreenPoint(target);
    Vector3 shown = ui->WorldToScreenPoint(badge->position());
    EXPECT_NEAR(shown.x, seen.x, 0.01f);
    EXPECT_NEAR(shown.y, seen.y, 0.01f);

    m_Objects.push_back(GameObject::Create("hero"));
    Transform* hero = m_Objects.back()->transform();
    hero->SetPosition({-1, 0, 0});
    // The quarter turn tells local offsets from world offsets. The offset (2, 0.5) in the hero's
    // own axes becomes (-0.5, 2) in the world, which puts the expected point at (-1.5, 2, 0).
    hero->SetEulerAngles({0, 0, 90});
    CommonUtil::FixUIPositionByScenePoistion2(scene, ui, hero, badge, 0.5f, 2.0f, 0.0f);
    Vector3 crosswise = scene->WorldToScreenPoint(hero->TransformPoint({2.0f, 0.5f, 0.0f}));
    shown = ui->WorldToScreenPoint(badge->position());
    EXPECT_NEAR(shown.x, crosswise.x, 0.01f) << "x comes from offsetY";
    EXPECT_NEAR(shown.y, crosswise.y, 0.01f);
}

TEST_F(CommonUtilInterfaceTest, InterfaceElementsUnderAPointAndAFirstTouch) {
    EXPECT_TRUE(CommonUtil::GetUIByPosition({200, 150, 0}).empty()) << "no event system";
    EXPECT_FALSE(CommonUtil::IsClik());

    m_Objects.push_back(GameObject::Create("EventSystem"));
    m_Objects.back()->AddComponent<EventSystem>();
    m_Objects.back()->AddComponent<StandaloneInputModule>();
    m_Canvas->gameObject()->AddComponent<GraphicRaycaster>();
    RectTransform* button = Element("button", m_Canvas->transform());
    button->gameObject()->AddComponent<Image>();
    QueuedInputSource input;
    // Input is installed and reset before the source is set, so nothing left from an earlier test
    // is taken for a touch. The frame that follows lets the new components start.
    Input::Install();
    Input::Reset();
    Input::SetSource(&input);
    Frame();

    // The z of 99 has no effect on the hit. The button covers 150 to 250 across and 125 to 175 up,
    // so (200, 150) is inside it and (10, 10) is not.
    std::vector<RaycastResult> hits = CommonUtil::GetUIByPosition({200, 150, 99});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.TryGet(), button->gameObject());
    EXPECT_TRUE(CommonUtil::GetUIByPosition({10, 10, 0}).empty());

    // A pushed event is only queued; the next Frame turns it into a touch that the helpers can
    // see.
    input.Push(InputEvent::Touch(InputEventType::TouchDown, 0, {200, 150}));
    Frame();
    EXPECT_TRUE(CommonUtil::IsClik());
    float x = -1;
    float y = -1;
    // The result is measured from the canvas's centre, so the screen point (200, 150) becomes (0,
    // 0). Starting from -1 shows that both values are written.
    CommonUtil::GetClickPosition(m_Canvas, x, y);
    EXPECT_FLOAT_EQ(x, 0.0f) << "the canvas's centre";
    EXPECT_FLOAT_EQ(y, 0.0f);
    Frame();
    EXPECT_FALSE(CommonUtil::IsClik()) << "only in the touch's first frame";
    EXPECT_EQ(Lua("return CommonUtil.IsClik()"), "false");
}

TEST_F(CommonUtilInterfaceTest, RectangleGettersAndSettersForScripts) {
    RectTransform* rect = Element("panel", m_Canvas->transform());
    rect->SetLocalEulerAngles({30, 0, 15});
    RectTransformUtil::SetAngles(rect, 45);
    EXPECT_NEAR(rect->localEulerAngles().x, 0.0f, 1e-3f) << "the tilt about x is undone";
    EXPECT_NEAR(rect->localEulerAngles().z, 45.0f, 1e-3f);
    RectTransformUtil::SetAnchoredPosition(rect, 5, 6);
    RectTransformUtil::SetSizeDelta(rect, 80, 40);
    float x = -1, y = -1, width = -1, height = -1;
    // The rectangle is given relative to its own pivot: with the pivot in the centre, 80 by 40
    // starts at (-40, -20). The anchored position (5, 6) does not enter into it.
    RectTransformUtil::GetRect(rect, x, y, width, height);
    EXPECT_EQ((std::vector<float>{x, y, width, height}), (std::vector<float>{-40, -20, 80, 40}));
    // A null rectangle overwrites the earlier values with zeros, so a caller does not go on with
    // old numbers.
    RectTransformUtil::GetRect(nullptr, x, y, width, height);
    EXPECT_EQ((std::vector<float>{x, y, width, height}), (std::vector<float>{0, 0, 0, 0}));
    RectTransformUtil::SetSizeDelta(nullptr, 1, 1);

    m_Objects.push_back(GameObject::Create("plain"));
    GameObject* plain = m_Objects.back().Get();
    GameObjectUtil::GetRectPosition(plain, x, y, width);
    EXPECT_EQ((std::vector<float>{x, y, width}), (std::vector<float>{0, 0, 0}));
    // The getters differ for an object without a RectTransform: the position comes back as zeros,
    // but asking for the size throws. A null object gives a zero size.
    EXPECT_THROW(GameObjectUtil::GetRectSize(plain), ArgumentError);
    EXPECT_EQ(GameObjectUtil::GetRectSize(nullptr), Vector2());
    GameObjectUtil::SetRectPosition(rect->gameObject(), 1, 2, 3);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(1, 2, 3));

    state.SetGlobal("panel", rect->gameObject());
    state.SetGlobal("plain", plain);
    EXPECT_EQ(
        Lua("local r = RectTransformUtil.GetRectTransform(panel) return r == panel.transform"),
        "true");
    EXPECT_EQ(Lua("return RectTransformUtil.GetRectTransform(plain)"), "nil");
    // The size setter returns the object, so calls can be chained. OutRectTransform returns
    // several values, and select(2, ...) skips the first to reach the rectangle.
    EXPECT_EQ(Lua("return select(2, panel:SetUISizeDelta(Vector2(7, 8)):OutRectTransform())"
                  ".sizeDelta.x"),
              "7.0");
}

TEST_F(CommonUtilInterfaceTest, ARectanglesCentreInAnotherAndAFadeThatUnblocksAtItsEnd) {
    RectTransform* area = Element("area", m_Canvas->transform(), {200, 200});
    area->SetAnchoredPosition({-50, 0});
    RectTransform* badge = Element("badge", m_Canvas->transform(), {10, 10});
    badge->SetAnchoredPosition({30, 40});
    float x = -1, y = -1, z = -1;
    // The result is the badge's centre measured from the area's: 30 - (-50) = 80 across and 40 - 0
    // = 40 up.
    GameObjectUtil::GetRectCenterPos(nullptr, area->gameObject(), badge->gameObject(), x, y, z);
    EXPECT_FLOAT_EQ(x, 80.0f);
    EXPECT_FLOAT_EQ(y, 40.0f);
    EXPECT_EQ(z, 0.0f);

    auto* group = area->gameObject()->AddComponent<CanvasGroup>();
    GameObjectExt::DOCanvasGrooup(group, 0.0f, 0.5f, false);
    // At 0.25 s the fade of 0.5 s is half done. The next 0.3 s take it to 0.55 s, past the end,
    // and that is when raycasts stop being blocked.
    Frame(0.25);
    EXPECT_TRUE(group->blocksRaycasts()) << "still blocking while it fades";
    EXPECT_LT(group->alpha(), 1.0f);
    Frame(0.3);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(CommonUtilInterfaceTest, ControlsFromScriptTablesAndGroups) {
    RectTransform* dropRect = Element("drop", m_Canvas->transform());
    auto* drop = dropRect->gameObject()->AddComponent<Dropdown>();
    state.SetGlobal("drop", static_cast<Object*>(drop));
    // Values that are not strings are turned into text as Lua would print them, so the integer 7
    // gives 7 and not 7.0.
    Lua("CommonUtil.ChangeLuatableIntoStringList(drop, {'kim', 7, 2.5, true})");
    std::vector<std::string> texts;
    for (const Dropdown::OptionData& option : drop->options()) {
        texts.push_back(option.text);
    }
    EXPECT_THAT(texts, testing::ElementsAre("kim", "7", "2.5", "true"));
    // The options are replaced, not added to, so an empty table leaves the dropdown empty.
    Lua("CommonUtil.ChangeLuatableIntoStringList(drop, {})");
    EXPECT_TRUE(drop->options().empty());
    // Bad arguments raise a Lua error whose text names what was wrong: the missing dropdown or the
    // value that is not a table.
    EXPECT_THAT(LuaError("CommonUtil.ChangeLuatableIntoStringList(nil, {'a'})"),
                testing::HasSubstr("drop"));
    EXPECT_THAT(LuaError("CommonUtil.ChangeLuatableIntoStringList(drop, 'a')"),
                testing::HasSubstr("table"));

    auto* group =
        Element("group", m_Canvas->transform())->gameObject()->AddComponent<ToggleGroup>();
    // Lets the group stand with no toggle on, which the first null result below depends on.
    group->SetAllowSwitchOff(true);
    std::vector<Toggle*> toggles;
    for (const char* name : {"a", "b", "c"}) {
        auto* toggle = Element(name, m_Canvas->transform())->gameObject()->AddComponent<Toggle>();
        // Switched off before it joins, so the group starts without an active toggle.
        toggle->SetIsOn(false);
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    EXPECT_EQ(CommonUtil::GetActiveToggleByToggleGroup(group), nullptr);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(CommonUtil::GetActiveToggleByToggleGroup(group), toggles[1]);
    EXPECT_EQ(CommonUtil::GetActiveToggleByToggleGroup(nullptr), nullptr);
}

TEST_F(CommonUtilInterfaceTest, AnExternalPictureBecomesTheImagesWholeSprite) {
    Texture2D picture(40, 20);
    // One marked pixel away from the centre is enough to show a picture that was flipped or
    // shifted on its way through the file.
    picture.SetPixel(3, 2, Color::red);
    File::WriteAllBytes(PathOf("photo.png"), picture.EncodeToPNG().data);
    File::WriteAllBytes(PathOf("broken.png"), std::vector<uint8_t>{'n', 'o'});
    auto* image = Element("photo", m_Canvas->transform())->gameObject()->AddComponent<Image>();
    CommonUtil::LoadExternalImage(image, PathOf("photo.png"));
    // Kept to compare later: after the two failed loads the image must still hold this same
    // sprite, not an equal copy.
    Sprite* sprite = image->sprite();
    ASSERT_NE(sprite, nullptr);
    // The sprite covers the whole 40 by 20 picture, with its pivot in the middle.
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 40, 20));
    EXPECT_THAT(sprite->normalizedPivot(), Near2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->texture()->GetPixel(3, 2), Color::red);
    // A file that is no picture, or none at all, is an error and keeps the sprite.
    EXPECT_THROW(CommonUtil::LoadExternalImage(image, PathOf("broken.png")), Error);
    EXPECT_THROW(CommonUtil::LoadExternalImage(image, PathOf("missing.png")), Error);
    EXPECT_EQ(image->sprite(), sprite);
    // The file is valid here, so this checks the null image alone: the call must return without
    // throwing.
    CommonUtil::LoadExternalImage(nullptr, PathOf("photo.png"));
}

} // namespace
} // namespace Vantor::HelpersTests
