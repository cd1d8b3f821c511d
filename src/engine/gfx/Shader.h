#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/gfx/RenderState.h"
#include "engine/gfx/Texture.h"

namespace Vantor {

class Material;
class ShaderProgram;
class PropertySheet;

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };

/// One property that a shader declares: its type, default and, for textures, the built-in
/// texture it falls back to.
struct ShaderPropertyInfo {
    std::string name;
    int id = 0;
    ShaderPropertyType type = ShaderPropertyType::Float;
    std::string description;
    Vector4 defaultValue;
    float rangeMin = 0.0f;
    float rangeMax = 1.0f;
    std::string defaultTexture = "white";
    TextureDimension dimension = TextureDimension::Tex2D;
};

/// A render-state value that is fixed or read from a material float ("[_ZWrite]").
struct ShaderStateValue {
    float value = 0.0f;
    int property = 0;
};

/// The render state of a pass as its shader states it.
struct ShaderPassState {
    bool blend = false;
    ShaderStateValue srcColor{1.0f};
    ShaderStateValue dstColor{0.0f};
    ShaderStateValue srcAlpha{1.0f};
    ShaderStateValue dstAlpha{0.0f};
    bool separateAlpha = false;
    ShaderStateValue colorOp{0.0f};
    ShaderStateValue alphaOp{0.0f};
    ShaderStateValue cull{static_cast<float>(CullMode::Back)};
    ShaderStateValue zWrite{1.0f};
    ShaderStateValue zTest{static_cast<float>(CompareFunction::LessEqual)};
    ShaderStateValue offsetFactor{0.0f};
    ShaderStateValue offsetUnits{0.0f};
    ShaderStateValue colorMask{15.0f};
    bool stencil = false;
    ShaderStateValue stencilRef{0.0f};
    ShaderStateValue stencilReadMask{255.0f};
    ShaderStateValue stencilWriteMask{255.0f};
    ShaderStateValue stencilComp{static_cast<float>(CompareFunction::Always)};
    ShaderStateValue stencilPass{static_cast<float>(StencilOp::Keep)};
    ShaderStateValue stencilFail{static_cast<float>(StencilOp::Keep)};
    ShaderStateValue stencilZFail{static_cast<float>(StencilOp::Keep)};
};

using ShaderTags = std::vector<std::pair<std::string, std::string>>;

/// One pass: tags, render state, keyword sets and GLSL ES source for both stages.
struct ShaderPassInfo {
    std::string name;
    ShaderTags tags;
    ShaderPassState state;
    /// Each set is one `#multi_compile` line: keyword ids, 0 standing for "none of them".
    std::vector<std::vector<int>> keywordSets;
    std::string source;
    std::string fileName;
    int firstLine = 1;
    /// The LightMode tag, or "SRPDefaultUnlit" for a pass without one.
    std::string lightMode;
};

struct SubShaderInfo {
    int lod = 0;
    ShaderTags tags;
    std::vector<std::shared_ptr<ShaderPassInfo>> passes;
};

/// A shader asset: GLSL ES passes grouped in sub-shaders by level of detail, with tags, render
/// state, keywords and declared properties, read from the engine's shader text format (see
/// resources/shaders/README.md). Programs are compiled per keyword variant on first use. A pass
/// that fails to compile is logged once and drawn in the error colour, magenta.
///
/// Global shader properties and keywords are kept on the CPU, read back as set, and reach every
/// draw whose material does not set the same property.
class Shader final : public Object {
public:
    static void Describe(TypeBuilder<Shader>& type);
    Shader();
    ~Shader() override;

    /// A loaded shader or a built-in one by name; null when there is none.
    static Shader* Find(std::string_view name);
    /// Reads shader text. Errors are logged once and give a shader that draws magenta and says
    /// it is not supported; the shader is findable by its name either way.
    static Ref<Shader> FromSource(std::string_view text, std::string_view fileName = "shader");
    /// The magenta shader that broken passes draw with.
    static Shader* ErrorShader();

    static int PropertyToID(std::string_view name);
    /// The name behind an id; empty for an id never handed out.
    static const std::string& PropertyName(int id);
    static int KeywordToID(std::string_view keyword);
    static const std::string& KeywordName(int id);

    bool isSupported() const noexcept { return m_Errors.empty(); }
    const std::vector<std::string>& errors() const noexcept { return m_Errors; }
    int maximumLOD() const noexcept { return m_MaximumLOD; }
    void SetMaximumLOD(int lod);
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);
    /// The queue from the active sub-shader's "Queue" tag (Geometry, 2000, when none).
    int renderQueue() const;
    int passCount() const;
    int subshaderCount() const noexcept { return static_cast<int>(m_SubShaders.size()); }
    /// The sub-shader in use: the first whose level of detail is allowed.
    int activeSubshaderIndex() const;
    const ShaderPassInfo* GetPass(int pass) const;
    /// The pass of the active sub-shader whose LightMode is `lightMode`, or -1.
    int FindPassByLightMode(std::string_view lightMode) const;
    int FindPass(std::string_view passName) const;
    std::string FindPassTagValue(int pass, std::string_view tag) const;
    /// A tag of the active sub-shader; empty when absent.
    std::string GetTag(std::string_view tag) const;

    int GetPropertyCount() const noexcept { return static_cast<int>(m_Properties.size()); }
    int FindPropertyIndex(std::string_view name) const;
    const ShaderPropertyInfo* FindProperty(int id) const;
    const std::vector<ShaderPropertyInfo>& Properties() const noexcept { return m_Properties; }
    std::string GetPropertyName(int index) const;
    ShaderPropertyType GetPropertyType(int index) const;
    const std::string& fallbackName() const noexcept { return m_Fallback; }

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalInt(int id, int value);
    static void SetGlobalVector(int id, Vector4 value);
    static void SetGlobalColor(int id, Color value);
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static void SetGlobalTexture(int id, Texture* texture);
    static void SetGlobalFloatArray(int id, std::vector<float> values);
    static void SetGlobalVectorArray(int id, std::vector<Vector4> values);
    static void SetGlobalVectorArray(int id, std::span<const Vector4> values);
    static void SetGlobalMatrixArray(int id, std::vector<Matrix4x4> values);
    static float GetGlobalFloat(int id);
    static int GetGlobalInt(int id);
    static Vector4 GetGlobalVector(int id);
    static Color GetGlobalColor(int id);
    static Matrix4x4 GetGlobalMatrix(int id);
    static Texture* GetGlobalTexture(int id);
    static std::vector<float> GetGlobalFloatArray(int id);
    static std::vector<Vector4> GetGlobalVectorArray(int id);
    static std::vector<Matrix4x4> GetGlobalMatrixArray(int id);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static std::vector<std::string> enabledGlobalKeywords();
    static bool IsKeywordEnabled(int keywordId) noexcept;
    static const PropertySheet& Globals();
    /// Every global value and keyword unset and the global level of detail unlimited, as at
    /// program start (see `ClassState`).
    static void ResetGlobalState();

    /// For the drawing core: the program of a pass for the material's and the global keywords;
    /// the error program when the pass does not compile. Null without a context.
    ShaderProgram* ProgramFor(int pass, const std::vector<int>& materialKeywords, bool instanced);

private:
    friend class ShaderParser;
    struct Variants;
    void Reset();
    void MarkBroken(std::string error);

    std::string m_Fallback;
    std::vector<ShaderPropertyInfo> m_Properties;
    std::vector<SubShaderInfo> m_SubShaders;
    std::vector<std::string> m_Errors;
    int m_MaximumLOD = -1;
    std::unique_ptr<Variants> m_Variants;
};

} // namespace Vantor
