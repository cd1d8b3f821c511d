/*
 * Checks colours as they pass between floats, bytes, HTML text, linear light and
 * hue-saturation-value. Much of it pins down the edges: rounding of halves, values outside 0 to 1,
 * NaN, and greys that have no hue.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(ColorUtility, ParsesHtmlColours) {
    struct Case {
        std::string_view text;
        std::optional<Color32> expected;
    };
    // Short forms double each digit, so "#F80" means FF 88 00, or 255, 136, 0. Four digits are
    // red, green, blue and alpha, which makes "#FF80" 255, 255, 136 with alpha 0. Names ignore
    // case, but hex digits need their "#", and a leading blank is refused.
    const Case cases[] = {
        {"#FF8000", Color32(255, 128, 0, 255)},
        {"#ff800080", Color32(255, 128, 0, 128)},
        {"#F80", Color32(255, 136, 0, 255)},
        {"#F808", Color32(255, 136, 0, 136)},
        {"teal", Color32(0, 128, 128, 255)},
        {"Orange", Color32(255, 165, 0, 255)},
        {"#FF80", Color32(255, 255, 136, 0)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FF80001", std::nullopt},
        {"#GG0000", std::nullopt},
        {"FF0000", std::nullopt},
        {" #FF0000", std::nullopt},
        {"notacolour", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = ColorUtility::TryParseHtmlString(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(Color32(*parsed), *c.expected) << c.text;
        }
    }
}

TEST(ColorUtility, WritesHtmlColours) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80, and 0.25 * 255 = 63.75 rounds to 64, hex 40.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0.5f, 0, 0.25f}), "FF800040");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({2, -1, std::nanf("")}), "FF0000");
    std::string text = "#" + ColorUtility::ToHtmlStringRGBA({0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_EQ(Color32(*ColorUtility::TryParseHtmlString(text)),
              Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)));
}

TEST(Color, ConvertsBetweenSpaces) {
    Color c{0.2f, 0.5f, 0.9f, 0.3f};
    Color roundTrip = c.linear().gamma();
    EXPECT_EQ(roundTrip, c);
    // Alpha is coverage and not light, so the conversion must leave it alone.
    EXPECT_EQ(c.linear().a, 0.3f);
    EXPECT_NEAR(c.linear().g, 0.214041f, 1e-5f);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(c.maxColorComponent(), 0.9f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Alpha is added and scaled like the other channels: 1 + 1 = 2, halved to 1.
    EXPECT_EQ((Color::red + Color::blue) * 0.5f, Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(Color::white.ToString(), "RGBA(1.000, 1.000, 1.000, 1.000)");
}

TEST(Color, RoundTripsThroughHSV) {
    const Color colours[] = {Color::red,         Color::yellow, Color::cyan,  Color::magenta,
                             {0.2f, 0.4f, 0.3f}, Color::gray,   Color::black, {0.9f, 0.1f, 0.5f}};
    for (Color c : colours) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // Grey and black have no hue of their own, yet must still report one from 0 up to but not
        // including 1.
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c.ToString();
    }
    float h, s, v;
    Color::RGBToHSV(Color::cyan, h, s, v);
    EXPECT_FLOAT_EQ(h, 0.5f);
    EXPECT_EQ(Color::HSVToRGB(1.5f, 1, 1), Color::cyan); // The hue wraps around.
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white);
}

TEST(Color32, RoundsAndSaturates) {
    EXPECT_EQ(Color32(Color(1, 0.5f, -3, std::nanf(""))), Color32(255, 128, 0, 0));
    // Blending bytes cuts off the fraction, so 127.5 becomes 127, whereas the conversion from
    // floats above rounds it to 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
    // 200 + 55 * 4 = 420 must stop at 255 and not wrap around in the byte.
    EXPECT_EQ(Color32::LerpUnclamped({200, 0, 0, 0}, {255, 0, 0, 0}, 4.0f).r, 255);
    Color back = Color32(51, 102, 153, 255);
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 1.0f));
}

} // namespace
} // namespace Vantor
