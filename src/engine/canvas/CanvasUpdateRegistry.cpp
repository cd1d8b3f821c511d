/*
 * Collects interface elements that need their layout or graphics rebuilt and works through them in
 * one pass per frame. Each of the two queues holds an element at most once, and PerformUpdate
 * takes a queue's contents as a batch, so requests made meanwhile don't disturb the walk. Layout
 * finishes before canvases are collected and clipping is culled; graphics follow, then the
 * listeners, and batching comes last. Elements leave both queues when destroyed, which keeps the
 * raw pointers valid.
 */
#include "engine/canvas/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/scene/Engine.h"

namespace Vantor {

Event<void()> CanvasUpdateRegistry::willRenderCanvases;

namespace {

/// A queue of elements, and the copy of it being rebuilt; an element that leaves during the
/// rebuild is blanked in the copy. `flag` marks what the queue holds.
struct Queue {
    std::vector<ICanvasElement*> queued;
    std::vector<ICanvasElement*> running;
    // Lets the same code serve both queues; it must be set before the first Add, which the
    // RegistryState constructor does.
    bool ICanvasElement::*flag = nullptr;
    bool active = false;

    bool Add(ICanvasElement* element) {
        if (element->*flag) {
            return false;
        }
        element->*flag = true;
        queued.push_back(element);
        return true;
    }

    // The flag covers only `queued`, since Take clears it, so `running` is searched whatever the
    // flag says. Entries there are blanked, not erased, because Each walks by index and a shift
    // would make it skip an element.
    void Remove(ICanvasElement* element) {
        if (element->*flag) {
            element->*flag = false;
            std::erase(queued, element);
        }
        if (active) {
            std::replace(running.begin(), running.end(), element,
                         static_cast<ICanvasElement*>(nullptr));
        }
    }

    void Take() {
        running.swap(queued);
        queued.clear();
        // Flags drop before the rebuild starts, so an element can be queued again for a later
        // update.
        for (ICanvasElement* element : running) {
            element->*flag = false;
        }
        std::erase_if(running, [](ICanvasElement* element) {
            return !element || element->IsDestroyedElement();
        });
    }
};

struct RegistryState {
    RegistryState() {
        layout.flag = &ICanvasElement::m_QueuedForLayout;
        graphics.flag = &ICanvasElement::m_QueuedForGraphics;
    }

    Queue layout;
    Queue graphics;
    int handler = 0;
    // Starts at the largest value so that the first update sees a difference and dirties the
    // groups.
    uint64_t seenHierarchy = ~uint64_t(0);
    bool performing = false;
};

RegistryState& State() {
    // Never destroyed: elements that outlive it at exit still leave their queues.
    static RegistryState* state = new RegistryState();
    return *state;
}

// Counts transforms up to the root: a root gives 1, its child 2, and an element without a
// component 0.
int Depth(ICanvasElement* element) {
    Component* component = element->ElementComponent();
    int depth = 0;
    for (Transform* at = component ? component->transform() : nullptr; at; at = at->parent()) {
        ++depth;
    }
    return depth;
}

// Checks each element again just before its call, since an earlier call may have blanked or
// destroyed it. A standard exception is logged per element, so the rest still run.
template <class Call>
void Each(std::vector<ICanvasElement*>& elements, Call call) {
    for (size_t i = 0; i < elements.size(); ++i) {
        ICanvasElement* element = elements[i];
        if (!element || element->IsDestroyedElement()) {
            continue;
        }
        try {
            call(*element);
        } catch (const std::exception& error) {
            Log::WriteException(error, element->ElementComponent());
        }
    }
}

} // namespace

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    RegistryState& state = State();
    if (!element || state.layout.active) {
        return false;
    }
    return state.layout.Add(element);
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    RegistryState& state = State();
    if (!element) {
        return false;
    }
    // Only members of the running batch are refused; other elements wait in `queued` for the next
    // update.
    if (state.graphics.active &&
        std::find(state.graphics.running.begin(), state.graphics.running.end(), element) !=
            state.graphics.running.end()) {
        return false;
    }
    return state.graphics.Add(element);
}

ICanvasElement::~ICanvasElement() {
    RegistryState& state = State();
    // During a rebuild the flags of running elements are already clear, so the active checks are
    // what get a dying element blanked in the batch.
    if (m_QueuedForLayout || m_QueuedForGraphics || state.layout.active || state.graphics.active) {
        CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    }
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    RegistryState& state = State();
    state.layout.Remove(element);
    state.graphics.Remove(element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() noexcept {
    return State().layout.active;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() noexcept {
    return State().graphics.active;
}

size_t CanvasUpdateRegistry::QueuedLayouts() noexcept {
    return State().layout.queued.size();
}

size_t CanvasUpdateRegistry::QueuedGraphics() noexcept {
    return State().graphics.queued.size();
}

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& state = State();
    if (state.performing) {
        return; // A rebuild that asks for a rebuild gets the one under way.
    }
    state.performing = true;
    Canvas::PlaceRoots();

    // A child added or moved anywhere may change a group's layout.
    if (uint64_t changes = Transform::HierarchyChanges(); changes != state.seenHierarchy) {
        // Stored before the groups are dirtied, so a hierarchy change made from here on is noticed
        // by the next update.
        state.seenHierarchy = changes;
        const auto& groups = LayoutGroup::All();
        for (size_t i = 0; i < groups.size(); ++i) {
            groups[i]->SetDirty();
        }
    }

    Queue& layout = state.layout;
    layout.Take();
    // Orders parents before children: depths 3, 1, 2 run as 1, 2, 3. Equal depths keep their
    // queued order.
    std::stable_sort(layout.running.begin(), layout.running.end(),
                     [](ICanvasElement* a, ICanvasElement* b) { return Depth(a) < Depth(b); });
    layout.active = true;
    // One phase runs over the whole batch before the next begins, PostLayout included.
    for (int phase = 0; phase <= static_cast<int>(CanvasUpdate::PostLayout); ++phase) {
        Each(layout.running, [phase](ICanvasElement& element) {
            element.Rebuild(static_cast<CanvasUpdate>(phase));
        });
    }
    Each(layout.running, [](ICanvasElement& element) { element.LayoutComplete(); });
    layout.running.clear();
    layout.active = false;

    Canvas::CollectAll();
    ClipperRegistry::Cull();

    Queue& graphics = state.graphics;
    // Taken only now, so graphics requests raised during layout are rebuilt in this same update.
    graphics.Take();
    graphics.active = true;
    for (int phase = static_cast<int>(CanvasUpdate::PreRender);
         phase < static_cast<int>(CanvasUpdate::MaxUpdateValue); ++phase) {
        Each(graphics.running, [phase](ICanvasElement& element) {
            element.Rebuild(static_cast<CanvasUpdate>(phase));
        });
    }
    Each(graphics.running, [](ICanvasElement& element) { element.GraphicUpdateComplete(); });
    graphics.running.clear();
    graphics.active = false;

    // An exception escaping here would leave `performing` set, and every later update would return
    // at once.
    try {
        willRenderCanvases();
    } catch (const std::exception& error) {
        Log::WriteException(error);
    }
    Canvas::BatchAll();
    state.performing = false;
}

void CanvasUpdateRegistry::Install() {
    RegistryState& state = State();
    // A nonzero handler marks the hooks as installed, so a repeated call adds neither of them
    // twice.
    if (state.handler == 0) {
        state.handler = Engine::AddStageHandler(FrameStage::Layout, [] { PerformUpdate(); });
        RenderPipelineManager::endFrameRendering.Add([] { Canvas::DrawOverlays(); });
    }
}

} // namespace Vantor
