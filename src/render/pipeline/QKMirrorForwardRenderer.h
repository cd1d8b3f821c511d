#pragma once

#include "engine/gfx/Material.h"
#include "engine/pipeline/StockPasses.h"
#include "render/pipeline/QKGuassBlur.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/QKScenePasses.h"

namespace Vantor {

class QKMirrorForwardRendererRuntimeData;

/// One family of the scene as a mirror sees it: its queue range, layer mask and pass tags, into
/// the mirror camera's own target.
class QKMirrorScenePass final : public QKSceneOpaquePassBase {
public:
    QKMirrorScenePass(std::string profilingName, RenderPassEvent event, RenderQueueRange range,
                      int layerMask, const StencilState& stencil, int stencilReference,
                      std::vector<std::string> tags, bool opaque);
    bool isOpaque() const noexcept { return m_IsOpaque; }

protected:
    void DrawInScope(RenderContext& context, RenderingData& data) override;

private:
    bool m_IsOpaque;
};

/// The renderer of a mirror's hidden camera: the chosen layers' opaque objects, the sky and the
/// transparent objects straight into the camera's texture, softened by a blur when the mirror
/// asks for one.
class QKMirrorForwardRenderer final : public ScriptableRenderer {
public:
    explicit QKMirrorForwardRenderer(QKMirrorForwardRendererData& data);

    /// The tags a mirror pass draws: the mirror's own passes, or the scene's with its fur shells.
    static std::vector<std::string> MirrorTags(bool useMirrorShaderPass);

    bool SupportsCameraStacking() const override { return true; }
    void Setup(RenderContext& context, RenderingData& data) override;

    QKMirrorScenePass& opaquePass() noexcept { return m_RenderOpaqueForwardPass; }
    QKMirrorScenePass& transparentPass() noexcept { return m_RenderTransparentForwardPass; }
    QKMirrorForwardRendererRuntimeData* runtimeData() const noexcept { return m_MirrorRuntimeData; }

private:
    Ref<Material> m_BlitMaterial;
    Ref<Material> m_SamplingMaterial;
    Ref<Material> m_GuassBlurMaterial;
    QKMirrorScenePass m_RenderOpaqueForwardPass;
    DrawSkyboxPass m_DrawSkyboxPass;
    QKMirrorScenePass m_RenderTransparentForwardPass;
    QKGuassBlurPass m_GuassBlurPass;
    QKMirrorForwardRendererRuntimeData* m_MirrorRuntimeData = nullptr;
};

} // namespace Vantor
