/*
 * Draws the opaque and transparent queues with override materials and can swap the active render
 * pipeline for the one that does so. The renderer data creates the renderer, whose Setup queues
 * one pass per queue range; the controller installs its pipeline asset in Awake and restores the
 * earlier ones in OnDestroy. Separately, QKSSShadowAABB components list themselves in a shared
 * static while enabled, and the bounds of their visible renderers are gathered from that list on
 * request.
 */
#include "render/tools/OverDraw.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

const char* SortingName(SortingCriteria sorting) {
    switch (sorting) {
    case SortingCriteria::CommonOpaque:
        return "CommonOpaque";
    case SortingCriteria::CommonTransparent:
        return "CommonTransparent";
    default:
        return "None";
    }
}

std::vector<Handle<QKSSShadowAABB>>& ShadowAABBs() {
    static std::vector<Handle<QKSSShadowAABB>> list;
    return list;
}

std::vector<Bounds>& ShadowBounds() {
    static std::vector<Bounds> list;
    return list;
}

} // namespace

OverDrawRenderPass::OverDrawRenderPass(SortingCriteria sorting, RenderQueueRange range,
                                       Material* material)
    : ScriptableRenderPass(std::string("Overdraw") + SortingName(sorting))
    , m_Material(material) {
    renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    m_Drawing.sortingCriteria = sorting;
    m_Drawing.shaderPassNames = ShaderTags();
    m_FilteringSettings.renderQueueRange = range;
    // All bits are set, so no layer is filtered out and the queue range alone selects the objects.
    m_FilteringSettings.layerMask = -1;
}

const std::vector<std::string>& OverDrawRenderPass::ShaderTags() {
    static const std::vector<std::string> tags{"SRPDefaultUnlit", "LightweightForward"};
    return tags;
}

void OverDrawRenderPass::Execute(RenderContext& context, RenderingData& data) {
    // Decided on each execution, since the same pass can meet either kind of camera: the scene
    // view keeps the objects' own materials, other cameras get the override.
    m_Drawing.overrideMaterial = data.cameraData.isSceneViewCamera ? nullptr : m_Material.Get();
    m_Drawing.overrideMaterialPassIndex = 0;
    context.BeginSample(name());
    bool state = m_RenderStateBlock.mask != static_cast<int>(RenderStateMask::Nothing);
    context.DrawRenderers(data.cullResults, m_Drawing, m_FilteringSettings,
                          state ? &m_RenderStateBlock : nullptr);
    context.EndSample(name());
}

OverDrawRenderer::OverDrawRenderer(OverDrawRendererData& data)
    : ScriptableRenderer(data)
    , m_OverDrawRenderQuadPass(SortingCriteria::CommonOpaque, RenderQueueRange::opaque(),
                               data.overDrawQuad())
    , m_OverDrawRenderTransparentPass(SortingCriteria::CommonTransparent,
                                      RenderQueueRange::transparent(), data.overDrawTransparent()) {
}

// The queue receives pointers to members, so this renderer must outlive their use. Both passes
// carry the same renderPassEvent; the opaque one goes in first.
void OverDrawRenderer::Setup(RenderContext&, RenderingData&) {
    EnqueuePass(&m_OverDrawRenderQuadPass);
    EnqueuePass(&m_OverDrawRenderTransparentPass);
}

void OverDrawRendererData::Describe(TypeBuilder<OverDrawRendererData>& type) {
    using T = OverDrawRendererData;
    type.Base<ScriptableRendererData>()
        .Field("m_OverDrawQuad", &T::m_OverDrawQuad, Stored)
        .Field("m_OverDrawTransparent", &T::m_OverDrawTransparent, Stored)
        .Property("overDrawQuad", &T::overDrawQuad, Script)
        .Property("overDrawTransparent", &T::overDrawTransparent, Script);
}

std::unique_ptr<ScriptableRenderer> OverDrawRendererData::Create() {
    return std::make_unique<OverDrawRenderer>(*this);
}

void OverDrawController::Describe(TypeBuilder<OverDrawController>& type) {
    using T = OverDrawController;
    type.Base<Behaviour>()
        .Field("m_OverDrawAsset", &T::m_OverDrawAsset, Stored | Script)
        .Field("m_Asset", &T::m_Asset, Script)
        .Field("m_QualityAsset", &T::m_QualityAsset, Script);
}

void OverDrawController::Awake() {
    // Saved before the swap because OnDestroy writes these two values back; reading them
    // afterwards would save the overdraw asset itself. The swap is made only when an overdraw
    // asset is set and a pipeline is current.
    m_Asset = GraphicsSettings::renderPipelineAsset();
    m_QualityAsset = QualitySettings::renderPipeline();
    if (m_OverDrawAsset && GraphicsSettings::currentRenderPipeline()) {
        GraphicsSettings::SetRenderPipelineAsset(m_OverDrawAsset.Get());
        QualitySettings::SetRenderPipeline(m_OverDrawAsset.Get());
    }
}

void OverDrawController::OnDestroy() {
    GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
    QualitySettings::SetRenderPipeline(m_QualityAsset.Get());
}

void QKDrawMeshWireSceneView::DrawMeshWireInfo::Describe(TypeBuilder<DrawMeshWireInfo>& type) {
    type.Field("renderer", &DrawMeshWireInfo::renderer, Stored | Script)
        .Field("isSelect", &DrawMeshWireInfo::isSelect, Stored | Script)
        .Field("isShow", &DrawMeshWireInfo::isShow, Stored | Script)
        .Field("mesh", &DrawMeshWireInfo::mesh, Stored | Script);
}

void QKDrawMeshWireSceneView::Describe(TypeBuilder<QKDrawMeshWireSceneView>& type) {
    type.Base<Behaviour>().Field("RendererInfoList", &QKDrawMeshWireSceneView::RendererInfoList,
                                 Stored | Script);
}

void QKSSShadowAABB::Describe(TypeBuilder<QKSSShadowAABB>& type) {
    using T = QKSSShadowAABB;
    type.Base<Behaviour>()
        .Field("m_render", &T::m_render, Stored | Script)
        .Method("IsVaild", &T::IsVaild, Script)
        .Method("GetBounds", &T::GetBounds, Script)
        .Method("GetQKSSShadowBoundsList", &T::GetQKSSShadowBoundsList, Script);
}

// False for a renderer that is gone as well as for one that is not visible, so callers need no
// null test of their own.
bool QKSSShadowAABB::IsVaild() const {
    Renderer* renderer = m_render.TryGet();
    return renderer && renderer->isVisible();
}

Bounds QKSSShadowAABB::GetBounds() const {
    Renderer* renderer = m_render.TryGet();
    return renderer ? renderer->bounds() : Bounds();
}

// Rebuilds one shared list and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. Dead entries and those not visible are skipped: with three
// registered and one hidden, two bounds come back, so indices need not match those of
// Registered().
const std::vector<Bounds>& QKSSShadowAABB::GetQKSSShadowBoundsList() {
    std::vector<Bounds>& bounds = ShadowBounds();
    bounds.clear();
    for (const Handle<QKSSShadowAABB>& entry : ShadowAABBs()) {
        QKSSShadowAABB* aabb = entry.TryGet();
        if (aabb && aabb->IsVaild()) {
            bounds.push_back(aabb->GetBounds());
        }
    }
    return bounds;
}

const std::vector<Handle<QKSSShadowAABB>>& QKSSShadowAABB::Registered() {
    return ShadowAABBs();
}

void QKSSShadowAABB::ResetClassState() {
    ShadowAABBs().clear();
    ShadowBounds().clear();
}

void QKSSShadowAABB::OnEnable() {
    auto& list = ShadowAABBs();
    // Enabling again must not list the component twice, or its bounds would be returned twice.
    if (std::find(list.begin(), list.end(), Handle<QKSSShadowAABB>(this)) == list.end()) {
        list.emplace_back(this);
    }
    // A renderer assigned beforehand is kept; only an empty field is filled from the component's
    // own object.
    if (!m_render) {
        m_render = gameObject()->GetComponent<Renderer>();
    }
}

void QKSSShadowAABB::OnDisable() {
    Unregister();
}

// After OnDisable there is no entry of its own left to find, and the repeated removal changes
// nothing.
void QKSSShadowAABB::OnDestroy() {
    Unregister();
}

void QKSSShadowAABB::Unregister() {
    auto& list = ShadowAABBs();
    std::erase_if(list, [this](const Handle<QKSSShadowAABB>& entry) {
        // Also clears out entries whose component no longer exists.
        return entry.TryGet() == this || !entry;
    });
}

} // namespace Vantor
