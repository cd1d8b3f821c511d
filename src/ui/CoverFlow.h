#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "ui/Cell.h"

namespace Vantor {

class CoverFlowView;
class GameObject;
class TouchGesture;
class UIImage;

/// The cell window and placement pass of a cover flow: which data indices need cells around
/// `CurrentIndex`, taking cells from the cell pool and giving them back, moving every cell to its
/// place (at once, by tweens, or by follow tweens while dragging) and the drawing order, front
/// cell last. Concrete layouts give the place of an offset from the current position.
class ILayout : public Behaviour {
public:
    static void Describe(TypeBuilder<ILayout>& type);

    using CellSpawnDelegate = Callback<void(GameObject*, int)>;
    using CellDespawnDelegate = Callback<void(GameObject*, int)>;

    float m_animTime = 1.0f;
    int m_maxCells = 16;
    std::string NibInUse;
    ICell::ClickEvent::Handler OnCellClick;
    float CurrentIndex = 0.0f;
    bool RequiresRelayout = false;
    bool InstantLayout = false;
    bool NeedRefreshLayout = false;
    CellSpawnDelegate spawnDelegate;
    CellDespawnDelegate despawnDelegate;

    virtual int TotalCellsNeeded() const { return m_maxCells; }
    virtual bool IndexWrap() const { return false; }
    virtual void Layout(const std::vector<Ref<Object>>& data, std::vector<Handle<ICell>>& cells,
                        bool dragging);
    virtual Vector3 EulerAngle(float indexOffset, int cellIndex) const = 0;
    virtual Vector3 Position(float indexOffset, int cellIndex) const = 0;
    virtual Vector3 Scale(float indexOffset, int cellIndex) const = 0;
    virtual float Alpha(float /*indexOffset*/, int /*cellIndex*/) const { return 1.0f; }
    virtual void PostLayout(const std::vector<Ref<Object>>& /*data*/,
                            std::vector<Handle<ICell>>& /*cells*/, bool /*dragging*/) {}

    /// Registers the template with the cell pool and takes its type name.
    void RegisterCell(ICell* cell, ICell::ClickEvent::Handler onCellClick = {});
    /// The data indices that need cells, in window order.
    void GetNeededCellIndexs(std::vector<int>& indexs, int dataCount) const;
    /// Releases the cells that left the window and fetches those that entered it.
    void PrepareCells(const std::vector<Ref<Object>>& data, std::vector<Handle<ICell>>& cells);
    /// The drawing order: the cell farthest from the front first, the front cell last.
    void UpdateZOrder(const std::vector<Handle<ICell>>& cells);
    static int SortList(float a, float b) { return a > b ? 1 : (a < b ? -1 : 0); }
    static int Sign(float x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

private:
    void Place(ICell& cell, int dataCount, bool dragging);
    std::vector<int> m_Needed;
};

/// Cells in a straight line with a fixed step, shrinking with their distance from the front,
/// never turned, wrapping around the ends.
class CoverFlowLayout : public ILayout {
public:
    static void Describe(TypeBuilder<CoverFlowLayout>& type);

    float m_width = 10.0f;
    float m_height = 10.0f;

    bool IndexWrap() const override { return true; }
    Vector3 EulerAngle(float indexOffset, int cellIndex) const override;
    Vector3 Position(float indexOffset, int cellIndex) const override;
    Vector3 Scale(float indexOffset, int cellIndex) const override;
    float TranslationX(float o) const { return m_width * o; }
    float TranslationY(float o) const { return m_height * o; }
    float TranslationZ(float /*o*/) const { return 1.0f; }
};

enum class DragState : int32_t { None = 0, Starting = 1, Dragging = 2 };
void Describe(TypeBuilder<DragState>& type);

/// A circular strip of cells around a current position that the user drags: it holds the data,
/// the cell template, the layout and the drag state, and runs the layout's placement pass in
/// the frame after anything changed.
class CoverFlowView : public Behaviour {
public:
    static void Describe(TypeBuilder<CoverFlowView>& type);

    using CellClickDelegate = Callback<void(int)>;
    using CellDragEndDelegate = Callback<void(int)>;

    Handle<ICell> m_cell;
    Handle<ILayout> m_layout;
    int m_CurrentIndex = 0;
    bool m_tapSelectEnabled = true;
    bool m_dragEnabled = true;
    float m_dragSpeed = 1.0f;
    float m_minDragAmount = 0.05f;
    float m_maxDragAmount = 0.2f;
    bool m_bHorizontal = true;
    DragState m_dragState = DragState::None;
    Vector2 m_totalDrag;
    bool Dirty = false;
    Handle<ILayout> m_prevLayout;
    std::vector<Ref<Object>> Data;
    std::vector<Handle<ICell>> m_cells;
    int m_LastIndex = 0;
    Vector2 m_lastPosition;
    CellClickDelegate clickDelegate;
    CellDragEndDelegate dragEndDelegate;

    void OnClick(TouchGesture* gesture, int index);
    void OnUI_DragStart(TouchGesture* gesture, int index);
    void OnDrag(TouchGesture* gesture);
    void OnDragEnd();
    void Relayout(bool needRefresh);
    void SetLayout(ILayout* layout);
    void StopDrag();
    void OnCellClickEvent(Object* sender, Object* args);

protected:
    void Awake() override;
    void Update() override;

private:
    ICell::ClickEvent::Handler ClickHandler();
};

/// The picture cell: shows an interface image by resource id and passes the touches on its own
/// object to the cover-flow view above it.
class UIImageCell : public ICell {
public:
    static void Describe(TypeBuilder<UIImageCell>& type);

    /// One picture of the strip.
    class QuadCellData final : public Object {
    public:
        static void Describe(TypeBuilder<QuadCellData>& type);
        std::optional<std::string> _res_id;
    };

    std::optional<std::string> cur_res_id;
    Handle<CoverFlowView> parentView;
    bool bDragStart = false;
    bool m_bRgister = false;
    int index = 0;
    Handle<UIImage> m_image;

    std::string NibName() const override { return "UIImageCell"; }
    void Init() override;
    void SetData(Ref<Object> data) override;
    void OnCellDestroy() override;
    void OnCellReuse() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();
    void FindView();
    void HandleClick(TouchGesture* gesture);
    void HandleDragStart(TouchGesture* gesture);
    void HandleDrag(TouchGesture* gesture);
    void HandleDragEnd(TouchGesture* gesture);
};

/// Feeds a cover-flow view from resource ids and passes its events on to script callbacks.
class CoverFlowRoot : public Behaviour {
public:
    static void Describe(TypeBuilder<CoverFlowRoot>& type);

    using CellSpawnDelegate = Callback<void(GameObject*, int)>;
    using CellDespawnDelegate = Callback<void(GameObject*, int)>;
    using CellClickDelegate = Callback<void(int)>;
    using CellDragEnd = Callback<void(int)>;

    Handle<CoverFlowView> m_coverFlow;
    std::vector<std::string> m_resid;
    int m_numberOfCells = 1;
    int m_CurrentIndex = 0;
    std::vector<Ref<UIImageCell::QuadCellData>> m_data;
    CellSpawnDelegate spawnDelegate;
    CellDespawnDelegate despawnDelegate;
    CellClickDelegate onClickDelegate;
    CellDragEnd dragEndDelegate;

    void RefillCells(bool needRefresh);
    void ModifyOrAddCellData(int index, const std::optional<std::string>& res_id);

protected:
    void Start() override;
    void Update() override;

private:
    void GiveDataToView();
    CoverFlowView& RequireView(const char* operation) const;
    void ForwardSpawn(GameObject* cell, int index);
    void ForwardDespawn(GameObject* cell, int index);
    void ForwardClick(int index);
    void ForwardDragEnd(int index);
};

} // namespace Vantor
