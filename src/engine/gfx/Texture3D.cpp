/*
 * Holds a volume of texels as floating-point colours in a CPU vector and uploads it to an OpenGL
 * 3D texture. Writes go through one index function and one rounding step, then mark the copy
 * dirty. The upload happens inside Apply when a graphics context exists; otherwise the dirty flag
 * stays set and a later PrepareGpu does it. FromSlices builds a cubic volume from a flat strip and
 * follows the same path.
 */
#include "engine/gfx/Texture3D.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"

namespace Vantor {

namespace {

constexpr int kMaxSide = 2048;
// This is 256x256x256 texels. The side limit alone would let through 2048 cubed, and at four
// floats a texel this cap holds the CPU copy to 256 MiB.
constexpr size_t kMaxTexels = size_t{1} << 24;

} // namespace

// The delegated constructor fills the volume with clear texels, so the single texel is overwritten
// with white afterwards.
Texture3D::Texture3D() : Texture3D(1, 1, 1) {
    m_Texels.assign(1, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

Texture3D::Texture3D(int width, int height, int depth, TextureFormat format, bool mipChain,
                     bool linear)
    : m_Depth(depth)
    , m_Format(format)
    , m_MipChain(mipChain)
    , m_Linear(linear) {
    // The sides are checked before the product, so no negative value is cast to size_t and the
    // product stays within 2^33. 256x256x256 just passes; 257x256x256 throws.
    if (width < 1 || height < 1 || depth < 1 || width > kMaxSide || height > kMaxSide ||
        depth > kMaxSide ||
        static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(depth) >
            kMaxTexels) {
        throw ArgumentError(
            Format("a 3D texture of {}x{}x{} texels is not possible", width, height, depth));
    }
    if (format != TextureFormat::RGBA32 && format != TextureFormat::RGBAHalf &&
        format != TextureFormat::RGBAFloat) {
        throw ArgumentError(
            Format("3D texture format {} is not supported", static_cast<int>(format)));
    }
    SetSize(width, height);
    m_Texels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) *
                        static_cast<size_t>(depth),
                    Color(0.0f, 0.0f, 0.0f, 0.0f));
}

Ref<Texture3D> Texture3D::Create(int width, int height, int depth, TextureFormat format,
                                 bool mipChain, bool linear) {
    return MakeRef<Texture3D>(width, height, depth, format, mipChain, linear);
}

Ref<Texture3D> Texture3D::FromSlices(const Texture2D* picture) {
    if (!picture) {
        throw ArgumentNullError("FromSlices needs a picture");
    }
    const Texture2D& strip = *picture;
    int n = strip.height();
    // A 1024x32 strip passes because 32 * 32 = 1024, giving a 32-sided cube.
    if (!strip.isReadable() || static_cast<long long>(n) * n != strip.width()) {
        throw ArgumentError(
            Format("a {}x{} picture is not the slices of a cubic lookup table (n^2 x n)",
                   strip.width(), strip.height()));
    }
    auto volume = MakeRef<Texture3D>(n, n, n, TextureFormat::RGBA32, false, true);
    std::vector<Color> texels = strip.GetPixels();
    for (int z = 0; z < n; ++z) {
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // One picture row crosses all slices. With n = 16 the strip is 256 wide, and texel
                // (3, 2, 5) is read from 2 * 256 + 5 * 16 + 3 = 595.
                size_t from = static_cast<size_t>(y) * static_cast<size_t>(strip.width()) +
                              static_cast<size_t>(z) * static_cast<size_t>(n) +
                              static_cast<size_t>(x);
                volume->m_Texels[volume->Index(x, y, z)] = volume->Stored(texels[from]);
            }
        }
    }
    // Repeating would blend the first and last table entries at the borders when sampling
    // bilinearly.
    volume->SetWrapMode(TextureWrapMode::Clamp);
    volume->SetFilterMode(FilterMode::Bilinear);
    volume->name = strip.name;
    volume->Apply(false);
    return volume;
}

bool Texture3D::isSRGB() const noexcept {
    return !m_Linear && m_Format == TextureFormat::RGBA32;
}

int Texture3D::mipmapCount() const noexcept {
    if (!m_MipChain) {
        return 1;
    }
    int count = 1;
    // The longest side decides: 8x4x1 counts 8, 4, 2, 1 and gives 4 levels. Odd sides round down,
    // so 5 gives 5, 2, 1.
    for (int side = std::max({width(), height(), m_Depth}); side > 1; side /= 2) {
        ++count;
    }
    return count;
}

size_t Texture3D::Index(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= width() || y >= height() || z >= m_Depth) {
        throw ArgumentError(Format("({}, {}, {}) is outside the {}x{}x{} texture", x, y, z, width(),
                                   height(), m_Depth));
    }
    // In a 4x3x2 volume, (1, 2, 1) becomes (1 * 3 + 2) * 4 + 1 = 21. This is also the order
    // glTexImage3D reads, so the vector is uploaded without rearranging.
    return (static_cast<size_t>(z) * static_cast<size_t>(height()) + static_cast<size_t>(y)) *
               static_cast<size_t>(width()) +
           static_cast<size_t>(x);
}

Color Texture3D::Stored(Color color) const {
    // Eight-bit texels read back as what they hold.
    return m_Format == TextureFormat::RGBA32 ? Color(Color32(color)) : color;
}

Color Texture3D::GetPixel(int x, int y, int z) const {
    return m_Texels[Index(x, y, z)];
}

void Texture3D::SetPixel(int x, int y, int z, Color color) {
    m_Texels[Index(x, y, z)] = Stored(color);
    m_Dirty = true;
}

std::vector<Color> Texture3D::GetPixels() const {
    return m_Texels;
}

void Texture3D::SetPixels(std::span<const Color> colors) {
    if (colors.size() != m_Texels.size()) {
        throw ArgumentError(Format("{} colours were given for a 3D texture of {} texels",
                                   colors.size(), m_Texels.size()));
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        m_Texels[i] = Stored(colors[i]);
    }
    m_Dirty = true;
}

void Texture3D::Apply(bool updateMipmaps) {
    (void)updateMipmaps; // The chain is rebuilt with every upload.
    // Set even when no texel changed, so that PrepareGpu does not return early and the upload
    // really happens.
    m_Dirty = true;
    IncrementUpdateCount();
    if (Display::HasContext()) {
        PrepareGpu();
    }
}

// Returns true when the GPU copy is current. Without a context it returns false and leaves the
// dirty flag alone, so a later call can still upload.
bool Texture3D::PrepareGpu() {
    if (!m_Dirty && HasGpu()) {
        return true;
    }
    if (!Display::HasContext()) {
        return false;
    }
    // An existing GL name is reused, so uploading again replaces the contents of the same texture
    // object.
    GLuint gpu = HasGpu() ? m_GpuName : CreateGpu(GL_TEXTURE_3D);
    GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_3D, gpu);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_Filterable = true;
    if (m_Format == TextureFormat::RGBA32) {
        std::vector<Color32> bytes(m_Texels.begin(), m_Texels.end());
        glTexImage3D(GL_TEXTURE_3D, 0, isSRGB() ? GL_SRGB8_ALPHA8 : GL_RGBA8, width(), height(),
                     m_Depth, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    } else {
        bool half = m_Format == TextureFormat::RGBAHalf;
        if (!half) {
            // Linear filtering of 32-bit float textures is an extension in OpenGL ES, while half
            // floats can be filtered without it.
            m_Filterable = epoxy_has_gl_extension("GL_OES_texture_float_linear");
        }
        // GL converts the floats to halves itself for RGBA16F. The upload relies on Color being
        // four packed floats.
        glTexImage3D(GL_TEXTURE_3D, 0, half ? GL_RGBA16F : GL_RGBA32F, width(), height(), m_Depth,
                     0, GL_RGBA, GL_FLOAT, m_Texels.data());
    }
    if (m_MipChain) {
        // The smaller levels are computed from level 0, so this has to follow the upload.
        glGenerateMipmap(GL_TEXTURE_3D);
    }
    m_HasMips = m_MipChain;
    m_Dirty = false;
    GL::CheckError("uploading a 3D texture");
    return true;
}

} // namespace Vantor
