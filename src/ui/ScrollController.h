#pragma once

#include <array>

#include "engine/canvas/EventInterfaces.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;
class Transform;

using ScrollController_ItemCallBack = Callback<void(Transform*, int)>;
using ScrollController_PageCallBack = Callback<void(int, int)>;

/// Shows a long list of items as horizontal pages, each a grid of `page_line` rows by
/// `line_count` columns, paged by swiping. However many items there are, it keeps three page
/// objects under `content` (the previous page, the current one and the next) and, on a page
/// change, moves the one that fell behind to the far side and binds its items again. `content`
/// sits at x = -page width x `cur_page` at rest.
class ScrollController : public Behaviour,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    static void Describe(TypeBuilder<ScrollController>& type);

    int page_line = 0;
    int line_count = 0;
    Handle<GameObject> content;
    Handle<GameObject> go_item;
    bool start_init = true;
    Vector2 item_shift;
    float time_changepage = 0.5f;
    int totalCount = 0;

    int GetCurPageNum() const { return cur_page; }
    int GetMaxPageNum() const { return max_page; }
    void SetOnItemUpdateCallBack(ScrollController_ItemCallBack itemCallBack);
    void SetOnPageUpdateCallBack(ScrollController_PageCallBack pageCallBack);
    void PrePage(bool b_ani);
    void NextPage(bool b_ani);
    void ChangePageByPageIndex(int new_page, bool b_ani);
    void SetDataList(int count, int _cur_page);
    void RefreshCurrPage();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// The page a swipe from `start_x` to `end_x` lands on.
    static int CalcNextPage(float start_x, float end_x, int _cur_page, int _max_page);
    static float GetPositionForPage(int idx, float pre_length) {
        return -static_cast<float>(idx) * pre_length;
    }

    ScrollController_ItemCallBack itemupdate_callback;
    ScrollController_PageCallBack pagechange_callback;

protected:
    void Awake() override;

private:
    void PageInit();
    void MovePagePositionInit(int page);
    void CalcMaxPage();
    /// False when a callback destroyed the pager or what it binds: the caller stops.
    bool ChangePageDateAndPosition(int old_page, int new_page);
    void ChangeScrollNodePos(int new_page, bool b_ani);
    /// Binds the existing children of a page object to the items of `page`; false when a
    /// callback destroyed the pager, its content or the page.
    bool BindPage(GameObject* pageObject, int page);
    /// Whether the pager, its content and a page still live after a call out.
    bool StillLive(const GameObject* pageObject) const;
    /// The three page objects; an error before they are built.
    void RequirePages(const char* operation) const;
    void SetContentX(float x);

    std::array<Handle<GameObject>, 3> pages;
    int page_count = 0;
    int max_page = 1;
    int cur_page = 0;
    float pre_page_length = 0.0f;
    float start_pos = 0.0f;
    bool in_drag = false;
    float basic_pos = 0.0f;
    float origin_pos = 0.0f;
    bool m_Built = false;
};

} // namespace Vantor
