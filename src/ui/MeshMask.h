#pragma once

#include <vector>

#include "engine/canvas/VertexHelper.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class UIImage;
class UIRawImage;
class Graphic;

/// Convex polygon clipping and the point tests it rests on.
class ImageUtil {
public:
    static void Describe(TypeBuilder<ImageUtil>& type);

    /// The overlap of two polygons as the convex outline of their crossings and of the corners of
    /// each inside the other; false, with an empty result, when either has fewer than 3 points or
    /// they do not overlap. Exact for a convex `poly2`.
    static bool PolygonClip(const std::vector<Vector2>& poly1, const std::vector<Vector2>& poly2,
                            std::vector<Vector2>& result);
    /// Even-odd rule.
    static bool Contains(Vector2 point, const std::vector<Vector2>& polygon);
    /// `a` lies between the bounds, in either order, with a small tolerance.
    static bool Between(double a, double x0, double x1);
    /// Where the segments p1-p2 and p3-p4 cross; false when they do not (or are parallel).
    static bool GetIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& point);
};

/// Outlines of point sets.
class EdgeUtil {
public:
    static void Describe(TypeBuilder<EdgeUtil>& type);

    /// The convex outline by a gift-wrapping walk from the leftmost point; it ends with the start.
    static std::vector<Vector2> CreateConvexOutside(const std::vector<Vector2>& points);
    /// An outline that walks to near neighbours first, so it follows dents in the set.
    static std::vector<Vector2> CreateConcaveOutside(const std::vector<Vector2>& points);
    /// The centre followed by `count` points on a circle of `radius`.
    static std::vector<Vector2> GetPolygonPoints(int count, float radius);
    /// Every pixel with some alpha, column by column; none for a texture that cannot be read.
    static std::vector<Vector2> GetPoints(Texture2D* texture);
};

/// Ear-clipping triangulation of a simple polygon.
class Triangulator : public Object {
public:
    static void Describe(TypeBuilder<Triangulator>& type);

    Triangulator() = default;
    explicit Triangulator(std::vector<Vector2> points) : m_Points(std::move(points)) {}

    /// Index triples into the points; those found so far when the polygon never closes.
    std::vector<int> Triangulate() const;
    /// A fan around point 0 over the ring 1..n-1.
    std::vector<int> TriangulatePolygon() const;
    /// Signed: positive when the points run counter-clockwise.
    float Area() const;

    const std::vector<Vector2>& points() const noexcept { return m_Points; }

private:
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;

    std::vector<Vector2> m_Points;
};

class UIMeshImage;

/// The authored polygon that the mesh images below it draw in place of their quads.
class UIMeshMask : public Component {
public:
    static void Describe(TypeBuilder<UIMeshMask>& type);

    std::vector<int> triangles;
    std::vector<Vector2> vertices;
    int len = 50;
    float radii = 50.0f;
    Handle<UIImage> image;
    Handle<PolygonCollider2D> polygon2d;

    /// A round mask: a ring of `len` points of radius `radii` around the centre, as a fan.
    void CreateMeshMaskByPolygon();
    /// The outline of the opaque pixels of `image`'s picture, centred on the object.
    void CreateMeshMaskByImage();
    /// The corners of `polygon2d`.
    void CreateMeshMaskByPolygonCollider2D();

    UIImage* GetImage();
    PolygonCollider2D* GetPolygon2D();

protected:
    void Awake() override;
};

/// What both mesh modifiers share: the pose watch and the polygon put in place of the quad.
class UIMeshModifierBase : public BaseMeshEffect {
public:
    static void Describe(TypeBuilder<UIMeshModifierBase>& type);

    Handle<UIMeshMask> mask;
    bool isRebuildMeshMask = false;
    std::vector<UIVertex> uiVertices;
    Vector3 lastPos = Vector3::zero;
    Quaternion lastRot = Quaternion::identity;
    Vector3 lastScale = Vector3::one;

    void ModifyMesh(VertexHelper& helper) override;

protected:
    /// The texture range (u0, v0, u1, v1) of the picture shown; zero without one.
    virtual Vector4 TextureRange() = 0;
    /// The graphic's own pose changed since the last rebuild; stores the new one.
    bool OwnPoseChanged();

private:
    std::vector<Vector2> m_Points;
    std::vector<Vector2> m_Clipped;
    std::vector<int> m_Triangles;
};

/// Draws its `UIImage` as the polygon of `mask`; rebuilt when its pose or the mask's moves.
class UIMeshImage : public UIMeshModifierBase {
public:
    static void Describe(TypeBuilder<UIMeshImage>& type);

    Vector3 lastMaskPos = Vector3::zero;
    Quaternion lastMaskRot = Quaternion::identity;
    Vector3 lastMaskScale = Vector3::one;
    Handle<UIImage> image;

    UIImage* GetImage();

protected:
    void Update() override;
    Vector4 TextureRange() override;
};

/// Draws its `UIRawImage` as the polygon of `mask`; rebuilt when its own pose changes.
class UIMeshRawImage : public UIMeshModifierBase {
public:
    static void Describe(TypeBuilder<UIMeshRawImage>& type);

    Handle<UIRawImage> image;

    UIRawImage* GetImage();

protected:
    void Update() override;
    Vector4 TextureRange() override;
};

} // namespace Vantor
