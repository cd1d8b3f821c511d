#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class Material;

/// Quads drawn at once into the current render target, typically from a camera's after-render
/// event: four vertices a quad, each with the colour set last, drawn with one pass of a
/// material (the built-in "Hidden/Internal-Colored" suits). After `LoadOrtho` the vertices are
/// in the target's normalised space, 0 .. 1 from the bottom left; otherwise in world space as
/// the current camera sees it.
class ImmediateQuads {
public:
    static void PushMatrix();
    static void PopMatrix();
    /// The normalised orthographic space until `PopMatrix`.
    static void LoadOrtho();
    /// Starts a batch drawn with `material`'s pass; `ArgumentNullError` for no material.
    static void Begin(Material* material, int pass = 0);
    static void SetColor(Color color);
    static void Vertex3(float x, float y, float z);
    static void Vertex(Vector3 position) { Vertex3(position.x, position.y, position.z); }
    /// Draws the whole quads given since `Begin`; a partial last quad is dropped.
    static void End();
    static void ResetClassState();
};

} // namespace Vantor
