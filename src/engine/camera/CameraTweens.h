#pragma once

#include "engine/tween/Tweener.h"

namespace Vantor {

class Camera;

/// Tween shortcuts of engine cameras. Scripts call them as methods: `camera:DOFieldOfView(40, 1)`.
/// Each tween has the camera as its target, so it dies with the camera.
class CameraTweens {
public:
    static void Describe(TypeBuilder<CameraTweens>& type);

    /// The vertical field of view, in degrees.
    static Ref<Tweener> DOFieldOfView(Camera* target, float end, float duration);
};

} // namespace Vantor
