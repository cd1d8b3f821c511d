/*
 * Holds the target and clear settings that a pass hands to its renderer, gives the optional hooks
 * empty bodies so that a pass overrides only those it needs, and turns a pass's filter values into
 * a draw call on the context.
 */
#include "engine/pipeline/RenderPass.h"

#include "engine/gfx/Shader.h"

namespace Vantor {

// Equal names give equal ids, so two passes can share a target by name alone.
RenderTargetHandle::RenderTargetHandle(std::string_view name) : id(Shader::PropertyToID(name)) {}

void ScriptableRenderPass::ConfigureTarget(const RenderTargetIdentifier& color,
                                           const RenderTargetIdentifier& depth) {
    m_Color = color;
    m_Depth = depth;
    // Nothing resets this flag, so a pass configured once keeps its own targets in later frames.
    m_Override = true;
}

void ScriptableRenderPass::ConfigureClear(bool clearDepth, bool clearColor, Color color) {
    m_ClearDepth = clearDepth;
    m_ClearColor = clearColor;
    m_ClearColorValue = color;
}

void ScriptableRenderPass::OnCameraSetup(CommandBuffer&, RenderingData&) {}
void ScriptableRenderPass::Configure(CommandBuffer&, const RenderTextureDescriptor&) {}
void ScriptableRenderPass::BeforeExecute(RenderContext&, RenderingData&) {}
void ScriptableRenderPass::AfterExecute(RenderContext&, RenderingData&) {}
void ScriptableRenderPass::OnCameraCleanup(CommandBuffer&) {}

void ScriptableRenderPass::DrawRenderers(RenderContext& context, RenderingData& data,
                                         const std::vector<std::string>& tags,
                                         RenderQueueRange range, int layerMask,
                                         SortingCriteria sorting, const RenderStateBlock* state) {
    // Uses the culling results of the current camera, so Cull must have run first.
    DrawingSettings drawing;
    drawing.shaderPassNames = tags;
    drawing.sortingCriteria = sorting;
    FilteringSettings filtering;
    filtering.renderQueueRange = range;
    filtering.layerMask = layerMask;
    context.DrawRenderers(data.cullResults, drawing, filtering, state);
}

} // namespace Vantor
