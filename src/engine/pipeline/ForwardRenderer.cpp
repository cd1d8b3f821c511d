/*
 * Prepares and ends the drawing of one camera. Setup picks the render targets, clears them as the
 * camera asks and queues the passes that this frame needs; FinishRendering gives the temporary
 * targets back. ForwardRendererData holds the settings, and its Create makes a renderer whose
 * constructor hands them to the passes. The state carried between cameras is the pair of named
 * temporary targets in the context: a base camera creates them, overlays find them by name, and
 * the camera that resolves to the final target releases them. A base camera must therefore be set
 * up before its overlays.
 */
#include "engine/pipeline/ForwardRenderer.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Built on the first call and shared by the opaque and transparent draw passes.
const std::vector<std::string>& ForwardTags() {
    static const std::vector<std::string> tags = {"SRPDefaultUnlit", "UniversalForward",
                                                  "LightweightForward"};
    return tags;
}

// A shader set in the data wins; a null one is looked up by its built-in name. Each call makes a
// new material, which the renderer owns through its Ref.
Ref<Material> MaterialOf(Shader* shader, const char* fallback) {
    Shader* chosen = shader ? shader : Shader::Find(fallback);
    auto material = MakeRef<Material>(chosen);
    material->hideFlags = HideFlags::HideAndDontSave;
    return material;
}

} // namespace

// Like the other setters here, it calls SetDirty on every call, even when the value stays the
// same.
void ForwardRendererData::SetOpaqueLayerMask(int mask) {
    SetDirty();
    m_OpaqueLayerMask = mask;
}

void ForwardRendererData::SetTransparentLayerMask(int mask) {
    SetDirty();
    m_TransparentLayerMask = mask;
}

void ForwardRendererData::SetDefaultStencilState(const StencilState& state) {
    SetDirty();
    m_DefaultStencilState = state;
}

void ForwardRendererData::SetStencilReference(int reference) {
    SetDirty();
    // Stencil values have eight bits, so 300 is stored as 255 and -1 as 0.
    m_StencilReference = Mathf::Clamp(reference, 0, 255);
}

void ForwardRendererData::SetShadowTransparentReceive(bool receive) {
    SetDirty();
    m_ShadowTransparentReceive = receive;
}

// The renderer keeps a reference to this object, so the data must outlive it.
std::unique_ptr<ScriptableRenderer> ForwardRendererData::Create() {
    return std::make_unique<ForwardRenderer>(*this);
}

// One shared handle per name, so that the camera that creates the texture, the overlays that look
// for it and the final release all use the same id.
const RenderTargetHandle& ForwardRenderer::CameraColorTexture() {
    static const RenderTargetHandle handle("_CameraColorTexture");
    return handle;
}

const RenderTargetHandle& ForwardRenderer::CameraDepthAttachment() {
    static const RenderTargetHandle handle("_CameraDepthAttachment");
    return handle;
}

// Where the depth prepass or the depth copy leaves its result, apart from the attachment that the
// camera draws into.
const RenderTargetHandle& ForwardRenderer::CameraDepthTexture() {
    static const RenderTargetHandle handle("_CameraDepthTexture");
    return handle;
}

const RenderTargetHandle& ForwardRenderer::CameraOpaqueTexture() {
    static const RenderTargetHandle handle("_CameraOpaqueTexture");
    return handle;
}

// The two materials are declared before the passes, and members are built in declaration order;
// the copy and blit passes take raw pointers from them, so moving the materials below would hand
// over pointers from unbuilt members. Masks, stencil values and the transparent shadow switch are
// read from the data here, and Setup does not read them again. The final blit's event is one past
// AfterRendering, which puts it later than the capture's.
ForwardRenderer::ForwardRenderer(ForwardRendererData& data)
    : ScriptableRenderer(data)
    , m_Data(data)
    , m_BlitMaterial(MaterialOf(data.blitShader, "Hidden/Blit"))
    , m_CopyDepthMaterial(MaterialOf(data.copyDepthShader, "Hidden/CopyDepth"))
    , m_MainShadows(RenderPassEvent::BeforeRenderingShadows)
    , m_AdditionalShadows(RenderPassEvent::BeforeRenderingShadows)
    , m_DepthPrepass(RenderPassEvent::BeforeRenderingPrePasses, RenderQueueRange::opaque(),
                     data.opaqueLayerMask())
    , m_Opaques("Render Opaques", ForwardTags(), true, RenderPassEvent::BeforeRenderingOpaques,
                RenderQueueRange::opaque(), data.opaqueLayerMask(), data.defaultStencilState(),
                data.stencilReference())
    , m_Skybox(RenderPassEvent::BeforeRenderingSkybox)
    , m_CopyDepth("Copy Depth", RenderPassEvent::AfterRenderingSkybox, m_CopyDepthMaterial.Get(),
                  true)
    , m_CopyColor("Copy Color", RenderPassEvent::BeforeRenderingTransparents, nullptr, false)
    , m_TransparentSettings(RenderPassEvent::BeforeRenderingTransparents,
                            data.shadowTransparentReceive())
    , m_Transparents("Render Transparents", ForwardTags(), false,
                     RenderPassEvent::BeforeRenderingTransparents, RenderQueueRange::transparent(),
                     data.transparentLayerMask(), data.defaultStencilState(),
                     data.stencilReference())
    , m_Callbacks(RenderPassEvent::BeforeRenderingPostProcessing)
    , m_Capture(RenderPassEvent::AfterRendering)
    , m_FinalBlit(
          static_cast<RenderPassEvent>(static_cast<int>(RenderPassEvent::AfterRendering) + 1),
          m_BlitMaterial.Get()) {}

void ForwardRenderer::Setup(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    bool base = camera.renderType == CameraRenderType::Base;
    // Depth comes from a prepass when the target is multisampled and from a copy otherwise: with 4
    // samples the prepass runs, with 1 the copy is queued further down.
    bool prepass = camera.requiresDepthTexture && camera.cameraTargetDescriptor.msaaSamples > 1;
    bool features = false;
    for (const Ref<ScriptableRendererFeature>& feature : rendererFeatures()) {
        // Empty slots in the feature list are tolerated and do not count as active.
        features = features || (feature && feature->isActive());
    }
    if (base) {
        // Intermediate targets: a copy reads them, overlays draw over them, features may too.
        m_Intermediate = camera.requiresOpaqueTexture || camera.requiresDepthTexture ||
                         !camera.resolveFinalTarget || features ||
                         !Mathf::Approximately(camera.renderScale, 1.0f);
        if (m_Intermediate) {
            // Colour and depth get separate textures, so the colour one gives up its depth bits.
            // The depth descriptor is copied after scaling, which keeps both the same size.
            RenderTextureDescriptor color = camera.cameraTargetDescriptor;
            color.depthBufferBits = 0;
            // Rounded up and never below one pixel: a width of 1921 at scale 0.5 is 960.5 and
            // becomes 961.
            color.width = std::max(1, Mathf::CeilToInt(color.width * camera.renderScale));
            color.height = std::max(1, Mathf::CeilToInt(color.height * camera.renderScale));
            RenderTextureDescriptor depth = color;
            depth.colorFormat = RenderTextureFormat::Depth;
            depth.depthBufferBits = 24;
            context.GetTemporaryRT(CameraColorTexture().id, color, FilterMode::Bilinear);
            context.GetTemporaryRT(CameraDepthAttachment().id, depth, FilterMode::Point);
        }
    } else {
        // An overlay draws into whatever its base camera left: its targets, when it made some.
        std::vector<int> alive = context.TemporaryNames();
        // Asks the context instead of relying on the flag from an earlier Setup, so the answer
        // follows the targets that exist now.
        m_Intermediate =
            std::find(alive.begin(), alive.end(), CameraColorTexture().id) != alive.end();
    }
    // Colour and depth are switched together; a temporary is never paired with the camera's own
    // target.
    RenderTargetIdentifier color =
        m_Intermediate ? CameraColorTexture().Identifier() : RenderTargetIdentifier::CameraTarget();
    RenderTargetIdentifier depth = m_Intermediate ? CameraDepthAttachment().Identifier()
                                                  : RenderTargetIdentifier::CameraTarget();
    ConfigureCameraTarget(color, depth);

    // The camera's clear, as it asks: an overlay keeps the colour below it.
    context.SetRenderTarget(color, depth);
    // Without a camera object, neither the viewport nor a clear is set.
    if (camera.camera) {
        context.SetViewport(camera.camera->pixelRect());
        CameraClearFlags flags = camera.camera->clearFlags;
        // A skybox camera clears colour too, so the background colour remains where no sky is
        // drawn. An overlay with SolidColor clears only depth.
        bool clearColor =
            base && (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox);
        bool clearDepth = flags != CameraClearFlags::Nothing;
        if (clearColor || clearDepth) {
            context.ClearRenderTarget(clearDepth, clearColor, camera.backgroundColor);
        }
    }
    context.SetupLights(data.cullResults);

    // Feature passes go in first, and the empty ones are removed before the stock passes, which
    // are members and never null, join the queue.
    AddFeaturePasses(data);
    RemoveEmptyPasses();
    // The shadow passes decide for themselves whether there is work; a false result leaves them
    // out of the queue. Passes are queued by address and reused for each camera, so their Setup
    // must run again before each enqueue.
    if (m_MainShadows.Setup(data)) {
        EnqueuePass(&m_MainShadows);
    }
    if (m_AdditionalShadows.Setup(data)) {
        EnqueuePass(&m_AdditionalShadows);
    }
    if (prepass) {
        m_DepthPrepass.Setup(camera.cameraTargetDescriptor, CameraDepthTexture());
        EnqueuePass(&m_DepthPrepass);
    }
    EnqueuePass(&m_Opaques);
    Material* sky = RenderSettings::skybox();
    // Overlays never draw the sky, since it would cover what the base camera left.
    if (base && sky && camera.camera && camera.camera->clearFlags == CameraClearFlags::Skybox) {
        EnqueuePass(&m_Skybox);
    }
    // Skipped after a prepass, which already filled the same texture. An overlay that wants depth
    // gets a copy only if its base made intermediate targets.
    if (camera.requiresDepthTexture && !prepass && m_Intermediate) {
        m_CopyDepth.Setup(depth, CameraDepthTexture());
        EnqueuePass(&m_CopyDepth);
    }
    // Queued ahead of the transparent passes, whose event it shares.
    if (camera.requiresOpaqueTexture && m_Intermediate) {
        m_CopyColor.Setup(color, CameraOpaqueTexture());
        EnqueuePass(&m_CopyColor);
    }
    if (m_TransparentSettings.Setup(data)) {
        EnqueuePass(&m_TransparentSettings);
    }
    EnqueuePass(&m_Transparents);
    EnqueuePass(&m_Callbacks);
    // A camera that does not resolve leaves its image in the targets for the next one in the
    // stack. Capture reads the same colour target as the blit, and the blit is dropped when
    // drawing already went straight to the camera's target.
    if (camera.resolveFinalTarget) {
        if (!camera.captureActions.empty()) {
            m_Capture.Setup(color);
            EnqueuePass(&m_Capture);
        }
        if (!color.IsCameraTarget()) {
            m_FinalBlit.Setup(color);
            EnqueuePass(&m_FinalBlit);
        }
    }
}

void ForwardRenderer::FinishRendering(RenderContext& context, RenderingData& data) {
    // Releasing earlier would take the targets away from overlays still to come. Clearing the flag
    // keeps a second call from releasing them again.
    if (data.cameraData.resolveFinalTarget && m_Intermediate) {
        context.ReleaseTemporaryRT(CameraColorTexture().id);
        context.ReleaseTemporaryRT(CameraDepthAttachment().id);
        m_Intermediate = false;
    }
}

} // namespace Vantor
