/*
 * These tests check how sprites turn rectangles, pivots and borders into geometry, and how sprites
 * and lines look once drawn. The first three tests inspect values: they build small textures in
 * memory, derive sprites from them by code, from a JSON document or through an atlas, and compare
 * the numbers. The drawing tests share a fixture whose orthographic camera looks at the plane z =
 * 0; they render a frame, convert world points to screen pixels and compare colours there. A world
 * point is therefore usable as a probe only after the camera has been set up.
 */
#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// The pixel vector must hold exactly width times height colours. Casting width first makes that
// product a size_t rather than an int.
Ref<Texture2D> Solid(int width, int height, Color color, const char* name) {
    auto texture = MakeRef<Texture2D>(width, height, TextureFormat::RGBA32, false);
    texture->name = name;
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(width) * height, color));
    texture->Apply();
    return texture;
}

TEST(Sprites, RectanglesPivotsAndBordersGiveTheQuad) {
    auto texture = Solid(64, 32, Color::white, "sheet");
    // The rectangle covers x from 16 to 48 in a sheet 64 wide. The pivot is given as a fraction of
    // the rectangle and read back in pixels: 0.5 of 32 is 16.
    auto sprite = Sprite::Create(texture.Get(), Rect(16, 0, 32, 32), {0.5f, 0.0f}, 32.0f,
                                 Vector4(4, 8, 4, 8));
    EXPECT_EQ(sprite->pivot(), Vector2(16, 0));
    // The outer UVs are the rectangle divided by the texture size: 16/64 = 0.25 and 48/64 = 0.75
    // across, and the full height from 0 to 1.
    EXPECT_EQ(sprite->outerUV(), Vector4(0.25f, 0.0f, 0.75f, 1.0f));
    // The inner UVs move in by the border: 16 + 4 = 20 and 48 - 4 = 44 across, 8 and 32 - 8 = 24
    // upwards.
    EXPECT_EQ(sprite->innerUV(), Vector4(20.0f / 64, 8.0f / 32, 44.0f / 64, 24.0f / 32));
    std::vector<Vector2> corners = sprite->vertices();
    // Positions are measured from the pivot in units: 32 pixels at 32 per unit make 1 unit, so x
    // runs from -0.5 to 0.5 and y from 0 to 1.
    EXPECT_EQ(corners[0], Vector2(-0.5f, 0.0f)) << "one unit wide, standing on its pivot";
    EXPECT_EQ(corners[2], Vector2(0.5f, 1.0f));
    // The rectangle would end at 40 + 32 = 72, past the sheet's 64 pixels.
    EXPECT_THROW(Sprite::Create(texture.Get(), Rect(40, 0, 32, 32), {0.5f, 0.5f}), ArgumentError);
    EXPECT_THROW(Sprite::Create(texture.Get(), Rect(0, 0, 8, 8), {0.5f, 0.5f}, 0.0f),
                 ArgumentError);
}

TEST(Sprites, ADocumentNamesARegionOfItsTexture) {
    // The document names its class as text in "$type", so the types are registered before anything
    // is loaded.
    RegisterCoreTypes();
    RegisterSceneTypes();
    RegisterGfxTypes();
    Ref<Texture2D> sheet = Solid(64, 32, Color::white, "sheet");
    // The resolver captures the local sheet by reference, so it must be removed again before this
    // test returns.
    ObjectJson::SetAssetResolver([&](std::string_view path, const TypeInfo&) -> Ref<Object> {
        return path == "ui/sheet.png" ? sheet : nullptr;
    });
    Ref<Sprite> button = ObjectJson::Load<Sprite>(
        R"({"$type": "Sprite", "name": "button", "texture": {"$asset": "ui/sheet.png"},
            "rect": [16, 0, 32, 32], "normalizedPivot": [0.5, 0], "pixelsPerUnit": 32,
            "border": [4, 8, 4, 8]})",
        "button.sprite.json");
    EXPECT_EQ(button->name, "button");
    EXPECT_EQ(button->texture(), sheet.Get());
    EXPECT_EQ(button->pivot(), Vector2(16, 0));
    EXPECT_EQ(button->innerUV(), Vector4(20.0f / 64, 8.0f / 32, 44.0f / 64, 24.0f / 32));
    // With neither rectangle nor name in the document, both come from the texture.
    Ref<Sprite> whole = ObjectJson::Load<Sprite>(
        R"({"$type": "Sprite", "texture": {"$asset": "ui/sheet.png"}})", "whole.sprite.json");
    EXPECT_EQ(whole->rect(), Rect(0, 0, 64, 32)) << "without a rectangle: the whole texture";
    EXPECT_EQ(whole->name, "sheet");
    Ref<Texture2D> small = Solid(16, 16, Color::white, "small");
    // The button's rectangle reaches x = 48, which a 16 x 16 texture can't hold. The refused call
    // must leave the earlier texture in place.
    EXPECT_THROW(button->SetTexture(small.Get()), ArgumentError) << "its rectangle is outside";
    EXPECT_EQ(button->texture(), sheet.Get());

    // Each document is paired with the JSON path its error has to mention. The faults are a
    // rectangle without a texture, one ending at 72 of 64 pixels, side borders adding up to 80 of
    // 64, and a scale of zero.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"$type": "Sprite", "rect": [0, 0, 8, 8]})", "$.rect"},
        {R"({"$type": "Sprite", "texture": {"$asset": "ui/sheet.png"}, "rect": [40, 0, 32, 32]})",
         "$.rect"},
        {R"({"$type": "Sprite", "texture": {"$asset": "ui/sheet.png"}, "border": [40, 0, 40, 0]})",
         "$.border"},
        {R"({"$type": "Sprite", "texture": {"$asset": "ui/sheet.png"}, "pixelsPerUnit": 0})",
         "$.pixelsPerUnit"},
    };
    for (const auto& [text, where] : bad) {
        try {
            ObjectJson::Load<Sprite>(text, "bad.sprite.json");
            ADD_FAILURE() << text;
        } catch (const ParseError& error) {
            EXPECT_THAT(error.Message(), testing::HasSubstr(where)) << text;
        }
    }
    ObjectJson::SetAssetResolver(nullptr);
}

TEST(Sprites, AnAtlasTrimsAndPadsItsSprites) {
    // A picture with a transparent margin: 2 pixels left and right, 1 below and above.
    auto framed = MakeRef<Texture2D>(8, 6, TextureFormat::RGBA32, false);
    framed->name = "framed";
    std::vector<Color> texels(48, Color::clear);
    // The loops fill x 2 to 5 and y 1 to 4, a 4 x 4 red block; the index is row times 8 plus
    // column.
    for (int y = 1; y < 5; ++y) {
        for (int x = 2; x < 6; ++x) {
            texels[static_cast<size_t>(y * 8 + x)] = Color::red;
        }
    }
    framed->SetPixels(texels);
    auto plain = Solid(4, 4, Color::blue, "plain");
    auto atlas = SpriteAtlas::Pack("icons", {framed, plain}, 1);
    ASSERT_EQ(atlas->spriteCount(), 2);
    Sprite* sprite = atlas->GetSprite("framed");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->packed());
    EXPECT_EQ(sprite->texture(), atlas->texture());
    EXPECT_EQ(sprite->rect().size(), Vector2(8, 6)) << "the sprite keeps its full size";
    EXPECT_EQ(sprite->textureRect().size(), Vector2(4, 4)) << "only its pixels are packed";
    // Padding is what trimming removed on each side, so it adds back up to the full size: 2 + 4 +
    // 2 = 8 across and 1 + 4 + 1 = 6 upwards.
    EXPECT_EQ(sprite->padding(), Vector4(2, 1, 2, 1));
    // The first texel of the packed rectangle must already be red. A clear one would mean that the
    // margin was packed too.
    Rect packedAt = sprite->textureRect();
    EXPECT_EQ(
        atlas->texture()->GetPixel(static_cast<int>(packedAt.x), static_cast<int>(packedAt.y)),
        Color::red);
    EXPECT_TRUE(atlas->CanBindTo(atlas->GetSprite("plain")));
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

class SpriteDrawing : public DrawingTest {
protected:
    // Places the camera 10 units in front of the plane z = 0, where the tests put their objects.
    // The returned pointer is borrowed from the object held in m_Camera.
    Camera* MakeCamera() {
        m_Camera = GameObject::Create("Camera");
        m_Camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = m_Camera->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2.0f); // 4 units tall, 5.33 wide.
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        return camera;
    }
    // Keeps a reference to the camera object after MakeCamera returns, while the test still uses
    // the camera.
    Ref<GameObject> m_Camera;
};

TEST_F(SpriteDrawing, SlicedSpritesKeepTheirBorder) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera();
    // A 10 x 10 frame: a 2-pixel green border around red.
    auto frame = MakeRef<Texture2D>(10, 10, TextureFormat::RGBA32, false);
    std::vector<Color> texels(100, Color::green);
    for (int y = 2; y < 8; ++y) {
        for (int x = 2; x < 8; ++x) {
            texels[static_cast<size_t>(y * 10 + x)] = Color::red;
        }
    }
    frame->SetPixels(texels);
    // Point filtering keeps green and red from blending where they meet, so the probes below find
    // pure colours.
    frame->SetFilterMode(FilterMode::Point);
    frame->Apply();
    // At 10 pixels per unit the sprite is naturally 1 unit wide and its 2-pixel border 0.2 units.
    auto sprite =
        Sprite::Create(frame.Get(), Rect(0, 0, 10, 10), {0.5f, 0.5f}, 10.0f, Vector4(2, 2, 2, 2));
    auto object = GameObject::Create("Panel");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.Get());
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize({3.0f, 2.0f});

    Frame();
    std::string picture = SavePicture("sliced-sprite");
    // The border stays 0.2 units thick however far the panel stretches.
    Vector3 edge = camera->WorldToScreenPoint({-1.4f, 0.0f, 0.0f});
    // The panel spans x from -1.5 to 1.5, so its left border ends at -1.3: -1.4 is green, -1.2 red
    // and -1.7 background. Plain stretching would widen the border to 0.6 units and turn the
    // middle probe green.
    Vector3 inside = camera->WorldToScreenPoint({-1.2f, 0.0f, 0.0f});
    Vector3 outside = camera->WorldToScreenPoint({-1.7f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(edge.x), static_cast<int>(edge.y)), Color::green))
        << picture;
    EXPECT_TRUE(Near(Pixel(static_cast<int>(inside.x), static_cast<int>(inside.y)), Color::red))
        << picture;
    EXPECT_TRUE(Near(Pixel(static_cast<int>(outside.x), static_cast<int>(outside.y)), Color::black))
        << picture;

    // The tint is white with zero alpha, so only its transparency can make the background show
    // through.
    renderer->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    Frame();
    EXPECT_TRUE(Near(Pixel(static_cast<int>(inside.x), static_cast<int>(inside.y)), Color::black))
        << "a transparent tint hides it";
}

TEST_F(SpriteDrawing, LinesFaceTheCameraAtTheirWidth) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera();
    auto object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{-2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::yellow);
    line->SetEndColor(Color::yellow);

    Frame();
    std::string picture = SavePicture("line");
    // The first segment rises from (-2, 0) to (0, 1), so its middle is (-1, 0.5). The second probe
    // is 0.3 higher, about 0.27 from the line measured at right angles and beyond the half width
    // of 0.1.
    Vector3 onLine = camera->WorldToScreenPoint({-1.0f, 0.5f, 0.0f});
    Vector3 offLine = camera->WorldToScreenPoint({-1.0f, 0.8f, 0.0f});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(onLine.x), static_cast<int>(onLine.y)), Color::yellow))
        << picture;
    EXPECT_TRUE(Near(Pixel(static_cast<int>(offLine.x), static_cast<int>(offLine.y)), Color::black))
        << picture;
    // Three positions were set, so the valid indices are 0 to 2.
    EXPECT_THROW(line->SetPosition(7, Vector3::zero), IndexError);
}

} // namespace
} // namespace Vantor
