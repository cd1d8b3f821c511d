/*
 * Turns a graph of animation playables into one pose per frame and writes it to the output's
 * target. `ProcessFrame` runs on each playable, but one that feeds another animation playable
 * steps back, so the one nearest the output does the work. That one binds the target, walks its
 * inputs with `Evaluate`, applies the pose and then dispatches the events queued on the way. While
 * bound to an animator it counts as one of its drivers, until `LetGo` restores the values and
 * gives the animator back.
 */
#include "engine/animation/AnimationPlayables.h"

#include "engine/reflect/Registry.h"

#include <cmath>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void AnimationPlayableBehaviour::Describe(TypeBuilder<AnimationPlayableBehaviour>& type) {
    type.Base<PlayableBehaviour>();
}

void AnimationClipPlayable::Describe(TypeBuilder<AnimationClipPlayable>& type) {
    type.Base<AnimationPlayableBehaviour>()
        .Method("Create", &AnimationClipPlayable::Create, Script)
        .Field("clip", &AnimationClipPlayable::clip, Script)
        .Field("fireEvents", &AnimationClipPlayable::fireEvents, Script)
        .Method("GetAnimationClip", &AnimationClipPlayable::GetAnimationClip, Script);
}

void AnimationMixerPlayable::Describe(TypeBuilder<AnimationMixerPlayable>& type) {
    type.Base<AnimationPlayableBehaviour>()
        .Method("Create", &AnimationMixerPlayable::Create, Script)
        .Defaults(0, false)
        .Field("normalizeWeights", &AnimationMixerPlayable::normalizeWeights, Script);
}

void AnimationLayerMixerPlayable::Describe(TypeBuilder<AnimationLayerMixerPlayable>& type) {
    type.Base<AnimationPlayableBehaviour>()
        .Method("Create", &AnimationLayerMixerPlayable::Create, Script)
        .Defaults(0)
        .Method("SetLayerAdditive", &AnimationLayerMixerPlayable::SetLayerAdditive, Script)
        .Method("IsLayerAdditive", &AnimationLayerMixerPlayable::IsLayerAdditive, Script);
}

void AnimationPlayableOutput::Describe(TypeBuilder<AnimationPlayableOutput>& type) {
    type.Method("Create", &AnimationPlayableOutput::Create, Script);
}

// Constructor and destructor are defined here because the header only forward declares
// `AnimationBindings`, and deleting the `unique_ptr` needs the complete type.
AnimationPlayableBehaviour::AnimationPlayableBehaviour() = default;
AnimationPlayableBehaviour::~AnimationPlayableBehaviour() = default;

ScriptPlayable<AnimationClipPlayable> AnimationClipPlayable::Create(PlayableGraph& graph,
                                                                    AnimationClip* clip) {
    auto playable = ScriptPlayable<AnimationClipPlayable>::Create(graph);
    playable.GetBehaviour()->clip = clip;
    return playable;
}

ScriptPlayable<AnimationMixerPlayable>
AnimationMixerPlayable::Create(PlayableGraph& graph, int inputCount, bool normalizeWeights) {
    auto playable = ScriptPlayable<AnimationMixerPlayable>::Create(graph, inputCount);
    playable.GetBehaviour()->normalizeWeights = normalizeWeights;
    return playable;
}

ScriptPlayable<AnimationLayerMixerPlayable>
AnimationLayerMixerPlayable::Create(PlayableGraph& graph, int inputCount) {
    auto playable = ScriptPlayable<AnimationLayerMixerPlayable>::Create(graph, inputCount);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. Every layer starts as an override layer.
    playable.GetBehaviour()->m_Additive.assign(static_cast<size_t>(std::max(inputCount, 0)), 0);
    return playable;
}

void AnimationLayerMixerPlayable::SetLayerAdditive(const Playable& playable, int layer,
                                                   bool additive) {
    if (layer < 0 || layer >= playable.GetInputCount()) {
        throw IndexError(Format("layer {} is not an input of the layer mixer", layer));
    }
    // Inputs may have been added since `Create`, so the flags grow to the present input count:
    // with 2 flags and 4 inputs, setting layer 3 extends them to 4, the new ones starting as
    // override.
    if (m_Additive.size() <= static_cast<size_t>(layer)) {
        m_Additive.resize(static_cast<size_t>(playable.GetInputCount()), 0);
    }
    m_Additive[static_cast<size_t>(layer)] = additive ? 1 : 0;
}

// A layer without a flag counts as an override layer, so `Evaluate` can ask about inputs that
// `SetLayerAdditive` has not seen.
bool AnimationLayerMixerPlayable::IsLayerAdditive(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < m_Additive.size() &&
           m_Additive[static_cast<size_t>(layer)] != 0;
}

PlayableOutput AnimationPlayableOutput::Create(PlayableGraph& graph, const std::string& name,
                                               Animator* target) {
    PlayableOutput output = PlayableOutput::Create(graph, name);
    output.SetTarget(target);
    return output;
}

// Evaluation

void AnimationPlayableBehaviour::Evaluate(AnimationBindings& bindings, const Playable& playable,
                                          float weight, AnimationPose& pose, size_t depth,
                                          bool additive) {
    // Deeper than any real graph: a cycle of connections would otherwise never end.
    constexpr size_t kMaxDepth = 64;
    // An input without weight ends here, so nothing below it is sampled.
    if (!playable.IsValid() || weight <= 0.0f || depth > kMaxDepth) {
        return;
    }
    PlayableBehaviour* behaviour = playable.GetBehaviour();
    if (auto* clipPlayable = dynamic_cast<AnimationClipPlayable*>(behaviour)) {
        AnimationClip* clip = clipPlayable->clip.Get();
        if (clip == nullptr) {
            return;
        }
        double time = playable.GetTime();
        // The pose is taken at the wrapped time, while the events below use the unwrapped one, so
        // that each cycle passes them again. In a looping clip of 2 seconds, a step from 2.4 to
        // 2.6 samples at 0.6 and calls an event set at 0.5.
        bindings.Sample(*clip, clip->WrapTime(time), weight, pose, additive);
        double& done = clipPlayable->m_EventsDone;
        // On the first frame, or after the time went back, counting restarts just below the
        // present time. `ForEachEventBetween` excludes its start, so without the small offset an
        // event at exactly this time would be missed.
        if (std::isnan(done) || time < done) {
            done = time - 1e-9;
        }
        if (clipPlayable->fireEvents) {
            clip->ForEachEventBetween(done, time, [&](const AnimationEvent& event) {
                bindings.QueueEvent(*clip, event);
            });
        }
        // Moves on even with `fireEvents` off, so switching it on later does not call the events
        // passed meanwhile.
        done = time;
        return;
    }
    int playing = playable.GetPlayingInputCount();
    if (auto* layers = dynamic_cast<AnimationLayerMixerPlayable*>(behaviour)) {
        // Two scratch poses are in use: one collects the stack, the other holds the layer being
        // added. At depth 0 these are 1 and 2; a layer mixer fed straight into this one runs at
        // depth 2 and takes 3 and 4, so it leaves these alone.
        AnimationPose& layered = bindings.Scratch(depth + 1);
        for (int k = 0; k < playing; ++k) {
            int input = playable.GetPlayingInputIndex(k);
            float layerWeight = playable.GetInputWeight(input);
            if (layerWeight <= 0.0f) {
                continue;
            }
            bool layerAdditive = layers->IsLayerAdditive(input);
            AnimationPose& layer = bindings.Scratch(depth + 2);
            // The layer is evaluated at full weight because `Layer` applies `layerWeight`
            // afterwards; passing it here too would count it twice.
            Evaluate(bindings, playable.GetInput(input), 1.0f, layer, depth + 2, layerAdditive);
            bindings.Layer(layer, layerWeight, layerAdditive, layered);
        }
        bindings.Add(layered, weight, pose);
        return;
    }
    auto* mixer = dynamic_cast<AnimationMixerPlayable*>(behaviour);
    if (mixer == nullptr && playable.GetTraversalMode() == PlayableTraversalMode::Passthrough) {
        // Any other playable set to pass through hands on its first input whole.
        if (playable.GetInputCount() > 0) {
            Evaluate(bindings, playable.GetInput(0), weight, pose, depth + 1, additive);
        }
        return;
    }
    float scale = 1.0f;
    if (mixer != nullptr && mixer->normalizeWeights) {
        float total = 0.0f;
        for (int k = 0; k < playing; ++k) {
            total += std::max(0.0f, playable.GetInputWeight(playable.GetPlayingInputIndex(k)));
        }
        // Negative weights count as 0 in the sum, as the loop below skips them. Weights 1 and 3
        // give a scale of 0.25 and shares of 0.25 and 0.75. When nothing has weight the scale is
        // 0, which avoids the division and adds nothing to the pose.
        scale = total > 0.0f ? 1.0f / total : 0.0f;
    }
    // Mixers come through here, and so do other playables that are not set to pass through, with a
    // scale of 1. Weights multiply on the way down: an input at 0.5 under a parent at 0.5 adds a
    // quarter.
    for (int k = 0; k < playing; ++k) {
        int input = playable.GetPlayingInputIndex(k);
        float inputWeight = playable.GetInputWeight(input) * scale;
        if (inputWeight > 0.0f) {
            Evaluate(bindings, playable.GetInput(input), weight * inputWeight, pose, depth,
                     additive);
        }
    }
}

namespace {

/// Whether an animation playable feeds this one: then that one writes the pose.
bool FedIntoAnimation(const Playable& playable) {
    // Starts from what the playable feeds, not from itself, and climbs through output 0. Playables
    // of other kinds are stepped over, so a clip behind one of them still finds the mixer above.
    // The step limit ends the walk if the connections form a ring.
    Playable at = playable.GetOutputCount() > 0 ? playable.GetOutput(0) : Playable();
    for (int steps = 0; at.IsValid() && steps < 64; ++steps) {
        if (dynamic_cast<AnimationPlayableBehaviour*>(at.GetBehaviour()) != nullptr) {
            return true;
        }
        at = at.GetOutputCount() > 0 ? at.GetOutput(0) : Playable();
    }
    return false;
}

} // namespace

void AnimationPlayableBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                              Object* playerData) {
    if (playerData == nullptr || FedIntoAnimation(playable)) {
        return;
    }
    auto* animator = dynamic_cast<Animator*>(playerData);
    // An animator stands for its own object; a scene object given directly is posed without an
    // animator to hold back.
    GameObject* root = animator ? animator->gameObject() : dynamic_cast<GameObject*>(playerData);
    if (root == nullptr) {
        return;
    }
    if (!m_Bindings) {
        m_Bindings = std::make_unique<AnimationBindings>();
    }
    if (!m_Bindings->IsBoundTo(root)) {
        // The former target has to be let go before the new one is bound, since the bindings still
        // hold the values to restore. `AddDriver` runs once per binding, not per frame, to match
        // the one `RemoveDriver` in `LetGo`.
        LetGo();
        m_Bindings->Bind(root);
        if (animator != nullptr) {
            animator->AddDriver();
            m_Driven = animator;
        }
    }
    AnimationPose& pose = m_Bindings->BeginPose();
    Evaluate(*m_Bindings, playable, 1.0f, pose, 0, false);
    m_Bindings->Apply(pose);
    // Comes after `Apply`, so the methods called by events find this frame's pose already on the
    // objects.
    m_Bindings->DispatchEvents();
}

void AnimationPlayableBehaviour::LetGo() {
    if (m_Bindings && m_Bindings->root() != nullptr) {
        // Must precede `Bind(nullptr)`, while the bindings still know their targets.
        m_Bindings->RestoreDefaults();
    }
    if (m_Bindings) {
        m_Bindings->Bind(nullptr);
    }
    // The animator may be gone by now, in which case there is no count to lower. The reset below
    // makes a repeated call harmless to the count: graph stop and playable destruction both end up
    // here.
    if (Animator* animator = m_Driven.TryGet()) {
        animator->RemoveDriver();
    }
    m_Driven.Reset();
}

void AnimationPlayableBehaviour::OnGraphStop(const Playable&) {
    LetGo();
}

void AnimationPlayableBehaviour::OnPlayableDestroy(const Playable&) {
    LetGo();
}

} // namespace Vantor
