/*
 * Gives a graphic the shape of a polygon held by a UIMeshMask instead of its own mesh. The mask
 * fills its vertices and triangles from a regular polygon, from the opaque pixels of an image or
 * from a 2D collider, by way of EdgeUtil and Triangulator. UIMeshModifierBase::ModifyMesh then
 * carries those corners into the graphic's space, clips them to its rectangle if asked, and writes
 * one vertex a corner, with texture coordinates taken from the range that the derived class
 * returns. The Update methods compare poses with remembered ones and mark the graphic dirty when
 * they differ. The triangles are indices into the vertices, so the two have to be replaced
 * together.
 */
#include "ui/MeshMask.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UIImage.h"
#include "ui/UIRawImage.h"

namespace Vantor {

namespace {

// GetIntersection asks this before it divides by a difference in x, so a segment with nearly equal
// x never gets a slope.
bool IsVertical(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) < 1e-6f;
}

/// The next point of an outline walk: the one that turns least from `direction`.
int LeastTurn(const std::vector<Vector2>& remaining, Vector2 current, Vector2 direction,
              float maxSqrDistance) {
    int chosen = -1;
    float limit = 360.0f;
    for (size_t i = 0; i < remaining.size(); ++i) {
        Vector2 point = remaining[i];
        // Copies of the current point give no direction to measure, so they are passed over. The
        // distance is compared squared, so the caller's limit must be squared as well.
        if (point == current || (point - current).sqrMagnitude() > maxSqrDistance) {
            continue;
        }
        float angle = Vector2::Angle(direction, point - current);
        // The comparison is strict, so of several points at the same angle the first in the list
        // wins. If no point qualifies, the result stays -1, which both walks take as their end.
        if (angle < limit) {
            limit = angle;
            chosen = static_cast<int>(i);
        }
    }
    return chosen;
}

// Among points with equal x the earliest is kept. An empty list would give 0, which is no valid
// index, so both callers return before this on empty input.
int LeftmostIndex(const std::vector<Vector2>& points) {
    int start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[start].x) {
            start = static_cast<int>(i);
        }
    }
    return start;
}

/// Appends `chosen` to the outline, first dropping a last point that lies on the way to it.
void Extend(std::vector<Vector2>& outline, Vector2 chosen) {
    if (outline.size() >= 2) {
        Vector2 secondLast = outline[outline.size() - 2];
        // With (0,0) and (0,1) in the outline and (0,3) chosen, both directions from (0,0) point
        // straight up, so (0,1) is dropped and the outline becomes (0,0), (0,3). Only an angle of
        // exactly zero counts as being on the way.
        if (Vector2::Angle(chosen - secondLast, outline.back() - secondLast) == 0.0f) {
            outline.pop_back();
        }
    }
    outline.push_back(chosen);
}

} // namespace

// --- ImageUtil -------------------------------------------------------------------------------

bool ImageUtil::PolygonClip(const std::vector<Vector2>& poly1, const std::vector<Vector2>& poly2,
                            std::vector<Vector2>& result) {
    // The result is emptied before the inputs are read, so it must not be the same vector as
    // either polygon. It stays empty whenever the method returns false.
    result.clear();
    if (poly1.size() <= 2 || poly2.size() <= 2) {
        return false;
    }
    size_t n1 = poly1.size();
    size_t n2 = poly2.size();
    // The corners of the common area are of three kinds: crossings of two edges, corners of the
    // first polygon inside the second, and corners of the second inside the first. The modulo
    // joins the last corner to the first, so the polygons come without a repeated closing point.
    for (size_t i = 0; i < n1; ++i) {
        for (size_t j = 0; j < n2; ++j) {
            Vector2 point;
            if (GetIntersection(poly1[i], poly1[(i + 1) % n1], poly2[j], poly2[(j + 1) % n2],
                                point)) {
                result.push_back(point);
            }
        }
    }
    for (Vector2 point : poly1) {
        if (Contains(point, poly2)) {
            result.push_back(point);
        }
    }
    for (Vector2 point : poly2) {
        if (Contains(point, poly1)) {
            result.push_back(point);
        }
    }
    if (result.empty()) {
        return false;
    }
    // The corners were gathered by kind and not in order around the area, so the convex walk sorts
    // them into an outline. That outline ends on a copy of its first point, which the caller has
    // to expect.
    result = EdgeUtil::CreateConvexOutside(result);
    return true;
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside. In a
// square from (0,0) to (2,2), the point (1,1) meets only the right side, so it is inside. A point
// on the left side counts as inside, and one on the right side as outside.
bool ImageUtil::Contains(Vector2 p, const std::vector<Vector2>& polygon) {
    bool inside = false;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = polygon[i];
        Vector2 b = polygon[(i + 1) % n];
        // Each edge includes its lower end and leaves out its upper one, so a ray through a shared
        // corner does not count both edges of a rising or falling side. A horizontal edge never
        // spans, which keeps the division below from having a zero divisor.
        bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
        if (spans && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

// The two ends may come in either order: 2 lies between 3 and 1 by the first half of the test, and
// between 1 and 3 by the second. A small tolerance lets a value on an end count as between despite
// rounding.
bool ImageUtil::Between(double a, double x0, double x1) {
    return (a - x0 < 1e-8 && a - x1 > -1e-8) || (a - x1 < 1e-6 && a - x0 > -1e-8);
}

// Finds where two segments meet, their ends included. Parallel segments give false even when they
// overlap, and `point` is written only when the result is true.
bool ImageUtil::GetIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& point) {
    bool vertical1 = IsVertical(p1, p2);
    bool vertical2 = IsVertical(p3, p4);
    if (vertical1 && vertical2) {
        return false;
    }
    if (!vertical1 && !vertical2) {
        float k1 = (p2.y - p1.y) / (p2.x - p1.x);
        float k2 = (p4.y - p3.y) / (p4.x - p3.x);
        if (std::abs(k1 - k2) < 1e-6f) {
            return false;
        }
        // Sets the two line equations equal and solves for x. For (0,0)-(2,2) and (0,2)-(2,0) the
        // slopes are 1 and -1, so x is (2 - 0) / 2 = 1 and y is 1. Neither segment is vertical
        // here, so checking x against both is enough.
        float x = ((p3.y - p1.y) - (p3.x * k2 - p1.x * k1)) / (k1 - k2);
        if (!Between(x, p1.x, p2.x) || !Between(x, p3.x, p4.x)) {
            return false;
        }
        point = {x, p1.y + k1 * (x - p1.x)};
        return true;
    }
    // Exactly one segment is vertical from here on. It fixes x, the other line gives y, and the
    // vertical segment is then checked by y, since its x range has no width to test against.
    if (vertical2) {
        float k1 = (p2.y - p1.y) / (p2.x - p1.x);
        float x = p3.x;
        float y = p2.y + k1 * (p3.x - p2.x);
        if (!Between(x, p1.x, p2.x) || !Between(y, p3.y, p4.y)) {
            return false;
        }
        point = {x, y};
        return true;
    }
    float k2 = (p4.y - p3.y) / (p4.x - p3.x);
    float x = p1.x;
    float y = p3.y + (p1.x - p3.x) * k2;
    if (!Between(x, p3.x, p4.x) || !Between(y, p1.y, p2.y)) {
        return false;
    }
    point = {x, y};
    return true;
}

// --- EdgeUtil --------------------------------------------------------------------------------

std::vector<Vector2> EdgeUtil::CreateConvexOutside(const std::vector<Vector2>& points) {
    std::vector<Vector2> outline;
    if (points.empty()) {
        return outline;
    }
    std::vector<Vector2> remaining = points;
    // The start stays among the remaining points so that the walk can come back to it and stop.
    // For a unit square the outline is (0,0), (0,1), (1,1), (1,0), (0,0): clockwise and closed by
    // a repeated start.
    Vector2 start = remaining[LeftmostIndex(remaining)];
    outline.push_back(start);
    // The leftmost point has nothing to its left, so beginning with straight up makes the walk go
    // round clockwise.
    Vector2 direction{0.0f, 1.0f};
    Vector2 current = start;
    const float anyDistance = std::numeric_limits<float>::infinity();
    while (true) {
        int chosen = LeastTurn(remaining, current, direction, anyDistance);
        if (chosen < 0) {
            break;
        }
        Vector2 point = remaining[chosen];
        Extend(outline, point);
        remaining.erase(remaining.begin() + chosen);
        direction = point - current;
        current = point;
        if (point == start) {
            break;
        }
    }
    return outline;
}

std::vector<Vector2> EdgeUtil::CreateConcaveOutside(const std::vector<Vector2>& points) {
    std::vector<Vector2> outline;
    if (points.empty()) {
        return outline;
    }
    std::vector<Vector2> remaining = points;
    int startIndex = LeftmostIndex(remaining);
    Vector2 start = remaining[startIndex];
    // The start is taken out here, unlike in the convex walk, so the outline is not closed by a
    // second copy of it, and the loop runs until the points are used up or none can be chosen.
    remaining.erase(remaining.begin() + startIndex);
    outline.push_back(start);
    Vector2 direction{0.0f, 1.0f};
    Vector2 current = start;
    while (!remaining.empty()) {
        // Widen the search until some point is near enough; the farthest one bounds it.
        float farthest = 0.0f;
        for (Vector2 point : remaining) {
            farthest = std::max(farthest, (point - current).sqrMagnitude());
        }
        int chosen = -1;
        // The reach is a squared distance. On a pixel grid a reach of 1 covers the four side
        // neighbours, and 2 adds the diagonal ones, so near points win over far ones that would
        // turn less.
        for (float reach = 1.0f; chosen < 0; reach += 1.0f) {
            chosen = LeastTurn(remaining, current, direction, reach);
            // This test comes after the search, so the last try has covered every remaining point.
            // If there is still no choice, only copies of the current point are left, and the walk
            // ends.
            if (reach > farthest) {
                break;
            }
        }
        if (chosen < 0) {
            break;
        }
        Vector2 point = remaining[chosen];
        Extend(outline, point);
        remaining.erase(remaining.begin() + chosen);
        direction = point - current;
        current = point;
    }
    return outline;
}

// Returns the centre first and then `count` points on the circle. The step divides by `count - 1`,
// so the last point falls on the first: a count of 5 gives 0, 90, 180, 270 and 360 degrees, which
// is four distinct corners. A count of zero or less returns the centre alone.
std::vector<Vector2> EdgeUtil::GetPolygonPoints(int count, float radius) {
    std::vector<Vector2> points{Vector2::zero};
    if (count <= 0) {
        return points;
    }
    // One point alone has no step around the circle: it sits at angle 0.
    float step = count > 1 ? 360.0f / static_cast<float>(count - 1) : 0.0f;
    for (int k = 0; k < count; ++k) {
        float radians = static_cast<float>(k) * step * Mathf::Deg2Rad;
        points.push_back({std::cos(radians) * radius, std::sin(radians) * radius});
    }
    return points;
}

// Gives the pixel coordinates of all pixels with any alpha above zero, column by column. A missing
// or unreadable texture gives an empty list, which callers must treat as no picture.
std::vector<Vector2> EdgeUtil::GetPoints(Texture2D* texture) {
    std::vector<Vector2> points;
    if (texture == nullptr || !texture->isReadable()) {
        return points;
    }
    for (int x = 0; x < texture->width(); ++x) {
        for (int y = 0; y < texture->height(); ++y) {
            if (texture->GetPixel(x, y).a > 0.0f) {
                points.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        }
    }
    return points;
}

// --- Triangulator ----------------------------------------------------------------------------

float Triangulator::Area() const {
    size_t n = m_Points.size();
    float area = 0.0f;
    // Sums the cross products of neighbouring corners, with p one step behind q and starting on
    // the last corner. The sign tells the winding: (0,0), (1,0), (1,1), (0,1) gives 1, and the
    // reverse order gives -1. Without points the loop never runs, so the wrapped `n - 1` is not
    // used.
    for (size_t p = n - 1, q = 0; q < n; p = q++) {
        area += m_Points[p].x * m_Points[q].y - m_Points[q].x * m_Points[p].y;
    }
    return area * 0.5f;
}

// Tells whether the corner at v can be cut off as a triangle with its neighbours u and w. The
// three are positions in V, which in turn holds indices into the points, and V must run
// counter-clockwise.
bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    Vector2 A = m_Points[V[u]];
    Vector2 B = m_Points[V[v]];
    Vector2 C = m_Points[V[w]];
    float cross = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
    // The smallest positive float as the limit turns away zero and negative values alike, so flat
    // and inward corners are not cut.
    if (cross < std::numeric_limits<float>::denorm_min()) {
        return false;
    }
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) {
            continue;
        }
        Vector2 P = m_Points[V[p]];
        float c1 = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
        float c2 = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
        float c3 = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
        // The point lies in the triangle when it is on the inner side of all three edges. Points
        // on an edge count too, so a copy of one of the triangle's corners elsewhere in the
        // outline also prevents the cut.
        if (c1 >= 0.0f && c2 >= 0.0f && c3 >= 0.0f) {
            return false;
        }
    }
    return true;
}

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> indices;
    int n = static_cast<int>(m_Points.size());
    if (n < 3) {
        return indices;
    }
    std::vector<int> V(n);
    bool counterClockwise = Area() > 0.0f;
    for (int i = 0; i < n; ++i) {
        // Snip takes outward corners as counter-clockwise turns, so a clockwise outline is listed
        // backwards. The indices still refer to the points in their given order.
        V[i] = counterClockwise ? i : n - 1 - i;
    }
    int nv = n;
    int guard = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        // Each failed try uses up the guard, and each cut refills it. Two full rounds without a
        // cut mean that the outline cannot be divided further, as when it crosses itself, and the
        // triangles found so far are returned.
        if (guard-- <= 0) {
            return indices;
        }
        // Steps to three successive corners, wrapping at the end of the shrinking list. A
        // counter-clockwise square first cuts (3,0,1) and then (1,2,3), since corner 0 has been
        // erased.
        int u = v < nv ? v : 0;
        v = u + 1 < nv ? u + 1 : 0;
        int w = v + 1 < nv ? v + 1 : 0;
        if (Snip(u, v, w, nv, V)) {
            indices.insert(indices.end(), {V[u], V[v], V[w]});
            V.erase(V.begin() + v);
            --nv;
            guard = 2 * nv;
        }
    }
    // Reversing the whole list also turns each triangle's winding: 3,0,1,1,2,3 becomes
    // 3,2,1,1,0,3, two clockwise triangles.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

// Builds a fan around point 0, which must be the hub with the others in order around it. Five
// points give (0,1,2), (0,2,3), (0,3,4) and the closing (0,4,1), one triangle for each outer
// point.
std::vector<int> Triangulator::TriangulatePolygon() const {
    std::vector<int> indices;
    int n = static_cast<int>(m_Points.size());
    if (n < 3) {
        return indices;
    }
    indices.reserve(3 * (n - 1));
    for (int k = 1; k <= n - 2; ++k) {
        indices.insert(indices.end(), {0, k, k + 1});
    }
    indices.insert(indices.end(), {0, n - 1, 1});
    return indices;
}

// --- UIMeshMask ------------------------------------------------------------------------------

void UIMeshMask::Awake() {
    std::vector<Component*> images;
    gameObject()->GetComponentsInChildren(TypeOf<UIImage>(), true, images);
    for (Component* found : images) {
        // The search can return the mask's own image, which must not be linked to the mask beside
        // it.
        if (found->gameObject() == gameObject()) {
            continue;
        }
        // Only objects that carry both a UIImage and a UIMeshImage are linked, and a mask assigned
        // to them earlier is replaced. A UIMeshRawImage is not looked for here and keeps the mask
        // it has.
        if (auto* meshImage = found->gameObject()->GetComponent<UIMeshImage>()) {
            meshImage->mask = this;
        }
    }
}

// Looks the component up on first use and keeps it. If none is found, the handle stays empty and
// the next call searches again.
UIImage* UIMeshMask::GetImage() {
    if (!image && gameObject() != nullptr) {
        image = gameObject()->GetComponent<UIImage>();
    }
    return image.TryGet();
}

PolygonCollider2D* UIMeshMask::GetPolygon2D() {
    if (!polygon2d && gameObject() != nullptr) {
        polygon2d = gameObject()->GetComponent<PolygonCollider2D>();
    }
    return polygon2d.TryGet();
}

void UIMeshMask::CreateMeshMaskByPolygon() {
    std::vector<Vector2> ring = EdgeUtil::GetPolygonPoints(len, radii);
    // The last ring point closes the circle on the first: the fan closes it itself.
    if (ring.size() > 2) {
        ring.pop_back();
    }
    // The triangles are made before the ring is moved away. With `len` 5 the ring is the centre
    // and four corners, so the fan has four triangles; `len` is thus one more than the number of
    // corners.
    triangles = Triangulator(ring).TriangulatePolygon();
    vertices = std::move(ring);
}

void UIMeshMask::CreateMeshMaskByImage() {
    UIImage* source = GetImage();
    Sprite* sprite = source != nullptr ? source->activeSprite() : nullptr;
    auto* texture = sprite != nullptr ? dynamic_cast<Texture2D*>(sprite->texture()) : nullptr;
    std::vector<Vector2> outline = EdgeUtil::CreateConcaveOutside(EdgeUtil::GetPoints(texture));
    // A missing image, sprite or texture also ends here, because GetPoints then returns nothing.
    // Past this check the texture is therefore not null, and on failure the previous vertices and
    // triangles stay in place.
    if (outline.size() < 3) {
        Log::Error("The mask's image has no readable opaque picture to outline", this);
        return;
    }
    Vector2 centre{static_cast<float>(texture->width()) * 0.5f,
                   static_cast<float>(texture->height()) * 0.5f};
    // Moves the pixel coordinates so that the middle of the texture is the mask's origin: in a
    // texture 100 wide, column 0 becomes -50.
    for (Vector2& point : outline) {
        point -= centre;
    }
    triangles = Triangulator(outline).Triangulate();
    vertices = std::move(outline);
}

void UIMeshMask::CreateMeshMaskByPolygonCollider2D() {
    PolygonCollider2D* collider = GetPolygon2D();
    if (collider == nullptr) {
        Log::Error("The mask has no 2D polygon collider to take its outline from", this);
        return;
    }
    vertices = collider->points();
    triangles = Triangulator(vertices).Triangulate();
}

// --- Mesh modifiers --------------------------------------------------------------------------

bool UIMeshModifierBase::OwnPoseChanged() {
    // Remembers the new pose as it reports the change, so each change is reported once. A second
    // call in the same frame would return false and hide it from that caller.
    Transform* own = transform();
    if (own == nullptr) {
        return false;
    }
    if (own->localPosition() == lastPos && own->localRotation() == lastRot &&
        own->localScale() == lastScale) {
        return false;
    }
    lastPos = own->localPosition();
    lastRot = own->localRotation();
    lastScale = own->localScale();
    return true;
}

void UIMeshModifierBase::ModifyMesh(VertexHelper& helper) {
    if (!IsActive()) {
        return;
    }
    // The clearing comes before the mask is checked, so an active effect without a mask draws
    // nothing, while an inactive one leaves the graphic's mesh as it was.
    helper.Clear();
    uiVertices.clear();
    UIMeshMask* meshMask = mask.TryGet();
    Graphic* target = graphic();
    if (meshMask == nullptr || target == nullptr) {
        return;
    }
    Transform* maskTransform = meshMask->transform();
    Transform* own = transform();
    if (maskTransform == nullptr || own == nullptr) {
        return;
    }
    m_Points.clear();
    for (Vector2 vertex : meshMask->vertices) {
        // The mask's corners are in the mask's local space. Going through world space brings them
        // into this object's space, where the rectangle and the new vertices are measured; the
        // depth is dropped.
        Vector3 world = maskTransform->TransformPoint(Vector3(vertex.x, vertex.y, 0.0f));
        Vector3 local = own->InverseTransformPoint(world);
        m_Points.push_back({local.x, local.y});
    }
    // A copy is needed, because the filter below rewrites the list in place and other images may
    // share the mask.
    m_Triangles = meshMask->triangles;

    Rect rect = target->rectTransform()->rect();
    if (isRebuildMeshMask) {
        std::vector<Vector2> bounds{{rect.xMin(), rect.yMin()},
                                    {rect.xMin(), rect.yMax()},
                                    {rect.xMax(), rect.yMax()},
                                    {rect.xMax(), rect.yMin()}};
        if (ImageUtil::PolygonClip(m_Points, bounds, m_Clipped)) {
            // The clipped outline ends on its start. The repeated corner would make Snip refuse
            // triangles that touch it, so it is removed before the division.
            if (m_Clipped.size() > 1 &&
                Vector2::Distance(m_Clipped.front(), m_Clipped.back()) < 0.00001f) {
                m_Clipped.pop_back();
            }
            std::swap(m_Points, m_Clipped);
            // The mask's triangles name corners of the unclipped polygon, so they no longer fit
            // and are made afresh.
            m_Triangles = Triangulator(m_Points).Triangulate();
        }
    }

    // Authored triangles may name corners the polygon lacks: such triples are left out.
    int count = static_cast<int>(m_Points.size());
    size_t kept = 0;
    bool dropped = false;
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        int a = m_Triangles[i];
        int b = m_Triangles[i + 1];
        int c = m_Triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            dropped = true;
            continue;
        }
        // Writing into the list being read is possible because `kept` never passes `i`, and the
        // triple was read out first.
        m_Triangles[kept++] = a;
        m_Triangles[kept++] = b;
        m_Triangles[kept++] = c;
    }
    // An incomplete triple at the end counts as dropped too: seven indices keep at most two
    // triples and leave one over. This has to be tested before the resize, which makes the size a
    // multiple of three.
    dropped = dropped || m_Triangles.size() % 3 != 0;
    m_Triangles.resize(kept);
    if (dropped) {
        Log::Error("The mesh mask's triangles name corners it does not have; those are not drawn",
                   this);
    }

    Vector4 range = TextureRange();
    Vector2 pivot = target->rectTransform()->pivot();
    float width = rect.width;
    float height = rect.height;
    Color32 color(target->color());
    for (Vector2 point : m_Points) {
        // Local zero lies at the pivot, so adding it gives the place in the rectangle from 0 to 1.
        // With pivot 0.5 and width 200, x = 50 gives 0.75, and a texture range of 0.25 to 0.75
        // turns that into 0.625. A side without length uses the pivot and avoids dividing by zero.
        float fx = width != 0.0f ? pivot.x + point.x / width : pivot.x;
        float fy = height != 0.0f ? pivot.y + point.y / height : pivot.y;
        UIVertex vertex;
        vertex.position = {point.x, point.y, 0.0f};
        vertex.normal = Vector3::zero;
        vertex.tangent = Vector4::zero;
        vertex.color = color;
        vertex.uv0 = {range.x + (range.z - range.x) * fx, range.y + (range.w - range.y) * fy, 0.0f,
                      0.0f};
        uiVertices.push_back(vertex);
    }
    helper.AddUIVertexStream(uiVertices, m_Triangles);
}

UIImage* UIMeshImage::GetImage() {
    if (!image && gameObject() != nullptr) {
        image = gameObject()->GetComponent<UIImage>();
    }
    return image.TryGet();
}

void UIMeshImage::Update() {
    // Called first and on its own, so that the own pose is remembered even when the mask has moved
    // as well.
    bool changed = OwnPoseChanged();
    UIMeshMask* meshMask = mask.TryGet();
    if (Transform* maskTransform = meshMask != nullptr ? meshMask->transform() : nullptr) {
        Vector3 position = maskTransform->position();
        // The vertices depend on where the mask stands relative to the image, so a moved mask
        // needs a rebuild even if the image is still. Position is compared in world space, which
        // also catches a mask carried along by its parent.
        if (position != lastMaskPos || maskTransform->localRotation() != lastMaskRot ||
            maskTransform->localScale() != lastMaskScale) {
            lastMaskPos = position;
            lastMaskRot = maskTransform->localRotation();
            lastMaskScale = maskTransform->localScale();
            changed = true;
        }
    }
    if (changed) {
        SetGraphicDirty();
    }
}

// ModifyMesh reads x and y as the low corner of the range and z and w as the high one. Without a
// sprite the range is zero, and every vertex gets the texture coordinate (0,0).
Vector4 UIMeshImage::TextureRange() {
    UIImage* shown = GetImage();
    Sprite* sprite = shown != nullptr ? shown->activeSprite() : nullptr;
    return sprite != nullptr ? sprite->innerUV() : Vector4::zero;
}

UIRawImage* UIMeshRawImage::GetImage() {
    if (!image && gameObject() != nullptr) {
        image = gameObject()->GetComponent<UIRawImage>();
    }
    return image.TryGet();
}

void UIMeshRawImage::Update() {
    if (OwnPoseChanged()) {
        SetGraphicDirty();
    }
}

Vector4 UIMeshRawImage::TextureRange() {
    UIRawImage* shown = GetImage();
    if (shown == nullptr || shown->texture() == nullptr) {
        return Vector4::zero;
    }
    Rect uv = shown->uvRect();
    // The rectangle holds a corner and a size, while ModifyMesh expects two corners, hence the
    // conversion to minimum and maximum.
    return {uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()};
}

// --- Descriptions ----------------------------------------------------------------------------

void ImageUtil::Describe(TypeBuilder<ImageUtil>& type) {
    using Self = ImageUtil;
    type.Method("PolygonClip", &Self::PolygonClip, Script)
        .Method("Contains", &Self::Contains, Script)
        .Method("Between", &Self::Between, Script)
        .Method("GetIntersection", &Self::GetIntersection, Script);
}

void EdgeUtil::Describe(TypeBuilder<EdgeUtil>& type) {
    using Self = EdgeUtil;
    type.Method("CreateConvexOutside", &Self::CreateConvexOutside, Script)
        .Method("CreateConcaveOutside", &Self::CreateConcaveOutside, Script)
        .Method("GetPolygonPoints", &Self::GetPolygonPoints, Script)
        .Method("GetPoints", &Self::GetPoints, Script);
}

void Triangulator::Describe(TypeBuilder<Triangulator>& type) {
    using Self = Triangulator;
    type.Constructor<std::vector<Vector2>>()
        .Method("Triangulate", &Self::Triangulate, Script)
        .Method("TriangulatePolygon", &Self::TriangulatePolygon, Script)
        .Method("Area", &Self::Area, Script);
}

void UIMeshMask::Describe(TypeBuilder<UIMeshMask>& type) {
    using Self = UIMeshMask;
    type.Base<Component>()
        .Field("triangles", &Self::triangles, Stored | Script)
        .Field("vertices", &Self::vertices, Stored | Script)
        .Field("len", &Self::len, Stored | Script)
        .Field("radii", &Self::radii, Stored | Script)
        .Field("image", &Self::image, Stored | Script)
        .Field("polygon2d", &Self::polygon2d, Stored | Script)
        .Method("CreateMeshMaskByPolygon", &Self::CreateMeshMaskByPolygon, Script)
        .Method("CreateMeshMaskByImage", &Self::CreateMeshMaskByImage, Script)
        .Method("CreateMeshMaskByPolygonCollider2D", &Self::CreateMeshMaskByPolygonCollider2D,
                Script);
}

void UIMeshModifierBase::Describe(TypeBuilder<UIMeshModifierBase>& type) {
    using Self = UIMeshModifierBase;
    // The remembered pose is marked Script without Stored, unlike the mask and the clip switch:
    // OwnPoseChanged fills it in again from the transform.
    type.Base<BaseMeshEffect>()
        .Field("mask", &Self::mask, Stored | Script)
        .Field("isRebuildMeshMask", &Self::isRebuildMeshMask, Stored | Script)
        .Field("lastPos", &Self::lastPos, Script)
        .Field("lastRot", &Self::lastRot, Script)
        .Field("lastScale", &Self::lastScale, Script);
}

void UIMeshImage::Describe(TypeBuilder<UIMeshImage>& type) {
    using Self = UIMeshImage;
    type.Base<UIMeshModifierBase>()
        .Field("lastMaskPos", &Self::lastMaskPos, Script)
        .Field("lastMaskRot", &Self::lastMaskRot, Script)
        .Field("lastMaskScale", &Self::lastMaskScale, Script)
        .Field("image", &Self::image, Script);
}

void UIMeshRawImage::Describe(TypeBuilder<UIMeshRawImage>& type) {
    type.Base<UIMeshModifierBase>().Field("image", &UIMeshRawImage::image, Script);
}

} // namespace Vantor
