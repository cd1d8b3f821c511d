/*
 * Builds the field-of-view tween for a camera: a null target is refused at once, and
 * Tweens::ToProperty receives the camera's `fieldOfView` and `SetFieldOfView` members along with
 * the end value and duration.
 */
#include "engine/camera/CameraTweens.h"

#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

void CameraTweens::Describe(TypeBuilder<CameraTweens>& type) {
    type.Method("DOFieldOfView", &CameraTweens::DOFieldOfView, Script | Extension);
}

Ref<Tweener> CameraTweens::DOFieldOfView(Camera* target, float end, float duration) {
    if (target == nullptr) {
        throw ArgumentNullError("a field-of-view tween needs a camera");
    }
    return Tweens::ToProperty<float>(target, &Camera::fieldOfView, &Camera::SetFieldOfView, end,
                                     duration);
}

} // namespace Vantor
