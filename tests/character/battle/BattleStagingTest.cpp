/*
 * Scripts build small scenes around battle slots and read back how the slots scale, move, shake
 * and dress their backgrounds. The slot component does the layout, and a split component reaches
 * slots by their index from 0 to add, clear or shake. A layout follows a call to Reset or the
 * adding of a player, while corrections and shakes go on over later frames, so the tests alternate
 * scripts with Frame(). Objects made by one script are globals that the next ones use.
 */
#include <gmock/gmock.h>

#include "character/battle/BattleStaging.h"
#include "character/battle/BattleTypes.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// A camera looking down +Z from the origin, and Lua helpers that make characters with a head
/// bind point ("Bip001 Head") and a root one ("root").
class BattleTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The battle types are registered before the state is created and before the script below
        // names Camera and SkeletonBindHelper.
        RegisterCharacterBattleTypes();
        lua.Create();
        // near() allows a difference of 0.001, since scales and positions come from floating-point
        // sums. node() parents before it sets the local position, so the position is relative to
        // the parent.
        Run(R"lua(
            eye = GameObject("eye")
            camera = eye:AddComponent(Camera)
            camera.fieldOfView = 60
            function node(name, parent, position)
                local go = GameObject(name)
                if parent then go.transform.parent = parent.transform end
                go.transform.localPosition = position or Vector3.zero
                return go
            end
            -- A character whose head is `height` above its root.
            function character(name, height)
                local role = node(name)
                local root = node("root", role)
                local head = node("Bip001 Head", root, Vector3(0, height, 0))
                local helper = role:AddComponent(SkeletonBindHelper)
                helper:AddBind(head.transform)
                helper:AddBind(root.transform)
                return role
            end
            function near(a, b) return math.abs(a - b) < 1e-3 end
        )lua");
    }
    void TearDown() override {
        // The state goes first, as its globals still refer to scene objects that the base class
        // then tears down.
        lua.Close();
        DrawingTest::TearDown();
    }
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    LuaState lua;
};

TEST_F(BattleTest, ASlotScalesByDistanceFitsItsBackgroundAndCorrectsTheHead) {
    // The slot has its own offset node, and the roles node lies under that one, so that characters
    // added later move with the offset. The background is a separate root at 10 units and is
    // scaled by its own distance.
    Run(R"lua(
        slotObject = node("slot", nil, Vector3(0, 0, 26.2))
        slot = slotObject:AddComponent(SetBattlePos)
        slot.cameraTarget = eye.transform
        slot.offsetRootNode = node("offset", slotObject).transform
        slot.roleRootNode = node("roles", slot.offsetRootNode.gameObject).transform
        background = node("background", nil, Vector3(0, 0, 10))
        slot.bgRootNode = background.transform
        slot:Reset()
    )lua");
    // The slot itself at 26.2 units: the reference scale; at 52.4, twice it.
    EXPECT_EQ(Run("return tostring(near(slot.curPlayerScale, 12.5))"), "true");
    Run("slotObject.transform.position = Vector3(0, 0, 52.4) slot:Reset()");
    EXPECT_EQ(Run("return tostring(near(slot.curPlayerScale, 25))"), "true");
    // 10 units off, 60 degrees tall, aspect 0.5625: max(11.547 x 0.5625 / 57, 11.547 / 100) x 40.
    Run("camera.aspect = 0.5625 slot:Reset()");
    // At 10 units a 60 degree view is 2 x 10 x tan 30 = 11.547 high and 6.495 wide. The width asks
    // for 6.495 / 57 = 0.1139 and the height for 11.547 / 100 = 0.1155, so the height wins: 0.1155
    // x 40 = 4.62.
    EXPECT_EQ(Run("return string.format('%.2f', background.transform.localScale.x)"), "4.62");

    // A role without a head bind point stays where it was; the correction runs all the same.
    Run(R"lua(
        split = node("battle"):AddComponent(BattleSplitSys)
        split.battlePos = {slot}
        headless = node("headless", nil, Vector3(5, 0, 0))
        split:AddPlayerToSlot(0, headless.transform)
        split:AddPlayerToSlot(3, headless.transform) -- no such slot: nothing
    )lua");
    // A nil parent shows that the role was not attached, while the 3 is the full count of
    // correction frames still to run.
    EXPECT_EQ(Run("return tostring(headless.transform.parent) .. ' ' .. slot.lookAtFrame"),
              "nil 3");
    // With a head far to the right of where it should be, the slot moves by its whole step.
    Run(R"lua(
        hero = character("hero", 1)
        slot.localPosition = Vector3(1, 2, 3)
        slot.baseUIPos = Vector2(-10, -10)
        split:AddPlayerToSlot(0, hero.transform)
    )lua");
    EXPECT_EQ(
        Run("return hero.transform.parent.gameObject.name .. ' ' .. slot.headNode.gameObject.name"),
        "roles Bip001 Head");
    // Both axes move down by a tenth of the slot's scale and the depth stays. At a scale of 25 the
    // step is 2.5, which takes x from 1 to -1.5 and y from 2 to -0.5. The start is the slot's
    // localPosition field, not where its transform stood.
    EXPECT_EQ(Run("local p = slotObject.transform.localPosition "
                  "return tostring(near(p.x, 1 - slot.curPlayerScale * 0.1) and "
                  "near(p.y, 2 - slot.curPlayerScale * 0.1) and p.z == 3)"),
              "true");
    // One frame more than the count of 3, so the check below also shows that the count stops at 0
    // and does not go negative.
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(Run("return slot.lookAtFrame"), "0");
    // Clearing slot -1 must do nothing, just as adding to the absent slot 3 did.
    Run("split:ClearPlayer(0) split:ClearPlayer(-1)");
    // The children are counted only after a frame, which leaves time for a removal that is put off
    // to the end of the frame.
    Frame();
    EXPECT_EQ(Run("return slot.roleRootNode.childCount"), "0");
}

TEST_F(BattleTest, ShakesLiftAndComeBackToRestEvenWhenRepeated) {
    // The offset node rests at y -1, not at 0, so a shake that returned to the origin instead of
    // to the rest position would be noticed.
    Run(R"lua(
        slotObject = node("slot")
        slot = slotObject:AddComponent(SetBattlePos)
        offset = node("offset", slotObject, Vector3(0, -1, 0))
        slot.offsetRootNode = offset.transform
        split = node("battle"):AddComponent(BattleSplitSys)
        split.battlePos = {slot}
        slot:Init(0.3, 0.1, AnimationCurve())
    )lua");
    Run("split:PlayShake(0)");
    float highest = -1.0f;
    for (int i = 0; i < 40; ++i) {
        Frame();
        highest = std::max(highest, std::stof(Run("return offset.transform.localPosition.y")));
        // The fourth frame falls while the node is lifted. If the second shake took that height as
        // its rest position, the node would not come back to -1.
        if (i == 3) {
            Run("split:PlayShake(0)"); // A second shake during the first.
        }
    }
    // The peak is sampled once a frame and may fall between two frames, hence the tolerance. The
    // upper bound also rules out two lifts adding up to 0.2.
    EXPECT_NEAR(highest, -1.0f + 0.1f, 0.02f);
    EXPECT_GT(highest, -1.0f);
    EXPECT_EQ(Run("return tostring(slot.bShakeOn) .. ' ' .. offset.transform.localPosition.y"),
              "false -1.0");
    // Unlike adding or clearing a player, shaking a slot that does not exist is an error that
    // reaches the script's caller.
    EXPECT_THAT([&] { Run("split:PlayShake(4)"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("there is no slot 4")));
}

TEST_F(BattleTest, BackgroundTexturesSwapExceptDividersAndPropsSwitch) {
    // Each plane gets a material of its own, named after the plane, so the divider can be told
    // apart by name and a change to one plane does not show on the other.
    Run(R"lua(
        slotObject = node("slot")
        slot = slotObject:AddComponent(SetBattlePos)
        background = node("background", slotObject)
        local function plane(name)
            local go = node(name, background)
            go:AddComponent(MeshFilter)
            local renderer = go:AddComponent(MeshRenderer)
            local material = Material(Shader.Find("Vantor/Unlit"))
            material.name = name
            renderer.sharedMaterial = material
            return renderer
        end
        sky = plane("sky")
        divider = plane("Line_FengeXian")
        slot.bgRootNode = background.transform
        slot:Init(0.3, 0.1, AnimationCurve())
        newSky = Texture2D(4, 4)
        slot:SetBGTex(newSky)
        chairs, desks = {}, {}
        for i = 1, 6 do
            chairs[i] = node("chair" .. i, slotObject)
            desks[i] = node("desk" .. i, slotObject)
        end
        slot.gogoodchair = chairs
        slot.gogooddesk = desks
        slot:SetGoodActive(2)
    )lua");
    // The divider's material is collected with the others, which makes two, but it keeps its
    // texture.
    EXPECT_EQ(Run("return slot.listBGMats.Count .. ' ' .. "
                  "tostring(sky.material.mainTexture == newSky) .. ' ' .. "
                  "tostring(divider.material.mainTexture == newSky) .. ' ' .. "
                  "string.format('%.2f', sky.material.mainTextureScale.x)"),
              "2 true false 0.90");
    // Chairs are reported as positive numbers and desks as negative ones. SetGoodActive counts
    // from 0 and the Lua tables from 1, so 2 leaves the third of each active and switches the
    // other ten props off.
    EXPECT_EQ(
        Run("local on = {} for i = 1, 6 do if chairs[i].activeSelf then on[#on + 1] = i end "
            "if desks[i].activeSelf then on[#on + 1] = -i end end return table.concat(on, ',')"),
        "3,-3");
}

} // namespace
} // namespace Vantor
