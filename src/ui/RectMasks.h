#pragma once

#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Vector4.h"
#include "engine/scene/Component.h"

namespace Vantor {

class LoopListView2;

/// A rectangle mask whose four edges fade each on their own.
class RectSoftMask2D : public RectMask2D {
public:
    static void Describe(TypeBuilder<RectSoftMask2D>& type);

    /// Left, bottom, right, top, in units, as given.
    Vector4 m_softEdges;
    /// The same as passed to the graphics: 1 - 1 / v for each, 0 for a hard edge.
    Vector4 m_fixSoftEdges;

    void SetSoftness(float left, float right, float top, float bottom);
    Vector4 softEdges() const noexcept { return m_softEdges; }
    /// Left, bottom, right, top, as templates store them.
    void SetSoftEdges(Vector4 edges) { SetSoftness(edges.x, edges.z, edges.w, edges.y); }
    void UpdateClipSoftness() override;
};

/// Fades the top and bottom edges of a list's soft mask only while content lies beyond them.
class SwitchMask2D : public Component {
public:
    static void Describe(TypeBuilder<SwitchMask2D>& type);

    /// The switching runs while this is true.
    bool IsOff = true;
    float PosMin = 1.0f;
    float PosMax = 0.0f;
    float PosOffMin = 0.0f;
    float PosOffMax = 0.0f;
    float SoftnessMin = 80.0f;
    float SoftnessMax = 80.0f;
    Handle<RectTransform> Content;
    Handle<RectSoftMask2D> MyMask2D;
    Handle<LoopListView2> MyLoopList;
    bool needNear = true;
    bool needFar = true;
    float listHight = 0.0f;

    void SetMask(bool isOff, float min, float max);

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace Vantor
