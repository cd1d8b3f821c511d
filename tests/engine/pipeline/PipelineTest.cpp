/*
 * Draws small scenes through the render pipeline and checks them in two ways: by pixels read back
 * after a frame, and by the hook names that test passes write into g_Calls. The fixture installs a
 * fresh renderer data and pipeline asset for each test, so a test adds just cameras, quads and,
 * where it needs passes of its own, a NotingFeature. Features and flags are set on m_Data or
 * m_Asset before Frame(), and the results are read after it. The last test draws nothing and
 * checks getters of CameraPipelineData.
 */
#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/ForwardRenderer.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

// One list for all passes, so that it also keeps their order relative to each other. SetUp()
// empties it, or entries of an earlier test would show up in the next.
std::vector<std::string> g_Calls;

/// A pass that notes every hook it gets, under its own name.
class NotingPass final : public ScriptableRenderPass {
public:
    NotingPass(std::string name, RenderPassEvent event) : ScriptableRenderPass(std::move(name)) {
        renderPassEvent = event;
    }
    void OnCameraSetup(CommandBuffer&, RenderingData&) override { Note("setup"); }
    void Configure(CommandBuffer&, const RenderTextureDescriptor&) override { Note("configure"); }
    void BeforeExecute(RenderContext&, RenderingData&) override { Note("before"); }
    void Execute(RenderContext& context, RenderingData& data) override {
        Note("execute");
        if (action) {
            action(context, data);
        }
    }
    void AfterExecute(RenderContext&, RenderingData&) override { Note("after"); }
    void OnCameraCleanup(CommandBuffer&) override { Note("cleanup"); }
    std::function<void(RenderContext&, RenderingData&)> action;

private:
    void Note(const char* hook) { g_Calls.push_back(name() + "." + hook); }
};

/// A feature that queues its passes, and a null entry that the renderer must drop.
class NotingFeature final : public ScriptableRendererFeature {
public:
    static void Describe(TypeBuilder<NotingFeature>& type) {
        type.Base<ScriptableRendererFeature>();
    }
    void Create() override { ++created; }
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override {
        // The queue gets raw pointers while the feature keeps ownership, so the feature must
        // outlive the frames that run its passes.
        for (auto& pass : passes) {
            renderer.EnqueuePass(pass.get());
        }
        renderer.EnqueuePass(nullptr);
    }
    std::vector<std::unique_ptr<NotingPass>> passes;
    int created = 0;
};

class Pipeline : public DrawingTest {
protected:
    // The pipeline types go in before NotingFeature, which names one of them as its base, and
    // Finish() follows the last registration.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterPipelineTypes();
        Registry::Instance().Register<NotingFeature>();
        Registry::Instance().Finish();
        g_Calls.clear();
        m_Data = MakeRef<ForwardRendererData>();
        m_Asset = MakeRef<PipelineAsset>();
        m_Asset->SetRendererDataList({m_Data});
        GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
    }
    void TearDown() override {
        GraphicsSettings::SetRenderPipelineAsset(nullptr);
        DrawingTest::TearDown();
    }
    // Puts the camera five units back on z, facing the quads, which stay at their default
    // position. m_Objects keeps the object alive, so the returned raw pointer stays usable for the
    // whole test.
    Camera* MakeCamera(const char* name, Color background, float depth = 0.0f) {
        auto object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -5.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        camera->depth = depth;
        m_Objects.push_back(object);
        return camera;
    }
    // Unlike MakeCamera(), this does not add the object to m_Objects: the caller holds the
    // returned Ref while it draws. The layer decides which cameras see the quad through their
    // cullingMask.
    Ref<GameObject> Quad(Color color, int layer, float size = 2.0f) {
        auto quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
        quad->transform()->SetLocalScale(Vector3::one * size);
        auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        material->SetColor(color);
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        quad->SetLayer(layer);
        return quad;
    }
    Color Centre() { return Pixel(Screen::width() / 2, Screen::height() / 2); }

    Ref<ForwardRendererData> m_Data;
    Ref<PipelineAsset> m_Asset;
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(Pipeline, TheStockRendererDrawsTheScene) {
    VANTOR_NEED_DRAWING();
    MakeCamera("Camera", Color::blue);
    auto quad = Quad(Color::red, 0);
    Frame();
    EXPECT_TRUE(Near(Centre(), Color::red)) << SavePicture("pipeline-stock");
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue));
    // Through intermediate targets (an opaque copy asks for them) and the final blit.
    m_Asset->supportsCameraOpaqueTexture = true;
    Frame();
    EXPECT_TRUE(Near(Centre(), Color::red)) << SavePicture("pipeline-intermediate");
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue));
    // The picture is the same on both routes, so pixels alone cannot tell them apart; the name of
    // the copy pass proves that this frame took the longer one.
    EXPECT_THAT(RenderPipelineManager::context().samples(), testing::Contains("Copy Color"));
}

TEST_F(Pipeline, PassesRunInEventOrderWithTheirHooks) {
    VANTOR_NEED_DRAWING();
    auto feature = MakeRef<NotingFeature>();
    // Queued first but due last, so the result can only be right if the renderer sorts by event.
    // The other two share an event and must keep their queue order.
    feature->passes.push_back(
        std::make_unique<NotingPass>("late", RenderPassEvent::AfterRendering));
    feature->passes.push_back(
        std::make_unique<NotingPass>("early", RenderPassEvent::BeforeRenderingOpaques));
    feature->passes.push_back(
        std::make_unique<NotingPass>("early2", RenderPassEvent::BeforeRenderingOpaques));
    m_Data->SetRendererFeatures({feature});
    MakeCamera("Camera", Color::black);
    Frame();
    EXPECT_EQ(feature->created, 1);
    std::vector<std::string> executes;
    for (const std::string& call : g_Calls) {
        if (call.ends_with(".execute")) {
            executes.push_back(call);
        }
    }
    EXPECT_EQ(executes,
              (std::vector<std::string>{"early.execute", "early2.execute", "late.execute"}))
        << "stable within an event";
    std::vector<std::string> early;
    for (const std::string& call : g_Calls) {
        // The dot in the prefix matters: without it the entries of "early2" would match as well.
        if (call.starts_with("early.")) {
            early.push_back(call);
        }
    }
    EXPECT_EQ(early, (std::vector<std::string>{"early.setup", "early.configure", "early.before",
                                               "early.execute", "early.after", "early.cleanup"}));

    m_Data->SetDirty();
    Frame();
    EXPECT_EQ(feature->created, 2) << "a dirty renderer data makes its renderer again";
}

TEST_F(Pipeline, AnOverlayCameraDrawsOverItsBase) {
    VANTOR_NEED_DRAWING();
    Camera* base = MakeCamera("Base", Color::blue, 0.0f);
    // The masks split the scene: bit 0 shows the base just the red quad on layer 0, bit 9 (value
    // 512) shows the overlay just the yellow one on layer 9. Yellow on the screen therefore proves
    // that the overlay drew.
    base->cullingMask = 1 << 0;
    Camera* overlay = MakeCamera("Overlay", Color::green, 1.0f);
    overlay->cullingMask = 1 << 9;
    auto* overlayData = overlay->gameObject()->AddComponent<CameraPipelineData>();
    overlayData->renderType = CameraRenderType::Overlay;
    auto* baseData = base->gameObject()->AddComponent<CameraPipelineData>();
    baseData->cameraStack.emplace_back(overlay);
    auto back = Quad(Color::red, 0, 3.0f);
    auto front = Quad(Color::yellow, 9, 1.0f);

    Frame();
    std::string picture = SavePicture("pipeline-overlay");
    EXPECT_TRUE(Near(Centre(), Color::yellow)) << picture;
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue)) << "the overlay keeps the base's colour";
    // A point right of the centre, past the small yellow quad but still on the large red one. The
    // offset comes from the height, so a wider screen does not change it: at 320 by 200 it is 160
    // + 40 = 200.
    int ring = Screen::width() / 2 + Screen::height() / 5;
    EXPECT_TRUE(Near(Pixel(ring, Screen::height() / 2), Color::red)) << picture;

    baseData->cameraStack.clear();
    Frame();
    EXPECT_TRUE(Near(Centre(), Color::red)) << "an overlay in no stack is not drawn";
}

TEST_F(Pipeline, NamedTemporariesSurviveFromOneCameraToTheNext) {
    VANTOR_NEED_DRAWING();
    int shared = Shader::PropertyToID("_SharedBetweenCameras");
    RenderTexture* seen = nullptr;
    auto first = MakeRef<NotingFeature>();
    auto make = std::make_unique<NotingPass>("make", RenderPassEvent::AfterRenderingOpaques);
    // The same pass runs for both cameras, so the action tells them apart by depth: the camera at
    // 0 makes the texture, the other looks it up by the same id.
    make->action = [&](RenderContext& context, RenderingData& data) {
        if (data.cameraData.camera->depth == 0.0f) {
            context.GetTemporaryRT(shared, RenderTextureDescriptor(4, 4), FilterMode::Point);
        } else {
            seen = context.ResolveTexture(RenderTargetIdentifier(shared));
        }
    };
    first->passes.push_back(std::move(make));
    m_Data->SetRendererFeatures({first});
    MakeCamera("First", Color::black, 0.0f);
    MakeCamera("Second", Color::black, 1.0f);
    Frame();
    // The pointer is just compared with null and not read through, because the frame has released
    // its temporaries by now.
    EXPECT_NE(seen, nullptr) << "the second camera finds what the first made";
    EXPECT_THAT(RenderPipelineManager::context().TemporaryNames(), testing::IsEmpty())
        << "the frame releases them";
}

TEST_F(Pipeline, TheSRGBWriteSwitchIsSavedAndRestored) {
    VANTOR_NEED_DRAWING();
    MakeCamera("Camera", Color::black);
    Ref<Shader> shader = Shader::FromSource(
        "#shader \"Test/Linear\"\n#pass\n#glsl\n"
        "#ifdef VERTEX\nvoid main() { gl_Position = ObjectToClip(a_Position); }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { o_Color = vec4(0.5, 0.5, 0.5, 1.0); }\n#endif\n#endglsl\n",
        "linear.shader");
    auto quad = Quad(Color::white, 0);
    auto material = MakeRef<Material>(shader.Get());
    quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
    auto feature = MakeRef<NotingFeature>();
    int saved = Shader::PropertyToID("_OldSRGBWrite");
    auto off = std::make_unique<NotingPass>("off", RenderPassEvent::BeforeRenderingOpaques);
    // Saving and restoring use two separate command buffers, so the saved state must last under
    // its id while the opaque quad is drawn between the two passes.
    off->action = [saved](RenderContext& context, RenderingData&) {
        CommandBuffer commands;
        commands.SaveSRGBWrite(saved);
        commands.SetSRGBWrite(false);
        context.ExecuteCommandBuffer(commands);
    };
    auto restore = std::make_unique<NotingPass>("restore", RenderPassEvent::AfterRenderingOpaques);
    restore->action = [saved](RenderContext& context, RenderingData&) {
        CommandBuffer commands;
        commands.RestoreSRGBWrite(saved);
        context.ExecuteCommandBuffer(commands);
    };
    feature->passes.push_back(std::move(off));
    feature->passes.push_back(std::move(restore));

    Frame();
    // The shader writes 0.5, which sRGB encoding turns into 1.055 * 0.5^(1/2.4) - 0.055, about
    // 0.735. With the encoding off the target keeps 0.5. The third frame runs without the feature,
    // so a switch left off by the second would show there as 0.5.
    EXPECT_NEAR(Centre().r, 0.735f, 0.01f) << "encoded: the value is linear";
    m_Data->SetRendererFeatures({feature});
    Frame();
    EXPECT_NEAR(Centre().r, 0.5f, 0.01f) << "written as it is with sRGB writes off";
    m_Data->SetRendererFeatures({});
    Frame();
    EXPECT_NEAR(Centre().r, 0.735f, 0.01f) << "and on again after the restore";
}

TEST(CameraPipelineSettings, ShadowTargetGettersKeepTheirFloors) {
    // Each row holds a range, a scale and the range expected back: 0 and -5 are raised to the
    // floor of 0.1, while 3 passes unchanged. The scale has its own floor of 1, so 0.5 becomes 1
    // and 2 stays 2.
    const std::tuple<float, float, float> cases[] = {
        {0.0f, 0.5f, 0.1f},
        {-5.0f, 0.0f, 0.1f},
        {3.0f, 2.0f, 3.0f},
    };
    for (const auto& [range, scale, expected] : cases) {
        CameraPipelineData data;
        data.renderShadowTargetRange = range;
        data.shadowTargetNearFarPlaneScale = scale;
        EXPECT_EQ(data.GetRenderShadowTargetRange(), expected) << range;
        EXPECT_EQ(data.GetRenderShadowTargetNearFarPlaneScale(), std::max(1.0f, scale));
        data.renderShadowTargetPosition = {3.0f, 4.0f, 0.0f};
        // 25 is 3 * 3 + 4 * 4, the squared length of the position and not its length 5, and the
        // floored range is added twice. The last row gives 25 + 2 * 3 = 31.
        EXPECT_FLOAT_EQ(data.GetRenderShadowTargetCasterDistance(nullptr), 25.0f + 2.0f * expected);
    }
}

} // namespace
} // namespace Vantor
