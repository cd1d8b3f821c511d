#include <gmock/gmock.h>

#include "ModuleTest.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

TEST_F(ModuleTest, TheBufferWritesWireValues) {
    Lua(R"lua(
        local buffer = require("pb.buffer")
        local rows = {
            {function(b) b:varint(0) end, "00"},
            {function(b) b:varint(300) end, "ac02"},
            {function(b) b:varint(-1) end, "ffffffffffffffffff01"},
            {function(b) b:sint(-1) end, "01"},
            {function(b) b:sint(math.mininteger) end, "ffffffffffffffffff01"},
            {function(b) b:fixed32(-1) end, "ffffffff"},
            {function(b) b:fixed32(0x01020304) end, "04030201"},
            {function(b) b:fixed64(1) end, "0100000000000000"},
            {function(b) b:float(1.5) end, "0000c03f"},
            {function(b) b:double(-2) end, "00000000000000c0"},
            {function(b) b:bytes("hi") end, "026869"},
            {function(b) b:raw("hi") end, "6869"},
            {function(b) b:tag(1, 0) end, "08"},
            {function(b) b:tag(16, "bytes") end, "8201"},
            {function(b) b:tag(2^29 - 1, "fixed32") end, "fdffffff0f"},
        }
        for i, row in ipairs(rows) do
            local b = buffer.new()
            row[1](b)
            expect_eq(hex(b:result()), row[2])
            expect_eq(#b, #row[2] // 2)
        end
        local b = buffer.new("x"):varint(1):bytes(""):reset():raw("y")
        expect_eq(b:result(), "y")
        expect_error("32-bit value expected", buffer.new().fixed32, buffer.new(), 2^32)
        expect_error("field number out of range", buffer.new().tag, buffer.new(), 0, 0)
        expect_error("wire type 0 to 5 expected", buffer.new().tag, buffer.new(), 1, 6)
        expect_error("one of 'varint'", buffer.new().tag, buffer.new(), 1, "word")
    )lua");
}

TEST_F(ModuleTest, TheSliceReadsWireValuesWithItsPosition) {
    Lua(R"lua(
        local slice = require("pb.slice")
        local s = slice.new(unhex("08ac02 12026869 1dffffffff 21 0100000000000000 ff"))
        local number, wire = s:tag()
        expect_eq(number, 1)
        expect_eq(wire, 0)
        expect_eq(s:varint(), 300)
        expect_eq(s:pos(), 4)
        expect_eq(select(2, s:tag()), 2)
        expect_eq(s:bytes(), "hi")
        s:tag()
        expect_eq(s:fixed32(), 4294967295)
        s:tag()
        expect_eq(s:fixed64(), 1)
        expect_eq(#s, 1)
        expect_eq(s:done(), false)
        expect_error("pb.slice: truncated varint at byte 22", s.varint, s)
        expect_eq(s:pos(), 22) -- A failed read leaves the position.
        expect_eq(s:raw(1), "\255")
        expect_eq(s:done(), true)
        expect_eq(s:tag(), nil)

        -- A sub-slice reads a length-delimited value in place; positions count in the string.
        local outer = slice.new(unhex("0a03 0801 ff 10"), 1, 5)
        outer:tag()
        local inner = outer:sub()
        expect_eq(inner:pos(), 3)
        expect_eq(inner:remaining(), 3)
        inner:tag()
        expect_eq(inner:varint(), 1)
        expect_eq(inner:raw(1), "\255")
        expect_error("truncated varint", inner.varint, inner)
        expect_eq(outer:pos(), 6)
        expect_eq(outer:done(), true) -- The slice ends before the string's last byte.
        outer:seek(1)
        expect_eq(outer:tag(), 1)
        expect_error("position outside the slice", outer.seek, outer, 8)

        s = slice.new(unhex("0b 0801 0c 15 01020304 10"))
        expect_eq(s:tag(), 1)
        s:skip("start_group", 1)
        expect_eq(s:tag(), 2)
        s:skip(5)
        expect_eq(s:pos(), 10)
        expect_error("a group is skipped by its field number", s.skip, s, 3)
        s = slice.new(unhex("05 0000c03f 000000000000f83f"))
        expect_eq(s:varint(), 5)
        expect_eq(s:float(), 1.5)
        expect_eq(s:double(), 1.5)
        expect_eq(slice.new("abc", -2):raw(2), "bc")
        expect_eq(slice.new("abc", 2, 1):done(), true)
    )lua");
}

TEST_F(ModuleTest, ConversionsBetweenNumbersAndTheirBits) {
    Lua(R"lua(
        local conv = require("pb.conv")
        local rows = {
            {conv.zigzag, 0, 0}, {conv.zigzag, -1, 1}, {conv.zigzag, 1, 2},
            {conv.zigzag, math.maxinteger, -2}, {conv.zigzag, math.mininteger, -1},
            {conv.unzigzag, 3, -2}, {conv.unzigzag, -1, math.mininteger},
            {conv.zigzag32, -2147483648, 4294967295}, {conv.unzigzag32, 4294967294, 2147483647},
            {conv.float_to_bits, 1.0, 0x3f800000}, {conv.bits_to_float, 0xc0000000, -2.0},
            {conv.double_to_bits, -0.0, math.mininteger},
            {conv.bits_to_double, 0x3ff8000000000000, 1.5},
            {conv.to_int32, 0xffffffff, -1}, {conv.to_int32, 0x180000000, -2147483648},
            {conv.to_uint32, -1, 4294967295},
        }
        for _, row in ipairs(rows) do
            expect_eq(row[1](row[2]), row[3])
        end
        expect_eq(conv.bits_to_float(conv.float_to_bits(0.1)), 0.10000000149011612)
        expect_error("32-bit signed value expected", conv.zigzag32, 2^31)
    )lua");
}

} // namespace
} // namespace Vantor
