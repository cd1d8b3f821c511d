/*
 * Drives a frame from the list of cameras down to the render context, and supplies the forward
 * pipeline used when no asset yields one. `RenderFrame` gathers the cameras by depth, asks
 * `currentPipeline` for the pipeline and hands it the shared context;
 * `RenderPipelineManager::RenderCamera` sends a single camera down the same path, inside a frame
 * or outside one. The pipeline is cached in one static state and remade when the current asset or
 * its version changes. Both entry points return early when there is no drawing context.
 */
#include "engine/gfx/RenderPipeline.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scratch.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/RenderContext.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

Event<void()> RenderPipelineManager::beginFrameRendering;
Event<void()> RenderPipelineManager::endFrameRendering;
Event<void(Camera*)> RenderPipelineManager::beginCameraRendering;
Event<void(Camera*)> RenderPipelineManager::endCameraRendering;

namespace {

struct PipelineState {
    Ref<RenderPipelineAsset> asset;
    Ref<RenderPipelineAsset> qualityAsset;
    /// The asset the pipeline was made from.
    Ref<RenderPipelineAsset> madeFrom;
    // Compared with the asset's own version; a difference makes `currentPipeline` build anew.
    uint32_t assetVersion = 0;
    std::unique_ptr<RenderPipeline> pipeline;
    // False while the forward pipeline stands in, so `madeFrom` may then still hold an earlier
    // asset.
    bool fromAsset = false;
    std::unique_ptr<RenderContext> context;
    // Tells `RenderPipelineManager::RenderCamera` whether a surrounding frame will release the
    // temporaries.
    bool inFrame = false;
    // The frame's cameras, kept so that a steady frame allocates nothing.
    std::vector<Camera*> cameras;
    std::vector<Ref<Camera>> keep;
};

PipelineState& State() {
    static PipelineState state;
    return state;
}

void Tell(Camera& camera, const char* hook) {
    if (GameObject* object = camera.gameObject()) {
        object->SendMessage(hook);
    }
}

} // namespace

void ForwardPipeline::RenderCamera(RenderContext& context, Camera& camera) {
    Camera::onPreCull(&camera);
    Tell(camera, "OnPreCull");
    if (camera.IsDestroyed()) {
        return; // Destroyed by its own pre-cull hook.
    }
    // Culling follows the pre-cull hooks, so what they change on the camera still counts.
    CullingResults culling = context.Cull(camera);
    context.SetupCameraProperties(camera);
    context.DrawMainLightShadows(culling, ShadowDrawingSettings());
    context.SetupLights(culling);
    context.BeginSample("Render Camera");
    CameraClearFlags flags = camera.clearFlags;
    bool sky = flags == CameraClearFlags::Skybox && RenderSettings::skybox();
    if (flags != CameraClearFlags::Nothing) {
        // Skybox clears colour too, so the background colour shows when the render settings have
        // no sky material.
        bool color = flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
        context.ClearRenderTarget(true, color, camera.backgroundColor, 1.0f);
    }
    Camera::onPreRender(&camera);
    Tell(camera, "OnPreRender");

    DrawingSettings drawing;
    drawing.shaderPassNames = {"SRPDefaultUnlit", "UniversalForward", "LightweightForward"};
    drawing.sortingCriteria = SortingCriteria::CommonOpaque;
    FilteringSettings opaque;
    opaque.renderQueueRange = RenderQueueRange::opaque();
    opaque.layerMask = camera.cullingMask;
    context.DrawRenderers(culling, drawing, opaque);
    // After the opaque queue and before the transparent one, since transparent surfaces blend with
    // what is already behind them.
    if (sky) {
        context.DrawSkybox(camera);
    }
    drawing.sortingCriteria = SortingCriteria::CommonTransparent;
    FilteringSettings transparent;
    transparent.renderQueueRange = RenderQueueRange::transparent();
    transparent.layerMask = camera.cullingMask;
    context.DrawRenderers(culling, drawing, transparent);

    Tell(camera, "OnRenderObject");
    Camera::onPostRender(&camera);
    Tell(camera, "OnPostRender");
    context.EndSample("Render Camera");
    if (camera.targetTexture()) {
        camera.targetTexture()->IncrementUpdateCount();
    }
    context.EndCamera();
}

// The caller must keep the cameras alive throughout: the end event still receives the pointer when
// a camera was destroyed by its own pre-cull hook.
void ForwardPipeline::Render(RenderContext& context, std::span<Camera* const> cameras) {
    for (Camera* camera : cameras) {
        RenderPipelineManager::beginCameraRendering(camera);
        RenderCamera(context, *camera);
        RenderPipelineManager::endCameraRendering(camera);
    }
}

void RenderPipelineAsset::Describe(TypeBuilder<RenderPipelineAsset>& type) {
    type.Base<Object>().Method("MarkDirty", &RenderPipelineAsset::MarkDirty, Script);
}

RenderPipelineAsset* GraphicsSettings::renderPipelineAsset() {
    RenderPipelineAsset* asset = State().asset.Get();
    return asset && !asset->IsDestroyed() ? asset : nullptr;
}

void GraphicsSettings::SetRenderPipelineAsset(RenderPipelineAsset* asset) {
    State().asset = asset;
    // One less than the real version, so that setting the same asset again still remakes its
    // pipeline: at version 5 this stores 4, and the next `currentPipeline` sees 5 != 4.
    State().assetVersion = asset ? asset->Version() - 1 : 0;
}

RenderPipelineAsset* QualitySettings::renderPipeline() {
    RenderPipelineAsset* asset = State().qualityAsset.Get();
    return asset && !asset->IsDestroyed() ? asset : nullptr;
}

void QualitySettings::SetRenderPipeline(RenderPipelineAsset* asset) {
    State().qualityAsset = asset;
}

// A live quality asset wins; a destroyed one counts as none and falls through to the graphics
// asset.
RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    RenderPipelineAsset* quality = QualitySettings::renderPipeline();
    return quality ? quality : renderPipelineAsset();
}

RenderPipeline& RenderPipelineManager::currentPipeline() {
    PipelineState& state = State();
    RenderPipelineAsset* asset = GraphicsSettings::currentRenderPipeline();
    if (asset && (!state.fromAsset || asset != state.madeFrom.Get() ||
                  asset->Version() != state.assetVersion)) {
        state.pipeline.reset();
        try {
            state.pipeline = asset->CreatePipeline();
        } catch (const std::exception& error) {
            Log::WriteException(error, asset);
        }
        // Read after creation, so a version change made while the pipeline is being built does not
        // cause a second build.
        state.assetVersion = asset->Version();
        state.madeFrom = asset;
        // Stays false when creation threw or returned null: the forward pipeline takes over below,
        // and the next call tries the asset again.
        state.fromAsset = state.pipeline != nullptr;
    } else if (!asset && state.fromAsset) {
        state.pipeline.reset();
        state.fromAsset = false;
    }
    if (!state.pipeline) {
        state.pipeline = std::make_unique<ForwardPipeline>();
        state.fromAsset = false;
    }
    return *state.pipeline;
}

RenderContext& RenderPipelineManager::context() {
    PipelineState& state = State();
    if (!state.context) {
        state.context = std::make_unique<RenderContext>();
    }
    return *state.context;
}

void RenderPipelineManager::RenderFrame() {
    PipelineState& state = State();
    if (!Display::EnsureContext()) {
        // Queued draws are dropped even when nothing can be drawn, so they don't pile up until a
        // context exists.
        Graphics::ClearQueuedDraws();
        return;
    }
    RenderContext& frame = context();
    GraphicsDevice::ResetFrameStats();
    frame.BeginFrame();
    state.inFrame = true;
    // Raised before the cameras are gathered, so handlers can still affect which ones this frame
    // draws.
    beginFrameRendering();
    Scratch<Camera*> cameras(state.cameras);
    Camera::CamerasByDepth(*cameras);
    // The cameras live through the frame, whatever its callbacks destroy.
    Scratch<Ref<Camera>> keep(state.keep);
    keep->assign(cameras->begin(), cameras->end());
    try {
        currentPipeline().Render(frame, *cameras);
    } catch (const std::exception& error) {
        // An exception skips the remaining cameras, but the frame is still closed below and its
        // temporaries released.
        Log::WriteException(error);
    }
    // Without a camera on the screen, what the frame draws over it (screen canvases, the
    // overlay) starts from black, not from the last frame's picture.
    if (std::none_of(cameras->begin(), cameras->end(),
                     [](Camera* camera) { return camera->targetTexture() == nullptr; })) {
        frame.ClearScreen(Color::black);
    }
    endFrameRendering();
    frame.EndFrame();
    state.inFrame = false;
    Graphics::ClearQueuedDraws();
    Renderer::FinishVisibility();
}

void RenderPipelineManager::RenderCamera(Camera& camera) {
    if (!Display::EnsureContext()) {
        return;
    }
    PipelineState& state = State();
    Ref<Camera> keep(&camera);
    Camera* cameras[1] = {&camera};
    // Called from a hook during a frame, this leaves `EndFrame` to `RenderFrame`; ending here
    // would release temporaries that one camera left for the next.
    bool outside = !state.inFrame;
    RenderContext& frame = context();
    try {
        currentPipeline().Render(frame, cameras);
    } catch (const std::exception& error) {
        Log::WriteException(error, &camera);
    }
    if (outside) {
        frame.EndFrame();
    }
}

} // namespace Vantor
