#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

/// How a texture's texels are stored. The values are fixed: stored assets use them.
enum class TextureFormat {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    BGRA32 = 14,
    RGBAHalf = 17,
    RFloat = 18,
    RGBAFloat = 20,
    RG16 = 62,
    R8 = 63,
};

/// Bytes per texel of a format; 0 for a value that is not one.
int BytesPerTexel(TextureFormat format) noexcept;

/// A 2D picture. It keeps a CPU copy of its texels, which `GetPixels` reads and `SetPixels`
/// writes; `Apply` sends the copy to the GPU (at once when there is a context, else at first
/// use). Colour textures are sRGB-encoded unless made linear.
class Texture2D : public Texture {
public:
    static void Describe(TypeBuilder<Texture2D>& type);

    /// A 2x2 white texture.
    Texture2D();
    /// `ArgumentError` for a size outside 1 .. 16384 or an unknown format.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true, bool linear = false);
    static Ref<Texture2D> Create(int width, int height, TextureFormat format, bool mipChain,
                                 bool linear);

    TextureFormat format() const noexcept { return m_Format; }
    bool isLinear() const noexcept { return m_Linear; }
    bool isSRGB() const noexcept override;
    int mipmapCount() const noexcept override;
    bool isReadable() const noexcept override { return m_Readable; }

    /// Texel (x, y) of a mip level; coordinates outside follow the wrap mode.
    Color GetPixel(int x, int y, int mipLevel = 0) const;
    /// Bilinear sample at normalised coordinates.
    Color GetPixelBilinear(float u, float v, int mipLevel = 0) const;
    std::vector<Color> GetPixels(int mipLevel = 0) const;
    std::vector<Color> GetPixelBlock(int x, int y, int blockWidth, int blockHeight,
                                     int mipLevel = 0) const;
    std::vector<Color32> GetPixels32(int mipLevel = 0) const;
    /// Level 0 resampled bilinearly to another size, edges clamped.
    std::vector<Color> GetPixelsResized(int toWidth, int toHeight) const;
    void SetPixel(int x, int y, Color color);
    /// Every texel of level 0, row by row from the bottom; `ArgumentError` for a wrong count.
    void SetPixels(std::span<const Color> colors);
    void SetPixelBlock(int x, int y, int blockWidth, int blockHeight,
                       std::span<const Color> colors);
    void SetPixels32(std::span<const Color32> colors);
    /// Sends the CPU copy to the GPU. With `makeNoLongerReadable` the CPU copy is dropped.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    /// New size (and format), contents undefined until set; false when not readable.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    /// Packs the textures into this one, which takes the atlas's size (no wider or taller than
    /// `maxSize`), `padding` pixels apart; the rest is clear. Gives each texture's rectangle
    /// in the atlas in 0 .. 1, in the textures' order. When they do not fit, all are scaled
    /// down by one factor until they do. `ArgumentError` for a missing or unreadable texture,
    /// `InvalidOperationError` when this texture is not readable.
    std::vector<Rect> PackTextures(std::span<const Ref<Texture2D>> textures, int padding,
                                   int maxSize = 2048);

    /// Copies a rectangle of the active render target (or the screen) into the CPU copy at
    /// (destX, destY). Apply afterwards to see it in draws.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    /// Replaces the texture with a PNG, JPEG or TGA picture: RGBA32 (RGB24 for a picture
    /// without alpha), applied. False, with the reason logged, for bytes that are not a picture.
    bool LoadImage(const Bytes& bytes, bool markNonReadable = false);
    Bytes EncodeToPNG() const;
    Bytes EncodeToJPG(int quality = 75) const;
    Bytes EncodeToTGA() const;
    Bytes GetRawTextureData() const;
    /// `ArgumentError` unless the size matches the texture's level 0.
    void LoadRawTextureData(const Bytes& data);

    static Texture2D* whiteTexture();
    static Texture2D* blackTexture();
    static Texture2D* grayTexture();
    static Texture2D* redTexture();
    /// A flat normal map: (0.5, 0.5, 1) in linear values.
    static Texture2D* normalTexture();
    static Texture2D* clearTexture();
    /// One of the built-in textures by the name a shader property gives as its default ("white",
    /// "black", "gray", "grey", "red", "bump", "normal", "clear"); white for anything else.
    static Texture2D* BuiltinTexture(std::string_view name);

protected:
    bool PrepareGpu() override;

private:
    void CheckReadable() const;
    size_t TexelOffset(int x, int y) const;
    Color ReadTexel(const uint8_t* at) const;
    void WriteTexel(uint8_t* at, Color color) const;
    /// Level `mipLevel` on the CPU: level 0 itself, others box-filtered from it.
    std::vector<Color> Level(int mipLevel, int& levelWidth, int& levelHeight) const;
    void Allocate(int width, int height, TextureFormat format, bool mipChain);

    TextureFormat m_Format = TextureFormat::RGBA32;
    bool m_MipChain = true;
    bool m_Linear = false;
    bool m_Readable = true;
    bool m_Dirty = true;
    bool m_UpdateMips = true;
    std::vector<uint8_t> m_Data;
};

} // namespace Vantor
