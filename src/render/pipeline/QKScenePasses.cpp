/*
 * Draws the scene's opaque and transparent objects, plus a separate depth pass for some
 * transparents. The constructors fix which objects and shader passes take part, Setup stores the
 * frame's targets, and Configure passes them on, so Setup has to come first. Execute wraps the
 * virtual DrawInScope in a profiling scope; the overrides set shader globals and then call Draw,
 * which issues the renderer draw from the shared settings. The depth pass stands apart from that
 * base class and has no targets of its own.
 */
#include "render/pipeline/QKScenePasses.h"

#include "engine/gfx/Shader.h"

namespace Vantor {

namespace {

// A disabled stencil leaves the block as constructed; Draw later decides by the mask whether the
// block is handed over at all.
RenderStateBlock StencilBlock(const StencilState& stencil, int reference) {
    RenderStateBlock block;
    if (stencil.enabled) {
        block.mask = static_cast<int>(RenderStateMask::Stencil);
        block.stencilState = stencil;
        block.stencilReference = reference;
    }
    return block;
}

int FullscreenProjMatId() {
    // The function-local static resolves the property name on the first call, and later calls
    // reuse the id.
    static const int id = Shader::PropertyToID("_FullscreenProjMat");
    return id;
}

} // namespace

int QKSceneOpaquePassBase::DrawObjectPassDataId() {
    static const int id = Shader::PropertyToID("_DrawObjectPassData");
    return id;
}

QKSceneOpaquePassBase::QKSceneOpaquePassBase(std::string profilingName, RenderPassEvent event,
                                             RenderQueueRange range, int layerMask,
                                             const StencilState& stencil, int stencilReference,
                                             std::vector<std::string> tags)
    : ScriptableRenderPass(std::move(profilingName))
    , m_RenderStateBlock(StencilBlock(stencil, stencilReference))
    , m_ShaderTagIdList(std::move(tags)) {
    renderPassEvent = event;
    m_FilteringSettings.renderQueueRange = range;
    m_FilteringSettings.layerMask = layerMask;
}

void QKSceneOpaquePassBase::Setup(const RenderTargetIdentifier& color,
                                  const RenderTargetIdentifier& depth,
                                  RenderBufferStoreAction depthStore) {
    m_ColorTarget = color;
    m_DepthTarget = depth;
    depthStoreAction = depthStore;
}

void QKSceneOpaquePassBase::Configure(CommandBuffer&, const RenderTextureDescriptor&) {
    ConfigureTarget(m_ColorTarget, m_DepthTarget);
}

void QKSceneOpaquePassBase::Execute(RenderContext& context, RenderingData& data) {
    ExecuteCmdBase(context, data);
}

void QKSceneOpaquePassBase::ExecuteCmdBase(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    DrawInScope(context, data);
    context.EndSample(name());
}

// Draws nothing, so a pass that does not override this opens and closes an empty profiling scope.
void QKSceneOpaquePassBase::DrawInScope(RenderContext&, RenderingData&) {}

void QKSceneOpaquePassBase::Draw(RenderContext& context, RenderingData& data,
                                 const std::vector<std::string>& tags, SortingCriteria sorting) {
    // Copies the tag list only when it differs. The opaque pass passes the same list every frame
    // and so copies once, while the transparent pass alternates between two lists and copies on
    // both of its draws.
    if (m_Drawing.shaderPassNames != tags) {
        m_Drawing.shaderPassNames = tags;
    }
    m_Drawing.sortingCriteria = sorting;
    // A null block leaves the renderers with the state of their own materials; a block is passed
    // only when its mask overrides something.
    bool state = m_RenderStateBlock.mask != static_cast<int>(RenderStateMask::Nothing);
    context.DrawRenderers(data.cullResults, m_Drawing, m_FilteringSettings,
                          state ? &m_RenderStateBlock : nullptr);
}

QKSceneOpaquePass::QKSceneOpaquePass(RenderPassEvent event, int layerMask,
                                     const StencilState& stencil, int stencilReference)
    : QKSceneOpaquePassBase(
          "Qk Render Scene Opaque", event, RenderQueueRange::opaque(), layerMask, stencil,
          stencilReference,
          {"UniversalForward", "LightweightForward", "SRPDefaultUnlit", "LightweightForwardAdd"}) {}

void QKSceneOpaquePass::ExecuteAll(RenderContext& context, RenderingData& data) {
    ExecuteCmdBase(context, data);
}

void QKSceneOpaquePass::DrawInScope(RenderContext& context, RenderingData& data) {
    // The last component is 1 here and 0 in the transparent pass. It is a global, so it has to be
    // set before the draw and stays in force until another pass writes it.
    Shader::SetGlobalVector(DrawObjectPassDataId(), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    // Full-screen draws of the opaque shaders go into a texture, whose rows are not flipped.
    Shader::SetGlobalMatrix(FullscreenProjMatId(), Matrix4x4::identity);
    Draw(context, data, m_ShaderTagIdList, SortingCriteria::CommonOpaque);
}

QKSceneTransparentPass::QKSceneTransparentPass(int layerMask, const StencilState& stencil,
                                               int stencilReference)
    : QKSceneOpaquePassBase("Qk Render Scene Transparent",
                            RenderPassEvent::BeforeRenderingTransparents,
                            RenderQueueRange::transparent(), layerMask, stencil, stencilReference,
                            {"SRPOutline", "UniversalForward", "LightweightForward",
                             "SRPDefaultUnlit", "LightweightForwardAdd"}) {
    // The bound is inclusive, which gives 13 tags.
    for (int n = 0; n <= 12; ++n) {
        m_FurTags.push_back("FurPass" + std::to_string(n));
    }
}

void QKSceneTransparentPass::DrawInScope(RenderContext& context, RenderingData& data) {
    Shader::SetGlobalVector(DrawObjectPassDataId(), Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    // Sorting applies within one draw call, so the fur passes of all objects are drawn before the
    // main pass of any of them.
    Draw(context, data, m_FurTags, SortingCriteria::CommonTransparent);
    Draw(context, data, m_ShaderTagIdList, SortingCriteria::CommonTransparent);
}

QKSceneTransparentsAfterSkyboxDepthPass::QKSceneTransparentsAfterSkyboxDepthPass(
    RenderPassEvent event, int layerMask)
    : ScriptableRenderPass("QK Depth Prepass") {
    renderPassEvent = event;
    m_Drawing.shaderPassNames = {"UniversalTransparentDepth"};
    m_Drawing.sortingCriteria = SortingCriteria::CommonTransparent;
    m_Drawing.noPerObjectData = true;
    // Takes in queues 2500 to 3100, so transparents queued above 3100 write no depth here.
    m_Filtering.renderQueueRange = {2500, 3100};
    m_Filtering.layerMask = layerMask;
}

// Passes no state block, so unlike the scene's colour passes this one applies no stencil override.
void QKSceneTransparentsAfterSkyboxDepthPass::Execute(RenderContext& context, RenderingData& data) {
    context.BeginSample(name());
    context.DrawRenderers(data.cullResults, m_Drawing, m_Filtering);
    context.EndSample(name());
}

} // namespace Vantor
