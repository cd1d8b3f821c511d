#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// Lines drawn for debugging: they are kept here for a debug view to draw over its picture,
/// and never appear in the game's own cameras. Main thread only.
class DebugLines {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        /// Unscaled game time at which the line goes; a line without duration lasts until the
        /// first reading after it was drawn.
        double until = 0.0;
        bool once = false;
    };

    static void DrawLine(const Vector3& start, const Vector3& end,
                         const Color& color = Color(1, 1, 1, 1), float duration = 0.0f);
    /// The lines to draw now, as a debug view reads them; expired ones are dropped, and lines
    /// without duration are given out this once.
    static std::vector<Line> Take();
    static void Clear();
};

} // namespace Vantor
