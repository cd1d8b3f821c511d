#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class ItemPool;
class ItemPosMgr;
class ScrollRect;
class LoopListViewInitParam;
class LoopListViewItem2;
class PointerEventData;
struct ItemPrefabConfData;
enum class SetAsSiblingType;

enum class ListItemArrangeType {
    TopToBottom = 0,
    BottomToTop = 1,
    LeftToRight = 2,
    RightToLeft = 3
};
enum class ChildAlignment { Left = 0, Center = 1, Right = 2 };
enum class LoopListElemType { NONE = 0, USE_POOL = 1, NOUSE_POOL = 2 };
enum class ItemCornerEnum { LeftBottom = 0, LeftTop = 1, RightTop = 2, RightBottom = 3 };
enum class SnapStepType { OneByOne = 0, Multiple = 1 };
enum class SnapStatus { NoTargetSet = 0, TargetHasSet = 1, SnapMoving = 2, SnapMoveFinish = 3 };

/// Where the list's glide to an item stands.
struct SnapData {
    SnapStatus mSnapStatus = SnapStatus::NoTargetSet;
    int mSnapTargetIndex = 0;
    float mTargetSnapVal = 0.0f;
    float mCurSnapVal = 0.0f;
    bool mIsForceSnapTo = false;
    void Clear() {
        mSnapStatus = SnapStatus::NoTargetSet;
        mIsForceSnapTo = false;
    }
};

/// What the list remembers of one requested index: the template that filled it and whether it
/// was shown before. The list holds one per index it has asked for, of its current kind.
class ILoopListElem {
public:
    virtual ~ILoopListElem() = default;
    /// Forgets the template; `rebirth` also forgets that the index was shown.
    virtual void Reset(bool rebirth) = 0;
    /// Whether the factory must fill the index.
    virtual bool IsDirty() = 0;
    /// Whether the index was shown before; from now on it was.
    virtual bool BeBorn() = 0;
    virtual void SetPrefabName(const std::string& name) = 0;
    virtual const std::string& GetPrefabName() const = 0;
    virtual LoopListElemType GetElemType() const = 0;
};

/// An index of a long list: the factory fills it every time it comes into view, with whatever
/// object its template's pool hands out first.
class LoopListUsePoolElem final : public ILoopListElem {
public:
    void Reset(bool rebirth) override;
    bool IsDirty() override { return true; }
    bool BeBorn() override;
    void SetPrefabName(const std::string& name) override { mPrefabName = name; }
    const std::string& GetPrefabName() const override { return mPrefabName; }
    LoopListElemType GetElemType() const override { return LoopListElemType::USE_POOL; }

private:
    std::string mPrefabName;
    bool mBorn = false;
};

/// An index of a short list: the factory fills it once; afterwards the object that last showed
/// it comes back from its template's pool as it was, until the element is reset.
class LoopListNoUsePoolElem final : public ILoopListElem {
public:
    void Reset(bool rebirth) override;
    bool IsDirty() override;
    bool BeBorn() override;
    void SetPrefabName(const std::string& name) override { mPrefabName = name; }
    const std::string& GetPrefabName() const override { return mPrefabName; }
    LoopListElemType GetElemType() const override { return LoopListElemType::NOUSE_POOL; }

private:
    bool mDirty = true;
    bool mBorn = false;
    std::string mPrefabName;
};

/// The recycling list: only the items near the viewport exist; those that scroll out by more
/// than a recycle distance go back to their template's pool and those that come within a
/// creation distance are made by the script's factory. It runs in four directions, as a grid,
/// with items of several templates and sizes, and can keep exact positions for a scrollbar.
class LoopListView2 : public UIBehaviour,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    static void Describe(TypeBuilder<LoopListView2>& type);
    LoopListView2();
    ~LoopListView2() override;

    static constexpr int NUM_THRESHOLD = 15;

    using Factory = Callback<LoopListViewItem2*(LoopListView2*, int)>;

    // Designer settings.
    std::vector<ItemPrefabConfData> mItemPrefabDataList;
    bool adjust = true;
    int mGridCount = 0;
    int mGridPadding = 0;
    ChildAlignment alignment = ChildAlignment::Center;
    int mGridItemIndex = 0;
    float mDistanceForRecycle0 = 30.0f;
    float mDistanceForNew0 = 20.0f;
    float mDistanceForRecycle1 = 30.0f;
    float mDistanceForNew1 = 20.0f;
    float duration = 0.0f;
    int tweenId = 0;
    float mStartThreshold = 200.0f;
    float mEndThreshold = 200.0f;
    float mItemDefaultWithPaddingSize = 20.0f;
    float mSmoothDumpRate = 0.3f;
    float mSnapFinishThreshold = 0.1f;
    float mSnapVecThreshold = 145.0f;

    // Script callbacks: each takes several handlers, and a script may also assign one.
    Event<void()> mOnBeginDragAction;
    Event<void()> mOnDragingAction;
    Event<void()> mOnEndDragAction;
    Event<void()> mOnBeginScrollAction;
    Event<void()> mOnEndScrollAction;
    Event<void()> mOnRectTransformChangeAction;
    Event<void(LoopListViewItem2*)> despawnAction;

    ListItemArrangeType ArrangeType() const noexcept { return mArrangeType; }
    void SetArrangeType(ListItemArrangeType type) { mArrangeType = type; }
    bool ListViewInited() const noexcept { return mListViewInited; }
    bool IsVertList() const noexcept { return mArrangeType < ListItemArrangeType::LeftToRight; }
    int ItemTotalCount() const noexcept { return mItemTotalCount; }
    RectTransform* ContainerTrans() const { return mContainerTrans.TryGet(); }
    Vantor::ScrollRect* ScrollRect() const;
    bool IsDraging() const noexcept { return mIsDraging; }
    int ShownItemCount() const { return static_cast<int>(mItemList.size()); }
    float ViewPortSize() const;
    float ViewPortWidth() const;
    float ViewPortHeight() const;
    bool SupportScrollBar() const noexcept { return mSupportScrollBar; }
    void SetSupportScrollBar(bool value) { mSupportScrollBar = value; }

    void InitListView(int itemTotalCount, Factory onGetItemByIndex, int elemType,
                      LoopListViewInitParam* initParam, float off);
    void SetListItemCount(int itemCount, bool resetPos, bool refreshForce, int moveTo);
    void ResetListView(bool resetPos, float off);
    void MovePanelToItemIndex(int itemIndex, float offset);
    void RefreshAllShownItem();
    void RefreshAllShownItemWithFirstIndex(int firstItemIndex);
    void RefreshAllShownItemWithFirstIndexAndPos(int firstItemIndex, Vector3 pos);
    void RefreshItemByItemIndex(int itemIndex);
    void OnItemSizeChanged(int itemIndex);
    LoopListViewItem2* NewListViewItem(const std::string& itemPrefabName);
    LoopListViewItem2* GetShownItemByItemIndex(int itemIndex) const;
    LoopListViewItem2* GetShownItemByIndex(int index) const;
    LoopListViewItem2* GetShownItemByIndexWithoutCheck(int index) const;
    int GetIndexInShownItemList(LoopListViewItem2* item) const;
    void DoActionForEachShownItem(Callback<void(LoopListViewItem2*, Ref<Object>)> action,
                                  Ref<Object> param);
    Vector3 GetItemCornerPosInViewPort(LoopListViewItem2* item, ItemCornerEnum corner);
    void UpdateAllShownItemsPos();
    void UpdateListView(float distanceForRecycle0, float distanceForRecycle1, float distanceForNew0,
                        float distanceForNew1);
    void RefreshContentSize() { UpdateContentSize(); }
    std::vector<LoopListViewItem2*> GetAllItem() const;
    GameObject* GetItem(int index) const;
    const ItemPrefabConfData* GetItemPrefabConfData(const std::string& prefabName) const;
    const ItemPrefabConfData* GetFirstItemPrefab() const;
    float GetItemPos(int itemIndex);

    // Snapping.
    bool mItemSnapEnable = false;
    Vector2 mViewPortSnapPivot;
    Vector2 mItemSnapPivot;
    SnapStepType mSnapStepEnum = SnapStepType::Multiple;
    float mSnapOffset = 0.3f;
    Event<void(LoopListView2*, LoopListViewItem2*)> mOnSnapItemFinished;
    Event<void(LoopListView2*, LoopListViewItem2*)> mOnSnapNearestChanged;
    bool ItemSnapEnable() const noexcept { return mItemSnapEnable; }
    void SetItemSnapEnable(bool value) { mItemSnapEnable = value; }
    int CurSnapNearestItemIndex() const noexcept { return mCurSnapNearestItemIndex; }
    void SetSnapTargetItemIndex(int itemIndex);
    void ClearSnapData() { mCurSnapData.Clear(); }
    void FinishSnapImmediately() { UpdateSnapMove(true); }
    void ForceSnapUpdateCheck() {
        mLeftSnapUpdateExtraCount = std::max(mLeftSnapUpdateExtraCount, 1);
    }
    void UpdateAllShownItemSnapData();
    const SnapData& CurSnapData() const noexcept { return mCurSnapData; }

    // Selection, templates, pages and thresholds.
    Event<void(float)> mOnThresholdScrollAction;
    void SetSelect(int index);
    int CurSelectIndex() const noexcept { return mCurSelectIndex; }
    int PreSelectIndex() const noexcept { return mPreSelectIndex; }
    void SetGridCount(int count) { mGridCount = count; }
    void SetPdding(int padding) { mGridPadding = padding; }
    bool Trim();
    void RefreshListItem(int itemCount, bool resetPos);
    void OnItemPrefabChanged(const std::string& prefabName);
    void RefreshLoopList();
    void SkipNextPage();
    int GetCurIndex();
    float NeedMove(float move);
    void Destroy() { KillContainerTween(); }
    /// Scrolls a partly hidden object fully into view.
    void EdgeClickMove(GameObject* obj, float slideTime, float offset);
    /// Tweens the container's coordinate along the list to `target`.
    void MoveToIndexSlow(float target, float SlideTime);
    void ResetAllShownItemAnim();
    void RefreshAllShownItemAnim();
    bool GetPlusItemIndexAndPosAtGivenPos(float pos, int& index, float& itemPos);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// The pool of a template name, or null.
    ItemPool* FindPool(const std::string& name) const;
    /// Items that every pool has made.
    int CreatedItemCount() const;
    /// Items that the pools hold, recycled this frame or idle.
    int PooledItemCount() const;
    LoopListElemType ElemType() const noexcept { return mElemType; }
    /// The element of an index the list has asked for, or null.
    const ILoopListElem* FindElem(int index) const;
    ItemPosMgr* ItemPositions() const { return mItemPosMgr.Get(); }

protected:
    void Update() override;
    void OnRectTransformDimensionsChange() override;

private:
    LoopListViewItem2* GetNewItemByIndex(int index);
    LoopListViewItem2* CallFactory(int index);
    ILoopListElem& GetElemByIndex(int index);
    void ResetAllElems(bool rebirth);
    void NumFilter(int count);
    void RecycleItemTmp(LoopListViewItem2* item);
    void RecycleAllItem();
    void ClearAllTmpRecycledItem();
    void UpdateContentSize();
    float GetContentPanelSize() const;
    void CheckIfNeedUpdataItemPos();
    void AdjustPanelPos();
    void SetItemSize(int itemIndex, float size, float padding);
    void InitItemPool();
    void AdjustPivot(RectTransform* rect);
    void AdjustAnchor(RectTransform* rect);
    void AdjustContainerPivot(RectTransform* rect);
    void SetScrollbarListener();
    bool UpdateForVertList(float r0, float r1, float n0, float n1);
    bool UpdateForHorizontalList(float r0, float r1, float n0, float n1);
    bool AddAtEnd();
    bool AddAtStart();
    void Place(LoopListViewItem2* item, float cross, float main);
    float CrossOf(LoopListViewItem2* item, int index) const;
    float GetGridItemPosX(LoopListViewItem2* item, int index) const;
    float GetGridItemPosY(LoopListViewItem2* item, int index) const;
    /// Whether a callback destroyed the list, its object or its content.
    bool Broken() const;
    float MainOf(LoopListViewItem2* item) const;
    /// The item's edges in the viewport's space: left, bottom, right, top.
    Vector4 EdgesInViewPort(LoopListViewItem2* item);
    float ContainerAxis() const;
    void SetContainerAxis(float value);
    void CachePointerEvent(PointerEventData& eventData);
    void UpdateViewPortCorners(float off);
    void KillContainerTween();
    void CheckThresholdScroll();
    /// Where a rectangle lies against the scroll view's edges: 0 inside, 1 past the left or
    /// bottom edge, -1 past the right or top edge.
    int IsSensor(RectTransform* rect);
    void MoveToIndex(float move, float SlideTime);
    void UpdateSnapMove(bool immediate);
    bool CanSnap();
    void UpdateCurSnapData();
    /// The snap point of the viewport and of an item whose leading edge is `edge`, along the
    /// axis in viewport space; `biased` applies the scroll direction's bias.
    float ViewPortSnapPoint(bool biased) const;
    float ItemSnapPoint(float edge, float size) const;
    float LeadingEdge(LoopListViewItem2* item);
    void ScrollRange(float& low, float& high) const;

    ListItemArrangeType mArrangeType = ListItemArrangeType::TopToBottom;
    bool mSupportScrollBar = false;
    SetAsSiblingType mSetAsSiblintType;
    std::unordered_map<std::string, Ref<ItemPool>> mItemPoolDict;
    std::vector<Ref<ItemPool>> mItemPoolList;
    std::vector<Ref<LoopListViewItem2>> mItemList;
    int mItemTotalCount = 0;
    Handle<RectTransform> mContainerTrans;
    Vector2 mContainerTransSize;
    Handle<Vantor::ScrollRect> mScrollRect;
    Handle<RectTransform> mScrollRectTransform;
    Handle<RectTransform> mViewPortRectTransform;
    Vector3 mViewPortRectLocalCorners[4];
    float mOffset = 0.0f;
    int mCurReadyMinItemIndex = 0;
    int mCurReadyMaxItemIndex = 0;
    bool mNeedCheckNextMinItem = true;
    bool mNeedCheckNextMaxItem = true;
    Ref<ItemPosMgr> mItemPosMgr;
    int mLastItemIndex = 0;
    float mLastItemPadding = 0.0f;
    int mListUpdateCheckFrameCount = 0;
    bool mIsDraging = false;
    bool mIsScrolling = false;
    Ref<PointerEventData> mPointerEventData;
    Vector3 mLastFrameContainerPos;
    Vector2 mAdjustedVec;
    bool mNeedAdjustVec = false;
    LoopListElemType mElemType = LoopListElemType::NONE;
    LoopListElemType mDefElemType = LoopListElemType::NONE;
    std::unordered_map<int, std::unique_ptr<ILoopListElem>> mElemDict;
    int mPreShowIndex = -1;
    bool mDoAnim = true;
    bool mListViewInited = false;
    Factory mOnGetItemByIndex;
    float firstPosX = 0.0f;
    float firstPosY = 0.0f;
    int mLeftSnapUpdateExtraCount = 1;
    SnapData mCurSnapData;
    int mCurSnapNearestItemIndex = -1;
    Vector3 mLastSnapCheckPos;
    float mSmoothDumpVel = 0.0f;
    float mSnapDir = 1.0f;
    int mCurSelectIndex = -1;
    int mPreSelectIndex = -1;
    int mThresholdDir = -1;
    std::vector<Vector3> mCorners; ///< Scratch for world corners.
    Vector3 m_skipPageTempVec;     ///< Scratch: the container's position in `SkipNextPage`.
};

void Describe(TypeBuilder<ListItemArrangeType>& type);
void Describe(TypeBuilder<ChildAlignment>& type);
void Describe(TypeBuilder<LoopListElemType>& type);
void Describe(TypeBuilder<ItemCornerEnum>& type);
void Describe(TypeBuilder<SnapStepType>& type);
void Describe(TypeBuilder<SnapStatus>& type);

} // namespace Vantor
