/*
 * Keeps a picture's texels in CPU memory in their own format and copies them to GL when a draw or
 * Apply asks for it. Reads and writes go through ReadTexel and WriteTexel, which convert between
 * the stored bytes and Color; writes mark the texture dirty, and PrepareGpu sends the whole base
 * level while that mark is set. Apply may drop the CPU copy for good, after which the pixel
 * methods throw. Packing, resizing, loading and encoding pictures are built on these same paths.
 */
#include "engine/gfx/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ShelfLayout.h"

namespace Vantor {

namespace {

// Moves the exponent from a bias of 127 to one of 15 and cuts the mantissa from 23 bits to 10. For
// example 1.0 has the biased exponent 127, which becomes 15, giving 0x3C00. Values too large for a
// half become infinity, and a NaN stays a NaN.
uint16_t FloatToHalf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    uint32_t sign = (bits >> 16) & 0x8000u;
    int32_t exponent = static_cast<int32_t>((bits >> 23) & 0xFF) - 127 + 15;
    uint32_t mantissa = bits & 0x7FFFFFu;
    if (((bits >> 23) & 0xFF) == 0xFF) { // Infinity and NaN.
        return static_cast<uint16_t>(sign | 0x7C00u | (mantissa ? 0x200u : 0u));
    }
    if (exponent >= 31) {
        return static_cast<uint16_t>(sign | 0x7C00u);
    }
    if (exponent <= 0) {
        // Magnitudes under 2^-25 are less than half of the smallest half, 2^-24, so they become a
        // zero that keeps its sign.
        if (exponent < -10) {
            return static_cast<uint16_t>(sign);
        }
        // Subnormal halves have no implied leading one, so it is made explicit and shifted down
        // with the rest. At exponent -10 the shift is 24: the quotient is 0, but the bit below it
        // is the leading one, so the result rounds up to 1, the smallest half.
        mantissa |= 0x800000u;
        uint32_t shift = static_cast<uint32_t>(14 - exponent);
        uint32_t half = mantissa >> shift;
        if ((mantissa >> (shift - 1)) & 1u) {
            ++half;
        }
        return static_cast<uint16_t>(sign | half);
    }
    uint32_t half = sign | (static_cast<uint32_t>(exponent) << 10) | (mantissa >> 13);
    // For 65520 the bits before rounding are 0x7BFF, the largest finite half; adding one gives
    // 0x7C00, which is infinity.
    if (mantissa & 0x1000u) {
        ++half; // Round to nearest; a carry into the exponent is still correct.
    }
    return static_cast<uint16_t>(half);
}

float HalfToFloat(uint16_t half) {
    uint32_t sign = static_cast<uint32_t>(half & 0x8000u) << 16;
    uint32_t exponent = (half >> 10) & 0x1Fu;
    uint32_t mantissa = half & 0x3FFu;
    uint32_t bits;
    if (exponent == 0) {
        if (mantissa == 0) {
            bits = sign;
        } else {
            // A subnormal half is normalised, since a float can hold it as a normal number.
            // Mantissa 0x200 needs one shift, leaving e at 0 and a float exponent of 112, which is
            // 2^-15; mantissa 1 needs ten shifts, leaving e at 9 and giving 2^-24.
            int e = -1;
            do {
                ++e;
                mantissa <<= 1;
            } while ((mantissa & 0x400u) == 0);
            bits = sign | (static_cast<uint32_t>(127 - 15 - e) << 23) | ((mantissa & 0x3FFu) << 13);
        }
    } else if (exponent == 31) {
        bits = sign | 0x7F800000u | (mantissa << 13);
    } else {
        bits = sign | ((exponent + 127 - 15) << 23) | (mantissa << 13);
    }
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(value) * 255.0f));
}

float FromByte(uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

bool IsKnown(TextureFormat format) {
    return BytesPerTexel(format) > 0;
}

bool IsFloat(TextureFormat format) {
    return format == TextureFormat::RGBAHalf || format == TextureFormat::RFloat ||
           format == TextureFormat::RGBAFloat;
}

// Maps any texel coordinate into 0 to size - 1 in the way the wrap mode asks. For a size of 4,
// Repeat takes -1 to 3; Mirror takes -1 to 0 and 4 to 3, then keeps reflecting; MirrorOnce
// reflects the negative side once, so -4 gives 3 and -5 is held at 3. The added period is needed
// because % keeps the sign of a negative value in C++.
int WrapCoordinate(int value, int size, TextureWrapMode mode) {
    if (size <= 0) {
        return 0;
    }
    switch (mode) {
    case TextureWrapMode::Clamp:
        return value < 0 ? 0 : (value >= size ? size - 1 : value);
    case TextureWrapMode::Mirror: {
        int period = size * 2;
        int m = ((value % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
        int m = value < 0 ? -value - 1 : value;
        return m >= size ? size - 1 : m;
    }
    default:
        return ((value % size) + size) % size;
    }
}

// Builds a 4x4 texture of one colour, stored as sRGB colour unless `linear` is set. The 16 texels
// must match the 4x4 size, or SetPixels32 throws. It works without a context, since Apply uploads
// only when there is one.
Ref<Texture2D> MakeSolid(const char* name, Color32 color, bool linear) {
    auto texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false, linear);
    texture->name = name;
    std::vector<Color32> texels(16, color);
    texture->SetPixels32(texels);
    texture->Apply(false, false);
    texture->hideFlags = HideFlags::HideAndDontSave;
    return texture;
}

} // namespace

// The 0 after the switch marks a format value outside the list; IsKnown relies on it, and through
// it Allocate refuses such a format. A new format needs a size here as well as cases in ReadTexel
// and WriteTexel.
int BytesPerTexel(TextureFormat format) noexcept {
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
        return 1;
    case TextureFormat::RG16:
        return 2;
    case TextureFormat::RGB24:
        return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RFloat:
        return 4;
    case TextureFormat::RGBAHalf:
        return 8;
    case TextureFormat::RGBAFloat:
        return 16;
    }
    return 0;
}

Texture2D::Texture2D() : Texture2D(2, 2) {
    std::vector<Color32> white(4, Color32(255, 255, 255, 255));
    SetPixels32(white);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : m_Linear(linear) {
    Allocate(width, height, format, mipChain);
}

Ref<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain,
                                 bool linear) {
    return MakeRef<Texture2D>(width, height, format, mipChain, linear);
}

// Sets size, format and a zeroed CPU buffer, and leaves the upload to PrepareGpu. Both checks come
// before the first change, so a refused size or format leaves the texture as it was. Earlier
// contents are lost even when the size stays the same.
void Texture2D::Allocate(int width, int height, TextureFormat format, bool mipChain) {
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
        throw ArgumentError(Format("a texture of {}x{} texels is not possible", width, height));
    }
    if (!IsKnown(format)) {
        throw ArgumentError(Format("texture format {} is not supported", static_cast<int>(format)));
    }
    SetSize(width, height);
    m_Format = format;
    m_MipChain = mipChain;
    m_Readable = true;
    m_Data.assign(static_cast<size_t>(width) * static_cast<size_t>(height) *
                      static_cast<size_t>(BytesPerTexel(format)),
                  0);
    m_Dirty = true;
    m_UpdateMips = true;
}

// Only the 8-bit colour formats count as sRGB. One- and two-channel, half and float formats are
// taken as linear whatever m_Linear says.
bool Texture2D::isSRGB() const noexcept {
    return !m_Linear && (m_Format == TextureFormat::RGB24 || m_Format == TextureFormat::RGBA32 ||
                         m_Format == TextureFormat::ARGB32 || m_Format == TextureFormat::BGRA32);
}

// Counts halvings of the longer side down to 1, rounding down: 256x64 has 9 levels, and 5x3 has 3,
// with longer sides of 5, 2 and 1.
int Texture2D::mipmapCount() const noexcept {
    if (!m_MipChain) {
        return 1;
    }
    int size = std::max(width(), height());
    int count = 1;
    while (size > 1) {
        size /= 2;
        ++count;
    }
    return count;
}

void Texture2D::CheckReadable() const {
    if (!m_Readable) {
        throw InvalidOperationError(
            Format("texture \"{}\" is not readable: its CPU copy was dropped", name));
    }
}

// Rows are packed without padding, so row y starts y * width texels in. The caller must pass
// coordinates inside the texture, since nothing is checked here.
size_t Texture2D::TexelOffset(int x, int y) const {
    return (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) *
           static_cast<size_t>(BytesPerTexel(m_Format));
}

// Channels that a format lacks read as 0 and a missing alpha as 1, except that Alpha8 reads as
// white with the stored alpha. The wider formats are copied out with memcpy because a byte buffer
// promises no alignment or type for a direct read.
Color Texture2D::ReadTexel(const uint8_t* at) const {
    switch (m_Format) {
    case TextureFormat::Alpha8:
        return {1.0f, 1.0f, 1.0f, FromByte(at[0])};
    case TextureFormat::R8:
        return {FromByte(at[0]), 0.0f, 0.0f, 1.0f};
    case TextureFormat::RG16:
        return {FromByte(at[0]), FromByte(at[1]), 0.0f, 1.0f};
    case TextureFormat::RGB24:
        return {FromByte(at[0]), FromByte(at[1]), FromByte(at[2]), 1.0f};
    case TextureFormat::RGBA32:
        return {FromByte(at[0]), FromByte(at[1]), FromByte(at[2]), FromByte(at[3])};
    case TextureFormat::ARGB32:
        return {FromByte(at[1]), FromByte(at[2]), FromByte(at[3]), FromByte(at[0])};
    case TextureFormat::BGRA32:
        return {FromByte(at[2]), FromByte(at[1]), FromByte(at[0]), FromByte(at[3])};
    case TextureFormat::RGBAHalf: {
        uint16_t h[4];
        std::memcpy(h, at, 8);
        return {HalfToFloat(h[0]), HalfToFloat(h[1]), HalfToFloat(h[2]), HalfToFloat(h[3])};
    }
    case TextureFormat::RFloat: {
        float r;
        std::memcpy(&r, at, 4);
        return {r, 0.0f, 0.0f, 1.0f};
    }
    case TextureFormat::RGBAFloat: {
        float f[4];
        std::memcpy(f, at, 16);
        return {f[0], f[1], f[2], f[3]};
    }
    }
    return {};
}

// The inverse of ReadTexel, with the same byte order per format. Byte formats clamp to 0..1 and
// round, so 2.0 is stored as 255, while the float formats keep values outside that range. Channels
// the format lacks are dropped.
void Texture2D::WriteTexel(uint8_t* at, Color c) const {
    switch (m_Format) {
    case TextureFormat::Alpha8:
        at[0] = ToByte(c.a);
        break;
    case TextureFormat::R8:
        at[0] = ToByte(c.r);
        break;
    case TextureFormat::RG16:
        at[0] = ToByte(c.r);
        at[1] = ToByte(c.g);
        break;
    case TextureFormat::RGB24:
        at[0] = ToByte(c.r);
        at[1] = ToByte(c.g);
        at[2] = ToByte(c.b);
        break;
    case TextureFormat::RGBA32:
        at[0] = ToByte(c.r);
        at[1] = ToByte(c.g);
        at[2] = ToByte(c.b);
        at[3] = ToByte(c.a);
        break;
    case TextureFormat::ARGB32:
        at[0] = ToByte(c.a);
        at[1] = ToByte(c.r);
        at[2] = ToByte(c.g);
        at[3] = ToByte(c.b);
        break;
    case TextureFormat::BGRA32:
        at[0] = ToByte(c.b);
        at[1] = ToByte(c.g);
        at[2] = ToByte(c.r);
        at[3] = ToByte(c.a);
        break;
    case TextureFormat::RGBAHalf: {
        uint16_t h[4] = {FloatToHalf(c.r), FloatToHalf(c.g), FloatToHalf(c.b), FloatToHalf(c.a)};
        std::memcpy(at, h, 8);
        break;
    }
    case TextureFormat::RFloat:
        std::memcpy(at, &c.r, 4);
        break;
    case TextureFormat::RGBAFloat: {
        float f[4] = {c.r, c.g, c.b, c.a};
        std::memcpy(at, f, 16);
        break;
    }
    }
}

// Builds a mip level from the CPU copy by halving the base level `mipLevel` times; nothing is
// cached or read back from the GPU. Each call decodes the whole base level, so reading one texel
// of a higher level costs as much as reading all of it. The level's size comes back through the
// two references.
std::vector<Color> Texture2D::Level(int mipLevel, int& levelWidth, int& levelHeight) const {
    CheckReadable();
    if (mipLevel < 0 || mipLevel >= mipmapCount()) {
        throw ArgumentError(
            Format("mip level {} is out of range (the texture has {})", mipLevel, mipmapCount()));
    }
    levelWidth = width();
    levelHeight = height();
    std::vector<Color> level(static_cast<size_t>(levelWidth) * levelHeight);
    size_t stride = static_cast<size_t>(BytesPerTexel(m_Format));
    for (size_t i = 0; i < level.size(); ++i) {
        level[i] = ReadTexel(m_Data.data() + i * stride);
    }
    for (int step = 0; step < mipLevel; ++step) {
        int w = std::max(1, levelWidth / 2);
        int h = std::max(1, levelHeight / 2);
        std::vector<Color> smaller(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Color sum;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // Clamping matters once a side has shrunk to 1: halving 4x1 gives 2x1, and
                        // both values of dy read row 0. The sum still has four terms, so the
                        // factor of 0.25 stays right.
                        int sx = std::min(x * 2 + dx, levelWidth - 1);
                        int sy = std::min(y * 2 + dy, levelHeight - 1);
                        sum += level[static_cast<size_t>(sy) * levelWidth + sx];
                    }
                }
                smaller[static_cast<size_t>(y) * w + x] = sum * 0.25f;
            }
        }
        level.swap(smaller);
        levelWidth = w;
        levelHeight = h;
    }
    return level;
}

// Coordinates outside the texture wrap by the texture's own wrap modes, at the size of the chosen
// level. Level 0 is read straight from the buffer; a higher one goes through Level, which also
// checks the range.
Color Texture2D::GetPixel(int x, int y, int mipLevel) const {
    CheckReadable();
    if (mipLevel == 0) {
        int wx = WrapCoordinate(x, width(), wrapModeU());
        int wy = WrapCoordinate(y, height(), wrapModeV());
        return ReadTexel(m_Data.data() + TexelOffset(wx, wy));
    }
    int w = 0;
    int h = 0;
    std::vector<Color> level = Level(mipLevel, w, h);
    return level[static_cast<size_t>(WrapCoordinate(y, h, wrapModeV())) * w +
                 WrapCoordinate(x, w, wrapModeU())];
}

Color Texture2D::GetPixelBilinear(float u, float v, int mipLevel) const {
    CheckReadable();
    if (mipLevel < 0 || mipLevel >= mipmapCount()) {
        throw ArgumentError(
            Format("mip level {} is out of range (the texture has {})", mipLevel, mipmapCount()));
    }
    // Shifting right with a minimum of 1 gives the same sizes as the repeated halving in Level.
    int w = std::max(1, width() >> mipLevel);
    int h = std::max(1, height() >> mipLevel);
    // Texel centres lie at half positions, so half a texel is taken off before finding the
    // neighbours. With w = 4 and u = 0.5, fx is 1.5, so columns 1 and 2 are mixed equally. With u
    // = 0, fx is -0.5 and x0 is -1, which GetPixel wraps to column 3 under Repeat or 0 under
    // Clamp.
    float fx = u * static_cast<float>(w) - 0.5f;
    float fy = v * static_cast<float>(h) - 0.5f;
    int x0 = Mathf::FloorToInt(fx);
    int y0 = Mathf::FloorToInt(fy);
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color a = Color::LerpUnclamped(GetPixel(x0, y0, mipLevel), GetPixel(x0 + 1, y0, mipLevel), tx);
    Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1, mipLevel),
                                   GetPixel(x0 + 1, y0 + 1, mipLevel), tx);
    return Color::LerpUnclamped(a, b, ty);
}

std::vector<Color> Texture2D::GetPixels(int mipLevel) const {
    int w = 0;
    int h = 0;
    return Level(mipLevel, w, h);
}

std::vector<Color> Texture2D::GetPixelBlock(int x, int y, int blockWidth, int blockHeight,
                                            int mipLevel) const {
    int w = 0;
    int h = 0;
    std::vector<Color> level = Level(mipLevel, w, h);
    // Unlike GetPixel, a block does not wrap; it must lie wholly inside the chosen level, whose
    // size is known only after Level has run. A block with a zero side passes and gives an empty
    // result.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > w ||
        y + blockHeight > h) {
        throw ArgumentError(Format("the block ({}, {}, {}x{}) is outside the {}x{} texture", x, y,
                                   blockWidth, blockHeight, w, h));
    }
    std::vector<Color> block;
    block.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int row = 0; row < blockHeight; ++row) {
        for (int column = 0; column < blockWidth; ++column) {
            block.push_back(level[static_cast<size_t>(y + row) * w + x + column]);
        }
    }
    return block;
}

std::vector<Color32> Texture2D::GetPixels32(int mipLevel) const {
    std::vector<Color> colors = GetPixels(mipLevel);
    std::vector<Color32> result;
    result.reserve(colors.size());
    for (Color c : colors) {
        result.emplace_back(c);
    }
    return result;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    CheckReadable();
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return; // Outside the texture: nothing to write, as drawing off the edge does.
    }
    WriteTexel(m_Data.data() + TexelOffset(x, y), color);
    // Marks the CPU copy as newer than the GPU one. The next bind uploads it even if Apply is not
    // called, but the update count moves only in Apply.
    m_Dirty = true;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixelBlock(0, 0, width(), height(), colors);
}

void Texture2D::SetPixelBlock(int x, int y, int blockWidth, int blockHeight,
                              std::span<const Color> colors) {
    CheckReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() ||
        y + blockHeight > height()) {
        throw ArgumentError(Format("the block ({}, {}, {}x{}) is outside the {}x{} texture", x, y,
                                   blockWidth, blockHeight, width(), height()));
    }
    // Checked before the first write, so that a wrong count leaves the texels untouched and the
    // loop cannot read past the end of `colors`.
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        throw ArgumentError(Format("{} colours were given for a block of {}x{} texels",
                                   colors.size(), blockWidth, blockHeight));
    }
    size_t i = 0;
    for (int row = 0; row < blockHeight; ++row) {
        for (int column = 0; column < blockWidth; ++column) {
            WriteTexel(m_Data.data() + TexelOffset(x + column, y + row), colors[i++]);
        }
    }
    m_Dirty = true;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    CheckReadable();
    size_t count = static_cast<size_t>(width()) * static_cast<size_t>(height());
    if (colors.size() != count) {
        throw ArgumentError(Format("{} colours were given for a texture of {}x{} texels",
                                   colors.size(), width(), height()));
    }
    // Color32 has the same byte order as RGBA32, so the texels are copied whole. Other formats are
    // converted one texel at a time, with the same scale or order changes as SetPixel.
    if (m_Format == TextureFormat::RGBA32) {
        std::memcpy(m_Data.data(), colors.data(), count * 4);
    } else {
        size_t stride = static_cast<size_t>(BytesPerTexel(m_Format));
        for (size_t i = 0; i < count; ++i) {
            WriteTexel(m_Data.data() + i * stride, Color(colors[i]));
        }
    }
    m_Dirty = true;
}

// Publishes CPU changes: it marks the texels for upload, counts the update, and uploads at once if
// a context exists. Without a context the upload waits for the first use. Once a call has made the
// texture unreadable, a further Apply throws.
void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    CheckReadable();
    m_Dirty = true;
    // Without a GPU copy there are no older levels to keep, so mipmaps are made whatever the
    // caller asked. The choice stays in m_UpdateMips and holds for later uploads until something
    // sets it again.
    m_UpdateMips = updateMipmaps || !HasGpu();
    IncrementUpdateCount();
    if (Display::HasContext()) {
        PrepareGpu();
    }
    if (makeNoLongerReadable) {
        // Dropping the CPU copy needs a GPU copy to take its place, so here a context is made if
        // there is none yet.
        if (!HasGpu() && Display::EnsureContext()) {
            PrepareGpu();
        }
        m_Readable = false;
        // The buffer is freed only once the GPU holds the texels. If no context could be made, the
        // texture still becomes unreadable, but the bytes stay so that PrepareGpu can upload them
        // later. Swapping with an empty vector gives back the memory, which clear() need not do.
        if (HasGpu()) {
            std::vector<uint8_t>().swap(m_Data);
        }
    }
}

bool Texture2D::PrepareGpu() {
    if (!m_Dirty && HasGpu()) {
        return true;
    }
    if (!Display::HasContext()) {
        return false;
    }
    if (m_Data.empty()) {
        return HasGpu(); // Not readable: the GPU copy is all there is.
    }
    // Sent again without mipmaps, the texels go into new storage rather than over the old: the
    // rasteriser may still be drawing the last frame from it, and writing over it would wait for
    // that frame. A mipmapped texture keeps its storage, and with it the levels not made again.
    bool fresh = !HasGpu() || !(m_MipChain && !IsFloat(m_Format));
    GLuint gpu = fresh ? CreateGpu(GL_TEXTURE_2D) : m_GpuName;
    GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_2D, gpu);
    // Rows are packed tightly, but GL expects each to start on a multiple of 4 bytes by default.
    // An RG16 row 3 texels wide has 6 bytes, and GL would step 8, skewing the picture and reading
    // past the buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    size_t count = static_cast<size_t>(width()) * static_cast<size_t>(height());
    const void* pixels = m_Data.data();
    std::vector<uint8_t> rgba;
    GLint internal = GL_RGBA8;
    GLenum layout = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
    m_Filterable = true;
    switch (m_Format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8: {
        internal = GL_R8;
        layout = GL_RED;
        if (m_Format == TextureFormat::Alpha8) {
            // Alpha8 is stored in the red channel; the swizzle makes a shader read white with that
            // value as alpha, which matches ReadTexel.
            GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        }
        break;
    }
    case TextureFormat::RG16:
        internal = GL_RG8;
        layout = GL_RG;
        break;
    case TextureFormat::RGBAHalf:
        internal = GL_RGBA16F;
        type = GL_HALF_FLOAT;
        break;
    case TextureFormat::RFloat:
        internal = GL_R32F;
        layout = GL_RED;
        type = GL_FLOAT;
        // ES samples 32-bit float textures with linear filtering only where this extension exists.
        // Otherwise m_Filterable makes ApplySampler choose nearest, since a linear filter would
        // leave the texture incomplete.
        m_Filterable = epoxy_has_gl_extension("GL_OES_texture_float_linear");
        break;
    case TextureFormat::RGBAFloat:
        internal = GL_RGBA32F;
        type = GL_FLOAT;
        m_Filterable = epoxy_has_gl_extension("GL_OES_texture_float_linear");
        break;
    default: {
        internal = isSRGB() ? GL_SRGB8_ALPHA8 : GL_RGBA8;
        // RGB24, ARGB32 and BGRA32 are expanded or reordered to RGBA, so that one layout serves
        // them all and the sRGB storage, which has four channels, fits. RGBA32 is sent straight
        // from m_Data. The temporary buffer must outlive glTexImage2D, so it is declared outside
        // the switch.
        if (m_Format != TextureFormat::RGBA32) {
            rgba.resize(count * 4);
            size_t stride = static_cast<size_t>(BytesPerTexel(m_Format));
            for (size_t i = 0; i < count; ++i) {
                Color32 c(ReadTexel(m_Data.data() + i * stride));
                std::memcpy(&rgba[i * 4], &c, 4);
            }
            pixels = rgba.data();
        }
        break;
    }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width(), height(), 0, layout, type, pixels);
    bool mipmappable = m_MipChain && !IsFloat(m_Format);
    // New storage has no lower levels, so they are made even if the caller declined. On kept
    // storage with m_UpdateMips off, only the base level changes and the lower ones still show the
    // earlier contents. Half and float formats get no mipmaps here, whatever m_MipChain says.
    if (mipmappable && (m_UpdateMips || fresh)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_HasMips = mipmappable;
    m_Dirty = false;
    GL::CheckError("uploading a texture");
    return true;
}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, m_Format, m_MipChain);
}

// Returns false for an unreadable texture, but throws, through Allocate, for an impossible size or
// unknown format. On success the texels are all zero and the caller has to fill them.
bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    if (!m_Readable) {
        return false;
    }
    Allocate(width, height, format, mipChain);
    return true;
}

namespace {

/// `texels` (`width` x `height`) resampled bilinearly to `toWidth` x `toHeight`, edges clamped.
std::vector<Color> Resample(const std::vector<Color>& texels, int width, int height, int toWidth,
                            int toHeight) {
    std::vector<Color> out(static_cast<size_t>(toWidth) * toHeight);
    // Clamping at the edges, whatever the texture's wrap modes, keeps the opposite side of the
    // picture from bleeding in.
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return texels[static_cast<size_t>(y) * width + x];
    };
    for (int y = 0; y < toHeight; ++y) {
        // Maps the centre of an output texel to the source. Going from 2 rows to 4, row 0 lands at
        // -0.25, so both neighbours clamp to source row 0; row 1 lands at 0.25 and takes three
        // quarters of row 0 and one quarter of row 1.
        float fy = (static_cast<float>(y) + 0.5f) * static_cast<float>(height) /
                       static_cast<float>(toHeight) -
                   0.5f;
        int y0 = Mathf::FloorToInt(fy);
        float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < toWidth; ++x) {
            float fx = (static_cast<float>(x) + 0.5f) * static_cast<float>(width) /
                           static_cast<float>(toWidth) -
                       0.5f;
            int x0 = Mathf::FloorToInt(fx);
            float tx = fx - static_cast<float>(x0);
            Color a = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
            Color b = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
            out[static_cast<size_t>(y) * toWidth + x] = Color::LerpUnclamped(a, b, ty);
        }
    }
    return out;
}

} // namespace

// Returns a resized copy of the base level and leaves the texture unchanged. A texture already of
// the requested size skips the resampling, so its values come back exactly.
std::vector<Color> Texture2D::GetPixelsResized(int toWidth, int toHeight) const {
    if (toWidth < 1 || toHeight < 1 || toWidth > 16384 || toHeight > 16384) {
        throw ArgumentError(
            Format("cannot resample \"{}\" to {}x{} texels", name, toWidth, toHeight));
    }
    std::vector<Color> texels = GetPixels();
    if (toWidth == width() && toHeight == height()) {
        return texels;
    }
    return Resample(texels, width(), height(), toWidth, toHeight);
}

// Replaces this texture's contents with an atlas of the given ones, scaled down together if
// needed, and returns where each landed as fractions of the atlas, in input order. Each input must
// be readable, because its texels are taken from the CPU copy. The inputs and the layout are
// checked before anything here is replaced.
std::vector<Rect> Texture2D::PackTextures(std::span<const Ref<Texture2D>> textures, int padding,
                                          int maxSize) {
    CheckReadable();
    padding = std::max(padding, 0);
    maxSize = std::clamp(maxSize, 1, 16384);
    std::vector<Vector2Int> sizes;
    double area = 0.0;
    int largest = 1;
    for (size_t i = 0; i < textures.size(); ++i) {
        const Ref<Texture2D>& texture = textures[i];
        if (!texture || !texture->isReadable()) {
            throw ArgumentError(
                Format("PackTextures into \"{}\": texture {} is missing or unreadable", name, i));
        }
        sizes.emplace_back(texture->width(), texture->height());
        area += static_cast<double>(texture->width() + padding) * (texture->height() + padding);
        largest = std::max({largest, texture->width(), texture->height()});
    }
    // A first guess from the area, then smaller steps until the shelves fit.
    double usable = std::max(1, maxSize - 2 * padding);
    // Never scales up. The largest side must fit, and so must the total area taken as a square:
    // four 1024x1024 textures in 1024 with no padding have an area whose root is 2048, so the
    // first try is 0.5, or 512 texels a side.
    double scale = std::min({1.0, usable / largest, area > 0.0 ? usable / std::sqrt(area) : 1.0});
    std::vector<Vector2Int> scaled(sizes.size());
    ShelfLayout layout;
    for (int attempt = 0;; ++attempt) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            // Scaled from the original sizes on each try, so rounding does not build up. A side
            // never falls below one texel, however small the scale.
            scaled[i] = Vector2Int(std::max(1, Mathf::FloatToInt(std::floor(sizes[i].x * scale))),
                                   std::max(1, Mathf::FloatToInt(std::floor(sizes[i].y * scale))));
        }
        layout = LayOutShelves(scaled, padding, maxSize);
        if (layout.fits && layout.width <= maxSize && layout.height <= maxSize) {
            break;
        }
        // By this point the scale has shrunk to about 0.00003 of the first guess, which takes even
        // a side of 16384 to the minimum of one texel. Further tries would change nothing, so the
        // call gives up.
        if (attempt > 200) {
            throw ArgumentError(Format("PackTextures into \"{}\": {} textures do not fit in {} "
                                       "pixels with {} pixels of padding",
                                       name, textures.size(), maxSize, padding));
        }
        scale *= 0.95;
    }
    Allocate(layout.width, layout.height, m_Format, m_MipChain);
    // Allocating leaves every texel clear.
    std::vector<Rect> rects;
    rects.reserve(textures.size());
    for (size_t i = 0; i < textures.size(); ++i) {
        // The layout was given the sizes in input order, and place i is taken to belong to texture
        // i. Its size is the scaled one, so a difference from the original means that texture
        // needs resampling.
        const RectInt& place = layout.places[i];
        std::vector<Color> texels = textures[i]->GetPixels();
        if (place.width != sizes[i].x || place.height != sizes[i].y) {
            texels = Resample(texels, sizes[i].x, sizes[i].y, place.width, place.height);
        }
        SetPixelBlock(place.x, place.y, place.width, place.height, texels);
        // Divided by the size of the finished atlas, which may be smaller than maxSize. A
        // 256-texel picture at x = 256 in an atlas 512 wide gets x = 0.5 and width 0.5.
        rects.emplace_back(static_cast<float>(place.x) / static_cast<float>(layout.width),
                           static_cast<float>(place.y) / static_cast<float>(layout.height),
                           static_cast<float>(place.width) / static_cast<float>(layout.width),
                           static_cast<float>(place.height) / static_cast<float>(layout.height));
    }
    Apply(true, false);
    return rects;
}

// Copies pixels of the active render target into the CPU copy. The rectangle is rounded down to
// whole pixels, and one with no whole pixel left is ignored. The target block must lie inside the
// texture, and this is checked before a context is asked for.
void Texture2D::ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps) {
    CheckReadable();
    int x = Mathf::FloorToInt(source.x);
    int y = Mathf::FloorToInt(source.y);
    int w = Mathf::FloorToInt(source.width);
    int h = Mathf::FloorToInt(source.height);
    if (w <= 0 || h <= 0) {
        return;
    }
    if (destX < 0 || destY < 0 || destX + w > width() || destY + h > height()) {
        throw ArgumentError(Format("reading {}x{} pixels to ({}, {}) goes outside the {}x{} "
                                   "texture",
                                   w, h, destX, destY, width(), height()));
    }
    if (!Display::EnsureContext()) {
        throw InvalidOperationError(Format("there is no drawing context to read pixels from: {}",
                                           Display::FailureReason()));
    }
    std::vector<Color> colors = RenderTexture::ReadActivePixels(x, y, w, h);
    SetPixelBlock(destX, destY, w, h, colors);
    // SetPixelBlock has marked the texels dirty, so the next bind uploads them with this mipmap
    // choice. A call to Apply in between replaces the choice with its own.
    m_UpdateMips = recalculateMipMaps;
}

// Replaces size, format and texels with a decoded picture and uploads it with new mipmaps; the mip
// chain setting is kept. An unreadable texture or bytes that cannot be decoded give a log entry
// and false, with the old contents untouched, because decoding finishes before Allocate runs.
bool Texture2D::LoadImage(const Bytes& bytes, bool markNonReadable) {
    if (!m_Readable) {
        Log::Error(
            Format("texture \"{}\" is not readable: a picture cannot be loaded into it", name));
        return false;
    }
    RgbaImage image;
    try {
        image = DecodeImage(bytes.data);
    } catch (const Error& error) {
        Log::Warning(Format("texture \"{}\": {}", name, error.Message()));
        return false;
    }
    Allocate(image.width, image.height,
             image.hadAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, m_MipChain);
    if (m_Format == TextureFormat::RGBA32) {
        // The decoded pixels are already four bytes each in RGBA order, so the buffer is taken
        // over without a copy. For RGB24 the loop below copies three bytes of every four and
        // leaves out the alpha.
        m_Data = std::move(image.pixels);
    } else {
        for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i) {
            std::memcpy(&m_Data[i * 3], &image.pixels[i * 4], 3);
        }
    }
    Apply(true, markNonReadable);
    return true;
}

namespace {

// Gathers the base level as tightly packed RGBA bytes for the encoders, whatever the texture's
// format. GetPixels32 throws for an unreadable texture, and so the encode methods do too.
RgbaImage ToImage(const Texture2D& texture) {
    RgbaImage image;
    image.width = texture.width();
    image.height = texture.height();
    std::vector<Color32> texels = texture.GetPixels32();
    image.pixels.resize(texels.size() * 4);
    std::memcpy(image.pixels.data(), texels.data(), image.pixels.size());
    return image;
}

} // namespace

Bytes Texture2D::EncodeToPNG() const {
    // Formats without an alpha channel read back with alpha 1, so the file can leave that channel
    // out.
    bool alpha = m_Format != TextureFormat::RGB24 && m_Format != TextureFormat::R8 &&
                 m_Format != TextureFormat::RG16 && m_Format != TextureFormat::RFloat;
    return Bytes{EncodePng(ToImage(*this), alpha)};
}

Bytes Texture2D::EncodeToJPG(int quality) const {
    return Bytes{EncodeJpeg(ToImage(*this), quality)};
}

Bytes Texture2D::EncodeToTGA() const {
    return Bytes{EncodeTga(ToImage(*this))};
}

// Gives the base level's bytes in the texture's own format, without a header or row padding: 2x2
// texels of RGB24 are 12 bytes. LoadRawTextureData takes the same layout.
Bytes Texture2D::GetRawTextureData() const {
    CheckReadable();
    return Bytes{m_Data};
}

void Texture2D::LoadRawTextureData(const Bytes& data) {
    CheckReadable();
    // The bytes say nothing of their size or format, so the count is the one thing that can be
    // checked. Data from another format of equal texel size passes and is read in this texture's
    // format.
    if (data.data.size() != m_Data.size()) {
        throw ArgumentError(Format("{} bytes were given for a texture of {} bytes",
                                   data.data.size(), m_Data.size()));
    }
    m_Data = data.data;
    m_Dirty = true;
}

Texture2D* Texture2D::whiteTexture() {
    // Kept for the life of the process: drawing may need them during teardown.
    static Texture2D* texture = MakeSolid("white", {255, 255, 255, 255}, false).Detach();
    return texture;
}

Texture2D* Texture2D::blackTexture() {
    // Kept for the life of the process: drawing may need them during teardown.
    static Texture2D* texture = MakeSolid("black", {0, 0, 0, 255}, false).Detach();
    return texture;
}

// Stored as an sRGB colour, so the byte 128 is decoded to about 0.216 in linear light when
// sampled, not 0.5.
Texture2D* Texture2D::grayTexture() {
    // Kept for the life of the process: drawing may need them during teardown.
    static Texture2D* texture = MakeSolid("gray", {128, 128, 128, 255}, false).Detach();
    return texture;
}

Texture2D* Texture2D::redTexture() {
    // Kept for the life of the process: drawing may need them during teardown.
    static Texture2D* texture = MakeSolid("red", {255, 0, 0, 255}, false).Detach();
    return texture;
}

// A flat normal map: each byte maps from 0..1 to -1..1, so (128, 128, 255) means nearly (0, 0, 1),
// straight out of the surface. It is made linear because sRGB decoding would bend the 128s to
// about 0.216 and tilt the normal.
Texture2D* Texture2D::normalTexture() {
    // Kept for the life of the process: drawing may need them during teardown.
    static Texture2D* texture = MakeSolid("bump", {128, 128, 255, 255}, true).Detach();
    return texture;
}

Texture2D* Texture2D::clearTexture() {
    // Kept for the life of the process: drawing may need them during teardown.
    static Texture2D* texture = MakeSolid("clear", {0, 0, 0, 0}, false).Detach();
    return texture;
}

// Names are matched exactly, including case, and one that is not known gives white, so the result
// is never null.
Texture2D* Texture2D::BuiltinTexture(std::string_view name) {
    if (name == "black") {
        return blackTexture();
    }
    if (name == "gray" || name == "grey") {
        return grayTexture();
    }
    if (name == "red") {
        return redTexture();
    }
    if (name == "bump" || name == "normal") {
        return normalTexture();
    }
    if (name == "clear") {
        return clearTexture();
    }
    return whiteTexture();
}

} // namespace Vantor
