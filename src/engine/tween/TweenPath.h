#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector3.h"

namespace Vantor {

/// How a path joins its way points.
enum class PathType : int32_t {
    Linear = 0,     ///< Straight lines.
    CatmullRom = 1, ///< A smooth curve through every point.
};

/// A path through way points, walked at an even speed: its length is measured once, in
/// `resolution` pieces per segment, and a point at a fraction of the length is found by a
/// search of those pieces. Looking a point up allocates nothing.
class TweenPath {
public:
    /// At least two points; a closed path also runs from the last point back to the first.
    TweenPath(std::vector<Vector3> points, PathType type, int resolution, bool closed);

    float Length() const noexcept { return m_Lengths.back(); }
    /// The point at `fraction` of the length, 0 giving the first point and 1 the last (or the
    /// first again, when closed). Fractions outside 0..1 are clamped.
    Vector3 PointAt(float fraction) const noexcept;
    /// The way points, the closing one included.
    const std::vector<Vector3>& Points() const noexcept { return m_Points; }

private:
    /// A point of segment `segment` (from point `segment` to the next) at parameter `t`.
    Vector3 SegmentPoint(size_t segment, float t) const noexcept;

    std::vector<Vector3> m_Points;
    PathType m_Type;
    bool m_Closed;
    size_t m_Resolution;
    /// The length from the start to each piece's end: resolution pieces per segment, and a 0
    /// first.
    std::vector<float> m_Lengths;
};

} // namespace Vantor
