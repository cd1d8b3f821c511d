/*
 * Arranges a rectangle's children in rows, columns or grids. The horizontal calculation gathers
 * the children that take part, and the later passes reuse that list, so it has to run first. Each
 * calculation stores minimum, preferred and flexible totals per axis; the apply passes compare
 * them with the rectangle's real size to share out space and place the children. Rows and columns
 * share one algorithm that asks whether an axis runs along the line or across it, while the grid
 * works with a fixed cell size. Positions are measured from the parent's top-left corner, growing
 * right and down, and turned into anchored positions in a single helper.
 */
#include "engine/canvas/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// The enabled groups, in the order they were enabled. The pointers own nothing; `OnDisable` takes
// them out.
std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

// Gives a writable reference to one component, so that the same code can serve both axes.
float& AlongRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float ScaleAlong(const RectTransform* rect, int axis) {
    return axis == 0 ? rect->localScale().x : rect->localScale().y;
}

} // namespace

// The padding is never null, because the layout code reads it without checking.
LayoutGroup::LayoutGroup() : m_Padding(MakeRef<RectOffset>()) {}

// This is the live list, not a copy: enabling or disabling a group while walking it invalidates
// iterators.
const std::vector<LayoutGroup*>& LayoutGroup::All() {
    return Groups();
}

void LayoutGroup::SetPadding(RectOffset* padding) {
    // Null stands for a new default offset, which keeps the padding non-null.
    m_Padding = padding ? Ref<RectOffset>(padding) : MakeRef<RectOffset>();
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(m_ChildAlignment, alignment);
}

void LayoutGroup::OnEnable() {
    Groups().push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(Groups(), this);
    // Marks directly instead of through `SetDirty`, so that the mark doesn't hang on the group
    // counting as enabled while it is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::SetDirty() {
    // Applying a layout resizes nested groups, which report it through
    // `OnRectTransformDimensionsChange`. The running rebuild reaches them anyway on its way down,
    // so marks made during it are dropped.
    if (!isActiveAndEnabled() || CanvasUpdateRegistry::IsRebuildingLayout()) {
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Collects the active children in sibling order. Overrides call this before summing sizes. The
// list is cleared first, so a group without a rectangle ends up with no children rather than old
// ones.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    for (const Ref<Transform>& child : rect->Children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child.Get());
        if (!childRect || !childRect->gameObject()->activeInHierarchy()) {
            continue;
        }
        bool ignored = false;
        for (const Ref<Component>& component : childRect->gameObject()->Components()) {
            auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.Get());
            auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
            // Only an enabled ignorer has a say, and one that says yes is enough to leave the
            // child out.
            if (ignorer && (!behaviour || behaviour->isActiveAndEnabled()) &&
                ignorer->ignoreLayout()) {
                ignored = true;
                break;
            }
        }
        if (!ignored) {
            m_RectChildren.push_back(childRect);
        }
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int alignment = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f
                     : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding +
        static_cast<float>(axis == 0 ? m_Padding->horizontal() : m_Padding->vertical());
    RectTransform* rect = rectTransform();
    float available = rect ? Along(rect->rect().size(), axis) : 0.0f;
    // With 200 available, content of 100 and padding of 10 on both sides, the surplus is 80;
    // centred, the content starts at 10 + 40 = 50. A negative surplus moves the start back, so
    // centred content that is too large sticks out on both sides.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_Padding->left : m_Padding->top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    AlongRef(m_TotalMin, axis) = totalMin;
    AlongRef(m_TotalPreferred, axis) = totalPreferred;
    AlongRef(m_TotalFlexible, axis) = totalFlexible;
}

// Moves the child and keeps its size along the axis.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos,
                                             float scaleFactor) {
    if (!rect) {
        return;
    }
    SetChildAlongAxisWithScale(rect, axis, pos, Along(rect->sizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                             float scaleFactor) {
    if (!rect) {
        return;
    }
    // Children are placed from the parent's top-left corner.
    Vector2 up(0.0f, 1.0f);
    // With both anchors on one point, `sizeDelta` is the child's size itself, so the anchors must
    // be set before it. Here and below, a setter is called only when the value differs, which
    // spares needless change handling.
    if (rect->anchorMin() != up) {
        rect->SetAnchorMin(up);
    }
    if (rect->anchorMax() != up) {
        rect->SetAnchorMax(up);
    }
    Vector2 delta = rect->sizeDelta();
    AlongRef(delta, axis) = size;
    if (delta != rect->sizeDelta()) {
        rect->SetSizeDelta(delta);
    }
    Vector2 position = rect->anchoredPosition();
    float pivot = Along(rect->pivot(), axis);
    // Turns the distance of the near edge into the pivot's position. At `pos` 10, size 100, pivot
    // 0.5 and scale 1, x becomes 60. Vertically `pos` grows down while anchored y grows up, and
    // the pivot counts from the bottom, hence the minus signs and `1 - pivot`: y becomes -60. The
    // scale stretches only the distance from edge to pivot.
    AlongRef(position, axis) =
        axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    if (position != rect->anchoredPosition()) {
        rect->SetAnchoredPosition(position);
    }
}

// --- Rows and columns ------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool childForceExpand,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size the group doesn't control counts with its present size as both minimum
    // and preferred.
    if (!controlSize) {
        min = Along(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives at least one flexible share, even to a child that isn't resized; such
    // a child is then aligned within the larger slot.
    if (childForceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding()->horizontal() : padding()->vertical());
    bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: the height of a row (false ^ true) or the width of
    // a column (true ^ false).
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : m_RectChildren) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float scale = ScaleAlong(child, axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        // Across the line the largest child decides; along it the sizes add up. In a row with
        // children of 50 and 70, spacing 10 and padding 20 in total, the width comes to 20 + 60 +
        // 80 = 160 before the last gap is removed.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, but n children have n - 1 gaps: 160 becomes 150. An
    // empty group added none, so nothing is taken off.
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Places the children on one axis. It relies on the child list and on the totals that
// `CalcAlongAxis` stored for the same axis, so it must follow that calculation.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    float size = Along(rect->rect().size(), axis);
    bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto count = static_cast<int>(m_RectChildren.size());
    auto childAt = [&](int i) {
        // Reversal changes only the order of placing; the totals don't depend on it.
        return m_RectChildren[static_cast<size_t>(m_ReverseArrangement ? count - 1 - i : i)];
    };
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding()->horizontal() : padding()->vertical());
    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? ScaleAlong(child, axis) : 1.0f;
            // Across the line a child gets the inner size, held between its minimum and its
            // preferred size, or up to the whole size if flexible. With 180 inside, a child with
            // minimum 50 and preferred 100 gets 100, or 180 when it is flexible.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned inside the slot: a child of 100 in a
                // slot of 180, centred, moves by 40.
                float offset = (required - Along(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offset, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding()->left : padding()->top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    // Space beyond the preferred total either moves the line as one block, when no child is
    // flexible, or is split by flexible shares: 300 for a preferred 200 with shares totalling 2
    // gives 50 a share. `GetStartOffset` adds the padding itself, so it is taken off the total
    // first.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Says how far the children grow from minimum to preferred. With totals of 100 and 200 and a
    // size of 150 it is 0.5. Below the minimum it stays 0 and the line overflows. Equal totals are
    // left out to avoid dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? ScaleAlong(child, axis) : 1.0f;
        // A child with minimum 40 and preferred 80 gets 60 at a lerp of 0.5. The flexible part
        // adds something only when there is a surplus.
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            float offset = (childSize - Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offset, scale);
        }
        // Advances by the scaled slot, not by the child's own size, so an uncontrolled child still
        // takes up its whole slot.
        pos += childSize * scale + m_Spacing;
    }
}

// The base call must come first, as `CalcAlongAxis` sums over the list it builds. The vertical
// calculation reuses that list.
void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

// Differs from the row only in the `true` flag, which makes the heights add up and the widths take
// the largest.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// --- Grid ------------------------------------------------------------------------------------

namespace {

int CeilCount(float value) {
    return static_cast<int>(std::ceil(value));
}

// Counts the cells that fit with gaps between them. As n cells need only n - 1 gaps, one spacing
// is added to the space: 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra
// keeps rounding from losing a cell that fits exactly.
int FitCount(float available, float cell, float spacing) {
    // Cells that take up no room fit without limit, and this also avoids dividing by zero.
    if (cell + spacing <= 0.0f) {
        return std::numeric_limits<int>::max();
    }
    float count = std::floor((available + spacing + 0.001f) / (cell + spacing));
    // At least one cell is counted even when none fits, so callers can divide by the result. The
    // upper cap keeps the cast within the range of int.
    return std::max(1, count > 1e9f ? 1000000000 : static_cast<int>(count));
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    auto count = static_cast<float>(m_RectChildren.size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // The small amount taken off keeps an exact division from rounding up: 6 children in 3
        // rows need 2 columns, 7 need 3.
        minColumns = preferredColumns =
            CeilCount(count / static_cast<float>(m_ConstraintCount) - 0.001f);
    } else {
        // Without a constraint the grid can shrink to one column but prefers a shape close to a
        // square: 10 children ask for 4 columns.
        preferredColumns = CeilCount(std::sqrt(count));
    }
    auto pad = static_cast<float>(padding()->horizontal());
    // Three columns of 100 with spacing 10 and padding 20 need 20 + 330 - 10 = 340. The flexible
    // size of -1 means no opinion.
    SetLayoutInputForAxis(
        pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
        pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x,
        -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    auto count = static_cast<float>(m_RectChildren.size());
    int minRows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = CeilCount(count / static_cast<float>(m_ConstraintCount) - 0.001f);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        // The number of columns comes from the real width, which the horizontal apply pass has
        // already set. A width of 340 with padding 20 holds 3 columns of 100 with spacing 10, so 7
        // children need 3 rows.
        RectTransform* rect = rectTransform();
        float width = rect ? rect->rect().width : 0.0f;
        int columns = FitCount(width - static_cast<float>(padding()->horizontal()), m_CellSize.x,
                               m_Spacing.x);
        minRows = CeilCount(count / static_cast<float>(columns));
    }
    float space = static_cast<float>(padding()->vertical()) +
                  (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    auto count = static_cast<int>(m_RectChildren.size());
    if (axis == 0) {
        // Sizes first; the positions follow in the vertical pass, once both are known.
        for (RectTransform* child : m_RectChildren) {
            Vector2 up(0.0f, 1.0f);
            if (child->anchorMin() != up) {
                child->SetAnchorMin(up);
            }
            if (child->anchorMax() != up) {
                child->SetAnchorMax(up);
            }
            if (child->sizeDelta() != m_CellSize) {
                child->SetSizeDelta(m_CellSize);
            }
        }
        return;
    }
    RectTransform* rect = rectTransform();
    // Leaving on an empty grid also keeps the clamps below valid, as `std::clamp` needs an upper
    // bound no lower than 1.
    if (!rect || count == 0) {
        return;
    }
    Vector2 size = rect->rect().size();
    int columns = 1;
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        columns = m_ConstraintCount;
        // Rounds the division up in whole numbers: 7 children in 3 columns give 2 full rows and
        // one more. With no more children than columns, one row is enough.
        if (count > columns) {
            rows = count / columns + (count % columns > 0 ? 1 : 0);
        }
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
        if (count > rows) {
            columns = count / rows + (count % rows > 0 ? 1 : 0);
        }
    } else {
        columns = FitCount(size.x - static_cast<float>(padding()->horizontal()), m_CellSize.x,
                           m_Spacing.x);
        rows =
            FitCount(size.y - static_cast<float>(padding()->vertical()), m_CellSize.y, m_Spacing.y);
    }
    // Splits the corner into two flags: an odd value starts at the right, and a value of 2 or more
    // starts at the bottom.
    int cornerX = static_cast<int>(m_StartCorner) % 2;
    int cornerY = static_cast<int>(m_StartCorner) / 2;
    int perMainAxis = 1;
    int actualX = 1;
    int actualY = 1;
    if (m_StartAxis == Axis::Horizontal) {
        // `perMainAxis` is where a line wraps; the actual counts are the cells really in use.
        // Three children with room for five columns give an `actualX` of 3, so alignment centres
        // three cells and not five.
        perMainAxis = columns;
        actualX = std::clamp(columns, 1, count);
        actualY = std::clamp(rows, 1, CeilCount(static_cast<float>(count) / perMainAxis));
    } else {
        perMainAxis = rows;
        actualY = std::clamp(rows, 1, count);
        actualX = std::clamp(columns, 1, CeilCount(static_cast<float>(count) / perMainAxis));
    }
    Vector2 required(
        static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x,
        static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // With 3 cells to a line, child 5 lands at x 2, y 1 when filling rows and at x 1, y 2 when
        // filling columns.
        int x = m_StartAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_StartAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) {
            // Mirrors within the used columns, so with 3 in use the first child goes to column 2
            // and the block itself stays where alignment put it.
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        RectTransform* child = m_RectChildren[static_cast<size_t>(i)];
        // Sets both axes in this one pass, since the column of a child depends on the row count
        // when columns are filled first.
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x),
                          m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y),
                          m_CellSize.y);
    }
}

} // namespace Vantor
