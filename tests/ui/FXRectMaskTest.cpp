/*
 * Checks that FXRectMask clips a SpriteRenderer to a RectMask2D through its material, and that it
 * does not clip under an overlay canvas. Build assembles the scene and steps two frames, so a test
 * begins with the mask already applied. The tests then read the keyword on the renderer's shared
 * material and, for the camera canvas, the clip vector and drawn pixels as well.
 */
#include "UITest.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "ui/FXRectMask.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// A rectangle mask of 100 x 100 at the screen's middle, an effect mask below it, and under that
/// a red sprite of 300 x 300 units.
class FXRectMaskTest : public UITest {
protected:
    void Build(bool cameraCanvas) {
        Ref<GameObject> root = Element("Canvas");
        canvas = root->AddComponent<Canvas>();
        if (cameraCanvas) {
            Ref<GameObject> cameraObject = GameObject::Create("UICamera");
            camera = cameraObject->AddComponent<Camera>();
            camera->SetOrthographic(true);
            // An orthographic size is half the height, so 240 units are visible. With the
            // picture's centre at (160, 120) one unit is one pixel, and the pixel offsets in the
            // test are canvas units.
            camera->SetOrthographicSize(120.0f);
            camera->clearFlags = CameraClearFlags::SolidColor;
            camera->backgroundColor = Color::black;
            canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
            canvas->SetPlaneDistance(50.0f);
        }
        Ref<GameObject> viewport = Element("Viewport", root->transform());
        RectOf(viewport.Get())->SetSizeDelta({100, 100});
        viewport->AddComponent<RectMask2D>();
        Ref<GameObject> effects = Element("Effects", viewport->transform());
        Ref<GameObject> sprite = GameObject::Create("Sprite");
        sprite->transform()->SetParent(effects->transform(), false);
        m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        m_Texture->SetPixels(std::vector<Color>(16, Color::red));
        m_Texture->Apply(false, false);
        // Four pixels at 4/300 pixels per unit are 300 units. The sprite thus reaches 150 units
        // from the centre and the mask only 50.
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f / 300.0f);
        renderer = sprite->AddComponent<SpriteRenderer>();
        renderer->SetSprite(m_Sprite.Get());
        renderer->SetSharedMaterials({MakeRef<Material>(Shader::Find("Sprites/Default"))});
        mask = effects->AddComponent<FXRectMask>();
        Frame();
        Frame();
    }

    // Asks the renderer on each call, so a test sees the material now in use even if it is no
    // longer the one assigned in Build.
    Material* material() const { return renderer->sharedMaterial(); }

    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    SpriteRenderer* renderer = nullptr;
    FXRectMask* mask = nullptr;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
};

TEST_F(FXRectMaskTest, EffectsInACameraCanvasClipToTheMask) {
    VANTOR_NEED_DRAWING();
    Build(true);
    ASSERT_EQ(mask->subrenderers().size(), 1u);
    EXPECT_TRUE(mask->clipEnabled());
    EXPECT_TRUE(material()->IsKeywordEnabled("ENGINE_UI_CLIP_RECT"));
    // The vector holds the minimum corner, then the maximum: 100 units about the centre run from
    // -50 to 50.
    EXPECT_EQ(material()->GetVector(Shader::PropertyToID("_ClipRect")), Vector4(-50, -50, 50, 50));
    SavePicture("ui-fx-rect-mask");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red, 0.05f)) << "inside the mask";
    EXPECT_TRUE(Near(Pixel(160 + 45, 120 - 45), Color::red, 0.05f));
    // Offsets 60 and 80 are outside the mask but inside the sprite's 150, so black here means
    // clipping and not a sprite that ends too early.
    EXPECT_TRUE(Near(Pixel(160 + 60, 120), Color::black, 0.05f)) << "clipped";
    EXPECT_TRUE(Near(Pixel(160, 120 + 80), Color::black, 0.05f)) << "clipped";

    mask->SetEnabled(false);
    EXPECT_FALSE(material()->IsKeywordEnabled("ENGINE_UI_CLIP_RECT")) << "left the mask";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FXRectMaskTest, AnOverlayCanvasLeavesEffectsUnclippedWithAWarning) {
    Build(false);
    EXPECT_TRUE(Logged("Masking effects in ScreenSpaceOverlay mode is not supported."));
    EXPECT_FALSE(material()->IsKeywordEnabled("ENGINE_UI_CLIP_RECT"));
}

} // namespace
} // namespace Vantor
