/*
 * Builds the built-in shapes and hands out one shared copy of each, along with a shared default
 * material and ready-made objects that use them. Each shape function feeds corners and triangles
 * to a `Builder`, which corrects the winding and turns its arrays into a mesh. The public getters
 * run that work on their first call and keep the pointer in a static, so a change made to a
 * returned mesh or material shows in everything that uses it.
 */
#include "engine/gfx/Primitives.h"

#include <cmath>

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

/// Accumulates a shape whose triangles are wound clockwise seen from outside.
struct Builder {
    // The first three arrays grow together in `Add`, so one index addresses a vertex in all of
    // them.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    int Add(Vector3 p, Vector3 n, Vector2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int>(positions.size()) - 1;
    }
    /// A triangle facing along `outward`: flipped if its winding says otherwise.
    void Triangle(int a, int b, int c, Vector3 outward) {
        Vector3 face =
            Vector3::Cross(positions[static_cast<size_t>(b)] - positions[static_cast<size_t>(a)],
                           positions[static_cast<size_t>(c)] - positions[static_cast<size_t>(a)]);
        // Lets the shapes list corners in either order. Corners (-0.5, -0.5, 0), (-0.5, 0.5, 0),
        // (0.5, 0.5, 0) give edges (0, 1, 0) and (1, 1, 0), whose cross product is (0, 0, -1):
        // kept for an `outward` of -z, swapped for +z. A product of 0 leaves the order alone.
        if (Vector3::Dot(face, outward) < 0.0f) {
            std::swap(b, c);
        }
        triangles.insert(triangles.end(), {a, b, c});
    }
    Ref<Mesh> Make(const char* name) {
        auto mesh = MakeRef<Mesh>();
        mesh->name = name;
        if (positions.size() > 65535) {
            mesh->SetIndexFormat(IndexFormat::UInt32);
        }
        // Vertices go first, because the other channels follow their count and triangle indices
        // are checked against them. Tangents come last, as they are worked out from the normals
        // and texture coordinates.
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetUV(0, uvs);
        mesh->SetTriangles(triangles);
        mesh->RecalculateTangents();
        mesh->hideFlags = HideFlags::HideAndDontSave;
        return mesh;
    }
};

// Each face has four corners of its own, 24 in all, so that normals stay flat and every face spans
// the full 0 .. 1 texture range.
Ref<Mesh> MakeCube() {
    Builder b;
    const Vector3 faces[6] = {Vector3::right, Vector3::left,    Vector3::up,
                              Vector3::down,  Vector3::forward, Vector3::back};
    for (Vector3 n : faces) {
        // `v` must not be parallel to `n`, or the cross product below would be zero and the face
        // would collapse; the top and bottom faces therefore use forward in place of up.
        Vector3 v = Mathf::Abs(n.y) > 0.5f ? Vector3::forward : Vector3::up;
        Vector3 u = Vector3::Cross(n, v);
        Vector3 c = n * 0.5f;
        int i0 = b.Add(c - u * 0.5f - v * 0.5f, n, {0.0f, 0.0f});
        int i1 = b.Add(c - u * 0.5f + v * 0.5f, n, {0.0f, 1.0f});
        int i2 = b.Add(c + u * 0.5f + v * 0.5f, n, {1.0f, 1.0f});
        int i3 = b.Add(c + u * 0.5f - v * 0.5f, n, {1.0f, 0.0f});
        b.Triangle(i0, i1, i2, n);
        b.Triangle(i0, i2, i3, n);
    }
    return b.Make("Cube");
}

Ref<Mesh> MakeSphere() {
    Builder b;
    const int rings = 24;
    const int segments = 32;
    // Both loops include their end, giving 25 * 33 = 825 vertices. The last column repeats the
    // positions of the first with u = 1 instead of 0, so the texture does not run backwards across
    // the seam.
    for (int r = 0; r <= rings; ++r) {
        float theta = Mathf::PI * static_cast<float>(r) / rings;
        for (int s = 0; s <= segments; ++s) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(s) / segments;
            Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                      std::sin(theta) * std::sin(phi));
            b.Add(n * 0.5f, n,
                  {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            int a = r * (segments + 1) + s;
            // The vertex one ring below `a`: for r = 1 and s = 2, `a` is 35 and `c` is 68.
            int c = a + segments + 1;
            // The normals of two opposite corners add up to a direction out through the middle of
            // the cell.
            Vector3 outward =
                b.normals[static_cast<size_t>(a)] + b.normals[static_cast<size_t>(c + 1)];
            // At the top pole `a` and `a + 1` are the same point, and in the last ring `c` and `c
            // + 1` practically are, so the triangle using both would have no area.
            if (r != 0) {
                b.Triangle(a, c, a + 1, outward);
            }
            if (r != rings - 1) {
                b.Triangle(a + 1, c, c + 1, outward);
            }
        }
    }
    return b.Make("Sphere");
}

Ref<Mesh> MakePlane() {
    Builder b;
    const int cells = 10;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            float fx = static_cast<float>(x) / cells;
            float fz = static_cast<float>(z) / cells;
            // Spreads 11 by 11 vertices over a 10 by 10 square centred on the origin, so each cell
            // is 1 unit wide.
            b.Add({(fx - 0.5f) * 10.0f, 0.0f, (fz - 0.5f) * 10.0f}, Vector3::up, {fx, fz});
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            int a = z * (cells + 1) + x;
            int c = a + cells + 1;
            b.Triangle(a, c, c + 1, Vector3::up);
            b.Triangle(a, c + 1, a + 1, Vector3::up);
        }
    }
    return b.Make("Plane");
}

Ref<Mesh> MakeQuad() {
    Builder b;
    Vector3 n = Vector3::back;
    int i0 = b.Add({-0.5f, -0.5f, 0.0f}, n, {0.0f, 0.0f});
    int i1 = b.Add({-0.5f, 0.5f, 0.0f}, n, {0.0f, 1.0f});
    int i2 = b.Add({0.5f, 0.5f, 0.0f}, n, {1.0f, 1.0f});
    int i3 = b.Add({0.5f, -0.5f, 0.0f}, n, {1.0f, 0.0f});
    b.Triangle(i0, i1, i2, n);
    b.Triangle(i0, i2, i3, n);
    return b.Make("Quad");
}

Ref<Mesh> MakeCylinder() {
    Builder b;
    const int segments = 32;
    for (int s = 0; s <= segments; ++s) {
        float phi = 2.0f * Mathf::PI * static_cast<float>(s) / segments;
        Vector3 n(std::cos(phi), 0.0f, std::sin(phi));
        float u = static_cast<float>(s) / segments;
        // Bottom and top alternate, so column `s` owns vertices 2s and 2s + 1; the side triangles
        // below count on this.
        b.Add(n * 0.5f + Vector3(0.0f, -1.0f, 0.0f), n, {u, 0.0f});
        b.Add(n * 0.5f + Vector3(0.0f, 1.0f, 0.0f), n, {u, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        int a = s * 2;
        // The normal at the cell's left edge is close enough to choose the winding, since a cell
        // turns by only 360 / 32 = 11.25 degrees.
        Vector3 outward = b.normals[static_cast<size_t>(a)];
        b.Triangle(a, a + 1, a + 3, outward);
        b.Triangle(a, a + 3, a + 2, outward);
    }
    // The caps get their own vertices, as their normals point along y while the side's point
    // outwards.
    for (float side : {1.0f, -1.0f}) {
        Vector3 n(0.0f, side, 0.0f);
        // `n` serves as the position too: the cap centres lie at y = 1 and y = -1.
        int center = b.Add(n, n, {0.5f, 0.5f});
        int first = static_cast<int>(b.positions.size());
        for (int s = 0; s <= segments; ++s) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(s) / segments;
            Vector3 rim(std::cos(phi) * 0.5f, side, std::sin(phi) * 0.5f);
            b.Add(rim, n, {rim.x + 0.5f, rim.z + 0.5f});
        }
        for (int s = 0; s < segments; ++s) {
            // The rim's repeated last vertex lets the fan close without wrapping the index. Both
            // caps list the corners alike, and `Triangle` flips the top one.
            b.Triangle(center, first + s, first + s + 1, n);
        }
    }
    return b.Make("Cylinder");
}

} // namespace

Mesh* Primitives::Cube() {
    // The static is a raw pointer, so nothing is destroyed when the program's statics are torn
    // down.
    static Mesh* mesh = MakeCube().Detach();
    return mesh;
}

Mesh* Primitives::Sphere() {
    static Mesh* mesh = MakeSphere().Detach();
    return mesh;
}

Mesh* Primitives::Plane() {
    static Mesh* mesh = MakePlane().Detach();
    return mesh;
}

Mesh* Primitives::Quad() {
    static Mesh* mesh = MakeQuad().Detach();
    return mesh;
}

Mesh* Primitives::Cylinder() {
    static Mesh* mesh = MakeCylinder().Detach();
    return mesh;
}

Mesh* Primitives::Get(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
    // A capsule shares the sphere's mesh.
    case PrimitiveType::Capsule:
        return Sphere();
    case PrimitiveType::Cylinder:
        return Cylinder();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return Quad();
    // Takes the cube and also any value without a case.
    default:
        return Cube();
    }
}

Material* Primitives::DefaultMaterial() {
    // The lambda is called on the spot, so the shader lookup and the setup run once, with the
    // static's initialization.
    static Material* material = [] {
        Ref<Material> made = MakeRef<Material>(Shader::Find("Vantor/Lit"));
        made->name = "Default-Material";
        made->hideFlags = HideFlags::HideAndDontSave;
        return made.Detach();
    }();
    return material;
}

Ref<GameObject> Primitives::CreatePrimitive(PrimitiveType type) {
    static const char* const names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    int index = static_cast<int>(type);
    // The enum's number picks the name, so the table must keep the enum's order and the 6 must
    // match its length. Numbers outside it fall back to "Cube", as `Get` does for the mesh.
    Ref<GameObject> object = GameObject::Create(index >= 0 && index < 6 ? names[index] : "Cube");
    object->AddComponent<MeshFilter>()->SetSharedMesh(Get(type));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return object;
}

} // namespace Vantor
