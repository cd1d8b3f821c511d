/*
 * Keeps six square faces of 8-bit texels in memory and copies them to an OpenGL cube map when
 * needed. Pixel writes change only the memory copy and mark it dirty; Apply or PrepareGpu then
 * uploads all six faces together. Without a graphics context the texels stay usable and the upload
 * waits for a later PrepareGpu.
 */
#include "engine/gfx/Cubemap.h"

#include "engine/core/Format.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"

namespace Vantor {

Cubemap::Cubemap() : Cubemap(4) {}

// Accepts 1 to 8192 texels a side and throws otherwise, before any face is allocated. Faces start
// opaque white; a size of 4 gives 16 texels in each.
Cubemap::Cubemap(int size, bool mipChain, bool linear) : m_MipChain(mipChain), m_Linear(linear) {
    if (size < 1 || size > 8192) {
        throw ArgumentError(Format("a cube map of {} texels a side is not possible", size));
    }
    SetSize(size, size);
    for (auto& face : m_Faces) {
        face.assign(static_cast<size_t>(size) * size, Color32(255, 255, 255, 255));
    }
}

Ref<Cubemap> Cubemap::Create(int size, bool mipChain, bool linear) {
    return MakeRef<Cubemap>(size, mipChain, linear);
}

// Counts halvings down to one texel: size 4 goes 4, 2, 1 and gives 3 levels. Odd sizes round down,
// so 6 goes 6, 3, 1 and also gives 3.
int Cubemap::mipmapCount() const noexcept {
    if (!m_MipChain) {
        return 1;
    }
    int count = 1;
    for (int size = width(); size > 1; size /= 2) {
        ++count;
    }
    return count;
}

// The offset is within one face, row by row: on a 4-texel cube, x 1 and y 2 give 2 * 4 + 1 = 9.
size_t Cubemap::Index(CubemapFace face, int x, int y) const {
    int f = static_cast<int>(face);
    if (f < 0 || f > 5 || x < 0 || y < 0 || x >= width() || y >= height()) {
        throw ArgumentError(
            Format("({}, {}) of face {} is outside the {}-texel cube map", x, y, f, width()));
    }
    return static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x);
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
    return m_Faces[static_cast<size_t>(face)][Index(face, x, y)];
}

// The colour is narrowed to 8 bits a channel, so reading it back may differ slightly.
void Cubemap::SetPixel(CubemapFace face, int x, int y, Color color) {
    m_Faces[static_cast<size_t>(face)][Index(face, x, y)] = Color32(color);
    m_Dirty = true;
}

std::vector<Color> Cubemap::GetPixels(CubemapFace face) const {
    // Called only for its range check on the face; texel (0, 0) exists at any permitted size.
    Index(face, 0, 0);
    const auto& texels = m_Faces[static_cast<size_t>(face)];
    return std::vector<Color>(texels.begin(), texels.end());
}

void Cubemap::SetPixels(std::span<const Color> colors, CubemapFace face) {
    Index(face, 0, 0);
    auto& texels = m_Faces[static_cast<size_t>(face)];
    // Checked before the first write, so a wrong count leaves the face as it was.
    if (colors.size() != texels.size()) {
        throw ArgumentError(
            Format("{} colours were given for a face of {} texels", colors.size(), texels.size()));
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        texels[i] = Color32(colors[i]);
    }
    m_Dirty = true;
}

void Cubemap::Apply(bool updateMipmaps) {
    (void)updateMipmaps; // The chain is rebuilt with every upload.
    // Set even if no texel changed, which forces an upload now or, without a context, at the next
    // PrepareGpu.
    m_Dirty = true;
    IncrementUpdateCount();
    if (Display::HasContext()) {
        PrepareGpu();
    }
}

bool Cubemap::PrepareGpu() {
    if (!m_Dirty && HasGpu()) {
        return true;
    }
    if (!Display::HasContext()) {
        return false;
    }
    // An existing texture name is reused, so a repeated upload replaces its images instead of
    // creating another texture.
    GLuint gpu = HasGpu() ? m_GpuName : CreateGpu(GL_TEXTURE_CUBE_MAP);
    GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_CUBE_MAP, gpu);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The six face targets are consecutive GL constants, so indices 0 to 5 mean +X, -X, +Y, -Y,
    // +Z, -Z, and m_Faces must keep that order.
    for (GLenum face = 0; face < 6; ++face) {
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0,
                     m_Linear ? GL_RGBA8 : GL_SRGB8_ALPHA8, width(), height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, m_Faces[face].data());
    }
    // Has to follow the loop: GL builds the chain from the base level and needs all six faces
    // defined alike.
    if (m_MipChain) {
        glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    }
    m_HasMips = m_MipChain;
    m_Dirty = false;
    GL::CheckError("uploading a cube map");
    return true;
}

} // namespace Vantor
