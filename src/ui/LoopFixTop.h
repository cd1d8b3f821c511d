#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class CanvasGroup;
class GameObject;
class LoopListView2;
class RectMask2D;
class RectTransform;

/// Marks a list item as one of a section's, for the section's header (`LoopFixTop`).
class LoopFixItem : public Component {
public:
    static void Describe(TypeBuilder<LoopFixItem>& type);

    /// The item's measured area.
    Handle<RectTransform> mRect;
    /// Its section number.
    int itype = 0;
};

/// A section header that sticks to the top of a recycling list while its section scrolls
/// underneath: once it has scrolled past the top of the visible area (`copyRect`) with items of
/// its section still below, it moves under `Parent` and the list's clip loses `offset` at the
/// top; when the section no longer spans the visible area it goes back under `oldParent`. One
/// header in the whole application is pinned at a time.
class LoopFixTop : public Behaviour {
public:
    static void Describe(TypeBuilder<LoopFixTop>& type);

    Handle<LoopListView2> loop;
    int myIndex = 0;
    Handle<GameObject> Parent;
    Handle<GameObject> oldParent;
    Handle<RectTransform> itemRect;
    Handle<RectMask2D> mRectMask2D;
    Handle<RectTransform> copyRect;
    float offset = 0.0f;
    bool bwork = true;
    Handle<RectTransform> mask;
    Vector2 copyRectV2;
    float curOffset = 0.0f;
    Vector3 oldPos;
    bool bfix = false;

    /// The header pinned now, or none; a destroyed one reads as none.
    static LoopFixTop* curLoopFixTop() { return s_Pinned.TryGet(); }

    void SetFix();
    void CancelFix();
    void UpdateMask(float fx = 0.0f);
    bool IsSensor(RectTransform* r);
    bool CheckChildRange(bool checktop = true, bool checkBottom = true);
    bool CheckAllInTopRange();
    bool CheckCanvas();
    /// Always false: pinning is decided by `IsSensor`.
    bool CheckPos();
    void UpdateData(int type) { (void)type; }

    static void ResetClassState() { s_Pinned = Handle<LoopFixTop>(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The visible area's top and bottom (world y), from `copyRect`.
    bool VisibleArea(float& top, float& bottom) const;
    CanvasGroup* myCanvas();

    Handle<CanvasGroup> m_Canvas;
    bool m_CanvasLooked = false;
    static inline Handle<LoopFixTop> s_Pinned;
};

} // namespace Vantor
