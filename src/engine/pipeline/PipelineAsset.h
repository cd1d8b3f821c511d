#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/RenderPipeline.h"
#include "engine/pipeline/ScriptableRenderer.h"

namespace Vantor {

/// The extensible pipeline's settings: an indexed list of renderers (cameras choose one by
/// index), what every camera may ask for, and the quality of shadows. Installing it with
/// `GraphicsSettings::SetRenderPipelineAsset` makes frames draw through it.
class PipelineAsset final : public RenderPipelineAsset {
public:
    static void Describe(TypeBuilder<PipelineAsset>& type);

    const std::vector<Ref<ScriptableRendererData>>& rendererDataList() const noexcept {
        return m_Renderers;
    }
    void SetRendererDataList(const std::vector<Ref<ScriptableRendererData>>& list);
    int defaultRendererIndex = 0;
    bool supportsCameraDepthTexture = false;
    bool supportsCameraOpaqueTexture = false;
    /// 1, 2 or 4: the opaque copy's size divisor.
    int opaqueDownsampling = 1;
    bool supportsHDR = false;
    int msaaSampleCount = 1;
    float renderScale = 1.0f;
    bool supportsMainLightShadows = true;
    bool supportsAdditionalLightShadows = false;
    float shadowDistance = 50.0f;
    int mainLightShadowmapResolution = 2048;
    int maxAdditionalLightsCount = 8;

    /// The renderer of an index of the list (made, or made again after its data changed); the
    /// default one for an index that is not in the list; null without renderers.
    ScriptableRenderer* GetRenderer(int index);

    std::unique_ptr<RenderPipeline> CreatePipeline() override;
    /// The installed pipeline asset of this kind, or null.
    static PipelineAsset* current();

private:
    struct Made {
        std::unique_ptr<ScriptableRenderer> renderer;
        uint32_t version = 0;
        ScriptableRendererData* data = nullptr;
    };
    std::vector<Ref<ScriptableRendererData>> m_Renderers;
    std::vector<Made> m_Made;
};

/// Draws base cameras and the overlays stacked on them through the asset's renderers.
class ScriptablePipeline final : public RenderPipeline {
public:
    using CaptureAction = std::function<void(RenderTexture*)>;

    explicit ScriptablePipeline(PipelineAsset& asset) : m_Asset(asset) {}
    void Render(RenderContext& context, std::span<Camera* const> cameras) override;

    /// Hands a camera's final colour to `action` each time the camera is drawn, until removed;
    /// the returned id removes it.
    static int AddCaptureAction(Camera& camera, CaptureAction action);
    static void RemoveCaptureAction(int id);

private:
    void RenderCamera(RenderContext& context, Camera& camera, CameraRenderType type,
                      bool lastOfStack, const CameraData* baseData);

    PipelineAsset& m_Asset;
    RenderingData m_Rendering;
    int m_Depth = 0;
};

/// Describes the pipeline library's types to the registry.
void RegisterPipelineTypes();

} // namespace Vantor
