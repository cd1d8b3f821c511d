/*
 * Checks the geometry helpers behind mesh masks, then the mask components themselves. The first
 * group calls the static helpers with small shapes whose results can be worked out by hand, and
 * needs no scene. The second group puts an image and its mask on an overlay canvas, forces a
 * rebuild or runs frames, and reads back vertices, indices and, where drawing is possible, pixels.
 * The last test reaches the same components through stored JSON and through Lua.
 */
#include "UITest.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "ui/MeshMask.h"
#include "ui/UIImage.h"
#include "ui/UIRawImage.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// --- Geometry --------------------------------------------------------------------------------

TEST(MeshMaskGeometry, BetweenTakesEitherOrderWithItsTolerances) {
    struct Case {
        double a, x0, x1;
        bool inside;
    };
    // The slack belongs to the argument's position, not to the larger value. Past x1 an excess of
    // 5e-7 still counts as inside, but with the ends swapped the same point lies past x0 and is
    // outside. Before x0 only something like 5e-9 is forgiven; 1e-6 is not.
    const Case cases[] = {
        {0.5, 0.0, 1.0, true},         {0.5, 1.0, 0.0, true},    {0.0, 0.0, 1.0, true},
        {1.0, 0.0, 1.0, true},         {-5e-9, 0.0, 1.0, true},  {1.0 + 5e-7, 0.0, 1.0, true},
        {1.0 + 5e-7, 1.0, 0.0, false}, {-1e-6, 0.0, 1.0, false}, {2.0, 0.0, 1.0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageUtil::Between(c.a, c.x0, c.x1), c.inside)
            << c.a << " in " << c.x0 << ".." << c.x1;
    }
}

TEST(MeshMaskGeometry, SegmentsCrossOnlyWithinBothEnds) {
    Vector2 at;
    // The diagonals y = x and y = 2 - x meet at x = 1.
    ASSERT_TRUE(ImageUtil::GetIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, at));
    EXPECT_NEAR(at.x, 1.0f, 1e-5f);
    EXPECT_NEAR(at.y, 1.0f, 1e-5f);
    // A vertical segment has no finite slope, so each position of the vertical one is tried
    // separately.
    ASSERT_TRUE(ImageUtil::GetIntersection({-1, 0.5f}, {1, 0.5f}, {0, 0}, {0, 1}, at))
        << "the second segment vertical";
    EXPECT_EQ(at, Vector2(0, 0.5f));
    ASSERT_TRUE(ImageUtil::GetIntersection({0.25f, -1}, {0.25f, 1}, {0, 0}, {1, 0}, at))
        << "the first segment vertical";
    EXPECT_EQ(at, Vector2(0.25f, 0));
    EXPECT_FALSE(ImageUtil::GetIntersection({0, 0}, {0, 1}, {1, 0}, {1, 1}, at)) << "both vertical";
    EXPECT_FALSE(ImageUtil::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, at)) << "parallel";
    // The lines through these segments do meet, at (2.5, 2.5). That is inside the second segment
    // but past the first one's end at (1, 1), so both ranges have to be tested.
    EXPECT_FALSE(ImageUtil::GetIntersection({0, 0}, {1, 1}, {3, 0}, {2, 5}, at)) << "beyond";
}

TEST(MeshMaskGeometry, ContainsByTheEvenOddRule) {
    std::vector<Vector2> square{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    EXPECT_TRUE(ImageUtil::Contains({1, 1}, square));
    // Level with the square but beside it: a ray to the right crosses no edge and a ray to the
    // left crosses two, so the count is even either way.
    EXPECT_FALSE(ImageUtil::Contains({3, 1}, square));
    EXPECT_FALSE(ImageUtil::Contains({1, -0.5f}, square));
}

TEST(MeshMaskGeometry, TheConvexOutlineDropsInnerAndCollinearPoints) {
    // (1, 1) lies inside and (1, 0) in the middle of the bottom edge; neither is a corner of the
    // hull.
    std::vector<Vector2> points{{1, 1}, {0, 0}, {2, 0}, {1, 0}, {2, 2}, {0, 2}};
    std::vector<Vector2> outline = EdgeUtil::CreateConvexOutside(points);
    // Four corners give five entries because the start is repeated, so code that counts corners
    // must take one off.
    EXPECT_THAT(outline, ElementsAre(Vector2(0, 0), Vector2(0, 2), Vector2(2, 2), Vector2(2, 0),
                                     Vector2(0, 0)))
        << "clockwise from the leftmost, ending on the start";
    EXPECT_THAT(EdgeUtil::CreateConvexOutside({}), IsEmpty());
}

TEST(MeshMaskGeometry, ClippingKeepsTheOverlapOrFails) {
    // Both shapes share the lines y = -50 and y = 50, so this also covers edges that lie on top of
    // each other. The overlap runs from x = 0 to 50.
    std::vector<Vector2> rect{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
    std::vector<Vector2> half{{0, -50}, {0, 50}, {100, 50}, {100, -50}};
    std::vector<Vector2> clipped;
    ASSERT_TRUE(ImageUtil::PolygonClip(half, rect, clipped));
    for (Vector2 p : clipped) {
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 50.0001f);
    }
    // The bounds above would also hold for a thin sliver, so the extremes show that the overlap
    // keeps its full width.
    float minX = 1e9f, maxX = -1e9f;
    for (Vector2 p : clipped) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(minX, 0.0f, 1e-4f);
    EXPECT_NEAR(maxX, 50.0f, 1e-4f);

    std::vector<Vector2> away{{200, 0}, {200, 10}, {210, 10}};
    // The vector still holds the points of the call before, so finding it empty shows that a
    // failed clip clears its output.
    EXPECT_FALSE(ImageUtil::PolygonClip(away, rect, clipped));
    EXPECT_THAT(clipped, IsEmpty());
    EXPECT_FALSE(ImageUtil::PolygonClip({{0, 0}, {1, 1}}, rect, clipped)) << "two points";
}

TEST(MeshMaskGeometry, TriangulationClipsEarsAndFans) {
    // Counter-clockwise corners give a positive area and clockwise ones a negative area, as
    // further down. Both windings must triangulate.
    Triangulator square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_FLOAT_EQ(square.Area(), 1.0f);
    std::vector<int> triangles = square.Triangulate();
    // A simple polygon of n corners splits into n - 2 triangles: here 2, so 6 indices.
    ASSERT_EQ(triangles.size(), 6u);
    // Sorting and dropping repeats leaves the set of corners used, whatever order the ears were
    // cut in.
    std::vector<int> used = triangles;
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    EXPECT_THAT(used, ElementsAre(0, 1, 2, 3));

    // A dented polygon: no triangle may cover the dent's corner (index 2).
    Triangulator dented({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}});
    // Five corners make three triangles, so 9 indices.
    EXPECT_EQ(dented.Triangulate().size(), 9u);
    Triangulator clockwise({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_LT(clockwise.Area(), 0.0f);
    EXPECT_EQ(clockwise.Triangulate().size(), 6u);

    EXPECT_THAT(Triangulator({{0, 0}, {1, 1}}).Triangulate(), IsEmpty());
    // All corners lie on y = 0, so no ear has any area and clipping can make no progress. The
    // result must be empty, not a triangle without area.
    EXPECT_THAT(Triangulator({{0, 0}, {1, 0}, {2, 0}}).Triangulate(), IsEmpty())
        << "a flat polygon runs out its guard";
    // Point 0 is taken as the centre of a fan, and the last triangle returns to point 1 to close
    // the ring. This suits the layout of GetPolygonPoints, which also puts the centre first.
    EXPECT_THAT(Triangulator({{0, 0}, {1, 0}, {0, 1}, {-1, 0}}).TriangulatePolygon(),
                ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 1));
    // Five ring points span four steps of 360 / 4 = 90 degrees, with the centre added at index 0.
    // Index 2 therefore lies at 90 degrees and index 5 at 360, back on the right.
    std::vector<Vector2> ring = EdgeUtil::GetPolygonPoints(5, 2.0f);
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_EQ(ring[0], Vector2::zero);
    EXPECT_NEAR(ring[2].y, 2.0f, 1e-5f) << "a quarter turn per step with 5 points";
    EXPECT_NEAR(ring[5].x, 2.0f, 1e-5f) << "the last point closes the circle";
}

// --- Mesh images -----------------------------------------------------------------------------

class MeshMaskTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = OverlayCanvas();
        // Left half red, right half blue.
        m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        // The rows are all alike, so the picture does not depend on whether row 0 is the top or
        // the bottom one.
        std::vector<Color> pixels;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                pixels.push_back(x < 2 ? Color::red : Color::blue);
            }
        }
        m_Texture->SetPixels(pixels);
        // Point sampling keeps red and blue from blending at their border, so pixels can be
        // compared with the pure colours.
        m_Texture->SetFilterMode(FilterMode::Point);
        m_Texture->Apply(false, false);
        // The sprite spans the whole texture, so its u runs from 0 to 1 across the image and the
        // colour changes at the image's middle.
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    }

    /// A mesh image `T` of 100 x 100 at the origin, drawn as a square mask of `side` at `at`.
    template <class T>
    std::pair<UIMeshMask*, T*> Masked(float side, Vector2 at) {
        Ref<GameObject> object = Element("Image", canvas->transform());
        RectOf(object.Get())->SetSizeDelta({100, 100});
        // The modifier reshapes the graphic on its own object, so the kinds must match: a later
        // test casts the graphic of a UIMeshRawImage to UIRawImage.
        if constexpr (std::is_same_v<T, UIMeshImage>) {
            object->AddComponent<UIImage>()->SetSprite(m_Sprite.Get());
        } else {
            object->AddComponent<UIRawImage>()->SetTexture(m_Texture.Get());
        }
        T* modifier = object->AddComponent<T>();
        // The mask is a sibling of the image, not its child or parent, so either can be moved or
        // scaled without the other.
        Ref<GameObject> maskObject = Element("Mask", canvas->transform());
        RectOf(maskObject.Get())->SetAnchoredPosition(at);
        auto* mask = maskObject->AddComponent<UIMeshMask>();
        float h = side / 2;
        // Corners are in the mask's own space, clockwise from the bottom left, and the two
        // triangles share the diagonal 0-2. A side of 40 gives corners at -20 and 20.
        mask->vertices = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
        mask->triangles = {0, 1, 2, 0, 2, 3};
        modifier->mask = mask;
        return {mask, modifier};
    }

    static float MinX(const Graphic* graphic) {
        // An empty mesh returns 1e9, so a comparison with a real position fails instead of passing
        // by chance.
        float x = 1e9f;
        for (const UIVertex& v : graphic->MeshVertices()) {
            x = std::min(x, v.position.x);
        }
        return x;
    }

    Canvas* canvas = nullptr;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
};

TEST_F(MeshMaskTest, AConvexMaskHalfOutsideDrawsOnlyTheOverlapWithTheTextureInPlace) {
    // The mask covers x from 0 to 100 and the image from -50 to 50, so 0 to 50 is left.
    auto [mask, meshImage] = Masked<UIMeshImage>(100, {50, 0});
    meshImage->isRebuildMeshMask = true;
    Graphic* image = meshImage->graphic();
    image->UpdateGeometryNow();
    // The loop below would pass on an empty mesh, so that is ruled out first.
    ASSERT_FALSE(image->MeshVertices().empty());
    for (const UIVertex& v : image->MeshVertices()) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_LE(v.position.x, 50.001f);
        // A vertex at x = 25 must have u = 0.75. The mask cuts a piece out of the picture and does
        // not squeeze the whole picture into the overlap.
        EXPECT_NEAR(v.uv0.x, 0.5f + v.position.x / 100.0f, 1e-4f) << "where the quad had it";
        EXPECT_NEAR(v.uv0.y, 0.5f + v.position.y / 100.0f, 1e-4f);
    }
    EXPECT_EQ(image->MeshIndices().size() % 3, 0u);

    // Placed after the mesh checks, which need no drawing.
    VANTOR_NEED_DRAWING();
    Frame();
    Frame();
    SavePicture("ui-mesh-mask-half-outside");
    Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
    EXPECT_TRUE(Near(Pixel(centre.x + 25, centre.y), Color::blue)) << "the overlap";
    // An unmasked image would be red here, at u = 0.25.
    EXPECT_FALSE(Near(Pixel(centre.x - 25, centre.y), Color::red)) << "outside the mask";
    // This point is inside the mask, which reaches 100, but past the image's edge at 50.
    EXPECT_FALSE(Near(Pixel(centre.x + 75, centre.y), Color::blue)) << "outside the image";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MeshMaskTest, AMaskOutsideTheRectangleOrWithoutClippingDrawsItsWholePolygon) {
    // The mask spans 180 to 220, well clear of the image's right edge at 50.
    auto [mask, meshImage] = Masked<UIMeshImage>(40, {200, 0});
    Graphic* image = meshImage->graphic();
    // Both settings must end in the same mesh. Without clipping the polygon is used as it is; with
    // clipping there is no overlap, and the whole polygon is drawn instead of nothing.
    for (bool clip : {false, true}) {
        meshImage->isRebuildMeshMask = clip;
        image->SetVerticesDirty();
        image->UpdateGeometryNow();
        ASSERT_EQ(image->MeshVertices().size(), 4u) << "clip " << clip;
        EXPECT_THAT(image->MeshIndices(), ElementsAre(0, 1, 2, 0, 2, 3));
        EXPECT_NEAR(MinX(image), 180.0f, 1e-3f);
    }
}

TEST_F(MeshMaskTest, WithoutAMaskOrWithBadTrianglesItDrawsNothingWrong) {
    auto [mask, meshImage] = Masked<UIMeshImage>(40, {0, 0});
    Graphic* image = meshImage->graphic();
    // The mask has four vertices, so index 9 refers to none and the last 1 starts a triangle that
    // never ends. Only the first triangle survives, and the whole list costs a single error.
    mask->triangles = {0, 1, 2, 0, 2, 9, 1};
    image->SetVerticesDirty();
    image->UpdateGeometryNow();
    EXPECT_THAT(image->MeshIndices(), ElementsAre(0, 1, 2));
    EXPECT_EQ(errors.size(), 1u);

    // An enabled modifier without a mask empties the mesh, whereas a disabled one, below, leaves
    // the graphic's own quad alone.
    meshImage->mask = nullptr;
    image->SetVerticesDirty();
    image->UpdateGeometryNow();
    EXPECT_THAT(image->MeshVertices(), IsEmpty());

    meshImage->SetEnabled(false);
    image->SetVerticesDirty();
    image->UpdateGeometryNow();
    EXPECT_EQ(image->MeshVertices().size(), 4u) << "disabled, the quad stays";
}

TEST_F(MeshMaskTest, AMeshImageFollowsItsMaskAndARawImageOnlyItself) {
    auto [mask, meshImage] = Masked<UIMeshImage>(40, {0, 0});
    auto [rawMask, rawImage] = Masked<UIMeshRawImage>(40, {0, 0});
    // Both meshes are built before anything moves, so later changes come from the moves alone.
    Frame();
    Frame();
    EXPECT_NEAR(MinX(meshImage->graphic()), -20.0f, 1e-3f);
    EXPECT_NEAR(MinX(rawImage->graphic()), -20.0f, 1e-3f);

    mask->transform()->SetLocalPosition(mask->transform()->localPosition() + Vector3(10, 0, 0));
    rawMask->transform()->SetLocalPosition(rawMask->transform()->localPosition() +
                                           Vector3(10, 0, 0));
    Frame();
    EXPECT_NEAR(MinX(meshImage->graphic()), -10.0f, 1e-3f) << "rebuilt on the next frame";
    EXPECT_NEAR(MinX(rawImage->graphic()), -20.0f, 1e-3f) << "watches only its own pose";

    // Scaling changes the raw image's own pose, and the rebuild this causes also picks up the
    // mask's earlier move. The mask's left edge is at -10 on the canvas, which is -10 / 2 = -5 in
    // the scaled space.
    rawImage->transform()->SetLocalScale({2, 1, 1});
    Frame();
    EXPECT_NEAR(MinX(rawImage->graphic()), -5.0f, 1e-3f) << "in its own, now scaled, space";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MeshMaskTest, AMeshRawImageMapsItsTextureRectangle) {
    // The mask spans -10 to 50, ending exactly on the image's right edge.
    auto [mask, meshImage] = Masked<UIMeshRawImage>(60, {20, 0});
    meshImage->isRebuildMeshMask = true;
    auto* raw = static_cast<UIRawImage*>(meshImage->graphic());
    // The rectangle picks the right half of the texture, so the whole image would be blue. A
    // vertex at x = 0 gets u = 0.5 + 0.5 * 0.5 = 0.75.
    raw->SetUVRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    raw->UpdateGeometryNow();
    for (const UIVertex& v : raw->MeshVertices()) {
        EXPECT_NEAR(v.uv0.x, 0.5f + 0.5f * (0.5f + v.position.x / 100.0f), 1e-4f);
    }
    VANTOR_NEED_DRAWING();
    Frame();
    Frame();
    SavePicture("ui-mesh-raw-image");
    Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
    EXPECT_TRUE(Near(Pixel(centre.x + 10, centre.y), Color::blue));
    // Unmasked, this point would be blue too, so only the mask can keep it clear.
    EXPECT_FALSE(Near(Pixel(centre.x - 25, centre.y), Color::blue)) << "outside the mask";
}

TEST_F(MeshMaskTest, MasksLoadFromJsonAndBuildFromScripts) {
    // The object is stored inactive, so its components come to life only once it hangs under the
    // canvas.
    Ref<GameObject> stored = ObjectJson::Load<GameObject>(
        R"({"$type": "GameObject", "name": "Mask", "active": false, "components": [
            {"$type": "RectTransform"},
            {"$type": "UIMeshMask", "$id": 1, "vertices": [{"x": 0, "y": 0}, {"x": 0, "y": 10},
             {"x": 10, "y": 0}], "triangles": [0, 1, 2], "len": 8, "radii": 20}],
           "children": [{"$type": "GameObject", "name": "Image", "components": [
            {"$type": "RectTransform"}, {"$type": "UIImage"},
            {"$type": "UIMeshImage", "isRebuildMeshMask": true}]}]})",
        "mask.template.json");
    ASSERT_THAT(errors, IsEmpty());
    stored->transform()->SetParent(canvas->transform(), false);
    stored->SetActive(true);
    auto* mask = stored->GetComponent<UIMeshMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->len, 8);
    EXPECT_EQ(mask->radii, 20.0f);
    EXPECT_THAT(mask->triangles, ElementsAre(0, 1, 2));
    auto* meshImage = stored->transform()->GetChild(0)->gameObject()->GetComponent<UIMeshImage>();
    ASSERT_NE(meshImage, nullptr);
    EXPECT_TRUE(meshImage->isRebuildMeshMask);
    // The JSON names no mask for the image; it ends up with the one on its parent.
    EXPECT_EQ(meshImage->mask.TryGet(), mask);

    LuaState state;
    state.Create();
    // In Lua the output point of GetIntersection comes back as a second result after the flag.
    auto results = state.Run(R"lua(
        local object = GameObject("Round")
        object:AddComponent(RectTransform)
        local mask = object:AddComponent(UIMeshMask)
        mask.len = 9
        mask.radii = 10
        mask:CreateMeshMaskByPolygon()
        local ok, point = ImageUtil.GetIntersection(Vector2(0, 0), Vector2(2, 2), Vector2(0, 2),
                                                    Vector2(2, 0))
        local t = Triangulator({Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)})
        return #mask.vertices, #mask.triangles, ok, point.x, #t:Triangulate(), t:Area()
    )lua",
                             "mask");
    ASSERT_EQ(results.size(), 6u);
    // Here len counts the centre as well, unlike the first argument of GetPolygonPoints, where 5
    // gave six points. The 8 ring points close into 8 triangles, so 24 indices.
    EXPECT_EQ(ScriptCast<int>(results.at(0)), 9) << "the centre and a ring of 8";
    EXPECT_EQ(ScriptCast<int>(results.at(1)), 24);
    EXPECT_TRUE(ScriptCast<bool>(results.at(2)));
    EXPECT_NEAR(ScriptCast<float>(results.at(3)), 1.0f, 1e-5f);
    EXPECT_EQ(ScriptCast<int>(results.at(4)), 3);
    EXPECT_FLOAT_EQ(ScriptCast<float>(results.at(5)), 0.5f);
    state.Close();
}

} // namespace
} // namespace Vantor
