/*
 * Collects lines in one shared list, which DrawLine fills and Take reads, filters and prunes.
 */
#include "engine/gfx/DebugLines.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Vantor {

namespace {

std::vector<DebugLines::Line>& Lines() {
    static std::vector<DebugLines::Line> lines;
    return lines;
}

} // namespace

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color,
                          float duration) {
    double now = Time::unscaledTimeAsDouble();
    // Zero or negative durations mark the line as `once`, whatever the clock says.
    Lines().push_back({start, end, color, now + std::max(0.0f, duration), duration <= 0.0f});
}

std::vector<DebugLines::Line> DebugLines::Take() {
    double now = Time::unscaledTimeAsDouble();
    std::vector<Line>& lines = Lines();
    std::vector<Line> visible;
    for (const Line& line : lines) {
        if (line.once || line.until >= now) {
            visible.push_back(line);
        }
    }
    // Prunes after copying, with the same `now`: a line drawn at 10 for 2 seconds is still given
    // out at 12, then dropped.
    std::erase_if(lines, [now](const Line& line) { return line.once || line.until < now; });
    return visible;
}

void DebugLines::Clear() {
    Lines().clear();
}

} // namespace Vantor
