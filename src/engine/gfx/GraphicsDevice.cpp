/*
 * Turns a DrawRequest into OpenGL calls. Draw picks the program for the pass and keywords, sends
 * its uniforms from the nearest of block, material and globals, resolves the raster state and
 * draws one submesh, plain or instanced. The order matters: the program is in use before uniforms
 * are sent, and the mesh is bound before instance attributes are attached. One static DeviceState
 * holds the draw counter, the culling switch, the fallback textures, the instance buffer and the
 * scratch vectors; it has no lock, so drawing belongs on the thread that owns the context.
 */
#include "engine/gfx/GraphicsDevice.h"

#include <algorithm>

#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/PropertySheet.h"
#include "engine/gfx/RenderState.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

namespace {

// The GL names in here belong to one context, so a new one added to this struct must also be
// zeroed in CheckGeneration.
struct DeviceState {
    int drawCalls = 0;
    bool invertCulling = false;
    GLuint instanceBuffer = 0;
    // Bytes allocated for instanceBuffer, not bytes in use; within one context the number only
    // grows.
    size_t instanceBytes = 0;
    uint32_t generation = 0;
    GLuint shadowFallback = 0;
    GLuint cubeFallback = 0;
    GLuint volumeFallback = 0;
    Ref<Mesh> fullscreen;
    // Scratch space of every draw, kept so that a steady frame allocates nothing.
    std::vector<float> instanceData;
    std::vector<float> packedMatrices;
    std::vector<std::pair<int, Vector4>> texelSizes;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Forgets the GL names of an earlier context. They mean nothing in the new one, or may even name
// other objects there, so they are dropped without glDelete calls; a zero makes each object be
// created again at its next use.
void CheckGeneration(DeviceState& state) {
    if (state.generation != Display::ContextGeneration()) {
        state.instanceBuffer = 0;
        state.instanceBytes = 0;
        state.shadowFallback = 0;
        state.cubeFallback = 0;
        state.volumeFallback = 0;
        state.generation = Display::ContextGeneration();
    }
}

/// Where a draw's values come from, nearest first.
struct Sources {
    // Each of these pointers may be null, and the lookups step over the ones that are.
    const PropertySheet* block;
    const PropertySheet* material;
    const PropertySheet* globals;
    const Shader* shader;

    // The first sheet that has the id decides, whatever kind its value is, so a block's value
    // hides the material's even where it does not suit the uniform.
    const PropertySheet::Value* Find(int id) const {
        for (const PropertySheet* sheet : {block, material, globals}) {
            if (sheet) {
                if (const PropertySheet::Value* value = sheet->Find(id)) {
                    return value;
                }
            }
        }
        return nullptr;
    }

    // An entry can hold a scale-offset without a texture. Such an entry is passed over, so a block
    // that only changes the tiling leaves the material's texture in place. An entry with
    // hasTexture ends the search, even if its texture no longer exists.
    const PropertySheet::Value* FindTexture(int id) const {
        for (const PropertySheet* sheet : {block, material, globals}) {
            if (sheet) {
                const PropertySheet::Value* value = sheet->Find(id, PropertySheet::Kind::Texture);
                if (value && value->hasTexture) {
                    return value;
                }
            }
        }
        return nullptr;
    }

    // Searched apart from the texture, so the tiling can come from the block while the texture
    // comes from the material. If no sheet has one, scale 1 and offset 0 leave the coordinates
    // unchanged.
    Vector4 ScaleOffset(int id) const {
        for (const PropertySheet* sheet : {block, material, globals}) {
            if (sheet) {
                const PropertySheet::Value* value = sheet->Find(id, PropertySheet::Kind::Texture);
                if (value && value->hasScaleOffset) {
                    return value->scaleOffset;
                }
            }
        }
        return {1.0f, 1.0f, 0.0f, 0.0f};
    }

    // Gives one number for the render state. A vector gives its x. A value of another kind leads
    // to the shader's declared default, not to a farther sheet, and the fallback counts only when
    // the shader does not declare the property.
    float Float(int id, float fallback) const {
        if (const PropertySheet::Value* value = Find(id)) {
            if (value->kind == PropertySheet::Kind::Float ||
                value->kind == PropertySheet::Kind::Vector) {
                return value->vector.x;
            }
        }
        if (shader) {
            if (const ShaderPropertyInfo* info = shader->FindProperty(id)) {
                return info->defaultValue.x;
            }
        }
        return fallback;
    }
};

// Applied to colours at the moment they are sent, so the sheets and the shader's defaults keep
// their unconverted numbers.
Vector4 Linear(Vector4 color) {
    Color c = Color(color).linear();
    return {c.r, c.g, c.b, c.a};
}

GLuint ShadowFallback(DeviceState& state) {
    if (state.shadowFallback == 0) {
        // A shadow map at the far plane everywhere: nothing is in shadow.
        glGenTextures(1, &state.shadowFallback);
        GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_2D, state.shadowFallback);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        float far = 1.0f;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &far);
        // A shadow sampler needs a depth texture with comparison switched on; without this mode
        // its result is undefined.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return state.shadowFallback;
}

// All six faces are filled, since a cube map that lacks one is incomplete and samples as black.
// The texel is stored as sRGB, so 128 reads as about 0.22 in linear light.
GLuint CubeFallback(DeviceState& state) {
    if (state.cubeFallback == 0) {
        glGenTextures(1, &state.cubeFallback);
        GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_CUBE_MAP, state.cubeFallback);
        const uint8_t gray[4] = {128, 128, 128, 255};
        for (GLenum face = 0; face < 6; ++face) {
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_SRGB8_ALPHA8, 1, 1, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, gray);
        }
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    return state.cubeFallback;
}

// A single white voxel gives 1 at every coordinate, so a shader that multiplies by the volume is
// left unchanged.
GLuint VolumeFallback(DeviceState& state) {
    if (state.volumeFallback == 0) {
        glGenTextures(1, &state.volumeFallback);
        GL::BindTexture(GL::kWorkUnit, GL_TEXTURE_3D, state.volumeFallback);
        const uint8_t white[4] = {255, 255, 255, 255};
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return state.volumeFallback;
}

// Binds the texture found for the sampler, or else a default of the sampler's own shape, and hands
// back the texel size that SendUniforms needs in its second loop.
void BindSampler(DeviceState& state, const ShaderProgram::Uniform& uniform, const Sources& sources,
                 Vector4& texelSize) {
    const PropertySheet::Value* value = sources.FindTexture(uniform.property);
    Texture* texture = value ? value->texture.Get() : nullptr;
    bool cube = uniform.glType == GL_SAMPLER_CUBE;
    bool volume = uniform.glType == GL_SAMPLER_3D;
    bool shadow = uniform.glType == GL_SAMPLER_2D_SHADOW;
    // A texture of another shape than the sampler's would sample as nothing defined.
    if (texture) {
        TextureDimension shape = texture->dimension();
        // Cube and 3D samplers take only their own shape; a plain or shadow 2D sampler takes every
        // shape except those two.
        bool fits = cube     ? shape == TextureDimension::Cube
                    : volume ? shape == TextureDimension::Tex3D
                             : shape != TextureDimension::Cube && shape != TextureDimension::Tex3D;
        if (!fits) {
            texture = nullptr;
        }
    }
    if (texture && texture->BindForSampling(uniform.unit)) {
        // Holds 1/width, 1/height, width and height: a 512 by 256 texture gives about (0.00195,
        // 0.0039, 512, 256). The max keeps a size of zero from dividing by zero.
        texelSize = {1.0f / static_cast<float>(std::max(texture->width(), 1)),
                     1.0f / static_cast<float>(std::max(texture->height(), 1)),
                     static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        return;
    }
    // Missing, destroyed or not drawable: the shader's default texture.
    if (shadow) {
        GL::BindTexture(uniform.unit, GL_TEXTURE_2D, ShadowFallback(state));
    } else if (cube) {
        GL::BindTexture(uniform.unit, GL_TEXTURE_CUBE_MAP, CubeFallback(state));
    } else if (volume) {
        GL::BindTexture(uniform.unit, GL_TEXTURE_3D, VolumeFallback(state));
    } else {
        // The shader's declaration names the built-in texture to use; a sampler that is not
        // declared as a property gets white.
        const ShaderPropertyInfo* info =
            sources.shader ? sources.shader->FindProperty(uniform.property) : nullptr;
        Texture2D* fallback = Texture2D::BuiltinTexture(info ? info->defaultTexture : "white");
        fallback->BindForSampling(uniform.unit);
    }
    // Each default reports a size of one texel, whichever texture was bound.
    texelSize = {1.0f, 1.0f, 1.0f, 1.0f};
}

// The uniform's declared type picks the call, not the value's, so one Vector4 serves them all: (2,
// 3, 0, 0) sends 2 to a float or an int and (2, 3) to a vec2. The glUniform calls act on the
// program in use, so Draw selects it first.
void SendVector(const ShaderProgram::Uniform& uniform, Vector4 v) {
    switch (uniform.glType) {
    case GL_FLOAT:
        glUniform1f(uniform.location, v.x);
        break;
    case GL_FLOAT_VEC2:
        glUniform2f(uniform.location, v.x, v.y);
        break;
    case GL_FLOAT_VEC3:
        glUniform3f(uniform.location, v.x, v.y, v.z);
        break;
    case GL_FLOAT_VEC4:
        glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
        break;
    case GL_INT:
    case GL_BOOL:
        glUniform1i(uniform.location, Mathf::FloatToInt(v.x));
        break;
    case GL_INT_VEC2:
        glUniform2i(uniform.location, Mathf::FloatToInt(v.x), Mathf::FloatToInt(v.y));
        break;
    case GL_INT_VEC4:
        glUniform4i(uniform.location, Mathf::FloatToInt(v.x), Mathf::FloatToInt(v.y),
                    Mathf::FloatToInt(v.z), Mathf::FloatToInt(v.w));
        break;
    default:
        break;
    }
}

// Needs a count of at least 1 and matrices that lie next to each other in memory. A uniform that
// is neither mat4 nor mat3 gets nothing.
void SendMatrix(DeviceState& state, const ShaderProgram::Uniform& uniform,
                const Matrix4x4* matrices, int count) {
    if (uniform.glType == GL_FLOAT_MAT4) {
        // GL_FALSE tells GL that the floats come column by column, so Matrix4x4 must keep its
        // sixteen floats together in that order, starting at m00.
        glUniformMatrix4fv(uniform.location, count, GL_FALSE, &matrices->m00);
    } else if (uniform.glType == GL_FLOAT_MAT3) {
        std::vector<float>& packed = state.packedMatrices;
        packed.clear();
        for (int i = 0; i < count; ++i) {
            const Matrix4x4& m = matrices[i];
            // Takes the upper-left 3x3 part, one column after the other. GL wants nine tightly
            // packed floats per matrix, so the 4x4 data cannot be passed straight on: two matrices
            // pack into 18 floats.
            float m3[9] = {m.m00, m.m10, m.m20, m.m01, m.m11, m.m21, m.m02, m.m12, m.m22};
            packed.insert(packed.end(), m3, m3 + 9);
        }
        glUniformMatrix3fv(uniform.location, count, GL_FALSE, packed.data());
    }
}

// Sends as many elements as both sides have: 10 values for an array of 16 send 10, and elements 10
// to 15 keep what the program already held. Floats go only to float arrays and vectors only to
// vec4 arrays.
void SendArray(DeviceState& state, const ShaderProgram::Uniform& uniform,
               const PropertySheet::Value& value) {
    int count = uniform.count;
    if (value.kind == PropertySheet::Kind::FloatArray) {
        count = std::min(count, static_cast<int>(value.floats.size()));
        if (count > 0 && uniform.glType == GL_FLOAT) {
            glUniform1fv(uniform.location, count, value.floats.data());
        }
    } else if (value.kind == PropertySheet::Kind::VectorArray) {
        count = std::min(count, static_cast<int>(value.vectors.size()));
        // The count is tested before front() is reached, because front() of an empty vector is
        // undefined.
        if (count > 0 && uniform.glType == GL_FLOAT_VEC4) {
            glUniform4fv(uniform.location, count, &value.vectors.front().x);
        }
    } else if (value.kind == PropertySheet::Kind::MatrixArray) {
        count = std::min(count, static_cast<int>(value.matrices.size()));
        if (count > 0) {
            SendMatrix(state, uniform, value.matrices.data(), count);
        }
    }
}

// Goes through all the program's uniforms on each draw, falling back to defaults where nothing is
// set. A program keeps its uniform values between draws, so a value left out would be the one of
// the material drawn before.
void SendUniforms(DeviceState& state, ShaderProgram& program, const Sources& sources) {
    std::vector<ShaderProgram::Uniform>& uniforms = program.Uniforms();
    // Texel sizes are known once the textures are bound: samplers go first.
    std::vector<std::pair<int, Vector4>>& texelSizes = state.texelSizes;
    texelSizes.clear();
    for (const ShaderProgram::Uniform& uniform : uniforms) {
        // A unit of 0 or more marks a sampler; the second loop skips these.
        if (uniform.unit >= 0) {
            Vector4 texel;
            BindSampler(state, uniform, sources, texel);
            texelSizes.emplace_back(uniform.property, texel);
        }
    }
    for (const ShaderProgram::Uniform& uniform : uniforms) {
        if (uniform.unit >= 0) {
            continue;
        }
        const PropertySheet::Value* value = sources.Find(uniform.property);
        // A vector set under the uniform's own id wins. Otherwise the scale-offset is taken from
        // the entry of the texture it belongs to, which is a different id.
        if (uniform.special == ShaderProgram::Special::ScaleOffset &&
            (!value || value->kind != PropertySheet::Kind::Vector)) {
            SendVector(uniform, sources.ScaleOffset(uniform.texture));
            continue;
        }
        if (uniform.special == ShaderProgram::Special::TexelSize &&
            (!value || value->kind != PropertySheet::Kind::Vector)) {
            // Stays at ones when the program has no sampler for that texture, as nothing was
            // recorded for it in the first loop.
            Vector4 texel{1.0f, 1.0f, 1.0f, 1.0f};
            for (const auto& [id, size] : texelSizes) {
                if (id == uniform.texture) {
                    texel = size;
                }
            }
            SendVector(uniform, texel);
            continue;
        }
        if (value) {
            // Inside this switch, continue moves on to the next uniform, while break drops to the
            // defaults below.
            switch (value->kind) {
            case PropertySheet::Kind::Float:
            case PropertySheet::Kind::Vector:
                // A number or vector cannot fill a matrix, so the uniform gets the identity below.
                if (uniform.glType == GL_FLOAT_MAT4 || uniform.glType == GL_FLOAT_MAT3) {
                    break;
                }
                // Only values flagged as colours are converted; other vectors, such as directions
                // or sizes, must arrive unchanged.
                SendVector(uniform, value->isColor ? Linear(value->vector) : value->vector);
                continue;
            case PropertySheet::Kind::Matrix:
                SendMatrix(state, uniform, &value->matrix, 1);
                continue;
            case PropertySheet::Kind::FloatArray:
            case PropertySheet::Kind::VectorArray:
            case PropertySheet::Kind::MatrixArray:
                SendArray(state, uniform, *value);
                continue;
            case PropertySheet::Kind::Texture:
                break;
            }
        }
        // Not set anywhere: the shader's declared default, else zero (identity for matrices).
        const ShaderPropertyInfo* info =
            sources.shader ? sources.shader->FindProperty(uniform.property) : nullptr;
        // Tested before the declared default, because that default is a vector and cannot fill a
        // matrix.
        if (uniform.glType == GL_FLOAT_MAT4 || uniform.glType == GL_FLOAT_MAT3) {
            Matrix4x4 identity;
            SendMatrix(state, uniform, &identity, 1);
        } else if (info) {
            SendVector(uniform, info->type == ShaderPropertyType::Color ? Linear(info->defaultValue)
                                                                        : info->defaultValue);
        } else {
            SendVector(uniform, Vector4::zero);
        }
    }
}

// Takes a float because a factor in a shader's state may be read from a material property. A
// number outside the enum gives GL_ONE.
GLenum GLBlend(float value) {
    switch (static_cast<BlendMode>(Mathf::FloatToInt(value))) {
    case BlendMode::Zero:
        return GL_ZERO;
    case BlendMode::One:
        return GL_ONE;
    case BlendMode::DstColor:
        return GL_DST_COLOR;
    case BlendMode::SrcColor:
        return GL_SRC_COLOR;
    case BlendMode::OneMinusDstColor:
        return GL_ONE_MINUS_DST_COLOR;
    case BlendMode::SrcAlpha:
        return GL_SRC_ALPHA;
    case BlendMode::OneMinusSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case BlendMode::DstAlpha:
        return GL_DST_ALPHA;
    case BlendMode::OneMinusDstAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case BlendMode::SrcAlphaSaturate:
        return GL_SRC_ALPHA_SATURATE;
    case BlendMode::OneMinusSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// Add and any number not listed here become GL_FUNC_ADD.
GLenum GLBlendOp(float value) {
    switch (static_cast<BlendOp>(Mathf::FloatToInt(value))) {
    case BlendOp::Subtract:
        return GL_FUNC_SUBTRACT;
    case BlendOp::ReverseSubtract:
        return GL_FUNC_REVERSE_SUBTRACT;
    case BlendOp::Min:
        return GL_MIN;
    case BlendOp::Max:
        return GL_MAX;
    default:
        return GL_FUNC_ADD;
    }
}

// Disabled becomes GL_NONE, which is not a comparison GL knows. ResolveState turns it into
// GL_ALWAYS for the stencil and leaves it in depthTest for GL::Apply.
GLenum GLCompare(CompareFunction function) {
    switch (function) {
    case CompareFunction::Disabled:
        return GL_NONE;
    case CompareFunction::Never:
        return GL_NEVER;
    case CompareFunction::Less:
        return GL_LESS;
    case CompareFunction::Equal:
        return GL_EQUAL;
    case CompareFunction::LessEqual:
        return GL_LEQUAL;
    case CompareFunction::Greater:
        return GL_GREATER;
    case CompareFunction::NotEqual:
        return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual:
        return GL_GEQUAL;
    case CompareFunction::Always:
        return GL_ALWAYS;
    }
    // Reached only with a number outside the enum.
    return GL_ALWAYS;
}

// The number is brought into range before the cast: 12 is read as 8 and -3 as 0.
GLenum GLCompare(float value) {
    return GLCompare(static_cast<CompareFunction>(Mathf::Clamp(Mathf::FloatToInt(value), 0, 8)));
}

GLenum GLStencilOp(StencilOp op) {
    switch (op) {
    case StencilOp::Zero:
        return GL_ZERO;
    case StencilOp::Replace:
        return GL_REPLACE;
    case StencilOp::IncrementSaturate:
        return GL_INCR;
    case StencilOp::DecrementSaturate:
        return GL_DECR;
    case StencilOp::Invert:
        return GL_INVERT;
    case StencilOp::IncrementWrap:
        return GL_INCR_WRAP;
    case StencilOp::DecrementWrap:
        return GL_DECR_WRAP;
    // Keep ends up here and leaves the stored stencil value as it is.
    default:
        return GL_KEEP;
    }
}

// Brought into 0 to 7 before the cast, so 9 is read as 7.
GLenum GLStencilOp(float value) {
    return GLStencilOp(static_cast<StencilOp>(Mathf::Clamp(Mathf::FloatToInt(value), 0, 7)));
}

// Names the side that is dropped. Mirroring is not handled here: ResolveState changes which
// winding counts as the front instead.
GLenum GLCull(float value) {
    switch (static_cast<CullMode>(Mathf::Clamp(Mathf::FloatToInt(value), 0, 2))) {
    case CullMode::Off:
        return GL_NONE;
    case CullMode::Front:
        return GL_FRONT;
    default:
        return GL_BACK;
    }
}

// Builds the raster state in two layers: first the pass's own values, then the groups that the
// override's mask claims. A claimed group replaces all of its fields, and the others keep what the
// pass gave them.
GL::RasterState ResolveState(const ShaderPassState& pass, const Sources& sources,
                             const RenderStateBlock* over, bool mirrored) {
    // A property id of 0 marks a literal. Otherwise the property is looked up, with the literal as
    // the last resort, so a block can change, say, the cull mode of a single draw.
    auto value = [&](const ShaderStateValue& v) {
        return v.property ? sources.Float(v.property, v.value) : v.value;
    };
    GL::RasterState s;
    s.srcColor = GLBlend(value(pass.srcColor));
    s.dstColor = GLBlend(value(pass.dstColor));
    s.srcAlpha = GLBlend(value(pass.srcAlpha));
    s.dstAlpha = GLBlend(value(pass.dstAlpha));
    // "Blend One Zero" is blending off, whether written so or reached through properties.
    s.blend = pass.blend && !(s.srcColor == GL_ONE && s.dstColor == GL_ZERO &&
                              s.srcAlpha == GL_ONE && s.dstAlpha == GL_ZERO);
    s.opColor = GLBlendOp(value(pass.colorOp));
    s.opAlpha = GLBlendOp(value(pass.alphaOp));
    // Four bits, one for each colour channel: 15 writes them all and 0 writes none.
    s.colorMask =
        static_cast<uint8_t>(Mathf::Clamp(Mathf::FloatToInt(value(pass.colorMask)), 0, 15));
    s.cull = GLCull(value(pass.cull));
    s.depthWrite = value(pass.zWrite) != 0.0f;
    s.depthTest = GLCompare(value(pass.zTest));
    s.offsetFactor = value(pass.offsetFactor);
    s.offsetUnits = value(pass.offsetUnits);
    s.stencil = pass.stencil;
    // Kept within the eight bits of a stencil value: 300 becomes 255.
    s.stencilRef = Mathf::Clamp(Mathf::FloatToInt(value(pass.stencilRef)), 0, 255);
    s.stencilReadMask =
        static_cast<uint8_t>(Mathf::Clamp(Mathf::FloatToInt(value(pass.stencilReadMask)), 0, 255));
    s.stencilWriteMask =
        static_cast<uint8_t>(Mathf::Clamp(Mathf::FloatToInt(value(pass.stencilWriteMask)), 0, 255));
    s.stencilFunc = GLCompare(value(pass.stencilComp));
    // A disabled comparison has to let everything pass, since glStencilFunc does not accept
    // GL_NONE.
    if (s.stencilFunc == GL_NONE) {
        s.stencilFunc = GL_ALWAYS;
    }
    s.stencilPass = GLStencilOp(value(pass.stencilPass));
    s.stencilFail = GLStencilOp(value(pass.stencilFail));
    s.stencilDepthFail = GLStencilOp(value(pass.stencilZFail));
    if (over) {
        if (over->Has(RenderStateMask::Blend)) {
            const BlendState& b = over->blendState;
            s.blend = b.enabled;
            s.srcColor = GLBlend(static_cast<float>(b.sourceColorBlendMode));
            s.dstColor = GLBlend(static_cast<float>(b.destinationColorBlendMode));
            s.srcAlpha = GLBlend(static_cast<float>(b.sourceAlphaBlendMode));
            s.dstAlpha = GLBlend(static_cast<float>(b.destinationAlphaBlendMode));
            s.opColor = GLBlendOp(static_cast<float>(b.colorBlendOperation));
            s.opAlpha = GLBlendOp(static_cast<float>(b.alphaBlendOperation));
            s.colorMask = static_cast<uint8_t>(b.writeMask & 15);
        }
        if (over->Has(RenderStateMask::Raster)) {
            // The depth offset belongs to the same group as the culling, so a block that claims
            // Raster just to set cullingMode also replaces the pass's offset with its own.
            s.cull = GLCull(static_cast<float>(over->rasterState.cullingMode));
            s.offsetFactor = over->rasterState.offsetFactor;
            s.offsetUnits = over->rasterState.offsetUnits;
        }
        if (over->Has(RenderStateMask::Depth)) {
            s.depthWrite = over->depthState.writeEnabled;
            s.depthTest = GLCompare(over->depthState.compareFunction);
        }
        if (over->Has(RenderStateMask::Stencil)) {
            const StencilState& st = over->stencilState;
            s.stencil = st.enabled;
            s.stencilRef = Mathf::Clamp(over->stencilReference, 0, 255);
            s.stencilReadMask = st.readMask;
            s.stencilWriteMask = st.writeMask;
            s.stencilFunc = GLCompare(st.compareFunction);
            if (s.stencilFunc == GL_NONE) {
                s.stencilFunc = GL_ALWAYS;
            }
            s.stencilPass = GLStencilOp(st.passOperation);
            s.stencilFail = GLStencilOp(st.failOperation);
            s.stencilDepthFail = GLStencilOp(st.zFailOperation);
        }
    }
    // A mirrored draw turns clockwise faces counter-clockwise on screen.
    s.frontFaceClockwise = !mirrored;
    return s;
}

/// Floats per instance: the matrix, the colour and the scale-offset.
constexpr size_t kInstanceFloats = 24;

// Packs the instances into one buffer and points the attributes at it. Each takes 16 + 4 + 4
// floats, so 96 bytes, and ten take 960. The attributes are recorded in the vertex array bound at
// the time, so the mesh must be bound before this and UnbindInstances must follow the draw.
void BindInstances(DeviceState& state, std::span<const Matrix4x4> matrices,
                   std::span<const Vector4> colors, std::span<const Vector4> scaleOffsets) {
    size_t count = matrices.size();
    state.instanceData.resize(count * kInstanceFloats);
    const Vector4 noScaleOffset(1.0f, 1.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < count; ++i) {
        float* into = &state.instanceData[i * kInstanceFloats];
        // The 64 bytes are the matrix's sixteen floats. The colour follows at float 16 and the
        // scale-offset at float 20, which are bytes 64 and 80 in the pointers below.
        std::memcpy(into, &matrices[i].m00, 64);
        // The colour and scale-offset lists may be shorter than the matrices: instances past their
        // end get white and an unchanged mapping.
        Vector4 color = i < colors.size() ? colors[i] : Vector4::one;
        std::memcpy(into + 16, &color.x, 16);
        Vector4 scaleOffset = i < scaleOffsets.size() ? scaleOffsets[i] : noScaleOffset;
        std::memcpy(into + 20, &scaleOffset.x, 16);
    }
    if (state.instanceBuffer == 0) {
        glGenBuffers(1, &state.instanceBuffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, state.instanceBuffer);
    size_t bytes = state.instanceData.size() * sizeof(float);
    // New storage is made only when the data outgrows the buffer. After ten instances (960 bytes),
    // a draw of five writes its 480 bytes into the same storage.
    if (bytes > state.instanceBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), state.instanceData.data(),
                     GL_STREAM_DRAW);
        state.instanceBytes = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes),
                        state.instanceData.data());
    }
    constexpr GLsizei stride = kInstanceFloats * sizeof(float);
    // A matrix attribute takes four locations, one per column, here at byte offsets 0, 16, 32 and
    // 48.
    for (GLuint column = 0; column < 4; ++column) {
        GLuint location = GL::InstanceMatrix + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<size_t>(column) * 16));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(GL::InstanceColor);
    glVertexAttribPointer(GL::InstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(64));
    glVertexAttribDivisor(GL::InstanceColor, 1);
    glEnableVertexAttribArray(GL::InstanceScaleOffset);
    glVertexAttribPointer(GL::InstanceScaleOffset, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(80));
    glVertexAttribDivisor(GL::InstanceScaleOffset, 1);
}

/// The block's per-instance scale-offsets, when it holds an array of them.
std::span<const Vector4> InstanceScaleOffsets(const PropertySheet* block) {
    static const int id = Shader::PropertyToID("_ScaleOffset");
    // Without a block, or without such an array in it, the span is empty and BindInstances gives
    // each instance the unchanged mapping.
    if (!block) {
        return {};
    }
    const PropertySheet::Value* value = block->Find(id, PropertySheet::Kind::VectorArray);
    return value ? std::span<const Vector4>(value->vectors) : std::span<const Vector4>();
}

// Runs from InstanceMatrix to AttributeCount, so the per-instance locations must be the last ones,
// or a mesh's own attributes would be switched off here. Left enabled, they would make the next
// plain draw of this mesh read the instance buffer.
void UnbindInstances() {
    for (GLuint location = GL::InstanceMatrix; location < GL::AttributeCount; ++location) {
        glVertexAttribDivisor(location, 0);
        glDisableVertexAttribArray(location);
    }
}

} // namespace

// Returns false, with nothing drawn or counted, when something needed is absent or an index is out
// of range. It only checks for a context and does not ask for one, so callers that may run before
// there is one call Display::EnsureContext first.
bool GraphicsDevice::Draw(const DrawRequest& request) {
    if (!Display::HasContext() || !request.mesh || !request.material) {
        return false;
    }
    DeviceState& state = State();
    // Must come before any stored GL name is used, since the context may have been replaced after
    // the last draw.
    CheckGeneration(state);
    Material& material = *request.material;
    Shader* shader = material.shader();
    if (!shader || request.pass < 0 || request.pass >= shader->passCount()) {
        return false;
    }
    const ShaderPassInfo* pass = shader->GetPass(request.pass);
    // The flag also takes part in choosing the program, because instanced draws deliver their
    // matrices as vertex attributes.
    bool instanced = !request.instances.empty();
    ShaderProgram* program = shader->ProgramFor(request.pass, material.KeywordIds(), instanced);
    if (!program || !request.mesh->BindForDraw()) {
        return false;
    }
    if (request.submesh < 0 || request.submesh >= request.mesh->subMeshCount()) {
        return false;
    }
    GL::UseProgram(program->Name());
    Sources sources{request.block, &material.Properties(), &Shader::Globals(), shader};
    SendUniforms(state, *program, sources);
    const Matrix4x4& model = request.objectToWorld;
    if (program->objectToWorld >= 0) {
        glUniformMatrix4fv(program->objectToWorld, 1, GL_FALSE, &model.m00);
    }
    // A negative location means the program does not use the uniform, and then the inverse is not
    // computed either.
    if (program->worldToObject >= 0) {
        Matrix4x4 inverse = model.inverse();
        glUniformMatrix4fv(program->worldToObject, 1, GL_FALSE, &inverse.m00);
    }
    if (program->objectLightCount >= 0) {
        // The capped count is used for both the number and the index list, so the shader never
        // loops past the entries sent.
        int count = std::min(request.lightCount, kMaxObjectLights);
        glUniform1i(program->objectLightCount, count);
        if (count > 0 && program->objectLights >= 0) {
            glUniform1iv(program->objectLights, count, request.lights.data());
        }
    }
    if (program->reflectionUnit >= 0) {
        Texture* cube = request.reflection;
        bool bound = cube && cube->dimension() == TextureDimension::Cube &&
                     cube->BindForSampling(program->reflectionUnit);
        // The sampler still needs a cube map on its unit when there is no usable reflection; the
        // gray one is then sent with an intensity of 0.
        if (!bound) {
            GL::BindTexture(program->reflectionUnit, GL_TEXTURE_CUBE_MAP, CubeFallback(state));
        }
        if (program->reflectionParams >= 0) {
            // Sends the intensity and the index of the last mip level: a cube with 8 levels sends
            // 7.
            glUniform4f(program->reflectionParams, bound ? request.reflectionIntensity : 0.0f,
                        bound ? static_cast<float>(cube->mipmapCount() - 1) : 0.0f, 0.0f, 0.0f);
        }
    }
    // A negative determinant flips the winding and invertCulling flips it again. A scale of (-1,
    // 1, 1) has determinant -1 and counts as mirrored, but not while invertCulling is on.
    bool mirrored = (model.determinant() < 0.0f) != state.invertCulling;
    GL::Apply(ResolveState(pass->state, sources, request.stateOverride, mirrored));
    if (instanced) {
        BindInstances(state, request.instances, request.instanceColors,
                      InstanceScaleOffsets(request.block));
        request.mesh->DrawSubMesh(request.submesh, static_cast<int>(request.instances.size()));
        UnbindInstances();
    } else {
        request.mesh->DrawSubMesh(request.submesh, 0);
    }
    // An instanced draw counts once, however many copies it holds.
    ++state.drawCalls;
    return true;
}

// Built at first use and then shared. The triangle reaches past the screen: its long edge runs
// through the corner (1, 1), where the uv is (1, 1) too, so the visible part covers uv 0 to 1
// without the diagonal seam two triangles would have.
Mesh& GraphicsDevice::FullscreenTriangle() {
    DeviceState& state = State();
    if (!state.fullscreen) {
        state.fullscreen = MakeRef<Mesh>();
        state.fullscreen->name = "Fullscreen Triangle";
        const Vector3 positions[3] = {
            {-1.0f, -1.0f, 0.0f}, {-1.0f, 3.0f, 0.0f}, {3.0f, -1.0f, 0.0f}};
        const Vector2 uvs[3] = {{0.0f, 0.0f}, {0.0f, 2.0f}, {2.0f, 0.0f}};
        state.fullscreen->SetVertices(positions);
        state.fullscreen->SetUV(0, uvs);
        const int triangle[3] = {0, 1, 2};
        state.fullscreen->SetTriangles(triangle);
    }
    return *state.fullscreen;
}

// Overrides only the raster group, so blending, depth and stencil still come from the pass. The
// override is a local variable and has to outlive the Draw call, which it does.
bool GraphicsDevice::DrawFullscreen(Material& material, int pass, const PropertySheet* block) {
    DrawRequest request;
    request.mesh = &FullscreenTriangle();
    request.material = &material;
    request.pass = pass;
    request.block = block;
    RenderStateBlock noCulling;
    noCulling.mask = static_cast<int>(RenderStateMask::Raster);
    // Without this the triangle could vanish, since invertCulling changes which winding counts as
    // its front.
    noCulling.rasterState.cullingMode = CullMode::Off;
    request.stateOverride = &noCulling;
    return Draw(request);
}

// Stays in force for all later draws until it is set again, so a caller that turns it on has to
// turn it off.
void GraphicsDevice::SetInvertCulling(bool invert) {
    State().invertCulling = invert;
}

bool GraphicsDevice::invertCulling() {
    return State().invertCulling;
}

// GL can be asked about its formats only with a context, so one is ensured first; without it the
// answer is false.
bool GraphicsDevice::SupportsAstc6x6() {
    return Display::EnsureContext() && GL::HasAstc6x6();
}

int GraphicsDevice::drawCalls() {
    return State().drawCalls;
}

// Graphics::drawCalls allows for this restart by comparing the counter with the number it saved
// after rendering.
void GraphicsDevice::ResetFrameStats() {
    State().drawCalls = 0;
}

} // namespace Vantor
