/*
 * Gives a collider its shape from a triangle mesh, supplied either as plain triangles or as a mesh
 * object. A mesh object is first turned into triangles by the installed reader, so both routes
 * meet in SetMesh, which validates, stores and reports the change. The stored mesh is immutable
 * and shared: a new mesh replaces the pointer and never edits the old data.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/ServiceSlot.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// Filled by the mesh layer, above this one, at the application's start-up.
ServiceSlot<MeshCollider::MeshReader> meshReader("MeshCollider.meshReader");

// mesh() returns a reference, so it needs an object that outlives the call even when no mesh is
// set.
const PhysicsMesh& EmptyMesh() {
    static const PhysicsMesh empty;
    return empty;
}

} // namespace

void PhysicsMesh::Describe(TypeBuilder<PhysicsMesh>& type) {
    type.Field("vertices", &PhysicsMesh::vertices, Stored | Script)
        .Field("triangles", &PhysicsMesh::triangles, Stored | Script)
        .Field("uv", &PhysicsMesh::uv, Stored | Script)
        .Constructor<>();
}

void PhysicsMesh::Validate() const {
    // Seven indices, for example, leave a remainder of 1 and are refused. An empty list passes.
    if (triangles.size() % 3 != 0) {
        throw ArgumentError(
            Format("a mesh's triangle list holds three indices per triangle, not {} in all",
                   triangles.size()));
    }
    for (size_t i = 0; i < triangles.size(); ++i) {
        // The sign is tested before the cast, which would turn a negative index into a huge one.
        // With 4 vertices, the valid indices are 0 to 3.
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
            throw ArgumentError(Format("triangle index {} at {} is out of range (the mesh has {} "
                                       "vertices)",
                                       triangles[i], i, vertices.size()));
        }
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        throw ArgumentError(Format("a mesh has {} texture coordinates for {} vertices", uv.size(),
                                   vertices.size()));
    }
    for (const Vector3& vertex : vertices) {
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z)) {
            throw ArgumentError("a mesh's vertices must be finite");
        }
    }
}

// SetMesh is overloaded, so the casts choose which version serves the property and which the
// script method. Defaults lets scripts leave out uv.
void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>()
        .Property("mesh", &MeshCollider::mesh,
                  static_cast<void (MeshCollider::*)(PhysicsMesh)>(&MeshCollider::SetMesh),
                  Stored | Script)
        .Property("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::SetSharedMesh,
                  Stored | Script)
        .Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex, Stored | Script)
        .Method("SetMesh",
                static_cast<void (MeshCollider::*)(std::vector<Vector3>, std::vector<int>,
                                                   std::vector<Vector2>)>(&MeshCollider::SetMesh),
                Script)
        .Defaults(std::vector<Vector2>());
}

void MeshCollider::SetMeshReader(MeshReader reader) {
    meshReader.Install(std::move(reader));
}

const PhysicsMesh& MeshCollider::mesh() const noexcept {
    // The reference stays valid only until the mesh is replaced or cleared; copy it to keep it
    // longer.
    return m_Mesh ? *m_Mesh : EmptyMesh();
}

void MeshCollider::SetMesh(PhysicsMesh mesh) {
    // Validation comes before the assignment, so a mesh that throws leaves the current one in use.
    mesh.Validate();
    m_Mesh = std::make_shared<const PhysicsMesh>(std::move(mesh));
    ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles,
                           std::vector<Vector2> uv) {
    PhysicsMesh mesh;
    mesh.vertices = std::move(vertices);
    mesh.triangles = std::move(triangles);
    mesh.uv = std::move(uv);
    // Handing the lists to the other overload gives them the same checks as a ready-made mesh.
    SetMesh(std::move(mesh));
}

void MeshCollider::SetSharedMesh(Object* mesh) {
    // Clearing drops the triangles together with the object and needs no reader.
    if (mesh == nullptr) {
        m_SharedMesh = nullptr;
        m_Mesh.reset();
        ShapeChanged();
        return;
    }
    if (!meshReader.filled()) {
        throw InvalidOperationError(
            "a mesh collider cannot read mesh objects: no mesh reader is installed");
    }
    // The reader and SetMesh can both throw. The object is remembered only after both succeed, so
    // m_SharedMesh never names a mesh whose triangles were refused.
    PhysicsMesh triangles = meshReader.get()(*mesh);
    SetMesh(std::move(triangles));
    m_SharedMesh = mesh;
}

void MeshCollider::SetConvex(bool convex) {
    m_Convex = convex;
    ShapeChanged();
}

ShapeDesc MeshCollider::Shape() const {
    ShapeDesc shape;
    shape.kind = ShapeKind::Mesh;
    // Copying the shared pointer keeps this mesh alive for whoever holds the description, even if
    // SetMesh replaces it meanwhile.
    shape.mesh = m_Mesh;
    shape.convex = m_Convex;
    return shape;
}

} // namespace Vantor
