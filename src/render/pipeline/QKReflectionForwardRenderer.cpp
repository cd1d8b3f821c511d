/*
 * Draws lists of reflection proxies into the camera's texture through the graphics device. The
 * renderer's Setup binds and clears the target, then passes the list pointers from the camera's
 * runtime data to QKReflectionTransparentPass and queues it, with the blur behind it if enabled.
 * Execute sets the face winding, draws custom geometry first and instanced images second. The
 * lists are borrowed, not copied, so they must stay alive and unchanged from Setup until Execute
 * is done.
 */
#include "render/pipeline/QKReflectionForwardRenderer.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Shader.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "render/pipeline/CameraRuntimeData.h"

namespace Vantor {

namespace {

// One shared string serves as the pass name and as the label for both BeginSample and EndSample,
// so the two labels cannot differ.
const std::string& ReflectionSampleName() {
    static const std::string name = "Qk Render Reflection";
    return name;
}

// Yields an empty reference when neither the assigned shader nor the builtin one exists, so users
// of the result must allow for a null material.
Ref<Material> MakeMaterial(const Ref<Shader>& shader, std::string_view builtin) {
    Shader* chosen = ShaderOrBuiltin(shader, builtin);
    if (!chosen) {
        return {};
    }
    auto material = MakeRef<Material>(chosen);
    material->hideFlags = HideFlags::HideAndDontSave;
    return material;
}

/// Flips the faces that count as front while it lives, when asked to; restores them however
/// the scope is left.
class MirroredFaces {
public:
    // The flip is relative to the state found, not a fixed value: if culling was already inverted,
    // a mirrored view sets it back to normal.
    explicit MirroredFaces(bool mirrored) : m_Previous(GraphicsDevice::invertCulling()) {
        if (mirrored) {
            GraphicsDevice::SetInvertCulling(!m_Previous);
        }
    }
    ~MirroredFaces() { GraphicsDevice::SetInvertCulling(m_Previous); }
    // A copy would write the saved state a second time, at the end of its own life.
    MirroredFaces(const MirroredFaces&) = delete;
    MirroredFaces& operator=(const MirroredFaces&) = delete;

private:
    bool m_Previous;
};

} // namespace

// Both arrays get room for a full batch at once. DrawImages stops at kMaxBatch, so filling them
// does not reallocate.
QKReflectionTransparentPass::QKReflectionTransparentPass()
    : ScriptableRenderPass(ReflectionSampleName())
    , m_ScaleOffsetId(Shader::PropertyToID("_ScaleOffset")) {
    renderPassEvent = RenderPassEvent::BeforeRenderingTransparents;
    m_InstanceMatrix4x4.reserve(kMaxBatch);
    m_InstanceScaleOffset.reserve(kMaxBatch);
}

void QKReflectionTransparentPass::Setup(const CustomGeomtryProxyGroups* customGeomtry,
                                        const ImageProxyGroups* images,
                                        const ImageProxyArray* removable) {
    m_SortCustomGeomtryProxyList = customGeomtry;
    m_SortImageProxyList = images;
    m_SortRemovableProxyList = removable;
}

void QKReflectionTransparentPass::Execute(RenderContext& context, RenderingData& data) {
    // Cleared before any drawing, so an execution that draws no images reports no batches instead
    // of the previous ones.
    m_LastBatches.clear();
    context.BeginSample(ReflectionSampleName());
    // The view of a reflection is mirrored: front faces turn clockwise on screen.
    Camera* camera = data.cameraData.camera;
    // A negative determinant means that the matrix changes handedness: a scale of (1, -1, 1) has
    // determinant -1. The object must keep its name and live to the end of the method, because its
    // destructor restores the culling state.
    MirroredFaces faces(camera && camera->worldToCameraMatrix().determinant() < 0.0f);
    if (m_SortCustomGeomtryProxyList || m_SortImageProxyList || m_SortRemovableProxyList) {
        if (m_SortCustomGeomtryProxyList) {
            DrawCustomGeomtry(*m_SortCustomGeomtryProxyList);
        }
        // Images are drawn through instancing alone. Without support for it they are left out,
        // while custom geometry is still drawn.
        if (m_SortImageProxyList && QKReflectionForwardRendererRuntimeData::SupportGPUInstance()) {
            DrawImages(*m_SortImageProxyList);
        }
    }
    context.EndSample(ReflectionSampleName());
}

void QKReflectionTransparentPass::DrawCustomGeomtry(const CustomGeomtryProxyGroups& groups) {
    // Indices, not iterators: a draw may run shader code, never list changes, but stay safe.
    for (size_t g = 0; g < groups.size(); ++g) {
        const CustomGeomtryProxyArray& proxies = groups[g].second;
        for (size_t i = 0; i < proxies.size(); ++i) {
            IReflectionCustomGeomtryProxyInterface* proxy = proxies[i].Get();
            // An empty slot is skipped here and the rest of the group goes on, unlike in
            // DrawImages.
            if (!proxy) {
                continue;
            }
            Mesh* mesh = proxy->GetMesh();
            Material* material = proxy->GetMaterial();
            if (!mesh || !material || material->IsDestroyed()) {
                continue;
            }
            DrawRequest request;
            request.mesh = mesh;
            request.material = material;
            request.objectToWorld = proxy->GetLocalToWorldMatrix();
            // The same request serves each pass, with the pass index alone changing. A material
            // with 3 passes gives three draws, one with none gives no draw.
            for (int pass = 0; pass < material->passCount(); ++pass) {
                request.pass = pass;
                GraphicsDevice::Draw(request);
            }
        }
    }
}

// Builds batches from runs of neighbours with one material and does not sort, so the order A, A,
// B, A gives three batches. A run longer than the limit is split: 1200 proxies become 512, 512 and
// 176.
void QKReflectionTransparentPass::DrawImages(const ImageProxyGroups& groups) {
    // The block holds only the batch's scale-offsets, which every flush writes whole; keeping
    // its array, rather than clearing it, lets a steady frame reuse the storage.
    for (size_t g = 0; g < groups.size(); ++g) {
        const ImageProxyArray& proxies = groups[g].second;
        size_t i = 0;
        while (i < proxies.size()) {
            IReflectionImageProxyInterface* first = proxies[i].Get();
            if (!first) {
                break; // A missing proxy at the start of a batch ends the group.
            }
            Material* material = first->GetMaterial();
            // The first proxy's mesh is used for the whole batch. The loop below compares
            // materials but not meshes, so proxies that share a material in a run must also share
            // the mesh.
            Mesh* mesh = first->GetMesh();
            while (i < proxies.size()) {
                IReflectionImageProxyInterface* proxy = proxies[i].Get();
                // A missing proxy ends the batch here; after the flush, the outer loop meets the
                // same slot and leaves the group. With A, A, null, A, one batch of two is drawn.
                if (!proxy || static_cast<int>(m_InstanceMatrix4x4.size()) >= kMaxBatch ||
                    proxy->GetMaterial() != material) {
                    break;
                }
                // The two arrays grow together, so entry k of each belongs to the same instance.
                m_InstanceMatrix4x4.push_back(proxy->GetLocalToWorldMatrix());
                m_InstanceScaleOffset.push_back(proxy->BakeGetScaleOffset());
                ++i;
            }
            Flush(mesh, material);
        }
    }
}

void QKReflectionTransparentPass::Flush(Mesh* mesh, Material* material) {
    if (!m_InstanceMatrix4x4.empty() && mesh && material && !material->IsDestroyed()) {
        m_PropertyBlock.SetVectorArray(m_ScaleOffsetId,
                                       std::span<const Vector4>(m_InstanceScaleOffset));
        DrawRequest request;
        request.mesh = mesh;
        request.material = material;
        request.pass = 0;
        request.instances = m_InstanceMatrix4x4;
        request.block = &m_PropertyBlock;
        // A batch is counted when the device reports the draw as done.
        if (GraphicsDevice::Draw(request)) {
            m_LastBatches.push_back(static_cast<int>(m_InstanceMatrix4x4.size()));
        }
    }
    // The arrays are emptied even when nothing was drawn. If 512 entries stayed, the inner loop of
    // DrawImages would stop at once, its index would not advance and the outer loop would never
    // end.
    m_InstanceMatrix4x4.clear();
    m_InstanceScaleOffset.clear();
}

// The blur gets an event one above BeforeRenderingTransparents, the event of the proxy pass, so
// that it comes after the proxies. Its material is declared, and therefore built, before it.
QKReflectionForwardRenderer::QKReflectionForwardRenderer(QKReflectionForwardRendererData& data)
    : ScriptableRenderer(data)
    , m_BlitMaterial(MakeMaterial(data.shaders.blitPS, "Hidden/Blit"))
    , m_SamplingMaterial(MakeMaterial(data.shaders.samplingPS, "Hidden/Sampling"))
    , m_GuassBlurMaterial(
          MakeMaterial(data.shaders.GuassBlurShader, "Hidden/QK/RenderingPipeline/GuassBlurShader"))
    , m_GuassBlurPass(static_cast<RenderPassEvent>(
                          static_cast<int>(RenderPassEvent::BeforeRenderingTransparents) + 1),
                      m_GuassBlurMaterial.Get()) {}

void QKReflectionForwardRenderer::Setup(RenderContext& context, RenderingData& data) {
    CameraData& camera = data.cameraData;
    m_ReflectionRuntimeData = CameraRuntimeDataBase::Find<QKReflectionForwardRendererRuntimeData>(
        camera.pipelineData, camera.camera);

    // The camera's own texture, colour and depth, cleared as the camera asks.
    RenderTargetIdentifier target = RenderTargetIdentifier::CameraTarget();
    ConfigureCameraTarget(target, target);
    context.SetRenderTarget(target, target);
    if (Camera* cam = camera.camera) {
        CameraClearFlags flags = cam->clearFlags;
        // Skybox counts as a colour clear, but Setup itself queues no sky pass, so the proxies are
        // drawn over the background colour.
        bool clearColor =
            flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
        bool clearDepth = flags != CameraClearFlags::Nothing;
        if (clearColor || clearDepth) {
            context.ClearRenderTarget(clearDepth, clearColor, camera.backgroundColor);
        }
    }
    context.SetupLights(data.cullResults);
    AddFeaturePasses(data);
    RemoveEmptyPasses();

    QKReflectionForwardRendererRuntimeData* runtime = m_ReflectionRuntimeData;
    // Without runtime data there are no lists to draw. The target has been cleared and feature
    // passes added by then, but neither the proxy pass nor the blur is queued.
    if (!runtime) {
        return;
    }
    // Depth may be dropped after the proxies are drawn, so a later pass cannot rely on it.
    m_ReflectionTransparentPass.depthStoreAction = RenderBufferStoreAction::DontCare;
    m_ReflectionTransparentPass.Setup(runtime->SortCustomGeomtryProxyList,
                                      runtime->SortImageProxyList, runtime->SortRemovableProxyList);
    EnqueuePass(&m_ReflectionTransparentPass);
    // Both the camera's own switch and the static one for all reflections must be on.
    if (runtime->EnableBlur && QKReflectionForwardRendererRuntimeData::EnableBlurAll) {
        m_GuassBlurPass.Setup(target, false, runtime->BlurSpread, runtime->GaussMultiplier,
                              runtime->GaussMean, runtime->GaussStdDev);
        EnqueuePass(&m_GuassBlurPass);
    }
}

} // namespace Vantor
