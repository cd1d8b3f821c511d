#include "engine/core/Hash.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(Hash, IsTheStandardFnv1a) {
    // Hashes may be stored, so they must never change: these are FNV-1a's published values.
    static_assert(Hash64("") == 0xCBF29CE484222325ull);
    EXPECT_EQ(Hash64("a"), 0xAF63DC4C8601EC8Cull);
    EXPECT_EQ(Hash64("foobar"), 0x85944171F73967E8ull);
    EXPECT_NE(HashCombine(Hash64("a"), 1), HashCombine(Hash64("a"), 2));
    EXPECT_NE(HashCombine(1, 2), HashCombine(2, 1));
}

} // namespace
} // namespace Vantor
