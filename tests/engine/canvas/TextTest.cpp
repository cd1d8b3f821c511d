#include "CanvasTest.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Instantiate.h"

namespace Vantor {
namespace {

class Texts : public CanvasTest {
protected:
    Text* Label(Transform* parent, const std::string& content, Vector2 size) {
        Ref<GameObject> object = Element("Label", parent);
        RectOf(object.Get())->SetSizeDelta(size);
        auto* text = object->AddComponent<Text>();
        text->SetFont(Font::GetDefault());
        text->SetText(content);
        return text;
    }
};

TEST_F(Texts, ACopyDrawsWithTheSameBuiltInFontAndMaterial) {
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    Text* text = Label(canvas->transform(), "Copied", {200, 40});
    Frame();
    Ref<GameObject> copy = Instantiate(text->gameObject(), canvas->transform(), false);
    auto* copied = copy->GetComponent<Text>();
    Frame();
    EXPECT_EQ(copied->font(), text->font());
    EXPECT_EQ(copied->material(), text->material()) << "so that the two batch together";
    ASSERT_EQ(copied->MeshVertices().size(), text->MeshVertices().size());
    EXPECT_EQ(copied->MeshVertices()[2].position, text->MeshVertices()[2].position)
        << "the copy's glyphs are laid out as the original's";
}

TEST_F(Texts, EveryUnitOfTheMarkupHasAQuad) {
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    Text* text = Label(canvas->transform(), "Hi <b>you</b>", {300, 50});
    Frame();
    EXPECT_EQ(text->cachedTextGenerator()->vertexCount(), 4 * 13);
    EXPECT_EQ(text->MeshVertices().size(), 4u * 13) << "tags too, as empty quads";
    EXPECT_EQ(text->mainTexture(), Font::GetDefault()->texture());
    text->SetText("\xF0\x9F\x98\x80!"); // One code point beyond the first plane: two units.
    Frame();
    EXPECT_EQ(text->MeshVertices().size(), 4u * 3);
    float wide = text->preferredWidth();
    text->SetText("Hi");
    EXPECT_GT(text->preferredWidth(), 0.0f);
    EXPECT_LT(text->preferredWidth(), wide + 100.0f);
    text->SetFontSize(28);
    EXPECT_GT(text->preferredHeight(), 20.0f);
}

TEST_F(Texts, ATextSizesARowAndDrawsItsGlyphs) {
    VANTOR_NEED_DRAWING();
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Ref<GameObject> eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 1, 1);
    Canvas* canvas = OverlayCanvas();
    Ref<GameObject> row = Element("Row", canvas->transform());
    RectOf(row.Get())->SetSizeDelta({300, 60});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildForceExpandWidth(false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    Text* text = Label(row->transform(), "Hello \xEA\xB0\x80 \xE4\xB8\xAD", {10, 10});
    text->SetFontSize(32);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::white);
    Frame();
    std::string picture = SavePicture("canvas-text");
    EXPECT_NEAR(text->rectTransform()->rect().width, text->preferredWidth(), 0.5f)
        << "the row gave the text its preferred width";
    // Some pixels of the glyphs are white, some between them stay blue.
    int white = 0;
    int blue = 0;
    Rect r = text->rectTransform()->rect();
    for (int x = static_cast<int>(160 + r.xMin()); x < static_cast<int>(160 + r.xMax()); ++x) {
        Color c = Pixel(x, 120);
        white += Near(c, Color::white, 0.1f) ? 1 : 0;
        blue += Near(c, Color::blue, 0.1f) ? 1 : 0;
    }
    EXPECT_GT(white, 5) << picture;
    EXPECT_GT(blue, 5) << picture;
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

TEST_F(Texts, LabelledButtonsTakeTwoBatches) {
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    auto atlas = Solid(8, 8, Color::white, "atlas");
    auto sprite = Sprite::Create(atlas.Get(), Rect(0, 0, 8, 8), {0.5f, 0.5f});
    for (int i = 0; i < 30; ++i) {
        Image* button = Box(
            canvas->transform(), {24, 24},
            {static_cast<float>(i % 10) * 28 - 140, static_cast<float>(i / 10) * 28}, Color::white);
        button->SetSprite(sprite.Get());
        Text* label = Label(button->transform(), "OK", {24, 12});
        label->SetFontSize(8);
    }
    Frame();
    EXPECT_EQ(canvas->batchCount(), 2) << "every button, then every label";
}

} // namespace
} // namespace Vantor
