#pragma once

#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/PropertySheet.h"
#include "render/pipeline/QKGuassBlur.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/ReflectionProxyInterfaces.h"

namespace Vantor {

class QKReflectionForwardRendererRuntimeData;

/// Draws a reflection's visible proxies: custom geometry one by one with every pass of its
/// material, then image proxies in instanced batches of one material, each instance with its
/// matrix and its "_ScaleOffset".
class QKReflectionTransparentPass final : public ScriptableRenderPass {
public:
    /// Instances in one batch at most.
    static constexpr int kMaxBatch = 512;

    QKReflectionTransparentPass();
    /// Hands over the lists to draw this frame; any may be null.
    void Setup(const CustomGeomtryProxyGroups* customGeomtry, const ImageProxyGroups* images,
               const ImageProxyArray* removable);
    void Execute(RenderContext& context, RenderingData& data) override;

    /// The batches drawn by the last execution, in instances each, for the frame debugger.
    const std::vector<int>& lastBatches() const noexcept { return m_LastBatches; }

private:
    void DrawCustomGeomtry(const CustomGeomtryProxyGroups& groups);
    void DrawImages(const ImageProxyGroups& groups);
    void Flush(Mesh* mesh, Material* material);

    const CustomGeomtryProxyGroups* m_SortCustomGeomtryProxyList = nullptr;
    const ImageProxyGroups* m_SortImageProxyList = nullptr;
    /// Handed over but not drawn: removable proxies are only culled.
    const ImageProxyArray* m_SortRemovableProxyList = nullptr;
    PropertySheet m_PropertyBlock;
    int m_ScaleOffsetId;
    std::vector<Matrix4x4> m_InstanceMatrix4x4;
    std::vector<Vector4> m_InstanceScaleOffset;
    std::vector<int> m_LastBatches;
};

/// The renderer of a planar reflection's hidden camera. It draws no scene layer, only the
/// proxies that the reflection culled and sorted into the camera's runtime data, straight into
/// the camera's texture, softened by a blur when the reflection asks for one.
class QKReflectionForwardRenderer : public ScriptableRenderer {
public:
    explicit QKReflectionForwardRenderer(QKReflectionForwardRendererData& data);

    bool SupportsCameraStacking() const override { return true; }
    void Setup(RenderContext& context, RenderingData& data) override;

    QKReflectionTransparentPass& reflectionPass() noexcept { return m_ReflectionTransparentPass; }
    QKGuassBlurPass& blurPass() noexcept { return m_GuassBlurPass; }
    QKReflectionForwardRendererRuntimeData* runtimeData() const noexcept {
        return m_ReflectionRuntimeData;
    }

private:
    Ref<Material> m_BlitMaterial;
    Ref<Material> m_SamplingMaterial;
    Ref<Material> m_GuassBlurMaterial;
    QKReflectionTransparentPass m_ReflectionTransparentPass;
    QKGuassBlurPass m_GuassBlurPass;
    QKReflectionForwardRendererRuntimeData* m_ReflectionRuntimeData = nullptr;
};

} // namespace Vantor
