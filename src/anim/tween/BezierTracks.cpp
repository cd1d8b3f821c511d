/*
 * Moves objects along Bezier curves and, separately, along a ballistic arc. Three tracks share
 * BezierTrackBase, which writes the target's position and remembers where it stood before the
 * first move so that RestoreOrigin can put it back. On each TweenUpdate a track turns percent into
 * a point: one uses offsets from its own transform, one a chain of cubic segments with joint
 * modes, and one the positions of four child transforms. Bezier caches polynomial coefficients for
 * the single curves, while BezierUtility evaluates the chained segments directly. ParabolaMotion
 * does not use the tween clock: Start works out the flight and FixedUpdate integrates it.
 */
#include "anim/tween/BezierTracks.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "shell/helpers/GameObjectUtil.h"

namespace Vantor {

// Evaluates p0 + c*t + b*t^2 + a*t^3 on each axis. The points may be written freely from outside,
// because they are compared here with the copies that the coefficients were made from. t is not
// clamped, so values outside 0 to 1 run on past the ends.
Vector3 Bezier::GetPointAtTime(float t) {
    if (p0 != b0 || p1 != b1 || p2 != b2 || p3 != b3) {
        SetConstant();
    }
    const float t2 = t * t;
    const float t3 = t2 * t;
    return Vector3(p0.x + cx * t + bx * t2 + ax * t3, p0.y + cy * t + by * t2 + ay * t3,
                   p0.z + cz * t + bz * t2 + az * t3);
}

void Bezier::SetConstant() {
    // Expands the cubic into powers of t. With x values 0, 1, 3 and 4, cx = 3, bx = 6 - 3 = 3 and
    // ax = 4 - 0 - 3 - 3 = -2, so t = 0.5 gives 1.5 + 0.75 - 0.25 = 2 and t = 1 gives 4. The order
    // matters: b uses c, and a uses both.
    cx = 3.0f * (p1.x - p0.x);
    bx = 3.0f * (p2.x - p1.x) - cx;
    ax = p3.x - p0.x - cx - bx;
    cy = 3.0f * (p1.y - p0.y);
    by = 3.0f * (p2.y - p1.y) - cy;
    ay = p3.y - p0.y - cy - by;
    cz = 3.0f * (p1.z - p0.z);
    bz = 3.0f * (p2.z - p1.z) - cz;
    az = p3.z - p0.z - cz - bz;
    // Remembers the points these coefficients belong to; without the copies GetPointAtTime could
    // not tell when they are out of date.
    b0 = p0;
    b1 = p1;
    b2 = p2;
    b3 = p3;
}

// Quadratic form: the three weights add up to 1, for example 0.25, 0.5 and 0.25 at t = 0.5.
Vector3 BezierUtility::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// The slope with respect to t, not a unit direction: at t = 0 it is twice the step from p0 to p1.
// t is used as given.
Vector3 BezierUtility::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
}

// Cubic form: at t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125. Clamping t keeps the
// result between the end points of the curve.
Vector3 BezierUtility::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// Slope of the cubic, so at t = 0 it is 3 * (p1 - p0) and at t = 1 it is 3 * (p3 - p2). It is zero
// at an end whose handle lies on the end point.
Vector3 BezierUtility::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

void BezierTrackBase::RecordOrigin(Transform& target) {
    // Only the first move records. Later ones would store a point on the curve and lose the
    // starting place.
    if (!m_HasOrigin) {
        m_HasOrigin = true;
        _originPos = target.position();
    }
}

void BezierTrackBase::MoveTarget(const Vector3& worldPosition) {
    if (Transform* target = targetObj.TryGet(); Vantor::IsAlive(target)) {
        // Must come before the write, or the origin would already be the moved position.
        RecordOrigin(*target);
        target->SetPosition(worldPosition);
    }
}

void BezierTrackBase::MoveTargetLocal(const Vector3& localPosition) {
    if (Transform* target = targetObj.TryGet(); Vantor::IsAlive(target)) {
        // The origin is kept in world space even for local moves, so RestoreOrigin can serve both
        // kinds of track.
        RecordOrigin(*target);
        target->SetLocalPosition(localPosition);
    }
}

void BezierTrackBase::RestoreOrigin() {
    // Before the first move there is nothing to give back.
    Transform* target = targetObj.TryGet();
    // The flag is not cleared here, so further restores go back to the same first position.
    if (m_HasOrigin && Vantor::IsAlive(target)) {
        target->SetPosition(_originPos);
    }
}

void TweenBezier::ReBuildBezier() {
    // The four points are offsets added to the transform's world position; its rotation and scale
    // do not enter.
    const Vector3 base = transform()->position();
    _bezier = Bezier(base + pointS, base + pointC1, base + pointC2, base + pointE);
    m_Built = true;
}

void TweenBezier::Start() {
    // An update or a script call may have built the curve before Start runs; it is not built
    // twice.
    if (!m_Built) {
        ReBuildBezier();
    }
}

void TweenBezier::TweenUpdate() {
    // Taken again on each update so that the curve moves along with this transform. If nothing has
    // moved, the coefficients inside the curve are reused.
    const Vector3 base = transform()->position();
    _bezier.p0 = base + pointS;
    _bezier.p1 = base + pointC1;
    _bezier.p2 = base + pointC2;
    _bezier.p3 = base + pointE;
    m_Built = true;
    if (targetObj) {
        MoveTarget(_bezier.GetPointAtTime(percent));
    }
}

Vector3 TweenBezierMulti::GetControlPoint(int32_t index) const {
    // Both ends are checked, so the other methods can rely on this call to reject a bad index
    // before they write.
    if (index < 0 || index >= controlPointCount()) {
        throw IndexError(Format("control point {} of {}", index, controlPointCount()));
    }
    return points[static_cast<size_t>(index)];
}

void TweenBezierMulti::SetControlPoint(int32_t index, Vector3 point) {
    const Vector3 old = GetControlPoint(index);
    // Indices divisible by 3 are joints that the curve passes through; the two points between
    // joints are handles. A moved joint takes its neighbours along, so shifting point 3 of a
    // seven-point path by (1, 0, 0) shifts points 2 and 4 equally and keeps the shape around it.
    if (index % 3 == 0) {
        const Vector3 delta = point - old;
        if (index > 0) {
            points[static_cast<size_t>(index - 1)] += delta;
        }
        if (index + 1 < controlPointCount()) {
            points[static_cast<size_t>(index + 1)] += delta;
        }
    }
    points[static_cast<size_t>(index)] = point;
    // Runs after the point is stored, because it reads the list to place the opposite handle.
    EnforceMode(index);
}

BezierControlPointMode TweenBezierMulti::GetControlPointMode(int32_t index) const {
    // Maps a joint and its handles to one mode: indices 2, 3 and 4 give 1, while 0 and 1 give 0.
    // An index of -1 would also give 0, which is why negative values are tested separately.
    const int32_t joint = (index + 1) / 3;
    if (index < 0 || joint >= static_cast<int32_t>(modes.size())) {
        throw IndexError(Format("control point {} has no joint", index));
    }
    return modes[static_cast<size_t>(joint)];
}

void TweenBezierMulti::SetControlPointMode(int32_t index, BezierControlPointMode mode) {
    const int32_t joint = (index + 1) / 3;
    if (index < 0 || joint >= static_cast<int32_t>(modes.size())) {
        throw IndexError(Format("control point {} has no joint", index));
    }
    // Stored first, since EnforceMode reads the mode from the list and adjusts the handles to it
    // at once.
    modes[static_cast<size_t>(joint)] = mode;
    EnforceMode(index);
}

// Makes the handle opposite the given point fit its joint's mode. The first and last joints have a
// handle on one side only, and Free joints have no constraint, so those return unchanged.
void TweenBezierMulti::EnforceMode(int32_t index) {
    const int32_t count = controlPointCount();
    const int32_t joint = (index + 1) / 3;
    if (joint == 0 || joint >= static_cast<int32_t>(modes.size()) - 1 ||
        modes[static_cast<size_t>(joint)] == BezierControlPointMode::Free || count < 4) {
        return;
    }
    const int32_t middle = joint * 3;
    int32_t fixed = 0;
    int32_t enforced = 0;
    // The side that was edited stays and the other side gives way: index 4 belongs to joint 1 with
    // its middle at 3, so point 4 is fixed and point 2 is moved. Passing the joint itself keeps
    // the handle before it.
    if (index <= middle) {
        fixed = middle - 1 < 0 ? count - 2 : middle - 1;
        enforced = middle + 1 >= count ? 1 : middle + 1;
    } else {
        fixed = middle + 1 >= count ? 1 : middle + 1;
        enforced = middle - 1 < 0 ? count - 2 : middle - 1;
    }
    if (middle >= count) {
        return;
    }
    const Vector3 pivot = points[static_cast<size_t>(middle)];
    // Points from the fixed handle through the joint. Used as it is, it mirrors the handle at
    // equal length; Aligned keeps only the direction and the other handle's own distance. With the
    // joint at x = 3 and the fixed handle at 2, a handle at distance 2 goes to 4 when mirrored and
    // to 5 when aligned.
    Vector3 tangent = pivot - points[static_cast<size_t>(fixed)];
    if (modes[static_cast<size_t>(joint)] == BezierControlPointMode::Aligned) {
        tangent =
            tangent.normalized() * Vector3::Distance(pivot, points[static_cast<size_t>(enforced)]);
    }
    points[static_cast<size_t>(enforced)] = pivot + tangent;
}

void TweenBezierMulti::AddCurve() {
    // The code below reads the last point and the last mode, so an empty path first gets the
    // default segment.
    if (points.empty() || modes.empty()) {
        Reset();
    }
    Vector3 point = points.back();
    // The old end point serves as the new segment's start, so three points are enough, each one
    // unit further along x.
    for (int i = 0; i < 3; ++i) {
        point.x += 1.0f;
        points.push_back(point);
    }
    modes.push_back(modes.back());
    // The old end is now an inner joint and has to obey its mode: going from 4 to 7 points, this
    // is index 3, and the new point 4 is set from point 2.
    EnforceMode(controlPointCount() - 4);
}

void TweenBezierMulti::RemoveCurve(int32_t index) {
    // Point indices below 3 select nothing, and the last remaining segment is never removed.
    if (index < 3 || controlPointCount() <= 4) {
        return;
    }
    const int32_t segment = (index - 1) / 3;
    const int32_t last = controlPointCount() - 1;
    // Inside the path the joint goes with the handles on both sides; at the end the last three
    // points go. With 10 points, index 3 removes 2 to 4, while index 9 removes 7 to 9. Either way
    // three points leave, so the joints stay at multiples of 3.
    const int32_t first = 3 * segment + 4 <= last ? 3 * segment + 2 : 3 * segment + 1;
    // Catches an index past the end: with 10 points, index 10 gives first = 10, and erasing would
    // run beyond the list.
    if (first + 3 > controlPointCount()) {
        return;
    }
    points.erase(points.begin() + first, points.begin() + first + 3);
    // The removed joint is s + 1; its mode goes with it, so joint s keeps its own.
    if (segment + 1 < static_cast<int32_t>(modes.size())) {
        modes.erase(modes.begin() + segment + 1);
    }
}

void TweenBezierMulti::Reset() {
    // One segment needs four points and two joint modes. Each added segment brings three points
    // and one mode, and the index arithmetic above depends on that ratio.
    points = {Vector3(1, 0, 0), Vector3(2, 0, 1), Vector3(3, 0, -1), Vector3(4, 0, 0)};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

// Returns the index of the segment's first point and replaces t by the position within that
// segment. With a CurveCount() of 3, t = 0.5 becomes 1.5, so the result is 3 and t is 0.5.
int32_t TweenBezierMulti::Segment(float& t) const {
    // The end is handled apart, because the multiplication would give a segment one past the last;
    // instead it is the last segment at t = 1.
    if (t >= 1.0f) {
        t = 1.0f;
        return controlPointCount() - 4;
    }
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
    const int32_t segment = Mathf::FloatToInt(x);
    t = x - static_cast<float>(segment);
    return segment * 3;
}

Vector3 TweenBezierMulti::GetPoint(float t) const {
    if (controlPointCount() < 4) {
        return Vector3();
    }
    // Segment rewrites this method's own copy of t, so the evaluation must come after it.
    const auto i = static_cast<size_t>(Segment(t));
    return BezierUtility::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t);
}

Vector3 TweenBezierMulti::GetVelocity(float t) const {
    if (controlPointCount() < 4) {
        return Vector3();
    }
    const auto i = static_cast<size_t>(Segment(t));
    const Vector3 derivative = BezierUtility::GetFirstDerivative(points[i], points[i + 1],
                                                                 points[i + 2], points[i + 3], t);
    // Transforming the slope as a point and taking the position off again applies rotation and
    // scale without the translation. The result is therefore in world space, while GetPoint
    // returns the points' own space.
    const Transform* own = transform();
    return own->TransformPoint(derivative) - own->position();
}

void TweenBezierMulti::TweenUpdate() {
    if (targetObj && controlPointCount() >= 4) {
        // Written as a local position, so the path is laid out in the space of the target's
        // parent.
        MoveTargetLocal(GetPoint(percent));
    }
}

// Takes all four positions or none: if one transform is gone, the curve keeps its previous points
// and the caller gets false.
bool TweenUIBezier::TakePoints() {
    Transform* start = transS.TryGet();
    Transform* end = transE.TryGet();
    Transform* control1 = transC1.TryGet();
    Transform* control2 = transC2.TryGet();
    if (!Vantor::IsAlive(start) || !Vantor::IsAlive(end) || !Vantor::IsAlive(control1) ||
        !Vantor::IsAlive(control2)) {
        return false;
    }
    _bezier.p0 = start->position();
    _bezier.p1 = control1->position();
    _bezier.p2 = control2->position();
    _bezier.p3 = end->position();
    return true;
}

void TweenUIBezier::ReBuildBezier() {
    TakePoints();
}

// Binds the four handles by name to direct children, creating those that are absent, then builds
// the curve. Handles set earlier are replaced, and existing children keep their positions, since
// the defaults apply only to new ones.
void TweenUIBezier::OnEnable() {
    struct Point {
        const char* name;
        Handle<Transform> TweenUIBezier::*field;
        Vector3 position;
    };
    // The member pointer lets a single loop fill four different fields.
    static const Point kPoints[] = {
        {"transS", &TweenUIBezier::transS, Vector3(-5, 0, 0)},
        {"transE", &TweenUIBezier::transE, Vector3(15, 0, 0)},
        {"transC1", &TweenUIBezier::transC1, Vector3(5, 0, 3)},
        {"transC2", &TweenUIBezier::transC2, Vector3(11, 0, -8)},
    };
    Transform* own = transform();
    for (const Point& point : kPoints) {
        Transform* found = nullptr;
        for (int i = 0; i < own->childCount(); ++i) {
            if (own->GetChild(i)->gameObject()->name == point.name) {
                found = own->GetChild(i);
                break;
            }
        }
        if (found == nullptr) {
            Ref<GameObject> made = GameObject::Create(point.name);
            GameObjectExt::SetParent(made.Get(), gameObject());
            made->AddComponent<RectTransform>();
            made->transform()->SetLocalPosition(point.position);
            // Read after the RectTransform has been added, so the handle refers to the transform
            // the object then has.
            found = made->transform();
        }
        this->*point.field = found;
    }
    // Has to follow the loop, as it reads the handles, and precede Play, which may need the curve.
    ReBuildBezier();
    if (PlayAutomatically) {
        Play(0.0f);
    }
}

void TweenUIBezier::TweenUpdate() {
    // Positions are read on each update, so moving a child reshapes the path during play.
    if (TakePoints() && targetObj) {
        MoveTarget(_bezier.GetPointAtTime(percent));
    }
}

// Solves the flight once from the current positions. At distance 10, speed 5 and g 10, time is 2,
// verticalSpeed is 10 and total_frame is 60; angle is atan(10 / 5), about 63.4 degrees.
void ParabolaMotion::Start() {
    Transform* own = transform();
    Transform* target = pointTarget.TryGet();
    if (!Vantor::IsAlive(target)) {
        return;
    }
    const Vector3 from = own->position();
    const Vector3 to = target->position();
    time = Vector3::Distance(from, to) / speed;
    // Half of g * time brings the vertical travel back to zero after the full time, as 10 * 2 -
    // 0.5 * 10 * 2 * 2 = 0.
    verticalSpeed = g * time * 0.5f;
    // LookAt supplies the heading; only the pitch is then replaced by the launch angle, negated so
    // that it points up.
    own->LookAt(to);
    total_frame = Mathf::FloatToInt(time * 30.0f);
    angle = Mathf::Atan(verticalSpeed / speed) * Mathf::Rad2Deg;
    Vector3 euler = own->eulerAngles();
    euler.x = -angle;
    own->SetEulerAngles(euler);
    // Started on its target, it has no time to turn in: it does not turn.
    angleSpeed = time == 0.0f ? 0.0f : angle / (time * 0.5f);
    moveDirection = to - from;
}

void ParabolaMotion::FixedUpdate() {
    if (b_pause) {
        return;
    }
    const float step = Time::fixedDeltaTime();
    // Advanced before use, so the vertical speed and the pitch are those at the end of this step.
    // A pause returns earlier and does not count as flight time.
    time_run += step;
    Transform* own = transform();
    // The normalised direction makes the advance depend on speed alone, not on the distance to the
    // target.
    own->Translate(moveDirection.normalized() * speed * step, false);
    own->Translate(Vector3(0, 1, 0) * (verticalSpeed - time_run * g) * step, false);
    Vector3 euler = own->eulerAngles();
    // Turns evenly from -angle through 0 at half the time to +angle at the end: with 63.4 degrees
    // over 2 seconds, the pitch is 0 after 1 second.
    euler.x = angleSpeed * time_run - angle;
    own->SetEulerAngles(euler);
}

void Bezier::Describe(TypeBuilder<Bezier>& type) {
    // The coefficients and the copied points are left out, since SetConstant derives them from p0
    // to p3.
    type.Constructor<Vector3, Vector3, Vector3, Vector3>()
        .Field("p0", &Bezier::p0, Stored | Script)
        .Field("p1", &Bezier::p1, Stored | Script)
        .Field("p2", &Bezier::p2, Stored | Script)
        .Field("p3", &Bezier::p3, Stored | Script)
        .Field("ti", &Bezier::ti, Stored | Script)
        .Method("GetPointAtTime", &Bezier::GetPointAtTime, Script);
}

void BezierUtility::Describe(TypeBuilder<BezierUtility>& type) {
    using U = BezierUtility;
    // The casts choose between overloads, which the bare name cannot do; both share one script
    // name and differ in the number of points.
    type.Method("GetPoint",
                static_cast<Vector3 (*)(Vector3, Vector3, Vector3, float)>(&U::GetPoint), Script)
        .Method("GetPoint",
                static_cast<Vector3 (*)(Vector3, Vector3, Vector3, Vector3, float)>(&U::GetPoint),
                Script)
        .Method("GetFirstDerivative",
                static_cast<Vector3 (*)(Vector3, Vector3, Vector3, float)>(&U::GetFirstDerivative),
                Script)
        .Method("GetFirstDerivative",
                static_cast<Vector3 (*)(Vector3, Vector3, Vector3, Vector3, float)>(
                    &U::GetFirstDerivative),
                Script);
}

void Describe(TypeBuilder<BezierControlPointMode>& type) {
    type.Value("Free", BezierControlPointMode::Free)
        .Value("Aligned", BezierControlPointMode::Aligned)
        .Value("Mirrored", BezierControlPointMode::Mirrored);
}

void BezierTrackBase::Describe(TypeBuilder<BezierTrackBase>& type) {
    // Abstract, as the base gives the tracks a target but no path of its own.
    type.Base<TweenBase>().Abstract().Field("targetObj", &BezierTrackBase::targetObj,
                                            Stored | Script);
}

void TweenBezier::Describe(TypeBuilder<TweenBezier>& type) {
    using B = TweenBezier;
    type.Base<BezierTrackBase>()
        .Field("pointS", &B::pointS, Stored | Script)
        .Field("pointE", &B::pointE, Stored | Script)
        .Field("pointC1", &B::pointC1, Stored | Script)
        .Field("pointC2", &B::pointC2, Stored | Script)
        .Method("ReBuildBezier", &B::ReBuildBezier, Script)
        .Method("Reset", &B::Reset, Script);
}

void TweenBezierMulti::Describe(TypeBuilder<TweenBezierMulti>& type) {
    using M = TweenBezierMulti;
    // The lists are stored but not open to scripts, which change them through the methods below,
    // where indices are checked and joint modes enforced.
    type.Base<BezierTrackBase>()
        .Field("points", &M::points, Stored)
        .Field("modes", &M::modes, Stored)
        .Property("controlPointCount", &M::controlPointCount, Script)
        .Property("CurveCount", &M::CurveCount, Script)
        .Method("GetControlPoint", &M::GetControlPoint, Script)
        .Method("SetControlPoint", &M::SetControlPoint, Script)
        .Method("GetControlPointMode", &M::GetControlPointMode, Script)
        .Method("SetControlPointMode", &M::SetControlPointMode, Script)
        .Method("AddCurve", &M::AddCurve, Script)
        .Method("RemoveCurve", &M::RemoveCurve, Script)
        .Method("Reset", &M::Reset, Script)
        .Method("GetPoint", &M::GetPoint, Script)
        .Method("GetVelocity", &M::GetVelocity, Script)
        .Method("GetDirection", &M::GetDirection, Script);
}

void TweenUIBezier::Describe(TypeBuilder<TweenUIBezier>& type) {
    using U = TweenUIBezier;
    type.Base<BezierTrackBase>()
        .Field("PlayAutomatically", &U::PlayAutomatically, Stored | Script)
        .Field("transS", &U::transS, Stored | Script)
        .Field("transE", &U::transE, Stored | Script)
        .Field("transC1", &U::transC1, Stored | Script)
        .Field("transC2", &U::transC2, Stored | Script)
        .Method("ReBuildBezier", &U::ReBuildBezier, Script)
        .Method("Reset", &U::Reset, Script);
}

void ParabolaMotion::Describe(TypeBuilder<ParabolaMotion>& type) {
    using P = ParabolaMotion;
    // The flight values that Start computes are not registered, apart from total_frame, which it
    // overwrites when there is a live target.
    type.Base<Behaviour>()
        .Field("g", &P::g, Stored | Script)
        .Field("pointTarget", &P::pointTarget, Stored | Script)
        .Field("speed", &P::speed, Stored | Script)
        .Field("total_frame", &P::total_frame, Stored | Script)
        .Method("Pause", &P::Pause, Script)
        .Method("Resume", &P::Resume, Script);
}

} // namespace Vantor
