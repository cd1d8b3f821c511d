#pragma once

#include <string>

#include "engine/canvas/EventData.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class SpawnPool;
class Transform;
class Tweener;

/// A scroll view for long or endless lists that keeps only the cells that cover the view, plus
/// a margin (`threshold`), alive. Cells are copies of named templates taken from a `SpawnPool`
/// and placed as children of the content, whose layout group places them; a cell that scrolls
/// out beyond the margin goes back to the pool, and where empty space would show at an end the
/// next one comes out. What a cell shows is the scripts' business: they hear each binding and
/// each return through the delegates, keyed by item index.
///
/// The content's children are always the live cells in item order, the first showing
/// `itemTypeStart` and the last `itemTypeEnd` - 1. A negative `totalCount` is an endless list.
/// The normalized position runs over the whole item range, 0 at the start (the top of a
/// vertical list, the left of a horizontal one), measured from the cells that are live.
class LoopScrollRect : public ScrollRect {
public:
    static void Describe(TypeBuilder<LoopScrollRect>& type);

    /// A cell (its transform) has been bound to an item; `refresh` when it already showed one.
    using CellSpawnDelegate = Callback<void(Transform*, int, bool)>;
    /// A cell is going back to the pool.
    using CellDespawnDelegate = Callback<void(Transform*, int)>;
    /// The template name for an item.
    using CellPrefabDelegate = Callback<std::string(int)>;
    using OnBeginDragDelegate = Callback<void(PointerEventData&)>;
    using OnDragDelegate = Callback<void(PointerEventData&)>;
    using OnEndDragDelegate = Callback<void(PointerEventData&)>;

    CellSpawnDelegate spawnDelegate;
    CellDespawnDelegate despawnDelegate;
    CellPrefabDelegate prefabDelegate;
    OnBeginDragDelegate beginDragDelegate;
    OnDragDelegate dragDelegate;
    OnEndDragDelegate endDragDelegate;
    Handle<SpawnPool> spawnPool;
    /// The template used when no `prefabDelegate` is set.
    std::string prefabName;
    /// Number of items; negative for an endless list.
    int totalCount = 0;
    bool initOnStart = false;
    /// Distance beyond the view that cells may occupy before they go back; it grows to 1.1
    /// times any line longer than itself and never shrinks.
    float threshold = 100.0f;
    /// Item indices run from the end towards the start.
    bool reverseDirection = false;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    /// -1 for the vertical form, 1 for the horizontal one.
    int directionSign = 0;

    float rubberScale() const override { return m_RubberScale; }
    void SetRubberScale(float value) { m_RubberScale = value; }

    /// The spacing between cells along the scroll axis, measured on the content's layout group
    /// once.
    float contentSpacing();
    /// Cells per line across the scroll axis, read from the content's grid once.
    int contentConstraintCount();

    /// Binds the list again from item `startIdx`: the cells there are bound in place, the
    /// surplus goes back, and the next bounds update fills the view.
    void RefillCells(int startIdx = 0);
    /// Binds the current cells to their items again, with `refresh` set.
    void RefreshCells();
    /// Makes `refreshCount` cells anew and moves the content to its end.
    void RefreshCellsByCount(int refreshCount = 0);
    /// Returns every cell; the list is empty and `totalCount` is 0.
    void ClearCells();
    /// Passes a binding on to `spawnDelegate`, when there is one.
    void SendMessageToNewObject(Transform* go, int idx, bool refresh);

    /// Active and enabled, with a content.
    bool IsActive() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    float horizontalNormalizedPosition() const override;
    float verticalNormalizedPosition() const override;

    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value) { m_FlexibleWidth = value; }

    /// A tween of `verticalNormalizedPosition` to `endValue`, targeted at this list.
    Ref<Tweener> DOVerticalNormalizedPos(float endValue, float duration, bool snapping = false);

protected:
    /// The length of one cell along the scroll axis, spacing included.
    virtual float GetSize(Transform* item) = 0;
    virtual float GetDimension(Vector2 vector) const = 0;
    /// A move of the content by `value` along the scroll axis.
    virtual Vector2 GetVector(float value) const = 0;
    /// The grid constraint that this form's lines need.
    virtual GridLayoutGroup::Constraint RequiredConstraint() const = 0;
    /// 0 for horizontal, 1 for vertical.
    int ScrollAxis() const { return directionSign < 0 ? 1 : 0; }

    void Awake() override;
    void Start() override;
    void UpdateScrollbars(Vector2 offset) override;
    void SetNormalizedPositionOnAxis(float value, int axis) override;

    // Adding and removing one line at an end; each gives the line's length, 0 when it did
    // nothing.
    float NewItemAtStart();
    float NewItemAtEnd();
    float DeleteItemAtStart();
    float DeleteItemAtEnd();

    /// The grid on the content, when the spacing found one.
    GridLayoutGroup* gridLayout() const { return m_GridLayout.TryGet(); }

protected:
    /// Whether the list and its content still live after a call out to a script.
    bool StillLive() const { return !IsDestroyed() && content() != nullptr; }

private:
    RectTransform* RequireContent(const char* operation) const;
    SpawnPool* RequirePool(const char* operation) const;
    /// Takes a cell for item `index` from the pool, last under the content, and binds it; null
    /// when the binding destroyed the list or its content, and the caller stops.
    Transform* SpawnCell(int index);
    /// Hands a cell back to the pool after telling the script; false when the script destroyed
    /// the list or its content, and the caller stops.
    bool ReturnCell(Transform* cell, int index);
    /// Moves the content by `delta` without the view seeing the cells move.
    void Shift(Vector2 delta);
    void GrowThreshold(float size);
    void CheckGridConstraint();
    /// Binds the children in place from `itemTypeEnd`, returning those beyond the items.
    void RebindChildren(bool refresh, bool endless);
    /// The cell length and the origin of the first item, on one axis.
    bool WholeRange(int axis, float& cellSize, float& origin) const;
    /// Puts the view `distance` into the whole range by binding the list again there, when that
    /// lies beyond the live cells; false when the content only has to move.
    bool JumpTo(float distance, float cellSize, int axis);

    float m_RubberScale = 1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_ContentSpacing = -1.0f;
    Handle<GridLayoutGroup> m_GridLayout;
    int m_ContentConstraintCount = 0;
    bool m_GridChecked = false;
};

/// Items run left to right; lines of a grid are columns of a fixed row count.
class LoopHorizontalScrollRect : public LoopScrollRect {
public:
    static void Describe(TypeBuilder<LoopHorizontalScrollRect>& type);
    LoopHorizontalScrollRect() { directionSign = 1; }

protected:
    float GetSize(Transform* item) override;
    float GetDimension(Vector2 vector) const override { return vector.x; }
    Vector2 GetVector(float value) const override { return {-value, 0.0f}; }
    GridLayoutGroup::Constraint RequiredConstraint() const override {
        return GridLayoutGroup::Constraint::FixedRowCount;
    }
    bool UpdateItems(const Rect& viewBounds, const Rect& contentBounds) override;
};

/// Items run top to bottom; lines of a grid are rows of a fixed column count.
class LoopVerticalScrollRect : public LoopScrollRect {
public:
    static void Describe(TypeBuilder<LoopVerticalScrollRect>& type);
    LoopVerticalScrollRect() { directionSign = -1; }

protected:
    float GetSize(Transform* item) override;
    float GetDimension(Vector2 vector) const override { return vector.y; }
    Vector2 GetVector(float value) const override { return {0.0f, value}; }
    GridLayoutGroup::Constraint RequiredConstraint() const override {
        return GridLayoutGroup::Constraint::FixedColumnCount;
    }
    bool UpdateItems(const Rect& viewBounds, const Rect& contentBounds) override;
};

} // namespace Vantor
