#pragma once

// Internal to engine/physics: exact ray and point tests on simple shapes. Rays are given by an
// origin and a direction that need not be of unit length; a hit's `t` is the ray parameter, so
// a ray carried into a shape's local space by an affine map keeps its world distances. A ray
// that starts inside a solid shape does not hit it.

#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor::Geometry {

struct Hit3 {
    float t = 0.0f;
    Vector3 normal; ///< In the space of the test; not normalised.
};

/// An axis-aligned box by its centre and half-size.
bool RayBox(Vector3 origin, Vector3 direction, float maxT, Vector3 center, Vector3 half, Hit3& hit);
bool RaySphere(Vector3 origin, Vector3 direction, float maxT, Vector3 center, float radius,
               Hit3& hit);
/// A capsule around the segment from `a` to `b`.
bool RayCapsule(Vector3 origin, Vector3 direction, float maxT, Vector3 a, Vector3 b, float radius,
                Hit3& hit);

struct TriangleHit {
    float t = 0.0f;
    float u = 0.0f; ///< Weight of the second corner.
    float v = 0.0f; ///< Weight of the third corner.
};
/// With `frontOnly`, only a triangle whose corners run clockwise as the ray sees them is hit.
bool RayTriangle(Vector3 origin, Vector3 direction, float maxT, Vector3 v0, Vector3 v1, Vector3 v2,
                 bool frontOnly, TriangleHit& hit);
Vector3 TriangleNormal(Vector3 v0, Vector3 v1, Vector3 v2);
/// The barycentric coordinate of the point's projection onto the triangle's plane.
Vector3 Barycentric(Vector3 point, Vector3 v0, Vector3 v1, Vector3 v2);

/// A plane `normal . x = distance` whose normal points out of a convex solid.
struct FacePlane {
    Vector3 normal;
    float distance = 0.0f;
};
bool RayConvex(Vector3 origin, Vector3 direction, float maxT, std::span<const FacePlane> planes,
               Hit3& hit);

struct Hit2 {
    float t = 0.0f;
    Vector2 normal;
};
bool RayBox2D(Vector2 origin, Vector2 direction, float maxT, Vector2 center, Vector2 half,
              Hit2& hit);
bool RayCircle(Vector2 origin, Vector2 direction, float maxT, Vector2 center, float radius,
               Hit2& hit);
/// The first edge that the ray crosses from outside.
bool RayPolygon(Vector2 origin, Vector2 direction, float maxT, std::span<const Vector2> points,
                Hit2& hit);
/// Even-odd rule; points on an edge count as inside.
bool PolygonContains(std::span<const Vector2> points, Vector2 point);

/// Splits a simple polygon into triangles (three indices each) by clipping ears. A polygon
/// that crosses itself is split as far as it goes and the rest is fanned.
std::vector<int> Triangulate(std::span<const Vector2> points);
bool IsConvex(std::span<const Vector2> points);

} // namespace Vantor::Geometry
