#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gfx/Texture2D.h"
#include "engine/text/Font.h"

namespace Vantor {

/// The texture that a font set's glyphs are packed into, in shelves. It starts small and doubles
/// when full, keeping every glyph where it was; at its largest size it starts over empty. Texels
/// are white with the glyph's coverage in alpha; an outlined glyph's rim is black.
class GlyphAtlas {
public:
    static constexpr int kStartSize = 256;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();

    /// The slot of a key, or -1.
    int Find(uint64_t key) const;
    /// Places a bitmap of straight RGBA texels (width x height, top row first) and gives its
    /// slot; -1 when it is larger than the atlas can ever hold. May grow or clear the atlas.
    int Add(uint64_t key, int width, int height, int left, int top,
            std::span<const uint8_t> rgbaTopDown);
    const Font::AtlasGlyph& Slot(int slot) const { return m_Slots[static_cast<size_t>(slot)]; }
    void Clear();

    Texture2D* texture();
    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    /// Counts the changes of texture coordinates: growth and clearing.
    uint32_t version() const noexcept { return m_Version; }
    /// Counts the times the atlas started over, dropping every slot.
    uint32_t clearCount() const noexcept { return m_Clears; }
    /// Uploads what changed; true when coordinates changed since the last flush.
    bool Flush();
    /// The centre of the solid white block.
    Vector2 SolidUV() const;

private:
    bool Reserve(int width, int height, int& x, int& y);
    void Grow();
    void Restart();

    int m_Width = kStartSize;
    int m_Height = kStartSize;
    /// RGBA, bottom row first, as the texture keeps it.
    /// RGBA rows; held as the texture takes them, so that a flush copies them only once.
    Bytes m_Pixels;
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    std::vector<Shelf> m_Shelves;
    int m_NextShelfY = 0;
    std::vector<Font::AtlasGlyph> m_Slots;
    std::unordered_map<uint64_t, int> m_ByKey;
    Ref<Texture2D> m_Texture;
    uint32_t m_Version = 0;
    uint32_t m_FlushedVersion = 0;
    uint32_t m_Clears = 0;
    bool m_Dirty = true;
};

} // namespace Vantor
