#pragma once

#include "engine/core/Rect.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// Tells listeners that cameras are being rendered into a capture, so that scripts can hide
/// overlays for its duration. The capture helpers call `Begin` just before rendering and `End`
/// right after.
class CaptureCameraEvent {
public:
    static void Describe(TypeBuilder<CaptureCameraEvent>& type);

    static Event<void(Rect)> onBegin; ///< With the capture rectangle.
    static Event<void()> onEnd;

    static bool isCapturing() noexcept { return s_Capturing; }
    static void Begin(Rect rect);
    static void End();

private:
    static bool s_Capturing;
};

} // namespace Vantor
