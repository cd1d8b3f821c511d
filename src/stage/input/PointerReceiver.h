#pragma once

namespace Vantor {

/// The pointer hook of scene objects with colliders. A component receives it by deriving from
/// this mixin beside its component base:
///
///     class Lever : public Behaviour, public PointerReceiver {
///         void OnMouseUpAsButton() override;
///     };
///
/// When the left button (or the first finger, which the input system reports as the mouse) is
/// pressed over a collider, 3D or 2D, picked through the main camera, and released over the same
/// collider, every receiver on that collider's object is called once, while the object is
/// active. 3D colliders are picked along the camera's ray; 2D ones where that ray crosses the
/// plane z = 0. A receiver may destroy anything; a failure is logged and the others still run.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;

    virtual void OnMouseUpAsButton() {}
};

/// Runs the pointer hook once a frame, in the interface-event stage.
class PointerClicks {
public:
    /// Adds the hook to the frame; the application's start-up calls it once, and a second call
    /// does nothing.
    static void Install();
    /// The frame's work: presses and releases of the left button against the picked collider.
    static void Step();
};

} // namespace Vantor
