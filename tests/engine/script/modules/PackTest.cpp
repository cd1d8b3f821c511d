/*
 * Checks the binary packing modules struct and pack, which share a format language: struct takes
 * and returns separate values, pack takes and returns lists and can compile a format for reuse.
 * The first and last tests run whole scripts with their checks inside, and the middle one runs
 * small snippets that must fail and matches their messages from C++.
 */
#include <gmock/gmock.h>

#include "ModuleTest.h"

namespace Vantor {
namespace {

// A format without a prefix writes the low byte first, as u2 turns 0x1234 into 3412. The marks <,
// > and = hold for the items after them until the next mark. unpack returns the position after the
// last byte read as an extra last value, hence the #row[2] + 1 values. x writes one zero byte and
// takes no value. Nothing is aligned, so the size is the plain sum, 33. A start of -1 counts from
// the end.
TEST_F(ModuleTest, StructPacksAndUnpacksEachItem) {
    Lua(R"lua(
        local struct = require("struct")
        local rows = {
            {"i1", {-128}, "80"}, {"u1", {255}, "ff"}, {"<i2", {-2}, "feff"}, {">i2", {-2}, "fffe"},
            {"u2", {0x1234}, "3412"}, {">u4", {0xdeadbeef}, "deadbeef"}, {"i4", {-1}, "ffffffff"},
            {"i8", {math.mininteger}, "0000000000000080"}, {">u8", {-1}, "ffffffffffffffff"},
            {"f", {1.5}, "0000c03f"}, {">d", {-2.0}, "c000000000000000"},
            {"s1", {"hi"}, "026869"}, {">s2", {"hi"}, "00026869"}, {"s4", {""}, "00000000"},
            {"z", {"ab"}, "616200"}, {"c4", {"ab\0\0"}, "61620000"}, {"c2", {"ab"}, "6162"},
            {"u1 x u1", {1, 2}, "010002"}, {"3u1", {1, 2, 3}, "010203"},
            {"< u2 > u2 = u1", {1, 1, 7}, "0100000107"},
        }
        for _, row in ipairs(rows) do
            local bytes = struct.pack(row[1], table.unpack(row[2]))
            expect_eq(hex(bytes), row[3])
            local values = table.pack(struct.unpack(row[1], bytes))
            expect_eq(values.n, #row[2] + 1)
            for i, expected in ipairs(row[2]) do
                expect_eq(values[i], expected)
            end
            expect_eq(values[values.n], #bytes + 1)
        end
        expect_eq(struct.size("i1 u2 3i4 f d c5 x"), 1 + 2 + 12 + 4 + 8 + 5 + 1)
        -- Unpacking starts where asked and says where it stopped.
        local a, b, next = struct.unpack("u1 u1", "\1\2\3\4", 3)
        expect_eq(a, 3)
        expect_eq(next, 5)
        expect_eq(struct.unpack("u1", "\1\2\3", -1), 3)
        expect_eq(struct.unpack("i2", "\255\127"), 32767)
        expect_eq(struct.unpack("f", struct.pack("f", 0.1)), 0.10000000149011612)
        expect_eq(struct.pack("u4", 2.0), "\2\0\0\0")
        expect_eq(struct.pack("c4", "ab"), "ab\0\0") -- Shorter strings are padded.
    )lua");
}

TEST_F(ModuleTest, BadFormatsValuesAndDataAreErrors) {
    // The positions in these messages count from 1. The data "\5\0abc" announces 5 bytes and has
    // 3, and the error points at byte 3, where the string's content starts. s1 keeps its length in
    // one byte, so 255 is the longest string and 256 is refused. A million values are too many for
    // struct.unpack, which returns them one by one on the Lua stack.
    const struct {
        const char* code;
        const char* error;
    } kRows[] = {
        {"struct.pack('i3', 1)",
         "bad format 'i3' at character 2: 'i' needs a size of 1, 2, 4 or 8"},
        {"struct.pack('q', 1)", "unknown item 'q'"},
        {"struct.pack('0u1')", "a count must be at least 1"},
        {"struct.pack('4')", "a count must come before an item"},
        {"struct.pack('c', 'x')", "'c' needs a length"},
        {"struct.pack('99999999999u1')", "number too large"},
        {"struct.pack('i1', 128)", "struct.pack: value #1: 128 does not fit i1"},
        {"struct.pack('u2', -1)", "-1 does not fit u2"},
        {"struct.pack('u1', 1.5)", "integer expected, got 1.5"},
        {"struct.pack('u1', '1')", "integer expected, got string"},
        {"struct.pack('d', {})", "number expected, got table"},
        {"struct.pack('u1 u1', 1)", "the format takes 2 values, and 1 were given"},
        {"struct.pack('u1', 1, 2)", "the format takes 1 values, and 2 were given"},
        {"struct.pack('s1', string.rep('x', 256))", "a string of 256 bytes is too long for s1"},
        {"struct.pack('z', 'a\\0b')", "a string with a zero byte cannot be written as z"},
        {"struct.pack('c2', 'abc')", "too long for c2"},
        {"struct.unpack('i4', 'abc')", "struct.unpack: the data ends inside an integer at byte 1"},
        {"struct.unpack('s2', '\\5\\0abc')", "the data ends inside a string of 5 bytes at byte 3"},
        {"struct.unpack('z', 'abc')", "no zero byte ends the string at byte 1"},
        {"struct.unpack('u1', 'a', 3)", "position out of range"},
        {"struct.size('s1')", "struct.size: the format has strings of variable size"},
        {"struct.unpack('1000000u1', string.rep('x', 1000000))", "too many values"},
        {"require('pack').pack('u1 u1', {1})",
         "pack.pack: the format takes 2 values, and the list has 1"},
        {"require('pack').pack('u1', {'x'})", "pack.pack: value #1: integer expected, got string"},
    };
    // The module must be a global, because each row runs as a chunk of its own and would not see a
    // local of this one.
    Lua("struct = require('struct')");
    for (const auto& row : kRows) {
        // A row that raises no error fails twice over: LuaError reports it and returns an empty
        // string, which does not contain the expected text.
        EXPECT_THAT(LuaError(row.code), testing::HasSubstr(row.error)) << row.code;
    }
}

// Under > the number 513, which is 0x0201, is written as 02 01. A compiled format works as an
// object with methods and also in the place of a format string. The header takes 4 + 4 + 2 = 10
// bytes, and unpack ignores the "rest" behind them. The 100000 values pass as one list, so Lua's
// stack does not bound their number.
TEST_F(ModuleTest, PackTakesListsAndCompiledFormats) {
    Lua(R"lua(
        local pack = require("pack")
        local bytes = pack.pack(">u2 s1 z d", {513, "ab", "cd", 0.25})
        expect_eq(hex(bytes), "0201" .. "026162" .. "636400" .. "3fd0000000000000")
        local values, next = pack.unpack(">u2 s1 z d", bytes)
        expect_eq(#values, 4)
        expect_eq(values[1], 513)
        expect_eq(values[3], "cd")
        expect_eq(next, #bytes + 1)

        local header = pack.compile("<c4 u4 u2")
        local made = header:pack({"VNTR", 7, 1})
        expect_eq(header:size(), 10)
        local read = header:unpack(made .. "rest")
        expect_eq(read[1], "VNTR")
        expect_eq(read[2], 7)
        expect_eq(pack.unpack(header, made)[3], 1)
        expect_eq(pack.size(header), 10)
        -- Many values, as many as a list holds.
        local many = {}
        for i = 1, 100000 do many[i] = i % 256 end
        local packed = pack.pack("100000u1", many)
        expect_eq(#packed, 100000)
        expect_eq(pack.unpack("100000u1", packed)[99999], 99999 % 256)
    )lua");
}

} // namespace
} // namespace Vantor
