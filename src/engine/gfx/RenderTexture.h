#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Texture.h"

namespace Vantor {

/// How a render texture stores colour. The values are fixed: stored assets use them.
enum class RenderTextureFormat {
    ARGB32 = 0,
    /// A depth buffer only, sampled as depth.
    Depth = 1,
    ARGBHalf = 2,
    /// A depth buffer sampled with comparison, for shadows.
    Shadowmap = 3,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
    BGRA32 = 20,
    RG16 = 25,
};

enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

/// Everything needed to make a render texture; temporary ones are pooled by it.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int msaaSamples = 1;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    /// 0, 16, 24 or 32; 24 and 32 come with 8 stencil bits.
    int depthBufferBits = 0;
    bool sRGB = true;
    bool useMipMap = false;
    bool autoGenerateMips = true;
    TextureDimension dimension = TextureDimension::Tex2D;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int width, int height,
                            RenderTextureFormat format = RenderTextureFormat::Default,
                            int depthBufferBits = 0)
        : width(width)
        , height(height)
        , colorFormat(format)
        , depthBufferBits(depthBufferBits) {}

    bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A texture that cameras and command buffers draw into. Its GPU storage is made on `Create`
/// or first use; settings can change only while it is not created.
///
/// Temporary render textures come from a pool (`GetTemporary`), start cleared to transparent
/// black with depth 1 (unless the caller clears them whole itself), and go back with
/// `ReleaseTemporary`; one unused for a few frames is freed.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    RenderTexture();
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    ~RenderTexture() override;

    const RenderTextureDescriptor& descriptor() const noexcept { return m_Descriptor; }
    /// `InvalidOperationError` while created.
    void SetDescriptor(const RenderTextureDescriptor& descriptor);
    void SetWidth(int width);
    void SetHeight(int height);
    int depth() const noexcept { return m_Descriptor.depthBufferBits; }
    void SetDepth(int bits);
    RenderTextureFormat format() const noexcept { return m_Descriptor.colorFormat; }
    void SetFormat(RenderTextureFormat format);
    int antiAliasing() const noexcept { return m_Descriptor.msaaSamples; }
    void SetAntiAliasing(int samples);
    bool useMipMap() const noexcept { return m_Descriptor.useMipMap; }
    void SetUseMipMap(bool use);
    bool sRGB() const noexcept { return m_Descriptor.sRGB; }
    bool isSRGB() const noexcept override;
    int mipmapCount() const noexcept override;
    TextureDimension dimension() const noexcept override { return m_Descriptor.dimension; }
    bool IsDepthFormat() const noexcept;
    bool IsFloatFormat() const noexcept;

    /// Makes the GPU storage; false without a context or when the format cannot be drawn into.
    bool Create();
    void Release();
    bool IsCreated() const noexcept;
    /// Marks the contents as not needed; they are undefined from then on.
    void DiscardContents();
    void GenerateMips();
    void ResolveAntiAliasedSurface();

    /// The target of `ReadPixels`, blits without a destination and drawing without a camera;
    /// null is the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    /// What a temporary holds when it is handed out: cleared, or whatever its last user left,
    /// for a caller that clears all of it (colour, depth and stencil) before anything reads it.
    enum class TemporaryStart { Cleared, Overwritten };

    static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor,
                                           TemporaryStart start = TemporaryStart::Cleared);
    static Ref<RenderTexture>
    GetTemporary(int width, int height, int depthBuffer = 0,
                 RenderTextureFormat format = RenderTextureFormat::Default,
                 RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                 int antiAliasing = 1);
    /// Returns a temporary to the pool; returning one twice, or one that is not temporary, does
    /// nothing.
    static void ReleaseTemporary(RenderTexture* texture);
    /// Frees pooled textures that were not used for `frames` frames.
    static void ReleaseUnusedTemporaries(int frames = 15);
    /// Temporaries handed out and not returned, and all pooled ones.
    static int TemporariesInUse();
    static int TemporariesPooled();

    /// For the drawing core: binds the texture's framebuffer for drawing, making it first;
    /// false when it cannot be drawn into.
    bool BindAsTarget();
    /// The framebuffer that draws go to (the multisampled one when there is one); 0 when none.
    uint32_t DrawFramebuffer();
    /// The depth buffer texture of a colour target with depth, for sampling; 0 when none.
    uint32_t DepthTexture();
    /// Reads pixels of the active target (or the screen), rows from the bottom.
    static std::vector<Color> ReadActivePixels(int x, int y, int width, int height);
    /// Reads pixels of this target.
    std::vector<Color> ReadPixels(int x, int y, int width, int height);

protected:
    bool PrepareGpu() override;
    void OnDestroyObject() override;

private:
    void CheckNotCreated(const char* what) const;
    void DestroyGpu();
    void Resolve();

    RenderTextureDescriptor m_Descriptor;
    uint32_t m_Framebuffer = 0;
    uint32_t m_DepthTexture = 0;
    uint32_t m_MsaaFramebuffer = 0;
    uint32_t m_MsaaColor = 0;
    uint32_t m_MsaaDepth = 0;
    uint32_t m_FramebufferGeneration = 0;
    bool m_NeedsResolve = false;
    bool m_Temporary = false;
};

} // namespace Vantor
