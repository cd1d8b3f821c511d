/*
 * Tests that go across the native modules rather than into one: how they are registered and
 * opened, and how they bear junk arguments, long inputs and finalizers that run in the middle of a
 * call. The two sweeping tests find the functions at run time by walking module tables and the
 * __index tables of objects, so a new function is covered without a change here. A Lua error is an
 * accepted outcome in those sweeps; a crash ends the process.
 */
#include "ModuleTest.h"

namespace Vantor {
namespace {

// The first loop looks at the whole list before anything is required, so a module found open
// cannot have been opened by an earlier require in this test. The later comparison is by identity:
// a second require must return the very same table, not an equal one.
TEST_F(ModuleTest, EachModuleOpensOnItsFirstRequireOnly) {
    Lua(R"lua(
        local names = {"pb", "pb.buffer", "pb.conv", "pb.slice", "zlib", "lz4", "rapidjson",
                       "pack", "struct", "timeouts", "timeout", "fixmath16", "sqlite3"}
        for _, name in ipairs(names) do
            assert(package.preload[name], name .. " is not registered")
            assert(package.loaded[name] == nil, name .. " is open before its require")
        end
        for _, name in ipairs(names) do
            local first = require(name)
            expect_eq(type(first), "table")
            assert(require(name) == first, name .. " opened twice")
        end
        expect_error("module 'pbx' not found", require, "pbx")
    )lua");
}

// Every function and method, called with junk: each call returns or raises a Lua error, and the
// state stays usable.
TEST_F(ModuleTest, EveryFunctionSurvivesJunkArguments) {
    // The module functions get "x" in the place of self, while methods get their real object, so
    // that calls pass the self check and reach the other arguments. With 14 junk values, and one
    // index more that reads nil, a function is called 1 + 15 * (2 + 5 * 2) = 181 times. close and
    // finalize are left out, since they would end the object that the remaining calls need. An
    // error must carry a string, as callers match on messages.
    auto results = Lua(R"lua(
        local junk = {nil, "x", "", {}, 1.5, -1, 0, 2^62, math.huge, 0/0, true,
                      function() end, io.stdout, string.rep("\255", 40)}
        local subjects = {}
        local function add(name, value)
            subjects[#subjects + 1] = {name, value}
        end
        local names = {"pb", "pb.buffer", "pb.conv", "pb.slice", "zlib", "lz4", "rapidjson",
                       "pack", "struct", "timeouts", "timeout", "fixmath16", "sqlite3"}
        for _, name in ipairs(names) do
            add(name, require(name))
        end
        local db = require("sqlite3").open(":memory:")
        add("db", db)
        add("statement", db:prepare("select ?1 as a"))
        add("buffer", require("pb.buffer").new("ab"))
        add("slice", require("pb.slice").new("\8\150\1"))
        add("deflater", require("zlib").deflater())
        add("inflater", require("zlib").inflater())
        add("format", require("pack").compile("i4 s1"))
        add("queue", require("timeouts").new())
        add("timeout", require("timeout").new())

        local calls, errors = 0, 0
        local function try(f, ...)
            calls = calls + 1
            local ok, message = pcall(f, ...)
            if not ok then
                errors = errors + 1
                assert(type(message) == "string", "an error that is not a message")
            end
        end
        for _, subject in ipairs(subjects) do
            local name, value = subject[1], subject[2]
            local functions = type(value) == "table" and value or getmetatable(value).__index
            for key, f in pairs(functions) do
                if type(f) == "function" and key ~= "close" and key ~= "finalize" then
                    local self = type(value) == "table" and junk[2] or value
                    try(f)
                    for i = 1, #junk + 1 do
                        try(f, junk[i])
                        try(f, self, junk[i])
                        for j = 1, #junk + 1, 3 do
                            try(f, self, junk[i], junk[j])
                            try(f, junk[j], junk[i], junk[j])
                        end
                    end
                end
            end
        end
        return calls, errors
    )lua");
    // Lua returns an empty list when the script failed, so the size must be asserted before
    // results is indexed.
    ASSERT_EQ(results.size(), 2u);
    // Guards against a sweep that finds nothing to call and passes idly. At 181 calls for each
    // function, 28 functions are enough to get past 5000.
    EXPECT_GT(ScriptCast<int>(results[0]), 5000);
    EXPECT_GT(ScriptCast<int>(results[1]), 1000);
    // A new chunk must still run after the sweep. If it fails, the list is empty and at(0) throws,
    // which fails the test instead of reading past the end.
    EXPECT_EQ(ScriptCast<int>(Lua("return 1 + 1").at(0)), 2);
    // Finalizers of objects left behind by the junk calls run here, within the test, so a fault in
    // one shows up under this test's name.
    state.CollectGarbage();
}

// Long inputs of lengths around the buffers' sizes, as text, as formats and as names: every
// function returns or raises a Lua error, and what round trips comes back whole.
TEST_F(ModuleTest, EveryFunctionTakesLongInputs) {
    // Each length gives two strings, one of plain "a" and one with zero bytes and 255s, so 18
    // strings and 4 calls with each make 72 calls for a function. The sweep drops the results; the
    // checks after it compare what comes back. JSON gets the last plain string, because the byte
    // 255 is not valid UTF-8 and would be refused. The option's long name must appear whole in the
    // error message, which a fixed-size buffer would cut.
    auto results = Lua(R"lua(
        local lengths = {1023, 1024, 1025, 3000, 4095, 4096, 5000, 16385, 70001}
        local longs = {}
        for _, n in ipairs(lengths) do
            longs[#longs + 1] = string.rep("a", n)
            longs[#longs + 1] = string.rep("\0\255", n // 2) .. "x"
        end
        local subjects = {}
        for _, name in ipairs({"pb", "pb.buffer", "pb.conv", "pb.slice", "zlib", "lz4",
                               "rapidjson", "pack", "struct", "timeouts", "timeout", "fixmath16",
                               "sqlite3"}) do
            subjects[#subjects + 1] = require(name)
        end
        local db = require("sqlite3").open(":memory:")
        subjects[#subjects + 1] = db
        subjects[#subjects + 1] = db:prepare("select ?1 as a")
        subjects[#subjects + 1] = require("pb.buffer").new(longs[1])
        subjects[#subjects + 1] = require("pb.slice").new(longs[2])
        subjects[#subjects + 1] = require("zlib").deflater()
        subjects[#subjects + 1] = require("zlib").inflater()
        local calls = 0
        for _, value in ipairs(subjects) do
            local functions = type(value) == "table" and value or getmetatable(value).__index
            for key, f in pairs(functions) do
                if type(f) == "function" and key ~= "close" and key ~= "finalize" then
                    for _, long in ipairs(longs) do
                        calls = calls + 4
                        pcall(f, long)
                        pcall(f, value, long)
                        pcall(f, value, long, long)
                        pcall(f, long, long, long)
                    end
                end
            end
        end

        local json = require("rapidjson")
        local zlib, lz4 = require("zlib"), require("lz4")
        local pack, struct = require("pack"), require("struct")
        for _, long in ipairs(longs) do
            assert(zlib.decompress(zlib.compress(long)) == long)
            assert(lz4.decompress(lz4.compress(long)) == long)
            assert(lz4.frame_decompress(lz4.frame_compress(long)) == long)
            assert(struct.unpack("s4", struct.pack("s4", long)) == long)
            assert(pack.unpack("c" .. #long, long)[1] == long)
            local name = string.rep("z", #long)
            local ok, message = pcall(zlib.compress, "x", nil, name)
            assert(not ok and message:find(name, 1, true), "the option's name is in the message")
        end
        local text = longs[#longs - 1]
        assert(json.decode(json.encode({[text] = {text, text}}))[text][2] == text)
        local statement = db:prepare("select ?1 || ?1 as a")
        for row in statement:rows({text}) do
            assert(row.a == text .. text)
        end
        assert(struct.unpack(string.rep("i1", 300), string.rep("\1", 300)) == 1)
        return calls
    )lua");
    ASSERT_EQ(results.size(), 1u);
    // At 72 calls for each function, 14 functions make 1008, so a sweep that finds next to nothing
    // fails here.
    EXPECT_GT(ScriptCast<int>(results[0]), 1000);
    state.CollectGarbage();
}

// Finalizers run wherever Lua allocates, in the middle of a native call too: one that closes the
// database that a loop reads must not pull the statement from under it.
TEST_F(ModuleTest, AFinalizerThatClosesTheDatabaseMidCallIsHarmless) {
    // A row can be checked by itself: column b is a string of a zeros and c is a / 2, so row 10
    // holds ten zeros and 5.0. The object whose finalizer closes the database becomes garbage at
    // step round * 5, from the 5th row in the first round to the 200th in the last, out of 300,
    // which moves the close to a different point each time. A second statement is stepped in the
    // same loop, so it too can lose its database while in use. The last lines set calmer collector
    // values and finish with a full collection.
    Lua(R"lua(
        local sqlite3 = require("sqlite3")
        -- The collector runs all the time, so that garbage made in one step of a loop is finalized
        -- during the allocations of the next, which read a row.
        collectgarbage("incremental", 0, 1000)
        for round = 1, 40 do
            local db = sqlite3.open(":memory:")
            db:exec("create table t (a, b, c)")
            db:exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                .. "insert into t select i, printf('%0*d', i, 0), i / 2.0 from n")
            local statement = db:prepare("select * from t")
            local ok, message = pcall(function()
                local step = 0
                for row in db:rows("select a, b, c from t") do
                    assert(#row.b == row.a and row.c == row.a / 2, "a row read wrong")
                    step = step + 1
                    if step == round * 5 then
                        setmetatable({}, {__gc = function() db:close() end})
                    end
                    if statement:step() then
                        statement:values()
                        statement:row()
                    end
                end
            end)
            -- Once the database is closed, its calls fail with a message; until then they work.
            assert(ok or message:find("the database is closed") or message:find("finalized"),
                message)
        end
        collectgarbage("incremental", 200, 100)
        collectgarbage()
    )lua");
}

} // namespace
} // namespace Vantor
