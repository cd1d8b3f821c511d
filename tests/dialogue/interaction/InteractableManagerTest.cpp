// The interactable scene driven from Lua over packed templates: loading, playing, cameras,
// buttons, taps and closing.

#include "InteractionFixture.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor::ResourceTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kStart = R"lua(
    hits = {}
    m = InteractableManager.LoadManager("Garden")
    stage = GameObject("Stage")
    m:RegisterHitCallback(function(key, id, collider)
        hits[#hits + 1] = key .. "/" .. id .. "/" .. collider
    end)
    m:StartToRun(stage)
    function Named(name)
        for i = 0, m.interactables.Count - 1 do
            if m.interactables[i].bubbleID == name then return m.interactables[i] end
        end
    end
    door = Named("Door")
    function Find(name) return GameObject.Find(name) end
    function Hits() local text = table.concat(hits, " "); hits = {}; return text end
)lua";

TEST_F(InteractionTest, ASceneLoadsStartsAndPlaysAnAbsentInteractableFromItsTemplate) {
    Run(kStart);
    EXPECT_EQ(Run("return tostring(InteractableManager.current == m) .. ' ' .. "
                  "tostring(stage.activeSelf) .. ' ' .. m.interactables.Count .. ' ' .. "
                  "m.controllers.Count"),
              "true false 1 2");
    Run(R"lua(
        m:PlayInteractable("Lamp", "Assets/Game/Prefabs/Interactable/Lamp.prefab",
            function(name, data) played = name .. " " .. tostring(data ~= nil) end)
    )lua");
    ASSERT_TRUE(FramesUntil("played ~= nil"));
    EXPECT_EQ(Run("return played"), "Lamp true");
    // The interactable is started, listed and played: the stage object shows.
    EXPECT_EQ(Run("return m.interactables.Count .. ' ' .. m:GetPlayInteractable().bubbleID .. "
                  "' ' .. tostring(stage.activeSelf)"),
              "2 Lamp true");
    // Asked again, the loaded one plays at once.
    Run("played = nil; m:PlayInteractable('Lamp', '', function(name) played = name end)");
    EXPECT_EQ(Run("return played"), "Lamp");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, ARequestForATemplateWithoutAnInteractableIsDroppedOnceAndCloseFreesLoads) {
    Run(kStart);
    Run(R"lua(
        m:PlayInteractable("Empty", "Assets/Game/Prefabs/Interactable/Empty.prefab",
            function() called = true end)
    )lua");
    ASSERT_TRUE(FramesUntil("m.pendingRequests == 0"));
    Frames(3);
    EXPECT_EQ(Run("return tostring(called)"), "nil");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Assets/Game/Prefabs/Interactable/Empty.prefab"));
    // A request pending at Close never completes.
    Run("m:PlayInteractable('Lamp', 'Assets/Game/Prefabs/Interactable/Lamp.prefab', "
        "function() called = true end)");
    Run("m:Close()");
    Frames(10);
    EXPECT_EQ(Run("return tostring(called) .. ' ' .. m.pendingRequests .. ' ' .. "
                  "m.interactables.Count"),
              "nil 0 0");
}

TEST_F(InteractionTest, TheStartCameraCutsAndAReplayBlendsBeforeItsEndEvent) {
    Run(kStart);
    Run("m:PlayInteractable('Door', '', nil)");
    // First show: a cut, and the end event at once.
    EXPECT_EQ(Run("local brain = door:GetBrain(); return tostring(brain.defaultBlend.style == "
                  "CameraBlendStyle.Cut) .. ' ' .. tostring(Find('EndMark') ~= nil) .. ' ' .. "
                  "door.curCameraIndex"),
              "true true 0");
    Run("mark = Find('EndMark'); mark:SetActive(false); door:EnableCamera(1)");
    Frames(2);
    Run("door:EnableCamera(0)");
    EXPECT_EQ(Run("return string.format('%.0f', door:GetBrain().defaultBlend.time)"), "2");
    Frames(15);
    EXPECT_EQ(Run("return tostring(mark.activeSelf)"), "false");
    Frames(6);
    EXPECT_EQ(Run("return tostring(mark.activeSelf)"), "true");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, DragsAndScrollsStopAtTheLimitsAndTheMixingCameraWritesItsKey) {
    Run(kStart);
    Run("m:PlayInteractable('Door', '', nil)");
    Frames(1);
    Run(R"lua(
        input = InputDatabase.current
        orbit = door.transform:Find("Orbit").gameObject:GetComponent(InteractableCamera)
        for i = 1, 30 do input:TriggerScroll(1) end
        near = orbit.curDistance
        for i = 1, 30 do input:TriggerScroll(-1) end
        far = orbit.curDistance
        for i = 1, 30 do input:TriggerMove(Vector2(100000, 100000), Vector2(0, 0)) end
    )lua");
    EXPECT_EQ(Run("return string.format('%.2f %.2f %.0f %.0f', near, far, orbit.curRotate.x, "
                  "orbit.curRotate.y)"),
              "0.30 5.00 60 45");
    // The mixing camera: one step of a full scroll lands the weight exactly on 1.
    Run(R"lua(
        mix = door.transform:Find("Mix").gameObject:GetComponent(InteractableMixing2Camera)
        door:EnableCamera(1)
        input:TriggerScroll(1)
        first = door.data:GetInt("CurMixCameraIndex") .. string.format(" %.1f", mix.weight)
        input:TriggerScroll(-1)
        second = door.data:GetInt("CurMixCameraIndex") .. string.format(" %.1f", mix.weight)
    )lua");
    EXPECT_EQ(Run("return first .. ', ' .. second"), "1 1.0, 0 0.0");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, ASceneMovedAfterItWokeOrbitsWhereItNowStands) {
    // A stage places its items after making them, so the cameras woke at the origin.
    Run(kStart);
    Run("m.transform.position = Vector3(10, 0, 3)");
    Run("m:PlayInteractable('Door', '', nil)");
    auto lens = [this] {
        return Run("local p = Find('OrbitLens').transform.position; "
                   "return string.format('%.2f %.2f %.2f', p.x, p.y, p.z)");
    };
    EXPECT_EQ(lens(), "10.00 0.00 -2.00");
    Frames(1);
    // A turn keeps its distance from the look-at point where it now is.
    Run(R"lua(
        orbit = door.transform:Find("Orbit").gameObject:GetComponent(InteractableCamera)
        InputDatabase.current:TriggerMove(Vector2(100000, 0), Vector2(0, 0))
        local p = Find('OrbitLens').transform.position
        distance = Vector3.Distance(p, Vector3(10, 0, 3))
    )lua");
    EXPECT_EQ(Run("return string.format('%.2f', distance)"), "5.00");
    EXPECT_NE(lens(), "10.00 0.00 -2.00");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, ButtonsFollowTheirPointsHideBeyondRangeAndTapsReachHitCallbacks) {
    Run(kStart);
    Run("button = door.transform:Find('Hud/Button').gameObject");
    EXPECT_EQ(Run("return tostring(button.activeSelf)"), "false"); // Not playing yet.
    Run("m:PlayInteractable('Door', '', nil)");
    Frames(2);
    EXPECT_EQ(Run("local p = button.transform.anchoredPosition; return tostring(button.activeSelf) "
                  ".. ' ' .. tostring(p.x > 1) .. ' ' .. string.format('%.0f', p.y)"),
              "true true 0");
    // Beyond its range from the camera, from the next frame on.
    Run("button:GetComponent(InteractableCameraButton).visibleRange = 3");
    Frames(2);
    EXPECT_EQ(Run("return tostring(button.activeSelf)"), "false");

    // A tap on the knob reaches the door; one on the sign goes through the three-argument
    // stored event to the door as well, with the first item's key (its layer only).
    Run(R"lua(
        local camera = m.Camera
        local function Tap(name)
            local p = camera:WorldToScreenPoint(GameObject.Find(name).transform.position)
            InputDatabase.current:TriggerClick(Vector2(p.x, p.y))
        end
        Tap("Knob"); Tap("Sign")
        m:Pause(); Tap("Knob"); m:Resume()
        m:SetInputEnable(false); Tap("Knob"); m:SetInputEnable(true)
        m:SetControllerEnable("ray", false); Tap("Knob")
    )lua");
    EXPECT_EQ(Run("return Hits()"), "tap/Door/Knob sign/Door/Sign tap/Door/Knob");
    EXPECT_THAT(errors, IsEmpty());
}

// The player's own input path: the event system with its module, and the input database's two
// components reading what the input source gives. A button of an overlay covers the knob.
TEST_F(InteractionTest, ATapOnAButtonOverTheSceneClicksItAloneAndATapBesideItReachesTheScene) {
    Run(kStart);
    Run("m:PlayInteractable('Door', '', nil)");
    Frames(2);
    Run(R"lua(
        local input = InputDatabase.current
        input.m_Components = {InputDesktopComp(), InputMobileComp()}
        input:Start()
    )lua");
    QueuedInputSource source;
    Input::Install();
    Input::SetSource(&source);
    Ref<GameObject> events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    Ref<GameObject> overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>();
    overlay->AddComponent<GraphicRaycaster>();
    Ref<GameObject> cover = GameObject::Create("Cover");
    auto* rect = cover->AddComponent<RectTransform>();
    cover->transform()->SetParent(overlay->transform(), false);
    rect->SetSizeDelta({30, 30}); // Around the screen's middle, where the orbit shows the knob.
    cover->AddComponent<Image>();
    int clicked = 0;
    cover->AddComponent<Button>()->onClick.Add([&clicked] { ++clicked; });
    Frames(1); // The event system picks its module.

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto screenOf = [camera](const char* name) {
        Vector3 at = camera->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
        return Vector2(at.x, at.y);
    };
    const Vector2 knob = screenOf("Knob");
    const Vector2 sign = screenOf("Sign");
    ASSERT_LT(Vector2::Distance(knob, {80, 60}), 10.0f);
    ASSERT_GT(std::abs(sign.x - 80.0f), 20.0f); // Beside the button.

    // By a touch beside a mouse (the phone's component reads it), by the touch that moves an
    // absent mouse and by the mouse (the desktop's component reads both).
    enum class Tap { TouchBesideAMouse, TouchAlone, Mouse };
    for (Tap tap : {Tap::TouchBesideAMouse, Tap::TouchAlone, Tap::Mouse}) {
        SCOPED_TRACE(static_cast<int>(tap));
        source.hasMouse = tap != Tap::TouchAlone;
        auto tapAt = [&](Vector2 at) {
            if (tap == Tap::Mouse) {
                source.Push(InputEvent::MouseMove(at));
                Frames(1);
                source.Push(InputEvent::MouseDown(0, at));
                Frames(1);
                source.Push(InputEvent::MouseUp(0, at));
            } else {
                source.Push(InputEvent::Touch(InputEventType::TouchDown, 5, at));
                Frames(1);
                source.Push(InputEvent::Touch(InputEventType::TouchUp, 5, at));
            }
            Frames(6); // Past a double tap's time.
        };
        clicked = 0;
        tapAt(knob);
        EXPECT_EQ(clicked, 1);
        EXPECT_EQ(Run("return Hits()"), "");
        tapAt(sign);
        EXPECT_EQ(clicked, 1);
        EXPECT_EQ(Run("return Hits()"), "sign/Door/Sign");
    }
    Object::Destroy(overlay.Get());
    Object::Destroy(events.Get());
    Input::SetSource(nullptr);
    Input::Reset();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, ThePlayingSceneDrawsThroughItsCameraWithItsButtonOverItsPoint) {
    VANTOR_NEED_DRAWING();
    Run(kStart);
    Run("m:PlayInteractable('Door', '', nil)");
    Frames(2);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto at = [&](const char* name, Vector3 offset = {}) {
        return camera->WorldToScreenPoint(GameObject::Find(name)->transform()->position() + offset);
    };
    auto pixel = [](Vector3 point) {
        return ScreenPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const Color background(0.1f, 0.1f, 0.15f, 1.0f);
    // The orbit looks at the knob from five units; the button floats one unit to its right.
    const Vector3 knob = at("Knob");
    const Vector3 button = at("Knob", {1, 0, 0});
    const Vector3 sign = at("Sign");
    std::string picture = SaveScreenPicture("interactable-scene");
    EXPECT_NEAR(knob.x, 80.0f, 0.5f) << picture;
    EXPECT_NEAR(knob.y, 60.0f, 0.5f) << picture;
    EXPECT_TRUE(Near(pixel(knob), Color::red, 0.05f)) << picture;
    EXPECT_TRUE(Near(pixel(sign), Color::green, 0.05f)) << picture;
    EXPECT_TRUE(Near(pixel(button), Color::blue, 0.05f)) << picture;
    EXPECT_TRUE(Near(ScreenPixel(2, 2), background, 0.05f)) << picture;

    // Beyond its range the button goes; the scene stays.
    Run("door.transform:Find('Hud/Button').gameObject:GetComponent(InteractableCameraButton)"
        ".visibleRange = 3");
    Frames(2);
    picture = SaveScreenPicture("interactable-scene-button-out-of-range");
    EXPECT_TRUE(Near(pixel(button), background, 0.05f)) << picture;
    EXPECT_TRUE(Near(pixel(knob), Color::red, 0.05f)) << picture;
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, AReplayDrawsTheViewBlendingBackOverItsTime) {
    VANTOR_NEED_DRAWING();
    Run(kStart);
    Run("m:PlayInteractable('Door', '', nil); door:EnableCamera(1)");
    Frames(15);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto knob = [&] {
        return camera->WorldToScreenPoint(GameObject::Find("Knob")->transform()->position());
    };
    auto red = [&](Vector3 point) {
        return Near(ScreenPixel(static_cast<int>(point.x), static_cast<int>(point.y)), Color::red,
                    0.05f);
    };
    // The mixing camera's left lens looks ahead from three units left: the knob is right of the
    // middle.
    const Vector3 mixed = knob();
    std::string picture = SaveScreenPicture("interactable-scene-mixing-camera");
    EXPECT_GT(mixed.x, 100.0f) << picture;
    EXPECT_TRUE(red(mixed)) << picture;
    // Replayed, the orbit blends back over two seconds: half way the knob is drawn between.
    Run("door:EnableCamera(0)");
    Frames(10);
    const Vector3 between = knob();
    picture = SaveScreenPicture("interactable-scene-replay-mid-blend");
    EXPECT_TRUE(red(between)) << picture;
    EXPECT_LT(between.x, mixed.x - 5.0f) << picture;
    EXPECT_GT(between.x, 85.0f) << picture;
    Frames(12);
    const Vector3 orbit = knob();
    picture = SaveScreenPicture("interactable-scene-replay-done");
    EXPECT_NEAR(orbit.x, 80.0f, 0.5f) << picture;
    EXPECT_TRUE(red(orbit)) << picture;
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(InteractionTest, TheSettingsTablesOutliveTheManagerAndLoopButtonsWithoutValuesDoNothing) {
    Run(kStart);
    Run(R"lua(
        InteractableManager.SetInteractableBubbleGroup("Door", 4)
        InteractableManager.SetInteractableWeight("Door", 0.5)
        InteractableManager.LoadManager("")
    )lua");
    EXPECT_EQ(Run("local ok, w = InteractableManager.GetInteractableWeight('Door'); "
                  "local no, g = InteractableManager.GetInteractableGroup('Door'); "
                  "return tostring(ok) .. ' ' .. w .. ' ' .. tostring(no) .. ' ' .. g .. ' ' .. "
                  "tostring(InteractableManager.current)"),
              "true 0.5 false 0 nil");
    Run(R"lua(
        m = InteractableManager.LoadManager("Garden")
        m:StartToRun(nil)
        door = Named("Door")
        local b = door.transform:Find("Hud/Button").gameObject:GetComponent(InteractableCameraButton)
        b.operation = InteractableCameraButton.Operation.LoopEnableCamera
        b:OnClick()
        b.operation = InteractableCameraButton.Operation.LoopAutoCameraWeight
        b:OnClick()
    )lua");
    EXPECT_EQ(Run("return door.bubbleGroup .. ' ' .. door.curCameraIndex"), "4 -1");
    Run("InteractableManager.ClearDatas()");
    EXPECT_EQ(Run("return tostring(InteractableManager.GetInteractableWeight('Door'))"), "false");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
