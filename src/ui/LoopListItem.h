#pragma once

#include <string>
#include <vector>

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/RectTransform.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class CanvasGroup;
class GameObject;
class LoopListView2;

/// Where a newly made item goes among the list container's children.
enum class SetAsSiblingType { LAST = 1, FIRST = 2 };

/// The component of every list item: the index it shows, its template, the gap after it, its
/// cross-axis position, free slots for scripts, and its geometry along the owning list.
class LoopListViewItem2 : public Behaviour {
public:
    static void Describe(TypeBuilder<LoopListViewItem2>& type);

    int mItemIndex = -1;
    int mItemId = -1;
    Handle<LoopListView2> mParentListView;
    bool mIsInitHandlerCalled = false;
    std::string mItemPrefabName;
    float mPadding = 0.0f;
    float mDistanceWithViewPortSnapCenter = 0.0f;
    int mItemCreatedCheckFrameCount = 0;
    float mStartPosOffset = 0.0f;
    Ref<Object> mUserObjectData;
    int mUserIntData1 = 0;
    int mUserIntData2 = 0;
    std::string mUserStringData1;
    std::string mUserStringData2;

    RectTransform* CachedRectTransform();
    CanvasGroup* Canvasgroup();
    LoopListView2* ParentListView() const { return mParentListView.TryGet(); }

    float ItemSize();
    float ItemSizeWithPadding() { return ItemSize() + mPadding; }
    float Width();
    float Height();
    float TopY();
    float BottomY();
    float LeftX();
    float RightX();

    void ShowOrHide(bool show);
    virtual void SetSelect(bool /*active*/) {}
    virtual void BornAction(bool /*beBorn*/) {}
    virtual void Activate(bool active);
    virtual void Reset() {}

private:
    Handle<RectTransform> mCachedRectTransform;
    Handle<CanvasGroup> mCanvasGroup;
};

/// An item with a selection marker.
class LoopListSelectItem : public LoopListViewItem2 {
public:
    static void Describe(TypeBuilder<LoopListSelectItem>& type);
    Handle<GameObject> mSelect;
    void SetSelect(bool active) override;
};

/// One item template of a list: the gap after each item, how many to make up front and the
/// items' cross-axis position.
struct ItemPrefabConfData {
    static void Describe(TypeBuilder<ItemPrefabConfData>& type);
    Ref<GameObject> mItemPrefab;
    float mPadding = 0.0f;
    int mInitCreateCount = 0;
    float mStartPosOffset = 0.0f;
    bool operator==(const ItemPrefabConfData&) const = default;
};

/// Optional settings of `LoopListView2::InitListView`.
class LoopListViewInitParam final : public Object {
public:
    static void Describe(TypeBuilder<LoopListViewInitParam>& type);
    static Ref<LoopListViewInitParam> CopyDefaultInitParam();

    float mDistanceForRecycle0 = 30.0f;
    float mDistanceForNew0 = 20.0f;
    float mDistanceForRecycle1 = 30.0f;
    float mDistanceForNew1 = 20.0f;
    float mSmoothDumpRate = 0.3f;
    float mSnapFinishThreshold = 0.1f;
    float mSnapVecThreshold = 145.0f;
    float mItemDefaultWithPaddingSize = 20.0f;
    int mSetType = 1;
    float mItemPaddingOffset = 0.0f;
};

/// Makes and keeps the items of one template. Recycled items wait in a temporary list, still
/// shown, until the end of the frame, so that one taken back at once never blinks.
class ItemPool final : public Object {
public:
    static void Describe(TypeBuilder<ItemPool>& type);
    static constexpr int DEF_INDEX = -1;

    void Init(GameObject* prefab, float padding, float startPosOffset, int createCount,
              RectTransform* parent, SetAsSiblingType setType);
    LoopListViewItem2* GetItem(int index);
    LoopListViewItem2* CreateItem();
    void RecycleItem(LoopListViewItem2* item);
    void RecycleItemReal(LoopListViewItem2* item);
    void ClearTmpRecycledItem(const Event<void(LoopListViewItem2*)>& despawnAction = {});
    void DestroyAllItem();

    const std::string& PrefabName() const noexcept { return mPrefabName; }
    int PooledCount() const { return static_cast<int>(mPooledItemList.size()); }
    int TmpCount() const { return static_cast<int>(mTmpPooledItemList.size()); }
    /// Items made by this pool over its life.
    int CreatedCount() const noexcept { return mCreated; }

private:
    LoopListViewItem2* PreItem(int index);
    /// Takes the item for `index` out of `list`: the one that last showed it, else a never-used
    /// one; for `DEF_INDEX` the first.
    Ref<LoopListViewItem2> CheckItem(std::vector<Ref<LoopListViewItem2>>& list, int index);

    static int mCurItemIdCount;
    Ref<GameObject> mPrefabObj;
    std::string mPrefabName;
    int mInitCreateCount = 1;
    float mPadding = 0.0f;
    float mStartPosOffset = 0.0f;
    std::vector<Ref<LoopListViewItem2>> mTmpPooledItemList;
    std::vector<Ref<LoopListViewItem2>> mPooledItemList;
    Handle<RectTransform> mItemParent;
    SetAsSiblingType mSetType = SetAsSiblingType::LAST;
    int mCreated = 0;
};

/// Tells which pointer happened on an object: click, double click, down and up.
class ClickEventListener : public Behaviour,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<ClickEventListener>& type);
    using Handler = Callback<void(GameObject*)>;

    static ClickEventListener* Get(GameObject* object);
    bool IsPressd() const noexcept { return mIsPressed; }
    void SetClickEventHandler(Handler handler) { m_Click = std::move(handler); }
    void SetDoubleClickEventHandler(Handler handler) { m_DoubleClick = std::move(handler); }
    void SetPointerDownHandler(Handler handler) { m_Down = std::move(handler); }
    void SetPointerUpHandler(Handler handler) { m_Up = std::move(handler); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    Handler m_Click;
    Handler m_DoubleClick;
    Handler m_Down;
    Handler m_Up;
    bool mIsPressed = false;
};

void Describe(TypeBuilder<SetAsSiblingType>& type);

} // namespace Vantor
