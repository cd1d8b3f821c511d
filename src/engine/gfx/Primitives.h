#pragma once

#include <string>

#include "engine/reflect/Object.h"

namespace Vantor {

class GameObject;
class Material;
class Mesh;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

/// Built-in shapes: meshes shared by everyone who asks, and scene objects that draw them.
class Primitives {
public:
    /// A unit cube centred on the origin, with normals, tangents and one UV square per face.
    static Mesh* Cube();
    /// A sphere of diameter 1.
    static Mesh* Sphere();
    /// A 10 x 10 plane in XZ facing up, ten quads a side.
    static Mesh* Plane();
    /// A 1 x 1 quad in XY facing -Z (toward a default camera).
    static Mesh* Quad();
    /// A cylinder of height 2 and diameter 1 along Y.
    static Mesh* Cylinder();
    static Mesh* Get(PrimitiveType type);
    /// A lit white material shared by new primitives.
    static Material* DefaultMaterial();
    /// A scene object with a mesh filter and renderer for the shape.
    static Ref<GameObject> CreatePrimitive(PrimitiveType type);
};

} // namespace Vantor
