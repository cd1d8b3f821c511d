#pragma once

#include "engine/gfx/RenderState.h"
#include "engine/pipeline/RenderPass.h"

namespace Vantor {

/// What the scene's draw passes share: their targets, queue range, layer mask, stencil
/// override, the pass tags they draw and a named profiling scope. Shaders learn which family is
/// drawing from the global "_DrawObjectPassData".
class QKSceneOpaquePassBase : public ScriptableRenderPass {
public:
    QKSceneOpaquePassBase(std::string profilingName, RenderPassEvent event, RenderQueueRange range,
                          int layerMask, const StencilState& stencil, int stencilReference,
                          std::vector<std::string> tags);

    /// The targets the pass draws into, and whether their depth is kept afterwards.
    void Setup(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth,
               RenderBufferStoreAction depthStore);
    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& descriptor) override;
    void Execute(RenderContext& context, RenderingData& data) override;

    const RenderTargetIdentifier& colorTarget() const noexcept { return m_ColorTarget; }
    const RenderTargetIdentifier& depthTarget() const noexcept { return m_DepthTarget; }
    const RenderQueueRange& queueRange() const noexcept {
        return m_FilteringSettings.renderQueueRange;
    }
    const RenderStateBlock& renderStateBlock() const noexcept { return m_RenderStateBlock; }
    const std::vector<std::string>& shaderTags() const noexcept { return m_ShaderTagIdList; }
    static int DrawObjectPassDataId();

protected:
    /// The pass's draws inside its profiling scope.
    void ExecuteCmdBase(RenderContext& context, RenderingData& data);
    virtual void DrawInScope(RenderContext& context, RenderingData& data);
    void Draw(RenderContext& context, RenderingData& data, const std::vector<std::string>& tags,
              SortingCriteria sorting);

    RenderTargetIdentifier m_ColorTarget;
    RenderTargetIdentifier m_DepthTarget;
    FilteringSettings m_FilteringSettings;
    RenderStateBlock m_RenderStateBlock;
    std::vector<std::string> m_ShaderTagIdList;
    DrawingSettings m_Drawing;
};

/// The scene's opaque objects, with the camera's opaque order.
class QKSceneOpaquePass final : public QKSceneOpaquePassBase {
public:
    QKSceneOpaquePass(RenderPassEvent event, int layerMask, const StencilState& stencil,
                      int stencilReference);
    /// Runs the opaque draw.
    void ExecuteAll(RenderContext& context, RenderingData& data);
    void Execute(RenderContext& context, RenderingData& data) override {
        ExecuteAll(context, data);
    }

protected:
    void DrawInScope(RenderContext& context, RenderingData& data) override;
};

/// The scene's transparent objects, back to front; fur shells ("FurPass0" to "FurPass12")
/// before the main passes.
class QKSceneTransparentPass final : public QKSceneOpaquePassBase {
public:
    QKSceneTransparentPass(int layerMask, const StencilState& stencil, int stencilReference);
    void Setup(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth) {
        QKSceneOpaquePassBase::Setup(color, depth, RenderBufferStoreAction::DontCare);
    }
    const std::vector<std::string>& furTags() const noexcept { return m_FurTags; }

protected:
    void DrawInScope(RenderContext& context, RenderingData& data) override;

private:
    std::vector<std::string> m_FurTags;
};

/// The depth of transparent objects that ask for it, into whatever targets are bound.
class QKSceneTransparentsAfterSkyboxDepthPass final : public ScriptableRenderPass {
public:
    QKSceneTransparentsAfterSkyboxDepthPass(RenderPassEvent event, int layerMask);
    void Execute(RenderContext& context, RenderingData& data) override;

private:
    DrawingSettings m_Drawing;
    FilteringSettings m_Filtering;
};

} // namespace Vantor
