/*
 * Queues the passes that draw the scene for a mirror's camera. The constructor builds the
 * materials and passes once from the settings. Setup then looks up the camera's runtime data,
 * binds and clears the camera target, and enqueues opaque objects, sky and transparent objects,
 * followed by the blur if it is switched on. The passes are members enqueued by address, so the
 * renderer must outlive their execution.
 */
#include "render/pipeline/QKMirrorForwardRenderer.h"

#include <string>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Shader.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "render/pipeline/CameraRuntimeData.h"

namespace Vantor {

namespace {

// Falls back to the builtin shader when none is assigned, and returns an empty reference if that
// is not found either. The constructor accepts the empty result; the blur pass reports it when it
// executes.
Ref<Material> MakeMaterial(const Ref<Shader>& shader, std::string_view builtin) {
    Shader* chosen = ShaderOrBuiltin(shader, builtin);
    if (!chosen) {
        return {};
    }
    auto material = MakeRef<Material>(chosen);
    // The material is made at run time, so it must not be saved along with a scene.
    material->hideFlags = HideFlags::HideAndDontSave;
    return material;
}

} // namespace

// The opaque flag is not derived from the queue range. The caller has to pass a matching pair, as
// the renderer's constructor does.
QKMirrorScenePass::QKMirrorScenePass(std::string profilingName, RenderPassEvent event,
                                     RenderQueueRange range, int layerMask,
                                     const StencilState& stencil, int stencilReference,
                                     std::vector<std::string> tags, bool opaque)
    : QKSceneOpaquePassBase(std::move(profilingName), event, range, layerMask, stencil,
                            stencilReference, std::move(tags))
    , m_IsOpaque(opaque) {}

void QKMirrorScenePass::DrawInScope(RenderContext& context, RenderingData& data) {
    // This vector is global and both mirror passes write it, so it must be set right before the
    // draw: w is 1 for opaque objects and 0 for transparent ones.
    Shader::SetGlobalVector(DrawObjectPassDataId(),
                            Vector4(0.0f, 0.0f, 0.0f, m_IsOpaque ? 1.0f : 0.0f));
    Draw(context, data, m_ShaderTagIdList,
         m_IsOpaque ? SortingCriteria::CommonOpaque : SortingCriteria::CommonTransparent);
}

// Returns 3 tags for the mirror's own shader passes, otherwise 14: the four named below plus ten
// fur tags.
std::vector<std::string> QKMirrorForwardRenderer::MirrorTags(bool useMirrorShaderPass) {
    if (useMirrorShaderPass) {
        return {"UniversalForward", "SRPMirrorOutline", "SRPMirrorForward"};
    }
    std::vector<std::string> tags{"SRPOutline", "UniversalForward", "LightweightForward",
                                  "LightweightForwardAdd"};
    // Adds "FurPass0" to "FurPass9"; a shader with more fur passes would need a higher bound here.
    for (int n = 0; n < 10; ++n) {
        tags.push_back("FurPass" + std::to_string(n));
    }
    return tags;
}

// Members are built in the order the class declares them, so m_GuassBlurMaterial must stay
// declared ahead of m_GuassBlurPass, which takes its pointer. The blur's event is one above that
// of the transparent pass, which places it after the objects it has to soften.
QKMirrorForwardRenderer::QKMirrorForwardRenderer(QKMirrorForwardRendererData& data)
    : ScriptableRenderer(data)
    , m_BlitMaterial(MakeMaterial(data.shaders.blitPS, "Hidden/Blit"))
    , m_SamplingMaterial(MakeMaterial(data.shaders.samplingPS, "Hidden/Sampling"))
    , m_GuassBlurMaterial(
          MakeMaterial(data.shaders.GuassBlurShader, "Hidden/QK/RenderingPipeline/GuassBlurShader"))
    , m_RenderOpaqueForwardPass("Mirror Render Opaques", RenderPassEvent::BeforeRenderingOpaques,
                                RenderQueueRange::opaque(), data.opaqueLayerMask(),
                                data.defaultStencilState().State(),
                                data.defaultStencilState().stencilReference,
                                MirrorTags(data.useSRPMirrorShaderPass()), true)
    , m_DrawSkyboxPass(RenderPassEvent::BeforeRenderingSkybox)
    , m_RenderTransparentForwardPass(
          "Mirror Render Transparents", RenderPassEvent::BeforeRenderingTransparents,
          RenderQueueRange::transparent(), data.transparentLayerMask(),
          data.defaultStencilState().State(), data.defaultStencilState().stencilReference,
          MirrorTags(data.useSRPMirrorShaderPass()), false)
    , m_GuassBlurPass(static_cast<RenderPassEvent>(
                          static_cast<int>(RenderPassEvent::BeforeRenderingTransparents) + 1),
                      m_GuassBlurMaterial.Get()) {}

void QKMirrorForwardRenderer::Setup(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    // The result may be null, which is why it is tested again before the blur is queued.
    m_MirrorRuntimeData = CameraRuntimeDataBase::Find<QKMirrorForwardRendererRuntimeData>(
        camera.pipelineData, camera.camera);

    // The camera's own texture, colour and depth; nothing in between.
    RenderTargetIdentifier target = RenderTargetIdentifier::CameraTarget();
    ConfigureCameraTarget(target, target);
    context.SetRenderTarget(target, target);
    if (Camera* cam = camera.camera) {
        CameraClearFlags flags = cam->clearFlags;
        bool clearColor =
            flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
        // A clear of colour also clears depth: SolidColor and Skybox clear both, Nothing clears
        // neither, and a remaining flag such as depth only keeps the colour.
        bool clearDepth = flags != CameraClearFlags::Nothing;
        if (clearColor || clearDepth) {
            context.ClearRenderTarget(clearDepth, clearColor, camera.backgroundColor);
        }
    }
    context.SetupLights(data.cullResults);
    AddFeaturePasses(data);
    RemoveEmptyPasses();

    m_RenderOpaqueForwardPass.Setup(target, target, RenderBufferStoreAction::DontCare);
    EnqueuePass(&m_RenderOpaqueForwardPass);
    // The target was already cleared to the background colour, so that colour stays behind the
    // objects when no skybox is set.
    if (camera.camera && camera.camera->clearFlags == CameraClearFlags::Skybox &&
        RenderSettings::skybox()) {
        EnqueuePass(&m_DrawSkyboxPass);
    }
    m_RenderTransparentForwardPass.Setup(target, target, RenderBufferStoreAction::DontCare);
    EnqueuePass(&m_RenderTransparentForwardPass);

    QKMirrorForwardRendererRuntimeData* runtime = m_MirrorRuntimeData;
    // The blur needs the camera's runtime data, its own switch and the static switch for all
    // mirrors.
    if (runtime && runtime->EnableGuassBlur &&
        QKMirrorForwardRendererRuntimeData::EnableGuassBlurAll) {
        // Passing false for highLevel selects the 7-tap kernel.
        m_GuassBlurPass.Setup(target, false, runtime->BlurSpread, runtime->GaussMultiplier,
                              runtime->GaussMean, runtime->GaussStdDev);
        EnqueuePass(&m_GuassBlurPass);
    }
}

} // namespace Vantor
