#pragma once

// The OpenGL ES side of the drawing core. Included only by this folder's .cpp files: nothing
// outside the folder sees a GL type.

#include <epoxy/gl.h>

#include <cstdint>

namespace Vantor::GL {

/// The fixed-function state of one draw, in GL's terms.
struct RasterState {
    bool blend = false;
    GLenum srcColor = GL_ONE;
    GLenum dstColor = GL_ZERO;
    GLenum srcAlpha = GL_ONE;
    GLenum dstAlpha = GL_ZERO;
    GLenum opColor = GL_FUNC_ADD;
    GLenum opAlpha = GL_FUNC_ADD;
    uint8_t colorMask = 15; ///< Bits: 8 red, 4 green, 2 blue, 1 alpha.
    GLenum cull = GL_BACK;  ///< GL_NONE turns culling off.
    bool depthWrite = true;
    GLenum depthTest = GL_LEQUAL; ///< GL_NONE turns the test off.
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    bool stencil = false;
    int stencilRef = 0;
    uint8_t stencilReadMask = 255;
    uint8_t stencilWriteMask = 255;
    GLenum stencilFunc = GL_ALWAYS;
    GLenum stencilPass = GL_KEEP;
    GLenum stencilFail = GL_KEEP;
    GLenum stencilDepthFail = GL_KEEP;
    bool frontFaceClockwise = true;

    bool operator==(const RasterState&) const = default;
};

/// Makes GL's state match, skipping what is already set.
void Apply(const RasterState& state);
void UseProgram(GLuint program);
/// Binds and leaves `unit` the active one, so that parameters set next apply to this texture.
void BindTexture(int unit, GLenum target, GLuint texture);
/// The unit that uploads and render-target set-up bind to, out of the way of draws.
inline constexpr int kWorkUnit = 31;
/// Forgets a texture that is being deleted, so that a later one with its name is bound again.
void ForgetTexture(GLuint texture);
void BindFramebuffer(GLuint framebuffer);
GLuint BoundFramebuffer();
void Viewport(int x, int y, int width, int height);
void Scissor(bool enabled, int x = 0, int y = 0, int width = 0, int height = 0);
void BindVertexArray(GLuint vertexArray);
/// Whether writes to sRGB targets are encoded; without the extension they always are.
void SetSRGBWrite(bool enabled);
bool SRGBWrite();
bool HasSRGBWriteControl();
bool HasFloatTargets();
bool HasAstc6x6();
int MaxSamples();
/// Drops every cached value: after the context was made or changed behind our back.
void Invalidate();

/// Clears the bound target's colour, depth and stencil as asked, ignoring the colour and depth
/// masks of the last draw but keeping to the scissor box.
void Clear(bool color, float r, float g, float b, float a, bool depth, float depthValue,
           bool stencil = false, int stencilValue = 0);
/// The same over the whole target, scissor box or not.
void ClearWhole(bool color, float r, float g, float b, float a, bool depth, float depthValue,
                bool stencil = false, int stencilValue = 0);
/// Copies colour (and depth) between framebuffers; leaves the bound framebuffer as it was.
void BlitFramebuffer(GLuint from, GLuint to, int width, int height, bool depth, int toWidth = -1,
                     int toHeight = -1);

/// Logs and clears any pending GL error, naming where it was seen; true when there was one.
bool CheckError(const char* where);

/// Vertex attribute locations that every program binds by name.
enum Attribute : GLuint {
    Position = 0,
    Normal = 1,
    Tangent = 2,
    Color = 3,
    TexCoord0 = 4,
    TexCoord1 = 5,
    TexCoord2 = 6,
    TexCoord3 = 7,
    InstanceMatrix = 8, ///< Four columns: 8 to 11.
    InstanceColor = 12,
    /// A vector per instance from the block's "_ScaleOffset" array.
    InstanceScaleOffset = 13,
    AttributeCount = 14,
};
/// The attribute's name in shaders: "a_Position", "a_Normal"...
const char* AttributeName(GLuint location);

} // namespace Vantor::GL
