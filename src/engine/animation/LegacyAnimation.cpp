/*
 * Plays animation clips directly on a scene object through one state per clip name, with its own
 * time, speed, weight and fade. States are built lazily from the default clip and the clip list.
 * Enabled components share one list, which a single frame handler walks in the Directors stage: it
 * advances times and fades, blends the playing states into a pose, applies it, sends the events
 * passed, and then ends states that have run out.
 */
#include "engine/animation/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Holds raw pointers, so a component must leave the list before it dies; the destructor sees to
// that. Order carries no meaning, since removal moves the last entry into the gap.
std::vector<Animation*>& Enabled() {
    static std::vector<Animation*> components;
    return components;
}

} // namespace

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    using S = AnimationState;
    type.Base<Object>()
        .Property("clip", &S::clip, Script)
        .Field("time", &S::time, Script)
        .Field("speed", &S::speed, Script)
        .Field("weight", &S::weight, Script)
        .Field("enabled", &S::enabled, Script)
        .Field("wrapMode", &S::wrapMode, Script)
        .Property("length", &S::length, Script)
        .Property("normalizedTime", &S::normalizedTime, &S::SetNormalizedTime, Script);
}

float AnimationState::length() const {
    return m_Clip ? m_Clip->length() : 0.0f;
}

// Time is unwrapped, so this passes 1 once a clip repeats: 3 seconds into a 2 second clip gives
// 1.5. A missing or zero-length clip gives 0 instead of a division by zero.
float AnimationState::normalizedTime() const {
    float span = length();
    return span > 0.0f ? time / span : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    time = std::isfinite(value) ? value * length() : 0.0f;
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    using A = Animation;
    using PlayDefault = bool (A::*)();
    using PlayNamed = bool (A::*)(const std::string&);
    using StopAll = void (A::*)();
    using StopNamed = void (A::*)(const std::string&);
    type.Base<Behaviour>()
        .Property("clip", &A::clip, &A::SetClip, Stored | Script)
        .Field("animations", &A::animations, Stored | Script)
        .Field("playAutomatically", &A::playAutomatically, Stored | Script)
        .Field("wrapMode", &A::wrapMode, Stored | Script)
        .Property("isPlaying", &A::isPlaying, Script)
        .Method("IsPlaying", &A::IsPlaying, Script)
        .Method("Play", static_cast<PlayDefault>(&A::Play), Script)
        .Method("Play", static_cast<PlayNamed>(&A::Play), Script)
        .Method("CrossFade", &A::CrossFade, Script)
        .Defaults(0.3f)
        .Method("Stop", static_cast<StopAll>(&A::Stop), Script)
        .Method("Stop", static_cast<StopNamed>(&A::Stop), Script)
        .Method("Rewind", &A::Rewind, Script)
        .Method("Sample", &A::Sample, Script)
        .Method("AddClip", &A::AddClip, Script)
        .Method("RemoveClip", &A::RemoveClip, Script)
        .Method("GetClipCount", &A::GetClipCount, Script)
        .Method("GetState", &A::GetState, Script)
        .Method("GetStateCount", &A::GetStateCount, Script)
        .Method("GetStateAt", &A::GetStateAt, Script);
}

Animation::Animation() = default;
Animation::~Animation() {
    OnDisable();
}

AnimationClip* Animation::clip() const {
    return m_Clip.Get();
}

void Animation::SetClip(AnimationClip* clip) {
    m_Clip = clip;
    // The next lookup adds a state for the new clip. States already there stay, with their times
    // and weights, because BuildStates skips names it finds.
    m_StatesBuilt = false;
}

void Animation::BuildStates() {
    if (m_StatesBuilt) {
        return;
    }
    m_StatesBuilt = true;
    // Of two clips with the same name the earlier one gets the state, and null clips are passed
    // over.
    auto add = [this](AnimationClip* clip, const std::string& name) {
        if (clip == nullptr) {
            return;
        }
        for (const Ref<AnimationState>& state : m_States) {
            if (state->name == name) {
                return;
            }
        }
        auto state = MakeRef<AnimationState>();
        state->name = name;
        state->m_Clip = clip;
        m_States.push_back(std::move(state));
    };
    add(m_Clip.Get(), m_Clip ? m_Clip->name : std::string());
    for (const Ref<AnimationClip>& clip : animations) {
        add(clip.Get(), clip ? clip->name : std::string());
    }
}

AnimationState* Animation::GetState(const std::string& name) {
    BuildStates();
    for (const Ref<AnimationState>& state : m_States) {
        if (state->name == name) {
            return state.Get();
        }
    }
    return nullptr;
}

int Animation::GetStateCount() {
    BuildStates();
    return static_cast<int>(m_States.size());
}

AnimationState* Animation::GetStateAt(int index) {
    BuildStates();
    if (index < 0 || static_cast<size_t>(index) >= m_States.size()) {
        throw IndexError(Format("the animation has no state {}", index));
    }
    return m_States[static_cast<size_t>(index)].Get();
}

void Animation::AddClip(AnimationClip* clip, const std::string& newName) {
    if (clip == nullptr) {
        throw ArgumentNullError("AddClip needs a clip");
    }
    BuildStates();
    RemoveClip(newName);
    auto state = MakeRef<AnimationState>();
    state->name = newName;
    state->m_Clip = clip;
    m_States.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
    // Building first matters: a state removed before the build would come straight back from the
    // clip list on the next lookup.
    BuildStates();
    std::erase_if(m_States, [&](const Ref<AnimationState>& state) { return state->name == name; });
}

int Animation::GetClipCount() const {
    return static_cast<int>(m_StatesBuilt ? m_States.size() : (m_Clip ? 1 : 0) + animations.size());
}

bool Animation::isPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(),
                       [](const Ref<AnimationState>& state) { return state->enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(m_States.begin(), m_States.end(), [&](const Ref<AnimationState>& state) {
        return state->enabled && state->name == name;
    });
}

bool Animation::Play() {
    return m_Clip ? Play(m_Clip->name) : false;
}

bool Animation::Play(const std::string& name) {
    AnimationState* chosen = GetState(name);
    if (chosen == nullptr) {
        return false;
    }
    // The others are cut and rewound, while the chosen state keeps its time, so playing a clip
    // that is already running does not restart it.
    for (const Ref<AnimationState>& state : m_States) {
        if (state.Get() != chosen && state->enabled) {
            state->enabled = false;
            state->time = 0.0f;
        }
    }
    chosen->enabled = true;
    chosen->weight = 1.0f;
    chosen->m_FadeSpeed = 0.0f;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* chosen = GetState(name);
    if (chosen == nullptr) {
        Log::Warning(Format("Animation.CrossFade: no clip named '{}'", name), this);
        return;
    }
    float fade = std::isfinite(fadeLength) ? std::max(fadeLength, 0.0f) : 0.0f;
    if (fade <= 0.0f) {
        Play(name);
        return;
    }
    for (const Ref<AnimationState>& state : m_States) {
        bool in = state.Get() == chosen;
        if (in && !state->enabled) {
            state->enabled = true;
            state->weight = 0.0f;
        }
        state->m_FadeTarget = in ? 1.0f : 0.0f;
        // The speed is for a full change of weight: a 0.25 second fade gives 4 per second, so a
        // state at 0.5 gets to 1 in 0.125 seconds. Disabled states get a speed too, but Advance
        // skips them.
        state->m_FadeSpeed = 1.0f / fade;
    }
}

void Animation::Stop() {
    for (const Ref<AnimationState>& state : m_States) {
        state->enabled = false;
        state->time = 0.0f;
        state->m_FadeSpeed = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->time = 0.0f;
        state->m_FadeSpeed = 0.0f;
    }
}

void Animation::Rewind() {
    for (const Ref<AnimationState>& state : m_States) {
        state->time = 0.0f;
        // Just below 0, so that an event at time 0 lies inside the next range and is sent again.
        state->m_EventsDone = -1e-9;
    }
}

// The state's mode wins, then the clip's, then the component's. The result can still be Default,
// which Sample clamps and StepAll ends like a clip played once.
WrapMode Animation::ModeOf(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) {
        return state.wrapMode;
    }
    if (state.m_Clip && state.m_Clip->wrapMode != WrapMode::Default) {
        return state.m_Clip->wrapMode;
    }
    return wrapMode;
}

void Animation::Sample() {
    GameObject* root = gameObject();
    if (root == nullptr) {
        return;
    }
    if (!m_Bindings.IsBoundTo(root)) {
        m_Bindings.Bind(root);
    }
    AnimationPose& pose = m_Bindings.BeginPose();
    for (size_t s = 0; s < m_States.size(); ++s) {
        AnimationState& state = *m_States[s];
        AnimationClip* clip = state.m_Clip.Get();
        if (!state.enabled || state.weight <= 0.0f || clip == nullptr) {
            continue;
        }
        double span = clip->length();
        double time = state.time;
        switch (ModeOf(state)) {
        case WrapMode::Loop:
            // The floor keeps negative times in range too: with a span of 2, time 5 becomes 1 and
            // time -0.5 becomes 1.5.
            time = span > 0.0 ? time - std::floor(time / span) * span : 0.0;
            break;
        case WrapMode::PingPong: {
            // One cycle is there and back, twice the span. With a span of 2, time 3 is 3 into a
            // cycle of 4, past the turn, and reads the clip at 1.
            double cycle = span > 0.0 ? time - std::floor(time / (2.0 * span)) * 2.0 * span : 0.0;
            time = cycle > span ? 2.0 * span - cycle : cycle;
            break;
        }
        default:
            time = std::clamp(time, 0.0, span);
            break;
        }
        m_Bindings.Sample(*clip, static_cast<float>(time), state.weight, pose, false);
        // Time has gone back, through a stop, a negative speed or a script. The range restarts
        // just under the new time, so an event exactly there is sent and the stretch jumped over
        // is not replayed.
        if (state.time < state.m_EventsDone) {
            state.m_EventsDone = state.time - 1e-9;
        }
        clip->ForEachEventBetween(state.m_EventsDone, state.time, [&](const AnimationEvent& event) {
            m_Bindings.QueueEvent(*clip, event);
        });
        state.m_EventsDone = state.time;
    }
    m_Bindings.Apply(pose);
    // Sent after the pose is applied and the loop over the states has ended, so a receiver sees
    // the new pose and may change the states.
    m_Bindings.DispatchEvents();
}

void Animation::Advance(float deltaTime) {
    for (const Ref<AnimationState>& ref : m_States) {
        AnimationState& state = *ref;
        if (!state.enabled) {
            continue;
        }
        state.time += deltaTime * state.speed;
        if (state.m_FadeSpeed > 0.0f) {
            float step = state.m_FadeSpeed * deltaTime;
            // The min and max stop exactly on the target, which the equality test below relies on.
            // At 4 per second and 0.1 second frames the weight runs 0, 0.4, 0.8, 1.
            state.weight = state.weight < state.m_FadeTarget
                               ? std::min(state.m_FadeTarget, state.weight + step)
                               : std::max(state.m_FadeTarget, state.weight - step);
            if (state.weight == state.m_FadeTarget) {
                state.m_FadeSpeed = 0.0f;
                if (state.weight <= 0.0f) {
                    state.enabled = false;
                    state.time = 0.0f;
                }
            }
        }
    }
}

// Frames

void Animation::OnEnable() {
    static int handler = -1;
    if (handler < 0) {
        handler = Engine::AddStageHandler(FrameStage::Directors, &Animation::StepAll);
    }
    if (m_ListSlot < 0) {
        m_ListSlot = static_cast<int>(Enabled().size());
        Enabled().push_back(this);
    }
    if (playAutomatically && m_Clip && !isPlaying()) {
        Play();
    }
}

void Animation::OnDisable() {
    auto& all = Enabled();
    if (m_ListSlot < 0) {
        return;
    }
    // Removal swaps in the last entry: disabling A in A, B, C leaves C, B, and C takes slot 0.
    // This component's slot is cleared at the end because the last entry may be this very
    // component.
    Animation* last = all.back();
    all[static_cast<size_t>(m_ListSlot)] = last;
    last->m_ListSlot = m_ListSlot;
    all.pop_back();
    m_ListSlot = -1;
}

void Animation::OnDestroy() {
    OnDisable();
}

void Animation::StepAll() {
    auto& all = Enabled();
    for (size_t i = 0; i < all.size(); ++i) {
        // Holds the component through its step, in case an event receiver drops the last other
        // reference to it.
        Ref<Animation> animation(all[i]);
        if (!animation->isPlaying()) {
            continue;
        }
        try {
            animation->Advance(Time::deltaTime());
            animation->Sample();
            // A state that plays once stops at its end, after its last pose.
            for (const Ref<AnimationState>& state : animation->m_States) {
                // ClampForever stays enabled to hold its final pose; the modes left over, Default
                // among them, end here.
                WrapMode mode = animation->ModeOf(*state);
                if (state->enabled && mode != WrapMode::Loop && mode != WrapMode::PingPong &&
                    mode != WrapMode::ClampForever && state->time >= state->length()) {
                    state->enabled = false;
                    state->time = 0.0f;
                }
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, animation.Get());
        }
        // Something else now fills this slot, as when the component disabled itself and the last
        // entry moved in, so the slot is visited again. At index 0 the unsigned decrement wraps
        // and the loop's increment brings it back to 0.
        if (i < all.size() && all[i] != animation.Get()) {
            --i;
        }
    }
}

} // namespace Vantor
