/*
 * Shows a long list through a small window of live items: mItemList holds consecutive indexes,
 * items that leave the viewport go back to a pool per template, and a factory supplies new ones at
 * either end. InitListView comes first; it binds the ScrollRect, fixes pivots and anchors, fills
 * the pools and sets the count. From then on Update snaps, adds and recycles items, and lastly
 * empties the pools' temporary lists. Item positions come from ItemPosMgr when scroll bar support
 * is on, otherwise from the shown items alone. Callbacks may re-enter or destroy the list, which
 * is why Broken is checked after the factory has run.
 */
#include "ui/LoopListView2.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/ItemPosMgr.h"
#include "ui/LoopListItem.h"

namespace Vantor {

namespace {
// Upper bound on the add and recycle steps of one UpdateListView call, so that distances which
// make an item come and go by turns cannot hang the frame.
constexpr int kMaxSteps = 10000;
} // namespace

// --- Elements --------------------------------------------------------------------------------

void LoopListUsePoolElem::Reset(bool rebirth) {
    // mBorn outlives a plain refresh. Only a rebirth makes the index count as never shown, which
    // lets its item animate again.
    mPrefabName.clear();
    if (rebirth) {
        mBorn = false;
    }
}

// Reads and sets in one go: the first call after a rebirth returns false, later ones true.
// GetNewItemByIndex passes the result on to BornAction.
bool LoopListUsePoolElem::BeBorn() {
    bool was = mBorn;
    mBorn = true;
    return was;
}

// Setting mDirty sends the next GetNewItemByIndex for this index to the factory instead of reusing
// the pooled item by its remembered name.
void LoopListNoUsePoolElem::Reset(bool rebirth) {
    mPrefabName.clear();
    mDirty = true;
    if (rebirth) {
        mBorn = false;
    }
}

// Reading clears the flag, so a fetch must ask once and keep the answer.
bool LoopListNoUsePoolElem::IsDirty() {
    bool was = mDirty;
    mDirty = false;
    return was;
}

bool LoopListNoUsePoolElem::BeBorn() {
    bool was = mBorn;
    mBorn = true;
    return was;
}

// --- Set-up ----------------------------------------------------------------------------------

LoopListView2::LoopListView2() : mSetAsSiblintType(SetAsSiblingType::LAST) {}

LoopListView2::~LoopListView2() = default;

Vantor::ScrollRect* LoopListView2::ScrollRect() const {
    return mScrollRect.TryGet();
}

float LoopListView2::ViewPortWidth() const {
    RectTransform* view = mViewPortRectTransform.TryGet();
    return view ? view->rect().width : 0.0f;
}

float LoopListView2::ViewPortHeight() const {
    RectTransform* view = mViewPortRectTransform.TryGet();
    return view ? view->rect().height : 0.0f;
}

// The extent along the scroll direction. It is 0 while no viewport is bound.
float LoopListView2::ViewPortSize() const {
    return IsVertList() ? ViewPortHeight() : ViewPortWidth();
}

void LoopListView2::InitListView(int itemTotalCount, Factory onGetItemByIndex, int elemType,
                                 LoopListViewInitParam* initParam, float off) {
    // The settings are copied before anything else because later steps read them: ItemPosMgr takes
    // the default size, and the pools take the padding and the sibling order. If the ScrollRect or
    // its content is missing, a first call returns with mListViewInited still false, and Update
    // then does nothing.
    if (initParam) {
        mDistanceForRecycle0 = initParam->mDistanceForRecycle0;
        mDistanceForNew0 = initParam->mDistanceForNew0;
        mDistanceForRecycle1 = initParam->mDistanceForRecycle1;
        mDistanceForNew1 = initParam->mDistanceForNew1;
        mSmoothDumpRate = initParam->mSmoothDumpRate;
        mSnapFinishThreshold = initParam->mSnapFinishThreshold;
        mSnapVecThreshold = initParam->mSnapVecThreshold;
        mItemDefaultWithPaddingSize = initParam->mItemDefaultWithPaddingSize;
        mSetAsSiblintType =
            initParam->mSetType == 2 ? SetAsSiblingType::FIRST : SetAsSiblingType::LAST;
        // The sum is written into the template entries themselves, so pools made later use it too:
        // a padding of 5 with an offset of 3 becomes 8.
        if (initParam->mItemPaddingOffset > 0.0f) {
            for (ItemPrefabConfData& data : mItemPrefabDataList) {
                if (data.mItemPrefab) {
                    data.mPadding += initParam->mItemPaddingOffset;
                }
            }
        }
    }
    mOffset = off;
    Vantor::ScrollRect* scroller =
        gameObject() ? gameObject()->GetComponent<Vantor::ScrollRect>() : nullptr;
    if (!scroller) {
        Log::Error("ListView Init Failed! ScrollRect component not found!", this);
        return;
    }
    // The gap between the two distances is the slack that stops flicker. With 20 for new and 30
    // for recycle, an item made just under 20 beyond the viewport can move 10 further out before
    // it is dropped. A wrong order is reported but accepted.
    if (mDistanceForRecycle0 <= mDistanceForNew0) {
        Log::Warning("mDistanceForRecycle0 should be bigger than mDistanceForNew0", this);
    }
    if (mDistanceForRecycle1 <= mDistanceForNew1) {
        Log::Warning("mDistanceForRecycle1 should be bigger than mDistanceForNew1", this);
    }
    mCurSnapData.Clear();
    mItemPosMgr = MakeRef<ItemPosMgr>(mItemDefaultWithPaddingSize);
    mScrollRect = scroller;
    mScrollRectTransform = scroller->rectTransform();
    mContainerTrans = scroller->content();
    if (!mContainerTrans) {
        Log::Error("ListView Init Failed! ScrollRect has no content!", this);
        return;
    }
    mContainerTransSize = mContainerTrans->rect().size();
    mViewPortRectTransform = scroller->viewRect();
    using Visibility = Vantor::ScrollRect::ScrollbarVisibility;
    // The viewport must keep its size: the list measures its items against it.
    if (scroller->horizontalScrollbarVisibility() == Visibility::AutoHideAndExpandViewport &&
        scroller->horizontalScrollbar()) {
        Log::Error("ScrollRect.horizontalScrollbarVisibility cannot be set to "
                   "AutoHideAndExpandViewport",
                   this);
    }
    if (scroller->verticalScrollbarVisibility() == Visibility::AutoHideAndExpandViewport &&
        scroller->verticalScrollbar()) {
        Log::Error("ScrollRect.verticalScrollbarVisibility cannot be set to "
                   "AutoHideAndExpandViewport",
                   this);
    }
    // Just the main axis scrolls; whatever was set on the component for the two directions is
    // overwritten.
    scroller->horizontal = !IsVertList();
    scroller->vertical = IsVertList();
    SetScrollbarListener();
    // Viewport, content and items all get their reference point on the edge where the list starts.
    // The position arithmetic of the whole class rests on that, so this has to precede any layout.
    AdjustPivot(mViewPortRectTransform.TryGet());
    AdjustAnchor(mContainerTrans.TryGet());
    AdjustContainerPivot(mContainerTrans.TryGet());
    // Values outside 0 to 2 are pulled to the nearer end, so 7 becomes 2. The result is kept twice
    // because NumFilter may change mElemType later but leaves mDefElemType alone.
    mDefElemType = mElemType = static_cast<LoopListElemType>(std::clamp(elemType, 0, 2));
    InitItemPool();
    mOnGetItemByIndex = std::move(onGetItemByIndex);
    if (mListViewInited) {
        Log::Error("LoopListView2.InitListView method can be called only once.", this);
    }
    mListViewInited = true;
    // Corners and container position are reset before the count is set, because setting the count
    // jumps to an index and measures against both.
    ResetListView(true, mOffset);
    // A second initialisation with the same count must still rebuild its positions.
    SetListItemCount(itemTotalCount, true, true, 0);
}

void LoopListView2::SetScrollbarListener() {
    // Ties snapping to the scroll bar. Pressing it drops the current snap so that the list does
    // not pull against the thumb, and releasing it grants one more nearest-item search. The
    // lambdas hold a Handle, not a raw pointer, because the listener sits on the bar's object and
    // can outlive the list.
    Vantor::ScrollRect* scroller = mScrollRect.TryGet();
    Scrollbar* bar = nullptr;
    if (scroller) {
        bar = IsVertList() ? scroller->verticalScrollbar() : scroller->horizontalScrollbar();
    }
    if (!bar) {
        return;
    }
    ClickEventListener* listener = ClickEventListener::Get(bar->gameObject());
    Handle<LoopListView2> self(this);
    listener->SetPointerUpHandler([self](GameObject*) {
        if (LoopListView2* list = self.TryGet()) {
            // Taking the maximum keeps a larger count that is already pending.
            list->mLeftSnapUpdateExtraCount = std::max(list->mLeftSnapUpdateExtraCount, 1);
        }
    });
    listener->SetPointerDownHandler([self](GameObject*) {
        if (LoopListView2* list = self.TryGet()) {
            list->mCurSnapData.Clear();
        }
    });
}

void LoopListView2::InitItemPool() {
    // Makes one pool per template, keyed by the template's name, which is also the name factories
    // pass to NewListViewItem. Null templates and repeated names are logged and skipped, so the
    // first entry of a name wins.
    RectTransform* container = mContainerTrans.TryGet();
    for (const ItemPrefabConfData& data : mItemPrefabDataList) {
        if (!data.mItemPrefab) {
            Log::Error("A item prefab is null ", this);
            continue;
        }
        const std::string& name = data.mItemPrefab->name;
        if (mItemPoolDict.contains(name)) {
            Log::Error(Format("A item prefab with name {} has existed!", name), this);
            continue;
        }
        auto* rect = dynamic_cast<RectTransform*>(data.mItemPrefab->transform());
        if (rect) {
            // The template itself is adjusted before the pool is initialised, so that items the
            // pool makes up front already start from the right anchors and pivot.
            AdjustAnchor(rect);
            AdjustPivot(rect);
        }
        auto pool = MakeRef<ItemPool>();
        pool->Init(data.mItemPrefab.Get(), data.mPadding, data.mStartPosOffset,
                   data.mInitCreateCount, container, mSetAsSiblintType);
        mItemPoolDict[name] = pool;
        mItemPoolList.push_back(pool);
    }
}

// Puts the pivot on the edge where the list starts, so that an item's anchored position is its
// leading edge. In a top-to-bottom list an item 20 high placed at -50 covers -50 to -70. Across
// the list the pivot is centred when `adjust` is set and kept otherwise.
void LoopListView2::AdjustPivot(RectTransform* rect) {
    if (!rect) {
        return;
    }
    Vector2 pivot = rect->pivot();
    float crossX = adjust ? 0.5f : pivot.x;
    float crossY = adjust ? 0.5f : pivot.y;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        rect->SetPivot({crossX, 1.0f});
        break;
    case ListItemArrangeType::BottomToTop:
        rect->SetPivot({crossX, 0.0f});
        break;
    case ListItemArrangeType::LeftToRight:
        rect->SetPivot({0.0f, crossY});
        break;
    case ListItemArrangeType::RightToLeft:
        rect->SetPivot({1.0f, crossY});
        break;
    }
}

void LoopListView2::AdjustContainerPivot(RectTransform* rect) {
    AdjustPivot(rect);
}

// Both anchors get the same value along the main axis, so an item does not stretch when
// UpdateContentSize resizes the container. Across the list the two anchors stay apart unless
// `adjust` is set, so a template may still stretch to the container's width or height.
void LoopListView2::AdjustAnchor(RectTransform* rect) {
    if (!rect) {
        return;
    }
    Vector2 low = rect->anchorMin();
    Vector2 high = rect->anchorMax();
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
    case ListItemArrangeType::BottomToTop: {
        float y = mArrangeType == ListItemArrangeType::TopToBottom ? 1.0f : 0.0f;
        float x0 = adjust ? 0.5f : low.x;
        float x1 = adjust ? 0.5f : high.x;
        rect->SetAnchorMin({x0, y});
        rect->SetAnchorMax({x1, y});
        break;
    }
    case ListItemArrangeType::LeftToRight:
    case ListItemArrangeType::RightToLeft: {
        float x = mArrangeType == ListItemArrangeType::LeftToRight ? 0.0f : 1.0f;
        float y0 = adjust ? 0.5f : low.y;
        float y1 = adjust ? 0.5f : high.y;
        rect->SetAnchorMin({x, y0});
        rect->SetAnchorMax({x, y1});
        break;
    }
    }
}

void LoopListView2::UpdateViewPortCorners(float off) {
    RectTransform* view = mViewPortRectTransform.TryGet();
    if (!view) {
        return;
    }
    // The corners run bottom left, top left, top right, bottom right. The margin moves the lower
    // pair down and the upper pair up: a height of 400 with `off` 50 is treated as 500. The x
    // values stay as they are, so the margin has no effect on the distance tests of a horizontal
    // list.
    view->GetLocalCorners(mCorners);
    for (size_t i = 0; i < 4 && i < mCorners.size(); ++i) {
        mViewPortRectLocalCorners[i] = mCorners[i];
    }
    mViewPortRectLocalCorners[0].y -= off;
    mViewPortRectLocalCorners[3].y -= off;
    mViewPortRectLocalCorners[1].y += off;
    mViewPortRectLocalCorners[2].y += off;
}

// `off` applies to this call and is not stored; the next change of dimensions computes the corners
// from mOffset again. The extra snap count makes UpdateSnapMove search for the nearest item even
// though the container may not have moved.
void LoopListView2::ResetListView(bool resetPos, float off) {
    UpdateViewPortCorners(off);
    if (resetPos) {
        if (RectTransform* container = mContainerTrans.TryGet()) {
            container->SetAnchoredPosition3D(Vector3::zero);
        }
    }
    mLeftSnapUpdateExtraCount = std::max(mLeftSnapUpdateExtraCount, 1);
}

void LoopListView2::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    // Dimension changes can arrive before InitListView has bound a viewport; they are ignored
    // until then.
    if (!mListViewInited) {
        return;
    }
    UpdateViewPortCorners(mOffset);
    mOnRectTransformChangeAction();
}

// --- Elements and items ----------------------------------------------------------------------

void LoopListView2::NumFilter(int count) {
    // A type chosen at initialisation always wins. Otherwise the count decides: from 0 up to just
    // below NUM_THRESHOLD the indexes keep their own items, while larger and negative counts, the
    // latter meaning an endless list, share items from the pool.
    if (mDefElemType != LoopListElemType::NONE) {
        mElemType = mDefElemType;
        return;
    }
    mElemType = count >= 0 && count < NUM_THRESHOLD ? LoopListElemType::NOUSE_POOL
                                                    : LoopListElemType::USE_POOL;
}

// Creates the element on first use, and replaces one whose type no longer matches after NumFilter
// has switched mElemType. A replaced element loses its template name and born state, and
// references to it become invalid.
ILoopListElem& LoopListView2::GetElemByIndex(int index) {
    std::unique_ptr<ILoopListElem>& elem = mElemDict[index];
    if (!elem || elem->GetElemType() != mElemType) {
        if (mElemType == LoopListElemType::NOUSE_POOL) {
            elem = std::make_unique<LoopListNoUsePoolElem>();
        } else {
            elem = std::make_unique<LoopListUsePoolElem>();
        }
    }
    return *elem;
}

// Looks up without creating, in contrast to GetElemByIndex.
const ILoopListElem* LoopListView2::FindElem(int index) const {
    auto it = mElemDict.find(index);
    return it == mElemDict.end() ? nullptr : it->second.get();
}

// With `rebirth` false the elements drop just their fetch state, so a refresh does not replay
// animations; with true each index counts as never shown.
void LoopListView2::ResetAllElems(bool rebirth) {
    for (auto& [index, elem] : mElemDict) {
        elem->Reset(rebirth);
    }
}

LoopListViewItem2* LoopListView2::CallFactory(int index) {
    if (!mOnGetItemByIndex) {
        return nullptr;
    }
    // The callable is copied because a factory that calls InitListView replaces mOnGetItemByIndex
    // while it is still running.
    Factory factory = mOnGetItemByIndex;
    // The factory may destroy this list: its memory stays until the end of the frame, and the
    // calls below this one see that and stop.
    // A failing factory ends the list at that index for now; the list itself stays whole.
    try {
        return factory(this, index);
    } catch (const std::exception& error) {
        // The index being filled is forgotten here as well, so that a later NewListViewItem call
        // is not tied to the failed index.
        mPreShowIndex = -1;
        Log::Error(
            Format("[LoopListView2] the item factory failed for index {}: {}", index, error.what()),
            this);
        return nullptr;
    }
}

// The one way an index becomes an item: range check, remembered item or factory, then selection,
// stamp and animation state. The caller adds the result to mItemList and places it. Without scroll
// bar support a negative index passes the range check even when the count is known, so the factory
// has to return null to end the list there.
LoopListViewItem2* LoopListView2::GetNewItemByIndex(int index) {
    if ((mSupportScrollBar && index < 0) || (mItemTotalCount > 0 && index >= mItemTotalCount)) {
        return nullptr;
    }
    // Tells NewListViewItem which index is being filled, so that the pool can hand back the item
    // that last showed it. Shared items have no such tie and use -1.
    mPreShowIndex = mElemType == LoopListElemType::NOUSE_POOL ? index : -1;
    ILoopListElem& elem = GetElemByIndex(index);
    LoopListViewItem2* item = nullptr;
    bool dirty = elem.IsDirty();
    std::string name = elem.GetPrefabName();
    // The factory may re-enter the list and replace elements: `elem` is not used after it.
    if (dirty) {
        item = CallFactory(index);
    } else if (!name.empty()) {
        // The element is unchanged since its last fetch, so the pool is asked for the same object.
        // If that object still carries this index, its content is still right and the factory is
        // not called.
        item = NewListViewItem(name);
        if (item && item->mItemIndex != index) {
            // Another object came back: only the factory can fill it for this index.
            RecycleItemTmp(item);
            item = nullptr;
            mPreShowIndex = mElemType == LoopListElemType::NOUSE_POOL ? index : -1;
            item = CallFactory(index);
        }
    }
    mPreShowIndex = -1;
    // The factory may have destroyed the list, its object or its content: then it stops here.
    if (Broken() || !item || !item->IsAlive() || !item->CachedRectTransform()) {
        return nullptr;
    }
    // With no selection the item is not told anything; otherwise a reused item must learn whether
    // it is the selected one, since it may have been marked for another index.
    if (mCurSelectIndex != -1) {
        item->SetSelect(index == mCurSelectIndex);
    }
    item->mItemIndex = index;
    // Stamping the item with the running pass keeps UpdateForHorizontalList from recycling it in
    // the pass that made it.
    item->mItemCreatedCheckFrameCount = mListUpdateCheckFrameCount;
    // The element is looked up afresh because the factory may have replaced it. The item counts as
    // born, and so appears without animation, when the index was shown before or when a drag has
    // turned mDoAnim off.
    bool wasBorn = GetElemByIndex(index).BeBorn();
    item->BornAction(wasBorn ? true : !mDoAnim);
    return item;
}

// The factory calls this to obtain an item. An unknown template name gives null. The caller gets
// an item that may still hold another index's content and has to fill it.
LoopListViewItem2* LoopListView2::NewListViewItem(const std::string& itemPrefabName) {
    auto it = mItemPoolDict.find(itemPrefabName);
    if (it == mItemPoolDict.end()) {
        return nullptr;
    }
    // Remembering the name on the element lets the next fetch of this index skip the factory.
    // `find` is used so that an index of -1 does not create an element.
    if (auto found = mElemDict.find(mPreShowIndex); found != mElemDict.end()) {
        found->second->SetPrefabName(itemPrefabName);
    }
    Ref<ItemPool> pool = it->second;
    LoopListViewItem2* item = pool->GetItem(mPreShowIndex);
    if (!item) {
        return nullptr;
    }
    RectTransform* rect = item->CachedRectTransform();
    // Anchors and pivot are set again on reused items too, since Place is correct only with the
    // reference point on the starting edge.
    AdjustAnchor(rect);
    AdjustPivot(rect);
    item->mParentListView = this;
    return item;
}

void LoopListView2::RecycleItemTmp(LoopListViewItem2* item) {
    // Null items, items without a template name and items whose pool is gone are left untouched.
    if (!item || item->mItemPrefabName.empty()) {
        return;
    }
    if (ItemPool* pool = FindPool(item->mItemPrefabName)) {
        pool->RecycleItem(item);
    }
}

void LoopListView2::RecycleAllItem() {
    // The list is emptied before the first item goes back, so code that runs during recycling sees
    // no shown items. The explicit clear matters because a moved-from vector has an unspecified
    // content.
    std::vector<Ref<LoopListViewItem2>> items = std::move(mItemList);
    mItemList.clear();
    for (const Ref<LoopListViewItem2>& item : items) {
        RecycleItemTmp(item.Get());
    }
}

void LoopListView2::ClearAllTmpRecycledItem() {
    // Must run after the fetching of a pass is over: until then an item recycled in the pass can
    // be taken back while still shown. The loop goes by index and holds a Ref because
    // despawnAction may change the pools.
    for (size_t i = 0; i < mItemPoolList.size(); ++i) {
        Ref<ItemPool> pool = mItemPoolList[i];
        pool->ClearTmpRecycledItem(despawnAction);
    }
}

ItemPool* LoopListView2::FindPool(const std::string& name) const {
    auto it = mItemPoolDict.find(name);
    return it == mItemPoolDict.end() ? nullptr : it->second.Get();
}

int LoopListView2::CreatedItemCount() const {
    // Adds up the creations of the current pools, so pools dropped by RefreshLoopList no longer
    // count.
    int count = 0;
    for (const Ref<ItemPool>& pool : mItemPoolList) {
        count += pool->CreatedCount();
    }
    return count;
}

int LoopListView2::PooledItemCount() const {
    int count = 0;
    for (const Ref<ItemPool>& pool : mItemPoolList) {
        // Items in the temporary lists count as pooled, although they are still visible until the
        // lists are cleared.
        count += pool->PooledCount() + pool->TmpCount();
    }
    return count;
}

// --- Count, content size and layout ----------------------------------------------------------

void LoopListView2::SetListItemCount(int itemCount, bool resetPos, bool refreshForce, int moveTo) {
    // An unchanged count does nothing unless forced. Otherwise the element type is chosen before
    // the elements are reset, and the grid geometry is computed before anything is placed, as
    // placing reads firstPosX and firstPosY.
    if (itemCount == mItemTotalCount && !refreshForce) {
        return;
    }
    NumFilter(itemCount);
    ResetAllElems(true);
    mCurSnapData.Clear();
    mItemTotalCount = itemCount;
    if (mGridCount >= 1 && !mItemPrefabDataList.empty()) {
        if (mGridItemIndex < 0 || mGridItemIndex >= static_cast<int>(mItemPrefabDataList.size())) {
            Log::Error("mGridItemIndex is 0ut rang ", this);
            mGridItemIndex = 0;
        }
        const ItemPrefabConfData& data = mItemPrefabDataList[static_cast<size_t>(mGridItemIndex)];
        auto* cell = data.mItemPrefab ? dynamic_cast<RectTransform*>(data.mItemPrefab->transform())
                                      : nullptr;
        Vector2 size = cell ? cell->rect().size() : Vector2::zero;
        float g = static_cast<float>(mGridCount);
        float p = static_cast<float>(mGridPadding);
        float n = static_cast<float>(itemCount);
        if (IsVertList()) {
            float w = size.x;
            // Three columns 100 wide with padding 10 give a width of 320, and a full row starts at
            // -(160 - 50) = -110, with centres at -110, 0 and 110. Two items aligned right start
            // at 110 - 110 = 0 and end at 110; centred they lie at -55 and 55.
            float width = w * g + p * (g - 1.0f);
            mContainerTransSize.x = width;
            if (itemCount >= mGridCount || alignment == ChildAlignment::Left) {
                firstPosX = -(width / 2.0f - w / 2.0f);
            } else if (alignment == ChildAlignment::Right) {
                firstPosX = (width / 2.0f - w / 2.0f) - (w + p) * (n - 1.0f);
            } else {
                firstPosX = -(w + p) / 2.0f * (n - 1.0f);
            }
        } else {
            float h = size.y;
            // The same arithmetic along y, where Right starts at the low end and Left finishes at
            // the high end. Three rows 100 high with padding 10 and two items start at -110 for
            // Right and at 0 for Left.
            float height = h * g + p * (g - 1.0f);
            mContainerTransSize.y = height;
            if (itemCount >= mGridCount || alignment == ChildAlignment::Right) {
                firstPosY = -(height / 2.0f - h / 2.0f);
            } else if (alignment == ChildAlignment::Left) {
                firstPosY = (height / 2.0f - h / 2.0f) - (h + p) * (n - 1.0f);
            } else {
                firstPosY = -(h + p) / 2.0f * (n - 1.0f);
            }
        }
    }
    // An endless list has no total size to show on a bar. Support is switched off here and is not
    // switched on again by a later positive count.
    if (itemCount < 0) {
        mSupportScrollBar = false;
    }
    if (mItemPosMgr) {
        if (mSupportScrollBar) {
            mItemPosMgr->SetItemMaxCount(itemCount, mGridCount);
        } else {
            mItemPosMgr->SetItemMaxCount(0, 0);
        }
    }
    // An empty list forgets which indexes it has reached, returns its items at once instead of
    // waiting for the next frame, and lets the content shrink.
    if (itemCount == 0) {
        mNeedCheckNextMaxItem = false;
        mNeedCheckNextMinItem = false;
        mCurReadyMaxItemIndex = 0;
        mCurReadyMinItemIndex = 0;
        RecycleAllItem();
        ClearAllTmpRecycledItem();
        UpdateContentSize();
        return;
    }
    // The highest index reached must not lie beyond the new end: after going from 20 items to 5 it
    // becomes 4.
    if (mCurReadyMaxItemIndex >= itemCount && itemCount > 0) {
        mCurReadyMaxItemIndex = itemCount - 1;
    }
    mLeftSnapUpdateExtraCount = 1;
    mNeedCheckNextMaxItem = true;
    mNeedCheckNextMinItem = true;
    // With no items shown there is nothing to keep in place, so the list is built by a jump even
    // when resetPos is false.
    if (resetPos || mItemList.empty()) {
        MovePanelToItemIndex(moveTo, 0.0f);
        return;
    }
    // The tail of the window no longer exists. With indexes 3 to 8 shown and a new count of 5, the
    // list jumps to index 4.
    if (itemCount > 0 && mItemList.back()->mItemIndex > itemCount - 1) {
        MovePanelToItemIndex(itemCount - 1, 0.0f);
        return;
    }
    // The shown items stay as they are, without a factory call. Items that the new count makes
    // possible are added by the next Update.
    UpdateContentSize();
    UpdateAllShownItemsPos();
}

float LoopListView2::GetContentPanelSize() const {
    // The total recorded by ItemPosMgr includes the gap after the last item, which must not be
    // scrollable space, so it is taken off.
    if (mSupportScrollBar && mItemPosMgr) {
        float total = mItemPosMgr->mTotalSize - mLastItemPadding;
        return total > 0.0f ? total : 0.0f;
    }
    int count = static_cast<int>(mItemList.size());
    if (count == 0) {
        return 0.0f;
    }
    if (count == 1) {
        return mItemList[0]->ItemSize();
    }
    // Without scroll bar support the content is just as long as the shown items, with no gap after
    // the last: sizes 30 and 40 with padding 5 give 75.
    float size = 0.0f;
    if (mGridCount >= 1) {
        // One item stands for its whole row, so the loop steps by mGridCount: with 3 in a row and
        // 7 shown it adds items 0, 3 and 6.
        for (int i = 0; i < count; i += mGridCount) {
            size += mItemList[static_cast<size_t>(i)]->ItemSizeWithPadding();
        }
        if (count % mGridCount != 0) {
            size -= mItemList.back()->mPadding;
        }
        return size;
    }
    for (int i = 0; i + 1 < count; ++i) {
        size += mItemList[static_cast<size_t>(i)]->ItemSizeWithPadding();
    }
    return size + mItemList.back()->ItemSize();
}

void LoopListView2::UpdateContentSize() {
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return;
    }
    // Runs several times in a pass, hence the comparison before the rect is written.
    float size = GetContentPanelSize();
    RectTransform::Axis axis =
        IsVertList() ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
    float current = IsVertList() ? container->rect().height : container->rect().width;
    if (current != size) {
        container->SetSizeWithCurrentAnchors(axis, size);
    }
}

// True once the list, its object or its content has gone. Code that continues after a user
// callback has to ask this before touching the items.
bool LoopListView2::Broken() const {
    return IsDestroyed() || !gameObject() || gameObject()->IsDestroyed() || !mContainerTrans;
}

float LoopListView2::MainOf(LoopListViewItem2* item) const {
    RectTransform* rect = item->CachedRectTransform();
    if (!rect) {
        return 0.0f; // Destroyed with the content by a callback; the list stops at its next check.
    }
    Vector2 p = rect->anchoredPosition();
    return IsVertList() ? p.y : p.x;
}

// `main` is the item's leading edge, because AdjustPivot put the pivot there. Depth is set to
// zero.
void LoopListView2::Place(LoopListViewItem2* item, float cross, float main) {
    RectTransform* rect = item->CachedRectTransform();
    if (!rect) {
        return;
    }
    rect->SetAnchoredPosition3D(IsVertList() ? Vector3(cross, main, 0.0f)
                                             : Vector3(main, cross, 0.0f));
}

// The double modulo keeps the column in range for negative indexes: with 3 columns, -1 gives (-1 +
// 3) % 3 = 2, the last column of the row before.
float LoopListView2::GetGridItemPosX(LoopListViewItem2* item, int index) const {
    int g = std::max(mGridCount, 1);
    int column = ((index % g) + g) % g;
    return firstPosX + (item->Width() + static_cast<float>(mGridPadding)) * column;
}

// In a horizontal list the grid runs along y, so the same remainder picks the row within a column.
float LoopListView2::GetGridItemPosY(LoopListViewItem2* item, int index) const {
    int g = std::max(mGridCount, 1);
    int row = ((index % g) + g) % g;
    return firstPosY + (item->Height() + static_cast<float>(mGridPadding)) * row;
}

// A single-lane item brings its own cross position; in a grid it follows from the index.
float LoopListView2::CrossOf(LoopListViewItem2* item, int index) const {
    if (mGridCount < 1) {
        return item->mStartPosOffset;
    }
    return IsVertList() ? GetGridItemPosX(item, index) : GetGridItemPosY(item, index);
}

namespace {
/// Row of an index in a grid, rounding down for negative indexes too.
int RowOf(int index, int g) {
    // Plain division rounds towards zero and would put -1 into row 0. With 3 in a row, -1 to -3
    // give row -1 and -4 gives -(6 / 3) = -2.
    return index >= 0 ? index / g : -((-index + g - 1) / g);
}

// True where the coordinate falls as the index rises: y points up and x points right, so lists
// running down or left go through negative positions.
bool Backwards(ListItemArrangeType type) {
    return type == ListItemArrangeType::TopToBottom || type == ListItemArrangeType::RightToLeft;
}
} // namespace

// Records an item's extent with its gap. The padding of the highest index measured so far is
// remembered, because GetContentPanelSize takes it off the total. Indexes outside the known count
// are ignored.
void LoopListView2::SetItemSize(int itemIndex, float size, float padding) {
    if (!mItemPosMgr || itemIndex < 0 || itemIndex >= mItemTotalCount) {
        return;
    }
    mItemPosMgr->SetItemSize(itemIndex, size + padding);
    if (itemIndex >= mLastItemIndex) {
        mLastItemIndex = itemIndex;
        mLastItemPadding = padding;
    }
}

float LoopListView2::GetItemPos(int itemIndex) {
    return mItemPosMgr ? mItemPosMgr->GetItemPos(itemIndex) : 0.0f;
}

float LoopListView2::ContainerAxis() const {
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return 0.0f;
    }
    Vector2 p = container->anchoredPosition();
    return IsVertList() ? p.y : p.x;
}

// Writes just the coordinate along the scroll direction and keeps the other.
void LoopListView2::SetContainerAxis(float value) {
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return;
    }
    Vector2 p = container->anchoredPosition();
    (IsVertList() ? p.y : p.x) = value;
    container->SetAnchoredPosition(p);
}

void LoopListView2::KillContainerTween() {
    Tweens::Kill(tweenId);
}

// Lays the shown items out one after another from the first one, whose position comes from
// ItemPosMgr or is 0. The container is then shifted the opposite way, so that nothing appears to
// move. A running container tween is stopped first, since it would write over that shift.
void LoopListView2::UpdateAllShownItemsPos() {
    KillContainerTween();
    int count = static_cast<int>(mItemList.size());
    if (count == 0) {
        return;
    }
    float dt = Time::deltaTime();
    RectTransform* container = mContainerTrans.TryGet();
    // The speed is taken from the movement since the last frame, because shifting the container
    // below disturbs the one kept by the ScrollRect. With a zero time step, as in a paused game,
    // the previous value stays.
    if (container && dt > 0.0f) {
        Vector3 now = container->anchoredPosition3D();
        Vector3 move = now - mLastFrameContainerPos;
        mAdjustedVec = Vector2(move.x, move.y) / dt;
    }
    bool backwards = Backwards(mArrangeType);
    float pos = 0.0f;
    // Without scroll bar support the first shown item is the start of the content, whatever its
    // index. ItemPosMgr gives distances from the start, which become negative in lists running
    // down or left.
    if (mSupportScrollBar && mItemPosMgr) {
        pos = mItemPosMgr->GetItemPos(mItemList[0]->mItemIndex);
        if (backwards) {
            pos = -pos;
        }
    }
    float oldFirst = MainOf(mItemList[0].Get());
    float sign = backwards ? -1.0f : 1.0f;
    if (mGridCount < 1) {
        for (int i = 0; i < count; ++i) {
            LoopListViewItem2* item = mItemList[static_cast<size_t>(i)].Get();
            Place(item, item->mStartPosOffset, pos);
            pos += sign * item->ItemSizeWithPadding();
        }
    } else {
        int row = RowOf(mItemList[0]->mItemIndex, mGridCount);
        float rowPos = pos;
        for (int i = 0; i < count; ++i) {
            LoopListViewItem2* item = mItemList[static_cast<size_t>(i)].Get();
            int itemRow = RowOf(item->mItemIndex, mGridCount);
            if (itemRow != row) {
                // The position moves on only where the row changes, by the size of the last item
                // of the row just finished. The first item cannot get here, as `row` starts with
                // its row, so i - 1 stays valid.
                rowPos += sign * mItemList[static_cast<size_t>(i - 1)]->ItemSizeWithPadding();
                row = itemRow;
            }
            Place(item, CrossOf(item, item->mItemIndex), rowPos);
        }
    }
    // If the first item went from -300 to 0, delta is 300 and the container moves by -300, which
    // leaves the item at the same place on screen. A `duration` of 0.01 or more turns this
    // compensation off.
    float delta = MainOf(mItemList[0].Get()) - oldFirst;
    if (duration < 0.01f && delta != 0.0f) {
        SetContainerAxis(ContainerAxis() - delta);
    }
    Vantor::ScrollRect* scroller = mScrollRect.TryGet();
    // The content was moved under a running drag, so the drag is begun again from the cached
    // pointer event and goes on from the new position. The measured speed is put back, and
    // mNeedAdjustVec lets the next Update apply it once more.
    if (mIsDraging && scroller && mPointerEventData) {
        scroller->OnBeginDrag(*mPointerEventData);
        scroller->Rebuild(CanvasUpdate::PostLayout);
        scroller->SetVelocity(mAdjustedVec);
        mNeedAdjustVec = true;
    }
}

// Lays the items out again when they no longer fit the content: an item sticks out at either end,
// or an item known to be at an end does not lie exactly on it. In a top-to-bottom list 300 long, a
// last bottom at -320 triggers it.
void LoopListView2::CheckIfNeedUpdataItemPos() {
    int count = static_cast<int>(mItemList.size());
    if (count == 0) {
        return;
    }
    float size = GetContentPanelSize();
    LoopListViewItem2* first = mItemList.front().Get();
    LoopListViewItem2* last = mItemList.back().Get();
    // These tell whether the outermost shown items are the lowest and highest index reached so
    // far. Such items must touch the content's ends, while others may lie anywhere inside.
    bool readyMin = first->mItemIndex == mCurReadyMinItemIndex;
    bool readyMax = last->mItemIndex == mCurReadyMaxItemIndex;
    bool need = false;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        need = first->TopY() > 0.0f || (readyMin && first->TopY() != 0.0f) ||
               -last->BottomY() > size || (readyMax && -last->BottomY() != size);
        break;
    case ListItemArrangeType::BottomToTop:
        need = first->BottomY() < 0.0f || (readyMin && first->BottomY() != 0.0f) ||
               last->TopY() > size || (readyMax && last->TopY() != size);
        break;
    case ListItemArrangeType::LeftToRight:
        need = first->LeftX() < 0.0f || (readyMin && first->LeftX() != 0.0f) ||
               last->RightX() > size || (readyMax && last->RightX() != size);
        break;
    case ListItemArrangeType::RightToLeft:
        need = first->RightX() > 0.0f || (readyMin && first->RightX() != 0.0f) ||
               -last->LeftX() > size || (readyMax && -last->LeftX() != size);
        break;
    }
    if (need) {
        UpdateAllShownItemsPos();
    }
}

// --- Recycling -------------------------------------------------------------------------------

Vector4 LoopListView2::EdgesInViewPort(LoopListViewItem2* item) {
    // Gives left, bottom, right and top as x, y, z and w in the viewport's local space; the
    // bottom-left and top-right corners are enough for that. mCorners is scratch memory shared
    // with other methods. A missing rect gives all zeros.
    RectTransform* rect = item->CachedRectTransform();
    RectTransform* view = mViewPortRectTransform.TryGet();
    if (!rect || !view) {
        return {};
    }
    rect->GetWorldCorners(mCorners);
    if (mCorners.size() < 4) {
        return {};
    }
    Vector3 low = view->InverseTransformPoint(mCorners[0]);
    Vector3 high = view->InverseTransformPoint(mCorners[2]);
    return {low.x, low.y, high.x, high.y};
}

// The corner number is clamped to 0 to 3. A zero vector also stands for a missing item or
// viewport, so a caller cannot tell the two apart by the result.
Vector3 LoopListView2::GetItemCornerPosInViewPort(LoopListViewItem2* item, ItemCornerEnum corner) {
    RectTransform* rect = item ? item->CachedRectTransform() : nullptr;
    RectTransform* view = mViewPortRectTransform.TryGet();
    if (!rect || !view) {
        return Vector3::zero;
    }
    rect->GetWorldCorners(mCorners);
    size_t at = static_cast<size_t>(std::clamp(static_cast<int>(corner), 0, 3));
    return mCorners.size() > at ? view->InverseTransformPoint(mCorners[at]) : Vector3::zero;
}

void LoopListView2::UpdateListView(float distanceForRecycle0, float distanceForRecycle1,
                                   float distanceForNew0, float distanceForNew1) {
    // Starts a new pass, against which freshly made items are recognised, and repeats single steps
    // until one changes nothing. Broken is checked before each step because the factory may have
    // destroyed the list in the previous one.
    ++mListUpdateCheckFrameCount;
    bool vertical = IsVertList();
    for (int steps = 1; !Broken(); ++steps) {
        bool changed = vertical ? UpdateForVertList(distanceForRecycle0, distanceForRecycle1,
                                                    distanceForNew0, distanceForNew1)
                                : UpdateForHorizontalList(distanceForRecycle0, distanceForRecycle1,
                                                          distanceForNew0, distanceForNew1);
        if (!changed) {
            return;
        }
        if (steps >= kMaxSteps) {
            if (vertical) {
                Log::Error(Format("UpdateListView Vertical while loop {} times! something is "
                                  "wrong!",
                                  steps),
                           this);
            }
            return;
        }
    }
}

// Both directions share one routine, which picks the edges to compare by mArrangeType.
bool LoopListView2::UpdateForVertList(float r0, float r1, float n0, float n1) {
    return UpdateForHorizontalList(r0, r1, n0, n1);
}

// Makes at most one change and returns true for it, so that the caller measures again before the
// next. Recycling is tried before adding, and the end before the start.
bool LoopListView2::UpdateForHorizontalList(float r0, float r1, float n0, float n1) {
    if (mItemTotalCount == 0) {
        if (!mItemList.empty()) {
            RecycleAllItem();
        }
        return false;
    }
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return false;
    }
    // With nothing shown the first item is chosen from the scroll position. In a top-to-bottom
    // list scrolled to y = 250, `pos` is -250 and ItemPosMgr is asked for distance 250; if the
    // item there starts at 240, it is placed at -240. Without scroll bar support index 0 is placed
    // at `pos`.
    if (mItemList.empty()) {
        Vector2 c = container->anchoredPosition();
        float pos = 0.0f;
        switch (mArrangeType) {
        case ListItemArrangeType::TopToBottom:
            pos = -std::max(c.y, 0.0f);
            break;
        case ListItemArrangeType::BottomToTop:
            pos = -std::min(c.y, 0.0f);
            break;
        case ListItemArrangeType::LeftToRight:
            pos = -std::min(c.x, 0.0f);
            break;
        case ListItemArrangeType::RightToLeft:
            pos = -std::max(c.x, 0.0f);
            break;
        }
        int index = 0;
        float itemPos = pos;
        if (mSupportScrollBar && mItemPosMgr) {
            float found = 0.0f;
            mItemPosMgr->GetItemIndexAndPosAtGivenPos(std::fabs(pos), index, found);
            itemPos = Backwards(mArrangeType) ? -found : found;
        }
        LoopListViewItem2* item = GetNewItemByIndex(index);
        if (!item) {
            return false;
        }
        if (mSupportScrollBar) {
            SetItemSize(index, item->ItemSize(), item->mPadding);
        }
        mItemList.emplace_back(item);
        Place(item, CrossOf(item, index), itemPos);
        UpdateContentSize();
        return true;
    }
    const Vector3* vp = mViewPortRectLocalCorners;
    float vpBottom = vp[0].y;
    float vpTop = vp[1].y;
    float vpLeft = vp[0].x;
    float vpRight = vp[2].x;
    LoopListViewItem2* first = mItemList.front().Get();
    LoopListViewItem2* last = mItemList.back().Get();
    Vector4 f = EdgesInViewPort(first);
    Vector4 l = EdgesInViewPort(last);
    // An item made in this pass is not recycled in it. Otherwise adding and recycling could undo
    // each other until the step limit.
    bool firstFresh = first->mItemCreatedCheckFrameCount == mListUpdateCheckFrameCount;
    bool lastFresh = last->mItemCreatedCheckFrameCount == mListUpdateCheckFrameCount;
    bool recycleFirst = false;
    bool recycleLast = false;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        // An item is dropped when its inner edge is further outside than the recycle distance:
        // with the viewport's top at 0 and a distance of 30, a first item whose bottom is at 35
        // goes, and one at 25 stays.
        recycleFirst = f.y - vpTop > r0;
        recycleLast = vpBottom - l.w > r1;
        break;
    case ListItemArrangeType::BottomToTop:
        recycleFirst = vpBottom - f.w > r0;
        recycleLast = l.y - vpTop > r1;
        break;
    case ListItemArrangeType::LeftToRight:
        recycleFirst = vpLeft - f.z > r0;
        recycleLast = l.x - vpRight > r1;
        break;
    case ListItemArrangeType::RightToLeft:
        recycleFirst = f.x - vpRight > r0;
        recycleLast = vpLeft - l.z > r1;
        break;
    }
    // Nothing is recycled during a drag, so the window can only grow until the pointer is
    // released.
    if (!mIsDraging && !firstFresh && recycleFirst) {
        mItemList.erase(mItemList.begin());
        RecycleItemTmp(first);
        // Without scroll bar support the content is as long as the shown items, so losing one
        // changes its size and may call for a new layout. With support the recorded total is
        // unaffected.
        if (!mSupportScrollBar) {
            UpdateContentSize();
            CheckIfNeedUpdataItemPos();
        }
        return true;
    }
    if (!mIsDraging && !lastFresh && recycleLast) {
        mItemList.pop_back();
        RecycleItemTmp(last);
        if (!mSupportScrollBar) {
            UpdateContentSize();
            CheckIfNeedUpdataItemPos();
        }
        return true;
    }
    int shown = static_cast<int>(mItemList.size());
    LoopListViewItem2* endRef = last;
    LoopListViewItem2* startRef = first;
    // In a grid the distance is measured on the item one row's worth from the edge. With 3 in a
    // row and 8 shown, position 5 decides at the end, so the unfinished last row is filled up;
    // with 9 shown, position 6 decides whether a new row starts.
    if (mGridCount >= 1) {
        endRef = mItemList[static_cast<size_t>(std::clamp(shown - mGridCount, 0, shown - 1))].Get();
        startRef = mItemList[static_cast<size_t>(std::clamp(mGridCount - 1, 0, shown - 1))].Get();
    }
    Vector4 e = EdgesInViewPort(endRef);
    Vector4 s = EdgesInViewPort(startRef);
    bool addEnd = false;
    bool addStart = false;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        // An item is added while the reference item ends less than the new distance past the
        // viewport: with the viewport's bottom at -400 and a distance of 20, a last bottom at -410
        // adds one and -430 does not.
        addEnd = vpBottom - e.y < n1;
        addStart = s.w - vpTop < n0;
        break;
    case ListItemArrangeType::BottomToTop:
        addEnd = e.w - vpTop < n1;
        addStart = vpBottom - s.y < n0;
        break;
    case ListItemArrangeType::LeftToRight:
        addEnd = e.z - vpRight < n1;
        addStart = vpLeft - s.x < n0;
        break;
    case ListItemArrangeType::RightToLeft:
        addEnd = vpLeft - e.x < n1;
        addStart = s.z - vpRight < n0;
        break;
    }
    // When the end has no further item, the start still gets its turn in the same step.
    if (addEnd && AddAtEnd()) {
        return true;
    }
    if (addStart) {
        return AddAtStart();
    }
    return false;
}

bool LoopListView2::AddAtEnd() {
    // The neighbour is held by a Ref because its size and position are read after the factory has
    // run.
    Ref<LoopListViewItem2> last = mItemList.back();
    if (last->mItemIndex > mCurReadyMaxItemIndex) {
        mCurReadyMaxItemIndex = last->mItemIndex;
        mNeedCheckNextMaxItem = true;
    }
    int next = last->mItemIndex + 1;
    // Once the factory has given nothing for the next index, it is not asked again on every frame.
    // The flag is raised again when the window passes the known highest index or the count is set.
    if (next > mCurReadyMaxItemIndex && !mNeedCheckNextMaxItem) {
        return false;
    }
    LoopListViewItem2* item = GetNewItemByIndex(next);
    if (!item) {
        mNeedCheckNextMaxItem = false;
        if (mArrangeType != ListItemArrangeType::BottomToTop) {
            mCurReadyMaxItemIndex = last->mItemIndex;
        }
        CheckIfNeedUpdataItemPos();
        return false;
    }
    if (mSupportScrollBar) {
        SetItemSize(next, item->ItemSize(), item->mPadding);
    }
    mItemList.emplace_back(item);
    // The new item starts where the last one ends, gap included: after an item at -200 with size
    // 50 and padding 5 comes -255 in a list running down.
    float step = last->ItemSize() + last->mPadding;
    float main = MainOf(last.Get()) + (Backwards(mArrangeType) ? -step : step);
    // An item in the same grid row shares the position of its neighbour and differs just in the
    // cross coordinate.
    if (mGridCount >= 1 && RowOf(next, mGridCount) == RowOf(last->mItemIndex, mGridCount)) {
        main = MainOf(last.Get());
    }
    Place(item, CrossOf(item, next), main);
    // The size has to be current before the check, which compares the last item's far edge with
    // it.
    UpdateContentSize();
    CheckIfNeedUpdataItemPos();
    if (next > mCurReadyMaxItemIndex) {
        mCurReadyMaxItemIndex = next;
    }
    return true;
}

// Mirror of AddAtEnd for the index before the first. Its distance is measured by the new item's
// own size, since that item must end where the old first one begins.
bool LoopListView2::AddAtStart() {
    Ref<LoopListViewItem2> first = mItemList.front();
    if (first->mItemIndex < mCurReadyMinItemIndex) {
        mCurReadyMinItemIndex = first->mItemIndex;
        mNeedCheckNextMinItem = true;
    }
    int prev = first->mItemIndex - 1;
    if (prev < mCurReadyMinItemIndex && !mNeedCheckNextMinItem) {
        return false;
    }
    LoopListViewItem2* item = GetNewItemByIndex(prev);
    if (!item) {
        mNeedCheckNextMinItem = false;
        if (mArrangeType != ListItemArrangeType::BottomToTop) {
            mCurReadyMinItemIndex = first->mItemIndex;
        }
        return false;
    }
    if (mSupportScrollBar) {
        SetItemSize(prev, item->ItemSize(), item->mPadding);
    }
    mItemList.insert(mItemList.begin(), Ref<LoopListViewItem2>(item));
    float step = item->ItemSize() + item->mPadding;
    // In a list running down, a new item of 50 with padding 5 before one at 0 goes to 55, outside
    // the content. The check below then lays the items out again and moves the container to match,
    // so the shown items stay in place.
    float main = MainOf(first.Get()) + (Backwards(mArrangeType) ? step : -step);
    if (mGridCount >= 1 && RowOf(prev, mGridCount) == RowOf(first->mItemIndex, mGridCount)) {
        main = MainOf(first.Get());
    }
    Place(item, CrossOf(item, prev), main);
    UpdateContentSize();
    CheckIfNeedUpdataItemPos();
    if (prev < mCurReadyMinItemIndex) {
        mCurReadyMinItemIndex = prev;
    }
    return true;
}

// --- Jumps and refreshes ---------------------------------------------------------------------

void LoopListView2::MovePanelToItemIndex(int itemIndex, float offset) {
    // Rebuilds the window around one index. Inertia and snapping are stopped first, as both would
    // carry the list away from the target. Every element is reborn, so the items are fetched
    // afresh and may animate.
    if (Broken()) {
        return;
    }
    ResetAllElems(true);
    if (Vantor::ScrollRect* scroller = mScrollRect.TryGet()) {
        scroller->StopMovement();
    }
    mCurSnapData.Clear();
    // A negative index is meaningful only in an endless list. With a known count the jump ends
    // here, leaving the shown items in place.
    if (itemIndex < 0 && mItemTotalCount >= 0) {
        return;
    }
    if (mItemTotalCount == 0) {
        return;
    }
    // An index beyond the end goes to the last item: 12 in a list of 10 becomes 9.
    if (mItemTotalCount > 0 && itemIndex > mItemTotalCount - 1) {
        itemIndex = mItemTotalCount - 1;
    }
    float view = ViewPortSize();
    offset = std::clamp(offset, 0.0f, std::max(view, 0.0f));
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return;
    }
    // The item is placed against the current scroll position instead of moving the container: with
    // an offset of 0 and a top-to-bottom container at y = 300, it goes to -300 and so appears at
    // the viewport's top.
    Vector2 c = container->anchoredPosition();
    float pos = 0.0f;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        pos = offset - std::max(c.y, 0.0f);
        break;
    case ListItemArrangeType::BottomToTop:
        pos = -std::min(c.y, 0.0f) - offset;
        break;
    case ListItemArrangeType::LeftToRight:
        pos = offset - std::min(c.x, 0.0f);
        break;
    case ListItemArrangeType::RightToLeft:
        pos = -std::max(c.x, 0.0f) - offset;
        break;
    }
    // All items go back before the target is fetched, so that it can be served by one of them.
    // They are still shown in the temporary lists, which every path below has to clear.
    RecycleAllItem();
    LoopListViewItem2* item = GetNewItemByIndex(itemIndex);
    if (!item) {
        ClearAllTmpRecycledItem();
        return;
    }
    Place(item, item->mStartPosOffset, pos);
    if (mGridCount >= 1) {
        Place(item, CrossOf(item, itemIndex), pos);
    }
    if (mSupportScrollBar) {
        SetItemSize(itemIndex, item->ItemSize(), item->mPadding);
    }
    mItemList.emplace_back(item);
    UpdateContentSize();
    // A whole extra viewport is filled on both sides, so that AdjustPanelPos has enough items to
    // close a gap at the end. For a viewport of 400 the distances are 400 for new and 500 for
    // recycle, which keeps recycle the larger.
    UpdateListView(view + 100.0f, view + 100.0f, view, view);
    if (duration < 0.01f) {
        AdjustPanelPos();
    }
    ClearAllTmpRecycledItem();
}

// Removes empty space that a jump may leave. Content that fits the viewport, or whose first item
// begins inside it, is pinned to the start; otherwise a gap behind the last item is closed.
void LoopListView2::AdjustPanelPos() {
    if (mItemList.empty()) {
        return;
    }
    // The edges are measured after a fresh layout, since positions and content size could
    // otherwise disagree.
    UpdateAllShownItemsPos();
    float size = GetContentPanelSize();
    float view = ViewPortSize();
    const Vector3* vp = mViewPortRectLocalCorners;
    LoopListViewItem2* first = mItemList.front().Get();
    LoopListViewItem2* last = mItemList.back().Get();
    Vector4 f = EdgesInViewPort(first);
    Vector4 l = EdgesInViewPort(last);
    bool firstInside = false;
    float d = 0.0f;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        firstInside = f.w < vp[1].y;
        // The width of the gap behind the last item: with the viewport's bottom at -400 and the
        // last item ending at -350 it is 50. Zero or less means the viewport is filled.
        d = l.y - vp[0].y;
        break;
    case ListItemArrangeType::BottomToTop:
        firstInside = f.y > vp[0].y;
        d = vp[1].y - l.w;
        break;
    case ListItemArrangeType::LeftToRight:
        firstInside = f.x > vp[0].x;
        d = vp[2].x - l.z;
        break;
    case ListItemArrangeType::RightToLeft:
        firstInside = f.z < vp[2].x;
        d = l.x - vp[0].x;
        break;
    }
    if (size <= view || firstInside) {
        SetContainerAxis(0.0f);
        Place(first, CrossOf(first, first->mItemIndex), 0.0f);
        UpdateAllShownItemsPos();
        return;
    }
    if (d > 0.0f) {
        float main = MainOf(first);
        switch (mArrangeType) {
        case ListItemArrangeType::TopToBottom:
            main -= d;
            break;
        case ListItemArrangeType::BottomToTop:
            main += d;
            break;
        case ListItemArrangeType::LeftToRight:
            main += d;
            break;
        case ListItemArrangeType::RightToLeft:
            main -= d;
            break;
        }
        // Moving just the first item is enough. UpdateAllShownItemsPos lines the rest up behind it
        // and turns the shift into a movement of the container.
        Place(first, CrossOf(first, first->mItemIndex), main);
        UpdateAllShownItemsPos();
    }
}

void LoopListView2::RefreshItemByItemIndex(int itemIndex) {
    int count = static_cast<int>(mItemList.size());
    if (count == 0) {
        return;
    }
    int firstIndex = mItemList.front()->mItemIndex;
    // Shown indexes are consecutive, so the difference is the position in mItemList.
    int at = itemIndex - firstIndex;
    if (at < 0 || at >= count) {
        return;
    }
    Ref<LoopListViewItem2> old = mItemList[static_cast<size_t>(at)];
    if (!old->CachedRectTransform()) {
        return;
    }
    Vector3 pos = old->CachedRectTransform()->anchoredPosition3D();
    // The old item goes back before the new one is fetched, so that the same object can return
    // without blinking. The Ref `old` keeps it alive meanwhile.
    RecycleItemTmp(old.Get());
    mItemList.erase(mItemList.begin() + at);
    // Marks the index for a new fetch but keeps its born state, so a refreshed item does not
    // animate again.
    GetElemByIndex(itemIndex).Reset(false);
    LoopListViewItem2* item = GetNewItemByIndex(itemIndex);
    if (!item) {
        // The factory gave nothing, which leaves a hole in the consecutive indexes. The remaining
        // window is therefore fetched again from its first index.
        if (!mItemList.empty()) {
            RefreshAllShownItemWithFirstIndex(firstIndex);
        }
        return;
    }
    // The factory may have re-entered the list and shortened it, so the insertion point is limited
    // to the present size.
    at = std::min(at, static_cast<int>(mItemList.size()));
    mItemList.insert(mItemList.begin() + at, Ref<LoopListViewItem2>(item));
    float main = IsVertList() ? pos.y : pos.x;
    Place(item, CrossOf(item, itemIndex), main);
    OnItemSizeChanged(itemIndex);
    ClearAllTmpRecycledItem();
}

// To be called after the content of a shown item has changed its extent; items after it are moved
// along. An index that is not shown is ignored, and its size is recorded when it is next fetched.
void LoopListView2::OnItemSizeChanged(int itemIndex) {
    LoopListViewItem2* item = GetShownItemByItemIndex(itemIndex);
    if (!item) {
        return;
    }
    if (mSupportScrollBar) {
        SetItemSize(itemIndex, item->ItemSize(), item->mPadding);
    }
    UpdateContentSize();
    UpdateAllShownItemsPos();
}

void LoopListView2::RefreshAllShownItem() {
    if (mItemList.empty()) {
        return;
    }
    // The elements are reset without rebirth: the factory fills the items again, but indexes
    // already shown do not animate.
    ResetAllElems(false);
    RefreshAllShownItemWithFirstIndex(mItemList.front()->mItemIndex);
}

void LoopListView2::RefreshAllShownItemWithFirstIndex(int firstItemIndex) {
    // Fetches as many items as were shown, starting at the given index, and keeps the position of
    // the first. It does not reset the elements, so an index with its own item may come back
    // without a factory call. The number shrinks when an index gives no item.
    int count = static_cast<int>(mItemList.size());
    if (count == 0) {
        return;
    }
    if (!mItemList.front()->CachedRectTransform()) {
        return;
    }
    Vector3 pos = mItemList.front()->CachedRectTransform()->anchoredPosition3D();
    RecycleAllItem();
    for (int k = 0; k < count; ++k) {
        int index = firstItemIndex + k;
        LoopListViewItem2* item = GetNewItemByIndex(index);
        if (!item) {
            break;
        }
        // All items are put at the first one's position for now; UpdateAllShownItemsPos spreads
        // them out once the list is complete.
        Place(item, CrossOf(item, index), IsVertList() ? pos.y : pos.x);
        if (mSupportScrollBar) {
            SetItemSize(index, item->ItemSize(), item->mPadding);
        }
        mItemList.emplace_back(item);
    }
    UpdateContentSize();
    UpdateAllShownItemsPos();
    ClearAllTmpRecycledItem();
}

// Places a single item at the given position and leaves it to UpdateListView to fill the viewport
// around it. This suits cases where the old number of items no longer holds, such as a template of
// another size.
void LoopListView2::RefreshAllShownItemWithFirstIndexAndPos(int firstItemIndex, Vector3 pos) {
    RecycleAllItem();
    LoopListViewItem2* item = GetNewItemByIndex(firstItemIndex);
    if (!item) {
        return;
    }
    Place(item, CrossOf(item, firstItemIndex), IsVertList() ? pos.y : pos.x);
    if (mSupportScrollBar) {
        SetItemSize(firstItemIndex, item->ItemSize(), item->mPadding);
    }
    mItemList.emplace_back(item);
    UpdateContentSize();
    UpdateAllShownItemsPos();
    UpdateListView(mDistanceForRecycle0, mDistanceForRecycle1, mDistanceForNew0, mDistanceForNew1);
    ClearAllTmpRecycledItem();
}

// --- Queries ---------------------------------------------------------------------------------

LoopListViewItem2* LoopListView2::GetShownItemByItemIndex(int itemIndex) const {
    if (mItemList.empty()) {
        return nullptr;
    }
    int first = mItemList.front()->mItemIndex;
    int last = mItemList.back()->mItemIndex;
    if (itemIndex < first || itemIndex > last) {
        return nullptr;
    }
    // Valid because mItemList has no gaps; inserting or removing in the middle must keep the
    // indexes consecutive.
    return mItemList[static_cast<size_t>(itemIndex - first)].Get();
}

// Here the index is a position in the shown window, not a list index.
LoopListViewItem2* LoopListView2::GetShownItemByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(mItemList.size())) {
        return nullptr;
    }
    return mItemList[static_cast<size_t>(index)].Get();
}

// Throws IndexError for a position outside the window, where GetShownItemByIndex returns null.
// GetItem relies on that, as it uses the result directly.
LoopListViewItem2* LoopListView2::GetShownItemByIndexWithoutCheck(int index) const {
    if (index < 0 || index >= static_cast<int>(mItemList.size())) {
        throw IndexError(Format("shown item {} of {}", index, mItemList.size()));
    }
    return mItemList[static_cast<size_t>(index)].Get();
}

int LoopListView2::GetIndexInShownItemList(LoopListViewItem2* item) const {
    if (!item) {
        return -1;
    }
    for (size_t i = 0; i < mItemList.size(); ++i) {
        if (mItemList[i].Get() == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LoopListView2::DoActionForEachShownItem(Callback<void(LoopListViewItem2*, Ref<Object>)> action,
                                             Ref<Object> param) {
    if (!action) {
        return;
    }
    // The size is read again on each turn and the item is held by a Ref, because the action may
    // change the list.
    for (size_t i = 0; i < mItemList.size(); ++i) {
        Ref<LoopListViewItem2> item = mItemList[i];
        action(item.Get(), param);
    }
}

std::vector<LoopListViewItem2*> LoopListView2::GetAllItem() const {
    std::vector<LoopListViewItem2*> items;
    items.reserve(mItemList.size());
    for (const Ref<LoopListViewItem2>& item : mItemList) {
        items.push_back(item.Get());
    }
    return items;
}

GameObject* LoopListView2::GetItem(int index) const {
    return GetShownItemByIndexWithoutCheck(index)->gameObject();
}

const ItemPrefabConfData*
LoopListView2::GetItemPrefabConfData(const std::string& prefabName) const {
    // The result points into mItemPrefabDataList, so it must not be kept across a change of that
    // list, such as a call to Trim.
    for (const ItemPrefabConfData& data : mItemPrefabDataList) {
        if (data.mItemPrefab && data.mItemPrefab->name == prefabName) {
            return &data;
        }
    }
    return nullptr;
}

const ItemPrefabConfData* LoopListView2::GetFirstItemPrefab() const {
    for (const ItemPrefabConfData& data : mItemPrefabDataList) {
        if (data.mItemPrefab) {
            return &data;
        }
    }
    return nullptr;
}

// --- Snapping --------------------------------------------------------------------------------

float LoopListView2::ViewPortSnapPoint(bool biased) const {
    // The point where items come to rest, measured from the viewport's starting edge. A viewport
    // 400 high with pivot 0.5 gives -200 in a list running down. With mSnapOffset 0.1 and a snap
    // direction of 1 the biased value is -220, which changes which item counts as nearest.
    // Horizontal lists take no bias.
    float bias = biased ? 1.0f + mSnapDir * mSnapOffset : 1.0f;
    float h = ViewPortHeight();
    float w = ViewPortWidth();
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        return -(1.0f - mViewPortSnapPivot.y) * h * bias;
    case ListItemArrangeType::BottomToTop:
        return mViewPortSnapPivot.y * h * bias;
    case ListItemArrangeType::LeftToRight:
        return mViewPortSnapPivot.x * w;
    case ListItemArrangeType::RightToLeft:
        return -(1.0f - mViewPortSnapPivot.x) * w;
    }
    return 0.0f;
}

float LoopListView2::ItemSnapPoint(float edge, float size) const {
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        return edge - size * (1.0f - mItemSnapPivot.y);
    case ListItemArrangeType::BottomToTop:
        return edge + size * mItemSnapPivot.y;
    case ListItemArrangeType::LeftToRight:
        return edge + size * mItemSnapPivot.x;
    case ListItemArrangeType::RightToLeft:
        return edge - size * (1.0f - mItemSnapPivot.x);
    }
    return edge;
}

float LoopListView2::LeadingEdge(LoopListViewItem2* item) {
    // Measured from the viewport's own pivot corner, as the snap points are.
    RectTransform* view = mViewPortRectTransform.TryGet();
    // The result is 0 when the item touches the starting edge, whatever the pivot of the viewport
    // is.
    Vector4 e = EdgesInViewPort(item);
    Rect r = view ? view->rect() : Rect();
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        return e.w - r.yMax();
    case ListItemArrangeType::BottomToTop:
        return e.y - r.yMin();
    case ListItemArrangeType::LeftToRight:
        return e.x - r.xMin();
    case ListItemArrangeType::RightToLeft:
        return e.z - r.xMax();
    }
    return 0.0f;
}

// Gives the container positions at which the content still covers the viewport: content of 1000 in
// a viewport of 400 allows 0 to 600 running down and -600 to 0 running up. When the content is
// shorter, `high` falls below `low`, so callers must not take the order for granted. The corners
// include the margin passed to UpdateViewPortCorners.
void LoopListView2::ScrollRange(float& low, float& high) const {
    RectTransform* container = mContainerTrans.TryGet();
    Rect content = container ? container->rect() : Rect();
    float vh = mViewPortRectLocalCorners[1].y - mViewPortRectLocalCorners[0].y;
    float vw = mViewPortRectLocalCorners[2].x - mViewPortRectLocalCorners[0].x;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        low = 0.0f;
        high = content.height - vh;
        break;
    case ListItemArrangeType::BottomToTop:
        low = vh - content.height;
        high = 0.0f;
        break;
    case ListItemArrangeType::LeftToRight:
        low = vw - content.width;
        high = 0.0f;
        break;
    case ListItemArrangeType::RightToLeft:
        low = 0.0f;
        high = content.width - vw;
        break;
    }
}

// The force flag keeps UpdateCurSnapData from trading this target for the nearest item while
// moving. The target has to be shown when the snap starts; otherwise the request is dropped.
void LoopListView2::SetSnapTargetItemIndex(int itemIndex) {
    mCurSnapData.mSnapTargetIndex = itemIndex;
    mCurSnapData.mSnapStatus = SnapStatus::TargetHasSet;
    mCurSnapData.mIsForceSnapTo = true;
}

void LoopListView2::UpdateAllShownItemSnapData() {
    if (!mItemSnapEnable || mItemList.empty()) {
        return;
    }
    // Each distance is what the container has to move by to bring the item to the snap point. Just
    // the first edge is measured; the others follow from sizes and gaps.
    float center = ViewPortSnapPoint(false);
    float edge = LeadingEdge(mItemList.front().Get());
    bool backwards = Backwards(mArrangeType);
    for (size_t i = 0; i < mItemList.size(); ++i) {
        LoopListViewItem2* item = mItemList[i].Get();
        float size = item->ItemSize();
        item->mDistanceWithViewPortSnapCenter = center - ItemSnapPoint(edge, size);
        edge += backwards ? -item->ItemSizeWithPadding() : item->ItemSizeWithPadding();
    }
}

bool LoopListView2::CanSnap() {
    Vantor::ScrollRect* scroller = mScrollRect.TryGet();
    // Snapping waits while the pointer or the scroll bar holds the list, and it is pointless when
    // the content fits the viewport.
    if (mIsDraging || !scroller) {
        return false;
    }
    Scrollbar* bar = IsVertList() ? scroller->verticalScrollbar() : scroller->horizontalScrollbar();
    if (bar) {
        if (auto* listener = bar->gameObject()->GetComponent<ClickEventListener>();
            listener && listener->IsPressd()) {
            return false;
        }
    }
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return false;
    }
    float contentSize = IsVertList() ? container->rect().height : container->rect().width;
    if (contentSize <= ViewPortSize()) {
        return false;
    }
    Vector2 v = scroller->velocity();
    float speed = std::fabs(IsVertList() ? v.y : v.x);
    // In Multiple mode a fast list keeps coasting past several items until it slows below the
    // threshold. In the other mode it is caught at any speed.
    if (speed > mSnapVecThreshold && mSnapStepEnum == SnapStepType::Multiple) {
        return false;
    }
    // Near rest, snapping may start anywhere. A faster list must be within 3 units of its scroll
    // range, so that content pulled past an end comes back first.
    if (speed < 2.0f) {
        return true;
    }
    float low = 0.0f;
    float high = 0.0f;
    ScrollRange(low, high);
    float at = ContainerAxis();
    return at >= low - 3.0f && at <= high + 3.0f;
}

void LoopListView2::UpdateCurSnapData() {
    if (mItemList.empty()) {
        mCurSnapData.Clear();
        return;
    }
    SnapData& snap = mCurSnapData;
    // A finished snap holds until another item becomes the nearest; then the states below run
    // through in this same call.
    if (snap.mSnapStatus == SnapStatus::SnapMoveFinish) {
        if (snap.mSnapTargetIndex == mCurSnapNearestItemIndex) {
            return;
        }
        snap.mSnapStatus = SnapStatus::NoTargetSet;
    }
    // A move towards the old nearest item is given up for a new one, unless the target was set by
    // SetSnapTargetItemIndex.
    if (snap.mSnapStatus == SnapStatus::SnapMoving) {
        if (snap.mSnapTargetIndex == mCurSnapNearestItemIndex || snap.mIsForceSnapTo) {
            return;
        }
        snap.mSnapStatus = SnapStatus::NoTargetSet;
    }
    if (snap.mSnapStatus == SnapStatus::NoTargetSet) {
        if (!GetShownItemByItemIndex(mCurSnapNearestItemIndex)) {
            return;
        }
        snap.mSnapTargetIndex = mCurSnapNearestItemIndex;
        snap.mSnapStatus = SnapStatus::TargetHasSet;
        snap.mIsForceSnapTo = false;
    }
    if (snap.mSnapStatus == SnapStatus::TargetHasSet) {
        LoopListViewItem2* target = GetShownItemByItemIndex(snap.mSnapTargetIndex);
        if (!target) {
            snap.Clear();
            return;
        }
        // The distances are refreshed at the moment the move starts, because the progress in
        // mCurSnapVal counts from 0 at the present container position up to this target value.
        UpdateAllShownItemSnapData();
        snap.mTargetSnapVal = target->mDistanceWithViewPortSnapCenter;
        snap.mCurSnapVal = 0.0f;
        snap.mSnapStatus = SnapStatus::SnapMoving;
    }
}

// Works in two parts: finding the item nearest to the snap point and reporting a change, then
// moving the container towards the current target. `immediate` finishes the move in this call
// instead of easing.
void LoopListView2::UpdateSnapMove(bool immediate) {
    RectTransform* container = mContainerTrans.TryGet();
    Vantor::ScrollRect* scroller = mScrollRect.TryGet();
    if (!mItemSnapEnable || mItemList.empty() || !container || !scroller) {
        return;
    }
    Vector3 pos = container->anchoredPosition3D();
    bool still = IsVertList() ? pos.y == mLastSnapCheckPos.y : pos.x == mLastSnapCheckPos.x;
    bool search = true;
    // A container at rest needs no new search, apart from the extra ones requested after drags,
    // resets and count changes.
    if (still) {
        if (mLeftSnapUpdateExtraCount - 1 < 0) {
            search = false;
        } else {
            --mLeftSnapUpdateExtraCount;
        }
    }
    if (search) {
        mLastSnapCheckPos = pos;
        // The direction is kept when the speed is 0, so the bias does not change as the list comes
        // to rest.
        if (IsVertList() && scroller->velocity().y != 0.0f) {
            mSnapDir = scroller->velocity().y > 0.0f ? 1.0f : -1.0f;
        }
        float center = ViewPortSnapPoint(true);
        float edge = LeadingEdge(mItemList.front().Get());
        bool backwards = Backwards(mArrangeType);
        int nearest = -1;
        float best = 0.0f;
        for (size_t i = 0; i < mItemList.size(); ++i) {
            LoopListViewItem2* item = mItemList[i].Get();
            float distance = std::fabs(center - ItemSnapPoint(edge, item->ItemSize()));
            // Along the list the distance first falls and then rises, so the search can end at the
            // first item that is no closer. Distances of 120, 40 and 60 stop at the third item and
            // pick the second.
            if (nearest >= 0 && distance >= best) {
                break;
            }
            nearest = static_cast<int>(i);
            best = distance;
            edge += backwards ? -item->ItemSizeWithPadding() : item->ItemSizeWithPadding();
        }
        int index = nearest >= 0 ? mItemList[static_cast<size_t>(nearest)]->mItemIndex : -1;
        if (index != mCurSnapNearestItemIndex) {
            mCurSnapNearestItemIndex = index;
            if (nearest >= 0 && !mOnSnapNearestChanged.Empty()) {
                // Held by a Ref, as the callback may recycle or destroy the item.
                Ref<LoopListViewItem2> item = mItemList[static_cast<size_t>(nearest)];
                mOnSnapNearestChanged(this, item.Get());
            }
        }
    }
    if (!CanSnap()) {
        // Dropping the state here means that a target, even a forced one, does not survive a drag
        // or too fast a scroll.
        mCurSnapData.Clear();
        return;
    }
    Vector2 v = scroller->velocity();
    float speed = IsVertList() ? v.y : v.x;
    UpdateCurSnapData();
    if (mCurSnapData.mSnapStatus != SnapStatus::SnapMoving) {
        return;
    }
    // Inertia is stopped, or it would add to the movement made below.
    if (speed != 0.0f) {
        scroller->StopMovement();
    }
    // The eased value is progress, not a position, so the container moves by its change: from 10
    // to 16 means 6 units.
    float old = mCurSnapData.mCurSnapVal;
    float dt = Time::deltaTime();
    mCurSnapData.mCurSnapVal = Mathf::SmoothDamp(old, mCurSnapData.mTargetSnapVal, mSmoothDumpVel,
                                                 mSmoothDumpRate, 1e30f, dt);
    float moved = mCurSnapData.mCurSnapVal - old;
    if (immediate ||
        std::fabs(mCurSnapData.mTargetSnapVal - mCurSnapData.mCurSnapVal) < mSnapFinishThreshold) {
        // The last step takes the whole remainder, so the item lands exactly on its point instead
        // of within the threshold. The callback runs before this step reaches the container.
        moved = mCurSnapData.mTargetSnapVal - old;
        mCurSnapData.mSnapStatus = SnapStatus::SnapMoveFinish;
        if (LoopListViewItem2* item = GetShownItemByItemIndex(mCurSnapNearestItemIndex);
            item && !mOnSnapItemFinished.Empty()) {
            Ref<LoopListViewItem2> keep(item);
            mOnSnapItemFinished(this, item);
        }
    }
    float low = 0.0f;
    float high = 0.0f;
    ScrollRange(low, high);
    // The minimum and maximum put the bounds in order for the case where the range is inverted,
    // since std::clamp requires low not to exceed high.
    float at = std::clamp(ContainerAxis() + moved, std::min(low, high), std::max(low, high));
    SetContainerAxis(at);
}

// --- Selection, templates, pages and thresholds ----------------------------------------------

void LoopListView2::SetSelect(int index) {
    // A negative index clears the selection and tells every shown item. Otherwise just the old and
    // the new item are told, if shown; items that come in later learn their state in
    // GetNewItemByIndex.
    if (index < 0) {
        mCurSelectIndex = -1;
        mPreSelectIndex = -1;
        for (size_t i = 0; i < mItemList.size(); ++i) {
            Ref<LoopListViewItem2> item = mItemList[i];
            item->SetSelect(false);
        }
        return;
    }
    if (index == mCurSelectIndex) {
        return;
    }
    mPreSelectIndex = mCurSelectIndex;
    mCurSelectIndex = index;
    if (LoopListViewItem2* old = GetShownItemByItemIndex(mPreSelectIndex)) {
        old->SetSelect(false);
    }
    if (LoopListViewItem2* now = GetShownItemByItemIndex(mCurSelectIndex)) {
        now->SetSelect(true);
    }
}

bool LoopListView2::Trim() {
    // Drops entries whose template is gone and tells whether there were any. Going from the back
    // keeps the positions still to be visited unchanged by an erase.
    bool removed = false;
    for (size_t i = mItemPrefabDataList.size(); i-- > 0;) {
        if (!mItemPrefabDataList[i].mItemPrefab) {
            mItemPrefabDataList.erase(mItemPrefabDataList.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    return removed;
}

void LoopListView2::RefreshListItem(int itemCount, bool resetPos) {
    if (itemCount < 0) {
        return;
    }
    ResetAllShownItemAnim();
    // SetListItemCount ignores an unchanged count, so the refresh is done here, by a jump to the
    // start or in place.
    if (itemCount != 0 && itemCount == mItemTotalCount) {
        if (resetPos) {
            MovePanelToItemIndex(0, 0.0f);
        } else {
            RefreshAllShownItem();
        }
        return;
    }
    // Lets the padding of the last item be learnt again from the new items, as the highest
    // measured index may no longer exist.
    mLastItemIndex = 0;
    SetListItemCount(itemCount, resetPos, false, 0);
}

void LoopListView2::OnItemPrefabChanged(const std::string& prefabName) {
    const ItemPrefabConfData* data = GetItemPrefabConfData(prefabName);
    ItemPool* found = FindPool(prefabName);
    if (!data || !found) {
        return;
    }
    // The pool is held by a Ref, since the callbacks run below may drop it from the dictionary.
    Ref<ItemPool> pool(found);
    int firstIndex = 0;
    Vector3 firstPos;
    // Index and position of the first item are noted before recycling, so that the rebuilt window
    // appears where the old one was. An empty list starts at index 0 and position zero.
    if (!mItemList.empty()) {
        firstIndex = mItemList.front()->mItemIndex;
        if (RectTransform* rect = mItemList.front()->CachedRectTransform()) {
            firstPos = rect->anchoredPosition3D();
        }
    }
    // The order matters: shown items go to the temporary lists, then into the pool proper, and
    // only then are they destroyed. After that the pool starts again with the entry's current
    // template, padding and offset.
    RecycleAllItem();
    ResetAllElems(true);
    ClearAllTmpRecycledItem();
    pool->DestroyAllItem();
    pool->Init(data->mItemPrefab.Get(), data->mPadding, data->mStartPosOffset,
               data->mInitCreateCount, mContainerTrans.TryGet(), mSetAsSiblintType);
    RefreshAllShownItemWithFirstIndexAndPos(firstIndex, firstPos);
}

void LoopListView2::RefreshLoopList() {
    // The shown items go back to their pools first, so that no item of an old template is
    // left on screen or taken into the new pools. Every pool is emptied, that of a template
    // name that has left the entries too: the pools are forgotten next, and its items would
    // otherwise stay in the container for good.
    RecycleAllItem();
    ClearAllTmpRecycledItem();
    for (size_t i = 0; i < mItemPoolList.size(); ++i) {
        Ref<ItemPool> pool = mItemPoolList[i];
        pool->DestroyAllItem();
    }
    mItemPoolDict.clear();
    mItemPoolList.clear();
    InitItemPool();
    // The count is unchanged, so this ends in a jump to the start, or in a plain return when the
    // list is empty.
    RefreshListItem(mItemTotalCount, true);
}

void LoopListView2::SkipNextPage() {
    RectTransform* container = mContainerTrans.TryGet();
    RectTransform* view = mViewPortRectTransform.TryGet();
    if (!container || !view) {
        return;
    }
    // Moves the content up by the viewport's sizeDelta.y in one step, with neither easing nor a
    // limit at the end; the next Update fills in the items.
    m_skipPageTempVec = container->localPosition();
    m_skipPageTempVec.y += view->sizeDelta().y;
    container->SetLocalPosition(m_skipPageTempVec);
}

int LoopListView2::GetCurIndex() {
    RectTransform* container = mContainerTrans.TryGet();
    if (mArrangeType != ListItemArrangeType::TopToBottom || !container) {
        return static_cast<int>(mItemList.size());
    }
    // Subtracts the shown items' extents from the scroll distance until nothing is left. With y =
    // 130 and items of 55 the rest is 75, 20 and then -35, so the third shown item's index is
    // returned. Other arrangements, and a distance beyond the items, give the number of shown
    // items.
    float rest = container->localPosition().y;
    for (size_t i = 0; i < mItemList.size(); ++i) {
        rest -= mItemList[i]->ItemSizeWithPadding();
        if (rest <= 0.0f) {
            return mItemList[i]->mItemIndex;
        }
    }
    return static_cast<int>(mItemList.size());
}

// Tells on which side a rect sticks out of the scroll area: 1 for left or bottom, -1 for right or
// top, 0 for inside or unknown. The sign is the direction in which the container has to move to
// bring it in. A rect that sticks out on both sides gives 1.
int LoopListView2::IsSensor(RectTransform* rect) {
    RectTransform* own = mScrollRectTransform.TryGet();
    if (!rect || !own) {
        return 0;
    }
    // A separate vector is needed, as both sets of corners are compared and mCorners holds just
    // one.
    std::vector<Vector3> mine;
    own->GetWorldCorners(mine);
    rect->GetWorldCorners(mCorners);
    if (mine.size() < 4 || mCorners.size() < 4) {
        return 0;
    }
    if (!IsVertList()) {
        float left = mine[0].x;
        float right = mine[2].x;
        if (mCorners[0].x >= left && mCorners[2].x <= right) {
            return 0;
        }
        if (mCorners[0].x < left) {
            return 1;
        }
        return mCorners[2].x > right ? -1 : 0;
    }
    float bottom = mine[0].y;
    float top = mine[2].y;
    if (mCorners[0].y >= bottom && mCorners[2].y <= top) {
        return 0;
    }
    if (mCorners[0].y < bottom) {
        return 1;
    }
    return mCorners[2].y > top ? -1 : 0;
}

void LoopListView2::MoveToIndex(float move, float SlideTime) {
    // `move` is a distance in container units, not an index; it is added to the present position.
    MoveToIndexSlow(ContainerAxis() + move, SlideTime);
}

// `target` is the container's anchored position along the scroll direction, reached by a tween of
// SlideTime. The value is not limited to the scroll range here.
void LoopListView2::MoveToIndexSlow(float target, float SlideTime) {
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return;
    }
    if (IsVertList()) {
        CanvasTweens::DOAnchorPosY(container, target, SlideTime, false);
    } else {
        CanvasTweens::DOAnchorPosX(container, target, SlideTime, false);
    }
}

void LoopListView2::EdgeClickMove(GameObject* obj, float slideTime, float offset) {
    auto* rect = obj ? dynamic_cast<RectTransform*>(obj->transform()) : nullptr;
    if (!rect) {
        return;
    }
    int side = IsSensor(rect);
    // Inertia and running tweens on the container are stopped first, so that the new slide starts
    // from a resting position and nothing else moves the content.
    if (Vantor::ScrollRect* scroller = mScrollRect.TryGet()) {
        scroller->StopMovement();
    }
    if (RectTransform* container = mContainerTrans.TryGet()) {
        Tweens::Kill(container);
    }
    if (side != 0) {
        float size = IsVertList() ? rect->sizeDelta().y : rect->sizeDelta().x;
        // A button 80 high that sticks out at the top, with an offset of 10, slides the container
        // by (80 + 10) * -1 = -90.
        MoveToIndex((size + offset) * static_cast<float>(side), slideTime);
    }
}

void LoopListView2::ResetAllShownItemAnim() {
    if (mItemList.empty()) {
        return;
    }
    // Turns animation on again after a drag has switched it off. Reset comes before BornAction,
    // since it clears the state that BornAction sets.
    mDoAnim = true;
    for (size_t i = 0; i < mItemList.size(); ++i) {
        Ref<LoopListViewItem2> item = mItemList[i];
        item->Reset();
        item->BornAction(false);
    }
}

void LoopListView2::RefreshAllShownItemAnim() {
    if (mItemList.empty()) {
        return;
    }
    mDoAnim = true;
    for (size_t i = 0; i < mItemList.size(); ++i) {
        Ref<LoopListViewItem2> item = mItemList[i];
        item->Reset();
        item->BornAction(false);
        // Unlike ResetAllShownItemAnim this also activates the items. An animated item is hidden
        // by that until its wait is over, so the whole window replays its entrance.
        item->Activate(true);
    }
}

bool LoopListView2::GetPlusItemIndexAndPosAtGivenPos(float pos, int& index, float& itemPos) {
    // The outputs are zeroed first, so they are defined even when there is no ItemPosMgr and the
    // result is false.
    index = 0;
    itemPos = 0.0f;
    return mItemPosMgr && mItemPosMgr->GetItemIndexAndPosAtGivenPos(pos, index, itemPos);
}

float LoopListView2::NeedMove(float move) {
    // Tells how far the content would exceed the viewport after growing by `move`: 1000 + 50 - 400
    // = 650. A negative result means that it still fits.
    return GetContentPanelSize() + move - ViewPortSize();
}

// Notes whether the content is pulled past an end by the threshold: 0 for the start, 1 for the
// end, -1 for neither. With content of 1000, a viewport of 400 and an end threshold of 50, a list
// running down reaches the end at y = 650. Update reports the result when the scrolling stops.
void LoopListView2::CheckThresholdScroll() {
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return;
    }
    Vector2 p = container->anchoredPosition();
    float c = GetContentPanelSize();
    float v = ViewPortSize();
    bool start = false;
    bool end = false;
    switch (mArrangeType) {
    case ListItemArrangeType::TopToBottom:
        start = p.y <= -mStartThreshold;
        end = p.y >= c - v + mEndThreshold;
        break;
    case ListItemArrangeType::BottomToTop:
        start = p.y >= mStartThreshold;
        end = p.y <= v - c - mEndThreshold;
        break;
    case ListItemArrangeType::LeftToRight:
        start = p.x >= mStartThreshold;
        end = p.x <= v - c - mEndThreshold;
        break;
    case ListItemArrangeType::RightToLeft:
        start = p.x <= -mStartThreshold;
        end = p.x >= c - v + mEndThreshold;
        break;
    }
    mThresholdDir = start ? 0 : end ? 1 : -1;
}

// --- Drags and frames ------------------------------------------------------------------------

void LoopListView2::CachePointerEvent(PointerEventData& eventData) {
    // Keeps a copy of its own, because UpdateAllShownItemsPos may need the pointer data between
    // two drag events to begin the drag again.
    if (!mPointerEventData) {
        mPointerEventData = MakeRef<PointerEventData>(EventSystem::current());
    }
    mPointerEventData->button = eventData.button;
    mPointerEventData->position = eventData.position;
    mPointerEventData->pointerCurrentRaycast = eventData.pointerCurrentRaycast;
    mPointerEventData->pointerPressRaycast = eventData.pointerPressRaycast;
}

void LoopListView2::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    // A drag takes over from tweens and snapping. Turning mDoAnim off lets items that scroll in
    // appear at once; it stays off until the shown items' animation is reset or refreshed.
    KillContainerTween();
    mIsDraging = true;
    mDoAnim = false;
    CachePointerEvent(eventData);
    mCurSnapData.Clear();
    mOnBeginDragAction();
}

void LoopListView2::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    CachePointerEvent(eventData);
    mOnDragingAction();
}

void LoopListView2::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    // The drag state is cleared before the callback, so that a layout started from it does not
    // begin the drag again. The extra count then allows one nearest-item search even if the
    // container is already at rest.
    mIsDraging = false;
    mPointerEventData = nullptr;
    mOnEndDragAction();
    mLeftSnapUpdateExtraCount = std::max(mLeftSnapUpdateExtraCount, 1);
}

void LoopListView2::Update() {
    if (!mListViewInited || Broken()) {
        return;
    }
    // The order within a frame matters: the speed is corrected and the snap moves the container
    // before UpdateListView measures which items are needed, and the temporary lists are cleared
    // once all fetching is done.
    Vantor::ScrollRect* scroller = mScrollRect.TryGet();
    if (mNeedAdjustVec && scroller) {
        mNeedAdjustVec = false;
        Vector2 v = scroller->velocity();
        float along = IsVertList() ? v.y * mAdjustedVec.y : v.x * mAdjustedVec.x;
        // A positive product means both speeds point the same way. If the ScrollRect has turned
        // round meanwhile, the older measured speed is discarded.
        if (along > 0.0f) {
            scroller->SetVelocity(mAdjustedVec);
        }
    }
    if (mSupportScrollBar && mItemPosMgr) {
        mItemPosMgr->Update(false);
    }
    UpdateSnapMove(false);
    UpdateListView(mDistanceForRecycle0, mDistanceForRecycle1, mDistanceForNew0, mDistanceForNew1);
    ClearAllTmpRecycledItem();
    // Looked up again here, since callbacks during the steps above may have destroyed the content.
    RectTransform* container = mContainerTrans.TryGet();
    if (!container) {
        return;
    }
    Vector3 now = container->anchoredPosition3D();
    // Compared exactly with the position at the end of the previous frame, so the smallest shift
    // counts as scrolling, including one made by a layout.
    bool moving =
        IsVertList() ? now.y != mLastFrameContainerPos.y : now.x != mLastFrameContainerPos.x;
    if (moving) {
        if (!mIsScrolling) {
            mOnBeginScrollAction();
        }
        mIsScrolling = true;
        if (mIsDraging && !mOnThresholdScrollAction.Empty()) {
            CheckThresholdScroll();
        }
    } else if (mIsDraging) {
        // A drag held still ends the scrolling state without the end callback, so the next
        // movement reports a beginning again.
        mIsScrolling = false;
    } else if (mIsScrolling) {
        mOnEndScrollAction();
        if (mThresholdDir >= 0 && !mOnThresholdScrollAction.Empty()) {
            float direction = static_cast<float>(mThresholdDir);
            // Cleared before the callback, so one pull past an end is reported once, even if the
            // callback starts another scroll.
            mThresholdDir = -1;
            mOnThresholdScrollAction(direction);
        }
        mIsScrolling = false;
    }
    // Also the base from which UpdateAllShownItemsPos measures the speed, so it must be stored
    // after this frame's movements.
    mLastFrameContainerPos = now;
}

// --- Descriptions ----------------------------------------------------------------------------

void Describe(TypeBuilder<ListItemArrangeType>& type) {
    type.Value("TopToBottom", ListItemArrangeType::TopToBottom)
        .Value("BottomToTop", ListItemArrangeType::BottomToTop)
        .Value("LeftToRight", ListItemArrangeType::LeftToRight)
        .Value("RightToLeft", ListItemArrangeType::RightToLeft);
}

void Describe(TypeBuilder<ChildAlignment>& type) {
    type.Value("Left", ChildAlignment::Left)
        .Value("Center", ChildAlignment::Center)
        .Value("Right", ChildAlignment::Right);
}

void Describe(TypeBuilder<LoopListElemType>& type) {
    type.Value("NONE", LoopListElemType::NONE)
        .Value("USE_POOL", LoopListElemType::USE_POOL)
        .Value("NOUSE_POOL", LoopListElemType::NOUSE_POOL);
}

void Describe(TypeBuilder<SnapStepType>& type) {
    type.Value("OneByOne", SnapStepType::OneByOne).Value("Multiple", SnapStepType::Multiple);
}

void Describe(TypeBuilder<SnapStatus>& type) {
    type.Value("NoTargetSet", SnapStatus::NoTargetSet)
        .Value("TargetHasSet", SnapStatus::TargetHasSet)
        .Value("SnapMoving", SnapStatus::SnapMoving)
        .Value("SnapMoveFinish", SnapStatus::SnapMoveFinish);
}

void Describe(TypeBuilder<ItemCornerEnum>& type) {
    type.Value("LeftBottom", ItemCornerEnum::LeftBottom)
        .Value("LeftTop", ItemCornerEnum::LeftTop)
        .Value("RightTop", ItemCornerEnum::RightTop)
        .Value("RightBottom", ItemCornerEnum::RightBottom);
}

namespace {
// Gives a copy or nothing, not a pointer into the entry list, so the result stays valid when the
// entries change.
std::optional<ItemPrefabConfData> ConfOf(LoopListView2* list, const std::string& name) {
    const ItemPrefabConfData* data = list->GetItemPrefabConfData(name);
    return data ? std::optional<ItemPrefabConfData>(*data) : std::nullopt;
}
std::optional<ItemPrefabConfData> FirstConfOf(LoopListView2* list) {
    const ItemPrefabConfData* data = list->GetFirstItemPrefab();
    return data ? std::optional<ItemPrefabConfData>(*data) : std::nullopt;
}
} // namespace

void LoopListView2::Describe(TypeBuilder<LoopListView2>& type) {
    using Self = LoopListView2;
    // The order of this chain matters: `Defaults` fills the trailing parameters of the method
    // named just before it. For SetListItemCount that means resetPos true, refreshForce false and
    // moveTo 0, so a lone count jumps to the start.
    type.Base<UIBehaviour>()
        .Implements<IBeginDragHandler>()
        .Implements<IDragHandler>()
        .Implements<IEndDragHandler>()
        .Field("mItemPrefabDataList", &Self::mItemPrefabDataList, Stored | Script)
        .Property("ArrangeType", &Self::ArrangeType, &Self::SetArrangeType, Stored | Script)
        .Field("adjust", &Self::adjust, Stored)
        .Field("mGridCount", &Self::mGridCount, Stored)
        .Field("mGridPadding", &Self::mGridPadding, Stored | Script)
        .Field("alignment", &Self::alignment, Stored)
        .Field("mGridItemIndex", &Self::mGridItemIndex, Stored | Script)
        .Field("mDistanceForRecycle0", &Self::mDistanceForRecycle0, Stored | Script)
        .Field("mDistanceForNew0", &Self::mDistanceForNew0, Stored | Script)
        .Field("mDistanceForRecycle1", &Self::mDistanceForRecycle1, Stored | Script)
        .Field("mDistanceForNew1", &Self::mDistanceForNew1, Stored | Script)
        .Property("SupportScrollBar", &Self::SupportScrollBar, &Self::SetSupportScrollBar,
                  Stored | Script)
        .Field("duration", &Self::duration, Stored | Script)
        .Field("tweenId", &Self::tweenId, Stored | Script)
        .Field("mStartThreshold", &Self::mStartThreshold, Stored | Script)
        .Field("mEndThreshold", &Self::mEndThreshold, Stored | Script)
        .Field("mOnBeginDragAction", &Self::mOnBeginDragAction, Script | Assignable)
        .Field("mOnDragingAction", &Self::mOnDragingAction, Script | Assignable)
        .Field("mOnEndDragAction", &Self::mOnEndDragAction, Script | Assignable)
        .Field("mOnBeginScrollAction", &Self::mOnBeginScrollAction, Script | Assignable)
        .Field("mOnEndScrollAction", &Self::mOnEndScrollAction, Script | Assignable)
        .Field("mOnRectTransformChangeAction", &Self::mOnRectTransformChangeAction,
               Script | Assignable)
        .Field("despawnAction", &Self::despawnAction, Script | Assignable)
        .Property("ListViewInited", &Self::ListViewInited, Script)
        .Property("IsVertList", &Self::IsVertList, Script)
        .Property("ItemTotalCount", &Self::ItemTotalCount, Script)
        .Property("ContainerTrans", &Self::ContainerTrans, Script)
        .Property("ScrollRect", &Self::ScrollRect, Script)
        .Property("IsDraging", &Self::IsDraging, Script)
        .Property("ShownItemCount", &Self::ShownItemCount, Script)
        .Property("ViewPortSize", &Self::ViewPortSize, Script)
        .Property("ViewPortWidth", &Self::ViewPortWidth, Script)
        .Property("ViewPortHeight", &Self::ViewPortHeight, Script)
        .Method("InitListView", &Self::InitListView, Script)
        .Defaults(0, static_cast<LoopListViewInitParam*>(nullptr), 0.0f)
        .Method("SetListItemCount", &Self::SetListItemCount, Script)
        .Defaults(true, false, 0)
        .Method("ResetListView", &Self::ResetListView, Script)
        .Defaults(true, 0.0f)
        .Method("MovePanelToItemIndex", &Self::MovePanelToItemIndex, Script)
        .Defaults(0.0f)
        .Method("RefreshAllShownItem", &Self::RefreshAllShownItem, Script)
        .Method("RefreshAllShownItemWithFirstIndex", &Self::RefreshAllShownItemWithFirstIndex,
                Script)
        .Method("RefreshAllShownItemWithFirstIndexAndPos",
                &Self::RefreshAllShownItemWithFirstIndexAndPos, Script)
        .Method("RefreshItemByItemIndex", &Self::RefreshItemByItemIndex, Script)
        .Method("OnItemSizeChanged", &Self::OnItemSizeChanged, Script)
        .Method("NewListViewItem", &Self::NewListViewItem, Script)
        .Method("GetShownItemByItemIndex", &Self::GetShownItemByItemIndex, Script)
        .Method("GetShownItemByIndex", &Self::GetShownItemByIndex, Script)
        .Method("GetShownItemByIndexWithoutCheck", &Self::GetShownItemByIndexWithoutCheck, Script)
        .Method("GetIndexInShownItemList", &Self::GetIndexInShownItemList, Script)
        .Method("DoActionForEachShownItem", &Self::DoActionForEachShownItem, Script)
        .Method("GetItemCornerPosInViewPort", &Self::GetItemCornerPosInViewPort, Script)
        .Defaults(ItemCornerEnum::LeftBottom)
        .Method("UpdateAllShownItemsPos", &Self::UpdateAllShownItemsPos, Script)
        .Method("UpdateListView", &Self::UpdateListView, Script)
        .Method("RefreshContentSize", &Self::RefreshContentSize, Script)
        .Method("GetAllItem", &Self::GetAllItem, Script)
        .Method("GetItem", &Self::GetItem, Script)
        .Method("GetItemPos", &Self::GetItemPos, Script)
        .Method("OnBeginDrag", &Self::OnBeginDrag, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnEndDrag", &Self::OnEndDrag, Script)
        .Field("mOnThresholdScrollAction", &Self::mOnThresholdScrollAction, Script | Assignable)
        .Method("SetSelect", &Self::SetSelect, Script)
        .Property("CurSelectIndex", &Self::CurSelectIndex, Script)
        .Property("PreSelectIndex", &Self::PreSelectIndex, Script)
        .Method("SetGridCount", &Self::SetGridCount, Script)
        .Method("SetPdding", &Self::SetPdding, Script)
        .Method("Trim", &Self::Trim, Script)
        .Method("RefreshListItem", &Self::RefreshListItem, Script)
        .Defaults(true)
        .Method("OnItemPrefabChanged", &Self::OnItemPrefabChanged, Script)
        .Method("RefreshLoopList", &Self::RefreshLoopList, Script)
        .Method("SkipNextPage", &Self::SkipNextPage, Script)
        .Method("GetCurIndex", &Self::GetCurIndex, Script)
        .Method("NeedMove", &Self::NeedMove, Script)
        .Method("Destroy", &Self::Destroy, Script)
        .Method("EdgeClickMove", &Self::EdgeClickMove, Script)
        .Defaults(0.3f, 0.0f)
        .Method("MoveToIndexSlow", &Self::MoveToIndexSlow, Script)
        .Defaults(0.0f, 0.1f)
        .Method("ResetAllShownItemAnim", &Self::ResetAllShownItemAnim, Script)
        .Method("RefreshAllShownItemAnim", &Self::RefreshAllShownItemAnim, Script)
        .Property("ItemSnapEnable", &Self::ItemSnapEnable, &Self::SetItemSnapEnable,
                  Stored | Script)
        .Field("mViewPortSnapPivot", &Self::mViewPortSnapPivot, Stored)
        .Field("mItemSnapPivot", &Self::mItemSnapPivot, Stored)
        .Field("mSnapStepEnum", &Self::mSnapStepEnum, Stored)
        .Field("mSnapOffset", &Self::mSnapOffset, Stored)
        .Field("mSnapVecThreshold", &Self::mSnapVecThreshold, Stored)
        .Field("mSmoothDumpRate", &Self::mSmoothDumpRate, Stored)
        .Field("mSnapFinishThreshold", &Self::mSnapFinishThreshold, Stored)
        .Field("mOnSnapItemFinished", &Self::mOnSnapItemFinished, Script | Assignable)
        .Field("mOnSnapNearestChanged", &Self::mOnSnapNearestChanged, Script | Assignable)
        .Property("CurSnapNearestItemIndex", &Self::CurSnapNearestItemIndex, Script)
        .Method("SetSnapTargetItemIndex", &Self::SetSnapTargetItemIndex, Script)
        .Method("ClearSnapData", &Self::ClearSnapData, Script)
        .Method("FinishSnapImmediately", &Self::FinishSnapImmediately, Script)
        .Method("ForceSnapUpdateCheck", &Self::ForceSnapUpdateCheck, Script)
        .Method("UpdateAllShownItemSnapData", &Self::UpdateAllShownItemSnapData, Script)
        .Method("GetItemPrefabConfData", &ConfOf, Script | Extension)
        .Method("GetFirstItemPrefab", &FirstConfOf, Script | Extension);
}

} // namespace Vantor
