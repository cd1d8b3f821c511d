/*
 * Keeps UI rectangles laid out: a change marks a rectangle, the mark climbs to the layout root
 * that governs it, and one queued rebuilder per root later does the work. A rebuild runs four
 * passes in a fixed order: calculate widths, apply widths, calculate heights, apply heights.
 * Calculation goes from the children up and application from the root down, so parents know their
 * content's sizes before they hand out space. Groups and fitters read those sizes through the
 * utility functions, which pick one value among the components of an object. The element and
 * fitter classes at the end feed this cycle by marking their rectangle when a setting changes.
 */
#include "engine/canvas/Layout.h"

#include <unordered_map>

#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// A component that isn't a `Behaviour` has no enabled state, so being alive is enough for it.
bool Running(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return component->IsAlive() && (!behaviour || behaviour->isActiveAndEnabled());
}

// Tells whether the rectangle's object has a running component that implements `I`; disabled ones
// don't count.
template <class I>
bool HasRunning(const RectTransform& rect) {
    for (const Ref<Component>& component : rect.gameObject()->Components()) {
        if (dynamic_cast<I*>(component.Get()) && Running(component.Get())) {
            return true;
        }
    }
    return false;
}

/// One rebuilder per layout root, made on first use and kept while the root lives.
std::unordered_map<const RectTransform*, Ref<LayoutRebuilder>>& Rebuilders() {
    // The keys are raw pointers that keep nothing alive, so an entry is only as good as its
    // rebuilder's `m_Root` handle.
    static std::unordered_map<const RectTransform*, Ref<LayoutRebuilder>> rebuilders;
    return rebuilders;
}

} // namespace

RectTransform* LayoutRebuilder::transform() const {
    return m_Root.TryGet();
}

bool LayoutRebuilder::IsDestroyedElement() const {
    return !m_Root.TryGet();
}

Component* LayoutRebuilder::ElementComponent() {
    return m_Root.TryGet();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive() || !rect->gameObject()) {
        return;
    }
    // Climbs while the direct parent is a running group, because a size change here can move
    // siblings and resize each group above. For a label in a row in a column, the column becomes
    // the root; a parent without a group ends the climb.
    RectTransform* root = rect;
    while (true) {
        auto* parent = dynamic_cast<RectTransform*>(root->parent());
        if (!parent || !HasRunning<ILayoutGroup>(*parent)) {
            break;
        }
        root = parent;
    }
    // With no group above and no controller of its own, nothing would set this rectangle, so there
    // is nothing to queue.
    if (root == rect && !HasRunning<ILayoutController>(*root)) {
        return;
    }
    auto& rebuilders = Rebuilders();
    Ref<LayoutRebuilder>& rebuilder = rebuilders[root];
    // A new rectangle may get the address of a destroyed one and find its old entry. The dead
    // handle gives that away, and a fresh rebuilder takes the entry's place.
    if (!rebuilder || !rebuilder->m_Root.TryGet()) {
        rebuilder = MakeRef<LayoutRebuilder>();
        rebuilder->m_Root = root;
    }
    CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(rebuilder.Get());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) {
        return;
    }
    // Holds the rectangle through the four passes, since the callbacks run other components' code
    // that might drop it.
    Ref<RectTransform> keep(rect);
    // Widths are applied before heights are calculated because a height can depend on the final
    // width, as with a grid that wraps its cells.
    Calculate(*rect, true);
    Control(*rect, true);
    Calculate(*rect, false);
    Control(*rect, false);
}

// Drops the map's entry once the root is gone; with a live root the rebuilder stays for the next
// mark. The search goes by value because a dead handle can't give back the key. Erasing may
// release the last reference to this object, so no member may be touched afterwards.
void LayoutRebuilder::LayoutComplete() {
    if (!m_Root.TryGet()) {
        auto& rebuilders = Rebuilders();
        for (auto it = rebuilders.begin(); it != rebuilders.end(); ++it) {
            if (it->second.Get() == this) {
                rebuilders.erase(it);
                break;
            }
        }
    }
}

// Acts only in the `Layout` stage and does nothing for other stages or a root that has gone.
void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    RectTransform* root = m_Root.TryGet();
    if (executing != CanvasUpdate::Layout || !root || !root->gameObject()) {
        return;
    }
    Ref<RectTransform> keep(root);
    Calculate(*root, true);
    Control(*root, true);
    Calculate(*root, false);
    Control(*root, false);
}

void LayoutRebuilder::Calculate(RectTransform& rect, bool horizontal) {
    GameObject* owner = rect.gameObject();
    if (!owner || !owner->activeInHierarchy()) {
        return;
    }
    // Children first: a group's sizes come from its children's.
    if (HasRunning<ILayoutGroup>(rect)) {
        // Goes down only through running groups, as only they need their children's sizes. The
        // child count is read again on each turn because a callback may change the hierarchy.
        for (size_t i = 0; i < rect.Children().size(); ++i) {
            if (auto* child = dynamic_cast<RectTransform*>(rect.Children()[i].Get())) {
                Calculate(*child, horizontal);
            }
        }
    }
    auto components = owner->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !Running(component)) {
            continue;
        }
        // A `std::exception` from one element is logged and the others still get their turn, so
        // one failing component doesn't stop the whole layout.
        try {
            if (horizontal) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, component);
        }
        // Fetched again because the call may have added or removed components; the loop's bound
        // then follows the new list.
        components = owner->Components();
    }
}

// Applies one axis to this rectangle before its children, because a child's group divides up the
// size that its parent has just given it. Inactive objects end the descent.
void LayoutRebuilder::Control(RectTransform& rect, bool horizontal) {
    GameObject* owner = rect.gameObject();
    if (!owner || !owner->activeInHierarchy()) {
        return;
    }
    // Self controllers first, so that a group lays out in its final size.
    for (int pass = 0; pass < 2; ++pass) {
        auto components = owner->Components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].Get();
            auto* controller = dynamic_cast<ILayoutController*>(component);
            bool self = dynamic_cast<ILayoutSelfController*>(component) != nullptr;
            // Pass 0 takes the self controllers and pass 1 the rest: a fitter on the same object
            // as a row first sets the row's width, then the row shares it out.
            if (!controller || !Running(component) || self != (pass == 0)) {
                continue;
            }
            try {
                if (horizontal) {
                    controller->SetLayoutHorizontal();
                } else {
                    controller->SetLayoutVertical();
                }
            } catch (const std::exception& error) {
                Log::WriteException(error, component);
            }
            components = owner->Components();
        }
    }
    for (size_t i = 0; i < rect.Children().size(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.Children()[i].Get())) {
            Control(*child, horizontal);
        }
    }
}

// --- Layout sizes ----------------------------------------------------------------------------

float LayoutUtility::GetLayoutProperty(RectTransform* rect,
                                       float (*property)(const ILayoutElement&),
                                       float defaultValue) {
    // Without a rectangle or an object the result is 0, not `defaultValue`.
    if (!rect || !rect->gameObject()) {
        return 0.0f;
    }
    float value = defaultValue;
    // Starts at the lowest int so that the first usable element is accepted whatever its priority.
    int best = std::numeric_limits<int>::min();
    for (const Ref<Component>& component : rect->gameObject()->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.Get());
        if (!element || !Running(component.Get())) {
            continue;
        }
        // A component that asks to be ignored adds no sizes either.
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.Get());
            ignorer && ignorer->ignoreLayout()) {
            continue;
        }
        int priority = element->layoutPriority();
        if (priority < best) {
            continue;
        }
        float found = property(*element);
        // A negative value is passed over without raising `best`, so a lower priority can still
        // answer. With -1 at priority 1 and 80 at priority 0, the result is 80.
        if (found < 0.0f) {
            continue;
        }
        // A higher priority replaces the value even with a smaller one; equal priorities keep the
        // larger, so 30 and 50 at the same priority give 50.
        if (priority > best) {
            value = found;
            best = priority;
        } else if (found > value) {
            value = found;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
}

float LayoutUtility::GetPreferredWidth(RectTransform* rect) {
    // Preferred never falls below minimum: a minimum of 100 with a preferred 60 gives 100. Layout
    // groups interpolate from one to the other and rely on that order.
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
}

float LayoutUtility::GetFlexibleWidth(RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
}

float LayoutUtility::GetMinHeight(RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredHeight(RectTransform* rect) {
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleHeight(RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

// Axis 0 is the width; other values mean the height.
float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

// --- Layout element --------------------------------------------------------------------------

void LayoutElement::SetDirty() {
    // Has no check for being enabled, since `OnDisable` calls it too and the group must lay out
    // again without these sizes.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Ignores NaN and infinity, which would spread through the sums of the groups above, and marks
// nothing when the value stays the same. Negative values pass, and withdraw the element's opinion.
void LayoutElement::Set(float& field, float value) {
    if (Mathf::IsFinite(value) && field != value) {
        field = value;
        SetDirty();
    }
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (value != m_IgnoreLayout) {
        m_IgnoreLayout = value;
        SetDirty();
    }
}

void LayoutElement::SetMinWidth(float value) {
    Set(m_MinWidth, value);
}

void LayoutElement::SetMinHeight(float value) {
    Set(m_MinHeight, value);
}

void LayoutElement::SetPreferredWidth(float value) {
    Set(m_PreferredWidth, value);
}

void LayoutElement::SetPreferredHeight(float value) {
    Set(m_PreferredHeight, value);
}

void LayoutElement::SetFlexibleWidth(float value) {
    Set(m_FlexibleWidth, value);
}

void LayoutElement::SetFlexibleHeight(float value) {
    Set(m_FlexibleHeight, value);
}

void LayoutElement::SetLayoutPriority(int value) {
    // A new priority can change which component wins, so it needs a rebuild just as a new size
    // does.
    if (value != m_LayoutPriority) {
        m_LayoutPriority = value;
        SetDirty();
    }
}

// --- Content size fitter ---------------------------------------------------------------------

void ContentSizeFitter::SetDirty() {
    // Fitting resizes the rectangle, and that change can come back here through
    // `OnRectTransformDimensionsChange`. Marks made during a layout rebuild are dropped so that
    // the fitter doesn't keep queuing itself.
    if (!isActiveAndEnabled() || CanvasUpdateRegistry::IsRebuildingLayout()) {
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (mode != m_HorizontalFit) {
        m_HorizontalFit = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (mode != m_VerticalFit) {
        m_VerticalFit = mode;
        SetDirty();
    }
}

// Runs in the apply pass, after the sizes for this axis were calculated. With a minimum of 40 and
// a preferred 120, `MinSize` sets 40 and `PreferredSize` 120; `Unconstrained` leaves the rectangle
// as it is.
void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = rectTransform();
    FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (!rect || mode == FitMode::Unconstrained) {
        return;
    }
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Vantor
