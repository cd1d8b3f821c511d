/*
 * Renders the interface camera, either directly to the screen or into the scaled textures shared
 * with the scene renderer. Setup chooses the targets, creates them when no scene camera did,
 * clears them and queues the passes; FinishRendering releases them at the end. The main interface
 * pass covers queues up to 4999 and may switch sRGB writes off around its draws, while a later
 * pass adds queue 5000 on top. The events of the passes place the release of the scene colour copy
 * and the final blit after both. Per-frame targets reach the passes through their own Setup calls,
 * which precede queueing.
 */
#include "render/pipeline/QKUIForwardRenderer.h"

#include "engine/core/Error.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKGuassBlur.h"
#include "render/pipeline/QKSceneForwardRenderer.h"
#include "render/pipeline/QKScenePasses.h"

namespace Vantor {

namespace {

const std::vector<std::string>& UITags() {
    static const std::vector<std::string> tags = {"UniversalForward", "LightweightForward",
                                                  "SRPDefaultUnlit"};
    return tags;
}

// Only an enabled stencil sets the mask, and StateOrNone reads that mask to tell whether there is
// anything to override.
RenderStateBlock StencilBlock(const StencilState& stencil, int reference) {
    RenderStateBlock block;
    if (stencil.enabled) {
        block.mask = static_cast<int>(RenderStateMask::Stencil);
        block.stencilState = stencil;
        block.stencilReference = reference;
    }
    return block;
}

// Returns a pointer to the argument itself, so the block has to outlive the draw that uses it.
// Callers pass a member of the pass, never a temporary.
const RenderStateBlock* StateOrNone(const RenderStateBlock& block) {
    return block.mask != static_cast<int>(RenderStateMask::Nothing) ? &block : nullptr;
}

// Saving and restoring the sRGB write state both go through this id; they have to agree on it, or
// the restore would not find what was saved.
int OldSRGBWriteId() {
    static const int id = Shader::PropertyToID("_OldSRGBWrite");
    return id;
}

/// Names of the interface's profiling scopes, made once.
struct Scopes {
    std::string before = "Qk Render UI BeforeExecute";
    std::string after = "Qk Render UI AfterExecute";
    std::string srgbOff = "QKSRGBWrite false";
    std::string srgbRecover = "QKSRGBWrite recover";
    std::string createTexture = "Create Camera UI Texture";
};

// Begin and end of a scope take the same string from here, which keeps the pairs matched without
// building strings each frame.
const Scopes& Scope() {
    static const Scopes scopes;
    return scopes;
}

const std::string& LinearToSRGBKeyword() {
    static const std::string keyword = "_LINEAR_TO_SRGB_CONVERSION";
    return keyword;
}

// Prefers the shader from the renderer data and falls back on the built-in one of the given name.
// When neither is found the result is an empty reference, so users of these materials may receive
// null.
Ref<Material> MakeMaterial(const Ref<Shader>& shader, std::string_view builtin) {
    Shader* chosen = ShaderOrBuiltin(shader, builtin);
    if (!chosen) {
        return {};
    }
    auto material = MakeRef<Material>(chosen);
    material->hideFlags = HideFlags::HideAndDontSave;
    return material;
}

} // namespace

QKUIPass::QKUIPass(RenderPassEvent event, int opaqueLayerMask, int transparentLayerMask,
                   const StencilState& stencil, int stencilReference)
    : ScriptableRenderPass("Qk Render UI")
    , m_State(StencilBlock(stencil, stencilReference)) {
    renderPassEvent = event;
    m_Drawing.shaderPassNames = UITags();
    m_OpaqueFiltering.renderQueueRange = RenderQueueRange::opaque();
    m_OpaqueFiltering.layerMask = opaqueLayerMask;
    // Starts at 2501 and stops at 4999, which leaves queue 5000 to QKUIFinalPass. A renderer at
    // 4999 is drawn here and one at 5000 only in the last layer, so neither is drawn twice.
    m_TransparentFiltering.renderQueueRange = {2501, 4999};
    m_TransparentFiltering.layerMask = transparentLayerMask;
}

// Both conditions have to hold: in another colour space, or on a device without the switch, the
// pass draws with the sRGB state it finds.
bool QKUIPass::SupportSRGBWriteControl() {
    return QualitySettings::activeColorSpace() == ColorSpace::Linear &&
           RenderContext::SupportsSRGBWriteControl();
}

void QKUIPass::Setup(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth,
                     bool linearToSRGB) {
    m_Color = color;
    m_Depth = depth;
    m_LinearToSRGB = linearToSRGB;
}

void QKUIPass::Configure(CommandBuffer&, const RenderTextureDescriptor&) {
    ConfigureTarget(m_Color, m_Depth);
}

// Prepares the colour conversion ahead of Execute; AfterExecute undoes the sRGB switch. Both ask
// Converts(), so the flag given to Setup must not change between them.
void QKUIPass::BeforeExecute(RenderContext& context, RenderingData&) {
    context.BeginSample(Scope().before);
    if (Converts()) {
        context.BeginSample(Scope().srgbOff);
        // The old state has to be saved before it is switched off, otherwise the restore would
        // bring back false.
        context.SaveSRGBWrite(OldSRGBWriteId());
        context.SetSRGBWrite(false);
        Shader::EnableKeyword(LinearToSRGBKeyword());
        context.EndSample(Scope().srgbOff);
    } else {
        // The keyword is global and may still be on from an earlier run, so the unconverted case
        // turns it off explicitly.
        Shader::DisableKeyword(LinearToSRGBKeyword());
    }
    context.EndSample(Scope().before);
}

void QKUIPass::Execute(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    Shader::SetGlobalVector(QKSceneOpaquePassBase::DrawObjectPassDataId(), Vector4());
    // One settings object serves both draws, so the sorting is rewritten before each: opaque order
    // first, then transparent order for the elements blended over them.
    m_Drawing.sortingCriteria = SortingCriteria::CommonOpaque;
    context.DrawRenderers(data.cullResults, m_Drawing, m_OpaqueFiltering, StateOrNone(m_State));
    m_Drawing.sortingCriteria = SortingCriteria::CommonTransparent;
    context.DrawRenderers(data.cullResults, m_Drawing, m_TransparentFiltering,
                          StateOrNone(m_State));
    context.EndSample(name());
}

// Restores only when BeforeExecute saved, since the condition is the same; without it a restore
// could run with no saved state.
void QKUIPass::AfterExecute(RenderContext& context, RenderingData&) {
    context.BeginSample(Scope().after);
    if (Converts()) {
        context.BeginSample(Scope().srgbRecover);
        context.RestoreSRGBWrite(OldSRGBWriteId());
        context.EndSample(Scope().srgbRecover);
    }
    context.EndSample(Scope().after);
}

QKUIFinalPass::QKUIFinalPass(RenderPassEvent event, int transparentLayerMask,
                             const StencilState& stencil, int stencilReference)
    : ScriptableRenderPass("Qk Render UI Final Layer")
    , m_State(StencilBlock(stencil, stencilReference)) {
    renderPassEvent = event;
    m_Drawing.shaderPassNames = UITags();
    m_Drawing.sortingCriteria = SortingCriteria::CommonTransparent;
    // Both ends are 5000, so exactly one queue passes the filter. The layer mask is the one the
    // main pass uses for its transparents.
    m_Filtering.renderQueueRange = {5000, 5000};
    m_Filtering.layerMask = transparentLayerMask;
}

void QKUIFinalPass::Setup(const RenderTargetIdentifier& color,
                          const RenderTargetIdentifier& depth) {
    m_Color = color;
    m_Depth = depth;
}

void QKUIFinalPass::Configure(CommandBuffer&, const RenderTextureDescriptor&) {
    ConfigureTarget(m_Color, m_Depth);
}

void QKUIFinalPass::Execute(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    Shader::SetGlobalVector(QKSceneOpaquePassBase::DrawObjectPassDataId(),
                            Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // Binds the targets again, because passes queued between the main interface pass and this one
    // may have left others bound.
    context.SetRenderTarget(m_Color, m_Depth);
    context.DrawRenderers(data.cullResults, m_Drawing, m_Filtering, StateOrNone(m_State));
    context.EndSample(name());
}

QKCopyColorReleasePass::QKCopyColorReleasePass(RenderPassEvent event)
    : ScriptableRenderPass("QK Release Copy Color") {
    renderPassEvent = event;
}

// Draws nothing and only resets the shared global. The copy itself is freed later, in
// OnCameraCleanup.
void QKCopyColorReleasePass::Execute(RenderContext& context, RenderingData&) {
    context.BeginSample(name());
    Shader::SetGlobalVector(QKSceneOpaquePassBase::DrawObjectPassDataId(), Vector4());
    context.EndSample(name());
}

// Forwards to the pointer overload, so the release logic exists once.
void QKCopyColorReleasePass::OnCameraCleanup(CommandBuffer& commands) {
    OnCameraCleanup(&commands);
}

void QKCopyColorReleasePass::OnCameraCleanup(CommandBuffer* commands) {
    if (!commands) {
        throw ArgumentNullError("cmd");
    }
    // The camera target stands for "nothing to release". Resetting the handle to it after the
    // release makes a second clean-up harmless, and Setup has to supply the handle again for the
    // next frame.
    if (!m_Destination.IsCameraTarget()) {
        commands->ReleaseTemporaryRT(m_Destination.id);
        m_Destination = RenderTargetHandle::CameraTarget();
    }
}

QKUIBlurPass::QKUIBlurPass(RenderPassEvent event, Material* sampling, Material* gaussBlur)
    : ScriptableRenderPass("QK UI Blur")
    , m_Sampling(sampling)
    , m_GaussBlur(gaussBlur)
    , m_TransparentCopyColorId(Shader::PropertyToID("_CameraTransparentCopyColor")) {
    renderPassEvent = event;
}

void QKUIBlurPass::Execute(RenderContext& context, RenderingData& data) {
    // A blurred copy of what is drawn so far, at half size, for interface backgrounds.
    RenderTextureDescriptor descriptor = data.cameraData.cameraTargetDescriptor;
    // Halves with integer division but never goes below one pixel: 1920 by 1080 becomes 960 by
    // 540, and a width of 1 would give 0 without the clamp.
    descriptor.width = std::max(1, descriptor.width / 2);
    descriptor.height = std::max(1, descriptor.height / 2);
    // The copy holds colour only and a single sample, as it is read as a texture and never depth
    // tested.
    descriptor.depthBufferBits = 0;
    descriptor.msaaSamples = 1;
    // The texture is kept between runs and made anew only when the halved descriptor differs, for
    // instance after a resize. The old one is released first, which also clears the global that
    // refers to it.
    if (!m_TransparentCopyColor || m_TransparentCopyColor->descriptor() != descriptor) {
        ReleaseTransparentCopyColor();
        m_TransparentCopyColor = MakeRef<RenderTexture>(descriptor);
        m_TransparentCopyColor->name = "_CameraTransparentCopyColor";
    }
    CommandBuffer commands;
    // Reads from the renderer's current colour target, or from the camera target when the camera
    // data carries no renderer.
    commands.Blit(data.cameraData.renderer ? data.cameraData.renderer->cameraColorTarget()
                                           : RenderTargetIdentifier::CameraTarget(),
                  m_TransparentCopyColor.Get(), m_Sampling.Get(), 0);
    // Blurring is optional: without the material, the global below receives the plain half-size
    // copy.
    if (m_GaussBlur) {
        QKGuassBlurTool::FilterBlur(m_GaussBlur.Get(), m_TransparentCopyColor.Get(),
                                    descriptor.width, descriptor.height, commands, 0.6f, 0.4f, 0.0f,
                                    0.8f, false);
    }
    // Recorded after the blit and the blur, so the commands that fill the texture run before it is
    // published to shaders.
    commands.SetGlobalTexture(m_TransparentCopyColorId, m_TransparentCopyColor.Get());
    context.ExecuteCommandBuffer(commands);
}

void QKUIBlurPass::ReleaseTransparentCopyColor() {
    if (!m_TransparentCopyColor) {
        return;
    }
    // The reference is reset last because the calls before it still need the object. Clearing the
    // global afterwards keeps shaders from referring to a destroyed texture.
    m_TransparentCopyColor->Release();
    Object::DestroyImmediate(m_TransparentCopyColor.Get());
    m_TransparentCopyColor.Reset();
    Shader::SetGlobalTexture(m_TransparentCopyColorId, nullptr);
}

// Members are initialised in the order the class declares them, and the materials come before the
// passes, so the pointers handed to the blur and blit passes are already set. The event offsets
// order the end of the frame: capture at AfterRendering, the last interface layer one step later,
// then the colour copy release and the final blit at two, so that the blit also presents queue
// 5000.
QKUIForwardRenderer::QKUIForwardRenderer(QKUIForwardRendererData& data)
    : ScriptableRenderer(data)
    , m_Data(data)
    , m_BlitMaterial(MakeMaterial(data.shaders.blitPS, "Hidden/Blit"))
    , m_CopyDepthMaterial(MakeMaterial(data.shaders.copyDepthPS, "Hidden/CopyDepth"))
    , m_SamplingMaterial(MakeMaterial(data.shaders.samplingPS, "Hidden/Sampling"))
    , m_GuassBlurMaterial(
          MakeMaterial(data.shaders.GuassBlurShader, "Hidden/QK/RenderingPipeline/GuassBlurShader"))
    , m_QkUIPass(RenderPassEvent::BeforeRenderingTransparents, data.opaqueLayerMask(),
                 data.transparentLayerMask(), data.defaultStencilState().State(),
                 data.defaultStencilState().stencilReference)
    , m_QkUIBlurPass(static_cast<RenderPassEvent>(
                         static_cast<int>(RenderPassEvent::BeforeRenderingTransparents) + 1),
                     m_SamplingMaterial.Get(), m_GuassBlurMaterial.Get())
    , m_OnRenderObjectCallbackPass(RenderPassEvent::BeforeRenderingPostProcessing)
    , m_CapturePass(RenderPassEvent::AfterRendering)
    , m_QkUIFinalPass(
          static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRendering) + 1),
          data.transparentLayerMask(), data.defaultStencilState().State(),
          data.defaultStencilState().stencilReference)
    , m_QKCopyColorReleasePass(
          static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRendering) + 2))
    , m_FinalBlitPass(
          static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRendering) + 2),
          m_BlitMaterial.Get()) {}

// Prepares one frame in a fixed order: choose the targets, create them if needed, bind, clear,
// then configure and queue the passes. The public flags are read here, so they have to be set
// before the call.
void QKUIForwardRenderer::Setup(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    m_QKUIForwardRendererRuntimeData = CameraRuntimeDataBase::Find<QKUIForwardRendererRuntimeData>(
        camera.pipelineData, camera.camera);
    // The lookup may yield null, in which case the interface is drawn without conversion.
    bool linearToSRGB = m_QKUIForwardRendererRuntimeData &&
                        m_QKUIForwardRendererRuntimeData->UseUILinearToSRGBConvert;

    // Uses the scene renderer's own handles, so both renderers address the same textures. With
    // IsSingleCamera false nothing is created here, and the textures must already exist.
    if (NeedRenderToUICamera) {
        m_ActiveCameraColorAttachment = QKSceneForwardRenderer::CameraScaleColorTexture();
        m_ActiveCameraDepthAttachment = QKSceneForwardRenderer::CameraScaleDepthAttachment();
        if (IsSingleCamera) {
            // No scene camera made them this frame: the interface makes its own. What the
            // camera's clear below covers whole needs no clear of its own.
            context.BeginSample(Scope().createTexture);
            // A missing camera counts as Nothing: no clear follows below, so both textures then
            // have to start out cleared.
            CameraClearFlags flags =
                camera.camera ? camera.camera->clearFlags : CameraClearFlags::Nothing;
            using Start = RenderTexture::TemporaryStart;
            // These two tests have to match the ones at the clear further down. If a texture were
            // requested as Overwritten and then not cleared, it would start with undefined
            // content. For a flag that clears depth alone, depth starts as Overwritten and colour
            // as Cleared.
            bool clearsDepth = flags != CameraClearFlags::Nothing;
            bool clearsColor =
                flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
            RenderTextureDescriptor color = camera.cameraTargetDescriptor;
            // Depth gets a texture of its own, so the colour texture carries no depth bits.
            color.depthBufferBits = 0;
            context.GetTemporaryRT(m_ActiveCameraColorAttachment.id, color, FilterMode::Bilinear,
                                   clearsColor ? Start::Overwritten : Start::Cleared);
            RenderTextureDescriptor depth = camera.cameraTargetDescriptor;
            depth.colorFormat = RenderTextureFormat::Depth;
            depth.depthBufferBits = 32;
            // Depth takes the sample count of the colour texture, since attachments bound together
            // need the same count, and a count of 0 is raised to 1.
            depth.msaaSamples = std::max(1, color.msaaSamples);
            context.GetTemporaryRT(m_ActiveCameraDepthAttachment.id, depth, FilterMode::Point,
                                   clearsDepth ? Start::Overwritten : Start::Cleared);
            context.EndSample(Scope().createTexture);
        }
    } else {
        // With the camera target as handle, no final blit is queued below and FinishRendering has
        // nothing to release.
        m_ActiveCameraColorAttachment = RenderTargetHandle::CameraTarget();
        m_ActiveCameraDepthAttachment = RenderTargetHandle::CameraTarget();
    }
    RenderTargetIdentifier color = m_ActiveCameraColorAttachment.Identifier();
    RenderTargetIdentifier depth = m_ActiveCameraDepthAttachment.Identifier();
    ConfigureCameraTarget(color, depth);
    context.SetRenderTarget(color, depth);
    if (Camera* cam = camera.camera) {
        // The camera's pixel rectangle applies to the screen; no viewport is set for the
        // intermediate textures.
        if (color.IsCameraTarget()) {
            context.SetViewport(cam->pixelRect());
        }
        CameraClearFlags flags = cam->clearFlags;
        bool clearColor =
            flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
        // Depth is cleared for every flag but Nothing, colour only for a solid colour or a skybox,
        // so a camera may keep the colour below it and still start with fresh depth.
        bool clearDepth = flags != CameraClearFlags::Nothing;
        if (clearColor || clearDepth) {
            // Acts on the targets bound above, so it has to follow SetRenderTarget.
            context.ClearRenderTarget(clearDepth, clearColor, camera.backgroundColor);
        }
    }
    // Feature passes enter the queue before the renderer's own passes.
    AddFeaturePasses(data);
    RemoveEmptyPasses();

    // Passes copy the identifiers they are given, so their Setup runs each frame, after the
    // targets have been chosen.
    m_QkUIPass.Setup(color, depth, linearToSRGB);
    EnqueuePass(&m_QkUIPass);
    EnqueuePass(&m_OnRenderObjectCallbackPass);
    // Queued only on request. Its event lies before that of the last layer, so the capture does
    // not contain queue 5000.
    if (!camera.captureActions.empty()) {
        m_CapturePass.Setup(color);
        EnqueuePass(&m_CapturePass);
    }
    m_QkUIFinalPass.Setup(color, depth);
    EnqueuePass(&m_QkUIFinalPass);
    // Hands over the scene's opaque colour copy, which is freed here only when the interface asked
    // for it.
    if (UINeedSceneOpaqueColor) {
        m_QKCopyColorReleasePass.Setup(QKSceneRendererBase::OpaqueColor());
        EnqueuePass(&m_QKCopyColorReleasePass);
    }
    // Only an intermediate target has to be copied to the screen; the camera target is already
    // there.
    if (!color.IsCameraTarget()) {
        m_FinalBlitPass.Setup(color);
        EnqueuePass(&m_FinalBlitPass);
    }
}

void QKUIForwardRenderer::FinishRendering(RenderContext& context, RenderingData&) {
    // In composed mode these are the scene renderer's kept targets: the frame is done with them.
    if (!m_ActiveCameraColorAttachment.IsCameraTarget()) {
        context.ReleaseTemporaryRT(m_ActiveCameraColorAttachment.id);
    }
    if (!m_ActiveCameraDepthAttachment.IsCameraTarget()) {
        context.ReleaseTemporaryRT(m_ActiveCameraDepthAttachment.id);
    }
    // Back to the camera target, so that a second call releases nothing and no handle to a freed
    // texture remains.
    m_ActiveCameraColorAttachment = RenderTargetHandle::CameraTarget();
    m_ActiveCameraDepthAttachment = RenderTargetHandle::CameraTarget();
}

} // namespace Vantor
