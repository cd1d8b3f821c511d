#include "shell/helpers/MeshExtension.h"

#include <unordered_map>

#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

namespace {

template <class V>
std::optional<std::vector<V>> Present(std::vector<V> list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return list;
}

template <class V>
void Append(std::optional<std::vector<V>>& to, const std::optional<std::vector<V>>& from,
            int index) {
    if (!from || index >= static_cast<int>(from->size())) {
        return;
    }
    if (!to) {
        to.emplace();
    }
    to->push_back((*from)[index]);
}

} // namespace

void MeshExtension::Describe(TypeBuilder<MeshExtension>& type) {
    type.Method("GetSubmesh", &MeshExtension::GetSubmesh, Script);
}

MeshExtension::Vertices MeshExtension::Vertices::Of(const Mesh& mesh) {
    Vertices all;
    all.verts = Present(mesh.vertices());
    all.uv1 = Present(mesh.GetUV(0));
    all.uv2 = Present(mesh.GetUV(1));
    all.uv3 = Present(mesh.GetUV(2));
    all.uv4 = Present(mesh.GetUV(3));
    all.normals = Present(mesh.normals());
    all.tangents = Present(mesh.tangents());
    all.colors = Present(mesh.colors32());
    all.boneWeights = Present(mesh.boneWeights());
    return all;
}

void MeshExtension::Vertices::Add(const Vertices& source, int index) {
    Append(verts, source.verts, index);
    Append(uv1, source.uv1, index);
    Append(uv2, source.uv2, index);
    Append(uv3, source.uv3, index);
    Append(uv4, source.uv4, index);
    Append(normals, source.normals, index);
    Append(tangents, source.tangents, index);
    Append(colors, source.colors, index);
    Append(boneWeights, source.boneWeights, index);
}

void MeshExtension::Vertices::WriteTo(Mesh& mesh) const {
    if (Count() > 65535) {
        mesh.SetIndexFormat(IndexFormat::UInt32);
    }
    mesh.SetVertices(verts ? *verts : std::vector<Vector3>{});
    const std::optional<std::vector<Vector2>>* uvs[] = {&uv1, &uv2, &uv3, &uv4};
    for (int channel = 0; channel < 4; ++channel) {
        if (*uvs[channel]) {
            mesh.SetUV(channel, **uvs[channel]);
        }
    }
    if (normals) {
        mesh.SetNormals(*normals);
    }
    if (tangents) {
        mesh.SetTangents(*tangents);
    }
    if (colors) {
        mesh.SetColors32(*colors);
    }
    if (boneWeights) {
        mesh.SetBoneWeights(*boneWeights);
    }
}

Ref<Mesh> MeshExtension::GetSubmesh(Mesh* source, int subMeshIndex) {
    if (source == nullptr || subMeshIndex < 0 || subMeshIndex >= source->subMeshCount()) {
        return nullptr;
    }
    const Mesh& mesh = *source;
    const std::vector<int> triangles = mesh.GetTriangles(subMeshIndex);
    const Vertices all = Vertices::Of(mesh);
    Vertices picked;
    std::unordered_map<int, int> renumbered;
    std::vector<int> indices;
    indices.reserve(triangles.size());
    for (int index : triangles) {
        auto [slot, added] = renumbered.try_emplace(index, picked.Count());
        if (added) {
            picked.Add(all, index);
        }
        indices.push_back(slot->second);
    }
    Ref<Mesh> made = MakeRef<Mesh>();
    picked.WriteTo(*made);
    made->SetTriangles(indices);
    made->SetBindposes(mesh.bindposes());
    return made;
}

} // namespace Vantor
