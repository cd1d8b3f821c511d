/*
 * Checks the helpers that scripts call, from both sides: Lua snippets assert on what they see, and
 * C++ then reads globals, object state and the recorded errors. Objects enter a script through
 * SetGlobal, Run executes a snippet, and Eval brings a result back as a C++ type. Waits and glides
 * move on only when a test calls Frame, so the number of frames decides what has happened. Some
 * cases call the C++ functions directly, and the last test needs no Lua state at all.
 */
#include "content/lua/LuaUtil.h"

#include "LuaHostFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/gfx/Camera.h"

namespace Vantor::LuaHostTests {
namespace {

using testing::HasSubstr;

TEST_F(LuaHostTest, IsNullKnowsDestroyedObjects) {
    Ref<GameObject> gone = GameObject::Create("gone");
    Ref<GameObject> here = GameObject::Create("here");
    Lua().SetGlobal("gone", gone);
    Lua().SetGlobal("here", here);
    // The global is set before the object is destroyed, so the script holds a non-nil value for a
    // dead object. IsNull therefore has to ask the object, as a comparison with nil would miss it.
    Object::DestroyImmediate(gone.Get());
    Run(R"lua(
        assert(LuaUtil.IsNull(nil) and LuaUtil.IsNull(gone))
        assert(not LuaUtil.IsNull(here) and not LuaUtil.IsNull(3) and not LuaUtil.IsNull({}))
        assert(not LuaUtil.IsNull(Vector3(1, 2, 3)))
        assert(gone:IsNull() and not here:IsNull())
        assert(LuaUtil.GetLuaRoot() == "assets/game/lua/")
        LuaUtil.isOpenLog = true
        assert(LuaUtil.isOpenLog)
    )lua");
}

// One call of SetCameraCullingMask: the mask before it, its three arguments and the mask expected
// after it.
struct MaskCase {
    int32_t start;
    // Layer 5 gives 1 << 5 = 32. Two negative values differ: -1 shows every layer (mask -1), -2
    // shows none (mask 0), even with a second layer given.
    int32_t index;
    // Adds the bit of layer 0, so index 5 gives 32 + 1 = 33.
    bool withDefault;
    // A further layer, or -1 for none: 5 and 3 give 32 + 8 = 40. It is ignored when withDefault is
    // set, which is why that row expects 33 and not 41.
    int32_t second;
    int32_t mask;
};

TEST_F(LuaHostTest, CullingMasks) {
    Ref<GameObject> object = GameObject::Create("camera");
    Camera* camera = object->AddComponent<Camera>();
    const MaskCase cases[] = {
        {-1, 5, false, -1, 32},
        {-1, 5, false, 3, 40},
        {-1, 5, true, 3, 33},
        // The default layer is or-ed in, so that index 0 shows that layer alone.
        {-1, 0, true, -1, 1},
        {-1, -2, false, 3, 0},
        {7, -1, false, -1, -1},
        {0, 37, false, -1, 32}, // A layer index counts modulo 32.
    };
    for (const MaskCase& row : cases) {
        // The rows start from different masks because the call replaces the mask: no bit of the
        // start value may survive into the result.
        camera->cullingMask = row.start;
        GameLuaExtension::SetCameraCullingMask(camera, row.index, row.withDefault, row.second);
        EXPECT_EQ(camera->cullingMask, row.mask) << row.index << " " << row.withDefault;
    }
    camera->cullingMask = -1;
    Lua().SetGlobal("camera", Ref<Object>(camera));
    Run("camera:SingleMaskSwitch(3, false)");
    // Only bit 3 (value 8) is cleared; the other layers keep their bits.
    EXPECT_EQ(camera->cullingMask, ~8);
    // The second call overwrites the whole mask, so the result is 1 << 2 = 4 whatever the switch
    // left behind.
    Run("camera:SingleMaskSwitch(3, true) camera:SetCameraCullingMask(2, false, -1)");
    EXPECT_EQ(camera->cullingMask, 4);
    GameLuaExtension::SingleMaskSwitch(nullptr, 3, true);
    EXPECT_THAT(errors, testing::ElementsAre("Camera is null !"));
    GameLuaExtension::SetCameraCullingMask(nullptr, 1, false, -1); // Nothing, silently.
}

TEST_F(LuaHostTest, AnOverrideControllerIsIndexedByClipName) {
    Ref<AnimatorOverrideController> controller = MakeRef<AnimatorOverrideController>();
    Ref<AnimationClip> wave = MakeRef<AnimationClip>();
    // Handed over as a plain Object reference, yet the script reaches the methods of the actual
    // class.
    Lua().SetGlobal("controller", Ref<Object>(controller.Get()));
    Lua().SetGlobal("wave", Ref<Object>(wave.Get()));
    Run(R"lua(
        assert(controller:LuaIndexGet("idle") == nil)
        controller:LuaIndexSet("idle", wave)
        assert(controller:LuaIndexGet("idle") == wave)
    )lua");
    EXPECT_EQ(controller->GetOverride("idle"), wave.Get());
    // Assigning nil removes the override, so the name reads as null again, just like one that was
    // never set.
    Run("controller:LuaIndexSet('idle', nil)");
    EXPECT_EQ(controller->GetOverride("idle"), nullptr);
}

TEST_F(LuaHostTest, ActiveTransComparesTheStateInTheHierarchy) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);
    parent->SetActive(false);
    // The child is already inactive in the hierarchy because of its parent. Asked for false,
    // ActiveTrans finds nothing to change and leaves the child's own flag true.
    GameLuaExtension::ActiveTrans(child.Get(), false);
    EXPECT_TRUE(child->activeSelf());
    child->SetActive(false);
    // Now the wanted state differs from the one in the hierarchy, so the child's own flag is set.
    // It still does not show, since the parent stays inactive.
    GameLuaExtension::ActiveTrans(child.Get(), true);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LuaHostTest, YieldAndCallbackWaitsForAFrameSecondsOrARoutine) {
    auto host = Spawn(Ref<TextAsset>());
    Lua().SetGlobal("host", Ref<Object>(host.Get()));
    // The second argument selects the wait: nil for one frame, a number for that many seconds.
    Run(R"lua(
        calls = {}
        host:YieldAndCallback(nil, function() table.insert(calls, "frame") end)
        host:YieldAndCallback(0.05, function() table.insert(calls, "seconds") end)
    )lua");
    EXPECT_EQ(Lua().GetGlobal("calls").ToString().empty(), false);
    // Neither callback may run inside the call that registers it, not even the one without a
    // duration.
    EXPECT_EQ(Eval<int>("#calls"), 0);
    // One frame ends the nil wait but is too short for 0.05 seconds; together with the four below
    // it is long enough.
    Frame();
    EXPECT_EQ(Eval<std::string>("table.concat(calls, ' ')"), "frame");
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(Eval<std::string>("table.concat(calls, ' ')"), "frame seconds");
    // Called as a plain function with nil for the component, it must raise a Lua error that pcall
    // can catch, with a message naming what was expected.
    Run("local ok, message = pcall(LuaExtension.YieldAndCallback, nil, nil, print) "
        "assert(not ok and message:find('Component expected'), message)");
}

TEST_F(LuaHostTest, GlidesCallTheScriptWithEveryValueFromAFixedStart) {
    // The arguments are start, callback, end and seconds. `values` keeps every step of the float
    // glide, while `last` is overwritten and so keeps only the final vector.
    Run(R"lua(
        values = {}
        tween = LuaUtil.GlideWithFloat(2, function(v) table.insert(values, v) end, 4, 0.05)
        assert(tween ~= nil)
        LuaUtil.GlideWithVector3(Vector3(0, 0, 0), function(v) last = v end, Vector3(1, 2, 3), 0.05)
    )lua");
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    // The last call must deliver the end value itself, not one just short of it.
    EXPECT_FLOAT_EQ(Eval<float>("values[#values]"), 4.0f);
    // Only a lower bound, because the first call may come when the glide has already moved on from
    // 2.
    EXPECT_GE(Eval<float>("values[1]"), 2.0f);
    EXPECT_FLOAT_EQ(Eval<float>("last.z"), 3.0f);
}

TEST_F(LuaHostTest, TextAssetsCompileInPlaceAndTheRetiredLoadsFailAsKept) {
    // These 16 characters are the length GetTextAssetData must report below.
    Ref<TextAsset> asset = Script("return value * 2", "double");
    Lua().SetGlobal("asset", asset);
    // The same source runs in two environments: with the table passed in, `value` is 21 and gives
    // 42; loaded raw, it reads the global 4 and gives 8. The literal of 70001 characters checks a
    // chunk whose length does not fit in 16 bits.
    Run(R"lua(
        local chunk = LuaExtension.LoadTextAsset(asset, "double", { value = 21 })
        assert(chunk() == 42)
        local ok, address, length = LuaExtension.GetTextAssetData(asset)
        assert(ok and address ~= 0 and length == 16)
        -- The raw loads answer Lua's status and then the chunk, or the message.
        local status, chunk = LuaExtension.RawLoadTextAsset(asset, "double")
        value = 4
        assert(status == 0 and chunk() == 8, status)
        status, chunk = LuaExtension.RawLoadBytes("return ...", "=bytes")
        assert(status == 0 and chunk(5) == 5)
        local failed, message = LuaExtension.RawLoadBytes("return (", "=broken")
        assert(failed ~= 0 and message:find("broken"), message)
        local long = string.rep("x", 70001)
        status, chunk = LuaExtension.RawLoadBytes("return '" .. long .. "'", "=long")
        assert(status == 0 and chunk() == long)
        assert(LuaConfigManager.LUA_PATH == "assets/game/lua/")
        assert(LuaExtension.LoadFileFromVFS(nil) == nil)
        assert(LuaExtension.LoadFileFromVFS("a.bytes") == nil)
        local loaded, message = pcall(LuaUtil.LoadTextAsset, "Assets/Game/X.txt")
        assert(not loaded and message:find("not supported"), message)
    )lua");
    // The two nil results are logged in call order. LuaUtil.LoadTextAsset raises a Lua error
    // instead and adds no entry here.
    EXPECT_THAT(errors, testing::ElementsAre("LoadFileFromVFS filePath is null",
                                             "LoadFileFromVFS filePath is not support"));
}

TEST_F(LuaHostTest, BindDataToLuaCarriesItsIntegerToScripts) {
    Ref<GameObject> object = GameObject::Create("data");
    BindDataToLua* data = object->AddComponent<BindDataToLua>();
    // Set on the component in C++ and read back through the method that scripts use.
    data->m_Int = 7;
    Lua().SetGlobal("data", Ref<Object>(data));
    EXPECT_EQ(Eval<int>("data:GetInt()"), 7);
}

TEST(LuaBindingLists, NameTheCoveredClassesAndCallbacks) {
    EXPECT_EQ(UtilLuaConfig::List().classes.size(), 4u);
    // The position is checked as well as the name, so the order of this list matters.
    EXPECT_EQ(ControlLuaConfigs::List().classes[1], "AnimationEventControl");
    EXPECT_TRUE(DressupLuaConfig::List().classes.empty());
    // ASSERT stops the test on a wrong size, so front() below is not called on an empty list.
    ASSERT_EQ(InputLuaConfig::List().callbacks.size(), 15u);
    EXPECT_EQ(InputLuaConfig::List().callbacks.front(), "ScreenTouch.ClickHandler");
    EXPECT_FALSE(InputLuaConfig::List().nestedTypes);
}

} // namespace
} // namespace Vantor::LuaHostTests
