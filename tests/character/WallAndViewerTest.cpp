/*
 * Lua scripts run against the registered character types check two separate things: which walls a
 * wall control hides for a camera direction, and how the dress rules combine items. The fixture
 * gives each test its own Lua state. Globals that one script defines stay there for the later
 * calls of the same test, so set-up scripts come first and short expressions follow. Answers come
 * back as text, which lets a row of a table pair a script with its expected string.
 */
#include <gmock/gmock.h>

#include "character/CharacterTypes.h"
#include "character/ModelViewer.h"
#include "character/WallControl.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

class CharacterScriptTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterCharacterTypes();
        lua.Create();
    }
    void TearDown() override {
        // The state is closed before the engine shuts down, because its globals can still refer to
        // objects that the scripts made.
        lua.Close();
        Engine::Shutdown();
    }
    // Only the first result is returned, as text, so scripts join several values into one string.
    // A script that returns nothing gives an empty string. Errors in a script are not caught here
    // and reach the caller as C++ exceptions.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    LuaState lua;
};

TEST_F(CharacterScriptTest, WallsHideForTheirCameraDirectionWithinTheLimits) {
    // The lists passed to InitWall are keyed by camera direction from 1: the first call gives
    // direction 1 the list {3} and direction 2 the list {4, 5}.
    Run(R"lua(
        local go = GameObject("wall")
        wall = go:AddComponent(wallControl)
        local function info(layer, dir) local i = WallInfo() i.layer = layer i.dir = dir return i end
        wall.wallInfos = {info(1, 2), info(1, 3), info(2, 4)}
        wall:InitWall({{3}, {4, 5}}, 45, 10)
        wall:InitWall({{9}, {9}, {2}}, 30, 8) -- adds direction 3 only; limits replaced
        function shown(layer, dir, rotation, distance)
            wall:UpdateWall(layer, dir, rotation, distance)
            return wall.gameObject.activeSelf and "shown" or "hidden"
        end
    )lua");
    // Direction 1 still lists 3, not the 9 of the second call, and direction 3 lists the newly
    // added 2. The limits 30 and 8 do come from the second call. The inner lists count from 0
    // here.
    EXPECT_EQ(Run("return wall.configInfo[1][0] .. ' ' .. wall.configInfo[3][0] .. ' ' .. "
                  "wall.m_rotateY .. ' ' .. wall.m_distance"),
              "3 2 30.0 8.0");
    struct Case {
        const char* call;
        const char* expected;
    };
    // The order of the rows matters, since all of them act on the same wall. Rows that keep the
    // state inherit it from the row before: shown(2, 7, ...) is "shown" only because shown(1, 2,
    // ...) has just shown the wall.
    const Case cases[] = {
        {"shown(1, 1, 30, 8)", "hidden"}, // the second entry's direction 3 is listed; limits hold
        {"shown(1, 1, 31, 8)", "shown"},  // turned too far
        {"shown(1, 1, 0, 8)", "hidden"},
        {"shown(1, 1, 0, 8.5)", "shown"}, // too far away
        {"shown(1, 1, 0, 0)", "hidden"},
        {"shown(0, 1, 0, 0)", "shown"},  // no floor
        {"shown(1, 3, 0, 0)", "hidden"}, // the first entry faces 2: listed
        {"shown(1, 2, 0, 0)", "shown"},  // 4 and 5 list neither of the floor's walls
        {"shown(2, 7, 0, 0)", "shown"},  // an unknown direction keeps the state...
        {"(function() shown(1, 1, 0, 0) return shown(2, 7, 0, 0) end)()",
         "hidden"},                      // ...whatever it is
        {"shown(3, 1, 0, 0)", "hidden"}, // no entry on that floor: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Run(std::string("return ") + c.call), c.expected);
    }
}

TEST_F(CharacterScriptTest, DressRulesPutOnTakeOffAndFill) {
    // The global item() fills only the entries that the rules below need: the id comes first, the
    // resource is the 15th entry, the replaced parts the 18th and the compatible type the 19th, 0
    // if left out. ids() walks the returned list from 0 and joins the ids in order, so a row
    // checks order as well as content.
    Run(R"lua(
        function item(id, mutex, compatible)
            local d = DressVo()
            d:Init({tostring(id), "item" .. id, "icon", "3", "1", "2", "0", "x", "7", "", "", "",
                    "", "", "res" .. id, "", "", mutex, tostring(compatible or 0)})
            return d
        end
        function ids(list)
            local out = {}
            for i = 0, list.Count - 1 do out[#out + 1] = list[i].dress_id end
            return table.concat(out, ",")
        end
    )lua");
    // The empty piece between the two commas counts as a part, so '3,,4' gives three.
    EXPECT_EQ(Run("local d = item(5, '3,,4') return d.dress_name .. ' ' .. d.res .. ' ' .. "
                  "d.suit_id .. ' ' .. d:GetReplacePart().Count"),
              "item5 res5 7 3");
    struct Case {
        const char* script;
        const char* expected;
    };
    // In the first row item 1 shares part 4 with the new item and goes, while the new item is
    // appended last. In the fill row item 3 is added first, so item 4, which also replaces part 3,
    // then collides with it.
    const Case cases[] = {
        // A coat replacing 3 and 4 takes off the jacket (4) only.
        {"return ids(RoleModelUtils.CheckPart({item(1, '4'), item(2, '5')}, item(3, '3,4')))",
         "2,3"},
        // Incompatible items go, from the end; 0 goes with everything.
        {"return ids(RoleModelUtils.CheckPart({item(1, '1', 2), item(2, '2', 0), item(4, '4', 1)},"
         " item(3, '3', 1)))",
         "2,4,3"},
        {"return tostring(RoleModelUtils.IsCompatiblePart(item(1, '', 0), item(2, '', 9))) .. "
         "tostring(RoleModelUtils.IsCompatiblePart(item(1, '', 3), item(2, '', 9)))",
         "truefalse"},
        // Defaults that collide, even through an empty mutex, or do not fit, are skipped; the
        // ones added count for the next.
        {"return ids(RoleModelUtils.FillPart({item(1, '1')}, {item(2, '1'), item(3, '3'), "
         "item(4, '3'), item(5, '5', 4)}))",
         "1,3,5"},
        {"return ids(RoleModelUtils.FillPart({item(1, '')}, {item(2, '')}))", "1"},
        {"local d = DressVo() d.compatibleData = 'hair_1,2' "
         "return d:GetCompatibleType() .. ' ' .. d:GetCompatibleData()[1]",
         "hair 2"},
        {"return RoleModelUtils.FormatShowDressTypeCN(3) .. "
         "RoleModelUtils.FormatShowDressTypeCN(66)"
         " .. '|' .. RoleModelUtils.FormatShowDressTypeCN(9)",
         "外套胸针|"},
        {"return tostring(RoleModelUtils.ParseJson('dress'))", "nil"},
        {"return table.concat({RoleModelUtils.GetPropertyNames('[{\"b\": 1, \"a\": 2}]')[0], "
         "RoleModelUtils.GetPropertyNames('[{\"b\": 1, \"a\": 2}]')[1]}, ',')",
         "b,a"},
        {"local m = MapResVo() m:Init({'m1', 'skip', 'Hall', 'hall.png', '12'}) "
         "return m.MapId .. m.Name .. m.Source .. m.Prefab",
         "m1Hallhall.png12"},
        {"return RoleModelUtils.configDic.dress:GetCopy().dress_id .. "
         "tostring(RoleModelUtils.configDic.npcRes ~= nil) .. RoleDressType.shoes",
         "0true8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script), c.expected);
    }
    // Here the second member holds a piece of the error message, not a result.
    const Case failures[] = {
        {"local d = DressVo() d.compatibleData = 'hair' d:GetCompatibleData()", "has no \"_\""},
        {"NPCResVo():Init({'1', 'a'})", "entry 2 is needed"},
        {"DressCompatibleVo():Init({'one', 'a'})", "(\"one\") is not a whole number"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.script);
        // The call is wrapped in a lambda because the matcher has to make the call itself to catch
        // what it throws.
        EXPECT_THAT([&] { Run(c.script); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(c.expected)));
    }
}

} // namespace
} // namespace Vantor
