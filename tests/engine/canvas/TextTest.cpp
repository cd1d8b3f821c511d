/*
 * Checks how a Text component turns its string into quads, chooses its font, reports its preferred
 * size and ends up as pixels. The tests share one sequence: build an overlay canvas, place a text
 * on it, call Frame, then read the mesh, the batch count or the pixels that the frame produced. A
 * change to the text needs another Frame before the mesh is read again, while the preferred sizes
 * are asked for straight after a setter. Tests that use the system's default font skip themselves
 * when there is none.
 */
#include "CanvasTest.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Instantiate.h"

namespace Vantor {
namespace {

class Texts : public CanvasTest {
protected:
    // Makes a child of parent with the given size and the default font already set. The returned
    // pointer owns nothing: the local Ref is released on return, and the tests go on using the
    // text through its place under parent.
    Text* Label(Transform* parent, const std::string& content, Vector2 size) {
        Ref<GameObject> object = Element("Label", parent);
        RectOf(object.Get())->SetSizeDelta(size);
        auto* text = object->AddComponent<Text>();
        text->SetFont(Font::GetDefault());
        text->SetText(content);
        return text;
    }
};

TEST_F(Texts, EveryUnitOfTheMarkupHasAQuad) {
    // The skip returns from the test, so it has to come before the lines that dereference the
    // default font.
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    Text* text = Label(canvas->transform(), "Hi <b>you</b>", {300, 50});
    Frame();
    // Markup is counted as written: 3 units for "Hi ", 3 for the opening tag, 3 for "you" and 4
    // for the closing tag make 13, with four vertices each.
    EXPECT_EQ(text->cachedTextGenerator()->vertexCount(), 4 * 13);
    EXPECT_EQ(text->MeshVertices().size(), 4u * 13) << "tags too, as empty quads";
    EXPECT_EQ(text->mainTexture(), Font::GetDefault()->texture());
    text->SetText("\xF0\x9F\x98\x80!"); // One code point beyond the first plane: two units.
    Frame();
    EXPECT_EQ(text->MeshVertices().size(), 4u * 3);
    float wide = text->preferredWidth();
    text->SetText("Hi");
    // No Frame runs between the setter and these reads, so the preferred size must follow the new
    // text and font size by itself.
    EXPECT_GT(text->preferredWidth(), 0.0f);
    EXPECT_LT(text->preferredWidth(), wide + 100.0f);
    text->SetFontSize(28);
    EXPECT_GT(text->preferredHeight(), 20.0f);
}

TEST_F(Texts, ATextWithoutAFontUsesTheDefaultOneAndALostFontDrawsNothing) {
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    Ref<GameObject> object = Element("Plain", canvas->transform());
    RectOf(object.Get())->SetSizeDelta({200, 40});
    auto* text = object->AddComponent<Text>();
    text->SetText("Hi");
    Frame();
    EXPECT_EQ(text->font(), Font::GetDefault());
    EXPECT_EQ(text->MeshVertices().size(), 4u * 2);

    Ref<Font> own = Font::CreateDynamicFontFromOSFont({"Noto Sans"}, 16);
    ASSERT_TRUE(own);
    text->SetFont(own.Get());
    // The Ref still holds the font here. Destroying it explicitly is what makes font() read as
    // null, and the text must then stay empty and not fall back to the default font.
    Object::DestroyImmediate(own.Get());
    Frame();
    EXPECT_EQ(text->font(), nullptr);
    EXPECT_TRUE(text->MeshVertices().empty());
}

TEST_F(Texts, ACopyOfATextDrawsLikeIt) {
    VANTOR_NEED_DRAWING();
    if (!Font::GetDefault()) {
        GTEST_SKIP() << "the system has no Noto fonts";
    }
    Canvas* canvas = OverlayCanvas();
    // Away from any canvas, and never given a font, as a template's text is.
    Ref<GameObject> object = Element("Label", canvas->transform());
    RectOf(object.Get())->SetSizeDelta({200, 40});
    auto* original = object->AddComponent<Text>();
    original->SetFont(Font::GetDefault());
    original->SetText("Copied");
    Frame();
    Ref<Object> copy = Instantiate(original->gameObject(), canvas->transform(), false);
    auto* text = static_cast<GameObject*>(copy.Get())->GetComponent<Text>();
    // Moves the copy 70 below the centre, which is pixel (160, 120). Its 200 by 40 box then covers
    // x 60 to 260 and y 30 to 70, the window counted below, while the original stays at y 100 to
    // 140 and adds nothing to the count.
    RectOf(static_cast<GameObject*>(copy.Get()))->SetAnchoredPosition({0, -70});
    Frame();
    EXPECT_EQ(text->text(), "Copied");
    EXPECT_EQ(text->MeshVertices().size(), 4u * 6);
    EXPECT_EQ(canvas->Graphics().size(), 2u);
    int lit = 0;
    for (int y = 30; y < 70; ++y) {
        for (int x = 60; x < 260; ++x) {
            lit += Pixel(x, y).r > 0.5f;
        }
    }
    EXPECT_GT(lit, 20) << SavePicture("canvas-text-copy") << text->color().ToString() << " "
                       << text->depth() << " " << text->canvas() << " "
                       << text->mainTexture()->name;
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
    // Forced expansion would hand the row's spare width to the text, and its width would no longer
    // equal the preferred one.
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
    // The rect is local to the text, which is centred on pixel column 160. A width of 120 would
    // give xMin -60 and xMax 60, so columns 100 to 219 are read along the middle line of the
    // picture.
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
    // Ten columns and three rows at a step of 28 leave gaps of 4 between the 24 wide buttons. For
    // i = 13 the position is (3 * 28 - 140, 28) = (-56, 28). As no label touches another button,
    // all labels can be drawn after all buttons without changing the picture.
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
