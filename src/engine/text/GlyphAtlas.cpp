#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace Vantor {

namespace {

constexpr int kPadding = 1;
constexpr int kSolidSize = 4;

} // namespace

GlyphAtlas::GlyphAtlas() {
    Restart();
}

int GlyphAtlas::Find(uint64_t key) const {
    auto found = m_ByKey.find(key);
    return found == m_ByKey.end() ? -1 : found->second;
}

int GlyphAtlas::Add(uint64_t key, int width, int height, int left, int top,
                    std::span<const uint8_t> rgbaTopDown) {
    // What would not fit even an empty atlas of the largest size is refused at once.
    if (width + kPadding > kMaxSize || height + kPadding > kMaxSize - kSolidSize - kPadding) {
        return -1;
    }
    Font::AtlasGlyph glyph;
    glyph.width = width;
    glyph.height = height;
    glyph.left = left;
    glyph.top = top;
    if (width > 0 && height > 0) {
        bool restarted = false;
        while (!Reserve(width, height, glyph.x, glyph.y)) {
            if (m_Width < kMaxSize || m_Height < kMaxSize) {
                Grow();
            } else if (restarted) {
                return -1;
            } else {
                // Full at the largest size: start over; the caller lays its text out again.
                Restart();
                ++m_Version;
                ++m_Clears;
                restarted = true;
            }
        }
        for (int row = 0; row < height; ++row) {
            // Bitmaps come top row first; the texture keeps its bottom row first.
            const uint8_t* from = rgbaTopDown.data() + static_cast<size_t>(row) * width * 4;
            int textureRow = glyph.y + height - 1 - row;
            uint8_t* to =
                m_Pixels.data.data() + (static_cast<size_t>(textureRow) * m_Width + glyph.x) * 4;
            std::memcpy(to, from, static_cast<size_t>(width) * 4);
        }
        m_Dirty = true;
    }
    int slot = static_cast<int>(m_Slots.size());
    m_Slots.push_back(glyph);
    m_ByKey.emplace(key, slot);
    return slot;
}

void GlyphAtlas::Clear() {
    Restart();
    ++m_Version;
    ++m_Clears;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    int w = width + kPadding;
    int h = height + kPadding;
    for (Shelf& shelf : m_Shelves) {
        // A shelf takes glyphs up to its own height, and not much shorter ones, so that it
        // wastes little.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.used + w <= m_Width) {
            x = shelf.used;
            y = shelf.y;
            shelf.used += w;
            return true;
        }
    }
    if (m_NextShelfY + h > m_Height || w > m_Width) {
        return false;
    }
    m_Shelves.push_back({m_NextShelfY, h, w});
    x = 0;
    y = m_NextShelfY;
    m_NextShelfY += h;
    return true;
}

void GlyphAtlas::Grow() {
    int newWidth = std::min(m_Width * 2, kMaxSize);
    int newHeight = std::min(m_Height * 2, kMaxSize);
    std::vector<uint8_t> pixels(static_cast<size_t>(newWidth) * newHeight * 4, 0);
    for (int row = 0; row < m_Height; ++row) {
        std::memcpy(pixels.data() + static_cast<size_t>(row) * newWidth * 4,
                    m_Pixels.data.data() + static_cast<size_t>(row) * m_Width * 4,
                    static_cast<size_t>(m_Width) * 4);
    }
    m_Pixels.data = std::move(pixels);
    m_Width = newWidth;
    m_Height = newHeight;
    m_Dirty = true;
    ++m_Version;
}

void GlyphAtlas::Restart() {
    m_Pixels.data.assign(static_cast<size_t>(m_Width) * m_Height * 4, 0);
    m_Shelves.clear();
    m_Slots.clear();
    m_ByKey.clear();
    // The solid block in the first corner, for quads that draw no glyph.
    for (int row = 0; row < kSolidSize; ++row) {
        std::memset(m_Pixels.data.data() + static_cast<size_t>(row) * m_Width * 4, 255,
                    static_cast<size_t>(kSolidSize) * 4);
    }
    m_Shelves.push_back({0, kSolidSize + kPadding, kSolidSize + kPadding});
    m_NextShelfY = kSolidSize + kPadding;
    m_Dirty = true;
}

Texture2D* GlyphAtlas::texture() {
    if (!m_Texture) {
        m_Texture = Texture2D::Create(m_Width, m_Height, TextureFormat::RGBA32, false, true);
        m_Texture->name = "Font Texture";
        m_Texture->SetWrapMode(TextureWrapMode::Clamp);
        m_Dirty = true;
    }
    if (m_Dirty) {
        Flush();
    }
    return m_Texture.Get();
}

bool GlyphAtlas::Flush() {
    if (m_Texture && m_Dirty) {
        if (m_Texture->width() != m_Width || m_Texture->height() != m_Height) {
            m_Texture->Reinitialize(m_Width, m_Height);
        }
        // Every glyph added sends the atlas again: from its own pixels, without a copy between.
        m_Texture->LoadRawTextureData(m_Pixels);
        m_Texture->Apply(false);
    }
    m_Dirty = false;
    bool changed = m_Version != m_FlushedVersion;
    m_FlushedVersion = m_Version;
    return changed;
}

Vector2 GlyphAtlas::SolidUV() const {
    float half = kSolidSize * 0.5f;
    return {half / static_cast<float>(m_Width), half / static_cast<float>(m_Height)};
}

} // namespace Vantor
