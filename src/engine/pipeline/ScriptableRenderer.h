#pragma once

#include <memory>
#include <vector>

#include "engine/pipeline/RenderPass.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class ScriptableRenderer;

/// Adds passes to a renderer's frame: the way content extends the pipeline.
class ScriptableRendererFeature : public Object {
public:
    static void Describe(TypeBuilder<ScriptableRendererFeature>& type);

    bool isActive() const noexcept { return m_Active; }
    void SetActive(bool active) noexcept { m_Active = active; }
    /// Called once when the renderer that holds it is made.
    virtual void Create() {}
    /// Called each camera frame to queue the feature's passes.
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& data) = 0;

private:
    bool m_Active = true;
};

/// The settings of one renderer in a pipeline asset's list; it makes the renderer. A change of
/// settings marks it dirty, so that the pipeline makes the renderer again.
class ScriptableRendererData : public Object {
public:
    static void Describe(TypeBuilder<ScriptableRendererData>& type);

    const std::vector<Ref<ScriptableRendererFeature>>& rendererFeatures() const noexcept {
        return m_Features;
    }
    void SetRendererFeatures(const std::vector<Ref<ScriptableRendererFeature>>& features);
    void SetDirty() noexcept { ++m_Version; }
    uint32_t Version() const noexcept { return m_Version; }
    virtual std::unique_ptr<ScriptableRenderer> Create() = 0;

private:
    std::vector<Ref<ScriptableRendererFeature>> m_Features;
    uint32_t m_Version = 1;
};

/// Draws one camera as a queue of passes. Each frame its `Setup` queues the passes (its own and
/// its features'); `Execute` runs them in stable order of their event, binding each pass's
/// targets and calling its hooks.
class ScriptableRenderer {
public:
    explicit ScriptableRenderer(ScriptableRendererData& data);
    virtual ~ScriptableRenderer() = default;

    /// Queues a pass for this camera frame; a null entry is allowed and dropped.
    void EnqueuePass(ScriptableRenderPass* pass);
    std::vector<ScriptableRenderPass*>& activeRenderPassQueue() noexcept { return m_Queue; }
    const std::vector<Ref<ScriptableRendererFeature>>& rendererFeatures() const;
    /// The targets passes draw into unless they choose their own.
    void ConfigureCameraTarget(const RenderTargetIdentifier& color,
                               const RenderTargetIdentifier& depth);
    const RenderTargetIdentifier& cameraColorTarget() const noexcept { return m_CameraColor; }
    const RenderTargetIdentifier& cameraDepthTarget() const noexcept { return m_CameraDepth; }
    virtual bool SupportsCameraStacking() const { return false; }

    /// Queues this camera's passes.
    virtual void Setup(RenderContext& context, RenderingData& data) = 0;
    /// Runs the queue and clears it.
    void Execute(RenderContext& context, RenderingData& data);
    /// Called after the last pass of a camera.
    virtual void FinishRendering(RenderContext& context, RenderingData& data);

protected:
    /// Lets every active feature queue its passes.
    void AddFeaturePasses(RenderingData& data);
    /// Drops empty entries from the end of the queue.
    void RemoveEmptyPasses();

private:
    ScriptableRendererData& m_Data;
    std::vector<ScriptableRenderPass*> m_Queue;
    /// The hooks' command buffer, reused so that a steady frame makes none.
    CommandBuffer m_Commands;
    RenderTargetIdentifier m_CameraColor;
    RenderTargetIdentifier m_CameraDepth;
};

} // namespace Vantor
