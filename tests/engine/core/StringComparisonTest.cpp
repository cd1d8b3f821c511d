/*
 * Checks string comparison and search in their ordinal and culture modes, with and without case.
 * Comparison is judged by the sign of its result, and search by positions counted in UTF-16 units.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/StringComparison.h"

namespace Vantor {
namespace {

TEST(StringComparison, ComparesInEachMode) {
    using enum StringComparison;
    struct Case {
        const char* a;
        const char* b;
        StringComparison mode;
        int sign;
    };
    // Ordinal compares code values, so a (97) comes after B (66). The culture modes order by
    // letter first, and case or accents decide between otherwise equal texts.
    const Case cases[] = {
        {"a", "B", Ordinal, 1},
        {"a", "B", OrdinalIgnoreCase, -1},
        {"a", "A", OrdinalIgnoreCase, 0},
        {"a", "B", InvariantCulture, -1},
        {"a", "A", InvariantCulture, -1},
        {"a", "A", InvariantCultureIgnoreCase, 0},
        {"é", "E", InvariantCultureIgnoreCase, 1},
        {"résumé", "resume", InvariantCulture, 1},
        {"a", "A", CurrentCultureIgnoreCase, 0},
        {"x", "x", CurrentCulture, 0},
    };
    for (const Case& c : cases) {
        int result = CompareStrings(c.a, c.b, c.mode);
        // Reduce the result to -1, 0 or 1, because its size carries no promise.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b << " " << int(c.mode);
    }
}

TEST(StringComparison, FindsInUtf16Indexes) {
    using enum StringComparison;
    // The emoji takes units 0 and 1, so ab starts at 2 and AB at 4.
    EXPECT_EQ(FindString("😀abAB", "ab", 0, Ordinal).index, 2);
    EXPECT_EQ(FindString("😀abAB", "ab", 3, Ordinal).index, -1);
    EXPECT_EQ(FindString("😀abAB", "ab", 3, OrdinalIgnoreCase).index, 4);
    EXPECT_EQ(FindString("xAb", "ab", 0, InvariantCultureIgnoreCase).index, 1);
    EXPECT_EQ(FindString("xAb", "ab", 0, InvariantCulture).index, -1);
    // An empty text is found right where the search starts, with length 0.
    StringMatch match = FindString("ab", "", 1, Ordinal);
    EXPECT_EQ(match.index, 1);
    EXPECT_EQ(match.length, 0);
    EXPECT_THROW(FindString("ab", "a", 3, Ordinal), IndexError);
    EXPECT_THROW(FindString("ab", "a", -1, CurrentCulture), IndexError);
}

} // namespace
} // namespace Vantor
