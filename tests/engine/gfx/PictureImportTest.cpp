/*
 * Checks that one encoded picture can become either a texture or a sprite covering all of it,
 * first by calling the importers directly and then through an asset bundle. In the bundle the
 * picture is listed only as a texture, and the sprite is made on request, shares that texture and
 * is reused by later loads. Types are registered at the start of each test, before anything is
 * looked up by type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetImporters.h"
#include "engine/asset/BundleWriter.h"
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
    // Four bytes a pixel: opaque red, then blue at about half alpha.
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
    // The rectangle covers the full 2 by 1 pixels, and the pivot below is a fraction of it, so
    // 0.5, 0.5 is the centre.
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 1));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->name, "star");

    std::vector<uint8_t> junk = {1, 2, 3, 4};
    // Path and name still describe a PNG, so the refusal has to come from the bytes themselves.
    source.bytes = junk;
    EXPECT_THROW((*texture)(source), FormatError);
    // The type is worked out from the path alone; no such file is needed.
    EXPECT_EQ(AssetImporters::TypeNameForPath("materials/ui.mat.json"), "Material");
}

TEST(PictureImport, APictureListedAsATextureLoadsAsAWholeSprite) {
    RegisterGfxTypes();
    BundleWriter writer("pictures");
    writer.AddAsset("ui/icons/star.png", "Texture2D", TwoPixelPng());
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(Bytes{writer.Write()});
    ASSERT_TRUE(bundle);
    auto texture = dynamic_cast<Texture2D*>(
        bundle->LoadAsset("ui/icons/star.png", &TypeOf<Texture2D>()).Get());
    ASSERT_NE(texture, nullptr);
    Ref<Object> made = bundle->LoadAsset("ui/icons/star.png", &TypeOf<Sprite>());
    auto* sprite = dynamic_cast<Sprite*>(made.Get());
    ASSERT_NE(sprite, nullptr) << "a picture asked for as a sprite";
    // Pointers are compared, so an equal copy of the texture would fail.
    EXPECT_EQ(sprite->texture(), texture) << "the sprite shares the picture's texture";
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 1));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->name, "star");
    // The short name and the full path must lead to the same sprite object.
    EXPECT_EQ(bundle->LoadAsset("star", &TypeOf<Sprite>()).Get(), sprite) << "made once";
    EXPECT_EQ(bundle->PathOf(sprite), "ui/icons/star.png");
    Ref<AssetBundleRequest> request = bundle->LoadAssetAsync("star", &TypeOf<Sprite>());
    // The asset is read with no frame run in between, so the request must deliver it by then.
    EXPECT_EQ(request->asset(), sprite);
    EXPECT_EQ(bundle->LoadAllAssets(&TypeOf<Sprite>()).size(), 1u);
    EXPECT_EQ(bundle->LoadAsset("star", &TypeOf<Material>()), nullptr) << "no view gives that";
    // The test lets go of its own reference before the bundle unloads. The raw texture and sprite
    // pointers are not used after this.
    made.Reset();
    bundle->Unload(true);
}

} // namespace
} // namespace Vantor
