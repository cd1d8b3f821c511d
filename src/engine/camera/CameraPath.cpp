/*
 * Turns a position along a way-point path into a world-space point, tangent or orientation, and
 * converts between way-point units, distance and normalised length. The base class standardises
 * the position, asks the derived path for a local curve value and transforms it. Derived paths use
 * Segment to find the curve piece, build four Bezier control points and evaluate them. Distances
 * come from a table sampled through EvaluatePosition and rebuilt on demand when a hash of the
 * shape, loop flag, resolution or scale differs.
 */
#include "engine/camera/CameraPath.h"

#include <algorithm>
#include <bit>

#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// FNV-1a over the bits of floats, for telling that a path changed shape.
struct ShapeHasher {
    // EnsureDistances replaces this start value with the path's own ShapeHash and goes on hashing
    // from there.
    uint64_t value = 1469598103934665603ull;
    // Feeds the four bytes in, lowest first. Callers cast sizes, ints and bools to uint32_t
    // because a plain int would be ambiguous between this overload and the float one.
    void Add(uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(float number) { Add(std::bit_cast<uint32_t>(number)); }
    void Add(Vector3 vector) {
        Add(vector.x);
        Add(vector.y);
        Add(vector.z);
    }
};

// Cubic Bezier in Bernstein form: p[0] at t = 0, p[3] at t = 1. With p[1] = p[0] and p[2] = p[3],
// as zero tangents give, the line is straight but eased: t = 0.25 lies about 0.156 of the way
// along.
Vector3 Bezier(const Vector3 (&p)[4], float t) {
    float u = 1.0f - t;
    return p[0] * (u * u * u) + p[1] * (3.0f * u * u * t) + p[2] * (3.0f * u * t * t) +
           p[3] * (t * t * t);
}

// The derivative of Bezier by t, not normalised. It is zero at an end whose control point
// coincides with it, which EvaluateOrientation has to handle.
Vector3 BezierTangent(const Vector3 (&p)[4], float t) {
    float u = 1.0f - t;
    return (p[1] - p[0]) * (3.0f * u * u) + (p[2] - p[1]) * (6.0f * u * t) +
           (p[3] - p[2]) * (3.0f * t * t);
}

} // namespace

const Transform& PathBase::Own() const {
    const Transform* own = transform();
    if (own == nullptr) {
        throw InvalidOperationError("the path's object has been destroyed");
    }
    return *own;
}

void PathBase::Describe(TypeBuilder<PathBase>& type) {
    type.Base<Component>()
        .Abstract()
        .Field("looped", &PathBase::looped, Stored | Script)
        .Field("resolution", &PathBase::resolution, Stored | Script)
        .Property("WaypointCount", &PathBase::WaypointCount, Script)
        .Property("MinPos", &PathBase::MinPos, Script)
        .Property("MaxPos", &PathBase::MaxPos, Script)
        .Property("PathLength", &PathBase::PathLength, Script)
        .Method("StandardizeUnit", &PathBase::StandardizeUnit, Script)
        .Method("ToNativePathUnits", &PathBase::ToNativePathUnits, Script)
        .Method("FromPathNativeUnits", &PathBase::FromPathNativeUnits, Script)
        .Method("EvaluatePosition", &PathBase::EvaluatePosition, Script)
        .Method("EvaluateTangent", &PathBase::EvaluateTangent, Script)
        .Method("EvaluateOrientation", &PathBase::EvaluateOrientation, Script)
        .Method("EvaluatePositionAtUnit", &PathBase::EvaluatePositionAtUnit, Script)
        .Method("EvaluateTangentAtUnit", &PathBase::EvaluateTangentAtUnit, Script)
        .Method("EvaluateOrientationAtUnit", &PathBase::EvaluateOrientationAtUnit, Script)
        .Method("InvalidateDistanceCache", &PathBase::InvalidateDistanceCache, Script);
}

void WaypointPath::Waypoint::Describe(TypeBuilder<Waypoint>& type) {
    type.Field("position", &Waypoint::position, Stored | Script)
        .Field("tangent", &Waypoint::tangent, Stored | Script)
        .Field("roll", &Waypoint::roll, Stored | Script)
        .Constructor<>();
}

void WaypointPath::Describe(TypeBuilder<WaypointPath>& type) {
    type.Base<PathBase>().Field("waypoints", &WaypointPath::waypoints, Stored | Script);
}

void SmoothPath::Waypoint::Describe(TypeBuilder<Waypoint>& type) {
    type.Field("position", &Waypoint::position, Stored | Script)
        .Field("roll", &Waypoint::roll, Stored | Script)
        .Constructor<>();
}

void SmoothPath::Describe(TypeBuilder<SmoothPath>& type) {
    type.Base<PathBase>().Field("waypoints", &SmoothPath::waypoints, Stored | Script);
}

// Units

float PathBase::MaxPos() const {
    int count = WaypointCount();
    if (count <= 1) {
        return 0.0f;
    }
    // A looped path has one more segment, from the last way point back to the first: four way
    // points give 0 to 4 looped, 0 to 3 open.
    return static_cast<float>(looped ? count : count - 1);
}

float PathBase::StandardizeUnit(float pos, PositionUnits units) const {
    // NaN and infinity go to the start, since they can be neither wrapped nor clamped to a useful
    // position.
    if (!Mathf::IsFinite(pos)) {
        return 0.0f;
    }
    float end = 0.0f;
    switch (units) {
    case PositionUnits::PathUnits:
        // This case must not touch the distance table: EnsureDistances samples EvaluatePosition,
        // which comes through here, and would call itself without end.
        end = MaxPos();
        break;
    case PositionUnits::Distance:
        end = PathLength();
        break;
    case PositionUnits::Normalized:
        end = 1.0f;
        break;
    }
    // A path of no length has only its start, and wrapping needs a positive range.
    if (end <= 0.0f) {
        return 0.0f;
    }
    if (looped && WaypointCount() > 1) {
        // On a loop of four way points, -0.5 becomes 3.5; at a distance of 12 on a loop 10 long,
        // the result is 2.
        return Mathf::Repeat(pos, end);
    }
    return Mathf::Clamp(pos, 0.0f, end);
}

// Looped, the last way point leads to the first; open, it leads to itself. The count must not be
// zero, or the looped case divides by zero.
int PathBase::NextIndex(int index) const {
    int count = WaypointCount();
    return looped ? (index + 1) % count : Mathf::Min(index + 1, count - 1);
}

void PathBase::Segment(float pos, int& index, float& t) const {
    int count = WaypointCount();
    int segments = looped ? count : count - 1;
    if (count <= 1 || segments <= 0) {
        index = 0;
        t = 0.0f;
        return;
    }
    float floor = Mathf::Floor(pos);
    index = Mathf::FloorToInt(pos);
    t = pos - floor;
    // The end of an open path belongs to the last segment at t = 1, not to a segment past it. With
    // four way points, position 3 gives index 2 and t = 1.
    if (index >= segments) {
        index = segments - 1;
        t = 1.0f;
    } else if (index < 0) {
        index = 0;
        t = 0.0f;
    }
}

// Only the flag is cleared; the next distance query rebuilds the table in the storage it already
// has.
void PathBase::InvalidateDistanceCache() const {
    m_HasDistances = false;
}

// Called before each use of the table. The key is recomputed every time, which costs a pass over
// the way points but lets them be edited directly with no notice to the path.
void PathBase::EnsureDistances() const {
    ShapeHasher hash;
    hash.value = ShapeHash();
    hash.Add(static_cast<uint32_t>(looped));
    hash.Add(static_cast<uint32_t>(resolution));
    // Distances are in world units, so scale is part of the key. Position is not: moving the
    // object shifts all samples alike.
    hash.Add(Own().lossyScale());
    if (m_HasDistances && hash.value == m_DistanceKey) {
        return;
    }
    int count = WaypointCount();
    int segments = count <= 1 ? 0 : (looped ? count : count - 1);
    int steps = Mathf::Max(resolution, 1);
    // One entry per step plus the leading 0. Three way points on an open path at resolution 20
    // give 2 * 20 + 1 = 41 entries. With fewer than two way points the single 0 remains, so back()
    // still has an element to read.
    m_Distances.assign(static_cast<size_t>(segments * steps + 1), 0.0f);
    Vector3 previous = EvaluatePosition(0.0f);
    for (int k = 1; k <= segments * steps; ++k) {
        Vector3 point = EvaluatePosition(static_cast<float>(k) / static_cast<float>(steps));
        // Each entry adds the straight chord from the previous sample to the running sum, so
        // entries never decrease, as the binary search in ToNativePathUnits requires. A higher
        // resolution follows the curve more closely.
        m_Distances[static_cast<size_t>(k)] =
            m_Distances[static_cast<size_t>(k - 1)] + Vector3::Distance(previous, point);
        previous = point;
    }
    // Key and flag are set last, so an exception while sampling does not mark a half-filled table
    // as current.
    m_DistanceKey = hash.value;
    m_HasDistances = true;
}

float PathBase::PathLength() const {
    EnsureDistances();
    return m_Distances.back();
}

// Inverts the table: finds the step that holds the distance and interpolates inside it. With 2
// steps per segment and a table of 0, 1, 3, distance 2 falls midway between entries 1 and 2,
// giving (1 + 0.5) / 2 = 0.75.
float PathBase::ToNativePathUnits(float pos, PositionUnits units) const {
    if (units == PositionUnits::PathUnits) {
        return pos;
    }
    EnsureDistances();
    float length = m_Distances.back();
    if (length <= 0.0f) {
        return 0.0f;
    }
    float distance = units == PositionUnits::Normalized ? pos * length : pos;
    // The clamp keeps the search from running off the end, as the last entry equals the length.
    distance = Mathf::Clamp(distance, 0.0f, length);
    // The first step whose distance reaches the one asked for.
    auto found = std::lower_bound(m_Distances.begin(), m_Distances.end(), distance);
    size_t k = static_cast<size_t>(found - m_Distances.begin());
    float steps = static_cast<float>(Mathf::Max(resolution, 1));
    if (k == 0) {
        return 0.0f;
    }
    float before = m_Distances[k - 1];
    float span = m_Distances[k] - before;
    // Coincident samples give a span of 0, so the division is skipped.
    float t = span > 0.0f ? (distance - before) / span : 0.0f;
    return (static_cast<float>(k - 1) + t) / steps;
}

float PathBase::FromPathNativeUnits(float pos, PositionUnits units) const {
    if (units == PositionUnits::PathUnits) {
        return pos;
    }
    EnsureDistances();
    float length = m_Distances.back();
    float steps = static_cast<float>(Mathf::Max(resolution, 1));
    float scaled = Mathf::Clamp(pos, 0.0f, MaxPos()) * steps;
    size_t k = static_cast<size_t>(Mathf::FloorToInt(scaled));
    float distance = length;
    // At the very end there is no following entry to interpolate with, so the full length stands.
    if (k + 1 < m_Distances.size()) {
        float t = scaled - static_cast<float>(k);
        distance = Mathf::Lerp(m_Distances[k], m_Distances[k + 1], t);
    }
    if (units == PositionUnits::Normalized) {
        return length > 0.0f ? distance / length : 0.0f;
    }
    return distance;
}

// Evaluation

Vector3 PathBase::EvaluatePosition(float pos) const {
    const Transform* own = &Own();
    if (WaypointCount() == 0) {
        return own->position();
    }
    return own->TransformPoint(LocalPosition(StandardizeUnit(pos, PositionUnits::PathUnits)));
}

Vector3 PathBase::EvaluateTangent(float pos) const {
    const Transform* own = &Own();
    // One way point defines no direction, so the object's own forward is used. This also keeps
    // LocalTangent from being called without a segment.
    if (WaypointCount() < 2) {
        return own->forward();
    }
    return own->TransformVector(LocalTangent(StandardizeUnit(pos, PositionUnits::PathUnits)));
}

// Looks along the tangent with the object's up, then applies the roll. A single way point keeps
// the object's facing but still gets its roll.
Quaternion PathBase::EvaluateOrientation(float pos) const {
    const Transform* own = &Own();
    if (WaypointCount() == 0) {
        return own->rotation();
    }
    float standard = StandardizeUnit(pos, PositionUnits::PathUnits);
    Vector3 forward = EvaluateTangent(standard);
    if (forward.sqrMagnitude() <= 1e-10f && WaypointCount() > 1) {
        // A way point with no tangent stops the curve there: face the way it goes on.
        constexpr float step = 1e-3f;
        float ahead = looped ? standard + step : Mathf::Min(standard + step, MaxPos());
        // At the end of an open path the clamp leaves no room ahead, so the difference is taken
        // from just behind: at 3 of 3, from 2.999 to 3. On a loop, EvaluatePosition wraps a step
        // past the end.
        float behind = ahead == standard ? standard - step : standard;
        forward = EvaluatePosition(ahead) - EvaluatePosition(behind);
    }
    // Stays as the facing when even the nearby points coincide, because LookRotation needs a
    // direction.
    Quaternion facing = own->rotation();
    if (forward.sqrMagnitude() > 1e-10f) {
        facing = Quaternion::LookRotation(forward, own->up());
    }
    // Multiplying on the right turns about the facing's own forward axis, so roll does not change
    // where the path looks.
    return facing * Quaternion::AngleAxis(Roll(standard), Vector3::forward);
}

// Standardising comes first, in the caller's units, so that a looped path wraps; ToNativePathUnits
// on its own would clamp a distance beyond the end.
Vector3 PathBase::EvaluatePositionAtUnit(float pos, PositionUnits units) const {
    return EvaluatePosition(ToNativePathUnits(StandardizeUnit(pos, units), units));
}

Vector3 PathBase::EvaluateTangentAtUnit(float pos, PositionUnits units) const {
    return EvaluateTangent(ToNativePathUnits(StandardizeUnit(pos, units), units));
}

Quaternion PathBase::EvaluateOrientationAtUnit(float pos, PositionUnits units) const {
    return EvaluateOrientation(ToNativePathUnits(StandardizeUnit(pos, units), units));
}

// The plain path

Vector3 WaypointPath::LocalPosition(float pos) const {
    int index = 0;
    float t = 0.0f;
    Segment(pos, index, t);
    if (waypoints.size() == 1) {
        return waypoints[0].position;
    }
    const Waypoint& a = waypoints[static_cast<size_t>(index)];
    const Waypoint& b = waypoints[static_cast<size_t>(NextIndex(index))];
    // Tangents are offsets from their way points: the curve leaves a towards a + tangent and
    // arrives at b from b - tangent, so one tangent serves both sides of a way point and the
    // direction carries through.
    Vector3 controls[4] = {a.position, a.position + a.tangent, b.position - b.tangent, b.position};
    return Bezier(controls, t);
}

Vector3 WaypointPath::LocalTangent(float pos) const {
    int index = 0;
    float t = 0.0f;
    Segment(pos, index, t);
    const Waypoint& a = waypoints[static_cast<size_t>(index)];
    const Waypoint& b = waypoints[static_cast<size_t>(NextIndex(index))];
    Vector3 controls[4] = {a.position, a.position + a.tangent, b.position - b.tangent, b.position};
    return BezierTangent(controls, t);
}

float WaypointPath::Roll(float pos) const {
    int index = 0;
    float t = 0.0f;
    Segment(pos, index, t);
    return Mathf::Lerp(waypoints[static_cast<size_t>(index)].roll,
                       waypoints[static_cast<size_t>(NextIndex(index))].roll, t);
}

// Roll is left out because it does not move the curve; editing it need not rebuild the distances.
// The Waypoint loop must cover every field that does.
uint64_t WaypointPath::ShapeHash() const {
    ShapeHasher hash;
    hash.Add(static_cast<uint32_t>(waypoints.size()));
    for (const Waypoint& point : waypoints) {
        hash.Add(point.position);
        hash.Add(point.tangent);
    }
    return hash.value;
}

// The smooth path

void SmoothPath::Controls(int index, Vector3 (&points)[4]) const {
    int count = static_cast<int>(waypoints.size());
    auto at = [&](int i) -> Vector3 {
        if (looped) {
            // Adding count after the first remainder keeps the index positive, since % keeps the
            // sign in C++: with four way points, -1 becomes 3.
            return waypoints[static_cast<size_t>(((i % count) + count) % count)].position;
        }
        // Past the ends, the curve goes on straight.
        if (i < 0) {
            // Mirrors the second way point through the first. This needs two way points, which
            // holds because callers handle shorter paths before asking for controls.
            return waypoints[0].position * 2.0f - waypoints[1].position;
        }
        if (i >= count) {
            return waypoints[static_cast<size_t>(count - 1)].position * 2.0f -
                   waypoints[static_cast<size_t>(count - 2)].position;
        }
        return waypoints[static_cast<size_t>(i)].position;
    };
    Vector3 before = at(index - 1);
    Vector3 from = at(index);
    Vector3 to = at(index + 1);
    Vector3 after = at(index + 2);
    points[0] = from;
    // A sixth of the span between neighbours is a Catmull-Rom tangent in Bezier form. The segments
    // on both sides of a way point use the same span, so they join without a kink. On an open path
    // of two way points this comes to a third of the way along, giving a straight line at even
    // speed.
    points[1] = from + (to - before) / 6.0f;
    points[2] = to - (after - from) / 6.0f;
    points[3] = to;
}

Vector3 SmoothPath::LocalPosition(float pos) const {
    if (waypoints.size() == 1) {
        return waypoints[0].position;
    }
    int index = 0;
    float t = 0.0f;
    Segment(pos, index, t);
    Vector3 controls[4];
    Controls(index, controls);
    return Bezier(controls, t);
}

Vector3 SmoothPath::LocalTangent(float pos) const {
    int index = 0;
    float t = 0.0f;
    Segment(pos, index, t);
    Vector3 controls[4];
    Controls(index, controls);
    return BezierTangent(controls, t);
}

float SmoothPath::Roll(float pos) const {
    int index = 0;
    float t = 0.0f;
    Segment(pos, index, t);
    if (waypoints.size() == 1) {
        return waypoints[0].roll;
    }
    // Eased, so that the roll turns smoothly through each way point.
    float eased = t * t * (3.0f - 2.0f * t);
    return Mathf::Lerp(waypoints[static_cast<size_t>(index)].roll,
                       waypoints[static_cast<size_t>(NextIndex(index))].roll, eased);
}

uint64_t SmoothPath::ShapeHash() const {
    ShapeHasher hash;
    // The high bit makes this hash start differently from that of a WaypointPath with the same
    // count.
    hash.Add(static_cast<uint32_t>(waypoints.size()) | 0x80000000u);
    for (const Waypoint& point : waypoints) {
        hash.Add(point.position);
    }
    return hash.value;
}

} // namespace Vantor
