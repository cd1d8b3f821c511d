#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "anim/tween/TweenBase.h"
#include "engine/canvas/Image.h"
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

/// Reads and writes the shader properties of its object's renderer: through a property block
/// when the material draws instanced, otherwise on the renderer's own material (the shared one
/// while editing, so that previews change what is saved).
class MaterialObject final : public Behaviour {
public:
    static void Describe(TypeBuilder<MaterialObject>& type);

    void Inits();
    /// While editing, gives the renderer its own copy of the shared material to work on.
    void SetSimulate(bool simulate);
    Color GetColor(int propertyId);
    Vector4 GetVector(int propertyId);
    float GetFloat(int propertyId);
    void SetColor(int propertyId, Color value);
    void SetVector(int propertyId, Vector4 value);
    void SetFloat(int propertyId, float value);
    /// Hands the property block to the renderer, in instancing mode.
    void Flush();
    bool IsValidProperty(int propertyId);

protected:
    void Awake() override { Inits(); }

private:
    bool _instancing = false;
    Ref<Material> _mat;
    Ref<MaterialPropertyBlock> _matPropBlock;
    Handle<Renderer> _renderer;
};

/// Animates one shader property of its object from a start to an end value.
class TweenMaterial final : public TweenBase, public IOldTween {
public:
    static void Describe(TypeBuilder<TweenMaterial>& type);

    enum class PropertyTypes : int32_t { None = 0, Color = 1, Vector = 2, Float = 3, TexParam = 4 };
    enum class ColorLerpTypes : int32_t { Curve = 0, Gradient = 1 };

    std::string propertyName;
    ColorLerpTypes colorLerpType = ColorLerpTypes::Curve;
    Gradient colorGradient;
    Color fromColor = Color(1, 1, 1, 1);
    Color toColor = Color(1, 1, 1, 1);
    Vector4 fromVector;
    Vector4 toVector;
    float fromFloat = 0.0f;
    float toFloat = 0.0f;

    PropertyTypes PropertyType() const noexcept { return mPropertyType; }
    /// The range and the origin of the current kind as one 4-vector: a colour as (r, g, b, a),
    /// a float in x.
    Vector4 from() const { return Read(fromColor, fromVector, fromFloat); }
    Vector4 to() const { return Read(toColor, toVector, toFloat); }
    /// Puts the current property back and animates another one.
    void ChangeProperty(const std::string& propName, PropertyTypes propType, Vector4 from,
                        Vector4 to);

protected:
    void OnEnable() override;
    void TweenUpdate() override;
    void RestoreOrigin() override;

private:
    Vector4 Read(const Color& color, const Vector4& vector, float number) const;
    void Write(Color& color, Vector4& vector, float& number, const Vector4& value) const;
    void SetUp();
    Vector4 value();
    void SetValue(const Vector4& value);
    void ApplyAt(float p);

    PropertyTypes mPropertyType = PropertyTypes::None;
    Color originColor;
    Vector4 originVector;
    float originFloat = 0.0f;
    bool _cached = false;
    int _propID = 0;
    Handle<MaterialObject> _matObj;
    Vector4 _tempVector4ForGCNoGenerate;
    bool isRecordOrigin = false;
};

/// Animates several shader properties of its object at once, through the renderer's property
/// block, so that the material itself is never changed.
class TweenMaterialEX final : public TweenBase, public INewTween {
public:
    static void Describe(TypeBuilder<TweenMaterialEX>& type);

    enum class ColorLerpTypes : int32_t { Curve = 0, Gradient = 1 };
    enum class ShaderPropertyType : int32_t { Color = 0, Vector4 = 1, Float = 2, TexEnv = 3 };

    struct PropertyValue {
        static void Describe(TypeBuilder<PropertyValue>& type);
        float floatValue = 0.0f;
        Vector4 vector4Value;
        Color colorValue;
        bool operator==(const PropertyValue&) const = default;
    };

    struct TweenMaterialFactors {
        static void Describe(TypeBuilder<TweenMaterialFactors>& type);
        std::string propertyName;
        AnimationCurve aniCurve{Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)};
        PropertyValue original; ///< Kept on templates; nothing reads it.
        PropertyValue from;
        PropertyValue to;
        ColorLerpTypes colorLerpTypes = ColorLerpTypes::Curve;
        ShaderPropertyType propType = ShaderPropertyType::Color;
        bool enable = false;
        Gradient gradient;
        bool operator==(const TweenMaterialFactors&) const = default;
    };

    Ref<MaterialPropertyBlock> m_materialPropBlock;
    std::vector<TweenMaterialFactors> factors;

protected:
    void OnCreate() override;
    void TweenUpdate() override { Apply(percent); }
    void RestoreOrigin() override { Apply(0.0f); }
    void OnDestroy() override;

private:
    void Apply(float process);

    Handle<Renderer> m_renderer;
};

/// Plays a sprite sheet by the tiling and offset of the main texture: frames run left to right
/// from the top-left cell, then downward.
class TweenSprite final : public TweenBase {
public:
    static void Describe(TypeBuilder<TweenSprite>& type);

    int32_t fps = 5;
    int32_t startIdx = 0;
    int32_t cols = 1;
    int32_t rows = 1;
    int32_t totalFrames = 1;
    bool randomMode = false;
    Ref<MaterialPropertyBlock> m_materialPropBlock;

protected:
    void OnCreate() override;
    void TweenUpdate() override;
    void RestoreOrigin() override;
    void OnDestroy() override;

private:
    void ShowFrame(int32_t index);
    void SetTiling(const Vector4& tiling);

    int32_t m_curIdx = 0;
    Random m_rd;
    Vector2 m_tileSize;
    Vector2 m_originOffset;
    Vector2 m_originScale = Vector2(1, 1);
    Handle<Renderer> m_renderer;
};

/// Plays a list of sprites as frames on the object's interface image, at its native size.
class TweenAtlas final : public TweenBase {
public:
    static void Describe(TypeBuilder<TweenAtlas>& type);

    int32_t FPS = 5;
    int32_t startIdx = 0;
    std::vector<Ref<Sprite>> SpriteFrames;

    int32_t frameCount() const noexcept { return static_cast<int32_t>(SpriteFrames.size()); }

protected:
    void OnCreate() override;
    void TweenUpdate() override;

private:
    int32_t m_curIdx = 0;
    Handle<Image> m_imageSource;
};

void Describe(TypeBuilder<TweenMaterial::PropertyTypes>& type);
void Describe(TypeBuilder<TweenMaterial::ColorLerpTypes>& type);
void Describe(TypeBuilder<TweenMaterialEX::ColorLerpTypes>& type);
void Describe(TypeBuilder<TweenMaterialEX::ShaderPropertyType>& type);

} // namespace Vantor
