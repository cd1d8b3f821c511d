#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

/// Up to four bones that move a vertex, and how much each does.
struct BoneWeight {
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;

    bool operator==(const BoneWeight&) const = default;
};

/// A range of a mesh's indices drawn with one material.
struct SubMeshDescriptor {
    int indexStart = 0;
    int indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
    /// Added to every index of the range.
    int baseVertex = 0;
    Bounds bounds;

    bool operator==(const SubMeshDescriptor&) const = default;
};

/// One frame of a named blend shape as mesh documents store it: per-vertex offsets at a
/// weight (normals and tangents may be left empty).
struct MeshBlendShapeFrame {
    float weight = 100.0f;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector3> tangents;

    bool operator==(const MeshBlendShapeFrame&) const = default;
};

/// A named blend shape and its frames, in rising weight.
struct MeshBlendShape {
    std::string name;
    std::vector<MeshBlendShapeFrame> frames;

    bool operator==(const MeshBlendShape&) const = default;
};

struct CombineInstance;

/// Vertices with their channels, index ranges (submeshes) and blend shapes. The arrays are kept
/// on the CPU and sent to the GPU before the next draw after a change.
class Mesh final : public Object {
public:
    static void Describe(TypeBuilder<Mesh>& type);
    Mesh();
    ~Mesh() override;
    /// A copy with every channel, submesh and blend shape.
    static Ref<Mesh> Copy(const Mesh& source);

    int vertexCount() const noexcept { return static_cast<int>(m_Vertices.size()); }
    const std::vector<Vector3>& vertices() const noexcept { return m_Vertices; }
    /// Other channels follow the new vertex count (cut, or padded with defaults).
    void SetVertices(std::span<const Vector3> vertices);
    const std::vector<Vector3>& normals() const noexcept { return m_Normals; }
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector4>& tangents() const noexcept { return m_Tangents; }
    void SetTangents(std::span<const Vector4> tangents);
    const std::vector<Color>& colors() const noexcept { return m_Colors; }
    void SetColors(std::span<const Color> colors);
    std::vector<Color32> colors32() const;
    void SetColors32(std::span<const Color32> colors);
    /// Texture coordinates of channel 0 .. 3 as 2D points.
    std::vector<Vector2> GetUV(int channel) const;
    void SetUV(int channel, std::span<const Vector2> uvs);
    /// The same with all four components, as a shader reads them.
    std::vector<Vector4> GetUVs(int channel) const;
    void SetUVs(int channel, std::span<const Vector4> uvs);
    const std::vector<BoneWeight>& boneWeights() const noexcept { return m_BoneWeights; }
    void SetBoneWeights(std::span<const BoneWeight> weights);
    const std::vector<Matrix4x4>& bindposes() const noexcept { return m_Bindposes; }
    void SetBindposes(std::span<const Matrix4x4> bindposes);

    int subMeshCount() const noexcept { return static_cast<int>(m_SubMeshes.size()); }
    /// Adds empty submeshes or drops the last ones.
    void SetSubMeshCount(int count);
    const SubMeshDescriptor& GetSubMesh(int submesh) const;
    /// The indices of every triangle submesh, one after the other.
    std::vector<int> triangles() const;
    /// Makes the mesh one triangle submesh.
    void SetTriangles(std::span<const int> triangles);
    std::vector<int> GetTriangles(int submesh) const;
    /// `ArgumentError` for a count that is not a multiple of three, an index below 0 or past
    /// the vertices, or a submesh that does not exist.
    void SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds = true,
                      int baseVertex = 0);
    std::vector<int> GetIndices(int submesh) const;
    void SetIndices(std::span<const int> indices, MeshTopology topology, int submesh,
                    bool calculateBounds = true, int baseVertex = 0);
    MeshTopology GetTopology(int submesh) const;
    IndexFormat indexFormat() const noexcept { return m_IndexFormat; }
    void SetIndexFormat(IndexFormat format);

    const Bounds& bounds() const noexcept { return m_Bounds; }
    void SetBounds(const Bounds& bounds) noexcept { m_Bounds = bounds; }
    void RecalculateBounds();
    /// Smooth normals from the triangles, weighted by area.
    void RecalculateNormals();
    /// Tangents from the normals and the first texture coordinates.
    void RecalculateTangents();
    void Clear(bool keepVertexLayout = true);
    /// Replaces this mesh with the pieces, one after the other. Every channel, bone weight,
    /// bind pose and blend shape comes along; shapes of one name on several meshes become one.
    /// Consecutive pieces of one mesh share one copy of its vertices and bind poses, and each
    /// mesh's bone indices move past the bind poses of the meshes before it, so that a bone
    /// list made of one block per mesh lines up. With `mergeSubMeshes` every piece goes into
    /// one submesh (all must be triangles), else each piece is a submesh of its own. With
    /// `useMatrices` positions, normals and tangents are moved by each piece's matrix.
    /// `ArgumentError` for a missing mesh, a bad submesh or mixed topologies when merging.
    void CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes = true,
                       bool useMatrices = true);
    /// Meshes changed every frame keep their GPU buffers and refill them.
    void MarkDynamic() noexcept { m_Dynamic = true; }
    /// Sizes the arrays, and the buffers an upload fills, for up to `vertices` vertices (with
    /// colours and one channel of texture coordinates) and `indices` indices, so that a mesh
    /// refilled every frame within those counts allocates nothing.
    void Reserve(size_t vertices, size_t indices);
    /// Positions and colours to be written in place.
    struct VertexArrays {
        std::span<Vector3> vertices;
        std::span<Color> colors;
    };
    /// For builders that remake the mesh every frame: sizes the positions and colours for
    /// `count` vertices (other channels follow the count as with `SetVertices`) and hands them
    /// over to be filled in place before the next draw, with no copy. The bounds are the
    /// caller's to set once the vertices are written.
    VertexArrays WriteVertices(size_t count);
    /// `SetTriangles` for indices that the caller made itself and knows to be within the
    /// vertices: the indices are not looked at one by one, and the submesh's bounds are the
    /// mesh's. An upload still draws nothing from a mesh whose indices are out of range.
    void SetBuiltTriangles(std::span<const int> triangles, int submesh);
    bool isReadable() const noexcept { return m_Readable; }
    void UploadMeshData(bool markNoLongerReadable);

    int blendShapeCount() const noexcept { return static_cast<int>(m_BlendShapes.size()); }
    /// Adds a frame to the named shape (made when new); the arrays are per-vertex offsets and
    /// may be empty except for the positions. Frames of a shape must come in rising weight.
    void AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                            std::span<const Vector3> deltaVertices,
                            std::span<const Vector3> deltaNormals,
                            std::span<const Vector3> deltaTangents);
    std::string GetBlendShapeName(int shape) const;
    /// -1 for an unknown name.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    int GetBlendShapeFrameCount(int shape) const;
    float GetBlendShapeFrameWeight(int shape, int frame) const;
    void ClearBlendShapes();
    /// Every shape with its frames, in order.
    std::vector<MeshBlendShape> GetBlendShapes() const;
    /// Replaces every shape. A shape without a name or frames, a name given twice, frames out
    /// of order or offsets that are not one per vertex raise `ArgumentError`, naming the shape,
    /// and leave the shapes as they were.
    void SetBlendShapes(std::span<const MeshBlendShape> shapes);
    /// Adds the shapes at these weights (0 .. 100 per shape, by frame) to the vertices, normals
    /// and tangents given, which start as the mesh's own.
    void ApplyBlendShapes(std::span<const float> weights, std::span<Vector3> positions,
                          std::span<Vector3> normals, std::span<Vector4> tangents) const;

    /// For the drawing core: makes the GPU copy current and binds it; false when there is
    /// nothing to draw (no vertices, a broken index, no context).
    bool BindForDraw();
    /// Issues the draw of one submesh; `instances` > 0 draws that many instances.
    void DrawSubMesh(int submesh, int instances);
    /// Counts changes, so that users of the mesh can tell when to rebuild.
    uint32_t Version() const noexcept { return m_Version; }

private:
    struct BlendShapeFrame {
        float weight = 100.0f;
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<Vector3> tangents;
    };
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;
    };

    void CheckReadable() const;
    void CheckSubMesh(int submesh) const;
    void CheckChannel(size_t size, const char* channel) const;
    void Changed(bool layout);
    void ReleaseGpu();
    bool Upload();

    std::vector<Vector3> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<Vector4> m_Tangents;
    std::vector<Color> m_Colors;
    std::vector<Vector4> m_UVs[4];
    int m_UVDimension[4] = {2, 2, 2, 2};
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<Matrix4x4> m_Bindposes;
    std::vector<int> m_Indices;
    std::vector<SubMeshDescriptor> m_SubMeshes;
    std::vector<BlendShape> m_BlendShapes;
    IndexFormat m_IndexFormat = IndexFormat::UInt16;
    Bounds m_Bounds;
    bool m_Readable = true;
    bool m_Dynamic = false;
    uint32_t m_Version = 1;

    // The GPU copy.
    bool m_Dirty = true;
    bool m_LayoutDirty = true;
    bool m_Broken = false;
    uint32_t m_Generation = 0;
    uint32_t m_VertexArray = 0;
    uint32_t m_VertexBuffer = 0;
    uint32_t m_IndexBuffer = 0;
    size_t m_VertexBytes = 0;
    size_t m_IndexBytes = 0;
    /// Where each submesh's indices start in the index buffer, after base vertices are added.
    std::vector<size_t> m_GpuIndexStart;
    bool m_GpuIndices32 = false;
    // What an upload builds before it hands it over; dynamic meshes keep them.
    std::vector<uint8_t> m_StagingVertices;
    std::vector<uint32_t> m_StagingIndices;
    std::vector<uint16_t> m_StagingNarrow;
    size_t m_ReservedVertices = 0;
    uint32_t m_Uploads = 0;
};

/// One piece of a combined mesh: a submesh of a mesh, placed by a matrix.
struct CombineInstance {
    Ref<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

} // namespace Vantor
