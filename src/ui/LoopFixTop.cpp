/*
 * Pins a section header over its list by comparing world-space edges every frame. `Update` asks
 * `IsSensor`, which weighs the header and the section's items against the visible area, and then
 * calls `SetFix` or `CancelFix`; these move the header between two parents and shrink or restore
 * the clip through `UpdateMask`. The static `s_Pinned` is shared by all headers, so one that finds
 * another pinned waits for its release.
 */
#include "ui/LoopFixTop.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/core/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"

namespace Vantor {

namespace {

float Top(RectTransform* rect) {
    // Corner 1 supplies the top edge and corner 0 the bottom. World y grows upwards, so a larger
    // top means sticking out above.
    return rect->WorldCorners()[1].y;
}

float Bottom(RectTransform* rect) {
    return rect->WorldCorners()[0].y;
}

} // namespace

void LoopFixItem::Describe(TypeBuilder<LoopFixItem>& type) {
    type.Base<Component>()
        .Field("mRect", &LoopFixItem::mRect, Stored | Script)
        .Field("itype", &LoopFixItem::itype, Stored | Script);
}

void LoopFixTop::Describe(TypeBuilder<LoopFixTop>& type) {
    using Self = LoopFixTop;
    // `copyRectV2`, `curOffset`, `oldPos` and `bfix` lack `Stored`: they are working state, filled
    // in while the header runs.
    type.Base<Behaviour>()
        .Field("loop", &Self::loop, Stored | Script)
        .Field("myIndex", &Self::myIndex, Stored | Script)
        .Field("Parent", &Self::Parent, Stored | Script)
        .Field("oldParent", &Self::oldParent, Stored | Script)
        .Field("itemRect", &Self::itemRect, Stored | Script)
        .Field("mRectMask2D", &Self::mRectMask2D, Stored | Script)
        .Field("copyRect", &Self::copyRect, Stored | Script)
        .Field("offset", &Self::offset, Stored | Script)
        .Field("bwork", &Self::bwork, Stored | Script)
        .Field("mask", &Self::mask, Stored | Script)
        .Field("copyRectV2", &Self::copyRectV2, Script)
        .Field("curOffset", &Self::curOffset, Script)
        .Field("oldPos", &Self::oldPos, Script)
        .Field("bfix", &Self::bfix, Script)
        .Property("curLoopFixTop", &Self::curLoopFixTop, Script)
        .Method("SetFix", &Self::SetFix, Script)
        .Method("CancelFix", &Self::CancelFix, Script)
        .Method("UpdateMask", &Self::UpdateMask, Script)
        .Defaults(0.0f)
        .Method("IsSensor", &Self::IsSensor, Script)
        .Method("CheckChildRange", &Self::CheckChildRange, Script)
        .Defaults(true, true)
        .Method("CheckAllInTopRange", &Self::CheckAllInTopRange, Script)
        .Method("CheckCanvas", &Self::CheckCanvas, Script)
        .Method("CheckPos", &Self::CheckPos, Script)
        .Method("UpdateData", &Self::UpdateData, Script);
}

void LoopFixTop::Start() {
    if (RectTransform* visible = copyRect.TryGet()) {
        // The full size, taken before anything is pinned. `UpdateMask` subtracts from it each
        // time, so repeated offsets do not add up.
        copyRectV2 = visible->sizeDelta();
    }
}

void LoopFixTop::Update() {
    // A header that is hidden or has `bwork` off keeps its present state, pinned or not.
    if (bwork && CheckCanvas()) {
        if (IsSensor(itemRect.TryGet())) {
            SetFix();
        } else {
            CancelFix();
        }
    }
}

void LoopFixTop::OnDestroy() {
    // A pinned header that goes frees the pin and gives the list its whole clip back.
    if (bfix && s_Pinned.TryGet() == this) {
        s_Pinned = Handle<LoopFixTop>();
        UpdateMask(0.0f);
    }
}

CanvasGroup* LoopFixTop::myCanvas() {
    if (!m_CanvasLooked && gameObject()) {
        // Remembers the attempt, not just the result, so that a header without a `CanvasGroup` is
        // not searched every frame. A group added after the first look is not noticed.
        m_CanvasLooked = true;
        m_Canvas = gameObject()->GetComponent<CanvasGroup>();
    }
    return m_Canvas.TryGet();
}

bool LoopFixTop::CheckCanvas() {
    CanvasGroup* group = myCanvas();
    // Having no group counts as hidden, so such a header is never pinned by `Update`.
    return group && group->alpha() != 0.0f;
}

bool LoopFixTop::CheckPos() {
    // Stored headers call it; whether a header pins is decided by `IsSensor` alone.
    return false;
}

bool LoopFixTop::VisibleArea(float& top, float& bottom) const {
    RectTransform* visible = copyRect.TryGet();
    if (!visible) {
        return false;
    }
    // While pinned, `copyRect` is shorter by the offset, so checks made then measure the reduced
    // area.
    top = Top(visible);
    bottom = Bottom(visible);
    return true;
}

bool LoopFixTop::CheckChildRange(bool checktop, bool checkBottom) {
    LoopListView2* list = loop.TryGet();
    float top = 0.0f;
    float bottom = 0.0f;
    if (!list || !VisibleArea(top, bottom)) {
        return true;
    }
    // Looks for a visible item of this section beyond a checked edge. With the area from 500 down
    // to 100, an item from 520 to 460 fails the top check and passes the bottom one. If no item
    // qualifies the answer is true, which lets `IsSensor` release a header whose section has gone.
    for (LoopListViewItem2* item : list->GetAllItem()) {
        GameObject* object = item ? item->gameObject() : nullptr;
        auto* fix = object ? object->GetComponent<LoopFixItem>() : nullptr;
        auto* group = object ? object->GetComponent<CanvasGroup>() : nullptr;
        if (!fix || fix->itype != myIndex || !group || group->alpha() == 0.0f) {
            continue;
        }
        RectTransform* area = fix->mRect ? fix->mRect.TryGet() : item->CachedRectTransform();
        if (!area) {
            continue;
        }
        if ((checktop && Top(area) > top) || (checkBottom && Bottom(area) < bottom)) {
            return false;
        }
    }
    return true;
}

bool LoopFixTop::CheckAllInTopRange() {
    LoopListView2* list = loop.TryGet();
    float top = 0.0f;
    float bottom = 0.0f;
    if (!list || !VisibleArea(top, bottom)) {
        return true;
    }
    for (LoopListViewItem2* item : list->GetAllItem()) {
        GameObject* object = item ? item->gameObject() : nullptr;
        auto* fix = object ? object->GetComponent<LoopFixItem>() : nullptr;
        // Unlike `CheckChildRange`, this also counts items that are transparent or have no
        // `CanvasGroup`.
        if (!fix || fix->itype != myIndex) {
            continue;
        }
        RectTransform* area = fix->mRect ? fix->mRect.TryGet() : item->CachedRectTransform();
        if (area && Top(area) > top) {
            return false;
        }
    }
    return true;
}

bool LoopFixTop::IsSensor(RectTransform* r) {
    LoopFixTop* pinned = s_Pinned.TryGet();
    if (!pinned) {
        if (CheckChildRange(true, true)) {
            return false; // The whole section is in view.
        }
        float top = 0.0f;
        float bottom = 0.0f;
        // Pins when the header has passed the top edge and some item still reaches below the
        // bottom one. For an area from 500 to 100, a header top at 520 and an item bottom at 60
        // satisfy both.
        return r && VisibleArea(top, bottom) && Top(r) > top && !CheckChildRange(false, true);
    }
    if (pinned == this) {
        // The pinned header has been moved, so its own position tells nothing and only the items
        // decide. It stays while the section sticks out at both edges; once either side fits, it
        // is released.
        if (CheckChildRange(true, false) || CheckChildRange(false, true)) {
            CancelFix();
            return false;
        }
        return true;
    }
    return false;
}

void LoopFixTop::SetFix() {
    // A second call would overwrite `oldPos` with the pinned position, and the way back would be
    // lost.
    if (bfix) {
        return;
    }
    if (!transform()) {
        throw InvalidOperationError("LoopFixTop.SetFix: the header is on no scene object");
    }
    bfix = true;
    s_Pinned = this;
    Transform* self = transform();
    // Read before the parent changes, because a local position has meaning only under the parent
    // it was taken from.
    oldPos = self->localPosition();
    if (GameObject* target = Parent.TryGet()) {
        self->SetParent(target->transform(), false);
    }
    self->SetLocalPosition(Vector3::zero);
    UpdateMask(offset);
}

void LoopFixTop::CancelFix() {
    // Makes the call harmless when nothing is pinned; `Update` relies on that, calling it on every
    // frame without a pin.
    if (!bfix) {
        return;
    }
    bfix = false;
    if (s_Pinned.TryGet() == this) {
        s_Pinned = Handle<LoopFixTop>();
    }
    if (Transform* self = transform()) {
        if (GameObject* home = oldParent.TryGet()) {
            // The parent goes back first, as `oldPos` is relative to it.
            self->SetParent(home->transform(), false);
        }
        self->SetLocalPosition(oldPos);
    }
    UpdateMask(0.0f);
}

void LoopFixTop::UpdateMask(float fx) {
    if (RectMask2D* clip = mRectMask2D.TryGet()) {
        // The fourth padding value is the top one. With a full height of 600, an `fx` of 80 clips
        // 80 there and leaves `copyRect` 520 high; 0 restores both.
        clip->SetPadding({0.0f, 0.0f, 0.0f, fx});
    }
    curOffset = fx;
    if (RectTransform* visible = copyRect.TryGet()) {
        visible->SetSizeDelta({copyRectV2.x, copyRectV2.y - fx});
    }
}

} // namespace Vantor
