/*
 * Checks how the glyph atlas finds room: it grows without moving what it holds, starts over once
 * its largest size is full, and refuses what could never fit. Glyphs are added under a key, found
 * again by that key as a slot number, and read through the slot. A second test reads pixels back
 * to check row order and the solid block.
 */
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantor {
namespace {

TEST(GlyphAtlas, GrowsKeepingGlyphsThenStartsOverWhenFull) {
    GlyphAtlas atlas;
    const int side = 1000;
    std::vector<uint8_t> bitmap(static_cast<size_t>(side) * side * 4, 255);
    int first = atlas.Add(1, side, side, 0, side, bitmap);
    ASSERT_GE(first, 0);
    // Copied rather than referenced, as the adds below are to be compared with the first
    // placement.
    Font::AtlasGlyph placed = atlas.Slot(first);
    EXPECT_GE(atlas.width(), side);
    uint32_t version = atlas.version();

    // Sixteen of them fill the largest atlas; the seventeenth makes it start over.
    uint64_t key = 2;
    // The limit of 40 ends the loop should the atlas never start over. Key 1 is in already, so
    // keys 2 to 16 fill it and key 17 clears it.
    while (atlas.clearCount() == 0 && key < 40) {
        ASSERT_GE(atlas.Add(key++, side, side, 0, side, bitmap), 0);
        // Checked after each add, since the add that starts over also drops glyph 1, and there
        // would be no slot to read.
        if (atlas.clearCount() == 0) {
            EXPECT_EQ(atlas.Slot(atlas.Find(1)).x, placed.x) << "growing moves nothing";
            EXPECT_EQ(atlas.Slot(atlas.Find(1)).y, placed.y);
        }
    }
    EXPECT_EQ(atlas.clearCount(), 1u);
    EXPECT_GT(atlas.version(), version);
    EXPECT_EQ(atlas.width(), GlyphAtlas::kMaxSize);
    EXPECT_EQ(atlas.Find(1), -1) << "the glyphs from before are gone";
    // The loop has raised `key` past the last glyph added, so `key - 1` is that glyph.
    EXPECT_GE(atlas.Find(key - 1), 0) << "the one that did not fit is in";

    // Larger than the atlas can ever hold: refused, without starting over for nothing.
    EXPECT_EQ(atlas.Add(100, GlyphAtlas::kMaxSize + 1, 1, 0, 1, {}), -1);
    std::vector<uint8_t> huge(
        static_cast<size_t>(GlyphAtlas::kMaxSize - 1) * (GlyphAtlas::kMaxSize - 1) * 4, 0);
    // A glyph one pixel short of the largest size on each side is refused too, because the atlas
    // needs some room besides the glyph itself.
    EXPECT_EQ(atlas.Add(101, GlyphAtlas::kMaxSize - 1, GlyphAtlas::kMaxSize - 1, 0, 0, huge), -1);
    EXPECT_EQ(atlas.clearCount(), 1u);
    EXPECT_GE(atlas.Find(key - 1), 0);
}

TEST(GlyphAtlas, KeepsASolidBlockAndFlipsRowsToTheTexture) {
    GlyphAtlas atlas;
    // Two rows: the top one opaque, the bottom one clear.
    const uint8_t bitmap[] = {255, 255, 255, 255, 255, 255, 255, 255, //
                              255, 255, 255, 0,   255, 255, 255, 0};
    int slot = atlas.Add(7, 2, 2, 0, 2, bitmap);
    // Refers into the atlas, so nothing is added while it is in use.
    const Font::AtlasGlyph& glyph = atlas.Slot(slot);
    Texture2D* texture = atlas.texture();
    EXPECT_EQ(texture->GetPixel(glyph.x, glyph.y + 1).a, 1.0f) << "the top row is on top";
    EXPECT_EQ(texture->GetPixel(glyph.x, glyph.y).a, 0.0f);
    Vector2 solid = atlas.SolidUV();
    // A bilinear read blends neighbouring pixels, so exactly 1 means that those around the point
    // are opaque as well.
    EXPECT_EQ(texture->GetPixelBilinear(solid.x, solid.y).a, 1.0f);
    EXPECT_EQ(atlas.Find(8), -1);
}

} // namespace
} // namespace Vantor
