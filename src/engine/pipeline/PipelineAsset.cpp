/*
 * Draws frames camera by camera with renderers that the asset makes on demand and caches per list
 * slot. Render picks out the base cameras, gathers the usable overlays of each, and sends base and
 * overlays in turn to RenderCamera, which culls, fills a RenderingData and runs the renderer's
 * Setup and Execute on it. Both look the renderer up through GetRenderer on each use, so changed
 * renderer data takes effect at the next lookup. Capture actions sit in one process-wide list,
 * from which RenderCamera copies those that belong to its camera.
 */
#include "engine/pipeline/PipelineAsset.h"

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Screen.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void PipelineAsset::SetRendererDataList(const std::vector<Ref<ScriptableRendererData>>& list) {
    m_Renderers = list;
    // Destroys every cached renderer, so a pointer obtained earlier from GetRenderer must not be
    // used after this call.
    m_Made.clear();
}

// The asset keeps ownership: the returned pointer holds until the list is replaced, or until a
// later call finds that the slot's data has changed.
ScriptableRenderer* PipelineAsset::GetRenderer(int index) {
    if (m_Renderers.empty()) {
        return nullptr;
    }
    // An empty slot is treated like an index out of range. With three renderers and a default of
    // 1, both 5 and -1 lead to slot 1; with a default of 7 they lead to slot 0.
    if (index < 0 || static_cast<size_t>(index) >= m_Renderers.size() ||
        !m_Renderers[static_cast<size_t>(index)]) {
        index = defaultRendererIndex;
        if (index < 0 || static_cast<size_t>(index) >= m_Renderers.size()) {
            index = 0;
        }
    }
    ScriptableRendererData* data = m_Renderers[static_cast<size_t>(index)].Get();
    // The fallback slot can be empty too; no further slot is tried then.
    if (!data) {
        return nullptr;
    }
    // Sizes the cache after SetRendererDataList emptied it; on later calls the size already
    // matches and the entries stay.
    m_Made.resize(m_Renderers.size());
    Made& made = m_Made[static_cast<size_t>(index)];
    // The data pointer is compared as well as the version, since two different data objects can
    // carry the same version number.
    if (!made.renderer || made.version != data->Version() || made.data != data) {
        made.renderer = data->Create();
        made.version = data->Version();
        made.data = data;
    }
    return made.renderer.get();
}

std::unique_ptr<RenderPipeline> PipelineAsset::CreatePipeline() {
    // The renderers made so far stay: cameras were bound to them and wrote their per-frame
    // flags before the first frame made the pipeline. A renderer is made again only when its
    // data changes.
    return std::make_unique<ScriptablePipeline>(*this);
}

// The cast gives null both when no pipeline asset is installed and when the installed one is of
// another kind.
PipelineAsset* PipelineAsset::current() {
    return dynamic_cast<PipelineAsset*>(GraphicsSettings::currentRenderPipeline());
}

namespace {

// Returns null until the component type is described to the registry, so such a camera is drawn as
// one without settings.
CameraPipelineData* DataOf(Camera& camera) {
    static const TypeInfo& type = TypeOf<CameraPipelineData>();
    GameObject* object = camera.gameObject();
    return object && type.IsDescribed()
               ? static_cast<CameraPipelineData*>(object->GetComponent(type))
               : nullptr;
}

struct Capture {
    int id;
    Handle<Camera> camera;
    ScriptablePipeline::CaptureAction action;
};

// A function-local static is built on first use, so actions can be added before any pipeline
// exists.
std::vector<Capture>& Captures() {
    static std::vector<Capture> captures;
    return captures;
}

// The camera's On or Off wins over the asset; only UsePipelineSettings lets the asset decide. Off
// with a true pipeline setting gives false.
bool Wants(CameraOverrideOption option, bool pipelineSetting) {
    return option == CameraOverrideOption::On ||
           (option == CameraOverrideOption::UsePipelineSettings && pipelineSetting);
}

} // namespace

void ScriptablePipeline::RenderCamera(RenderContext& context, Camera& camera, CameraRenderType type,
                                      bool lastOfStack, const CameraData* baseData) {
    ScriptableRenderer* renderer = nullptr;
    CameraPipelineData* settings = DataOf(camera);
    // A camera without settings asks for -1, which is never a valid slot and so selects the
    // default renderer.
    renderer = m_Asset.GetRenderer(settings ? settings->rendererIndex : -1);
    if (!renderer) {
        ForwardPipeline::RenderCamera(context, camera);
        return;
    }
    RenderPipelineManager::beginCameraRendering(&camera);
    Camera::onPreCull(&camera);
    if (GameObject* object = camera.gameObject()) {
        object->SendMessage("OnPreCull");
    }
    // The callbacks above run outside code that may destroy the camera, so this is checked before
    // culling starts.
    if (camera.IsDestroyed()) {
        return;
    }
    // The frame data of the last camera is reused, so that a steady frame allocates nothing; a
    // camera drawn on demand from inside another's frame has its own.
    RenderingData own;
    RenderingData& data = m_Depth == 0 ? m_Rendering : own;
    // Restores the depth on every way out, exceptions included. The frame data is chosen before
    // the increment, so the outermost camera sees 0 and a nested one sees at least 1.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(m_Depth);
    context.Cull(camera, data.cullResults);
    // The reused data still holds the last camera's values; without the reset its capture actions
    // would pile up and run for this camera too.
    data.cameraData = CameraData();
    data.lightData = LightData();
    data.shadowData = ShadowData();
    CameraData& c = data.cameraData;
    c.camera = &camera;
    c.pipelineData = settings;
    c.renderType = type;
    c.renderer = renderer;
    c.resolveFinalTarget = lastOfStack;
    c.isSceneViewCamera = camera.cameraType == CameraType::SceneView;
    c.isPreviewCamera = camera.cameraType == CameraType::Preview;
    c.backgroundColor = camera.backgroundColor;
    for (const Capture& capture : Captures()) {
        if (capture.camera.TryGet() == &camera) {
            c.captureActions.push_back(capture.action);
        }
    }
    if (baseData) {
        // Overlays draw into their base camera's targets at its size.
        c.cameraTargetDescriptor = baseData->cameraTargetDescriptor;
        c.renderScale = baseData->renderScale;
    } else if (RenderTexture* target = camera.targetTexture()) {
        c.cameraTargetDescriptor = target->descriptor();
        c.renderScale = 1.0f;
    } else {
        c.cameraTargetDescriptor = RenderTextureDescriptor(
            camera.pixelWidth(), camera.pixelHeight(), RenderTextureFormat::Default, 24);
        c.cameraTargetDescriptor.msaaSamples = std::max(1, m_Asset.msaaSampleCount);
        c.renderScale = Mathf::Clamp(m_Asset.renderScale, 0.1f, 2.0f);
    }
    c.isDefaultViewport = camera.rect() == Rect(0, 0, 1, 1);
    c.requiresDepthTexture =
        settings ? Wants(settings->requiresDepthOption, m_Asset.supportsCameraDepthTexture)
                 : m_Asset.supportsCameraDepthTexture;
    c.requiresOpaqueTexture =
        settings ? Wants(settings->requiresColorOption, m_Asset.supportsCameraOpaqueTexture)
                 : m_Asset.supportsCameraOpaqueTexture;
    // Without settings a camera renders shadows.
    c.renderShadows = settings ? settings->renderShadows : true;
    c.maxShadowDistance = m_Asset.shadowDistance;
    // The camera's own distance replaces the asset's, and the far plane caps whichever was chosen:
    // asset 50, runtime 80 and far plane 60 give 60.
    if (settings && settings->enableRuntimeMaxShadowDistance) {
        c.maxShadowDistance = settings->runtimeMaxShadowDistance;
    }
    c.maxShadowDistance = std::min(c.maxShadowDistance, camera.farClipPlane());
    data.lightData.mainLightIndex = data.cullResults.mainLightIndex;
    // The main light is one of the visible lights, so it is taken off before the limit applies.
    // With a limit of 8, twelve visible lights including the main one give 8, and four give 3.
    data.lightData.additionalLightsCount = std::min(
        m_Asset.maxAdditionalLightsCount, static_cast<int>(data.cullResults.visibleLights.size()) -
                                              (data.cullResults.mainLightIndex >= 0 ? 1 : 0));
    data.lightData.supportsMainLightShadows = m_Asset.supportsMainLightShadows;
    data.shadowData.supportsMainLightShadows = m_Asset.supportsMainLightShadows;
    data.shadowData.supportsAdditionalLightShadows = m_Asset.supportsAdditionalLightShadows;
    data.shadowData.mainLightShadowmapResolution = m_Asset.mainLightShadowmapResolution;

    context.SetupCameraProperties(camera);
    Camera::onPreRender(&camera);
    if (GameObject* object = camera.gameObject()) {
        object->SendMessage("OnPreRender");
    }
    // Execute empties the renderer's pass queue when it ends, so the passes must be queued anew
    // for each camera.
    renderer->Setup(context, data);
    renderer->Execute(context, data);
    Camera::onPostRender(&camera);
    if (GameObject* object = camera.gameObject()) {
        object->SendMessage("OnPostRender");
    }
    context.EndCamera();
    RenderPipelineManager::endCameraRendering(&camera);
}

int ScriptablePipeline::AddCaptureAction(Camera& camera, CaptureAction action) {
    // Ids count up from 1 and are not reused after removal.
    static int next = 0;
    Captures().push_back({++next, Handle<Camera>(&camera), std::move(action)});
    return next;
}

// An unknown id is ignored, so removing the same action twice does no harm.
void ScriptablePipeline::RemoveCaptureAction(int id) {
    auto& captures = Captures();
    for (size_t i = 0; i < captures.size(); ++i) {
        if (captures[i].id == id) {
            captures.erase(captures.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

void ScriptablePipeline::Render(RenderContext& context, std::span<Camera* const> cameras) {
    for (Camera* camera : cameras) {
        CameraPipelineData* settings = DataOf(*camera);
        // A camera without settings counts as a base camera. An overlay that no drawn base camera
        // stacks is not drawn by this loop.
        if (settings && settings->renderType == CameraRenderType::Overlay) {
            continue; // Drawn by the base camera that stacks it.
        }
        // The stack: enabled overlay cameras of the base, when its renderer can stack.
        std::vector<Camera*> overlays;
        ScriptableRenderer* renderer = m_Asset.GetRenderer(settings ? settings->rendererIndex : -1);
        if (settings && renderer && renderer->SupportsCameraStacking()) {
            for (const Handle<Camera>& handle : settings->cameraStack) {
                Camera* overlay = handle.TryGet();
                CameraPipelineData* overlayData = overlay ? DataOf(*overlay) : nullptr;
                // Destroyed, disabled and non-overlay entries are dropped, as is the base itself.
                // The order of the stack is kept, and an overlay listed twice is drawn twice.
                if (overlay && overlay != camera && overlay->isActiveAndEnabled() && overlayData &&
                    overlayData->renderType == CameraRenderType::Overlay) {
                    overlays.push_back(overlay);
                }
            }
        }
        // The base resolves to the final target only when nothing is stacked on it. With two
        // overlays, only the second one resolves.
        RenderCamera(context, *camera, CameraRenderType::Base, overlays.empty(), nullptr);
        CameraData base;
        base.cameraTargetDescriptor =
            camera->targetTexture()
                ? camera->targetTexture()->descriptor()
                : RenderTextureDescriptor(camera->pixelWidth(), camera->pixelHeight(),
                                          RenderTextureFormat::Default, 24);
        base.renderScale = Mathf::Clamp(m_Asset.renderScale, 0.1f, 2.0f);
        for (size_t i = 0; i < overlays.size(); ++i) {
            RenderCamera(context, *overlays[i], CameraRenderType::Overlay, i + 1 == overlays.size(),
                         &base);
        }
    }
}

// The floor of 0.1 also covers zero and negative field values.
float CameraPipelineData::GetRenderShadowTargetRange() const {
    return std::max(0.1f, renderShadowTargetRange);
}

float CameraPipelineData::GetRenderShadowTargetNearFarPlaneScale() const {
    return std::max(1.0f, shadowTargetNearFarPlaneScale);
}

// A null camera, or one without a transform, is measured from the world origin.
float CameraPipelineData::GetRenderShadowTargetCasterDistance(const Camera* camera) const {
    Vector3 from = camera && camera->transform() ? camera->transform()->position() : Vector3::zero;
    return (from - renderShadowTargetPosition).sqrMagnitude() + 2.0f * GetRenderShadowTargetRange();
}

} // namespace Vantor
