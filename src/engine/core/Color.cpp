/*
 * Converts colours between RGB, HSV and text, and gives checked access to channels by index. HTML
 * text passes through `Color32` in both directions, so it carries eight bits per channel and
 * parsed values fall within 0..1. The HSV pair works on floats and can keep values above 1.
 */
#include "engine/core/Color.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/core/VectorMath.h"

namespace Vantor {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Each value is 0xRRGGBB; names are in lower case and compared without regard to case.
constexpr NamedColor kHtmlNames[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

std::string HexBytes(std::initializer_list<uint8_t> bytes) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

} // namespace

float& Color::operator[](int index) {
    // Member pointers in index order, so this list decides which channel an index means.
    static constexpr float Color::*kMembers[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    return VectorMath::ComponentAt(*this, kMembers, index, "Color");
}

float Color::operator[](int index) const {
    // The cast lets both overloads share one index check; the channel is only read and returned by
    // value.
    return const_cast<Color&>(*this)[index];
}

std::string Color::ToString() const {
    return ToString("F3");
}

std::string Color::ToString(std::string_view format) const {
    return "RGBA(" + Vantor::ToString(r, format) + ", " + Vantor::ToString(g, format) + ", " +
           Vantor::ToString(b, format) + ", " + Vantor::ToString(a, format) + ")";
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) noexcept {
    // The dominant channel decides the sixth of the hue circle; the other two the place in it.
    auto fromDominant = [&](float offset, float dominant, float first, float second) {
        v = dominant;
        // Black has no hue or saturation, and the division below would be by zero.
        if (dominant == 0.0f) {
            h = 0.0f;
            s = 0.0f;
            return;
        }
        float spread = dominant - Mathf::Min(first, second);
        s = spread / dominant;
        // The offset is the dominant channel's place on the circle in sixths: red 0, green 2, blue
        // 4. A grey has no spread and takes the offset alone. For (1, 0, 0.5) this gives (0 - 0.5)
        // / 1 / 6, about -0.083, which the wrap below turns into 0.917.
        h = (offset + (spread != 0.0f ? (first - second) / spread : 0.0f)) / 6.0f;
        if (h < 0.0f) {
            h += 1.0f;
        }
    };
    // Ties fall through to a later branch and still agree: cyan has equal green and blue, goes to
    // green, and gets (2 + 1) / 6 = 0.5.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        fromDominant(4.0f, rgb.b, rgb.r, rgb.g);
    } else if (rgb.g > rgb.r) {
        fromDominant(2.0f, rgb.g, rgb.b, rgb.r);
    } else {
        fromDominant(0.0f, rgb.r, rgb.g, rgb.b);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) noexcept {
    Color result = white;
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
    } else if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
    } else {
        // Any hue is taken around the circle.
        float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
        int sector = Mathf::FloorToInt(sixths);
        // How far the hue has moved through its sector. Hue 0.25 at full saturation and value
        // gives 1.5 sixths, so sector 1 and t 0.5: red has fallen to 0.5, green is 1 and blue 0.
        float t = sixths - static_cast<float>(sector);
        float low = v * (1.0f - s);
        float falling = v * (1.0f - s * t);
        float rising = v * (1.0f - s * (1.0f - t));
        switch (sector) {
        case 0:
        // Reached if the product rounds up to 6; t is then 0 and the result is the same red as at
        // the start of sector 0.
        case 6:
            result = {v, rising, low};
            break;
        case 1:
            result = {falling, v, low};
            break;
        case 2:
            result = {low, v, rising};
            break;
        case 3:
            result = {low, falling, v};
            break;
        case 4:
            result = {rising, low, v};
            break;
        default:
            result = {v, low, falling};
            break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

uint8_t& Color32::operator[](int index) {
    static constexpr uint8_t Color32::*kMembers[] = {&Color32::r, &Color32::g, &Color32::b,
                                                     &Color32::a};
    return VectorMath::ComponentAt(*this, kMembers, index, "Color32");
}

uint8_t Color32::operator[](int index) const {
    return const_cast<Color32&>(*this)[index];
}

std::string Color32::ToString() const {
    return Format("RGBA({}, {}, {}, {})", int(r), int(g), int(b), int(a));
}

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) noexcept {
    auto channel = [t](uint8_t from, uint8_t to) {
        float value = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
        // Clamped while still an int, because narrowing first would wrap: 260 would become 4
        // instead of 255.
        return static_cast<uint8_t>(Mathf::Clamp(Mathf::FloatToInt(value), 0, 255));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Without '#' the text can only be a name; hex digits alone are not accepted.
    if (text[0] != '#') {
        for (const NamedColor& named : kHtmlNames) {
            if (EqualsIgnoreCase(text, named.name)) {
                // Each cast keeps the low byte: for orange, 0xFFA500 >> 8 is 0xFFA5, which leaves
                // 0xA5 for green.
                return Color(Color32(static_cast<uint8_t>(named.rgb >> 16),
                                     static_cast<uint8_t>(named.rgb >> 8),
                                     static_cast<uint8_t>(named.rgb), 255));
            }
        }
        return std::nullopt;
    }
    std::string_view digits = text.substr(1);
    // Alpha starts opaque and is overwritten only by the forms with four or eight digits.
    uint8_t channels[4] = {0, 0, 0, 255};
    size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return std::nullopt;
    }
    // Short forms repeat each digit: "#F80" is "#FF8800".
    bool shortForm = count <= 4;
    size_t channelCount = shortForm ? count : count / 2;
    for (size_t i = 0; i < channelCount; ++i) {
        // In a short form both reads take the same digit, so "8" becomes 8 * 16 + 8 = 136, or
        // 0x88.
        int high = HexDigitValue(digits[shortForm ? i : i * 2]);
        int low = HexDigitValue(digits[shortForm ? i : i * 2 + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    // The conversion clamps and rounds, so an HDR channel of 2.0 is written as "FF" and does not
    // survive a round trip.
    Color32 bytes(color);
    return HexBytes({bytes.r, bytes.g, bytes.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 bytes(color);
    return HexBytes({bytes.r, bytes.g, bytes.b, bytes.a});
}

} // namespace Vantor
