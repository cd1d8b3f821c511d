#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Mesh.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// Builds meshes out of parts of other meshes.
class MeshExtension {
public:
    static void Describe(TypeBuilder<MeshExtension>& type);

    /// The vertex attributes of a mesh being built; a list is absent when the source has none.
    struct Vertices {
        std::optional<std::vector<Vector3>> verts;
        std::optional<std::vector<Vector2>> uv1, uv2, uv3, uv4;
        std::optional<std::vector<Vector3>> normals;
        std::optional<std::vector<Vector4>> tangents;
        std::optional<std::vector<Color32>> colors;
        std::optional<std::vector<BoneWeight>> boneWeights;

        static Vertices Of(const Mesh& mesh);
        int Count() const noexcept { return verts ? static_cast<int>(verts->size()) : 0; }
        /// Appends vertex `index` of `source`, every attribute that the source has.
        void Add(const Vertices& source, int index);
        void WriteTo(Mesh& mesh) const;
    };

    /// A new mesh of submesh `subMeshIndex` alone, with only the vertices that its triangles use,
    /// numbered in the order of first use; null for an index out of range or no mesh.
    static Ref<Mesh> GetSubmesh(Mesh* mesh, int subMeshIndex);
};

} // namespace Vantor
