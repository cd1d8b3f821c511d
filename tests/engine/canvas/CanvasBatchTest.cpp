/*
 * Checks how a canvas gathers its graphics into batches, when it rebuilds them, and which canvas a
 * nested graphic belongs to. The tests build a small tree with the fixture's helpers, change it,
 * and call Frame before looking, because counts, depths and meshes are brought up to date by the
 * canvas update and not by the setters. Results are read from the canvas's counters and graphic
 * list, from its mesh, or from screen pixels. The tests that read pixels start with
 * VANTOR_NEED_DRAWING. Mesh checks switch the canvas to world space first, since an overlay gives
 * cameras no mesh.
 */
#include "CanvasTest.h"

#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/text/Font.h"

namespace Vantor {
namespace {

class CanvasBatches : public CanvasTest {};

TEST_F(CanvasBatches, NeighboursSharingMaterialAndTextureDrawTogether) {
    Canvas* canvas = OverlayCanvas();
    auto atlas = Solid(8, 8, Color::white, "atlas");
    auto other = Solid(8, 8, Color::white, "other");
    // Two different sprites cut from one texture: sharing the texture is what lets their images
    // batch, not sharing the sprite.
    auto first = Sprite::Create(atlas.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    auto second = Sprite::Create(atlas.Get(), Rect(4, 4, 4, 4), {0.5f, 0.5f});
    auto apart = Sprite::Create(other.Get(), Rect(0, 0, 8, 8), {0.5f, 0.5f});
    // The boxes span x -5 to 5, 15 to 25 and 35 to 45, so none overlaps another.
    Image* a = Box(canvas->transform(), {10, 10}, {0, 0}, Color::white);
    Image* b = Box(canvas->transform(), {10, 10}, {20, 0}, Color::white);
    Image* c = Box(canvas->transform(), {10, 10}, {40, 0}, Color::white);
    a->SetSprite(first.Get());
    b->SetSprite(second.Get());
    c->SetSprite(first.Get());
    Frame();
    EXPECT_EQ(canvas->batchCount(), 1) << "one atlas, one material";
    EXPECT_THAT(canvas->Graphics(), testing::ElementsAre(a, b, c));
    EXPECT_EQ(a->depth(), 0);
    EXPECT_EQ(c->depth(), 2);

    b->SetSprite(apart.Get());
    Frame();
    EXPECT_EQ(canvas->batchCount(), 2) << "c joins a: nothing drawn between them lies under it";
    // Now b spans -10 to 50 and covers both neighbours. Drawing c together with a would put it
    // under b, so the three need a batch each.
    b->rectTransform()->SetSizeDelta({60, 10});
    Frame();
    EXPECT_EQ(canvas->batchCount(), 3) << "now b lies under c, and the order must hold";

    // The order becomes a, c, b, which puts the two images of one texture next to each other.
    b->transform()->SetAsLastSibling();
    Frame();
    EXPECT_EQ(canvas->batchCount(), 2) << "reordered, the two atlas images join again";
    EXPECT_EQ(b->depth(), 2);
}

TEST_F(CanvasBatches, ATextOverACardStaysOverItWhenLaterImagesJoinTheCard) {
    VANTOR_NEED_DRAWING();
    // Without a font there are no glyphs, and the count of dark pixels below could not pass.
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    Image* card = Box(canvas->transform(), {300, 200}, {0, 0}, Color::white, "card");
    Ref<GameObject> label = Element("label", card->transform());
    RectOf(label.Get())->SetSizeDelta({280, 100});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetColor(Color::black);
    text->SetText("MMMM");
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The button comes after the text but does not touch it: it spans y -90 to -70, the label -50
    // to 50. It may therefore join the card's batch, and that must not pull the card in front of
    // the text.
    Box(card->transform(), {40, 20}, {-100, -80}, Color::red, "button");
    Frame();
    std::string picture = SavePicture("canvas-text-over-card");
    int dark = 0;
    for (int x = 100; x < 220; ++x) {
        // Each dark pixel adds one. The card is white and the text black, so a covered text would
        // leave the count at zero.
        dark += Pixel(x, 120).r < 0.5f;
    }
    EXPECT_GT(dark, 10) << "the text is drawn over the card " << picture;
}

TEST_F(CanvasBatches, ItemsSwitchedOffMovedAndBackDrawWhereTheyNowAre) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    Canvas* canvas = OverlayCanvas();
    auto atlas = Solid(8, 8, Color::white, "atlas");
    auto sprite = Sprite::Create(atlas.Get(), Rect(0, 0, 8, 8), {0.5f, 0.5f});
    std::vector<Image*> rows;
    for (int i = 0; i < 4; ++i) {
        // The rows are centred at screen heights 180, 140, 100 and 60. Each is 20 tall, which
        // leaves gaps of 20 between them.
        Image* row = Box(canvas->transform(), {40, 20}, {0, 60.0f - 40.0f * i}, Color::red);
        row->SetSprite(sprite.Get());
        rows.push_back(row);
    }
    Frame();
    // As a recycling list does: the first row leaves, moves below the last and comes back.
    rows[0]->gameObject()->SetActive(false);
    // This frame runs while the row is off, so the canvas has to drop it before it moves and take
    // it in again afterwards.
    Frame();
    rows[0]->rectTransform()->SetAnchoredPosition({0, -100});
    rows[0]->gameObject()->SetActive(true);
    Frame();
    std::string picture = SavePicture("canvas-recycled-rows");
    EXPECT_TRUE(Near(Pixel(160, 120 - 100), Color::red)) << "the moved row " << picture;
    EXPECT_FALSE(Near(Pixel(160, 120 + 60), Color::red)) << "nothing where it was";
    // Height 160 lies in the gap between the first row's old place and the second row.
    EXPECT_FALSE(Near(Pixel(160, 120 + 40), Color::red)) << "no row between rows";
    // The last row ends at 50 and the moved one begins at 30. Red at 40 would mean that vertices
    // of different places were joined into one shape.
    EXPECT_FALSE(Near(Pixel(160, 40), Color::red)) << "the gap stays a gap";
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(Near(Pixel(160, static_cast<int>(120 + 60 - 40 * i)), Color::red)) << i;
    }
}

TEST_F(CanvasBatches, AStillCanvasRebuildsNothing) {
    Canvas* canvas = OverlayCanvas();
    Image* image = nullptr;
    for (int i = 0; i < 20; ++i) {
        image = Box(canvas->transform(), {4, 4}, {static_cast<float>(i) * 5, 0}, Color::white);
    }
    Frame();
    // The baseline is taken after the first frame, so building the twenty images does not count.
    uint32_t rebuilds = canvas->BatchRebuilds();
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(canvas->BatchRebuilds(), rebuilds);
    EXPECT_EQ(CanvasUpdateRegistry::QueuedGraphics(), 0u);

    image->SetColor(Color::red);
    Frame();
    // One changed colour costs a single rebuild for the whole canvas, however many images it
    // holds.
    EXPECT_EQ(canvas->BatchRebuilds(), rebuilds + 1);
    Mesh* mesh = canvas->MeshForDraw(nullptr);
    EXPECT_EQ(mesh, nullptr) << "an overlay is not drawn by cameras";
}

TEST_F(CanvasBatches, AMovedGraphicIsWrittenWhereItNowIs) {
    Canvas* canvas = OverlayCanvas();
    Image* image = Box(canvas->transform(), {10, 10}, {0, 0}, Color::white);
    Frame();
    image->rectTransform()->SetAnchoredPosition({30, 0});
    Frame();
    // The canvas is centred on the 320 x 240 screen; its mesh lies in its own space.
    Canvas::ForceUpdateCanvases();
    // A world-space canvas hands out its mesh, which makes the written vertices readable.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    Canvas::ForceUpdateCanvases();
    Mesh* mesh = canvas->MeshForDraw(nullptr);
    ASSERT_TRUE(mesh);
    // The first vertex is the lower left corner: 30 - 5 = 25 and 0 - 5 = -5.
    EXPECT_EQ(mesh->vertices().at(0), Vector3(25, -5, 0));
}

TEST_F(CanvasBatches, GroupsFadeWhatIsBelowThem) {
    Canvas* canvas = OverlayCanvas();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    Ref<GameObject> panel = Element("Panel", canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    Box(panel->transform(), {10, 10}, {0, 0}, Color(1, 1, 1, 0.8f));
    group->SetAlpha(0.5f);
    Frame();
    Mesh* mesh = canvas->MeshForDraw(nullptr);
    ASSERT_TRUE(mesh);
    // The group's alpha multiplies the image's own, 0.8 x 0.5 = 0.4, and is written into the
    // vertex colours.
    EXPECT_NEAR(mesh->colors().at(0).a, 0.4f, 1e-3f);
    group->SetAlpha(1.0f);
    Frame();
    // The product is made afresh from the image's colour, so raising the group to 1 restores 0.8.
    // The mesh pointer dates from before this frame, so the check also relies on the canvas
    // refilling the same mesh.
    EXPECT_NEAR(mesh->colors().at(0).a, 0.8f, 1e-3f);
}

TEST_F(CanvasBatches, ANestedCanvasThatOverridesSortingDrawsOnItsOwn) {
    Canvas* root = OverlayCanvas();
    Box(root->transform(), {10, 10}, {0, 0}, Color::white);
    Ref<GameObject> popup = Element("Popup", root->transform());
    auto* nested = popup->AddComponent<Canvas>();
    Image* inner = Box(popup->transform(), {10, 10}, {0, 0}, Color::white);
    Frame();
    EXPECT_EQ(root->Graphics().size(), 2u) << "without an override it draws with its root";
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    Frame();
    // The inner image moves from the root's list to the nested canvas's and is not held by both.
    EXPECT_EQ(root->Graphics().size(), 1u);
    EXPECT_THAT(nested->Graphics(), testing::ElementsAre(inner));
    // Sorting on its own does not make a canvas a root: it still lies under another one.
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
}

TEST_F(CanvasBatches, ADestroyedGraphicLeavesTheBatch) {
    Canvas* root = OverlayCanvas();
    Image* a = Box(root->transform(), {10, 10}, {0, 0}, Color::white);
    Box(root->transform(), {10, 10}, {20, 0}, Color::white);
    Frame();
    // The box pointer must not be used from here on. The count is read two frames later, once the
    // destruction has reached the canvas.
    Object::Destroy(a->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(root->Graphics().size(), 1u);
    // Here the canvas goes while an image is still in it. The last frame has no expectation: it
    // only has to run through.
    Object::Destroy(root->gameObject());
    Frame();
}

} // namespace
} // namespace Vantor
