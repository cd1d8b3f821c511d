/*
 * Works out which states and clips an animator plays, and registers the controller types with
 * reflection. An override controller's layout() follows its chain of targets down to a plain
 * controller, which supplies the layers and states. Resolve() follows the same chain to pick the
 * clip for a state, and animationClips() combines the two. Nothing is cached, so a change to the
 * layers, the overrides or a chain's target shows on the next call.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/reflect/Registry.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Hash.h"

namespace Vantor {

void Describe(TypeBuilder<AnimatorLayerBlendingMode>& type) {
    type.Value("Override", AnimatorLayerBlendingMode::Override)
        .Value("Additive", AnimatorLayerBlendingMode::Additive);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Constructor<>()
        .Field("name", &AnimatorState::name, Stored | Script)
        .Field("motion", &AnimatorState::motion, Stored | Script)
        .Field("speed", &AnimatorState::speed, Stored | Script)
        .Field("tag", &AnimatorState::tag, Stored | Script);
}

void AnimatorControllerLayer::Describe(TypeBuilder<AnimatorControllerLayer>& type) {
    using L = AnimatorControllerLayer;
    type.Constructor<>()
        .Field("name", &L::name, Stored | Script)
        .Field("states", &L::states, Stored | Script)
        .Field("defaultState", &L::defaultState, Stored | Script)
        .Field("blendingMode", &L::blendingMode, Stored | Script)
        .Field("defaultWeight", &L::defaultWeight, Stored | Script);
}

void RuntimeAnimatorController::Describe(TypeBuilder<RuntimeAnimatorController>& type) {
    // There is no Constructor<>() because layout() is pure virtual. The clip list is computed on
    // each read, so it is a Script property and not Stored.
    type.Base<DataAsset>().Property("animationClips", &RuntimeAnimatorController::animationClips,
                                    Script);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Base<RuntimeAnimatorController>().Constructor<>().Field(
        "layers", &AnimatorController::layers, Stored | Script);
}

void AnimationClipOverride::Describe(TypeBuilder<AnimationClipOverride>& type) {
    type.Constructor<>()
        .Field("originalClip", &AnimationClipOverride::originalClip, Stored | Script)
        .Field("overrideClip", &AnimationClipOverride::overrideClip, Stored | Script);
}

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>& type) {
    using O = AnimatorOverrideController;
    // The count is derived from overrides, so only the list itself is stored.
    type.Base<RuntimeAnimatorController>()
        .Constructor<>()
        .Field("runtimeAnimatorController", &O::runtimeAnimatorController, Stored | Script)
        .Field("overrides", &O::overrides, Stored | Script)
        .Property("overridesCount", &O::overridesCount, Script)
        .Method("GetOverride", &O::GetOverride, Script)
        .Method("SetOverride", &O::SetOverride, Script);
}

void Avatar::Describe(TypeBuilder<Avatar>& type) {
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("isHuman", &Avatar::isHuman, Stored | Script)
        .Property("isValid", &Avatar::isValid, Script);
}

// The default for controllers that swap nothing: the state's own clip, null included.
AnimationClip* RuntimeAnimatorController::Resolve(AnimationClip* original) const {
    return original;
}

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<Ref<AnimationClip>> clips;
    const AnimatorController* controller = layout();
    if (controller == nullptr) {
        return clips;
    }
    for (const AnimatorControllerLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            // Resolve() is virtual and called on this object, not on the layout, so an override
            // controller lists its replacements. Duplicates are dropped after resolving: two
            // states whose different clips are replaced by the same one give one entry. States
            // without a clip add nothing.
            AnimationClip* clip = Resolve(state.motion.Get());
            if (clip != nullptr && std::find(clips.begin(), clips.end(), clip) == clips.end()) {
                clips.emplace_back(clip);
            }
        }
    }
    return clips;
}

int AnimatorController::StringToHash(std::string_view name) {
    // Keeps the low 32 bits of the 64-bit hash, so the result may be negative and two names can
    // share a value.
    return static_cast<int>(static_cast<uint32_t>(Hash64(name)));
}

int AnimatorController::FindState(int layer, int hash) const {
    // The negative test comes first because -1 cast to size_t would be a huge index.
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) {
        return -1;
    }
    const std::vector<AnimatorState>& states = layers[static_cast<size_t>(layer)].states;
    for (size_t s = 0; s < states.size(); ++s) {
        // Compares the state's bare name, without the layer's. If two names hash alike, the lower
        // index wins.
        if (StringToHash(states[s].name) == hash) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

const AnimatorController* AnimatorOverrideController::layout() const {
    // An override of an override of itself would never end.
    const RuntimeAnimatorController* at = runtimeAnimatorController.Get();
    // Sixteen looks allow up to 15 further overrides before the plain controller. With this -> B
    // -> controller, step 0 sees B and moves to its target, and step 1 returns the controller. A
    // cycle or a longer chain ends in null.
    for (int steps = 0; at != nullptr && steps < 16; ++steps) {
        if (auto* controller = dynamic_cast<const AnimatorController*>(at)) {
            return controller;
        }
        auto* next = dynamic_cast<const AnimatorOverrideController*>(at);
        at = next ? next->runtimeAnimatorController.Get() : nullptr;
    }
    return nullptr;
}

AnimationClip* AnimatorOverrideController::Resolve(AnimationClip* original) const {
    const AnimatorOverrideController* at = this;
    // The override nearest the caller wins. Each level is asked for the original clip's name, so a
    // replacement is not itself replaced: if the inner override maps Walk to Limp and this one
    // maps Limp to Hop, Walk plays Limp. The cast gives null at the plain controller, which ends
    // the walk with the original. The limit reaches the same depth as the one in layout(), so
    // change them together.
    for (int steps = 0; at != nullptr && original != nullptr && steps < 16; ++steps) {
        if (AnimationClip* clip = at->GetOverride(original->name)) {
            return clip;
        }
        at = dynamic_cast<const AnimatorOverrideController*>(at->runtimeAnimatorController.Get());
    }
    return original;
}

AnimationClip* AnimatorOverrideController::GetOverride(const std::string& originalClip) const {
    for (const AnimationClipOverride& entry : overrides) {
        // An entry without a clip is passed over, so a later entry of the same name can still
        // match, and otherwise Resolve() goes on to the next override in the chain.
        if (entry.originalClip == originalClip && entry.overrideClip) {
            return entry.overrideClip.Get();
        }
    }
    return nullptr;
}

void AnimatorOverrideController::SetOverride(const std::string& originalClip, AnimationClip* clip) {
    for (AnimationClipOverride& entry : overrides) {
        if (entry.originalClip == originalClip) {
            // Only the first entry of that name changes. A null clip leaves the entry in place, so
            // overridesCount() still includes it.
            entry.overrideClip = clip;
            return;
        }
    }
    overrides.push_back({originalClip, clip});
}

} // namespace Vantor
