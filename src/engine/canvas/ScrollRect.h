#pragma once

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class RectTransform;
class Scrollbar;

/// A viewport onto a larger content rectangle that the pointer drags and the wheel scrolls.
/// Past an edge the content either moves freely, stretches like a rubber band and springs back,
/// or stops; once let go it glides on and slows down. Two optional scrollbars follow the
/// position, can hide themselves while everything fits, and can give their room back to the
/// viewport. Positions are the content's anchored position; bounds are boxes in the viewport's
/// space.
///
/// The movement is written once here: lists that recycle their items subclass it, and hook in
/// through the virtual handlers, `UpdateItems` (run by `UpdateBounds`), `UpdateScrollbars`,
/// the normalized position and `rubberScale`.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    static void Describe(TypeBuilder<ScrollRect>& type);
    ~ScrollRect() override;

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds that the content takes to spring back inside the edges (Elastic).
    float elasticity = 0.1f;
    /// Whether the content glides on after a drag, slowing by `decelerationRate` per second.
    bool inertia = true;
    /// The share of the speed that is left after one second.
    float decelerationRate = 0.135f;
    /// Units that one step of the wheel moves.
    float scrollSensitivity = 1.0f;
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    ScrollbarVisibility horizontalScrollbarVisibility() const noexcept { return m_HVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility mode);
    ScrollbarVisibility verticalScrollbarVisibility() const noexcept { return m_VVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility mode);
    /// The gap between the viewport and a scrollbar that took room from it.
    float horizontalScrollbarSpacing() const noexcept { return m_HSpacing; }
    void SetHorizontalScrollbarSpacing(float spacing);
    float verticalScrollbarSpacing() const noexcept { return m_VSpacing; }
    void SetVerticalScrollbarSpacing(float spacing);

    /// Raised with the normalized position whenever the content, its size or the view changed.
    Event<void(Vector2)> onValueChanged;

    /// Units per second.
    Vector2 velocity() const noexcept { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    /// Where the view is in the content, 0 to 1 on each axis from the left and from the bottom;
    /// outside that range while stretched past an edge.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    virtual float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    virtual float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    /// The viewport, or its own rectangle without one.
    RectTransform* viewRect() const;
    bool isDragging() const noexcept { return m_Dragging; }
    /// The content's box and the view's box, in the viewport's space, as of the last update.
    Rect contentBounds() const { return m_ContentBounds; }
    Rect viewBounds() const { return m_ViewBounds; }

    void StopMovement() { m_Velocity = Vector2::zero; }

    /// How far the content shows when stretched `overStretching` past an edge of a view
    /// `viewSize` long.
    static float RubberDelta(float overStretching, float viewSize);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void Rebuild(CanvasUpdate executing) override;
    bool IsDestroyedElement() const override { return !IsAlive(); }
    Component* ElementComponent() override { return this; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return -1.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    /// After every update of the frame: the glide, the spring back and the report.
    void LateUpdate() override;

    /// Measures the view and the content again; with `updateItems`, a recycling list first gets
    /// to fill or trim its content (`UpdateItems`), which is then measured once more.
    void UpdateBounds(bool updateItems = true);
    /// Adds or removes items so that the content covers the view; true when it changed. The
    /// boxes are those just measured, in the viewport's space.
    virtual bool UpdateItems(const Rect& viewBounds, const Rect& contentBounds);
    /// Sizes and places the scrollbars' handles; `offset` is how far the content is past an edge.
    virtual void UpdateScrollbars(Vector2 offset);
    /// Moves the content on the axes that scroll.
    virtual void SetContentAnchoredPosition(Vector2 position);
    /// The factor on the rubber band's stretch.
    virtual float rubberScale() const { return 1.0f; }
    /// The drag's move: false when it did nothing (no drag under way, not active, or the pointer
    /// outside the viewport's plane).
    bool DragContent(PointerEventData& eventData);
    /// How far the content, moved by `delta`, would have to move back to be inside the edges.
    Vector2 CalculateOffset(Vector2 delta) const;
    /// Scrolls one axis (0 horizontal, 1 vertical) to a normalized position.
    virtual void SetNormalizedPositionOnAxis(float value, int axis);
    /// Runs the canvases' layout now when it has not run yet.
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();
    /// Makes the next frame report a change (scrollbars and `onValueChanged`) even when the
    /// content and the view stand where they stood.
    void ReportChangeNextFrame() { m_ReportChange = true; }
    void UpdateScrollbarVisibility();
    void SetDirty();
    void SetDirtyCaching();
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    Rect m_ContentBounds;
    Rect m_ViewBounds;
    Vector2 m_Velocity;
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Vector2 m_PrevPosition;
    bool m_Dragging = false;
    bool m_HasRebuiltLayout = false;
    bool m_ReportChange = false;

    /// The content's box in the viewport's space, as it stands.
    Rect GetBounds() const;

private:
    void AttachScrollbar(Scrollbar* scrollbar, int axis, bool attach);
    void UpdateCachedData();
    void UpdateScrollbarLayout();
    void MeasureBounds();

    Handle<Scrollbar> m_HorizontalScrollbar;
    Handle<Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VVisibility = ScrollbarVisibility::Permanent;
    float m_HSpacing = 0.0f;
    float m_VSpacing = 0.0f;
    Rect m_PrevContentBounds;
    Rect m_PrevViewBounds;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    float m_HSliderHeight = 0.0f;
    float m_VSliderWidth = 0.0f;
};

} // namespace Vantor
