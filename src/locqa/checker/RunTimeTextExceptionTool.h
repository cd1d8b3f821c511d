#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
class Texture2D;
}

namespace Vantor::QKToolKit {

/// The run-time text checker's drawing on screenshots: lines, rectangles, arrows and rings in
/// pixel coordinates from the bottom left (fractions dropped). Nothing is ever written outside
/// the texture.
class RunTimeTextExceptionTool {
public:
    static void Describe(TypeBuilder<RunTimeTextExceptionTool>& type);

    /// A line from (x0, y0) to (x1, y1), both ends included, `thickness` pixels thick along the
    /// diagonal: at each point (x, y), the pixels (x + k, y + k) and (x - k, y - k) for k below
    /// the thickness. The minus side leaves row and column 0 alone, as records have always been
    /// drawn.
    static void DrawLine(Texture2D* tex, int x0, int y0, int x1, int y1, int thickness,
                         Color color);
    /// Four lines of thickness 2 round the rectangle; then applied.
    static void DrawRect(Texture2D* tex, Rect rect, Color color);
    /// A line of thickness 2 and a head at the end; then applied.
    static void DrawArrow(Texture2D* tex, Vector2 start, Vector2 end, Color color);
    /// Two strokes of 15 pixels back from the end, 30 degrees either side of the line.
    static void DrawArrowHead(Texture2D* tex, int x, int y, int xEnd, int yEnd, int thickness,
                              Color color);
    /// The ring centred between the points through both of them; then applied.
    static void DrawCircle(Texture2D* tex, Vector2 p1, Vector2 p2, Color color);
    static bool IsOnEllipse(Vector2 centre, float x, float y, float radiusX, float radiusY);
};

} // namespace Vantor::QKToolKit
