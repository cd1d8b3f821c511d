/*
 * Checks mesh combining and texture packing on small inputs whose results can be worked out by
 * hand. Quad builds meshes that differ in x offset, bone count and shape lift, so a value found in
 * the combined mesh points back to the piece it came from. Filled makes one-colour textures, so a
 * single pixel tells which texture landed in a rectangle. No test here draws a frame: they read
 * the mesh arrays and atlas pixels directly.
 */
#include <gmock/gmock.h>

#include "engine/core/Mathf.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {
namespace {

/// A quad of four vertices in two triangles, bound to `bones` bones (vertex i to bone i % bones),
/// with a blend shape "Smile" that lifts every vertex by `lift`.
Ref<Mesh> Quad(const std::string& name, float x, int bones, float lift, bool twoSubmeshes = false) {
    auto mesh = MakeRef<Mesh>();
    mesh->name = name;
    // Vertices 1 and 2 are the top edge at y = 1. Both triangles below share the diagonal from 0
    // to 2.
    std::vector<Vector3> vertices = {{x, 0, 0}, {x, 1, 0}, {x + 1, 1, 0}, {x + 1, 0, 0}};
    mesh->SetVertices(vertices);
    std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetUV(0, uv);
    std::vector<BoneWeight> weights(4);
    for (int i = 0; i < 4; ++i) {
        weights[static_cast<size_t>(i)].weight0 = 1.0f;
        weights[static_cast<size_t>(i)].boneIndex0 = i % bones;
    }
    mesh->SetBoneWeights(weights);
    std::vector<Matrix4x4> bindposes;
    for (int b = 0; b < bones; ++b) {
        // Pose b is a shift of b along y, so the poses within one quad all differ and a misplaced
        // one shows up in a comparison.
        bindposes.push_back(
            Matrix4x4::TRS({0, static_cast<float>(b), 0}, Quaternion::identity, Vector3::one));
    }
    mesh->SetBindposes(bindposes);
    if (twoSubmeshes) {
        // The count is raised first so that submesh 1 exists when its triangles are set.
        mesh->SetSubMeshCount(2);
        std::vector<int> first = {0, 1, 2};
        std::vector<int> second = {0, 2, 3};
        mesh->SetTriangles(first, 0);
        mesh->SetTriangles(second, 1);
    } else {
        std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
        mesh->SetTriangles(triangles);
    }
    std::vector<Vector3> delta(4, Vector3(0, lift, 0));
    mesh->AddBlendShapeFrame("Smile", 100.0f, delta, {}, {});
    return mesh;
}

TEST(CombineMeshes, PiecesKeepTheirChannelsBonesAndShapesLinedUp) {
    Ref<Mesh> body = Quad("body", 0.0f, 2, 0.5f, true);
    Ref<Mesh> hair = Quad("hair", 5.0f, 3, 0.25f);
    hair->AddBlendShapeFrame("Blink", 100.0f, std::vector<Vector3>(4, Vector3(1, 0, 0)), {}, {});
    // Three pieces from two meshes: the body is listed once per submesh. Sharing gives 4 + 4
    // vertices and 2 + 3 bind poses.
    std::vector<CombineInstance> pieces = {{body, 0, {}}, {body, 1, {}}, {hair, 0, {}}};

    struct Case {
        bool merge;
        int subMeshes;
    };
    // Merging changes only the number of submeshes; every other expectation holds for both cases.
    for (Case c : {Case{false, 3}, Case{true, 1}}) {
        SCOPED_TRACE(c.merge);
        auto combined = MakeRef<Mesh>();
        combined->CombineMeshes(pieces, c.merge, false);
        // The two pieces of the body share one copy of its vertices and bind poses.
        EXPECT_EQ(combined->vertexCount(), 8);
        EXPECT_EQ(combined->bindposes().size(), 5u);
        EXPECT_EQ(combined->bindposes()[2], hair->bindposes()[0]);
        EXPECT_EQ(combined->subMeshCount(), c.subMeshes);
        // The hair's bones follow the body's two.
        EXPECT_EQ(combined->boneWeights()[1].boneIndex0, 1);
        // Vertex 5 is the hair's vertex 1, bound to its bone 1, and vertex 6 is its vertex 2,
        // bound to bone 2. Both indices move up by the body's two bones.
        EXPECT_EQ(combined->boneWeights()[5].boneIndex0, 2 + 1);
        EXPECT_EQ(combined->boneWeights()[6].boneIndex0, 2 + 2);
        EXPECT_EQ(combined->GetUV(0)[6], Vector2(1, 1));
        std::vector<int> all = combined->triangles();
        // The hair's 0, 1, 2, 0, 2, 3 is shifted by the body's four vertices. The body's two
        // submeshes give the first six indices, in piece order.
        EXPECT_THAT(all, ::testing::ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
        // One "Smile" over both meshes; "Blink" moves the hair only.
        ASSERT_EQ(combined->blendShapeCount(), 2);
        EXPECT_EQ(combined->GetBlendShapeName(0), "Smile");
        std::vector<Vector3> positions = combined->vertices();
        // With both shapes at full weight, vertex 0 of the body rises by 0.5 and keeps its x.
        // Vertex 4, the hair's first at x = 5, rises by 0.25 and is moved 1 sideways by "Blink",
        // to x = 6.
        std::vector<float> weights = {100.0f, 100.0f};
        combined->ApplyBlendShapes(weights, positions, {}, {});
        EXPECT_FLOAT_EQ(positions[0].y, 0.5f);
        EXPECT_FLOAT_EQ(positions[0].x, 0.0f);
        EXPECT_FLOAT_EQ(positions[4].y, 0.25f);
        EXPECT_FLOAT_EQ(positions[4].x, 6.0f);
    }
}

TEST(CombineMeshes, MatricesMoveThePiecesAndBadPiecesAreRefused) {
    Ref<Mesh> quad = Quad("quad", 0.0f, 1, 0.0f);
    Matrix4x4 lifted = Matrix4x4::TRS({0, 10, 0}, Quaternion::identity, Vector3::one);
    auto combined = MakeRef<Mesh>();
    std::vector<CombineInstance> twice = {{quad, 0, {}}, {quad, 0, lifted}};
    combined->CombineMeshes(twice, true, true);
    // Another matrix needs another copy of the vertices.
    ASSERT_EQ(combined->vertexCount(), 8);
    // Vertex 5 is vertex 1 of the second copy: y = 1 raised by 10.
    EXPECT_FLOAT_EQ(combined->vertices()[5].y, 11.0f);
    EXPECT_FLOAT_EQ(combined->bounds().max().y, 11.0f);

    std::vector<CombineInstance> missing = {{quad, 0, {}}, {nullptr, 0, {}}};
    // The quad has a single submesh, so index 1 is the first one past the end.
    std::vector<CombineInstance> pastEnd = {{quad, 1, {}}};
    for (auto* bad : {&missing, &pastEnd}) {
        EXPECT_THROW(combined->CombineMeshes(*bad, true, false), ArgumentError);
        EXPECT_EQ(combined->vertexCount(), 8); // untouched
    }
    // A mesh combined into itself reads what it had.
    std::vector<CombineInstance> self = {{combined, 0, {}}, {quad, 0, {}}};
    combined->CombineMeshes(self, false, false);
    // The eight vertices it held before the call plus the quad's four. Clearing the target before
    // reading the pieces would lose the eight.
    EXPECT_EQ(combined->vertexCount(), 12);
}

Ref<Texture2D> Filled(int width, int height, Color color) {
    auto texture = MakeRef<Texture2D>(width, height, TextureFormat::RGBA32, false);
    // The cast widens the width first, so the product is computed as size_t rather than int.
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(width) * height, color));
    return texture;
}

TEST(PackTextures, RectanglesAreNormalisedAndHoldTheirTextures) {
    std::vector<Ref<Texture2D>> textures = {
        Filled(64, 32, Color::red), Filled(32, 64, Color::green), Filled(16, 16, Color::blue)};
    // The atlas starts at one pixel, so its size afterwards comes from packing. Its format differs
    // from that of the sources and has to survive.
    auto atlas = MakeRef<Texture2D>(1, 1, TextureFormat::ARGB32, true);
    std::vector<Rect> rects = atlas->PackTextures(textures, 6, 1024);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_LE(atlas->width(), 1024);
    EXPECT_EQ(atlas->format(), TextureFormat::ARGB32);
    for (size_t i = 0; i < rects.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect& r = rects[i];
        // Rectangles are fractions of the atlas, so multiplying by its size gives pixels. These
        // textures fit within 1024 and must keep their full size.
        EXPECT_FLOAT_EQ(r.width * atlas->width(), textures[i]->width());
        EXPECT_FLOAT_EQ(r.height * atlas->height(), textures[i]->height());
        // The middle of the rectangle is sampled, well away from its borders and the padding.
        int cx = Mathf::FloorToInt((r.x + r.width / 2) * atlas->width());
        int cy = Mathf::FloorToInt((r.y + r.height / 2) * atlas->height());
        EXPECT_EQ(atlas->GetPixel(cx, cy), textures[i]->GetPixel(0, 0));
        // Comparing with earlier rectangles only covers each pair once.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(r.Overlaps(rects[j]));
        }
    }
    // Outside the rectangles the atlas is clear.
    EXPECT_EQ(atlas->GetPixel(0, 0), Color::clear);
}

TEST(PackTextures, TooLargeSetsShrinkEvenly) {
    std::vector<Ref<Texture2D>> textures = {Filled(300, 200, Color::red),
                                            Filled(300, 200, Color::green)};
    auto atlas = MakeRef<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    // Each texture is already wider than 256 on its own, so no arrangement fits without shrinking.
    std::vector<Rect> rects = atlas->PackTextures(textures, 2, 256);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_LE(atlas->width(), 256);
    EXPECT_LE(atlas->height(), 256);
    float w0 = rects[0].width * atlas->width();
    float w1 = rects[1].width * atlas->width();
    EXPECT_LT(w0, 300.0f);
    EXPECT_FLOAT_EQ(w0, w1);
    // Whole-pixel sizes can shift the ratio of height to width slightly, hence the loose
    // tolerance.
    EXPECT_NEAR(rects[0].height * atlas->height() / w0, 200.0f / 300.0f, 0.02f);

    std::vector<Ref<Texture2D>> withHole = {Filled(4, 4, Color::red), nullptr};
    EXPECT_THROW(atlas->PackTextures(withHole, 2, 256), ArgumentError);
}

} // namespace
} // namespace Vantor
