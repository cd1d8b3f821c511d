#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

struct ShaderPropertyInfo;

/// A linked GPU program and what it reads: the drawing core's view of one shader variant.
class ShaderProgram {
public:
    enum class Special : uint8_t {
        None,
        ObjectToWorld, ///< The draw's model matrix.
        WorldToObject,
        ScaleOffset, ///< "<texture>_ST": the texture property's tiling.
        TexelSize,   ///< "<texture>_TexelSize": 1/width, 1/height, width, height.
    };

    struct Uniform {
        int location = -1;
        uint32_t glType = 0;
        int count = 1;
        int property = 0;
        /// For "_ST" and "_TexelSize": the texture property they belong to.
        int texture = 0;
        Special special = Special::None;
        int unit = -1; ///< Samplers: the texture unit.
        const ShaderPropertyInfo* info = nullptr;
    };

    /// Compiles and links; null with the compiler's message in `error` on failure.
    static std::unique_ptr<ShaderProgram> Build(const std::string& vertex,
                                                const std::string& fragment, std::string& error);
    /// Programs built (or tried) since the process started: how tests and benchmarks see
    /// compiles that happen during a frame.
    static uint64_t BuildCount() noexcept;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    uint32_t Name() const noexcept { return m_Name; }
    std::vector<Uniform>& Uniforms() noexcept { return m_Uniforms; }
    int objectToWorld = -1;
    int worldToObject = -1;
    int objectLightCount = -1;
    int objectLights = -1;
    /// The texture unit of the object's reflection probe cube, and its parameters' location.
    int reflectionUnit = -1;
    int reflectionParams = -1;

    /// What was last sent, so that a draw with the same material and block sends only the
    /// per-object values.
    uint32_t sentMaterial = 0;
    uint32_t sentBlock = 0;
    uint32_t sentGlobals = 0;

private:
    ShaderProgram() = default;

    uint32_t m_Name = 0;
    uint32_t m_Generation = 0;
    std::vector<Uniform> m_Uniforms;
};

} // namespace Vantor
