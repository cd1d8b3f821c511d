#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// A triangle mesh as a collider needs it: positions, three indices per triangle (clockwise seen
/// from the front), and optionally one texture coordinate per position.
struct PhysicsMesh {
    static void Describe(TypeBuilder<PhysicsMesh>& type);

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;

    /// `ArgumentError` for a triangle list whose length is not a multiple of three, an index out
    /// of range, a texture coordinate list that is neither empty nor one per vertex, or a
    /// position that is not finite.
    void Validate() const;
    bool operator==(const PhysicsMesh&) const = default;
};

/// A collider shaped by a triangle mesh. Rays hit its triangles' front faces and report the
/// triangle and texture coordinate; with `convex` it is the mesh's convex hull instead, which is
/// also what two meshes need to touch each other.
///
/// The mesh comes either as triangles (`mesh`, `SetMesh`) or as a mesh object (`sharedMesh`)
/// that the mesh layer turns into triangles through the reader it installs.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// Turns a mesh object into triangles; raises for an object that is not a mesh.
    using MeshReader = std::function<PhysicsMesh(const Object& mesh)>;
    static void SetMeshReader(MeshReader reader);

    const PhysicsMesh& mesh() const noexcept;
    /// Copies and checks the mesh; the collider's shape follows at once.
    void SetMesh(PhysicsMesh mesh);
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles,
                 std::vector<Vector2> uv = {});

    Object* sharedMesh() const noexcept { return m_SharedMesh.Get(); }
    /// Reads the object's triangles through the installed reader; null clears the mesh.
    void SetSharedMesh(Object* mesh);

    bool convex() const noexcept { return m_Convex; }
    void SetConvex(bool convex);

    ShapeDesc Shape() const override;

private:
    std::shared_ptr<const PhysicsMesh> m_Mesh;
    Ref<Object> m_SharedMesh;
    bool m_Convex = false;
};

} // namespace Vantor
