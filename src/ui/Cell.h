#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "shell/core/QJSingleton.h"
#include "stage/input/PointerReceiver.h"

namespace Vantor {

class GameObject;

/// The base of the cover flow's reusable cells. A cell is never destroyed when it leaves the
/// view: `SetActive(false)` clears what it held for that use and parks it, inactive, under the
/// cell pool's scene object until the pool hands it out again. Concrete cells name their type
/// by `NibName`, under which the pool keeps their template.
class ICell : public Behaviour, public PointerReceiver {
public:
    static void Describe(TypeBuilder<ICell>& type);

    /// Raised with the cell and empty arguments when the cell is clicked.
    using ClickEvent = Event<void(Object*, Object*)>;
    ClickEvent OnClickEvent;

    int Index() const noexcept { return m_Index; }
    void SetIndex(int index) noexcept { m_Index = index; }
    bool Snap() const noexcept { return m_Snap; }
    void SetSnap(bool snap) noexcept { m_Snap = snap; }
    float FlowIndexOffset() const noexcept { return m_FlowIndexOffset; }
    void SetFlowIndexOffset(float offset) noexcept { m_FlowIndexOffset = offset; }
    bool IsActive() const noexcept { return m_IsActive; }
    const Ref<Object>& Data() const noexcept { return m_Data; }
    void SetDataValue(Ref<Object> data) { m_Data = std::move(data); }

    /// The cell type's name; every concrete cell type gives its own.
    virtual std::string NibName() const;
    virtual void Init() {}
    virtual void SetData(Ref<Object> data);
    virtual void OnCellDestroy();
    virtual void OnCellReuse();

    /// A new cell copied from this one (a template).
    ICell* CreateCell();
    /// Active: under `owner` when one is given, then back in use. Inactive: parked.
    void SetActive(bool active, GameObject* owner = nullptr);
    /// Its place among its siblings, which is its drawing order.
    void UpdateZOrder(int order);
    void OnClick();

protected:
    void OnMouseUpAsButton() override { OnClick(); }

private:
    int m_Index = 0;
    bool m_Snap = false;
    float m_FlowIndexOffset = 0.0f;
    bool m_IsActive = false;
    Ref<Object> m_Data;
};

/// The process-wide pool of cells: templates by type name ("nib"), and every cell made from
/// them, in use or parked. It never shrinks.
class CellPoolService final : public QJSingleton<CellPoolService> {
public:
    static void Describe(TypeBuilder<CellPoolService>& type);

    /// Registers, or replaces, the template under its own `NibName`.
    void RegisterCell(ICell* cell);
    void RegisterCellForNib(ICell* cell, const std::string& nib);
    /// A parked cell of that type, or a new one from its template, active under `owner` (where it
    /// is when no owner is given). An error when no template has that name.
    ICell* CreateCell(const std::string& nib, GameObject* owner = nullptr);

    /// How many cells exist for a type name, in use or parked.
    int CellCount(const std::string& nib) const;

protected:
    void OnDestroy() override { QJSingleton::OnDestroy(); }

private:
    std::map<std::string, Handle<ICell>, std::less<>> m_nibs;
    std::map<std::string, std::vector<Handle<ICell>>, std::less<>> m_pools;
};

} // namespace Vantor
