/*
 * Feeds made-up drags, pinches and wheel turns to the showcase scripts and checks where model and
 * camera end up. One gesture with one finger serves the tests: Drag and Pinch write the movement
 * into it and raise the touch events, while Wheel queues an input event and steps frames. Objects
 * live in Lua globals that last from one Run to the next, so later checks build on the position
 * earlier ones left. Other cases read a deviation file and count what bone gizmos draw.
 */
#include "character/ModelShowcase.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "character/CharacterTypes.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Gizmos.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/script/LuaState.h"
#include "stage/input/ScreenTouch.h"
#include "support/character/SkinnedCharacter.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// Gestures are raised as the touch service raises them; the wheel comes through the input
/// source.
class ShowcaseTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCharacterTypes();
        Input::SetSource(&m_Input);
        lua.Create();
        gesture = MakeRef<TouchGesture>();
        finger = MakeRef<BaseFinger>();
        gesture->AddTouchFinger(finger);
        lua.SetGlobal("gesture", gesture);
    }
    // Lua closes first, dropping its hold on the gesture and the scripted objects. Input must let
    // go of m_Input too, since that source is a member of this fixture and ends with it.
    void TearDown() override {
        lua.Close();
        Input::SetSource(nullptr);
        DrawingTest::TearDown();
    }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    void Drag(float dx, float dy, bool overInterface = false) {
        finger->deltaPosition = {dx, dy};
        (overInterface ? ScreenTouch::OnUI_Drag : ScreenTouch::On_Drag)(gesture.Get());
    }
    void Pinch(float distance) {
        gesture->deltaPinchDistance = distance;
        ScreenTouch::On_Pinch(gesture.Get());
    }
    // On the showcase a notch is worth a tenth of a pinch unit: Wheel(40) moves its camera by 4.
    void Wheel(float notches) {
        m_Input.Push(InputEvent::Wheel({0, notches}));
        Frame();
        Frame(); // The wheel counts in its own frame only.
    }

    QueuedInputSource m_Input;
    LuaState lua;
    Ref<TouchGesture> gesture;
    Ref<BaseFinger> finger;
};

TEST_F(ShowcaseTest, DragsTurnTheModelAndPinchesSlideTheCameraWithinItsWindow) {
    Run(R"lua(
        cameraObject = GameObject("camera")
        model = GameObject("model")
        show = GameObject("show"):AddComponent(ShowModelSetCamera)
        show:SetCutttorCam(cameraObject)
        show:SetCameraTarget(model, nil)
        -- Far end at x 10, height 1; the top point at x 2, height 3; the bottom at height 0.
        show:SetCamPos(Vector3(10, 1, 0), Vector3(2, 0, 0), Vector3(2, 3, 0))
        function pos() local p = cameraObject.transform.position
            return string.format("%.2f %.2f", p.x, p.y) end
    )lua");
    // SetCamPos puts the camera at the far end, height 1, but remembers the top point's height, 3,
    // as the last one. The first pull-in starts from that 3.
    EXPECT_EQ(Run("return pos() .. ' ' .. show.TopPos.y .. ' ' .. show.LastCamPosy"),
              "10.00 1.00 3.0 3.0");
    Frame(); // Enabled: subscribed.
    Drag(100, 0);
    // 100 pixels turn the model by -30 degrees, read back as 360 - 30 = 330.
    EXPECT_EQ(Run("return string.format('%.1f', model.transform.eulerAngles.y)"), "330.0");
    // Halfway in, the window is 0.5 .. 2; pulling in restores the last drag's height (3) first.
    Pinch(-4);
    // Scale is (10 - 6) / (10 - 2) = 0.5. The window's lower end runs from 1 to 0 and its upper
    // end from 1 to 3, so halfway they are 0.5 and 2, and the remembered 3 is cut to 2.
    EXPECT_EQ(Run("return pos() .. ' ' .. show.Scale"), "6.00 2.00 0.5");
    EXPECT_EQ(Run("return string.format('%.2f %.2f', show.MinPosy, show.MaxPosy)"), "0.50 2.00");
    Run("show:Pinch(-8)"); // Clamped at the top point, where the window is 0 .. 3.
    EXPECT_EQ(Run("return pos()"), "2.00 3.00");
    Wheel(40); // +4 back out, keeping the height: held to the window again.
    EXPECT_EQ(Run("return pos()"), "6.00 2.00");
    // Vertical drags move within the window; five pixels or fewer do nothing.
    Drag(0, 5);
    EXPECT_EQ(Run("return pos()"), "6.00 2.00");
    Drag(0, 200);
    // 200 pixels lower the camera by 0.6, from 2 to 1.4, and that height becomes the remembered
    // one.
    EXPECT_EQ(Run("return pos() .. ' ' .. string.format('%.2f', show.LastCamPosy)"),
              "6.00 1.40 1.40");
    Drag(0, 2000);
    EXPECT_EQ(Run("return pos()"), "6.00 0.50");
    Run("show:Pinch_XY(-1)"); // 5 / 8 of the way: 0.375 .. 2.25.
    EXPECT_EQ(Run("return pos()"), "5.00 0.50");
    Run("show.Zoom = 'Y' show:Pinch(-1) show.Zoom = 'Z' show.UpDown = 'X' show:Pinch(-1)");
    EXPECT_EQ(Run("return pos()"), "5.00 0.50"); // Other axes do nothing.
    // A start point on the smaller side always gives the top point's x.
    Run("show:SetCameraXY('X', 'Y', true) "
        "show:SetCamPos(Vector3(0, 1, 0), Vector3(2, 0, 0), Vector3(2, 3, 0)) show:Pinch(-3)");
    // A plain step of -3 from x 0 would give -3; the camera lands on the top point's 2 instead.
    EXPECT_EQ(Run("return string.format('%.2f', cameraObject.transform.position.x)"), "2.00");
}

// With a speed of 1, a drag of 10 pixels ends at 350. A handler subscribed twice would turn the
// model twice and end at 340.
TEST_F(ShowcaseTest, InterfaceDragsTurnTheModelOnceHoweverOftenTheFlagIsSet) {
    Run(R"lua(
        model = GameObject("model")
        showObject = GameObject("show")
        show = showObject:AddComponent(ShowModelSetCamera)
        show:SetCameraTarget(model, nil)
        show.rotationModelSpeed = 1
        show:SetOnUI(true)
        show:SetOnUI(true)
        function turn() return string.format('%.0f', model.transform.eulerAngles.y) end
    )lua");
    Frame();
    Drag(10, 0, true);
    EXPECT_EQ(Run("return turn()"), "350");
    Run("show:SetOnUI(false)");
    Drag(10, 0, true);
    EXPECT_EQ(Run("return turn()"), "350");
    Run("show:SetOnUI(true) showObject:SetActive(false)");
    // An inactive object must answer neither kind of drag. The interface flag itself is kept, so
    // after reactivation the next drag turns the model on to 340 without another SetOnUI.
    Drag(10, 0, true);
    Drag(10, 0);
    EXPECT_EQ(Run("return turn()"), "350");
    Run("showObject:SetActive(true)");
    Drag(10, 0, true);
    EXPECT_EQ(Run("return turn()"), "340");
    // The touch events outlive the component, so its handlers have to leave them when it is
    // destroyed.
    Run("Object.DestroyImmediate(showObject)");
    Drag(10, 0, true);
    EXPECT_EQ(Run("return turn()"), "340");
}

TEST_F(ShowcaseTest, PresetViewsShiftAndZoomWithinTheirLimits) {
    Run(R"lua(
        target = GameObject("target")
        cameraObject = GameObject("camera")
        camera = cameraObject:AddComponent(Camera)
        camera.orthographicSize = 0.5
        control = cameraObject:AddComponent(ModelCameraControl)
        control.cameraTarget = target
        control.offsetSpeed = 0.001
        function local3() local p = cameraObject.transform.localPosition
            return string.format("%.3f %.3f %.3f", p.x, p.y, p.z) end
    )lua");
    Frame();
    // Moves are pixels times offsetSpeed, against the drag: 100 gives x -0.1, and -2000 would give
    // 2 but stops at 0.45. Vertical drags move z in Top and y in the other two views. In Side, dx
    // moves z with the drag, so 100 takes it from 0.5 to 0.6.
    struct Case {
        const char* view;
        float dx, dy;
        const char* expected;
    };
    // Each from (0, 0, 0.5): x and z within the preset limits, y within the view's.
    const Case cases[] = {
        {"Top", 100, 100, "-0.100 0.000 0.400"},    {"Top", -2000, -2000, "0.450 0.000 1.300"},
        {"Front", 100, 100, "-0.100 -0.100 0.500"}, {"Front", -2000, -2000, "0.450 0.360 0.500"},
        {"Side", 100, 100, "0.000 -0.100 0.600"},   {"Side", -2000, 2000, "0.000 -0.670 0.340"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Run(std::string("control.CameraType = CameraPosType.") + c.view +
            " cameraObject.transform.localPosition = Vector3(0, 0, 0.5)");
        Drag(c.dx, c.dy);
        EXPECT_EQ(Run("return local3()"), c.expected);
    }
    // The preset views zoom by orthographic size, within its limits.
    Pinch(0.3);
    // The loop leaves the camera in the Side view, so the zooms run there: 0.5 - 0.3 = 0.2, then
    // the large steps stop at 0.01 and 0.8.
    EXPECT_EQ(Run("return string.format('%.2f', camera.orthographicSize)"), "0.20");
    Pinch(5);
    EXPECT_EQ(Run("return string.format('%.2f', camera.orthographicSize)"), "0.01");
    Wheel(-100);
    EXPECT_EQ(Run("return string.format('%.2f', camera.orthographicSize)"), "0.80");

    // The free view orbits the target and zooms between 1.5 and 2; the step that crosses a
    // limit is still made.
    Run("control.CameraType = CameraPosType.Custom control.rotationModelSpeed = 1 "
        "cameraObject.transform.position = Vector3(0, 0, -1.8)");
    // 90 pixels at speed 1 are a quarter turn about the target at the origin. z is tested with a
    // tolerance, since a rotated value rarely comes back as an exact zero.
    Drag(90, 0);
    EXPECT_EQ(Run("local p = cameraObject.transform.position "
                  "return string.format('%.2f', p.x) .. tostring(math.abs(p.z) < 1e-3)"),
              "-1.80true");
    // 1.8 + 0.3 = 2.1 is past 2, so the second and third pinches do nothing.
    Pinch(0.3);
    Pinch(0.3);
    Pinch(0.3);
    EXPECT_EQ(Run("return string.format('%.2f', cameraObject.transform.position.magnitude)"),
              "2.10");
    // 2.1 goes to 1.7 and then to 1.3, past 1.5, and the third pinch does nothing. Standing beyond
    // the far limit doesn't block the way back in.
    Pinch(-0.4);
    Pinch(-0.4);
    Pinch(-0.4);
    EXPECT_EQ(Run("return string.format('%.2f', cameraObject.transform.position.magnitude)"),
              "1.30");
}

TEST_F(ShowcaseTest, DeviationsAreReadFromTheConfiguredFile) {
    std::string path = (std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) / "xy.csv").string();
    // The temporary stream closes at the end of this statement, so the file is complete before Lua
    // reads it. Both line endings, \r\n and \n, come out as a single comma.
    std::ofstream(path) << "1,2\r\n3,4\n";
    SettingsStore::Instance().SetString(TestPicToPinchRole::kPathSetting, path);
    EXPECT_EQ(Run("return TestPicToPinchRole.ReadXy_deviation()"), "1,2,3,4,");
    SettingsStore::Instance().SetString(TestPicToPinchRole::kPathSetting, path + ".missing");
    EXPECT_THROW(Run("return TestPicToPinchRole.ReadXy_deviation()"), std::exception);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

TEST_F(ShowcaseTest, BonesAreDrawnOnlyWhileGizmosAreOn) {
    VANTOR_NEED_DRAWING();
    SkinnedCharacter character = SkinnedCharacter::Create("Hero");
    auto* bones = character.root->AddComponent<DrawBones>();
    Ref<GameObject> eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    eye->transform()->SetPosition({0, 1.5f, -10});
    character.body->SetEnabled(false); // The bones alone.
    // Steps a frame, then reads the 320 by 240 screen with no render texture active and counts the
    // clearly red pixels.
    auto litPixels = [&] {
        Frame();
        RenderTexture::SetActive(nullptr);
        std::vector<Color> pixels = RenderTexture::ReadActivePixels(0, 0, 320, 240);
        return std::count_if(pixels.begin(), pixels.end(),
                             [](Color c) { return c.r > 0.5f && c.g < 0.2f; });
    };
    EXPECT_EQ(litPixels(), 0);
    // Empty stats show that the component's drawing code hasn't run, not just that its lines were
    // invisible.
    EXPECT_EQ(bones->stats, "");
    Gizmos::SetEnabled(true);
    EXPECT_GT(litPixels(), 20); // "Head" is red; its line goes down to "Hips".
    SavePicture("gizmo-bones");
    EXPECT_EQ(bones->stats, "Bones:2\tBody\n");
    EXPECT_GT(Gizmos::LastLineCount(), 72u); // A line and three circles of 24.
    size_t bonesOnly = Gizmos::LastLineCount();
    // A handler on this event runs inside the drawing hook, so its line is counted on top of the
    // bones' own.
    Run("Gizmos.onDrawGizmos:Add(function() Gizmos.DrawLine(Vector3.zero, Vector3.one) end)");
    litPixels();
    EXPECT_EQ(Gizmos::LastLineCount(), bonesOnly + 1);
    Gizmos::DrawLine(Vector3::zero, Vector3::one); // Outside the hook: dropped.
    Gizmos::SetEnabled(false);
    EXPECT_EQ(litPixels(), 0);
}

} // namespace
} // namespace Vantor
