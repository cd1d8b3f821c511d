/*
 * Tests the camera, layer, raycast, geometry and tween helpers on small scenes whose answers can
 * be worked out by hand. Most scenes put a camera at z = -10 looking along +z at the origin, so
 * the origin falls on the middle of the view. The last test lends its Lua state to CommonUtil and
 * has to take it back.
 */
#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor::HelpersTests {
namespace {

class CommonUtilCameraTest : public HelpersTest {
protected:
    Camera* MakeCamera() {
        m_Objects.push_back(GameObject::Create("camera"));
        return m_Objects.back()->AddComponent<Camera>();
    }
    GameObject* MakeObject(const char* name) {
        m_Objects.push_back(GameObject::Create(name));
        return m_Objects.back().Get();
    }

private:
    // Owns the objects behind the raw pointers that the Make functions return, so those stay valid
    // for the whole test.
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(CommonUtilCameraTest, LayersAndMasks) {
    Camera* camera = MakeCamera();
    camera->cullingMask = -1;
    CommonUtil::CameraCloseLayer(camera, 3);
    EXPECT_EQ(camera->cullingMask, ~(1 << 3));
    CommonUtil::CameraCloseLayer(camera, 35); // 35 mod 32.
    EXPECT_EQ(camera->cullingMask, ~(1 << 3));
    CommonUtil::CameraOpenLayer(camera, 3);
    EXPECT_EQ(camera->cullingMask, -1);

    // A missing list and an empty list differ: no list means every layer, -1, while an empty one
    // selects none, 0. An unknown name is no error but sets bit 31, the bit that a layer of -1
    // gives when taken mod 32.
    EXPECT_EQ(CommonUtil::GetLayerMask(std::nullopt), -1);
    EXPECT_EQ(CommonUtil::GetLayerMask(std::vector<std::string>{}), 0);
    EXPECT_EQ(CommonUtil::GetLayerMask(std::vector<std::string>{"no such layer"}),
              static_cast<int>(0x80000000u));
    EXPECT_EQ(CommonUtil::GetLayerMask(std::vector<std::string>{"Default"}), 1);
    EXPECT_EQ(Lua("return CommonUtil.GetLayerMask(nil)"), "-1");
    // Without a camera there is no result at all, unlike a ray that misses, which gives an empty
    // list.
    EXPECT_FALSE(CommonUtil::CameraRaycastHit(nullptr, Vector2(1, 1), 0).has_value());
}

TEST_F(CommonUtilCameraTest, RaycastsHitOnlyTheAskedLayer) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    GameObject* box = MakeObject("box");
    box->AddComponent<BoxCollider>();
    box->SetLayer(1);
    // Dividing by 2.0f keeps the half pixel when the screen has an odd width or height.
    const Vector2 centre(Screen::width() / 2.0f, Screen::height() / 2.0f);
    // 33 stands for layer 1.
    EXPECT_EQ(CommonUtil::CameraRaycastHit(camera, centre, 33)->size(), 1u);
    EXPECT_TRUE(CommonUtil::CameraRaycastHit(camera, centre, 0)->empty());
    EXPECT_EQ(CommonUtil::RayCastHit(Ray(Vector3(0, 0, -10), Vector3(0, 0, 1)), 20).size(), 1u);
}

TEST_F(CommonUtilCameraTest, ViewportAnglesAndSizes) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    GameObject* centre = MakeObject("centre");
    // The object sits at (0.5, 0.5) in the viewport, inside both bounds. Its depth plays no part,
    // as both bounds have z = 0 and the check still passes.
    EXPECT_TRUE(
        CommonUtil::CheckUIGoInViewPort(centre, camera, Vector3(0, 0, 0), Vector3(1, 1, 0)));
    // Exactly on the left boundary: strict.
    EXPECT_FALSE(
        CommonUtil::CheckUIGoInViewPort(centre, camera, Vector3(0.5f, 0, 0), Vector3(1, 1, 0)));
    EXPECT_FALSE(CommonUtil::CheckUIGoInViewPort(nullptr, camera, Vector3(), Vector3(1, 1, 0)));

    EXPECT_EQ(CommonUtil::CalculateCameraSize(1920, 1080), 3.9f);
    EXPECT_NEAR(CommonUtil::CalculateCameraSize(2400, 1080), 3.248f, 0.001f);

    GameObject* from = MakeObject("from");
    GameObject* ahead = MakeObject("ahead");
    ahead->transform()->SetPosition(Vector3(0, 5, 3)); // Height does not count.
    // The values fit the cosine between forward and the flattened direction, times 180 / pi:
    // straight ahead gives 1 * 57.29578, and at a right angle the result is 0.
    EXPECT_FLOAT_EQ(CommonUtil::CalculateDeltaAngle(from, ahead), 57.29578f);
    ahead->transform()->SetPosition(Vector3(3, 0, 0));
    EXPECT_NEAR(CommonUtil::CalculateDeltaAngle(from, ahead), 0.0f, 1e-5f);
    ahead->transform()->SetPosition(Vector3(0, 4, 0)); // Straight above: a zero vector.
    EXPECT_EQ(CommonUtil::CalculateDeltaAngle(from, ahead), 0.0f);
}

TEST_F(CommonUtilCameraTest, PolygonsSegmentsAndMotion) {
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(CommonUtil::PolygonIsContainPoint(square, Vector2(1, 1)));
    EXPECT_FALSE(CommonUtil::PolygonIsContainPoint(square, Vector2(3, 1)));
    EXPECT_TRUE(CommonUtil::PolygonIsContainPoint(square, Vector2(0, 1))); // Right side counts.
    // The point is random, so the bounds are checked over 20 draws. Both ends have y = 1, so y
    // must come out exactly.
    for (int i = 0; i < 20; ++i) {
        Vector3 p = CommonUtil::GetRangdomPosByLine(Vector3(0, 1, 0), Vector3(4, 1, 0));
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 4.0f);
        EXPECT_EQ(p.y, 1.0f);
    }

    GameObject* mover = MakeObject("mover");
    // The 0.5 acts as a fraction of the way, not as a distance: from 0 towards 10 it gives 5.
    CommonUtil::MoveToTarget(mover->transform(), Vector3(10, 0, 0), 0.5f);
    EXPECT_EQ(mover->transform()->position(), Vector3(5, 0, 0));
    // The vector acts as a direction here. The mover stands at x = 5, so turning towards (1, 0, 0)
    // as a point would give a forward x of -1.
    CommonUtil::RotateToTarget(mover->transform(), Vector3(1, 0, 0), 1.0f, true);
    EXPECT_NEAR(mover->transform()->forward().x, 1.0f, 1e-5f);

    // Starting from 7 shows that both values are written even when there is no touch.
    float x = 7;
    float y = 7;
    CommonUtil::GetTouchXY(0, x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(CommonUtilCameraTest, CameraTweensRunTheirOwnTime) {
    CommonUtil::SetLuaState(&state);
    Camera* camera = MakeCamera();
    state.SetGlobal("camera", camera);
    Lua("CommonUtil.CameraRotate(camera, {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(4, 0, 0)}, "
        "5, Vector3(0, 0, 10))");
    camera->SetFieldOfView(60);
    // This tween runs alongside the path and ends after 0.5 s, about frame 30 of 100, so the value
    // must also hold for the rest of the loop.
    CommonUtil::CameraFovAnimation(camera, 30, 0.5f);
    for (int i = 0; i < 100; ++i) {
        Frame(1.0 / 60); // 1.67 s: past the 1.5 s that the path takes, whatever was asked.
    }
    EXPECT_NEAR(camera->transform()->position().x, 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f);
    // The state belongs to the fixture, so the helpers must not keep a pointer to it beyond this
    // test.
    CommonUtil::SetLuaState(nullptr);
}

} // namespace
} // namespace Vantor::HelpersTests
