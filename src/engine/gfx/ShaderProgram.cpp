/*
 * Compiles a vertex and a fragment source, links them into a GL program and records which uniforms
 * the drawing core has to fill. Build runs the stages in order and stops at the first failure with
 * a prefixed message in the error string. After linking it walks the active uniforms once:
 * per-object values go to dedicated fields, the rest into a list keyed by shader property id, and
 * samplers get fixed texture units. The result remembers the context generation it was made in,
 * which decides whether the destructor may touch GL.
 */
#include "engine/gfx/ShaderProgram.h"

#include "engine/core/Text.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/Shader.h"

namespace Vantor {

namespace {

// GL's reported length counts the terminating null, and is 0 when there is no log. Asking for at
// least one character keeps the buffer non-empty, and the loop at the end strips the terminator
// and trailing newlines, so "oops\n" with its null, length 6, comes back as "oops".
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) {
        log.pop_back();
    }
    return log;
}

// Returns 0 on failure, with the log in `error` behind the stage's name; the shader object is
// already deleted then. On success the caller owns the returned object.
GLuint CompileStage(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") +
                InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Decides which uniforms get a texture unit in Build.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW ||
           type == GL_SAMPLER_3D || type == GL_SAMPLER_2D_ARRAY;
}

} // namespace

namespace {
uint64_t g_BuildCount = 0;
} // namespace

uint64_t ShaderProgram::BuildCount() noexcept {
    return g_BuildCount;
}

std::unique_ptr<ShaderProgram>
ShaderProgram::Build(const std::string& vertex, const std::string& fragment, std::string& error) {
    // Counted before anything compiles, so failed builds are included.
    ++g_BuildCount;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, error);
    if (!vs) {
        return nullptr;
    }
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect only at link time, so they must be bound before
    // glLinkProgram. Slots without a name are skipped.
    for (GLuint location = 0; location < GL::AttributeCount; ++location) {
        if (const char* name = GL::AttributeName(location)) {
            glBindAttribLocation(program, location, name);
        }
    }
    glLinkProgram(program);
    // Still attached, the shaders are only flagged here; GL frees them together with the program.
    // Doing it before the status check covers both outcomes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        error = "link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    // From here the object owns the program, and its destructor deletes it.
    std::unique_ptr<ShaderProgram> result(new ShaderProgram());
    result->m_Name = program;
    result->m_Generation = Display::ContextGeneration();

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i writes to the program in use, so this has to precede the sampler assignments in
    // the loop.
    GL::UseProgram(program);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), &length, &size, &type,
                           name);
        std::string uniformName(name, static_cast<size_t>(length));
        // GL reports arrays by their first element: "_Weights[0]" becomes "_Weights", the name
        // that property ids are made from.
        if (EndsWith(uniformName, "[0]")) {
            uniformName.resize(uniformName.size() - 3);
        }
        if (StartsWith(uniformName, "gl_")) {
            continue;
        }
        Uniform uniform;
        uniform.location = glGetUniformLocation(program, uniformName.c_str());
        // Active uniforms without a location, such as members of a uniform block, can't be set one
        // by one.
        if (uniform.location < 0) {
            continue;
        }
        uniform.glType = type;
        uniform.count = size;
        uniform.property = Shader::PropertyToID(uniformName);
        // The names matched from here on are kept out of m_Uniforms. Their fields stay -1 when the
        // program doesn't use them.
        if (uniformName == "vantor_ObjectToWorld") {
            result->objectToWorld = uniform.location;
            continue;
        }
        if (uniformName == "vantor_WorldToObject") {
            result->worldToObject = uniform.location;
            continue;
        }
        if (uniformName == "vantor_ObjectLightCount") {
            result->objectLightCount = uniform.location;
            continue;
        }
        if (uniformName == "vantor_ObjectLights") {
            result->objectLights = uniform.location;
            continue;
        }
        // Takes its unit from the same counter as the other samplers, so no two share one.
        // Declared as another type, the name is handled like an ordinary uniform.
        if (uniformName == "vantor_SpecCube0" && type == GL_SAMPLER_CUBE) {
            result->reflectionUnit = unit++;
            glUniform1i(uniform.location, result->reflectionUnit);
            continue;
        }
        if (uniformName == "vantor_SpecCube0_Params") {
            result->reflectionParams = uniform.location;
            continue;
        }
        // "_MainTex_ST" is tied to the property "_MainTex". The size check rejects a bare suffix,
        // which would leave an empty texture name.
        if (EndsWith(uniformName, "_ST") && uniformName.size() > 3) {
            uniform.special = Special::ScaleOffset;
            uniform.texture = Shader::PropertyToID(uniformName.substr(0, uniformName.size() - 3));
        } else if (EndsWith(uniformName, "_TexelSize") && uniformName.size() > 10) {
            uniform.special = Special::TexelSize;
            uniform.texture = Shader::PropertyToID(uniformName.substr(0, uniformName.size() - 10));
        }
        if (IsSampler(type)) {
            uniform.unit = unit++;
            glUniform1i(uniform.location, uniform.unit);
        }
        result->m_Uniforms.push_back(uniform);
    }
    GL::CheckError("linking a shader");
    return result;
}

ShaderProgram::~ShaderProgram() {
    // Program names belong to one context. After a context is recreated, the same number could
    // denote another object, so an older generation is left alone.
    if (m_Name != 0 && m_Generation == Display::ContextGeneration() && Display::HasContext()) {
        // GL postpones deleting a program while it is current, so it is unbound first.
        GL::UseProgram(0);
        glDeleteProgram(m_Name);
    }
}

} // namespace Vantor
