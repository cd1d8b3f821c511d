/*
 * Turns a list of points into a flat ribbon mesh. LineRenderer keeps the points, the width curve
 * and the colour gradient; for each draw, MeshForDraw brings the camera into the points' space and
 * has LineStrip build the geometry. LineStrip::Add appends two vertices a point and four triangles
 * a segment to its buffers, and ApplyTo copies these into a mesh. Because Add appends, Clear must
 * come first when a strip is rebuilt.
 */
#include "engine/gfx/LineRenderer.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

// The curve's single key has the value 1, so at first `widthMultiplier` alone sets the width.
LineRenderer::LineRenderer() : widthCurve({Keyframe(0.0f, 1.0f)}) {
    SetSharedMaterial(SpriteRenderer::DefaultMaterial());
    shadowCastingMode = ShadowCastingMode::Off;
}

void LineRenderer::SetPositionCount(int count) {
    // The limit is 2 to the power 20, or 1,048,576 points; zero is allowed and empties the line.
    if (count < 0 || count > 1 << 20) {
        throw ArgumentError(Format("a line of {} points is not possible", count));
    }
    // Points below the new count keep their positions, and added ones start at the origin.
    m_Positions.resize(static_cast<size_t>(count), Vector3::zero);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw IndexError(
            Format("point {} is out of range (the line has {})", index, positionCount()));
    }
    return m_Positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        throw IndexError(
            Format("point {} is out of range (the line has {})", index, positionCount()));
    }
    m_Positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    m_Positions = positions;
}

float LineRenderer::startWidth() const {
    return widthCurve.Evaluate(0.0f) * widthMultiplier;
}

void LineRenderer::SetStartWidth(float width) {
    widthMultiplier = 1.0f;
    widthCurve = AnimationCurve::Linear(0.0f, width, 1.0f, endWidth());
}

float LineRenderer::endWidth() const {
    return widthCurve.Evaluate(1.0f) * widthMultiplier;
}

void LineRenderer::SetEndWidth(float width) {
    float start = startWidth();
    widthMultiplier = 1.0f;
    widthCurve = AnimationCurve::Linear(0.0f, start, 1.0f, width);
}

Color LineRenderer::startColor() const {
    return colorGradient.Evaluate(0.0f);
}

void LineRenderer::SetStartColor(Color color) {
    // The other end is read before SetKeys replaces the gradient; keys between the two ends are
    // dropped.
    Color end = endColor();
    const GradientColorKey colors[2] = {{color, 0.0f}, {end, 1.0f}};
    const GradientAlphaKey alphas[2] = {{color.a, 0.0f}, {end.a, 1.0f}};
    colorGradient.SetKeys(colors, alphas);
}

Color LineRenderer::endColor() const {
    return colorGradient.Evaluate(1.0f);
}

void LineRenderer::SetEndColor(Color color) {
    Color start = startColor();
    const GradientColorKey colors[2] = {{start, 0.0f}, {color, 1.0f}};
    const GradientAlphaKey alphas[2] = {{start.a, 0.0f}, {color.a, 1.0f}};
    colorGradient.SetKeys(colors, alphas);
}

Matrix4x4 LineRenderer::DrawMatrix() const {
    // World-space points are already where they belong, so the object's own matrix must not move
    // them again.
    return useWorldSpace ? Matrix4x4::identity : Renderer::DrawMatrix();
}

Bounds LineRenderer::localBounds() const {
    if (m_Positions.empty()) {
        return Bounds();
    }
    // Starts from the first point, since a box started at the origin would always include it.
    Bounds bounds(m_Positions.front(), Vector3::zero);
    for (const Vector3& p : m_Positions) {
        bounds.Encapsulate(p);
    }
    float widest = std::max(startWidth(), endWidth());
    bounds.Expand(widest);
    return bounds;
}

// Returns null for fewer than two points. The renderer owns the mesh and refills it on each call,
// so the result holds the strip for the latest camera only.
Mesh* LineRenderer::MeshForDraw(const Camera* camera) {
    size_t count = m_Positions.size();
    if (count < 2) {
        return nullptr;
    }
    if (!m_Mesh) {
        m_Mesh = MakeRef<Mesh>();
        m_Mesh->name = "Line";
        m_Mesh->MarkDynamic();
    }
    m_Points.assign(m_Positions.begin(), m_Positions.end());
    if (loop) {
        // Repeating the first point closes the loop, in the working copy only; the stored points
        // stay as they are.
        m_Points.push_back(m_Points.front());
    }
    // The eye and the facing must be in the same space as the points, or the ribbon would turn the
    // wrong way on a moved or rotated object.
    Matrix4x4 toLocal = DrawMatrix().inverse();
    LineStrip::Style style;
    style.width = &widthCurve;
    style.widthMultiplier = widthMultiplier;
    style.color = &colorGradient;
    style.alignment = alignment;
    style.textureMode = textureMode;
    if (camera && camera->transform()) {
        style.eye = toLocal.MultiplyPoint3x4(camera->transform()->position());
    }
    if (alignment == LineAlignment::TransformZ && transform()) {
        style.facing = toLocal.MultiplyVector(transform()->forward()).normalized();
    }
    m_Strip.Clear();
    m_Strip.Add(m_Points, {}, style);
    m_Strip.ApplyTo(*m_Mesh);
    return m_Mesh.Get();
}

// Drops points that lie within `tolerance` of the simplified line, by the Ramer-Douglas-Peucker
// method: the farthest point of a span is kept if it is beyond the limit, and splits the span in
// two. For (0,0), (1,0.1), (2,0) a tolerance of 0.5 removes the middle point and 0.05 keeps it.
// The two end points always stay.
void LineRenderer::Simplify(float tolerance) {
    size_t count = m_Positions.size();
    if (count < 3) {
        return;
    }
    float limit = std::max(tolerance, 0.0f);
    m_Keep.assign(count, 0);
    m_Keep.front() = 1;
    m_Keep.back() = 1;
    // Spans still to look at, as pairs of kept points; a stack in place of recursion, so that a
    // long line cannot overflow the call stack.
    std::vector<std::pair<size_t, size_t>> spans{{0, count - 1}};
    while (!spans.empty()) {
        auto [first, last] = spans.back();
        spans.pop_back();
        Vector3 a = m_Positions[first];
        Vector3 chord = m_Positions[last] - a;
        float length = chord.sqrMagnitude();
        // Below any limit, so a span with no points inside is never split and the loop ends.
        float farthest = -1.0f;
        size_t at = first;
        for (size_t i = first + 1; i < last; ++i) {
            Vector3 p = m_Positions[i] - a;
            // Distance to the chord as a segment, so that a point beyond its ends counts.
            float t = length > 0.0f ? Mathf::Clamp01(Vector3::Dot(p, chord) / length) : 0.0f;
            float distance = (p - chord * t).magnitude();
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > limit) {
            m_Keep[at] = 1;
            spans.emplace_back(first, at);
            spans.emplace_back(at, last);
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (m_Keep[i]) {
            // Compacting in place works because `kept` never runs ahead of `i`, so no unread point
            // is overwritten.
            m_Positions[kept++] = m_Positions[i];
        }
    }
    m_Positions.resize(kept);
}

void LineStrip::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

// `along` may give each point's place on the curve and gradient; points it does not cover use
// their share of the line's length. Fewer than two points add nothing.
void LineStrip::Add(std::span<const Vector3> points, std::span<const float> along,
                    const Style& style) {
    size_t count = points.size();
    if (count < 2) {
        return;
    }
    // Distances along the line, for the width, the colour and the texture.
    m_Along.resize(count);
    m_Along[0] = 0.0f;
    for (size_t i = 1; i < count; ++i) {
        m_Along[i] = m_Along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }
    // The floor avoids a division by zero when all points coincide.
    float total = std::max(m_Along.back(), 1e-6f);
    // Strips added earlier stay in the buffers, so this strip's indices start after their
    // vertices.
    int base = static_cast<int>(vertices.size());
    for (size_t i = 0; i < count; ++i) {
        Vector3 normal = style.alignment == LineAlignment::View
                             ? (style.eye - points[i]).normalized()
                             : style.facing;
        // A corner turns half way between its two sides and is mitred, so that both sides keep
        // their width up to it; a very sharp corner is cut off at four half widths.
        Vector3 in = (points[i] - points[i > 0 ? i - 1 : i]).normalized();
        // An end point stands in for its missing neighbour, which leaves a zero vector on that
        // side; `first` then takes the other side.
        Vector3 out = (points[i + 1 < count ? i + 1 : i] - points[i]).normalized();
        Vector3 first = in == Vector3::zero ? out : in;
        Vector3 turn = (in + out).normalized();
        // Where the line doubles back on itself there is no half way: it keeps its first side.
        Vector3 side = Vector3::Cross(turn == Vector3::zero ? first : turn, normal).normalized();
        Vector3 sideIn = Vector3::Cross(first, normal).normalized();
        // At a right angle the dot product is cos 45°, about 0.707, so the half width grows by
        // about 1.41 and the edges stay parallel to both segments.
        float miter = 1.0f / std::max(Vector3::Dot(side, sideIn), 0.25f);
        float t = i < along.size() ? along[i] : m_Along[i] / total;
        if (!std::isfinite(t)) {
            t = 0.0f;
        }
        float width = (style.width ? style.width->Evaluate(t) : 1.0f) * style.widthMultiplier;
        // A width that is not finite collapses the pair onto the point, yet both vertices are
        // still added, because the indices count on two for each point.
        float half = std::isfinite(width) ? width * 0.5f * miter : 0.0f;
        vertices.push_back(points[i] - side * half);
        vertices.push_back(points[i] + side * half);
        // Tiling measures the length in widths, so the texture repeats evenly: 3 units along at a
        // multiplier of 0.5 give u = 6. Other modes use `t`.
        float u = style.textureMode == LineTextureMode::Tile
                      ? m_Along[i] / std::max(style.widthMultiplier, 1e-6f)
                      : t;
        uvs.emplace_back(u, 0.0f, 0.0f, 0.0f);
        uvs.emplace_back(u, 1.0f, 0.0f, 0.0f);
        Color c = (style.color ? style.color->Evaluate(t) : Color::white) * style.tint;
        colors.push_back(c);
        colors.push_back(c);
    }
    // Drawn from both sides: the strip's winding depends on the direction it runs.
    for (size_t i = 0; i + 1 < count; ++i) {
        // Each point owns vertices 2i and 2i + 1, so segment 1 of a first strip joins 2, 3 to 4,
        // 5. The first two triangles face one way, and the last two repeat them with reversed
        // winding.
        int v = base + static_cast<int>(i) * 2;
        indices.insert(indices.end(),
                       {v, v + 1, v + 3, v, v + 3, v + 2, v, v + 3, v + 1, v, v + 2, v + 3});
    }
}

void LineStrip::ApplyTo(Mesh& mesh) const {
    mesh.Clear();
    // With 65,535 vertices the highest index is 65,534, which still fits in 16 bits; longer strips
    // need the wider format before their triangles are set.
    if (vertices.size() > 65535) {
        mesh.SetIndexFormat(IndexFormat::UInt32);
    }
    mesh.SetVertices(vertices);
    mesh.SetUVs(0, uvs);
    mesh.SetColors(colors);
    mesh.SetTriangles(indices);
}

} // namespace Vantor
