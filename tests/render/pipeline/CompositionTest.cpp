// The camera render manager's choices, the scene texture size, the blur kernel, and the
// renderers' settings as designers store them and scripts set them.

#include "RendererFixture.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "render/pipeline/QKGuassBlur.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Groups the tests under their own name on the shared fixture. In these tests renderer index 0 is
// the scene renderer and index 2 the interface renderer.
class Composition : public RendererTest {};

TEST_F(Composition, WithoutAnInterfaceCameraNoSceneCameraKeepsItsTarget) {
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    // The flag is raised by hand so that the false read afterwards can only come from UpdateMgr
    // clearing it.
    scene->SetNeedRenderToUICamera(true);
    QKCameraRenderManager::UpdateMgr();
    EXPECT_FALSE(scene->needRenderToUICamera());
    EXPECT_FALSE(RendererAt<QKSceneForwardRenderer>(0)->NeedRenderToUICamera);
}

// A camera that draws into a texture leaves nothing on screen for the interface to be composed
// over. The interface therefore counts as the single camera, clears to a solid colour itself, and
// has its request for the opaque scene colour turned down, although its own Always blur request
// stays on.
TEST_F(Composition, OverOnlyTextureCamerasTheInterfaceDrawsAlone) {
    QKSceneCamera* texture = SceneCamera("Texture", Color::blue);
    auto target = MakeRef<RenderTexture>(32, 32, 24);
    texture->GetCamera()->SetTargetTexture(target.Get());
    QKUICamera* ui = UICamera(QKUICamera::CopyColorType::Always);
    ui->SetbUINeedSceneOpaqueColor(true);
    QKCameraRenderManager::UpdateMgr();
    auto* interface = RendererAt<QKUIForwardRenderer>(2);
    EXPECT_TRUE(interface->IsSingleCamera);
    EXPECT_FALSE(interface->UINeedSceneOpaqueColor);
    EXPECT_TRUE(interface->NeedRenderToUICamera) << "its standing blur request";
    EXPECT_EQ(ui->GetCamera()->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FALSE(texture->needRenderToUICamera());
}

TEST_F(Composition, AOneShotBlurGoesToTheFirstOnScreenCameraOfOneFrame) {
    QKSceneCamera* first = SceneCamera("First", Color::blue, 0.0f);
    QKSceneCamera* second = SceneCamera("Second", Color::blue, 1.0f);
    QKUICamera* ui = UICamera();
    EXPECT_TRUE(ui->SetUIBlurType(QKUICamera::CopyColorType::Once));
    // Writing the field directly makes sure a one-shot request is pending for the run on the next
    // line, whatever the setter above has already done with it.
    ui->_copyColorType = QKUICamera::CopyColorType::Once;
    QKCameraRenderManager::UpdateMgr();
    EXPECT_TRUE(first->needRenderToUICamera());
    EXPECT_FALSE(second->needRenderToUICamera());
    EXPECT_FALSE(RendererAt<QKUIForwardRenderer>(2)->NeedRenderToUICamera)
        << "the second camera's answer is written last";
    // The first run used the request up, so a second run with nothing else changed must leave both
    // cameras without it.
    QKCameraRenderManager::UpdateMgr();
    EXPECT_FALSE(first->needRenderToUICamera());
    EXPECT_FALSE(second->needRenderToUICamera());
}

TEST_F(Composition, TwoInterfaceCamerasAreAnErrorAndTheLastWins) {
    QKUICamera* a = UICamera();
    QKUICamera* b = UICamera();
    // The second camera gets its own name so that the path message, which adds each name followed
    // by a separator, shows that both were listed and in which order.
    b->gameObject()->name = "Second UI";
    SceneCamera("Scene", Color::blue);
    QKCameraRenderManager::UpdateMgr();
    ASSERT_EQ(m_Errors.size(), 2u);
    EXPECT_EQ(m_Errors[0], "More Than One UICamera Enabled");
    EXPECT_EQ(m_Errors[1], "UICamera Path:UI | Second UI | ");
    EXPECT_EQ(a->GetCamera()->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(b->GetCamera()->clearFlags, CameraClearFlags::Nothing) << "composed over the scene";
}

TEST_F(Composition, ABlurRequestNeedsTheInterfaceRendererAndNoneReleasesAtOnce) {
    QKUICamera* ui = UICamera(QKUICamera::CopyColorType::Always);
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    QKCameraRenderManager::UpdateMgr();
    EXPECT_TRUE(scene->needRenderToUICamera());
    // There is no UpdateMgr call between this setter and the checks: setting None has to rerun the
    // composition itself and let go of the copied colour texture.
    ui->SetcopyColorType(QKUICamera::CopyColorType::None);
    EXPECT_FALSE(scene->needRenderToUICamera()) << "the composition ran again";
    EXPECT_EQ(RendererAt<QKUIForwardRenderer>(2)->UIBlurPass()->transparentCopyColor(), nullptr);

    // Without the interface renderer in the pipeline the request is refused.
    m_Asset->SetRendererDataList({m_Scene});
    EXPECT_FALSE(ui->SetUIBlurType(QKUICamera::CopyColorType::Once));
    EXPECT_FALSE(ui->GetNeedUIBlur());
}

TEST_F(Composition, AMissingRendererClassLeavesTheBindingButNotTheRenderer) {
    m_Asset->SetRendererDataList({m_UI});
    Camera* camera = MakeCamera("Scene", Color::blue, 0.0f, 0);
    // Skybox is set before the adapter is added, so any change to the clear flags made while
    // binding would show. With only the interface renderer in the pipeline, the adapter finds no
    // index for its own renderer and stores -1, yet its runtime data is still bound.
    camera->clearFlags = CameraClearFlags::Skybox;
    auto* adapter = camera->gameObject()->AddComponent<QKSceneCamera>();
    CameraPipelineData* data = adapter->GetCameraData();
    EXPECT_EQ(data->cameraRuntimeDataBase.TryGet(), adapter->GetRuntimeData());
    EXPECT_EQ(data->rendererIndex, -1);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
}

TEST_F(Composition, TheSceneTextureSizeFollowsTheScriptsSwitches) {
    struct Case {
        int width, height;
        float scale;
        int expectedWidth, expectedHeight;
    };
    // Each row starts from a 1280 x 720 camera. In the third, 1280 * 0.001 = 1.28 becomes 2 and
    // 720 * 0.001 = 0.72 becomes 1, so a tiny scale cannot produce a texture without pixels. In
    // the fourth, a scale of 0 counts as no scaling rather than as a size of nothing.
    const Case cases[] = {
        {-1, -1, 0.5f, 640, 360},  // the camera's own size, scaled
        {0, 720, 1.0f, 1280, 720}, // a size of 0 keeps the camera's
        {1280, 720, 0.001f, 2, 1}, // rounded up
        {1280, 720, 0.0f, 1280, 720}, {640, 480, 0.5f, 320, 240},
    };
    for (const Case& c : cases) {
        QKSceneForwardRenderer::s_SceneCameraRTWidth = c.width;
        QKSceneForwardRenderer::s_SceneCameraRTHeight = c.height;
        QKSceneForwardRenderer::s_SceneCameraRTScale = c.scale;
        RenderTextureDescriptor descriptor(1280, 720);
        QKSceneForwardRenderer::QkConfigCameraRenderTargetSize(descriptor);
        EXPECT_EQ(descriptor.width, c.expectedWidth) << c.width << " " << c.scale;
        EXPECT_EQ(descriptor.height, c.expectedHeight) << c.height << " " << c.scale;
    }

    // The loop leaves 640 in this static. Putting -1 back lets the later check show that
    // RefreshResolution(0, 720) was ignored because of its zero width.
    QKSceneForwardRenderer::s_SceneCameraRTWidth = -1;
    QKSceneCamera::SetScale(0.5f);
    QKSceneCamera::SetScale(0.0f);
    QKSceneCamera::SetScale(-2.0f);
    QKSceneCamera::RefreshResolution(0, 720);
    EXPECT_EQ(QKSceneCamera::s_Scale, 0.5f) << "0 and negative scales are ignored";
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTWidth, -1);
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTScale, 0.5f) << "no scene camera: the scale";
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    // The camera's local scale multiplies the global one, 0.5 * 0.5 = 0.25. Disabling the camera
    // takes its factor out again and leaves the global 0.5.
    scene->SetLocalRTScale(0.5f);
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTScale, 0.25f);
    scene->SetEnabled(false);
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTScale, 0.5f);
    QKSceneCamera::RefreshResolution(640, 360);
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTHeight, 360);
}

// The visible readers are counted across all components, and the camera's option changes only at
// the ends of that count: the first reader to appear turns the copy on, and the last to go hands
// the choice back to the pipeline settings. Counts here run 1, 2, 1, 0, 1.
TEST_F(Composition, CopiesAreAskedForOnlyWhileAReaderIsVisibleAndAllowed) {
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    CameraPipelineData* data = scene->GetCameraData();
    QKSceneCamera::sc_AllowCopyColor = true;
    auto reader = GameObject::Create("reader");
    auto* a = reader->AddComponent<CopyColorVisable>();
    auto* b = reader->AddComponent<CopyColorVisable>();
    a->OnBecameVisible();
    EXPECT_EQ(data->requiresColorOption, CameraOverrideOption::On);
    b->OnBecameVisible();
    data->requiresColorOption = CameraOverrideOption::Off; // to see whether a reset runs
    b->OnBecameInvisible();
    EXPECT_EQ(data->requiresColorOption, CameraOverrideOption::Off) << "2 -> 1 resets nothing";
    a->OnBecameInvisible();
    EXPECT_EQ(data->requiresColorOption, CameraOverrideOption::UsePipelineSettings);
    a->OnBecameVisible();
    // Withdrawing the permission resets the option while a reader is still visible. The count
    // stays at 1, so the reader's later OnBecameInvisible still has its matching entry.
    QKSceneCamera::SetAllowRequiresZQColorCopy(false);
    EXPECT_EQ(data->requiresColorOption, CameraOverrideOption::UsePipelineSettings);
    EXPECT_EQ(CopyColorVisable::GetCopyColorVisableNum(), 1);
}

TEST_F(Composition, TheViewHeightFollowsTheShadowTargetOnTheGround) {
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    EXPECT_EQ(scene->GetViewHeight(), -1.0f) << "no followed target";
    CameraPipelineData* data = scene->GetCameraData();
    auto target = GameObject::Create("target");
    target->transform()->SetPosition({3.0f, 7.0f, -1.0f});
    data->renderShadowCasterType = RenderShadowCasterType::RSCT_FollowTarget;
    data->renderShadowTarget = target.Get();
    data->renderShadowTargetOffsetY = 1.0f;
    // The height seen at distance 5 through a 60 degree view is 2 * 5 * tan(30 degrees), about
    // 5.77. The shortened 3.1415 is part of the expected result: with a fuller pi the value would
    // differ by a few parts in 100,000, more than EXPECT_FLOAT_EQ lets through.
    float expected = 2.0f * 5.0f * std::tan(60.0f * 0.5f * 3.1415f / 180.0f);
    EXPECT_FLOAT_EQ(scene->GetViewHeight(), expected);
    EXPECT_FLOAT_EQ(QKCameraRenderManager::GetSceneCameraViewSize(), expected);
    // The followed position is checked after a drawn frame. The vertical offset is added to the
    // target's height, 7 + 1 = 8, while x and z pass through unchanged.
    Frame();
    EXPECT_EQ(data->renderShadowTargetPosition, Vector3(3.0f, 8.0f, -1.0f));
}

// The binding accepts any runtime data class, so the renderer has to check what it gets. The first
// frame shows the matching class being picked up, the second that a foreign one is treated as null
// rather than used as if it fitted.
TEST_F(Composition, RuntimeDataOfAnotherClassCountsAsNone) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    // Always asks for the depth prepass through the scene's own runtime data. That component stays
    // on the camera after the binding is swapped, so a prepass sample in the second frame would
    // mean the renderer still reads the old data.
    scene->GetRuntimeData()->DepthOnlyType =
        QKCommonForwardRendererRuntimeData::DepthOnlyPassType::DOPT_Always;
    Frame();
    auto* renderer = RendererAt<QKSceneForwardRenderer>(0);
    EXPECT_EQ(renderer->runtimeData(), scene->GetRuntimeData());
    auto* wrong = scene->gameObject()->AddComponent<QKUIForwardRendererRuntimeData>();
    scene->GetCameraData()->cameraRuntimeDataBase = wrong;
    Frame();
    EXPECT_EQ(renderer->runtimeData(), nullptr);
    EXPECT_THAT(RenderPipelineManager::context().samples(),
                testing::Not(testing::Contains("QK Depth Prepass")));
}

TEST_F(Composition, SoftParticlesForceTheDepthCopyWhereTheDeviceCannotFetchDepth) {
    // This is the precondition for the rest: the forced path, which switches on the pipeline
    // asset's depth texture, is taken because the device cannot fetch depth.
    EXPECT_FALSE(DeviceFeatureUtil::SupportsSoftParticles()) << "this device fetches no depth";
    DeviceFeatureUtil::EnableSoftParticles(true);
    EXPECT_TRUE(DeviceFeatureUtil::ForceSoftParticlesOn());
    EXPECT_TRUE(m_Asset->supportsCameraDepthTexture);
    DeviceFeatureUtil::SetForceSoftParticlesOn(false);
    EXPECT_FALSE(m_Asset->supportsCameraDepthTexture);
}

// Offsets count taps from the centre in texels of a half-size target: 1280 x 720 gives steps of
// 1/640 and 1/360, so the last of seven horizontal taps sits at 3 / 640 * 0.6 = 0.0028125. Weights
// sample a Gaussian of deviation 0.8 from -1 to 1 across the kernel and scale it by 0.4.
TEST(GuassBlur, TheKernelFollowsSizeSpreadAndLevel) {
    QKGuassBlurTool::c_BloomSize = 7;
    QKGuassBlurTool::BlurSpread = 0.6f;
    QKGuassBlurTool::RebuildBloomData(1280, 720);
    const std::vector<float>& h = QKGuassBlurTool::m_HBloomOffsets();
    const std::vector<float>& v = QKGuassBlurTool::m_VBloomOffsets();
    // The loop below indexes seven entries without a bounds check, so a wrong size has to stop the
    // test here.
    ASSERT_EQ(h.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(h[static_cast<size_t>(i)],
                        static_cast<float>(i - 3) * (1.0f / 640.0f) * 0.6f);
        EXPECT_FLOAT_EQ(v[static_cast<size_t>(i)],
                        static_cast<float>(i - 3) * (1.0f / 360.0f) * 0.6f);
        EXPECT_FLOAT_EQ(QKGuassBlurTool::m_BloomWeights()[static_cast<size_t>(i)],
                        QKGuassBlurTool::ComputeGaussianValue((i - 3) / 3.0f, 0.0f, 0.8f) * 0.4f);
    }
    // The address is kept, not the values, to show later that building the eleven-tap kernel
    // neither replaced nor resized the seven-tap arrays.
    const float* sevenTaps = QKGuassBlurTool::m_BloomWeights().data();
    QKGuassBlurTool::c_BloomSize = 11;
    QKGuassBlurTool::RebuildBloomData(1280, 720);
    // At the centre the Gaussian is about 0.499, and 0.499 * 0.4 gives 0.199. At the ends it falls
    // to about 0.458 of that, 0.091. The eleven weights add up to about 1.66, so this blur also
    // brightens the picture; dividing by the sum would change the look.
    EXPECT_NEAR(QKGuassBlurTool::m_BloomWeights()[5], 0.199f, 0.001f) << "not normalised";
    EXPECT_NEAR(QKGuassBlurTool::m_BloomWeights()[0], 0.091f, 0.001f);
    QKGuassBlurTool::c_BloomSize = 7;
    // A height of 1 halves to 0 in whole numbers and would lead to a division by zero. Counted as
    // 1, it gives the last tap an offset of 3 * 1 * 0.6 = 1.8.
    QKGuassBlurTool::RebuildBloomData(2, 1);
    EXPECT_EQ(QKGuassBlurTool::m_BloomWeights().data(), sevenTaps) << "each size keeps its arrays";
    EXPECT_FLOAT_EQ(QKGuassBlurTool::m_VBloomOffsets()[6], 3.0f * 0.6f)
        << "a target under 2 pixels counts a half size of 1";
}

TEST(GuassBlur, AKernelSizeOtherThanSevenOrElevenTapsIsRefused) {
    QKGuassBlurTool::c_BloomSize = 7;
    QKGuassBlurTool::RebuildBloomData(1280, 720);
    // This is a copy, unlike the pointer in the test before, so any write into the live array
    // during the refused calls would show up in the comparison.
    const std::vector<float> sevenTaps = QKGuassBlurTool::m_BloomWeights();
    // A script may write the size; one that names no kernel must not size the arrays.
    for (int size : {-1, 0, 1, 9, 12, 1 << 30}) {
        QKGuassBlurTool::c_BloomSize = size;
        EXPECT_THROW(QKGuassBlurTool::RebuildBloomData(1280, 720), ArgumentError) << size;
    }
    // The size goes back to 7 before the weights are read, so that the seven-tap kernel is the one
    // compared with the copy.
    QKGuassBlurTool::c_BloomSize = 7;
    EXPECT_EQ(QKGuassBlurTool::m_BloomWeights(), sevenTaps);
    // The size is a static that outlives the test, so it must be left at a value that names a
    // kernel and not at one of the refused ones.
    QKGuassBlurTool::c_BloomSize = 11;
}

TEST_F(Composition, TheBlurPassSoftensAnEdgeAndSaysWhenItHasNoShader) {
    VANTOR_NEED_DRAWING();
    auto target = MakeRef<RenderTexture>(64, 64, 0);
    std::vector<Color> third(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Columns 0 to 20 are white and the rest black. Column 23 is the third black one,
            // close enough to receive light from the edge, while column 45 lies 24 columns past it
            // and must stay dark.
            third[static_cast<size_t>(y * 64 + x)] = x < 21 ? Color::white : Color::black;
        }
    }
    auto source = MakeRef<Texture2D>(64, 64);
    source->SetPixels(third);
    source->Apply();
    // The pass blurs its target in place, so the picture has to be in the target before the pass
    // runs.
    Graphics::Blit(source.Get(), target.Get());
    auto material = MakeRef<Material>(Shader::Find("Hidden/QK/RenderingPipeline/GuassBlurShader"));
    QKGuassBlurPass pass(RenderPassEvent::AfterRendering, material.Get());
    // The numbers are the spread, weight factor, mean and deviation that the kernel test uses.
    pass.Setup(target.Get(), true, 0.6f, 0.4f, 0.0f, 0.8f);
    CommandBuffer unused;
    pass.Configure(unused, target->descriptor());
    RenderingData data;
    RenderContext& context = RenderPipelineManager::context();
    pass.Execute(context, data);
    EXPECT_TRUE(material->IsKeywordEnabled("HIGH_LEVEL"));
    std::vector<Color> row = target->ReadPixels(0, 32, 64, 1);
    EXPECT_GT(row[23].r, 0.05f) << "light bleeds across the edge";
    EXPECT_LT(row[45].r, 0.01f) << "but not far";
    EXPECT_LT(row[23].r, row[18].r);
    EXPECT_THAT(RenderPipelineManager::context().TemporaryNames(), IsEmpty())
        << "the blur buffer is released";

    QKGuassBlurPass missing(RenderPassEvent::AfterRendering, nullptr);
    // Without a material, Execute has to log and return, even though neither Setup nor Configure
    // was called on this pass. The exact match on the error list also proves that the working pass
    // above logged nothing.
    missing.Execute(context, data);
    EXPECT_THAT(m_Errors, ElementsAre("Hidden/QK/RenderingPipeline/GuassBlurShader not find!!!"));
}

TEST_F(Composition, RendererDataLoadsFromItsDocumentAndRemakesTheRendererWhenChanged) {
    // The document stores enumerations as plain numbers: compare function 3 must load as Equal and
    // pass operation 2 as Replace. Renumbering either enumeration would silently change stored
    // renderer settings.
    Ref<QKSceneForwardRendererData> data = ObjectJson::Load<QKSceneForwardRendererData>(
        R"({"$type": "QKSceneForwardRendererData", "m_OpaqueLayerMask": 3,
            "m_TransparentLayerMask": 4, "m_ShadowTransparentReceive": false,
            "m_DefaultStencilState": {"overrideStencilState": true, "stencilReference": 2,
                                      "stencilCompareFunction": 3, "passOperation": 2}})",
        "scene-renderer.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->opaqueLayerMask(), 3);
    EXPECT_EQ(data->transparentLayerMask(), 4);
    EXPECT_FALSE(data->shadowTransparentReceive());
    StencilState stencil = data->defaultStencilState().State();
    EXPECT_TRUE(stencil.enabled);
    EXPECT_EQ(stencil.compareFunction, CompareFunction::Equal);
    EXPECT_EQ(stencil.passOperation, StencilOp::Replace);
    EXPECT_EQ(data->defaultStencilState().stencilReference, 2);

    m_Asset->SetRendererDataList({data});
    // The first request builds the renderer from the data. After a setter has run, the next
    // request must return a different object, because a renderer that was already built would keep
    // the old mask.
    ScriptableRenderer* made = m_Asset->GetRenderer(0);
    EXPECT_NE(dynamic_cast<QKSceneForwardRenderer*>(made), nullptr);
    data->SetOpaqueLayerMask(1);
    EXPECT_NE(m_Asset->GetRenderer(0), made) << "a setter marks the data dirty";
}

TEST_F(Composition, ScriptsSwitchScaleCopiesAndCallbacks) {
    LuaState lua;
    lua.Create();
    // The static switches are set before any camera exists, so the later checks show that new
    // cameras pick them up. The callback too has to be in place before QKRTCamera is added, since
    // it fires during that call. The names seen, rt and sceneCamera are globals on purpose: the
    // second chunk reads them, and locals would end with this one.
    lua.Run(R"lua(
        QKSceneCamera.Scale = 0.5
        QKSceneCamera.RefreshResolution(640, 360)
        QKSceneCamera.AntiLevel = 2
        QKRTCamera.AllowRequiresZQDepthCopy = false
        seen = nil
        QKRTCamera.onEnableCallback = function(adapter) seen = adapter end
        local object = GameObject("Portrait")
        object:AddComponent(Camera)
        object:AddComponent(CameraPipelineData)
        rt = object:AddComponent(QKRTCamera)
        local scene = GameObject("Scene")
        scene:AddComponent(Camera)
        sceneCamera = scene:AddComponent(QKSceneCamera)
        sceneCamera.LocalRTScale = 0.5
    )lua",
            "setup");
    auto results = lua.Run(R"lua(
        return seen == rt, rt:GetCameraData().requiresDepthOption == CameraOverrideOption.Off,
               sceneCamera:GetCameraData().antialiasing, QKSceneCamera.Scale,
               sceneCamera.EnableSSOutline, sceneCamera:GetViewHeight()
    )lua",
                           "read");
    EXPECT_TRUE(ScriptCast<bool>(results.at(0)));
    EXPECT_TRUE(ScriptCast<bool>(results.at(1)));
    EXPECT_EQ(ScriptCast<int>(results.at(2)), 2);
    EXPECT_EQ(ScriptCast<float>(results.at(3)), 0.5f);
    EXPECT_FALSE(ScriptCast<bool>(results.at(4)));
    // No shadow target is followed here, so the view height is the -1 that stands for none.
    EXPECT_EQ(ScriptCast<float>(results.at(5)), -1.0f);
    // The global and the local scale were both set from the script, and their product 0.5 * 0.5
    // reaches the renderer.
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTScale, 0.25f);
    EXPECT_EQ(QKSceneForwardRenderer::s_SceneCameraRTWidth, 640);
    // The callback holds a function of this Lua state but lives in a static. It has to be emptied
    // before the state closes, or it would refer to a state that no longer exists.
    QKRTCamera::onEnableCallback = {};
    lua.Close();
}

} // namespace
} // namespace Vantor
