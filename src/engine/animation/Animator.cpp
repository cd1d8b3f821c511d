/*
 * Plays the states of a controller on a scene object, layer by layer. `StepAnimators` runs once
 * per frame stage over the enabled animators and calls `Update`, which first advances the state
 * times and then evaluates, applies the pose and dispatches events. `Play` and the `CrossFade`
 * methods only change a layer's record through `GoTo`; the pose follows at the next update. The
 * layout belongs to the controller, while `m_Layers` holds this animator's own progress, and the
 * two must have the same number of layers. Animators driven by a playable graph are passed over.
 */
#include "engine/animation/Animator.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Stands for "no start time given". `Play` reads it as leave the state running if it already
// plays; the normalised `CrossFade` treats it as an offset of 0.
constexpr float kNoTime = -std::numeric_limits<float>::infinity();

/// The animators that are enabled, in no order that anything relies on.
std::vector<Animator*>& Enabled() {
    // Created on first use, so it does not depend on the order in which static objects are set up.
    // Each animator keeps its index here in `m_ListSlot`.
    static std::vector<Animator*> animators;
    return animators;
}

} // namespace

void Describe(TypeBuilder<AnimatorCullingMode>& type) {
    type.Value("AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate)
        .Value("CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms)
        .Value("CullCompletely", AnimatorCullingMode::CullCompletely);
}

void Describe(TypeBuilder<AnimatorUpdateMode>& type) {
    type.Value("Normal", AnimatorUpdateMode::Normal)
        .Value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);
}

void AnimatorStateInfo::Describe(TypeBuilder<AnimatorStateInfo>& type) {
    using S = AnimatorStateInfo;
    type.Field("fullPathHash", &S::fullPathHash, Script)
        .Field("shortNameHash", &S::shortNameHash, Script)
        .Field("tagHash", &S::tagHash, Script)
        .Field("normalizedTime", &S::normalizedTime, Script)
        .Field("length", &S::length, Script)
        .Field("speed", &S::speed, Script)
        .Field("loop", &S::loop, Script)
        .Method("IsName", &S::IsName, Script)
        .Method("IsTag", &S::IsTag, Script);
}

bool AnimatorStateInfo::IsName(const std::string& name) const {
    int hash = AnimatorController::StringToHash(name);
    // Accepts the bare state name as well as the path with the layer in front, such as "Base.Run"
    // for state "Run" in layer "Base".
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    return AnimatorController::StringToHash(tag) == tagHash;
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    using A = Animator;
    using PlayByName = void (A::*)(const std::string&, int, float);
    using PlayByHash = void (A::*)(int, int, float);
    using FadeByName = void (A::*)(const std::string&, float, int, float);
    using FadeByHash = void (A::*)(int, float, int, float);
    // The casts choose between overloads that share a name. In the defaults, layer -1 makes
    // `FindState` search every layer. `CrossFadeInFixedTime` takes its offset in seconds, so its
    // default is a plain 0.
    type.Base<Behaviour>()
        .Property("runtimeAnimatorController", &A::runtimeAnimatorController,
                  &A::SetRuntimeAnimatorController, Stored | Script)
        .Property("avatar", &A::avatar, &A::SetAvatar, Stored | Script)
        .Field("speed", &A::speed, Stored | Script)
        .Field("cullingMode", &A::cullingMode, Stored | Script)
        .Field("updateMode", &A::updateMode, Stored | Script)
        .Field("fireEvents", &A::fireEvents, Stored | Script)
        .Method("StringToHash", &A::StringToHash, Script)
        .Method("Play", static_cast<PlayByName>(&A::Play), Script)
        .Defaults(-1, kNoTime)
        .Method("Play", static_cast<PlayByHash>(&A::Play), Script)
        .Defaults(-1, kNoTime)
        .Method("CrossFade", static_cast<FadeByName>(&A::CrossFade), Script)
        .Defaults(-1, kNoTime)
        .Method("CrossFade", static_cast<FadeByHash>(&A::CrossFade), Script)
        .Defaults(-1, kNoTime)
        .Method("CrossFadeInFixedTime", &A::CrossFadeInFixedTime, Script)
        .Defaults(-1, 0.0f)
        .Method("Update", &A::Update, Script)
        .Method("Rebind", &A::Rebind, Script)
        .Method("StartPlayback", &A::StartPlayback, Script)
        .Method("StopPlayback", &A::StopPlayback, Script)
        .Property("isInPlayback", &A::isInPlayback, Script)
        .Property("layerCount", &A::layerCount, Script)
        .Method("GetLayerName", &A::GetLayerName, Script)
        .Method("GetLayerIndex", &A::GetLayerIndex, Script)
        .Method("GetLayerWeight", &A::GetLayerWeight, Script)
        .Method("SetLayerWeight", &A::SetLayerWeight, Script)
        .Method("HasState", &A::HasState, Script)
        .Method("GetCurrentAnimatorStateInfo", &A::GetCurrentAnimatorStateInfo, Script)
        .Method("GetNextAnimatorStateInfo", &A::GetNextAnimatorStateInfo, Script)
        .Method("IsInTransition", &A::IsInTransition, Script)
        .Property("hasBoundPlayables", &A::hasBoundPlayables, Script);
}

Animator::Animator() = default;
Animator::~Animator() {
    // The list holds raw pointers, so an animator has to leave it before its memory goes. Calling
    // this again after an earlier disable does nothing, as the slot is then -1.
    OnDisable();
}

RuntimeAnimatorController* Animator::runtimeAnimatorController() const {
    return m_Controller.Get();
}

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    m_Controller = controller;
    // Starts every layer over in its default state, even when the same controller is set again.
    ResetLayers();
}

Avatar* Animator::avatar() const {
    return m_Avatar.Get();
}

void Animator::SetAvatar(Avatar* avatar) {
    m_Avatar = avatar;
}

int Animator::StringToHash(const std::string& name) {
    return AnimatorController::StringToHash(name);
}

// Frames

void Animator::OnEnable() {
    // Shared by all animators: the first one enabled adds the stage handler, and it stays for the
    // rest of the run.
    static int handler = -1;
    if (handler < 0) {
        handler = Engine::AddStageHandler(FrameStage::Directors, &Animator::StepAnimators);
    }
    if (m_ListSlot < 0) {
        m_ListSlot = static_cast<int>(Enabled().size());
        Enabled().push_back(this);
    }
}

void Animator::OnDisable() {
    auto& all = Enabled();
    if (m_ListSlot < 0) {
        return;
    }
    // Removes in constant time by moving the last animator into the freed slot: with A, B, C,
    // disabling B leaves A, C and gives C slot 1. The own slot is cleared last, because `last` may
    // be this very animator.
    Animator* last = all.back();
    all[static_cast<size_t>(m_ListSlot)] = last;
    last->m_ListSlot = m_ListSlot;
    all.pop_back();
    m_ListSlot = -1;
}

void Animator::OnDestroy() {
    OnDisable();
}

void Animator::StepAnimators() {
    auto& all = Enabled();
    for (size_t i = 0; i < all.size(); ++i) {
        // `Update` can run event methods that take this animator out of the list, so it is held by
        // a `Ref` instead of being read from the slot again.
        Ref<Animator> animator(all[i]);
        // While a graph drives the animator its states do not advance either, so the controller
        // later goes on from where it stood.
        if (animator->m_Drivers > 0 || !animator->m_Controller) {
            continue;
        }
        float step = animator->updateMode == AnimatorUpdateMode::UnscaledTime
                         ? Time::unscaledDeltaTime()
                         : Time::deltaTime();
        try {
            // During playback the step is 0: the times stand still, but the pose is still written
            // each frame.
            animator->Update(animator->m_Playback ? 0.0f : step);
        } catch (const std::exception& error) {
            // Caught per animator, so that one failing event does not keep the others from being
            // stepped.
            Log::WriteException(error, animator.Get());
        }
        // The list may have changed during the events: this slot may hold another now.
        if (i < all.size() && all[i] != animator.Get()) {
            // With A, B, C, if A disables itself, C now sits in slot 0 and would be skipped
            // without this. At slot 0 the unsigned index wraps round and the loop's increment
            // brings it back to 0.
            --i;
        }
    }
}

// States

void Animator::ResetLayers() {
    m_Layers.clear();
    const AnimatorController* layout = m_Controller ? m_Controller->layout() : nullptr;
    if (layout == nullptr) {
        return;
    }
    m_Layers.resize(layout->layers.size());
    for (size_t l = 0; l < layout->layers.size(); ++l) {
        const AnimatorControllerLayer& source = layout->layers[l];
        Layer& layer = m_Layers[l];
        // The bottom layer has full weight whatever its default says, as there is nothing below it
        // to blend with.
        layer.weight = l == 0 ? 1.0f : source.defaultWeight;
        // Falls back to the first state when no state has the default's name; -1 marks a layer
        // without states.
        layer.state = source.states.empty() ? -1 : 0;
        for (size_t s = 0; s < source.states.size(); ++s) {
            if (source.states[s].name == source.defaultState) {
                layer.state = static_cast<int>(s);
                break;
            }
        }
        // Just below 0, because the start of an event range is excluded: an event at time 0 is
        // thus called on the first update.
        layer.eventsDone = -1e-9;
    }
}

// Null for a layer or state out of range, which can happen when the controller is edited in place.
// The pointer leads into the layout's own list, so it should not be kept across changes to it.
const AnimatorState* Animator::StateAt(int layer, int state) const {
    const AnimatorController* layout = m_Controller ? m_Controller->layout() : nullptr;
    if (layout == nullptr || layer < 0 || static_cast<size_t>(layer) >= layout->layers.size()) {
        return nullptr;
    }
    const auto& states = layout->layers[static_cast<size_t>(layer)].states;
    return state >= 0 && static_cast<size_t>(state) < states.size()
               ? &states[static_cast<size_t>(state)]
               : nullptr;
}

AnimationClip* Animator::ClipOf(int layer, int state) const {
    const AnimatorState* found = StateAt(layer, state);
    // Goes through the controller's `Resolve` rather than using the motion directly, so that an
    // override controller can put another clip in its place.
    return found ? m_Controller->Resolve(found->motion.Get()) : nullptr;
}

float Animator::LengthOf(int layer, int state) const {
    AnimationClip* clip = ClipOf(layer, state);
    return clip ? clip->length() : 0.0f;
}

// `layer` is both input and result: -1 searches all layers from the bottom and comes back as the
// layer found. On failure neither argument is changed. A mismatch in layer counts also fails,
// since the indices could not be trusted for both lists until `Update` has reset the layers.
bool Animator::FindState(int hash, int& layer, int& state) const {
    const AnimatorController* layout = m_Controller ? m_Controller->layout() : nullptr;
    if (layout == nullptr || m_Layers.size() != layout->layers.size()) {
        return false;
    }
    int first = layer < 0 ? 0 : layer;
    int end = layer < 0 ? static_cast<int>(m_Layers.size()) : layer + 1;
    for (int l = first; l < end && l < static_cast<int>(m_Layers.size()); ++l) {
        // Hash 0 means the state that the layer is in, so a caller can restart or fade it without
        // naming it.
        int found = hash == 0 ? m_Layers[static_cast<size_t>(l)].state : layout->FindState(l, hash);
        if (found >= 0) {
            layer = l;
            state = found;
            return true;
        }
    }
    return false;
}

void Animator::GoTo(int layer, int state, double time, float fade) {
    Layer& at = m_Layers[static_cast<size_t>(layer)];
    // A fade needs a state to come from; without one the switch is immediate. If a fade is already
    // running, its outgoing state is dropped and the state it was heading for becomes the outgoing
    // one.
    if (fade > 0.0f && at.state >= 0) {
        at.previous = at.state;
        at.previousTime = at.time;
        // The event mark goes along with the state, so the outgoing clip carries on without
        // repeating or losing events. These copies must be made before `state` and `time` are
        // overwritten below.
        at.previousEventsDone = at.eventsDone;
        at.fadeDuration = fade;
        at.fadeElapsed = 0.0f;
    } else {
        at.previous = -1;
        at.fadeDuration = 0.0f;
        at.fadeElapsed = 0.0f;
    }
    at.state = state;
    at.time = time;
    // An event at the very time started from is called.
    at.eventsDone = time - 1e-9;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int hash = StringToHash(stateName);
    int found = -1;
    // Looked up here so that the warning can give the name, which the hash alone cannot. The
    // search also settles `layer`, so the call below looks in that layer only.
    if (!FindState(hash, layer, found)) {
        Log::Warning(Format("Animator.Play: the state '{}' could not be found", stateName), this);
        return;
    }
    Play(hash, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    int state = -1;
    if (!FindState(stateNameHash, layer, state)) {
        Log::Warning(
            Format("Animator.Play: the state with hash {} could not be found", stateNameHash),
            this);
        return;
    }
    Layer& at = m_Layers[static_cast<size_t>(layer)];
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        // Asking again for the state already playing leaves it running, so calling this every
        // frame does not restart the clip. During a fade the call goes through and ends the fade.
        if (at.state == state && at.previous < 0) {
            return;
        }
        normalizedTime = 0.0f;
    }
    if (!std::isfinite(normalizedTime)) {
        normalizedTime = 0.0f;
    }
    // Normalised time is a share of the clip: 0.25 in a clip of 4 seconds starts at 1 second. A
    // state without a clip has length 0 and starts at 0.
    GoTo(layer, state, static_cast<double>(normalizedTime) * LengthOf(layer, state), 0.0f);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                         int layer, float normalizedTimeOffset) {
    int hash = StringToHash(stateName);
    int found = -1;
    if (!FindState(hash, layer, found)) {
        Log::Warning(Format("Animator.CrossFade: the state '{}' could not be found", stateName),
                     this);
        return;
    }
    CrossFade(hash, normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int state = -1;
    if (!FindState(stateNameHash, layer, state)) {
        Log::Warning(
            Format("Animator.CrossFade: the state with hash {} could not be found", stateNameHash),
            this);
        return;
    }
    const Layer& at = m_Layers[static_cast<size_t>(layer)];
    // The duration is a share of the state being left, the offset a share of the one entered.
    // Going from a clip of 2 seconds to one of 4 with duration 0.25 and offset 0.5 fades for 0.5
    // seconds and starts at 2. If the state being left has no clip, the fade is 0 and the switch
    // immediate.
    float span = at.state >= 0 ? LengthOf(layer, at.state) : LengthOf(layer, state);
    float offset = std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f;
    float fade = std::isfinite(normalizedTransitionDuration)
                     ? std::max(0.0f, normalizedTransitionDuration) * span
                     : 0.0f;
    GoTo(layer, state, static_cast<double>(offset) * LengthOf(layer, state), fade);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration,
                                    int layer, float fixedTimeOffset) {
    int state = -1;
    if (!FindState(StringToHash(stateName), layer, state)) {
        Log::Warning(
            Format("Animator.CrossFadeInFixedTime: the state '{}' could not be found", stateName),
            this);
        return;
    }
    // Already in seconds, so no clip length is involved. A negative or non-finite duration
    // switches at once.
    float fade =
        std::isfinite(fixedTransitionDuration) ? std::max(0.0f, fixedTransitionDuration) : 0.0f;
    GoTo(layer, state, std::isfinite(fixedTimeOffset) ? fixedTimeOffset : 0.0, fade);
}

// Moving and posing

void Animator::Update(float deltaTime) {
    if (!m_Controller) {
        return;
    }
    const AnimatorController* layout = m_Controller->layout();
    if (layout == nullptr) {
        return;
    }
    // Evaluation indexes both lists with the same number, so they have to agree first. Only the
    // count is compared; a reset loses the states, times and weights set so far.
    if (m_Layers.size() != layout->layers.size()) {
        ResetLayers(); // The controller's layers were changed in place.
    }
    Advance(std::isfinite(deltaTime) ? deltaTime : 0.0f);
    Evaluate();
}

void Animator::Advance(float deltaTime) {
    // A worked step: a delta of 0.1 at animator speed 2 gives 0.2; a state with speed 0.5 then
    // moves by 0.1, while the fade moves by the full 0.2.
    float step = deltaTime * speed;
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        Layer& layer = m_Layers[l];
        const AnimatorState* state = StateAt(static_cast<int>(l), layer.state);
        if (state == nullptr) {
            // The state no longer exists in the layout, so the layer plays nothing until told to.
            layer.state = -1;
        } else {
            // The time is not wrapped here. Its whole cycles are needed to call events once per
            // cycle and to report normalised times above 1.
            layer.time += static_cast<double>(step) * state->speed;
        }
        if (layer.previous >= 0) {
            const AnimatorState* previous = StateAt(static_cast<int>(l), layer.previous);
            layer.previousTime += static_cast<double>(step) * (previous ? previous->speed : 1.0f);
            // The absolute value lets a fade finish when the animator runs backwards. At speed 0
            // the fade stands still along with the states.
            layer.fadeElapsed += std::abs(step);
        }
    }
}

// `eventsDone` refers to the mark in the layer's record, so each of the two states in a fade keeps
// its own.
void Animator::SampleState(int layer, int state, double time, double& eventsDone, float weight,
                           AnimationPose& pose, bool additive) {
    AnimationClip* clip = ClipOf(layer, state);
    if (clip == nullptr) {
        return;
    }
    // The pose needs a time within the clip, while the event range below works on the unwrapped
    // time line.
    m_Bindings.Sample(*clip, clip->WrapTime(time), weight, pose, additive);
    if (time < eventsDone) {
        eventsDone = time - 1e-9; // Played backwards, or started over.
    }
    if (fireEvents && weight > 0.0f) {
        clip->ForEachEventBetween(eventsDone, time, [&](const AnimationEvent& event) {
            m_Bindings.QueueEvent(*clip, event);
        });
    }
    // Set even when events were held back by `fireEvents` or by zero weight, so they are not
    // called in a burst later.
    eventsDone = time;
}

// Relies on `Update` having checked that the controller has a layout and that the layer counts
// match; it does not check again.
void Animator::Evaluate() {
    GameObject* root = gameObject();
    if (root == nullptr) {
        return;
    }
    if (!m_Bindings.IsBoundTo(root)) {
        m_Bindings.Bind(root);
    }
    const AnimatorController* layout = m_Controller->layout();
    AnimationPose& pose = m_Bindings.BeginPose();
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        Layer& layer = m_Layers[l];
        // The bottom layer is treated as an override whatever its blending mode, as it has no pose
        // below it to add to.
        bool additive =
            l > 0 && layout->layers[l].blendingMode == AnimatorLayerBlendingMode::Additive;
        AnimationPose& layerPose = m_Bindings.Scratch(1);
        float blend = 1.0f;
        if (layer.previous >= 0) {
            // With a duration of 0.5 and 0.2 elapsed, the blend is 0.4: the outgoing state is
            // sampled at 0.6 and the incoming one at 0.4.
            blend = layer.fadeDuration > 0.0f
                        ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f)
                        : 1.0f;
            SampleState(static_cast<int>(l), layer.previous, layer.previousTime,
                        layer.previousEventsDone, 1.0f - blend, layerPose, additive);
            if (blend >= 1.0f) {
                // The fade ends only after the outgoing state has been sampled a last time at
                // weight 0. From here on `IsInTransition` is false.
                layer.previous = -1;
            }
        }
        if (layer.state >= 0) {
            SampleState(static_cast<int>(l), layer.state, layer.time, layer.eventsDone, blend,
                        layerPose, additive);
        }
        // Both states of the fade are already mixed in `layerPose`, so the layer's weight applies
        // once to the result.
        m_Bindings.Layer(layerPose, l == 0 ? 1.0f : layer.weight, additive, pose);
    }
    m_Bindings.Apply(pose);
    // Left until the loop is over and the pose is written. An event method may call `Play` or set
    // another controller, which clears `m_Layers` and would break the reference held in the loop.
    m_Bindings.DispatchEvents();
}

void Animator::Rebind() {
    // Binds even if the object is already bound, where `Evaluate` would skip it. States and times
    // are left as they are.
    m_Bindings.Bind(gameObject());
}

void Animator::StartPlayback() {
    m_Playback = true;
}

void Animator::StopPlayback() {
    // The states go on from the times they had, since playback only held their step at 0.
    m_Playback = false;
}

// Queries

int Animator::layerCount() const {
    return static_cast<int>(m_Layers.size());
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* layout = m_Controller ? m_Controller->layout() : nullptr;
    if (layout == nullptr || layer < 0 || static_cast<size_t>(layer) >= layout->layers.size()) {
        throw IndexError(Format("the animator has no layer {}", layer));
    }
    return layout->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    const AnimatorController* layout = m_Controller ? m_Controller->layout() : nullptr;
    if (layout != nullptr) {
        for (size_t l = 0; l < layout->layers.size(); ++l) {
            // The first layer with that name wins; -1 says there is none, where `GetLayerName`
            // throws for an unknown index.
            if (layout->layers[l].name == layerName) {
                return static_cast<int>(l);
            }
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= m_Layers.size()) {
        throw IndexError(Format("the animator has no layer {}", layer));
    }
    return layer == 0 ? 1.0f : m_Layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || static_cast<size_t>(layer) >= m_Layers.size()) {
        throw IndexError(Format("the animator has no layer {}", layer));
    }
    // Weights stay within 0 to 1, and a value that is not finite becomes 0. For layer 0 the value
    // is stored without effect: `GetLayerWeight` and `Evaluate` both use 1 there.
    m_Layers[static_cast<size_t>(layer)].weight =
        std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

bool Animator::HasState(int layer, int stateId) const {
    const AnimatorController* layout = m_Controller ? m_Controller->layout() : nullptr;
    return layout != nullptr && layout->FindState(layer, stateId) >= 0;
}

AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
    AnimatorStateInfo info;
    const AnimatorState* found = StateAt(layer, state);
    if (found == nullptr) {
        // A layer with no state gives a default info rather than an error.
        return info;
    }
    AnimationClip* clip = ClipOf(layer, state);
    info.shortNameHash = StringToHash(found->name);
    info.fullPathHash = StringToHash(GetLayerName(layer) + "." + found->name);
    info.tagHash = StringToHash(found->tag);
    info.length = clip ? clip->length() : 0.0f;
    // Not wrapped, so the whole part counts finished cycles: 5 seconds into a clip of 2 gives 2.5.
    info.normalizedTime = info.length > 0.0f ? static_cast<float>(time / info.length) : 0.0f;
    // The state's own speed, without the animator's `speed` multiplied in.
    info.speed = found->speed;
    info.loop = clip != nullptr && clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= m_Layers.size()) {
        throw IndexError(Format("the animator has no layer {}", layer));
    }
    const Layer& at = m_Layers[static_cast<size_t>(layer)];
    // During a fade the state being left is still the current one, and the state entered is
    // reported by `GetNextAnimatorStateInfo`. It becomes current when `Evaluate` ends the fade.
    return at.previous >= 0 ? InfoOf(layer, at.previous, at.previousTime)
                            : InfoOf(layer, at.state, at.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= m_Layers.size()) {
        throw IndexError(Format("the animator has no layer {}", layer));
    }
    const Layer& at = m_Layers[static_cast<size_t>(layer)];
    return at.previous >= 0 ? InfoOf(layer, at.state, at.time) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= m_Layers.size()) {
        // An unknown layer is simply not in transition; unlike the info queries, this one does not
        // throw.
        return false;
    }
    return m_Layers[static_cast<size_t>(layer)].previous >= 0;
}

} // namespace Vantor
