/*
 * Supplies a recycling list with its item objects and answers for their geometry and clicks. A
 * pool hands out an item by list index, preferring one that was just released, then a stored
 * inactive one, then a new instance of the prefab. Release has two stages: `RecycleItem` parks the
 * item while it is still active, and `ClearTmpRecycledItem` later deactivates and stores what was
 * not taken back. Items report their edges in the list's arrangement direction, and a separate
 * listener forwards pointer events to single handlers.
 */
#include "ui/LoopListItem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventData.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "ui/LoopListView2.h"

namespace Vantor {

// --- Items -----------------------------------------------------------------------------------

RectTransform* LoopListViewItem2::CachedRectTransform() {
    if (!mCachedRectTransform && transform()) {
        // Stays null on an object whose transform is not a rectangle; sizes and positions then
        // read as 0.
        mCachedRectTransform = dynamic_cast<RectTransform*>(transform());
    }
    return mCachedRectTransform.TryGet();
}

CanvasGroup* LoopListViewItem2::Canvasgroup() {
    if (!mCanvasGroup && gameObject()) {
        CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
        // Adds the component if it is missing, so merely reading this property can change the
        // object.
        mCanvasGroup = group ? group : gameObject()->AddComponent<CanvasGroup>();
    }
    return mCanvasGroup.TryGet();
}

float LoopListViewItem2::Width() {
    RectTransform* rect = CachedRectTransform();
    return rect ? rect->rect().width : 0.0f;
}

float LoopListViewItem2::Height() {
    RectTransform* rect = CachedRectTransform();
    return rect ? rect->rect().height : 0.0f;
}

float LoopListViewItem2::ItemSize() {
    LoopListView2* list = ParentListView();
    // The size along the scroll axis. An item without a list counts as vertical and gives its
    // height.
    return list && !list->IsVertList() ? Width() : Height();
}

namespace {
ListItemArrangeType ArrangeOf(LoopListViewItem2& item) {
    LoopListView2* list = item.ParentListView();
    // Without a list, `TopY` and `BottomY` still work, while `LeftX` and `RightX` return 0.
    return list ? list->ArrangeType() : ListItemArrangeType::TopToBottom;
}
Vector2 PositionOf(LoopListViewItem2& item) {
    RectTransform* rect = item.CachedRectTransform();
    return rect ? rect->anchoredPosition() : Vector2::zero;
}
} // namespace

float LoopListViewItem2::TopY() {
    // The anchored position is read as the edge where the item begins. Running down, y -100 and
    // height 40 give top -100 and bottom -140; running up, y 100 is the bottom and the top is 140.
    // Horizontal lists have no meaningful value here and get 0.
    switch (ArrangeOf(*this)) {
    case ListItemArrangeType::TopToBottom:
        return PositionOf(*this).y;
    case ListItemArrangeType::BottomToTop:
        return PositionOf(*this).y + Height();
    default:
        return 0.0f;
    }
}

float LoopListViewItem2::BottomY() {
    switch (ArrangeOf(*this)) {
    case ListItemArrangeType::TopToBottom:
        return PositionOf(*this).y - Height();
    case ListItemArrangeType::BottomToTop:
        return PositionOf(*this).y;
    default:
        return 0.0f;
    }
}

float LoopListViewItem2::LeftX() {
    // The same rule sideways: from the left, x 100 and width 40 span 100 to 140; from the right, x
    // -100 is the right edge and the left one is -140.
    switch (ArrangeOf(*this)) {
    case ListItemArrangeType::LeftToRight:
        return PositionOf(*this).x;
    case ListItemArrangeType::RightToLeft:
        return PositionOf(*this).x - Width();
    default:
        return 0.0f;
    }
}

float LoopListViewItem2::RightX() {
    switch (ArrangeOf(*this)) {
    case ListItemArrangeType::LeftToRight:
        return PositionOf(*this).x + Width();
    case ListItemArrangeType::RightToLeft:
        return PositionOf(*this).x;
    default:
        return 0.0f;
    }
}

void LoopListViewItem2::ShowOrHide(bool show) {
    if (CanvasGroup* group = Canvasgroup()) {
        // Hides without deactivating, so the object keeps its rectangle. Input has to go off as
        // well, since a transparent item would otherwise still take clicks.
        group->SetAlpha(show ? 1.0f : 0.0f);
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
    }
}

void LoopListViewItem2::Activate(bool active) {
    GameObject* object = gameObject();
    if (!object) {
        return;
    }
    if (active) {
        object->SetActive(true);
        ShowOrHide(true);
    } else {
        // Shown again before it goes, so that its next activation starts visible.
        ShowOrHide(true);
        object->SetActive(false);
    }
}

void LoopListSelectItem::SetSelect(bool active) {
    if (GameObject* marker = mSelect.TryGet()) {
        marker->SetActive(active);
    }
}

Ref<LoopListViewInitParam> LoopListViewInitParam::CopyDefaultInitParam() {
    // A new object per call, so a caller may change its copy without affecting another list.
    return MakeRef<LoopListViewInitParam>();
}

// --- Pools -----------------------------------------------------------------------------------

int ItemPool::mCurItemIdCount = 0;

void ItemPool::Init(GameObject* prefab, float padding, float startPosOffset, int createCount,
                    RectTransform* parent, SetAsSiblingType setType) {
    // The settings come before the loop because `CreateItem` reads them.
    mPrefabObj = prefab;
    mPrefabName = prefab ? prefab->name : std::string();
    mInitCreateCount = createCount;
    mPadding = padding;
    mStartPosOffset = startPosOffset;
    mItemParent = parent;
    mSetType = setType;
    for (int i = 0; i < createCount; ++i) {
        if (LoopListViewItem2* item = CreateItem()) {
            // Items made in advance go straight to the inactive store, skipping the temporary list
            // and its despawn action. If the prefab or parent is missing, nothing is created and
            // the pool stays empty.
            RecycleItemReal(item);
        }
    }
}

LoopListViewItem2* ItemPool::CreateItem() {
    RectTransform* parent = mItemParent.TryGet();
    if (!mPrefabObj || !parent) {
        return nullptr;
    }
    Ref<Object> made = Instantiate(mPrefabObj.Get(), parent);
    auto* object = dynamic_cast<GameObject*>(made.Get());
    if (!object) {
        return nullptr;
    }
    // Counts creations only; `DestroyAllItem` does not lower it.
    ++mCreated;
    object->name = mPrefabName;
    Transform* transform = object->transform();
    if (mSetType == SetAsSiblingType::FIRST) {
        transform->SetAsFirstSibling();
    } else {
        transform->SetAsLastSibling();
    }
    // Clears scale, rotation and position inherited from the prefab, so that items start out alike
    // whatever the template's placement. Rectangles are reset by their anchored position instead
    // of the local one.
    transform->SetLocalScale(Vector3::one);
    transform->SetLocalEulerAngles(Vector3::zero);
    if (auto* rect = dynamic_cast<RectTransform*>(transform)) {
        rect->SetAnchoredPosition3D(Vector3::zero);
    } else {
        transform->SetLocalPosition(Vector3::zero);
    }
    auto* item = object->GetComponent<LoopListViewItem2>();
    if (!item) {
        // The prefab need not carry the item component, but one it does have, including a derived
        // type, is used.
        item = object->AddComponent<LoopListViewItem2>();
    }
    item->mItemPrefabName = mPrefabName;
    item->mStartPosOffset = mStartPosOffset;
    item->Activate(true);
    return item;
}

Ref<LoopListViewItem2> ItemPool::CheckItem(std::vector<Ref<LoopListViewItem2>>& list, int index) {
    if (list.empty()) {
        return nullptr;
    }
    // The list's size stands for "not found" here and for `unused` below.
    size_t found = list.size();
    if (index == DEF_INDEX) {
        found = 0;
    } else {
        // The object that last showed this index wins over a never-used one.
        size_t unused = list.size();
        for (size_t i = 0; i < list.size(); ++i) {
            int shown = list[i]->mItemIndex;
            if (shown == index) {
                found = i;
                break;
            }
            if (shown == -1 && unused == list.size()) {
                unused = i;
            }
        }
        // With items that show 4, -1 and 7, index 7 takes the third and index 9 falls back to the
        // second. Without the -1 entry, index 9 gets nothing: an item that shows another index is
        // left for that index.
        if (found == list.size()) {
            found = unused;
        }
    }
    if (found == list.size()) {
        return nullptr;
    }
    // The reference is taken before the erase, which drops the list's own. Erasing keeps the order
    // of the rest, so the front stays the one stored longest.
    Ref<LoopListViewItem2> item = list[found];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(found));
    return item;
}

LoopListViewItem2* ItemPool::PreItem(int index) {
    if (index == DEF_INDEX) {
        // The temporary list goes first: its items are still active, so reuse avoids switching an
        // object off and on.
        if (Ref<LoopListViewItem2> item = CheckItem(mTmpPooledItemList, DEF_INDEX)) {
            return item.Get();
        }
        return CheckItem(mPooledItemList, DEF_INDEX).Get();
    }
    if (Ref<LoopListViewItem2> item = CheckItem(mTmpPooledItemList, index)) {
        return item.Get();
    }
    return CheckItem(mPooledItemList, index).Get();
}

LoopListViewItem2* ItemPool::GetItem(int index) {
    // The counter is static, so ids run across all pools, and a reused item gets a new one. It
    // advances even when no item can be supplied.
    ++mCurItemIdCount;
    LoopListViewItem2* item = PreItem(index);
    // A destroyed object (a script destroyed it) is never handed out again.
    while (item && !item->IsAlive()) {
        item = PreItem(index);
    }
    if (!item) {
        // May happen while the lists still hold items, if those belong to other indices. Null
        // comes back only when creation fails too.
        item = CreateItem();
    }
    if (!item) {
        return nullptr;
    }
    item->Activate(true);
    // Set on every hand-out, as a reused item may carry other values. Its index is not touched
    // here.
    item->mPadding = mPadding;
    item->mItemId = mCurItemIdCount;
    return item;
}

void ItemPool::RecycleItem(LoopListViewItem2* item) {
    if (item) {
        // The item stays active and visible until `ClearTmpRecycledItem`, so that a `GetItem` in
        // between can take it back unchanged.
        mTmpPooledItemList.emplace_back(item);
    }
}

void ItemPool::RecycleItemReal(LoopListViewItem2* item) {
    if (!item) {
        return;
    }
    item->Activate(false);
    // The item keeps its index, by which `CheckItem` can later match it.
    mPooledItemList.emplace_back(item);
}

void ItemPool::ClearTmpRecycledItem(const Event<void(LoopListViewItem2*)>& despawnAction) {
    // The list is emptied before the handlers run: one that recycles an item then adds to the
    // member list and not to the one being walked. The `clear` is needed because a moved-from
    // vector has no guaranteed content.
    std::vector<Ref<LoopListViewItem2>> items = std::move(mTmpPooledItemList);
    mTmpPooledItemList.clear();
    for (const Ref<LoopListViewItem2>& item : items) {
        // The action sees the item while it is still active, before it is switched off and stored.
        despawnAction(item.Get());
        RecycleItemReal(item.Get());
    }
}

void ItemPool::DestroyAllItem() {
    // Moves the parked items into the main store first, so that one loop covers both lists. Items
    // still handed out are in neither and are not destroyed.
    ClearTmpRecycledItem();
    for (const Ref<LoopListViewItem2>& item : mPooledItemList) {
        if (GameObject* object = item->gameObject()) {
            Object::DestroyImmediate(object);
        }
    }
    mPooledItemList.clear();
}

// --- Click listener --------------------------------------------------------------------------

ClickEventListener* ClickEventListener::Get(GameObject* object) {
    if (!object) {
        return nullptr;
    }
    auto* listener = object->GetComponent<ClickEventListener>();
    // Repeated calls for one object give the same listener, so a handler set later replaces the
    // earlier one instead of joining it.
    return listener ? listener : object->AddComponent<ClickEventListener>();
}

void ClickEventListener::OnPointerClick(PointerEventData& eventData) {
    // Only a count of exactly 2 is a double click; 1, 3 and higher go to the click handler. With
    // no double-click handler set, the second click does nothing and does not fall back.
    Handler& handler = eventData.clickCount == 2 ? m_DoubleClick : m_Click;
    if (handler) {
        // Calls a copy, because a handler may replace itself while it runs, which would destroy
        // the function being executed. The down and up handlers do the same.
        Handler call = handler;
        call(gameObject());
    }
}

void ClickEventListener::OnPointerDown(PointerEventData&) {
    // Set before the handler runs, so that it already reads the new state; `OnPointerUp` keeps the
    // same order.
    mIsPressed = true;
    if (m_Down) {
        Handler call = m_Down;
        call(gameObject());
    }
}

void ClickEventListener::OnPointerUp(PointerEventData&) {
    mIsPressed = false;
    if (m_Up) {
        Handler call = m_Up;
        call(gameObject());
    }
}

// --- Descriptions ----------------------------------------------------------------------------

void Describe(TypeBuilder<SetAsSiblingType>& type) {
    type.Value("LAST", SetAsSiblingType::LAST).Value("FIRST", SetAsSiblingType::FIRST);
}

void LoopListViewItem2::Describe(TypeBuilder<LoopListViewItem2>& type) {
    using Self = LoopListViewItem2;
    // None of these fields is `Stored`; they are filled while the list runs. Scripts see the names
    // in quotes, without the members' prefix.
    type.Base<Behaviour>()
        .Field("ItemIndex", &Self::mItemIndex, Script)
        .Field("ItemId", &Self::mItemId, Script)
        .Field("ParentListView", &Self::mParentListView, Script)
        .Field("IsInitHandlerCalled", &Self::mIsInitHandlerCalled, Script)
        .Field("ItemPrefabName", &Self::mItemPrefabName, Script)
        .Field("Padding", &Self::mPadding, Script)
        .Field("DistanceWithViewPortSnapCenter", &Self::mDistanceWithViewPortSnapCenter, Script)
        .Field("ItemCreatedCheckFrameCount", &Self::mItemCreatedCheckFrameCount, Script)
        .Field("StartPosOffset", &Self::mStartPosOffset, Script)
        .Field("UserObjectData", &Self::mUserObjectData, Script)
        .Field("UserIntData1", &Self::mUserIntData1, Script)
        .Field("UserIntData2", &Self::mUserIntData2, Script)
        .Field("UserStringData1", &Self::mUserStringData1, Script)
        .Field("UserStringData2", &Self::mUserStringData2, Script)
        .Property("CachedRectTransform", &Self::CachedRectTransform, Script)
        .Property("Canvasgroup", &Self::Canvasgroup, Script)
        .Property("ItemSize", &Self::ItemSize, Script)
        .Property("ItemSizeWithPadding", &Self::ItemSizeWithPadding, Script)
        .Property("Width", &Self::Width, Script)
        .Property("Height", &Self::Height, Script)
        .Property("TopY", &Self::TopY, Script)
        .Property("BottomY", &Self::BottomY, Script)
        .Property("LeftX", &Self::LeftX, Script)
        .Property("RightX", &Self::RightX, Script)
        .Method("ShowOrHide", &Self::ShowOrHide, Script)
        .Method("SetSelect", &Self::SetSelect, Script)
        .Method("BornAction", &Self::BornAction, Script)
        .Method("Activate", &Self::Activate, Script)
        .Method("Reset", &Self::Reset, Script);
}

void LoopListSelectItem::Describe(TypeBuilder<LoopListSelectItem>& type) {
    // The marker is `Stored`, so a template can name it, unlike the fields of the base.
    type.Base<LoopListViewItem2>().Field("mSelect", &LoopListSelectItem::mSelect, Stored | Script);
}

void ItemPrefabConfData::Describe(TypeBuilder<ItemPrefabConfData>& type) {
    using Self = ItemPrefabConfData;
    type.Field("mItemPrefab", &Self::mItemPrefab, Stored | Script)
        .Field("mPadding", &Self::mPadding, Stored | Script)
        .Field("mInitCreateCount", &Self::mInitCreateCount, Stored | Script)
        .Field("mStartPosOffset", &Self::mStartPosOffset, Stored | Script);
}

void LoopListViewInitParam::Describe(TypeBuilder<LoopListViewInitParam>& type) {
    using Self = LoopListViewInitParam;
    // The constructor is exposed so that scripts can build a parameter set as well as ask for the
    // default one.
    type.Base<Object>()
        .Constructor<>()
        .Method("CopyDefaultInitParam", &Self::CopyDefaultInitParam, Script)
        .Field("mDistanceForRecycle0", &Self::mDistanceForRecycle0, Stored | Script)
        .Field("mDistanceForNew0", &Self::mDistanceForNew0, Stored | Script)
        .Field("mDistanceForRecycle1", &Self::mDistanceForRecycle1, Stored | Script)
        .Field("mDistanceForNew1", &Self::mDistanceForNew1, Stored | Script)
        .Field("mSmoothDumpRate", &Self::mSmoothDumpRate, Stored | Script)
        .Field("mSnapFinishThreshold", &Self::mSnapFinishThreshold, Stored | Script)
        .Field("mSnapVecThreshold", &Self::mSnapVecThreshold, Stored | Script)
        .Field("mItemDefaultWithPaddingSize", &Self::mItemDefaultWithPaddingSize, Stored | Script)
        .Field("mSetType", &Self::mSetType, Stored | Script)
        .Field("mItemPaddingOffset", &Self::mItemPaddingOffset, Stored | Script);
}

void ItemPool::Describe(TypeBuilder<ItemPool>& type) {
    type.Base<Object>()
        .Property("PooledCount", &ItemPool::PooledCount, Script)
        .Property("TmpCount", &ItemPool::TmpCount, Script)
        .Property("CreatedCount", &ItemPool::CreatedCount, Script);
}

void ClickEventListener::Describe(TypeBuilder<ClickEventListener>& type) {
    using Self = ClickEventListener;
    // Scripts bind to these exact strings, so `IsPressd` has to keep its spelling.
    type.Base<Behaviour>()
        .Implements<IPointerClickHandler>()
        .Implements<IPointerDownHandler>()
        .Implements<IPointerUpHandler>()
        .Method("Get", &Self::Get, Script)
        .Property("IsPressd", &Self::IsPressd, Script)
        .Method("SetClickEventHandler", &Self::SetClickEventHandler, Script)
        .Method("SetDoubleClickEventHandler", &Self::SetDoubleClickEventHandler, Script)
        .Method("SetPointerDownHandler", &Self::SetPointerDownHandler, Script)
        .Method("SetPointerUpHandler", &Self::SetPointerUpHandler, Script);
}

} // namespace Vantor
