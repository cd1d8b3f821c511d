/*
 * Plays a custom clip through a Lua script and checks the drawn pixels, then sweeps the script API
 * of the animation and tween classes with junk arguments. The picture test builds a box and an
 * inactive host, lets Lua fill the asset and bind its target, then activates the host, plays, and
 * samples pixels midway and after the end.
 */
#include <set>

#include "anim/custom/AnimCustomTypes.h"
#include "anim/custom/CustomAnimController.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "tests/engine/canvas/CanvasTest.h"
#include "tests/support/script/ScriptSweep.h"

namespace Vantor::CustomAnim {
namespace {

/// A green box that a clip slides right, widens and fades in over 1 s, drawn at 320 x 240.
class ClipPictureTest : public CanvasTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the animation types are added on top of it before the
        // registry is finished.
        CanvasTest::SetUp();
        RegisterAnimCustomTypes();
        Registry::Instance().Finish();
    }
};

TEST_F(ClipPictureTest, AClipMovesWidensAndFadesAnInterfaceBox) {
    VANTOR_NEED_DRAWING();
    Canvas* canvas = OverlayCanvas();
    // On a 320 pixel wide canvas the centre is x = 160, so an offset of -100 puts the box around x
    // = 60, covering 40 to 80.
    Image* box = Box(canvas->transform(), Vector2(40, 40), Vector2(-100, 0), Color(0, 1, 0, 1));
    Ref<GameObject> host = Element("host", canvas->transform());
    // The host stays inactive until the script has set the asset and the target, so the controller
    // first becomes active with its set-up complete.
    host->SetActive(false);
    auto* controller = host->AddComponent<CustomAnimController>();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("controller", controller);
    lua.SetGlobal("box", box->gameObject());
    // Each curve has two keys whose facing tangents equal the slope to - from over one second,
    // which makes it a straight line. Halfway, the offset is 0, the width 80 and the alpha 0.5.
    lua.Run(R"lua(
        local asset = AnimAsset()
        local function entry(kind, from, to)
            local e = AnimCurve()
            e.type = kind
            e.name = "box"
            e.defaultActTime = 1
            local curve = AnimationCurve()
            curve:AddKey(Keyframe(0, from, 0, to - from))
            curve:AddKey(Keyframe(1, to, to - from, 0))
            e.curve = curve
            e:SetMaxTime()
            return e
        end
        asset.curves = {entry(AnimType.AnchoredPosX, -100, 100),
                        entry(AnimType.SizeDeltaWidth, 40, 120),
                        entry(AnimType.Alpha, 0, 1)}
        controller:SetAssetMode_SingleAsset(asset)
        controller:SetTarget_SingleAsset("box", box)
    )lua",
            "=test");
    host->SetActive(true);
    Frame();
    lua.Run("controller:Play()", "=test");
    for (int i = 0; i < 30; ++i) {
        Frame(); // Frames of 1/60 s: half the clip.
    }
    SavePicture("clip-midway");
    // At its centre, (160, 120), the box is green at about half alpha over black.
    const Color middle = Pixel(160, 120);
    // A wide range around half green leaves room for frame timing and colour handling, yet rules
    // out both an invisible and an opaque box.
    EXPECT_GT(middle.g, 0.3f);
    EXPECT_LT(middle.g, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    EXPECT_TRUE(Near(Pixel(60, 120), Pixel(5, 5))); // It left its start.
    // Together with the first 30 this makes 70 frames, about 1.17 s, which is past the clip's end
    // at 1 s.
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    SavePicture("clip-end");
    EXPECT_TRUE(Near(Pixel(260, 120), Color(0, 1, 0, 1), 0.05f)); // Moved, full width, opaque.
    // The box now spans 200 to 320. A box still 40 wide would only cover 240 to 280, so this pixel
    // proves the widening.
    EXPECT_TRUE(Near(Pixel(205, 120), Color(0, 1, 0, 1), 0.05f));
    EXPECT_FALSE(controller->isPlay());
    lua.Close();
}

TEST_F(ClipPictureTest, EveryScriptMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    Ref<GameObject> host = Element("host");
    host->AddComponent<CustomAnimController>();
    host->AddComponent<TweenGroup>();
    const std::set<std::string, std::less<>> tweens = {
        "EffectQuality",       "TweenManager", "IOldTween",      "INewTween",
        "TweenColorAttribute", "TweenBase",    "EndAction",      "ITweenController",
        "TweenGroup",          "TweenUtils",   "TweenTransform", "TweenTransformEX",
        "TweenBillboard",      "TweenDelay"};
    ScriptSweepResult result = SweepScriptApi(state, [&](const TypeInfo& type) {
        // Takes types with CustomAnim in their full name, the tween types listed above by exact
        // name, and types nested in TweenBase or TweenBillboard.
        return type.FullName().find("CustomAnim") != std::string::npos ||
               tweens.contains(type.Name()) || type.Name().starts_with("TweenBase.") ||
               type.Name().starts_with("TweenBillboard.");
    });
    // Guards against an empty sweep: if the filter matched nothing, the list of failures would be
    // empty too and the test would pass.
    EXPECT_GT(result.calls, 500);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(state.IsOpen());
    state.Close();
}

} // namespace
} // namespace Vantor::CustomAnim
