/*
 * Keeps mesh geometry in CPU arrays and packs it into one interleaved vertex buffer and one index
 * buffer for OpenGL. A vertex channel is either empty or as long as the vertex array, so vertices
 * are set before channels and indices. Geometry edits raise dirty flags through Changed;
 * BindForDraw then runs Upload on a readable mesh and binds it, after which DrawSubMesh can draw.
 * Submeshes are consecutive ranges of one index array, so resizing one moves those after it. Blend
 * shapes stay on the CPU, and ApplyBlendShapes adds them to arrays the caller passes.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"

namespace Vantor {

namespace {

GLenum GLTopology(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Lines:
        return GL_LINES;
    case MeshTopology::LineStrip:
        return GL_LINE_STRIP;
    case MeshTopology::Points:
        return GL_POINTS;
    default:
        return GL_TRIANGLES; // Quads are split into triangles on upload.
    }
}

/// Copies `values` into `to`, growing it by half again when it must grow: a mesh refilled every
/// frame with counts that wander stops allocating once it has seen its largest.
template <class T, class Range>
void Refill(std::vector<T>& to, const Range& values) {
    size_t count = static_cast<size_t>(std::end(values) - std::begin(values));
    // With a capacity of 100, a request for 110 reserves 150, while a request for 200 reserves
    // exactly 200 because half again would not be enough.
    if (count > to.capacity()) {
        to.reserve(std::max(count, to.capacity() + to.capacity() / 2));
    }
    to.assign(std::begin(values), std::end(values));
}

// Brings an optional channel to the new vertex count, padding with `fill`. An empty channel means
// the mesh does not have it, so it stays empty instead of being created here.
template <class T>
void FitTo(std::vector<T>& channel, size_t count, const T& fill) {
    if (!channel.empty()) {
        channel.resize(count, fill);
    }
}

} // namespace

Mesh::Mesh() = default;

Mesh::~Mesh() {
    ReleaseGpu();
}

// Copies the CPU side alone. GPU names, the dynamic flag and the reserved vertex count are not
// carried over, so the copy makes its own buffers when it is first uploaded. An unreadable source
// throws before anything is allocated.
Ref<Mesh> Mesh::Copy(const Mesh& source) {
    source.CheckReadable();
    auto copy = MakeRef<Mesh>();
    copy->name = source.name;
    copy->m_Vertices = source.m_Vertices;
    copy->m_Normals = source.m_Normals;
    copy->m_Tangents = source.m_Tangents;
    copy->m_Colors = source.m_Colors;
    for (int c = 0; c < 4; ++c) {
        copy->m_UVs[c] = source.m_UVs[c];
        copy->m_UVDimension[c] = source.m_UVDimension[c];
    }
    copy->m_BoneWeights = source.m_BoneWeights;
    copy->m_Bindposes = source.m_Bindposes;
    copy->m_Indices = source.m_Indices;
    copy->m_SubMeshes = source.m_SubMeshes;
    copy->m_BlendShapes = source.m_BlendShapes;
    copy->m_IndexFormat = source.m_IndexFormat;
    copy->m_Bounds = source.m_Bounds;
    return copy;
}

void Mesh::CheckReadable() const {
    if (!m_Readable) {
        throw InvalidOperationError(
            Format("mesh \"{}\" is not readable: its CPU copy was dropped", name));
    }
}

void Mesh::CheckSubMesh(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        throw IndexError(Format("submesh {} is out of range (mesh \"{}\" has {})", submesh, name,
                                subMeshCount()));
    }
}

// A size of zero passes on purpose: giving an empty channel is how a caller removes it. Any other
// size has to equal the current vertex count, which is what lets Upload index all present channels
// with one counter.
void Mesh::CheckChannel(size_t size, const char* channel) const {
    if (size != 0 && size != m_Vertices.size()) {
        throw ArgumentError(Format("mesh \"{}\": {} {} were given for {} vertices; the counts must "
                                   "match",
                                   name, size, channel, m_Vertices.size()));
    }
}

// Records an edit for the next Upload. `layout` tells whether attribute offsets, channel presence
// or buffer sizes may differ, as opposed to new values in the same shape.
void Mesh::Changed(bool layout) {
    m_Dirty = true;
    // The flag is sticky until Upload clears it: a value-only edit that follows a layout edit must
    // not hide the earlier one.
    m_LayoutDirty = m_LayoutDirty || layout;
    ++m_Version;
}

// Replaces the positions and stretches or cuts the channels that exist to match. Indices are left
// alone, so if the count drops below what they refer to, Upload notices and the mesh is not drawn
// until one side is changed.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
    CheckReadable();
    bool layout = vertices.size() != m_Vertices.size();
    Refill(m_Vertices, vertices);
    size_t count = m_Vertices.size();
    FitTo(m_Normals, count, Vector3(0.0f, 0.0f, 1.0f));
    FitTo(m_Tangents, count, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    FitTo(m_Colors, count, Color::white);
    for (auto& uv : m_UVs) {
        FitTo(uv, count, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    }
    FitTo(m_BoneWeights, count, BoneWeight());
    RecalculateBounds();
    Changed(layout);
}

// Resizes positions and colours for a caller that fills them itself. Unlike SetVertices it does
// not compute bounds, since the new positions are not known yet; the old bounds stay until
// RecalculateBounds runs.
Mesh::VertexArrays Mesh::WriteVertices(size_t count) {
    CheckReadable();
    // An empty colour channel comes into being here, which adds four bytes to the vertex stride,
    // so that counts as a layout change even when the vertex count is the same.
    bool layout = count != m_Vertices.size() || m_Colors.empty();
    if (count > m_Vertices.capacity()) {
        m_Vertices.reserve(std::max(count, m_Vertices.capacity() + m_Vertices.capacity() / 2));
    }
    if (count > m_Colors.capacity()) {
        m_Colors.reserve(std::max(count, m_Colors.capacity() + m_Colors.capacity() / 2));
    }
    m_Vertices.resize(count);
    m_Colors.resize(count);
    FitTo(m_Normals, count, Vector3(0.0f, 0.0f, 1.0f));
    FitTo(m_Tangents, count, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    for (auto& uv : m_UVs) {
        FitTo(uv, count, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    }
    FitTo(m_BoneWeights, count, BoneWeight());
    Changed(layout);
    return {m_Vertices, m_Colors};
}

// Sets capacity ahead of time for positions, colours, the first texture coordinate channel and
// indices. It changes no sizes and marks nothing dirty.
void Mesh::Reserve(size_t vertices, size_t indices) {
    CheckReadable();
    m_Vertices.reserve(vertices);
    m_Colors.reserve(vertices);
    m_UVs[0].reserve(vertices);
    m_Indices.reserve(indices);
    m_StagingIndices.reserve(indices);
    // Matches the test in Upload: up to 65536 vertices, the highest index is 65535 and the 16-bit
    // staging array may be used. Above that it would never be filled.
    if (vertices <= 65536) {
        m_StagingNarrow.reserve(indices);
    }
    // The vertex staging buffer cannot be reserved yet because its stride depends on which
    // channels exist at upload. The count is kept, and Upload multiplies it by the stride: 10000
    // vertices with position and colour reserve 160000 bytes.
    m_ReservedVertices = std::max(m_ReservedVertices, vertices);
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    CheckReadable();
    CheckChannel(normals.size(), "normals");
    // Only gaining or losing the channel moves the other attributes in the interleaved vertex; new
    // values for an existing channel keep the layout. The tangent, colour and texture coordinate
    // setters use the same test.
    bool layout = normals.empty() != m_Normals.empty();
    Refill(m_Normals, normals);
    Changed(layout);
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    CheckReadable();
    CheckChannel(tangents.size(), "tangents");
    bool layout = tangents.empty() != m_Tangents.empty();
    Refill(m_Tangents, tangents);
    Changed(layout);
}

void Mesh::SetColors(std::span<const Color> colors) {
    CheckReadable();
    CheckChannel(colors.size(), "colours");
    bool layout = colors.empty() != m_Colors.empty();
    Refill(m_Colors, colors);
    Changed(layout);
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> result;
    result.reserve(m_Colors.size());
    for (Color c : m_Colors) {
        result.emplace_back(c);
    }
    return result;
}

// Converts straight into the stored Color array, without a temporary, growing it by the same
// half-again rule as Refill.
void Mesh::SetColors32(std::span<const Color32> colors) {
    CheckReadable();
    CheckChannel(colors.size(), "colours");
    bool layout = colors.empty() != m_Colors.empty();
    if (colors.size() > m_Colors.capacity()) {
        m_Colors.reserve(std::max(colors.size(), m_Colors.capacity() + m_Colors.capacity() / 2));
    }
    m_Colors.resize(colors.size());
    for (size_t i = 0; i < colors.size(); ++i) {
        m_Colors[i] = colors[i];
    }
    Changed(layout);
}

std::vector<Vector2> Mesh::GetUV(int channel) const {
    std::vector<Vector4> uvs = GetUVs(channel);
    std::vector<Vector2> result;
    result.reserve(uvs.size());
    for (const Vector4& uv : uvs) {
        result.emplace_back(uv.x, uv.y);
    }
    return result;
}

// Channels are stored as Vector4 whatever the caller supplies, so the two components are widened
// with zeros and the real width is kept in m_UVDimension.
void Mesh::SetUV(int channel, std::span<const Vector2> uvs) {
    std::vector<Vector4> wide;
    wide.reserve(uvs.size());
    for (Vector2 uv : uvs) {
        wide.emplace_back(uv.x, uv.y, 0.0f, 0.0f);
    }
    // This has to run before the dimension is written, because SetUVs records 4. Setting 2
    // afterwards makes Upload copy just x and y, 8 bytes a vertex instead of 16. SetUVs also
    // throws for a channel outside 0 to 3.
    SetUVs(channel, wide);
    if (channel >= 0 && channel < 4) {
        m_UVDimension[channel] = 2;
    }
}

std::vector<Vector4> Mesh::GetUVs(int channel) const {
    CheckReadable();
    if (channel < 0 || channel > 3) {
        throw ArgumentError(Format("texture coordinate channel {} is not 0 to 3", channel));
    }
    return m_UVs[channel];
}

void Mesh::SetUVs(int channel, std::span<const Vector4> uvs) {
    CheckReadable();
    if (channel < 0 || channel > 3) {
        throw ArgumentError(Format("texture coordinate channel {} is not 0 to 3", channel));
    }
    CheckChannel(uvs.size(), "texture coordinates");
    bool layout = uvs.empty() != m_UVs[channel].empty();
    Refill(m_UVs[channel], uvs);
    m_UVDimension[channel] = 4;
    Changed(layout);
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    CheckReadable();
    CheckChannel(weights.size(), "bone weights");
    m_BoneWeights.assign(weights.begin(), weights.end());
    // Bone weights and bind poses are not part of the vertex data that Upload packs, so the
    // version moves on but the GPU buffers are not marked dirty.
    ++m_Version;
}

void Mesh::SetBindposes(std::span<const Matrix4x4> bindposes) {
    CheckReadable();
    m_Bindposes.assign(bindposes.begin(), bindposes.end());
    ++m_Version;
}

// Shrinking drops the last submeshes together with their indices; growing appends empty ones and
// leaves the existing ranges as they are.
void Mesh::SetSubMeshCount(int count) {
    CheckReadable();
    if (count < 0) {
        throw ArgumentError("a mesh cannot have fewer than 0 submeshes");
    }
    if (count < subMeshCount()) {
        m_SubMeshes.resize(static_cast<size_t>(count));
        // Ranges are consecutive, so the end of the last remaining submesh is the new index count.
        // Submeshes of 6, 3 and 3 indices cut to two leave 6 + 3 = 9 indices.
        size_t end = m_SubMeshes.empty() ? 0
                                         : static_cast<size_t>(m_SubMeshes.back().indexStart +
                                                               m_SubMeshes.back().indexCount);
        m_Indices.resize(end);
    } else {
        while (subMeshCount() < count) {
            SubMeshDescriptor added;
            // An empty submesh still needs a start at the end of the array, because SetIndices
            // inserts at that position later.
            added.indexStart = static_cast<int>(m_Indices.size());
            m_SubMeshes.push_back(added);
        }
    }
    Changed(true);
}

const SubMeshDescriptor& Mesh::GetSubMesh(int submesh) const {
    CheckSubMesh(submesh);
    return m_SubMeshes[static_cast<size_t>(submesh)];
}

// Joins the indices of the triangle submeshes in order and passes over other topologies. The
// values are as stored, without the base vertex added, so submeshes with different base vertices
// cannot be told apart in the result.
std::vector<int> Mesh::triangles() const {
    CheckReadable();
    std::vector<int> all;
    for (int i = 0; i < subMeshCount(); ++i) {
        if (m_SubMeshes[static_cast<size_t>(i)].topology == MeshTopology::Triangles) {
            std::vector<int> part = GetIndices(i);
            all.insert(all.end(), part.begin(), part.end());
        }
    }
    return all;
}

void Mesh::SetTriangles(std::span<const int> triangles) {
    // Giving triangles without a submesh means they are the whole mesh. With several submeshes, or
    // none, the table is reset to one empty submesh starting at 0; with exactly one, its range is
    // simply replaced below.
    if (subMeshCount() != 1) {
        m_SubMeshes.clear();
        m_Indices.clear();
        SetSubMeshCount(1);
    }
    SetTriangles(triangles, 0);
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    return GetIndices(submesh);
}

void Mesh::SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds,
                        int baseVertex) {
    SetIndices(triangles, MeshTopology::Triangles, submesh, calculateBounds, baseVertex);
}

std::vector<int> Mesh::GetIndices(int submesh) const {
    CheckReadable();
    const SubMeshDescriptor& descriptor = GetSubMesh(submesh);
    std::vector<int> indices(m_Indices.begin() + descriptor.indexStart,
                             m_Indices.begin() + descriptor.indexStart + descriptor.indexCount);
    return indices;
}

// Replaces the index range of one submesh. Checks come before the index array is touched, so an
// argument error leaves the stored indices as they were. Submesh 0 is created on demand, but
// higher ones must exist already through SetSubMeshCount.
void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int submesh,
                      bool calculateBounds, int baseVertex) {
    CheckReadable();
    if (submesh == 0 && subMeshCount() == 0) {
        SetSubMeshCount(1);
    }
    CheckSubMesh(submesh);
    // Size of one primitive in indices. Strips and points accept any count, so they use 1 and can
    // never fail the remainder test; the message below therefore needs no wording for them.
    size_t multiple = topology == MeshTopology::Triangles ? 3
                      : topology == MeshTopology::Quads   ? 4
                      : topology == MeshTopology::Lines   ? 2
                                                          : 1;
    if (indices.size() % multiple != 0) {
        throw ArgumentError(Format("mesh \"{}\": {} indices do not make whole {}", name,
                                   indices.size(),
                                   multiple == 3   ? "triangles"
                                   : multiple == 4 ? "quads"
                                                   : "lines"));
    }
    int limit = vertexCount();
    int largest = -1;
    for (int index : indices) {
        // The sum is done in 64 bits so that a large index plus a large base vertex cannot
        // overflow before it is compared with the vertex count.
        long long shifted = static_cast<long long>(index) + baseVertex;
        if (index < 0 || shifted >= limit) {
            throw ArgumentError(Format("mesh \"{}\": index {} (base vertex {}) is outside the {} "
                                       "vertices",
                                       name, index, baseVertex, limit));
        }
        largest = std::max(largest, static_cast<int>(shifted));
    }
    // The limit applies to the index after the base vertex is added, because that sum is what
    // Upload writes. Index 40000 with base vertex 30000 gives 70000 and is refused for UInt16,
    // although 40000 alone would fit.
    if (m_IndexFormat == IndexFormat::UInt16 && largest > 65535) {
        throw ArgumentError(Format("mesh \"{}\": index {} needs 32-bit indices; set indexFormat to "
                                   "UInt32",
                                   name, largest));
    }
    SubMeshDescriptor& descriptor = m_SubMeshes[static_cast<size_t>(submesh)];
    auto start = m_Indices.begin() + descriptor.indexStart;
    m_Indices.erase(start, start + descriptor.indexCount);
    // Erasing first means the old range does not count towards the capacity needed. The reserve
    // may move the storage and invalidate iterators, so the insert position is worked out afresh
    // from indexStart.
    if (m_Indices.size() + indices.size() > m_Indices.capacity()) {
        m_Indices.reserve(std::max(m_Indices.size() + indices.size(),
                                   m_Indices.capacity() + m_Indices.capacity() / 2));
        start = m_Indices.begin() + descriptor.indexStart;
    }
    m_Indices.insert(m_Indices.begin() + descriptor.indexStart, indices.begin(), indices.end());
    // Later submeshes slide by the difference in length. With submeshes of 6 and 3 indices, giving
    // the first one 9 makes delta 3, and the second then starts at 9 instead of 6.
    int delta = static_cast<int>(indices.size()) - descriptor.indexCount;
    descriptor.indexCount = static_cast<int>(indices.size());
    descriptor.topology = topology;
    descriptor.baseVertex = baseVertex;
    for (size_t i = static_cast<size_t>(submesh) + 1; i < m_SubMeshes.size(); ++i) {
        m_SubMeshes[i].indexStart += delta;
    }
    // Submesh bounds cover just the vertices this submesh refers to. The first point starts the
    // box at zero size, so the origin is not drawn in; an empty index list leaves default bounds.
    Bounds bounds;
    bool first = true;
    for (int index : indices) {
        const Vector3& p = m_Vertices[static_cast<size_t>(index + baseVertex)];
        if (first) {
            bounds = Bounds(p, Vector3::zero);
            first = false;
        } else {
            bounds.Encapsulate(p);
        }
    }
    descriptor.bounds = bounds;
    if (calculateBounds) {
        RecalculateBounds();
    }
    Changed(true);
}

// A shorter route than SetIndices for triangles with base vertex 0: it skips the per-index range
// and format checks and the walk over the vertices for bounds. Upload still compares the indices
// with the vertex count. The submesh must exist already.
void Mesh::SetBuiltTriangles(std::span<const int> triangles, int submesh) {
    CheckReadable();
    CheckSubMesh(submesh);
    if (triangles.size() % 3 != 0) {
        throw ArgumentError(
            Format("mesh \"{}\": {} indices do not make whole triangles", name, triangles.size()));
    }
    SubMeshDescriptor& descriptor = m_SubMeshes[static_cast<size_t>(submesh)];
    auto start = m_Indices.begin() + descriptor.indexStart;
    m_Indices.erase(start, start + descriptor.indexCount);
    if (m_Indices.size() + triangles.size() > m_Indices.capacity()) {
        m_Indices.reserve(std::max(m_Indices.size() + triangles.size(),
                                   m_Indices.capacity() + m_Indices.capacity() / 2));
    }
    m_Indices.insert(m_Indices.begin() + descriptor.indexStart, triangles.begin(), triangles.end());
    int delta = static_cast<int>(triangles.size()) - descriptor.indexCount;
    descriptor.indexCount = static_cast<int>(triangles.size());
    descriptor.topology = MeshTopology::Triangles;
    descriptor.baseVertex = 0;
    // The submesh takes over the bounds of the whole mesh, so those need to be up to date before
    // this call.
    descriptor.bounds = m_Bounds;
    for (size_t i = static_cast<size_t>(submesh) + 1; i < m_SubMeshes.size(); ++i) {
        m_SubMeshes[i].indexStart += delta;
    }
    Changed(true);
}

MeshTopology Mesh::GetTopology(int submesh) const {
    return GetSubMesh(submesh).topology;
}

// Going to UInt16 first scans the submeshes and throws, with the format unchanged, if an index
// plus its base vertex exceeds 65535. Going to UInt32 needs no scan.
void Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16) {
        for (const SubMeshDescriptor& descriptor : m_SubMeshes) {
            for (int i = 0; i < descriptor.indexCount; ++i) {
                if (m_Indices[static_cast<size_t>(descriptor.indexStart + i)] +
                        descriptor.baseVertex >
                    65535) {
                    throw ArgumentError(
                        Format("mesh \"{}\" has indices past 65535 and needs UInt32", name));
                }
            }
        }
    }
    m_IndexFormat = format;
    Changed(true);
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the box: points
    // at x = 2 and x = 5 give 2 to 5, not 0 to 5.
    Vector3 low = m_Vertices.front();
    Vector3 high = low;
    for (const Vector3& p : m_Vertices) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    m_Bounds.SetMinMax(low, high);
}

// Builds smooth normals by adding the face normals of the triangles around a vertex and
// normalising the sum. Submeshes with other topologies add nothing. Vertices that share a position
// but not an index keep separate normals, which preserves hard edges.
void Mesh::RecalculateNormals() {
    CheckReadable();
    std::vector<Vector3> normals(m_Vertices.size(), Vector3::zero);
    for (const SubMeshDescriptor& descriptor : m_SubMeshes) {
        if (descriptor.topology != MeshTopology::Triangles) {
            continue;
        }
        for (int i = 0; i + 2 < descriptor.indexCount; i += 3) {
            size_t a = static_cast<size_t>(
                m_Indices[static_cast<size_t>(descriptor.indexStart + i)] + descriptor.baseVertex);
            size_t b =
                static_cast<size_t>(m_Indices[static_cast<size_t>(descriptor.indexStart + i + 1)] +
                                    descriptor.baseVertex);
            size_t c =
                static_cast<size_t>(m_Indices[static_cast<size_t>(descriptor.indexStart + i + 2)] +
                                    descriptor.baseVertex);
            // Clockwise front faces in this left-handed space: (b - a) x (c - a) faces out.
            Vector3 face =
                Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            // The cross product is not normalised first: its length is twice the triangle's area,
            // so larger faces pull the normal more. For a = (0,0,0), b = (0,1,0), c = (1,0,0) it
            // is (0,0,-1).
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals) {
        // A zero sum comes from vertices in no triangle, from degenerate triangles or from faces
        // that cancel out. Those get a fixed up vector, as a zero vector has no direction to
        // normalise.
        n = n.sqrMagnitude() > 0.0f ? n.normalized() : Vector3(0.0f, 1.0f, 0.0f);
    }
    m_Normals = std::move(normals);
    Changed(true);
}

// Derives tangents from the first texture coordinate channel. Directions of growing u and v are
// summed per vertex, then made perpendicular to the normal, so RecalculateNormals or SetNormals
// has to run first.
void Mesh::RecalculateTangents() {
    CheckReadable();
    size_t count = m_Vertices.size();
    if (m_Normals.size() != count || m_UVs[0].size() != count) {
        throw InvalidOperationError(
            Format("mesh \"{}\" needs normals and texture coordinates for tangents", name));
    }
    std::vector<Vector3> along(count, Vector3::zero);
    std::vector<Vector3> across(count, Vector3::zero);
    for (const SubMeshDescriptor& descriptor : m_SubMeshes) {
        if (descriptor.topology != MeshTopology::Triangles) {
            continue;
        }
        for (int i = 0; i + 2 < descriptor.indexCount; i += 3) {
            size_t v[3];
            for (int k = 0; k < 3; ++k) {
                v[k] = static_cast<size_t>(
                    m_Indices[static_cast<size_t>(descriptor.indexStart + i + k)] +
                    descriptor.baseVertex);
            }
            Vector3 e1 = m_Vertices[v[1]] - m_Vertices[v[0]];
            Vector3 e2 = m_Vertices[v[2]] - m_Vertices[v[0]];
            float du1 = m_UVs[0][v[1]].x - m_UVs[0][v[0]].x;
            float dv1 = m_UVs[0][v[1]].y - m_UVs[0][v[0]].y;
            float du2 = m_UVs[0][v[2]].x - m_UVs[0][v[0]].x;
            float dv2 = m_UVs[0][v[2]].y - m_UVs[0][v[0]].y;
            // Twice the signed area of the triangle in texture space. Near zero, the coordinates
            // give no usable direction and dividing by it would blow up, so such a triangle is
            // left out.
            float det = du1 * dv2 - du2 * dv1;
            if (Mathf::Abs(det) < 1e-12f) {
                continue;
            }
            float r = 1.0f / det;
            // Solves e1 = du1·t + dv1·b and e2 = du2·t + dv2·b. With e1 = (1,0,0) at uv step (1,0)
            // and e2 = (0,1,0) at step (0,1), det is 1, t is (1,0,0) and b is (0,1,0).
            Vector3 t = (e1 * dv2 - e2 * dv1) * r;
            Vector3 b = (e2 * du1 - e1 * du2) * r;
            for (size_t k : v) {
                along[k] += t;
                across[k] += b;
            }
        }
    }
    m_Tangents.resize(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 n = m_Normals[i];
        // Removes the part of the summed direction that lies along the normal, leaving a vector in
        // the surface plane.
        Vector3 t = along[i] - n * Vector3::Dot(n, along[i]);
        // Nothing usable remains when no triangle contributed or the direction ran along the
        // normal. Any perpendicular will do then; crossing with the x axis works unless the normal
        // is close to that axis, in which case the y axis is used.
        if (t.sqrMagnitude() < 1e-12f) {
            t = Mathf::Abs(n.x) < 0.9f ? Vector3::Cross(n, Vector3::right)
                                       : Vector3::Cross(n, Vector3::up);
        }
        t.Normalize();
        // w stores which way the bitangent points, so it can be rebuilt as cross(n, t) times w.
        // For n = (0,0,-1) and t = (1,0,0) the cross is (0,-1,0); against across = (0,1,0) the dot
        // is -1, so w is -1.
        float w = Vector3::Dot(Vector3::Cross(n, t), across[i]) < 0.0f ? -1.0f : 1.0f;
        m_Tangents[i] = Vector4(t, w);
    }
    Changed(true);
}

// Empties vertices, channels, indices and submeshes. Bind poses and blend shapes are kept, and the
// vectors hold on to their capacity, so refilling to a similar size does not allocate.
void Mesh::Clear(bool keepVertexLayout) {
    CheckReadable();
    m_Vertices.clear();
    m_Normals.clear();
    m_Tangents.clear();
    m_Colors.clear();
    for (auto& uv : m_UVs) {
        uv.clear();
    }
    m_BoneWeights.clear();
    m_Indices.clear();
    m_SubMeshes.clear();
    m_Bounds = Bounds();
    // Keeping the layout keeps the GPU buffers for the arrays that come next.
    Changed(!keepVertexLayout);
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
    if (Display::EnsureContext()) {
        Upload();
    }
    // The mesh becomes unreadable only once its data has reached the GPU. Without a context
    // m_Dirty is still set and the mesh stays readable, because BindForDraw refuses to upload an
    // unreadable one.
    if (markNoLongerReadable && !m_Dirty) {
        m_Readable = false;
    }
}

std::vector<MeshBlendShape> Mesh::GetBlendShapes() const {
    std::vector<MeshBlendShape> shapes;
    shapes.reserve(m_BlendShapes.size());
    for (const BlendShape& shape : m_BlendShapes) {
        MeshBlendShape& out = shapes.emplace_back();
        out.name = shape.name;
        for (const BlendShapeFrame& frame : shape.frames) {
            out.frames.push_back({frame.weight, frame.vertices, frame.normals, frame.tangents});
        }
    }
    return shapes;
}

// Replaces the whole set of blend shapes. Names must be unique because AddBlendShapeFrame finds a
// shape by name, and a repeated name would merge its frames into the earlier shape.
void Mesh::SetBlendShapes(std::span<const MeshBlendShape> shapes) {
    CheckReadable();
    for (size_t i = 0; i < shapes.size(); ++i) {
        const MeshBlendShape& shape = shapes[i];
        if (shape.name.empty() || shape.frames.empty()) {
            throw ArgumentError(
                Format("mesh \"{}\": blend shape {} needs a name and a frame", name, i));
        }
        for (size_t j = 0; j < i; ++j) {
            if (shapes[j].name == shape.name) {
                throw ArgumentError(
                    Format("mesh \"{}\": blend shape \"{}\" is given twice", name, shape.name));
            }
        }
    }
    // The old shapes are set aside so that a frame rejected halfway through, for a wrong count or
    // weights that do not rise, puts them back before the exception travels on.
    std::vector<BlendShape> previous = std::move(m_BlendShapes);
    m_BlendShapes.clear();
    try {
        for (const MeshBlendShape& shape : shapes) {
            for (const MeshBlendShapeFrame& frame : shape.frames) {
                AddBlendShapeFrame(shape.name, frame.weight, frame.vertices, frame.normals,
                                   frame.tangents);
            }
        }
    } catch (...) {
        m_BlendShapes = std::move(previous);
        throw;
    }
    ++m_Version;
}

// Adds one frame, creating the shape at its first use. Position offsets are required for each
// vertex; normal and tangent offsets may be left empty, which ApplyBlendShapes reads as no change.
void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                              std::span<const Vector3> deltaVertices,
                              std::span<const Vector3> deltaNormals,
                              std::span<const Vector3> deltaTangents) {
    CheckReadable();
    size_t count = m_Vertices.size();
    if (deltaVertices.size() != count || (!deltaNormals.empty() && deltaNormals.size() != count) ||
        (!deltaTangents.empty() && deltaTangents.size() != count)) {
        throw ArgumentError(Format("mesh \"{}\": blend shape \"{}\" needs one offset per vertex "
                                   "({})",
                                   name, shapeName, count));
    }
    auto shape = std::find_if(m_BlendShapes.begin(), m_BlendShapes.end(),
                              [&](const BlendShape& s) { return s.name == shapeName; });
    if (shape == m_BlendShapes.end()) {
        m_BlendShapes.push_back({shapeName, {}});
        // The push may have moved the vector's storage, so the iterator is taken again.
        shape = m_BlendShapes.end() - 1;
    } else if (!shape->frames.empty() && frameWeight <= shape->frames.back().weight) {
        throw ArgumentError(Format("mesh \"{}\": frames of blend shape \"{}\" must come in rising "
                                   "weight",
                                   name, shapeName));
    }
    BlendShapeFrame frame;
    frame.weight = frameWeight;
    frame.vertices.assign(deltaVertices.begin(), deltaVertices.end());
    frame.normals.assign(deltaNormals.begin(), deltaNormals.end());
    frame.tangents.assign(deltaTangents.begin(), deltaTangents.end());
    shape->frames.push_back(std::move(frame));
    ++m_Version;
}

std::string Mesh::GetBlendShapeName(int shape) const {
    if (shape < 0 || shape >= blendShapeCount()) {
        throw IndexError(Format("blend shape {} is out of range (mesh \"{}\" has {})", shape, name,
                                blendShapeCount()));
    }
    return m_BlendShapes[static_cast<size_t>(shape)].name;
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < m_BlendShapes.size(); ++i) {
        if (m_BlendShapes[i].name == shapeName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Mesh::GetBlendShapeFrameCount(int shape) const {
    // Called for its range check alone; it throws IndexError for a bad shape before the vector is
    // indexed.
    GetBlendShapeName(shape);
    return static_cast<int>(m_BlendShapes[static_cast<size_t>(shape)].frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shape, int frame) const {
    if (frame < 0 || frame >= GetBlendShapeFrameCount(shape)) {
        throw IndexError(Format("frame {} of blend shape {} is out of range", frame, shape));
    }
    return m_BlendShapes[static_cast<size_t>(shape)].frames[static_cast<size_t>(frame)].weight;
}

void Mesh::ClearBlendShapes() {
    m_BlendShapes.clear();
    ++m_Version;
}

// Adds the weighted offsets of the shapes onto arrays that already hold the base pose, so calling
// it twice on the same arrays adds them twice. Shapes without a matching weight count as zero, and
// spans shorter than the vertex count are filled as far as they reach.
void Mesh::ApplyBlendShapes(std::span<const float> weights, std::span<Vector3> positions,
                            std::span<Vector3> normals, std::span<Vector4> tangents) const {
    size_t count = m_Vertices.size();
    for (size_t s = 0; s < m_BlendShapes.size() && s < weights.size(); ++s) {
        float weight = weights[s];
        const auto& frames = m_BlendShapes[s].frames;
        if (weight == 0.0f || frames.empty()) {
            continue;
        }
        // Between two frames the offsets blend; below the first they scale from zero.
        auto add = [&](const BlendShapeFrame& frame, float amount) {
            if (amount == 0.0f) {
                return;
            }
            for (size_t i = 0; i < count && i < positions.size(); ++i) {
                positions[i] += frame.vertices[i] * amount;
            }
            if (!frame.normals.empty()) {
                for (size_t i = 0; i < count && i < normals.size(); ++i) {
                    normals[i] += frame.normals[i] * amount;
                }
            }
            if (!frame.tangents.empty()) {
                for (size_t i = 0; i < count && i < tangents.size(); ++i) {
                    // The fourth component is the bitangent sign, which an offset must not alter,
                    // hence the zero.
                    tangents[i] += Vector4(frame.tangents[i] * amount, 0.0f);
                }
            }
        };
        // Finds the first frame whose weight reaches the requested one, stopping at the last
        // frame. With frames at 50 and 100, a weight of 75 picks upper = 1 and t = 25 / 50 = 0.5,
        // half of each frame.
        size_t upper = 0;
        while (upper + 1 < frames.size() && frames[upper].weight < weight) {
            ++upper;
        }
        if (upper == 0) {
            // Below the first frame its offsets are scaled down to nothing: weight 25 with a first
            // frame at 50 applies 0.5 of it. A first frame with weight 0 cannot be divided by, so
            // 100 counts as its full weight.
            add(frames[0], weight / (frames[0].weight != 0.0f ? frames[0].weight : 100.0f));
        } else {
            const BlendShapeFrame& low = frames[upper - 1];
            const BlendShapeFrame& high = frames[upper];
            // t is not clamped. With frames at 50 and 100, a weight of 120 gives t = 1.4, so the
            // last frame is added at 1.4 and the one before at -0.4, which continues the motion
            // past the last frame.
            float t = (weight - low.weight) / std::max(high.weight - low.weight, 1e-6f);
            add(low, 1.0f - t);
            add(high, t);
        }
    }
    // Adding offsets changes the length of normals, so they are brought back to unit length,
    // including when no shape had any effect.
    for (size_t i = 0; i < normals.size(); ++i) {
        normals[i].Normalize();
    }
}

// Deletes the GL objects if the context that made them is still the current one, then forgets
// their names in either case. Setting both dirty flags lets a readable mesh be uploaded again at
// its next draw.
void Mesh::ReleaseGpu() {
    if (m_Generation == Display::ContextGeneration() && Display::HasContext()) {
        if (m_VertexArray) {
            GL::BindVertexArray(0);
            GLuint vertexArray = m_VertexArray;
            glDeleteVertexArrays(1, &vertexArray);
        }
        GLuint buffers[2] = {m_VertexBuffer, m_IndexBuffer};
        for (GLuint buffer : buffers) {
            if (buffer) {
                glDeleteBuffers(1, &buffer);
            }
        }
    }
    m_VertexArray = 0;
    m_VertexBuffer = 0;
    m_IndexBuffer = 0;
    m_VertexBytes = 0;
    m_IndexBytes = 0;
    m_Dirty = true;
    m_LayoutDirty = true;
}

// Packs the CPU arrays and sends them to the GPU. A current GL context is a precondition; both
// callers check for one first.
bool Mesh::Upload() {
    // Names from an earlier context mean nothing in the new one and could match objects of another
    // owner, so they are dropped without being deleted and fresh ones are made below.
    if (m_Generation != Display::ContextGeneration()) {
        m_VertexArray = 0;
        m_VertexBuffer = 0;
        m_IndexBuffer = 0;
        m_VertexBytes = 0;
        m_IndexBytes = 0;
        m_Generation = Display::ContextGeneration();
        m_LayoutDirty = true;
    }
    if (!m_VertexArray) {
        GLuint names[2];
        GLuint vertexArray = 0;
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, names);
        m_VertexArray = vertexArray;
        m_VertexBuffer = names[0];
        m_IndexBuffer = names[1];
        m_LayoutDirty = true;
    }
    size_t count = m_Vertices.size();
    // Interleaved: position, normal, tangent, colour (bytes), then the texture coordinates.
    size_t stride = 12;
    // An absent channel takes no room and its offset is simply not used. With normals, colours and
    // one two-component texture channel, normals sit at 12, colours at 24, coordinates at 28, and
    // the stride is 36.
    size_t normalAt = stride;
    stride += m_Normals.empty() ? 0 : 12;
    size_t tangentAt = stride;
    stride += m_Tangents.empty() ? 0 : 16;
    size_t colorAt = stride;
    stride += m_Colors.empty() ? 0 : 4;
    size_t uvAt[4];
    for (int c = 0; c < 4; ++c) {
        uvAt[c] = stride;
        stride += m_UVs[c].empty() ? 0 : static_cast<size_t>(m_UVDimension[c]) * 4;
    }
    // Staging buffers kept from one upload to the next, so that a mesh refilled every frame
    // allocates nothing once its sizes have been reached.
    std::vector<uint8_t>& data = m_StagingVertices;
    if (stride * count > data.capacity()) {
        data.reserve(std::max(
            {stride * count, stride * m_ReservedVertices, data.capacity() + data.capacity() / 2}));
    }
    data.resize(stride * count);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* vertex = data.data() + i * stride;
        std::memcpy(vertex, &m_Vertices[i], 12);
        if (!m_Normals.empty()) {
            std::memcpy(vertex + normalAt, &m_Normals[i], 12);
        }
        if (!m_Tangents.empty()) {
            std::memcpy(vertex + tangentAt, &m_Tangents[i], 16);
        }
        if (!m_Colors.empty()) {
            Color32 c(m_Colors[i]);
            std::memcpy(vertex + colorAt, &c, 4);
        }
        for (int c = 0; c < 4; ++c) {
            if (!m_UVs[c].empty()) {
                std::memcpy(vertex + uvAt[c], &m_UVs[c][i],
                            static_cast<size_t>(m_UVDimension[c]) * 4);
            }
        }
    }
    // Indices, with each submesh's base vertex added and quads split into triangles.
    bool wide = m_IndexFormat == IndexFormat::UInt32 || count > 65536;
    std::vector<uint32_t>& indices = m_StagingIndices;
    indices.clear();
    if (m_Indices.size() > indices.capacity()) {
        indices.reserve(std::max(m_Indices.size(), indices.capacity() + indices.capacity() / 2));
    }
    // One entry more than there are submeshes, so the length of a range is the next start minus
    // its own. Quads make these differ from indexStart: 8 quad indices followed by 3 triangle
    // indices give starts of 0, 12 and 15.
    m_GpuIndexStart.assign(m_SubMeshes.size() + 1, 0);
    // Cleared on each upload, so a mesh refused earlier draws again once its indices fit its
    // vertices.
    m_Broken = false;
    for (size_t s = 0; s < m_SubMeshes.size(); ++s) {
        const SubMeshDescriptor& descriptor = m_SubMeshes[s];
        m_GpuIndexStart[s] = indices.size();
        auto push = [&](int index) {
            long long shifted = static_cast<long long>(index) + descriptor.baseVertex;
            if (index < 0 || shifted >= static_cast<long long>(count)) {
                m_Broken = true; // Vertices shrank under the indices: draw nothing.
                // Index 0 stands in for the bad one so that the starts of later submeshes remain
                // correct.
                shifted = 0;
            }
            indices.push_back(static_cast<uint32_t>(shifted));
        };
        const int* at = m_Indices.data() + descriptor.indexStart;
        if (descriptor.topology == MeshTopology::Quads) {
            for (int q = 0; q + 3 < descriptor.indexCount; q += 4) {
                // Quad corners 0 1 2 3 become triangles 0 1 2 and 0 2 3, which share the 0-2
                // diagonal and keep the quad's winding.
                const int order[6] = {0, 1, 2, 0, 2, 3};
                for (int k : order) {
                    push(at[q + k]);
                }
            }
        } else {
            for (int i = 0; i < descriptor.indexCount; ++i) {
                push(at[i]);
            }
        }
    }
    m_GpuIndexStart[m_SubMeshes.size()] = indices.size();
    if (m_Broken) {
        Log::Error(
            Format("mesh \"{}\" has indices past its {} vertices and is not drawn", name, count));
    }
    // The vertex array has to be bound first: the element buffer binding and the attribute
    // pointers set below are recorded in it.
    GL::BindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    GLenum usage = m_Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // A dynamic mesh with the same layout that fits the existing storage overwrites it in place.
    // Otherwise the storage is allocated anew; m_VertexBytes remembers its size, which may exceed
    // the data sent later.
    if (data.size() > m_VertexBytes || m_LayoutDirty || !m_Dynamic) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size()), data.data(), usage);
        m_VertexBytes = data.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size()), data.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    m_GpuIndices32 = wide;
    if (wide) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                     indices.data(), usage);
    } else {
        std::vector<uint16_t>& narrow = m_StagingNarrow;
        Refill(narrow, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2),
                     narrow.data(), usage);
    }
    m_IndexBytes = indices.size();
    // The vertex array remembers attribute pointers from one draw to the next, so they are written
    // again only after a layout change.
    if (m_LayoutDirty) {
        auto attribute = [&](GLuint location, bool present, GLint size, GLenum type,
                             bool normalized, size_t offset) {
            if (present) {
                glEnableVertexAttribArray(location);
                glVertexAttribPointer(location, size, type, normalized ? GL_TRUE : GL_FALSE,
                                      static_cast<GLsizei>(stride),
                                      reinterpret_cast<const void*>(offset));
            } else {
                // A disabled location reads the constant value that BindForDraw sets, which is how
                // missing channels get their defaults.
                glDisableVertexAttribArray(location);
            }
        };
        attribute(GL::Position, true, 3, GL_FLOAT, false, 0);
        attribute(GL::Normal, !m_Normals.empty(), 3, GL_FLOAT, false, normalAt);
        attribute(GL::Tangent, !m_Tangents.empty(), 4, GL_FLOAT, false, tangentAt);
        // Colours travel as four bytes and are normalised, so 255 reaches the shader as 1.0.
        attribute(GL::Color, !m_Colors.empty(), 4, GL_UNSIGNED_BYTE, true, colorAt);
        for (int c = 0; c < 4; ++c) {
            attribute(GL::TexCoord0 + static_cast<GLuint>(c), !m_UVs[c].empty(), m_UVDimension[c],
                      GL_FLOAT, false, uvAt[c]);
        }
        for (GLuint location = GL::InstanceMatrix; location < GL::AttributeCount; ++location) {
            glDisableVertexAttribArray(location);
        }
    }
    m_Dirty = false;
    m_LayoutDirty = false;
    if (!m_Dynamic && ++m_Uploads == 1) {
        // A mesh uploaded once keeps no staging memory; one refilled again keeps it.
        std::vector<uint8_t>().swap(m_StagingVertices);
        std::vector<uint32_t>().swap(m_StagingIndices);
        std::vector<uint16_t>().swap(m_StagingNarrow);
    }
    GL::CheckError("uploading a mesh");
    return true;
}

// Readies the mesh for DrawSubMesh and uploads pending edits on the way. A false result means
// there is nothing to draw: the mesh is destroyed, empty or broken, or there is no context or GPU
// copy.
bool Mesh::BindForDraw() {
    if (IsDestroyed() || (m_Vertices.empty() && m_Readable)) {
        return false;
    }
    if (!Display::HasContext()) {
        return false;
    }
    // A changed context generation counts as dirty, because buffers made in the earlier context
    // cannot be used.
    if ((m_Dirty || m_Generation != Display::ContextGeneration()) && m_Readable) {
        Upload();
    }
    if (m_Broken || !m_VertexArray) {
        return false;
    }
    GL::BindVertexArray(m_VertexArray);
    // Channels the mesh lacks read these constant values.
    if (m_Normals.empty()) {
        // Constant attribute values belong to the context and not to the vertex array, so another
        // mesh may have changed them since. They are therefore set again at each bind.
        glVertexAttrib4f(GL::Normal, 0.0f, 0.0f, -1.0f, 0.0f);
    }
    if (m_Tangents.empty()) {
        glVertexAttrib4f(GL::Tangent, 1.0f, 0.0f, 0.0f, 1.0f);
    }
    if (m_Colors.empty()) {
        glVertexAttrib4f(GL::Color, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    for (int c = 0; c < 4; ++c) {
        if (m_UVs[c].empty()) {
            glVertexAttrib4f(GL::TexCoord0 + static_cast<GLuint>(c), 0.0f, 0.0f, 0.0f, 1.0f);
        }
    }
    return true;
}

// Draws one submesh from the ranges the last Upload recorded. It relies on BindForDraw having
// returned true just before, as it binds nothing itself.
void Mesh::DrawSubMesh(int submesh, int instances) {
    // The table holds one closing entry, so with two submeshes it has three entries: submesh 1
    // passes and submesh 2 returns. Before the first upload the table is empty and any number
    // returns.
    if (submesh < 0 || static_cast<size_t>(submesh) + 1 >= m_GpuIndexStart.size()) {
        return;
    }
    size_t start = m_GpuIndexStart[static_cast<size_t>(submesh)];
    size_t count = m_GpuIndexStart[static_cast<size_t>(submesh) + 1] - start;
    if (count == 0) {
        return;
    }
    GLenum mode = GLTopology(m_SubMeshes[static_cast<size_t>(submesh)].topology);
    GLenum type = m_GpuIndices32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    // With an element buffer bound, GL reads this pointer as a byte offset into it. Start 12
    // becomes 24 bytes for 16-bit indices and 48 for 32-bit ones.
    const void* offset = reinterpret_cast<const void*>(start * (m_GpuIndices32 ? 4 : 2));
    // Zero or fewer instances selects the plain, non-instanced draw; it does not mean that nothing
    // is drawn.
    if (instances > 0) {
        glDrawElementsInstanced(mode, static_cast<GLsizei>(count), type, offset, instances);
    } else {
        glDrawElements(mode, static_cast<GLsizei>(count), type, offset);
    }
}

} // namespace Vantor
