#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class RectTransform;

/// The base of the interface's components: it hears when its rectangle's size changes, when a
/// canvas group above it changes, and when the canvases above it change.
class UIBehaviour : public Behaviour {
public:
    static void Describe(TypeBuilder<UIBehaviour>& type);

    /// Enabled, and its object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's transform when it is a rectangle; null otherwise.
    RectTransform* rectTransform() const;

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}
    virtual void OnCanvasHierarchyChanged() {}
};

/// The phases of a canvas rebuild, in order.
enum class CanvasUpdate {
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
    MaxUpdateValue = 5,
};

/// Something that the rebuild queue rebuilds: a layout or a graphic.
class ICanvasElement {
public:
    static void Describe(TypeBuilder<ICanvasElement>& type);
    /// Leaves the rebuild queue, so that an element that a subclass forgot to take out is never
    /// rebuilt after it is gone.
    virtual ~ICanvasElement();
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    /// Whether the element is gone and must be dropped from the queue.
    virtual bool IsDestroyedElement() const = 0;
    /// The object whose depth orders the layout pass (parents first).
    virtual Component* ElementComponent() = 0;

    /// Which of the rebuild queue's lists hold it, kept by the queue, so that queueing is a look
    /// at a flag.
    bool m_QueuedForLayout = false;
    bool m_QueuedForGraphics = false;
};

/// Something that may refuse a hit at a screen point (a canvas group, a mask).
class ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<ICanvasRaycastFilter>& type);
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

} // namespace Vantor
