/*
 * Lays out a fixed set of item views in one row or column inside a scroll view. Init makes the
 * item objects and records them in m_listData, while all measuring and placing goes by mItemList,
 * which the user of the list fills separately. InitListView must run before the layout can reach
 * the content: it finds the scroll view, sets pivots and anchors for the chosen direction, then
 * sizes the content and places the views. Later changes to mItemList take effect through
 * SetListItemCount, which repeats those last two steps.
 */
#include "ui/UIScrollList.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "ui/LoopListItem.h"

namespace Vantor {

void Describe(TypeBuilder<EScrollType>& type) {
    type.Value("TopToBottom", EScrollType::TopToBottom)
        .Value("BottomToTop", EScrollType::BottomToTop)
        .Value("LeftToRight", EScrollType::LeftToRight)
        .Value("RightToLeft", EScrollType::RightToLeft);
}

void UIScrollListItemData::Describe(TypeBuilder<UIScrollListItemData>& type) {
    type.Field("size", &UIScrollListItemData::size, Script)
        .Field("padding", &UIScrollListItemData::padding, Script)
        .Field("obj", &UIScrollListItemData::obj, Script)
        .Constructor<>();
}

// A pointer to a member function carries no default arguments, so each Defaults line repeats those
// of the method before it as declared in the header. The two have to be changed together.
void UIScrollList::Describe(TypeBuilder<UIScrollList>& type) {
    using Self = UIScrollList;
    type.Base<Behaviour>()
        .Field("m_objItem", &Self::m_objItem, Stored | Script)
        .Field("mArrangeType", &Self::mArrangeType, Stored | Script)
        .Field("onItemCreate", &Self::onItemCreate, Script | Assignable)
        .Field("m_ScrollRect", &Self::m_ScrollRect, Script)
        .Field("m_nTotalNum", &Self::m_nTotalNum, Script)
        .Field("m_listData", &Self::m_listData, Script)
        .Field("mScrollRectTransform", &Self::mScrollRectTransform, Script)
        .Field("mContainerTrans", &Self::mContainerTrans, Script)
        .Field("mViewPortRectTransform", &Self::mViewPortRectTransform, Script)
        .Field("mIsVertList", &Self::mIsVertList, Script)
        .Field("mItemList", &Self::mItemList, Script)
        .Method("Init", &Self::Init, Script)
        .Method("CreateItem", &Self::CreateItem, Script)
        .Method("InitListView", &Self::InitListView, Script)
        .Defaults(0, LoopListView2::Factory(), static_cast<LoopListViewInitParam*>(nullptr))
        .Method("SetListItemCount", &Self::SetListItemCount, Script)
        .Defaults(0, true)
        .Method("ResetListView", &Self::ResetListView, Script)
        .Defaults(true)
        .Method("UpdateContentSize", &Self::UpdateContentSize, Script)
        .Method("GetContentPanelSize", &Self::GetContentPanelSize, Script)
        .Method("UpdateAllShownItemsPos", &Self::UpdateAllShownItemsPos, Script)
        .Method("OnSrollValueChange", &Self::OnSrollValueChange, Script);
}

// A null or destroyed template throws instead of giving an empty reference. The cast holds because
// a copy of a GameObject is itself a GameObject.
Ref<GameObject> UIScrollList::CreateItem(GameObject* obj) {
    if (!Vantor::IsAlive(obj)) {
        throw ArgumentNullError("UIScrollList.CreateItem: the template is null or destroyed");
    }
    return Ref<GameObject>(static_cast<GameObject*>(Instantiate(obj).Get()));
}

// Replaces the earlier records. With onItemCreate set, Init(3) calls it with 0, 1 and 2 in turn
// and the templates are not used; without it, each object is a copy of the first template. A count
// of zero or less makes no objects and needs no template.
void UIScrollList::Init(int num) {
    m_listData.clear();
    m_nTotalNum = num;
    for (int index = 0; index < num; ++index) {
        UIScrollListItemData record;
        if (onItemCreate) {
            record.obj = onItemCreate(index);
            // Checked after each call and before m_listData is touched again, since the callback
            // can run code that destroys this list.
            if (IsDestroyed()) {
                return; // The maker ended the list.
            }
        } else {
            if (m_objItem.empty()) {
                throw IndexError("UIScrollList.Init: there is no item template");
            }
            record.obj = CreateItem(m_objItem.front().Get());
        }
        m_listData.push_back(std::move(record));
    }
}

void UIScrollList::Start() {
    // Subscribes only if m_ScrollRect is already set when Start runs.
    if (ScrollRect* scroll = m_ScrollRect.TryGet()) {
        scroll->onValueChanged.Add(
            Callback<void(Vector2)>(this, &UIScrollList::OnSrollValueChange));
    }
}

void UIScrollList::OnDestroy() {
    // Names the same object and method as the subscription in Start; change both together.
    if (ScrollRect* scroll = m_ScrollRect.TryGet()) {
        scroll->onValueChanged.Remove(
            Callback<void(Vector2)>(this, &UIScrollList::OnSrollValueChange));
    }
}

void UIScrollList::InitListView(int, LoopListView2::Factory, LoopListViewInitParam*) {
    // The ScrollRect has to sit on the same object as the list. Without it the method returns
    // before changing any state.
    ScrollRect* scroll = gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr;
    if (!scroll) {
        Log::Error("UIScrollList.InitListView: the list view cannot be initialised, the scroll "
                   "view component was not found",
                   this);
        return;
    }
    m_ScrollRect = scroll;
    mScrollRectTransform = scroll->rectTransform();
    mContainerTrans = scroll->content();
    mViewPortRectTransform = scroll->viewRect();
    int arrange = static_cast<int>(mArrangeType);
    // Relies on the numeric order of EScrollType: 0 and 1 are the vertical directions, 2 and 3 the
    // horizontal ones. LeftToRight is 2, so mIsVertList is false and only horizontal scrolling is
    // on. A reordered or extended enum must keep to this.
    mIsVertList = arrange < 2;
    scroll->horizontal = arrange == 2 || arrange == 3;
    scroll->vertical = arrange == 0 || arrange == 1;
    RectTransform* view = mViewPortRectTransform.TryGet();
    RectTransform* content = mContainerTrans.TryGet();
    // Which coordinate, and which end of it, the list starts from.
    int axis = mIsVertList ? 1 : 0;
    float end =
        (mArrangeType == EScrollType::TopToBottom || mArrangeType == EScrollType::RightToLeft)
            ? 1.0f
            : 0.0f;
    // Works on a copy and replaces only the coordinate along the list. For TopToBottom the axis is
    // 1 and the end is 1, so a pivot of (0.5, 0.5) becomes (0.5, 1), while for LeftToRight it
    // becomes (0, 0.5).
    auto at = [&](Vector2 value) {
        value[axis] = end;
        return value;
    };
    if (view) {
        view->SetPivot(at(view->pivot()));
    }
    if (content) {
        // Both anchors get the same coordinate along the list, so the content does not stretch
        // with its parent in that direction and its length is what UpdateContentSize sets.
        content->SetAnchorMin(at(content->anchorMin()));
        content->SetAnchorMax(at(content->anchorMax()));
        content->SetPivot(at(content->pivot()));
    }
    // Comes after the pivots are set, because local corners are measured from the pivot. The
    // position is zeroed before the views are placed, as UpdateAllShownItemsPos may shift the
    // content again.
    ResetListView(true);
    UpdateContentSize();
    UpdateAllShownItemsPos();
}

void UIScrollList::SetListItemCount(int, bool) {
    UpdateContentSize();
    UpdateAllShownItemsPos();
}

// The viewport corners are read again on each call; resetPos decides only whether the content goes
// back to its origin.
void UIScrollList::ResetListView(bool resetPos) {
    if (RectTransform* view = mViewPortRectTransform.TryGet()) {
        mViewPortRectLocalCorners = view->LocalCorners();
    }
    if (RectTransform* content = mContainerTrans.TryGet(); content && resetPos) {
        content->SetAnchoredPosition3D(Vector3::zero);
    }
}

// Skips handles whose view is gone, so callers count and space only the live ones. The pointers
// are fetched anew for each pass and not kept.
std::vector<LoopListViewItem2*> UIScrollList::Views() const {
    std::vector<LoopListViewItem2*> views;
    for (const Handle<LoopListViewItem2>& item : mItemList) {
        if (LoopListViewItem2* view = item.TryGet()) {
            views.push_back(view);
        }
    }
    return views;
}

float UIScrollList::SizeOf(LoopListViewItem2& view) const {
    return mIsVertList ? view.Height() : view.Width();
}

// Padding counts between views but not after the last one. Sizes 100, 50 and 80 with a padding of
// 10 each give 100 + 10 + 50 + 10 + 80 = 250. With no live views the length is 0.
float UIScrollList::GetContentPanelSize() {
    std::vector<LoopListViewItem2*> views = Views();
    float length = 0.0f;
    for (size_t i = 0; i < views.size(); ++i) {
        length += SizeOf(*views[i]);
        if (i + 1 < views.size()) {
            length += views[i]->mPadding;
        }
    }
    return length;
}

void UIScrollList::UpdateContentSize() {
    RectTransform* content = mContainerTrans.TryGet();
    if (!content) {
        return;
    }
    float length = GetContentPanelSize();
    RectTransform::Axis axis =
        mIsVertList ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
    float now = mIsVertList ? content->rect().height : content->rect().width;
    // Skips the resize when the length is unchanged.
    if (now != length) {
        content->SetSizeWithCurrentAnchors(axis, length);
    }
}

void UIScrollList::UpdateAllShownItemsPos() {
    std::vector<LoopListViewItem2*> views = Views();
    if (views.empty()) {
        return;
    }
    int axis = mIsVertList ? 1 : 0;
    RectTransform* first = views.front()->CachedRectTransform();
    // Read before the loop, which places the first view at 0 along the list and so loses its old
    // position.
    float before = first ? first->anchoredPosition()[axis] : 0.0f;
    float pos = 0.0f;
    for (LoopListViewItem2* view : views) {
        RectTransform* rect = view->CachedRectTransform();
        if (!rect) {
            continue;
        }
        if (mIsVertList) {
            rect->SetAnchoredPosition3D({view->mStartPosOffset, pos, 0.0f});
        } else {
            rect->SetAnchoredPosition3D({pos, view->mStartPosOffset, 0.0f});
        }
        float step = (mIsVertList ? view->Height() : view->Width()) + view->mPadding;
        bool down =
            mArrangeType == EScrollType::TopToBottom || mArrangeType == EScrollType::RightToLeft;
        // Positions grow upwards and to the right, so lists that start at the top or the right
        // step in the negative direction. With sizes 100 and 50 and a padding of 10, TopToBottom
        // places the views at 0 and -110, BottomToTop at 0 and 110.
        pos += down ? -step : step;
    }
    // The first view stays where it was on screen.
    if (before != 0.0f) {
        if (RectTransform* content = mContainerTrans.TryGet()) {
            Vector2 at = content->anchoredPosition();
            at[axis] += before;
            content->SetAnchoredPosition(at);
        }
    }
}

} // namespace Vantor
