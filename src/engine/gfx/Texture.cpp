/*
 * Holds what the texture kinds share: the list of live textures, the sampler settings and the
 * lifetime of the GL name. Setters only record a setting and mark the sampler dirty;
 * BindForSampling has the subclass prepare its GPU copy, binds it, and then sends the settings to
 * GL. A GL name counts as valid only while the context generation it was made in is current, so a
 * lost context makes the copy absent rather than wrong.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"

namespace Vantor {

namespace {

GLint GLWrap(TextureWrapMode mode) {
    switch (mode) {
    case TextureWrapMode::Clamp:
        return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    case TextureWrapMode::MirrorOnce:
        return GL_MIRRORED_REPEAT; // ES has no mirror-once; mirrored repeat is the nearest.
    default:
        return GL_REPEAT;
    }
}

} // namespace

namespace {
int liveTextures = 0;
} // namespace

Texture* Texture::s_FirstLive = nullptr;
Texture* Texture::s_LastLive = nullptr;

// Appended at the tail, which gives ForEachLive its order of making.
Texture::Texture() : m_PrevLive(s_LastLive) {
    ++liveTextures;
    (s_LastLive != nullptr ? s_LastLive->m_NextLive : s_FirstLive) = this;
    s_LastLive = this;
}

Texture::~Texture() {
    --liveTextures;
    (m_PrevLive != nullptr ? m_PrevLive->m_NextLive : s_FirstLive) = m_NextLive;
    (m_NextLive != nullptr ? m_NextLive->m_PrevLive : s_LastLive) = m_PrevLive;
    ReleaseGpu();
}

int Texture::liveCount() noexcept {
    return liveTextures;
}

Vector2 Texture::texelSize() const noexcept {
    return {m_Width > 0 ? 1.0f / static_cast<float>(m_Width) : 0.0f,
            m_Height > 0 ? 1.0f / static_cast<float>(m_Height) : 0.0f};
}

void Texture::SetFilterMode(FilterMode mode) {
    m_Filter = mode;
    m_SamplerDirty = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    m_WrapU = mode;
    m_WrapV = mode;
    m_WrapW = mode;
    m_SamplerDirty = true;
}

void Texture::SetWrapModeU(TextureWrapMode mode) {
    m_WrapU = mode;
    m_SamplerDirty = true;
}

void Texture::SetWrapModeV(TextureWrapMode mode) {
    m_WrapV = mode;
    m_SamplerDirty = true;
}

void Texture::SetWrapModeW(TextureWrapMode mode) {
    m_WrapW = mode;
    m_SamplerDirty = true;
}

void Texture::SetAnisoLevel(int level) {
    m_Aniso = level < 0 ? 0 : (level > 16 ? 16 : level);
    m_SamplerDirty = true;
}

void Texture::SetMipMapBias(float bias) {
    m_MipBias = Mathf::IsFinite(bias) ? bias : 0.0f;
    m_SamplerDirty = true;
}

bool Texture::HasGpu() const noexcept {
    // After the context is replaced, the same number may name another texture or none, so a
    // nonzero name alone proves nothing.
    return m_GpuName != 0 && m_Generation == Display::ContextGeneration() && Display::HasContext();
}

uint32_t Texture::CreateGpu(uint32_t target) {
    ReleaseGpu();
    GLuint name = 0;
    glGenTextures(1, &name);
    m_GpuName = name;
    m_GpuTarget = target;
    m_Generation = Display::ContextGeneration();
    // Sampler settings live in the GL texture object, so a new name starts with GL's defaults and
    // needs them sent again.
    m_SamplerDirty = true;
    return name;
}

void Texture::ReleaseGpu() {
    if (m_GpuName != 0 && m_Generation == Display::ContextGeneration() && Display::HasContext()) {
        GLuint name = m_GpuName;
        // GL may hand out a deleted name again, so the backend forgets it before the delete. A
        // name from an older context is just dropped.
        GL::ForgetTexture(name);
        glDeleteTextures(1, &name);
    }
    m_GpuName = 0;
    m_GpuTarget = 0;
}

void Texture::OnDestroyObject() {
    ReleaseGpu();
}

void Texture::ApplySampler() {
    GLenum target = m_GpuTarget;
    bool linear = m_Filter != FilterMode::Point && m_Filterable;
    GLint mag = linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    // A mipmap filter on a texture without mipmaps would make it incomplete in GL, so the mipmap
    // variants are chosen only when levels exist.
    if (m_HasMips) {
        if (!linear) {
            min = GL_NEAREST_MIPMAP_NEAREST;
        } else {
            min = m_Filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                    : GL_LINEAR_MIPMAP_NEAREST;
        }
    }
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GLWrap(m_WrapU));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GLWrap(m_WrapV));
    if (target == GL_TEXTURE_CUBE_MAP) {
        glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    } else if (target == GL_TEXTURE_3D) {
        glTexParameteri(target, GL_TEXTURE_WRAP_R, GLWrap(m_WrapW));
    }
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        // The extension rejects values below 1, so level 0 is sent as 1, which means no
        // anisotropy.
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        static_cast<float>(m_Aniso < 1 ? 1 : m_Aniso));
    }
    m_SamplerDirty = false;
}

bool Texture::BindForSampling(int unit) {
    // PrepareGpu may create or replace the name, so HasGpu is asked after it. Unlike
    // GetNativeTexturePtr, this does not try to make a context.
    if (IsDestroyed() || !Display::HasContext() || !PrepareGpu() || !HasGpu()) {
        return false;
    }
    GL::BindTexture(unit, m_GpuTarget, m_GpuName);
    if (m_SamplerDirty) {
        ApplySampler();
    }
    return true;
}

uint32_t Texture::GetNativeTexturePtr() {
    if (IsDestroyed() || !Display::EnsureContext() || !PrepareGpu() || !HasGpu()) {
        return 0;
    }
    return m_GpuName;
}

} // namespace Vantor
