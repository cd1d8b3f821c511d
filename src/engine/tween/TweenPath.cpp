#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/core/Mathf.h"

namespace Vantor {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution, bool closed)
    : m_Points(std::move(points))
    , m_Type(type)
    , m_Closed(closed)
    , m_Resolution(type == PathType::Linear ? 1 : static_cast<size_t>(std::max(resolution, 1))) {
    if (m_Points.size() < 2) {
        throw ArgumentError("a path needs at least two points");
    }
    if (m_Closed) {
        m_Points.push_back(m_Points.front());
    }
    size_t segments = m_Points.size() - 1;
    m_Lengths.reserve(segments * m_Resolution + 1);
    m_Lengths.push_back(0.0f);
    Vector3 previous = m_Points.front();
    for (size_t segment = 0; segment < segments; ++segment) {
        for (size_t piece = 1; piece <= m_Resolution; ++piece) {
            float t = static_cast<float>(piece) / static_cast<float>(m_Resolution);
            Vector3 point = SegmentPoint(segment, t);
            m_Lengths.push_back(m_Lengths.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

Vector3 TweenPath::SegmentPoint(size_t segment, float t) const noexcept {
    const Vector3& from = m_Points[segment];
    const Vector3& to = m_Points[segment + 1];
    if (m_Type == PathType::Linear) {
        return Vector3::LerpUnclamped(from, to, t);
    }
    size_t last = m_Points.size() - 1;
    // The points beyond the ends: the neighbours round the loop when closed, the end points
    // themselves otherwise.
    Vector3 before = segment > 0 ? m_Points[segment - 1] : (m_Closed ? m_Points[last - 1] : from);
    Vector3 after = segment + 2 <= last ? m_Points[segment + 2] : (m_Closed ? m_Points[1] : to);
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * ((2.0f * from) + (to - before) * t +
                   (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

Vector3 TweenPath::PointAt(float fraction) const noexcept {
    float length = Length();
    if (!(length > 0.0f)) {
        return m_Points.front();
    }
    float wanted = Mathf::Clamp01(fraction) * length;
    // The first piece whose end reaches the wanted length.
    auto found = std::lower_bound(m_Lengths.begin() + 1, m_Lengths.end(), wanted);
    if (found == m_Lengths.end()) {
        return m_Points.back();
    }
    size_t piece = static_cast<size_t>(found - m_Lengths.begin()) - 1;
    float pieceStart = m_Lengths[piece];
    float pieceLength = m_Lengths[piece + 1] - pieceStart;
    float within = pieceLength > 0.0f ? (wanted - pieceStart) / pieceLength : 0.0f;
    size_t segment = piece / m_Resolution;
    float t =
        (static_cast<float>(piece % m_Resolution) + within) / static_cast<float>(m_Resolution);
    return SegmentPoint(segment, t);
}

} // namespace Vantor
