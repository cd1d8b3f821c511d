#pragma once

#include "engine/reflect/Handle.h"

namespace Vantor {

class GameObject;

/// One persistent root scene object, made on first use, under which managers park their own scene
/// objects so that a scene change does not destroy them, and which the restart path destroys in
/// one stroke with everything parked under it.
class DontDestroyOnLoadRoot {
public:
    DontDestroyOnLoadRoot() = delete;

    /// The root, made when there is none (or it has been destroyed): an empty object named
    /// "DontDestroyOnLoadRoot", kept across scene loads. While the engine shuts down none is
    /// made, and the result is null.
    static GameObject* Root();
    /// Parents `go` under the root, keeping its world position, rotation and scale. A null or
    /// destroyed object is ignored.
    static void Add(GameObject* go);
    /// Destroys the root, with every object parented under it, at the end of the frame; the next
    /// `Root` or `Add` makes a fresh one. Without a live root it does nothing.
    static void Destroy();

private:
    static Handle<GameObject> root;
};

} // namespace Vantor
