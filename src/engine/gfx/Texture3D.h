#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

/// A volume of texels sampled by three coordinates: colour lookup tables and other tables of
/// three inputs. Like `Texture2D`, it keeps a CPU copy that `SetPixels` writes and `Apply` sends.
/// RGBA32 texels are 8-bit (sRGB-encoded unless linear); RGBAHalf and RGBAFloat hold floats.
class Texture3D final : public Texture {
public:
    static void Describe(TypeBuilder<Texture3D>& type);

    /// A 1x1x1 white volume.
    Texture3D();
    /// `ArgumentError` for a side outside 1 .. 2048, more than 2^24 texels, or a format other
    /// than RGBA32, RGBAHalf and RGBAFloat.
    Texture3D(int width, int height, int depth, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false, bool linear = false);
    static Ref<Texture3D> Create(int width, int height, int depth, TextureFormat format,
                                 bool mipChain, bool linear);
    /// A cubic lookup table from a picture of its slices side by side: n slices of n x n
    /// texels, n^2 wide and n high, slice z at x from z n. Linear, clamped, bilinear.
    /// `ArgumentError` when the picture is not so shaped or not readable.
    static Ref<Texture3D> FromSlices(const Texture2D* strip);

    int depth() const noexcept { return m_Depth; }
    TextureFormat format() const noexcept { return m_Format; }
    TextureDimension dimension() const noexcept override { return TextureDimension::Tex3D; }
    bool isReadable() const noexcept override { return true; }
    bool isSRGB() const noexcept override;
    int mipmapCount() const noexcept override;

    /// `ArgumentError` for a texel outside the volume.
    Color GetPixel(int x, int y, int z) const;
    void SetPixel(int x, int y, int z, Color color);
    /// Every texel: x fastest, then y (from the bottom), then z.
    std::vector<Color> GetPixels() const;
    /// `ArgumentError` for a wrong count.
    void SetPixels(std::span<const Color> colors);
    void Apply(bool updateMipmaps = true);

protected:
    bool PrepareGpu() override;

private:
    size_t Index(int x, int y, int z) const;
    Color Stored(Color color) const;

    int m_Depth = 1;
    TextureFormat m_Format = TextureFormat::RGBA32;
    bool m_MipChain = false;
    bool m_Linear = false;
    bool m_Dirty = true;
    std::vector<Color> m_Texels;
};

} // namespace Vantor
