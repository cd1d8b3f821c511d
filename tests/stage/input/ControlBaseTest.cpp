/*
 * Tests what the control base class does for its derived controls: placing them by an anchor,
 * registering their input axes and restoring visibility around disabling. A counting subclass
 * stands in for a real control, and the fixture builds it on a 200 x 100 rectangle. Axes land in
 * the shared `InputManager`, so the tests look for them there by name.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/scene/GameObject.h"
#include "stage/input/ControlBase.h"
#include "stage/input/StageInputTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {

/// The least control: it counts the base's calls into it.
class CountingControl : public ControlBase {
public:
    static void Describe(TypeBuilder<CountingControl>& type) { type.Base<ControlBase>(); }
    void SetVisible(bool) override { ++visibleCalls; }
    int visibleCalls = 0;
};

namespace {

class Controls : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageInputTypes();
        Registry::Instance().Register<CountingControl>();
        Registry::Instance().Finish();
        // The manager is brought up before a control exists, because enabling a control registers
        // its axes there.
        InputManager::instance();
    }

    // Type, axis name and the unregister flag are set while the object is inactive: enabling
    // registers the axes and reads them then. The frame at the end lets the control start before
    // the test touches it.
    CountingControl* Control(ControlType type, bool unregisterAtDisable) {
        Ref<GameObject> object = GameObject::Create("control");
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({200, 100});
        object->SetActive(false);
        auto* control = object->AddComponent<CountingControl>();
        control->controlType = type;
        control->buttonAxisName = "Fire";
        control->isUnregisterAtDisable = unregisterAtDisable;
        object->SetActive(true);
        Frame();
        return control;
    }
};

TEST_F(Controls, AnAnchorPlacesTheControlInwardsFromItsCorner) {
    CountingControl* control = Control(ControlType::NumberSelector, false);
    auto* rect = static_cast<RectTransform*>(control->transform());
    control->SetAnchorOffet({10, 20}); // User-defined: the offset alone moves nothing.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    control->SetAnchor(RectAnchor::TopRight);
    EXPECT_EQ(rect->anchorMin(), Vector2(1, 1));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    // Half the size plus the offset, pointing inwards from the top right corner: -(200 / 2 + 10) =
    // -110 and -(100 / 2 + 20) = -70.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-110, -70));
    rect->SetAnchoredPosition({0, 0});
    control->SetAnchor(RectAnchor::TopRight); // The same value moves nothing.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    // A number selector registers no joystick axes, unlike the `Joystick` control in the next
    // test.
    EXPECT_FALSE(InputManager::AxisExists("Horizontal"));
}

TEST_F(Controls, AxesComeAndGoWithEnablingOnlyWhenAsked) {
    CountingControl* kept = Control(ControlType::Joystick, false);
    EXPECT_TRUE(InputManager::AxisExists("Horizontal"));
    EXPECT_TRUE(InputManager::AxisExists("Vertical"));
    // Without the flag, disabling keeps the axes, and destroying the control is what removes them.
    // With the flag, as for `Fire` below, they go when it is disabled and return when it is
    // enabled.
    kept->SetEnabled(false);
    EXPECT_TRUE(InputManager::AxisExists("Horizontal"));
    Object::DestroyImmediate(kept->gameObject());
    EXPECT_FALSE(InputManager::AxisExists("Horizontal"));

    CountingControl* button = Control(ControlType::Button, true);
    EXPECT_TRUE(InputManager::AxisExists("Fire"));
    button->SetEnabled(false);
    EXPECT_FALSE(InputManager::AxisExists("Fire"));
    button->SetEnabled(true);
    EXPECT_TRUE(InputManager::AxisExists("Fire"));
}

TEST_F(Controls, EnablingRestoresTheVisibilityItWasDisabledWith) {
    CountingControl* control = Control(ControlType::BtnJoystick, false);
    control->SetVisibleProperty(true);
    control->SetActivatedProperty(true);
    // Disabling reports the control as hidden and not activated, while the earlier visibility is
    // remembered for the next enabling.
    control->SetEnabled(false);
    EXPECT_FALSE(control->visible());
    EXPECT_FALSE(control->activated());
    control->SetEnabled(true);
    EXPECT_TRUE(control->visible());
    EXPECT_FALSE(control->activated()); // Activation returns to what it was when created.
}

} // namespace
} // namespace Vantor
