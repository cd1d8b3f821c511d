#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Vantor {

class AnimationClip;
class AnimatorController;

/// How a layer of an animator lies over the ones below it. The values are those of stored
/// content.
enum class AnimatorLayerBlendingMode : int32_t { Override = 0, Additive = 1 };
void Describe(TypeBuilder<AnimatorLayerBlendingMode>& type);

/// A named state of a layer: the clip that it plays and how fast.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> motion;
    float speed = 1.0f;
    std::string tag;

    bool operator==(const AnimatorState&) const = default;
};

/// One layer of a controller: its states, the one it starts in, and how it blends.
struct AnimatorControllerLayer {
    static void Describe(TypeBuilder<AnimatorControllerLayer>& type);

    std::string name;
    std::vector<AnimatorState> states;
    /// The state that the layer starts in; empty for its first.
    std::string defaultState;
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    /// The weight that the layer starts with; the bottom layer always weighs 1.
    float defaultWeight = 1.0f;

    bool operator==(const AnimatorControllerLayer&) const = default;
};

/// What an animator plays: a controller with its states, or an override of one that swaps its
/// clips.
class RuntimeAnimatorController : public DataAsset {
public:
    static void Describe(TypeBuilder<RuntimeAnimatorController>& type);

    /// The controller whose layers and states are played; null when there is none.
    virtual const AnimatorController* layout() const = 0;
    /// The clip played in place of `original`.
    virtual AnimationClip* Resolve(AnimationClip* original) const;
    /// The clips that the states play, as played, each once, in layer and state order.
    std::vector<Ref<AnimationClip>> animationClips() const;
};

/// Layers of named states, as designers set them.
class AnimatorController final : public RuntimeAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::vector<AnimatorControllerLayer> layers;

    const AnimatorController* layout() const override { return this; }
    /// The index of the state whose name hash is `hash` in a layer, or -1.
    int FindState(int layer, int hash) const;
    /// The state's name as a hash, as `Animator.StringToHash` makes it.
    static int StringToHash(std::string_view name);
};

/// One clip of an override controller: the name of the clip that it replaces, and its own.
struct AnimationClipOverride {
    static void Describe(TypeBuilder<AnimationClipOverride>& type);

    std::string originalClip;
    Ref<AnimationClip> overrideClip;

    bool operator==(const AnimationClipOverride&) const = default;
};

/// Plays another controller's states with some of its clips replaced, by the replaced clip's
/// name. An override without a clip plays the original.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorOverrideController>& type);

    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    std::vector<AnimationClipOverride> overrides;

    const AnimatorController* layout() const override;
    AnimationClip* Resolve(AnimationClip* original) const override;

    /// The clip that replaces the clip named `originalClip`, or null.
    AnimationClip* GetOverride(const std::string& originalClip) const;
    /// Replaces the clip named `originalClip` from now on; null plays the original again.
    void SetOverride(const std::string& originalClip, AnimationClip* clip);
    int overridesCount() const { return static_cast<int>(overrides.size()); }
};

/// The skeleton description that an animator is made for. Poses are played by the names of
/// objects, so an avatar only travels with the animator for those who ask for it.
class Avatar final : public DataAsset {
public:
    static void Describe(TypeBuilder<Avatar>& type);

    bool isHuman = false;
    bool isValid() const noexcept { return true; }
};

} // namespace Vantor
