/*
 * Drives the UI kit from Lua instead of C++. The first test lets a sweep call the script-visible
 * members of the listed types with junk arguments; the second runs a script that loads a sprite,
 * hooks up callbacks and links controls. That script only starts the loading: the C++ side then
 * runs frames, and a second chunk reads what the callbacks noted. Each test creates its own
 * LuaState and closes it at the end of its body.
 */
#include "UITest.h"

#include <set>

#include "engine/gfx/Sprite.h"
#include "engine/reflect/Registry.h"
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"
#include "ui/UIImage.h"

namespace Vantor {
namespace {

// Chooses which registered types the sweep covers, by exact name. The list is kept by hand: a kit
// type that is not entered here is passed over without a message, and a name that matches no
// registered type does no harm here but adds no coverage either. Add new script-visible kit types
// to it.
bool IsKitType(const TypeInfo& type) {
    // Being static, the set is built on the first call and reused, as the sweep takes this
    // function as its filter and may ask it about many types.
    static const std::set<std::string> names = {"Atlas",
                                                "UIImage",
                                                "UIRawImage",
                                                "UIHoleImage",
                                                "UIPolygonImage",
                                                "ImageUtil",
                                                "EdgeUtil",
                                                "Triangulator",
                                                "UIMeshMask",
                                                "UIMeshImage",
                                                "UIMeshRawImage",
                                                "Empty4Raycast",
                                                "RectSoftMask2D",
                                                "FXRectMask",
                                                "UIEffectLoader",
                                                "UIRendererSorting",
                                                "SwitchMask2D",
                                                "SafeAreaHelper",
                                                "UISafeAreaManager",
                                                "UISafeArea",
                                                "UISafeAreaBefo",
                                                "UIRoundCorner",
                                                "CameraFovAdjust",
                                                "UITextStyle",
                                                "UITextBase",
                                                "UIText",
                                                "UIRichTextBase",
                                                "UIRichText",
                                                "RichText",
                                                "TextAdaption",
                                                "TextAdaptionIns",
                                                "TextVertical",
                                                "TextSpacing",
                                                "TextOmit",
                                                "TextShow",
                                                "TextLimit",
                                                "QEBSkewEffect",
                                                "GradientText",
                                                "GradientColor",
                                                "GradientAlpha",
                                                "ColorPallete",
                                                "UIGrayHelper",
                                                "SobelEdgeDetection",
                                                "UIButton",
                                                "UIButtonTextChange",
                                                "UIAutoScale",
                                                "UIToggle",
                                                "UIToggleGroup",
                                                "UIToggleCheckMarkChange",
                                                "UIToggleScaleChange",
                                                "UIToggleTextChange",
                                                "UIInputField",
                                                "UISlider",
                                                "UIScrollbar",
                                                "UIDropdown",
                                                "Dropdown_override",
                                                "NumberSelector",
                                                "UIStaticBlurManager",
                                                "UIStaticBlurMask",
                                                "UIStaticBlurWin",
                                                "ScreenMaskBlur",
                                                "RTBackGroundAlignment",
                                                "RTBackGroundAlignmentSetup",
                                                "UIKeyboardMover",
                                                "NativeEditBoxGlobalListener",
                                                "DynamicFontTextureRebuildTracker",
                                                "LoopHorizontalScrollRect",
                                                "LoopVerticalScrollRect",
                                                "ScrollController",
                                                "LoopFixItem",
                                                "LoopFixTop",
                                                "ScrollLoopPage",
                                                "ScrollPageHelper",
                                                "ScrollExtend",
                                                "ScrollPos",
                                                "UIScrollList",
                                                "UIPage",
                                                "UIPaginationButton",
                                                "LayoutControl",
                                                "LayoutGroupInScreen",
                                                "UIRadarImage",
                                                "UIRadarImages",
                                                "UIRadarChart",
                                                "PieGraph",
                                                "UIPie",
                                                "UITrend",
                                                "ICell",
                                                "CellPoolService",
                                                "ILayout",
                                                "CoverFlowLayout",
                                                "CoverFlowView",
                                                "UIImageCell",
                                                "CoverFlowRoot"};
    // The set compares std::string keys only, so the name is turned into one for the lookup.
    return names.contains(std::string(type.Name()));
}

class ScriptTest : public UITest {};

// Wrong types, missing values and the like must end as ordinary script errors, and the Lua state
// must stay usable after them. The list of logged errors is not checked here, unlike in the next
// test.
TEST_F(ScriptTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    Ref<GameObject> root = Element("Canvas");
    root->AddComponent<Canvas>();
    ScriptSweepResult result = SweepScriptApi(state, IsKitType);
    // An empty list of failures proves nothing if the filter matched no type. This lower bound
    // makes sure that the sweep really made its calls.
    EXPECT_GT(result.calls, 300);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

// Besides the final state, this checks the order in which the callbacks run. Clearing the picture
// calls back at once, the text change follows, and the star's callback comes last because its load
// needs frames. The list therefore reads "nil", "text hello", "Icon", although the star was
// requested first.
TEST_F(ScriptTest, AScriptLoadsPicturesAndDrivesTheControls) {
    // The bundle has to be mounted before the script runs, since the script asks for
    // ui/atlas/icons/star.png out of it straight away.
    Mount({AtlasBundle("ui/atlas/icons", {{"star", Color::yellow}, {"moon", Color::white}})});
    LuaState state;
    state.Create();
    // The list named done is a Lua global on purpose: callbacks append to it after this chunk has
    // returned, and a later chunk reads it by name. The returned values are indexed from 0 on the
    // C++ side: image, done, Disable, Gray, text. TextChangeCallback is set before text, or the
    // change to "hello" would go unnoted. Disable is set before UIText, so the link itself has to
    // pass the disabled look on to the label.
    auto results = state.Run(R"lua(
        local root = GameObject("Canvas")
        root:AddComponent(RectTransform)
        root:AddComponent(Canvas)
        local object = GameObject("Icon")
        object:AddComponent(RectTransform).parent = root.transform
        local image = object:AddComponent(UIImage)
        image.UseMirror = true
        image.mirrorType = UIImage.MirrorType.Quarter
        done = {}
        image:SetResID("ui/atlas/icons/star.png", true, true, true, function(who)
            done[#done + 1] = who.gameObject.name
        end)
        image:SetResID(nil, false, false, false, function(who) done[#done + 1] = tostring(who) end)

        local buttonObject = GameObject("Button")
        buttonObject:AddComponent(RectTransform).parent = root.transform
        local button = buttonObject:AddComponent(UIButton)
        button.Disable = true
        button.ScaleAnimation = false
        local text = GameObject("Label"):AddComponent(UIText)
        text.TextChangeCallback = function(value) done[#done + 1] = "text " .. value end
        text.text = "hello"
        button.UIText = text
        return image, done, button.Disable, text.Gray, text.text
    )lua",
                             "kit");
    // The script hands back the component itself, so the checks below look at the same object that
    // the script set up. A null here ends the test before it is used.
    auto* image = ScriptCast<UIImage*>(results.at(0));
    ASSERT_NE(image, nullptr);
    // The picture arrives some frames after the request. The request with nil that came second
    // does not cancel the first one: the star still appears.
    ASSERT_TRUE(FramesUntil([&] { return image->sprite() != nullptr; }));
    Frame();
    // Entries are appended at #done + 1, so an entry's index is its place in the order of calls.
    // Lua counts from 1, while the results returned here start at 0.
    auto done = state.Run("return #done, done[1], done[2], done[3]", "check");
    EXPECT_EQ(ScriptCast<int>(done.at(0)), 3);
    // The callback of a request without a path gets nil rather than the image, which tostring
    // turns into this word.
    EXPECT_EQ(ScriptCast<std::string>(done.at(1)), "nil");
    EXPECT_EQ(ScriptCast<std::string>(done.at(2)), "text hello");
    // This callback does get the image, as the script could follow it to its game object's name.
    EXPECT_EQ(ScriptCast<std::string>(done.at(3)), "Icon");
    EXPECT_EQ(image->sprite()->name, "star");
    // The script never sets a size. It comes from the loaded sprite, with the mirroring counted
    // in, so it can be checked only once the load is done.
    EXPECT_EQ(RectOf(image->gameObject())->sizeDelta(), Vector2(16, 8)) << "mirrored native size";
    EXPECT_TRUE(ScriptCast<bool>(results.at(2)));
    // The script only reads Gray and never sets it. It is true because the label was given to a
    // button that was already disabled.
    EXPECT_TRUE(ScriptCast<bool>(results.at(3)));
    EXPECT_EQ(ScriptCast<std::string>(results.at(4)), "hello");
    EXPECT_THAT(errors, testing::IsEmpty());
    // All checks on results come before this line. Keep new ones above it too, so that no script
    // value is read after its state has closed.
    state.Close();
}

} // namespace
} // namespace Vantor
