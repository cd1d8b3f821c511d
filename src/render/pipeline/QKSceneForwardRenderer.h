#pragma once

#include "engine/gfx/Material.h"
#include "engine/pipeline/StockPasses.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/QKScenePasses.h"

namespace Vantor {

class QKCommonForwardRendererRuntimeData;

/// What the two scene renderers share: their materials, the stock passes around the scene's
/// own draw passes, the named targets and how the intermediate targets are made.
class QKSceneRendererBase : public ScriptableRenderer {
public:
    bool SupportsCameraStacking() const override { return true; }

    const RenderTargetHandle& activeCameraColorAttachment() const noexcept {
        return m_ActiveCameraColorAttachment;
    }
    const RenderTargetHandle& activeCameraDepthAttachment() const noexcept {
        return m_ActiveCameraDepthAttachment;
    }
    Material* blitMaterial() const noexcept { return m_BlitMaterial.Get(); }
    Material* copyDepthMaterial() const noexcept { return m_CopyDepthMaterial.Get(); }
    Material* samplingMaterial() const noexcept { return m_SamplingMaterial.Get(); }

    static const RenderTargetHandle& DepthTexture();
    static const RenderTargetHandle& OpaqueColor();
    static const RenderTargetHandle& AfterPostProcessColor();
    static const RenderTargetHandle& ColorGradingLut();

protected:
    QKSceneRendererBase(QKCommonForwardRendererData& data, const char* colorName,
                        const char* depthName);

    /// The frame's decisions that both renderers make alike.
    struct Choices {
        bool mainShadows = false;
        bool prepass = false;
        bool createDepth = false;
        bool createColor = false;
    };
    Choices Decide(const RenderingData& data) const;
    /// What the camera's own clear covers: an overlay keeps the colour below it.
    struct CameraClear {
        bool color = false;
        bool depth = false;
    };
    static CameraClear ClearOf(const CameraData& camera);
    /// Makes the intermediate targets that are not the camera's own, from its target
    /// description.
    void CreateCameraRenderTarget(RenderContext& context, const CameraData& camera,
                                  const std::string& bufferName);
    /// Binds the chosen targets, clears them as the camera asks and lets the features add
    /// their passes.
    void BindAndAddFeatures(RenderContext& context, RenderingData& data);
    /// The depth store of the opaque pass: kept only when a copy or the opaque texture reads it.
    static RenderBufferStoreAction OpaqueDepthStore(bool depthCopy, bool createDepth,
                                                    bool opaqueTexture);
    void ReleaseTargets(RenderContext& context);
    static void ResetBloom();

    QKCommonForwardRendererData& m_Data;
    Ref<Material> m_BlitMaterial;
    Ref<Material> m_CopyDepthMaterial;
    Ref<Material> m_SamplingMaterial;
    RenderTargetHandle m_ActiveCameraColorAttachment;
    RenderTargetHandle m_ActiveCameraDepthAttachment;
    RenderTargetHandle m_ColorTexture;
    RenderTargetHandle m_DepthAttachment;

    MainLightShadowCasterPass m_MainLightShadowCasterPass;
    DepthOnlyPass m_DepthPrepass;
    QKSceneOpaquePass m_QKSceneOpaquePass;
    DrawSkyboxPass m_DrawSkyboxPass;
    CopyTexturePass m_CopyDepthPass;
    CopyTexturePass m_CopyColorPass;
    QKSceneTransparentPass m_QKSceneTransparentPass;
    InvokeOnRenderObjectCallbackPass m_OnRenderObjectCallbackPass;
    CapturePass m_CapturePass;
    FinalBlitPass m_FinalBlitPass;
};

/// The renderer of on-screen scene cameras and their overlays. It draws into a scaled
/// intermediate target ("_CameraScaleColorTexture", "_CameraScaleDepthAttachment") whose size
/// scripts set; with `NeedRenderToUICamera` it leaves that target alive and unpresented for the
/// interface camera, which draws over it, presents it and frees it.
class QKSceneForwardRenderer final : public QKSceneRendererBase {
public:
    explicit QKSceneForwardRenderer(QKSceneForwardRendererData& data);

    bool NeedRenderToUICamera = false;
    static inline int s_SceneCameraRTWidth = -1;
    static inline int s_SceneCameraRTHeight = -1;
    static inline float s_SceneCameraRTScale = 1.0f;

    /// Scales a target description as the scripts set: their size (or its own) times the scale,
    /// rounded up; unchanged when that would leave less than a pixel.
    static void QkConfigCameraRenderTargetSize(RenderTextureDescriptor& descriptor);

    void Setup(RenderContext& context, RenderingData& data) override;
    void FinishRendering(RenderContext& context, RenderingData& data) override;

    /// The runtime data of the camera drawn last; null when it has none of this class.
    QKCommonForwardRendererRuntimeData* runtimeData() const noexcept {
        return m_QKSceneForwardRendererRuntimeData;
    }
    static const RenderTargetHandle& CameraScaleColorTexture();
    static const RenderTargetHandle& CameraScaleDepthAttachment();

private:
    AdditionalLightsShadowCasterPass m_AdditionalLightsShadowCasterPass;
    TransparentSettingsPass m_TransparentSettingsPass;
    QKSceneTransparentsAfterSkyboxDepthPass m_QKSceneTransparentsAfterSkyboxDepthPass;
    QKCommonForwardRendererRuntimeData* m_QKSceneForwardRendererRuntimeData = nullptr;
    /// Where a camera that does not compose draws while an earlier camera's scaled targets
    /// wait for the interface camera.
    RenderTargetHandle m_CameraScaleColorAttachment;
    RenderTargetHandle m_CameraScaleDepthAttachment;
    RenderTargetHandle m_AsideColorTexture;
    RenderTargetHandle m_AsideDepthAttachment;
    /// The scaled targets of this frame are kept for the interface camera.
    bool m_KeptForInterface = false;
};

/// The renderer of cameras that render into a texture: a transparent background, intermediate
/// targets ("_CameraColorTexture", "_CameraDepthAttachment") only where the frame needs them,
/// released after every camera.
class QKRTSceneForwardRenderer final : public QKSceneRendererBase {
public:
    explicit QKRTSceneForwardRenderer(QKRTSceneForwardRendererData& data);

    void Setup(RenderContext& context, RenderingData& data) override;
    void FinishRendering(RenderContext& context, RenderingData& data) override;
    Material* gaussBlurMaterial() const noexcept { return m_GuassBlurMaterial.Get(); }
    /// Whether the camera needs an intermediate colour target of its own.
    static bool RequiresIntermediateColorTexture(const RenderingData& data);

private:
    Ref<Material> m_GuassBlurMaterial;
};

} // namespace Vantor
