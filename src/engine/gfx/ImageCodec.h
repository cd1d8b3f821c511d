#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vantor {

/// A picture of 8-bit RGBA pixels, rows from the bottom up as textures store them.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    /// Whether the file had an alpha channel (or, for a grey picture, whether it was grey).
    bool hadAlpha = false;
};

/// The largest picture the codecs accept, in pixels per side and in total.
inline constexpr int kMaxImageSide = 16384;
inline constexpr int64_t kMaxImagePixels = 64ll * 1024 * 1024;

/// Reads a PNG, JPEG or TGA picture, told apart by its first bytes. Damaged, truncated or
/// oversized input raises `FormatError`; nothing is read beyond the bytes given.
RgbaImage DecodeImage(std::span<const uint8_t> bytes);
/// PNG with an alpha channel, or without one when `withAlpha` is false.
std::vector<uint8_t> EncodePng(const RgbaImage& image, bool withAlpha = true);
/// JPEG at a quality of 1 to 100 (clamped); alpha is dropped.
std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality = 75);
/// Uncompressed 32-bit TGA.
std::vector<uint8_t> EncodeTga(const RgbaImage& image);

} // namespace Vantor
