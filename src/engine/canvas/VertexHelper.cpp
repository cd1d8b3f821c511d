/*
 * Converts between a mesh, which keeps each vertex attribute in an array of its own, and a list of
 * whole UIVertex records with triangle indices. Geometry enters from a mesh or through the Add
 * methods, can be read or replaced by vertex, and leaves through FillMesh or as a flat triangle
 * stream. Methods that append a batch take the current vertex count first and shift their indices
 * by it. The mesh effect base at the end only asks the graphic on its object to rebuild.
 */
#include "engine/canvas/VertexHelper.h"

#include "engine/canvas/Graphic.h"
#include "engine/core/Error.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// A null mesh gives an empty helper. The positions set the vertex count; any other array may be
// shorter or empty, and vertices past its end keep UIVertex's defaults. A mesh with 4 positions
// and no colours gives 4 vertices of the default colour.
VertexHelper::VertexHelper(Mesh* mesh) {
    if (!mesh) {
        return;
    }
    const std::vector<Vector3>& positions = mesh->vertices();
    const std::vector<Color>& colors = mesh->colors();
    std::vector<Vector4> uv0 = mesh->GetUVs(0);
    std::vector<Vector4> uv1 = mesh->GetUVs(1);
    const std::vector<Vector3>& normals = mesh->normals();
    const std::vector<Vector4>& tangents = mesh->tangents();
    for (size_t i = 0; i < positions.size(); ++i) {
        UIVertex vertex;
        vertex.position = positions[i];
        if (i < colors.size()) {
            vertex.color = Color32(colors[i]);
        }
        if (i < uv0.size()) {
            vertex.uv0 = uv0[i];
        }
        if (i < uv1.size()) {
            vertex.uv1 = uv1[i];
        }
        if (i < normals.size()) {
            vertex.normal = normals[i];
        }
        if (i < tangents.size()) {
            vertex.tangent = tangents[i];
        }
        m_Vertices.push_back(vertex);
    }
    std::vector<int> triangles = mesh->triangles();
    m_Indices.assign(triangles.begin(), triangles.end());
}

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, Vector4 uv0) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    m_Vertices.push_back(vertex);
}

void VertexHelper::AddVertFull(const Vector3& position, Color32 color, Vector4 uv0, Vector4 uv1,
                               Vector3 normal, Vector4 tangent) {
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    vertex.uv1 = uv1;
    vertex.normal = normal;
    vertex.tangent = tangent;
    m_Vertices.push_back(vertex);
}

// The indices count from the start of the whole helper and are not checked here, so a triangle may
// be added before its vertices.
void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    m_Indices.push_back(idx0);
    m_Indices.push_back(idx1);
    m_Indices.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex> vertices) {
    if (vertices.size() != 4) {
        throw ArgumentError(Format("a quad has 4 vertices, not {}", vertices.size()));
    }
    // Read before the vertices go in, while it is still the index of the first new one. With 8
    // vertices present the triangles are (8, 9, 10) and (10, 11, 8).
    int start = currentVertCount();
    for (const UIVertex& vertex : vertices) {
        m_Vertices.push_back(vertex);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(std::span<const UIVertex> vertices,
                                     std::span<const int> indices) {
    int start = currentVertCount();
    // All indices are checked against the incoming vertices before anything is appended, so a bad
    // one throws with the helper unchanged.
    for (int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            throw ArgumentError(
                Format("index {} is outside the {} vertices", index, vertices.size()));
        }
    }
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        // Incoming indices count from the start of the passed vertices: with 10 already present,
        // index 2 becomes 12.
        m_Indices.push_back(start + index);
    }
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> vertices) {
    int start = currentVertCount();
    // Leftover vertices that do not fill a triangle are dropped: 7 vertices add 6, as two
    // triangles.
    size_t whole = vertices.size() - vertices.size() % 3;
    m_Vertices.insert(m_Vertices.end(), vertices.begin(),
                      vertices.begin() + static_cast<ptrdiff_t>(whole));
    for (size_t i = 0; i < whole; ++i) {
        m_Indices.push_back(start + static_cast<int>(i));
    }
}

void VertexHelper::CheckIndex(int index) const {
    if (index < 0 || index >= currentVertCount()) {
        throw ArgumentError(
            Format("vertex {} is outside the {} vertices", index, currentVertCount()));
    }
}

// Returns a copy, so a change to it takes effect only once SetUIVertex writes it back.
UIVertex VertexHelper::PopulateUIVertex(int index) const {
    CheckIndex(index);
    return m_Vertices[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    CheckIndex(index);
    m_Vertices[static_cast<size_t>(index)] = vertex;
}

// Replaces the stream's contents and repeats a vertex for each index that uses it, so a quad of 4
// vertices and 6 indices yields 6. An index outside the vertices is skipped. After Clear,
// AddUIVertexTriangleStream can take the edited stream back, with no vertices shared any more.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    for (int index : m_Indices) {
        if (index >= 0 && index < currentVertCount()) {
            stream.push_back(m_Vertices[static_cast<size_t>(index)]);
        }
    }
}

std::vector<UIVertex> VertexHelper::UIVertexStream() const {
    std::vector<UIVertex> stream;
    GetUIVertexStream(stream);
    return stream;
}

void VertexHelper::FillMesh(Mesh* mesh) const {
    // Both checks come before the mesh is touched, so a refused call leaves its contents as they
    // were.
    if (!mesh) {
        throw ArgumentNullError("mesh");
    }
    if (m_Vertices.size() >= 65000) {
        throw ArgumentError("Mesh can not have more than 65000 vertices");
    }
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector4> uv0;
    std::vector<Vector4> uv1;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    for (const UIVertex& vertex : m_Vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uv0.push_back(vertex.uv0);
        uv1.push_back(vertex.uv1);
        normals.push_back(vertex.normal);
        tangents.push_back(vertex.tangent);
    }
    // The old contents go first, then the vertices before the triangles that index them. The
    // bounds come last, once the new positions are in place.
    mesh->Clear();
    mesh->SetVertices(positions);
    mesh->SetColors(colors);
    mesh->SetUVs(0, uv0);
    mesh->SetUVs(1, uv1);
    mesh->SetNormals(normals);
    mesh->SetTangents(tangents);
    mesh->SetTriangles(m_Indices);
    mesh->RecalculateBounds();
}

// Looked up on each call rather than cached; null without an object or a graphic on it.
Graphic* BaseMeshEffect::graphic() const {
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::SetGraphicDirty() {
    if (Graphic* target = graphic()) {
        target->SetVerticesDirty();
    }
}

void BaseMeshEffect::OnEnable() {
    SetGraphicDirty();
}

// The graphic's present mesh may still carry this effect's changes, so it has to be built anew
// without them.
void BaseMeshEffect::OnDisable() {
    SetGraphicDirty();
}

} // namespace Vantor
