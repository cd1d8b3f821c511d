/*
 * Checks the UI mesh effects by building small elements on an overlay canvas, setting effect
 * properties, and comparing the resulting vertices with values worked out by hand. Geometry is
 * rebuilt on request with UpdateGeometryNow, so a test sets its properties first, rebuilds, and
 * then looks vertices up by position. The gray group and the edge detector are tested without a
 * mesh, through component flags and texture pixels. The last test renders several effects in one
 * frame and samples the picture.
 */
#include "UITest.h"

#include "engine/canvas/Image.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/ObjectJson.h"
#include "engine/text/Font.h"
#include "ui/MeshEffects.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

// Element centres are the origin of vertex positions here: a 100 x 50 image has its corners at x =
// -50 and 50, y = -25 and 25. The expected coordinates in the tests are these corners plus an
// offset.
class MeshEffectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
    }

    /// A white image of `size` centred at `at`, with the effect `T` on it.
    template <class T>
    std::pair<Graphic*, T*> Effect(Vector2 size = {100, 50}, Vector2 at = {0, 0}) {
        Ref<GameObject> object = Element("Image", canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        Graphic* image = object->AddComponent<Image>();
        // The local Ref ends with this return, so the raw pointers are good only as long as
        // something other than this helper holds the object.
        return {image, object->AddComponent<T>()};
    }

    // The bluish texture has clearly different red and blue, so a gray rendering can be told from
    // a coloured one. Texture and sprite are kept in the fixture's members beyond this call; a
    // second call replaces both.
    UIImage* NewSpriteImage(Vector2 size, Vector2 at) {
        m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        m_Texture->SetPixels(std::vector<Color>(16, Color(0.2f, 0.6f, 1.0f, 1.0f)));
        m_Texture->Apply(false, false);
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
        Ref<GameObject> object = Element("Gray", canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        auto* image = object->AddComponent<UIImage>();
        image->SetSprite(m_Sprite.Get());
        return image;
    }

    // Compares positions exactly, so callers pass coordinates that floats hold without rounding. A
    // miss records a failure and returns the first vertex, letting the test go on; the mesh must
    // therefore have at least one vertex. Calling it without using the result is itself a check
    // that a vertex is there.
    static const UIVertex& At(Graphic* graphic, float x, float y) {
        for (const UIVertex& v : graphic->MeshVertices()) {
            if (v.position.x == x && v.position.y == y) {
                return v;
            }
        }
        ADD_FAILURE() << "no vertex at " << x << ", " << y;
        return graphic->MeshVertices().front();
    }

    Canvas* canvas = nullptr;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
};

TEST_F(MeshEffectTest, SkewBlendsTheFourCornerOffsets) {
    auto [image, skew] = Effect<QEBSkewEffect>();
    skew->SetUpperLeftOffset({10, 0});
    skew->SetUpperRightOffset({10, 0});
    image->UpdateGeometryNow();
    EXPECT_EQ(image->MeshVertices().size(), 6u) << "put back as a triangle list";
    // The upper corners move from x = 50 to 60 and from -50 to -40, while the lower left one has
    // no offset and stays.
    At(image, 60, 25);
    At(image, -50, -25);
    At(image, -40, 25);

    // Four equal offsets must blend to a plain shift: (50, 25) becomes (53, 29) and (-50, -25)
    // becomes (-47, -21).
    skew->SetUpperLeftOffset({3, 4});
    skew->SetUpperRightOffset({3, 4});
    skew->SetLowerLeftOffset({3, 4});
    skew->SetLowerRightOffset({3, 4});
    image->UpdateGeometryNow();
    At(image, 53, 29);
    At(image, -47, -21);

    // Full-rect mode measures against the rectangle, not the vertices.
    skew->SetSkewMode(QEBSkewEffect::SkewMode::FullRect);
    // Clears the lower offsets of the previous step, so that only the upper right corner moves,
    // from y = 25 to 35.
    skew->SetLowerLeftOffset({});
    skew->SetLowerRightOffset({});
    skew->SetUpperLeftOffset({0, 0});
    skew->SetUpperRightOffset({0, 10});
    image->UpdateGeometryNow();
    At(image, 50, 35);
    At(image, -50, 25);

    // Without height there are no corners: nothing moves.
    auto [flat, flatSkew] = Effect<QEBSkewEffect>({100, 0});
    flatSkew->SetUpperRightOffset({5, 5});
    flat->UpdateGeometryNow();
    // Had the offset been applied, this vertex would be at (55, 5) and the lookup would fail.
    At(flat, 50, 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MeshEffectTest, GradientsColourByHeightAndSide) {
    auto [image, gradient] = Effect<GradientText>();
    gradient->SetTopColor(Color32(255, 0, 0, 255));
    gradient->SetBottomColor(Color32(0, 0, 255, 255));
    image->UpdateGeometryNow();
    EXPECT_EQ(At(image, -50, 25).color, Color32(255, 0, 0, 255));
    EXPECT_EQ(At(image, 50, -25).color, Color32(0, 0, 255, 255));

    auto [flat, flatGradient] = Effect<GradientText>({100, 0});
    flat->UpdateGeometryNow();
    // The bottom colour was not set here, so the expected opaque black is its default.
    EXPECT_EQ(At(flat, 50, 0).color, Color32(0, 0, 0, 255)) << "one height: the bottom colour";

    auto [four, colors] = Effect<GradientColor>();
    colors->SetColorTop(Color::red);
    colors->SetColorBottom(Color::white);
    colors->SetColorLeft(Color::white);
    colors->SetColorRight(Color(1, 1, 1, 0));
    four->UpdateGeometryNow();
    // The vertical and horizontal colours multiply: red times white at the upper left gives red,
    // and white times transparent white at the lower right gives alpha 0.
    EXPECT_EQ(At(four, -50, 25).color, Color32(255, 0, 0, 255));
    EXPECT_EQ(At(four, 50, -25).color, Color32(255, 255, 255, 0));
    colors->SetGradientOffsetVertical(0.5f);
    // Makes the horizontal factor neutral again; otherwise the lower right vertex would still have
    // alpha 0.
    colors->SetColorRight(Color::white);
    four->UpdateGeometryNow();
    EXPECT_EQ(At(four, 50, -25).color, Color32(255, 128, 128, 255)) << "half way at the bottom";
    // The setter clamps to an upper limit of 1, which is readable at once without a rebuild.
    colors->SetGradientOffsetVertical(7.0f);
    EXPECT_EQ(colors->gradientOffsetVertical(), 1.0f);

    auto [faded, alpha] = Effect<GradientAlpha>();
    alpha->SetAlphaBottom(0.0f);
    alpha->SetAlphaLeft(-3.0f);
    EXPECT_EQ(alpha->alphaLeft(), 0.0f);
    // Undoes the clamped 0, which would make the upper left vertex transparent as well.
    alpha->SetAlphaLeft(1.0f);
    faded->UpdateGeometryNow();
    EXPECT_EQ(At(faded, -50, 25).color.a, 255);
    EXPECT_EQ(At(faded, -50, -25).color.a, 0);
    EXPECT_EQ(At(faded, -50, -25).color.r, 255) << "colour kept";
}

TEST_F(MeshEffectTest, ASplitGradientShadesEachCharacterOnItsOwn) {
    Ref<GameObject> object = Element("Label", canvas->transform());
    RectOf(object.Get())->SetSizeDelta({200, 50});
    auto* text = object->AddComponent<UIText>();
    text->SetFont(Font::GetDefault());
    text->SetFontSize(24);
    // The two letters differ in height and only the second goes below the baseline, so one
    // gradient over the whole text would not give both of them pure end colours.
    text->SetText("aj");
    auto* gradient = object->AddComponent<GradientColor>();
    gradient->SetColorTop(Color::red);
    gradient->SetColorBottom(Color::blue);
    gradient->SetSplitTextGradient(true);
    text->UpdateGeometryNow();
    const auto& verts = text->MeshVertices();
    // Six vertices per character, so character c starts at c * 6. The test stops here on another
    // count, because the loops below index up to 11.
    ASSERT_EQ(verts.size(), 12u);
    for (size_t c = 0; c < 2; ++c) {
        // Starts from the character's own first vertex, not from 0, because a character may lie
        // wholly above or below 0.
        float top = verts[c * 6].position.y;
        float bottom = top;
        for (size_t i = c * 6; i < c * 6 + 6; ++i) {
            top = std::max(top, verts[i].position.y);
            bottom = std::min(bottom, verts[i].position.y);
        }
        for (size_t i = c * 6; i < c * 6 + 6; ++i) {
            // The exact comparison with top is sound because top was copied from one of these same
            // vertices.
            Color32 expected =
                verts[i].position.y == top ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
            EXPECT_EQ(verts[i].color, expected) << "character " << c << " vertex " << i;
        }
    }
}

TEST_F(MeshEffectTest, APaletteFillsTowardsItsColourAndTellsItsPixels) {
    auto [image, palette] = Effect<ColorPallete>({100, 50});
    palette->SetCustomColor(Color(0, 0.5f, 1, 0.2f));
    // The colour given had alpha 0.2; the palette keeps it opaque.
    EXPECT_EQ(palette->CustomColor().a, 1.0f);
    image->UpdateGeometryNow();
    EXPECT_EQ(At(image, 50, 25).color, Color32(0, 128, 255, 255));
    EXPECT_EQ(At(image, -50, 25).color, Color32(255, 255, 255, 255));
    EXPECT_EQ(palette->Width(), 100.0f);
    // Position (50, 25) is half way in both directions. Half way from white to the custom colour
    // is (0.5, 0.75, 1), and half height darkens that to (0.25, 0.375, 0.5).
    EXPECT_TRUE(Near(palette->GetPixelColor({50, 25}), Color(0.25f, 0.375f, 0.5f, 1)));
    EXPECT_TRUE(Near(palette->GetPixelColor({100, 50}), Color(0, 0.5f, 1, 1)));
    palette->SetWidth(0);
    EXPECT_TRUE(Near(palette->GetPixelColor({10, 50}), Color::white)) << "no division by 0";
}

TEST_F(MeshEffectTest, AnInactiveEffectLeavesTheMesh) {
    auto [image, gradient] = Effect<GradientText>();
    gradient->SetEnabled(false);
    image->UpdateGeometryNow();
    // An untouched quad keeps its four vertices; an active skew turns it into six.
    EXPECT_EQ(image->MeshVertices().size(), 4u);
    EXPECT_EQ(image->MeshVertices()[0].color, Color32(255, 255, 255, 255));
}

TEST_F(MeshEffectTest, AGrayGroupSwitchesItsImagesAndTextsTogether) {
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Group", "active": false, "components": [
            {"$type": "RectTransform"},
            {"$type": "UIImage", "$id": 1},
            {"$type": "UIText", "$id": 2},
            {"$type": "UIGrayHelper", "images": [{"$ref": 1}], "texts": [{"$ref": 2}]}]})",
        "group.template.json");
    ASSERT_THAT(errors, IsEmpty());
    // The group is loaded inactive and switched on only once it hangs under the canvas.
    stored->transform()->SetParent(canvas->transform(), false);
    stored->SetActive(true);
    auto* helper = stored->GetComponent<UIGrayHelper>();
    auto* image = stored->GetComponent<UIImage>();
    auto* text = stored->GetComponent<UIText>();
    helper->SetGray(true);
    EXPECT_TRUE(image->Gray());
    EXPECT_TRUE(text->Gray());
    // Changes the image behind the helper's back. The helper still remembers true, so the repeated
    // call returns without touching the image, which shows that it compares with its own value and
    // not with its members' state.
    image->SetGray(false);
    helper->SetGray(true);
    EXPECT_FALSE(image->Gray()) << "the same value does nothing";
    helper->SetGray(false);
    EXPECT_FALSE(text->Gray());
}

TEST_F(MeshEffectTest, EdgeDetectionOutlinesTheOpaqueArea) {
    // A 6 x 6 texture, opaque in its 4 x 4 lower-left block.
    auto source = MakeRef<Texture2D>(6, 6, TextureFormat::RGBA32, false);
    std::vector<Color> pixels(36, Color::clear);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels[static_cast<size_t>(y * 6 + x)] = Color::green;
        }
    }
    source->SetPixels(pixels);
    source->Apply(false, false);
    Ref<GameObject> object = GameObject::Create("Edges");
    auto* detector = object->AddComponent<SobelEdgeDetection>();
    Ref<Texture2D> edges = detector->Detect(source.Get(), 0.5f, 0.5f);
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(edges->width(), 6);
    std::string rows;
    // Row 0 is the bottom of the texture, so counting y down makes the string read like the
    // picture.
    for (int y = 5; y >= 0; --y) {
        for (int x = 0; x < 6; ++x) {
            rows += edges->GetPixel(x, y).a > 0.5f ? '#' : '.';
        }
        rows += '\n';
    }
    // The outline lies on the opaque pixels themselves and leaves a 2 x 2 hole. The left column
    // and bottom row are marked too, although they touch the texture's border and not a
    // transparent pixel.
    EXPECT_EQ(rows, "......\n"
                    "......\n"
                    "####..\n"
                    "#..#..\n"
                    "#..#..\n"
                    "####..\n");
    EXPECT_THROW(detector->Detect(nullptr, 0.5f, 0.5f), ArgumentError);
}

TEST_F(MeshEffectTest, TheEffectsDraw) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> backdrop = Element("Backdrop", canvas->transform());
    RectOf(backdrop.Get())->SetSizeDelta({320, 240});
    backdrop->AddComponent<Image>()->SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
    auto [skewed, skew] = Effect<QEBSkewEffect>({80, 60}, {-100, 60});
    skew->SetUpperLeftOffset({20, 0});
    skew->SetUpperRightOffset({20, 0});
    auto [shaded, text] = Effect<GradientText>({80, 60}, {0, 60});
    text->SetTopColor(Color32(255, 220, 0, 255));
    text->SetBottomColor(Color32(200, 0, 0, 255));
    auto [four, colors] = Effect<GradientColor>({80, 60}, {100, 60});
    colors->SetColorLeft(Color::green);
    colors->SetColorRight(Color::blue);
    auto [faded, alpha] = Effect<GradientAlpha>({80, 60}, {-100, -40});
    alpha->SetAlphaRight(0.0f);
    faded->SetColor(Color::black);
    auto [palette, pallete] = Effect<ColorPallete>({80, 60}, {0, -40});
    pallete->SetCustomColor(Color(1, 0, 1, 1));
    auto* gray = NewSpriteImage({80, 60}, {100, -40});
    auto* helper = gray->gameObject()->AddComponent<UIGrayHelper>();
    // The list is filled before SetGray, which passes the value on to the images listed at that
    // moment.
    helper->images.push_back(gray);
    helper->SetGray(true);

    auto source = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    std::vector<Color> pixels(256, Color::clear);
    for (int y = 3; y < 13; ++y) {
        for (int x = 3; x < 13; ++x) {
            // A disc around (8, 8) with radius just under 5: (12, 8) has squared distance 16 and
            // is in, (3, 8) has 25 and is out.
            if ((x - 8) * (x - 8) + (y - 8) * (y - 8) < 25) {
                pixels[static_cast<size_t>(y * 16 + x)] = Color::white;
            }
        }
    }
    source->SetPixels(pixels);
    source->Apply(false, false);
    Ref<Texture2D> edges =
        skewed->gameObject()->AddComponent<SobelEdgeDetection>()->Detect(source.Get(), 0.5f, 0.5f);
    Ref<GameObject> shown = Element("Edges", canvas->transform());
    RectOf(shown.Get())->SetSizeDelta({64, 64});
    RectOf(shown.Get())->SetAnchoredPosition({0, -100});
    shown->AddComponent<RawImage>()->SetTexture(edges.Get());
    Frame();
    SavePicture("ui-mesh-effects");

    // The picture's centre is (160, 120), with y upwards. The image ends 40 right of its own
    // centre; at height 25 of 30 the skew adds about 18, so x = 45 is covered only when skewed.
    EXPECT_TRUE(Near(Pixel(160 - 100 + 45, 120 + 60 + 25), Color::white, 0.05f))
        << "the skewed top reaches past the rectangle";
    EXPECT_TRUE(Near(Pixel(160, 120 + 60 + 28), Color(1, 0.86f, 0, 1), 0.06f)) << "top colour";
    // Sampled 2 units inside the edge, where the blend is 78/80 blue, hence limits instead of
    // exact values.
    Color rightEdge = Pixel(160 + 100 + 38, 120 + 60);
    EXPECT_GT(rightEdge.b, 0.9f) << "right colour";
    EXPECT_LT(rightEdge.g, 0.2f);
    Color left = Pixel(160 - 100 - 38, 120 - 40);
    Color right = Pixel(160 - 100 + 38, 120 - 40);
    EXPECT_LT(left.r, 0.2f) << "black where opaque";
    EXPECT_GT(right.r, 0.7f) << "the backdrop where transparent";
    Color grey = Pixel(160 + 100, 120 - 40);
    // The sprite's own red and blue are 0.2 and 1.0, so nearly equal channels mean that the colour
    // was removed.
    EXPECT_NEAR(grey.r, grey.b, 0.02f) << "the gray group shows no hue";
    EXPECT_LT(grey.r, 0.9f);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
