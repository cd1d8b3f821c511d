#pragma once

#include <vector>

#include "engine/canvas/UIBehaviour.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class RectTransform;

/// Something that has a minimum, preferred and flexible size for layout. The sizes are worked
/// out in `CalculateLayoutInputHorizontal` and `CalculateLayoutInputVertical`, children first;
/// a negative value means "no opinion". Of several on one object, the highest priority wins.
class ILayoutElement {
public:
    static void Describe(TypeBuilder<ILayoutElement>& type);
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;
};

/// Something that sets rectangles: its own (a self controller) or its children's (a group).
class ILayoutController {
public:
    static void Describe(TypeBuilder<ILayoutController>& type);
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {
public:
    static void Describe(TypeBuilder<ILayoutGroup>& type);
};

/// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {
public:
    static void Describe(TypeBuilder<ILayoutSelfController>& type);
};

/// Something that layout groups leave out.
class ILayoutIgnorer {
public:
    static void Describe(TypeBuilder<ILayoutIgnorer>& type);
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

/// Rebuilds the layout below a root rectangle: sizes are worked out from the leaves up and
/// rectangles set from the root down, widths before heights.
class LayoutRebuilder final : public Object, public ICanvasElement {
public:
    static void Describe(TypeBuilder<LayoutRebuilder>& type);

    /// Queues the layout that the rectangle belongs to: the topmost layout group above it, or
    /// itself when it controls its own layout.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Rebuilds the layout below the rectangle now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    RectTransform* transform() const;
    void Rebuild(CanvasUpdate executing) override;
    void LayoutComplete() override;
    bool IsDestroyedElement() const override;
    Component* ElementComponent() override;

private:
    static void Calculate(RectTransform& rect, bool horizontal);
    static void Control(RectTransform& rect, bool horizontal);

    Handle<RectTransform> m_Root;
};

/// Reads the layout sizes of a rectangle's elements.
class LayoutUtility {
public:
    static void Describe(TypeBuilder<LayoutUtility>& type);

    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static float GetMinWidth(RectTransform* rect);
    static float GetPreferredWidth(RectTransform* rect);
    static float GetFlexibleWidth(RectTransform* rect);
    static float GetMinHeight(RectTransform* rect);
    static float GetPreferredHeight(RectTransform* rect);
    static float GetFlexibleHeight(RectTransform* rect);
    /// The winning value of one size among the rectangle's elements.
    static float GetLayoutProperty(RectTransform* rect, float (*property)(const ILayoutElement&),
                                   float defaultValue);
};

/// Sizes that a designer gives an element, over what its graphics would ask for.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value);
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();
    void Set(float& field, float value);

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

/// Sizes its own rectangle to its content's minimum or preferred size.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const noexcept { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const noexcept { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void SetDirty();
    void Fit(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

} // namespace Vantor
