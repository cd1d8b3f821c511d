/*
 * Checks planar reflection from end to end, by rendering small scenes and reading back pixels,
 * draw counts, batch sizes, log messages and object state. A shared fixture builds a camera, a
 * reflecting floor and proxies, runs frames and gathers what the pipeline and the log report.
 * Scene setup follows one order: the floor is created inactive, proxies attach to it, and
 * activation plus a frame starts the system. The later tests repeat the checks through Lua, a JSON
 * template and a packed scene. Static switches and capability caches are shared by all systems, so
 * the tests that change them depend on their order of calls.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetTypes.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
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
#include "engine/os/OsTypes.h"
#include "engine/os/SystemInfo.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/pipeline/QKReflectionForwardRenderer.h"
#include "render/pipeline/QKRendererData.h"
#include "render/reflection/ReflectionProxies.h"
#include "render/reflection/ReflectionRemovable.h"
#include "render/reflection/ReflectionSystem.h"
#include "render/reflection/RenderReflectionTypes.h"
#include "support/gfx/DrawingTest.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A reflecting floor at the origin (its forward axis along y), a main camera above and behind it
/// looking down at it into a texture, and the application's renderers with the reflection
/// renderer last.
class Reflection : public DrawingTest {
protected:
    // The pipeline asset must be in place before any camera renders, and the hooks at the end
    // measure the hidden reflection cameras. They recognise such a camera by its object's name,
    // which starts with "Reflect_".
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterAssetTypes();
        // Also puts back the device facts that a test switches (instancing) after each test.
        RegisterOsTypes();
        RegisterRenderReflectionTypes();
        // The built-in materials, from the sources or the build's link to them.
        namespace fs = std::filesystem;
        // With the variable set, the root is its `resources` folder. Otherwise it is found from
        // the running program: for /x/build/tests/run, two parents up gives /x/build, and the root
        // becomes /x/build/bin/resources.
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot((fs::path(source) / "resources").string());
        } else {
            // The overload with an error code does not throw. If the link cannot be read, the path
            // stays empty and the root becomes the relative path bin/resources.
            std::error_code error;
            fs::path program = fs::read_symlink("/proc/self/exe", error);
            Resources::SetRoot(
                (program.parent_path().parent_path() / "bin" / "resources").string());
        }
        m_Asset = MakeRef<PipelineAsset>();
        // The position in this list is the renderer index that cameras store. `MainCamera` uses 1,
        // the second entry, and `Renderer()` and the first test expect the reflection renderer at
        // 4. Inserting an entry before the last one shifts these numbers.
        m_Asset->SetRendererDataList(
            {MakeRef<QKSceneForwardRendererData>(), MakeRef<QKRTSceneForwardRendererData>(),
             MakeRef<QKUIForwardRendererData>(), MakeRef<QKMirrorForwardRendererData>(),
             MakeRef<QKReflectionForwardRendererData>()});
        GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
        QKCameraRenderManager::Initialize();
        // Keeps just warnings and errors, in the order they arrive, for `LoggedWith` to search.
        // The lambda holds `this`, so it has to be removed before the fixture goes away.
        m_LogListener =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Warning || type == LogType::Error) {
                    m_Logged.emplace_back(message);
                }
            });
        // Notes the device's running draw count as a reflection camera begins. The matching end
        // hook subtracts it, so draws of the main camera stay out of the result.
        RenderPipelineManager::beginCameraRendering.Add([this](Camera* camera) {
            if (camera->gameObject()->name.starts_with("Reflect_")) {
                m_DrawsBefore = GraphicsDevice::drawCalls();
            }
        });
        RenderPipelineManager::endCameraRendering.Add([this](Camera* camera) {
            if (camera->gameObject()->name.starts_with("Reflect_")) {
                // Overwritten at the end of every reflection camera's rendering, so it holds the
                // draws of the latest one. With two active systems it tells nothing about the
                // first.
                m_ReflectionDraws = GraphicsDevice::drawCalls() - m_DrawsBefore;
                ++m_ReflectionRenders;
            }
        });
    }
    // Takes down what `SetUp` hooked in before the scene objects go, since the listener and both
    // camera hooks hold `this`. The objects are released while the base fixture is still up.
    void TearDown() override {
        Log::RemoveListener(m_LogListener);
        RenderPipelineManager::beginCameraRendering.Clear();
        RenderPipelineManager::endCameraRendering.Clear();
        GraphicsSettings::SetRenderPipelineAsset(nullptr);
        m_Objects.clear();
        DrawingTest::TearDown();
    }

    // The camera stands at height 3 and pitches down 20 degrees, so its centre line meets the
    // floor 3 / tan(20) = 8.24 units ahead, at z = 2.24. Proxies placed around z = 2 therefore
    // reflect near the middle of the picture.
    Camera* MainCamera(int width, int height) {
        auto object = GameObject::Create("Main");
        object->transform()->SetPositionAndRotation({0.0f, 3.0f, -6.0f},
                                                    Quaternion::Euler(20.0f, 0.0f, 0.0f));
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        // The fixture keeps a reference to the target, since tests read its picture later. Calling
        // this again replaces that reference. The reflection texture's size is derived from this
        // target's size.
        m_MainTarget = MakeRef<RenderTexture>(width, height, 24);
        camera->SetTargetTexture(m_MainTarget.Get());
        object->AddComponent<CameraPipelineData>()->rendererIndex = 1;
        m_Objects.push_back(object);
        return camera;
    }
    /// The floor, named "Floor", inactive until `Activate`, so that proxies can register first.
    ReflectionSystem* MakeFloor(Camera* main) {
        // The rotation lays the quad's x and y along the world's x and z, so the scale of 20 by 20
        // spans the floor and not its height.
        auto floor = Primitives::CreatePrimitive(PrimitiveType::Quad);
        floor->name = "Floor";
        floor->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        floor->transform()->SetLocalScale({20.0f, 20.0f, 1.0f});
        auto material = MakeRef<Material>(Shader::Find("Reflection/Surface"));
        material->SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
        floor->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        // Deactivated before the component is added, so that the system does not wake with its
        // camera and textures still unset.
        floor->SetActive(false);
        auto* system = floor->AddComponent<ReflectionSystem>();
        system->mainCamera = main;
        // One baked texture makes 0 the sole valid texture id. The geometry test uses id 1 to go
        // past the end of the list.
        system->bakeReflectionTex2Ds = {HalfAndHalf()};
        m_Objects.push_back(floor);
        return system;
    }
    /// Left half red, right half blue.
    static Ref<Texture2D> HalfAndHalf() {
        // Column 4 of 8 is where blue starts, that is u = 0.5. A scale-offset of (0.5, 1, 0, 0)
        // therefore covers red alone and (0.5, 1, 0.5, 0) blue alone. All rows are alike, so the
        // vertical direction of the picture does not matter.
        auto texture = MakeRef<Texture2D>(8, 8);
        std::vector<Color> pixels(64);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                pixels[static_cast<size_t>(y * 8 + x)] = x < 4 ? Color::red : Color::blue;
            }
        }
        texture->SetPixels(pixels);
        // Point sampling keeps the border between the halves hard. Blending there would tint
        // pixels that tests compare with pure red or blue.
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply();
        return texture;
    }
    // Builds the proxy on an inactive object and activates it once its fields are set, so it meets
    // its system with them complete. The defaults give the whole of texture 0 and no queue offset.
    ReflectionImageProxy* ImageProxy(ReflectionSystem* system, Vector3 position, Material* material,
                                     Vector4 scaleOffset = {1.0f, 1.0f, 0.0f, 0.0f},
                                     int queueOffset = 0, int textureId = 0) {
        // Numbered by the objects made so far: after a camera and a floor the first proxy is
        // "Proxy2". The log checks match on ":Proxy" without the number, so adding objects does
        // not break them.
        auto object = GameObject::Create("Proxy" + std::to_string(m_Objects.size()));
        object->transform()->SetPosition(position);
        object->SetActive(false);
        auto* proxy = object->AddComponent<ReflectionImageProxy>();
        proxy->reflectionSystem = system;
        proxy->material = material;
        proxy->bakeTex2DID = textureId;
        proxy->scaleOffset = scaleOffset;
        proxy->materialQueueOffset = queueOffset;
        object->SetActive(true);
        m_Objects.push_back(object);
        return proxy;
    }
    // Makes a cube whose colour is set twice, in the material and as the proxy's tint. As with
    // `ImageProxy`, the object is inactive while the fields are filled in.
    ReflectionCustomGeomtryProxy* CustomProxy(ReflectionSystem* system, Vector3 position,
                                              Color color) {
        auto object = Primitives::CreatePrimitive(PrimitiveType::Cube);
        object->transform()->SetPosition(position);
        object->GetComponent<MeshRenderer>()->SetEnabled(false); // only its reflection is drawn
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        material->SetColor(color);
        object->SetActive(false);
        auto* proxy = object->AddComponent<ReflectionCustomGeomtryProxy>();
        proxy->reflectionSystem = system;
        proxy->material = material;
        proxy->tintColor = color;
        object->SetActive(true);
        m_Objects.push_back(object);
        return proxy;
    }
    Ref<Material> ProxyMaterial() {
        return MakeRef<Material>(Shader::Find("Reflection/ImageProxy"));
    }
    static void Activate(ReflectionSystem* system) { system->gameObject()->SetActive(true); }
    /// The reflection texture's pixel where the main camera sees the mirror image of `world`.
    static Color Seen(Camera& main, RenderTexture& texture, Vector3 world) {
        // Negating y is the mirror image for a floor at y = 0, which holds for the tests that read
        // pixels. The viewport position runs from 0 to 1, so it fits the smaller reflection
        // texture as well as the full target: 0.5 across a texture 105 wide is column 52. The
        // point must be in view, or the pixel falls outside the texture.
        Vector3 mirrored(world.x, -world.y, world.z);
        Vector3 viewport = main.WorldToViewportPoint(mirrored);
        int x = static_cast<int>(viewport.x * static_cast<float>(texture.width()));
        int y = static_cast<int>(viewport.y * static_cast<float>(texture.height()));
        return texture.ReadPixels(x, y, 1, 1).at(0);
    }
    // Writes a picture for a person to look at; no check reads it back. It goes to a `pictures`
    // folder beside the program's folder, or in the temporary folder if the program's path cannot
    // be read. A picture of the same name is overwritten.
    static void Save(RenderTexture& texture, const std::string& name) {
        Texture2D picture(texture.width(), texture.height());
        picture.SetPixels(texture.ReadPixels(0, 0, texture.width(), texture.height()));
        std::error_code error;
        namespace fs = std::filesystem;
        fs::path program = fs::read_symlink("/proc/self/exe", error);
        fs::path folder = error ? fs::temp_directory_path() / "pictures"
                                : program.parent_path().parent_path() / "pictures";
        fs::create_directories(folder);
        Bytes png = picture.EncodeToPNG();
        std::ofstream((folder / (name + ".png")).string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data.data()),
                   static_cast<std::streamsize>(png.data.size()));
    }
    // Gives null if entry 4 is of another type. It reads whatever `m_Asset` currently holds, so it
    // follows a test that swaps the asset.
    QKReflectionForwardRenderer* Renderer() {
        return dynamic_cast<QKReflectionForwardRenderer*>(m_Asset->GetRenderer(4));
    }
    // Matches a part of any message gathered since `SetUp`. It therefore shows that something was
    // logged at some point, but neither how often nor by which call.
    bool LoggedWith(std::string_view text) const {
        return std::any_of(m_Logged.begin(), m_Logged.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    }

    Ref<PipelineAsset> m_Asset;
    Ref<RenderTexture> m_MainTarget;
    // Keeps the scene's objects alive for the length of a test. Its size also numbers the proxies'
    // names.
    std::vector<Ref<GameObject>> m_Objects;
    std::vector<std::string> m_Logged;
    int m_LogListener = 0;
    // Draw count at the start of the reflection camera's rendering. It has meaning between the
    // begin and end hooks alone.
    int m_DrawsBefore = 0;
    int m_ReflectionDraws = 0;
    int m_ReflectionRenders = 0;
};

// 1920 by 1080 gives 633 by 356, not 640 by 360: the factor is 0.33, so 633.6 and 356.4 lose their
// fractions. The sizes are chosen so that rounding to nearest, which would give 634, fails.
TEST_F(Reflection, TheTextureIsAThirdOfTheMainCameraTruncatedAndBoundToTheSurface) {
    Camera* main = MainCamera(1920, 1080);
    ReflectionSystem* system = MakeFloor(main);
    Activate(system);
    // The object is active by now, but its start runs with the first frame, and the reflection
    // camera does not exist before that.
    EXPECT_FALSE(system->reflectionCamera()) << "only a started system activates";
    Frame();
    ReflectionCamera* camera = system->reflectionCamera();
    ASSERT_TRUE(camera && camera->ReflectionRT);
    EXPECT_EQ(camera->ReflectionRT->width(), 633);
    EXPECT_EQ(camera->ReflectionRT->height(), 356);
    EXPECT_EQ(camera->ReflectionRT->name, "ReflectionRT_Floor");
    GameObject* holder = camera->ReflectionGO.TryGet();
    EXPECT_EQ(holder->name, "Reflect_Floor");
    Camera* hidden = camera->ReflectionCam.TryGet();
    EXPECT_TRUE(hidden->enabled());
    // An empty mask means that the hidden camera selects no scene layer by itself. What appears in
    // the texture comes through the reflection pass, which the draw counts in later tests measure.
    EXPECT_EQ(hidden->cullingMask, 0);
    EXPECT_EQ(hidden->depth, -1000.0f);
    EXPECT_EQ(holder->GetComponent<CameraPipelineData>()->rendererIndex, 4);
    // The surface's material must refer to the very texture that the hidden camera renders into,
    // hence a comparison of pointers and not of sizes.
    Material* surface = system->reflectionMatList.at(0).Get();
    EXPECT_EQ(surface->GetTexture(Shader::PropertyToID("_ReflectionMap")),
              camera->ReflectionRT.Get());
    // A floor facing up at the origin reflects y.
    EXPECT_NEAR(system->GetReflectionM4().MultiplyPoint3x4({1.0f, 2.0f, 3.0f}).y, -2.0f, 1e-5f);

    // Deactivation takes effect at once, with no frame between. Callers may still ask an inactive
    // system: the matrix falls back to identity, the camera to null and the visibility of any id,
    // even the unused 7, to true.
    system->gameObject()->SetActive(false);
    EXPECT_FALSE(system->reflectionCamera());
    EXPECT_EQ(system->GetReflectionM4(), Matrix4x4::identity);
    EXPECT_TRUE(system->IsVisableImageProxy(7)) << "true while inactive";
    EXPECT_FALSE(system->GetReflectionCamera());
}

// Uses the pipeline description that ships in the resources and not the list built in `SetUp`.
// This catches a reflection renderer that is absent from the JSON or cannot be loaded.
TEST_F(Reflection, TheApplicationsPipelineCarriesTheReflectionRenderer) {
    namespace fs = std::filesystem;
    std::error_code error;
    const char* source = std::getenv("VANTOR_SOURCE_DIR");
    fs::path root = source ? fs::path(source) / "resources"
                           : fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
                                 "bin" / "resources";
    std::ifstream in(root / "renderpipeline.json");
    ASSERT_TRUE(in);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Replaces the fixture's asset, so that `m_Asset` and the global setting refer to the loaded
    // one from here on.
    m_Asset = ObjectJson::Load<PipelineAsset>(text, "renderpipeline.json");
    ASSERT_TRUE(m_Asset);
    GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
    ReflectionSystem* system = MakeFloor(MainCamera(64, 64));
    Activate(system);
    Frame();
    ASSERT_TRUE(system->reflectionCamera());
    // The index is taken from the hidden camera's own data and not written as 4, so the check
    // holds wherever the JSON lists the renderer.
    int index = system->reflectionCamera()
                    ->ReflectionGO.TryGet()
                    ->GetComponent<CameraPipelineData>()
                    ->rendererIndex;
    EXPECT_TRUE(dynamic_cast<QKReflectionForwardRenderer*>(m_Asset->GetRenderer(index)));
    // Both materials come from the resources, so this also shows that the root chosen in `SetUp`
    // leads to them.
    EXPECT_TRUE(ReflectionSystem::GetCombineMaterial());
    EXPECT_TRUE(ReflectionRemovableSystemRuntime::GetRemovableMaterial());
}

// Five proxies make three groups: material `a` at offset 0, `b` at offset 0 and `a` at offset 1. A
// proxy with a negative texture id and one without a material are logged and left out. Changing
// any part of the grouping key changes the counts here.
TEST_F(Reflection, CollectionGroupsByMaterialTextureAndQueueOffset) {
    ReflectionSystem* system = MakeFloor(MainCamera(64, 64));
    Ref<Material> a = ProxyMaterial();
    a->SetRenderQueue(3000);
    Ref<Material> b = ProxyMaterial();
    b->SetRenderQueue(2450);
    ReflectionImageProxy* first = ImageProxy(system, {0.0f, 1.0f, 0.0f}, a.Get());
    ReflectionImageProxy* second = ImageProxy(system, {1.0f, 1.0f, 0.0f}, b.Get());
    ReflectionImageProxy* third = ImageProxy(system, {2.0f, 1.0f, 0.0f}, a.Get(), {1, 1, 0, 0}, 1);
    ReflectionImageProxy* unbaked =
        ImageProxy(system, {3.0f, 1.0f, 0.0f}, a.Get(), {1, 1, 0, 0}, 0, -1);
    // Disabled by hand before activation, so that the check below can tell "left as it was" from
    // "switched on by collection".
    unbaked->SetEnabled(false);
    ReflectionImageProxy* bare = ImageProxy(system, {4.0f, 1.0f, 0.0f}, nullptr);
    Activate(system);
    Frame();

    // Instances are numbered in the order in which their groups are first met, so id 0 is the
    // group of `first`, and not the one that draws first.
    ASSERT_EQ(system->imageProxyMaterialInstanceList.size(), 3u);
    EXPECT_THAT(system->imageProxyMaterialInstanceList[0]->name,
                testing::EndsWith("System:Floor id:0"));
    EXPECT_THAT(system->imageProxyMaterialInstanceList[1]->name, testing::EndsWith(" id:1"));
    EXPECT_EQ(first->instanceMat->renderQueue(), 3000);
    // The instance's queue is the material's queue plus the offset: 3000 + 1 = 3001. The offset
    // goes to the instance, which lets `first` stay at 3000 although both use the same material.
    EXPECT_EQ(third->instanceMat->renderQueue(), 3001);
    EXPECT_EQ(second->instanceMat->renderQueue(), 2450);
    EXPECT_FALSE(unbaked->enabled()) << "an unbaked proxy keeps its enabled state";
    EXPECT_TRUE(LoggedWith("ReflectionImageProxy bakeTex2DID < 0 name. :Proxy"));
    EXPECT_TRUE(LoggedWith("ReflectionImageProxy material is null!  name :Proxy"));
    // Three of the five remain in the list, the same three that got an instance.
    EXPECT_EQ(system->imageProxyList.size(), 3u);
    (void)bare;

    ReflectionCamera* camera = system->reflectionCamera();
    // Here the groups stand by ascending queue, so `b` at 2450 moves ahead of both `a` groups
    // although it was collected second.
    ASSERT_EQ(camera->m_SortImageList.size(), 3u);
    EXPECT_EQ(camera->m_SortImageList[0].first, 2450);
    EXPECT_EQ(camera->m_SortImageList[1].first, 3000);
    EXPECT_EQ(camera->m_SortImageList[2].first, 3001);
    // Sphere ids follow the collection order and not the queue order above. A change that numbers
    // spheres after sorting would give `second` the id 0.
    EXPECT_THAT((std::vector<int>{first->boundingSphereID, second->boundingSphereID,
                                  third->boundingSphereID}),
                ElementsAre(0, 1, 2));
    EXPECT_NEAR(first->GetReflectionWorldPos().y, -1.0f, 1e-5f) << "spheres sit mirrored";

    // Activation again makes fresh instances and destroys the old ones.
    Handle<Material> old = system->imageProxyMaterialInstanceList[0].Get();
    system->enabled() ? system->SetEnabled(false) : void();
    EXPECT_FALSE(old.TryGet());
    EXPECT_FALSE(first->enabled()) << "clearing disables the image proxies";
    // The proxies that clearing switched off come back with the system, without the test enabling
    // them one by one.
    system->SetEnabled(true);
    EXPECT_EQ(system->imageProxyMaterialInstanceList.size(), 3u);
    EXPECT_TRUE(first->enabled());
}

// Reads colours at the places where mirrored proxies must appear, first at rest and then after the
// camera has moved. The points lie apart from each other, so a proxy drawn at a wrong place shows
// up as a wrong colour.
TEST_F(Reflection, ProxiesShowAtTheirMirroredPlacesAndFollowTheCamera) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(320, 180);
    ReflectionSystem* system = MakeFloor(main);
    Ref<Material> material = ProxyMaterial();
    Vector3 red(-1.5f, 1.0f, 2.0f);
    Vector3 blue(1.5f, 1.0f, 2.0f);
    // One batch: each instance picks its half of the texture by its own scale-offset.
    ImageProxy(system, red, material.Get(), {0.5f, 1.0f, 0.0f, 0.0f});
    ImageProxy(system, blue, material.Get(), {0.5f, 1.0f, 0.5f, 0.0f});
    Vector3 green(0.0f, 1.5f, 4.0f);
    CustomProxy(system, green, Color::green);
    Activate(system);
    // The first frame starts the system, and the following ones let the hidden camera and the
    // texture settle before pixels are read.
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    RenderTexture& texture = *system->reflectionCamera()->ReflectionRT;
    Save(texture, "reflection-proxies");
    EXPECT_TRUE(Near(Seen(*main, texture, red), Color::red, 0.05f));
    EXPECT_TRUE(Near(Seen(*main, texture, blue), Color::blue, 0.05f))
        << "each instance takes its own scale-offset";
    EXPECT_TRUE(Near(Seen(*main, texture, green), Color::green, 0.05f));
    // No proxy stands at this point, so the background must show. Without it, a texture filled by
    // one large proxy could go unnoticed.
    EXPECT_TRUE(Near(Seen(*main, texture, {0.0f, 3.0f, 2.0f}), Color::black, 0.05f));
    // The red and blue proxies share material, texture and queue offset, so one instanced draw
    // covers both. The cube adds one draw for each pass of its shader.
    EXPECT_EQ(m_ReflectionDraws, Shader::Find("Vantor/Unlit")->passCount() + 1)
        << "the custom proxy's passes and one instanced batch";

    // The move is picked up in the frame after it and followed by two updated frames, so three
    // frames suffice. `Seen` projects with the new pose, and a hidden camera left behind would
    // miss the colours.
    main->transform()->SetPosition({2.0f, 3.0f, -6.0f});
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_TRUE(Near(Seen(*main, texture, red), Color::red, 0.05f));
    EXPECT_TRUE(Near(Seen(*main, texture, green), Color::green, 0.05f));
    // What the main camera sees on the floor carries the reflection.
    Save(*m_MainTarget, "reflection-floor");
}

// 1200 proxies of one material split into 512 + 512 + 176. Four more show that a change of
// material ends a batch even when the same material returns later: A, A, B, A gives 2, 1, 1 and
// not 3, 1.
TEST_F(Reflection, InstancedBatchesHoldAtMost512OfOneMaterial) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(64, 64);
    // High above and looking straight down, the camera takes in the whole grid, so that culling
    // does not reduce the counts.
    main->transform()->SetPositionAndRotation({0.0f, 30.0f, 0.0f},
                                              Quaternion::Euler(90.0f, 0.0f, 0.0f));
    ReflectionSystem* system = MakeFloor(main);
    Ref<Material> shared = ProxyMaterial();
    // 40 columns by 30 rows at a spacing of 0.2: x runs from -4 to 3.8 and z from -3 to 2.8.
    // Integer division gives the row, so i = 85 lands in row 2, column 5.
    for (int i = 0; i < 1200; ++i) {
        ImageProxy(system,
                   {static_cast<float>(i % 40) * 0.2f - 4.0f, 1.0f,
                    static_cast<float>(i / 40) * 0.2f - 3.0f},
                   shared.Get());
    }
    Ref<Material> a = ProxyMaterial();
    Ref<Material> b = ProxyMaterial();
    // Nearest first: A, A, B, A by distance, all in the queue of the shader (3000), one group.
    for (auto [height, material] :
         {std::pair{2.0f, a.Get()}, {3.0f, a.Get()}, {4.0f, b.Get()}, {5.0f, a.Get()}}) {
        // The offset of 1 gives these four the queue 3001, behind the grid's 3000, so their
        // batches come last in the list. Their mirror images lie at -2 to -5, so seen from height
        // 30 the lowest proxy is the nearest.
        ImageProxy(system, {0.0f, height, 0.0f}, material, {1, 1, 0, 0}, 1);
    }
    CustomProxy(system, {0.0f, 1.0f, 0.0f}, Color::green);
    CustomProxy(system, {1.0f, 1.0f, 0.0f}, Color::white);
    Activate(system);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_THAT(Renderer()->reflectionPass().lastBatches(), ElementsAre(512, 512, 176, 2, 1, 1));
    // A custom proxy draws every pass of its material.
    const int customDraws = 2 * Shader::Find("Vantor/Unlit")->passCount();
    // The list above has six batches, each one draw; the rest are the two cubes times the passes
    // of their shader.
    EXPECT_EQ(m_ReflectionDraws, customDraws + 6);

    // Without instancing only the custom proxies draw.
    system->SetEnabled(false);
    // The last fact turns instancing off. Both classes keep their own answer about support in a
    // static, so both are set back to -1 along with it. This happens while the system is disabled,
    // and enabling it again then works from the new facts.
    SystemInfo::SetGraphicsFacts({"test", "test", "test", 0, 1, false});
    ReflectionSystem::supportGPUInscence = -1;
    QKReflectionForwardRendererRuntimeData::s_SupportGPUInscence = -1;
    system->SetEnabled(true);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_THAT(Renderer()->reflectionPass().lastBatches(), testing::IsEmpty());
    EXPECT_EQ(m_ReflectionDraws, customDraws);
    // Without instancing the material instances still exist, but their flag is off, and each proxy
    // holds the four corners of its quad for a merged mesh.
    EXPECT_FALSE(system->imageProxyMaterialInstanceList[0]->enableInstancing);
    auto* merged = system->imageProxyList[0].TryGet();
    EXPECT_EQ(merged->GetVertexList().size(), 4u) << "merged-mesh data instead";
}

// One proxy stands in view and one at z = -40, behind the camera. The first has to turn, and the
// second must keep its rotation untouched, which shows that culling is consulted before turning.
TEST_F(Reflection, FacingProxiesTurnToTheReflectionCameraUnlessCulled) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(64, 64);
    // Turned a little, so that the right axis to take is not the opposite of the world's x.
    main->transform()->SetRotation(Quaternion::Euler(20.0f, 30.0f, 0.0f));
    ReflectionSystem* system = MakeFloor(main);
    Ref<Material> material = ProxyMaterial();
    ReflectionImageProxy* seen = ImageProxy(system, {2.0f, 1.0f, 2.0f}, material.Get());
    ReflectionImageProxy* culled = ImageProxy(system, {0.0f, 1.0f, -40.0f}, material.Get());
    seen->bFaceCamera = true;
    culled->bFaceCamera = true;
    Activate(system);
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    Camera* hidden = system->GetReflectionCamera();
    // The facing right axis is the cross product of the proxy's up and the reversed view
    // direction. With the camera's yaw of 30 degrees this is about (-0.87, 0, 0.5); without yaw it
    // would be (-1, 0, 0), which a hard-coded axis could match as well.
    Vector3 expected =
        Vector3::Cross(seen->transform()->up(), -hidden->transform()->forward()).normalized();
    EXPECT_LT((seen->transform()->right() - expected).magnitude(), 1e-4f);
    // Compared exactly, because a proxy that was never written to keeps its identity rotation bit
    // for bit.
    EXPECT_EQ(culled->transform()->rotation(), Quaternion::identity) << "a culled proxy stays";
    EXPECT_FALSE(system->IsVisableImageProxy(culled->GetCullBoundingSphereID()));
    EXPECT_TRUE(system->IsVisableImageProxy(seen->GetCullBoundingSphereID()));
}

// Pins down the economy of updates: a short run of updated frames after a start, a camera move or
// `SetDirty`, then none until the next trigger.
TEST_F(Reflection, UpdatesStopAtRestAndSetDirtyBuysTwoFrames) {
    Camera* main = MainCamera(64, 64);
    ReflectionSystem* system = MakeFloor(main);
    Activate(system);
    Frame();
    auto* runtime = system->reflectionCamera()
                        ->ReflectionGO.TryGet()
                        ->GetComponent<QKReflectionForwardRendererRuntimeData>();
    // Each updated frame copies the blur settings: count the frames that take a new value.
    auto updated = [&] {
        // The new value is one above what the runtime now holds, so it differs even if the last
        // one was never copied. Equality after the frame means that this frame was updated; the
        // copy leaves the float unchanged, so an exact comparison works.
        float marker = runtime->BlurSpread + 1.0f;
        system->BlurSpread = marker;
        Frame();
        return runtime->BlurSpread == marker;
    };
    std::vector<bool> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(updated());
    }
    // One frame has already run, and two more still update before the system comes to rest.
    EXPECT_THAT(seen, ElementsAre(true, true, false, false, false));
    system->SetDirty();
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        seen.push_back(updated());
    }
    EXPECT_THAT(seen, ElementsAre(true, true, false));
    // Moving the surface alone does not restart them.
    system->transform()->SetPosition({0.0f, 0.5f, 0.0f});
    // Moving the floor is no trigger. Code that moves a surface has to call `SetDirty` itself for
    // the reflection to follow.
    EXPECT_FALSE(updated());
    main->transform()->SetPosition({0.0f, 3.0f, -5.0f});
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        seen.push_back(updated());
    }
    EXPECT_THAT(seen, ElementsAre(false, true, true, false)) << "picked up the frame after";
    system->SetEnableRuntimeGuassBlur(true);
    // Setting the blur switch refills the same countdown of two frames, so the change becomes
    // visible without a separate `SetDirty`.
    EXPECT_EQ(system->mainCameraMovedFrameNum, 2);
}

TEST_F(Reflection, AResizeMakesANewTextureAndBindsIt) {
    Camera* main = MainCamera(300, 150);
    ReflectionSystem* system = MakeFloor(main);
    Activate(system);
    Frame();
    // Held as a handle, which does not own the texture, so the check further down can see it
    // destroyed.
    Handle<RenderTexture> before = system->reflectionCamera()->ReflectionRT.Get();
    ReflectionSystem::ReflectionRTScale = 0.5f;
    Frame();
    EXPECT_EQ(system->reflectionCamera()->ReflectionRT.Get(), before.TryGet())
        << "the scale waits for the next texture";
    m_MainTarget = MakeRef<RenderTexture>(200, 100, 24);
    main->SetTargetTexture(m_MainTarget.Get());
    // Asks for an update, since a system at rest would not look at the new target.
    system->SetDirty();
    Frame();
    RenderTexture* after = system->reflectionCamera()->ReflectionRT.Get();
    EXPECT_FALSE(before.TryGet()) << "the old texture is destroyed";
    EXPECT_EQ(after->width(), 100);
    EXPECT_EQ(after->height(), 50);
    // The surface has to be bound again, because its material would otherwise still refer to the
    // texture that was destroyed.
    EXPECT_EQ(system->reflectionMatList.at(0)->GetTexture(Shader::PropertyToID("_ReflectionMap")),
              after);
}

// Blur runs if the system's own switch and the one for all systems are both on. The sequence turns
// one at a time: own off, own on, global off, global on. The last step also leaves the global
// switch on.
TEST_F(Reflection, BlurFollowsBothSwitches) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(64, 64);
    ReflectionSystem* system = MakeFloor(main);
    Activate(system);
    auto blurred = [&] {
        // Blur is looked for among the named samples of the render context. The update is
        // requested first and covers both frames, so the answer reflects the switch just set and
        // not an older state.
        system->SetDirty();
        Frame();
        Frame();
        const auto& samples = RenderPipelineManager::context().samples();
        return std::count(samples.begin(), samples.end(), std::string("Mirror GuassBlur")) > 0;
    };
    EXPECT_FALSE(blurred());
    system->SetEnableRuntimeGuassBlur(true);
    EXPECT_TRUE(blurred());
    ReflectionSystem::SetEnableRuntimeGuassBlurAll(false);
    EXPECT_FALSE(blurred());
    ReflectionSystem::SetEnableRuntimeGuassBlurAll(true);
    EXPECT_TRUE(blurred());
}

// Each system has to notice the camera's move for itself. If the first one used up a shared sign
// of movement, the second would keep the old pose and field of view.
TEST_F(Reflection, TwoReflectionsOnOneMovingCameraBothFollowIt) {
    Camera* main = MainCamera(64, 64);
    ReflectionSystem* first = MakeFloor(main);
    ReflectionSystem* second = MakeFloor(main);
    // Both floors are made as "Floor". The other name keeps their hidden objects and textures
    // apart and tells the failure messages which system is meant.
    second->gameObject()->name = "Pool";
    Activate(first);
    Activate(second);
    Frame();
    main->transform()->SetPosition({3.0f, 4.0f, -2.0f});
    main->SetFieldOfView(40.0f);
    // Two frames, because a move is picked up in the frame after it.
    Frame();
    Frame();
    for (ReflectionSystem* system : {first, second}) {
        Camera* hidden = system->GetReflectionCamera();
        EXPECT_EQ(hidden->transform()->position(), Vector3(3.0f, 4.0f, -2.0f))
            << system->gameObject()->name;
        EXPECT_EQ(hidden->fieldOfView(), 40.0f) << system->gameObject()->name;
    }
}

// Walks through the conditions for a reflection camera to exist: the system has started, has a
// main camera, is enabled itself, and the switch for all systems is on. Taking away any of the
// last two removes the camera at once.
TEST_F(Reflection, EnablingNeedsAStartAndACameraAndTheGlobalSwitch) {
    ReflectionSystem* system = MakeFloor(nullptr);
    Activate(system);
    Frame();
    EXPECT_FALSE(system->reflectionCamera()) << "no main camera: inactive";
    Camera* main = MainCamera(64, 64);
    // The start has already run in the frame above, so handing over a camera activates the system
    // immediately, without another frame.
    system->ChangeCamera(main);
    ASSERT_TRUE(system->reflectionCamera());
    ReflectionSystem::EnableAllSystem(false);
    EXPECT_FALSE(system->reflectionCamera());
    // Returns false as long as the switch for all systems is off, so a caller can see that the
    // request had no effect.
    EXPECT_FALSE(system->EnableSystem(true));
    // Disabled while the global switch is off, to show that turning the global switch on again
    // does not override a system's own state.
    system->SetEnabled(false);
    ReflectionSystem::EnableAllSystem(true);
    EXPECT_FALSE(system->reflectionCamera()) << "a disabled system stays off";
    system->SetEnabled(true);
    EXPECT_TRUE(system->reflectionCamera());
}

/// The order that the sort's own statement of the partition gives: two plain recursions.
template <class Entry>
void ReferenceSort(std::vector<Entry>& arr, int start, int end) {
    // Ends the recursion at ranges of one element or none. An empty list arrives as (0, -1) and is
    // left here before anything is indexed.
    if (start >= end) {
        return;
    }
    // The last element is the pivot, and `a` marks the end of the part that is not greater. For
    // distances 3, 1, 2 the pivot is 2: 1 swaps to the front, then the pivot swaps with 3, giving
    // 1, 2, 3.
    float pivot = arr[static_cast<size_t>(end)].GetDistance();
    int a = start - 1;
    for (int i = start; i < end; ++i) {
        // Equal distances go to the lower part. Written as "not greater", the test also sends a
        // comparison with NaN there; "less or equal" would not.
        if (!(arr[static_cast<size_t>(i)].GetDistance() > pivot)) {
            std::swap(arr[static_cast<size_t>(a + 1)], arr[static_cast<size_t>(i)]);
            ++a;
        }
    }
    std::swap(arr[static_cast<size_t>(a + 1)], arr[static_cast<size_t>(end)]);
    ReferenceSort(arr, start, a);
    // Index a + 1 holds the pivot in its final place, so both recursions leave it out.
    ReferenceSort(arr, a + 2, end);
}

// The least that the sort needs of an entry is `GetDistance`. The tag is the entry's place before
// sorting, which makes the order among equal distances visible.
struct Tagged {
    float distance;
    int tag;
    float GetDistance() const { return distance; }
};

// The partition is not stable, yet its tie order has to be kept. With distances 2, 2, 1 and tags
// 0, 1, 2 the result has tags 2, 1, 0, so the equal pair is reversed. A library sort could pass a
// check of distances and still fail this one.
TEST(ReflectionQuickSort, KeepsTheTieOrderAndStaysShallowOnSortedInput) {
    // The fixed seed gives the same lists in every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<Tagged> values;
        // Lists hold 0 to 39 entries, so empty and single ones can occur too. With just five
        // possible distances, ties are frequent.
        int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) {
            values.push_back({static_cast<float>(random() % 5), i});
        }
        std::vector<Tagged> expected = values;
        ReferenceSort(expected, 0, count - 1);
        ReflectionCamera::QuickSort(values, 0, count - 1);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(values[static_cast<size_t>(i)].tag, expected[static_cast<size_t>(i)].tag)
                << round << " at " << i;
        }
    }
    // Sorted input is the partition's worst case: a plain recursion would go 20,000 deep.
    std::vector<Tagged> sorted;
    // The last element is the largest every time, so each partition splits off a single entry.
    // That makes about 200 million comparisons, and recursion into the larger side would use one
    // stack frame per entry.
    for (int i = 0; i < 20000; ++i) {
        sorted.push_back({static_cast<float>(i), i});
    }
    ReflectionCamera::QuickSort(sorted, 0, static_cast<int>(sorted.size()) - 1);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const Tagged& a, const Tagged& b) { return a.tag < b.tag; }));
}

// Covers a single proxy without running a frame: its bounding sphere, the data for a merged mesh,
// a texture id out of range, and what the base class refuses to do.
TEST_F(Reflection, ImageProxyGeometryAndErrors) {
    ReflectionSystem* system = MakeFloor(MainCamera(64, 64));
    ReflectionImageProxy* proxy = ImageProxy(system, {0.0f, 1.0f, 0.0f}, nullptr);
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({5.0f, 5.0f, 5.0f});
    // Attached without keeping the world position, so the parent's scale of 5 really applies to
    // the proxy in the world.
    proxy->transform()->SetParent(parent->transform(), false);
    proxy->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    proxy->UpdateBoundingSphere();
    // The radius is half the diagonal of the local scale: 0.5 * sqrt(4 + 4 + 4) = 1.7320508. The
    // parent's scale does not enter; with it the result would be 8.66.
    EXPECT_NEAR(proxy->GetCullBoundingSphere().radius, 1.7320508f, 1e-5f);

    proxy->scaleOffset = {0.5f, 0.5f, 0.5f, 0.0f};
    // Instancing is turned off before the call below, as the lists of corners and indices serve
    // drawing without it.
    SystemInfo::SetGraphicsFacts({"test", "test", "test", 0, 1, false});
    proxy->InitCullBoundingSphere(3);
    // Each corner is scaled and then shifted: u = 1 becomes 1 * 0.5 + 0.5 = 1, and u = 0 becomes
    // 0.5. The list begins on the side where u is 1, and the shift acts on u alone, so v runs from
    // 0 to 0.5.
    EXPECT_THAT(proxy->GetUVList(), ElementsAre(Vector2(1.0f, 0.0f), Vector2(1.0f, 0.5f),
                                                Vector2(0.5f, 0.5f), Vector2(0.5f, 0.0f)));
    // The argument is the quad's place in the merged mesh. Four corners per quad make the base 3 *
    // 4 = 12, which is added to the pattern 0, 1, 2, 2, 3, 0.
    EXPECT_THAT(proxy->GetIndexList(3), ElementsAre(12, 13, 14, 14, 15, 12));
    proxy->bakeTex2DID = 1;
    // The system has one baked texture, so id 1 is just past the end. The lookup gives null, and
    // `InitMaterial` logs the error and leaves the group's texture empty.
    EXPECT_FALSE(proxy->GetMainTexture2D());
    Ref<Material> group = ProxyMaterial();
    proxy->InitMaterial(group.Get());
    EXPECT_TRUE(LoggedWith("bakeTex2DID >= reflectionSystem.bakeReflectionTex2Ds.Length. name "
                           ":Proxy"));
    EXPECT_FALSE(group->mainTexture());

    // Called through the base pointer to show that the calls reach the derived class. The plain
    // base object below throws for the same questions, while its bake width works as simple
    // storage.
    ReflectionImageProxyBase* base = proxy;
    EXPECT_EQ(base->GetMesh()->name, "ImageProxy");
    EXPECT_EQ(base->GetTransform(), proxy->transform());
    auto bare = GameObject::Create("Bare");
    auto* plain = bare->AddComponent<ReflectionImageProxyBase>();
    EXPECT_THROW(plain->GetTransform(), NotSupportedError);
    EXPECT_THROW(plain->GetMaterial(), NotSupportedError);
    EXPECT_THROW(plain->CalcDistance(Vector3::zero), NotSupportedError);
    plain->BakeSetTexW(12);
    EXPECT_EQ(plain->BakeGetTexW(), 12);
}

// Follows removable proxies from loading to the destruction of their root. The static lists are
// shared by all roots, so most checks look at how one root's loading or unloading changes the
// entries of the other.
TEST_F(Reflection, RemovableAssetsLoadUnderARootAndUnload) {
    Camera* main = MainCamera(64, 64);
    ReflectionSystem* system = MakeFloor(main);
    auto firstRoot = GameObject::Create("RoomA");
    auto shelf = GameObject::Create("Shelf");
    shelf->transform()->SetParent(firstRoot->transform(), false);
    auto top = GameObject::Create("Top");
    top->transform()->SetParent(shelf->transform(), false);
    auto secondRoot = GameObject::Create("RoomB");
    auto door = GameObject::Create("Door");
    door->transform()->SetParent(secondRoot->transform(), false);
    // The helpers did not make these objects, so they are added by hand to be released in
    // `TearDown`.
    m_Objects.insert(m_Objects.end(), {firstRoot, shelf, top, secondRoot, door});

    auto asset = MakeRef<ReflectionRemovableAsset>();
    asset->name = "room";
    asset->bakeReflectionTex2Ds = std::vector<Ref<Texture2D>>{HalfAndHalf()};
    ReflectionRemovableAsset::ProxyConfig a;
    // A path is relative to the root given on loading and does not name it: "Shelf/Top" under
    // RoomA.
    a.path = "Shelf/Top";
    a.name = "ProxyA";
    a.t = {0.0f, 1.0f, 2.0f};
    // Copies the first configuration and leads to no object. It stands between two valid ones to
    // show that loading goes on after the error.
    ReflectionRemovableAsset::ProxyConfig missing = a;
    missing.path = "Shelf/Nowhere";
    missing.name = "Lost";
    ReflectionRemovableAsset::ProxyConfig b = a;
    b.path = "Shelf";
    b.name = "ProxyB";
    asset->configs = std::vector{a, missing, b};
    auto empty = MakeRef<ReflectionRemovableAsset>();
    empty->configs = std::vector<ReflectionRemovableAsset::ProxyConfig>{};
    empty->bakeReflectionTex2Ds = std::vector<Ref<Texture2D>>{};

    using Runtime = ReflectionRemovableSystemRuntime;
    // The second asset has no textures. It is logged and makes no group, so one group is left,
    // holding the two proxies whose paths were found.
    Runtime* first = Runtime::LoadReflectionRemovableAssets(firstRoot.Get(), {asset, empty});
    EXPECT_TRUE(LoggedWith("ReflectionRemovableAsset find path error !!!  asset room config "
                           "index 1 config name Lost path Shelf/Nowhere empty"));
    EXPECT_TRUE(LoggedWith("SetupProxy ReflectionRemovableAsset bakeReflectionTex2Ds is null"));
    ASSERT_EQ(first->removableProxyGroupList.size(), 1u);
    EXPECT_EQ(first->removableProxyGroupList[0].proxyList.size(), 2u);
    // The configured position is local to the object that the path names, so it is checked there
    // and not in world space.
    EXPECT_EQ(top->transform()->Find("ProxyA")->localPosition(), Vector3(0.0f, 1.0f, 2.0f));
    EXPECT_EQ(first->removableProxyGroupList[0].material->name, "Removable Material Instance room");

    auto second_asset = MakeRef<ReflectionRemovableAsset>();
    second_asset->name = "hall";
    second_asset->bakeReflectionTex2Ds = std::vector<Ref<Texture2D>>{HalfAndHalf()};
    ReflectionRemovableAsset::ProxyConfig c = a;
    c.path = "Door";
    c.name = "ProxyC";
    second_asset->configs = std::vector{c};
    Runtime::LoadReflectionRemovableAssets(secondRoot.Get(), {second_asset});
    ASSERT_EQ(Runtime::s_totalReflectionRemovableProxyList.size(), 3u);
    std::vector<int> ids;
    for (const auto& proxy : Runtime::s_totalReflectionRemovableProxyList) {
        ids.push_back(proxy->GetCullBoundingSphereID());
        EXPECT_EQ(proxy->GetTransform(), proxy->transform());
    }
    // Ids index one common range: two proxies from the first root, then one from the second,
    // giving 0, 1, 2. Numbering that began anew for each root would give 0, 1, 0.
    EXPECT_THAT(ids, ElementsAre(0, 1, 2)) << "ids run across both runtimes";
    EXPECT_EQ(Runtime::s_totalReflectionRemovableProxyList[2]->gameObject()->name, "ProxyC");

    // Reloading the first root reuses its runtime.
    EXPECT_EQ(Runtime::LoadReflectionRemovableAssets(firstRoot.Get(), {asset}), first);
    EXPECT_EQ(Runtime::s_reflectionRemovableSystemRuntimeList.size(), 2u);

    // Culled by every reflection camera, handed to the renderer, not drawn.
    Activate(system);
    Frame();
    Frame();
    auto* runtime = system->reflectionCamera()
                        ->ReflectionGO.TryGet()
                        ->GetComponent<QKReflectionForwardRendererRuntimeData>();
    ASSERT_TRUE(runtime->SortRemovableProxyList);
    EXPECT_FALSE(runtime->SortRemovableProxyList->empty());
    // The stored position is the mirrored one. The proxy's height of 1 becomes -1 below the floor.
    EXPECT_NEAR(Runtime::s_totalReflectionRemovableProxyList[0]->reflectionWorldPos.y, -1.0f,
                1e-5f);

    Runtime::UnloadReflectionRemovableAssets(firstRoot.Get());
    EXPECT_FALSE(firstRoot->GetComponent<Runtime>());
    EXPECT_FALSE(top->transform()->Find("ProxyA"));
    ASSERT_EQ(Runtime::s_totalReflectionRemovableProxyList.size(), 1u);
    // Unloading closes the gap in the ids: RoomB's proxy moves from 2 to 0. Code that keeps an id
    // across an unload would point at another proxy.
    EXPECT_EQ(Runtime::s_totalReflectionRemovableProxyList[0]->GetCullBoundingSphereID(), 0);
    Runtime::UnloadReflectionRemovableAssets(firstRoot.Get()); // nothing left: nothing happens
    Frame();

    // Destroying a root takes its proxies out of the shared lists.
    Object::DestroyImmediate(secondRoot.Get());
    EXPECT_TRUE(Runtime::s_totalReflectionRemovableProxyList.empty());
    EXPECT_TRUE(Runtime::s_reflectionRemovableSystemRuntimeList.empty());
    Frame();
    // At rest the visible list is not refilled, but what it holds of a destroyed proxy is dead.
    for (const ImageProxyEntry& entry : *runtime->SortRemovableProxyList) {
        EXPECT_FALSE(entry.Get());
    }
    // An update refills the visible list, which now comes out empty because no removable proxy is
    // left.
    system->SetDirty();
    Frame();
    EXPECT_TRUE(runtime->SortRemovableProxyList->empty());
}

// Checks that script names reach the same state as the C++ calls: fields, methods and the static
// switches. Errors inside the chunk are caught by Lua's own `assert`.
TEST_F(Reflection, ScriptsDriveTheSystem) {
    Camera* main = MainCamera(64, 64);
    ReflectionSystem* system = MakeFloor(main);
    Activate(system);
    Frame();
    LuaState lua;
    lua.Create();
    lua.SetGlobal("floor", system);
    // The chunk ends with the switch for all systems, because the assertions before it need an
    // active system. Id 0 counts as not visible here since no proxy exists; an inactive system
    // would answer true.
    lua.Run("floor.EnableRuntimeGuassBlur = true\n"
            "floor:SetDirty()\n"
            "assert(floor:GetReflectionCamera() ~= nil)\n"
            "assert(floor:IsVisableImageProxy(0) == false)\n"
            "assert(floor:GetReflectionImageProxies().Count == 0)\n"
            "ReflectionSystem.EnableRuntimeGuassBlurAll = false\n"
            "ReflectionSystem.EnableAllSystem(false)",
            "reflection");
    EXPECT_TRUE(system->m_EnableRuntimeGuassBlur);
    EXPECT_FALSE(QKReflectionForwardRendererRuntimeData::EnableBlurAll);
    EXPECT_FALSE(system->reflectionCamera());
    // The state refers to the floor through a global, so it is closed before `TearDown` releases
    // the scene.
    lua.Close();
}

// Loads a template, makes an instance of it and leaves the remaining setup to a script. The
// numbers in the JSON are checked on the instance, which shows that they survive both loading and
// copying.
TEST_F(Reflection, ATemplateLoadsItsFieldsAndAScriptDrivesIt) {
    VANTOR_NEED_DRAWING();
    Camera* main = MainCamera(160, 90);
    // A floor facing up with one image proxy and one mesh proxy, as a designer writes it.
    const char* text = R"({
        "$type": "GameObject", "name": "Pool", "active": false,
        "components": [
            {"$type": "Transform", "localRotation": [0.7071068, 0, 0, 0.7071068]},
            {"$type": "ReflectionSystem", "$id": 1, "BlurSpread": 0.3, "GaussStdDev": 1.5},
            {"$type": "MeshFilter"}
        ],
        "children": [
            {"$type": "GameObject", "name": "Sign", "components": [
                {"$type": "Transform", "localPosition": [0, 0, -1]},
                {"$type": "ReflectionImageProxy", "reflectionSystem": {"$ref": 1},
                 "bakeTex2DID": 0, "scaleOffset": [0.5, 1, 0, 0], "materialQueueOffset": 2,
                 "resolution": 64, "guassBlurData": {"bUseBlur": true}}
            ]}
        ]
    })";
    // The quaternion parts of 0.7071068 are a turn of 90 degrees about x. That carries the sign's
    // local (0, 0, -1) to one unit above the floor.
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(text, "pool.template.json");
    ASSERT_TRUE(loaded);
    Ref<GameObject> pool(dynamic_cast<GameObject*>(Instantiate(loaded.Get()).Get()));
    ASSERT_TRUE(pool);
    m_Objects.push_back(pool);
    auto* system = pool->GetComponent<ReflectionSystem>();
    EXPECT_FLOAT_EQ(system->BlurSpread, 0.3f);
    EXPECT_FLOAT_EQ(system->GaussStdDev, 1.5f);
    auto* sign =
        pool->transform()->Find("Sign")->gameObject()->GetComponent<ReflectionImageProxy>();
    // The reference inside the template must lead to the system of this instance. If it still led
    // to the template's own system, the proxy would attach to an object that is not in the scene.
    EXPECT_EQ(sign->reflectionSystem.TryGet(), system);
    EXPECT_EQ(sign->BakeResolution(), 64);
    EXPECT_TRUE(sign->BakeUseBlur());
    EXPECT_EQ(sign->scaleOffset, Vector4(0.5f, 1.0f, 0.0f, 0.0f));

    LuaState lua;
    lua.Create();
    lua.SetGlobal("pool", pool.Get());
    lua.SetGlobal("eye", main);
    // The object stays inactive until the last line, since activation collects the proxies and
    // needs material, textures and camera by then.
    lua.Run(
        "local system = pool:GetComponent(ReflectionSystem)\n"
        "local sign = pool.transform:Find('Sign').gameObject:GetComponent(ReflectionImageProxy)\n"
        "sign.material = Material(Shader.Find('Reflection/ImageProxy'))\n"
        "system.bakeReflectionTex2Ds = { Texture2D(4, 4) }\n"
        "system.mainCamera = eye\n"
        "pool:SetActive(true)\n",
        "pool");
    Frame();
    Frame();
    lua.Run("local system = pool:GetComponent(ReflectionSystem)\n"
            "assert(system:GetReflectionCamera() ~= nil, 'active')\n"
            "assert(system:GetReflectionImageProxies().Count == 1)\n"
            "local m = system:GetReflectionM4()\n"
            "system:SetDirty()\n"
            "system.EnableRuntimeGuassBlur = true\n"
            "sign_queue = system:GetReflectionImageProxies()[0].instanceMat.renderQueue\n",
            "pool");
    EXPECT_TRUE(system->m_EnableRuntimeGuassBlur);
    // The shader's queue of 3000 plus the template's offset of 2. The value also shows that the
    // material set by the script was used for the instance.
    EXPECT_EQ(sign->instanceMat->renderQueue(), 3002);
    lua.Close();
}

/// A scene for the packer: a main camera, an inactive reflecting floor, 1,200 image proxies of
/// one material in a grid off to the side (x 40 to 48) under a place to look straight down at
/// them from, four proxies of materials A, A, B, A above the grid's middle, a red and a blue
/// marker (the two halves of one baked picture) and two custom-geometry cubes, green and white,
/// in front of the camera.
std::string PackedFloorScene() {
    // All asset references share this folder, and the test writes its files to the same path under
    // the source root. The two have to change together.
    constexpr const char* folder = "assets/game/reflection/";
    auto asset = [&](const char* name) { return Format(R"({{"$asset": "{}{}"}})", folder, name); };
    // Doubled braces come out as single ones in the formatted JSON. Every image proxy refers to id
    // 2, the floor's system, and uses texture 0 of that system.
    auto image = [&](const std::string& name, Vector3 at, const char* material, Vector4 scaleOffset,
                     int queueOffset) {
        return Format(R"({{"$type": "GameObject", "name": "{}", "components": [
            {{"$type": "Transform", "localPosition": [{}, {}, {}]}},
            {{"$type": "ReflectionImageProxy", "reflectionSystem": {{"$ref": 2}},
             "material": {}, "bakeTex2DID": 0, "scaleOffset": [{}, {}, {}, {}],
             "materialQueueOffset": {}}}]}})",
                      name, at.x, at.y, at.z, asset(material), scaleOffset.x, scaleOffset.y,
                      scaleOffset.z, scaleOffset.w, queueOffset);
    };
    // The cube's own renderer is disabled, so the cube shows in the reflection and not directly in
    // the scene.
    auto cube = [&](const char* name, Vector3 at, const char* material, Color tint) {
        return Format(R"({{"$type": "GameObject", "name": "{}", "components": [
            {{"$type": "Transform", "localPosition": [{}, {}, {}]}},
            {{"$type": "MeshFilter", "sharedMesh": {}}},
            {{"$type": "MeshRenderer", "enabled": false, "sharedMaterials": [{}]}},
            {{"$type": "ReflectionCustomGeomtryProxy", "reflectionSystem": {{"$ref": 2}},
             "material": {}, "tintColor": [{}, {}, {}, 1]}}]}})",
                      name, at.x, at.y, at.z, asset("cube.mesh.json"), asset(material),
                      asset(material), tint.r, tint.g, tint.b);
    };
    std::vector<std::string> children;
    // The camera with id 1 comes first, then the floor with id 2, which refers to 1, and then the
    // proxies, which refer to 2. Each reference thus points to an id already met.
    children.push_back(R"({"$type": "GameObject", "name": "Main", "components": [
        {"$type": "Transform"},
        {"$type": "Camera", "$id": 1, "clearFlags": 2, "backgroundColor": [0, 0, 0, 1]},
        {"$type": "CameraPipelineData", "rendererIndex": 1}]})");
    // Saved inactive, so that the script can give the camera its target and pose before the
    // reflection starts.
    children.push_back(Format(R"({{"$type": "GameObject", "name": "Floor", "active": false,
        "components": [
        {{"$type": "Transform", "localRotation": [0.7071068, 0, 0, 0.7071068],
         "localScale": [20, 20, 1]}},
        {{"$type": "MeshFilter", "sharedMesh": {}}},
        {{"$type": "MeshRenderer", "sharedMaterials": [{}]}},
        {{"$type": "ReflectionSystem", "$id": 2, "mainCamera": {{"$ref": 1}},
         "bakeReflectionTex2Ds": [{}]}}]}})",
                              asset("quad.mesh.json"), asset("surface.mat.json"),
                              asset("halves.png")));
    // The same grid of 40 by 30 as in the batch test, moved to x from 40 to 47.8. There it is out
    // of view when the camera looks at the markers, so it adds nothing to their draw count.
    for (int i = 0; i < 1200; ++i) {
        children.push_back(image("Grid" + std::to_string(i),
                                 {40.0f + static_cast<float>(i % 40) * 0.2f, 1.0f,
                                  static_cast<float>(i / 40) * 0.2f - 3.0f},
                                 "grid.mat.json", {1, 1, 0, 0}, 0));
    }
    const char* order[] = {"a.mat.json", "a.mat.json", "b.mat.json", "a.mat.json"};
    // Heights 2 to 5 above the grid's middle give the order A, A, B, A by distance, and the offset
    // of 1 places them behind the grid.
    for (int i = 0; i < 4; ++i) {
        children.push_back(image("Order" + std::to_string(i),
                                 {44.0f, 2.0f + static_cast<float>(i), 0.0f}, order[i],
                                 {1, 1, 0, 0}, 1));
    }
    // Both markers use one material and one texture and differ in the scale-offset, so they belong
    // to a single batch.
    children.push_back(image("Red", {-1.5f, 1.0f, 2.0f}, "marker.mat.json", {0.5f, 1, 0, 0}, 0));
    children.push_back(image("Blue", {1.5f, 1.0f, 2.0f}, "marker.mat.json", {0.5f, 1, 0.5f, 0}, 0));
    children.push_back(cube("Green", {0.0f, 1.5f, 4.0f}, "green.mat.json", Color::green));
    children.push_back(cube("White", {4.0f, 1.0f, 4.0f}, "white.mat.json", Color::white));
    // Two rooms whose removable proxies load later.
    children.push_back(R"({"$type": "GameObject", "name": "RoomA", "components": [
        {"$type": "Transform"}], "children": [
        {"$type": "GameObject", "name": "Shelf", "components": [{"$type": "Transform"}],
         "children": [{"$type": "GameObject", "name": "Top",
                       "components": [{"$type": "Transform"}]}]}]})");
    children.push_back(R"({"$type": "GameObject", "name": "RoomB", "components": [
        {"$type": "Transform"}], "children": [
        {"$type": "GameObject", "name": "Door", "components": [{"$type": "Transform"}]}]})");
    std::string joined;
    // The separator goes in front of each entry but the first, since JSON allows no comma at the
    // end.
    for (const std::string& child : children) {
        joined += (joined.empty() ? "" : ",\n") + child;
    }
    // A single root named "Stage" holds everything, so script and test can reach each object from
    // one lookup.
    return Format(R"({{"objects": [{{"$type": "GameObject", "name": "Stage",
        "components": [{{"$type": "Transform"}}], "children": [{}]}}]}})",
                  joined);
}

// The whole floor as the game has it: packed by the packer, its bundles loaded, the scene loaded
// and driven from Lua, and the reflection read back in pixels and draw counts.
TEST_F(Reflection, APackedSceneIsDrivenFromLua) {
    VANTOR_NEED_DRAWING();
    namespace fs = std::filesystem;
    fs::path root = fs::path(std::getenv("VANTOR_TEST_DIR")) / "packed-reflection";
    auto write = [&](const std::string& path, std::string_view bytes) {
        fs::path file = root / "source" / "assets/game/reflection" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    };
    // The picture takes the way through PNG encoding and the packer, so the colours read back
    // later also test that path.
    Bytes halves = HalfAndHalf()->EncodeToPNG();
    write("halves.png",
          std::string_view(reinterpret_cast<const char*>(halves.data.data()), halves.data.size()));
    write("quad.mesh.json", ObjectJson::Write(*Primitives::Get(PrimitiveType::Quad)));
    write("cube.mesh.json", ObjectJson::Write(*Primitives::Get(PrimitiveType::Cube)));
    write("surface.mat.json", R"({"$type": "Material", "shaderName": "Reflection/Surface",
                                  "colors": {"_Color": [0.1, 0.1, 0.1, 1]}})");
    // The four files have the same content, but they are separate assets and so separate
    // materials. The expected batches rely on that: merging equal ones would join A and B.
    for (const char* name : {"grid", "a", "b", "marker"}) {
        write(Format("{}.mat.json", name),
              R"({"$type": "Material", "shaderName": "Reflection/ImageProxy"})");
    }
    write("green.mat.json",
          R"({"$type": "Material", "shaderName": "Vantor/Unlit",
             "colors": {"_Color": [0, 1, 0, 1]}})");
    write("white.mat.json",
          R"({"$type": "Material", "shaderName": "Vantor/Unlit",
             "colors": {"_Color": [1, 1, 1, 1]}})");
    write("floor.scene.json", PackedFloorScene());
    write("room.asset.json", R"({"$type": "ReflectionRemovableAsset",
        "bakeReflectionTex2Ds": [{"$asset": "assets/game/reflection/halves.png"}],
        "configs": [{"path": "Shelf/Top", "name": "ProxyA", "t": [0, 1, 2]},
                    {"path": "Shelf/Nowhere", "name": "Lost", "t": [0, 1, 2]},
                    {"path": "Shelf", "name": "ProxyB", "t": [0, 1, 2]}]})");
    write("hall.asset.json", R"({"$type": "ReflectionRemovableAsset",
        "bakeReflectionTex2Ds": [{"$asset": "assets/game/reflection/halves.png"}],
        "configs": [{"path": "Door", "name": "ProxyC", "t": [0, 1, 2]}]})");
    PackOptions options;
    options.source = root / "source";
    options.output = root / "out";
    PackResult packed = Packer(options).Run();
    std::vector<Ref<AssetBundle>> bundles;
    // Bundle files lie beside the manifest. All of them are loaded and kept in the list, because
    // scene and assets may be spread over several bundles.
    for (const PackedBundle& bundle : packed.bundles) {
        Ref<AssetBundle> loaded = AssetBundle::LoadFromFile(
            (packed.manifestPath.parent_path() / bundle.fileName).string());
        ASSERT_TRUE(loaded) << bundle.fileName;
        bundles.push_back(loaded);
    }
    // Has to come before the script asks for the scene, which exists in the bundles alone. The
    // script names it without the .json ending.
    AssetBundle::InstallSceneLoader();

    LuaState lua;
    lua.Create();
    auto run = [&](const std::string& chunk) { return lua.Run(chunk, "floor"); };
    run("SceneManager.LoadScene('assets/game/reflection/floor.scene')");
    Frame(); // The load completes at the next frame.
    // The target is set before the floor is activated, because the reflection texture takes its
    // size from it: 320 by 180 gives 105 by 59.
    run("stage = GameObject.Find('Stage')\n"
        "floor = stage.transform:Find('Floor').gameObject:GetComponent(ReflectionSystem)\n"
        "eye = stage.transform:Find('Main').gameObject:GetComponent(Camera)\n"
        "eye.targetTexture = RenderTexture(320, 180, 24)\n"
        "-- First straight down onto the grid, to count its batches.\n"
        "eye.transform.position = Vector3(44, 30, 0)\n"
        "eye.transform.eulerAngles = Vector3(90, 0, 0)\n"
        "floor.gameObject:SetActive(true)\n");
    auto* stage = GameObject::Find("Stage");
    ASSERT_TRUE(stage);
    auto* system =
        stage->transform()->Find("Floor")->gameObject()->GetComponent<ReflectionSystem>();
    auto* main = stage->transform()->Find("Main")->gameObject()->GetComponent<Camera>();
    ASSERT_TRUE(system && main);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    // 1200 in the grid, four above it and two markers. The two cubes are of another kind and are
    // not counted here.
    EXPECT_EQ(system->imageProxyList.size(), 1206u);
    ASSERT_TRUE(system->reflectionCamera());
    // The markers near x = 0 are collected but far outside this view around x = 44, so no batch
    // appears for them.
    EXPECT_THAT(Renderer()->reflectionPass().lastBatches(), ElementsAre(512, 512, 176, 2, 1, 1))
        << "the 1,200 in three instanced draws, then A, A, B, A in three";

    // Then in front of the markers, moving: each shows at its mirrored place.
    const int customDraws = 2 * Shader::Find("Vantor/Unlit")->passCount();
    // Looks the object up by name for its position, so the expected place follows the scene and is
    // not written twice.
    auto seen = [&](const char* name) {
        Vector3 at = stage->transform()->Find(name)->position();
        return Seen(*main, *system->reflectionCamera()->ReflectionRT, at);
    };
    // The second pose is a small move of the running scene. It catches a hidden camera that is
    // right after a jump but stays behind afterwards.
    for (const char* pose : {"Vector3(0, 3, -6)", "Vector3(1.5, 3, -6.5)"}) {
        SCOPED_TRACE(pose);
        run(Format("eye.transform.position = {}\n"
                   "eye.transform.eulerAngles = Vector3(20, 0, 0)\n",
                   pose));
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        EXPECT_TRUE(Near(seen("Red"), Color::red, 0.05f));
        EXPECT_TRUE(Near(seen("Blue"), Color::blue, 0.05f));
        EXPECT_TRUE(Near(seen("Green"), Color::green, 0.05f));
        EXPECT_TRUE(Near(seen("White"), Color::white, 0.05f));
        EXPECT_EQ(m_ReflectionDraws, customDraws + 1) << "both cubes and the markers' batch";
    }
    Save(*system->reflectionCamera()->ReflectionRT, "reflection-packed");
    Save(*main->targetTexture(), "reflection-packed-floor");

    // At rest the updates stop after two frames; `SetDirty` buys two more. Each updated frame
    // copies the blur settings, so a new value marks it.
    auto* runtime = system->reflectionCamera()
                        ->ReflectionGO.TryGet()
                        ->GetComponent<QKReflectionForwardRendererRuntimeData>();
    auto updated = [&] {
        float marker = runtime->BlurSpread + 1.0f;
        // The marker passes through text and Lua on its way to the system, so the comparison also
        // needs the number to come back unchanged.
        run(Format("floor.BlurSpread = {}", marker));
        Frame();
        return runtime->BlurSpread == marker;
    };
    std::vector<bool> updates;
    for (int i = 0; i < 3; ++i) {
        updates.push_back(updated());
    }
    // The three frames after the last pose used up the updates: one noticed the move and two
    // updated. Nothing is left for these.
    EXPECT_THAT(updates, ElementsAre(false, false, false)) << "the camera has rested for three";
    run("floor:SetDirty()");
    updates.clear();
    for (int i = 0; i < 3; ++i) {
        updates.push_back(updated());
    }
    EXPECT_THAT(updates, ElementsAre(true, true, false));

    // A new size makes a new texture, bound to the surface.
    Handle<RenderTexture> before = system->reflectionCamera()->ReflectionRT.Get();
    run("eye.targetTexture = RenderTexture(200, 100, 24)\n"
        "floor:SetDirty()");
    Frame();
    RenderTexture* after = system->reflectionCamera()->ReflectionRT.Get();
    EXPECT_FALSE(before.TryGet()) << "the old texture is destroyed";
    // 200 * 0.33 = 66, which again shows the factor and not an exact third.
    EXPECT_EQ(after->width(), 66);
    EXPECT_EQ(system->reflectionMatList.at(0)->GetTexture(Shader::PropertyToID("_ReflectionMap")),
              after);

    // The blur follows both switches.
    auto blurred = [&](const char* chunk) {
        run(chunk);
        run("floor:SetDirty()");
        Frame();
        Frame();
        const auto& samples = RenderPipelineManager::context().samples();
        return std::count(samples.begin(), samples.end(), std::string("Mirror GuassBlur")) > 0;
    };
    EXPECT_FALSE(blurred("floor.EnableRuntimeGuassBlur = false"));
    EXPECT_TRUE(blurred("floor.EnableRuntimeGuassBlur = true"));
    EXPECT_FALSE(blurred("ReflectionSystem.EnableRuntimeGuassBlurAll = false"));
    EXPECT_TRUE(blurred("ReflectionSystem.EnableRuntimeGuassBlurAll = true"));

    // Removable proxies from packed assets load under their rooms and unload.
    auto loadAsset = [&](const char* path) {
        // The packer decides which bundle holds an asset, so all are asked in turn. A path found
        // nowhere gives an empty reference, which the assertion after the two calls catches.
        for (const Ref<AssetBundle>& bundle : bundles) {
            if (bundle->Contains(path)) {
                return StaticRefCast<ReflectionRemovableAsset>(
                    bundle->LoadAsset(path, &TypeOf<ReflectionRemovableAsset>()));
            }
        }
        return Ref<ReflectionRemovableAsset>();
    };
    Ref<ReflectionRemovableAsset> room = loadAsset("assets/game/reflection/room.asset.json");
    Ref<ReflectionRemovableAsset> hall = loadAsset("assets/game/reflection/hall.asset.json");
    ASSERT_TRUE(room && hall);
    using Runtime = ReflectionRemovableSystemRuntime;
    GameObject* roomA = stage->transform()->Find("RoomA")->gameObject();
    GameObject* roomB = stage->transform()->Find("RoomB")->gameObject();
    Runtime::LoadReflectionRemovableAssets(roomA, {room});
    EXPECT_TRUE(LoggedWith("config name Lost path Shelf/Nowhere"));
    Runtime::LoadReflectionRemovableAssets(roomB, {hall});
    std::vector<int> ids;
    for (const auto& proxy : Runtime::s_totalReflectionRemovableProxyList) {
        ids.push_back(proxy->GetCullBoundingSphereID());
    }
    EXPECT_THAT(ids, ElementsAre(0, 1, 2)) << "ids run across both runtimes";
    // The camera is at rest, and the visible list is refilled in updated frames alone. Without
    // this the new proxies would not reach the renderer.
    run("floor:SetDirty()");
    Frame();
    Frame();
    EXPECT_FALSE(runtime->SortRemovableProxyList->empty()) << "culled and handed over";
    Runtime::UnloadReflectionRemovableAssets(roomA);
    Runtime::UnloadReflectionRemovableAssets(roomB);
    EXPECT_TRUE(Runtime::s_totalReflectionRemovableProxyList.empty());
    EXPECT_FALSE(roomA->transform()->Find("Shelf/Top/ProxyA"));

    // Without instancing only the custom proxies draw.
    SystemInfo::SetGraphicsFacts({"test", "test", "test", 0, 1, false});
    QKReflectionForwardRendererRuntimeData::s_SupportGPUInscence = -1;
    // The checks above left the blur on. It is turned off so that the expected draw count is that
    // of the two cubes alone.
    run("floor.EnableRuntimeGuassBlur = false\n"
        "floor.enabled = false\n"
        "ReflectionSystem.supportGPUInscence = -1\n"
        "floor.enabled = true\n");
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_THAT(Renderer()->reflectionPass().lastBatches(), testing::IsEmpty());
    EXPECT_EQ(m_ReflectionDraws, customDraws);
    EXPECT_TRUE(Near(seen("Green"), Color::green, 0.05f));
    // The marker's place now shows the background, while the green cube is still there. The loss
    // is thus limited to the image proxies.
    EXPECT_TRUE(Near(seen("Red"), Color::black, 0.05f)) << "no image proxy";
    Save(*system->reflectionCamera()->ReflectionRT, "reflection-packed-no-instancing");
    // The script's globals refer to objects of the packed scene, so the state is closed before the
    // bundles behind them are unloaded.
    lua.Close();
    for (const Ref<AssetBundle>& bundle : bundles) {
        bundle->Unload(true);
    }
}

} // namespace
} // namespace Vantor
