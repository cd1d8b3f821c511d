// Each stock pass of the pipeline, seen in pixels: shadows and lights, the sky, the depth
// prepass and the depth and colour copies, transparent settings, render-object callbacks,
// capture and the final blit.

#include <gmock/gmock.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderTexture.h"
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

/// A pass that runs a function at its event.
class CallPass final : public ScriptableRenderPass {
public:
    // The call must not be empty, because Execute() invokes it without a check and an empty
    // std::function throws.
    CallPass(RenderPassEvent event, std::function<void(RenderContext&, RenderingData&)> call)
        : ScriptableRenderPass("call")
        , m_Call(std::move(call)) {
        renderPassEvent = event;
    }
    void Execute(RenderContext& context, RenderingData& data) override { m_Call(context, data); }

private:
    std::function<void(RenderContext&, RenderingData&)> m_Call;
};

class CallFeature final : public ScriptableRendererFeature {
public:
    static void Describe(TypeBuilder<CallFeature>& type) { type.Base<ScriptableRendererFeature>(); }
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override {
        // The feature keeps the pass and queues a raw pointer to it, so it has to live as long as
        // frames are drawn. The pass must be set before the first frame, as At() does.
        renderer.EnqueuePass(pass.get());
    }
    std::unique_ptr<CallPass> pass;
};

class StockPasses : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterPipelineTypes();
        Registry::Instance().Register<CallFeature>();
        Registry::Instance().Finish();
        m_Data = MakeRef<ForwardRendererData>();
        m_Asset = MakeRef<PipelineAsset>();
        m_Asset->SetRendererDataList({m_Data});
        GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
    }
    void TearDown() override {
        GraphicsSettings::SetRenderPipelineAsset(nullptr);
        DrawingTest::TearDown();
    }
    // The position is set before LookAt(), since the direction depends on where the object stands.
    // The blue clear colour marks pixels that no object covers.
    Camera* MakeCamera(Vector3 position, Vector3 lookAt) {
        m_Objects.push_back(GameObject::Create("Camera"));
        m_Objects.back()->transform()->SetPosition(position);
        m_Objects.back()->transform()->LookAt(lookAt);
        auto* camera = m_Objects.back()->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::blue;
        return camera;
    }
    // The material comes in as a raw pointer; callers hold their own Ref for the whole test and
    // may share one material among several objects.
    Ref<GameObject> Add(PrimitiveType type, Vector3 position, Material* material) {
        m_Objects.push_back(Primitives::CreatePrimitive(type));
        m_Objects.back()->transform()->SetPosition(position);
        m_Objects.back()->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
        return m_Objects.back();
    }
    /// Runs `call` at `event` in every camera's frame.
    void At(RenderPassEvent event, std::function<void(RenderContext&, RenderingData&)> call) {
        // The renderer data gets a list with just this feature, so a second call would replace the
        // first. Locals that the call captures by reference must stay alive while frames are
        // drawn.
        auto feature = MakeRef<CallFeature>();
        feature->pass = std::make_unique<CallPass>(event, std::move(call));
        m_Data->SetRendererFeatures({feature});
    }

    Ref<ForwardRendererData> m_Data;
    Ref<PipelineAsset> m_Asset;
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(StockPasses, ShadowsLightsAndTheSkyDrawThroughThePipeline) {
    VANTOR_NEED_DRAWING();
    Camera* camera = MakeCamera({0.0f, 4.0f, -7.0f}, {0.0f, 1.5f, 0.0f});
    camera->clearFlags = CameraClearFlags::Skybox;
    m_Objects.push_back(GameObject::Create("Sun"));
    Transform* sunTransform = m_Objects.back()->transform();
    sunTransform->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* sun = m_Objects.back()->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->shadows = LightShadows::Soft;
    auto lit = MakeRef<Material>(Shader::Find("Vantor/Lit"));
    lit->SetColor(Color(0.8f, 0.8f, 0.8f));
    Add(PrimitiveType::Plane, Vector3::zero, lit.Get());
    Add(PrimitiveType::Cube, {0.0f, 1.0f, 0.0f}, lit.Get());
    Frame();
    std::string picture = SavePicture("stock-shadows-sky");

    // The shadow falls away from the light, on the ground behind the cube.
    Vector3 forward = sunTransform->forward();
    // Dropping y and normalizing gives the direction in which shadows fall along the ground, one
    // world unit long. The cube's centre is at height 1 and the sun points 50 degrees down, so the
    // shadow of that centre lands 1 / tan(50) = 0.84 along it, and higher parts land further out.
    // The point at 1.3 is in the shadow, the one at -2.5 on the lit side.
    Vector3 flat = Vector3(forward.x, 0.0f, forward.z).normalized();
    Vector3 shadowed = camera->WorldToScreenPoint(flat * 1.3f);
    Vector3 bright = camera->WorldToScreenPoint(flat * -2.5f);
    Color inShadow = Pixel(static_cast<int>(shadowed.x), static_cast<int>(shadowed.y));
    Color inLight = Pixel(static_cast<int>(bright.x), static_cast<int>(bright.y));
    // The shadow is judged against the lit ground with a margin of 0.15, not against a fixed
    // colour. The next check rules out a pair that differs while both are dark.
    EXPECT_LT(inShadow.grayscale() + 0.15f, inLight.grayscale()) << "shadow map: " << picture;
    EXPECT_GT(inLight.grayscale(), 0.3f) << "the main light: " << picture;
    // Close to the top edge the view passes above the ground plane, so the sky shows there.
    Color sky = Pixel(Screen::width() / 2, Screen::height() - 3);
    EXPECT_GT(sky.b, sky.r + 0.1f) << "the sky behind: " << picture;
}

TEST_F(StockPasses, CopiesAndThePrepassHandTheSceneToLaterPasses) {
    VANTOR_NEED_DRAWING();
    m_Asset->supportsCameraDepthTexture = true;
    m_Asset->supportsCameraOpaqueTexture = true;
    Camera* camera = MakeCamera({0.0f, 0.0f, -5.0f}, Vector3::zero);
    auto unlit = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    unlit->SetColor(Color::red);
    auto quad = Add(PrimitiveType::Quad, Vector3::zero, unlit.Get());
    quad->transform()->SetLocalScale(Vector3::one * 2.0f);
    // The copies as transparents see them, into textures the test can read.
    auto opaque = MakeRef<RenderTexture>(Screen::width(), Screen::height(), 0);
    auto depth = MakeRef<RenderTexture>(Screen::width(), Screen::height(), 0);
    auto depthAsColor = MakeRef<Material>(Shader::Find("Hidden/Blit"));
    // Runs after the transparents, when both copies exist, and carries them into textures that
    // outlive the frame. Depth goes through pass 0 of a material, colour through a blit without
    // one. Each frame overwrites the results of the one before.
    At(RenderPassEvent::AfterRenderingTransparents, [&](RenderContext& context, RenderingData&) {
        context.Blit(RenderTargetIdentifier("_CameraOpaqueTexture"), opaque.Get(), nullptr, -1);
        context.Blit(RenderTargetIdentifier("_CameraDepthTexture"), depth.Get(), depthAsColor.Get(),
                     0);
    });
    // The sample count decides how the depth texture is made: with 1 the depth is copied, with 4 a
    // prepass draws it. The same pixel checks must hold on both routes, so the scope name is what
    // tells them apart.
    const std::pair<int, const char*> cases[] = {{1, "Copy Depth"}, {4, "Depth Prepass"}};
    for (const auto& [samples, scope] : cases) {
        m_Asset->msaaSampleCount = samples;
        Frame();
        EXPECT_THAT(RenderPipelineManager::context().samples(), testing::Contains(scope));
        int cx = Screen::width() / 2;
        int cy = Screen::height() / 2;
        EXPECT_TRUE(Near(opaque->ReadPixels(cx, cy, 1, 1).at(0), Color::red)) << samples;
        EXPECT_TRUE(Near(opaque->ReadPixels(2, 2, 1, 1).at(0), Color::blue)) << samples;
        // Depth grows with distance here, so the quad at the centre must read lower than the
        // corner, where just the clear value is left.
        float near = depth->ReadPixels(cx, cy, 1, 1).at(0).r;
        float far = depth->ReadPixels(2, 2, 1, 1).at(0).r;
        EXPECT_LT(near + 0.02f, far) << "the quad is nearer than the cleared depth: " << samples;
    }
    (void)camera;
}

TEST_F(StockPasses, TransparentSettingsCallbacksCaptureAndTheFinalBlit) {
    VANTOR_NEED_DRAWING();
    m_Data->SetShadowTransparentReceive(false);
    m_Asset->supportsCameraOpaqueTexture = true; // through an intermediate target
    Camera* camera = MakeCamera({0.0f, 0.0f, -5.0f}, Vector3::zero);
    auto unlit = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    unlit->SetColor(Color::red);
    Add(PrimitiveType::Quad, Vector3::zero, unlit.Get())
        ->transform()
        ->SetLocalScale(Vector3::one * 2.0f);
    int callbacks = 0;
    // The callback list is static and this lambda refers to locals of the test, so the list is
    // cleared at the end; left in place, the lambda would write to dead variables in a later
    // frame.
    InvokeOnRenderObjectCallbackPass::onRenderObject.Add(
        [&](Camera* drawn) { callbacks += drawn == camera ? 1 : 0; });
    Color captured;
    int id = ScriptablePipeline::AddCaptureAction(*camera, [&](RenderTexture* source) {
        // On failure this leaves the lambda and not the test, and the captured colour keeps its
        // old value.
        ASSERT_NE(source, nullptr);
        captured = source->ReadPixels(source->width() / 2, source->height() / 2, 1, 1).at(0);
    });
    Frame();
    EXPECT_TRUE(Shader::IsKeywordEnabled("_TRANSPARENT_RECEIVE_SHADOWS_OFF"));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Near(captured, Color::red)) << "capture sees the final colour";
    // The capture read the texture handed to its action; this reads the screen, so it also covers
    // the step from the intermediate target to the screen.
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2, Screen::height() / 2), Color::red))
        << "the final blit presents it: " << SavePicture("stock-final-blit");
    ScriptablePipeline::RemoveCaptureAction(id);
    // Differs from the red of the first frame, so a capture that still ran after the removal would
    // show.
    captured = Color::clear;
    Frame();
    EXPECT_EQ(captured, Color::clear);
    InvokeOnRenderObjectCallbackPass::onRenderObject.Clear();
}

} // namespace
} // namespace Vantor
