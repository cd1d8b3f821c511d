/*
 * Turns one camera at a time into a list of render passes for on-screen scene cameras and for
 * cameras that render into a texture. A setup decides what the frame needs, picks a colour and a
 * depth handle, makes the targets behind them, binds and clears them, then queues the passes from
 * shadows to the final blit. The two active handles are the state that ties a camera stack
 * together: a base camera sets them and its overlays draw into whatever they name. The base camera
 * must therefore be set up before its overlays, and the targets are given back only once the
 * camera that resolves the stack has finished.
 */
#include "render/pipeline/QKSceneForwardRenderer.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKCameraAdapters.h"

namespace Vantor {

namespace {

// The renderer data's own shader is tried with the built-in name as fallback. If neither yields a
// shader the result is an empty reference, and a pass built from it receives a null material
// pointer.
Ref<Material> MakeMaterial(const Ref<Shader>& shader, std::string_view builtin) {
    Shader* chosen = ShaderOrBuiltin(shader, builtin);
    if (!chosen) {
        return {};
    }
    auto material = MakeRef<Material>(chosen);
    material->hideFlags = HideFlags::HideAndDontSave;
    return material;
}

const std::string& SceneScaleBufferName() {
    static const std::string name = "Create Camera Scene Scale Texture";
    return name;
}

const std::string& CameraBufferName() {
    static const std::string name = "Create Camera Texture";
    return name;
}

// Read at each call, so a changed pipeline asset counts from the next setup. Without a current
// asset the factor is 1.
int OpaqueDownsampling() {
    PipelineAsset* asset = PipelineAsset::current();
    return asset ? asset->opaqueDownsampling : 1;
}

} // namespace

// Both the depth prepass and the depth copy write this target. A camera queues at most one of
// them, because the copy is ruled out when a prepass is chosen.
const RenderTargetHandle& QKSceneRendererBase::DepthTexture() {
    static const RenderTargetHandle handle("_CameraDepthTexture");
    return handle;
}

// Destination of the colour copy that runs ahead of the transparent surfaces, queued only for
// cameras that require the opaque texture.
const RenderTargetHandle& QKSceneRendererBase::OpaqueColor() {
    static const RenderTargetHandle handle("_CameraOpaqueTexture");
    return handle;
}

const RenderTargetHandle& QKSceneRendererBase::AfterPostProcessColor() {
    static const RenderTargetHandle handle("_AfterPostProcessTexture");
    return handle;
}

const RenderTargetHandle& QKSceneRendererBase::ColorGradingLut() {
    static const RenderTargetHandle handle("_InternalGradingLut");
    return handle;
}

// The passes keep raw pointers to the materials made here, so the material members must stay
// declared before the passes: members are initialised in declaration order, not in the order of
// this list. Layer masks and stencil settings are read once, which is why a change in the data
// needs a new renderer. The final blit's event is one past the capture's, so that the two have
// distinct places at the end of the frame.
QKSceneRendererBase::QKSceneRendererBase(QKCommonForwardRendererData& data, const char* colorName,
                                         const char* depthName)
    : ScriptableRenderer(data)
    , m_Data(data)
    , m_BlitMaterial(MakeMaterial(data.shaders.blitPS, "Hidden/Blit"))
    , m_CopyDepthMaterial(MakeMaterial(data.shaders.copyDepthPS, "Hidden/CopyDepth"))
    , m_SamplingMaterial(MakeMaterial(data.shaders.samplingPS, "Hidden/Sampling"))
    , m_ColorTexture(colorName)
    , m_DepthAttachment(depthName)
    , m_MainLightShadowCasterPass(RenderPassEvent::BeforeRenderingShadows)
    , m_DepthPrepass(RenderPassEvent::BeforeRenderingPrePasses, RenderQueueRange::opaque(),
                     data.opaqueLayerMask())
    , m_QKSceneOpaquePass(RenderPassEvent::BeforeRenderingOpaques, data.opaqueLayerMask(),
                          data.defaultStencilState().State(),
                          data.defaultStencilState().stencilReference)
    , m_DrawSkyboxPass(RenderPassEvent::BeforeRenderingSkybox)
    , m_CopyDepthPass("Copy Depth", RenderPassEvent::AfterRenderingSkybox,
                      m_CopyDepthMaterial.Get(), true)
    , m_CopyColorPass("Copy Color", RenderPassEvent::BeforeRenderingTransparents,
                      m_SamplingMaterial.Get(), false)
    , m_QKSceneTransparentPass(data.transparentLayerMask(), data.defaultStencilState().State(),
                               data.defaultStencilState().stencilReference)
    , m_OnRenderObjectCallbackPass(RenderPassEvent::BeforeRenderingPostProcessing)
    , m_CapturePass(RenderPassEvent::AfterRendering)
    , m_FinalBlitPass(
          static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRendering) + 1),
          m_BlitMaterial.Get()) {}

// Example: a resolving base camera wants the depth texture. With 4 samples the depth cannot be
// copied, so a prepass is chosen and no depth target is created; with 1 sample there is no
// prepass, a depth target is created and its content is copied later.
QKSceneRendererBase::Choices QKSceneRendererBase::Decide(const RenderingData& data) const {
    const CameraData& camera = data.cameraData;
    Choices choices;
    choices.mainShadows = m_MainLightShadowCasterPass.Setup(data);
    // The depth can be copied from a target of one sample; this device copies textures.
    bool canCopyDepth = camera.cameraTargetDescriptor.msaaSamples <= 1;
    // Scene view and preview cameras take the prepass even if they ask for no depth texture. Other
    // cameras take it only when they ask for one and either cannot copy it or draw in stereo.
    choices.prepass = camera.isSceneViewCamera || camera.isPreviewCamera ||
                      (camera.requiresDepthTexture && !canCopyDepth) ||
                      (camera.requiresDepthTexture && camera.isStereoEnabled);
    // There are two reasons for a depth target of its own: a later copy has to read it, or this
    // base camera does not end its stack and the overlays still need its depth.
    choices.createDepth =
        (camera.requiresDepthTexture && !choices.prepass) ||
        (camera.renderType == CameraRenderType::Base && !camera.resolveFinalTarget);
    // This device's graphics interface is not Vulkan, so a created depth brings its colour.
    choices.createColor = !camera.isPreviewCamera || choices.createDepth;
    return choices;
}

// An overlay with the SolidColor flag gives colour false and depth true, so it keeps the picture
// beneath but starts with fresh depth. Without a camera object neither is cleared.
QKSceneRendererBase::CameraClear QKSceneRendererBase::ClearOf(const CameraData& camera) {
    CameraClear clear;
    if (Camera* cam = camera.camera) {
        CameraClearFlags flags = cam->clearFlags;
        clear.color = camera.renderType == CameraRenderType::Base &&
                      (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox);
        clear.depth = flags != CameraClearFlags::Nothing;
    }
    return clear;
}

// The active handles must be chosen before this call. A handle that names the camera's own target
// is skipped, so this makes two targets, one or none.
void QKSceneRendererBase::CreateCameraRenderTarget(RenderContext& context, const CameraData& camera,
                                                   const std::string& bufferName) {
    context.BeginSample(bufferName);
    const RenderTextureDescriptor& descriptor = camera.cameraTargetDescriptor;
    bool colorIsCamera = m_ActiveCameraColorAttachment.IsCameraTarget();
    bool depthIsCamera = m_ActiveCameraDepthAttachment.IsCameraTarget();
    // Targets that the camera's clear covers whole, once bound, need no clear of their own.
    CameraClear clear = ClearOf(camera);
    using Start = RenderTexture::TemporaryStart;
    // Overwritten relies on the clear that BindAndAddFeatures issues right after this method;
    // drawing before that clear would meet leftover content. A base camera with the Skybox flag
    // starts both targets as Overwritten, while an overlay's colour would start as Cleared.
    Start depthStart = clear.depth ? Start::Overwritten : Start::Cleared;
    Start colorStart = clear.color && clear.depth ? Start::Overwritten : Start::Cleared;
    if (!colorIsCamera) {
        RenderTextureDescriptor color = descriptor;
        // When no separate depth target is made, the colour target carries its own 32-bit depth
        // buffer. Otherwise the depth lives in the second target and 0 bits here avoids a
        // duplicate.
        color.depthBufferBits = depthIsCamera ? 32 : 0;
        context.GetTemporaryRT(m_ActiveCameraColorAttachment.id, color, FilterMode::Bilinear,
                               colorStart);
    }
    if (!depthIsCamera) {
        // The copy of the description keeps width and height equal to the colour target's, which
        // attachments bound together need. Only the format, depth bits and sample count are set
        // anew.
        RenderTextureDescriptor depth = descriptor;
        depth.colorFormat = RenderTextureFormat::Depth;
        depth.depthBufferBits = 32;
        // A framebuffer of this device takes attachments of one sample count, so the depth
        // follows the colour's.
        depth.msaaSamples = std::max(1, descriptor.msaaSamples);
        context.GetTemporaryRT(m_ActiveCameraDepthAttachment.id, depth, FilterMode::Point,
                               depthStart);
    }
    context.EndSample(bufferName);
}

// Both handles must be final, and their targets made, before this runs. The order inside matters
// as well: the clear acts on the targets bound just before it.
void QKSceneRendererBase::BindAndAddFeatures(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    RenderTargetIdentifier color = m_ActiveCameraColorAttachment.Identifier();
    RenderTargetIdentifier depth = m_ActiveCameraDepthAttachment.Identifier();
    ConfigureCameraTarget(color, depth);
    context.SetRenderTarget(color, depth);
    if (Camera* cam = camera.camera) {
        // A camera may cover just part of its own target, so its pixel rectangle applies there. An
        // intermediate target holds this camera's picture alone and keeps the viewport that
        // binding gave it.
        if (color.IsCameraTarget()) {
            context.SetViewport(cam->pixelRect());
        }
        // The camera's clear, as it asks.
        CameraClear clear = ClearOf(camera);
        if (clear.color || clear.depth) {
            // The colour comes from the camera data, not from the camera object, so a renderer
            // that wants another background has to change the data before this call.
            context.ClearRenderTarget(clear.depth, clear.color, camera.backgroundColor);
        }
    }
    context.SetupLights(data.cullResults);
    AddFeaturePasses(data);
    RemoveEmptyPasses();
}

// Storing costs memory bandwidth, above all on tile-based graphics hardware, so depth is dropped
// unless it is asked for. With a depth copy from a created target, or with an opaque texture, the
// result is Store; with all three arguments false it is DontCare.
RenderBufferStoreAction QKSceneRendererBase::OpaqueDepthStore(bool depthCopy, bool createDepth,
                                                              bool opaqueTexture) {
    return (depthCopy && createDepth) || opaqueTexture ? RenderBufferStoreAction::Store
                                                       : RenderBufferStoreAction::DontCare;
}

// Resetting the handles to the camera target makes a second call release nothing, and stops later
// code from reaching a freed target through them.
void QKSceneRendererBase::ReleaseTargets(RenderContext& context) {
    if (!m_ActiveCameraColorAttachment.IsCameraTarget()) {
        context.ReleaseTemporaryRT(m_ActiveCameraColorAttachment.id);
    }
    if (!m_ActiveCameraDepthAttachment.IsCameraTarget()) {
        context.ReleaseTemporaryRT(m_ActiveCameraDepthAttachment.id);
    }
    m_ActiveCameraColorAttachment = RenderTargetHandle::CameraTarget();
    m_ActiveCameraDepthAttachment = RenderTargetHandle::CameraTarget();
}

// The value is global to all shaders, so each setup sets it to zero again; otherwise a value left
// by an earlier camera would carry over into this one. The property id is looked up once.
void QKSceneRendererBase::ResetBloom() {
    static const int id = Shader::PropertyToID("ZQ_HDRBloomEnable");
    Shader::SetGlobalFloat(id, 0.0f);
}

const RenderTargetHandle& QKSceneForwardRenderer::CameraScaleColorTexture() {
    static const RenderTargetHandle handle("_CameraScaleColorTexture");
    return handle;
}

const RenderTargetHandle& QKSceneForwardRenderer::CameraScaleDepthAttachment() {
    static const RenderTargetHandle handle("_CameraScaleDepthAttachment");
    return handle;
}

// The transparent depth pass gets an event one below AfterRenderingSkybox, the event of the depth
// copy, so what it writes can be part of the copied depth. The aside targets have names of their
// own because both pairs can be alive at once.
QKSceneForwardRenderer::QKSceneForwardRenderer(QKSceneForwardRendererData& data)
    : QKSceneRendererBase(data, "_CameraScaleColorTexture", "_CameraScaleDepthAttachment")
    , m_AdditionalLightsShadowCasterPass(RenderPassEvent::BeforeRenderingShadows)
    , m_TransparentSettingsPass(RenderPassEvent::BeforeRenderingTransparents,
                                data.shadowTransparentReceive())
    , m_QKSceneTransparentsAfterSkyboxDepthPass(
          static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRenderingSkybox) - 1),
          data.transparentLayerMask())
    , m_CameraScaleColorAttachment(CameraScaleColorTexture())
    , m_CameraScaleDepthAttachment(CameraScaleDepthAttachment())
    , m_AsideColorTexture("_CameraScaleColorTextureAside")
    , m_AsideDepthAttachment("_CameraScaleDepthAttachmentAside") {}

void QKSceneForwardRenderer::QkConfigCameraRenderTargetSize(RenderTextureDescriptor& descriptor) {
    int baseWidth = descriptor.width;
    int baseHeight = descriptor.height;
    // The scripts' size counts only if both sides are at least 1; a width without a height is
    // ignored and the description's own size is the base.
    if (s_SceneCameraRTWidth >= 1 && s_SceneCameraRTHeight >= 1) {
        baseWidth = s_SceneCameraRTWidth;
        baseHeight = s_SceneCameraRTHeight;
    }
    // Example: 1281 by 721 at scale 0.5 gives 640.5 by 360.5, which becomes 641 by 361.
    int width = Mathf::CeilToInt(static_cast<float>(baseWidth) * s_SceneCameraRTScale);
    int height = Mathf::CeilToInt(static_cast<float>(baseHeight) * s_SceneCameraRTScale);
    // A scale of zero or below ends here, and the description keeps both of its sides rather than
    // changing just one.
    if (width < 1 || height < 1) {
        return;
    }
    descriptor.width = width;
    descriptor.height = height;
}

void QKSceneForwardRenderer::Setup(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    // The new size is written into the camera data itself, and it has to happen first: the
    // intermediate targets and the depth prepass both take their size from this description.
    QkConfigCameraRenderTargetSize(camera.cameraTargetDescriptor);
    // Each camera is drawn with its own runtime data: one renderer serves every scene camera.
    m_QKSceneForwardRendererRuntimeData =
        CameraRuntimeDataBase::Find<QKSceneForwardRendererRuntimeData>(camera.pipelineData,
                                                                       camera.camera);
    bool base = camera.renderType == CameraRenderType::Base;
    // An overlay does not look up its own choice. It runs with the one its base camera left, which
    // also decides how the end of the stack is presented.
    if (base && camera.camera && camera.camera->gameObject()) {
        // The composition chose per camera; that camera's choice holds while it is drawn.
        if (auto* adapter = camera.camera->gameObject()->GetComponent<QKSceneCamera>()) {
            NeedRenderToUICamera = adapter->needRenderToUICamera();
        }
    }
    Choices choices = Decide(data);
    bool additionalShadows = m_AdditionalLightsShadowCasterPass.Setup(data);
    bool transparentSettings = m_TransparentSettingsPass.Setup(data);
    ResetBloom();

    if (base) {
        // The interface camera frees the kept targets through the context, which does not change
        // this flag. Asking whether the colour target still exists drops a flag that has outlived
        // it.
        m_KeptForInterface =
            m_KeptForInterface && context.HasTemporaryRT(m_CameraScaleColorAttachment.id);
        // A camera that does not compose must not take the targets that wait for the
        // interface: it would free them under it.
        bool aside = m_KeptForInterface && !NeedRenderToUICamera;
        // The aside pair is used only while kept targets wait and this camera does not compose. If
        // nothing waits, or if the camera composes itself, the scaled pair is used.
        const RenderTargetHandle& colorTexture =
            aside ? m_AsideColorTexture : m_CameraScaleColorAttachment;
        const RenderTargetHandle& depthTexture =
            aside ? m_AsideDepthAttachment : m_CameraScaleDepthAttachment;
        // Composing needs real targets that outlast this camera, so both are forced here even if
        // the earlier decisions chose none, as for a resolving camera that wants no depth texture.
        choices.createDepth = choices.createDepth || NeedRenderToUICamera;
        choices.createColor = choices.createColor || NeedRenderToUICamera;
        m_ActiveCameraColorAttachment =
            choices.createColor ? colorTexture : RenderTargetHandle::CameraTarget();
        m_ActiveCameraDepthAttachment =
            choices.createDepth ? depthTexture : RenderTargetHandle::CameraTarget();
        if (choices.createColor || choices.createDepth) {
            CreateCameraRenderTarget(context, camera, SceneScaleBufferName());
        }
    } // An overlay draws into what its base camera made: the handles it left.
    // From here on base and overlay cameras share one path, because the active handles now name
    // the right targets for either.
    BindAndAddFeatures(context, data);
    RenderTargetIdentifier color = m_ActiveCameraColorAttachment.Identifier();
    RenderTargetIdentifier depth = m_ActiveCameraDepthAttachment.Identifier();

    if (choices.mainShadows) {
        EnqueuePass(&m_MainLightShadowCasterPass);
    }
    if (additionalShadows) {
        EnqueuePass(&m_AdditionalLightsShadowCasterPass);
    }
    if (choices.prepass) {
        m_DepthPrepass.Setup(camera.cameraTargetDescriptor, DepthTexture());
        EnqueuePass(&m_DepthPrepass);
    }
    // An overlay can copy depth too: it makes no target, but its own decision sets createDepth
    // when it wants the texture without a prepass, and the copy then reads the depth its base
    // camera left.
    bool depthCopy = camera.requiresDepthTexture && !choices.prepass && choices.createDepth;
    m_QKSceneOpaquePass.Setup(
        color, depth,
        OpaqueDepthStore(depthCopy, choices.createDepth, camera.requiresOpaqueTexture));
    EnqueuePass(&m_QKSceneOpaquePass);
    // Only a base camera draws the sky; from an overlay it could paint over the picture already in
    // the target.
    if (base && camera.camera && camera.camera->clearFlags == CameraClearFlags::Skybox &&
        RenderSettings::skybox()) {
        EnqueuePass(&m_DrawSkyboxPass);
    }
    // The camera may have no runtime data of this class, so the pointer is tested first.
    // Transparent surfaces add their depth only when that data says DOPT_Always.
    if (m_QKSceneForwardRendererRuntimeData &&
        m_QKSceneForwardRendererRuntimeData->DepthOnlyType ==
            QKCommonForwardRendererRuntimeData::DepthOnlyPassType::DOPT_Always) {
        EnqueuePass(&m_QKSceneTransparentsAfterSkyboxDepthPass);
    }
    if (depthCopy) {
        m_CopyDepthPass.Setup(depth, DepthTexture());
        EnqueuePass(&m_CopyDepthPass);
    }
    // The copy is placed before the transparent surfaces, so a shader that samples it sees the
    // scene without them.
    if (camera.requiresOpaqueTexture) {
        m_CopyColorPass.Setup(color, OpaqueColor(), OpaqueDownsampling());
        EnqueuePass(&m_CopyColorPass);
    }
    if (transparentSettings) {
        EnqueuePass(&m_TransparentSettingsPass);
    }
    m_QKSceneTransparentPass.Setup(color, depth);
    EnqueuePass(&m_QKSceneTransparentPass);
    EnqueuePass(&m_OnRenderObjectCallbackPass);
    // Only the camera that ends the stack captures and presents. An earlier one would show a
    // picture that its overlays have yet to finish.
    if (camera.resolveFinalTarget) {
        if (!camera.captureActions.empty()) {
            m_CapturePass.Setup(color);
            EnqueuePass(&m_CapturePass);
        }
        // No blit is needed if the scene was drawn straight into the camera's target, and none is
        // wanted if the interface camera will present the picture. In the remaining case the
        // intermediate colour is copied out.
        if (!color.IsCameraTarget() && !NeedRenderToUICamera) {
            m_FinalBlitPass.Setup(color);
            EnqueuePass(&m_FinalBlitPass);
        }
    }
}

void QKSceneForwardRenderer::FinishRendering(RenderContext& context, RenderingData& data) {
    // Kept for the overlays of the stack, and for the interface camera, which frees them.
    if (!data.cameraData.resolveFinalTarget) {
        return;
    }
    // When the targets are kept, the active handles stay as they are. Otherwise the pair this
    // camera used is released, scaled or aside, so releasing an aside pair leaves the waiting one
    // alone and the flag set.
    if (NeedRenderToUICamera) {
        m_KeptForInterface = true;
    } else {
        ReleaseTargets(context);
    }
}

QKRTSceneForwardRenderer::QKRTSceneForwardRenderer(QKRTSceneForwardRendererData& data)
    : QKSceneRendererBase(data, "_CameraColorTexture", "_CameraDepthAttachment")
    , m_GuassBlurMaterial(MakeMaterial(data.shaders.GuassBlurShader,
                                       "Hidden/QK/RenderingPipeline/GuassBlurShader")) {}

// Example: a camera with a target texture, a full viewport and no opaque texture gets false and
// draws straight into its texture. A camera without one at render scale 0.8, not in stereo, gets
// true.
bool QKRTSceneForwardRenderer::RequiresIntermediateColorTexture(const RenderingData& data) {
    const CameraData& camera = data.cameraData;
    // Overlays follow, and they need a target that lasts beyond this camera, so none of the later
    // tests matter.
    if (!camera.resolveFinalTarget) {
        return true;
    }
    // This device resolves multisampled targets itself.
    bool needsBlit = camera.requiresOpaqueTexture || !camera.isDefaultViewport;
    // For a camera with a target texture, capture actions, render scale and texture dimension do
    // not count; only the opaque texture or a partial viewport calls for an intermediate target.
    if (camera.camera && camera.camera->targetTexture() && !camera.isSceneViewCamera) {
        return needsBlit;
    }
    return !camera.captureActions.empty() ||
           camera.cameraTargetDescriptor.dimension != TextureDimension::Tex2D ||
           camera.isSceneViewCamera || needsBlit ||
           (!Mathf::Approximately(camera.renderScale, 1.0f) && !camera.isStereoEnabled);
}

void QKRTSceneForwardRenderer::Setup(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    // Alpha 0 leaves pixels that nothing covers transparent in the result. The camera data is set
    // as well because the clear reads its colour from there; the change to the camera object
    // remains after the frame.
    if (camera.camera) {
        camera.camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    camera.backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Choices choices = Decide(data);
    bool features = false;
    // One active feature is enough, since its passes may need to read or replace the colour. Empty
    // entries in the list are skipped.
    for (const Ref<ScriptableRendererFeature>& feature : rendererFeatures()) {
        features = features || (feature && feature->isActive());
    }
    // This replaces the shared colour decision, which is true for every camera but a preview. Here
    // a plain camera can draw directly, while a created depth still brings a colour target, even
    // for a preview.
    choices.createColor =
        ((RequiresIntermediateColorTexture(data) || features) && !camera.isPreviewCamera) ||
        choices.createDepth;
    ResetBloom();

    bool base = camera.renderType == CameraRenderType::Base;
    if (base) {
        m_ActiveCameraColorAttachment =
            choices.createColor ? m_ColorTexture : RenderTargetHandle::CameraTarget();
        m_ActiveCameraDepthAttachment =
            choices.createDepth ? m_DepthAttachment : RenderTargetHandle::CameraTarget();
        if (choices.createColor || choices.createDepth) {
            CreateCameraRenderTarget(context, camera, CameraBufferName());
        }
    } // An overlay keeps the targets that its base camera left.
    // The background was made transparent above so that the clear inside this call already uses
    // it.
    BindAndAddFeatures(context, data);
    RenderTargetIdentifier color = m_ActiveCameraColorAttachment.Identifier();
    RenderTargetIdentifier depth = m_ActiveCameraDepthAttachment.Identifier();

    if (choices.mainShadows) {
        EnqueuePass(&m_MainLightShadowCasterPass);
    }
    if (choices.prepass) {
        m_DepthPrepass.Setup(camera.cameraTargetDescriptor, DepthTexture());
        EnqueuePass(&m_DepthPrepass);
    }
    // Example: with 1 sample and a wanted depth texture the opaque pass stores its depth and the
    // copy reads it. With 4 samples the prepass has already filled the texture and no copy is
    // queued.
    bool depthCopy = camera.requiresDepthTexture && !choices.prepass && choices.createDepth;
    m_QKSceneOpaquePass.Setup(
        color, depth,
        OpaqueDepthStore(depthCopy, choices.createDepth, camera.requiresOpaqueTexture));
    EnqueuePass(&m_QKSceneOpaquePass);
    if (camera.camera && camera.camera->clearFlags == CameraClearFlags::Skybox &&
        RenderSettings::skybox()) {
        EnqueuePass(&m_DrawSkyboxPass);
    }
    if (depthCopy) {
        m_CopyDepthPass.Setup(depth, DepthTexture());
        EnqueuePass(&m_CopyDepthPass);
    }
    if (camera.requiresOpaqueTexture) {
        m_CopyColorPass.Setup(color, OpaqueColor(), OpaqueDownsampling());
        EnqueuePass(&m_CopyColorPass);
    }
    m_QKSceneTransparentPass.Setup(color, depth);
    EnqueuePass(&m_QKSceneTransparentPass);
    EnqueuePass(&m_OnRenderObjectCallbackPass);
    if (camera.resolveFinalTarget) {
        if (!camera.captureActions.empty()) {
            m_CapturePass.Setup(color);
            EnqueuePass(&m_CapturePass);
        }
        // If colour already is the camera's target, its texture holds the finished picture and
        // copying it again would be pointless.
        if (!color.IsCameraTarget()) {
            m_FinalBlitPass.Setup(color);
            EnqueuePass(&m_FinalBlitPass);
        }
    }
}

// Earlier cameras of a stack leave the targets alone, because the overlays still draw into them
// through the same handles. Unlike the on-screen renderer, this one keeps nothing for the
// interface camera.
void QKRTSceneForwardRenderer::FinishRendering(RenderContext& context, RenderingData& data) {
    if (data.cameraData.resolveFinalTarget) {
        ReleaseTargets(context);
    }
}

} // namespace Vantor
