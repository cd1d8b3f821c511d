/*
 * Takes a small skinned glTF column through import, posing, drawing and storage as JSON, and
 * checks that damaged input is refused. ColumnModel supplies the model as text, which the tests
 * load from memory or rewrite into broken variants on disk. Baking the skinned mesh gives exact
 * vertex positions without a frame; only the drawing test reads pixels. The storage test compares
 * a mesh with its reloaded copy, then feeds in handwritten JSON, good and bad.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GltfImporter.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "support/gfx/ColumnModel.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// The span only views the string's memory, so the string must outlive its use. Callers therefore
// keep the JSON in a named local instead of passing a temporary.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class Models : public DrawingTest {};

TEST_F(Models, AGltfColumnComesInSkinnedWithItsBlendShape) {
    std::string json = ColumnModel();
    Ref<GameObject> root = GltfImporter::LoadMemory(Bytes(json), "column");
    Transform* column = root->transform()->Find("Column");
    ASSERT_TRUE(column);
    auto* renderer = column->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    Mesh* mesh = renderer->sharedMesh();
    EXPECT_EQ(mesh->vertexCount(), 12);
    EXPECT_EQ(mesh->blendShapeCount(), 1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "Lean");
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[1]->gameObject()->name, "Top");
    EXPECT_EQ(renderer->sharedMaterial()->name, "Clay");
    // glTF's +X is this space's -X.
    EXPECT_EQ(mesh->vertices()[1], Vector3(-0.25f, 0.0f, -0.25f));

    // Turning the top joint bends the top ring about it; the blend shape then pushes it along
    // -X here.
    renderer->bones[1]->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto baked = MakeRef<Mesh>();
    renderer->BakeMesh(baked.Get());
    // Vertex 8 is in the top ring and starts 0.25 along x and 1 above the joint, which sits at
    // height 1. A quarter turn about z takes the offset (0.25, 1) to (-1, 0.25), so the vertex
    // ends at x = -1, y = 1.25.
    Vector3 top = baked->vertices()[8];
    EXPECT_NEAR(top.x, -1.0f, 1e-4f) << top.ToString();
    EXPECT_NEAR(top.y, 1.0f + 0.25f, 1e-4f) << top.ToString();
    // The joint is straightened first, so the next bake shows the blend shape alone.
    renderer->bones[1]->SetLocalEulerAngles(Vector3::zero);
    renderer->SetBlendShapeWeight(0, 100.0f);
    renderer->BakeMesh(baked.Get());
    // At full weight the shape moves the vertex by 0.5 towards -X, from 0.25 to -0.25.
    EXPECT_NEAR(baked->vertices()[8].x, 0.25f - 0.5f, 1e-4f) << "glTF +X is -X here";
    EXPECT_NEAR(baked->vertices()[0].x, 0.25f, 1e-4f) << "the lower rings stay";
}

TEST_F(Models, ALitShadowedSkinnedMeshDraws) {
    VANTOR_NEED_DRAWING();
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 2.0f, -5.0f});
    cameraObject->transform()->LookAt({0.0f, 1.0f, 0.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.15f);
    auto sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({45.0f, 30.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->shadows = LightShadows::Hard;
    auto ground = Primitives::CreatePrimitive(PrimitiveType::Plane);
    std::string json = ColumnModel();
    Ref<GameObject> root = GltfImporter::LoadMemory(Bytes(json), "column");
    auto* renderer =
        root->transform()->Find("Column")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    renderer->bones[1]->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});

    Frame();
    std::string picture = SavePicture("skinned-column");
    // The bent top now reaches to -X at a height of about 1.1; straight up is empty.
    Vector3 bent = camera->WorldToScreenPoint({-0.7f, 1.1f, 0.0f});
    Vector3 straight = camera->WorldToScreenPoint({0.0f, 1.8f, 0.0f});
    Color atBent = Pixel(static_cast<int>(bent.x), static_cast<int>(bent.y));
    Color atStraight = Pixel(static_cast<int>(straight.x), static_cast<int>(straight.y));
    // The background has more blue than red, so a pixel that missed the column cannot pass this
    // check.
    EXPECT_GT(atBent.r, atBent.b + 0.1f) << picture;
    // The bound leaves room for the dark background, whose red is 0.1.
    EXPECT_LT(atStraight.r, 0.2f) << picture;
}

TEST_F(Models, AStoredMeshKeepsItsTrianglesBonesBindPosesAndBlendShapes) {
    std::string json = ColumnModel();
    Ref<GameObject> root = GltfImporter::LoadMemory(Bytes(json), "column");
    Mesh* mesh = root->transform()
                     ->Find("Column")
                     ->gameObject()
                     ->GetComponent<SkinnedMeshRenderer>()
                     ->sharedMesh();
    // Without this check, two empty triangle lists would compare equal below and prove nothing.
    ASSERT_FALSE(mesh->triangles().empty());
    std::string stored = ObjectJson::Write(*mesh);
    Ref<Mesh> read = ObjectJson::Load<Mesh>(stored, "column.mesh.json");
    EXPECT_EQ(read->vertices(), mesh->vertices());
    EXPECT_EQ(read->triangles(), mesh->triangles());
    EXPECT_EQ(read->boneWeights(), mesh->boneWeights());
    ASSERT_EQ(read->bindposes().size(), mesh->bindposes().size());
    for (size_t i = 0; i < mesh->bindposes().size(); ++i) {
        // Elements are compared exactly, so storing must not round the numbers.
        EXPECT_EQ(read->bindposes()[i].ToArray(), mesh->bindposes()[i].ToArray()) << i;
    }
    EXPECT_EQ(read->bounds().size(), mesh->bounds().size()) << "bounds follow the triangles";
    ASSERT_EQ(read->blendShapeCount(), 1);
    EXPECT_EQ(read->GetBlendShapeName(0), "Lean");
    ASSERT_EQ(read->GetBlendShapes()[0].frames.size(), 1u);
    EXPECT_EQ(read->GetBlendShapes()[0].frames[0].vertices,
              mesh->GetBlendShapes()[0].frames[0].vertices);

    // Shapes as designers write them; a bad one names itself and leaves the mesh's as they were.
    const char* triangle =
        R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2])";
    // Format reads doubled braces as literal ones, so the single {} is the only placeholder and
    // takes the shared triangle.
    Ref<Mesh> shaped = ObjectJson::Load<Mesh>(
        Format(R"({{"$type": "Mesh", {}, "blendShapes": [{{"name": "Smile", "frames": [
            {{"weight": 50, "vertices": [[0, 0, 0], [0, 0, 0], [0, 1, 0]]}},
            {{"weight": 100, "vertices": [[0, 0, 0], [0, 0, 0], [0, 2, 0]]}}]}}]}})",
               triangle),
        "face.mesh.json");
    ASSERT_EQ(shaped->GetBlendShapeIndex("Smile"), 0);
    EXPECT_EQ(shaped->GetBlendShapeFrameCount(0), 2);
    EXPECT_EQ(shaped->GetBlendShapeFrameWeight(0, 1), 100.0f);
    struct Case {
        const char* shapes;
        const char* message;
    };
    // Each entry breaks one rule: an offset count that doesn't match the three vertices, an empty
    // name, a repeated name, and weights that fall from 100 to 50.
    const Case cases[] = {
        {R"([{"name": "Smile", "frames": [{"vertices": [[0, 1, 0]]}]}])",
         "blend shape \"Smile\" needs one offset per vertex (3)"},
        {R"([{"name": "", "frames": [{"vertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0]]}]}])",
         "blend shape 0 needs a name and a frame"},
        {R"([{"name": "A", "frames": [{"vertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0]]}]},
             {"name": "A", "frames": [{"vertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0]]}]}])",
         "blend shape \"A\" is given twice"},
        {R"([{"name": "A", "frames": [
              {"weight": 100, "vertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0]]},
              {"weight": 50, "vertices": [[0, 0, 0], [0, 0, 0], [0, 0, 0]]}]}])",
         "must come in rising weight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shapes);
        // The exception is caught by hand because its message has to be checked as well as its
        // being thrown.
        try {
            ObjectJson::Load<Mesh>(
                Format(R"({{"$type": "Mesh", {}, "blendShapes": {}}})", triangle, c.shapes),
                "bad-face.mesh.json");
            ADD_FAILURE() << "taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
    }
    // Two copies of one shape clash by name, so the whole list is refused.
    std::vector<MeshBlendShape> twice(2, shaped->GetBlendShapes()[0]);
    EXPECT_THROW(shaped->SetBlendShapes(twice), ArgumentError);
    std::vector<MeshBlendShape> falling = {shaped->GetBlendShapes()[0]};
    // Swapping the frames puts weight 100 before 50, which breaks the rising order.
    std::swap(falling[0].frames[0], falling[0].frames[1]);
    EXPECT_THROW(shaped->SetBlendShapes(falling), ArgumentError); // Found while adding.
    EXPECT_EQ(shaped->blendShapeCount(), 1);                      // Kept both times.
    // A weight of 100 in frame 1 shows the old order is still there; the swapped list would have
    // left 50.
    EXPECT_EQ(shaped->GetBlendShapeFrameWeight(0, 1), 100.0f);

    // Bind poses are 16 numbers column by column; an index past the vertices is bad content.
    Ref<Mesh> moved = ObjectJson::Load<Mesh>(
        R"({"$type": "Mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
            "bindposes": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1]]})",
        "moved.mesh.json");
    // The thirteenth to fifteenth numbers, 0, -2, 0, are the translation, so (0, 2, 0) lands on
    // the origin. Read row by row, the -2 would end up in the bottom row and move nothing.
    EXPECT_EQ(moved->bindposes()[0].MultiplyPoint(Vector3(0, 2, 0)), Vector3::zero);
    try {
        ObjectJson::Load<Mesh>(
            R"({"$type": "Mesh", "vertices": [[0, 0, 0]], "triangles": [0, 1, 2]})",
            "bad.mesh.json");
        ADD_FAILURE() << "an index past the vertices was taken";
    } catch (const ParseError& error) {
        // With a single vertex, indices 1 and 2 are out of range. The error must name the JSON
        // field at fault.
        EXPECT_THAT(error.Message(), testing::HasSubstr("$.triangles"));
    }
}

TEST(ModelFiles, DamagedOrReachingModelsAreRefused) {
    // VANTOR_TEST_DIR must be set in the environment, since a path cannot be built from a null
    // pointer.
    std::filesystem::path folder = std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) / "models";
    std::filesystem::create_directories(folder / "inner");
    // The file really exists, so the two path cases cannot be refused merely because nothing is
    // there.
    std::ofstream(folder / "secret.bin") << "not for models";
    std::string reaching = ColumnModel();
    // Cuts out the embedded data URI, from "data:" up to its closing quote, so that a file path
    // can take its place.
    std::string data = reaching.substr(reaching.find("data:"));
    data = data.substr(0, data.find('"'));
    std::string outside = reaching;
    // The model is written into "inner", so one step up reaches secret.bin.
    outside.replace(outside.find(data), data.size(), "../secret.bin");
    std::string absolute = reaching;
    absolute.replace(absolute.find(data), data.size(), (folder / "secret.bin").string());
    std::string pastEnd = reaching;
    pastEnd.replace(pastEnd.find("\"count\": 12, \"type\": \"VEC3\""), 28,
                    "\"count\": 99, \"type\": \"VEC3\"");
    const std::pair<const char*, std::string> cases[] = {
        {"not a model", "hello"},
        {"empty", ""},
        {"a parent folder", outside},
        {"an absolute path", absolute},
        {"an accessor past its buffer", pastEnd},
    };
    // Log output is discarded while the bad models load.
    Log::SetOutput([](LogType, std::string_view) {});
    for (const auto& [name, text] : cases) {
        // Each case overwrites the same file. The temporary stream closes at the end of this
        // statement, so the text is on disk before LoadFile opens it.
        std::ofstream(folder / "inner" / "model.gltf", std::ios::trunc) << text;
        EXPECT_THROW(GltfImporter::LoadFile((folder / "inner" / "model.gltf").string()),
                     FormatError)
            << name;
    }
    // The silent output is taken off again so that later tests in the process don't inherit it.
    Log::SetOutput(nullptr);
}

} // namespace
} // namespace Vantor
