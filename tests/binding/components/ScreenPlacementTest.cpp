/*
 * Checks components that place, turn, scale or crop objects by the screen, the main camera, a
 * bound object or a skeleton's bones. Each test sets the resolution or the camera it depends on,
 * adds the component and compares the result with worked-out numbers. Some components act as soon
 * as they are added or bound and others on a frame, so where Frame is called is part of what is
 * tested. Reported positions travel through a stored call into a shared list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/ComponentsTest.h"
#include "binding/components/RectScreenPosition.h"
#include "binding/components/ScreenPlacement.h"
#include "character/SkeletonBind.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Shared by the whole file, so it outlives a test; SetUp empties it to keep the counts right.
std::vector<std::string> g_Reports;

/// Hears screen positions through a stored call.
class PositionLog final : public Behaviour {
public:
    // The stored call finds its target by the text "Report", so the name registered here must stay
    // the same as the one used in the test.
    static void Describe(TypeBuilder<PositionLog>& type) {
        type.Base<Behaviour>().Method("Report", &PositionLog::Report, Script);
    }
    void Report(Vector2 at) { g_Reports.push_back(Format("{} {}", at.x, at.y)); }
};

class ScreenPlacementTest : public ComponentsTest {
protected:
    void SetUp() override {
        ComponentsTest::SetUp();
        // Registered and finished before a test adds the component or stores a call to its method.
        Registry::Instance().Register<PositionLog>();
        Registry::Instance().Finish();
        g_Reports.clear();
    }
    // The tag is what lets components find this camera. It stays at the origin looking along +Z
    // unless the test moves it.
    Camera* MainCamera() {
        Ref<GameObject> eye = GameObject::Create("eye");
        eye->SetTag("MainCamera");
        m_Keep.push_back(eye);
        return eye->AddComponent<Camera>();
    }
    // Keeps the cameras alive until the fixture ends, as MainCamera hands out a plain pointer.
    std::vector<Ref<GameObject>> m_Keep;
};

TEST_F(ScreenPlacementTest, ScreenPositionsAreReportedWhenTheyChangeFromTheCentre) {
    Screen::SetResolution(1001, 600, false);
    Camera* camera = MainCamera();
    auto* report = Spawn<BindWorldPositionToScreenPosition>();
    Ref<GameObject> target = GameObject::Create("target");
    target->transform()->SetPosition(Vector3(0, 0, 5));
    report->bindPoint = target->transform();
    report->screenPosType = BindWorldPositionToScreenPosition::ScreenPosType::Center;
    auto* log = report->gameObject()->AddComponent<PositionLog>();
    // Passed mode hands the event's own position to Report; the constant arguments after it are
    // fillers.
    report->onScreenPosChanged.calls.push_back(
        {log, "Report", StoredArgumentMode::Passed, false, 0, 0.0f, "", {}});
    Frame();
    EXPECT_EQ(report->theCamera.TryGet(), camera); // Taken before the first frame.
    Frame();
    // Farther along the same line of sight, so the projected point doesn't move.
    target->transform()->SetPosition(Vector3(0, 0, 6)); // Same screen point: no report.
    Frame();
    report->bindOffset = Vector3(0, 1, 0);
    Frame();
    // Four frames have run but two reports are expected: one for the first position and one after
    // the offset raised the point.
    ASSERT_EQ(g_Reports.size(), 2u);
    // 1001 / 2 rounds down to 500 while the projection's centre is at 500.5.
    EXPECT_EQ(g_Reports[0], "0.5 0");
    EXPECT_NE(g_Reports[1], g_Reports[0]);
}

TEST_F(ScreenPlacementTest, RectanglesAndObjectsAreSizedByTheScreen) {
    Ref<GameObject> parent = Element("parent");
    RectOf(parent.Get())->SetSizeDelta(Vector2(1080, 1080));
    Ref<GameObject> child = Element("child", parent->transform());
    child->AddComponent<BindRectTransformSizeToAspect>();
    // Checked without a frame, so the size must be set while the component is being added.
    EXPECT_EQ(RectOf(child.Get())->sizeDelta(), Vector2(607, 1080));

    struct Case {
        int width, height;
        float scale;
    };
    auto* aspect = Spawn<BindScaleByScreenAspectRatio>();
    // The expected scale is twice the width over the height, but at least 1: 2000 / 1000 gives 4,
    // 900 / 1600 gives 1.125, and 300 / 900 would give 0.67 and is held at 1.
    for (Case c : {Case{2000, 1000, 4.0f}, Case{900, 1600, 1.125f}, Case{300, 900, 1.0f}}) {
        Screen::SetResolution(c.width, c.height, false);
        Frame();
        EXPECT_FLOAT_EQ(aspect->transform()->localScale().x, c.scale) << c.width << "x" << c.height;
    }

    // Set before the component is added, because its scale is read right away with no frame
    // between.
    Screen::SetResolution(1280, 1136, false);
    auto* size = Spawn<BindScaleByScreenSize>();
    EXPECT_EQ(size->transform()->localScale(), Vector3(2, 0.85f, 1));
}

TEST_F(ScreenPlacementTest, ObjectsTurnWithAndFollowTheMainCamera) {
    Camera* camera = MainCamera();
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    auto* facing = Spawn<BindRotationToCamera>();
    auto* carried = Spawn<BindTransformToCamera>();
    carried->posOffset = Vector3(0, 0, 2);
    Frame();
    Vector3 forward = facing->transform()->forward();
    // The camera looks along +Z, so an object turned to it has its forward direction along -Z.
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    // The offset is added to the camera's place: -10 + 2 = -8.
    EXPECT_EQ(carried->transform()->position(), Vector3(0, 0, -8));
}

TEST_F(ScreenPlacementTest, PlacementFollowsTheDataNamedObjectOnceOrEveryFrame) {
    Ref<GameObject> hero = GameObject::Create("hero");
    hero->transform()->SetPosition(Vector3(1, 2, 3));
    data->SetGameObject("hero", hero.Get());
    auto* follow = Spawn<BindPositionFromGameObject>();
    follow->gameObjectKey = "hero";
    follow->bindPosOffset = Vector3(0, 1, 0);
    BindableObjectManager::BindDataToGameObject(follow->gameObject(), data);
    Frame();
    // The object's position plus the offset: (1, 2, 3) + (0, 1, 0).
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 3, 3));
    hero->transform()->SetPosition(Vector3(5, 5, 5));
    Frame();
    // The component starts with bindOnce set, so the hero's move is ignored until the flag is
    // cleared below.
    EXPECT_EQ(follow->transform()->position(), Vector3(1, 3, 3));
    follow->bindOnce = false;
    Frame();
    EXPECT_EQ(follow->transform()->position(), Vector3(5, 6, 5));
}

TEST_F(ScreenPlacementTest, AnEyeGrowsWithTheAngleBetweenTwoBones) {
    Ref<GameObject> character = GameObject::Create("character");
    // Kept inactive until both bones are known to the helper, so the scaling component first wakes
    // with everything in place.
    character->SetActive(false);
    auto* helper = character->AddComponent<SkeletonBindHelper>();
    Ref<GameObject> head = GameObject::Create("Bip001 Head");
    Ref<GameObject> eye = GameObject::Create("L_eyeBall_Adjust");
    head->transform()->SetParent(character->transform());
    eye->transform()->SetParent(character->transform());
    helper->AddBind(head->transform());
    helper->AddBind(eye->transform());
    auto* scale = character->AddComponent<BindTransformAngleToScale>();
    character->SetActive(true);

    struct Case {
        float headAngle; ///< About X: negative tilts the head's backward direction down.
        float scale;
    };
    // Backward (-Z) and down (-Y) start 90 degrees apart.
    for (Case c : {Case{-45, 1.1f}, Case{-30, 1.0f + 0.2f * 60 / 90}, Case{30, 1.2f}}) {
        head->transform()->SetEulerAngles(Vector3(c.headAngle, 0, 0));
        Frame();
        EXPECT_NEAR(scale->scale(), c.scale, 1e-4f) << c.headAngle;
        EXPECT_NEAR(eye->transform()->localScale().x, c.scale, 1e-4f);
    }
    // The test never names a target: the component found the eye bone by itself.
    EXPECT_EQ(scale->targetTransform(), eye->transform());
}

TEST_F(ScreenPlacementTest, AGlobalTextureIsShownCroppedToTheImagesWidth) {
    Ref<GameObject> canvas = Element("canvas");
    canvas->AddComponent<Canvas>();
    Ref<GameObject> picture = Element("picture", canvas->transform());
    RectOf(picture.Get())->SetSizeDelta(Vector2(500, 100));
    auto* image = picture->AddComponent<RawImage>();
    auto* show = picture->AddComponent<BindShaderGlobalTextureToRawImage>();
    show->autoScale = true;
    Frame();
    // The global texture isn't set yet, so the image must stay empty.
    EXPECT_EQ(image->texture(), nullptr);

    Ref<RenderTexture> screen = MakeRef<RenderTexture>(1000, 200, 0);
    Shader::SetGlobalTexture(Shader::PropertyToID("_ScreenRT1"), screen.Get());
    Frame();
    EXPECT_EQ(image->texture(), screen.Get());
    // The image is 500 wide and the texture 1000, so half the width is shown, starting at (1 -
    // 0.5) / 2 = 0.25. The height isn't cropped.
    EXPECT_EQ(image->uvRect(), Rect(0.25f, 0, 0.5f, 1));

    Object::DestroyImmediate(show);
    EXPECT_EQ(image->texture(), nullptr);
    // Shader globals outlive the test, so this one is cleared for the tests that follow.
    Shader::SetGlobalTexture(Shader::PropertyToID("_ScreenRT1"), nullptr);
}

TEST_F(ScreenPlacementTest, ARectangleIsPinnedOverTheBoundObjectOrItsOverridePoint) {
    Screen::SetResolution(400, 200, false);
    MainCamera();
    Ref<GameObject> canvas = Element("canvas");
    canvas->AddComponent<Canvas>();
    RectOf(canvas.Get())->SetSizeDelta(Vector2(400, 200));
    Ref<GameObject> label = Element("label", canvas->transform());
    auto* pin = label->AddComponent<BindGameObjectToRectTransformScreenPosition>();
    pin->key = "target";

    Ref<GameObject> hero = GameObject::Create("hero");
    hero->transform()->SetPosition(Vector3(0, 0, 10));
    auto* helper = hero->AddComponent<SkeletonBindHelper>();
    Ref<GameObject> hat = GameObject::Create("Hat");
    hat->transform()->SetParent(hero->transform());
    hat->transform()->SetLocalPosition(Vector3(2, 0, 0));
    helper->AddBind(hat->transform());
    data->SetGameObject("target", hero.Get());
    Frame(); // The overlay canvas takes the screen's size.
    BindableObjectManager::BindDataToGameObject(label.Get(), data);
    Vector2 atHero = RectOf(label.Get())->anchoredPosition();
    // The hero stands straight ahead of the camera, so the label sits at the middle. No frame runs
    // after the bind, which must place the label itself.
    EXPECT_NEAR(atHero.x, 0.0f, 0.01f);

    // The point's name is written first, then the target is cleared and set again, so the second
    // bind finds the name. The hat is 2 units to the hero's right, hence the larger x.
    data->SetString("OverridePoint", SharedText("Hat"));
    data->SetGameObject("target", nullptr);
    data->SetGameObject("target", hero.Get());
    Vector2 atHat = RectOf(label.Get())->anchoredPosition();
    EXPECT_GT(atHat.x, atHero.x + 1.0f);

    // Nothing is written to the data here. The hat moves with its parent, and a frame alone must
    // carry the label up.
    hero->transform()->SetPosition(Vector3(0, 1, 10));
    Frame();
    EXPECT_GT(RectOf(label.Get())->anchoredPosition().y, atHat.y); // Followed every frame.
}

} // namespace
} // namespace Vantor
