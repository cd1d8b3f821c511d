#pragma once

#include <span>
#include <vector>

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

class Graphic;
class Mesh;

/// Builds a graphic's mesh: vertices and triangles, added one by one or as quads and triangle
/// streams, then read, changed by mesh modifiers, and handed to the canvas. Clearing keeps the
/// buffers, so that building the same mesh again allocates nothing.
class VertexHelper final : public Object {
public:
    static void Describe(TypeBuilder<VertexHelper>& type);

    VertexHelper() = default;
    /// Starts from a mesh's vertices, colours, first UVs and triangles.
    explicit VertexHelper(Mesh* mesh);

    void Clear();
    int currentVertCount() const noexcept { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const noexcept { return static_cast<int>(m_Indices.size()); }

    void AddVert(const Vector3& position, Color32 color, Vector4 uv0);
    void AddVertFull(const Vector3& position, Color32 color, Vector4 uv0, Vector4 uv1,
                     Vector3 normal, Vector4 tangent);
    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddTriangle(int idx0, int idx1, int idx2);
    /// Four vertices in order and the triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddUIVertexQuad(std::span<const UIVertex> vertices);
    /// Triangles given as their vertices, three at a time.
    void AddUIVertexStream(std::span<const UIVertex> vertices, std::span<const int> indices);
    void AddUIVertexTriangleStream(std::span<const UIVertex> vertices);

    UIVertex PopulateUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);
    /// The triangles as a stream of their vertices, three per triangle.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    std::vector<UIVertex> UIVertexStream() const;
    /// Writes the vertices and triangles into a mesh.
    void FillMesh(Mesh* mesh) const;

    std::vector<UIVertex>& vertices() noexcept { return m_Vertices; }
    std::vector<int>& indices() noexcept { return m_Indices; }
    const std::vector<UIVertex>& vertices() const noexcept { return m_Vertices; }
    const std::vector<int>& indices() const noexcept { return m_Indices; }

private:
    void CheckIndex(int index) const;

    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

/// Changes a graphic's mesh after the graphic has built it.
class IMeshModifier {
public:
    static void Describe(TypeBuilder<IMeshModifier>& type);
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& helper) = 0;
};

/// A component that changes the mesh of the graphic on its object; changing its settings
/// rebuilds that graphic.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    static void Describe(TypeBuilder<BaseMeshEffect>& type);

    Graphic* graphic() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Asks the graphic for a new mesh.
    void SetGraphicDirty();
};

} // namespace Vantor
