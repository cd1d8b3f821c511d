#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace Vantor {

enum class CubemapFace {
    PositiveX = 0,
    NegativeX = 1,
    PositiveY = 2,
    NegativeY = 3,
    PositiveZ = 4,
    NegativeZ = 5,
};

/// Six square faces sampled by direction: skies and reflections. Like `Texture2D`, it keeps a
/// CPU copy of its texels (8-bit RGBA, sRGB unless linear) and sends it on `Apply`.
class Cubemap final : public Texture {
public:
    static void Describe(TypeBuilder<Cubemap>& type);
    Cubemap();
    /// `ArgumentError` for a size outside 1 .. 8192.
    explicit Cubemap(int size, bool mipChain = false, bool linear = false);
    static Ref<Cubemap> Create(int size, bool mipChain, bool linear);

    TextureDimension dimension() const noexcept override { return TextureDimension::Cube; }
    bool isReadable() const noexcept override { return true; }
    bool isSRGB() const noexcept override { return !m_Linear; }
    int mipmapCount() const noexcept override;

    Color GetPixel(CubemapFace face, int x, int y) const;
    void SetPixel(CubemapFace face, int x, int y, Color color);
    std::vector<Color> GetPixels(CubemapFace face) const;
    /// Every texel of a face, rows from the bottom; `ArgumentError` for a wrong count.
    void SetPixels(std::span<const Color> colors, CubemapFace face);
    void Apply(bool updateMipmaps = true);

protected:
    bool PrepareGpu() override;

private:
    size_t Index(CubemapFace face, int x, int y) const;

    bool m_MipChain = false;
    bool m_Linear = false;
    bool m_Dirty = true;
    std::array<std::vector<Color32>, 6> m_Faces;
};

} // namespace Vantor
