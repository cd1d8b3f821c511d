/*
 * Finds where a ray enters simple 3D and 2D shapes, tests points against polygons, and splits
 * polygon outlines into triangles. The solid shapes follow one scheme: reject an origin already
 * inside, find the smallest ray parameter at which the surface is entered, then hold it against
 * maxT. Both box tests go through RaySlabs, RayCircle and the capsule's ends go through RaySphere,
 * and RayPolygon asks PolygonContains before it looks at edges. No state is kept between calls.
 * Read a hit only after a true result, because some tests write its t before the last range check.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace Vantor::Geometry {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Whether the hit parameter lies on the ray within its length.
bool InRange(float t, float maxT) {
    // Both ends count as hits. A NaN parameter fails both comparisons and so is a miss.
    return t >= 0.0f && t <= maxT;
}

// The z component of the 3D cross product: positive when b lies counter-clockwise of a, zero when
// they are parallel. (1,0) and (0,1) give 1.
float Cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Nearest point of the segment to the point.
Vector3 ClosestOnSegment(Vector3 point, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float length2 = Vector3::Dot(ab, ab);
    // A segment of no length would divide by zero below; either end is then the answer.
    if (length2 <= 0.0f) {
        return a;
    }
    float s = Vector3::Dot(point - a, ab) / length2;
    // Clamping keeps the result between the ends. For a = (0,0,0), b = (4,0,0) and point (6,1,0),
    // s is 24/16 = 1.5, which becomes 1 and yields b.
    s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    return a + ab * s;
}

/// The slab test over `dimensions` axes, shared by the 3D and 2D boxes.
template <int N, class V>
bool RaySlabs(const V& origin, const V& direction, float maxT, const V& low, const V& high,
              float& t, int& axis, float& sign) {
    // [near, far] is the stretch of the ray inside all slabs handled so far; each axis can only
    // shrink it.
    float near = -kInfinity;
    float far = kInfinity;
    axis = -1;
    for (int i = 0; i < N; ++i) {
        float o = origin[i];
        float d = direction[i];
        // A ray parallel to this slab never crosses its faces, so it either misses at once or the
        // axis sets no limit. Dividing by d here could give 0/0.
        if (d == 0.0f) {
            if (o < low[i] || o > high[i]) {
                return false;
            }
            continue;
        }
        // With o = -3, d = 2 and a slab from -1 to 1, t1 is 1 and t2 is 2: the ray enters by the
        // low face, whose outward normal is -1 on this axis.
        float t1 = (low[i] - o) / d;
        float t2 = (high[i] - o) / d;
        float entrySign = -1.0f;
        // A negative direction meets the high face first, so the two swap and the normal turns
        // positive.
        if (t1 > t2) {
            std::swap(t1, t2);
            entrySign = 1.0f;
        }
        // The last slab to be entered is the one whose face is really hit. On a tie the earlier
        // axis keeps the normal.
        if (t1 > near) {
            near = t1;
            axis = i;
            sign = entrySign;
        }
        far = t2 < far ? t2 : far;
        if (near > far) {
            return false;
        }
    }
    // No entering face ahead: the origin is inside, or the box lies behind.
    if (axis < 0 || near < 0.0f) {
        // A direction that is zero on every axis also ends here with axis still -1, so callers
        // never index a normal with it.
        return false;
    }
    t = near;
    return InRange(t, maxT);
}

} // namespace

bool RayBox(Vector3 origin, Vector3 direction, float maxT, Vector3 center, Vector3 half,
            Hit3& hit) {
    int axis = -1;
    float sign = 0.0f;
    if (!RaySlabs<3>(origin, direction, maxT, center - half, center + half, hit.t, axis, sign)) {
        return false;
    }
    hit.normal = Vector3(0, 0, 0);
    // RaySlabs returned true, so axis is 0, 1 or 2 and the normal has unit length.
    hit.normal[axis] = sign;
    return true;
}

bool RaySphere(Vector3 origin, Vector3 direction, float maxT, Vector3 center, float radius,
               Hit3& hit) {
    Vector3 offset = origin - center;
    // Solves a*t^2 + 2*b*t + c = 0; keeping half of the linear term removes the usual factors 4
    // and 2. From (-3,0,0) along (2,0,0) to a unit sphere at the origin, a = 4, b = -6, c = 8, the
    // discriminant is 4 and t = (6 - 2) / 4 = 1.
    float a = Vector3::Dot(direction, direction);
    float b = Vector3::Dot(offset, direction);
    float c = Vector3::Dot(offset, offset) - radius * radius;
    // An origin exactly on the surface has c = 0 and counts as inside.
    if (c <= 0.0f || a <= 0.0f) {
        return false; // Inside, or no direction.
    }
    float discriminant = b * b - a * c;
    if (discriminant < 0.0f || b > 0.0f) {
        return false; // A miss, or the sphere lies behind.
    }
    hit.t = (-b - std::sqrt(discriminant)) / a;
    // Points from the centre to the hit, so its length is about the radius.
    hit.normal = origin + direction * hit.t - center;
    return InRange(hit.t, maxT);
}

bool RayCapsule(Vector3 origin, Vector3 direction, float maxT, Vector3 a, Vector3 b, float radius,
                Hit3& hit) {
    if ((origin - ClosestOnSegment(origin, a, b)).sqrMagnitude() <= radius * radius) {
        return false;
    }
    // The capsule is the union of a finite cylinder and two spheres; its first hit is the
    // first hit of any of them.
    float best = kInfinity;
    Vector3 axis = b - a;
    float axis2 = Vector3::Dot(axis, axis);
    Vector3 offset = origin - a;
    float along = Vector3::Dot(axis, direction);
    // The squared length of axis x direction. It is zero for a ray along the axis, which can only
    // enter through an end sphere.
    float qa = axis2 * Vector3::Dot(direction, direction) - along * along;
    if (axis2 > 0.0f && qa > 0.0f) {
        float offsetAlong = Vector3::Dot(axis, offset);
        // The cylinder's quadratic multiplied through by axis2, which spares normalising the axis.
        // For a = (0,0,0), b = (0,2,0), radius 1 and a ray from (-3,1,0) along (1,0,0): qa = 4, qb
        // = -12, qc = 32, so t = (12 - 4) / 4 = 2.
        float qb = axis2 * Vector3::Dot(offset, direction) - offsetAlong * along;
        float qc =
            axis2 * (Vector3::Dot(offset, offset) - radius * radius) - offsetAlong * offsetAlong;
        float discriminant = qb * qb - qa * qc;
        if (discriminant >= 0.0f) {
            float t = (-qb - std::sqrt(discriminant)) / qa;
            // Position along the axis, also scaled by axis2: 0 is at a and axis2 at b. Outside
            // that range the infinite cylinder was hit beyond its ends, and only a sphere can
            // count.
            float y = offsetAlong + t * along;
            if (t >= 0.0f && y >= 0.0f && y <= axis2) {
                best = t;
            }
        }
    }
    // The spheres are tested without a length limit because the range is checked once, on the
    // nearest hit.
    for (Vector3 end : {a, b}) {
        Hit3 cap;
        if (RaySphere(origin, direction, kInfinity, end, radius, cap) && cap.t < best) {
            best = cap.t;
        }
    }
    if (!InRange(best, maxT)) {
        return false;
    }
    hit.t = best;
    Vector3 point = origin + direction * best;
    // Measuring from the nearest point of the segment gives the right normal on side and ends
    // alike, so the part that was hit need not be remembered.
    hit.normal = point - ClosestOnSegment(point, a, b);
    return true;
}

bool RayTriangle(Vector3 origin, Vector3 direction, float maxT, Vector3 v0, Vector3 v1, Vector3 v2,
                 bool frontOnly, TriangleHit& hit) {
    Vector3 edge1 = v1 - v0;
    Vector3 edge2 = v2 - v0;
    Vector3 p = Vector3::Cross(direction, edge2);
    // The determinant is positive when the ray meets the side that the corners' clockwise
    // order faces.
    float det = Vector3::Dot(edge1, p);
    // Zero means the ray runs parallel to the plane or the triangle has no area; this also guards
    // the division below.
    if (frontOnly ? det <= 0.0f : det == 0.0f) {
        return false;
    }
    // The signed determinant is divided out, so u, v and t come out right for hits from either
    // side.
    float inverse = 1.0f / det;
    Vector3 s = origin - v0;
    float u = Vector3::Dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return false;
    }
    Vector3 q = Vector3::Cross(s, edge1);
    float v = Vector3::Dot(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return false;
    }
    float t = Vector3::Dot(edge2, q) * inverse;
    if (!InRange(t, maxT)) {
        return false;
    }
    hit = {t, u, v};
    return true;
}

Vector3 TriangleNormal(Vector3 v0, Vector3 v1, Vector3 v2) {
    // Points to the side from which RayTriangle sees a positive determinant. Its length is twice
    // the area, hence zero for a degenerate triangle.
    return Vector3::Cross(v1 - v0, v2 - v0);
}

Vector3 Barycentric(Vector3 point, Vector3 v0, Vector3 v1, Vector3 v2) {
    Vector3 e0 = v1 - v0;
    Vector3 e1 = v2 - v0;
    Vector3 p = point - v0;
    float d00 = Vector3::Dot(e0, e0);
    float d01 = Vector3::Dot(e0, e1);
    float d11 = Vector3::Dot(e1, e1);
    float d20 = Vector3::Dot(p, e0);
    float d21 = Vector3::Dot(p, e1);
    float denominator = d00 * d11 - d01 * d01;
    // The corners lie on one line, so the weights are undefined; the first corner takes all of it.
    if (denominator == 0.0f) {
        return Vector3(1, 0, 0);
    }
    float v = (d11 * d20 - d01 * d21) / denominator;
    float w = (d00 * d21 - d01 * d20) / denominator;
    // Weights for v0, v1 and v2 in that order. They sum to 1, and some are negative when the
    // projected point lies outside.
    return Vector3(1.0f - v - w, v, w);
}

bool RayConvex(Vector3 origin, Vector3 direction, float maxT, std::span<const FacePlane> planes,
               Hit3& hit) {
    float near = -kInfinity;
    float far = kInfinity;
    const FacePlane* entry = nullptr;
    for (const FacePlane& plane : planes) {
        float denominator = Vector3::Dot(plane.normal, direction);
        // Negative when the origin is on the outer side of this plane, which a parallel ray can
        // never leave.
        float inside = plane.distance - Vector3::Dot(plane.normal, origin);
        if (denominator == 0.0f) {
            if (inside < 0.0f) {
                return false;
            }
            continue;
        }
        float t = inside / denominator;
        // Normals point outwards, so a negative denominator means entering: the latest entry and
        // the earliest exit bound the part inside. Normal (-1,0,0) at distance 1, met from
        // (-3,0,0) along (2,0,0), gives -2 / -2 = 1.
        if (denominator < 0.0f) {
            if (t > near) {
                near = t;
                entry = &plane;
            }
        } else if (t < far) {
            far = t;
        }
        if (near > far) {
            return false;
        }
    }
    // Without an entering plane, as with an empty span, there is no face to report.
    if (entry == nullptr || near < 0.0f || !InRange(near, maxT)) {
        return false;
    }
    hit.t = near;
    hit.normal = entry->normal;
    return true;
}

bool RayBox2D(Vector2 origin, Vector2 direction, float maxT, Vector2 center, Vector2 half,
              Hit2& hit) {
    int axis = -1;
    float sign = 0.0f;
    if (!RaySlabs<2>(origin, direction, maxT, center - half, center + half, hit.t, axis, sign)) {
        return false;
    }
    hit.normal = Vector2(0, 0);
    (axis == 0 ? hit.normal.x : hit.normal.y) = sign;
    return true;
}

bool RayCircle(Vector2 origin, Vector2 direction, float maxT, Vector2 center, float radius,
               Hit2& hit) {
    Hit3 hit3;
    // A circle is the sphere's cut through its centre, so the 3D test serves and only x and y of
    // its normal are kept.
    if (!RaySphere(Vector3(origin), Vector3(direction), maxT, Vector3(center), radius, hit3)) {
        return false;
    }
    hit.t = hit3.t;
    hit.normal = Vector2(hit3.normal.x, hit3.normal.y);
    return true;
}

bool RayPolygon(Vector2 origin, Vector2 direction, float maxT, std::span<const Vector2> points,
                Hit2& hit) {
    if (points.size() < 3 || PolygonContains(points, origin)) {
        return false;
    }
    float best = kInfinity;
    Vector2 bestNormal;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 a = points[i];
        Vector2 b = points[(i + 1) % points.size()];
        Vector2 edge = b - a;
        float denominator = Cross2(direction, edge);
        // An edge parallel to the ray is passed over; a ray running along it meets the
        // neighbouring edges at the corner.
        if (denominator == 0.0f) {
            continue;
        }
        Vector2 toA = a - origin;
        // Solves origin + t * direction = a + s * edge. From (-3,0) along (2,0) to the edge
        // (-1,-1)-(-1,1), the denominator is 4, t = 4/4 = 1 and s = 2/4 = 0.5. Both ends of s are
        // included, so a ray through a corner is not lost between two edges.
        float t = Cross2(toA, edge) / denominator;
        float s = Cross2(toA, direction) / denominator;
        if (t >= 0.0f && s >= 0.0f && s <= 1.0f && t < best) {
            best = t;
            bestNormal = Vector2(edge.y, -edge.x);
        }
    }
    if (!InRange(best, maxT)) {
        return false;
    }
    // The outline may run either way round, so the perpendicular is turned to face the ray's
    // origin. It keeps the edge's length.
    if (Vector2::Dot(bestNormal, direction) > 0.0f) {
        bestNormal = -bestNormal;
    }
    hit.t = best;
    hit.normal = bestNormal;
    return true;
}

bool PolygonContains(std::span<const Vector2> points, Vector2 point) {
    if (points.size() < 3) {
        return false;
    }
    bool inside = false;
    // j trails i by one and starts at the last point, which closes the outline.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vector2 a = points[i];
        Vector2 b = points[j];
        Vector2 edge = b - a;
        Vector2 toPoint = point - a;
        // On the edge itself: inside, whatever the crossings say.
        if (Cross2(edge, toPoint) == 0.0f && Vector2::Dot(toPoint, point - b) <= 0.0f) {
            return true;
        }
        // Comparing with > on both ends counts a corner shared by two edges consistently, and it
        // rules out horizontal edges before the division by edge.y.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * edge.x / edge.y) {
            inside = !inside;
        }
    }
    return inside;
}

namespace {

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one.
float SignedArea(std::span<const Vector2> points) {
    float area = 0.0f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        area += Cross2(points[j], points[i]);
    }
    return area * 0.5f;
}

// Works for either winding: the point is outside only when it lies on different sides of two
// edges. Points on the border count as in.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = Cross2(b - a, p - a);
    float d2 = Cross2(c - b, p - b);
    float d3 = Cross2(a - c, p - c);
    bool negative = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
    bool positive = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
    return !(negative && positive);
}

} // namespace

// Each clipped ear emits one triangle and drops one corner, and the fan turns the m corners left
// into m - 2 triangles, so n points always give n - 2. Indices refer to the input span and follow
// the outline's own direction.
std::vector<int> Triangulate(std::span<const Vector2> points) {
    std::vector<int> triangles;
    if (points.size() < 3) {
        return triangles;
    }
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Ears are clipped in counter-clockwise order whatever the outline's own direction.
    float orientation = SignedArea(points) >= 0.0f ? 1.0f : -1.0f;
    // Counts corners refused in a row. Once it reaches the ring's size, a whole lap found no ear
    // and the loop must stop.
    size_t guard = 0;
    size_t i = 0;
    while (ring.size() > 3 && guard < ring.size()) {
        size_t count = ring.size();
        int prev = ring[(i + count - 1) % count];
        int here = ring[i % count];
        int next = ring[(i + 1) % count];
        Vector2 a = points[static_cast<size_t>(prev)];
        Vector2 b = points[static_cast<size_t>(here)];
        Vector2 c = points[static_cast<size_t>(next)];
        // Only a corner that bulges outwards can be an ear; a straight one has a turn of 0 and is
        // refused. No other ring corner may lie in the triangle, or the cut would cross the
        // outline.
        bool ear = Cross2(b - a, c - b) * orientation > 0.0f;
        for (size_t k = 0; ear && k < count; ++k) {
            int other = ring[k];
            if (other != prev && other != here && other != next &&
                InTriangle(points[static_cast<size_t>(other)], a, b, c)) {
                ear = false;
            }
        }
        if (ear) {
            triangles.insert(triangles.end(), {prev, here, next});
            ring.erase(ring.begin() + static_cast<ptrdiff_t>(i % count));
            guard = 0;
        } else {
            ++i;
            ++guard;
        }
    }
    // What is left is a triangle, or an outline that crosses itself: fanned.
    for (size_t k = 1; k + 1 < ring.size(); ++k) {
        triangles.insert(triangles.end(), {ring[0], ring[k], ring[k + 1]});
    }
    return triangles;
}

// Convex means that all turns go the same way, whichever way that is. Straight corners are
// ignored, so points that all lie on one line pass.
bool IsConvex(std::span<const Vector2> points) {
    if (points.size() < 3) {
        return false;
    }
    float sign = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 a = points[i];
        Vector2 b = points[(i + 1) % points.size()];
        Vector2 c = points[(i + 2) % points.size()];
        float turn = Cross2(b - a, c - b);
        if (turn == 0.0f) {
            continue;
        }
        if (sign == 0.0f) {
            sign = turn;
        } else if ((turn > 0.0f) != (sign > 0.0f)) {
            return false;
        }
    }
    return true;
}

} // namespace Vantor::Geometry
