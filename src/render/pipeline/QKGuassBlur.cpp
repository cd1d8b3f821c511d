/*
 * Blurs a render target in place with a gaussian kernel, split into one blit per axis.
 * QKGuassBlurPass keeps the settings from Setup and the target size from Configure; Execute hands
 * both to FilterBlur, which copies the settings into static fields, rebuilds the arrays, uploads
 * them to the material and records the blits through Blur. Those static fields are shared by every
 * user of the tool, so they hold whatever the last call wrote. Setup and Configure must run before
 * Execute, which reads what they stored.
 */
#include "render/pipeline/QKGuassBlur.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/gfx/Material.h"
#include "engine/reflect/Registry.h"
#include "shell/core/Logger.h"

namespace Vantor {

std::map<int, std::vector<float>> QKGuassBlurTool::m_HBloomOffsetses;
std::map<int, std::vector<float>> QKGuassBlurTool::m_VBloomOffsetses;
std::map<int, std::vector<float>> QKGuassBlurTool::m_BloomWeightses;

namespace {

struct Ids {
    int weights = Shader::PropertyToID("_BloomWeights");
    int horizontal = Shader::PropertyToID("_HBloomOffsets");
    int vertical = Shader::PropertyToID("_VBloomOffsets");
    int buffer = Shader::PropertyToID("FBloom_buffer");
};

// The ids are looked up on the first call rather than at program start; later calls return the
// same set.
const Ids& Id() {
    static const Ids ids;
    return ids;
}

} // namespace

// Picks the array by the present c_BloomSize, so the result changes with that field. A size not
// met before gets an empty vector, and the loops that fill the kernel then write nothing.
std::vector<float>& QKGuassBlurTool::m_HBloomOffsets() {
    return m_HBloomOffsetses[c_BloomSize];
}

std::vector<float>& QKGuassBlurTool::m_VBloomOffsets() {
    return m_VBloomOffsetses[c_BloomSize];
}

std::vector<float>& QKGuassBlurTool::m_BloomWeights() {
    return m_BloomWeightses[c_BloomSize];
}

// The density of a normal distribution. With x 0, mean 0 and deviation 0.8 it returns about 0.499.
// The deviation must not be 0, since the variance is a divisor.
float QKGuassBlurTool::ComputeGaussianValue(float x, float mean, float standardDeviation) {
    float d = x - mean;
    float variance = standardDeviation * standardDeviation;
    return std::exp(-(d * d) / (2.0f * variance)) / std::sqrt(6.2831855f * variance);
}

// The length of horizontal alone bounds the loop, so vertical must be at least as long.
void QKGuassBlurTool::GenBloomOffsets(int halfWidth, int halfHeight, float spread,
                                      std::vector<float>& horizontal,
                                      std::vector<float>& vertical) {
    // A target under 2 pixels has no half size; one pixel keeps the offsets finite.
    float stepX = 1.0f / static_cast<float>(std::max(1, halfWidth));
    // A step is one pixel of the half-sized target. A width of 1024 gives 1/512, so with a spread
    // of 0.6 neighbouring taps lie 1.2 full-size pixels apart.
    float stepY = 1.0f / static_cast<float>(std::max(1, halfHeight));
    // The index of the centre tap: 3 for 7 taps, 5 for 11. Taps then run from -3 to 3 or from -5
    // to 5, with the middle one at offset 0.
    int half = static_cast<int>(static_cast<float>(c_BloomSize) * 0.5f);
    for (int i = 0; i < c_BloomSize && i < static_cast<int>(horizontal.size()); ++i) {
        float tap = static_cast<float>(i - half);
        horizontal[static_cast<size_t>(i)] = tap * stepX * spread;
        vertical[static_cast<size_t>(i)] = tap * stepY * spread;
    }
}

void QKGuassBlurTool::GenBloomWeights() {
    std::vector<float>& weights = m_BloomWeights();
    int half = static_cast<int>(static_cast<float>(c_BloomSize) * 0.5f);
    for (int i = 0; i < c_BloomSize && i < static_cast<int>(weights.size()); ++i) {
        // The outer taps land on -1 and 1 for either kernel size, so GaussMean and GaussStdDev are
        // measured in half kernels, not in pixels.
        float x = static_cast<float>(i - half) / static_cast<float>(half);
        // The weights are not divided by their sum. With the default settings and 7 taps they fall
        // from about 0.20 at the centre to 0.09 at the ends and add up to about 1.03;
        // GaussMultiplier scales that total.
        weights[static_cast<size_t>(i)] =
            ComputeGaussianValue(x, GaussMean, GaussStdDev) * GaussMultiplier;
    }
}

void QKGuassBlurTool::RebuildBloomData(int width, int height) {
    // Scripts may write the size: only the two kernels there are may size the arrays.
    if (c_BloomSize != 7 && c_BloomSize != 11) {
        throw ArgumentError(Format(
            "[QKGuassBlurTool] c_BloomSize {} is no kernel size: it is 7 or 11", c_BloomSize));
    }
    size_t size = static_cast<size_t>(c_BloomSize);
    // The arrays must have their size before the two Gen calls below, whose loops stop at the
    // array's end.
    for (auto* arrays : {&m_HBloomOffsetses, &m_VBloomOffsetses, &m_BloomWeightses}) {
        std::vector<float>& array = (*arrays)[c_BloomSize];
        if (array.size() != size) {
            array.assign(size, 0.0f);
        }
    }
    GenBloomOffsets(width / 2, height / 2, BlurSpread, m_HBloomOffsets(), m_VBloomOffsets());
    GenBloomWeights();
}

void QKGuassBlurTool::Blur(const RenderTargetIdentifier& source, int width, int height,
                           CommandBuffer& commands) {
    const Ids& ids = Id();
    commands.GetTemporaryRT(ids.buffer, width, height, 0, FilterMode::Bilinear);
    // The temporary buffer is needed because a blit cannot read and write the same target. Pass 0
    // fills the buffer, and pass 1 writes the finished result back over the source.
    commands.Blit(source, RenderTargetIdentifier(ids.buffer), m_GuassBlurMaterial, 0);
    commands.Blit(RenderTargetIdentifier(ids.buffer), source, m_GuassBlurMaterial, 1);
    commands.ReleaseTemporaryRT(ids.buffer);
}

void QKGuassBlurTool::FilterBlur(Material* material, const RenderTargetIdentifier& source,
                                 int width, int height, CommandBuffer& commands, float spread,
                                 float multiplier, float mean, float standardDeviation,
                                 bool highLevel) {
    BlurSpread = spread;
    GaussMultiplier = multiplier;
    GaussMean = mean;
    GaussStdDev = standardDeviation;
    c_BloomSize = highLevel ? 11 : 7;
    // c_BloomSize has to be set by now, because it selects the arrays that are rebuilt here and
    // uploaded below.
    RebuildBloomData(width, height);
    m_GuassBlurMaterial = material;
    // Without a material the settings and arrays are still updated, but no command is recorded.
    if (!material) {
        return;
    }
    if (highLevel) {
        material->EnableKeyword("HIGH_LEVEL");
    } else {
        // The material outlives the call, so a keyword left on by an earlier 11-tap blur must be
        // switched off to match the 7-entry arrays.
        material->DisableKeyword("HIGH_LEVEL");
    }
    const Ids& ids = Id();
    material->SetFloatArray(ids.weights, m_BloomWeights());
    material->SetFloatArray(ids.horizontal, m_HBloomOffsets());
    material->SetFloatArray(ids.vertical, m_VBloomOffsets());
    Blur(source, width, height, commands);
}

QKGuassBlurPass::QKGuassBlurPass(RenderPassEvent event, Material* material)
    : ScriptableRenderPass("Mirror GuassBlur")
    , m_MaterialGuassBlur(material) {
    renderPassEvent = event;
}

void QKGuassBlurPass::Setup(const RenderTargetIdentifier& source, bool highLevel, float spread,
                            float multiplier, float mean, float standardDeviation) {
    m_Source = source;
    m_HighLevel = highLevel;
    m_BlurSpread = spread;
    m_GaussMultiplier = multiplier;
    m_GaussMean = mean;
    m_GaussStdDev = standardDeviation;
}

void QKGuassBlurPass::Configure(CommandBuffer&, const RenderTextureDescriptor& descriptor) {
    m_Descriptor = descriptor;
}

void QKGuassBlurPass::Execute(RenderContext& context, RenderingData&) {
    // Leaves before BeginSample, so no sample is opened without its end.
    if (!m_MaterialGuassBlur) {
        Logger::LogError("Hidden/QK/RenderingPipeline/GuassBlurShader not find!!!");
        return;
    }
    m_Commands.Clear();
    context.BeginSample(name());
    QKGuassBlurTool::FilterBlur(m_MaterialGuassBlur.Get(), m_Source, m_Descriptor.width,
                                m_Descriptor.height, m_Commands, m_BlurSpread, m_GaussMultiplier,
                                m_GaussMean, m_GaussStdDev, m_HighLevel);
    context.ExecuteCommandBuffer(m_Commands);
    context.EndSample(name());
    m_Commands.Clear();
}

// Scripts can write these fields, but each FilterBlur call overwrites all five, so a script's
// value lasts until the next blur.
void QKGuassBlurTool::Describe(TypeBuilder<QKGuassBlurTool>& type) {
    using T = QKGuassBlurTool;
    type.Field("BlurSpread", &T::BlurSpread, Script)
        .Field("GaussMultiplier", &T::GaussMultiplier, Script)
        .Field("GaussMean", &T::GaussMean, Script)
        .Field("GaussStdDev", &T::GaussStdDev, Script)
        .Field("c_BloomSize", &T::c_BloomSize, Script)
        .Method("ComputeGaussianValue", &T::ComputeGaussianValue, Script)
        .Method("RebuildBloomData", &T::RebuildBloomData, Script)
        .Method("GenBloomWeights", &T::GenBloomWeights, Script);
}

} // namespace Vantor
