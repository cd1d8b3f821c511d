/*
 * Joins submeshes of several meshes into one mesh, replacing what the target held. Every piece is
 * checked first, then neighbouring pieces are grouped into runs that share vertices, then
 * channels, bone weights and bind poses are appended run by run, followed by the blend shapes and,
 * piece by piece, the indices. The runs tie these passes together, since their start offsets say
 * how far vertex and bone indices move. Results grow in local arrays and reach the members only at
 * the end, so a failed check leaves the target as it was and the target may itself be one of the
 * pieces.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/gfx/Mesh.h"

namespace Vantor {

namespace {

/// Consecutive pieces that share one copy of their mesh's vertices.
struct Run {
    // Borrowed: the `Ref` in the piece keeps the mesh alive while the runs are in use.
    const Mesh* mesh = nullptr;
    // Taken from the run's first piece. With `useMatrices` off, later pieces of the run may carry
    // another matrix, which then has no effect.
    Matrix4x4 transform;
    size_t vertexStart = 0;
    int bindposeStart = 0;
};

/// Appends `count` values of `source`, or `fill` for a source without the channel.
template <class T>
void AppendChannel(std::vector<T>& to, const std::vector<T>& source, size_t count, const T& fill) {
    // A channel counts only with exactly one value per vertex. Filling in the other case keeps
    // `to` in step with the vertices: a mesh of 24 vertices without colours still adds 24 entries.
    if (source.size() == count) {
        to.insert(to.end(), source.begin(), source.end());
    } else {
        to.insert(to.end(), count, fill);
    }
}

} // namespace

// An empty `combine` passes the checks and leaves the mesh with no vertices and no submeshes, even
// when merging.
void Mesh::CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes,
                         bool useMatrices) {
    CheckReadable();
    // The whole list is checked before anything is built, so the later passes can use each mesh
    // pointer and submesh index without testing them again.
    for (size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& piece = combine[i];
        if (!piece.mesh) {
            throw ArgumentError(Format("CombineMeshes into \"{}\": piece {} has no mesh", name, i));
        }
        piece.mesh->CheckReadable();
        if (piece.subMeshIndex < 0 || piece.subMeshIndex >= piece.mesh->subMeshCount()) {
            throw ArgumentError(Format("CombineMeshes into \"{}\": piece {} asks for submesh {} of "
                                       "\"{}\", which has {}",
                                       name, i, piece.subMeshIndex, piece.mesh->name,
                                       piece.mesh->subMeshCount()));
        }
        // A merged result has one descriptor and so one topology; unmerged pieces each keep their
        // own.
        if (mergeSubMeshes &&
            piece.mesh->m_SubMeshes[static_cast<size_t>(piece.subMeshIndex)].topology !=
                MeshTopology::Triangles) {
            throw ArgumentError(Format("CombineMeshes into \"{}\": piece {} is not triangles and "
                                       "cannot be merged",
                                       name, i));
        }
    }

    // Which pieces share vertices, and where each run's vertices and bind poses start.
    std::vector<Run> runs;
    std::vector<size_t> runOf(combine.size());
    size_t vertexTotal = 0;
    int bindposeTotal = 0;
    for (size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& piece = combine[i];
        // Only the last run is compared, so the order of pieces matters: A, A, B, A makes three
        // runs and stores A's vertices twice. With matrices in use a different transform also
        // starts a run, because the moved positions are what gets stored.
        bool sameRun = !runs.empty() && runs.back().mesh == piece.mesh.Get() &&
                       (!useMatrices || runs.back().transform == piece.transform);
        if (!sameRun) {
            // The starts are the totals before this mesh is added: meshes of 24, 4 and 24 vertices
            // start at 0, 24 and 28, and the total ends at 52.
            runs.push_back({piece.mesh.Get(), piece.transform, vertexTotal, bindposeTotal});
            vertexTotal += piece.mesh->m_Vertices.size();
            bindposeTotal += static_cast<int>(piece.mesh->m_Bindposes.size());
        }
        runOf[i] = runs.size() - 1;
    }

    bool hasNormals = false;
    bool hasTangents = false;
    bool hasColors = false;
    bool hasWeights = false;
    bool hasUV[4] = {false, false, false, false};
    int uvDimension[4] = {2, 2, 2, 2};
    for (const Run& run : runs) {
        size_t count = run.mesh->m_Vertices.size();
        // One run with a full channel gives that channel to the whole result. Without `count > 0`
        // an empty mesh, with 0 normals for 0 vertices, would switch on every channel.
        hasNormals = hasNormals || (count > 0 && run.mesh->m_Normals.size() == count);
        hasTangents = hasTangents || (count > 0 && run.mesh->m_Tangents.size() == count);
        hasColors = hasColors || (count > 0 && run.mesh->m_Colors.size() == count);
        hasWeights = hasWeights || (count > 0 && run.mesh->m_BoneWeights.size() == count);
        for (int c = 0; c < 4; ++c) {
            if (count > 0 && run.mesh->m_UVs[c].size() == count) {
                hasUV[c] = true;
                // The widest source wins: a mesh with 2 components next to one with 4 gives 4.
                uvDimension[c] = std::max(uvDimension[c], run.mesh->m_UVDimension[c]);
            }
        }
    }

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector4> uvs[4];
    std::vector<BoneWeight> weights;
    std::vector<Matrix4x4> bindposes;
    vertices.reserve(vertexTotal);
    bindposes.reserve(static_cast<size_t>(bindposeTotal));
    for (const Run& run : runs) {
        const Mesh& source = *run.mesh;
        size_t count = source.m_Vertices.size();
        // Normals need the inverse transpose to stay at right angles to a surface under uneven
        // scale. Scaling x by 2 turns the edge (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0)
        // into (0.5, 1, 0) before normalizing, and their dot product is still 0.
        Matrix4x4 normalMatrix = run.transform.inverse().transpose();
        for (const Vector3& p : source.m_Vertices) {
            vertices.push_back(useMatrices ? run.transform.MultiplyPoint3x4(p) : p);
        }
        if (hasNormals) {
            size_t first = normals.size();
            AppendChannel(normals, source.m_Normals, count, Vector3(0.0f, 0.0f, 1.0f));
            if (useMatrices) {
                // Starts at `first`, since the normals of earlier runs have already been moved by
                // their own matrices.
                for (size_t v = first; v < normals.size(); ++v) {
                    normals[v] = normalMatrix.MultiplyVector(normals[v]).normalized();
                }
            }
        }
        if (hasTangents) {
            size_t first = tangents.size();
            AppendChannel(tangents, source.m_Tangents, count, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
            if (useMatrices) {
                for (size_t v = first; v < tangents.size(); ++v) {
                    // Tangents lie along the surface, so they take the run's matrix itself and not
                    // the normal matrix. Only x, y and z form the direction; w is carried over.
                    Vector3 along =
                        run.transform
                            .MultiplyVector(Vector3(tangents[v].x, tangents[v].y, tangents[v].z))
                            .normalized();
                    tangents[v] = Vector4(along, tangents[v].w);
                }
            }
        }
        if (hasColors) {
            AppendChannel(colors, source.m_Colors, count, Color::white);
        }
        for (int c = 0; c < 4; ++c) {
            if (hasUV[c]) {
                AppendChannel(uvs[c], source.m_UVs[c], count, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
            }
        }
        if (hasWeights) {
            size_t first = weights.size();
            AppendChannel(weights, source.m_BoneWeights, count, BoneWeight());
            // Filled entries are skipped: their weights are all 0, so their bone indices select
            // nothing. For real ones, a run that starts at bind pose 3 turns bone 1 into bone 4.
            if (source.m_BoneWeights.size() == count) {
                for (size_t v = first; v < weights.size(); ++v) {
                    BoneWeight& w = weights[v];
                    w.boneIndex0 += run.bindposeStart;
                    w.boneIndex1 += run.bindposeStart;
                    w.boneIndex2 += run.bindposeStart;
                    w.boneIndex3 += run.bindposeStart;
                }
            }
        }
        // Done even for a mesh without bone weights, because the `bindposeStart` of later runs
        // already counts these.
        bindposes.insert(bindposes.end(), source.m_Bindposes.begin(), source.m_Bindposes.end());
    }

    // Blend shapes by name, in the order they are first met; a run without a shape adds
    // no offsets to it, and a run with fewer frames repeats its last.
    std::vector<BlendShape> shapes;
    for (const Run& run : runs) {
        for (const BlendShape& shape : run.mesh->m_BlendShapes) {
            auto known = std::find_if(shapes.begin(), shapes.end(),
                                      [&](const BlendShape& s) { return s.name == shape.name; });
            if (known == shapes.end()) {
                BlendShape added;
                added.name = shape.name;
                // The first run that has the shape sets the number of frames and their weights.
                // The offsets stay empty here and are filled below, where all runs are walked in
                // vertex order.
                for (const BlendShapeFrame& frame : shape.frames) {
                    BlendShapeFrame empty;
                    empty.weight = frame.weight;
                    added.frames.push_back(std::move(empty));
                }
                shapes.push_back(std::move(added));
            }
        }
    }
    for (BlendShape& shape : shapes) {
        // Normal and tangent offsets are kept if a single frame of any run has them; frames
        // lacking them then get zeros, so each kept array has one entry per combined vertex.
        bool withNormals = false;
        bool withTangents = false;
        for (const Run& run : runs) {
            for (const BlendShape& own : run.mesh->m_BlendShapes) {
                if (own.name == shape.name) {
                    for (const BlendShapeFrame& frame : own.frames) {
                        withNormals = withNormals || !frame.normals.empty();
                        withTangents = withTangents || !frame.tangents.empty();
                    }
                }
            }
        }
        for (size_t f = 0; f < shape.frames.size(); ++f) {
            BlendShapeFrame& frame = shape.frames[f];
            frame.vertices.reserve(vertexTotal);
            for (const Run& run : runs) {
                size_t count = run.mesh->m_Vertices.size();
                const BlendShapeFrame* own = nullptr;
                for (const BlendShape& candidate : run.mesh->m_BlendShapes) {
                    if (candidate.name == shape.name && !candidate.frames.empty()) {
                        // For a run with 2 frames in a shape of 3, `f` = 2 picks min(2, 1) = 1,
                        // its last frame.
                        own = &candidate.frames[std::min(f, candidate.frames.size() - 1)];
                        break;
                    }
                }
                const std::vector<Vector3> none;
                auto append = [&](std::vector<Vector3>& to, const std::vector<Vector3>& from) {
                    size_t first = to.size();
                    AppendChannel(to, from, count, Vector3::zero);
                    if (useMatrices) {
                        for (size_t v = first; v < to.size(); ++v) {
                            // Offsets are differences between points, so the matrix's translation
                            // must not be added, and their length matters, so they are not
                            // normalized.
                            to[v] = run.transform.MultiplyVector(to[v]);
                        }
                    }
                };
                append(frame.vertices, own ? own->vertices : none);
                if (withNormals) {
                    append(frame.normals, own ? own->normals : none);
                }
                if (withTangents) {
                    append(frame.tangents, own ? own->tangents : none);
                }
            }
        }
    }

    // The indices, moved to their run's vertices.
    std::vector<int> indices;
    std::vector<SubMeshDescriptor> subMeshes;
    if (mergeSubMeshes && !combine.empty()) {
        subMeshes.emplace_back();
    }
    for (size_t i = 0; i < combine.size(); ++i) {
        const Mesh& source = *combine[i].mesh;
        const SubMeshDescriptor& from =
            source.m_SubMeshes[static_cast<size_t>(combine[i].subMeshIndex)];
        // The base vertex is folded into the indices, which is why the new descriptors keep
        // `baseVertex` at 0. With a run starting at 24 and a base vertex of 4, index 2 becomes 30.
        int offset = static_cast<int>(runs[runOf[i]].vertexStart) + from.baseVertex;
        if (!mergeSubMeshes) {
            SubMeshDescriptor descriptor;
            descriptor.indexStart = static_cast<int>(indices.size());
            descriptor.topology = from.topology;
            subMeshes.push_back(descriptor);
        }
        for (int k = 0; k < from.indexCount; ++k) {
            indices.push_back(source.m_Indices[static_cast<size_t>(from.indexStart + k)] + offset);
        }
        // Counted from the descriptor's start, so it works for both modes: merging pieces of 36
        // and 6 indices gives 36, then 42, while separate submeshes get 36 and 6.
        subMeshes.back().indexCount =
            static_cast<int>(indices.size()) - subMeshes.back().indexStart;
    }
    for (SubMeshDescriptor& descriptor : subMeshes) {
        for (int k = 0; k < descriptor.indexCount; ++k) {
            const Vector3& p = vertices[static_cast<size_t>(
                indices[static_cast<size_t>(descriptor.indexStart + k)])];
            // The first vertex seeds the box, so that the origin is not drawn into it. A submesh
            // without indices keeps its default bounds.
            if (k == 0) {
                descriptor.bounds = Bounds(p, Vector3::zero);
            } else {
                descriptor.bounds.Encapsulate(p);
            }
        }
    }

    // From here the members are overwritten. The runs may point at this very mesh, so nothing
    // below may read a source again.
    m_Vertices = std::move(vertices);
    m_Normals = std::move(normals);
    m_Tangents = std::move(tangents);
    m_Colors = std::move(colors);
    for (int c = 0; c < 4; ++c) {
        m_UVs[c] = std::move(uvs[c]);
        m_UVDimension[c] = uvDimension[c];
    }
    m_BoneWeights = std::move(weights);
    m_Bindposes = std::move(bindposes);
    m_Indices = std::move(indices);
    m_SubMeshes = std::move(subMeshes);
    m_BlendShapes = std::move(shapes);
    // 65536 vertices still fit 16 bits, as the highest index is 65535. The format is only ever
    // widened here; a mesh already set to 32 bits stays so.
    m_IndexFormat = m_Vertices.size() > 65536 ? IndexFormat::UInt32 : m_IndexFormat;
    // Has to follow the moves, because the bounds must come from the new vertices.
    RecalculateBounds();
    Changed(true);
}

} // namespace Vantor
