/*
 * Shows a long list, page by page, with three page objects that are moved and bound again as the
 * current page changes. PageInit builds them, and from then on pages[0], pages[1] and pages[2]
 * stand for the previous, current and next page; each page change must keep that order. Page steps
 * and finished swipes go through ChangePageByPageIndex, which recycles one page object per step,
 * reports the change and then moves the content. Item and page callbacks may destroy these
 * objects, so binding reports whether the work may go on.
 */
#include "ui/ScrollController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/EventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

void ScrollController::Describe(TypeBuilder<ScrollController>& type) {
    using Self = ScrollController;
    type.Base<Behaviour>()
        .Implements<IBeginDragHandler>()
        .Implements<IDragHandler>()
        .Implements<IEndDragHandler>()
        .Field("page_line", &Self::page_line, Stored | Script)
        .Field("line_count", &Self::line_count, Stored | Script)
        .Field("content", &Self::content, Stored | Script)
        .Field("go_item", &Self::go_item, Stored | Script)
        .Field("start_init", &Self::start_init, Stored | Script)
        .Field("item_shift", &Self::item_shift, Stored | Script)
        .Field("time_changepage", &Self::time_changepage, Stored | Script)
        .Field("totalCount", &Self::totalCount, Stored | Script)
        .Method("GetCurPageNum", &Self::GetCurPageNum, Script)
        .Method("GetMaxPageNum", &Self::GetMaxPageNum, Script)
        .Method("SetOnItemUpdateCallBack", &Self::SetOnItemUpdateCallBack, Script)
        .Method("SetOnPageUpdateCallBack", &Self::SetOnPageUpdateCallBack, Script)
        .Method("PrePage", &Self::PrePage, Script)
        .Method("NextPage", &Self::NextPage, Script)
        .Method("ChangePageByPageIndex", &Self::ChangePageByPageIndex, Script)
        .Method("SetDataList", &Self::SetDataList, Script)
        .Method("RefreshCurrPage", &Self::RefreshCurrPage, Script)
        .Method("OnBeginDrag", &Self::OnBeginDrag, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnEndDrag", &Self::OnEndDrag, Script);
}

// Items already on show are not reported to the new callback until they are bound again, for
// example by RefreshCurrPage.
void ScrollController::SetOnItemUpdateCallBack(ScrollController_ItemCallBack itemCallBack) {
    itemupdate_callback = std::move(itemCallBack);
}

void ScrollController::SetOnPageUpdateCallBack(ScrollController_PageCallBack pageCallBack) {
    pagechange_callback = std::move(pageCallBack);
}

void ScrollController::Awake() {
    if (!content) {
        Log::Error("rect_page can not be null", this);
        return;
    }
    // This is the number of items on a page, not the number of pages: 4 rows of 3 give 12. It is
    // worked out here, before PageInit, which depends on it.
    page_count = page_line * line_count;
    if (start_init) {
        PageInit();
    }
}

// Rounds up: with 12 items to a page, 24 items make 2 pages and 25 make 3. An empty list still has
// 1, so max_page - 1 is a valid last page index.
void ScrollController::CalcMaxPage() {
    // Without rows or columns a page holds nothing: there is one, empty.
    max_page = page_count > 0 ? std::max(1, (totalCount + page_count - 1) / page_count) : 1;
}

void ScrollController::RequirePages(const char* operation) const {
    if (!m_Built) {
        throw InvalidOperationError(
            Format("ScrollController.{}: the pages have not been built", operation));
    }
}

void ScrollController::SetContentX(float x) {
    if (GameObject* target = content.TryGet()) {
        Vector3 at = target->transform()->localPosition();
        target->transform()->SetLocalPosition({x, at.y, at.z});
    }
}

// Each page is as wide as the content, and that width is also the distance between pages. Without
// a RectTransform the sizes are 0, and the pages fall on one another.
void ScrollController::PageInit() {
    GameObject* target = content.TryGet();
    if (!target) {
        return;
    }
    cur_page = 0;
    CalcMaxPage();
    auto* rect = dynamic_cast<RectTransform*>(target->transform());
    float w = rect ? rect->rect().width : 0.0f;
    float h = rect ? rect->rect().height : 0.0f;
    pre_page_length = w;
    float columnWidth = line_count > 0 ? w / static_cast<float>(line_count) : 0.0f;
    float rowHeight = page_line > 0 ? h / static_cast<float>(page_line) : 0.0f;
    // The pages copy the content as it stands, before any page is under it.
    Ref<Object> templateObject = Instantiate(target);
    auto* pageTemplate = static_cast<GameObject*>(templateObject.Get());
    for (int i = 0; i < 3; ++i) {
        Ref<Object> made = Instantiate(pageTemplate, target->transform(), false);
        auto* page = static_cast<GameObject*>(made.Get());
        page->name = Format("page_{}", i);
        pages[static_cast<size_t>(i)] = page;
        GameObject* item = go_item.TryGet();
        for (int r = 0; item && r < page_line; ++r) {
            for (int c = 0; c < line_count; ++c) {
                // Slots run along the rows: with 3 columns, column 2 of row 1 is slot 5. BindPage
                // later finds items by this order among the page's children.
                int slot = c + r * line_count;
                Ref<Object> copy = Instantiate(item, page->transform(), false);
                auto* itemObject = static_cast<GameObject*>(copy.Get());
                itemObject->name = Format("go_demo_{}", slot);
                itemObject->transform()->SetLocalPosition(
                    {columnWidth * static_cast<float>(c) + item_shift.x,
                     h - rowHeight * static_cast<float>(r) + item_shift.y, 0.0f});
                // With 12 items to a page, slot 5 gets index -7 on the first page object, 5 on the
                // second and 17 on the third. An index outside the list hides the slot but keeps
                // it for later binding.
                int index = slot + page_count * (i - 1 + cur_page);
                bool shown = index >= 0 && index < totalCount;
                itemObject->SetActive(shown);
                if (shown && itemupdate_callback) {
                    itemupdate_callback(itemObject->transform(), index);
                    // The callback may have destroyed the page, the content or this component. The
                    // template is still removed, and m_Built stays false, so RequirePages goes on
                    // refusing page work.
                    if (!StillLive(page)) {
                        Object::DestroyImmediate(pageTemplate);
                        return;
                    }
                }
            }
        }
    }
    Object::DestroyImmediate(pageTemplate);
    m_Built = true;
    MovePagePositionInit(cur_page);
}

// For page 0 and a width of 600 the three objects go to -600, 0 and 600. The previous one is
// hidden on the first page and the next one on the last.
void ScrollController::MovePagePositionInit(int page) {
    for (int i = 0; i < 3; ++i) {
        GameObject* pageObject = pages[static_cast<size_t>(i)].TryGet();
        if (!pageObject) {
            continue;
        }
        Vector3 at = pageObject->transform()->localPosition();
        pageObject->transform()->SetLocalPosition(
            {pre_page_length * static_cast<float>(page + i - 1), at.y, at.z});
        pageObject->SetActive(!((i == 0 && page == 0) || (i == 2 && max_page == page + 1)));
    }
}

bool ScrollController::StillLive(const GameObject* pageObject) const {
    return !IsDestroyed() && content && !pageObject->IsDestroyed();
}

// Returns false once a callback has destroyed something the caller still needs; the caller must
// then stop at once. Page -1 is harmless, since its indexes are negative and its slots are hidden.
bool ScrollController::BindPage(GameObject* pageObject, int page) {
    Transform* holder = pageObject->transform();
    for (int k = 0; k < page_count; ++k) {
        if (k >= holder->childCount()) {
            break; // A missing slot is skipped.
        }
        // The reference keeps the child object in memory while the callback runs, even if the
        // script destroys it.
        Ref<Transform> child(holder->GetChild(k));
        int index = k + page_count * page;
        bool shown = index >= 0 && index < totalCount;
        child->gameObject()->SetActive(shown);
        if (shown && itemupdate_callback) {
            itemupdate_callback(child.Get(), index);
            if (!StillLive(pageObject)) {
                return false;
            }
        }
    }
    return true;
}

// Handles a move by exactly one page. Going from page 2 to 3, the object that showed page 1 moves
// to the far end and stands for page 4; the other two keep their place and items.
bool ScrollController::ChangePageDateAndPosition(int old_page, int new_page) {
    if (old_page == new_page) {
        return true;
    }
    RequirePages("ChangePageByPageIndex");
    Handle<GameObject> recycled;
    int standsFor = 0;
    if (new_page > old_page) {
        recycled = pages[0];
        pages = {pages[1], pages[2], recycled};
        standsFor = new_page + 1;
    } else {
        recycled = pages[2];
        pages = {recycled, pages[0], pages[1]};
        standsFor = new_page - 1;
    }
    GameObject* page = recycled.TryGet();
    if (!page) {
        return true; // Destroyed by a script: nothing to move or bind.
    }
    Vector3 at = page->transform()->localPosition();
    page->transform()->SetLocalPosition(
        {pre_page_length * static_cast<float>(standsFor), at.y, at.z});
    // On the last page the object for the next page was hidden. Going back recycles that one, so
    // it has to be switched on again.
    if (max_page == old_page + 1) {
        page->SetActive(true);
    }
    // The last page has no next one, so the recycled object is hidden without being bound; it is
    // bound when a later step back recycles it.
    if (max_page == new_page + 1) {
        page->SetActive(false);
    } else {
        if (old_page == 0) {
            page->SetActive(true);
        }
        // On page 0 the recycled object would stand for page -1, so it is hidden instead.
        if (new_page != 0) {
            return BindPage(page, standsFor);
        }
        page->SetActive(false);
    }
    return true;
}

// A jump is made in single steps, so item callbacks also run for pages passed on the way. The
// target is limited to the existing pages: with 3 pages, a request for 3 ends on 2.
void ScrollController::ChangePageByPageIndex(int new_page, bool b_ani) {
    int old = cur_page;
    if (new_page < old) {
        new_page = std::max(new_page, 0);
        for (int p = old; p > new_page; --p) {
            bool live = ChangePageDateAndPosition(p, p - 1);
            // Updated after each step, even one that was cut short, so it matches the order the
            // page objects are now in. Item callbacks run during the step still see the page
            // before it.
            cur_page = p - 1;
            if (!live) {
                return;
            }
        }
    } else if (new_page > old) {
        new_page = std::min(new_page, max_page - 1);
        for (int p = old; p < new_page; ++p) {
            bool live = ChangePageDateAndPosition(p, p + 1);
            cur_page = p + 1;
            if (!live) {
                return;
            }
        }
    }
    // Also reached when the page stays the same, so both arguments can be equal.
    if (pagechange_callback) {
        pagechange_callback(new_page, old);
        if (IsDestroyed()) {
            return;
        }
    }
    ChangeScrollNodePos(new_page, b_ani);
}

void ScrollController::ChangeScrollNodePos(int new_page, bool b_ani) {
    GameObject* target = content.TryGet();
    if (!target) {
        return;
    }
    float x = GetPositionForPage(new_page, pre_page_length);
    // A slide under way would carry the content back to the page it was heading for, so it
    // stops whether or not the new move is animated.
    Tweens::Kill(target->transform());
    if (b_ani) {
        TweenShortcuts::DOLocalMoveX(target->transform(), x, time_changepage);
    } else {
        SetContentX(x);
    }
}

// On the first page nothing happens, and the page callback does not run.
void ScrollController::PrePage(bool b_ani) {
    if (cur_page > 0) {
        ChangePageByPageIndex(cur_page - 1, b_ani);
    }
}

void ScrollController::NextPage(bool b_ani) {
    if (cur_page < max_page - 1) {
        ChangePageByPageIndex(cur_page + 1, b_ani);
    }
}

void ScrollController::SetDataList(int count, int _cur_page) {
    RequirePages("SetDataList");
    int old = cur_page;
    // The order matters: the new count sets max_page, which in turn limits the requested page.
    totalCount = count;
    CalcMaxPage();
    // A negative page is the first one, as a page change has it.
    int page = std::clamp(_cur_page, 0, max_page - 1);
    // The content jumps only when the page differs. Refreshing the same page leaves its position
    // alone, so a slide under way carries on.
    if (page != cur_page) {
        if (GameObject* target = content.TryGet()) {
            Tweens::Kill(target->transform());
        }
        SetContentX(-pre_page_length * static_cast<float>(page));
        cur_page = page;
    }
    // The objects are not rotated here; each is placed and bound by its position in the array. For
    // current page 4 they stand for pages 3, 4 and 5.
    for (int i = 0; i < 3; ++i) {
        GameObject* pageObject = pages[static_cast<size_t>(i)].TryGet();
        if (!pageObject) {
            continue;
        }
        Vector3 at = pageObject->transform()->localPosition();
        pageObject->transform()->SetLocalPosition(
            {pre_page_length * static_cast<float>(i + cur_page - 1), at.y, at.z});
        if ((i == 0 && cur_page == 0) || (i == 2 && max_page == cur_page + 1)) {
            pageObject->SetActive(false);
        } else {
            pageObject->SetActive(true);
            if (!BindPage(pageObject, i + cur_page - 1)) {
                return;
            }
        }
    }
    if (pagechange_callback) {
        pagechange_callback(cur_page, old);
    }
}

void ScrollController::RefreshCurrPage() {
    SetDataList(totalCount, cur_page);
}

// A swipe of 50 units or less keeps the page. Moving from 300 to 200 on page 1 gives page 2. The
// upper limit is the page count, one past the last index, which ChangePageByPageIndex then
// reduces.
int ScrollController::CalcNextPage(float start_x, float end_x, int _cur_page, int _max_page) {
    if (std::fabs(start_x - end_x) <= 50.0f) {
        return _cur_page;
    }
    return start_x > end_x ? std::min(_cur_page + 1, _max_page) : std::max(0, _cur_page - 1);
}

void ScrollController::OnBeginDrag(PointerEventData& eventData) {
    start_pos = eventData.position.x;
}

void ScrollController::OnDrag(PointerEventData& eventData) {
    GameObject* target = content.TryGet();
    if (!target) {
        return;
    }
    float x = eventData.position.x;
    // Movement up to 20 units is ignored. The reference point is taken where the limit is passed,
    // so the content does not jump: from 300, a drag starting at 275 and reaching 265 moves it by
    // -10.
    if (!in_drag && std::fabs(start_pos - x) > 20.0f) {
        in_drag = true;
        basic_pos = x;
        origin_pos = target->transform()->localPosition().x;
    }
    if (in_drag) {
        // Screen units move the content unchanged, without limits.
        SetContentX(origin_pos + (x - basic_pos));
    }
}

void ScrollController::OnEndDrag(PointerEventData& eventData) {
    bool swiped = in_drag;
    // Worked out before the reset below, because it needs start_pos.
    int page = CalcNextPage(start_pos, eventData.position.x, cur_page, max_page);
    // Reset first: the page callback may start the next drag.
    start_pos = basic_pos = origin_pos = 0.0f;
    in_drag = false;
    // A drag of more than 20 but at most 50 units still makes this call with the current page,
    // which slides the content back into place.
    if (swiped) {
        ChangePageByPageIndex(page, true);
    }
}

} // namespace Vantor
