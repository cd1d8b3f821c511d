/*
 * Shows a window of a data list as a strip of recycled cells that can be dragged or tapped to the
 * centre. CoverFlowRoot builds the records and copies the list to the view; the view's Update runs
 * a layout pass when something marked it or its layout as changed. A pass parks cells outside the
 * window, fetches and binds those inside, then places and orders them around CurrentIndex, a
 * fractional position in the data. Image cells pass touch events to the view, which moves
 * CurrentIndex and asks for the next pass; delegates report back through the root.
 */
#include "ui/CoverFlow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Screen.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/FollowTweens.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "stage/input/ScreenTouch.h"
#include "stage/input/TouchGesture.h"
#include "ui/UIImage.h"

namespace Vantor {

namespace {

int RoundToInt(float value) {
    return static_cast<int>(Mathf::Round(value)); // Halves go to the even one.
}

/// A clamp that tests the lower bound first, so an empty range (no data) gives its lower end.
int ClampLowFirst(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

bool Differs(const Vector3& a, const Vector3& b) {
    return a != b;
}

/// The placement and the cells' own work move scene objects: a component on none cannot.
void RequireObject(const Component& component, const char* operation) {
    if (component.gameObject() == nullptr) {
        throw InvalidOperationError(Format("{}.{}: the component is on no scene object",
                                           component.GetType().Name(), operation));
    }
}

} // namespace

// --- ILayout -------------------------------------------------------------------------------------

void ILayout::Describe(TypeBuilder<ILayout>& type) {
    using Self = ILayout;
    type.Base<Behaviour>()
        .Field("m_animTime", &Self::m_animTime, Stored | Script)
        .Field("m_maxCells", &Self::m_maxCells, Stored | Script)
        .Field("NibInUse", &Self::NibInUse, Script)
        .Field("OnCellClick", &Self::OnCellClick, Script)
        .Field("CurrentIndex", &Self::CurrentIndex, Script)
        .Field("RequiresRelayout", &Self::RequiresRelayout, Script)
        .Field("InstantLayout", &Self::InstantLayout, Script)
        .Field("NeedRefreshLayout", &Self::NeedRefreshLayout, Script)
        .Field("spawnDelegate", &Self::spawnDelegate, Script)
        .Field("despawnDelegate", &Self::despawnDelegate, Script)
        .Property("TotalCellsNeeded", &Self::TotalCellsNeeded, Script)
        .Property("IndexWrap", &Self::IndexWrap, Script)
        .Method("EulerAngle", &Self::EulerAngle, Script)
        .Method("Position", &Self::Position, Script)
        .Method("Scale", &Self::Scale, Script)
        .Method("Alpha", &Self::Alpha, Script)
        .Method("RegisterCell", &Self::RegisterCell, Script)
        .Defaults(ICell::ClickEvent::Handler())
        .Method("SortList", &Self::SortList, Script)
        .Method("Sign", &Self::Sign, Script);
}

// Files the template in the shared pool and remembers its name in NibInUse, which PrepareCells
// later asks the pool for. A call without a handler keeps the one set earlier.
void ILayout::RegisterCell(ICell* cell, ICell::ClickEvent::Handler onCellClick) {
    if (cell == nullptr) {
        throw ArgumentNullError("ILayout.RegisterCell needs a template cell");
    }
    CellPoolService* pool = CellPoolService::Instance();
    if (pool == nullptr) {
        return; // The application is shutting down.
    }
    pool->RegisterCell(cell);
    NibInUse = cell->NibName();
    if (onCellClick || onCellClick.GetScriptFunction() != nullptr) {
        OnCellClick = std::move(onCellClick);
    }
}

// Lists the data indices to show: a window of at most dataCount entries around the rounded
// CurrentIndex, wrapped at both ends. With 10 records, 5 cells and CurrentIndex 0 the window
// starts at -2 and gives 8, 9, 0, 1, 2.
void ILayout::GetNeededCellIndexs(std::vector<int>& indexs, int dataCount) const {
    indexs.clear();
    int count = std::min(TotalCellsNeeded(), dataCount);
    if (count <= 0) {
        return;
    }
    int center = RoundToInt(CurrentIndex);
    int half = count / 2;
    // An even count has no middle, so the extra cell goes to the right: 4 cells around index 3 are
    // 2, 3, 4 and 5.
    int first = count % 2 == 1 ? center - half : center - half + 1;
    for (int i = first; i < first + count; ++i) {
        int index = i;
        if (index < 0) {
            index += dataCount;
        } else if (index >= dataCount) {
            index -= dataCount;
        }
        indexs.push_back(index);
    }
}

// Brings the cells in line with the window. Parking comes first, so that the cells given back can
// be handed out again in the second loop and the pool grows less. A delegate call may destroy this
// layout, so IsDestroyed is asked after each one before a member is touched again.
void ILayout::PrepareCells(const std::vector<Ref<Object>>& data,
                           std::vector<Handle<ICell>>& cells) {
    RequireObject(*this, "PrepareCells");
    int dataCount = static_cast<int>(data.size());
    // Delegates may change the data: bind from a copy of this pass's records.
    std::vector<Ref<Object>> records = data;
    GetNeededCellIndexs(m_Needed, dataCount);
    // A copy as well: a delegate that starts another pass would refill m_Needed while these loops
    // still read it.
    std::vector<int> needed = m_Needed;
    auto isNeeded = [&needed](int index) {
        return std::find(needed.begin(), needed.end(), index) != needed.end();
    };

    // The step is left to the body: after an erase the next cell has moved into slot i and must be
    // looked at there.
    for (size_t i = 0; i < cells.size();) {
        ICell* cell = cells[i].TryGet();
        if (cell == nullptr) { // Destroyed by its scene: it reads as none.
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        cell->SetSnap(false);
        if (isNeeded(cell->Index())) {
            ++i;
            continue;
        }
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        if (despawnDelegate || despawnDelegate.GetScriptFunction() != nullptr) {
            // The callback runs before the cell is reset, so it still finds the index and the data
            // of the use that ends.
            despawnDelegate(cell->gameObject(), cell->Index());
            if (IsDestroyed()) {
                return;
            }
        }
        if (!cell->IsDestroyed()) {
            cell->SetDataValue(nullptr);
            cell->SetActive(false);
        }
    }
    if (needed.empty()) {
        NeedRefreshLayout = false;
        return;
    }

    for (int index : needed) {
        ICell* kept = nullptr;
        for (const Handle<ICell>& handle : cells) {
            ICell* cell = handle.TryGet();
            if (cell != nullptr && cell->Index() == index) {
                kept = cell;
                break;
            }
        }
        // A kept cell has had its spawn call and gets another one just when a refresh was asked
        // for. Its data is bound again on each pass, because the record at its index may have been
        // replaced.
        if (kept != nullptr) {
            if (NeedRefreshLayout && spawnDelegate) {
                spawnDelegate(kept->gameObject(), index);
                if (IsDestroyed()) {
                    return;
                }
            }
            if (index < dataCount && !kept->IsDestroyed()) {
                kept->SetData(records[static_cast<size_t>(index)]);
            }
            continue;
        }
        CellPoolService* pool = CellPoolService::Instance();
        if (pool == nullptr) {
            return;
        }
        // The pool puts the cell under this object before Init runs, which lets Init search
        // upwards for its view.
        ICell* cell = pool->CreateCell(NibInUse, gameObject());
        cell->Init();
        // The cell still has the pose of its last use or of the template; Snap sets it down in
        // place instead of letting it fly in. The index precedes the data, so that a SetData
        // override can read it.
        cell->SetSnap(true);
        cell->SetIndex(index);
        if (index < dataCount) {
            cell->SetData(records[static_cast<size_t>(index)]);
        }
        if (OnCellClick || OnCellClick.GetScriptFunction() != nullptr) {
            cell->OnClickEvent.Add(OnCellClick);
        }
        // Listed before the spawn callback, so that a callback which ends the view still finds
        // every cell it holds.
        cells.emplace_back(cell);
        if (spawnDelegate || spawnDelegate.GetScriptFunction() != nullptr) {
            spawnDelegate(cell->gameObject(), index);
            if (IsDestroyed()) {
                return;
            }
        }
    }
    NeedRefreshLayout = false;
}

void ILayout::Layout(const std::vector<Ref<Object>>& data, std::vector<Handle<ICell>>& cells,
                     bool dragging) {
    PrepareCells(data, cells);
    if (IsDestroyed()) {
        return;
    }
    int dataCount = static_cast<int>(data.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        if (ICell* cell = cells[i].TryGet()) {
            Place(*cell, dataCount, dragging);
        }
    }
    // This has to follow the placing: the order is worked out from the offsets that Place stored
    // in the cells.
    UpdateZOrder(cells);
    RequiresRelayout = false;
    InstantLayout = false;
}

// Computes the cell's signed distance from CurrentIndex, asks the layout for the pose at that
// distance and applies it at once, by follow tweens or by plain tweens.
void ILayout::Place(ICell& cell, int dataCount, bool dragging) {
    bool instant = InstantLayout || cell.Snap();
    float offset = static_cast<float>(cell.Index()) - CurrentIndex;
    if (IndexWrap()) {
        int count = std::min(TotalCellsNeeded(), dataCount);
        // The integer division rounds down: 5 cells give 2. With 10 records and CurrentIndex 0,
        // cell 9 has offset 9, above 2.5, and becomes -1, just before the centre; with
        // CurrentIndex 9, cell 0 goes from -9 to 1.
        float half = static_cast<float>(count / 2);
        if (offset > half + 0.5f) {
            offset -= static_cast<float>(dataCount);
        } else if (offset < -half - 0.5f) {
            offset += static_cast<float>(dataCount);
        }
        // For 5 cells, going from offset 2 to -2 is a change of 4 and so above 2.5.
        if (std::abs(cell.FlowIndexOffset() - offset) > half + 0.5f) {
            instant = true; // It wrapped to the other end: no sweep across the strip.
        }
    }
    cell.SetFlowIndexOffset(offset);

    // The cells are the layout object's children, so their places are already relative to it:
    // adding its own local position as well would push a strip that is not at its parent's
    // origin off by that much.
    Vector3 position = Position(offset, cell.Index());
    Vector3 angles = EulerAngle(offset, cell.Index());
    Vector3 scale = Scale(offset, cell.Index());
    Transform* at = cell.transform();
    // Tweens of an earlier pass may still run towards the old place; left alive they would pull
    // the cell off the new one, even after a direct set.
    Tweens::Kill(at);
    if (instant) {
        if (Differs(at->localPosition(), position)) {
            at->SetLocalPosition(position);
        }
        if (Differs(at->localEulerAngles(), angles)) {
            at->SetLocalEulerAngles(angles);
        }
        if (Differs(at->localScale(), scale)) {
            at->SetLocalScale(scale);
        }
    } else if (dragging) {
        FollowTweens::DOLocalMoveFollow(at, position, m_animTime);
        FollowTweens::DOLocalRotateFollow(at, angles, m_animTime);
        FollowTweens::DOScaleFollow(at, scale, m_animTime);
    } else {
        if (Differs(at->localPosition(), position)) {
            TweenShortcuts::DOLocalMove(at, position, m_animTime);
        }
        if (Differs(at->localEulerAngles(), angles)) {
            TweenShortcuts::DOLocalRotate(at, angles, m_animTime);
        }
        if (Differs(at->localScale(), scale)) {
            TweenShortcuts::DOScale(at, scale, m_animTime);
        }
    }
}

void ILayout::UpdateZOrder(const std::vector<Handle<ICell>>& cells) {
    std::vector<ICell*> order;
    for (const Handle<ICell>& handle : cells) {
        if (ICell* cell = handle.TryGet()) {
            order.push_back(cell);
        }
    }
    // The key is the negated distance from the centre. Offsets -1 and 1 both give -1, and the
    // stable sort keeps such pairs in list order, so they do not swap depth between passes while
    // the list stays the same.
    std::stable_sort(order.begin(), order.end(), [](ICell* a, ICell* b) {
        return SortList(-std::abs(a->FlowIndexOffset()), -std::abs(b->FlowIndexOffset())) < 0;
    });
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->UpdateZOrder(static_cast<int>(i));
    }
}

// --- CoverFlowLayout -----------------------------------------------------------------------------

void CoverFlowLayout::Describe(TypeBuilder<CoverFlowLayout>& type) {
    using Self = CoverFlowLayout;
    type.Base<ILayout>()
        .Field("m_width", &Self::m_width, Stored | Script)
        .Field("m_height", &Self::m_height, Stored | Script)
        .Method("TranslationX", &Self::TranslationX, Script)
        .Method("TranslationY", &Self::TranslationY, Script)
        .Method("TranslationZ", &Self::TranslationZ, Script);
}

Vector3 CoverFlowLayout::EulerAngle(float, int) const {
    return Vector3{0, 0, 0};
}

// Each place away from the centre adds one step of m_width and one of m_height: with 100 and 0,
// offset -2 lies at x -200. A strip along one axis sets the other step to 0.
Vector3 CoverFlowLayout::Position(float indexOffset, int) const {
    return Vector3{m_width * indexOffset, m_height * indexOffset, 1.0f};
}

Vector3 CoverFlowLayout::Scale(float indexOffset, int) const {
    // A tenth is lost for each place: 1 at the centre, 0.8 at offset 2 or -2, 0 at ten places.
    float scale = 1.0f - std::abs(indexOffset) / 10.0f;
    return Vector3{scale, scale, scale};
}

// --- CoverFlowView -------------------------------------------------------------------------------

void Describe(TypeBuilder<DragState>& type) {
    type.Value("None", DragState::None)
        .Value("Starting", DragState::Starting)
        .Value("Dragging", DragState::Dragging);
}

void CoverFlowView::Describe(TypeBuilder<CoverFlowView>& type) {
    using Self = CoverFlowView;
    type.Base<Behaviour>()
        .Field("m_cell", &Self::m_cell, Stored | Script)
        .Field("m_layout", &Self::m_layout, Stored | Script)
        .Field("m_CurrentIndex", &Self::m_CurrentIndex, Script)
        .Field("m_tapSelectEnabled", &Self::m_tapSelectEnabled, Stored | Script)
        .Field("m_dragEnabled", &Self::m_dragEnabled, Stored | Script)
        .Field("m_dragSpeed", &Self::m_dragSpeed, Stored | Script)
        .Field("m_minDragAmount", &Self::m_minDragAmount, Stored | Script)
        .Field("m_maxDragAmount", &Self::m_maxDragAmount, Stored | Script)
        .Field("m_bHorizontal", &Self::m_bHorizontal, Stored | Script)
        .Field("m_dragState", &Self::m_dragState, Script)
        .Field("m_totalDrag", &Self::m_totalDrag, Script)
        .Field("Dirty", &Self::Dirty, Script)
        .Field("m_prevLayout", &Self::m_prevLayout, Script)
        .Field("Data", &Self::Data, Script)
        .Field("m_cells", &Self::m_cells, Script)
        .Field("m_LastIndex", &Self::m_LastIndex, Script)
        .Field("m_lastPosition", &Self::m_lastPosition, Script)
        .Field("clickDelegate", &Self::clickDelegate, Script)
        .Field("dragEndDelegate", &Self::dragEndDelegate, Script)
        .Method("OnClick", &Self::OnClick, Script)
        .Method("OnUI_DragStart", &Self::OnUI_DragStart, Script)
        .Method("OnDrag", &Self::OnDrag, Script)
        .Method("OnDragEnd", &Self::OnDragEnd, Script)
        .Method("Relayout", &Self::Relayout, Script)
        .Method("SetLayout", &Self::SetLayout, Script)
        .Method("StopDrag", &Self::StopDrag, Script)
        .Method("OnCellClickEvent", &Self::OnCellClickEvent, Script);
}

ICell::ClickEvent::Handler CoverFlowView::ClickHandler() {
    return ICell::ClickEvent::Handler(this, &CoverFlowView::OnCellClickEvent);
}

// Gives the template and the click handler to the view's layout and to the other layouts on this
// object, so that one of them can be assigned to m_layout later without a registration.
void CoverFlowView::Awake() {
    m_prevLayout = m_layout;
    ICell* cell = m_cell.TryGet();
    ILayout* layout = m_layout.TryGet();
    if (cell != nullptr && layout != nullptr) {
        layout->RegisterCell(cell, ClickHandler());
        std::vector<Component*> layouts;
        gameObject()->GetComponents(TypeOf<ILayout>(), layouts);
        for (Component* other : layouts) {
            if (other != layout) {
                static_cast<ILayout*>(other)->RegisterCell(cell, ClickHandler());
            }
        }
    }
    m_cells.clear();
}

void CoverFlowView::Update() {
    ILayout* layout = m_layout.TryGet();
    // Compares the layouts themselves rather than relying on a setter, so a direct assignment to
    // m_layout is noticed too. The new layout takes over the position and is shown without an
    // animation.
    if (layout != m_prevLayout.TryGet()) {
        if (ILayout* previous = m_prevLayout.TryGet(); previous != nullptr && layout != nullptr) {
            layout->CurrentIndex = previous->CurrentIndex;
        }
        if (layout != nullptr) {
            layout->InstantLayout = true;
        }
        Dirty = true;
        m_prevLayout = m_layout;
    }
    if (layout != nullptr && (Dirty || layout->RequiresRelayout)) {
        // Cleared first: a delegate of the pass may ask for another one.
        Dirty = false;
        layout->Layout(Data, m_cells, m_dragState == DragState::Dragging);
    }
}

void CoverFlowView::OnClick(TouchGesture*, int index) {
    clickDelegate(index);
}

void CoverFlowView::OnUI_DragStart(TouchGesture* gesture, int index) {
    BaseFinger* finger = gesture ? gesture->FindTouchFingerByFingerID(0) : nullptr;
    if (finger == nullptr) {
        return;
    }
    // Starting holds the strip still until OnDrag has measured enough movement to call it a drag.
    m_dragState = DragState::Starting;
    m_lastPosition = finger->position;
    m_totalDrag = Vector2{};
    // A drag start reports the cell as a click.
    clickDelegate(index);
}

// Turns the movement since the last event into a shift of CurrentIndex. Until the sum reaches
// m_minDragAmount, movement is only added up; the event that reaches it already moves the strip,
// by its own distance and not by the sum.
void CoverFlowView::OnDrag(TouchGesture* gesture) {
    ILayout* layout = m_layout.TryGet();
    if (!m_dragEnabled || layout == nullptr || Data.empty() || m_dragState == DragState::None) {
        return;
    }
    BaseFinger* finger = gesture ? gesture->FindTouchFingerByFingerID(0) : nullptr;
    if (finger == nullptr) {
        StopDrag();
        return;
    }
    // Last minus current, so a finger moving towards smaller x raises the index of a horizontal
    // strip. From 600 to 500 on a screen 1000 wide dx is 0.1 if the clamp allows it, and a drag
    // speed of 5 then adds 0.5 to CurrentIndex.
    Vector2 moved = m_lastPosition - finger->position;
    // Without a screen size there is no fraction of it: the event does not move.
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    float dx = width > 0 ? Mathf::Clamp(moved.x / width, -m_maxDragAmount, m_maxDragAmount) : 0;
    float dy = height > 0 ? Mathf::Clamp(moved.y / height, -m_maxDragAmount, m_maxDragAmount) : 0;
    if (m_dragState == DragState::Starting) {
        m_totalDrag.x += std::abs(dx);
        m_totalDrag.y += std::abs(dy);
        if (m_totalDrag.x >= m_minDragAmount || m_totalDrag.y >= m_minDragAmount) {
            m_dragState = DragState::Dragging;
        }
    }
    if (m_dragState == DragState::Dragging) {
        float count = static_cast<float>(Data.size());
        float position = layout->CurrentIndex + (m_bHorizontal ? dx : dy) * m_dragSpeed;
        // With 10 records, 10.2 becomes 0.2 and -0.3 becomes 9.7. Without wrapping the strip may
        // be pulled past its ends until StopDrag clamps it.
        if (layout->IndexWrap()) {
            if (position < 0) {
                position += count;
            } else if (position >= count) {
                position -= count;
            }
        }
        layout->CurrentIndex = position;
        Dirty = true;
    }
    m_CurrentIndex = RoundToInt(layout->CurrentIndex);
    m_lastPosition = finger->position;
}

void CoverFlowView::OnDragEnd() {
    if (Dirty) {
        dragEndDelegate(m_CurrentIndex);
        if (IsDestroyed()) {
            return;
        }
    }
    StopDrag();
}

// Ends the drag and settles the strip on the nearest whole index. Since m_dragState is None by
// then, the next pass glides there with plain tweens instead of follow tweens.
void CoverFlowView::StopDrag() {
    m_dragState = DragState::None;
    m_totalDrag = Vector2{};
    Dirty = true;
    ILayout* layout = m_layout.TryGet();
    if (layout == nullptr) {
        return;
    }
    int count = static_cast<int>(Data.size());
    int index = RoundToInt(layout->CurrentIndex);
    if (layout->IndexWrap()) {
        // Rounding can step just past the end: 9.7 of 10 records gives 10, which is index 0.
        if (index < 0) {
            index += count;
        } else if (index >= count) {
            index -= count;
        }
    } else {
        index = ClampLowFirst(index, 0, count - 1);
    }
    layout->CurrentIndex = static_cast<float>(index);
    m_CurrentIndex = index;
}

void CoverFlowView::OnCellClickEvent(Object* sender, Object*) {
    // Letting go of a cell at the end of a drag can also raise its click; that must not move the
    // strip.
    if (!m_tapSelectEnabled || m_dragState == DragState::Dragging) {
        return;
    }
    auto* cell = dynamic_cast<ICell*>(sender);
    ILayout* layout = m_layout.TryGet();
    if (cell == nullptr || layout == nullptr) {
        return;
    }
    StopDrag();
    layout->CurrentIndex = static_cast<float>(cell->Index());
    // Kept in step, so that readers of the rounded position see the cell brought to the front.
    m_CurrentIndex = cell->Index();
    Dirty = true;
}

// Asks for a pass at the next Update; nothing is laid out here. The cells jump to their places,
// and with needRefresh the kept ones get their spawn call again.
void CoverFlowView::Relayout(bool needRefresh) {
    Dirty = true;
    if (ILayout* layout = m_layout.TryGet()) {
        layout->InstantLayout = true;
        if (needRefresh) {
            layout->NeedRefreshLayout = true;
        }
    }
}

void CoverFlowView::SetLayout(ILayout* layout) {
    if (layout == nullptr) {
        throw ArgumentNullError("CoverFlowView.SetLayout needs a layout");
    }
    if (ICell* cell = m_cell.TryGet()) {
        layout->RegisterCell(cell, ClickHandler());
    }
    if (ILayout* current = m_layout.TryGet()) {
        layout->CurrentIndex = current->CurrentIndex;
    }
    // Still the old layout at this point: the difference is what makes the next Update treat this
    // as a change of layout.
    m_prevLayout = m_layout;
    m_layout = layout;
    layout->InstantLayout = true;
    layout->RequiresRelayout = true;
}

// --- UIImageCell ---------------------------------------------------------------------------------

void UIImageCell::QuadCellData::Describe(TypeBuilder<QuadCellData>& type) {
    type.Field("_res_id", &QuadCellData::_res_id, Stored | Script);
}

void UIImageCell::Describe(TypeBuilder<UIImageCell>& type) {
    using Self = UIImageCell;
    type.Base<ICell>()
        .Field("cur_res_id", &Self::cur_res_id, Script)
        .Field("parentView", &Self::parentView, Script)
        .Field("bDragStart", &Self::bDragStart, Script)
        .Field("m_bRgister", &Self::m_bRgister, Script)
        .Field("index", &Self::index, Script)
        .Field("m_image", &Self::m_image, Script);
}

// The pool has already run both steps through OnCellReuse by the time PrepareCells calls this.
// Running them again changes nothing: Register stops at its flag and FindView looks up the same
// view.
void UIImageCell::Init() {
    Register();
    FindView();
}

void UIImageCell::FindView() {
    RequireObject(*this, "FindView");
    Transform* parent = transform()->parent();
    parentView = parent ? static_cast<CoverFlowView*>(parent->gameObject()->GetComponentInParent(
                              TypeOf<CoverFlowView>(), true))
                        : nullptr;
}

void UIImageCell::SetData(Ref<Object> data) {
    ICell::SetData(data);
    RequireObject(*this, "SetData");
    m_image = gameObject()->GetComponent<UIImage>();
    UIImage* image = m_image.TryGet();
    auto* record = dynamic_cast<QuadCellData*>(data.Get());
    // Loads an image only for an id that differs from the last one set. cur_res_id survives
    // parking, so a cell that comes back with the same id keeps its picture; a record without an
    // id leaves the present picture as well.
    if (image == nullptr || record == nullptr || !record->_res_id ||
        record->_res_id == cur_res_id) {
        return;
    }
    cur_res_id = record->_res_id;
    image->SetResID(record->_res_id, false, true, false, nullptr);
}

void UIImageCell::OnCellReuse() {
    ICell::OnCellReuse();
    Register();
    FindView();
}

void UIImageCell::OnCellDestroy() {
    ICell::OnCellDestroy();
    // A parked cell must not react to touches, so its handlers leave the static events.
    Unregister();
    parentView = nullptr;
}

void UIImageCell::Update() {
    index = Index();
}

void UIImageCell::OnDestroy() {
    // The static events outlive the cell; a handler left there would refer to a destroyed object.
    Unregister();
    parentView = nullptr;
}

void UIImageCell::Register() {
    // Init and OnCellReuse both end up here, and a second subscription would deliver each touch
    // twice.
    if (m_bRgister) {
        return;
    }
    m_bRgister = true;
    ScreenTouch::OnUI_Click.Add(ScreenTouch::GestureHandler(this, &UIImageCell::HandleClick));
    ScreenTouch::OnUI_DragStart.Add(
        ScreenTouch::GestureHandler(this, &UIImageCell::HandleDragStart));
    ScreenTouch::OnUI_Drag.Add(ScreenTouch::GestureHandler(this, &UIImageCell::HandleDrag));
    ScreenTouch::OnUI_DragEnd.Add(ScreenTouch::GestureHandler(this, &UIImageCell::HandleDragEnd));
}

void UIImageCell::Unregister() {
    ScreenTouch::OnUI_Click.Remove(ScreenTouch::GestureHandler(this, &UIImageCell::HandleClick));
    ScreenTouch::OnUI_DragStart.Remove(
        ScreenTouch::GestureHandler(this, &UIImageCell::HandleDragStart));
    ScreenTouch::OnUI_Drag.Remove(ScreenTouch::GestureHandler(this, &UIImageCell::HandleDrag));
    ScreenTouch::OnUI_DragEnd.Remove(
        ScreenTouch::GestureHandler(this, &UIImageCell::HandleDragEnd));
    m_bRgister = false;
}

void UIImageCell::HandleClick(TouchGesture* gesture) {
    // The event goes to all registered cells; the object test picks the one that was touched.
    if (gesture != nullptr && gesture->gameObject.TryGet() == gameObject()) {
        if (CoverFlowView* view = parentView.TryGet()) {
            view->OnClick(gesture, Index());
        }
    }
}

void UIImageCell::HandleDragStart(TouchGesture* gesture) {
    if (gesture != nullptr && gesture->gameObject.TryGet() == gameObject()) {
        bDragStart = true;
        if (CoverFlowView* view = parentView.TryGet()) {
            view->OnUI_DragStart(gesture, Index());
        }
    }
}

void UIImageCell::HandleDrag(TouchGesture* gesture) {
    // The mark set at the drag's start is tested instead of the touched object, so the cell keeps
    // following when the finger slides off it.
    if (bDragStart) {
        if (CoverFlowView* view = parentView.TryGet()) {
            view->OnDrag(gesture);
        }
    }
}

void UIImageCell::HandleDragEnd(TouchGesture*) {
    bDragStart = false;
    if (CoverFlowView* view = parentView.TryGet()) {
        view->OnDragEnd();
    }
}

// --- CoverFlowRoot -------------------------------------------------------------------------------

void CoverFlowRoot::Describe(TypeBuilder<CoverFlowRoot>& type) {
    using Self = CoverFlowRoot;
    type.Base<Behaviour>()
        .Field("m_coverFlow", &Self::m_coverFlow, Stored | Script)
        .Field("m_resid", &Self::m_resid, Stored | Script)
        .Field("m_numberOfCells", &Self::m_numberOfCells, Stored | Script)
        .Field("m_CurrentIndex", &Self::m_CurrentIndex, Script)
        .Field("m_data", &Self::m_data, Script)
        .Field("spawnDelegate", &Self::spawnDelegate, Script)
        .Field("despawnDelegate", &Self::despawnDelegate, Script)
        .Field("onClickDelegate", &Self::onClickDelegate, Script)
        .Field("dragEndDelegate", &Self::dragEndDelegate, Script)
        .Method("RefillCells", &Self::RefillCells, Script)
        .Method("ModifyOrAddCellData", &Self::ModifyOrAddCellData, Script);
}

CoverFlowView& CoverFlowRoot::RequireView(const char* operation) const {
    CoverFlowView* view = m_coverFlow.TryGet();
    if (view == nullptr) {
        throw InvalidOperationError(Format("CoverFlowRoot.{}: m_coverFlow is not set", operation));
    }
    return *view;
}

void CoverFlowRoot::Start() {
    CoverFlowView* view = m_coverFlow.TryGet();
    if (view == nullptr) {
        return;
    }
    if (ILayout* layout = view->m_layout.TryGet()) {
        // The view and the layout get forwarders, not copies of this component's delegates: the
        // forwarders read the fields at call time, so a delegate assigned after Start is used too.
        // The layout the view has now is the one connected.
        layout->spawnDelegate = ILayout::CellSpawnDelegate(this, &CoverFlowRoot::ForwardSpawn);
        layout->despawnDelegate =
            ILayout::CellDespawnDelegate(this, &CoverFlowRoot::ForwardDespawn);
    }
    view->clickDelegate = CoverFlowView::CellClickDelegate(this, &CoverFlowRoot::ForwardClick);
    view->dragEndDelegate =
        CoverFlowView::CellDragEndDelegate(this, &CoverFlowRoot::ForwardDragEnd);
}

void CoverFlowRoot::Update() {
    m_CurrentIndex = RequireView("Update").m_CurrentIndex;
}

void CoverFlowRoot::ForwardSpawn(GameObject* cell, int index) {
    spawnDelegate(cell, index);
}

void CoverFlowRoot::ForwardDespawn(GameObject* cell, int index) {
    despawnDelegate(cell, index);
}

void CoverFlowRoot::ForwardClick(int index) {
    onClickDelegate(index);
}

void CoverFlowRoot::ForwardDragEnd(int index) {
    dragEndDelegate(index);
}

void CoverFlowRoot::GiveDataToView() {
    CoverFlowView& view = RequireView("data");
    // The list is copied but the records are shared, so a change to the list m_data reaches the
    // view only by another call of this.
    view.Data.assign(m_data.begin(), m_data.end());
}

void CoverFlowRoot::RefillCells(bool needRefresh) {
    CoverFlowView* view = m_coverFlow.TryGet();
    if (view == nullptr) {
        return;
    }
    int count = std::max(0, m_numberOfCells);
    m_data.clear();
    for (int i = 0; i < count; ++i) {
        Ref<UIImageCell::QuadCellData> record = MakeRef<UIImageCell::QuadCellData>();
        // Records beyond the ids stay without one: 5 cells and 3 ids leave the last two empty.
        if (i < static_cast<int>(m_resid.size())) {
            record->_res_id = m_resid[static_cast<size_t>(i)];
        }
        m_data.push_back(std::move(record));
    }
    if (ILayout* layout = view->m_layout.TryGet()) {
        layout->m_maxCells = m_numberOfCells;
    }
    GiveDataToView();
    view->Relayout(needRefresh);
}

void CoverFlowRoot::ModifyOrAddCellData(int index, const std::optional<std::string>& res_id) {
    CoverFlowView& view = RequireView("ModifyOrAddCellData");
    if (index < 0) {
        throw IndexError(Format("CoverFlowRoot.ModifyOrAddCellData: index {} is below 0", index));
    }
    // Fills the gap with empty records: 3 records and index 5 grow the list to 6.
    while (static_cast<int>(m_data.size()) < index + 1) {
        m_data.push_back(MakeRef<UIImageCell::QuadCellData>());
    }
    // No id means grow only; a record already at the index stays as it is.
    if (res_id) {
        // A new record replaces the old one rather than changing it, because the view and a cell
        // may still hold the old one.
        Ref<UIImageCell::QuadCellData> record = MakeRef<UIImageCell::QuadCellData>();
        record->_res_id = res_id;
        m_data[static_cast<size_t>(index)] = std::move(record);
    }
    GiveDataToView();
    view.Relayout(false);
}

} // namespace Vantor
