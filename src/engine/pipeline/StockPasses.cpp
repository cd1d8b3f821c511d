/*
 * Implements the passes that a renderer queues to draw one camera, from the shadow map and depth
 * prepass through object draws, sky and texture copies to the capture and the last blit. Every
 * constructor sets the event by which the renderer sorts its queue. Where a pass has a Setup, it
 * belongs before Execute: some only answer whether the pass is needed, the others store the
 * source, target or size that later hooks read. Passes hand results on through render textures and
 * global shader values, so their order matters.
 */
#include "engine/pipeline/StockPasses.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// One event for the whole program, shared by every instance of the pass, so a handler hears from
// each camera that runs one.
Event<void(Camera*)> InvokeOnRenderObjectCallbackPass::onRenderObject;

namespace {

// The id is looked up on the first call and kept, so drawing does not repeat the lookup by name
// and nothing runs during static initialisation.
int DrawObjectPassDataId() {
    static const int id = Shader::PropertyToID("_DrawObjectPassData");
    return id;
}

} // namespace

MainLightShadowCasterPass::MainLightShadowCasterPass(RenderPassEvent event)
    : ScriptableRenderPass("Render Main Shadowmap") {
    // Passes with equal events run in the order they were queued, because the renderer's sort is
    // stable.
    renderPassEvent = event;
}

// The index test must come before the lookup: a negative index means no main light, and cast to
// size_t it would point far outside visibleLights. Index 0 is a valid light.
bool MainLightShadowCasterPass::Setup(const RenderingData& data) const {
    if (!data.shadowData.supportsMainLightShadows || !data.cameraData.renderShadows ||
        data.lightData.mainLightIndex < 0 || data.cameraData.maxShadowDistance <= 0.0f) {
        return false;
    }
    const VisibleLight& main =
        data.cullResults.visibleLights[static_cast<size_t>(data.lightData.mainLightIndex)];
    // A strength of 0 would darken nothing, so the map is not worth drawing.
    return main.light->shadows != LightShadows::None && main.light->shadowStrength > 0.0f;
}

// Takes mainLightIndex as it is, without checking it again, so the pass should be queued only when
// Setup returned true for the same frame data.
void MainLightShadowCasterPass::Execute(RenderContext& context, RenderingData& data) {
    ShadowDrawingSettings settings;
    settings.lightIndex = data.lightData.mainLightIndex;
    settings.maxDistance = data.cameraData.maxShadowDistance;
    settings.resolution = data.shadowData.mainLightShadowmapResolution;
    context.DrawMainLightShadows(data.cullResults, settings);
}

AdditionalLightsShadowCasterPass::AdditionalLightsShadowCasterPass(RenderPassEvent event)
    : ScriptableRenderPass("Render Additional Shadows") {
    renderPassEvent = event;
}

bool AdditionalLightsShadowCasterPass::Setup(const RenderingData&) const {
    return false; // Point and spot shadows are not drawn on this device.
}

// Does nothing even if a renderer queues the pass without asking Setup.
void AdditionalLightsShadowCasterPass::Execute(RenderContext&, RenderingData&) {}

// The fourth component of drawObjectPassData tells shaders the kind of draw: 1 for opaque, 0 for
// transparent. It is computed from the parameter and not from m_Opaque, because it is declared
// first and so is initialised before that member.
DrawObjectsPass::DrawObjectsPass(std::string profilingName, std::vector<std::string> tags,
                                 bool opaque, RenderPassEvent event, RenderQueueRange range,
                                 int layerMask, const StencilState& stencil, int stencilReference)
    : ScriptableRenderPass(std::move(profilingName))
    , drawObjectPassData(0.0f, 0.0f, 0.0f, opaque ? 1.0f : 0.0f)
    , m_Tags(std::move(tags))
    , m_Opaque(opaque)
    , m_Range(range)
    , m_LayerMask(layerMask) {
    renderPassEvent = event;
    // With a disabled stencil the block stays unused and stencilReference is ignored. The mask
    // names the stencil alone, so the override covers no other render state.
    if (stencil.enabled) {
        m_State.mask = static_cast<int>(RenderStateMask::Stencil);
        m_State.stencilState = stencil;
        m_State.stencilReference = stencilReference;
        m_HasState = true;
    }
}

void DrawObjectsPass::Execute(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    // Set before the draws that read it. The field is public and read on each run, so a change
    // made between frames takes effect on the next Execute.
    Shader::SetGlobalVector(DrawObjectPassDataId(), drawObjectPassData);
    DrawRenderers(context, data, m_Tags, m_Range, m_LayerMask,
                  m_Opaque ? SortingCriteria::CommonOpaque : SortingCriteria::CommonTransparent,
                  m_HasState ? &m_State : nullptr);
    context.EndSample(name());
}

DepthOnlyPass::DepthOnlyPass(RenderPassEvent event, RenderQueueRange range, int layerMask)
    : ScriptableRenderPass("Depth Prepass")
    , m_Range(range)
    , m_LayerMask(layerMask) {
    renderPassEvent = event;
}

// Keeps the size of the given descriptor but turns it into a single-sample depth format. Call it
// before the pass is configured, since Configure allocates from the stored copy and not from the
// descriptor it is passed.
void DepthOnlyPass::Setup(const RenderTextureDescriptor& descriptor, RenderTargetHandle target) {
    m_Descriptor = descriptor;
    m_Descriptor.colorFormat = RenderTextureFormat::Depth;
    m_Descriptor.depthBufferBits = 24;
    m_Descriptor.msaaSamples = 1;
    m_Target = target;
}

void DepthOnlyPass::Configure(CommandBuffer& commands, const RenderTextureDescriptor&) {
    commands.GetTemporaryRT(m_Target.id, m_Descriptor, FilterMode::Point);
    // The depth texture stands in for both targets, as this pass writes no colour of its own.
    ConfigureTarget(m_Target.Identifier(), m_Target.Identifier());
    ConfigureClear(true, false);
}

void DepthOnlyPass::Execute(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    DrawRenderers(context, data, {"DepthOnly"}, m_Range, m_LayerMask,
                  SortingCriteria::CommonOpaque);
    context.EndSample(name());
}

// The texture is released here and not after Execute, so that later passes of the camera can still
// read it. The camera's own target is not a temporary and is left alone.
void DepthOnlyPass::OnCameraCleanup(CommandBuffer& commands) {
    if (!m_Target.IsCameraTarget()) {
        commands.ReleaseTemporaryRT(m_Target.id);
    }
}

DrawSkyboxPass::DrawSkyboxPass(RenderPassEvent event) : ScriptableRenderPass("Draw Skybox") {
    renderPassEvent = event;
}

void DrawSkyboxPass::Execute(RenderContext& context, RenderingData& data) {
    if (Camera* camera = data.cameraData.camera) {
        context.DrawSkybox(*camera);
    }
}

CopyTexturePass::CopyTexturePass(std::string profilingName, RenderPassEvent event,
                                 Material* material, bool depth)
    : ScriptableRenderPass(std::move(profilingName))
    , m_Material(material)
    , m_Depth(depth) {
    renderPassEvent = event;
}

void CopyTexturePass::Setup(const RenderTargetIdentifier& source, RenderTargetHandle destination,
                            int downsampling) {
    m_Source = source;
    m_Destination = destination;
    // Anything but 2 or 4 becomes 1, so 3, 0 and negative values all give a full-size copy, and
    // Execute can divide by the result without meeting zero.
    m_Downsampling = downsampling == 2 || downsampling == 4 ? downsampling : 1;
}

void CopyTexturePass::Execute(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    RenderTextureDescriptor descriptor = data.cameraData.cameraTargetDescriptor;
    descriptor.msaaSamples = 1;
    // Integer division can reach 0 on tiny targets, so each side is held at 1 or more. At a
    // downsampling of 4, 1920x1080 gives 480x270, while a width of 3 gives 0 and is raised to 1.
    descriptor.width = std::max(1, descriptor.width / m_Downsampling);
    descriptor.height = std::max(1, descriptor.height / m_Downsampling);
    if (m_Depth) {
        descriptor.colorFormat = RenderTextureFormat::Depth;
        descriptor.depthBufferBits = 24;
    } else {
        // A colour copy needs no depth buffer beside it.
        descriptor.depthBufferBits = 0;
    }
    context.GetTemporaryRT(m_Destination.id, descriptor, FilterMode::Bilinear);
    if (m_Depth) {
        // The depth is read from the source's depth texture and written as depth.
        RenderTexture* source = context.ResolveTexture(m_Source);
        static const int attachment = Shader::PropertyToID("_CameraDepthAttachment");
        // The global must be bound before the blit, whose material reads the depth through it.
        Shader::SetGlobalTexture(attachment, source);
        context.Blit(m_Source, m_Destination.Identifier(), m_Material.Get(), 0);
    } else {
        // Without a material there is no material pass to choose, so the index is -1 and not 0.
        context.Blit(m_Source, m_Destination.Identifier(), m_Material.Get(), m_Material ? 0 : -1);
    }
    context.EndSample(name());
}

void CopyTexturePass::OnCameraCleanup(CommandBuffer& commands) {
    (void)commands; // The copy is read by later cameras of the frame; the frame releases it.
}

TransparentSettingsPass::TransparentSettingsPass(RenderPassEvent event, bool shadowReceive)
    : ScriptableRenderPass("Transparent Settings")
    , m_ShadowReceive(shadowReceive) {
    renderPassEvent = event;
}

bool TransparentSettingsPass::Setup(const RenderingData&) const {
    return !m_ShadowReceive; // Only a change from the default needs the pass.
}

// The keyword is a negative one: enabling it turns shadow receiving off. It is global shader
// state, so it outlasts this pass until something changes it.
void TransparentSettingsPass::Execute(RenderContext&, RenderingData&) {
    if (m_ShadowReceive) {
        Shader::DisableKeyword("_TRANSPARENT_RECEIVE_SHADOWS_OFF");
    } else {
        Shader::EnableKeyword("_TRANSPARENT_RECEIVE_SHADOWS_OFF");
    }
}

InvokeOnRenderObjectCallbackPass::InvokeOnRenderObjectCallbackPass(RenderPassEvent event)
    : ScriptableRenderPass("Render Object Callbacks") {
    renderPassEvent = event;
}

void InvokeOnRenderObjectCallbackPass::Execute(RenderContext&, RenderingData& data) {
    Camera* camera = data.cameraData.camera;
    // Raised before the camera is checked, so handlers must accept null. The message below is sent
    // only when there is a camera with a game object.
    onRenderObject(camera);
    if (camera && camera->gameObject()) {
        camera->gameObject()->SendMessage("OnRenderObject");
    }
}

CapturePass::CapturePass(RenderPassEvent event) : ScriptableRenderPass("Capture") {
    renderPassEvent = event;
}

void CapturePass::Execute(RenderContext& context, RenderingData& data) {
    // Resolved once, so all actions get the same texture, in list order. Setup must have stored
    // the source first.
    RenderTexture* source = context.ResolveTexture(m_Source);
    for (const auto& action : data.cameraData.captureActions) {
        action(source);
    }
}

FinalBlitPass::FinalBlitPass(RenderPassEvent event, Material* blitMaterial)
    : ScriptableRenderPass("Final Blit")
    , m_Material(blitMaterial) {
    renderPassEvent = event;
}

void FinalBlitPass::Execute(RenderContext& context, RenderingData& data) {
    context.Blit(m_Source, RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget),
                 m_Material.Get(), 0);
    // Leaves the viewport at the camera's own rectangle for whatever draws next.
    if (Camera* camera = data.cameraData.camera) {
        context.SetViewport(camera->pixelRect());
    }
}

} // namespace Vantor
