/*
 * Makes, samples, reads and frees textures that serve as draw targets. SetDescriptor stores
 * checked settings while nothing is created; Create builds framebuffers and storage from them, and
 * binding, sampling and reading call it themselves, so storage can appear on first use. With
 * multisampling, draws go to a second framebuffer, and Resolve copies its samples into the texture
 * when m_NeedsResolve is set. GL names belong to one context generation, so a new context makes
 * IsCreated false and the next Create rebuilds. The active target and the pool of temporaries
 * share one PoolState; a temporary must go back through ReleaseTemporary before it can be handed
 * out again.
 */
#include "engine/gfx/RenderTexture.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/Screen.h"

namespace Vantor {

namespace {

// Create allocates storage from the internal format; the type is what tells float formats from
// byte ones.
struct GLFormat {
    GLint internal = GL_RGBA8;
    GLenum layout = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
};

// The srgb flag matters only in the default case, which takes the 8-bit RGBA formats; the others
// store linear values whatever the descriptor says.
GLFormat ColorFormat(RenderTextureFormat format, bool srgb) {
    switch (format) {
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR:
        return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case RenderTextureFormat::ARGBFloat:
        return {GL_RGBA32F, GL_RGBA, GL_FLOAT};
    case RenderTextureFormat::RGFloat:
        return {GL_RG32F, GL_RG, GL_FLOAT};
    case RenderTextureFormat::RGHalf:
        return {GL_RG16F, GL_RG, GL_HALF_FLOAT};
    case RenderTextureFormat::RFloat:
        return {GL_R32F, GL_RED, GL_FLOAT};
    case RenderTextureFormat::RHalf:
        return {GL_R16F, GL_RED, GL_HALF_FLOAT};
    case RenderTextureFormat::R8:
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case RenderTextureFormat::RG16:
        return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
    default:
        return {srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// Both 24 and 32 give 24-bit depth with 8 stencil bits, so asking for 32 adds no depth precision.
GLint DepthFormat(int bits) {
    return bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
}

// Must split at the same bit count as DepthFormat: a 16-bit depth image has no stencil, and
// attaching it as depth and stencil leaves the framebuffer incomplete.
GLenum DepthAttachment(int bits) {
    return bits <= 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
}

bool Is8BitColor(RenderTextureFormat format) {
    return format == RenderTextureFormat::ARGB32 || format == RenderTextureFormat::Default ||
           format == RenderTextureFormat::BGRA32;
}

struct PoolEntry {
    Ref<RenderTexture> texture;
    bool inUse = false;
    // Frame of the last hand-out or return; ReleaseUnusedTemporaries measures age from it.
    int lastUsed = 0;
};

struct PoolState {
    std::vector<PoolEntry> entries;
    Ref<RenderTexture> active;
    // Counts every temporary made, not those pooled now, so the number in a temporary's name is
    // not used again after others are freed.
    int made = 0;
};

// The state is built on the first call, so it does not depend on the order in which static objects
// of different files are set up.
PoolState& Pool() {
    static PoolState state;
    return state;
}

// The framebuffer must be single-sampled, as glReadPixels fails on a multisampled one. The result
// holds rows from the bottom: in an area 4 wide, column 1 of row 2 is at index 2 * 4 + 1 = 9. The
// caller's framebuffer binding is put back at the end.
std::vector<Color> ReadFramebuffer(GLuint framebuffer, int x, int y, int width, int height,
                                   bool floating) {
    GLuint previous = GL::BoundFramebuffer();
    GL::BindFramebuffer(framebuffer);
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<Color> colors(count);
    // Rows must follow each other without padding. With an alignment of 8, a row of 3 byte pixels
    // (12 bytes) would be padded to 16 and the index arithmetic below would go wrong.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Float targets can hold values outside 0 to 1, which a read as bytes would lose.
    if (floating) {
        std::vector<float> texels(count * 4);
        glReadPixels(x, y, width, height, GL_RGBA, GL_FLOAT, texels.data());
        for (size_t i = 0; i < count; ++i) {
            colors[i] = {texels[i * 4], texels[i * 4 + 1], texels[i * 4 + 2], texels[i * 4 + 3]};
        }
    } else {
        std::vector<uint8_t> texels(count * 4);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        for (size_t i = 0; i < count; ++i) {
            colors[i] =
                Color32(texels[i * 4], texels[i * 4 + 1], texels[i * 4 + 2], texels[i * 4 + 3]);
        }
    }
    GL::CheckError("reading pixels");
    GL::BindFramebuffer(previous);
    return colors;
}

// Runs before any GL call, so a bad area throws with no state changed. An area may touch the edge:
// in a 256 wide target, x 156 with width 100 passes and x 157 throws. Zero width or height is
// accepted and gives no pixels.
void CheckReadArea(int x, int y, int width, int height, int targetWidth, int targetHeight) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > targetWidth ||
        y + height > targetHeight) {
        throw ArgumentError(Format("reading ({}, {}, {}x{}) goes outside the {}x{} target", x, y,
                                   width, height, targetWidth, targetHeight));
    }
}

} // namespace

RenderTexture::RenderTexture() : RenderTexture(RenderTextureDescriptor(256, 256)) {}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : RenderTexture([&] {
        // The descriptor is built in a lambda because a delegating constructor needs it as one
        // expression. Only Linear turns sRGB off; Default and sRGB both leave it on.
        RenderTextureDescriptor descriptor(width, height, format, depth);
        descriptor.sRGB = readWrite != RenderTextureReadWrite::Linear;
        return descriptor;
    }()) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) {
    SetDescriptor(descriptor);
}

RenderTexture::~RenderTexture() {
    DestroyGpu();
}

// Guards the descriptor, which has to keep matching the GPU storage for as long as that exists.
void RenderTexture::CheckNotCreated(const char* what) const {
    if (IsCreated()) {
        throw InvalidOperationError(
            Format("the {} of render texture \"{}\" cannot change while it is created; release "
                   "it first",
                   what, name));
    }
}

// All checks come before the assignment, so a rejected descriptor throws and leaves the old one in
// place. The setters below each change one field of a copy and pass it through here, so they obey
// the same limits and also throw while the texture is created, even when the value stays the same.
void RenderTexture::SetDescriptor(const RenderTextureDescriptor& descriptor) {
    CheckNotCreated("descriptor");
    if (descriptor.width < 1 || descriptor.height < 1 || descriptor.width > 16384 ||
        descriptor.height > 16384) {
        throw ArgumentError(Format("a render texture of {}x{} pixels is not possible",
                                   descriptor.width, descriptor.height));
    }
    if (descriptor.depthBufferBits != 0 && descriptor.depthBufferBits != 16 &&
        descriptor.depthBufferBits != 24 && descriptor.depthBufferBits != 32) {
        throw ArgumentError(Format("depth buffer bits must be 0, 16, 24 or 32, not {}",
                                   descriptor.depthBufferBits));
    }
    int samples = descriptor.msaaSamples;
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
        throw ArgumentError(Format("anti-aliasing must be 1, 2, 4 or 8 samples, not {}", samples));
    }
    m_Descriptor = descriptor;
    SetSize(descriptor.width, descriptor.height);
}

void RenderTexture::SetWidth(int width) {
    RenderTextureDescriptor d = m_Descriptor;
    d.width = width;
    SetDescriptor(d);
}

void RenderTexture::SetHeight(int height) {
    RenderTextureDescriptor d = m_Descriptor;
    d.height = height;
    SetDescriptor(d);
}

void RenderTexture::SetDepth(int bits) {
    RenderTextureDescriptor d = m_Descriptor;
    d.depthBufferBits = bits;
    SetDescriptor(d);
}

void RenderTexture::SetFormat(RenderTextureFormat format) {
    RenderTextureDescriptor d = m_Descriptor;
    d.colorFormat = format;
    SetDescriptor(d);
}

void RenderTexture::SetAntiAliasing(int samples) {
    RenderTextureDescriptor d = m_Descriptor;
    d.msaaSamples = samples;
    SetDescriptor(d);
}

void RenderTexture::SetUseMipMap(bool use) {
    RenderTextureDescriptor d = m_Descriptor;
    d.useMipMap = use;
    SetDescriptor(d);
}

// The sRGB flag stays on by default for HDR and single-channel formats too, but only the 8-bit
// RGBA formats have sRGB storage, so both must agree.
bool RenderTexture::isSRGB() const noexcept {
    return m_Descriptor.sRGB && Is8BitColor(m_Descriptor.colorFormat);
}

bool RenderTexture::IsDepthFormat() const noexcept {
    return m_Descriptor.colorFormat == RenderTextureFormat::Depth ||
           m_Descriptor.colorFormat == RenderTextureFormat::Shadowmap;
}

// The srgb argument does not affect the type, so false serves here. Half floats count as float.
bool RenderTexture::IsFloatFormat() const noexcept {
    GLFormat format = ColorFormat(m_Descriptor.colorFormat, false);
    return !IsDepthFormat() && format.type != GL_UNSIGNED_BYTE;
}

// Counts levels down to 1x1 from the longer side, halving and rounding down: 300x200 goes 300,
// 150, 75, 37, 18, 9, 4, 2, 1, which is 9 levels. Depth formats have one level even when mips are
// asked for.
int RenderTexture::mipmapCount() const noexcept {
    if (!m_Descriptor.useMipMap || IsDepthFormat()) {
        return 1;
    }
    int size = std::max(width(), height());
    int count = 1;
    while (size > 1) {
        size /= 2;
        ++count;
    }
    return count;
}

// The generation check matters because after a context is replaced, the stored names mean nothing
// in the new one, though they are not 0.
bool RenderTexture::IsCreated() const noexcept {
    return m_Framebuffer != 0 && m_FramebufferGeneration == Display::ContextGeneration() &&
           HasGpu();
}

// Calling it again on a created texture costs only the check and keeps the contents. The binding
// of the caller's framebuffer is restored on success and on failure.
bool RenderTexture::Create() {
    if (IsCreated()) {
        return true;
    }
    if (IsDestroyed() || !Display::EnsureContext()) {
        return false;
    }
    // Clears names left from an earlier context generation before new ones are stored over them.
    DestroyGpu();
    const RenderTextureDescriptor& d = m_Descriptor;
    GLuint previous = GL::BoundFramebuffer();
    GLuint texture = CreateGpu(GL_TEXTURE_2D);
    GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_2D, texture);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // Stored before the storage is made, together with the generation, so that DestroyGpu can
    // delete everything if a later step fails.
    m_Framebuffer = framebuffer;
    m_FramebufferGeneration = Display::ContextGeneration();
    GL::BindFramebuffer(framebuffer);
    // The device may allow fewer samples than asked for; the descriptor keeps the requested
    // number. Depth formats take the branch below that ignores samples.
    int samples = std::min(d.msaaSamples, GL::MaxSamples());
    bool floating = IsFloatFormat();
    // Only logs; the completeness check further down decides whether creation fails.
    if (floating && !GL::HasFloatTargets()) {
        Log::Error(
            Format("render texture \"{}\": this device cannot draw into float targets", name));
    }
    if (IsDepthFormat()) {
        // A depth format needs a depth image even when the descriptor asks for 0 bits, so 24
        // stands in.
        int bits = d.depthBufferBits == 0 ? 24 : d.depthBufferBits;
        glTexStorage2D(GL_TEXTURE_2D, 1, DepthFormat(bits), d.width, d.height);
        if (d.colorFormat == RenderTextureFormat::Shadowmap) {
            // Sampling now returns the result of comparing a reference depth with the stored one,
            // passing when the reference is less or equal. Linear filtering then blends results of
            // the comparison, not depths.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            m_Filterable = true;
        } else {
            m_Filterable = false;
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, DepthAttachment(bits), GL_TEXTURE_2D, texture, 0);
        // There is no colour attachment, so colour drawing and reading are turned off for this
        // framebuffer.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        m_HasMips = false;
    } else {
        GLFormat format = ColorFormat(d.colorFormat, d.sRGB);
        int levels = mipmapCount();
        glTexStorage2D(GL_TEXTURE_2D, levels, format.internal, d.width, d.height);
        m_HasMips = levels > 1;
        // Linear filtering of 32-bit float textures is an extension in OpenGL ES, while half
        // floats and bytes can be filtered without it.
        m_Filterable =
            format.type != GL_FLOAT || epoxy_has_gl_extension("GL_OES_texture_float_linear");
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Only single-sampled targets get a depth texture. With multisampling the depth lives in a
        // renderbuffer, which cannot be sampled, and DepthTexture returns 0.
        if (d.depthBufferBits > 0 && samples <= 1) {
            GLuint depthTexture = 0;
            glGenTextures(1, &depthTexture);
            m_DepthTexture = depthTexture;
            GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_2D, depthTexture);
            glTexStorage2D(GL_TEXTURE_2D, 1, DepthFormat(d.depthBufferBits), d.width, d.height);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, DepthAttachment(d.depthBufferBits),
                                   GL_TEXTURE_2D, depthTexture, 0);
        }
        // The multisampled framebuffer has its own colour and depth renderbuffers with equal
        // sample counts, as completeness requires. The texture's framebuffer stays as the
        // destination of Resolve.
        if (samples > 1) {
            GLuint msaa = 0;
            glGenFramebuffers(1, &msaa);
            m_MsaaFramebuffer = msaa;
            GL::BindFramebuffer(msaa);
            GLuint color = 0;
            glGenRenderbuffers(1, &color);
            m_MsaaColor = color;
            glBindRenderbuffer(GL_RENDERBUFFER, color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format.internal, d.width,
                                             d.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
            if (d.depthBufferBits > 0) {
                GLuint depth = 0;
                glGenRenderbuffers(1, &depth);
                m_MsaaDepth = depth;
                glBindRenderbuffer(GL_RENDERBUFFER, depth);
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples,
                                                 DepthFormat(d.depthBufferBits), d.width, d.height);
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, DepthAttachment(d.depthBufferBits),
                                          GL_RENDERBUFFER, depth);
            }
        }
    }
    // Checks whichever framebuffer was bound last: the multisampled one if it was made. The
    // texture's own is then checked too, since Resolve has to write into it.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && m_MsaaFramebuffer) {
        GL::BindFramebuffer(m_Framebuffer);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    GL::CheckError("making a render texture");
    if (!complete) {
        Log::Error(Format("render texture \"{}\" ({}x{}, format {}) cannot be drawn into on this "
                          "device",
                          name, d.width, d.height, static_cast<int>(d.colorFormat)));
        GL::BindFramebuffer(previous);
        DestroyGpu();
        return false;
    }
    // New storage has undefined contents, so the framebuffer that draws go to is cleared to
    // transparent black and depth 1.
    GL::BindFramebuffer(m_MsaaFramebuffer ? m_MsaaFramebuffer : m_Framebuffer);
    GL::ClearWhole(!IsDepthFormat(), 0.0f, 0.0f, 0.0f, 0.0f,
                   d.depthBufferBits > 0 || IsDepthFormat(), 1.0f, d.depthBufferBits >= 24, 0);
    GL::BindFramebuffer(previous);
    return true;
}

// Can be called in any state, also twice, since zero names are skipped and all names end up 0.
void RenderTexture::DestroyGpu() {
    // Names from an earlier context are dropped without deleting them: in the new context the same
    // numbers may belong to other objects.
    bool live = m_FramebufferGeneration == Display::ContextGeneration() && Display::HasContext();
    if (live) {
        GLuint framebuffers[2] = {m_Framebuffer, m_MsaaFramebuffer};
        // Unbound first, so that the current binding does not name a framebuffer that is gone.
        if (GL::BoundFramebuffer() == framebuffers[0] ||
            (framebuffers[1] && GL::BoundFramebuffer() == framebuffers[1])) {
            GL::BindFramebuffer(0);
        }
        if (m_Framebuffer) {
            glDeleteFramebuffers(1, &framebuffers[0]);
        }
        if (m_MsaaFramebuffer) {
            glDeleteFramebuffers(1, &framebuffers[1]);
        }
        if (m_DepthTexture) {
            GLuint depth = m_DepthTexture;
            // GL may give a deleted name to a new texture, so the binding records must not go on
            // holding it.
            GL::ForgetTexture(depth);
            glDeleteTextures(1, &depth);
        }
        GLuint renderbuffers[2] = {m_MsaaColor, m_MsaaDepth};
        for (GLuint renderbuffer : renderbuffers) {
            if (renderbuffer) {
                glDeleteRenderbuffers(1, &renderbuffer);
            }
        }
    }
    m_Framebuffer = 0;
    m_MsaaFramebuffer = 0;
    m_DepthTexture = 0;
    m_MsaaColor = 0;
    m_MsaaDepth = 0;
    m_NeedsResolve = false;
    ReleaseGpu();
}

// Frees the storage but keeps the descriptor, so the settings can be changed and the texture
// created again. A released texture also stops being the active target, and the screen takes its
// place.
void RenderTexture::Release() {
    if (Pool().active == this) {
        Pool().active.Reset();
    }
    DestroyGpu();
}

void RenderTexture::OnDestroyObject() {
    Release();
}

// Does nothing for a multisampled texture or one that is not created.
void RenderTexture::DiscardContents() {
    if (IsCreated() && m_MsaaFramebuffer == 0) {
        GLuint previous = GL::BoundFramebuffer();
        GL::BindFramebuffer(m_Framebuffer);
        GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, attachments);
        GL::BindFramebuffer(previous);
    }
}

// Without multisampling there is nothing to copy and only the flag is dropped; for such a texture
// with mips it meant that the mips were out of date, which PrepareGpu notes before calling here.
void RenderTexture::Resolve() {
    if (!m_NeedsResolve || !IsCreated() || m_MsaaFramebuffer == 0) {
        m_NeedsResolve = false;
        return;
    }
    GL::BlitFramebuffer(m_MsaaFramebuffer, m_Framebuffer, width(), height(), m_DepthTexture != 0);
    m_NeedsResolve = false;
}

void RenderTexture::ResolveAntiAliasedSurface() {
    Resolve();
}

void RenderTexture::GenerateMips() {
    if (!IsCreated() || !m_HasMips) {
        return;
    }
    // The mips are built from level 0, so the drawn samples have to reach it first. This method
    // ignores autoGenerateMips, which only governs PrepareGpu.
    Resolve();
    GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_2D, m_GpuName);
    glGenerateMipmap(GL_TEXTURE_2D);
}

bool RenderTexture::PrepareGpu() {
    if (!Create()) {
        return false;
    }
    // Read before Resolve, which clears the flag; afterwards there would be no sign that the mips
    // need rebuilding.
    bool rendered = m_NeedsResolve;
    Resolve();
    if (rendered && m_HasMips && m_Descriptor.autoGenerateMips) {
        GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_2D, m_GpuName);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return true;
}

// The flag is set on binding, not on drawing, so a bind without a draw still costs a resolve or a
// rebuild of the mips. A plain texture with neither leaves it false.
bool RenderTexture::BindAsTarget() {
    if (!Create()) {
        return false;
    }
    GL::BindFramebuffer(m_MsaaFramebuffer ? m_MsaaFramebuffer : m_Framebuffer);
    // Sampling it later resolves the samples and rebuilds the mips.
    m_NeedsResolve = m_MsaaFramebuffer != 0 || m_HasMips;
    IncrementUpdateCount();
    return true;
}

// Makes the storage if needed but binds nothing and leaves m_NeedsResolve as it was.
uint32_t RenderTexture::DrawFramebuffer() {
    if (!Create()) {
        return 0;
    }
    return m_MsaaFramebuffer ? m_MsaaFramebuffer : m_Framebuffer;
}

uint32_t RenderTexture::DepthTexture() {
    if (!Create()) {
        return 0;
    }
    Resolve();
    return IsDepthFormat() ? m_GpuName : m_DepthTexture;
}

// The area and format are checked before Create, so a bad call makes no storage. Reading goes to
// the texture's own framebuffer, which holds the drawn image only after Resolve.
std::vector<Color> RenderTexture::ReadPixels(int x, int y, int w, int h) {
    CheckReadArea(x, y, w, h, width(), height());
    if (IsDepthFormat()) {
        throw NotSupportedError("the pixels of a depth render texture cannot be read");
    }
    if (!Create()) {
        throw InvalidOperationError(Format("render texture \"{}\" could not be made", name));
    }
    Resolve();
    return ReadFramebuffer(m_Framebuffer, x, y, w, h, IsFloatFormat());
}

std::vector<Color> RenderTexture::ReadActivePixels(int x, int y, int w, int h) {
    if (RenderTexture* target = active()) {
        return target->ReadPixels(x, y, w, h);
    }
    CheckReadArea(x, y, w, h, Screen::width(), Screen::height());
    GLuint screen = Display::ScreenFramebuffer();
    if (screen == 0) {
        throw InvalidOperationError(
            Format("there is no screen to read: {}", Display::FailureReason()));
    }
    // The screen is read as bytes, so its colours come back in 256 steps per channel.
    return ReadFramebuffer(screen, x, y, w, h, false);
}

// A destroyed texture can still be referenced here, so it is reported as null, the same as the
// screen.
RenderTexture* RenderTexture::active() {
    RenderTexture* target = Pool().active.Get();
    return target && !target->IsDestroyed() ? target : nullptr;
}

void RenderTexture::SetActive(RenderTexture* target) {
    Pool().active = target;
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor,
                                               TemporaryStart start) {
    PoolState& pool = Pool();
    int frame = Time::frameCount();
    for (PoolEntry& entry : pool.entries) {
        // The whole descriptor must match, including sample count, sRGB and mip flags; a larger
        // free texture is not used for a smaller request.
        if (!entry.inUse && entry.texture->descriptor() == descriptor &&
            !entry.texture->IsDestroyed()) {
            entry.inUse = true;
            entry.lastUsed = frame;
            RenderTexture& texture = *entry.texture;
            // A pooled texture without storage needs no clear here, as Create clears what it
            // makes. With Overwritten the clear is skipped and the last user's pixels remain.
            if (texture.IsCreated() && start == TemporaryStart::Cleared) {
                GLuint previous = GL::BoundFramebuffer();
                GL::BindFramebuffer(texture.DrawFramebuffer());
                GL::ClearWhole(!texture.IsDepthFormat(), 0.0f, 0.0f, 0.0f, 0.0f,
                               descriptor.depthBufferBits > 0 || texture.IsDepthFormat(), 1.0f,
                               descriptor.depthBufferBits >= 24, 0);
                GL::BindFramebuffer(previous);
            }
            return entry.texture;
        }
    }
    auto texture = MakeRef<RenderTexture>(descriptor);
    texture->m_Temporary = true;
    texture->name = Format("TempBuffer {} {}x{}", ++pool.made, descriptor.width, descriptor.height);
    texture->hideFlags = HideFlags::HideAndDontSave;
    // Without a context the texture is still handed out, and its storage is made on first use.
    if (Display::HasContext()) {
        texture->Create(); // Made cleared.
    }
    // The pool keeps its own reference, so dropping the returned one does not give the texture
    // back; the entry counts as in use until ReleaseTemporary.
    pool.entries.push_back({texture, true, frame});
    return texture;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                               RenderTextureFormat format,
                                               RenderTextureReadWrite readWrite, int antiAliasing) {
    RenderTextureDescriptor descriptor(width, height, format, depthBuffer);
    descriptor.sRGB = readWrite != RenderTextureReadWrite::Linear;
    descriptor.msaaSamples = antiAliasing;
    return GetTemporary(descriptor);
}

// Keeps the storage for the next matching GetTemporary, and the age starts from this frame. The
// caller should not draw into or sample the texture afterwards, as another user may get it at
// once.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) {
        return;
    }
    for (PoolEntry& entry : Pool().entries) {
        if (entry.texture == texture) {
            entry.inUse = false;
            entry.lastUsed = Time::frameCount();
            return;
        }
    }
}

void RenderTexture::ReleaseUnusedTemporaries(int frames) {
    PoolState& pool = Pool();
    int frame = Time::frameCount();
    std::erase_if(pool.entries, [&](PoolEntry& entry) {
        // With 15 frames, a texture returned in frame 100 stays in frame 114 and goes in frame
        // 115, as 115 - 100 >= 15. Passing 0 frees all that are not in use. Destroyed textures go
        // even while marked in use.
        bool stale =
            entry.texture->IsDestroyed() || (!entry.inUse && frame - entry.lastUsed >= frames);
        if (stale) {
            // Frees the GPU storage now, even if someone still holds a reference to the object.
            entry.texture->Release();
        }
        return stale;
    });
}

int RenderTexture::TemporariesInUse() {
    int count = 0;
    for (const PoolEntry& entry : Pool().entries) {
        count += entry.inUse ? 1 : 0;
    }
    return count;
}

// Includes the ones in use, so the number free is this minus TemporariesInUse.
int RenderTexture::TemporariesPooled() {
    return static_cast<int>(Pool().entries.size());
}

} // namespace Vantor
