/*
 * Runs Lua scripts against the zlib and lz4 modules through ModuleTest::Lua, which turns a Lua
 * error into a test failure, so the checks sit in the scripts themselves. Data is packed and
 * unpacked again, whole, in pieces and in several framings, and header bytes and checksums are
 * pinned to known values. The rest feeds cut, altered or oversized data and looks for a given text
 * in the error message.
 */
#include <gmock/gmock.h>

#include "ModuleTest.h"

namespace Vantor {
namespace {

// The text is 500 * 20 + 2 = 10002 bytes, and its last two, 0 and 255, show that data is neither
// ended by a zero byte nor taken as UTF-8. Level 0 stores without compressing, so the size check
// leaves it out. packed:sub(1, -5) drops just the four bytes of the closing Adler-32 checksum: the
// compressed data is whole, yet the stream must still count as truncated. The limit is inclusive,
// as #text itself passes.
TEST_F(ModuleTest, ZlibRoundTripsInEachFraming) {
    Lua(R"lua(
        local zlib = require("zlib")
        local text = string.rep("the quick brown fox ", 500) .. "\0\255"
        for _, format in ipairs({"zlib", "raw", "gzip"}) do
            for _, level in ipairs({0, 1, 9}) do
                local packed = zlib.compress(text, level, format)
                expect_eq(zlib.decompress(packed, format), text)
                if level > 0 then
                    assert(#packed < #text / 10, format .. " did not compress")
                end
            end
        end
        expect_eq(zlib.decompress(zlib.compress("")), "")
        -- Headers tell the framings apart: "auto" takes zlib and gzip.
        expect_eq(hex(zlib.compress("", nil, "gzip"):sub(1, 2)), "1f8b")
        expect_eq(zlib.compress("a"):byte(1), 0x78)
        expect_eq(zlib.decompress(zlib.compress(text, nil, "gzip"), "auto"), text)
        expect_eq(zlib.decompress(zlib.compress(text), "auto"), text)
        -- Concatenated gzip members are one file.
        local two = zlib.compress("ab", nil, "gzip") .. zlib.compress("cd", nil, "gzip")
        expect_eq(zlib.decompress(two, "gzip"), "abcd")
        -- A known stream from outside: "hello" in the zlib framing.
        expect_eq(zlib.decompress(unhex("789ccb48cdc9c90700062c0215")), "hello")

        local packed = zlib.compress(text)
        expect_error("the data is truncated", zlib.decompress, packed:sub(1, -5))
        expect_error("zlib.decompress: incorrect header check", zlib.decompress, "nonsense")
        expect_error("data after the end of the stream", zlib.decompress, packed .. "x")
        expect_error("pass the limit of 100 bytes", zlib.decompress, packed, "zlib", 100)
        expect_eq(zlib.decompress(packed, "zlib", #text), text)
        expect_error("'auto' is for decompression", zlib.compress, "x", 1, "auto")
        expect_error("level -1 to 9 expected", zlib.compress, "x", 10)
    )lua");
}

// The 42000 bytes go in as 42 pieces of 1000. The deflater may hold output back between writes, so
// the result of finish must be appended too. Reading 7 bytes at a time splits even the 10-byte
// gzip header between two writes. A cut stream is no error while writing, as more could follow;
// finish reports it. crc32 takes the sum so far as its second argument: "6789" continued from
// "12345" gives the sum of "123456789".
TEST_F(ModuleTest, ZlibStreamsInPiecesAndSumsChecks) {
    Lua(R"lua(
        local zlib = require("zlib")
        local text = string.rep("streamed text ", 3000)
        local deflater = zlib.deflater(6, "gzip")
        local parts = {}
        for i = 1, #text, 1000 do
            parts[#parts + 1] = deflater:write(text:sub(i, i + 999))
        end
        parts[#parts + 1] = deflater:finish()
        local packed = table.concat(parts)
        expect_eq(zlib.decompress(packed, "gzip"), text)
        expect_error("the stream is finished", deflater.write, deflater, "more")

        local inflater = zlib.inflater("auto")
        local out = {}
        for i = 1, #packed, 7 do
            out[#out + 1] = inflater:write(packed:sub(i, i + 6))
        end
        expect_eq(inflater:done(), true)
        out[#out + 1] = inflater:finish()
        expect_eq(table.concat(out), text)

        local cut = zlib.inflater()
        cut:write(zlib.compress(text):sub(1, 20))
        expect_error("the data is truncated", cut.finish, cut)

        expect_eq(zlib.crc32("123456789"), 0xcbf43926)
        expect_eq(zlib.crc32("6789", zlib.crc32("12345")), 0xcbf43926)
        expect_eq(zlib.adler32("Wikipedia"), 0x11e60398)
        expect_eq(zlib.adler32(""), 1)
    )lua");
}

// compress puts the text's size, 10001, in four little-endian bytes before the data.
// block_compress stores no size, so the caller must pass it, and one that is too small, 10, is
// reported as corrupt data. A frame starts with its own magic bytes and can be followed by
// another. In the flipped frame one bit of byte 21 changes; just the function's name is expected
// in the message, so the test does not fix which check notices it.
TEST_F(ModuleTest, Lz4RoundTripsBlocksAndFrames) {
    Lua(R"lua(
        local lz4 = require("lz4")
        local text = string.rep("lz4 block ", 1000) .. "\0"
        for _, level in ipairs({0, 1, 12}) do
            local packed = lz4.compress(text, level)
            expect_eq(#text, string.unpack("<I4", packed))
            assert(#packed < #text / 5)
            expect_eq(lz4.decompress(packed), text)
            local block = lz4.block_compress(text, level)
            expect_eq(lz4.block_decompress(block, #text), text)
            local frame = lz4.frame_compress(text, level)
            expect_eq(hex(frame:sub(1, 4)), "04224d18")
            expect_eq(lz4.frame_decompress(frame), text)
        end
        expect_eq(lz4.decompress(lz4.compress("")), "")
        expect_eq(lz4.frame_decompress(lz4.frame_compress("")), "")
        local two = lz4.frame_compress("ab") .. lz4.frame_compress("cd")
        expect_eq(lz4.frame_decompress(two), "abcd")

        local packed = lz4.compress(text)
        expect_error("the data is corrupt", lz4.decompress, packed:sub(1, -3))
        expect_error("too short to hold its size", lz4.decompress, "\1\0")
        -- A stored size that the data cannot hold is refused before any memory is taken.
        expect_error("the size 4294967295 does not fit the data", lz4.decompress,
            "\255\255\255\255" .. packed:sub(5))
        expect_error("the data is corrupt", lz4.block_decompress, lz4.block_compress(text), 10)
        local frame = lz4.frame_compress(text)
        expect_error("the data is truncated", lz4.frame_decompress, frame:sub(1, -5))
        expect_error("lz4.frame_decompress: ERROR_frameType_unknown", lz4.frame_decompress,
            "nonsense")
        expect_error("pass the limit of 10 bytes", lz4.frame_decompress, frame, 10)
        local flipped = frame:sub(1, 20) .. string.char(frame:byte(21) ~ 1) .. frame:sub(22)
        expect_error("lz4.frame_decompress", lz4.frame_decompress, flipped)
        expect_error("level 0 to 12 expected", lz4.compress, "x", 13)
    )lua");
}

} // namespace
} // namespace Vantor
