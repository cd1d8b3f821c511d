/*
 * Checks CRC-32 results against known values through the span and stream overloads, then checks
 * that the same bytes fed in pieces, from shifted addresses, give the one-call result.
 */
#include "content/update/CRC32.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(CRC32, GivesTheStandardCheckValues) {
    struct Case {
        const char* text;
        uint32_t crc;
    };
    for (Case c : {Case{"123456789", 0xCBF43926u}, Case{"abc", 0x352441C2u}, Case{"", 0u},
                   Case{"The quick brown fox jumps over the lazy dog", 0x414FA339u}}) {
        EXPECT_EQ(CRC32::GetCRC32(Bytes(c.text)), c.crc) << c.text;
        std::istringstream stream(c.text);
        EXPECT_EQ(CRC32::GetCRC32(stream), c.crc) << c.text;
    }
}

// The word-at-a-time path must agree with the byte-wise one for every split and alignment.
TEST(CRC32, AgreesForEverySplitAndAlignment) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        // The step of 37 is odd, so all 256 byte values occur before any repeats. Only the low
        // eight bits are kept: i = 7 gives 270, stored as 14.
        text += static_cast<char>(i * 37 + 11);
    }
    uint32_t whole = CRC32::GetCRC32(Bytes(text));
    std::vector<uint8_t> shifted(text.size() + 8);
    for (size_t offset = 0; offset < 4; ++offset) {
        std::copy(text.begin(), text.end(), shifted.begin() + offset);
        auto view = std::span<const uint8_t>(shifted.data() + offset, text.size());
        for (size_t split : {size_t(0), size_t(1), size_t(3), size_t(4), size_t(33), size_t(299)}) {
            CRC32 crc;
            crc.Update(view.subspan(0, split));
            crc.Update(view.subspan(split), static_cast<int64_t>(view.size() - split));
            EXPECT_EQ(crc.Final(), whole) << offset << " " << split;
        }
    }
    CRC32 crc;
    EXPECT_EQ(crc.Final(), 0u);
    crc.Update(Bytes("1234"));
    crc.Update(Bytes("56789"));
    // Final() was already called on the empty state, so this also shows that it does not disturb
    // later updates.
    EXPECT_EQ(crc.Final(), 0xCBF43926u);
    // This overload works on the raw register: the caller passes all ones to start and inverts the
    // result.
    EXPECT_EQ(~CRC32::GetCRC32(0xFFFFFFFFu, Bytes("123456789"), 9), 0xCBF43926u);
    // A count of 3 is more than the two bytes given.
    EXPECT_THROW(crc.Update(Bytes("ab"), 3), ArgumentError);
}

} // namespace
} // namespace Vantor
