/*
 * Keeps a long or endless list on screen with few live cells: the children of the content stand
 * for the items from itemTypeStart up to, but not including, itemTypeEnd. UpdateItems compares the
 * view with the content's bounds and adds or removes lines at either end through SpawnCell and
 * ReturnCell, while Shift moves the content to make up for length gained or lost. Script delegates
 * bind the cells and may end the list while they run, so callers stop when a cell call reports
 * that. Positions and scrollbars are estimated from the average size of the live cells; a negative
 * totalCount means no end.
 */
#include "ui/LoopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Layout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweener.h"
#include "shell/helpers/GameObjectUtil.h"

namespace Vantor {

// Defaults belongs to the Method named just before it, so the order of the chain matters: a script
// may call RefillCells and RefreshCellsByCount without their argument, which is then 0. The live
// range and directionSign are open to scripts but, unlike totalCount or threshold, not marked
// Stored.
void LoopScrollRect::Describe(TypeBuilder<LoopScrollRect>& type) {
    using Self = LoopScrollRect;
    type.Base<ScrollRect>()
        .Field("spawnDelegate", &Self::spawnDelegate, Script | Assignable)
        .Field("despawnDelegate", &Self::despawnDelegate, Script | Assignable)
        .Field("prefabDelegate", &Self::prefabDelegate, Script | Assignable)
        .Field("beginDragDelegate", &Self::beginDragDelegate, Script | Assignable)
        .Field("dragDelegate", &Self::dragDelegate, Script | Assignable)
        .Field("endDragDelegate", &Self::endDragDelegate, Script | Assignable)
        .Field("spawnPool", &Self::spawnPool, Stored | Script)
        .Field("prefabName", &Self::prefabName, Stored | Script)
        .Field("totalCount", &Self::totalCount, Stored | Script)
        .Field("initOnStart", &Self::initOnStart, Stored | Script)
        .Field("threshold", &Self::threshold, Stored | Script)
        .Field("reverseDirection", &Self::reverseDirection, Stored | Script)
        .Property("rubberScale", &Self::rubberScale, &Self::SetRubberScale, Stored | Script)
        .Field("itemTypeStart", &Self::itemTypeStart, Script)
        .Field("itemTypeEnd", &Self::itemTypeEnd, Script)
        .Field("directionSign", &Self::directionSign, Script)
        .Property("flexibleWidth", &Self::flexibleWidth, &Self::SetFlexibleWidth, Stored | Script)
        .Property("contentSpacing", &Self::contentSpacing, Script)
        .Property("contentConstraintCount", &Self::contentConstraintCount, Script)
        .Method("RefillCells", &Self::RefillCells, Script)
        .Defaults(0)
        .Method("RefreshCells", &Self::RefreshCells, Script)
        .Method("RefreshCellsByCount", &Self::RefreshCellsByCount, Script)
        .Defaults(0)
        .Method("ClearCells", &Self::ClearCells, Script)
        .Method("SendMessageToNewObject", &Self::SendMessageToNewObject, Script)
        .Method("IsActive", &Self::IsActive, Script)
        .Method("LayoutComplete", &Self::LayoutComplete, Script)
        .Method("GraphicUpdateComplete", &Self::GraphicUpdateComplete, Script)
        .Method("CalculateLayoutInputHorizontal", &Self::CalculateLayoutInputHorizontal, Script)
        .Method("CalculateLayoutInputVertical", &Self::CalculateLayoutInputVertical, Script)
        .Property("minWidth", &Self::minWidth, Script)
        .Property("preferredWidth", &Self::preferredWidth, Script)
        .Property("minHeight", &Self::minHeight, Script)
        .Property("preferredHeight", &Self::preferredHeight, Script)
        .Property("flexibleHeight", &Self::flexibleHeight, Script)
        .Property("layoutPriority", &Self::layoutPriority, Script)
        .Method("DOVerticalNormalizedPos", &Self::DOVerticalNormalizedPos, Script)
        .Defaults(false);
}

void LoopHorizontalScrollRect::Describe(TypeBuilder<LoopHorizontalScrollRect>& type) {
    type.Base<LoopScrollRect>();
}

void LoopVerticalScrollRect::Describe(TypeBuilder<LoopVerticalScrollRect>& type) {
    type.Base<LoopScrollRect>();
}

// --- Measures --------------------------------------------------------------------------------

float LoopScrollRect::contentSpacing() {
    // A negative value means not measured yet. The first measurement is kept, even the 0 of a
    // content without a layout group, so a spacing changed later in the layout is not picked up
    // here.
    if (m_ContentSpacing >= 0.0f) {
        return m_ContentSpacing;
    }
    m_ContentSpacing = 0.0f;
    if (RectTransform* target = content()) {
        if (auto* line = target->gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
            m_ContentSpacing = line->spacing();
        }
        // The grid is remembered here for GetSize, and its spacing along the scroll axis replaces
        // that of a line layout.
        m_GridLayout = target->gameObject()->GetComponent<GridLayoutGroup>();
        if (GridLayoutGroup* grid = m_GridLayout.TryGet()) {
            m_ContentSpacing = GetDimension(grid->spacing());
        }
    }
    return m_ContentSpacing;
}

int LoopScrollRect::contentConstraintCount() {
    if (m_ContentConstraintCount > 0) {
        return m_ContentConstraintCount;
    }
    // Set before the lookup, so that a content without a grid counts as one cell per line. The
    // result is at least 1, which the modulo and division by it elsewhere rely on.
    m_ContentConstraintCount = 1;
    if (RectTransform* target = content()) {
        if (auto* grid = target->gameObject()->GetComponent<GridLayoutGroup>()) {
            if (grid->constraint() == GridLayoutGroup::Constraint::Flexible) {
                Log::Warning("[LoopScrollRect] Flexible not supported yet", this);
            }
            CheckGridConstraint();
            m_ContentConstraintCount = std::max(1, grid->constraintCount());
        }
    }
    return m_ContentConstraintCount;
}

// Reached from Awake and again from contentConstraintCount; the flag keeps the error from
// repeating. It is set once a grid has been found, so a content that gets its grid after Awake is
// still checked.
void LoopScrollRect::CheckGridConstraint() {
    RectTransform* target = content();
    GridLayoutGroup* grid =
        target ? target->gameObject()->GetComponent<GridLayoutGroup>() : nullptr;
    if (m_GridChecked || !grid) {
        return;
    }
    m_GridChecked = true;
    if (grid->constraint() != RequiredConstraint()) {
        Log::Error(Format("{}: the grid constraint is unsupported", GetType().Name()), this);
    }
}

float LoopHorizontalScrollRect::GetSize(Transform* item) {
    // Asked for first because contentSpacing is what looks up the grid layout used on the next
    // line. With a grid, the cell's own preferred size is ignored.
    float spacing = contentSpacing();
    if (GridLayoutGroup* grid = gridLayout()) {
        return spacing + grid->cellSize().x;
    }
    auto* rect = dynamic_cast<RectTransform*>(item);
    return spacing + (rect ? LayoutUtility::GetPreferredWidth(rect) : 0.0f);
}

// The length one cell takes along the vertical axis, spacing included. An item that is no
// RectTransform counts as the spacing alone.
float LoopVerticalScrollRect::GetSize(Transform* item) {
    float spacing = contentSpacing();
    if (GridLayoutGroup* grid = gridLayout()) {
        return spacing + grid->cellSize().y;
    }
    auto* rect = dynamic_cast<RectTransform*>(item);
    return spacing + (rect ? LayoutUtility::GetPreferredHeight(rect) : 0.0f);
}

// Stricter than the base: a list without content counts as inactive, so OnBeginDrag ignores it.
bool LoopScrollRect::IsActive() const {
    return ScrollRect::IsActive() && content();
}

// --- Cells -----------------------------------------------------------------------------------

RectTransform* LoopScrollRect::RequireContent(const char* operation) const {
    RectTransform* target = content();
    if (!target) {
        throw InvalidOperationError(
            Format("LoopScrollRect.{}: the list has no content", operation));
    }
    return target;
}

SpawnPool* LoopScrollRect::RequirePool(const char* operation) const {
    SpawnPool* pool = spawnPool.TryGet();
    if (!pool) {
        throw InvalidOperationError(
            Format("LoopScrollRect.{}: the list has no spawn pool to take cells from", operation));
    }
    return pool;
}

// Takes a cell from the pool, parents it to the content and binds it to `index`. It leaves
// itemTypeStart and itemTypeEnd alone; the caller moves them after success. Null means that a
// binding ended the list, and the caller must stop without touching its state further.
Transform* LoopScrollRect::SpawnCell(int index) {
    SpawnPool* pool = RequirePool("spawn");
    RectTransform* target = RequireContent("spawn");
    // With a prefab delegate, the items of one list can use different templates, picked by index.
    std::string name = prefabDelegate ? prefabDelegate(index) : prefabName;
    // The reference holds the cell while the delegate below runs script code that might let go of
    // it.
    Ref<Transform> cell(pool->Spawn(name, target));
    if (!cell) {
        throw InvalidOperationError(
            Format("LoopScrollRect: the pool gives no more cells of \"{}\"", name));
    }
    cell->SetLocalPosition(Vector3::zero);
    cell->gameObject()->SetActive(true);
    try {
        if (spawnDelegate) {
            spawnDelegate(cell.Get(), index, false);
        }
    } catch (...) {
        // A cell that was never counted must not stay among the live ones.
        if (pool->IsAlive() && pool->IsSpawned(cell.Get())) {
            pool->Despawn(cell.Get(), 0.0f, pool->group());
        }
        throw;
    }
    return StillLive() ? cell.Get() : nullptr;
}

// Tells the script first, while the cell is still in the content, then hands it to the pool. False
// means that the delegate ended the list; the cell has then not been despawned here. The caller
// adjusts the live range.
bool LoopScrollRect::ReturnCell(Transform* cell, int index) {
    SpawnPool* pool = RequirePool("return");
    Ref<Transform> keep(cell);
    if (despawnDelegate) {
        despawnDelegate(cell, index);
        if (!StillLive()) {
            return false;
        }
    }
    // Given back under the group explicitly, so that it leaves the content even from a pool
    // that leaves its copies where they are.
    if (cell->IsAlive() && pool->IsAlive()) {
        pool->Despawn(cell, 0.0f, pool->group());
    }
    // The walks over the children rely on each return removing one.
    if (RectTransform* target = content(); target && cell->parent() == target) {
        throw InvalidOperationError(
            Format("LoopScrollRect: cell {} stayed in the content when returned", index));
    }
    return true;
}

void LoopScrollRect::SendMessageToNewObject(Transform* go, int idx, bool refresh) {
    if (spawnDelegate) {
        spawnDelegate(go, idx, refresh);
    }
}

// Reuses the present children in order instead of respawning them, with itemTypeEnd as the running
// index, so callers set it to the first item beforehand. Example: five children, itemTypeEnd 8,
// totalCount 10: the first two get items 8 and 9, the other three go back. It makes no new cells;
// UpdateItems adds those that are lacking.
void LoopScrollRect::RebindChildren(bool refresh, bool endless) {
    RectTransform* target = RequireContent(refresh ? "RefreshCells" : "RefillCells");
    for (int p = 0; p < target->childCount();) {
        if (endless || itemTypeEnd < totalCount) {
            Ref<Transform> child(target->GetChild(p));
            if (spawnDelegate) {
                spawnDelegate(child.Get(), itemTypeEnd, refresh);
                if (!StillLive()) {
                    return;
                }
            }
            ++itemTypeEnd;
            // Advances past a kept child alone. A returned child leaves the content, so the next
            // one moves into the same position.
            ++p;
        } else if (!ReturnCell(target->GetChild(p), p)) {
            return; // The surplus goes back under its position among the children.
        }
    }
}

// Starts the list again at an item. In a reversed list startIdx counts back from the end: with
// totalCount 50 and startIdx 0 the range begins empty at 50, the present children go back, and
// items come in from 49 downwards.
void LoopScrollRect::RefillCells(int startIdx) {
    RequireContent("RefillCells");
    StopMovement();
    itemTypeStart = itemTypeEnd = reverseDirection ? totalCount - startIdx : startIdx;
    RebindChildren(false, totalCount < 0);
    // Looked up again because the bindings have run since the check at the top. The offset across
    // the scroll axis is kept.
    if (RectTransform* target = content()) {
        Vector2 position = target->anchoredPosition();
        position[ScrollAxis()] = 0.0f;
        target->SetAnchoredPosition(position);
    }
}

void LoopScrollRect::RefreshCells() {
    // Asks the base and not the list's own IsActive, so an active list without content raises an
    // error instead of being skipped silently.
    if (!ScrollRect::IsActive()) {
        return;
    }
    RequireContent("RefreshCells");
    // Rewinds the end so that the children are bound again from the same first item. The content
    // keeps its position, unlike in RefillCells.
    itemTypeEnd = itemTypeStart;
    RebindChildren(true, false);
}

void LoopScrollRect::RefreshCellsByCount(int refreshCount) {
    RectTransform* target = RequireContent("RefreshCellsByCount");
    StopMovement();
    int children = target->childCount();
    float size = 0.0f;
    // With more children than refreshCount, the last refreshCount items of the range are shown
    // anew: itemTypeEnd 30 and refreshCount 4 give items 26 to 29. Otherwise as many cells as
    // there are children are redone from itemTypeStart.
    int count = children > refreshCount ? refreshCount : children;
    int first = children > refreshCount ? itemTypeEnd - refreshCount : itemTypeStart;
    for (int i = 0; i < count && target->childCount() > 0; ++i) {
        if (!ReturnCell(target->GetChild(0), itemTypeStart)) {
            return;
        }
        Transform* cell = SpawnCell(first + i);
        if (cell == nullptr) {
            return;
        }
        if (!dynamic_cast<RectTransform*>(cell)) {
            throw ArgumentError("LoopScrollRect.RefreshCellsByCount: a cell is not an interface "
                                "rectangle");
        }
        size = std::max(size, GetSize(cell));
    }
    GrowThreshold(size);
    float contentHeight = target->sizeDelta().y;
    RectTransform* self = rectTransform();
    float ownHeight = self ? self->sizeDelta().y : 0.0f;
    Vector2 position = target->anchoredPosition();
    // Offsets the content by the height that exceeds the list's own: 900 against 600 gives 300,
    // and a content that fits gives 0.
    position.y = contentHeight > ownHeight ? contentHeight - ownHeight : 0.0f;
    target->SetAnchoredPosition(position);
    UpdateBounds(true);
}

// Walks from the last child to the first, so the indices count down: for a range of 4 up to 7 the
// script hears 6, 5, 4. The total is zeroed too, so no cells come back until a new totalCount is
// set.
void LoopScrollRect::ClearCells() {
    RectTransform* target = RequireContent("ClearCells");
    for (int k = 1; target->childCount() > 0; ++k) {
        if (!ReturnCell(target->GetChild(target->childCount() - 1), itemTypeEnd - k)) {
            return;
        }
    }
    itemTypeStart = itemTypeEnd = 0;
    totalCount = 0;
}

// --- Lines at the ends -----------------------------------------------------------------------

void LoopScrollRect::Shift(Vector2 delta) {
    if (RectTransform* target = content()) {
        target->SetAnchoredPosition(target->anchoredPosition() + delta);
    }
    m_PrevPosition += delta;
    m_ContentStartPosition += delta;
}

// Keeps the removal margin longer than the largest line met: a threshold of 100 and a size of 150
// give 165. Otherwise removing a line could uncover the view's edge and the line would be made
// again at once. The threshold does not shrink here.
void LoopScrollRect::GrowThreshold(float size) {
    if (size > 0.0f && threshold < size) {
        threshold = size * 1.1f;
    }
}

// Adds up to one line after the last item and returns its length, the largest of its cells. A
// result of 0 tells Repeat to stop, either because the items have run out or because a binding
// ended the list.
float LoopScrollRect::NewItemAtEnd() {
    if (totalCount >= 0 && itemTypeEnd >= totalCount) {
        return 0.0f;
    }
    RectTransform* target = RequireContent("NewItemAtEnd");
    int constraint = contentConstraintCount();
    // Completes a partly filled last line before starting another: with 3 cells per line, 7
    // children need 2 more, while 6 children get a full line of 3.
    int count = constraint - target->childCount() % constraint;
    float size = 0.0f;
    for (int i = 0; i < count; ++i) {
        Transform* cell = SpawnCell(itemTypeEnd);
        if (cell == nullptr) {
            return 0.0f;
        }
        size = std::max(size, GetSize(cell));
        ++itemTypeEnd;
        if (totalCount >= 0 && itemTypeEnd >= totalCount) {
            break;
        }
    }
    // In a reversed list, growth at the end would push the visible cells away, so the content
    // moves back by the same length. The forward list needs this at the start instead.
    if (reverseDirection) {
        Shift(-GetVector(size));
    }
    GrowThreshold(size);
    return size;
}

float LoopScrollRect::NewItemAtStart() {
    int constraint = contentConstraintCount();
    // Adds whole lines or nothing: with 3 cells per line and itemTypeStart at 2, nothing is added.
    // An endless list skips this test and goes on into negative indices.
    if (totalCount >= 0 && itemTypeStart - constraint < 0) {
        return 0.0f;
    }
    RequireContent("NewItemAtStart");
    float size = 0.0f;
    for (int i = 0; i < constraint; ++i) {
        Transform* cell = SpawnCell(itemTypeStart - 1);
        if (cell == nullptr) {
            return 0.0f;
        }
        // Spawning backwards and moving each cell to the front leaves the children in item order:
        // from itemTypeStart 6 with 3 per line, items 5, 4 and 3 end up as 3, 4, 5.
        cell->SetAsFirstSibling();
        --itemTypeStart;
        size = std::max(size, GetSize(cell));
    }
    if (!reverseDirection) {
        Shift(GetVector(size));
    }
    GrowThreshold(size);
    return size;
}

float LoopScrollRect::DeleteItemAtEnd() {
    int constraint = contentConstraintCount();
    bool moving = m_Dragging || m_Velocity != Vector2::zero;
    // Near the start the end cells stay while the content moves, so that a pull past the first
    // item does not strip the view.
    if (moving && totalCount >= 0 && itemTypeStart < constraint) {
        return 0.0f;
    }
    RectTransform* target = RequireContent("DeleteItemAtEnd");
    if (target->childCount() == 0) {
        return 0.0f;
    }
    float size = 0.0f;
    for (int i = 0; i < constraint && target->childCount() > 0; ++i) {
        Transform* last = target->GetChild(target->childCount() - 1);
        // Measured before the return, while the cell is still laid out as part of the content.
        size = std::max(size, GetSize(last));
        if (!ReturnCell(last, itemTypeEnd - 1)) {
            return 0.0f;
        }
        --itemTypeEnd;
        // Stops at a line boundary, so an incomplete last line goes alone: with 3 per line and
        // itemTypeEnd 11, items 10 and 9 are returned and the full line before them stays.
        if (itemTypeEnd % constraint == 0) {
            break;
        }
    }
    if (reverseDirection) {
        Shift(GetVector(size));
    }
    return size;
}

float LoopScrollRect::DeleteItemAtStart() {
    int constraint = contentConstraintCount();
    bool moving = m_Dragging || m_Velocity != Vector2::zero;
    // The counterpart at the far end: while the content moves and the last item or the one before
    // it is live, the start cells stay. With totalCount 20 this holds from itemTypeEnd 19. An
    // endless list is not held back.
    if (moving && totalCount >= 0 && itemTypeEnd >= totalCount - 1) {
        return 0.0f;
    }
    RectTransform* target = RequireContent("DeleteItemAtStart");
    if (target->childCount() == 0) {
        return 0.0f;
    }
    float size = 0.0f;
    for (int i = 0; i < constraint && target->childCount() > 0; ++i) {
        Transform* first = target->GetChild(0);
        size = std::max(size, GetSize(first));
        if (!ReturnCell(first, itemTypeStart)) {
            return 0.0f;
        }
        ++itemTypeStart;
    }
    if (!reverseDirection) {
        Shift(-GetVector(size));
    }
    return size;
}

namespace {

/// Runs `step` while it gives a length and `more(total)` holds; the total it ran.
template <class Step, class More>
float Repeat(Step step, More more) {
    float total = 0.0f;
    float size = 0.0f;
    do {
        size = step();
        if (size > 0.0f) {
            total += size;
        }
    } while (size > 0.0f && more(total));
    return total;
}

} // namespace

// In a vertical list the end is at the bottom and the start at the top. The totals stand in for
// the edge's new place between steps. Example: view bottom at -600, content bottom at -450, lines
// of 100: after one line -600 is still below -550, after two it is above -650, so two lines are
// added. True means that something was added or removed.
bool LoopVerticalScrollRect::UpdateItems(const Rect& view, const Rect& box) {
    float changed = 0.0f;
    if (view.yMin() < box.yMin()) {
        changed += Repeat([this] { return NewItemAtEnd(); },
                          [&](float total) { return view.yMin() < box.yMin() - total; });
    } else if (view.yMin() > box.yMin() + threshold) {
        changed +=
            Repeat([this] { return DeleteItemAtEnd(); },
                   [&](float total) { return view.yMin() > box.yMin() + threshold + total; });
    }
    if (!StillLive()) {
        return false; // A binding ended the list.
    }
    if (view.yMax() > box.yMax()) {
        changed += Repeat([this] { return NewItemAtStart(); },
                          [&](float total) { return view.yMax() > box.yMax() + total; });
    } else if (view.yMax() < box.yMax() - threshold) {
        changed +=
            Repeat([this] { return DeleteItemAtStart(); },
                   [&](float total) { return view.yMax() < box.yMax() - threshold - total; });
    }
    return changed > 0.0f;
}

// The same scheme with the end at the right. Removal example: view edge 500, content edge 850,
// threshold 110, cells of 100: the limit falls from 740 to 640, 540 and 440, so three cells go and
// the content still reaches 50 past the view.
bool LoopHorizontalScrollRect::UpdateItems(const Rect& view, const Rect& box) {
    float changed = 0.0f;
    if (view.xMax() > box.xMax()) {
        changed += Repeat([this] { return NewItemAtEnd(); },
                          [&](float total) { return view.xMax() > box.xMax() + total; });
    } else if (view.xMax() < box.xMax() - threshold) {
        changed +=
            Repeat([this] { return DeleteItemAtEnd(); },
                   [&](float total) { return view.xMax() < box.xMax() - threshold - total; });
    }
    if (!StillLive()) {
        return false; // A binding ended the list.
    }
    if (view.xMin() < box.xMin()) {
        changed += Repeat([this] { return NewItemAtStart(); },
                          [&](float total) { return view.xMin() < box.xMin() - total; });
    } else if (view.xMin() > box.xMin() + threshold) {
        changed +=
            Repeat([this] { return DeleteItemAtStart(); },
                   [&](float total) { return view.xMin() > box.xMin() + threshold + total; });
    }
    return changed > 0.0f;
}

// --- The whole item range --------------------------------------------------------------------

bool LoopScrollRect::WholeRange(int axis, float& cellSize, float& origin) const {
    int live = itemTypeEnd - itemTypeStart;
    if (totalCount <= 0 || live <= 0) {
        return false;
    }
    // An average per cell, not per line: with 2 cells per line, 10 cells in 5 lines of 100 give
    // 50, so multiplying by an item count gives a length directly.
    cellSize = m_ContentBounds.size()[axis] / static_cast<float>(live);
    origin = axis == 0 ? m_ContentBounds.xMin() - cellSize * static_cast<float>(itemTypeStart)
                       : m_ContentBounds.yMax() + cellSize * static_cast<float>(itemTypeStart);
    return true;
}

float LoopScrollRect::horizontalNormalizedPosition() const {
    // The bounds are brought up to date even in this const getter, since the range is computed
    // from them; this can change the live cells.
    const_cast<LoopScrollRect*>(this)->UpdateBounds(true);
    float cell = 0.0f;
    float origin = 0.0f;
    if (!WholeRange(0, cell, origin)) {
        return 0.5f;
    }
    float length = cell * static_cast<float>(totalCount);
    // A list no longer than the view leaves nothing to scroll, and the division below would have a
    // zero or negative divisor, so the answer is one of the two ends.
    if (length <= m_ViewBounds.width) {
        return m_ViewBounds.xMin() > origin ? 1.0f : 0.0f;
    }
    return (m_ViewBounds.xMin() - origin) / (length - m_ViewBounds.width);
}

// Here 0 is the top and 1 the bottom, as the distance is measured downwards from the range's
// origin. A list without a range reports the middle, 0.5.
float LoopScrollRect::verticalNormalizedPosition() const {
    const_cast<LoopScrollRect*>(this)->UpdateBounds(true);
    float cell = 0.0f;
    float origin = 0.0f;
    if (!WholeRange(1, cell, origin)) {
        return 0.5f;
    }
    float length = cell * static_cast<float>(totalCount);
    if (length <= m_ViewBounds.height) {
        return origin > m_ViewBounds.yMax() ? 1.0f : 0.0f;
    }
    return (origin - m_ViewBounds.yMax()) / (length - m_ViewBounds.height);
}

void LoopScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* target = content();
    if (!target || !std::isfinite(value) || totalCount <= 0 || itemTypeEnd <= itemTypeStart) {
        return;
    }
    // The layout must be current before the bounds are taken, and both before WholeRange, which
    // derives the cell size from them.
    EnsureLayoutHasRebuilt();
    UpdateBounds(true);
    float cell = 0.0f;
    float origin = 0.0f;
    if (!WholeRange(axis, cell, origin)) {
        return; // The bounds update may have emptied the list.
    }
    float length = cell * static_cast<float>(totalCount);
    float viewSize = m_ViewBounds.size()[axis];
    // The first argument is how far into the whole range the view should start. A far target is
    // handled there by refilling; a near one falls through and just moves the content.
    if (JumpTo(value * (length - viewSize), cell, axis)) {
        return;
    }
    Vector3 local = target->localPosition();
    float current = local[axis];
    // Example on the horizontal axis: view at 0, width 500, origin -2200, length 10000, value
    // 0.25. The view should start 2375 into the range and now starts at 2200, so the content moves
    // by -175.
    float moved =
        axis == 0
            ? current + m_ViewBounds.xMin() - value * (length - m_ViewBounds.width) - origin
            : current - (origin - value * (length - m_ViewBounds.height) - m_ViewBounds.yMax());
    // Tiny differences are ignored, which leaves the velocity untouched; a real move stops the
    // scrolling on this axis.
    if (std::fabs(moved - current) > 0.01f) {
        local[axis] = moved;
        target->SetLocalPosition(local);
        m_Velocity[axis] = 0.0f;
        UpdateBounds(true);
    }
}

bool LoopScrollRect::JumpTo(float distance, float cellSize, int axis) {
    RectTransform* target = content();
    float live = m_ContentBounds.size()[axis];
    // From where the view is now, the start of the view moves this far into the whole range.
    float now = axis == 0
                    ? m_ViewBounds.xMin() -
                          (m_ContentBounds.xMin() - cellSize * static_cast<float>(itemTypeStart))
                    : (m_ContentBounds.yMax() + cellSize * static_cast<float>(itemTypeStart)) -
                          m_ViewBounds.yMax();
    // Within one live length plus the threshold, plain movement is cheap enough, and false leaves
    // it to the caller. Reversed lists also take that path, since RefillCells would count the
    // index from the other end.
    if (reverseDirection || cellSize <= 0.0f || !target ||
        std::fabs(distance - now) <= live + threshold) {
        return false;
    }
    // Far beyond the live cells: walking there would bind every item on the way, so the list
    // starts again at the item the position falls on.
    int constraint = contentConstraintCount();
    float lineSize = cellSize * static_cast<float>(constraint);
    int line = static_cast<int>(std::floor(std::max(distance, 0.0f) / lineSize));
    int lastLine = std::max(0, (totalCount - 1) / constraint);
    line = std::min(line, lastLine);
    RefillCells(line * constraint);
    float rest = std::max(distance, 0.0f) - static_cast<float>(line) * lineSize;
    Vector2 position = target->anchoredPosition();
    // Set after RefillCells, which zeroes this coordinate. Scrolling forward moves the content
    // left on the horizontal axis but up on the vertical one, hence the opposite signs.
    position[axis] = axis == 0 ? -rest : rest;
    target->SetAnchoredPosition(position);
    m_Velocity[axis] = 0.0f;
    UpdateBounds(true);
    // The cells may stand where they stood, showing other items.
    ReportChangeNextFrame();
    return true;
}

void LoopScrollRect::UpdateScrollbars(Vector2 offset) {
    float shown = static_cast<float>(itemTypeEnd - itemTypeStart);
    // The handle covers the visible share of the whole list: a view of 500 over 1000 of content
    // with 10 of 100 items live gives 0.05. Overscroll shortens it, and an empty or endless list
    // fills the bar.
    auto barSize = [&](float view, float contentSize, float over) {
        if (contentSize <= 0.0f || totalCount <= 0) {
            return 1.0f;
        }
        return Mathf::Clamp01((view - std::fabs(over)) / contentSize * shown /
                              static_cast<float>(totalCount));
    };
    if (Scrollbar* bar = horizontalScrollbar()) {
        bar->SetSize(barSize(m_ViewBounds.width, m_ContentBounds.width, offset.x));
        // Set without notifying listeners, so that showing the position does not act as a scroll
        // request in turn.
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalScrollbar()) {
        bar->SetSize(barSize(m_ViewBounds.height, m_ContentBounds.height, offset.y));
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

// --- Pointer ---------------------------------------------------------------------------------

void LoopScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) {
        return;
    }
    // Holds the list until the method returns, as the delegate runs script code that may drop the
    // last other reference. The other two drag handlers do the same.
    Ref<LoopScrollRect> keep(this);
    ScrollRect::OnBeginDrag(eventData);
    if (beginDragDelegate) {
        beginDragDelegate(eventData);
    }
}

void LoopScrollRect::OnDrag(PointerEventData& eventData) {
    Ref<LoopScrollRect> keep(this);
    // The script hears of a drag when the base class reports that it handled it, and after the
    // content has been moved.
    if (DragContent(eventData) && dragDelegate) {
        dragDelegate(eventData);
    }
}

void LoopScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Unlike OnBeginDrag, this does not ask whether the list is active, so a drag can still be
    // ended after the list was switched off.
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    Ref<LoopScrollRect> keep(this);
    ScrollRect::OnEndDrag(eventData);
    if (endDragDelegate) {
        endDragDelegate(eventData);
    }
}

// --- Lifetime --------------------------------------------------------------------------------

void LoopScrollRect::Awake() {
    ScrollRect::Awake();
    CheckGridConstraint();
}

void LoopScrollRect::Start() {
    ScrollRect::Start();
    // Binds the children already in the content from the first item on; a list without content
    // raises an error here.
    if (initOnStart) {
        RefillCells(0);
    }
}

Ref<Tweener> LoopScrollRect::DOVerticalNormalizedPos(float endValue, float duration,
                                                     bool snapping) {
    return GameObjectExt::DOVerticalNormalizedPos(this, endValue, duration, snapping);
}

} // namespace Vantor
