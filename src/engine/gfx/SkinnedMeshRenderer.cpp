/*
 * Bends a mesh on the CPU by running copies of its vertices through blend shapes and then bones,
 * and writes the result into a second mesh. Drawing aims this at a private cached mesh, refreshed
 * at most once per frame number unless the cache is reset, while baking aims it at the caller's
 * mesh and leaves the cache alone. Changing the mesh or a weight sets the remembered frame to -1,
 * which makes the next draw skin again; a bone that moves after the frame's first draw shows in
 * the next frame.
 */
#include "engine/gfx/SkinnedMeshRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

Mesh* SkinnedMeshRenderer::sharedMesh() const {
    Mesh* mesh = m_Mesh.Get();
    return mesh && !mesh->IsDestroyed() ? mesh : nullptr;
}

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
    m_Mesh = mesh;
    m_SkinnedFrame = -1;
    // Weights carry over to the new mesh by index. Extra shapes start at 0, and a null mesh drops
    // all weights.
    m_Weights.resize(mesh ? static_cast<size_t>(mesh->blendShapeCount()) : 0, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    Mesh* mesh = sharedMesh();
    int count = mesh ? mesh->blendShapeCount() : 0;
    // Without a live mesh the count is 0, so every index throws.
    if (index < 0 || index >= count) {
        throw IndexError(Format("blend shape {} is out of range (the mesh has {})", index, count));
    }
    return static_cast<size_t>(index) < m_Weights.size() ? m_Weights[static_cast<size_t>(index)]
                                                         : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Called only for its range check, which throws before the list can grow.
    GetBlendShapeWeight(index);
    if (m_Weights.size() <= static_cast<size_t>(index)) {
        m_Weights.resize(static_cast<size_t>(index) + 1, 0.0f);
    }
    // NaN and infinity become 0, as either would spread into the vertices the shape touches.
    m_Weights[static_cast<size_t>(index)] = Mathf::IsFinite(weight) ? weight : 0.0f;
    m_SkinnedFrame = -1;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    // Fixed bounds win, then those of the last skinned result, and until something has been
    // skinned, those of the unbent mesh.
    if (m_LocalBounds) {
        return *m_LocalBounds;
    }
    if (m_Skinned && m_Skinned->vertexCount() > 0) {
        return m_Skinned->bounds();
    }
    Mesh* mesh = sharedMesh();
    return mesh ? mesh->bounds() : Bounds();
}

// Needs a live shared mesh, since it is dereferenced at once; both callers test for one first.
void SkinnedMeshRenderer::Skin(Mesh& out) {
    Mesh& mesh = *sharedMesh();
    std::vector<Vector3> positions = mesh.vertices();
    std::vector<Vector3> normals = mesh.normals();
    std::vector<Vector4> tangents = mesh.tangents();
    if (mesh.blendShapeCount() > 0) {
        mesh.ApplyBlendShapes(m_Weights, positions, normals, tangents);
    }
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    const std::vector<Matrix4x4>& bindposes = mesh.bindposes();
    if (!weights.empty() && !bindposes.empty() && transform()) {
        // Each bone's matrix takes a vertex from the mesh's space, through the bone as it is
        // now, into this renderer's space.
        Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        std::vector<Matrix4x4> skin(bindposes.size());
        std::vector<bool> live(bindposes.size(), false);
        // Bind poses without a matching live bone keep `live` false, and the vertex loop passes
        // over their influences.
        for (size_t b = 0; b < bindposes.size() && b < bones.size(); ++b) {
            if (Transform* bone = bones[b].TryGet()) {
                skin[b] = toLocal * bone->localToWorldMatrix() * bindposes[b];
                live[b] = true;
            }
        }
        // The other enum values are themselves the number of influences to read, taken in stored
        // order without sorting by weight.
        int limit = quality == SkinQuality::Auto ? 4 : static_cast<int>(quality);
        for (size_t v = 0; v < positions.size() && v < weights.size(); ++v) {
            const BoneWeight& w = weights[v];
            const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
            const float amount[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
            Vector3 p;
            Vector3 n;
            Vector3 t;
            float total = 0.0f;
            for (int k = 0; k < limit; ++k) {
                int bone = index[k];
                if (amount[k] <= 0.0f || bone < 0 || static_cast<size_t>(bone) >= skin.size() ||
                    !live[static_cast<size_t>(bone)]) {
                    continue;
                }
                const Matrix4x4& m = skin[static_cast<size_t>(bone)];
                p += m.MultiplyPoint3x4(positions[v]) * amount[k];
                if (v < normals.size()) {
                    n += m.MultiplyVector(normals[v]) * amount[k];
                }
                if (v < tangents.size()) {
                    t += m.MultiplyVector(Vector3(tangents[v])) * amount[k];
                }
                total += amount[k];
            }
            // Dividing by the weight actually used makes up for skipped influences. With weights
            // 0.5, 0.3 and 0.2 under Bone2, the total is 0.8 and the position is divided by it;
            // undivided, the vertex would be drawn towards the origin. A vertex with no usable
            // influence keeps its blend-shaped position.
            if (total > 1e-6f) {
                positions[v] = p / total;
                if (v < normals.size()) {
                    normals[v] = n.normalized();
                }
                if (v < tangents.size()) {
                    // Only the direction is bent; w is carried over from the source tangent.
                    tangents[v] = Vector4(t.normalized(), tangents[v].w);
                }
            }
        }
    }
    out.Clear();
    out.SetIndexFormat(mesh.indexFormat());
    out.SetVertices(positions);
    out.SetNormals(normals);
    out.SetTangents(tangents);
    out.SetColors(mesh.colors());
    for (int c = 0; c < 4; ++c) {
        out.SetUVs(c, mesh.GetUVs(c));
    }
    out.SetSubMeshCount(mesh.subMeshCount());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const SubMeshDescriptor& descriptor = mesh.GetSubMesh(s);
        out.SetIndices(mesh.GetIndices(s), descriptor.topology, s, false, descriptor.baseVertex);
    }
    // `localBounds` returns these for the cached mesh, so they have to follow the bent vertices.
    out.RecalculateBounds();
}

Mesh* SkinnedMeshRenderer::MeshForDraw(const Camera*) {
    // An unreadable mesh is drawn unbent, as it is; with no mesh the result is null.
    if (!sharedMesh() || !sharedMesh()->isReadable()) {
        return sharedMesh();
    }
    if (!m_Skinned) {
        m_Skinned = MakeRef<Mesh>();
        m_Skinned->name = sharedMesh()->name + " (Skinned)";
        m_Skinned->MarkDynamic();
    }
    // Once a frame, however many cameras draw it.
    if (m_SkinnedFrame != Time::frameCount()) {
        Skin(*m_Skinned);
        m_SkinnedFrame = Time::frameCount();
    }
    return m_Skinned.Get();
}

void SkinnedMeshRenderer::BakeMesh(Mesh* mesh) {
    if (!mesh) {
        throw ArgumentNullError("BakeMesh needs a mesh to write into");
    }
    if (!sharedMesh()) {
        // With nothing to bake, the target is emptied so it does not keep an earlier pose.
        mesh->Clear();
        return;
    }
    Skin(*mesh);
}

} // namespace Vantor
