#pragma once

#include <array>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "ui/LoopListView2.h"

namespace Vantor {

class GameObject;
class LoopListViewItem2;
class LoopListViewInitParam;
class RectTransform;
class ScrollRect;

enum class EScrollType { TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3 };
void Describe(TypeBuilder<EScrollType>& type);

/// One item of a `UIScrollList`; only `obj` is filled.
struct UIScrollListItemData {
    static void Describe(TypeBuilder<UIScrollListItemData>& type);

    Vector2 size;
    Vector2 padding;
    Ref<GameObject> obj;

    bool operator==(const UIScrollListItemData&) const = default;
};

/// A list for the engine's scroll view without recycling: it makes one object per item up
/// front, readies the scroll view for one of four directions as the recycling list does, sizes
/// the content to the item views in `mItemList` and stacks them in one column or row. The item
/// objects are neither parented nor placed by it; whoever uses it fills `mItemList`.
class UIScrollList : public Behaviour {
public:
    static void Describe(TypeBuilder<UIScrollList>& type);

    using OnItemCreate = Callback<GameObject*(int)>;

    std::vector<Ref<GameObject>> m_objItem;
    EScrollType mArrangeType = EScrollType::TopToBottom;
    OnItemCreate onItemCreate;
    Handle<ScrollRect> m_ScrollRect;
    int m_nTotalNum = 0;
    std::vector<UIScrollListItemData> m_listData;
    Handle<RectTransform> mScrollRectTransform;
    Handle<RectTransform> mContainerTrans;
    Handle<RectTransform> mViewPortRectTransform;
    bool mIsVertList = false;
    std::array<Vector3, 4> mViewPortRectLocalCorners{};
    std::vector<Handle<LoopListViewItem2>> mItemList;

    void Init(int num);
    static Ref<GameObject> CreateItem(GameObject* obj);
    /// Readies the scroll view and lays the item views out; the arguments are not used.
    void InitListView(int itemTotalCount = 0, LoopListView2::Factory onGetItemByIndex = {},
                      LoopListViewInitParam* initParam = nullptr);
    /// Sizes the content and stacks the views again; the arguments are not used.
    void SetListItemCount(int itemCount = 0, bool resetPos = true);
    void ResetListView(bool resetPos = true);
    void UpdateContentSize();
    float GetContentPanelSize();
    void UpdateAllShownItemsPos();
    void OnSrollValueChange(Vector2 position) { (void)position; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The live item views, in order.
    std::vector<LoopListViewItem2*> Views() const;
    float SizeOf(LoopListViewItem2& view) const;
};

} // namespace Vantor
