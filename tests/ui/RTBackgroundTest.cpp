/*
 * Checks how RTBackGroundAlignment fits a background sprite, drawn in a 3D scene that is rendered
 * to a texture, behind the raw image that shows this texture on the canvas. The fixture builds the
 * canvas, an orthographic camera, both images and the material; Aligner() ties them together on an
 * inactive object, and activating it runs the first adjustment. Some tests read the results from
 * the aligner and its material, others compare drawn pixels. Rotations are set before activation,
 * and later changes need DoAdjust().
 */
#include "UITest.h"

#include "engine/asset/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "ui/RTBackground.h"
#include "ui/UIImage.h"
#include "ui/UIRawImage.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

class RTBackgroundTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
        Ref<GameObject> cameraObject = GameObject::Create("UICamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Half the height is 120 and the aspect 4:3, so from (160, 120) the camera covers x 0 to
        // 320 and y 0 to 240, the same area as the overlay canvas in pixels. Other numbers would
        // shift the projected corners.
        camera->SetOrthographicSize(120.0f);
        camera->SetAspect(320.0f / 240.0f);
        cameraObject->transform()->SetPosition({160, 120, -100});
        m_Texture = MakeRef<Texture2D>(64, 32, TextureFormat::RGBA32, false);
        // The sprite is the middle half of the texture in both directions: 32 / 64 and 16 / 32
        // give a scale of 0.5, 16 / 64 and 8 / 32 an offset of 0.25.
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(16, 8, 32, 16), {0.5f, 0.5f});
        background = Add<UIImage>({200, 100}, {0, 0});
        background->SetSprite(m_Sprite.Get());
        raw = Add<UIRawImage>({200, 100}, {0, 0});
        Shader* shader = Shader::Find("Vantor/RTSceneBackground");
        ASSERT_NE(shader, nullptr);
        material = MakeRef<Material>(shader);
    }

    template <class T>
    T* Add(Vector2 size, Vector2 at) {
        Ref<GameObject> object = Element("Graphic", canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        return object->AddComponent<T>();
    }

    // The object stays inactive while its fields are filled in, so that its start-up code does not
    // meet null references. The caller may still change rotType and must then activate the object.
    RTBackGroundAlignment* Aligner() {
        Ref<GameObject> object = GameObject::Create("Aligner");
        object->SetActive(false);
        auto* aligner = object->AddComponent<RTBackGroundAlignment>();
        aligner->uiCamera = camera;
        aligner->uiShowRawImage = raw;
        aligner->uiImageBG = background;
        aligner->rtMatSceneBG = material;
        return aligner;
    }

    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    UIImage* background = nullptr;
    UIRawImage* raw = nullptr;
    Ref<Material> material;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
};

TEST_F(RTBackgroundTest, ARawImageOverItsBackgroundSpansTheWholeSquare) {
    RTBackGroundAlignment* aligner = Aligner();
    aligner->gameObject()->SetActive(true);
    // The order is bottom left, top left, bottom right, top right, in units of half the
    // background's size. Both images measure 200 x 100 around the same centre, which gives exactly
    // -1 and 1.
    const Vector2 expected[4] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(aligner->projectPos[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(aligner->projectPos[i].y, expected[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(material->mainTexture(), m_Texture.Get());
    EXPECT_EQ(material->mainTextureScale(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0.25f, 0.25f));
    EXPECT_FALSE(material->IsKeywordEnabled("ENABLE_ROT"));

    // The raw image in the right half of the background's upper half.
    RectOf(raw->gameObject())->SetSizeDelta({100, 50});
    // The raw image now spans x 0 to 100 and y 0 to 50 from the background's centre. Divided by
    // the half size of 100 x 50, corner 0 becomes (0, 0) and corner 3 (1, 1).
    RectOf(raw->gameObject())->SetAnchoredPosition({50, 25});
    aligner->DoAdjust();
    EXPECT_NEAR(aligner->projectPos[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(aligner->projectPos[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(aligner->projectPos[3].x, 1.0f, 1e-4f);
    EXPECT_NEAR(aligner->projectPos[3].y, 1.0f, 1e-4f);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RTBackgroundTest, ARotatedBackgroundTurnsAndMirrorsTheArtwork) {
    RTBackGroundAlignment* aligner = Aligner();
    aligner->rotType = RTBackGroundAlignment::RotType::RT_Right90;
    background->transform()->SetLocalEulerAngles({0, 0, 90});
    aligner->gameObject()->SetActive(true);
    EXPECT_TRUE(material->IsKeywordEnabled("ENABLE_ROT"));
    EXPECT_NEAR(aligner->rotInfo.z, -1.0f, 1e-5f);
    EXPECT_NEAR(aligner->rotInfo.w, 0.0f, 1e-5f);
    EXPECT_EQ(aligner->uvFlipInfo, Vector4(-1, 1, 1, 0));
    EXPECT_EQ(material->GetVector(Shader::PropertyToID("_uvFlipInfo")), Vector4(-1, 1, 1, 0));

    // None only switches the keyword off: the rotation stays as it was.
    aligner->rotType = RTBackGroundAlignment::RotType::RT_None;
    aligner->DoAdjust();
    EXPECT_FALSE(material->IsKeywordEnabled("ENABLE_ROT"));
    EXPECT_EQ(aligner->uvFlipInfo, Vector4(-1, 1, 1, 0));
    EXPECT_EQ(material->GetVector(Shader::PropertyToID("_uvFlipInfo")), Vector4(-1, 1, 1, 0));
}

TEST_F(RTBackgroundTest, TheSetupWiresItsAlignersAndHidesAnEmptyScene) {
    RTBackGroundAlignment* first = Aligner();
    RTBackGroundAlignment* second = Aligner();
    UIImage* other = Add<UIImage>({50, 50}, {0, 0});
    Ref<GameObject> scene = GameObject::Create("RTScene");
    Ref<GameObject> object = GameObject::Create("Setup");
    object->SetActive(false);
    auto* setup = object->AddComponent<RTBackGroundAlignmentSetup>();
    setup->bgAlignment1 = first;
    setup->bgAlignment2 = second;
    setup->rtBgGo = scene;
    // Config runs while the setup is still inactive: the fade reaches the raw image's material at
    // once, and the aligners are checked after activation. The 2 for the second image becomes
    // RT_Left90.
    setup->Config(raw, background, other, 1, 2, 0.25f);
    EXPECT_EQ(raw->material()->GetFloat(Shader::PropertyToID("_EdgeFade")), 0.25f);
    object->SetActive(true);
    EXPECT_EQ(first->uiImageBG.TryGet(), background);
    // Aligner() gave both aligners the same background, so finding other here shows that the setup
    // passed its images on.
    EXPECT_EQ(second->uiImageBG.TryGet(), other);
    EXPECT_EQ(second->rotType, RTBackGroundAlignment::RotType::RT_Left90);
    Frame();
    EXPECT_FALSE(scene->activeSelf()) << "the raw image shows no texture";
    auto target = MakeRef<RenderTexture>(16, 16, 0);
    // The hidden scene is a separate object, so the setup keeps running and can show it again once
    // there is a texture.
    raw->SetTexture(target.Get());
    setup->Config(raw, background, other, 0, 0, 0.0f);
    Frame();
    EXPECT_TRUE(scene->activeSelf());
}

TEST_F(RTBackgroundTest, ATurnedBackgroundLinesUpBehindARenderTextureScene) {
    VANTOR_NEED_DRAWING();
    // Artwork of four coloured quarters, turned a quarter to the left on the screen.
    auto art = MakeRef<Texture2D>(64, 32, TextureFormat::RGBA32, false);
    std::vector<Color> pixels(64 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool right = x >= 32;
            bool top = y >= 16;
            pixels[static_cast<size_t>(y * 64 + x)] =
                right ? (top ? Color::yellow : Color::blue) : (top ? Color::green : Color::red);
        }
    }
    art->SetPixels(pixels);
    art->Apply(false, false);
    Ref<Sprite> sprite = Sprite::Create(art.Get(), Rect(0, 0, 64, 32), {0.5f, 0.5f});
    background->SetSprite(sprite.Get());
    // A turn of 90 degrees takes (x, y) to (-y, x): the background covers x 110 to 210 and y 20 to
    // 220, with yellow top left, blue top right, green bottom left and red bottom right.
    background->transform()->SetLocalEulerAngles({0, 0, 90});
    camera->SetEnabled(false); // Only its matrices are used.

    // The scene drawn into the texture: the background quad and a white box in front of it.
    auto target = MakeRef<RenderTexture>(128, 128, 24);
    Ref<GameObject> sceneCamera = GameObject::Create("SceneCamera");
    auto* rtCamera = sceneCamera->AddComponent<Camera>();
    rtCamera->SetTargetTexture(target.Get());
    rtCamera->clearFlags = CameraClearFlags::SolidColor;
    rtCamera->backgroundColor = Color::black;
    sceneCamera->transform()->SetPosition({1000, 0, -5});
    Ref<GameObject> quad = GameObject::Create("Background");
    quad->AddComponent<MeshFilter>()->SetMesh(Primitives::Quad());
    // This is the same material the aligner writes to, so the alignment shows on the quad without
    // further wiring.
    quad->AddComponent<MeshRenderer>()->SetSharedMaterials({material});
    quad->transform()->SetPosition({1000, 0, 0});
    Ref<GameObject> box = Primitives::CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetPosition({1000, 0, 0});
    box->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});

    RectOf(raw->gameObject())->SetSizeDelta({60, 120});
    RectOf(raw->gameObject())->SetAnchoredPosition({20, 30});
    raw->SetTexture(target.Get());
    RTBackGroundAlignment* aligner = Aligner();
    aligner->rotType = RTBackGroundAlignment::RotType::RT_Left90;
    aligner->gameObject()->SetActive(true);
    Frame();
    Frame();
    SavePicture("ui-rt-background");
    // Just inside and just outside the raw image's edges, the artwork's quarters agree.
    struct Probe {
        Vector2 inside;
        Vector2 outside;
    };
    // The raw image spans x 150 to 210 and y 90 to 210, and each pair lies 3 units either side of
    // an edge: left in yellow, bottom in red, top in blue. The right edge coincides with the
    // background's own at 210, so there is no artwork outside it to compare.
    const Probe probes[] = {{{160 + 20 - 27, 120 + 30 + 55}, {160 + 20 - 33, 120 + 30 + 55}},
                            {{160 + 20 + 15, 120 + 30 - 57}, {160 + 20 + 15, 120 + 30 - 63}},
                            {{160 + 20 - 15, 120 + 30 + 57}, {160 + 20 - 15, 120 + 30 + 63}}};
    for (const Probe& p : probes) {
        Color in = Pixel(static_cast<int>(p.inside.x), static_cast<int>(p.inside.y));
        Color out = Pixel(static_cast<int>(p.outside.x), static_cast<int>(p.outside.y));
        EXPECT_TRUE(Near(in, out, 0.1f)) << p.inside.x << ", " << p.inside.y;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(RTBackgroundTest, TheRawImagesEdgesFadeByTheConfiguredShare) {
    VANTOR_NEED_DRAWING();
    background->SetEnabled(false);
    Ref<GameObject> backdrop = Element("Backdrop", canvas->transform());
    RectOf(backdrop.Get())->SetSizeDelta({320, 240});
    backdrop->AddComponent<Image>()->SetColor(Color::black);
    // White over black turns the red channel into a measure of the fade. As a later sibling the
    // backdrop would cover the raw image.
    backdrop->transform()->SetAsFirstSibling();
    Ref<Object> stored = Resources::Load("materials/UIRTEdgeFade");
    auto* shared = dynamic_cast<Material*>(stored.Get());
    ASSERT_NE(shared, nullptr);
    // Config writes _EdgeFade into the raw image's material, so a copy is handed over instead of
    // the loaded resource.
    Ref<Material> fade = Material::Copy(*shared);
    auto white = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    white->SetPixels(std::vector<Color>(16, Color::white));
    white->Apply(false, false);
    raw->SetTexture(white.Get());
    raw->SetMaterial(fade.Get());
    Ref<GameObject> object = GameObject::Create("Setup");
    // No aligners and no scene object are assigned, so Config must also work with those fields
    // unset.
    auto* setup = object->AddComponent<RTBackGroundAlignmentSetup>();

    // The raw image spans x 60 to 260 and y 70 to 170; probes 10 units in from the left edge
    // (5 % of its width) and at its centre.
    struct Case {
        float edgeFade;
        float edgeMin, edgeMax;
    };
    // A share of 0.25 fades over 50 of the 200 units, so a straight ramp would reach 10 / 50 = 0.2
    // at the probe; the wide range leaves room for other curves. A share of 0.02 ends after 4
    // units and leaves the probe white.
    const Case cases[] = {{0.0f, 0.95f, 1.0f}, {0.25f, 0.1f, 0.7f}, {0.02f, 0.95f, 1.0f}};
    for (const Case& c : cases) {
        setup->Config(raw, background, background, 0, 0, c.edgeFade);
        Frame();
        Color edge = Pixel(70, 120);
        EXPECT_GE(edge.r, c.edgeMin) << c.edgeFade << ": " << edge.ToString();
        EXPECT_LE(edge.r, c.edgeMax) << c.edgeFade << ": " << edge.ToString();
        EXPECT_TRUE(Near(Pixel(160, 120), Color::white)) << c.edgeFade;
        if (c.edgeFade == 0.25f) {
            SavePicture("ui-rt-edge-fade");
        }
    }
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
