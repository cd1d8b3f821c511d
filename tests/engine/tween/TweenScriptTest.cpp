/*
 * Drives the tween API from Lua: scripts start tweens and sequences, C++ steps the frames, and a
 * second script or a global reports the outcome. Values needed by a later chunk are Lua globals,
 * since a local is gone when its chunk ends. Errors are checked on both routes, as Lua errors
 * caught by pcall and as log messages gathered by the fixture.
 */
#include "engine/script/LuaState.h"
#include "support/script/ScriptSweep.h"

#include "TweenFixture.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

// Wraps the base fixture with an interpreter. The base SetUp registers the tween types before the
// state is created, and TearDown goes in reverse, closing Lua while the engine is still up.
class TweenScriptTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        lua.Create();
    }
    void TearDown() override {
        lua.Close();
        TweenTest::TearDown();
    }
    LuaState lua;
};

TEST_F(TweenScriptTest, ScriptsTweenTransformsValuesAndSequences) {
    lua.Run(R"lua(
        local mover = GameObject("mover")
        moved = mover.transform:DOMove(Vector3(2, 0, 0), 1):SetEase(Ease.Linear)
            :OnComplete(function() done = true end)
        assert(moved.target == mover.transform, "the transform is the target")

        value = 0
        Tweens.To(function() return value end, function(v) value = v end, 10, 1)
            :SetEase(Ease.Linear):SetId(0)
        Tweens.To(function() return 0 end, function() end, 1, 1) -- untagged
        steps = {}
        local sequence = Sequence()
        sequence:Append(mover.transform:DOScale(2, 0.5))
            :AppendCallback(function() steps[#steps + 1] = "called" end)
        sequence.onKill = function() steps[#steps + 1] = "killed" end
        text = ""
        Tweens.To(function() return text end, function(t) text = t end, "abcd", 1)
            :SetEase(Ease.Linear)
        counted = Tweens.TotalActiveTweens()
    )lua",
            "start");
    // The move, the three Tweens.To calls and the sequence make five. The scale inside the
    // sequence is not counted on its own.
    EXPECT_EQ(ScriptCast<int>(lua.GetGlobal("counted")), 5);
    Frames(2);
    // Half a second has passed. The sequence lasts just that long, so its callback and its onKill
    // have both run, giving two steps. Lua evaluates the list from left to right, so `value` is
    // read before the kill.
    auto half = lua.Run("return value, text, #steps, moved:Elapsed(), Tweens.Kill(0)", "half");
    EXPECT_FLOAT_EQ(ScriptCast<float>(half.at(0)), 5.0f);
    EXPECT_EQ(ScriptCast<std::string>(half.at(1)), "ab");
    EXPECT_EQ(ScriptCast<int>(half.at(2)), 2);
    EXPECT_FLOAT_EQ(ScriptCast<float>(half.at(3)), 0.5f);
    EXPECT_EQ(ScriptCast<int>(half.at(4)), 1); // Only the tween tagged 0.
    Frames(2);
    auto end = lua.Run(R"lua(
        return done, GameObject.Find("mover").transform.position.x, moved:IsActive(), value,
               Tweens.TotalActiveTweens()
    )lua",
                       "end");
    EXPECT_TRUE(ScriptCast<bool>(end.at(0)));
    EXPECT_FLOAT_EQ(ScriptCast<float>(end.at(1)), 2.0f);
    // A script may still query a handle whose tween has finished.
    EXPECT_FALSE(ScriptCast<bool>(end.at(2)));
    EXPECT_FLOAT_EQ(ScriptCast<float>(end.at(3)), 5.0f); // Killed halfway.
    EXPECT_EQ(ScriptCast<int>(end.at(4)), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TweenScriptTest, ScriptErrorsAndWrongCalls) {
    // A C++ exception reaches the script as a Lua error whose text pcall returns. The last of
    // these cases shows that a tween inside a sequence cannot be killed by itself.
    lua.Run(R"lua(
        local go = GameObject("mover")
        local ok, message = pcall(function() return go.transform:DOPath({}, 1) end)
        assert(not ok and message:find("way point"), message)
        ok, message = pcall(function()
            return Tweens.To(function() return 0 end, function() end, 1, -2)
        end)
        assert(not ok and message:find("duration"), message)
        local nested = go.transform:DOMove(Vector3.one, 1)
        Sequence():Append(nested)
        ok, message = pcall(function() nested:Kill() end)
        assert(not ok and message:find("sequence"), message)
        -- A callback that raises is logged; the tween goes on.
        broken = Tweens.To(function() return 0 end, function() end, 1, 1)
            :OnUpdate(function() error("bad handler") end)
    )lua",
            "wrong");
    Frame();
    // One frame means one update, hence exactly one logged error.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(ScriptCast<bool>(lua.Run("return broken:IsPlaying()", "check").at(0)));
}

TEST_F(TweenScriptTest, EveryMemberSurvivesJunkArguments) {
    auto object = GameObject::Create("Swept");
    TweenShortcuts::DOMove(object->transform(), {1, 0, 0}, 1);
    // Selects the types by name, so a new tween type whose full name lacks "Tween" has to be added
    // here to be swept.
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        return type.FullName().find("Tween") != std::string::npos || type.Name() == "Sequence" ||
               type.Name() == "Easing";
    });
    // An empty list of failures would mean nothing if the filter had matched no types, so a
    // minimum number of calls is required too.
    EXPECT_GT(result.calls, 500);
    EXPECT_THAT(result.failures, IsEmpty());
    // What the sweep started plays without trouble.
    Frames(8);
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor
