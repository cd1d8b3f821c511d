/*
 * Checks how a camera maps points between world, screen and viewport, and what it draws. The
 * mapping runs from world through view and projection to the viewport, then through the camera's
 * rectangle to pixels; the tests follow it both ways. View and projection come from the transform
 * and the lens settings until a test overrides them. The last two tests read drawn pixels back to
 * check rendering on demand and the order of cameras.
 */
#include <gmock/gmock.h>

#include "engine/core/Quaternion.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class CameraMath : public DrawingTest {
protected:
    // Each call points m_Object at a new object, so a test that needs two cameras must first keep
    // the earlier object in a Ref of its own.
    Camera* Make(bool orthographic, Rect viewport = Rect(0, 0, 1, 1)) {
        m_Object = GameObject::Create("Camera");
        auto* camera = m_Object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetRect(viewport);
        return camera;
    }
    Ref<GameObject> m_Object;
};

// Tolerance is the distance between the points, not a limit for each axis. Pixel results get a
// wider one than world units.
bool Close(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return (a - b).magnitude() <= tolerance;
}

TEST_F(CameraMath, PointsConvertBetweenWorldScreenAndViewport) {
    // The screen is 320 x 240; a camera at the origin looks along +Z.
    struct Case {
        const char* name;
        bool orthographic;
        Rect viewport;
        Vector3 world;
        // Pixels from the bottom left in x and y; z is the distance in front of the camera in
        // world units, not a depth from 0 to 1.
        Vector3 screen;
    };
    // Orthographic size 5 shows 10 units over 240 pixels, or 24 pixels a unit, hence 160 - 24 in
    // the last row. The right half begins at pixel 160 and is 160 wide, so its centre is at 240.
    const Case cases[] = {
        {"centre, perspective", false, Rect(0, 0, 1, 1), {0, 0, 10}, {160, 120, 10}},
        {"centre, orthographic", true, Rect(0, 0, 1, 1), {0, 0, 3}, {160, 120, 3}},
        // Orthographic size 5: the top edge is 5 units up.
        {"top edge, orthographic", true, Rect(0, 0, 1, 1), {0, 5, 7}, {160, 240, 7}},
        // Field of view 60: the top edge at distance d is d * tan(30) up.
        {"top edge, perspective", false, Rect(0, 0, 1, 1), {0, 5.773503f, 10}, {160, 240, 10}},
        {"right half viewport", false, Rect(0.5f, 0, 0.5f, 1), {0, 0, 4}, {240, 120, 4}},
        {"left of centre", true, Rect(0, 0, 1, 1), {-1, 0, 2}, {160 - 24, 120, 2}},
    };
    for (const Case& c : cases) {
        Camera* camera = Make(c.orthographic, c.viewport);
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_TRUE(Close(screen, c.screen, 0.01f)) << c.name << ": " << screen.ToString();
        // The way back needs the z that came out of the first conversion: without a distance, a
        // screen point fits a whole line of world points.
        EXPECT_TRUE(Close(camera->ScreenToWorldPoint(screen), c.world)) << c.name;
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_TRUE(Close(camera->ViewportToScreenPoint(viewport), screen, 0.01f)) << c.name;
        EXPECT_TRUE(Close(camera->ViewportToWorldPoint(viewport), c.world)) << c.name;
        // Destroyed at once, so that the cameras of earlier rows don't pile up.
        Object::DestroyImmediate(m_Object.Get());
    }
}

TEST_F(CameraMath, RaysLeaveThroughTheScreenPoint) {
    Camera* camera = Make(false);
    m_Object->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    m_Object->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f}); // Looking along +X.
    Ray centre = camera->ScreenPointToRay({160.0f, 120.0f, 0.0f});
    EXPECT_TRUE(Close(centre.direction(), Vector3::right));
    // The ray starts 0.3 in front of the camera, at the default near plane, and not at the
    // camera's own position: 1.0 + 0.3 along +X.
    EXPECT_TRUE(Close(centre.origin, Vector3(1.3f, 2.0f, 3.0f))) << "starts on the near plane";
    Vector3 target(9.0f, 4.0f, 1.0f);
    Ray through = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    // The direction is taken from the ray's origin for the same reason. The camera, that origin
    // and the target lie on one line.
    Vector3 toTarget = (target - through.origin).normalized();
    EXPECT_TRUE(Close(through.direction(), toTarget));

    camera->SetOrthographic(true);
    // The corner is the point farthest from the centre, where a perspective ray would lean most.
    Ray parallel = camera->ScreenPointToRay({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Close(parallel.direction(), Vector3::right)) << "orthographic rays are parallel";
}

TEST_F(CameraMath, ViewAndProjectionCanBeOverridden) {
    Camera* camera = Make(false);
    Matrix4x4 projection = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 100.0f);
    camera->SetProjectionMatrix(projection);
    EXPECT_EQ(camera->projectionMatrix(), projection);
    // The volume spans -1 to 1, so x = 1 is the right edge (1.0) and y = 0 the middle (0.5). The z
    // is still the distance, 5.
    EXPECT_TRUE(Close(camera->WorldToViewportPoint({1.0f, 0.0f, 5.0f}), {1.0f, 0.5f, 5.0f}));
    // An override stays until it is reset; after that the projection follows the lens settings
    // again.
    camera->ResetProjectionMatrix();
    EXPECT_EQ(camera->projectionMatrix(), camera->NonOverriddenProjection());

    // A camera at z = -5 looking along +Z.
    Matrix4x4 view = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Translate({0, 0, -5}).inverse();
    camera->SetWorldToCameraMatrix(view);
    EXPECT_TRUE(Close(camera->WorldToScreenPoint({0, 0, 15}), {160, 120, 20}));
    m_Object->transform()->SetPosition({50, 50, 50});
    EXPECT_TRUE(Close(camera->WorldToScreenPoint({0, 0, 15}), {160, 120, 20}))
        << "an overridden view ignores the transform";
}

TEST_F(CameraMath, ACopyTakesTheSettingsOverridesAndPose) {
    Camera* source = Make(false, Rect(0.1f, 0.2f, 0.5f, 0.5f));
    // Held here because the second Make replaces m_Object.
    Ref<GameObject> sourceObject = m_Object;
    source->SetFieldOfView(40.0f);
    source->SetNearClipPlane(0.5f);
    source->SetFarClipPlane(80.0f);
    source->SetAspect(2.0f);
    source->cullingMask = 6;
    source->clearFlags = CameraClearFlags::SolidColor;
    source->SetProjectionMatrix(Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10.0f));
    sourceObject->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));

    // The copy starts out orthographic, so that reading perspective afterwards proves the setting
    // was taken over.
    Camera* copy = Make(true);
    copy->CopyFrom(*source);
    EXPECT_FALSE(copy->orthographic());
    EXPECT_FLOAT_EQ(copy->fieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(copy->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(copy->farClipPlane(), 80.0f);
    EXPECT_FLOAT_EQ(copy->aspect(), 2.0f);
    EXPECT_EQ(copy->rect(), source->rect());
    EXPECT_EQ(copy->cullingMask, 6);
    EXPECT_EQ(copy->clearFlags, CameraClearFlags::SolidColor);
    // The source has an override, and a copy of the lens settings alone would give a perspective
    // matrix here.
    EXPECT_EQ(copy->projectionMatrix(), source->projectionMatrix());
    // CopyFrom also moves the copy's own object to the pose of the source.
    EXPECT_TRUE(Close(m_Object->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(Close(m_Object->transform()->forward(), sourceObject->transform()->forward()));
}

TEST_F(CameraMath, RenderOnDemandDrawsIntoTheTargetTexture) {
    VANTOR_NEED_DRAWING();
    Camera* camera = Make(true);
    m_Object->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::green;
    camera->SetEnabled(false); // Not drawn by the frame: only when asked.
    auto target = MakeRef<RenderTexture>(16, 16, 24);
    camera->SetTargetTexture(target.Get());
    // Draws at once, without a frame and though the camera is disabled. The scene has no objects,
    // so the centre pixel shows the background colour.
    camera->Render();
    EXPECT_TRUE(Near(target->ReadPixels(8, 8, 1, 1).at(0), Color::green));
    // Pixel sizes follow the target texture while one is set, and not the 320 pixels of the
    // screen.
    EXPECT_EQ(camera->pixelWidth(), 16) << "the viewport is the target's";
}

TEST_F(CameraMath, CamerasDrawInDepthOrder) {
    VANTOR_NEED_DRAWING();
    auto back = GameObject::Create("Back");
    auto* first = back->AddComponent<Camera>();
    // This camera was made first but has the higher depth, so a result that followed the order of
    // creation would differ.
    first->depth = 1.0f;
    first->clearFlags = CameraClearFlags::SolidColor;
    first->backgroundColor = Color::red;
    auto front = GameObject::Create("Front");
    auto* second = front->AddComponent<Camera>();
    second->depth = 0.0f;
    second->clearFlags = CameraClearFlags::SolidColor;
    second->backgroundColor = Color::blue;
    second->SetRect(Rect(0.0f, 0.0f, 0.5f, 1.0f));
    // Depth 0 draws first (left half blue), then depth 1 clears the whole screen red.
    Frame();
    EXPECT_TRUE(Near(Pixel(40, 120), Color::red));
    // Now the red camera draws first over the whole screen, and the blue one clears only its own
    // half, pixels 0 to 159. Pixel 40 lies inside that half and 280 outside.
    first->depth = -1.0f;
    Frame();
    EXPECT_TRUE(Near(Pixel(40, 120), Color::blue)) << "the left half keeps the later camera";
    EXPECT_TRUE(Near(Pixel(280, 120), Color::red));
}

} // namespace
} // namespace Vantor
