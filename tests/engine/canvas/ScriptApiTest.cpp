/*
 * Drives the canvas types from Lua, first by throwing unsuitable arguments at their members and
 * then by running scripts that build working interfaces. Each script test follows one path: create
 * a LuaState, run a chunk, then convert its returned values with ScriptCast and compare them. The
 * values sit in results in the order of the script's return statement, counted from zero, so
 * changing that list means renumbering the checks below it. Expected numbers rest on a screen 320
 * pixels wide and on the same layout rules the C++ side uses.
 */
#include <set>

#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"
#include "engine/tween/TweenTypes.h"
#include "support/gfx/DrawingTest.h"
#include "support/script/ScriptSweep.h"

#include "CanvasTest.h"

namespace Vantor {
namespace {

class CanvasScriptApi : public DrawingTest {};

// Selects the types the sweep covers by exact registered name. A type that is missing from the
// list is skipped without a failure, so a new canvas type has to be added here to be swept.
bool IsCanvasType(const TypeInfo& type) {
    // Static, so the set is built on the first call and reused for each later type.
    static const std::set<std::string> names = {"RectTransform",
                                                "RectTransformUtility",
                                                "UIBehaviour",
                                                "CanvasUpdateRegistry",
                                                "Canvas",
                                                "CanvasGroup",
                                                "CanvasScaler",
                                                "UIVertex",
                                                "VertexHelper",
                                                "BaseMeshEffect",
                                                "Graphic",
                                                "MaskableGraphic",
                                                "Image",
                                                "RawImage",
                                                "StencilMaterial",
                                                "Mask",
                                                "ClipperRegistry",
                                                "RectMask2D",
                                                "LayoutRebuilder",
                                                "LayoutUtility",
                                                "LayoutElement",
                                                "ContentSizeFitter",
                                                "RectOffset",
                                                "LayoutGroup",
                                                "HorizontalOrVerticalLayoutGroup",
                                                "HorizontalLayoutGroup",
                                                "VerticalLayoutGroup",
                                                "GridLayoutGroup",
                                                "RaycastResult",
                                                "BaseEventData",
                                                "PointerEventData",
                                                "ExecuteEvents",
                                                "BaseRaycaster",
                                                "GraphicRaycaster",
                                                "EventSystem",
                                                "BaseInputModule",
                                                "StandaloneInputModule",
                                                "CanvasTweens",
                                                "AxisEventData",
                                                "ScrollRect",
                                                "InputFieldCaret",
                                                "OptionData",
                                                "DropdownItem",
                                                "Dropdown"};
    return names.contains(std::string(type.Name()));
}

// Calls the members of the selected types with unsuitable arguments. Script errors are an
// acceptable answer; what counts is that the sweep reports no failures and the Lua state is still
// open afterwards.
TEST_F(CanvasScriptApi, EveryMemberSurvivesJunkArguments) {
    // This fixture is based on DrawingTest and not on CanvasTest, so the test registers the canvas
    // types itself, before the state is created and the sweep looks them up.
    RegisterCanvasTypes();
    LuaState state;
    state.Create();
    // Something to call the members on: a canvas with an image, and an event system.
    Ref<GameObject> root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Ref<GameObject> child = GameObject::Create("Image");
    child->AddComponent<RectTransform>();
    // transform() is fetched after the RectTransform was added, because adding one replaces the
    // object's earlier transform.
    child->transform()->SetParent(root->transform(), false);
    child->AddComponent<Image>();
    ScriptSweepResult result = SweepScriptApi(state, IsCanvasType);
    // Guards against an empty pass: if the name filter matched nothing, there would be no failures
    // either.
    EXPECT_GT(result.calls, 1000);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

class CanvasScripts : public CanvasTest {};

// Covers the route from a script to a laid-out, animated panel, including nested fields such as
// row.padding.left, enums, an event built by hand and tweens.
TEST_F(CanvasScripts, AScriptBuildsAnInterfaceAndSendsItsOwnClick) {
    LuaState state;
    state.Create();
    // The script calls ForceUpdateCanvases before it reads rect.rect.width, since the scaler's
    // effect on the canvas size has to be worked out first. The chunk name "interface" is passed
    // along with the source.
    auto results = state.Run(R"lua(
        local root = GameObject("Canvas")
        root:AddComponent(RectTransform)
        local canvas = root:AddComponent(Canvas)
        canvas.renderMode = RenderMode.ScreenSpaceOverlay
        local scaler = root:AddComponent(CanvasScaler)
        scaler.uiScaleMode = ScaleMode.ScaleWithScreenSize
        scaler.referenceResolution = Vector2(640, 480)

        local panel = GameObject("Panel")
        local rect = panel:AddComponent(RectTransform)
        rect.parent = root.transform
        rect.anchorMin = Vector2(0, 0)
        rect.anchorMax = Vector2(1, 0)
        rect.sizeDelta = Vector2(-20, 50)
        rect.anchoredPosition = Vector2(0, 40)
        local image = panel:AddComponent(Image)
        image.color = Color(1, 0, 0, 1)
        image.type = Image.Type.Filled
        image.fillAmount = 0.5
        local row = panel:AddComponent(HorizontalLayoutGroup)
        row.spacing = 4
        row.padding.left = 3
        row.childAlignment = TextAnchor.MiddleCenter

        Canvas.ForceUpdateCanvases()
        local width = rect.rect.width

        local system = GameObject("EventSystem"):AddComponent(EventSystem)
        local data = PointerEventData(system)
        data.position = Vector2(10, 20)
        data.button = PointerEventData.InputButton.Right
        local handled = ExecuteEvents.Execute(panel, data, ExecuteEvents.pointerClickHandler)
        local tween = rect:DOAnchorPos(Vector2(0, 100), 1)
        local fade = image:DOFade(0, 1)
        return width, canvas.scaleFactor, handled, data.position.y, tween ~= nil, fade ~= nil,
               image.canvas == canvas
    )lua",
                             "interface");
    // The values were already returned, so this frame cannot change them. It runs the new
    // components and tweens once while the Lua state is still open.
    Frame();
    // The scaler fits a 640-wide reference to 320 pixels, giving a scale of 0.5 and a canvas 320 /
    // 0.5 = 640 units wide. The panel stretches across it with a sizeDelta of -20, so it is 620
    // wide.
    EXPECT_EQ(ScriptCast<float>(results.at(0)), 620.0f) << "stretched, less 20";
    EXPECT_NEAR(ScriptCast<float>(results.at(1)), 0.5f, 1e-5f);
    // The panel carries only an image and a layout group, so Execute finds no click handler and
    // returns false without raising an error.
    EXPECT_FALSE(ScriptCast<bool>(results.at(2))) << "nothing on the panel handles clicks";
    // Position was assigned as a whole vector and is read back through its y field.
    EXPECT_EQ(ScriptCast<float>(results.at(3)), 20.0f);
    // This and the next check show that the tween shortcuts for the rectangle and the image each
    // return an object the script can hold.
    EXPECT_TRUE(ScriptCast<bool>(results.at(4)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(5)));
    // Two script values for the same canvas, one from AddComponent and one from the image, must
    // compare equal.
    EXPECT_TRUE(ScriptCast<bool>(results.at(6)));
    state.Close();
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

class ControlScripts : public CanvasTest {};

// Builds toggles, a slider and an input field through one local Lua helper, then checks that
// values set from the script pass through each control's own rules and are not simply stored.
TEST_F(ControlScripts, AScriptBuildsControlsAndDrivesThem) {
    LuaState state;
    state.Create();
    // Toggle a is switched on first, then b is clicked through ExecuteEvents, the same handler
    // route a pointer uses. The group has to switch a off for the first two results to differ.
    auto results = state.Run(R"lua(
        local system = GameObject("EventSystem"):AddComponent(EventSystem)
        local root = GameObject("Canvas")
        root:AddComponent(RectTransform)
        root:AddComponent(Canvas)
        local function control(name, kind)
            local object = GameObject(name)
            object:AddComponent(RectTransform).parent = root.transform
            local control = object:AddComponent(kind)
            control.targetGraphic = object:AddComponent(Image)
            return object, control
        end
        local holder = GameObject("Group")
        holder:AddComponent(RectTransform).parent = root.transform
        local group = holder:AddComponent(ToggleGroup)
        local aObject, a = control("a", Toggle)
        local bObject, b = control("b", Toggle)
        a.group = group
        b.group = group
        a.isOn = true
        local data = PointerEventData(system)
        ExecuteEvents.Execute(bObject, data, ExecuteEvents.pointerClickHandler)
        local colors = ColorBlock.defaultColorBlock()
        colors.pressedColor = Color(1, 0, 0, 1)
        a.colors = colors
        a.transition = Selectable.Transition.SpriteSwap

        local _, slider = control("slider", Slider)
        slider.maxValue = 10
        slider.wholeNumbers = true
        slider.value = 4.6

        local fieldObject, field = control("field", InputField)
        field.characterLimit = 3
        field.text = "abcdef"
        field.contentType = InputField.ContentType.Password
        return a.isOn, b.isOn, group:GetFirstActiveToggle() == b, a.colors.pressedColor.r,
               slider.value, field.text, field.asteriskChar, a.interactable
    )lua",
                             "controls");
    EXPECT_FALSE(ScriptCast<bool>(results.at(0)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(1))) << "the click switched b on";
    // The group's answer is compared with b itself, so it must agree with the toggles' own isOn
    // values.
    EXPECT_TRUE(ScriptCast<bool>(results.at(2)));
    // The color block is changed in a local and assigned back to the toggle as a whole; reading
    // red as 1 shows the assignment took the change along.
    EXPECT_EQ(ScriptCast<float>(results.at(3)), 1.0f);
    // With wholeNumbers set, 4.6 is rounded to 5 and not cut down to 4.
    EXPECT_EQ(ScriptCast<float>(results.at(4)), 5.0f);
    // The limit of 3 is in place before the text is assigned, so "abcdef" is cut to "abc".
    // Switching to a password afterwards hides the text only on display; the field still returns
    // the real characters.
    EXPECT_EQ(ScriptCast<std::string>(results.at(5)), "abc");
    EXPECT_EQ(ScriptCast<std::string>(results.at(6)), "*");
    EXPECT_TRUE(ScriptCast<bool>(results.at(7)));
    state.Close();
}

// Scrolls a clamped view to its end and selects a dropdown entry, with Lua functions listening to
// both controls' events.
TEST_F(ControlScripts, AScriptScrollsAViewAndFillsADropdown) {
    LuaState state;
    state.Create();
    // The content is 400 high in a 100-high view. The vertical position is set to 0, the bottom
    // end, and a speed is set and then stopped, so no later movement can disturb the result.
    // AxisEventData is built with nil in place of an event system.
    auto results = state.Run(R"lua(
        local root = GameObject("Canvas")
        root:AddComponent(RectTransform)
        root:AddComponent(Canvas)
        local function element(name, parent)
            local object = GameObject(name)
            local rect = object:AddComponent(RectTransform)
            rect.parent = parent
            return object, rect
        end
        local viewObject, viewRect = element("Scroll View", root.transform)
        viewRect.sizeDelta = Vector2(100, 100)
        local scroll = viewObject:AddComponent(ScrollRect)
        local _, content = element("Content", viewRect)
        content.sizeDelta = Vector2(100, 400)
        scroll.content = content
        scroll.horizontal = false
        scroll.movementType = ScrollRect.MovementType.Clamped
        local heard = 0
        scroll.onValueChanged:Add(function(position) heard = heard + 1 end)
        scroll.verticalNormalizedPosition = 0
        scroll.velocity = Vector2(0, 10)
        scroll:StopMovement()

        local boxObject = element("Dropdown", root.transform)
        local dropdown = boxObject:AddComponent(Dropdown)
        dropdown:AddOptions({Dropdown.OptionData("red"), Dropdown.OptionData("blue")})
        local chosen = -1
        dropdown.onValueChanged:Add(function(value) chosen = value end)
        dropdown.value = 1
        local data = AxisEventData(nil)
        data.moveDir = MoveDirection.Left
        return content.anchoredPosition.y, scroll.velocity.y, dropdown.options.Count,
               dropdown.options[1].text, chosen, data.moveDir == MoveDirection.Left,
               ScrollRect.RubberDelta(100, 500), dropdown.IsExpanded
    )lua",
                             "scrolling");
    // The content keeps its centred anchors and pivot, so at y 0 it reaches from -200 to 200
    // around a view of -50 to 50. Its bottom meets the view's bottom when -200 + y = -50, which
    // gives 150.
    EXPECT_NEAR(ScriptCast<float>(results.at(0)), 150.0f, 0.01f)
        << "scrolled to the bottom: the hidden 300, less the centred half";
    // StopMovement must clear the speed of 10 that was set just before it.
    EXPECT_EQ(ScriptCast<float>(results.at(1)), 0.0f);
    EXPECT_EQ(ScriptCast<int>(results.at(2)), 2);
    // Lists from the engine are indexed from zero in scripts, unlike Lua's own tables, so
    // options[1] is the second entry.
    EXPECT_EQ(ScriptCast<std::string>(results.at(3)), "blue");
    // chosen starts at -1 and is written only by the listener, so a 1 here proves that assigning
    // value from the script raises the event.
    EXPECT_EQ(ScriptCast<int>(results.at(4)), 1);
    EXPECT_TRUE(ScriptCast<bool>(results.at(5)));
    // The static function is called on the type itself: (1 - 1 / (100 * 0.55 / 500 + 1)) * 500 =
    // (1 - 1 / 1.11) * 500, about 49.55.
    EXPECT_NEAR(ScriptCast<float>(results.at(6)), 49.55f, 0.01f);
    // Choosing a value does not open the list.
    EXPECT_FALSE(ScriptCast<bool>(results.at(7)));
    state.Close();
}

} // namespace
} // namespace Vantor
