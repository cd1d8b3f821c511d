#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/PropertySheet.h"
#include "engine/gfx/RenderState.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RenderTypes.h"

namespace Vantor {

class Camera;
class Material;

/// How the main light's shadow map is drawn.
struct ShadowDrawingSettings {
    int lightIndex = -1;
    /// Casters farther than this from the camera are left out; the quality setting when 0.
    float maxDistance = 0.0f;
    int resolution = 0;
};

/// The drawing state of one frame, through which a render pipeline draws: targets, cameras,
/// culling, lights, shadows, renderers by tag list, queue range, layer mask and sort order, the
/// sky, and command buffers. Everything it is asked to do is done at once.
///
/// Temporary targets named by property id live in the context from their making until their
/// release or the end of the frame, so that one camera can leave a target for the next.
class RenderContext {
public:
    RenderContext();
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// The camera being drawn; null between cameras.
    Camera* camera() const noexcept { return m_Camera; }
    /// Makes `camera` current: its view, projection, screen and time values become global shader
    /// values, and its target and viewport are bound.
    void SetupCameraProperties(Camera& camera);
    void EndCamera();
    CullingResults Cull(Camera& camera);
    /// The same into results that are reused, so that a steady frame allocates nothing.
    void Cull(Camera& camera, CullingResults& result);
    /// The lights of a camera as global shader values: the main light, up to eight others.
    void SetupLights(const CullingResults& culling);
    /// Draws the main light's shadow map and makes it a global; false when no light casts one.
    bool DrawMainLightShadows(const CullingResults& culling, const ShadowDrawingSettings& settings);
    void DrawRenderers(const CullingResults& culling, const DrawingSettings& drawing,
                       const FilteringSettings& filtering,
                       const RenderStateBlock* stateBlock = nullptr);
    /// The sky material of the render settings, behind what is drawn.
    void DrawSkybox(Camera& camera);
    void ExecuteCommandBuffer(const CommandBuffer& commands);
    /// Everything is drawn as it is asked for; a pipeline calls this where work must be finished.
    void Submit();

    void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth = 1.0f);
    void SetViewport(Rect pixelRect);
    void SetScissor(bool enabled, Rect pixelRect = Rect());
    void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
    /// The texture an identifier names now: a named temporary, a texture, or the camera target's
    /// texture (null for the screen).
    RenderTexture* ResolveTexture(const RenderTargetIdentifier& identifier) const;
    /// The size of the bound target.
    int targetWidth() const noexcept { return m_TargetWidth; }
    int targetHeight() const noexcept { return m_TargetHeight; }

    /// A named temporary, cleared unless `start` says the caller clears all of it itself.
    RenderTexture*
    GetTemporaryRT(int nameID, const RenderTextureDescriptor& descriptor, FilterMode filter,
                   RenderTexture::TemporaryStart start = RenderTexture::TemporaryStart::Cleared);
    void ReleaseTemporaryRT(int nameID);
    /// The named temporaries alive now, by property id.
    std::vector<int> TemporaryNames() const;
    /// Whether a temporary of that name is alive now.
    bool HasTemporaryRT(int nameID) const noexcept;
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest,
              Material* material, int pass);

    void BeginSample(const std::string& name);
    void EndSample(const std::string& name);
    /// Every profiling scope begun this frame, in order, for tests and the frame debugger.
    const std::vector<std::string>& samples() const noexcept { return m_Samples; }
    void SaveSRGBWrite(int nameID);
    /// Switches the encoding of writes to sRGB targets, where the device can.
    void SetSRGBWrite(bool enabled);
    void RestoreSRGBWrite(int nameID);
    /// Whether the device can switch the encoding of writes to sRGB targets off and on; false
    /// without a drawing context.
    static bool SupportsSRGBWriteControl();

    /// Forgets the last frame's profiling scopes; the frame calls it before the first camera.
    void BeginFrame();
    /// Releases the frame's temporaries; the frame calls it after the last camera.
    void EndFrame();
    /// Clears the whole screen, for a frame in which no camera draws to it.
    void ClearScreen(Color color);

private:
    struct Temporary {
        int nameID;
        Ref<RenderTexture> texture;
    };

    void BindTarget(RenderTexture* color, RenderTexture* depth);
    uint32_t CombinedFramebuffer(RenderTexture& color, RenderTexture& depth);

    Camera* m_Camera = nullptr;
    Matrix4x4 m_View;
    Matrix4x4 m_Projection;
    Vector3 m_CameraPosition;
    Vector3 m_CameraForward;
    /// The additional lights of this context's last `SetupLights`: position and squared reach
    /// (below zero for one that reaches everything), and which set-up of the shaders' lights
    /// that was, so that a draw after another context's set-up leaves every light on.
    std::array<Vector4, 8> m_LightReach{};
    int m_LightReachCount = 0;
    uint32_t m_LightSetup = 0;
    int m_TargetWidth = 0;
    int m_TargetHeight = 0;
    std::vector<Temporary> m_Temporaries;
    std::vector<std::string> m_Samples;
    std::vector<size_t> m_OpenSamples; ///< Indices into `m_Samples`.
    std::vector<std::string> m_SpareSamples;
    // Few entries each, cleared every frame: vectors keep their room, where maps would allocate.
    std::vector<std::pair<int, bool>> m_SavedSRGB;
    std::vector<std::pair<uint64_t, uint32_t>>
        m_Combined; ///< (colour and depth names, framebuffer)
    uint32_t m_CombinedGeneration = 0;
    Ref<RenderTexture> m_ShadowMap;
    PropertySheet m_BlitSheet; ///< The source of a blit, kept so that blits allocate nothing.
};

} // namespace Vantor
