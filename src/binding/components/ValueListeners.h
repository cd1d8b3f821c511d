#pragma once

#include <string>

#include "binding/components/BindTargets.h"
#include "binding/listeners/BindValueListener.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class Graphic;
class LineRenderer;
class RawImage;
class RectTransform;
class Renderer;

/// How a float reaches a renderer's materials. The values are those of stored templates.
enum class BindFloatValueType : int32_t {
    Float = 0, ///< As a float property.
    Alpha = 1, ///< As the alpha of a colour property.
};

/// Sets a float property of the material that the interface graphic reports.
class BindFloatToGraphicMaterialValue : public BindFloatListener {
public:
    static void Describe(TypeBuilder<BindFloatToGraphicMaterialValue>& type);

    std::string valueName; ///< Made into a property id when the graphic is first found.

protected:
    void OnUpdate(float value, float) override;

private:
    OwnComponent<Graphic> m_Graphic;
    int m_ValueId = -1;
};

/// Sets a float property, or the alpha of a colour property, on the selected renderer materials,
/// remapped and clamped from one range to another when asked.
class BindFloatToRendererMaterialValue : public BindFloatListener {
public:
    using ValueType = BindFloatValueType;

    static void Describe(TypeBuilder<BindFloatToRendererMaterialValue>& type);

    std::string valueName;
    bool remap = false;
    Vector2 inMinMax{0.0f, 1.0f};
    Vector2 outMinMax{0.0f, 1.0f};
    int32_t matIndex = -1;
    ValueType valueType = ValueType::Float;

    /// The clamped linear remap; with equal input bounds a step at the lower one.
    float Remap(float value) const;

protected:
    void OnUpdate(float value, float) override;

private:
    OwnComponent<Renderer> m_Renderer;
    int m_ValueId = -1;
};

/// Scales its transform uniformly by the value.
class BindFloatToTransformScale : public BindFloatListener {
public:
    static void Describe(TypeBuilder<BindFloatToTransformScale>& type);

protected:
    void OnUpdate(float value, float) override;
};

/// Tints the interface graphic, and optionally a colour property of its material.
class BindColorToGraphicColor : public BindColorListener {
public:
    static void Describe(TypeBuilder<BindColorToGraphicColor>& type);

    bool toMaterialColor = false;
    std::string materialColorKey;

protected:
    void OnUpdate(Color value, Color) override;

private:
    OwnComponent<Graphic> m_Graphic;
    int m_ColorId = -1;
};

/// Sets a colour property on the selected renderer materials.
class BindColorToRendererMaterialColor : public BindColorListener {
public:
    static void Describe(TypeBuilder<BindColorToRendererMaterialColor>& type);

    int32_t matIndex = 0;
    std::string matColorKey;

protected:
    void OnUpdate(Color value, Color) override;

private:
    OwnComponent<Renderer> m_Renderer;
    int m_ColorId = -1;
};

/// Draws a three-point line from its object to the world point of the value, bending through a
/// middle point taken per axis between the two.
class BindVectorToLineRendererPositions : public BindVectorListener {
public:
    static void Describe(TypeBuilder<BindVectorToLineRendererPositions>& type);

    float midXLerpValue = 0.5f;
    float midYLerpValue = 0.0f;
    float midZLerpValue = 1.0f;

protected:
    void OnUpdate(Vector4 value, Vector4) override;

private:
    OwnComponent<LineRenderer> m_Line;
};

/// Shows the part (x, y, width, height) of the raw image's texture.
class BindVectorToRawImageUVRect : public BindVectorListener {
public:
    static void Describe(TypeBuilder<BindVectorToRawImageUVRect>& type);

protected:
    void OnUpdate(Vector4 value, Vector4) override;

private:
    OwnComponent<RawImage> m_Image;
};

/// Moves an interface rectangle to the anchored position of the value.
class BindVectorToRectTransformAnchoredPosition : public BindVectorListener {
public:
    static void Describe(TypeBuilder<BindVectorToRectTransformAnchoredPosition>& type);

    bool is3D = false;

protected:
    void OnUpdate(Vector4 value, Vector4) override;

private:
    OwnComponent<RectTransform> m_Rect;
};

/// Places its transform at the value, or at its first position plus the value.
class BindVectorToTransformPosition : public BindVectorListener {
public:
    static void Describe(TypeBuilder<BindVectorToTransformPosition>& type);

    bool isLocal = false;
    bool isOffset = false;

protected:
    void OnUpdate(Vector4 value, Vector4) override;

private:
    bool m_FirstFrame = true;
    Vector3 m_StartValue;
};

/// Scales its transform to the value, or to its first scale plus the value.
class BindVectorToTransformScale : public BindVectorListener {
public:
    static void Describe(TypeBuilder<BindVectorToTransformScale>& type);

    bool isOffset = false;

protected:
    void OnUpdate(Vector4 value, Vector4) override;

private:
    bool m_FirstFrame = true;
    Vector3 m_StartValue;
};

void Describe(TypeBuilder<BindFloatValueType>& type);

} // namespace Vantor
