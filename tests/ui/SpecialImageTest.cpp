/*
 * Tests three special graphics by screen points and pixels: an image that draws only outside its
 * parent's mask, an image whose touch area is a polygon collider, and a graphic that takes touches
 * without a mesh. SetUp makes the overlay canvas first, since Add hangs its elements there unless
 * given a parent. Offsets count from the middle of a 320 by 240 screen, so {0, 0} is the point
 * (160, 120).
 */
#include "UITest.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "ui/SpecialImages.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

class SpecialImageTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    template <class T>
    T* Add(Vector2 size, Vector2 at, Transform* parent = nullptr) {
        Ref<GameObject> object = Element("Graphic", parent ? parent : canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        return object->AddComponent<T>();
    }

    Canvas* canvas = nullptr;
    // The image is handed plain pointers, so the fixture holds the references while the frames are
    // drawn.
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
};

TEST_F(SpecialImageTest, AHoleImageDrawsOnlyOutsideItsMask) {
    VANTOR_NEED_DRAWING();
    auto* backdrop = Add<Image>({320, 240}, {0, 0});
    backdrop->SetColor(Color::white);
    auto* maskShape = Add<Image>({100, 80}, {40, 0});
    auto* mask = maskShape->gameObject()->AddComponent<Mask>();
    mask->SetShowMaskGraphic(false);
    Ref<GameObject> overlay = Element("Overlay", maskShape->transform());
    RectOf(overlay.Get())->SetSizeDelta({320, 240});
    // The mask shape sits 40 to the right, so moving its child 40 to the left centres the overlay
    // on the screen again.
    RectOf(overlay.Get())->SetAnchoredPosition({-40, 0});
    auto* hole = overlay->AddComponent<UIHoleImage>();
    m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    m_Texture->SetPixels(std::vector<Color>(16, Color::white));
    m_Texture->Apply(false, false);
    m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    hole->SetSprite(m_Sprite.Get());
    hole->SetColor(Color(0, 0, 0, 0.75f));
    Frame();
    Frame();
    SavePicture("ui-hole-image");
    // The mask covers x 150 to 250 and y 80 to 160, so (200, 120) is its middle and (20, 20) lies
    // well outside.
    EXPECT_TRUE(Near(Pixel(160 + 40, 120), Color::white)) << "the hole shows what is below";
    Color outside = Pixel(20, 20);
    // Black at 0.75 over white leaves 0.25, or about 0.54 when blended in linear light and stored
    // as sRGB; both stay under 0.6.
    EXPECT_LT(outside.r, 0.6f) << "the overlay darkens the rest";
    EXPECT_NE(hole->materialForRendering(), hole->material());

    // Carrying a mask itself, it draws with its base material.
    hole->gameObject()->AddComponent<Mask>();
    EXPECT_EQ(hole->GetModifiedMaterial(hole->material()), hole->material());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SpecialImageTest, APolygonImageTakesTouchesOnlyInsideItsCollider) {
    auto* image = Add<UIPolygonImage>({100, 100}, {0, 0});
    Vector2 centre(160, 120);
    EXPECT_FALSE(image->IsRaycastLocationValid(centre, nullptr)) << "no collider, no touches";
    auto* collider = image->gameObject()->AddComponent<PolygonCollider2D>();
    collider->SetPoints({{-50, -50}, {50, -50}, {-50, 50}});
    Frame();
    struct Case {
        Vector2 at;
        bool hits;
    };
    // The slanted side runs where the two offsets add up to 0. (-10, 5) gives -5 and is inside,
    // while (45, -45) gives exactly 0: a point on the edge still counts as a hit.
    const Case cases[] = {{{160 - 40, 120 - 40}, true},
                          {{160 + 40, 120 + 40}, false},
                          {{160 - 10, 120 + 5}, true},
                          {{160 + 45, 120 - 45}, true},
                          {{160 + 60, 120 - 45}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(image->IsRaycastLocationValid(c.at, nullptr), c.hits) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(image->Raycast(c.at, nullptr), c.hits) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(SpecialImageTest, AnEmptyGraphicCatchesTouchesAndDrawsNothing) {
    auto* empty = Add<Empty4Raycast>({50, 50}, {0, 0});
    empty->UpdateGeometryNow();
    EXPECT_TRUE(empty->MeshVertices().empty());
    // The point is the middle of the 50 by 50 rectangle, so the rectangle alone decides the hit.
    EXPECT_TRUE(empty->Raycast({160, 120}, nullptr));
}

} // namespace
} // namespace Vantor
