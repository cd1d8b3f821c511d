#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/RenderContext.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RenderTypes.h"

namespace Vantor {

class Camera;
class CameraPipelineData;
class ScriptableRenderer;

/// When a pass runs in a camera's frame. Passes run in rising event order, and passes of the
/// same event in the order they were queued. The values are fixed: content and passes use them.
enum class RenderPassEvent {
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    AfterRenderingShadows = 100,
    BeforeRenderingPrePasses = 150,
    AfterRenderingPrePasses = 200,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingSkybox = 350,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

enum class CameraRenderType { Base = 0, Overlay = 1 };

/// A camera as the pipeline draws it this frame.
struct CameraData {
    Camera* camera = nullptr;
    CameraPipelineData* pipelineData = nullptr;
    CameraRenderType renderType = CameraRenderType::Base;
    /// The target the camera ends in: its texture's description, or the screen's.
    RenderTextureDescriptor cameraTargetDescriptor;
    bool isSceneViewCamera = false;
    bool isPreviewCamera = false;
    bool requiresDepthTexture = false;
    bool requiresOpaqueTexture = false;
    bool renderShadows = true;
    bool isStereoEnabled = false;
    bool isDefaultViewport = true;
    float renderScale = 1.0f;
    /// The last camera of its stack: it presents the result.
    bool resolveFinalTarget = true;
    float maxShadowDistance = 50.0f;
    ScriptableRenderer* renderer = nullptr;
    /// Called with the final colour target once the camera drew ("capture").
    std::vector<std::function<void(RenderTexture*)>> captureActions;
    Color backgroundColor;
};

struct LightData {
    int mainLightIndex = -1;
    int additionalLightsCount = 0;
    bool supportsMainLightShadows = true;
    bool supportsAdditionalLightShadows = false;
};

struct ShadowData {
    bool supportsMainLightShadows = true;
    bool supportsAdditionalLightShadows = false;
    int mainLightShadowmapResolution = 2048;
};

/// Everything a pass needs to know about the camera being drawn.
struct RenderingData {
    CullingResults cullResults;
    CameraData cameraData;
    LightData lightData;
    ShadowData shadowData;
};

/// A named target of the pipeline: a temporary by property id, or the camera's own target.
struct RenderTargetHandle {
    int id = 0; ///< 0: the camera target.

    RenderTargetHandle() = default;
    explicit RenderTargetHandle(std::string_view name);
    static RenderTargetHandle CameraTarget() { return {}; }
    bool IsCameraTarget() const noexcept { return id == 0; }
    RenderTargetIdentifier Identifier() const {
        return id == 0 ? RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget)
                       : RenderTargetIdentifier(id);
    }
    bool operator==(const RenderTargetHandle&) const = default;
};

/// One step of a camera's frame. A renderer queues passes each frame; each runs its hooks in
/// order: `OnCameraSetup` and `Configure` (choose targets), then `BeforeExecute`, `Execute`,
/// `AfterExecute`, and at the end of the camera `OnCameraCleanup`.
class ScriptableRenderPass {
public:
    explicit ScriptableRenderPass(std::string name = "Pass") : m_Name(std::move(name)) {}
    virtual ~ScriptableRenderPass() = default;

    const std::string& name() const noexcept { return m_Name; }
    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

    /// The targets the pass draws into; the camera's unless configured.
    void ConfigureTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    void ConfigureTarget(const RenderTargetIdentifier& color) { ConfigureTarget(color, color); }
    /// Clears the targets before the pass draws.
    void ConfigureClear(bool clearDepth, bool clearColor, Color color = Color::clear);
    /// Whether the depth must be kept after the pass (Store) or may be dropped.
    RenderBufferStoreAction depthStoreAction = RenderBufferStoreAction::Store;
    const RenderTargetIdentifier& colorAttachment() const noexcept { return m_Color; }
    const RenderTargetIdentifier& depthAttachment() const noexcept { return m_Depth; }
    bool overrideCameraTarget() const noexcept { return m_Override; }
    bool clearsDepth() const noexcept { return m_ClearDepth; }
    bool clearsColor() const noexcept { return m_ClearColor; }
    Color clearColor() const noexcept { return m_ClearColorValue; }

    virtual void OnCameraSetup(CommandBuffer& commands, RenderingData& data);
    virtual void Configure(CommandBuffer& commands, const RenderTextureDescriptor& descriptor);
    virtual void BeforeExecute(RenderContext& context, RenderingData& data);
    virtual void Execute(RenderContext& context, RenderingData& data) = 0;
    virtual void AfterExecute(RenderContext& context, RenderingData& data);
    virtual void OnCameraCleanup(CommandBuffer& commands);

protected:
    /// Draws the culled renderers with these pass tags, queue range, layer mask, order and state.
    static void DrawRenderers(RenderContext& context, RenderingData& data,
                              const std::vector<std::string>& tags, RenderQueueRange range,
                              int layerMask, SortingCriteria sorting,
                              const RenderStateBlock* state = nullptr);

private:
    std::string m_Name;
    RenderTargetIdentifier m_Color;
    RenderTargetIdentifier m_Depth;
    bool m_Override = false;
    bool m_ClearDepth = false;
    bool m_ClearColor = false;
    Color m_ClearColorValue = Color::clear;
};

} // namespace Vantor
