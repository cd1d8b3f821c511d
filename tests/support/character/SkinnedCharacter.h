#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// A small skinned character for tests that pose one: a square body three units tall, skinned
/// to a chain of joints "Hips" (at the root) and "Head" (two units up, its child), with a blend
/// shape "Smile" that pushes the top ring one unit along -X, and three one-second animations:
///
/// - "Nod": "Hips/Head" turns from no turn to -90 degrees about Z (the head leans to +X);
/// - "Smile": the body's "Smile" weight goes from 0 to 100;
/// - "Rise": "Hips" goes from the origin to (0, 1, 0).
///
/// The model is glTF made in memory, so importing it also exercises the importer.
struct SkinnedCharacter {
    /// Imports the character into the active scene, with an animator on its root.
    static SkinnedCharacter Create(const std::string& name = "Character");
    /// The model as glTF text.
    static std::string Gltf();

    Ref<GameObject> root;
    Animator* animator = nullptr;
    Transform* hips = nullptr;
    Transform* head = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    std::vector<Ref<AnimationClip>> clips;

    /// The clip of that name; null when there is none.
    AnimationClip* Clip(const std::string& clipName) const;
    /// Where the body's top ring's first vertex is now, in world space, with bones and blend
    /// shapes applied.
    Vector3 TopCorner() const;
};

} // namespace Vantor
