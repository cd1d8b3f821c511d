#include "engine/gfx/LineRenderer.h"

#include "engine/core/Format.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

LineRenderer::LineRenderer() : widthCurve({Keyframe(0.0f, 1.0f)}) {
    SetSharedMaterial(SpriteRenderer::DefaultMaterial());
    shadowCastingMode = ShadowCastingMode::Off;
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > 1 << 20) {
        throw ArgumentError(Format("a line of {} points is not possible", count));
    }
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
    return useWorldSpace ? Matrix4x4::identity : Renderer::DrawMatrix();
}

Bounds LineRenderer::localBounds() const {
    if (m_Positions.empty()) {
        return Bounds();
    }
    Bounds bounds(m_Positions.front(), Vector3::zero);
    for (const Vector3& p : m_Positions) {
        bounds.Encapsulate(p);
    }
    float widest = std::max(startWidth(), endWidth());
    bounds.Expand(widest);
    return bounds;
}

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
    std::vector<Vector3> points = m_Positions;
    if (loop) {
        points.push_back(points.front());
    }
    Matrix4x4 toLocal = DrawMatrix().inverse();
    Vector3 eye = camera && camera->transform()
                      ? toLocal.MultiplyPoint3x4(camera->transform()->position())
                      : Vector3(0.0f, 0.0f, -10.0f);
    Vector3 facing = Vector3::back;
    if (alignment == LineAlignment::TransformZ && transform()) {
        facing = toLocal.MultiplyVector(transform()->forward()).normalized();
    }
    // Distances along the line, for the width, the colour and the texture.
    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) {
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    }
    float total = std::max(along.back(), 1e-6f);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector3 previous = points[i > 0 ? i - 1 : i];
        Vector3 next = points[i + 1 < points.size() ? i + 1 : i];
        Vector3 tangent = (next - previous).normalized();
        Vector3 normal = alignment == LineAlignment::View ? (eye - points[i]).normalized() : facing;
        Vector3 side = Vector3::Cross(tangent, normal).normalized();
        float t = along[i] / total;
        float half = widthCurve.Evaluate(t) * widthMultiplier * 0.5f;
        vertices.push_back(points[i] - side * half);
        vertices.push_back(points[i] + side * half);
        float u =
            textureMode == LineTextureMode::Tile ? along[i] / std::max(widthMultiplier, 1e-6f) : t;
        uvs.emplace_back(u, 0.0f);
        uvs.emplace_back(u, 1.0f);
        Color c = colorGradient.Evaluate(t);
        colors.push_back(c);
        colors.push_back(c);
        if (i + 1 < points.size()) {
            int base = static_cast<int>(i) * 2;
            triangles.insert(triangles.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
        }
    }
    // Drawn from both sides: the strip's winding depends on the direction it runs.
    size_t single = triangles.size();
    for (size_t i = 0; i < single; i += 3) {
        triangles.insert(triangles.end(), {triangles[i], triangles[i + 2], triangles[i + 1]});
    }
    m_Mesh->Clear();
    if (vertices.size() > 65535) {
        m_Mesh->SetIndexFormat(IndexFormat::UInt32);
    }
    m_Mesh->SetVertices(vertices);
    m_Mesh->SetUV(0, uvs);
    m_Mesh->SetColors(colors);
    m_Mesh->SetTriangles(triangles);
    return m_Mesh.Get();
}

} // namespace Vantor
