#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/gfx/PropertySheet.h"
#include "engine/gfx/Shader.h"

namespace Vantor {

/// A shader with values for its properties, keywords and a render queue: what a renderer draws
/// with. Renderers share materials; `Renderer::material` gives a renderer its own copy.
///
/// Properties are reached by name or by the id of `Shader.PropertyToID`. Colours are kept as set
/// and reach shaders converted to linear; vectors reach them unchanged. A texture property has a
/// tiling and offset, which shaders read as "<name>_ST".
class Material final : public Object {
public:
    static void Describe(TypeBuilder<Material>& type);

    Material();
    explicit Material(Shader* shader);
    /// A copy of another material: shader, values, keywords, queue and name.
    static Ref<Material> Copy(const Material& source);
    /// Scripts construct from a shader or from another material.
    static Ref<Material> Make(Object* shaderOrMaterial);

    Shader* shader() const noexcept { return m_Shader.Get(); }
    /// Null stands for the error shader.
    void SetShader(Shader* shader);

    /// The queue set, or the shader's when set to -1.
    int renderQueue() const;
    int rawRenderQueue() const noexcept { return m_RenderQueue; }
    /// -1 goes back to the shader's queue; anything else is clamped to 0 .. 5000.
    void SetRenderQueue(int queue);
    bool enableInstancing = false;

    Color color() const { return GetColor(MainColorId()); }
    void SetColor(Color value) { SetColor(MainColorId(), value); }
    Texture* mainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(Texture* texture) { SetTexture(MainTextureId(), texture); }
    Vector2 mainTextureScale() const { return GetTextureScale(MainTextureId()); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTextureId(), scale); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(MainTextureId()); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureId(), offset); }

    void SetFloat(int id, float value);
    void SetInt(int id, int value);
    void SetColor(int id, Color value);
    void SetVector(int id, Vector4 value);
    void SetMatrix(int id, const Matrix4x4& value);
    void SetTexture(int id, Texture* texture);
    void SetTextureScale(int id, Vector2 scale);
    void SetTextureOffset(int id, Vector2 offset);
    void SetFloatArray(int id, std::vector<float> values);
    void SetVectorArray(int id, std::vector<Vector4> values);
    void SetMatrixArray(int id, std::vector<Matrix4x4> values);
    /// The material's value, else the shader's default, else zero (white for a colour).
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Matrix4x4 GetMatrix(int id) const;
    Texture* GetTexture(int id) const;
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureOffset(int id) const;
    /// Whether the shader declares the property or the material holds a value for it.
    bool HasProperty(int id) const;
    std::vector<std::string> GetTexturePropertyNames() const;

    std::vector<std::string> shaderKeywords() const;
    void SetShaderKeywords(const std::vector<std::string>& keywords);
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<int>& KeywordIds() const noexcept { return m_Keywords; }

    int passCount() const;
    std::string GetPassName(int pass) const;
    int FindPass(std::string_view passName) const;
    /// Turns off (or on again) every pass with the LightMode `lightMode`.
    void SetShaderPassEnabled(std::string_view lightMode, bool enabled);
    bool GetShaderPassEnabled(std::string_view lightMode) const;
    /// A tag of the pass's sub-shader, overridden per material by `SetOverrideTag`.
    std::string GetTag(std::string_view tag, bool searchFallbacks,
                       std::string_view defaultValue = "") const;
    void SetOverrideTag(std::string_view tag, std::string_view value);

    void CopyPropertiesFromMaterial(const Material& other);
    /// Blends the floats and colours of two materials of this shader.
    void Lerp(const Material& start, const Material& end, float t);

    const PropertySheet& Properties() const noexcept { return m_Properties; }
    /// Bumped by any change that a draw must see.
    uint32_t Version() const noexcept { return m_Properties.Version() ^ m_StateVersion; }

    // Stored form: the values by property name, so that a designer's file reads plainly.
    std::string shaderName() const;
    void SetShaderName(const std::string& shaderName);
    OrderedMap<std::string, float> StoredFloats() const;
    void SetStoredFloats(const OrderedMap<std::string, float>& values);
    OrderedMap<std::string, Color> StoredColors() const;
    void SetStoredColors(const OrderedMap<std::string, Color>& values);
    OrderedMap<std::string, Vector4> StoredVectors() const;
    void SetStoredVectors(const OrderedMap<std::string, Vector4>& values);
    OrderedMap<std::string, Ref<Texture>> StoredTextures() const;
    void SetStoredTextures(const OrderedMap<std::string, Ref<Texture>>& values);
    OrderedMap<std::string, Vector4> StoredTextureScaleOffsets() const;
    void SetStoredTextureScaleOffsets(const OrderedMap<std::string, Vector4>& values);

private:
    int MainColorId() const;
    int MainTextureId() const;
    const ShaderPropertyInfo* Declared(int id) const;

    Ref<Shader> m_Shader;
    PropertySheet m_Properties;
    std::vector<int> m_Keywords; ///< Sorted keyword ids.
    std::vector<std::string> m_DisabledPasses;
    std::vector<std::pair<std::string, std::string>> m_OverrideTags;
    int m_RenderQueue = -1;
    uint32_t m_StateVersion = 0;
};

/// Values that one renderer's draws use over its materials', without copying the material.
class MaterialPropertyBlock final : public Object {
public:
    static void Describe(TypeBuilder<MaterialPropertyBlock>& type);

    void SetFloat(int id, float value) { m_Sheet.SetFloat(id, value); }
    void SetInt(int id, int value) { m_Sheet.SetFloat(id, static_cast<float>(value)); }
    void SetColor(int id, Color value) { m_Sheet.SetColor(id, value); }
    void SetVector(int id, Vector4 value) { m_Sheet.SetVector(id, value); }
    void SetMatrix(int id, const Matrix4x4& value) { m_Sheet.SetMatrix(id, value); }
    void SetTexture(int id, Texture* texture) { m_Sheet.SetTexture(id, texture); }
    void SetFloatArray(int id, std::vector<float> values) {
        m_Sheet.SetFloatArray(id, std::move(values));
    }
    void SetVectorArray(int id, std::vector<Vector4> values) {
        m_Sheet.SetVectorArray(id, std::move(values));
    }
    void SetMatrixArray(int id, std::vector<Matrix4x4> values) {
        m_Sheet.SetMatrixArray(id, std::move(values));
    }
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Matrix4x4 GetMatrix(int id) const;
    Texture* GetTexture(int id) const;
    bool HasProperty(int id) const { return m_Sheet.Has(id); }
    void Clear() { m_Sheet.Clear(); }
    bool isEmpty() const noexcept { return m_Sheet.Empty(); }
    /// Copies another block's values into this one.
    void CopyFrom(const MaterialPropertyBlock& other);

    const PropertySheet& Sheet() const noexcept { return m_Sheet; }

private:
    PropertySheet m_Sheet;
};

} // namespace Vantor
