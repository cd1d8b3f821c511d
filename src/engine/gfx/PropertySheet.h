#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Texture.h"

namespace Vantor {

/// Shader values by property id: what a material, a property block and the global shader state
/// hold. Colours are kept as given (sRGB-encoded, as designers pick them) and converted to
/// linear only when they reach a shader; vectors reach it unchanged.
class PropertySheet {
public:
    enum class Kind : uint8_t {
        Float,
        Vector,
        Matrix,
        Texture,
        FloatArray,
        VectorArray,
        MatrixArray
    };

    struct Value {
        int id = 0;
        Kind kind = Kind::Float;
        bool isColor = false;
        /// Textures: whether the tiling was set, and whether a texture was (null is a value).
        bool hasScaleOffset = false;
        bool hasTexture = false;
        Vector4 vector;                              ///< Float (in x), vector or colour.
        Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f}; ///< Textures: "_ST" tiling and offset.
        Matrix4x4 matrix;
        Ref<Texture> texture;
        std::vector<float> floats;
        std::vector<Vector4> vectors;
        std::vector<Matrix4x4> matrices;
    };

    void SetFloat(int id, float value);
    void SetVector(int id, Vector4 value);
    void SetColor(int id, Color value);
    void SetMatrix(int id, const Matrix4x4& value);
    void SetTexture(int id, Texture* texture);
    void SetTextureScaleOffset(int id, Vector4 scaleOffset);
    void SetFloatArray(int id, std::vector<float> values);
    void SetVectorArray(int id, std::vector<Vector4> values);
    /// Copies into the kept array, so that setting as many values again allocates nothing.
    void SetVectorArray(int id, std::span<const Vector4> values);
    void SetMatrixArray(int id, std::vector<Matrix4x4> values);

    /// The value of a property, or null; `kind` narrows it to one kind.
    const Value* Find(int id) const;
    const Value* Find(int id, Kind kind) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear();
    bool Empty() const noexcept { return m_Values.empty(); }
    std::span<const Value> Values() const noexcept { return m_Values; }
    /// Bumped by every change, so that draws can tell when values must be sent again.
    uint32_t Version() const noexcept { return m_Version; }
    /// Copies every value of another sheet over this one's.
    void Merge(const PropertySheet& other);

private:
    Value& Slot(int id, Kind kind);

    std::vector<Value> m_Values; ///< Sorted by id.
    uint32_t m_Version = 1;
};

} // namespace Vantor
