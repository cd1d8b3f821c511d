#include "shell/helpers/CaptureCameraEvent.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

Event<void(Rect)> CaptureCameraEvent::onBegin;
Event<void()> CaptureCameraEvent::onEnd;
bool CaptureCameraEvent::s_Capturing = false;

void CaptureCameraEvent::Describe(TypeBuilder<CaptureCameraEvent>& type) {
    type.Field("onBegin", &CaptureCameraEvent::onBegin, Script)
        .Field("onEnd", &CaptureCameraEvent::onEnd, Script)
        .Property("isCapturing", &CaptureCameraEvent::isCapturing, Script)
        .Method("Begin", &CaptureCameraEvent::Begin, Script)
        .Method("End", &CaptureCameraEvent::End, Script);
}

void CaptureCameraEvent::Begin(Rect rect) {
    s_Capturing = true;
    onBegin(rect);
}

void CaptureCameraEvent::End() {
    s_Capturing = false;
    onEnd();
}

} // namespace Vantor
