#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace Vantor {

/// A colour of four floats, normally 0..1 (above 1 for HDR). Whether it is gamma-encoded (sRGB)
/// or linear depends on where it is used; lighting works on linear values.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const noexcept { return {r, g, b, a}; }

    /// 0 is r, 1 is g, 2 is b, 3 is a; any other index raises `IndexError`.
    float& operator[](int index);
    float operator[](int index) const;

    /// This sRGB-encoded colour decoded to linear; alpha is unchanged.
    Color linear() const noexcept {
        return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
                Mathf::GammaToLinearSpace(b), a};
    }
    /// This linear colour encoded as sRGB; alpha is unchanged.
    Color gamma() const noexcept {
        return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
                Mathf::LinearToGammaSpace(b), a};
    }
    /// Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const noexcept { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const noexcept { return Mathf::Max(Mathf::Max(r, g), b); }

    /// "RGBA(r, g, b, a)" with three decimals, or with the given number format.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    static Color Lerp(Color a, Color b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(Color a, Color b, float t) noexcept {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    /// Hue, saturation and value, each 0..1, of an RGB colour.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v) noexcept;
    /// An opaque colour from hue, saturation and value in 0..1. Without hdr, the result is
    /// clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true) noexcept;

    friend constexpr Color operator+(Color x, Color y) noexcept {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) noexcept {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) noexcept {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float d) noexcept {
        return {x.r * d, x.g * d, x.b * d, x.a * d};
    }
    friend constexpr Color operator*(float d, Color x) noexcept { return x * d; }
    friend constexpr Color operator/(Color x, float d) noexcept {
        return {x.r / d, x.g / d, x.b / d, x.a / d};
    }
    constexpr Color& operator+=(Color y) noexcept { return *this = *this + y; }
    constexpr Color& operator-=(Color y) noexcept { return *this = *this - y; }
    constexpr Color& operator*=(Color y) noexcept { return *this = *this * y; }
    constexpr Color& operator*=(float d) noexcept { return *this = *this * d; }

    /// Approximate, as `Vector4` compares.
    friend constexpr bool operator==(Color x, Color y) noexcept {
        return static_cast<Vector4>(x) == static_cast<Vector4>(y);
    }
    constexpr bool Equals(Color other) const noexcept {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

/// A colour of four bytes, as stored in pictures and vertex data.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Each channel clamped to 0..1 and rounded to the nearest of 0..255.
    explicit Color32(Color c) noexcept
        : r(ToByte(c.r))
        , g(ToByte(c.g))
        , b(ToByte(c.b))
        , a(ToByte(c.a)) {}
    constexpr operator Color() const noexcept {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// 0 is r, 1 is g, 2 is b, 3 is a; any other index raises `IndexError`.
    uint8_t& operator[](int index);
    uint8_t operator[](int index) const;

    /// "RGBA(r, g, b, a)".
    std::string ToString() const;

    static Color32 Lerp(Color32 a, Color32 b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    /// Channels beyond 0..255 saturate.
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t) noexcept;

    friend constexpr bool operator==(Color32 x, Color32 y) noexcept = default;

private:
    static uint8_t ToByte(float channel) noexcept {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

/// Colours as text: HTML notation and names.
struct ColorUtility {
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) or one of the
    /// HTML colour names that designers use ("red", "orange", "teal"...). Surrounding spaces and
    /// anything else make it absent.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    /// "RRGGBB" in upper-case hex, without '#'.
    static std::string ToHtmlStringRGB(Color color);
    /// "RRGGBBAA" in upper-case hex, without '#'.
    static std::string ToHtmlStringRGBA(Color color);
};

} // namespace Vantor
