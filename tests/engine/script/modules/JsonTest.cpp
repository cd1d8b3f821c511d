/*
 * Checks the rapidjson module from Lua in both directions: tables of values with their expected
 * JSON text, then JSON text with the expected Lua values. Both tests end with bad inputs whose
 * error messages are matched in part. The distinctions that plain Lua tables would lose, such as
 * array against object and null against nothing, run through both.
 */
#include "ModuleTest.h"

namespace Vantor {
namespace {

// A plain empty table encodes as an object, so an empty list needs json.array(). A nil inside a
// list leaves a hole, which is refused; json.null is the value that keeps the place, as in
// [1,null,3]. Tables with several keys are encoded with sort_keys because Lua's own order of keys
// is unspecified and the text could not be compared. The table that contains itself ends at the
// depth limit.
TEST_F(ModuleTest, JsonEncodesByTheDocumentedRules) {
    Lua(R"lua(
        local json = require("rapidjson")
        local rows = {
            {nil, "null"}, {json.null, "null"}, {true, "true"}, {3, "3"}, {-0.5, "-0.5"},
            {3.0, "3.0"}, {math.maxinteger, "9223372036854775807"}, {1e300, "1e300"},
            {"a\"\\\n\0\226\130\172", '"a\\"\\\\\\n\\u0000\226\130\172"'},
            {{}, "{}"}, {json.array(), "[]"}, {json.object({}), "{}"},
            {{1, "two", {false}}, '[1,"two",[false]]'}, {{a = {b = {}}}, '{"a":{"b":{}}}'},
            {{1, json.null, 3}, "[1,null,3]"}, {json.object({}), "{}"},
        }
        for i, row in ipairs(rows) do
            expect_eq(json.encode(row[1]), row[2])
        end
        expect_eq(json.encode({b = 1, a = 2, c = {z = 1, y = 2}}, {sort_keys = true}),
            '{"a":2,"b":1,"c":{"y":2,"z":1}}')
        expect_eq(json.encode({a = {1}}, {pretty = true, sort_keys = true}),
            '{\n    "a": [\n        1\n    ]\n}')

        local bad = {
            {{1, 2, nil, 4}, "keys other than 1 to n"}, {{[2] = 1, [3] = 2, [5] = 3}, "keys other than 1 to n"},
            {{1, x = 2}, "both list keys and string keys"}, {{[1.5] = 1}, "not a string"},
            {json.array({x = 1}), "keys other than 1 to n"}, {json.object({1}), "not a string"},
            {0/0, "NaN and infinity"}, {math.huge, "NaN and infinity"}, {print, "a function has no JSON form"},
            {"\255", "not valid UTF-8"}, {{["\255"] = 1}, "a key is not valid UTF-8"},
        }
        for _, row in ipairs(bad) do
            expect_error(row[2], json.encode, row[1])
        end
        local loop = {}
        loop.self = loop
        expect_error("nested too deeply", json.encode, loop)
    )lua");
}

// expect_eq also compares math.type, so 1 must come back as an integer while 2.0 and -3e2 come
// back as floats. 18446744073709551615 is 2^64 - 1, past Lua's integers, and becomes a float. The
// null in the list is json.null, so the length stays 5. Error positions count bytes from 1: in
// "[1,]" the bracket that should have been a value is byte 4.
TEST_F(ModuleTest, JsonDecodesKeepingKindsAndNumberTypes) {
    Lua(R"lua(
        local json = require("rapidjson")
        local value = json.decode('{"list": [1, 2.0, -3e2, null, "x\\u00e9\\ud83d\\ude00"], "empty": [], ' ..
            '"none": {}, "big": 18446744073709551615, "min": -9223372036854775808, "t": true}')
        expect_eq(value.list[1], 1)
        expect_eq(value.list[2], 2.0)
        expect_eq(value.list[3], -300.0)
        expect_eq(value.list[4], json.null)
        expect_eq(value.list[5], "x\195\169\240\159\152\128")
        expect_eq(#value.list, 5)
        expect_eq(value.big, 18446744073709551615.0)
        expect_eq(value.min, math.mininteger)
        expect_eq(value.t, true)
        expect_eq(json.kind(value.empty), "array")
        expect_eq(json.kind(value.none), "object")
        expect_eq(json.kind({}), nil)
        -- Empty containers keep their kind through a round trip.
        expect_eq(json.encode(json.decode('{"a":[],"b":{}}'), {sort_keys = true}), '{"a":[],"b":{}}')
        expect_eq(json.decode('"just text"'), "just text")
        expect_eq(json.decode("12"), 12)
        expect_eq(json.decode('"a\\u0000b"'), "a\0b")

        local bad = {
            {"", "The document is empty. (at byte 1)"},
            {"[1,]", "Invalid value. (at byte 4)"},
            {"{\"a\" 1}", "Missing a colon after a name of object member. (at byte 6)"},
            {"[1] [2]", "The document root must not be followed by other values."},
            {"\"\255\"", "Invalid encoding in string."},
            {"[" .. string.rep("[", 2000), "values nested too deeply"},
            {"nan", "Invalid value."},
        }
        for _, row in ipairs(bad) do
            expect_error("rapidjson.decode: " .. row[2], json.decode, row[1])
        end
    )lua");
}

} // namespace
} // namespace Vantor
