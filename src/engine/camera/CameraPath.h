#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Transform;

/// How a position along a path is counted.
enum class PositionUnits : int32_t {
    PathUnits = 0,  ///< Way-point indices: 1.5 is halfway from the second way point to the third.
    Distance = 1,   ///< Distance along the path from its start, in world units.
    Normalized = 2, ///< 0 at the start, 1 at the end (the start again for a looped path).
};

/// A path through way points in the local space of its object, for cameras and carts to travel
/// along. Positions, tangents and orientations come back in world space, at a position counted
/// in any of the units. Distances are measured on a table that is rebuilt whenever the way
/// points change, so that evaluating a path allocates nothing.
class PathBase : public Component {
public:
    static void Describe(TypeBuilder<PathBase>& type);

    /// The path closes back on its first way point.
    bool looped = false;
    /// Steps per segment of the distance table; at least 1.
    int resolution = 20;

    /// The way-point count.
    virtual int WaypointCount() const = 0;
    /// The range of positions in path units: 0 to the last way point, or to the way-point count
    /// for a looped path. 0 to 0 for a path without way points.
    float MinPos() const { return 0.0f; }
    float MaxPos() const;
    /// The length of the path in world units (object space scaled by the transform).
    float PathLength() const;

    /// A position brought into the path's range: wrapped round for a looped path, else clamped.
    float StandardizeUnit(float pos, PositionUnits units) const;
    float ToNativePathUnits(float pos, PositionUnits units) const;
    float FromPathNativeUnits(float pos, PositionUnits units) const;

    /// At a position in path units.
    Vector3 EvaluatePosition(float pos) const;
    /// The direction of travel, scaled by the speed in path units.
    Vector3 EvaluateTangent(float pos) const;
    /// Facing along the path, turned by the way points' roll about that direction.
    Quaternion EvaluateOrientation(float pos) const;

    Vector3 EvaluatePositionAtUnit(float pos, PositionUnits units) const;
    Vector3 EvaluateTangentAtUnit(float pos, PositionUnits units) const;
    Quaternion EvaluateOrientationAtUnit(float pos, PositionUnits units) const;

    /// Drops the distance table; it is also rebuilt on its own when the way points change.
    void InvalidateDistanceCache() const;

protected:
    /// In the object's own space, at a standardised position in path units.
    virtual Vector3 LocalPosition(float pos) const = 0;
    virtual Vector3 LocalTangent(float pos) const = 0;
    virtual float Roll(float pos) const = 0;
    /// Changes whenever anything that shapes the path changes.
    virtual uint64_t ShapeHash() const = 0;

    /// The segment that a standardised position falls in, and how far into it.
    void Segment(float pos, int& index, float& t) const;
    int NextIndex(int index) const;

private:
    /// The path's transform; `InvalidOperationError` once its object is destroyed.
    const Transform& Own() const;
    void EnsureDistances() const;

    mutable std::vector<float> m_Distances; ///< Distance at each step of each segment.
    mutable uint64_t m_DistanceKey = 0;
    mutable bool m_HasDistances = false;
};

/// A path of way points, each with a position, the tangent of the curve through it and a roll
/// in degrees. Each segment is a cubic curve from one way point to the next, leaving along the
/// first tangent and arriving along the second; zero tangents make straight lines.
class WaypointPath final : public PathBase {
public:
    static void Describe(TypeBuilder<WaypointPath>& type);

    struct Waypoint {
        static void Describe(TypeBuilder<Waypoint>& type);
        Vector3 position;
        Vector3 tangent;
        float roll = 0.0f;
        bool operator==(const Waypoint&) const = default;
    };

    std::vector<Waypoint> waypoints;

    int WaypointCount() const override { return static_cast<int>(waypoints.size()); }

protected:
    Vector3 LocalPosition(float pos) const override;
    Vector3 LocalTangent(float pos) const override;
    float Roll(float pos) const override;
    uint64_t ShapeHash() const override;
};

/// A path of way points, each with a position and a roll, that passes through them with a
/// smooth curve whose tangents follow from the neighbouring way points.
class SmoothPath final : public PathBase {
public:
    static void Describe(TypeBuilder<SmoothPath>& type);

    struct Waypoint {
        static void Describe(TypeBuilder<Waypoint>& type);
        Vector3 position;
        float roll = 0.0f;
        bool operator==(const Waypoint&) const = default;
    };

    std::vector<Waypoint> waypoints;

    int WaypointCount() const override { return static_cast<int>(waypoints.size()); }

protected:
    Vector3 LocalPosition(float pos) const override;
    Vector3 LocalTangent(float pos) const override;
    float Roll(float pos) const override;
    uint64_t ShapeHash() const override;

private:
    /// The four control points of a segment's cubic curve.
    void Controls(int index, Vector3 (&points)[4]) const;
};

} // namespace Vantor
