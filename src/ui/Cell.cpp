/*
 * Recycles view cells instead of destroying them. The pool maps a type name to a template and to a
 * list of the cells copied for that name; a request takes the first one in the list that is not in
 * use, or copies the template when there is none. ICell::SetActive is the switch between the two
 * states: it runs OnCellReuse or OnCellDestroy, and these set the flag the pool searches by. A
 * template has to be registered before a cell of its name is requested.
 */
#include "ui/Cell.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// A cell's work moves its scene object: a component that has none cannot do it.
void RequireObject(const Component& cell, const char* operation) {
    if (cell.gameObject() == nullptr) {
        throw InvalidOperationError(Format("ICell.{}: the cell is on no scene object", operation));
    }
}

} // namespace

// --- ICell ---------------------------------------------------------------------------------------

void ICell::Describe(TypeBuilder<ICell>& type) {
    using Self = ICell;
    type.Base<Behaviour>()
        .Field("OnClickEvent", &Self::OnClickEvent, Script | Assignable)
        .Property("Index", &Self::Index, &Self::SetIndex, Script)
        .Property("Snap", &Self::Snap, &Self::SetSnap, Script)
        .Property("FlowIndexOffset", &Self::FlowIndexOffset, &Self::SetFlowIndexOffset, Script)
        .Property("IsActive", &Self::IsActive, Script)
        .Property("Data", &Self::Data, &Self::SetDataValue, Script)
        .Property("NibName", &Self::NibName, Script)
        .Method("Init", &Self::Init, Script)
        .Method("SetData", &Self::SetData, Script)
        .Method("OnCellDestroy", &Self::OnCellDestroy, Script)
        .Method("OnCellReuse", &Self::OnCellReuse, Script)
        .Method("CreateCell", &Self::CreateCell, Script)
        .Method("SetActive", &Self::SetActive, Script)
        .Defaults(static_cast<GameObject*>(nullptr))
        .Method("UpdateZOrder", &Self::UpdateZOrder, Script)
        .Method("OnClick", &Self::OnClick, Script);
}

std::string ICell::NibName() const {
    return std::string(GetType().Name());
}

void ICell::SetData(Ref<Object> data) {
    m_Data = std::move(data);
}

ICell* ICell::CreateCell() {
    RequireObject(*this, "CreateCell");
    Ref<ICell> copy = Instantiate(this);
    return copy.Get();
}

void ICell::SetActive(bool active, GameObject* owner) {
    RequireObject(*this, "SetActive");
    if (active) {
        // The parent is set before OnCellReuse, so that an override which looks for something
        // above the cell already finds the new owner.
        if (owner != nullptr) {
            transform()->SetParent(owner->transform(), false);
        }
        OnCellReuse();
    } else {
        OnCellDestroy();
    }
}

void ICell::OnCellDestroy() {
    RequireObject(*this, "OnCellDestroy");
    // What was bound for this use goes, click handlers included: a user adds its handler each time
    // it gets the cell, so one left here would fire for the next user as well.
    m_IsActive = false;
    m_Data.Reset();
    OnClickEvent.Clear();
    m_Index = 0;
    m_FlowIndexOffset = 0.0f;
    // While the application shuts down there is no pool to park under; the cell stays put.
    if (CellPoolService* pool = CellPoolService::Instance()) {
        transform()->SetParent(pool->transform(), false);
    }
    gameObject()->SetActive(false);
}

void ICell::OnCellReuse() {
    RequireObject(*this, "OnCellReuse");
    m_IsActive = true;
    gameObject()->SetActive(true);
}

void ICell::UpdateZOrder(int order) {
    RequireObject(*this, "UpdateZOrder");
    transform()->SetSiblingIndex(order);
}

void ICell::OnClick() {
    OnClickEvent(this, nullptr);
}

// --- CellPoolService -----------------------------------------------------------------------------

void CellPoolService::Describe(TypeBuilder<CellPoolService>& type) {
    using Self = CellPoolService;
    type.Base<Behaviour>()
        .Property("Instance", &Self::Instance, Script)
        .Method("RegisterCell", &Self::RegisterCell, Script)
        .Method("RegisterCellForNib", &Self::RegisterCellForNib, Script)
        .Method("CreateCell", &Self::CreateCell, Script)
        .Defaults(static_cast<GameObject*>(nullptr))
        .Method("CellCount", &Self::CellCount, Script);
}

void CellPoolService::RegisterCell(ICell* cell) {
    if (cell == nullptr) {
        throw ArgumentNullError("CellPoolService.RegisterCell needs a template cell");
    }
    RegisterCellForNib(cell, cell->NibName());
}

void CellPoolService::RegisterCellForNib(ICell* cell, const std::string& nib) {
    if (cell == nullptr) {
        throw ArgumentNullError("CellPoolService.RegisterCellForNib needs a template cell");
    }
    // A replaced template affects new copies only: cells made from the earlier one stay in m_pools
    // and are still handed out under this name.
    m_nibs[nib] = cell;
}

ICell* CellPoolService::CreateCell(const std::string& nib, GameObject* owner) {
    auto found = m_nibs.find(nib);
    // The pool holds templates by handle and does not keep them alive; a destroyed one counts as
    // not registered.
    ICell* cellTemplate = found == m_nibs.end() ? nullptr : found->second.TryGet();
    if (cellTemplate == nullptr) {
        throw InvalidOperationError(Format("No Prefab registered for {0}", nib));
    }
    std::vector<Handle<ICell>>& pool = m_pools[nib];
    // A cell destroyed by its scene reads as none and is passed over.
    for (const Handle<ICell>& parked : pool) {
        ICell* cell = parked.TryGet();
        // The cell's own flag decides, not whether its scene object is active: a cell in use whose
        // object someone hid is not given away.
        if (cell != nullptr && !cell->IsActive()) {
            cell->SetActive(true, owner);
            return cell;
        }
    }
    ICell* cell = cellTemplate->CreateCell();
    // A cell enters the list once and stays there for good; parking and reuse just change its
    // flag.
    pool.emplace_back(cell);
    cell->SetActive(true, owner);
    return cell;
}

int CellPoolService::CellCount(const std::string& nib) const {
    auto found = m_pools.find(nib);
    if (found == m_pools.end()) {
        return 0;
    }
    int count = 0;
    for (const Handle<ICell>& cell : found->second) {
        // Handles of destroyed cells stay in the list, so its length can exceed the number of
        // cells that exist.
        count += cell ? 1 : 0;
    }
    return count;
}

} // namespace Vantor
