#pragma once

#include <map>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/pipeline/RenderPass.h"

namespace Vantor {

class Material;

/// A separable gaussian blur of a target: the kernel (offsets and weights per tap) for a target
/// size goes to the blur material, and two blits through a temporary buffer blur along x, then
/// along y. The kernel arrays are made once per size and rewritten in place.
class QKGuassBlurTool {
public:
    static void Describe(TypeBuilder<QKGuassBlurTool>& type);

    static void FilterBlur(Material* material, const RenderTargetIdentifier& source, int width,
                           int height, CommandBuffer& commands, float spread, float multiplier,
                           float mean, float standardDeviation, bool highLevel);
    static void RebuildBloomData(int width, int height);
    static void GenBloomOffsets(int halfWidth, int halfHeight, float spread,
                                std::vector<float>& horizontal, std::vector<float>& vertical);
    static void GenBloomWeights();
    static float ComputeGaussianValue(float x, float mean, float standardDeviation);
    static void Blur(const RenderTargetIdentifier& source, int width, int height,
                     CommandBuffer& commands);

    static inline float BlurSpread = 0.6f;
    static inline float GaussMultiplier = 0.4f;
    static inline float GaussMean = 0.0f;
    static inline float GaussStdDev = 0.8f;
    static inline int c_BloomSize = 11;
    /// The current kernel: one entry per tap.
    static std::vector<float>& m_HBloomOffsets();
    static std::vector<float>& m_VBloomOffsets();
    static std::vector<float>& m_BloomWeights();
    /// The kernel of each size, reused.
    static std::map<int, std::vector<float>> m_HBloomOffsetses;
    static std::map<int, std::vector<float>> m_VBloomOffsetses;
    static std::map<int, std::vector<float>> m_BloomWeightses;
    static inline Material* m_GuassBlurMaterial = nullptr;
};

/// Blurs the camera's colour target after the scene: the soft look of mirrors and reflections.
class QKGuassBlurPass final : public ScriptableRenderPass {
public:
    QKGuassBlurPass(RenderPassEvent event, Material* material);
    void Setup(const RenderTargetIdentifier& source, bool highLevel, float spread, float multiplier,
               float mean, float standardDeviation);
    void Configure(CommandBuffer& commands, const RenderTextureDescriptor& descriptor) override;
    void Execute(RenderContext& context, RenderingData& data) override;

private:
    RenderTargetIdentifier m_Source;
    RenderTextureDescriptor m_Descriptor;
    float m_BlurSpread = 0.6f;
    float m_GaussMultiplier = 0.4f;
    float m_GaussMean = 0.0f;
    float m_GaussStdDev = 0.8f;
    bool m_HighLevel = false;
    Ref<Material> m_MaterialGuassBlur;
    CommandBuffer m_Commands;
};

} // namespace Vantor
