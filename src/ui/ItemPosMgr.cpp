/*
 * Keeps the size and start position of list items in groups of 100, so that a changed size costs
 * little and a lookup by position takes two short binary searches. Setters store sizes, adjust the
 * running totals and lower a dirty index; positions stay stale until `Update` rebuilds the dirty
 * groups and chains them, each starting where the previous one ends. The two position queries of
 * the manager run a full `Update` first. The grid count has to agree between manager and groups,
 * which `SetItemMaxCount` sees to.
 */
#include "ui/ItemPosMgr.h"

#include "engine/core/Error.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

ItemSizeGroup::ItemSizeGroup(int index, float itemDefaultSize)
    : mGroupIndex(index)
    , mItemDefaultSize(itemDefaultSize) {
    Init();
}

void ItemSizeGroup::Init() {
    // A default of 0 leaves the group clean, because the zeroed start positions are then already
    // right. Otherwise it is dirty from item 0, with a size of 100 slots: 20 each gives 2000. That
    // total ignores the grid until `SetItemCount` runs.
    mItemSizeArray.fill(mItemDefaultSize != 0.0f ? mItemDefaultSize : 0.0f);
    mItemStartPosArray.fill(0.0f);
    mItemCount = kCount;
    mGroupSize = mItemDefaultSize * static_cast<float>(kCount);
    mDirtyBeginIndex = mItemDefaultSize != 0.0f ? 0 : kCount;
}

void ItemSizeGroup::SetItemCount(int count, int gridCount) {
    int old = mItemCount;
    mItemCount = std::clamp(count, 0, kCount);
    // Items added at the end need their start positions too.
    mDirtyBeginIndex = std::min(mDirtyBeginIndex, old);
    mGridCount = gridCount;
    // Summed afresh, since a new grid count changes which items start rows. With 3 per row and
    // size 20, group 0 has rows at 0, 3, ... 99, so 34 rows and 680; group 1 starts its first row
    // at its item 2 (102 in the list) and has 33 rows and 660. Sizes past the count stay stored
    // and apply again if the group grows.
    mGroupSize = 0.0f;
    for (int i = 0; i < mItemCount; ++i) {
        if (StartsRow(i)) {
            mGroupSize += mItemSizeArray[static_cast<size_t>(i)];
        }
    }
    // After shrinking, the dirty index must not pass the count; equal to it means clean for
    // `IsDirty`.
    mDirtyBeginIndex = std::min(mDirtyBeginIndex, mItemCount);
}

float ItemSizeGroup::SetItemSize(int index, float size) {
    if (index < 0 || index >= kCount) {
        throw IndexError(Format("item {} lies outside its group of {}", index, kCount));
    }
    float old = mItemSizeArray[static_cast<size_t>(index)];
    if (old == size) {
        return 0.0f;
    }
    mItemSizeArray[static_cast<size_t>(index)] = size;
    mDirtyBeginIndex = std::min(mDirtyBeginIndex, index);
    float change = size - old;
    // In a grid, only the first item of a row sets the row's size, so other items leave the total
    // alone.
    if (StartsRow(index)) {
        mGroupSize += change;
    }
    return change;
}

void ItemSizeGroup::UpdateAllItemStartPos() {
    // Each row starts after the previous row of this group; the items of a row share its start,
    // and items before the group's first row start belong to a row of the group before.
    float running = 0.0f;
    int rowStart = -1;
    // The whole group is recomputed, not just the part after the dirty index. With 3 per row and
    // size 20, items 0 to 2 of group 0 get 0 and items 3 to 5 get 20.
    for (int i = 0; i < mItemCount; ++i) {
        size_t at = static_cast<size_t>(i);
        if (StartsRow(i)) {
            if (rowStart >= 0) {
                running += mItemSizeArray[static_cast<size_t>(rowStart)];
            }
            rowStart = i;
        }
        mItemStartPosArray[at] = running;
    }
    mDirtyBeginIndex = mItemCount;
}

float ItemSizeGroup::GetItemStartPos(int index) const {
    if (index < 0 || index >= kCount) {
        throw IndexError(Format("item {} lies outside its group of {}", index, kCount));
    }
    // Right only after `Update` has set both the group's start and the item's offset within it.
    return mGroupStartPos + mItemStartPosArray[static_cast<size_t>(index)];
}

int ItemSizeGroup::GetItemIndexByPos(float pos) const {
    int low = 0;
    int high = mItemCount - 1;
    // Both ends count as inside, so a position on a border goes to whichever item is probed first:
    // with 100 items of 20, position 1000 is the end of item 49, the first probe, and returns 49.
    // An empty group skips the loop.
    while (low <= high) {
        int mid = (low + high) / 2;
        float start = mItemStartPosArray[static_cast<size_t>(mid)];
        float end = start + mItemSizeArray[static_cast<size_t>(mid)];
        if (pos < start) {
            high = mid - 1;
        } else if (pos > end) {
            low = mid + 1;
        } else {
            return mid;
        }
    }
    return -1;
}

ItemPosMgr::ItemPosMgr(float itemDefaultSize) : mItemDefaultSize(itemDefaultSize) {}

void ItemPosMgr::SetItemMaxCount(int count, int gridCount) {
    count = std::max(count, 0);
    // Rounds up: 250 items make 3 groups with 50 in the last. 200 make 2, where the remainder 0
    // has to be read as a full last group. Groups that remain keep the sizes set in them.
    int groups = (count + mItemMaxCountPerGroup - 1) / mItemMaxCountPerGroup;
    int last = count % mItemMaxCountPerGroup;
    if (last == 0) {
        last = mItemMaxCountPerGroup;
    }
    mGridCount = gridCount;
    mDirtyBeginIndex = 0;
    mTotalSize = 0.0f;
    if (static_cast<int>(mItemSizeGroupList.size()) > groups) {
        mItemSizeGroupList.resize(static_cast<size_t>(groups));
    }
    while (static_cast<int>(mItemSizeGroupList.size()) < groups) {
        mItemSizeGroupList.push_back(
            MakeRef<ItemSizeGroup>(static_cast<int>(mItemSizeGroupList.size()), mItemDefaultSize));
    }
    for (int i = 0; i < groups; ++i) {
        mItemSizeGroupList[static_cast<size_t>(i)]->SetItemCount(
            i + 1 < groups ? mItemMaxCountPerGroup : last, gridCount);
        mTotalSize += mItemSizeGroupList[static_cast<size_t>(i)]->mGroupSize;
    }
}

void ItemPosMgr::SetItemSize(int index, float size) {
    int group = index / mItemMaxCountPerGroup;
    // The sign needs its own test, because division truncates towards zero: -5 / 100 is group 0.
    if (index < 0 || group >= static_cast<int>(mItemSizeGroupList.size())) {
        throw IndexError(Format("item {} lies outside the list's positions", index));
    }
    float change = mItemSizeGroupList[static_cast<size_t>(group)]->SetItemSize(
        index % mItemMaxCountPerGroup, size);
    if (change == 0.0f) {
        return;
    }
    mDirtyBeginIndex = std::min(mDirtyBeginIndex, group);
    // The same row rule as `StartsRow`, here on the list index, so that the total stays equal to
    // the sum of the group sizes without adding them up again.
    if (mGridCount < 1 || index % mGridCount == 0) {
        mTotalSize += change;
    }
}

void ItemPosMgr::Update(bool updateAll) {
    int groups = static_cast<int>(mItemSizeGroupList.size());
    int done = 0;
    // Ascending order matters, as a group's start is read from the end of the one before. A size
    // change moves the groups after it, so they are visited too. With 5 dirty groups, calls
    // without `updateAll` do 0 and 1, then 2 and 3, then 4.
    for (int i = mDirtyBeginIndex; i < groups; ++i) {
        ItemSizeGroup& group = *mItemSizeGroupList[static_cast<size_t>(i)];
        group.UpdateAllItemStartPos();
        group.mGroupStartPos =
            i == 0 ? 0.0f : mItemSizeGroupList[static_cast<size_t>(i - 1)]->mGroupEndPos;
        group.mGroupEndPos = group.mGroupStartPos + group.mGroupSize;
        mDirtyBeginIndex = i + 1;
        if (++done >= 2 && !updateAll) {
            return;
        }
    }
    // Larger than a group index can be, so the loop has nothing to do until a setter lowers it
    // through `std::min`.
    mDirtyBeginIndex = 0x7fffffff;
}

float ItemPosMgr::GetItemPos(int index) {
    Update(true);
    int group = index / mItemMaxCountPerGroup;
    if (index < 0 || group >= static_cast<int>(mItemSizeGroupList.size())) {
        throw IndexError(Format("item {} lies outside the list's positions", index));
    }
    if (mGridCount >= 1 && index % mGridCount != 0) {
        // An item shares its row's position.
        return GetItemPos(index - index % mGridCount);
    }
    return mItemSizeGroupList[static_cast<size_t>(group)]->GetItemStartPos(index %
                                                                           mItemMaxCountPerGroup);
}

bool ItemPosMgr::GetItemIndexAndPosAtGivenPos(float pos, int& index, float& itemPos) {
    Update(true);
    index = 0;
    itemPos = 0.0f;
    int low = 0;
    int high = static_cast<int>(mItemSizeGroupList.size()) - 1;
    while (low <= high) {
        int mid = (low + high) / 2;
        const ItemSizeGroup& group = *mItemSizeGroupList[static_cast<size_t>(mid)];
        if (pos < group.mGroupStartPos) {
            high = mid - 1;
        } else if (pos > group.mGroupEndPos) {
            low = mid + 1;
        } else {
            // The group searches in its own coordinates. With 300 items of 20, position 2050 falls
            // in group 1 (2000 to 4000), leaves 50, finds item 2, and gives index 102 and position
            // 2040.
            int item = group.GetItemIndexByPos(pos - group.mGroupStartPos);
            if (item < 0) {
                return false;
            }
            index = group.mGroupIndex * mItemMaxCountPerGroup + item;
            itemPos = group.GetItemStartPos(item);
            return true;
        }
    }
    return false;
}

void ItemSizeGroup::Describe(TypeBuilder<ItemSizeGroup>& type) {
    using Self = ItemSizeGroup;
    // Scripts may only read the derived values; writing them directly would not mark anything
    // dirty.
    type.Base<Object>()
        .Field("mItemCount", &Self::mItemCount, Script | ReadOnly)
        .Field("mGroupSize", &Self::mGroupSize, Script | ReadOnly)
        .Field("mGroupStartPos", &Self::mGroupStartPos, Script | ReadOnly)
        .Field("mGroupEndPos", &Self::mGroupEndPos, Script | ReadOnly)
        .Field("mGroupIndex", &Self::mGroupIndex, Script | ReadOnly)
        .Method("GetItemStartPos", &Self::GetItemStartPos, Script)
        .Method("GetItemIndexByPos", &Self::GetItemIndexByPos, Script)
        .Method("IsDirty", &Self::IsDirty, Script);
}

void ItemPosMgr::Describe(TypeBuilder<ItemPosMgr>& type) {
    using Self = ItemPosMgr;
    // `mTotalSize` is current straight after a setter, without an `Update`, and `GetItemPos`
    // updates by itself.
    type.Base<Object>()
        .Field("mTotalSize", &Self::mTotalSize, Script | ReadOnly)
        .Field("mItemDefaultSize", &Self::mItemDefaultSize, Script | ReadOnly)
        .Method("GetItemPos", &Self::GetItemPos, Script);
}

} // namespace Vantor
