/*
 * Sends GL state changes through one cache shared by the whole backend, so that a value already
 * set costs a comparison and no GL call. `Apply`, `UseProgram` and the bind, viewport and scissor
 * functions compare with the cache, call GL on a difference and then record it. Clears and blits
 * have to get past masks or the scissor test, so they either tell the cache what they changed or
 * put GL back. Answers about the device are asked for once and kept there too. The cache has no
 * lock and needs a current context, and GL calls made past it leave it stale until `Invalidate`.
 */
#include "engine/gfx/GLBackend.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vantor::GL {

namespace {

// `kWorkUnit` is 31, the last index this allows. With a smaller count `BindTexture` would drop
// those binds without a word.
constexpr int kTextureUnits = 32;

// The zeros and booleans match what a fresh context has, while -1 is a value that no unit,
// viewport or scissor box takes, so the first such call reaches GL. `valid` covers `raster` alone.
struct Cache {
    bool valid = false;
    RasterState raster;
    GLuint program = 0;
    GLuint textures[kTextureUnits] = {};
    // The one binding point in use on each unit; 0 while the unit has none on record.
    GLenum targets[kTextureUnits] = {};
    int activeUnit = -1;
    GLuint framebuffer = 0;
    int viewport[4] = {-1, -1, -1, -1};
    bool scissor = false;
    int scissorBox[4] = {-1, -1, -1, -1};
    GLuint vertexArray = 0;
    bool srgbWrite = true;
    // Here and in the two fields below, -1 means not asked yet, 0 no and 1 yes.
    int srgbControl = -1;
    int floatTargets = -1;
    int astc6x6 = -1;
    int maxSamples = -1;
};

Cache& State() {
    static Cache cache;
    return cache;
}

void Enable(GLenum cap, bool on) {
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

// Sends the whole state without comparing, for when nothing is known about what GL holds. A field
// added to `RasterState` needs its call both here and in `Apply`, or it is missed on one of the
// two paths.
void ApplyAll(const RasterState& s) {
    Enable(GL_BLEND, s.blend);
    glBlendFuncSeparate(s.srcColor, s.dstColor, s.srcAlpha, s.dstAlpha);
    glBlendEquationSeparate(s.opColor, s.opAlpha);
    // Red is the highest bit: a mask of 14 is 8 + 4 + 2, which writes red, green and blue and
    // leaves alpha alone.
    glColorMask((s.colorMask & 8) != 0, (s.colorMask & 4) != 0, (s.colorMask & 2) != 0,
                (s.colorMask & 1) != 0);
    Enable(GL_CULL_FACE, s.cull != GL_NONE);
    if (s.cull != GL_NONE) {
        glCullFace(s.cull);
    }
    glFrontFace(s.frontFaceClockwise ? GL_CW : GL_CCW);
    glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    Enable(GL_DEPTH_TEST, s.depthTest != GL_NONE || s.depthWrite);
    glDepthFunc(s.depthTest != GL_NONE ? s.depthTest : GL_ALWAYS);
    Enable(GL_POLYGON_OFFSET_FILL, s.offsetFactor != 0.0f || s.offsetUnits != 0.0f);
    glPolygonOffset(s.offsetFactor, s.offsetUnits);
    Enable(GL_STENCIL_TEST, s.stencil);
    glStencilFunc(s.stencilFunc, s.stencilRef, s.stencilReadMask);
    glStencilOp(s.stencilFail, s.stencilDepthFail, s.stencilPass);
    glStencilMask(s.stencilWriteMask);
}

} // namespace

// Compares group by group, where a group is the set of fields that one GL call takes. The first
// call after `Invalidate` has nothing to compare with and sends everything.
void Apply(const RasterState& s) {
    Cache& cache = State();
    if (!cache.valid) {
        ApplyAll(s);
        cache.raster = s;
        cache.valid = true;
        return;
    }
    RasterState& c = cache.raster;
    if (c == s) {
        return;
    }
    if (c.blend != s.blend) {
        Enable(GL_BLEND, s.blend);
    }
    // GL takes the four factors together, so a change in one sends them all.
    if (c.srcColor != s.srcColor || c.dstColor != s.dstColor || c.srcAlpha != s.srcAlpha ||
        c.dstAlpha != s.dstAlpha) {
        glBlendFuncSeparate(s.srcColor, s.dstColor, s.srcAlpha, s.dstAlpha);
    }
    if (c.opColor != s.opColor || c.opAlpha != s.opAlpha) {
        glBlendEquationSeparate(s.opColor, s.opAlpha);
    }
    if (c.colorMask != s.colorMask) {
        glColorMask((s.colorMask & 8) != 0, (s.colorMask & 4) != 0, (s.colorMask & 2) != 0,
                    (s.colorMask & 1) != 0);
    }
    if (c.cull != s.cull) {
        Enable(GL_CULL_FACE, s.cull != GL_NONE);
        if (s.cull != GL_NONE) {
            glCullFace(s.cull);
        }
    }
    if (c.frontFaceClockwise != s.frontFaceClockwise) {
        glFrontFace(s.frontFaceClockwise ? GL_CW : GL_CCW);
    }
    if (c.depthWrite != s.depthWrite) {
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    }
    // Both fields matter, because the test's enable depends on the two together. With `GL_NONE`
    // and writes on, the test is enabled with `GL_ALWAYS`; turning writes off then has to disable
    // it.
    if (c.depthTest != s.depthTest || c.depthWrite != s.depthWrite) {
        // Depth writes need the test enabled; "off" is then a test that always passes.
        Enable(GL_DEPTH_TEST, s.depthTest != GL_NONE || s.depthWrite);
        glDepthFunc(s.depthTest != GL_NONE ? s.depthTest : GL_ALWAYS);
    }
    if (c.offsetFactor != s.offsetFactor || c.offsetUnits != s.offsetUnits) {
        Enable(GL_POLYGON_OFFSET_FILL, s.offsetFactor != 0.0f || s.offsetUnits != 0.0f);
        glPolygonOffset(s.offsetFactor, s.offsetUnits);
    }
    if (c.stencil != s.stencil) {
        Enable(GL_STENCIL_TEST, s.stencil);
    }
    if (c.stencilFunc != s.stencilFunc || c.stencilRef != s.stencilRef ||
        c.stencilReadMask != s.stencilReadMask) {
        glStencilFunc(s.stencilFunc, s.stencilRef, s.stencilReadMask);
    }
    if (c.stencilFail != s.stencilFail || c.stencilDepthFail != s.stencilDepthFail ||
        c.stencilPass != s.stencilPass) {
        glStencilOp(s.stencilFail, s.stencilDepthFail, s.stencilPass);
    }
    if (c.stencilWriteMask != s.stencilWriteMask) {
        glStencilMask(s.stencilWriteMask);
    }
    c = s;
}

void UseProgram(GLuint program) {
    Cache& cache = State();
    if (cache.program != program) {
        glUseProgram(program);
        cache.program = program;
    }
}

// The unit is made active even when the texture is already bound, since callers set parameters on
// the active unit next. A unit outside 0 to 31 is ignored.
void BindTexture(int unit, GLenum target, GLuint texture) {
    Cache& cache = State();
    if (unit < 0 || unit >= kTextureUnits) {
        return;
    }
    if (cache.activeUnit != unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        cache.activeUnit = unit;
    }
    if (cache.textures[unit] == texture && cache.targets[unit] == target) {
        return;
    }
    // Each target of a unit is a binding point of its own in GL, but the cache remembers one per
    // unit. The old one is emptied first, or its texture would stay bound with no record of it.
    if (cache.targets[unit] != 0 && cache.targets[unit] != target) {
        glBindTexture(cache.targets[unit], 0);
    }
    glBindTexture(target, texture);
    cache.textures[unit] = texture;
    cache.targets[unit] = target;
}

// Goes through all units, as one texture can be bound to several. Without this, a new texture that
// GL gives the freed name, say 7, would compare equal to the old 7 and never be bound.
void ForgetTexture(GLuint texture) {
    Cache& cache = State();
    for (int unit = 0; unit < kTextureUnits; ++unit) {
        if (cache.textures[unit] == texture) {
            cache.textures[unit] = 0;
            cache.targets[unit] = 0;
        }
    }
}

void BindFramebuffer(GLuint framebuffer) {
    Cache& cache = State();
    if (cache.framebuffer != framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        cache.framebuffer = framebuffer;
    }
}

GLuint BoundFramebuffer() {
    return State().framebuffer;
}

void Viewport(int x, int y, int width, int height) {
    Cache& cache = State();
    int box[4] = {x, y, width, height};
    if (std::memcmp(cache.viewport, box, sizeof(box)) != 0) {
        glViewport(x, y, width, height);
        std::memcpy(cache.viewport, box, sizeof(box));
    }
}

// With `enabled` false the box is ignored and the cached one kept, which is how `ClearWhole` can
// bring it back.
void Scissor(bool enabled, int x, int y, int width, int height) {
    Cache& cache = State();
    if (cache.scissor != enabled) {
        Enable(GL_SCISSOR_TEST, enabled);
        cache.scissor = enabled;
    }
    int box[4] = {x, y, width, height};
    if (enabled && std::memcmp(cache.scissorBox, box, sizeof(box)) != 0) {
        glScissor(x, y, width, height);
        std::memcpy(cache.scissorBox, box, sizeof(box));
    }
}

void BindVertexArray(GLuint vertexArray) {
    Cache& cache = State();
    if (cache.vertexArray != vertexArray) {
        glBindVertexArray(vertexArray);
        cache.vertexArray = vertexArray;
    }
}

bool HasSRGBWriteControl() {
    Cache& cache = State();
    if (cache.srgbControl < 0) {
        cache.srgbControl = epoxy_has_gl_extension("GL_EXT_sRGB_write_control") ? 1 : 0;
    }
    return cache.srgbControl == 1;
}

// Without the extension the request is dropped and `SRGBWrite` goes on reporting true, in line
// with what GL then does.
void SetSRGBWrite(bool enabled) {
    Cache& cache = State();
    if (!HasSRGBWriteControl()) {
        cache.srgbWrite = true;
        return;
    }
    if (cache.srgbWrite != enabled) {
        Enable(GL_FRAMEBUFFER_SRGB_EXT, enabled);
        cache.srgbWrite = enabled;
    }
}

bool SRGBWrite() {
    return State().srgbWrite;
}

bool HasFloatTargets() {
    Cache& cache = State();
    if (cache.floatTargets < 0) {
        cache.floatTargets = epoxy_has_gl_extension("GL_EXT_color_buffer_float") ? 1 : 0;
    }
    return cache.floatTargets == 1;
}

bool HasAstc6x6() {
    Cache& cache = State();
    if (cache.astc6x6 < 0) {
        // The formats that the device takes as compressed uploads, as it lists them itself.
        GLint count = 0;
        glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
        // A count of zero gives an empty list, so the search fails and the answer is no.
        std::vector<GLint> formats(static_cast<size_t>(std::max(count, 0)));
        if (!formats.empty()) {
            glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
        }
        cache.astc6x6 = std::find(formats.begin(), formats.end(),
                                  GL_COMPRESSED_RGBA_ASTC_6x6_KHR) != formats.end()
                            ? 1
                            : 0;
    }
    return cache.astc6x6 == 1;
}

int MaxSamples() {
    Cache& cache = State();
    if (cache.maxSamples < 0) {
        // Starts at 1, so that a query that writes nothing still gives a usable count.
        GLint samples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        cache.maxSamples = samples < 1 ? 1 : samples;
    }
    return cache.maxSamples;
}

// Device answers are dropped along with the bindings, because another context may answer
// differently.
void Invalidate() {
    State() = Cache();
}

// `glClear` obeys the write masks, so they are opened first and the cache is told. If the last
// draw had a colour mask of 14, the cache now says 15, and the next `Apply` with 14 sees the
// difference and sets it again. With an invalid cache there is nothing to note, as `Apply` will
// send everything.
void Clear(bool color, float r, float g, float b, float a, bool depth, float depthValue,
           bool stencil, int stencilValue) {
    Cache& cache = State();
    GLbitfield mask = 0;
    if (color) {
        if (cache.valid && cache.raster.colorMask != 15) {
            cache.raster.colorMask = 15;
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(r, g, b, a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        if (cache.valid) {
            cache.raster.depthWrite = true;
        }
        glDepthMask(GL_TRUE);
        glClearDepthf(depthValue);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        if (cache.valid) {
            cache.raster.stencilWriteMask = 255;
        }
        glStencilMask(0xFF);
        glClearStencil(stencilValue);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    if (mask != 0) {
        glClear(mask); // Within the scissor box, when one is set: a camera clears its viewport.
    }
}

void ClearWhole(bool color, float r, float g, float b, float a, bool depth, float depthValue,
                bool stencil, int stencilValue) {
    Cache& cache = State();
    bool scissor = cache.scissor;
    int box[4];
    // Taken before the test goes off, so the same box can be given back afterwards.
    std::memcpy(box, cache.scissorBox, sizeof(box));
    Scissor(false);
    Clear(color, r, g, b, a, depth, depthValue, stencil, stencilValue);
    if (scissor) {
        Scissor(true, box[0], box[1], box[2], box[3]);
    }
}

// Works past the cache: it binds the read and draw framebuffers separately, then binds the cached
// one to both again, so the cache stays true. The scissor test would clip the copy and is off
// meanwhile. A negative target size means the source's size: 720 by 1280 to the same size copies
// with nearest, to 360 by 640 it filters linearly.
void BlitFramebuffer(GLuint from, GLuint to, int width, int height, bool depth, int toWidth,
                     int toHeight) {
    Cache& cache = State();
    bool scissor = cache.scissor;
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    int w = toWidth < 0 ? width : toWidth;
    int h = toHeight < 0 ? height : toHeight;
    glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                      (w == width && h == height) ? GL_NEAREST : GL_LINEAR);
    // A call of its own, because GL accepts only nearest filtering for depth and stencil, whatever
    // the colour copy used.
    if (depth) {
        glBlitFramebuffer(0, 0, width, height, 0, 0, w, h,
                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, cache.framebuffer);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

bool CheckError(const char* where) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
        return false;
    }
    // GL can hold several error flags at once. They are drained so that a later check doesn't
    // report old ones; the log names the first.
    while (glGetError() != GL_NO_ERROR) {
    }
    Log::Error(Format("GL error 0x{:04x} in {}", error, where));
    return true;
}

const char* AttributeName(GLuint location) {
    // Locations 9 to 11 have no name: they are the other columns of the instance matrix, which is
    // bound by its name at 8.
    static const char* const names[AttributeCount] = {
        "a_Position",
        "a_Normal",
        "a_Tangent",
        "a_Color",
        "a_TexCoord0",
        "a_TexCoord1",
        "a_TexCoord2",
        "a_TexCoord3",
        "a_InstanceMatrix",
        nullptr,
        nullptr,
        nullptr,
        "a_InstanceColor",
        "a_InstanceScaleOffset",
    };
    return location < AttributeCount ? names[location] : nullptr;
}

} // namespace Vantor::GL
