/*
 * Dresses a skeleton with parts loaded from packed bundles and judges the result mainly by the
 * colours on screen. The fixture writes pictures, meshes and templates, packs them, then lets a
 * script load the bundles, register the elements and leave the globals `dress`, `role` and `rows`.
 * Three of the tests go through their steps twice, with the parts kept apart and then combined, by
 * way of the global `combine`. A log listener collects messages, so that a test can demand that
 * dressing logged none.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "character/CharacterTypes.h"
#include "character/DressupSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "support/gfx/DrawingTest.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Ends in a slash because file names are appended to it as they are. Its last folder is also the
// key, `bundles.dress`, under which the script finds the pictures and meshes.
constexpr const char* kFolder = "assets/game/dress/";

/// A part's quad from x0 to x1 and y -1 to 1 as a mesh document: its bottom follows "Hips" and
/// its top "Bend" (one unit up), its bones in the order given.
std::string QuadMesh(const std::string& name, float x0, float x1, bool hipsFirst) {
    // With hipsFirst the hips are bone 0 and the bend bone 1; without it they swap. The body and
    // the hair use opposite orders, so mixing up the parts' bone indices would move the wrong edge
    // of a quad.
    int hips = hipsFirst ? 0 : 1;
    int bend = 1 - hips;
    // Four weights followed by four bone indices: the vertex follows one bone entirely.
    auto weight = [](int bone) { return Format("[1, 0, 0, 0, {}, 0, 0, 0]", bone); };
    std::string hipsPose = "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]";
    // The inverse of the bone's rest position at y 1. A top vertex at y 1 becomes 0 in the bone's
    // space, so it lands exactly where the bone is: at 1.8 when the bone moves to 1.8.
    std::string bendPose = "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,-1,0,1]";
    // The corners run bottom left, top left, top right, bottom right, hence the weights hips,
    // bend, bend, hips. The triangles are clockwise as seen by the camera at z -10. The bind poses
    // swap together with the bone indices and must stay in step with them.
    return Format(R"({{"$type": "Mesh", "name": "{}",
 "vertices": [[{}, -1, 0], [{}, 1, 0], [{}, 1, 0], [{}, -1, 0]],
 "uv": [[0, 0], [0, 1], [1, 1], [1, 0]],
 "boneWeights": [{}, {}, {}, {}],
 "bindposes": [{}, {}],
 "triangles": [0, 1, 2, 0, 2, 3]}})",
                  name, x0, x0, x1, x1, weight(hips), weight(bend), weight(bend), weight(hips),
                  hipsFirst ? hipsPose : bendPose, hipsFirst ? bendPose : hipsPose);
}

/// A part template: the skinned renderer on its root, over the mesh document, with its own
/// bones as children and the part shader on its three maps.
std::string PartTemplate(const std::string& mesh, const std::string& main, const std::string& bump,
                         const std::string& specular, bool hipsFirst) {
    std::string folder = kFolder;
    // The bones refer to the children by "$id", 1 for the hips and 2 for the bend, in the order
    // the mesh's indices expect. Here "Bend" is a sibling of "Hips", not its child as in the
    // skeleton, but it rests at the same y 1.
    return Format(R"({{"$type": "GameObject", "name": "{}", "components": [
  {{"$type": "Transform"}},
  {{"$type": "SkinnedMeshRenderer", "sharedMesh": {{"$asset": "{}{}.mesh.json"}},
   "bones": [{{"$ref": {}}}, {{"$ref": {}}}], "rootBone": {{"$ref": 1}},
   "sharedMaterials": [{{"$type": "Material", "name": "{}", "shaderName": "Characters/Part",
     "textures": {{"_MainTex": {{"$asset": "{}{}.png"}}, "_BumpTex": {{"$asset": "{}{}.png"}},
                  "_SpecularTex": {{"$asset": "{}{}.png"}}}}}}]}}],
 "children": [
  {{"$type": "GameObject", "name": "Hips", "components": [{{"$type": "Transform", "$id": 1}}]}},
  {{"$type": "GameObject", "name": "Bend", "components": [
    {{"$type": "Transform", "$id": 2, "localPosition": [0, 1, 0]}}]}}]}})",
                  mesh, folder, mesh, hipsFirst ? 1 : 2, hipsFirst ? 2 : 1, mesh, folder, main,
                  folder, bump, folder, specular);
}

/// Packed content as a designer delivers it: a skeleton template ("Character" over "Hips",
/// with "Bend" one unit above it), the parts "body" (bodyA) and "hair" (hairA, and the narrower
/// hairB) as templates over mesh documents, each with main, bump and specular pictures, and their
/// twins of another size. The scripts load it all from the bundles, give the system its elements
/// from rows, and dress.
class DressupPackedTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterCharacterTypes();
        // Added before any content is made, so complaints during loading count too. It captures
        // the fixture and has to be removed in TearDown.
        m_Listener = Log::AddListener([this](std::string_view message, std::string_view, LogType) {
            logged.emplace_back(message);
        });
        cameraObject = GameObject::Create("camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Half the height of the view, so 2 units up and down; on a 4 to 3 screen that makes 2 * 4
        // / 3 = 2.67 units to each side.
        camera->SetOrthographicSize(2.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        // Black reads as "000" in Colours, which no part's picture would give, so an empty spot
        // cannot pass for a part.
        camera->backgroundColor = Color::black;
        cameraObject->transform()->SetPosition({0, 0, -10});

        fs::path root = fs::path(std::getenv("VANTOR_TEST_DIR")) / "packed-dressup";
        // Clears what an earlier run left, as the bundles are found below by walking the output
        // folder and an old one would be picked up too. VANTOR_TEST_DIR has to be set.
        fs::remove_all(root);
        auto write = [&](const std::string& name, std::string_view bytes) {
            fs::path path = root / "source" / kFolder / name;
            fs::create_directories(path.parent_path());
            // The stream is a temporary and closes at the end of the statement, so each file is
            // complete before the packer reads it.
            std::ofstream(path, std::ios::binary) << bytes;
        };
        struct Picture {
            const char* name;
            int size;
            Color color;
        };
        // The twins differ in size as well as colour, so a switch of resolution shows on screen:
        // red 32 against white 64, green 16 against yellow 32. In "hair_bump" 0.5 stands for zero
        // (0.5 * 2 - 1 = 0), a normal that points straight out.
        const Picture pictures[] = {
            {"body_red", 32, Color::red},          {"body_white", 64, Color::white},
            {"body_bump", 16, Color::blue},        {"body_spec", 8, Color::green},
            {"hair_green", 16, Color::green},      {"hair_yellow", 32, Color::yellow},
            {"hair_bump", 16, {0.5f, 0.5f, 1, 1}}, {"hair_spec", 8, Color::blue},
        };
        for (const Picture& picture : pictures) {
            Texture2D texture(picture.size, picture.size, TextureFormat::RGBA32, false);
            // One colour fills the whole picture, so it does not matter which texel a sample hits
            // or how an atlas scales it.
            texture.SetPixels(std::vector<Color>(static_cast<size_t>(picture.size) * picture.size,
                                                 picture.color));
            Bytes png = texture.EncodeToPNG();
            // The view is given its length explicitly, since PNG data contains zero bytes that
            // would end a C string early.
            write(
                std::string(picture.name) + ".png",
                std::string_view(reinterpret_cast<const char*>(png.data.data()), png.data.size()));
        }
        // The skeleton has bones but no renderer; the one that Target() returns comes from the
        // dressing.
        write("skeleton.template.json", R"({"$type": "GameObject", "name": "Character",
 "components": [{"$type": "Transform"}],
 "children": [{"$type": "GameObject", "name": "Hips", "components": [{"$type": "Transform"}],
   "children": [{"$type": "GameObject", "name": "Bend",
     "components": [{"$type": "Transform", "localPosition": [0, 1, 0]}]}]}]})");
        write("bodyA.mesh.json", QuadMesh("bodyA", -2.0f, -0.5f, true));
        write("hairA.mesh.json", QuadMesh("hairA", 0.5f, 2.0f, false));
        // hairB ends at x 1 where hairA reaches 2. Colours samples the hair at 0.75, which both
        // cover, and at 1.5, which only hairA does.
        write("hairB.mesh.json", QuadMesh("hairB", 0.5f, 1.0f, false));
        write("bodyA.template.json",
              PartTemplate("bodyA", "body_red", "body_bump", "body_spec", true));
        write("hairA.template.json",
              PartTemplate("hairA", "hair_green", "hair_bump", "hair_spec", false));
        write("hairB.template.json",
              PartTemplate("hairB", "hair_green", "hair_bump", "hair_spec", false));
        PackOptions options;
        options.source = root / "source";
        options.output = root / "out";
        Packer(options).Run();

        lua.Create();
        // Templates travel in bundles of their own; the pictures and meshes in the folder's.
        std::string bundles = "bundles = {";
        // The key is the file name up to its first underscore, or the whole name if it has none.
        // The script looks bundles up by these keys, in lower case.
        for (const auto& entry : fs::recursive_directory_iterator(root / "out" / "server")) {
            std::string file = entry.path().filename().string();
            std::string key = file.substr(0, file.find('_'));
            bundles += Format("[\"{}\"] = \"{}\", ", key, entry.path().string());
        }
        Run(bundles + "}");
        // The bundle with the pictures and meshes is opened first because the templates refer to
        // assets in it. A texture row holds name, path, part, '7', twin and mesh. The hair's
        // pictures are listed twice, once for each hair mesh, as textures are registered per mesh.
        // `rows` is the default outfit that the tests dress and revert to.
        Run(R"lua(
            local folder = 'assets/game/dress/'
            content = AssetBundle.LoadFromFile(bundles.dress)
            local function template(name)
                local bundle = AssetBundle.LoadFromFile(bundles[string.lower(name)])
                return bundle:LoadAsset(folder .. name .. '.template.json', GameObject)
            end
            skeleton = Object.Instantiate(template('skeleton'))
            meshRows = {
                {'body', 'bodyA', folder .. 'bodyA.template.json'},
                {'hair', 'hairA', folder .. 'hairA.template.json'},
                {'hair', 'hairB', folder .. 'hairB.template.json'},
            }
            texRows = {
                {'body_red', folder .. 'body_red.png', 'body', '7', 'body_white', 'bodyA'},
                {'body_white', folder .. 'body_white.png', 'body', '7', 'body_red', 'bodyA'},
                {'hair_green', folder .. 'hair_green.png', 'hair', '7', 'hair_yellow', 'hairA'},
                {'hair_yellow', folder .. 'hair_yellow.png', 'hair', '7', 'hair_green', 'hairA'},
                {'hair_green', folder .. 'hair_green.png', 'hair', '7', 'hair_yellow', 'hairB'},
                {'hair_yellow', folder .. 'hair_yellow.png', 'hair', '7', 'hair_green', 'hairB'},
            }
            dress = DressupSystem()
            for _, row in ipairs(meshRows) do
                local part = template(row[2])
                dress:SetMeshElement(MeshElement(row[1], row[2],
                                                 part:GetComponent(SkinnedMeshRenderer)))
            end
            for _, row in ipairs(texRows) do
                dress:SetTexElement(TexElement(row[1], content:LoadAsset(row[2], Texture2D),
                                               row[3], row[4], row[5], row[6]))
            end
            role = Role(skeleton)
            dress.CurrentRole = role
            dress:SetCurrentRole(skeleton)
            rows = {{'body', 'bodyA'}, {'hair', 'hairA'}}
        )lua");
        skeleton = Ref<GameObject>(ScriptCast<GameObject*>(lua.GetGlobal("skeleton")));
        ASSERT_TRUE(skeleton);
        hips = skeleton->transform()->Find("Hips");
        ASSERT_TRUE(hips);
        bend = hips->Find("Bend");
        ASSERT_TRUE(bend);
    }
    void TearDown() override {
        // Lua goes first, so what the scripts still hold is let go while the engine is up.
        lua.Close();
        Log::RemoveListener(m_Listener);
        // Keywords are global to all shaders. A test that stops halfway would otherwise leave its
        // shading switched on for the next one.
        Shader::DisableKeyword(DressupSystem::kSpecularKeyword);
        Shader::DisableKeyword(DressupSystem::kNormalSpecularKeyword);
        DrawingTest::TearDown();
    }

    std::string Run(const std::string& source) {
        // Gives the first result as text, or "" when the script returns nothing. A failing script
        // throws, which the last test relies on.
        auto results = lua.Run(source, "=test");
        return results.empty() ? "" : results[0].ToString();
    }
    // At(-1.25, 0) reads pixel (85, 120). Points have to lie inside the view: y 2 would give row
    // 240, one past the last.
    Color At(float x, float y) {
        // World x in -2.67 .. 2.67 and y in -2 .. 2 over the 320 x 240 screen.
        return Pixel(static_cast<int>((x / 2.6667f + 1) * 160),
                     static_cast<int>((y / 2 + 1) * 120));
    }
    /// The body's middle, the hair's middle, the hair's outer half and above the body, as
    /// "rgb" bits each.
    std::string Colours() {
        // Draws a new frame first, so a change made just before the call is already in the
        // picture.
        Frame();
        auto bits = [&](float x, float y) {
            Color c = At(x, y);
            // A channel above one half counts as 1, so yellow reads "110" and a darkened red still
            // "100".
            return Format("{}{}{}", c.r > 0.5f ? 1 : 0, c.g > 0.5f ? 1 : 0, c.b > 0.5f ? 1 : 0);
        };
        // The last point, at y 1.4, lies above the quads' resting top of 1. It shows the body only
        // when the bend bone has lifted that top.
        return bits(-1.25f, 0) + " " + bits(0.75f, 0) + " " + bits(1.5f, 0) + " " +
               bits(-1.25f, 1.4f);
    }
    SkinnedMeshRenderer* Target() const { return skeleton->GetComponent<SkinnedMeshRenderer>(); }

    LuaState lua;
    int m_Listener = 0;
    std::vector<std::string> logged;
    Ref<GameObject> cameraObject;
    Ref<GameObject> skeleton;
    // Both pointers belong to the skeleton's hierarchy and are valid only while `skeleton` lives.
    Transform* hips = nullptr;
    Transform* bend = nullptr;
};

TEST_F(DressupPackedTest, AssemblesPlainAndCombinedAndABentBoneBendsBothParts) {
    VANTOR_NEED_DRAWING();
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        // The pass before left the bone at 0.6, so it is put back to rest before dressing again.
        bend->SetLocalPosition({0, 1, 0});
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        SkinnedMeshRenderer* target = Target();
        ASSERT_TRUE(target);
        ASSERT_TRUE(target->sharedMesh());
        // Combined parts share one material and so one submesh; kept apart, the body and the hair
        // have one each.
        EXPECT_EQ(target->sharedMesh()->subMeshCount(), combine ? 1 : 2);
        ASSERT_EQ(target->bones.size(), 4u); // A block per part, in the part's own order.
        // Bones 0 and 1 are the body's, hips first; 2 and 3 are the hair's, bend first. They have
        // to be the skeleton's own transforms, not those of the part templates, or moving `bend`
        // would bend nothing.
        EXPECT_EQ(target->bones[0].Get(), hips);
        EXPECT_EQ(target->bones[2].Get(), bend);
        if (combine) {
            auto* atlas = dynamic_cast<Texture2D*>(target->sharedMaterial()->mainTexture());
            ASSERT_TRUE(atlas);
            EXPECT_LE(std::max(atlas->width(), atlas->height()), 1024);
        }
        EXPECT_EQ(Colours(), "100 010 010 000");
        bend->SetLocalPosition({0, 1.8f, 0});
        EXPECT_EQ(Colours(), "100 010 010 100"); // Both tops rose with the bone.
        SavePicture(combine ? "dressup-packed-combined-bent" : "dressup-packed-plain-bent");
        bend->SetLocalPosition({0, 0.6f, 0}); // And bent the other way, both fall.
        Frame();
        // With the bone at 0.6 the tops come down to y 0.6: the point at 0.8 shows the background
        // and the one at 0.4 still the part.
        EXPECT_LT(At(-1.25f, 0.8f).r, 0.5f);
        EXPECT_GT(At(-1.25f, 0.4f).r, 0.5f);
        EXPECT_LT(At(1.25f, 0.8f).g, 0.5f);
        EXPECT_GT(At(1.25f, 0.4f).g, 0.5f);
    }
    EXPECT_EQ(Run("return tostring(dress.IsUsedHigherTex)"), "false"); // 32 against its 64 twin.
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(DressupPackedTest, ReplacesRevertsSwitchesResolutionAndShadesFromLua) {
    VANTOR_NEED_DRAWING();
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        Run("dress:ReplaceMesh(role, 'hair', 'hairB', combine)");
        EXPECT_EQ(Colours(), "100 010 000 000"); // The narrower hair.
        // ReplaceTexture takes the name of a mesh, not of a part, and returns whether it worked.
        EXPECT_EQ(Run("return tostring(dress:ReplaceTexture('hairB', 'hair_yellow'))"), "true");
        EXPECT_EQ(Colours(), "100 110 000 000");
        SavePicture(combine ? "dressup-packed-combined-replaced" : "dressup-packed-plain-replaced");
        // Reverting puts back only the defaults' textures: hairB's is put back by hand.
        EXPECT_EQ(Run("return tostring(dress:ReplaceTexture('hairB', 'hair_green'))"), "true");
        Run("dress:RevertRole(role, rows)");
        // Meshes are recorded by part and textures by mesh, hence the keys `hair` and `hairA`.
        EXPECT_EQ(Run("return dress.CurrentParts.hair .. ' ' .. dress.CurrentTexes.hairA"),
                  "hairA hair_green");
        EXPECT_EQ(Colours(), "100 010 010 000");
        // RevertRole is given no combine flag, so the role is dressed again in the mode of this
        // pass before the textures are switched.
        Run("dress:InitializeRole(role, rows, combine)");
        Run("dress:UseHighQualityTexture(true)"); // Both to their larger twins.
        EXPECT_EQ(Colours(), "111 110 110 000");
        Run("dress:UseHighQualityTexture(false)");
        EXPECT_EQ(Colours(), "100 010 010 000");

        Run("dress:UseSpecular(true)"); // Each part adds its own specular map.
        // The specular colour is added to the main one: red and green give "110" for the body,
        // green and blue give "011" for the hair.
        EXPECT_EQ(Colours(), "110 011 011 000");
        Run("dress:UseNormalSpec(true)");
        // The body's bump map turns it away, darker, its specular all but gone; the hair's is
        // flat, so it faces out and shows its whole specular map.
        EXPECT_EQ(Colours(), "100 011 011 000");
        Color body = At(-1.25f, 0);
        // An unshaded red would be 1. The range shows that the body did get darker, which the bits
        // of Colours alone cannot tell.
        EXPECT_GT(body.r, 0.6f);
        EXPECT_LT(body.r, 0.9f);
        SavePicture(combine ? "dressup-packed-combined-bump" : "dressup-packed-plain-bump");
        // Both are turned off again so that the second pass starts from plain shading.
        Run("dress:UseNormalSpec(false) dress:UseSpecular(false)");
        EXPECT_EQ(Colours(), "100 010 010 000");
    }
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(DressupPackedTest, AHundredReplaceCyclesLeaveAsManyMeshesAndTexturesAsOne) {
    for (bool combine : {false, true}) {
        SCOPED_TRACE(combine);
        lua.SetGlobal("combine", combine);
        Run("dress:InitializeRole(role, rows, combine)");
        auto cycle = [&] {
            // Ends with the outfit it began with, so every cycle does the same work and the counts
            // can be compared.
            Run("dress:ReplaceMesh(role, 'hair', 'hairB', combine) "
                "dress:ReplaceTexture('hairB', 'hair_yellow') "
                "dress:ReplaceMesh(role, 'hair', 'hairA', combine) "
                "dress:ReplaceTexture('hairA', 'hair_green')");
            // Destruction is deferred until this call; without it, replaced meshes and textures
            // would still be alive when counted.
            Object::RunAllPendingDestroys();
        };
        std::vector<Handle<Mesh>> meshes;
        cycle();
        // Counted after one full cycle, so whatever the first use of hairB and its textures
        // creates for good is already included.
        int textures = Texture::liveCount();
        for (int i = 0; i < 100; ++i) {
            cycle();
            meshes.emplace_back(Target()->sharedMesh());
        }
        EXPECT_EQ(Texture::liveCount(), textures);
        // A handle turns false when its mesh is destroyed. Of the hundred collected only the last
        // may still be alive. One mesh kept through all the cycles would count a hundred times, so
        // this also shows that each cycle builds a new one.
        EXPECT_EQ(std::count_if(meshes.begin(), meshes.end(),
                                [](const Handle<Mesh>& mesh) { return static_cast<bool>(mesh); }),
                  1);
    }
}

TEST_F(DressupPackedTest, ElementsWithoutRendererOrTextureAreRefusedByName) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The empty elements lack a renderer or a texture as well, yet the message is about their
    // names: the names are checked first.
    const Case cases[] = {
        {"dress:SetMeshElement(nil)", "the element is missing"},
        {"dress:SetMeshElement(MeshElement('cape', 'capeA', nil))",
         "mesh \"capeA\" of part \"cape\" has no skinned renderer"},
        {"dress:SetMeshElement(MeshElement())", "the element needs a part and a name"},
        {"dress:SetTexElement(TexElement('t', nil, 'cape', '7', 'u', 'capeA'))",
         "texture \"t\" of mesh \"capeA\" has no texture"},
        {"dress:SetTexElement(TexElement())", "the element needs a mesh and a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            Run(c.script);
            // Reached only if the script did not throw. It records the failure without stopping,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(c.message));
        }
    }
    // A refused element must leave nothing behind, not even an empty entry for its part.
    EXPECT_EQ(Run("return tostring(dress.MeshElementData.cape)"), "nil");
    // A twin left out is none, the case that is logged.
    Run("dress:SetTexElement(TexElement('solo', content:LoadAsset('assets/game/dress/"
        "body_red.png', Texture2D), 'body', '7', nil, 'bodyA'))");
    // The element is accepted with nil as its twin. Textures are found by mesh first and then by
    // their own name.
    EXPECT_EQ(Run("return tostring(dress.TexElementData.bodyA.solo.TwinName)"), "nil");
}

} // namespace
} // namespace Vantor
