#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/asset/AssetImporters.h"
#include "engine/core/Error.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {
namespace {

std::vector<uint8_t> TwoPixelPng() {
    RgbaImage image;
    image.width = 2;
    image.height = 1;
    image.hadAlpha = true;
    image.pixels = {255, 0, 0, 255, 0, 0, 255, 128};
    return EncodePng(image);
}

TEST(PictureImport, PicturesBecomeTexturesOrWholeSpritesAndJunkIsRefused) {
    RegisterGfxTypes();
    std::vector<uint8_t> png = TwoPixelPng();
    AssetSource source;
    source.path = "ui/icons/star.png";
    source.name = "star";
    source.bytes = png;

    const AssetImporter* texture = AssetImporters::Find("Texture2D");
    ASSERT_NE(texture, nullptr);
    Ref<Object> made = (*texture)(source);
    auto* picture = dynamic_cast<Texture2D*>(made.Get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 2);
    EXPECT_EQ(picture->name, "star");

    Ref<Object> spriteObject = (*AssetImporters::Find("Sprite"))(source);
    auto* sprite = dynamic_cast<Sprite*>(spriteObject.Get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 1));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->name, "star");

    std::vector<uint8_t> junk = {1, 2, 3, 4};
    source.bytes = junk;
    EXPECT_THROW((*texture)(source), FormatError);
    EXPECT_EQ(AssetImporters::TypeNameForPath("materials/ui.mat.json"), "Material");
}

} // namespace
} // namespace Vantor
