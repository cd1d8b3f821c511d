#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/Renderer.h"
#include "engine/pipeline/RenderPass.h"
#include "engine/pipeline/ScriptableRenderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Draws every object of a queue range with one additive material, so that each layer of
/// overlap adds brightness. A scene-view camera keeps the objects' own materials.
class OverDrawRenderPass final : public ScriptableRenderPass {
public:
    OverDrawRenderPass(SortingCriteria sorting, RenderQueueRange range, Material* material);

    void Execute(RenderContext& context, RenderingData& data) override;

    /// The object passes drawn.
    static const std::vector<std::string>& ShaderTags();
    SortingCriteria sorting() const noexcept { return m_Drawing.sortingCriteria; }
    const FilteringSettings& filteringSettings() const noexcept { return m_FilteringSettings; }
    Material* overrideMaterial() const noexcept { return m_Material.Get(); }

private:
    Ref<Material> m_Material;
    DrawingSettings m_Drawing;
    FilteringSettings m_FilteringSettings;
    RenderStateBlock m_RenderStateBlock;
};

class OverDrawRendererData;

/// A pipeline renderer that queues the opaque overdraw pass, then the transparent one, and
/// nothing else.
class OverDrawRenderer final : public ScriptableRenderer {
public:
    explicit OverDrawRenderer(OverDrawRendererData& data);
    void Setup(RenderContext& context, RenderingData& data) override;

    OverDrawRenderPass m_OverDrawRenderQuadPass;
    OverDrawRenderPass m_OverDrawRenderTransparentPass;
};

/// The overdraw view's renderer settings: the materials of the opaque and transparent draws.
class OverDrawRendererData final : public ScriptableRendererData {
public:
    static void Describe(TypeBuilder<OverDrawRendererData>& type);

    Ref<Material> m_OverDrawQuad;
    Ref<Material> m_OverDrawTransparent;
    Material* overDrawQuad() const noexcept { return m_OverDrawQuad.Get(); }
    Material* overDrawTransparent() const noexcept { return m_OverDrawTransparent.Get(); }

    std::unique_ptr<ScriptableRenderer> Create() override;
};

/// Switches the overdraw view in while it lives: on waking it remembers the graphics settings'
/// and the quality level's pipeline assets and, when it has an overdraw asset and a pipeline
/// asset is in use, makes the overdraw asset both; when destroyed it puts the two back.
class OverDrawController final : public Behaviour {
public:
    static void Describe(TypeBuilder<OverDrawController>& type);

    Ref<RenderPipelineAsset> m_OverDrawAsset;
    Ref<RenderPipelineAsset> m_Asset;
    Ref<RenderPipelineAsset> m_QualityAsset;

protected:
    void Awake() override;
    void OnDestroy() override;
};

/// Meshes to outline as wireframes in an editor's scene view. There is no scene view here: the
/// records load and can be edited, and nothing is drawn.
class QKDrawMeshWireSceneView final : public Behaviour {
public:
    static void Describe(TypeBuilder<QKDrawMeshWireSceneView>& type);

    struct DrawMeshWireInfo {
        static void Describe(TypeBuilder<DrawMeshWireInfo>& type);
        Handle<Renderer> renderer;
        bool isSelect = false;
        bool isShow = true;
        Ref<Mesh> mesh;
        bool operator==(const DrawMeshWireInfo&) const = default;
    };

    std::vector<DrawMeshWireInfo> RendererInfoList;
};

/// A renderer whose bounds may bound screen-space shadows, registered while enabled.
class QKSSShadowAABB final : public Behaviour {
public:
    static void Describe(TypeBuilder<QKSSShadowAABB>& type);

    Handle<Renderer> m_render;

    /// The renderer is set and was visible in the last cull.
    bool IsVaild() const;
    /// The renderer's world bounds.
    Bounds GetBounds() const;

    /// The bounds of every registered, valid component, in registration order; rebuilt on
    /// each call.
    static const std::vector<Bounds>& GetQKSSShadowBoundsList();
    static const std::vector<Handle<QKSSShadowAABB>>& Registered();
    /// Nothing registered (see `ClassState`).
    static void ResetClassState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();
};

} // namespace Vantor
