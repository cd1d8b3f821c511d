/*
 * Checks how native lists and maps behave in Lua: as live proxies that edit the C++ container in
 * place, as copies when a method returns them, and as plain Lua tables converted on the way in.
 * The fixture publishes one Animal as the global a and keeps its own Ref, so tests can compare the
 * native containers after a script has changed them.
 */
#include <gmock/gmock.h>

#include "ScriptSamples.h"

namespace Vantor::ScriptSamples {
namespace {

class ContainerTest : public ScriptTest {
protected:
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called here, before state is
        // used.
        ScriptTest::SetUp();
        animal = MakeRef<Animal>();
        state.SetGlobal("a", animal);
    }
    Ref<Animal> animal;
};

// The list goes from 10,20,30 to 5,10,21,30,40, then RemoveAt(4) drops the 40 and Remove(10)
// leaves 5,21,30. Searching for a value of the wrong type just finds nothing, while adding one is
// an error.
TEST_F(ContainerTest, ListsAreLiveAndCountFromZero) {
    animal->numbers = {10, 20, 30};
    Lua(R"lua(
        local n = a.numbers
        expect_eq(n.Count, 3)
        expect_eq(#n, 3)
        expect_eq(n[0], 10)
        expect_eq(n[2], 30)
        n[1] = 21
        n:Add(40)
        n:Insert(0, 5)
        n:RemoveAt(4)
        assert(n:Contains(21))
        assert(not n:Contains("21"))
        expect_eq(n:IndexOf(30), 3)
        expect_eq(n:IndexOf(99), -1)
        local seen = {}
        for i, v in pairs(n) do seen[#seen + 1] = i .. ":" .. v end
        expect_eq(table.concat(seen, " "), "0:5 1:10 2:21 3:30")
        expect_error("index 4 out of range (Count is 4)", function() return n[4] end)
        expect_error("index -1 out of range", function() n[-1] = 1 end)
        expect_error("index 9 out of range", function() n:Insert(9, 1) end)
        expect_error("bad argument to 'List.Add' (integer expected, got string)",
                     function() n:Add("x") end)
        assert(n:Remove(10))
    )lua");
    EXPECT_EQ(animal->numbers, (std::vector<int>{5, 21, 30}));
    Lua("a.numbers:Clear()");
    EXPECT_TRUE(animal->numbers.empty());
}

// After the collection, only the proxy n still holds the temporary Animal.
TEST_F(ContainerTest, AProxyKeepsItsOwnerAlive) {
    Lua(R"lua(
        local n = Animal.Make("temporary").numbers
        collectgarbage()
        n:Add(1)
        expect_eq(n.Count, 1)
        expect_eq(n[0], 1)
    )lua");
}

// A row refers to its place in the grid, so using it after Clear raises an error instead of
// reading freed storage.
TEST_F(ContainerTest, ElementsThatAreContainersAreLiveToo) {
    Lua(R"lua(
        a.grid:Add({1, 2})
        local row = a.grid[0]
        row:Add(3)
        expect_eq(a.grid[0].Count, 3)
        a.grid:Clear()
        expect_error("item 0 of the list is gone", function() return row.Count end)
    )lua");
    EXPECT_TRUE(animal->grid.empty());
}

// Unlike nested containers, struct items must be assigned back for an edit to count.
TEST_F(ContainerTest, ListsOfStructsCopyTheirItems) {
    Lua(R"lua(
        a.points:Add(Vector3(1, 2, 3))
        expect_eq(a.points[0].y, 2)
        local p = a.points[0]
        p.y = 9                          -- a copy
        expect_eq(a.points[0].y, 2)
        a.points[0] = p
        assert(a.points:Contains(Vector3(1, 9, 3)))
    )lua");
    ASSERT_EQ(animal->points.size(), 1u);
    EXPECT_EQ(animal->points[0], Vector3(1, 9, 3));
}

// Each change must pass through the setter, or it would be lost in a temporary list.
TEST_F(ContainerTest, AListPropertyIsWrittenBackThroughItsSetter) {
    Lua(R"lua(
        a.levels:Add(5)
        a.levels:Add(6)
        a.levels[0] = 4
        expect_eq(a.levels.Count, 2)
    )lua");
    EXPECT_EQ(animal->levels, (std::vector<int>{4, 6}));
}

TEST_F(ContainerTest, AListFromAMethodIsACopy) {
    animal->numbers = {1};
    Lua(R"lua(
        local copy = a:Numbers()
        copy:Add(2)
        expect_eq(copy.Count, 2)
        expect_eq(a.numbers.Count, 1)
    )lua");
}

// Lua gives table keys no fixed order, so the conversion must settle one: c, a, b arrive as "abc".
TEST_F(ContainerTest, LuaTablesAreAcceptedForListsAndMaps) {
    Lua(R"lua(
        expect_eq(a:CountList({}), 0)
        expect_eq(a:CountList({4, 5, 6}), 3)
        expect_eq(a:CountList(a.numbers), 0)
        expect_eq(a:SumMap({x = 1, y = 2}), 3)
        expect_eq(a:MapKeys({c = 1, a = 2, b = 3}), "abc")  -- in a fixed order, not Lua's
        a.numbers = {7, 8}
        a.scores = {one = 1}
    )lua");
    EXPECT_EQ(animal->numbers, (std::vector<int>{7, 8}));
    // Fatal on failure, because the next line dereferences the result.
    ASSERT_NE(animal->scores.Find("one"), nullptr);
    EXPECT_EQ(*animal->scores.Find("one"), 1);
}

// Add refuses an existing key, and assigning nil removes one.
TEST_F(ContainerTest, MapsAreLiveAndKeepInsertionOrder) {
    animal->scores.Set("b", 2);
    animal->scores.Set("a", 1);
    Lua(R"lua(
        local s = a.scores
        expect_eq(s.Count, 2)
        expect_eq(s.b, 2)
        expect_eq(s["missing"], nil)
        s.c = 3
        s:Add("d", 4)
        expect_error("already in the map", function() s:Add("d", 5) end)
        assert(s:ContainsKey("c"))
        assert(not s:ContainsKey(5))
        assert(s:Remove("a"))
        assert(not s:Remove("a"))
        s.d = nil
        local seen = {}
        for k, v in pairs(s) do seen[#seen + 1] = k .. "=" .. v end
        expect_eq(table.concat(seen, " "), "b=2 c=3")
        expect_eq(s:Get("b"), 2)
        expect_eq(s:LuaIndexGet("b"), 2)
        expect_error("the key missing is not in the map", function() s:LuaIndexGet("missing") end)
    )lua");
    EXPECT_EQ(animal->scores.size(), 2u);
    // Removing "a" closed the gap, moving "c" from position 2 to 1.
    EXPECT_EQ(animal->scores.KeyAt(1), "c");
    Lua("a.scores:Clear()");
    EXPECT_TRUE(animal->scores.empty());
}

} // namespace
} // namespace Vantor::ScriptSamples
