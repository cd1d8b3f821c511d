#pragma once

#include "engine/gfx/RenderState.h"
#include "engine/pipeline/RenderPass.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class Material;

/// The main directional light's shadow map, drawn with the "ShadowCaster" passes and left in
/// the global "_MainLightShadowmapTexture".
class MainLightShadowCasterPass final : public ScriptableRenderPass {
public:
    explicit MainLightShadowCasterPass(RenderPassEvent event);
    /// Whether the camera's frame needs the pass: shadows supported, a main light that casts.
    bool Setup(const RenderingData& data) const;
    void Execute(RenderContext& context, RenderingData& data) override;
};

/// Shadows of point and spot lights: not drawn by this device; it reports that it is not needed
/// so that renderers that ask keep working.
class AdditionalLightsShadowCasterPass final : public ScriptableRenderPass {
public:
    explicit AdditionalLightsShadowCasterPass(RenderPassEvent event);
    bool Setup(const RenderingData& data) const;
    void Execute(RenderContext& context, RenderingData& data) override;
};

/// Draws renderers of a queue range with a tag list: the opaque and transparent draws, and the
/// depth prepass ("DepthOnly" into a depth target).
class DrawObjectsPass final : public ScriptableRenderPass {
public:
    DrawObjectsPass(std::string profilingName, std::vector<std::string> tags, bool opaque,
                    RenderPassEvent event, RenderQueueRange range, int layerMask,
                    const StencilState& stencil = StencilState(), int stencilReference = 0);
    void Execute(RenderContext& context, RenderingData& data) override;
    /// The value of "_DrawObjectPassData" while it draws.
    Vector4 drawObjectPassData;

private:
    std::vector<std::string> m_Tags;
    bool m_Opaque;
    RenderQueueRange m_Range;
    int m_LayerMask;
    RenderStateBlock m_State;
    bool m_HasState = false;
};

/// The camera's depth into a depth texture before the opaques ("_CameraDepthTexture").
class DepthOnlyPass final : public ScriptableRenderPass {
public:
    DepthOnlyPass(RenderPassEvent event, RenderQueueRange range, int layerMask);
    void Setup(const RenderTextureDescriptor& descriptor, RenderTargetHandle target);
    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& descriptor) override;
    void Execute(RenderContext& context, RenderingData& data) override;
    void OnCameraCleanup(CommandBuffer& commands) override;

private:
    RenderQueueRange m_Range;
    int m_LayerMask;
    RenderTargetHandle m_Target;
    RenderTextureDescriptor m_Descriptor;
};

/// The sky material behind the opaques.
class DrawSkyboxPass final : public ScriptableRenderPass {
public:
    explicit DrawSkyboxPass(RenderPassEvent event);
    void Execute(RenderContext& context, RenderingData& data) override;
};

/// Copies a colour or depth target into a named texture for shaders to read.
class CopyTexturePass final : public ScriptableRenderPass {
public:
    CopyTexturePass(std::string profilingName, RenderPassEvent event, Material* material,
                    bool depth);
    /// `downsampling` 1, 2 or 4 divides the copy's size.
    void Setup(const RenderTargetIdentifier& source, RenderTargetHandle destination,
               int downsampling = 1);
    void Execute(RenderContext& context, RenderingData& data) override;
    void OnCameraCleanup(CommandBuffer& commands) override;

private:
    Ref<Material> m_Material;
    bool m_Depth;
    RenderTargetIdentifier m_Source;
    RenderTargetHandle m_Destination;
    int m_Downsampling = 1;
};

/// Whether transparent surfaces receive shadows, as a global keyword.
class TransparentSettingsPass final : public ScriptableRenderPass {
public:
    TransparentSettingsPass(RenderPassEvent event, bool shadowReceiveSupported);
    bool Setup(const RenderingData& data) const;
    void Execute(RenderContext& context, RenderingData& data) override;

private:
    bool m_ShadowReceive;
};

/// Tells the camera's object that renderers drew ("OnRenderObject"), and raises `onRenderObject`.
class InvokeOnRenderObjectCallbackPass final : public ScriptableRenderPass {
public:
    explicit InvokeOnRenderObjectCallbackPass(RenderPassEvent event);
    void Execute(RenderContext& context, RenderingData& data) override;
    static Event<void(Camera*)> onRenderObject;
};

/// Hands the final colour to the camera's capture actions.
class CapturePass final : public ScriptableRenderPass {
public:
    explicit CapturePass(RenderPassEvent event);
    void Setup(const RenderTargetIdentifier& source) { m_Source = source; }
    void Execute(RenderContext& context, RenderingData& data) override;

private:
    RenderTargetIdentifier m_Source;
};

/// Copies the renderer's intermediate colour onto the camera's own target.
class FinalBlitPass final : public ScriptableRenderPass {
public:
    FinalBlitPass(RenderPassEvent event, Material* blitMaterial);
    void Setup(const RenderTargetIdentifier& source) { m_Source = source; }
    void Execute(RenderContext& context, RenderingData& data) override;

private:
    Ref<Material> m_Material;
    RenderTargetIdentifier m_Source;
};

} // namespace Vantor
