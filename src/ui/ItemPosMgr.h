#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Object.h"

namespace Vantor {
template <class T>
class TypeBuilder;
}

namespace Vantor {

/// The sizes (padding included) and start positions of 100 consecutive list items. In a grid
/// one row of items takes one slot: only items that start a row add their size.
class ItemSizeGroup final : public Object {
public:
    static void Describe(TypeBuilder<ItemSizeGroup>& type);
    static constexpr int kCount = 100;

    ItemSizeGroup(int index = 0, float itemDefaultSize = 20.0f);

    std::array<float, kCount> mItemSizeArray{};
    std::array<float, kCount> mItemStartPosArray{};
    int mItemCount = kCount;
    int mDirtyBeginIndex = kCount;
    float mGroupSize = 0.0f;
    float mGroupStartPos = 0.0f;
    float mGroupEndPos = 0.0f;
    int mGroupIndex = 0;
    float mItemDefaultSize = 20.0f;
    int mGridCount = 0;

    void Init();
    void SetItemCount(int count, int gridCount);
    /// Stores a size and returns by how much it changed.
    float SetItemSize(int index, float size);
    void UpdateAllItemStartPos();
    bool IsDirty() const { return mDirtyBeginIndex < mItemCount; }
    float GetItemStartPos(int index) const;
    /// The item whose [start, start + size] holds `pos`, measured from the group's start; -1.
    int GetItemIndexByPos(float pos) const;

private:
    /// Rows are counted by the index in the whole list, so that a row may start anywhere in a
    /// group when the grid count does not divide 100.
    bool StartsRow(int index) const {
        return mGridCount < 1 || (mGroupIndex * kCount + index) % mGridCount == 0;
    }
};

/// Exact positions of every item of a list that drives a scrollbar, kept in groups of 100 and
/// brought up to date lazily.
class ItemPosMgr final : public Object {
public:
    static void Describe(TypeBuilder<ItemPosMgr>& type);
    static constexpr int mItemMaxCountPerGroup = ItemSizeGroup::kCount;

    explicit ItemPosMgr(float itemDefaultSize = 20.0f);

    std::vector<Ref<ItemSizeGroup>> mItemSizeGroupList;
    int mDirtyBeginIndex = 0x7fffffff;
    float mTotalSize = 0.0f;
    float mItemDefaultSize = 20.0f;
    int mGridCount = 0;

    void SetItemMaxCount(int count, int gridCount);
    void SetItemSize(int index, float size);
    /// Brings dirty groups up to date: two of them, or all with `updateAll`.
    void Update(bool updateAll);
    float GetItemPos(int index);
    /// The item at a distance from the start and its own start; (0, 0) when none holds it.
    bool GetItemIndexAndPosAtGivenPos(float pos, int& index, float& itemPos);
};

} // namespace Vantor
