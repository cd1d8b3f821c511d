#pragma once

#include <cstddef>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class Camera;
template <class T>
class TypeBuilder;

/// Lines and wire spheres drawn over each camera's picture for people working on a scene,
/// while the gizmo view is on (off by default; the player's "--gizmos" turns it on). Drawers
/// add themselves to `onDrawGizmos`, which is raised once per camera after it has rendered.
class Gizmos {
public:
    static void Describe(TypeBuilder<Gizmos>& type);

    /// The gizmo hook: raised while the view is on, for each camera; draw calls made outside
    /// it are dropped.
    static inline Event<void()> onDrawGizmos;

    static bool enabled() noexcept;
    static void SetEnabled(bool enabled);
    static Color color() noexcept;
    static void SetColor(Color color) noexcept;
    static void DrawLine(Vector3 from, Vector3 to);
    /// Three circles about the axes.
    static void DrawWireSphere(Vector3 center, float radius);
    static void DrawSphere(Vector3 center, float radius) { DrawWireSphere(center, radius); }
    /// Lines drawn over the last camera.
    static size_t LastLineCount() noexcept;
    /// Draws the gizmos into the picture of `camera`; hung on the cameras' after-render event
    /// while the view is on.
    static void DrawFor(Camera* camera);
    static void ResetClassState();
};

} // namespace Vantor
