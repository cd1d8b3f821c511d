/*
 * Graphics on a world-space canvas are drawn into a mesh whose vertices and texture coordinates
 * are read back and compared, and tweens are run over many frames to their end values. For the
 * mesh tests, a change to a component marks its graphic, the next frame rebuilds, and the canvas
 * then hands out the mesh. A small effect that raises vertices shows that such changes arrive. The
 * mesh builder is also tried on its own, without any canvas.
 */
#include "CanvasTest.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/gfx/Mesh.h"

namespace Vantor {
namespace {

/// Lifts every vertex of its graphic by a set height.
class Lift : public BaseMeshEffect {
public:
    static void Describe(TypeBuilder<Lift>& type) { type.Base<BaseMeshEffect>(); }
    void ModifyMesh(VertexHelper& helper) override {
        for (int i = 0; i < helper.currentVertCount(); ++i) {
            // This is a local copy, so the raised vertex has no effect until SetUIVertex writes it
            // back.
            UIVertex vertex = helper.PopulateUIVertex(i);
            vertex.position.y += height;
            helper.SetUIVertex(vertex, i);
        }
    }
    void SetHeight(float value) {
        height = value;
        // Asks for a rebuild. Writing the height field directly would leave the old mesh in place
        // until something else rebuilt it.
        SetGraphicDirty();
    }
    float height = 0.0f;
};

class MeshesAndTweens : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        Registry::Instance().Register<Lift>();
        Registry::Instance().Finish();
        m_Canvas = OverlayCanvas();
        m_Canvas->SetRenderMode(RenderMode::WorldSpace);
    }
    Canvas* m_Canvas = nullptr;
};

TEST_F(MeshesAndTweens, AModifierChangesTheMeshAndItsChangesRebuildIt) {
    Image* image = Box(m_Canvas->transform(), {10, 10}, {0, 0}, Color::white);
    auto* lift = image->gameObject()->AddComponent<Lift>();
    lift->SetHeight(3);
    Frame();
    Mesh* mesh = m_Canvas->MeshForDraw(nullptr);
    ASSERT_TRUE(mesh);
    // The 10 x 10 box has its first corner at (-5, -5), and the effect raises it by 3 to -2.
    EXPECT_EQ(mesh->vertices().at(0), Vector3(-5, -2, 0));
    lift->SetHeight(6);
    Frame();
    // The result is -5 + 6 = 1 and not -2 + 6 = 4: each rebuild starts from the plain box. The
    // mesh is not fetched again, so this also relies on the canvas refilling the same Mesh object.
    EXPECT_EQ(mesh->vertices().at(0), Vector3(-5, 1, 0));
    lift->SetEnabled(false);
    Frame();
    EXPECT_EQ(mesh->vertices().at(0), Vector3(-5, -5, 0)) << "switched off, the mesh is plain";
}

TEST_F(MeshesAndTweens, ATiledImageRepeatsOnlyItsSpritesRegion) {
    // A repeating 32 x 32 texture; the sprite is its 8 x 8 square at (16, 8), as in an atlas.
    auto texture = MakeRef<Texture2D>(32, 32, TextureFormat::RGBA32, false);
    texture->SetWrapMode(TextureWrapMode::Repeat);
    auto region = Sprite::Create(texture.Get(), Rect(16, 8, 8, 8), {0.5f, 0.5f});
    auto whole = Sprite::Create(texture.Get(), Rect(0, 0, 32, 32), {0.5f, 0.5f});
    // Over 8 x 8 tiles a 20 x 12 box holds 2.5 by 1.5, so it takes 3 x 2 quads of four vertices
    // each, 24 in all.
    Image* image = Box(m_Canvas->transform(), {20, 12}, {0, 0}, Color::white);
    image->SetType(Image::Type::Tiled);
    image->SetSprite(region.Get());
    Frame();
    Mesh* mesh = m_Canvas->MeshForDraw(nullptr);
    ASSERT_TRUE(mesh);
    // 3 x 2 tiles, the last column and row cut short; every texture coordinate stays inside.
    EXPECT_EQ(mesh->vertices().size(), 24u);
    std::vector<Vector4> uvs = mesh->GetUVs(0);
    ASSERT_EQ(uvs.size(), mesh->vertices().size());
    for (const Vector4& uv : uvs) {
        // In a 32-wide texture the sprite spans 16/32 to 24/32 across and 8/32 to 16/32 up. A
        // coordinate outside that would show the sprite's neighbours in the atlas.
        EXPECT_TRUE(uv.x >= 0.5f && uv.x <= 0.75f && uv.y >= 0.25f && uv.y <= 0.5f)
            << uv.x << ", " << uv.y;
    }
    // A sprite over the whole texture is one quad that the wrap repeats.
    image->SetSprite(whole.Get());
    // The box is 2.5 by 1.5 textures in size, yet no quads are added, as the texture's Repeat mode
    // does the tiling.
    image->rectTransform()->SetSizeDelta({80, 48});
    Frame();
    mesh = m_Canvas->MeshForDraw(nullptr);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices().size(), 4u);
}

TEST_F(MeshesAndTweens, TheMeshBuilderChecksWhatItIsGiven) {
    VertexHelper helper;
    helper.AddVert({0, 0, 0}, Color32(255, 0, 0, 255), {0, 0, 0, 0});
    // One vertex was added, so index 0 is valid and index 1 is just past the end.
    EXPECT_THROW(helper.PopulateUIVertex(1), ArgumentError);
    std::vector<UIVertex> three(3);
    EXPECT_THROW(helper.AddUIVertexQuad(three), ArgumentError);
    helper.AddUIVertexTriangleStream(three);
    // One vertex from AddVert plus three from the triangle. The refused quad left nothing behind,
    // and AddVert by itself adds no index.
    EXPECT_EQ(helper.currentVertCount(), 4);
    EXPECT_EQ(helper.currentIndexCount(), 3);
    // Three vertices allow indices 0 to 2, so the 5 makes the whole stream invalid.
    std::vector<int> wrong = {0, 5};
    EXPECT_THROW(helper.AddUIVertexStream(three, wrong), ArgumentError);
    helper.Clear();
    EXPECT_EQ(helper.currentVertCount(), 0);
}

TEST_F(MeshesAndTweens, RectanglesAndGroupsTween) {
    Image* image = Box(m_Canvas->transform(), {10, 10}, {0, 0}, Color::white);
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* rect = image->rectTransform();
    CanvasTweens::DOAnchorPos(rect, {40, 20}, 1.0f);
    CanvasTweens::DOSizeDelta(rect, {30, 30}, 1.0f);
    CanvasTweens::DOFade(group, 0.0f, 0.5f);
    CanvasTweens::DOFillAmount(image, 0.0f, 0.5f);
    // Enough frames to outlast the longest tween, one second. The exact comparisons below need
    // each tween to finish on its end value and not merely near it.
    for (int i = 0; i < 90; ++i) {
        Frame();
    }
    EXPECT_EQ(rect->anchoredPosition(), Vector2(40, 20));
    EXPECT_EQ(rect->sizeDelta(), Vector2(30, 30));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    // A tween whose rectangle is gone stops touching it.
    Ref<Tweener> tween = CanvasTweens::DOAnchorPosX(rect, 100, 1.0f);
    Object::Destroy(image->gameObject());
    // There is no check in this loop: the frames only have to pass while a tween is left whose
    // rectangle was destroyed.
    for (int i = 0; i < 70; ++i) {
        Frame();
    }
    EXPECT_THROW(CanvasTweens::DOAnchorPos(nullptr, {0, 0}, 1.0f), ArgumentNullError);
}

} // namespace
} // namespace Vantor
