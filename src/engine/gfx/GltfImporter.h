#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

#include "engine/reflect/Object.h"

namespace Vantor {

class GameObject;

/// One keyed value of a glTF animation, already in this space: the object by its slash path of
/// names below the model's root, the class that has the value and the value, as animation clips
/// name them ("Transform", "localRotation.w"; "SkinnedMeshRenderer", "blendShape.smile").
struct ImportedCurve {
    std::string path;
    std::string component;
    std::string property;
    std::vector<Keyframe> keys;
};

/// One glTF animation: its name and its curves.
struct ImportedAnimation {
    std::string name;
    std::vector<ImportedCurve> curves;
};

/// Reads glTF 2.0 models, JSON (.gltf with its buffers and pictures) or binary (.glb), into a
/// hierarchy of scene objects: meshes with their submeshes, four texture coordinate sets,
/// colours, tangents, bone weights and blend shapes; lit materials; skins as skinned mesh
/// renderers. glTF's right-handed space is mirrored into this left-handed one.
///
/// Files beside a model are read only from its own folder: a reference that leaves it (an
/// absolute path, "..", a scheme other than data:) is refused.
class GltfImporter {
public:
    /// The model's root object, in the active scene, or detached (a template) when asked.
    /// `FormatError` for a file that is not a glTF model or is damaged.
    static Ref<GameObject> LoadFile(const std::string& path, bool detached = false);
    /// The same from bytes; external files are read from `folder` (none when empty).
    static Ref<GameObject> LoadMemory(std::span<const uint8_t> bytes, const std::string& name,
                                      const std::string& folder = "", bool detached = false);

    /// The model's animations, in its order. Linear keys give straight segments (rotations are
    /// blended by their components), step keys hold, cubic-spline keys keep their tangents.
    /// `FormatError` as for the model.
    static std::vector<ImportedAnimation> LoadAnimationsFile(const std::string& path);
    static std::vector<ImportedAnimation> LoadAnimations(std::span<const uint8_t> bytes,
                                                         const std::string& name,
                                                         const std::string& folder = "");
};

} // namespace Vantor
