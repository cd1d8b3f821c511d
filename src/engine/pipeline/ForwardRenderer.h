#pragma once

#include "engine/gfx/RenderState.h"
#include "engine/pipeline/ScriptableRenderer.h"
#include "engine/pipeline/StockPasses.h"

namespace Vantor {

class Shader;

/// The settings of the stock forward renderer: layer masks, a stencil override, whether
/// transparent surfaces receive shadows, and the shaders of its copies.
class ForwardRendererData final : public ScriptableRendererData {
public:
    static void Describe(TypeBuilder<ForwardRendererData>& type);

    int opaqueLayerMask() const noexcept { return m_OpaqueLayerMask; }
    void SetOpaqueLayerMask(int mask);
    int transparentLayerMask() const noexcept { return m_TransparentLayerMask; }
    void SetTransparentLayerMask(int mask);
    const StencilState& defaultStencilState() const noexcept { return m_DefaultStencilState; }
    void SetDefaultStencilState(const StencilState& state);
    int stencilReference() const noexcept { return m_StencilReference; }
    void SetStencilReference(int reference);
    bool shadowTransparentReceive() const noexcept { return m_ShadowTransparentReceive; }
    void SetShadowTransparentReceive(bool receive);
    Shader* blitShader = nullptr;
    Shader* copyDepthShader = nullptr;

    std::unique_ptr<ScriptableRenderer> Create() override;

private:
    int m_OpaqueLayerMask = -1;
    int m_TransparentLayerMask = -1;
    StencilState m_DefaultStencilState;
    int m_StencilReference = 0;
    bool m_ShadowTransparentReceive = true;
};

/// The stock renderer: shadows, an optional depth prepass, opaques, sky, depth and colour
/// copies, transparents, render-object callbacks, capture and a final blit, around whatever its
/// features add. It draws through intermediate targets when a copy, a stack or a feature needs
/// them, and straight into the camera's target otherwise.
class ForwardRenderer final : public ScriptableRenderer {
public:
    explicit ForwardRenderer(ForwardRendererData& data);
    bool SupportsCameraStacking() const override { return true; }
    void Setup(RenderContext& context, RenderingData& data) override;
    void FinishRendering(RenderContext& context, RenderingData& data) override;

    static const RenderTargetHandle& CameraColorTexture();
    static const RenderTargetHandle& CameraDepthAttachment();
    static const RenderTargetHandle& CameraDepthTexture();
    static const RenderTargetHandle& CameraOpaqueTexture();

private:
    ForwardRendererData& m_Data;
    Ref<Material> m_BlitMaterial;
    Ref<Material> m_CopyDepthMaterial;
    MainLightShadowCasterPass m_MainShadows;
    AdditionalLightsShadowCasterPass m_AdditionalShadows;
    DepthOnlyPass m_DepthPrepass;
    DrawObjectsPass m_Opaques;
    DrawSkyboxPass m_Skybox;
    CopyTexturePass m_CopyDepth;
    CopyTexturePass m_CopyColor;
    TransparentSettingsPass m_TransparentSettings;
    DrawObjectsPass m_Transparents;
    InvokeOnRenderObjectCallbackPass m_Callbacks;
    CapturePass m_Capture;
    FinalBlitPass m_FinalBlit;
    bool m_Intermediate = false;
};

} // namespace Vantor
