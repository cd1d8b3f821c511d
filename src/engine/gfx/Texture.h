#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class TextureDimension {
    Unknown = -1,
    None = 0,
    Any = 1,
    Tex2D = 2,
    Tex3D = 3,
    Cube = 4,
    Tex2DArray = 5,
};

/// The base of every texture: its size, how it is sampled, and its GPU copy. The GPU copy is made
/// on first use in a draw, so textures can be made and filled without a drawing context.
class Texture : public Object {
public:
    static void Describe(TypeBuilder<Texture>& type);
    ~Texture() override;

    /// Textures alive in the process, of every kind: what a check for leaks counts.
    static int liveCount() noexcept;
    /// Calls `visit` for every texture alive in the process, in the order they were made; `visit`
    /// must not make or delete textures.
    template <class Visit>
    static void ForEachLive(Visit&& visit) {
        for (const Texture* texture = s_FirstLive; texture != nullptr;
             texture = texture->m_NextLive) {
            visit(*texture);
        }
    }

    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    Vector2 texelSize() const noexcept;
    virtual TextureDimension dimension() const noexcept { return TextureDimension::Tex2D; }
    virtual int mipmapCount() const noexcept { return 1; }
    virtual bool isReadable() const noexcept { return false; }
    /// Whether texels are sRGB-encoded colours, decoded to linear when sampled.
    virtual bool isSRGB() const noexcept { return false; }

    FilterMode filterMode() const noexcept { return m_Filter; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const noexcept { return m_WrapU; }
    void SetWrapMode(TextureWrapMode mode);
    TextureWrapMode wrapModeU() const noexcept { return m_WrapU; }
    void SetWrapModeU(TextureWrapMode mode);
    TextureWrapMode wrapModeV() const noexcept { return m_WrapV; }
    void SetWrapModeV(TextureWrapMode mode);
    /// The third coordinate's wrap, which only volumes have.
    TextureWrapMode wrapModeW() const noexcept { return m_WrapW; }
    void SetWrapModeW(TextureWrapMode mode);
    int anisoLevel() const noexcept { return m_Aniso; }
    void SetAnisoLevel(int level);
    float mipMapBias() const noexcept { return m_MipBias; }
    void SetMipMapBias(float bias);

    /// Counts changes of the contents: each upload or render into it.
    uint32_t updateCount() const noexcept { return m_UpdateCount; }
    void IncrementUpdateCount() noexcept { ++m_UpdateCount; }

    /// Binds the GPU copy to a texture unit for a draw, making it first; false when there is
    /// nothing to bind (destroyed, empty, or no context), so that the caller binds a fallback.
    bool BindForSampling(int unit);
    /// The GPU texture's name (made first), or 0.
    uint32_t GetNativeTexturePtr();

protected:
    Texture();

    /// Makes or refreshes the GPU copy; false when it cannot exist.
    virtual bool PrepareGpu() = 0;
    /// Deletes the GPU copy, if it was made in the current context.
    void ReleaseGpu();
    /// Whether a GPU copy of the current context exists.
    bool HasGpu() const noexcept;
    /// Makes a GPU name for `target` (a GL enum), dropping an older one.
    uint32_t CreateGpu(uint32_t target);
    void SetSize(int width, int height) noexcept {
        m_Width = width;
        m_Height = height;
    }
    void OnDestroyObject() override;

    uint32_t m_GpuName = 0;
    uint32_t m_GpuTarget = 0;
    bool m_HasMips = false;
    /// Float textures that cannot be filtered are sampled nearest whatever the filter mode.
    bool m_Filterable = true;

private:
    void ApplySampler();

    static Texture* s_FirstLive;
    static Texture* s_LastLive;
    Texture* m_PrevLive = nullptr;
    Texture* m_NextLive = nullptr;

    int m_Width = 0;
    int m_Height = 0;
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_WrapU = TextureWrapMode::Repeat;
    TextureWrapMode m_WrapV = TextureWrapMode::Repeat;
    TextureWrapMode m_WrapW = TextureWrapMode::Repeat;
    int m_Aniso = 1;
    float m_MipBias = 0.0f;
    uint32_t m_Generation = 0;
    uint32_t m_UpdateCount = 0;
    bool m_SamplerDirty = true;
};

} // namespace Vantor
