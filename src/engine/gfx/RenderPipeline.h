#pragma once

#include <memory>
#include <span>

#include "engine/reflect/Event.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class Camera;
class RenderContext;

/// Draws the cameras of a frame through a render context. The engine's own forward pipeline is
/// used unless a pipeline asset is installed.
class RenderPipeline {
public:
    virtual ~RenderPipeline() = default;
    virtual void Render(RenderContext& context, std::span<Camera* const> cameras) = 0;
};

/// An asset that makes a render pipeline; the extensible pipeline's assets derive from it.
class RenderPipelineAsset : public Object {
public:
    static void Describe(TypeBuilder<RenderPipelineAsset>& type);
    /// Makes the pipeline; called again after `MarkDirty`.
    virtual std::unique_ptr<RenderPipeline> CreatePipeline() = 0;
    /// Asks for the pipeline to be made again before the next frame.
    void MarkDirty() noexcept { ++m_Version; }
    uint32_t Version() const noexcept { return m_Version; }

private:
    uint32_t m_Version = 0;
};

/// The engine's forward pipeline: each camera in depth order clears as it asks, draws the main
/// light's shadows, the opaque renderers front to back, the sky, then the transparent ones back
/// to front.
class ForwardPipeline final : public RenderPipeline {
public:
    void Render(RenderContext& context, std::span<Camera* const> cameras) override;
    static void RenderCamera(RenderContext& context, Camera& camera);
};

/// Settings that choose the pipeline.
class GraphicsSettings {
public:
    static RenderPipelineAsset* renderPipelineAsset();
    static void SetRenderPipelineAsset(RenderPipelineAsset* asset);
    /// The asset frames draw with: the quality level's when it has one, else this one.
    static RenderPipelineAsset* currentRenderPipeline();
};

/// Runs the pipeline over a frame's cameras, or one camera on demand.
class RenderPipelineManager {
public:
    /// Draws every enabled camera in depth order, then presents.
    static void RenderFrame();
    /// Draws one camera now (`Camera.Render`), in or out of a frame.
    static void RenderCamera(Camera& camera);
    /// The pipeline in use, made from the asset when it changed.
    static RenderPipeline& currentPipeline();
    /// The frame's render context: its named temporaries and profiling scopes.
    static RenderContext& context();

    static Event<void()> beginFrameRendering;
    static Event<void()> endFrameRendering;
    static Event<void(Camera*)> beginCameraRendering;
    static Event<void(Camera*)> endCameraRendering;
};

} // namespace Vantor
