/*
 * Fades the edges of a masked scroll area and switches those fades with the scroll position. The
 * mask turns edge widths into fractions and pushes them to the graphics it clips. A separate
 * component compares the content's offset with a near and a far limit on each fixed step and sets
 * the top and bottom softness to match. The list's height is measured at start, because the far
 * limit is derived from it.
 */
#include "ui/RectMasks.h"

#include "engine/reflect/Registry.h"

#include "engine/canvas/Graphic.h"
#include "ui/LoopListView2.h"

namespace Vantor {

// --- RectSoftMask2D --------------------------------------------------------------------------

void RectSoftMask2D::SetSoftness(float left, float right, float top, float bottom) {
    m_softEdges = Vector4(left, bottom, right, top);
    // A hard edge stays exactly 0, which also avoids dividing by zero; a width of 80 becomes 1 -
    // 1/80 = 0.9875.
    auto fix = [](float v) { return v == 0.0f ? 0.0f : 1.0f - 1.0f / v; };
    m_fixSoftEdges = Vector4(fix(left), fix(bottom), fix(right), fix(top));
    UpdateClipSoftness();
}

// SetSoftness ends with this call, so the fractions must be computed before it; the current
// targets then get them at once.
void RectSoftMask2D::UpdateClipSoftness() {
    RectMask2D::UpdateClipSoftness();
    for (MaskableGraphic* target : maskableTargets()) {
        target->SetClipSoftnessFractions(m_fixSoftEdges);
    }
}

// --- SwitchMask2D ----------------------------------------------------------------------------

void SwitchMask2D::SetMask(bool isOff, float min, float max) {
    IsOff = isOff;
    PosMin = min;
    // Lasts only until FixedUpdate next derives PosMax from the content's height.
    PosMax = max;
}

void SwitchMask2D::Start() {
    if (LoopListView2* list = MyLoopList.TryGet()) {
        if (RectTransform* rect = list->rectTransform()) {
            listHight = rect->rect().height;
        }
    }
}

void SwitchMask2D::FixedUpdate() {
    RectTransform* content = Content.TryGet();
    RectSoftMask2D* mask = MyMask2D.TryGet();
    if (!IsOff || !content || !mask || !MyLoopList) {
        return;
    }
    float h = content->rect().height;
    // Content shorter than the list ends where it ends.
    PosMax = h <= listHight ? h : h - listHight;
    float y = content->anchoredPosition().y;
    // With content 1000 high, a list of 400 and PosOffMax 20, PosMax is 600 and far is 580, so
    // offsets above 580 count as the end.
    float far = PosMax - PosOffMax;
    if (needNear && needFar) {
        // At exactly PosMin or far none of the three calls runs, and the mask keeps its last
        // softness.
        if (PosMin < y && y < far) {
            mask->SetSoftness(0.0f, 0.0f, SoftnessMin, SoftnessMax);
        }
        if (y < PosMin) {
            mask->SetSoftness(0.0f, 0.0f, 0.0f, SoftnessMax);
        }
        if (y > far) {
            mask->SetSoftness(0.0f, 0.0f, SoftnessMin, 0.0f);
        }
    } else if (needFar) {
        mask->SetSoftness(0.0f, 0.0f, 0.0f, y < far ? SoftnessMax : 0.0f);
    } else if (needNear) {
        mask->SetSoftness(0.0f, 0.0f, y > PosMin ? SoftnessMin : 0.0f, 0.0f);
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void RectSoftMask2D::Describe(TypeBuilder<RectSoftMask2D>& type) {
    using Self = RectSoftMask2D;
    // Goes through the setter rather than the field, so that setting the edges also recomputes the
    // fractions.
    type.Base<RectMask2D>()
        .Property("m_softEdges", &Self::softEdges, &Self::SetSoftEdges, Stored)
        .Method("SetSoftness", &Self::SetSoftness, Script)
        .Method("UpdateClipSoftness", &Self::UpdateClipSoftness, Script);
}

void SwitchMask2D::Describe(TypeBuilder<SwitchMask2D>& type) {
    using Self = SwitchMask2D;
    type.Base<Component>()
        .Field("IsOff", &Self::IsOff, Stored | Script)
        .Field("PosMin", &Self::PosMin, Stored | Script)
        .Field("PosMax", &Self::PosMax, Stored | Script)
        .Field("PosOffMin", &Self::PosOffMin, Stored | Script)
        .Field("PosOffMax", &Self::PosOffMax, Stored | Script)
        .Field("SoftnessMin", &Self::SoftnessMin, Stored | Script)
        .Field("SoftnessMax", &Self::SoftnessMax, Stored | Script)
        .Field("Content", &Self::Content, Stored | Script)
        .Field("MyMask2D", &Self::MyMask2D, Stored | Script)
        .Field("MyLoopList", &Self::MyLoopList, Stored | Script)
        .Field("needNear", &Self::needNear, Stored | Script)
        .Field("needFar", &Self::needFar, Stored | Script)
        .Field("listHight", &Self::listHight, Script)
        .Method("SetMask", &Self::SetMask, Script);
}

} // namespace Vantor
