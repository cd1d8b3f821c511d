/*
 * Declares the layout groups of the canvas: a shared base that keeps minimum, preferred and
 * flexible totals per axis, a row and column family, and a grid. The CalculateLayoutInput methods
 * work out the totals, and the SetLayout methods then place the children. The size getters only
 * read what was last stored. Setters of the derived classes go through SetProperty, which asks for
 * a new layout only when a value really changes.
 */
#pragma once

#include <vector>

#include "engine/canvas/Layout.h"
#include "engine/core/Vector2.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

class RectTransform;

/// Insets of a rectangle, in whole units.
class RectOffset final : public Object {
public:
    static void Describe(TypeBuilder<RectOffset>& type);
    RectOffset() = default;
    RectOffset(int left, int right, int top, int bottom)
        : left(left)
        , right(right)
        , top(top)
        , bottom(bottom) {}

    // Plain fields with no range check or change signal: a negative inset is accepted, and writing
    // one does not ask a group for a new layout.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const noexcept { return left + right; }
    int vertical() const noexcept { return top + bottom; }
};

/// The base of layout groups: it lays out its active children that do not ignore layout,
/// within its padding, aligned as `childAlignment` says.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);
    LayoutGroup();

    // Hands out the group's own object, not a copy, so a write through the pointer alters this
    // group's padding without passing through SetDirty.
    RectOffset* padding() const noexcept { return m_Padding.Get(); }
    void SetPadding(RectOffset* padding);
    TextAnchor childAlignment() const noexcept { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment);
    // The live list, not a snapshot; its raw pointers do not keep the children alive.
    const std::vector<RectTransform*>& rectChildren() const noexcept { return m_RectChildren; }

    void CalculateLayoutInputHorizontal() override;
    // Pure again here: the base covers only the horizontal pass, and a concrete group has to
    // supply the vertical one.
    void CalculateLayoutInputVertical() override = 0;
    // These getters compute nothing: they return the stored totals, x for widths and y for
    // heights. After a setting changes they give the old figures until the totals are stored anew.
    float minWidth() const override { return m_TotalMin.x; }
    float preferredWidth() const override { return m_TotalPreferred.x; }
    float flexibleWidth() const override { return m_TotalFlexible.x; }
    float minHeight() const override { return m_TotalMin.y; }
    float preferredHeight() const override { return m_TotalPreferred.y; }
    float flexibleHeight() const override { return m_TotalFlexible.y; }
    int layoutPriority() const override { return 0; }

    /// Asks for a new layout (not while a layout is being rebuilt).
    void SetDirty();
    /// Every enabled layout group; a change of any hierarchy dirties them.
    static const std::vector<LayoutGroup*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    // Axis 0 reads the horizontal total; any other value reads the vertical one, without a range
    // check.
    float GetTotalMinSize(int axis) const { return axis == 0 ? m_TotalMin.x : m_TotalMin.y; }
    float GetTotalPreferredSize(int axis) const {
        return axis == 0 ? m_TotalPreferred.x : m_TotalPreferred.y;
    }
    float GetTotalFlexibleSize(int axis) const {
        return axis == 0 ? m_TotalFlexible.x : m_TotalFlexible.y;
    }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    // The fourth argument here is the scale, while in the four-argument SetChildAlongAxis it is
    // the size. Both are floats, so the compiler does not catch a mix-up.
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                    float scaleFactor);
    // Setting an equal value again costs no layout. The field comes by reference, which lets
    // derived classes pass their own private members, and it is stored before SetDirty, so
    // whatever reacts to the request already reads the new value.
    template <class V>
    void SetProperty(V& field, V value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }

    std::vector<RectTransform*> m_RectChildren;

private:
    Ref<RectOffset> m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    Vector2 m_TotalMin;
    Vector2 m_TotalPreferred;
    Vector2 m_TotalFlexible;
};

/// Lays children out in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    float spacing() const noexcept { return m_Spacing; }
    void SetSpacing(float value) { SetProperty(m_Spacing, value); }
    bool childForceExpandWidth() const noexcept { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const noexcept { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
    bool childControlWidth() const noexcept { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool childControlHeight() const noexcept { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
    bool childScaleWidth() const noexcept { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
    bool childScaleHeight() const noexcept { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
    bool reverseArrangement() const noexcept { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool childForceExpand,
                       float& min, float& preferred, float& flexible) const;

    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;
};

// The row case: it supplies the four layout passes, while the settings and the helpers that take
// an axis come from the base.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// The column case. Like the row class it adds no fields, so a setting meant for both belongs in
// the shared base.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

/// Lays children out in cells of one size, row by row or column by column.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    // The numbers carry the direction: value % 2 is 1 for the right corners and value / 2 is 1 for
    // the lower ones, so LowerLeft, 2, gives 0 and 1.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const noexcept { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const noexcept { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    Vector2 cellSize() const noexcept { return m_CellSize; }
    void SetCellSize(Vector2 value) { SetProperty(m_CellSize, value); }
    Vector2 spacing() const noexcept { return m_Spacing; }
    void SetSpacing(Vector2 value) { SetProperty(m_Spacing, value); }
    Constraint constraint() const noexcept { return m_Constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    int constraintCount() const noexcept { return m_ConstraintCount; }
    // Clamped before the comparison: with a count of 1, a call with -3 yields 1 again and asks for
    // no layout. A changed count dirties the group even while the constraint is Flexible.
    void SetConstraintCount(int value) { SetProperty(m_ConstraintCount, std::max(1, value)); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Both passes share one worker and differ only in the axis, 0 for horizontal and 1 for
    // vertical.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace Vantor
