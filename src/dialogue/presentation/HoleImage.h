#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Sprite.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class RectTransform;

/// An interface image that covers its rectangle except a hole over a target that it follows
/// each frame, and catches presses everywhere but over the target, so that only the
/// highlighted control can be pressed. Cover items are fitted over the hole each frame.
class HoleImageBase : public Image {
public:
    static void Describe(TypeBuilder<HoleImageBase>& type);

    /// A rectangle placed over the hole, enlarged by its offset.
    struct CoverItem {
        static void Describe(TypeBuilder<CoverItem>& type);
        Handle<RectTransform> rectTransform;
        Vector2 sizeOffset;
        bool operator==(const CoverItem&) const = default;
    };

    std::vector<CoverItem> m_CoverItems;
    Handle<RectTransform> m_Target;
    /// Enlarges the hole: x to the left, y downwards, z to the right, w upwards.
    Vector4 m_Offset;

    RectTransform* target() const noexcept { return m_Target.TryGet(); }
    Vector4 offset() const noexcept { return m_Offset; }
    Rect targetRect() const noexcept { return m_TargetRectInRectTransform; }
    RectTransform* childTarget() const noexcept { return m_ChildTarget.TryGet(); }
    /// Sets the target and clears the offset.
    void SetTarget(RectTransform* value);
    void SetOffset(Vector4 value) { m_Offset = value; }
    void SetCoverOffset0(Vector2 value);

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    void Update() override;

protected:
    void Awake() override;
    void OnPopulateMesh(VertexHelper& helper) override;
    /// Makes the child target follow the target.
    virtual void MirrorTarget(RectTransform& target, RectTransform& child) = 0;

    Rect m_TargetRectInRectTransform;
    Handle<RectTransform> m_ChildTarget;

private:
    std::vector<Vector3> m_Corners; // Reused each frame.
};

/// The hole follows the target's own rectangle.
class HoleImage final : public HoleImageBase {
public:
    static void Describe(TypeBuilder<HoleImage>& type);

protected:
    void MirrorTarget(RectTransform& target, RectTransform& child) override;
};

/// The hole follows a square around the target, resized and moved by its offsets.
class HoleImageRound final : public HoleImageBase {
public:
    static void Describe(TypeBuilder<HoleImageRound>& type);

    Vector2 m_posOffset;
    float m_radiusOffset = 0.0f;

    Vector2 posOffset() const noexcept { return m_posOffset; }
    float radiusOffset() const noexcept { return m_radiusOffset; }
    void SetPosOffset(Vector2 value) { m_posOffset = value; }
    void SetRadiusOffset(float value) { m_radiusOffset = value; }

protected:
    void MirrorTarget(RectTransform& target, RectTransform& child) override;
};

} // namespace Vantor
