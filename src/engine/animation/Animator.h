#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/scene/Component.h"

namespace Vantor {

class AnimationClip;
class Avatar;
class RuntimeAnimatorController;
struct AnimatorState;

/// When an animator may skip its work. Nothing here knows what is on screen yet, so every mode
/// animates; the value is kept for content and scripts. The values are those of stored content.
enum class AnimatorCullingMode : int32_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,
    CullCompletely = 2
};
void Describe(TypeBuilder<AnimatorCullingMode>& type);

/// Which clock moves an animator. The values are those of stored content.
enum class AnimatorUpdateMode : int32_t { Normal = 0, UnscaledTime = 2 };
void Describe(TypeBuilder<AnimatorUpdateMode>& type);

/// What a layer plays, as scripts read it.
struct AnimatorStateInfo {
    static void Describe(TypeBuilder<AnimatorStateInfo>& type);

    int fullPathHash = 0; ///< The hash of "<layer name>.<state name>".
    int shortNameHash = 0;
    int tagHash = 0;
    /// Time in the state over the clip's length: 1.5 is half way through the second cycle.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    /// Whether the state's name, or "<layer name>.<state name>", is `name`.
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

/// Plays a controller's states on its scene object and what is below it: one current state per
/// layer, cross-fades between states, a speed, and the clips' events, called by method name on
/// the object's components. Animators run in the frame's directors-and-animators stage; one
/// that a playable graph drives leaves the pose to the graph meanwhile.
class Animator final : public Behaviour {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    RuntimeAnimatorController* runtimeAnimatorController() const;
    /// Starts every layer over in its default state; the pose stays until the next update.
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);
    Avatar* avatar() const;
    void SetAvatar(Avatar* avatar);

    float speed = 1.0f;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool fireEvents = true;

    static int StringToHash(const std::string& name);

    /// Goes to a state at once. `layer` -1 is the first layer that has it; a `normalizedTime` of
    /// minus infinity starts the state over unless it is already the current one. Hash 0 is the
    /// layer's current state. A state that no layer has is an error in the log.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    /// Fades from the current state to another over a share of the current state's length,
    /// starting the other at a normalised time (minus infinity: 0).
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = -std::numeric_limits<float>::infinity());
    /// The same in seconds.
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration,
                              int layer = -1, float fixedTimeOffset = 0.0f);

    /// Moves by `deltaTime` seconds (times `speed`) and poses the object now.
    void Update(float deltaTime);
    /// Takes the pose as it is now as the one that unanimated values return to.
    void Rebind();
    /// In playback the frame does not move the animator's time; `Play` and `Update` still do.
    void StartPlayback();
    void StopPlayback();
    bool isInPlayback() const noexcept { return m_Playback; }

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, int stateId) const;
    /// During a cross-fade, the state faded from; the next one is the state faded to.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool hasBoundPlayables() const noexcept { return m_Drivers > 0; }

    /// Graphs that pose this animator say so while they do.
    void AddDriver() noexcept { ++m_Drivers; }
    void RemoveDriver() noexcept { m_Drivers = std::max(0, m_Drivers - 1); }

private:
    struct Layer {
        int state = -1;
        double time = 0.0; ///< Seconds into the state's clip, at the state's speed.
        double eventsDone = 0.0;
        int previous = -1; ///< The state faded from, or -1.
        double previousTime = 0.0;
        double previousEventsDone = 0.0;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
        float weight = 1.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void StepAnimators();

    void ResetLayers();
    bool FindState(int hash, int& layer, int& state) const;
    const AnimatorState* StateAt(int layer, int state) const;
    AnimationClip* ClipOf(int layer, int state) const;
    float LengthOf(int layer, int state) const;
    void GoTo(int layer, int state, double time, float fade);
    void Advance(float deltaTime);
    void Evaluate();
    void SampleState(int layer, int state, double time, double& eventsDone, float weight,
                     AnimationPose& pose, bool additive);
    AnimatorStateInfo InfoOf(int layer, int state, double time) const;

    Ref<RuntimeAnimatorController> m_Controller;
    Ref<Avatar> m_Avatar;
    std::vector<Layer> m_Layers;
    AnimationBindings m_Bindings;
    int m_Drivers = 0;
    int m_ListSlot = -1;
    bool m_Playback = false;
};

} // namespace Vantor
