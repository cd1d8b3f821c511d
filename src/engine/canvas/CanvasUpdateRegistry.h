#pragma once

#include <vector>

#include "engine/canvas/UIBehaviour.h"
#include "engine/reflect/Event.h"

namespace Vantor {

/// The rebuild queue. Layouts and graphics that changed register here; once a frame, in the
/// frame's layout stage, layouts are rebuilt parents first (pre-layout, layout, post-layout),
/// then clipping is worked out, then graphics are rebuilt (pre-render, late pre-render), then
/// the canvases batch what changed. `Canvas.ForceUpdateCanvases` runs the same thing at once.
class CanvasUpdateRegistry {
public:
    static void Describe(TypeBuilder<CanvasUpdateRegistry>& type);

    /// False when the element is already queued or is being rebuilt in that queue now.
    static bool TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static void RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
        TryRegisterCanvasElementForLayoutRebuild(element);
    }
    static bool TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
        TryRegisterCanvasElementForGraphicRebuild(element);
    }
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout() noexcept;
    static bool IsRebuildingGraphics() noexcept;
    /// Runs the queued rebuilds and the canvases' batching now.
    static void PerformUpdate();
    /// Hooks the queue into the frame's layout stage; called by `RegisterCanvasTypes`.
    static void Install();

    static size_t QueuedLayouts() noexcept;
    static size_t QueuedGraphics() noexcept;

    /// Before the canvases batch; `Canvas.willRenderCanvases` for scripts.
    static Event<void()> willRenderCanvases;
};

} // namespace Vantor
