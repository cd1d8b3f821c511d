/*
 * Covers turning text into numbers and numbers into text. Parsing reports bad input through an
 * empty optional, whereas a bad format throws. The writing tests go from the shortest text that
 * reads back exactly, through single-letter formats, to custom patterns. Most tests walk a table,
 * and the overloads for other number widths are checked after it.
 */
#include "engine/core/Number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

TEST(Number, ParsesIntegersStrictly) {
    struct Case {
        std::string_view text;
        std::optional<int64_t> expected;
    };
    // A value one past the int32_t range is refused, not saturated, which is why the expected type
    // is wider. A non-breaking space, unlike a plain space or tab, is not trimmed. Its literal is
    // split because a 1 directly after \xA0 would be read as another hex digit.
    const Case cases[] = {
        {"42", 42},
        {"  -17\t", -17},
        {"+5", 5},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"1.0", std::nullopt},
        {"\xC2\xA0"
         "1",
         std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<int32_t> parsed = TryParseInt32(c.text);
        // Whether there is a value is compared first, so the optionals are read only when both
        // hold one.
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed && c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
        }
    }
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(TryParseBool(" TRUE "), true);
    EXPECT_EQ(TryParseBool("False"), false);
    EXPECT_EQ(TryParseBool("yes"), std::nullopt);
    EXPECT_EQ(TryParseBool("1"), std::nullopt);
}

TEST(Number, ParsesFloatsWithoutTheLocale) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string_view text;
        std::optional<double> expected;
    };
    // Unlike integers, floats out of range still parse: too large gives infinity and too small
    // gives 0. The exponent counts together with the digits, so 0.00001e400 is 1e395 and still
    // overflows. Infinity must be spelled out, in any of the tested cases, while "inf" is refused.
    const Case cases[] = {
        {"1.5", 1.5},
        {" -0.25 ", -0.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-3", 0.001},
        {"+2.5e+2", 250.0},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0.0},
        {"0.00001e400", inf},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<double> parsed = TryParseDouble(c.text);
        EXPECT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed && c.expected) {
            EXPECT_EQ(*parsed, *c.expected) << c.text;
        }
    }
    // NaN never equals itself, so it cannot go in the table.
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    // The limit is that of float: 1e39 is fine as a double but becomes infinity here.
    EXPECT_EQ(TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(TryParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
}

TEST(Number, WritesTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        std::string_view expected;
    };
    // Exponent form starts at 1E+15 and again below 0.0001, with at least two exponent digits.
    // Negative zero keeps its sign, so reading it back restores it.
    const Case doubles[] = {
        {1.5, "1.5"},
        {0.1, "0.1"},
        {3.0, "3"},
        {-42.0, "-42"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : doubles) {
        EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
        // Skips NaN and the infinities, as NaN would fail an equality test even after a correct
        // round trip.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(*TryParseDouble(ToString(c.value)), c.value);
        }
    }
    // A float needs fewer digits than a double to read back: a third takes 8 here and 16 above.
    const std::pair<float, std::string_view> floats[] = {
        {0.1f, "0.1"},    {1.0f / 3.0f, "0.33333334"}, {16777216.0f, "16777216"},
        {1e20f, "1E+20"}, {123.456f, "123.456"},       {3.4028235e38f, "3.4028235E+38"},
    };
    for (auto [value, expected] : floats) {
        EXPECT_EQ(ToString(value), expected);
        EXPECT_EQ(*TryParseFloat(ToString(value)), value);
    }
    // Written as a subtraction because 9223372036854775808 does not fit in a signed 64-bit literal
    // before the minus applies.
    EXPECT_EQ(ToString(int64_t(-9223372036854775807 - 1)), "-9223372036854775808");
    EXPECT_EQ(ToString(uint64_t(18446744073709551615u)), "18446744073709551615");
}

TEST(Number, AppliesStandardFormats) {
    struct Case {
        double value;
        std::string_view format;
        std::string_view expected;
    };
    // Without a precision, F and N use 2 decimals and E uses 6. The case of the letter carries
    // over to the exponent sign. A value that rounds to zero drops its minus, so -0.001 gives
    // 0.00. G switches to exponent form when the exponent reaches the precision: 123456 has
    // exponent 5, so G3 writes 1.23E+05. E pads the exponent to three digits, G to two.
    const Case cases[] = {
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "f", "1234.57"},
        {1234.5678, "F0", "1235"},
        {0.125, "F2", "0.13"}, // Half away from zero...
        {2.675, "F2", "2.67"}, // ...of the exact binary value, which is below 2.675.
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {-0.001, "F2", "0.00"},
        {0.1, "F20", "0.10000000000000000555"},
        {1234567.891, "N2", "1,234,567.89"},
        {-1234.5, "N0", "-1,235"},
        {0.5, "N", "0.50"},
        {0.1234, "P1", "12.3 %"},
        {1.0, "P0", "100 %"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e3", "1.235e+003"},
        {0.0, "E2", "0.00E+000"},
        {-0.00012, "E", "-1.200000E-004"},
        {1234.5678, "G6", "1234.57"},
        {0.000012345, "G3", "1.23E-05"},
        {123456.0, "G3", "1.23E+05"},
        {1e20, "g", "1e+20"},
        {0.1, "R", "0.1"},
        {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // F10 shows the float's exact binary value, slightly above 0.1, while G uses the shortest
    // digits that identify it as a float.
    EXPECT_EQ(ToString(0.1f, "F10"), "0.1000000015");
    EXPECT_EQ(ToString(0.1f, "G"), "0.1");
}

TEST(Number, AppliesIntegerFormats) {
    struct Case {
        int64_t value;
        std::string_view format;
        std::string_view expected;
    };
    // D pads the digits without counting the sign, so -42 becomes -00042. X writes negative
    // numbers in two's complement, and the case of the letter sets the case of the digits.
    const Case cases[] = {
        {42, "D5", "00042"},     {-42, "D5", "-00042"},  {42, "D", "42"},
        {255, "X", "FF"},        {255, "x4", "00ff"},    {-1, "X", "FFFFFFFFFFFFFFFF"},
        {1234, "N0", "1,234"},   {1234, "F1", "1234.0"}, {123456, "G3", "1.23E+05"},
        {123456, "G", "123456"}, {5, "P0", "500 %"},     {-5, "E1", "-5.0E+000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // The width of the type decides the number of digits: -1 fills 8 as an int32_t but 16 as an
    // int64_t above.
    EXPECT_EQ(ToString(int32_t(-1), "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(int32_t(-255), "x"), "ffffff01");
    // The largest uint64_t must not pass through a double, which would round it up to a value
    // ending in 616.
    EXPECT_EQ(ToString(uint64_t(18446744073709551615u), "N0"), "18,446,744,073,709,551,615");
}

TEST(Number, AppliesCustomPatterns) {
    struct Case {
        double value;
        std::string_view format;
        std::string_view expected;
    };
    // A 0 always prints a digit, while # leaves out a needless zero, so 0.5 with "#.##" has
    // nothing before the point. A comma between digit places groups thousands, but one after the
    // last place divides by 1000: 1234567 becomes 1,235 before the K. Sections split by semicolons
    // serve positive, negative and zero values. The zero section also takes 0.001, which rounds to
    // 0.0. With "00.0E+0" two digits stand before the point, so 12345 becomes 12.3E+3.
    const Case cases[] = {
        {1234.5678, "0.00", "1234.57"},
        {1234.5678, "#,##0.00", "1,234.57"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "#,##0,K", "1,235K"},
        {1234567890, "#,##0,,", "1,235"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {0, "0", "0"},
        {5, "000", "005"},
        {-5, "000", "-005"},
        {-0.4, "0", "0"},
        {1.2, "0.0#", "1.2"},
        {1.23, "0.0#", "1.23"},
        {1234.5, "00000.000", "01234.500"},
        {0.256, "0.0%", "25.6%"},
        {5, "Score: 0", "Score: 5"},
        {1.5, "'#'0", "#2"},
        {123, "\\#0", "#123"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);zero", "zero"},
        {0.001, "0.0;-0.0;nil", "nil"},
        {12345, "0.00E+00", "1.23E+04"},
        {12345, "0.0e0", "1.2e4"},
        {0.00012345, "0.0E-0", "1.2E-4"},
        {12345, "00.0E+0", "12.3E+3"},
        {42, "[0]", "[42]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // Integers go through the same patterns as doubles.
    EXPECT_EQ(ToString(int64_t(1234567), "#,##0"), "1,234,567");
    EXPECT_EQ(ToString(int32_t(7), "00"), "07");
}

TEST(Number, RefusesBadFormats) {
    // D and X apply to whole-number types, so a double is refused even though the letters are
    // known.
    EXPECT_THROW(ToString(1.5, "D2"), FormatError);
    EXPECT_THROW(ToString(1.5, "X"), FormatError);
    EXPECT_THROW(ToString(1.5, "Q"), FormatError);
    EXPECT_THROW(ToString(int64_t(1), "Z3"), FormatError);
    // The precision has an upper limit, and 1000 lies beyond it.
    EXPECT_THROW(ToString(1.5, "F1000"), FormatError);
    // A quote left open and a fourth section are errors, not literal text.
    EXPECT_THROW(ToString(1.5, "0.0'"), FormatError);
    EXPECT_THROW(ToString(1.5, "0;0;0;0"), FormatError);
}

} // namespace
} // namespace Vantor
