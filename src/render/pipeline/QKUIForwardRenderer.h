#pragma once

#include "engine/gfx/Material.h"
#include "engine/pipeline/StockPasses.h"
#include "render/pipeline/QKRendererData.h"

namespace Vantor {

class QKUIForwardRendererRuntimeData;

/// The interface itself: opaque then transparent interface renderers (queues up to 4999), and,
/// where the device can switch sRGB writes, linear colour written as it is with
/// "_LINEAR_TO_SRGB_CONVERSION" so that the interface keeps the look it was designed with.
class QKUIPass final : public ScriptableRenderPass {
public:
    QKUIPass(RenderPassEvent event, int opaqueLayerMask, int transparentLayerMask,
             const StencilState& stencil, int stencilReference);
    void Setup(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth,
               bool linearToSRGB);
    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& descriptor) override;
    void BeforeExecute(RenderContext& context, RenderingData& data) override;
    void Execute(RenderContext& context, RenderingData& data) override;
    void AfterExecute(RenderContext& context, RenderingData& data) override;

    /// The colour space is linear and the device can switch sRGB writes.
    static bool SupportSRGBWriteControl();
    bool linearToSRGB() const noexcept { return m_LinearToSRGB; }

private:
    bool Converts() const { return m_LinearToSRGB && SupportSRGBWriteControl(); }

    RenderTargetIdentifier m_Color;
    RenderTargetIdentifier m_Depth;
    bool m_LinearToSRGB = false;
    DrawingSettings m_Drawing;
    FilteringSettings m_OpaqueFiltering;
    FilteringSettings m_TransparentFiltering;
    RenderStateBlock m_State;
};

/// The last interface layer, queue 5000, over everything else.
class QKUIFinalPass final : public ScriptableRenderPass {
public:
    QKUIFinalPass(RenderPassEvent event, int transparentLayerMask, const StencilState& stencil,
                  int stencilReference);
    void Setup(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& descriptor) override;
    void Execute(RenderContext& context, RenderingData& data) override;

private:
    RenderTargetIdentifier m_Color;
    RenderTargetIdentifier m_Depth;
    DrawingSettings m_Drawing;
    FilteringSettings m_Filtering;
    RenderStateBlock m_State;
};

/// Frees a copy of the scene that the interface asked to keep, once the interface has drawn.
class QKCopyColorReleasePass final : public ScriptableRenderPass {
public:
    explicit QKCopyColorReleasePass(RenderPassEvent event);
    void Setup(RenderTargetHandle destination) { m_Destination = destination; }
    void Execute(RenderContext& context, RenderingData& data) override;
    void OnCameraCleanup(CommandBuffer& commands) override;
    /// The same clean-up for a buffer that may be missing: an `ArgumentError` naming "cmd".
    void OnCameraCleanup(CommandBuffer* commands);
    const RenderTargetHandle& destination() const noexcept { return m_Destination; }

private:
    RenderTargetHandle m_Destination;
};

/// A blurred copy of the interface's background. The renderer builds it but does not queue
/// it; what takes part is the release of its copy.
class QKUIBlurPass final : public ScriptableRenderPass {
public:
    QKUIBlurPass(RenderPassEvent event, Material* sampling, Material* gaussBlur);
    void Execute(RenderContext& context, RenderingData& data) override;
    /// Frees the transparent colour copy, if one was made, and unbinds its global.
    void ReleaseTransparentCopyColor();
    RenderTexture* transparentCopyColor() const noexcept { return m_TransparentCopyColor.Get(); }

private:
    Ref<Material> m_Sampling;
    Ref<Material> m_GaussBlur;
    Ref<RenderTexture> m_TransparentCopyColor;
    int m_TransparentCopyColorId;
};

/// The interface camera's renderer. It draws the interface straight onto the screen or, when
/// composed over the scene, into the scene renderer's scaled colour target, which it then
/// presents with the final blit and frees.
class QKUIForwardRenderer final : public ScriptableRenderer {
public:
    explicit QKUIForwardRenderer(QKUIForwardRendererData& data);

    bool NeedRenderToUICamera = false;
    bool UINeedSceneOpaqueColor = false;
    bool IsSingleCamera = true;

    void Setup(RenderContext& context, RenderingData& data) override;
    void FinishRendering(RenderContext& context, RenderingData& data) override;

    QKUIBlurPass* UIBlurPass() noexcept { return &m_QkUIBlurPass; }
    QKUIForwardRendererRuntimeData* runtimeData() const noexcept {
        return m_QKUIForwardRendererRuntimeData;
    }
    const RenderTargetHandle& activeCameraColorAttachment() const noexcept {
        return m_ActiveCameraColorAttachment;
    }

private:
    QKUIForwardRendererData& m_Data;
    Ref<Material> m_BlitMaterial;
    Ref<Material> m_CopyDepthMaterial;
    Ref<Material> m_SamplingMaterial;
    Ref<Material> m_GuassBlurMaterial;
    QKUIPass m_QkUIPass;
    QKUIBlurPass m_QkUIBlurPass;
    InvokeOnRenderObjectCallbackPass m_OnRenderObjectCallbackPass;
    CapturePass m_CapturePass;
    QKUIFinalPass m_QkUIFinalPass;
    QKCopyColorReleasePass m_QKCopyColorReleasePass;
    FinalBlitPass m_FinalBlitPass;
    RenderTargetHandle m_ActiveCameraColorAttachment;
    RenderTargetHandle m_ActiveCameraDepthAttachment;
    QKUIForwardRendererRuntimeData* m_QKUIForwardRendererRuntimeData = nullptr;
};

} // namespace Vantor
