/*
 * Draws canvases in their three render modes and checks the result by the colour of single pixels.
 * Each test builds its scene, runs Frame, saves a picture whose name goes into most failure
 * messages, and then probes points just inside and just outside the expected edges. Pixel
 * coordinates start at the lower left corner of the 320 x 240 screen, so a box placed at (0, 0) on
 * an overlay is centred on pixel (160, 120). A camera with a blue background usually lies behind
 * the interface, so blue means that nothing was drawn there. Later changes need another Frame
 * before they can be seen.
 */
#include "CanvasTest.h"

#include "engine/canvas/Mask.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"

namespace Vantor {
namespace {

class CanvasDrawing : public CanvasTest {
protected:
    // The local reference ends with the method while callers go on using the camera, so they rely
    // on the scene to keep the object. The camera stands 10 units back on z, which puts things at
    // the origin in front of it.
    Camera* BlueCamera() {
        Ref<GameObject> object = GameObject::Create("Camera");
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color(0, 0, 1, 1);
        object->transform()->SetPosition({0, 0, -10});
        return camera;
    }
};

TEST_F(CanvasDrawing, AnOverlayDrawsOverTheCameras) {
    VANTOR_NEED_DRAWING();
    BlueCamera();
    Canvas* canvas = OverlayCanvas();
    Box(canvas->transform(), {100, 60}, {0, 0}, Color::red);
    Image* corner = Box(canvas->transform(), {20, 20}, {0, 0}, Color::green);
    // With both anchors at (0, 0) the position counts from the screen's lower left corner. The box
    // centred at (10, 10) then covers 0 to 20, so pixel 5 is inside and pixel 25 outside.
    corner->rectTransform()->SetAnchorMin({0, 0});
    corner->rectTransform()->SetAnchorMax({0, 0});
    corner->rectTransform()->SetAnchoredPosition({10, 10});
    Frame();
    std::string picture = SavePicture("canvas-overlay");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red)) << picture;
    // The red box ends at x = 210, and this probe lies 5 pixels beyond it.
    EXPECT_TRUE(Near(Pixel(160 + 55, 120), Color::blue)) << picture;
    EXPECT_TRUE(Near(Pixel(5, 5), Color::green)) << "anchored to the screen's corner";
    EXPECT_TRUE(Near(Pixel(25, 25), Color::blue));
}

TEST_F(CanvasDrawing, OverlaysDrawByOrderAndEqualOrdersInTheOrderOfEnabling) {
    VANTOR_NEED_DRAWING();
    struct Layer {
        int order;
        Color color;
    };
    // Each layer fills the screen, so the centre pixel shows whichever canvas was drawn last. Here
    // the drawing order is green, white, red, blue.
    const Layer layers[] = {
        {2, Color::red}, {0, Color::green}, {2, Color::blue}, {1, Color::white}};
    std::vector<Canvas*> canvases;
    for (const Layer& layer : layers) {
        Canvas* canvas = OverlayCanvas();
        canvas->SetSortingOrder(layer.order);
        Box(canvas->transform(), {320, 240}, {0, 0}, layer.color);
        canvases.push_back(canvas);
    }
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::blue)); // The later of the two at order 2.
    // Blue drops to order 1, which leaves red alone at the highest order.
    canvases[2]->SetSortingOrder(1);
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red));
    // With red at the bottom, white and blue share the top order. Blue's new order does not count
    // as a new enabling: if it did, blue would now cover white.
    canvases[0]->SetSortingOrder(-1);
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::white)); // Enabled after blue, both at 1.
}

TEST_F(CanvasDrawing, AnOverlayUnderAPlainObjectStillCoversTheScreen) {
    VANTOR_NEED_DRAWING();
    BlueCamera();
    Ref<GameObject> holder = GameObject::Create("Holder");
    // An offset that would push the box away from the screen's corner if the overlay followed its
    // parent's position.
    holder->transform()->SetPosition({-40, 25, 3});
    Canvas* canvas = OverlayCanvas();
    canvas->transform()->SetParent(holder->transform(), false);
    Image* corner = Box(canvas->transform(), {20, 20}, {0, 0}, Color::green);
    corner->rectTransform()->SetAnchorMin({1, 1});
    corner->rectTransform()->SetAnchorMax({1, 1});
    // Anchored to the upper right corner, the box covers x 300 to 320 and y 220 to 240.
    corner->rectTransform()->SetAnchoredPosition({-10, -10});
    Frame();
    EXPECT_TRUE(Near(Pixel(315, 235), Color::green)) << SavePicture("canvas-overlay-nested");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::blue));
}

TEST_F(CanvasDrawing, AScaledInterfaceUnderItsCamera) {
    VANTOR_NEED_DRAWING();
    Camera* camera = BlueCamera();
    // A red cube in the scene, seen by the same camera behind the interface's plane.
    auto cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
    auto unlit = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    unlit->SetColor(Shader::PropertyToID("_Color"), Color::red);
    cube->GetComponent<MeshRenderer>()->SetSharedMaterial(unlit.Get());
    // The cube is 20 units from the camera and the canvas plane 5, so the interface must cover it.
    // The cube is scaled up so that it still fills the probed pixels around the green box.
    cube->transform()->SetPosition({0, 0, 10});
    cube->transform()->SetLocalScale({20, 20, 1});

    Canvas* canvas = OverlayCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Both axes give the same factor, 320 / 640 = 240 / 480 = 0.5, so the result does not depend
    // on which axis the scaler follows.
    scaler->referenceResolution = {640, 480};
    // 200 x 100 reference units: half as many pixels on the 320 x 240 screen.
    Box(canvas->transform(), {200, 100}, {0, 0}, Color::green);
    Frame();
    std::string picture = SavePicture("canvas-camera-scaled");
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    // The canvas is measured in reference units: 320 pixels / 0.5 = 640.
    EXPECT_EQ(RectOf(canvas->gameObject())->sizeDelta(), Vector2(640, 480));
    EXPECT_TRUE(Near(Pixel(160, 120), Color::green)) << picture;
    // The box covers x 110 to 210 and y 95 to 145 in pixels. This probe at (205, 140) is just
    // inside, and the two red ones are 5 pixels outside.
    EXPECT_TRUE(Near(Pixel(160 + 45, 120 + 20), Color::green)) << picture;
    EXPECT_TRUE(Near(Pixel(160 + 55, 120), Color::red)) << "the scene shows around it: " << picture;
    EXPECT_TRUE(Near(Pixel(160, 120 + 30), Color::red)) << picture;
}

TEST_F(CanvasDrawing, AWorldCanvasSortsAmongTheRenderers) {
    VANTOR_NEED_DRAWING();
    Camera* camera = BlueCamera();
    camera->SetOrthographic(true);
    // The size is half the visible height, so 240 units fill 240 pixels and one unit is one pixel.
    camera->SetOrthographicSize(120);
    Canvas* back = OverlayCanvas("Back");
    back->SetRenderMode(RenderMode::WorldSpace);
    // A world canvas is not fitted to the screen, so its size is set by hand.
    RectOf(back->gameObject())->SetSizeDelta({320, 240});
    back->SetSortingOrder(1);
    Box(back->transform(), {100, 100}, {0, 0}, Color::red);
    Canvas* front = OverlayCanvas("Front");
    front->SetRenderMode(RenderMode::WorldSpace);
    RectOf(front->gameObject())->SetSizeDelta({320, 240});
    // Both canvases lie in the same plane, so distance cannot separate them and the sorting order
    // decides.
    front->SetSortingOrder(2);
    Box(front->transform(), {50, 50}, {0, 0}, Color::green);
    Frame();
    std::string picture = SavePicture("canvas-world-sorted");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::green)) << picture;
    // x = 200 is inside the red box, which ends at 210, and outside the green one, which ends at
    // 185.
    EXPECT_TRUE(Near(Pixel(160 + 40, 120), Color::red)) << picture;
    front->SetSortingOrder(0);
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red)) << "now drawn first, under the other";
}

TEST_F(CanvasDrawing, AStencilMaskHidesWhatLiesOutsideItsGraphic) {
    VANTOR_NEED_DRAWING();
    BlueCamera();
    Canvas* canvas = OverlayCanvas();
    Image* window = Box(canvas->transform(), {100, 100}, {0, 0}, Color::white, "Window");
    auto* mask = window->gameObject()->AddComponent<Mask>();
    // The window's shape must go on masking even though its white is not shown.
    mask->SetShowMaskGraphic(false);
    Box(window->transform(), {200, 40}, {0, 0}, Color::red, "Bar");
    // A sibling drawn after the window, not a child of it, so the mask must no longer apply.
    Box(canvas->transform(), {20, 20}, {-120, 0}, Color::green, "Outside");
    Frame();
    std::string picture = SavePicture("canvas-stencil-mask");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red)) << picture;
    // The bar reaches x = 260 but the window ends at 210, so 230 has to be cut off.
    EXPECT_TRUE(Near(Pixel(160 + 70, 120), Color::blue)) << "clipped by the mask: " << picture;
    // Height 155 is inside the window and above the bar: white here would be the mask's own
    // graphic.
    EXPECT_TRUE(Near(Pixel(160, 120 + 35), Color::blue)) << "the mask's own graphic is hidden";
    EXPECT_TRUE(Near(Pixel(160 - 120, 120), Color::green)) << "after the mask, nothing is hidden";
}

TEST_F(CanvasDrawing, ARectangleMaskClipsWithPaddingAndSoftEdges) {
    VANTOR_NEED_DRAWING();
    BlueCamera();
    Canvas* canvas = OverlayCanvas();
    Ref<GameObject> view = Element("View", canvas->transform());
    RectOf(view.Get())->SetSizeDelta({200, 100});
    auto* mask = view->AddComponent<RectMask2D>();
    // The view covers x 60 to 260. Ten units of padding move its left edge to 70, so the probe at
    // 65 shows the background.
    mask->SetPadding({10, 0, 0, 0});
    // The edges soften across x but not across y. The probe at 250 lies 10 units inside the right
    // edge, halfway through a fade of 20, so only a mixed red is expected.
    mask->SetSoftness({20, 0});
    // Larger than the view on all sides, so each edge that shows is made by the mask.
    Box(view->transform(), {300, 300}, {0, 0}, Color::red, "Content");
    Image* far = Box(view->transform(), {10, 10}, {400, 0}, Color::green, "Far");
    Frame();
    std::string picture = SavePicture("canvas-rect-mask");
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red)) << picture;
    EXPECT_TRUE(Near(Pixel(160, 120 + 60), Color::blue)) << "above the view: " << picture;
    EXPECT_TRUE(Near(Pixel(160 - 95, 120), Color::blue)) << "inside the left padding";
    Color soft = Pixel(160 + 90, 120);
    EXPECT_GT(soft.r, 0.2f) << "the right edge fades: " << picture;
    EXPECT_LT(soft.r, 0.8f) << picture;
    EXPECT_TRUE(far->IsCulled()) << "wholly outside, it is culled";
    EXPECT_TRUE(Near(Pixel(160 + 102, 120), Color::blue)) << "past the right edge";
}

TEST_F(CanvasDrawing, ImageKindsDrawTheirSprites) {
    VANTOR_NEED_DRAWING();
    BlueCamera();
    // A 16 x 16 sprite: a white frame 4 pixels wide around a red middle.
    auto texture = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    std::vector<Color> texels(256, Color::white);
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            texels[static_cast<size_t>(y * 16 + x)] = Color::red;
        }
    }
    texture->SetPixels(texels);
    // Blending between texels would smear white into red at the frame's inner edge and upset the
    // colour checks.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply(false, false);
    // The last argument is the border of 4 pixels on each side, which slicing keeps at its own
    // size.
    auto sprite = Sprite::Create(texture.Get(), Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100.0f,
                                 Vector4(4, 4, 4, 4));
    Canvas* canvas = OverlayCanvas();
    // Its left edge is at x = 20, so pixel 22 is in the frame and pixel 30 in the middle. Plain
    // stretching would make the frame 30 pixels wide, and pixel 30 would be white.
    Image* sliced = Box(canvas->transform(), {120, 60}, {-80, 50}, Color::white, "Sliced");
    sliced->SetSprite(sprite.Get());
    sliced->SetType(Image::Type::Sliced);
    Image* tiled = Box(canvas->transform(), {64, 40}, {80, 50}, Color::white, "Tiled");
    tiled->SetSprite(sprite.Get());
    tiled->SetType(Image::Type::Tiled);
    Image* filled = Box(canvas->transform(), {80, 80}, {-80, -60}, Color::white, "Filled");
    filled->SetSprite(sprite.Get());
    filled->SetType(Image::Type::Filled);
    filled->SetFillMethod(Image::FillMethod::Radial360);
    filled->SetFillAmount(0.75f);
    Image* simple = Box(canvas->transform(), {80, 40}, {80, -60}, Color::white, "Simple");
    simple->SetSprite(sprite.Get());
    simple->SetPreserveAspect(true);
    Frame();
    std::string picture = SavePicture("canvas-image-kinds");
    // Sliced: the frame stays 4 pixels wide however large the image.
    EXPECT_TRUE(Near(Pixel(80 - 58, 170), Color::white)) << picture;
    EXPECT_TRUE(Near(Pixel(80 - 50, 170), Color::red)) << picture;
    EXPECT_TRUE(Near(Pixel(80, 170), Color::red)) << picture;
    // Filled three quarters clockwise from the bottom: the quarter right of the bottom is empty.
    EXPECT_TRUE(Near(Pixel(80 + 20, 60 - 30), Color::blue)) << picture;
    // Frame or middle may lie here: it matters only that the lower left quarter is filled.
    EXPECT_FALSE(Near(Pixel(80 - 20, 60 - 30), Color::blue)) << picture;
    // Preserved aspect: a square 40 wide in the middle of the 80 x 40 box.
    EXPECT_TRUE(Near(Pixel(240 - 30, 60), Color::blue)) << picture;
    // The square spans x 220 to 260, so 230 is covered while 210, still inside the box, is not.
    EXPECT_FALSE(Near(Pixel(240 - 10, 60), Color::blue)) << picture;
    // The two side borders make 4 + 4 = 8, whereas the simple image asks for the sprite's full 16.
    EXPECT_EQ(sliced->preferredWidth(), 8.0f) << "a sliced image wants its borders";
    EXPECT_EQ(simple->preferredWidth(), 16.0f);
}

TEST_F(CanvasDrawing, AValueWrittenIntoADrawnMaterialShowsWithoutAGraphicChange) {
    VANTOR_NEED_DRAWING();
    BlueCamera();
    Canvas* canvas = OverlayCanvas();
    Image* box = Box(canvas->transform(), {100, 60}, {0, 0}, Color::white);
    auto tint = MakeRef<Material>(Shader::Find("UI/Default"));
    box->SetMaterial(tint.Get());
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::white));
    const uint32_t rebuilds = canvas->BatchRebuilds();
    // An effect fades the material: no graphic is marked, the batches stay.
    tint->SetColor(Color::red);
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red)) << Pixel(160, 120).ToString();
    // The colour reached the screen through the material alone, so the vertices were not written
    // again.
    EXPECT_EQ(canvas->BatchRebuilds(), rebuilds);
    Frame();
    EXPECT_TRUE(Near(Pixel(160, 120), Color::red));
}

} // namespace
} // namespace Vantor
