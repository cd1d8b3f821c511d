#pragma once

#include <cstdint>
#include <vector>

#include "anim/tween/TweenBase.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// A cubic Bezier curve that keeps its polynomial coefficients until a point changes.
struct Bezier {
    static void Describe(TypeBuilder<Bezier>& type);

    Bezier() = default;
    Bezier(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end)
        : p0(start)
        , p1(control1)
        , p2(control2)
        , p3(end) {}

    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
    Vector3 p3;
    float ti = 0.0f; ///< Kept with the curve; nothing reads it.

    /// The point at `t`, which is not clamped.
    Vector3 GetPointAtTime(float t);

    bool operator==(const Bezier&) const = default;

private:
    void SetConstant();

    Vector3 b0;
    Vector3 b1;
    Vector3 b2;
    Vector3 b3;
    float ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0, cx = 0, cy = 0, cz = 0;
};

/// Points and tangents of quadratic and cubic Bezier curves; `t` is clamped to 0 to 1 except in
/// the quadratic derivative.
class BezierUtility {
public:
    static void Describe(TypeBuilder<BezierUtility>& type);

    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
};

/// How the two controls beside a joint of a spline follow each other.
enum class BezierControlPointMode : int32_t { Free = 0, Aligned = 1, Mirrored = 2 };
void Describe(TypeBuilder<BezierControlPointMode>& type);

/// What the Bezier tracks share: the target they carry and where it stood before they first
/// moved it, which stopping gives back.
class BezierTrackBase : public TweenBase {
public:
    static void Describe(TypeBuilder<BezierTrackBase>& type);

    Handle<Transform> targetObj;

protected:
    /// Puts the target at a world position, first noting where it was.
    void MoveTarget(const Vector3& worldPosition);
    void MoveTargetLocal(const Vector3& localPosition);
    void RestoreOrigin() override;

private:
    void RecordOrigin(Transform& target);

    Vector3 _originPos;
    bool m_HasOrigin = false;
};

/// Carries its target along one cubic curve given by four offsets from the track's own world
/// position, so that the path moves with the track.
class TweenBezier final : public BezierTrackBase {
public:
    static void Describe(TypeBuilder<TweenBezier>& type);

    Vector3 pointS = Vector3(-5, 0, 0);
    Vector3 pointE = Vector3(15, 0, 0);
    Vector3 pointC1 = Vector3(5, 0, 3);
    Vector3 pointC2 = Vector3(11, 0, -8);

    void ReBuildBezier();
    void Reset() { ReBuildBezier(); }

protected:
    void Start() override;
    void TweenUpdate() override;

private:
    Bezier _bezier;
    bool m_Built = false;
};

/// Carries its target along a spline of joined cubic segments in the track's local space:
/// joint, control, control, joint, and so on, each joint with its control mode.
class TweenBezierMulti final : public BezierTrackBase {
public:
    static void Describe(TypeBuilder<TweenBezierMulti>& type);

    int32_t controlPointCount() const noexcept { return static_cast<int32_t>(points.size()); }
    int32_t CurveCount() const noexcept { return (controlPointCount() - 1) / 3; }

    Vector3 GetControlPoint(int32_t index) const;
    void SetControlPoint(int32_t index, Vector3 point);
    BezierControlPointMode GetControlPointMode(int32_t index) const;
    void SetControlPointMode(int32_t index, BezierControlPointMode mode);
    void AddCurve();
    void RemoveCurve(int32_t index);
    void Reset();
    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const { return GetVelocity(t).normalized(); }

protected:
    void TweenUpdate() override;

private:
    void EnforceMode(int32_t index);
    /// The first point of the segment that `t` falls in, and the time within it.
    int32_t Segment(float& t) const;

    std::vector<Vector3> points;
    std::vector<BezierControlPointMode> modes;
};

/// Carries its target along one cubic curve whose points are four child objects of an
/// interface element, made when missing.
class TweenUIBezier final : public BezierTrackBase {
public:
    static void Describe(TypeBuilder<TweenUIBezier>& type);

    bool PlayAutomatically = false;
    Handle<Transform> transS;
    Handle<Transform> transE;
    Handle<Transform> transC1;
    Handle<Transform> transC2;

    void ReBuildBezier();
    void Reset() { ReBuildBezier(); }

protected:
    void OnEnable() override;
    void TweenUpdate() override;

private:
    bool TakePoints();

    Bezier _bezier;
};

/// Throws its object along a parabola towards a target at a fixed horizontal speed, pitching it
/// along the path, one physics step at a time. It does not stop at the target.
class ParabolaMotion final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParabolaMotion>& type);

    float g = 9.8f;
    Handle<Transform> pointTarget;
    float speed = 10.0f;
    int32_t total_frame = 0;

    void Pause() { b_pause = true; }
    void Resume() { b_pause = false; }
    float flightTime() const noexcept { return time; }
    float initialVerticalSpeed() const noexcept { return verticalSpeed; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float verticalSpeed = 0.0f;
    Vector3 moveDirection;
    float angleSpeed = 0.0f;
    float angle = 0.0f;
    float time = 1000.0f;
    bool b_pause = false;
    float time_run = 0.0f;
};

} // namespace Vantor
