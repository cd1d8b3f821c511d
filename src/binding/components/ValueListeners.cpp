/*
 * Carries bound floats, colours and vectors into graphics, renderer materials, lines and
 * transforms. Each OnUpdate takes the new value, ignores the old one and writes straight to its
 * target. Listeners that do not work on transform() look their component up during the update and
 * do nothing while it is missing. Those that write material properties turn the property name into
 * an id once, when the component is first found, and reuse that id afterwards. The Describe
 * functions register the base types and the fields that templates store.
 */
#include "binding/components/ValueListeners.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void Describe(TypeBuilder<BindFloatValueType>& type) {
    type.Value("Float", BindFloatValueType::Float).Value("Alpha", BindFloatValueType::Alpha);
}

void BindFloatToGraphicMaterialValue::Describe(TypeBuilder<BindFloatToGraphicMaterialValue>& type) {
    type.Base<BindFloatListener>().Field("valueName", &BindFloatToGraphicMaterialValue::valueName,
                                         Stored | Script);
}

void BindFloatToGraphicMaterialValue::OnUpdate(float value, float) {
    Graphic* graphic = m_Graphic.Find(*this);
    if (!graphic) {
        return;
    }
    // The id is made once, with -1 meaning not made yet. Changing valueName afterwards has no
    // effect, and finding a graphic again keeps the existing id.
    if (m_Graphic.JustFound() && m_ValueId == -1) {
        m_ValueId = Shader::PropertyToID(valueName);
    }
    // The graphic may report no material. The value is then dropped, and nothing is written until
    // another update arrives.
    if (Material* material = graphic->material()) {
        material->SetFloat(m_ValueId, value);
    }
}

void BindFloatToRendererMaterialValue::Describe(
    TypeBuilder<BindFloatToRendererMaterialValue>& type) {
    using Self = BindFloatToRendererMaterialValue;
    type.Base<BindFloatListener>()
        .Field("valueName", &Self::valueName, Stored | Script)
        .Field("remap", &Self::remap, Stored | Script)
        .Field("inMinMax", &Self::inMinMax, Stored | Script)
        .Field("outMinMax", &Self::outMinMax, Stored | Script)
        .Field("matIndex", &Self::matIndex, Stored | Script)
        .Field("valueType", &Self::valueType, Stored | Script)
        .Method("Remap", &Self::Remap, Script);
}

// Maps the value linearly, then clamps it to the output range. With inMinMax (0, 10) and outMinMax
// (1, 3), 5 gives 1 + 5 * 2 / 10 = 2, while 20 gives 5 and is clamped to 3.
float BindFloatToRendererMaterialValue::Remap(float value) const {
    float out = 0.0f;
    // With both input bounds at 5, a value of 4.9 yields outMinMax.x, and 5 itself already yields
    // outMinMax.y.
    if (inMinMax.x == inMinMax.y) {
        // The formula would divide by zero: a step from the lower output to the upper one.
        out = value < inMinMax.x ? outMinMax.x : outMinMax.y;
    } else {
        out = outMinMax.x +
              (value - inMinMax.x) * (outMinMax.y - outMinMax.x) / (inMinMax.y - inMinMax.x);
    }
    return Mathf::Clamp(out, outMinMax.x, outMinMax.y);
}

void BindFloatToRendererMaterialValue::OnUpdate(float value, float) {
    Renderer* renderer = m_Renderer.Find(*this);
    if (!renderer) {
        return;
    }
    if (m_Renderer.JustFound() && m_ValueId == -1) {
        m_ValueId = Shader::PropertyToID(valueName);
    }
    // Remapping comes before the split by value type, so an alpha goes through the same ranges as
    // a plain float.
    if (remap) {
        value = Remap(value);
    }
    std::vector<Ref<Material>> selected = SelectMaterials(*renderer, matIndex);
    if (valueType == ValueType::Float) {
        for (const Ref<Material>& material : selected) {
            material->SetFloat(m_ValueId, value);
        }
        return;
    }
    // Alpha mode needs a material in slot 0 to supply the colour. With none there, no selected
    // material is changed.
    std::vector<Ref<Material>> own = renderer->materials();
    if (own.empty() || !own[0]) {
        return;
    }
    // Every selected material takes the first one's red, green and blue.
    Color color = own[0]->GetColor(m_ValueId);
    color.a = value;
    for (const Ref<Material>& material : selected) {
        material->SetColor(m_ValueId, color);
    }
}

void BindFloatToTransformScale::Describe(TypeBuilder<BindFloatToTransformScale>& type) {
    type.Base<BindFloatListener>();
}

// Replaces the local scale instead of multiplying it: a value of 2 gives (2, 2, 2) whatever the
// scale was before.
void BindFloatToTransformScale::OnUpdate(float value, float) {
    transform()->SetLocalScale(Vector3(value, value, value));
}

void BindColorToGraphicColor::Describe(TypeBuilder<BindColorToGraphicColor>& type) {
    using Self = BindColorToGraphicColor;
    type.Base<BindColorListener>()
        .Field("toMaterialColor", &Self::toMaterialColor, Stored | Script)
        .Field("materialColorKey", &Self::materialColorKey, Stored | Script);
}

void BindColorToGraphicColor::OnUpdate(Color value, Color) {
    Graphic* graphic = m_Graphic.Find(*this);
    if (!graphic) {
        return;
    }
    // The id is made only if toMaterialColor is already on when the graphic is first found, so the
    // flag has to be set before that update.
    if (m_Graphic.JustFound() && m_ColorId == -1 && toMaterialColor) {
        m_ColorId = Shader::PropertyToID(materialColorKey);
    }
    // The graphic's own colour is set in either mode; the material property is written in addition
    // to it.
    graphic->SetColor(value);
    if (toMaterialColor && m_ColorId != -1) {
        if (Material* material = graphic->material()) {
            material->SetColor(m_ColorId, value);
        }
    }
}

void BindColorToRendererMaterialColor::Describe(
    TypeBuilder<BindColorToRendererMaterialColor>& type) {
    using Self = BindColorToRendererMaterialColor;
    type.Base<BindColorListener>()
        .Field("matIndex", &Self::matIndex, Stored | Script)
        .Field("matColorKey", &Self::matColorKey, Stored | Script);
}

void BindColorToRendererMaterialColor::OnUpdate(Color value, Color) {
    Renderer* renderer = m_Renderer.Find(*this);
    if (!renderer) {
        return;
    }
    if (m_Renderer.JustFound() && m_ColorId == -1) {
        m_ColorId = Shader::PropertyToID(matColorKey);
    }
    for (const Ref<Material>& material : SelectMaterials(*renderer, matIndex)) {
        material->SetColor(m_ColorId, value);
    }
}

void BindVectorToLineRendererPositions::Describe(
    TypeBuilder<BindVectorToLineRendererPositions>& type) {
    using Self = BindVectorToLineRendererPositions;
    type.Base<BindVectorListener>()
        .Field("midXLerpValue", &Self::midXLerpValue, Stored | Script)
        .Field("midYLerpValue", &Self::midYLerpValue, Stored | Script)
        .Field("midZLerpValue", &Self::midZLerpValue, Stored | Script);
}

void BindVectorToLineRendererPositions::OnUpdate(Vector4 value, Vector4) {
    LineRenderer* line = m_Line.Find(*this);
    if (!line) {
        return;
    }
    // The points below are relative to this object, so the line has to draw in local space. Points
    // it held before are dropped.
    if (m_Line.JustFound()) {
        line->useWorldSpace = false;
        line->SetPositionCount(0);
    }
    // The value is a world point. Subtracting the object's position first leaves an offset, which
    // is then converted as a vector, so that it fits a line starting at the local origin.
    Vector3 target = transform()->InverseTransformVector(Vector3(value.x, value.y, value.z) -
                                                         transform()->position());
    // The count is set before the points, so that indices 0 to 2 exist when they are written.
    line->SetPositionCount(3);
    line->SetPosition(0, Vector3(0.0f, 0.0f, 0.0f));
    // Each axis has its own fraction of the way to the target. With the default fractions 0.5, 0
    // and 1, a target of (4, 2, 6) puts the middle point at (2, 0, 6).
    line->SetPosition(1, Vector3(Mathf::Lerp(0.0f, target.x, midXLerpValue),
                                 Mathf::Lerp(0.0f, target.y, midYLerpValue),
                                 Mathf::Lerp(0.0f, target.z, midZLerpValue)));
    line->SetPosition(2, target);
}

void BindVectorToRawImageUVRect::Describe(TypeBuilder<BindVectorToRawImageUVRect>& type) {
    type.Base<BindVectorListener>();
}

void BindVectorToRawImageUVRect::OnUpdate(Vector4 value, Vector4) {
    // The rectangle is in texture fractions: (0.5, 0, 0.5, 1) shows the right half of the texture.
    if (RawImage* image = m_Image.Find(*this)) {
        image->SetUVRect(Rect(value.x, value.y, value.z, value.w));
    }
}

void BindVectorToRectTransformAnchoredPosition::Describe(
    TypeBuilder<BindVectorToRectTransformAnchoredPosition>& type) {
    type.Base<BindVectorListener>().Field("is3D", &BindVectorToRectTransformAnchoredPosition::is3D,
                                          Stored | Script);
}

void BindVectorToRectTransformAnchoredPosition::OnUpdate(Vector4 value, Vector4) {
    RectTransform* rect = m_Rect.Find(*this);
    if (!rect) {
        return;
    }
    // The flat mode drops z and leaves it to the rectangle; w is unused in both modes.
    if (is3D) {
        rect->SetAnchoredPosition3D(Vector3(value.x, value.y, value.z));
    } else {
        rect->SetAnchoredPosition(Vector2(value.x, value.y));
    }
}

void BindVectorToTransformPosition::Describe(TypeBuilder<BindVectorToTransformPosition>& type) {
    using Self = BindVectorToTransformPosition;
    type.Base<BindVectorListener>()
        .Field("isLocal", &Self::isLocal, Stored | Script)
        .Field("isOffset", &Self::isOffset, Stored | Script);
}

void BindVectorToTransformPosition::OnUpdate(Vector4 value, Vector4) {
    Transform* own = transform();
    // The start is taken at the first update, before anything is written, or it would already
    // contain a bound value. It is local or world according to isLocal at that moment, so isLocal
    // must not change later while isOffset is on.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        m_StartValue = isLocal ? own->localPosition() : own->position();
    }
    Vector3 target(value.x, value.y, value.z);
    // Offsets count from the start and do not add up. From (1, 0, 0), a value of (0, 2, 0) gives
    // (1, 2, 0), and a following (0, 3, 0) gives (1, 3, 0).
    if (isOffset) {
        target = m_StartValue + target;
    }
    if (isLocal) {
        own->SetLocalPosition(target);
    } else {
        own->SetPosition(target);
    }
}

void BindVectorToTransformScale::Describe(TypeBuilder<BindVectorToTransformScale>& type) {
    type.Base<BindVectorListener>().Field("isOffset", &BindVectorToTransformScale::isOffset,
                                          Stored | Script);
}

void BindVectorToTransformScale::OnUpdate(Vector4 value, Vector4) {
    Transform* own = transform();
    // Remembers the scale from before the first write, so that repeated offsets do not accumulate.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        m_StartValue = own->localScale();
    }
    Vector3 scale(value.x, value.y, value.z);
    // The offset is a sum, not a factor: a start of (1, 1, 1) with a value of (0.5, 0.5, 0.5)
    // gives 1.5 on each axis.
    own->SetLocalScale(isOffset ? m_StartValue + scale : scale);
}

} // namespace Vantor
