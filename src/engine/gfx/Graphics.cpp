/*
 * Carries out drawing asked for outside renderers, along two paths. DrawMesh only adds a request
 * to the queue in the file's one static state, where it waits for QueuedDraws until
 * ClearQueuedDraws empties it, while the other drawing calls go straight to GraphicsDevice or to
 * the pipeline's RenderContext. Install hooks up the frame itself: rendering in one stage, then
 * capture, present and clean-up in a later one.
 */
#include "engine/gfx/Graphics.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderContext.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/scene/Engine.h"

namespace Vantor {

namespace {

struct GraphicsState {
    std::vector<Graphics::QueuedDraw> queued;
    int renderHandler = 0;
    int endHandler = 0;
    int lastDrawCalls = 0;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

} // namespace

void Graphics::Install() {
    GraphicsState& state = State();
    // A non-zero id marks the handlers as added, so a second call adds none and the frame is not
    // rendered twice.
    if (state.renderHandler != 0) {
        return;
    }
    state.renderHandler = Engine::AddStageHandler(FrameStage::Render, [] {
        RenderPipelineManager::RenderFrame();
        State().lastDrawCalls = GraphicsDevice::drawCalls();
    });
    state.endHandler = Engine::AddStageHandler(FrameStage::EndOfFrame, [] {
        // The capture comes before Present, since the content of a back buffer is undefined once
        // it has been swapped.
        ScreenCapture::TakePending();
        Display::Present();
        RenderTexture::ReleaseUnusedTemporaries();
    });
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* material, int pass) {
    RenderContext& context = RenderPipelineManager::context();
    context.Blit(RenderTargetIdentifier(source),
                 dest ? RenderTargetIdentifier(dest)
                      : RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget),
                 material, pass);
}

void Graphics::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer,
                        Camera* camera, int submesh, MaterialPropertyBlock* properties) {
    if (!mesh || !material) {
        throw ArgumentNullError("Graphics.DrawMesh needs a mesh and a material");
    }
    QueuedDraw draw;
    draw.mesh = mesh;
    draw.material = material;
    draw.matrix = matrix;
    // A layer outside 0 to 31 falls back to 0: both -1 and 32 become 0, while 31 stays.
    draw.layer = layer < 0 || layer > 31 ? 0 : layer;
    draw.submesh = submesh;
    draw.camera = camera;
    if (properties) {
        draw.block.Merge(properties->Sheet());
    }
    State().queued.push_back(std::move(draw));
}

void Graphics::DrawMeshNow(Mesh* mesh, const Matrix4x4& matrix, Material* material, int pass,
                           int submesh) {
    if (!mesh || !material || !Display::EnsureContext()) {
        return;
    }
    DrawRequest request;
    request.mesh = mesh;
    request.material = material;
    request.pass = pass;
    request.submesh = submesh;
    request.objectToWorld = matrix;
    GraphicsDevice::Draw(request);
}

void Graphics::DrawMeshInstanced(Mesh* mesh, int submesh, Material* material,
                                 const std::vector<Matrix4x4>& matrices,
                                 MaterialPropertyBlock* properties) {
    // An empty list must stop here: GraphicsDevice::Draw takes no instances to mean one plain draw
    // and would draw a single copy.
    if (!mesh || !material || matrices.empty() || !Display::EnsureContext()) {
        return;
    }
    DrawRequest request;
    request.mesh = mesh;
    request.material = material;
    request.submesh = submesh;
    request.instances = matrices;
    request.block = properties ? &properties->Sheet() : nullptr;
    GraphicsDevice::Draw(request);
}

void Graphics::ExecuteCommandBuffer(CommandBuffer* commands) {
    if (!commands) {
        throw ArgumentNullError("Graphics.ExecuteCommandBuffer needs a command buffer");
    }
    if (Display::EnsureContext()) {
        RenderPipelineManager::context().ExecuteCommandBuffer(*commands);
    }
}

void Graphics::SetRenderTarget(RenderTexture* target) {
    RenderTexture::SetActive(target);
    RenderPipelineManager::context().SetRenderTarget(
        target ? RenderTargetIdentifier(target) : RenderTargetIdentifier(),
        target ? RenderTargetIdentifier(target) : RenderTargetIdentifier());
}

int Graphics::drawCalls() {
    // The device's counter can restart before this is read, so the larger number wins: 120 saved
    // and 15 so far gives 120, 130 so far gives 130.
    return std::max(State().lastDrawCalls, GraphicsDevice::drawCalls());
}

// This is the live queue: a DrawMesh call made while iterating over it may reallocate it and
// invalidate the iterators.
const std::vector<Graphics::QueuedDraw>& Graphics::QueuedDraws() {
    return State().queued;
}

void Graphics::ClearQueuedDraws() {
    State().queued.clear();
}

} // namespace Vantor
