/*
 * Dresses a two-bone skeleton from Lua and checks the result through the target renderer, the
 * shader keywords, the log and the drawn pixels. The fixture fills a dress system with quad
 * templates and single-colour textures, then hands it to Lua as a global, so that scripts drive it
 * while the C++ side inspects the same object. Several tests run the same steps twice, with the
 * parts kept as separate submeshes and then combined into one mesh with an atlas, and expect the
 * same picture both times. State carries over from one pass to the next, so a pass has to undo
 * poses, keywords and logs that the next would notice.
 */
#include "character/DressupSystem.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "character/CharacterTypes.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// A single colour makes the sampled result independent of UVs, filtering and atlas placement, so a
// drawn pixel tells which texture is worn. The size matters just where two textures are twins of
// different resolution.
Ref<Texture2D> Plain(const std::string& name, int size, Color color) {
    auto texture = MakeRef<Texture2D>(size, size, TextureFormat::RGBA32, false);
    texture->name = name;
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(size) * size, color));
    texture->Apply();
    return texture;
}

/// A skeleton "Hips" with a child "Bend" one unit up, and part templates whose own bones carry
/// the same names; each part is a quad whose top edge follows "Bend".
class DressupTest : public DrawingTest {
protected:
    // The order matters: the shader, the textures and the dress system must exist before AddPart,
    // which reads the first two and writes into the third. The Lua state comes last because its
    // globals refer to the finished objects.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCharacterTypes();
        m_Shader = Shader::Find("Characters/Part");
        // The callback writes into this fixture, so TearDown has to remove it before the fixture
        // goes away.
        m_Listener = Log::AddListener([this](std::string_view message, std::string_view, LogType) {
            logged.emplace_back(message);
        });
        cameraObject = GameObject::Create("camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Half the view's height. On a 320 x 240 screen the half width is 2 x 320 / 240 = 2.667,
        // the figure that Colours uses to turn world positions into pixels.
        camera->SetOrthographicSize(2.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        cameraObject->transform()->SetPosition({0, 0, -10});

        skeleton = GameObject::Create("Hips");
        bend = GameObject::Create("Bend");
        bend->transform()->SetParent(skeleton->transform(), false);
        bend->transform()->SetLocalPosition({0, 1, 0});

        // Tests and AddPart pick these by index: 0 and 1 are the body's twins, 2 and 3 the hair's
        // choices, 4 and 5 the bump and specular maps. A new texture belongs at the end.
        textures = {Plain("body_red", 32, Color::red),     Plain("body_white", 64, Color::white),
                    Plain("hair_green", 16, Color::green), Plain("hair_yellow", 16, Color::yellow),
                    Plain("bump_blue", 16, Color::blue),   Plain("spec_green", 8, Color::green)};
        dress = MakeRef<DressupSystem>();
        AddPart("body", "bodyA", -2.0f, -0.5f, {"Hips", "Bend"}, textures[0], true);
        // The hair lists its bones in the opposite order to the body, so index 0 means "Bend" here
        // and "Hips" there. Body and hair together therefore give the bones Hips, Bend, Bend,
        // Hips.
        AddPart("hair", "hairA", 0.5f, 2.0f, {"Bend", "Hips"}, textures[2], false);
        // Half as wide as "hairA": it ends at x = 1.0, so the hair sample that Colours takes at x
        // = 1.25 would miss it.
        AddPart("hair", "hairB", 0.5f, 1.0f, {"Bend", "Hips"}, textures[2], false);
        // Texture elements are keyed by mesh name and then by texture name. The two body textures
        // name each other as twins, 32 and 64 pixels wide, which lets a change of resolution go
        // both ways.
        auto& body = dress->_texElementData["bodyA"];
        body.Set("body_red", MakeRef<TexElement>("body_red", textures[0].Get(), "body", "7",
                                                 "body_white", "bodyA"));
        body.Set("body_white", MakeRef<TexElement>("body_white", textures[1].Get(), "body", "7",
                                                   "body_red", "bodyA"));
        for (const char* hair : {"hairA", "hairB"}) {
            auto& own = dress->_texElementData[hair];
            // Without a twin name this texture cannot change resolution; the attempt is logged and
            // the hair stays green.
            own.Set("hair_green", MakeRef<TexElement>("hair_green", textures[2].Get(), "hair", "7",
                                                      std::nullopt, hair));
            own.Set("hair_yellow",
                    MakeRef<TexElement>("hair_yellow", textures[3].Get(), "hair", "7", "", hair));
        }
        lua.Create();
        lua.SetGlobal("dress", dress);
        lua.SetGlobal("skeleton", skeleton);
        // These are Lua globals, so later Run calls in the same test still see "role" and "rows".
        // Each row is a part name followed by a mesh name.
        Run(R"lua(
            role = Role(skeleton)
            dress.CurrentRole = role
            dress:SetCurrentRole(skeleton)
            rows = {{"body", "bodyA"}, {"hair", "hairA"}}
        )lua");
    }
    void TearDown() override {
        lua.Close();
        Log::RemoveListener(m_Listener);
        // Keywords are switched on for the Shader class as a whole and would otherwise still be on
        // in the next test. The alpha blend keyword is not among these, so a test that sets it
        // must clear it.
        Shader::DisableKeyword(DressupSystem::kSpecularKeyword);
        Shader::DisableKeyword(DressupSystem::kNormalSpecularKeyword);
        dress = nullptr;
        parts.clear();
        DrawingTest::TearDown();
    }

    /// A part template: a quad from x0 to x1, y -1 to 1, its bottom on "Hips" and its top on
    /// "Bend", its bones in the order given.
    void AddPart(const std::string& part, const std::string& mesh, float x0, float x1,
                 std::vector<std::string> boneNames, const Ref<Texture2D>& main, bool withMaps) {
        Ref<GameObject> root = GameObject::Create(mesh);
        auto* smr = root->AddComponent<SkinnedMeshRenderer>();
        std::vector<Handle<Transform>> bones;
        std::vector<Matrix4x4> bindposes;
        for (const std::string& boneName : boneNames) {
            Ref<GameObject> bone = GameObject::Create(boneName);
            bone->transform()->SetParent(root->transform(), false);
            // The bindpose undoes the bone's rest height, 1 for "Bend" and 0 for "Hips". With the
            // skeleton at rest the two cancel and vertices stay where the quad puts them; with
            // "Bend" at 1.8 the top edge moves from 1 to 1 - 1 + 1.8 = 1.8.
            float y = boneName == "Bend" ? 1.0f : 0.0f;
            bindposes.push_back(Matrix4x4::TRS({0, -y, 0}, Quaternion::identity, Vector3::one));
            bones.emplace_back(bone->transform());
        }
        // Index of "Hips" in this part's own list, and 1 - bottom is that of "Bend". For the hair,
        // bottom is 1, so the top vertices use index 0. This relies on exactly two bones.
        int bottom = boneNames[0] == "Hips" ? 0 : 1;
        auto quad = MakeRef<Mesh>();
        quad->name = mesh;
        std::vector<Vector3> vertices = {{x0, -1, 0}, {x0, 1, 0}, {x1, 1, 0}, {x1, -1, 0}};
        quad->SetVertices(vertices);
        std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        quad->SetUV(0, uv);
        std::vector<BoneWeight> weights(4);
        for (int v = 0; v < 4; ++v) {
            weights[static_cast<size_t>(v)].weight0 = 1.0f;
            // Vertices 1 and 2 are the two at y = 1. Each vertex follows a single bone at full
            // weight, so the top edge moves with "Bend" as a whole.
            weights[static_cast<size_t>(v)].boneIndex0 = (v == 1 || v == 2) ? 1 - bottom : bottom;
        }
        quad->SetBoneWeights(weights);
        quad->SetBindposes(bindposes);
        std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
        quad->SetTriangles(triangles);
        smr->SetSharedMesh(quad.Get());
        smr->bones = bones;
        auto material = MakeRef<Material>(m_Shader.Get());
        material->name = mesh;
        material->SetMainTexture(main.Get());
        if (withMaps) {
            material->SetTexture(Shader::PropertyToID("_BumpTex"), textures[4].Get());
            material->SetTexture(Shader::PropertyToID("_SpecularTex"), textures[5].Get());
        }
        smr->SetSharedMaterials({material});
        // The element is given a plain pointer to the renderer; the reference that keeps the
        // template alive is the one pushed to "parts" below.
        dress->_meshElementData[part].Set(mesh, MakeRef<MeshElement>(part, mesh, smr));
        root->SetActive(false); // Templates: only the skeleton is drawn.
        parts.push_back(root);
    }

    // Gives the first returned value as text, or an empty string if the script returns nothing. A
    // Lua error comes out as a C++ exception, which the test of bad rows relies on.
    std::string Run(const std::string& source) {
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    /// The colours at the middle of the body and of the hair, as "r g b" bytes.
    std::string Colours() {
        // Draws afresh on each call, so a pose, texture or keyword changed just before is already
        // in the pixels read below.
        Frame();
        auto at = [&](float x, float y) {
            // World x in -2.67 .. 2.67 and y in -2 .. 2 over the 320 x 240 screen.
            Color c = Pixel(static_cast<int>((x / 2.6667f + 1) * 160),
                            static_cast<int>((y / 2 + 1) * 120));
            // Each channel becomes a digit, 1 above one half and 0 otherwise, so yellow reads
            // "110" and the black background "000". Shading that darkens a colour but leaves it
            // above one half does not show here.
            return Format("{}{}{}", c.r > 0.5f ? 1 : 0, c.g > 0.5f ? 1 : 0, c.b > 0.5f ? 1 : 0);
        };
        // The body's middle, the hair's middle, and a point above the body's resting top edge at y
        // = 1. The last one, pixel (85, 204), stays black until "Bend" rises.
        return at(-1.25f, 0.0f) + " " + at(1.25f, 0.0f) + " " + at(-1.25f, 1.4f);
    }
    // Dressing puts the assembled mesh and bones on the skeleton's root object, and the renderer
    // is looked up there anew at each call.
    SkinnedMeshRenderer* Target() const { return skeleton->GetComponent<SkinnedMeshRenderer>(); }

    LuaState lua;
    Ref<Shader> m_Shader;
    int m_Listener = 0;
    std::vector<std::string> logged;
    Ref<GameObject> cameraObject;
    Ref<GameObject> skeleton;
    Ref<GameObject> bend;
    std::vector<Ref<Texture2D>> textures;
    std::vector<Ref<GameObject>> parts;
    Ref<DressupSystem> dress;
};

TEST_F(DressupTest, PartsAssemblePlainAndCombinedAndABentBoneBendsBoth) {
    VANTOR_NEED_DRAWING();
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        // The first pass leaves the bone at 1.8, so the rest pose is restored before the second.
        bend->transform()->SetLocalPosition({0, 1, 0});
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        SkinnedMeshRenderer* target = Target();
        ASSERT_TRUE(target);
        Mesh* mesh = target->sharedMesh();
        ASSERT_TRUE(mesh);
        // Plain assembly keeps a submesh for each part; combining merges both into one that draws
        // with a single material.
        EXPECT_EQ(mesh->subMeshCount(), combine ? 1 : 2);
        // A block of bones per part, in the part's own order.
        ASSERT_EQ(target->bones.size(), 4u);
        EXPECT_EQ(target->bones[2].Get(), bend->transform());
        EXPECT_EQ(target->bones[3].Get(), skeleton->transform());
        if (combine) {
            auto* atlas = dynamic_cast<Texture2D*>(target->sharedMaterial()->mainTexture());
            ASSERT_TRUE(atlas);
            EXPECT_LE(atlas->width(), 1024);
            EXPECT_LE(atlas->height(), 1024);
        }
        EXPECT_EQ(Colours(), "100 010 000");
        // Moving the bone alone, with no new call to the dress system, must bend both parts, which
        // shows that the target is skinned to the live skeleton.
        bend->transform()->SetLocalPosition({0, 1.8f, 0});
        // Both tops rise with the bone: the body now reaches y = 1.4.
        EXPECT_EQ(Colours(), "100 010 100");
        SavePicture(combine ? "dressup-combined-bent" : "dressup-plain-bent");
    }
    EXPECT_EQ(Run("return dress.IsUsedHigherTex"), "false"); // 32 against its 64 twin.
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(DressupTest, DestroyedFromLuaItLetsGoOfItsPartsAndTheCharacterStaysDressed) {
    Run("dress:InitializeRole(role, rows, true)");
    Mesh* combined = Target()->sharedMesh();
    ASSERT_TRUE(combined);
    // Each hair's element holds the green picture.
    int held = textures[2]->RefCount();
    Run("Object.Destroy(dress)");
    // Object.Destroy only queues the object; this carries it out. The fixture's own reference
    // keeps the C++ object readable afterwards.
    Object::RunDeferredDestroys();
    EXPECT_TRUE(dress->IsDestroyed());
    // The count was taken after dressing, so references held by the outfit are in both figures and
    // just the two of the hair elements may go.
    EXPECT_EQ(textures[2]->RefCount(), held - 2);
    EXPECT_EQ(dress->_meshElementData.size(), 0u);
    EXPECT_FALSE(dress->_currentRole);
    EXPECT_FALSE(dress->_currentSkeleton);
    EXPECT_EQ(Target()->sharedMesh(), combined);
    EXPECT_EQ(Target()->bones.size(), 4u);
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(DressupTest, TexturesSwapRevertAndSwitchResolutionInBothModes) {
    VANTOR_NEED_DRAWING();
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        // Takes the mesh name and then the texture name, and returns whether anything changed.
        EXPECT_EQ(Run("return tostring(dress:ReplaceTexture('hairA', 'hair_yellow'))"), "true");
        EXPECT_EQ(Colours(), "100 110 000");
        // Another mesh than a worn one, and the texture already worn, change nothing.
        EXPECT_EQ(Run("return tostring(dress:ReplaceTexture('hairB', 'hair_green'))"), "false");
        EXPECT_EQ(Run("return tostring(dress:ReplaceTexture('hairA', 'hair_yellow'))"), "false");
        // The defaults are kept apart from the current textures, and come back.
        EXPECT_EQ(Run("return role.DefaultTex.hairA .. ' ' .. dress.CurrentTexes.hairA"),
                  "hair_green hair_yellow");
        Run("dress:RevertRole(role, rows)");
        EXPECT_EQ(Run("return role.DefaultTex.hairA .. ' ' .. dress.CurrentTexes.hairA"),
                  "hair_green hair_green");
        EXPECT_EQ(Colours(), "100 010 000");
        Run("dress:InitializeRole(role, rows, combine)");
        // Up to the larger twin: the body turns white; the hair's missing twin is logged.
        Run("dress:UseHighQualityTexture(true)");
        EXPECT_EQ(Colours(), "111 010 000");
        EXPECT_THAT(logged, testing::Contains("hairA twin_name is null"));
        Run("dress:UseHighQualityTexture(false)");
        EXPECT_EQ(Colours(), "100 010 000");
        // Drops the message about the missing twin, so that the check below sees just what the
        // repeated call logs.
        logged.clear();
        Run("dress:UseHighQualityTexture(false)"); // The current value: nothing, not even a log.
        EXPECT_THAT(logged, testing::IsEmpty());
    }
}

TEST_F(DressupTest, KeywordsShowTheMapsInTheirPartsRectangle) {
    VANTOR_NEED_DRAWING();
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        Run("dress:UseSpecular(true)");
        // Red plus the green specular map; the hair has none, so adds nothing.
        EXPECT_EQ(Colours(), combine ? "110 010 000" : "110 010 000");
        Run("dress:UseNormalSpec(true)");
        EXPECT_EQ(
            Run("return tostring(dress.IsUseNormalSpecular) .. ' ' .. tostring(dress.IsUseNormal)"),
            "true true");
        EXPECT_TRUE(Shader::IsKeywordEnabled("_NORSPE_ON"));
        EXPECT_FALSE(Shader::IsKeywordEnabled("_SPE_ON"));
        // The body's bump map tilts its surface away (a blue map: a third of the way round),
        // so it darkens; the hair has none (clear in the combined atlas) and stays flat.
        EXPECT_EQ(Colours(), "100 010 000");
        // The same point as the body's sample in Colours, read unrounded from the frame it has
        // just drawn, because the darkening is too small to change a digit.
        Color body = Pixel(static_cast<int>((-1.25f / 2.6667f + 1) * 160), 120);
        EXPECT_GT(body.r, 0.6f);
        EXPECT_LT(body.r, 0.9f);
        EXPECT_LT(body.g, 0.2f);
        SavePicture(combine ? "dressup-combined-bump" : "dressup-plain-bump");
        // Leaves both off, since the second pass expects to begin with the specular map alone.
        Run("dress:UseNormalSpec(false) dress:UseSpecular(false)");
    }
    // The last call decides the keyword: specular is on and the combined one off at the end, while
    // IsUseNormalSpecular still reads true. The property is thus no measure of which keyword is
    // active.
    Run("dress:UseSpecular(true) dress:UseNormalSpec(true) dress:UseSpecular(false) "
        "dress:UseSpecular(true)");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_SPE_ON"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("_NORSPE_ON"));
    EXPECT_EQ(Run("return tostring(dress.IsUseNormalSpecular)"), "true");
    Run("dress:UseAlphaBlend(true)");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_ALPHABLEND_ON"));
    Run("dress:UseAlphaBlend(false)");
}

// Swaps mesh and texture a hundred times and keeps a handle to each result. A handle turns false
// once its object is destroyed, so the number still true is the number of results not released.
TEST_F(DressupTest, AHundredReplacementsLeaveOneMeshAndOneAtlas) {
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        std::vector<Handle<Mesh>> meshes;
        std::vector<Handle<Material>> atlases;
        std::vector<Handle<Texture>> atlasTextures;
        for (int i = 0; i < 100; ++i) {
            Run(i % 2 ? "dress:ReplaceMesh(role, 'hair', 'hairA', combine)"
                      : "dress:ReplaceMesh(role, 'hair', 'hairB', combine)");
            Run(i % 2 ? "dress:ReplaceTexture('hairA', 'hair_green')"
                      : "dress:ReplaceTexture('hairB', 'hair_yellow')");
            meshes.emplace_back(Target()->sharedMesh());
            atlases.emplace_back(Target()->sharedMaterial());
            atlasTextures.emplace_back(Target()->sharedMaterial()->mainTexture());
        }
        auto live = [](const auto& handles) {
            return std::count_if(handles.begin(), handles.end(),
                                 [](const auto& handle) { return static_cast<bool>(handle); });
        };
        // Exactly one, the mesh now worn. More would mean that replaced meshes pile up, or that
        // several rounds shared one mesh.
        EXPECT_EQ(live(meshes), 1);
        if (combine) {
            EXPECT_EQ(live(atlases), 1);
            EXPECT_EQ(live(atlasTextures), 1);
        }
    }
}

TEST_F(DressupTest, BadRowsAndElementsRaiseNamingWhatIsWrongAndMissingBonesStandIn) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The order counts: the "tail" case must stay the last that calls InitializeRole, because its
    // rows are the ones looked for after the loop.
    const Case cases[] = {
        {"dress:InitializeRole(role, {{'body', 'bodyA'}, {'body', 'bodyA'}})",
         "part \"body\" is given twice"},
        {"dress:InitializeRole(role, {{'body'}})", "a part row has 1 entries, 2 are needed"},
        {"dress:InitializeRole(role, {{'tail', 'tailA'}})",
         "mesh \"tailA\" of part \"tail\" has no skinned renderer"},
        {"dress:ReplaceMesh(role, 'wings', 'wingsA')", "part \"wings\" is not worn"},
        {"dress.MeshInfo = {{'cape', 'capeA', 'Assets/Cape.prefab'}} "
         "dress:SetMeshData('cape', 'capeA')",
         "This method is not supported!"},
        {"Role('Assets/Role.prefab')", "This method is not supported!"},
        {"dress.TexInfo = {{'t', 'p', 'part', '7', 'tw'}} dress:SetTexData('m', 't')",
         "a texture row has 5 entries, 6 are needed"},
    };
    Run("dress:InitializeRole(role, rows)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            Run(c.script);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(c.message));
        }
    }
    // What was changed before the error stays: the last rows given are the role's.
    EXPECT_EQ(Run("return role.DefaultParts[0][0]"), "tail");

    // A bone that the skeleton lacks keeps its slot, filled by the skeleton's root.
    Target()->bones.clear();
    // Renames the template's "Bend", not the skeleton's. Bones are matched by name, so "Tail"
    // finds nothing, yet its slot has to stay or the bone indices in the weights after it would
    // point at the wrong bones.
    dress->_meshElementData["body"].At("bodyA")->_smr->bones[1]->gameObject()->name = "Tail";
    Run("dress:InitializeRole(role, rows)");
    ASSERT_EQ(Target()->bones.size(), 4u);
    EXPECT_EQ(Target()->bones[1].Get(), skeleton->transform());
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("bone \"Tail\" of mesh \"bodyA\"")));
}

TEST_F(DressupTest, CameraFieldOfViewFollowsThePartAndTextsAreSaved) {
    auto* camera = cameraObject->GetComponent<Camera>();
    camera->SetFieldOfView(33.0f);
    lua.SetGlobal("camera", Ref<Camera>(camera));
    Run("dress:InitializeRole(role, rows) dress.camera = camera");
    // A field of view of 0 is never applied, even for the mesh already worn.
    Run("dress:ReplaceMesh(role, 'hair', 'hairA')");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 33.0f);
    // Parts listed in whichPartNear get fov2 and the others fov1: the hair sets 20, and the body
    // after it 40.
    Run("dress.fov1 = 40 dress.fov2 = 20 dress.whichPartNear = {'hair'} "
        "dress:ReplaceMesh(role, 'hair', 'hairA')");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 20.0f);
    Run("dress:ReplaceMesh(role, 'body', 'bodyA')");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);

    std::string path = (std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) / "out.txt").string();
    { std::ofstream(path) << "a much longer text than the next"; }
    lua.SetGlobal("path", path);
    Run("DressupSystem.SaveToText(path, 'short')");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "short");
}

} // namespace
} // namespace Vantor
