/*
 * Collects the passes of one camera, sorts them by event and runs their hooks. Features are
 * created with the renderer and add their passes through AddFeaturePasses; Execute then drains the
 * queue. One command buffer serves the setup, configure and cleanup phases, so each phase submits
 * it before the next clears it.
 */
#include "engine/pipeline/ScriptableRenderer.h"

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void ScriptableRendererData::SetRendererFeatures(
    const std::vector<Ref<ScriptableRendererFeature>>& features) {
    m_Features = features;
    SetDirty();
}

ScriptableRenderer::ScriptableRenderer(ScriptableRendererData& data) : m_Data(data) {
    for (const Ref<ScriptableRendererFeature>& feature : data.rendererFeatures()) {
        if (feature) {
            feature->Create();
        }
    }
}

// The queue does not own the pass, which must outlive the coming Execute. Null is accepted and
// dropped there.
void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
    m_Queue.push_back(pass);
}

const std::vector<Ref<ScriptableRendererFeature>>& ScriptableRenderer::rendererFeatures() const {
    return m_Data.rendererFeatures();
}

void ScriptableRenderer::ConfigureCameraTarget(const RenderTargetIdentifier& color,
                                               const RenderTargetIdentifier& depth) {
    m_CameraColor = color;
    m_CameraDepth = depth;
}

void ScriptableRenderer::AddFeaturePasses(RenderingData& data) {
    for (const Ref<ScriptableRendererFeature>& feature : m_Data.rendererFeatures()) {
        // An exception from one feature is logged, and the features after it still add their
        // passes.
        if (feature && feature->IsAlive() && feature->isActive()) {
            try {
                feature->AddRenderPasses(*this, data);
            } catch (const std::exception& error) {
                Log::WriteException(error, feature.Get());
            }
        }
    }
}

void ScriptableRenderer::RemoveEmptyPasses() {
    // Runs backwards so that an erase does not shift entries still to be checked.
    for (size_t i = m_Queue.size(); i-- > 0;) {
        if (!m_Queue[i]) {
            m_Queue.erase(m_Queue.begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

void ScriptableRenderer::FinishRendering(RenderContext&, RenderingData&) {}

void ScriptableRenderer::Execute(RenderContext& context, RenderingData& data) {
    RemoveEmptyPasses();
    // Stable by event, in place: a steady frame sorts without a temporary buffer.
    for (size_t i = 1; i < m_Queue.size(); ++i) {
        ScriptableRenderPass* pass = m_Queue[i];
        size_t at = i;
        // Strictly greater, so equal events keep their queue order: 300a, 250, 300b becomes 250,
        // 300a, 300b.
        for (; at > 0 && static_cast<int>(m_Queue[at - 1]->renderPassEvent) >
                             static_cast<int>(pass->renderPassEvent);
             --at) {
            m_Queue[at] = m_Queue[at - 1];
        }
        m_Queue[at] = pass;
    }
    CommandBuffer& setup = m_Commands;
    setup.Clear();
    for (ScriptableRenderPass* pass : m_Queue) {
        pass->OnCameraSetup(setup, data);
    }
    context.ExecuteCommandBuffer(setup);
    Camera* camera = data.cameraData.camera;
    for (ScriptableRenderPass* pass : m_Queue) {
        // A pass that throws loses its remaining steps, but later passes still run and its
        // OnCameraCleanup is still called.
        try {
            CommandBuffer& configure = m_Commands;
            configure.Clear();
            pass->Configure(configure, data.cameraData.cameraTargetDescriptor);
            context.ExecuteCommandBuffer(configure);
            // Read after Configure, because that hook may choose the targets.
            bool own = pass->overrideCameraTarget();
            context.SetRenderTarget(own ? pass->colorAttachment() : m_CameraColor,
                                    own ? pass->depthAttachment() : m_CameraDepth);
            // The camera's pixel rectangle applies only on its own target, not on a pass's or an
            // intermediate one.
            bool cameraTarget = !own && m_CameraColor.IsCameraTarget();
            if (cameraTarget && camera) {
                context.SetViewport(camera->pixelRect());
            }
            if (pass->clearsColor() || pass->clearsDepth()) {
                context.ClearRenderTarget(pass->clearsDepth(), pass->clearsColor(),
                                          pass->clearColor());
            }
            pass->BeforeExecute(context, data);
            pass->Execute(context, data);
            pass->AfterExecute(context, data);
        } catch (const std::exception& error) {
            Log::WriteException(error);
        }
    }
    CommandBuffer& cleanup = m_Commands;
    cleanup.Clear();
    for (ScriptableRenderPass* pass : m_Queue) {
        pass->OnCameraCleanup(cleanup);
    }
    context.ExecuteCommandBuffer(cleanup);
    cleanup.Clear();
    FinishRendering(context, data);
    // Without this, the next camera drawn by this renderer would run these passes again.
    m_Queue.clear();
}

} // namespace Vantor
