/*
 * Tests the planar mirror from its set-up and switches through its matrices to the pixels it
 * draws. The fixture installs a pipeline with four renderers, counts the renders of cameras named
 * after a mirror, and offers helpers for the main camera, the mirror and coloured boxes.
 * Activating a MirrorSystem builds a hidden camera with its own texture, and that camera's
 * renderer fills it. The drawing tests run several frames and then compare single pixels at points
 * projected through the main camera.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/pipeline/QKMirrorForwardRenderer.h"
#include "render/pipeline/QKRendererData.h"
#include "render/reflection/MirrorSystem.h"
#include "render/reflection/RenderReflectionTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// The mirror's camera gets mask 1, which is layer 0 alone. Layer 1 has bit 2, so the surface stays
// out of its own reflection while boxes on the default layer are drawn.
constexpr int kSurfaceLayer = 1;

/// An unlit colour in a pass of the given tag.
Ref<Shader> TaggedShader(const std::string& tag) {
    // The tag is part of the shader's name as well as its LightMode, so shaders made for different
    // tags do not share a name. The fragment stage writes _Color without lighting, which lets the
    // tests compare pixels with the material's colour.
    std::string text = "#shader \"Test/Tagged" + tag +
                       "\"\n#property _Color color 1 1 1 1 \"Colour\"\n"
                       "#tags RenderType=Opaque Queue=Geometry\n#pass \"Main\"\n#tags LightMode=" +
                       tag +
                       "\n#glsl\nuniform vec4 _Color;\n#ifdef VERTEX\nvoid main() { gl_Position = "
                       "ObjectToClip(a_Position); }\n#endif\n#ifdef FRAGMENT\nvoid main() { "
                       "o_Color = _Color; }\n#endif\n#endglsl\n";
    return Shader::FromSource(text, "tagged.shader");
}

/// A mirror facing +z at the origin, a main camera at +5 on z looking at it into a texture,
/// and the application's renderers with the mirror renderer last.
class Mirror : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterRenderReflectionTypes();
        // Kept in a member so that a test can change the mirror renderer's settings after the
        // pipeline is set up.
        m_MirrorData = MakeRef<QKMirrorForwardRendererData>();
        m_Asset = MakeRef<PipelineAsset>();
        // The order is what the cameras' rendererIndex refers to: the main camera uses 1, and the
        // mirror's camera is expected to use 3, the last entry.
        m_Asset->SetRendererDataList({MakeRef<QKSceneForwardRendererData>(),
                                      MakeRef<QKRTSceneForwardRendererData>(),
                                      MakeRef<QKUIForwardRendererData>(), m_MirrorData});
        GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
        QKCameraRenderManager::Initialize();
        RenderPipelineManager::endCameraRendering.Add([this](Camera* camera) {
            // The mirror's camera object is named "Mirror_" plus the surface's name, which tells
            // its renders from those of the main camera.
            if (camera->gameObject()->name.starts_with("Mirror_")) {
                ++m_MirrorRenders;
            }
        });
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, so it has to go before the fixture does; a
        // later render would otherwise call into a dead object.
        RenderPipelineManager::endCameraRendering.Clear();
        GraphicsSettings::SetRenderPipelineAsset(nullptr);
        m_Objects.clear();
        DrawingTest::TearDown();
    }

    Camera* MainCamera(int width, int height) {
        auto object = GameObject::Create("Main");
        // Half a turn about y makes the camera look along -z. World +x then lies on the left of
        // the picture, which explains the names of the fur test's positions.
        object->transform()->SetPositionAndRotation({0.0f, 0.0f, 5.0f},
                                                    Quaternion::Euler(0.0f, 180.0f, 0.0f));
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        m_MainTarget = MakeRef<RenderTexture>(width, height, 24);
        camera->SetTargetTexture(m_MainTarget.Get());
        object->AddComponent<CameraPipelineData>()->rendererIndex = 1;
        m_Objects.push_back(object);
        return camera;
    }
    /// The mirror's surface: a thin box, so that it is seen from either side.
    MirrorSystem* MakeMirror(Camera* main, bool sky = false) {
        auto surface = Primitives::CreatePrimitive(PrimitiveType::Cube);
        surface->name = "Glass";
        surface->transform()->SetLocalScale({3.0f, 3.0f, 0.02f});
        surface->SetLayer(kSurfaceLayer);
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        material->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
        surface->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        // The component is added while the object is inactive, so its fields are all set by the
        // time activation builds the hidden camera from them.
        surface->SetActive(false);
        auto* mirror = surface->AddComponent<MirrorSystem>();
        mirror->MainCamera = main;
        mirror->m_IsRenderSkybox = sky;
        mirror->m_MirrorCameraLayerMask = 1;
        surface->SetActive(true);
        m_Objects.push_back(surface);
        return mirror;
    }
    Ref<GameObject> Box(Vector3 position, Color color, Shader* shader) {
        auto box = Primitives::CreatePrimitive(PrimitiveType::Cube);
        box->transform()->SetPosition(position);
        auto material = MakeRef<Material>(shader);
        material->SetColor(color);
        box->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        m_Objects.push_back(box);
        return box;
    }
    /// The mirror texture's pixel where the main camera would see `world` through the mirror.
    static Color Seen(Camera& main, RenderTexture& texture, Vector3 world) {
        // The viewport runs from 0 to 1 across the picture, so 0.5 in a texture 64 pixels wide
        // reads column 32. The point must be in the main camera's view, as nothing here clamps the
        // result.
        Vector3 viewport = main.WorldToViewportPoint(world);
        int x = static_cast<int>(viewport.x * static_cast<float>(texture.width()));
        int y = static_cast<int>(viewport.y * static_cast<float>(texture.height()));
        return texture.ReadPixels(x, y, 1, 1).at(0);
    }
    /// Writes the texture beside the test programs, for people to look at.
    static void Save(RenderTexture& texture, const std::string& name) {
        Texture2D picture(texture.width(), texture.height());
        std::vector<Color> pixels = texture.ReadPixels(0, 0, texture.width(), texture.height());
        picture.SetPixels(pixels);
        std::error_code error;
        namespace fs = std::filesystem;
        // The program's path gives the folder: build/tests/name leads to build/pictures. If the
        // link cannot be read, the temporary directory is used instead.
        fs::path program = fs::read_symlink("/proc/self/exe", error);
        fs::path folder = error ? fs::temp_directory_path() / "pictures"
                                : program.parent_path().parent_path() / "pictures";
        fs::create_directories(folder);
        Bytes png = picture.EncodeToPNG();
        std::ofstream((folder / (name + ".png")).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data.data()),
                   static_cast<std::streamsize>(png.data.size()));
    }

    Ref<QKMirrorForwardRendererData> m_MirrorData;
    Ref<PipelineAsset> m_Asset;
    Ref<RenderTexture> m_MainTarget;
    std::vector<Ref<GameObject>> m_Objects;
    int m_MirrorRenders = 0;
};

TEST_F(Mirror, TheTextureIsHalfTheMainCameraRoundedUpAndTheScaleIsClamped) {
    // The odd height shows the rounding: 1920 / 2 is 960, and 1081 / 2 is 540.5, which becomes
    // 541.
    Camera* main = MainCamera(1920, 1081);
    MirrorSystem* mirror = MakeMirror(main);
    MirrorCamera* camera = mirror->m_MirrorCamera.TryGet();
    ASSERT_TRUE(camera && camera->texture());
    EXPECT_EQ(camera->texture()->width(), 960);
    EXPECT_EQ(camera->texture()->height(), 541);
    EXPECT_EQ(camera->texture()->name, "ReflectionRT_Glass");
    EXPECT_EQ(mirror->m_MirrorCameraGO.TryGet()->name, "Mirror_Glass");
    Camera* hidden = camera->camera();
    // The hidden camera stays disabled, yet the drawing tests count its renders, so its rendering
    // does not depend on enabled().
    EXPECT_FALSE(hidden->enabled());
    EXPECT_EQ(hidden->depth, -1000.0f);
    EXPECT_EQ(hidden->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(hidden->gameObject()->GetComponent<CameraPipelineData>()->rendererIndex, 3);
    Material* surface = mirror->m_MirrorMatList.at(0).Get();
    EXPECT_EQ(surface->GetTexture(Shader::PropertyToID("_MirrorReflectionTexture")),
              camera->texture());

    // Values outside 0.5 to 1 are pulled to the nearer end; 0.75 lies inside and is stored as it
    // is.
    for (auto [set, stored] : {std::pair{0.2f, 0.5f}, {3.0f, 1.0f}, {0.75f, 0.75f}}) {
        MirrorSystem::SetMirrorRTScale(set);
        EXPECT_FLOAT_EQ(MirrorSystem::MirrorRTScale(), stored) << set;
    }
}

TEST_F(Mirror, TheApplicationsPipelineCarriesTheMirrorRenderer) {
    namespace fs = std::filesystem;
    // From the sources, or run directly from build/tests, where build/bin links the resources.
    std::error_code error;
    const char* source = std::getenv("VANTOR_SOURCE_DIR");
    fs::path root = source ? fs::path(source) / "resources"
                           : fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
                                 "bin" / "resources";
    fs::path file = root / "renderpipeline.json";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_Asset = ObjectJson::Load<PipelineAsset>(text, "renderpipeline.json");
    ASSERT_TRUE(m_Asset);
    GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
    MirrorSystem* mirror = MakeMirror(MainCamera(64, 64));
    Camera* hidden = mirror->m_MirrorCamera.TryGet()->camera();
    // The index is read from the mirror's camera rather than written here, so the check holds for
    // the pair: the index the mirror picks and the place of the mirror renderer in the
    // application's own asset.
    int index = hidden->gameObject()->GetComponent<CameraPipelineData>()->rendererIndex;
    EXPECT_TRUE(dynamic_cast<QKMirrorForwardRenderer*>(m_Asset->GetRenderer(index)));
    EXPECT_TRUE(mirror->m_MirrorCamera.TryGet()->texture());
}

TEST_F(Mirror, EnablingRebuildsAndTheSwitchesReleaseAndBlock) {
    Camera* main = MainCamera(64, 64);
    MirrorSystem* mirror = MakeMirror(main);
    GameObject* first = mirror->m_MirrorCameraGO.TryGet();
    ASSERT_TRUE(first);
    // A handle rather than the pointer, because a new object could be given the old address and a
    // pointer comparison would prove nothing.
    Handle<GameObject> firstHandle = first;
    EXPECT_TRUE(mirror->EnableSystem(true));
    EXPECT_FALSE(firstHandle.TryGet()) << "the first camera is released before the second";
    EXPECT_TRUE(mirror->m_MirrorCameraGO.TryGet());

    MirrorSystem::EnableAllSystem(false);
    EXPECT_FALSE(mirror->m_MirrorCameraGO.TryGet());
    // While all mirrors are switched off, a single mirror cannot be switched on: the call reports
    // false and builds nothing.
    EXPECT_FALSE(mirror->EnableSystem(true)) << "blocked while switched off";
    // The general switch also rebuilds the mirrors it had released, with no call on the mirror
    // itself.
    MirrorSystem::EnableAllSystem(true);
    EXPECT_TRUE(mirror->m_MirrorCameraGO.TryGet());

    // Null is stored as the main camera, but the hidden camera object survives; releasing it takes
    // the deactivation below.
    mirror->ChangeMainCamera(nullptr);
    EXPECT_FALSE(mirror->MainCamera.TryGet());
    EXPECT_TRUE(mirror->m_MirrorCameraGO.TryGet()) << "neither rebuilt nor released";
    mirror->gameObject()->SetActive(false);
    EXPECT_FALSE(mirror->m_MirrorCameraGO.TryGet());
}

TEST_F(Mirror, LayerMasksApplyOnlyWhatIsStored) {
    LayerMask::SetLayerName(8, "Hero");
    LayerMask::SetLayerName(9, "Props");
    Camera* main = MainCamera(64, 64);
    MirrorSystem* mirror = MakeMirror(main);
    Camera* hidden = mirror->m_MirrorCamera.TryGet()->camera();
    EXPECT_EQ(hidden->cullingMask, 1) << "an empty list keeps the mirror's own mask";

    // The setter ignores its argument and applies the stored field: 0xff leaves the mask at 1, and
    // after 6 is stored, passing 0 still gives 6. A caller has to write the field first.
    mirror->SetMirrorCameraLayerMask(0xff);
    EXPECT_EQ(hidden->cullingMask, 1) << "the value passed is not stored";
    mirror->m_MirrorCameraLayerMask = 6;
    mirror->SetMirrorCameraLayerMask(0);
    EXPECT_EQ(hidden->cullingMask, 6);

    mirror->m_IsRenderSkybox = true;
    // The same rule for the sky: the stored true wins over the false passed in.
    mirror->SetIsRenderSkybox(false);
    EXPECT_EQ(hidden->clearFlags, CameraClearFlags::Skybox);

    // The list of layer names is read when the mirror is enabled, hence the switch off and on.
    // Hero and Props give 256 | 512 = 768; a name without a layer adds no bit.
    MirrorSystem::s_maskLayerStr = "Hero,Props,Nowhere";
    mirror->gameObject()->SetActive(false);
    mirror->gameObject()->SetActive(true);
    // Fetched again, because enabling the mirror replaced the hidden camera.
    hidden = mirror->m_MirrorCamera.TryGet()->camera();
    EXPECT_EQ(mirror->m_MirrorCameraLayerMask, (1 << 8) | (1 << 9));
    EXPECT_EQ(hidden->cullingMask, (1 << 8) | (1 << 9));
}

TEST_F(Mirror, TheObliqueProjectionsNearPlaneIsTheClipPlane) {
    Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 100.0f);
    // A point is on the plane when -z - 4 is 0. After the change such points must land on the near
    // plane, which is z / w = -1 in GL's clip space, wherever they lie in x and y.
    Vector4 plane(0.0f, 0.0f, -1.0f, -4.0f); // z = -4 in camera space, facing away
    MirrorCamera::CalculateObliqueMatrix(projection, plane);
    for (Vector3 point : {Vector3{0.0f, 0.0f, -4.0f}, Vector3{1.0f, 0.5f, -4.0f}}) {
        Vector4 clip = projection * Vector4(point.x, point.y, point.z, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-4f) << point.x;
    }
    Matrix4x4 reflection;
    // The plane here is z = 1. The point at z = 4 is 3 in front of it and so ends 3 behind, at 4 -
    // 2 * 3 = -2, while x and y stay put.
    MirrorCamera::CalculateReflectionMatrix(reflection, Vector4(0.0f, 0.0f, 1.0f, -1.0f));
    Vector3 mirrored = reflection.MultiplyPoint(Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_NEAR(mirrored.z, -2.0f, 1e-5f);
    EXPECT_NEAR(mirrored.x, 2.0f, 1e-5f);
    EXPECT_EQ(MirrorCamera::Sgn(-3.0f), -1.0f);
    // Zero has no sign, so the result is 0 and not 1; code that divides by it or multiplies with
    // it has to allow for that.
    EXPECT_EQ(MirrorCamera::Sgn(0.0f), 0.0f);
}

TEST_F(Mirror, ObjectsInFrontAreMirroredAndThoseBehindAreClipped) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(128, 128);
    Ref<Shader> shader = TaggedShader("UniversalForward");
    Vector3 front{0.8f, 0.0f, 2.0f};
    // The reflected camera stands at z = -5 and looks towards +z, so this box lies between it and
    // the mirror plane. Without the clip plane it would be drawn into the reflection.
    Vector3 behind{-0.8f, 0.0f, -2.0f};
    Box(front, Color::red, shader.Get());
    Box(behind, Color::green, shader.Get());
    MirrorSystem* mirror = MakeMirror(main);
    Frame();
    Frame();
    Frame();
    ASSERT_GT(m_MirrorRenders, 0);
    // A reflection reverses the triangles' winding, so culling is inverted while the mirror draws.
    // The setting is global and must be back to normal afterwards, or later cameras would lose
    // their front faces.
    EXPECT_FALSE(GraphicsDevice::invertCulling());
    RenderTexture& texture = *mirror->m_MirrorCamera.TryGet()->texture();
    Save(texture, "mirror-front-and-behind");
    // Through the mirror the main camera sees each point at its reflection.
    Color red = Seen(*main, texture, {front.x, front.y, -front.z});
    Color hidden = Seen(*main, texture, {behind.x, behind.y, -behind.z});
    EXPECT_TRUE(Near(red, Color::red, 0.05f)) << red.r << " " << red.g << " " << red.b;
    // Nothing is drawn there, so the clear colour is left, with an alpha of 0.
    EXPECT_TRUE(Near(hidden, Color(0.0f, 0.0f, 0.0f, 0.0f), 0.05f))
        << hidden.r << " " << hidden.g << " " << hidden.b << " " << hidden.a;
}

TEST_F(Mirror, TheBuiltInMirrorGlassShowsWhatTheMirrorCameraSees) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(128, 128);
    Ref<Shader> shader = TaggedShader("UniversalForward");
    Box({0.8f, 0.0f, 2.0f}, Color::red, shader.Get());
    MirrorSystem* mirror = MakeMirror(main);
    Shader* glass = Shader::Find("Mirror/Surface");
    ASSERT_TRUE(glass);
    auto material = MakeRef<Material>(glass);
    material->SetFloat(Shader::PropertyToID("_Brightness"), 0.0f);
    mirror->gameObject()->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
    // The surface's material was replaced after the mirror had handed out its texture, so the new
    // one has to be given the reflection explicitly.
    mirror->ResetMirrorReflectionMap();
    Frame();
    Frame();
    Frame();
    Save(*m_MainTarget, "mirror-glass");
    // The box's face towards the mirror, seen beside the box itself: red through the glass;
    // the glass elsewhere shows the mirror camera's clear colour.
    Color reflected = Seen(*main, *m_MainTarget, {0.4f, 0.0f, -1.5f});
    // A point on the glass, whose half width is 1.5, on the side away from the box.
    Color empty = Seen(*main, *m_MainTarget, {-1.2f, 1.2f, 0.0f});
    EXPECT_GT(reflected.r, 0.8f) << reflected.r << " " << reflected.g << " " << reflected.b;
    EXPECT_LT(reflected.g, 0.2f);
    EXPECT_LT(empty.r, 0.2f) << empty.r << " " << empty.g << " " << empty.b;
}

TEST_F(Mirror, TheSkyInTheMirrorLooksAlongEachPixelsRay) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(96, 96);
    main->clearFlags = CameraClearFlags::Skybox;
    MirrorSystem* mirror = MakeMirror(main, true);
    // Turned about the vertical, so that its plane is oblique to the view; a vertical mirror
    // keeps each ray's height, and so the colour of this sky.
    mirror->transform()->SetRotation(Quaternion::Euler(0.0f, 35.0f, 0.0f));
    Frame();
    Frame();
    Frame();
    RenderTexture& texture = *mirror->m_MirrorCamera.TryGet()->texture();
    Save(texture, "mirror-sky");
    // The mirror's texture is 48 pixels wide, half of the main picture's 96, so pixel 47 is
    // compared with pixel 94. The samples are the four corners and the middle of the y = 0 edge,
    // away from the glass in the centre of the main picture.
    int last = texture.width() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {last / 2, 0}}) {
        Color seen = texture.ReadPixels(x, y, 1, 1).at(0);
        Color direct = m_MainTarget->ReadPixels(x * 2, y * 2, 1, 1).at(0);
        EXPECT_TRUE(Near(seen, direct, 0.03f))
            << x << "," << y << ": " << seen.r << " " << seen.g << " " << seen.b << " against "
            << direct.r << " " << direct.g << " " << direct.b;
    }
}

TEST_F(Mirror, AHiddenMirrorDoesNotRender) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(64, 64);
    MirrorSystem* mirror = MakeMirror(main);
    // Hiding just the renderer leaves the mirror system enabled, so this shows that rendering
    // depends on the surface being visible and not merely on the component.
    mirror->gameObject()->GetComponent<MeshRenderer>()->SetEnabled(false);
    Frame();
    Frame();
    EXPECT_EQ(m_MirrorRenders, 0);
    mirror->gameObject()->GetComponent<MeshRenderer>()->SetEnabled(true);
    Frame();
    Frame();
    EXPECT_GT(m_MirrorRenders, 0);
}

TEST_F(Mirror, WithTheScenePassesFurShellsUpToNineAreDrawn) {
    VANTOR_NEED_DRAWING();
    // Makes the mirror use the scene's pass tags in place of its own set, which is listed at the
    // end of the test.
    m_MirrorData->SetUseSRPMirrorShaderPass(false);
    Camera* main = MainCamera(128, 128);
    Ref<Shader> nine = TaggedShader("FurPass9");
    Ref<Shader> ten = TaggedShader("FurPass10");
    Vector3 left{0.8f, 0.0f, 2.0f};
    Vector3 right{-0.8f, 0.0f, 2.0f};
    Box(left, Color::red, nine.Get());
    Box(right, Color::blue, ten.Get());
    MirrorSystem* mirror = MakeMirror(main);
    Frame();
    Frame();
    Frame();
    RenderTexture& texture = *mirror->m_MirrorCamera.TryGet()->texture();
    Save(texture, "mirror-fur-passes");
    // The shell tagged FurPass9 is drawn and the one tagged FurPass10 is not, so the second box
    // leaves the clear colour at its reflected place.
    EXPECT_TRUE(Near(Seen(*main, texture, {left.x, left.y, -left.z}), Color::red, 0.05f));
    EXPECT_TRUE(Near(Seen(*main, texture, {right.x, right.y, -right.z}),
                     Color(0.0f, 0.0f, 0.0f, 0.0f), 0.05f));
    EXPECT_EQ(
        QKMirrorForwardRenderer::MirrorTags(true),
        (std::vector<std::string>{"UniversalForward", "SRPMirrorOutline", "SRPMirrorForward"}));
}

TEST_F(Mirror, ScriptsReachTheMirrorsMembers) {
    Camera* main = MainCamera(64, 64);
    MirrorSystem* mirror = MakeMirror(main);
    LuaState lua;
    lua.Create();
    lua.Run("MirrorSystem.MirrorRTScale = 0.2\n"
            "MirrorSystem.EnableRuntimeGuassBlurAll = false\n"
            "MirrorSystem.EnableAllSystem(false)",
            "mirror");
    // The assignment from Lua goes through the same clamping as SetMirrorRTScale, so 0.2 is stored
    // as 0.5.
    EXPECT_FLOAT_EQ(MirrorSystem::s_MirrorRTScale, 0.5f);
    // The blur switch is set on MirrorSystem but kept in the mirror renderer's runtime data, where
    // it is read here.
    EXPECT_FALSE(QKMirrorForwardRendererRuntimeData::EnableGuassBlurAll);
    EXPECT_FALSE(mirror->m_MirrorCameraGO.TryGet());
    lua.Close();
}

} // namespace
} // namespace Vantor
