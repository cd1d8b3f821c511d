/*
 * A line of three stand points is laid out in front of a camera, swung to its angle and filled
 * with characters, and scripts read the resulting positions as rounded text. The line spaces and
 * scales the points, each point holds one character, and the stand component starts the swing and
 * finds a line and a point by number. A line's first frame scales it to zero until a layout, so a
 * test either lays it out with Reset or runs that frame first on purpose.
 */
#include <gmock/gmock.h>

#include "character/battle/BattleStartStand.h"
#include "character/battle/BattleTypes.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class StandTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCharacterBattleTypes();
        lua.Create();
        Run(R"lua(
            eye = GameObject("eye")
            camera = eye:AddComponent(Camera)
            function node(name, parent, position)
                local go = GameObject(name)
                if parent then go.transform.parent = parent.transform end
                go.transform.localPosition = position or Vector3.zero
                return go
            end
            function character(name, height)
                local role = node(name)
                local root = node("root", role)
                local head = node("Bip001 Head", root, Vector3(0, height, 0))
                local helper = role:AddComponent(SkeletonBindHelper)
                helper:AddBind(head.transform)
                helper:AddBind(root.transform)
                return role
            end
            lineObject = node("line", nil, Vector3(0, 0, 26.2))
            line = lineObject:AddComponent(SetStandBattlePos)
            line.cameraTarget = eye.transform
            points = {}
            for i = 1, 3 do points[i] = node("point" .. i, lineObject):AddComponent(StandPlayer) end
            line.standPlayers = points
            line.horizontalSpace_0_1 = 0.5
            line.horizontalSpace_1_2 = 0.5
            line.globalRotateY = 30
            stand = node("stand"):AddComponent(BattleStartStandSys)
            stand.battlePos = {line, line}
            function at(i)
                local p = points[i].transform.localPosition
                return string.format("%.3f %.3f %.2f", p.x, p.z, points[i].yOffset)
            end
        )lua");
    }
    void TearDown() override {
        // The globals still refer to scene objects, so the state closes before the base class ends
        // the scene.
        lua.Close();
        DrawingTest::TearDown();
    }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    LuaState lua;
};

TEST_F(StandTest, ThreeStandPointsSpreadOnTheDiagonalBothWays) {
    Run("line.playerRotateYMove = 30 line:Reset()");
    // The outer points lie 0.25 in front of and behind the middle one. Their sideways offset
    // matches 0.25 / tan 30 = 0.433, which makes each of them 0.5 away from the middle.
    EXPECT_EQ(Run("return at(1) .. ' | ' .. at(2) .. ' | ' .. at(3)"),
              "0.433 0.250 0.02 | 0.000 0.000 0.00 | -0.433 -0.250 -0.02");
    EXPECT_EQ(Run("return string.format('%.1f', lineObject.transform.localScale.x)"), "15.0");
    // Turning the direction round mirrors x only; depth and yOffset stay with their points.
    Run("line.leftToRight = false line:Reset()");
    EXPECT_EQ(Run("return at(1) .. ' | ' .. at(3)"), "-0.433 0.250 0.02 | 0.433 -0.250 -0.02");
    // No swing: the tangent's floor pushes the outer points far out.
    Run("line.leftToRight = true line.playerRotateYMove = 0 line:Reset()");
    // An angle of 0 would mean dividing by a tangent of 0. The expected 250 is what a depth of
    // 0.25 gives with the tangent held at 0.001.
    EXPECT_EQ(Run("return string.format('%.0f', points[1].transform.localPosition.x)"), "250");
}

TEST_F(StandTest, ASwingGoesFromFortyDegreesBeforeToItsAngle) {
    Frame(); // The lines' first frame hides them until their first layout.
    EXPECT_EQ(Run("return lineObject.transform.localScale.x"), "0.0");
    // The start angle is stored by the same script that starts the swing, before a frame can run:
    // 30 - 40 = -10.
    Run("stand:StartPlayerMove() start = line.globalRotateYStart");
    EXPECT_EQ(Run("return start"), "-10.0");
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    // The swing must have ended by itself and at exactly 30, without overshooting or stopping just
    // short.
    EXPECT_EQ(Run("return tostring(line.playerMoveOn) .. ' ' .. line.playerRotateYMove"),
              "false 30.0");
}

TEST_F(StandTest, CharactersStandWithTheirHeadsAtOneHeight) {
    Frame(); // The lines' first frame.
    Run(R"lua(
        tall = character("tall", 1.5)
        stand:AddPlayerToSlot(0, 4, tall.transform, nil, nil)
        stand:AddPlayerToSlot(0, 0, tall.transform, nil, nil)
        stand:AddPlayerToSlot(2, 1, tall.transform, nil, nil)
    )lua");
    EXPECT_EQ(Run("return tostring(tall.transform.parent)"), "nil");
    Run("stand:AddPlayerToSlot(0, 1, tall.transform, nil, nil) line:Reset()");
    EXPECT_EQ(Run("return tall.transform.parent.gameObject.name .. ' ' .. line.playerCount"),
              "point1 1");
    // The point's height is read after another frame, not straight after the character is added.
    Frame();
    EXPECT_EQ(Run("return string.format('%.2f %.2f', points[1].transform.localPosition.y, "
                  "points[1].height)"),
              "0.12 1.50");

    Run(R"lua(
        short = character("short", 1.5)
        auto = node("auto"):AddComponent(AutoPlayerHeight)
        auto:ResetPlayer(short.transform)
    )lua");
    // This component places itself within the call, with no frame between: its target of 1.65 less
    // the head's 1.5 leaves 0.15 to raise the character by.
    EXPECT_EQ(Run("return string.format('%.2f %.2f %.2f', auto.playerHeight, auto.yOffset, "
                  "auto.transform.localPosition.y)"),
              "1.65 0.15 0.15");
}

} // namespace
} // namespace Vantor
