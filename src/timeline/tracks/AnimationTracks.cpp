/*
 * Binds animation and activation tracks to the scene objects and clips found in a play's data, and
 * supplies two clip kinds that mix a pair of animations. At bind time, names of tracks and clips
 * serve as keys into the data, which can replace the animation and the timing of a clip. While the
 * graph runs, each mixing behaviour drives an inner mixer with two clip playables and sets their
 * weights and times by hand. Neighbouring clips on one father mixer hand over to each other: the
 * first input gets weight when the graph starts, and a clip that reaches its end silences itself
 * and wakes the next one.
 */
#include "timeline/tracks/AnimationTracks.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/ActivationTrack.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineClip.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

namespace {

// Shared by every place that finds a clip's father to be something other than an animation mixer.
constexpr const char* kMixerError = "Get AnimationMixerPlayable Error";

/// The float under `combined + suffix`, else under `id + suffix`.
bool ClipFloat(const BindableObject* data, const std::string& combined, const std::string& id,
               const char* suffix, float& value) {
    // The track-specific key wins because the second lookup runs only when the first fails. With
    // "Hero@Run", "Run" and "_speed", "Hero@Run_speed" is tried before "Run_speed".
    return TrackBinds::DataFloat(data, combined + suffix, value) ||
           TrackBinds::DataFloat(data, id + suffix, value);
}

// Compares type descriptors for identity, so a layer mixer does not pass.
bool IsAnimationMixer(const Playable& playable) {
    return playable.IsValid() && playable.GetPlayableType() == &TypeOf<AnimationMixerPlayable>();
}

/// The father mixer of a clip's playable, reported when it is not an animation mixer.
Playable FatherOf(const Playable& playable) {
    // Only the first output is looked at; a playable without outputs gives an invalid father,
    // which the helpers below accept.
    Playable father = playable.GetOutputCount() > 0 ? playable.GetOutput(0) : Playable();
    if (father.IsValid() && !IsAnimationMixer(father)) {
        Log::Error(kMixerError);
    }
    // A father of the wrong type is reported but still returned, so the weight hand-over goes on
    // working with it.
    return father;
}

// Picks the clip that must show from the start, since no earlier neighbour exists to wake it.
bool IsFirstInput(const Playable& father, const Playable& playable) {
    return father.IsValid() && father.GetInputCount() > 0 && father.GetInput(0) == playable;
}

/// The behaviour of the input after the clip's own one on its father, when there is one.
template <class T>
T* NextOnFather(const Playable& father, const Playable& playable) {
    // The father is unset until the graph has started, and stays invalid for a clip without an
    // output.
    if (!father.IsValid()) {
        return nullptr;
    }
    int count = father.GetInputCount();
    // Stopping one short of the count keeps k + 1 in range; the last input therefore has no
    // successor and yields null.
    for (int k = 0; k + 1 < count; ++k) {
        if (father.GetInput(k) == playable) {
            Playable next = father.GetInput(k + 1);
            // A neighbour with another kind of behaviour fails the cast and gives null, so only
            // clips of the same kind wake each other.
            return next.IsValid() ? dynamic_cast<T*>(next.GetBehaviour()) : nullptr;
        }
    }
    return nullptr;
}

// Tells a clip that finished from one that was merely paused midway; the pause handlers change
// weights only in the first case.
bool RanToItsEnd(const Playable& playable) {
    return playable.GetTime() >= playable.GetDuration();
}

} // namespace

// Until this has run, the play manager has no bind function from here for animation tracks.
void AnimationPlayableExtension::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<AnimationTrack>(), &OnBindAnimationTrack);
}

void AnimationPlayableExtension::OnBindAnimationTrack(Object* bindSourceObject,
                                                      PlayableDirector* director,
                                                      BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<AnimationTrack*>(bindSourceObject);
    // A track that already has a binding on the director is left alone, along with its clips.
    if (track == nullptr || !Vantor::IsAlive(director) ||
        director->GetGenericBinding(track) != nullptr) {
        return;
    }
    if (!TrackBinds::BindsFromData(track)) {
        return;
    }
    GameObject* character = TrackBinds::DataObject(data, track->name);
    if (character == nullptr) {
        return;
    }
    auto* animator =
        static_cast<Animator*>(character->GetComponentInChildren(TypeOf<Animator>(), true));
    // A character without an animator is still handled: the track is bound to null and its clips
    // are updated all the same.
    if (animator != nullptr) {
        animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    }
    director->SetGenericBinding(track, animator);

    // The data can rename the track for clip lookups. For a track "Hero", an entry "Hero_id"
    // holding "Knight" makes the clip keys start with "Knight@"; the character itself was already
    // looked up as "Hero".
    std::string trackKey = track->name;
    SharedText renamed;
    if (data->GetString(track->name + "_id", renamed)) {
        trackKey = renamed.String();
    }
    for (TimelineClip* clip : track->GetClips()) {
        UpdateAnimationClip(trackKey, clip, data);
    }
    // Clips of direct child tracks use the parent's key, not their own track name; deeper levels
    // are not visited.
    for (TrackAsset* child : track->GetChildTracks()) {
        for (TimelineClip* clip : child->GetClips()) {
            UpdateAnimationClip(trackKey, clip, data);
        }
    }
}

// Replaces a clip's animation and timing with entries from the data. The animation decides: when
// none is found, the timing entries are not read either.
void AnimationPlayableExtension::UpdateAnimationClip(const std::string& trackKey,
                                                     TimelineClip* clip, BindableObject* data) {
    if (!Vantor::IsAlive(clip) || data == nullptr) {
        return;
    }
    std::string id = clip->displayName;
    // Tested on the display name, before the data can rename the clip.
    if (IgnoreClipByID(id)) {
        return;
    }
    SharedText renamed;
    if (data->GetString(id + "_id", renamed)) {
        id = renamed.String();
    }
    // With track key "Knight" and clip id "Run", the asset "Knight@Run" is tried first and plain
    // "Run" second, so one entry can serve several tracks while a longer key overrides it for one.
    std::string combined = trackKey + "@" + id;
    Ref<AnimationClip> animation;
    if (!data->GetAsset<AnimationClip>(combined, animation) || animation == nullptr) {
        data->GetAsset<AnimationClip>(id, animation);
    }
    if (animation == nullptr) {
        return;
    }
    // The new animation goes into the clip's own asset object. Clips with another kind of asset
    // skip this step but still take the timing below.
    if (auto* asset = dynamic_cast<AnimationPlayableAsset*>(clip->asset.Get())) {
        asset->clip = animation;
    }
    // One variable serves all five lookups; it is read only after a lookup succeeded, so a missing
    // entry leaves that clip property as it was.
    float value = 0.0f;
    if (ClipFloat(data, combined, id, "_start", value)) {
        clip->SetStart(value);
    }
    if (ClipFloat(data, combined, id, "_duration", value)) {
        clip->SetDuration(value);
    }
    if (ClipFloat(data, combined, id, "_easeIn", value)) {
        clip->SetEaseInDuration(value);
    }
    if (ClipFloat(data, combined, id, "_easeOut", value)) {
        clip->SetEaseOutDuration(value);
    }
    if (ClipFloat(data, combined, id, "_speed", value)) {
        clip->SetTimeScale(value);
    }
}

// Matches anywhere in the name and in these two spellings only: "Run_record" is ignored, "RECORD"
// is not.
bool AnimationPlayableExtension::IgnoreClipByID(const std::string& id) {
    return id.find("record") != std::string::npos || id.find("Record") != std::string::npos;
}

// Collects the clip names of all animation tracks with the given name, for the two getters below
// to read one by one. The list lasts until the next query, which replaces it.
int32_t AnimationPlayableExtension::QueryAnimationTrackClips(PlayableDirector* director,
                                                             const std::string& trackName) {
    // Cleared before any check, so a failed query leaves an empty list, not the previous result.
    m_QueryAnimationNames.clear();
    auto* timeline = Vantor::IsAlive(director)
                         ? dynamic_cast<TimelineAsset*>(director->playableAsset())
                         : nullptr;
    if (timeline == nullptr) {
        return 0;
    }
    for (const PlayableBinding& output : timeline->outputs()) {
        auto* track = dynamic_cast<AnimationTrack*>(output.sourceObject.TryGet());
        if (track == nullptr || track->name != trackName) {
            continue;
        }
        // Several tracks of the same name add to one list, and repeated clip names are kept. Child
        // tracks are not descended into here.
        for (TimelineClip* clip : track->GetClips()) {
            m_QueryAnimationNames.push_back(clip->displayName);
        }
    }
    return static_cast<int32_t>(m_QueryAnimationNames.size());
}

int32_t AnimationPlayableExtension::GetQueryAnimationCount() {
    return static_cast<int32_t>(m_QueryAnimationNames.size());
}

std::string AnimationPlayableExtension::GetQueryAnimationName(int32_t index) {
    // An index out of range gives an empty string.
    if (index < 0 || index >= GetQueryAnimationCount()) {
        return {};
    }
    return m_QueryAnimationNames[static_cast<size_t>(index)];
}

void ActiveTimelineExtension::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<ActivationTrack>(), &OnBindActivationTrack);
}

void ActiveTimelineExtension::OnBindActivationTrack(Object* bindSourceObject,
                                                    PlayableDirector* director,
                                                    BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<ActivationTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director) || !TrackBinds::BindsFromData(track)) {
        return;
    }
    // Without an object under the track's name, the director's existing binding stays. Unlike the
    // animation track, an object that is found replaces a binding already set.
    if (GameObject* go = TrackBinds::DataObject(data, track->name)) {
        director->SetGenericBinding(track, go);
    }
}

// The additive clip.

Playable AnimationAdditiveClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<AnimationAdditiveBehaviour>::Create(graph, 1);
    // Init needs the graph and mixer that OnPlayableCreate sets. When either clip is missing it is
    // skipped, and the behaviour runs with an empty mixer, hence the validity checks on the clips
    // later.
    if (baseClip != nullptr && additiveClip != nullptr) {
        playable.GetBehaviour()->Init(baseClip.Get(), additiveClip.Get(), additiveWeight,
                                      onlyOneClip);
    }
    return playable;
}

void AnimationAdditiveBehaviour::OnPlayableCreate(const Playable& playable) {
    _graph = playable.GetGraph();
    _mixer = AnimationLayerMixerPlayable::Create(*_graph, 2);
    // The argument is const, so the connection is made through a copy of the handle. The mixer
    // feeds the single input reserved at creation.
    Playable(playable).ConnectInput(0, _mixer, 0, 1.0f);
}

// Builds both clip playables and connects them as layers of the mixer, leaving them silent until
// the graph starts or the preceding clip ends.
void AnimationAdditiveBehaviour::Init(AnimationClip* baseClip, AnimationClip* additiveClip,
                                      float additiveWeight, bool onlyOneClip) {
    _additiveWeight = additiveWeight;
    _onlyOneClip = onlyOneClip;
    _clipBase = AnimationClipPlayable::Create(*_graph, baseClip);
    _clipAdditive = AnimationClipPlayable::Create(*_graph, additiveClip);
    _mixer.ConnectInput(0, _clipBase);
    _mixer.ConnectInput(1, _clipAdditive);
    _additiveClipLenght = additiveClip->length();
    auto* layers = static_cast<AnimationLayerMixerPlayable*>(_mixer.GetBehaviour());
    // Layer 0 plays the base pose as it is, and layer 1 adds its motion on top of it.
    layers->SetLayerAdditive(_mixer, 0, false);
    layers->SetLayerAdditive(_mixer, 1, true);
    SetWeight(true);
}

// Passing true silences both layers; passing false gives the clip its playing weights.
void AnimationAdditiveBehaviour::SetWeight(bool reset) {
    if (!_mixer.IsValid()) {
        return;
    }
    if (reset) {
        _mixer.SetInputWeight(0, 0.0f);
        _mixer.SetInputWeight(1, 0.0f);
        return;
    }
    // With a single clip wanted, the base stays silent here and PrepareFrame raises it once the
    // additive clip has run out.
    _mixer.SetInputWeight(0, _onlyOneClip ? 0.0f : 1.0f);
    _mixer.SetInputWeight(1, _additiveWeight);
}

void AnimationAdditiveBehaviour::OnGraphStart(const Playable& playable) {
    _fatherMixerPlayable = FatherOf(playable);
    if (IsFirstInput(_fatherMixerPlayable, playable)) {
        SetWeight(false);
    }
    // Both clip playables are created together in Init, so testing one covers the other.
    if (_clipBase.IsValid()) {
        _clipBase.SetTime(0.0);
        _clipAdditive.SetTime(0.0);
    }
}

void AnimationAdditiveBehaviour::PrepareFrame(const Playable& playable, const FrameData&) {
    if (!_mixer.IsValid()) {
        return;
    }
    double time = playable.GetTime();
    // For an additive clip of 2 seconds in single-clip mode, time 2.0 still takes the other
    // branch, while 2.5 raises the base layer to full weight.
    if (_onlyOneClip && time > _additiveClipLenght) {
        _mixer.SetInputWeight(0, 1.0f);
    } else {
        _mixer.SetInputWeight(1, _additiveWeight);
    }
    // The mixer and both clips get this playable's time directly, which keeps the two layers in
    // step.
    _mixer.SetTime(time);
    if (_clipBase.IsValid()) {
        _clipBase.SetTime(time);
        _clipAdditive.SetTime(time);
    }
}

void AnimationAdditiveBehaviour::OnBehaviourPause(const Playable& playable, const FrameData&) {
    if (!RanToItsEnd(playable)) {
        return;
    }
    // Silence first, then wake the neighbour, so that the two clips do not both carry weight on
    // the father.
    SetWeight(true);
    if (auto* next = NextOnFather<AnimationAdditiveBehaviour>(_fatherMixerPlayable, playable)) {
        next->SetWeight(false);
    }
}

void AnimationAdditiveBehaviour::OnGraphStop(const Playable& playable) {
    SetWeight(true);
    // The father is fetched anew, and the first input gets its weight back after the reset above,
    // so the first clip is ready to show again.
    _fatherMixerPlayable = playable.GetOutputCount() > 0 ? playable.GetOutput(0) : Playable();
    if (!_fatherMixerPlayable.IsValid()) {
        return;
    }
    if (!IsAnimationMixer(_fatherMixerPlayable)) {
        Log::Error(kMixerError);
    }
    if (IsFirstInput(_fatherMixerPlayable, playable)) {
        SetWeight(false);
    }
}

// The cross-fade clip.

Playable AnimationBlendClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<AnimationBlendPlayableBehaviour>::Create(graph, 1);
    // As with the additive clip, a missing animation leaves the mixer without inputs.
    if (firstClip != nullptr && secondClip != nullptr) {
        playable.GetBehaviour()->Init(firstClip.Get(), secondClip.Get(), firstClipWeight);
    }
    return playable;
}

void AnimationBlendPlayableBehaviour::OnPlayableCreate(const Playable& playable) {
    _graph = playable.GetGraph();
    _mixer = AnimationMixerPlayable::Create(*_graph, 2, false);
    Playable(playable).ConnectInput(0, _mixer, 0, 1.0f);
}

void AnimationBlendPlayableBehaviour::Init(AnimationClip* firstClip, AnimationClip* secondClip,
                                           float weight) {
    _firstClip = AnimationClipPlayable::Create(*_graph, firstClip);
    _secondClip = AnimationClipPlayable::Create(*_graph, secondClip);
    _mixer.ConnectInput(0, _firstClip);
    _mixer.ConnectInput(1, _secondClip);
    // Clamping to 0..1 keeps the second weight, taken as one minus the first, in the same range.
    _firstClipWeight = std::clamp(weight, 0.0f, 1.0f);
    _curFirstClipWeight = _firstClipWeight;
}

// Applies the current fade position; the two weights add up to 1.
void AnimationBlendPlayableBehaviour::SetWeight() {
    if (!_mixer.IsValid()) {
        return;
    }
    _mixer.SetInputWeight(0, _curFirstClipWeight);
    _mixer.SetInputWeight(1, 1.0f - _curFirstClipWeight);
}

void AnimationBlendPlayableBehaviour::ZeroWeights() {
    if (_mixer.IsValid()) {
        _mixer.SetInputWeight(0, 0.0f);
        _mixer.SetInputWeight(1, 0.0f);
    }
}

// Only the first input gets weight here; later clips get theirs from a neighbour's end or from
// their own PrepareFrame.
void AnimationBlendPlayableBehaviour::OnGraphStart(const Playable& playable) {
    _fatherMixerPlayable = FatherOf(playable);
    if (IsFirstInput(_fatherMixerPlayable, playable)) {
        SetWeight();
    }
}

void AnimationBlendPlayableBehaviour::PrepareFrame(const Playable& playable, const FrameData&) {
    double duration = playable.GetDuration();
    // A duration of zero counts as finished, which avoids the division and gives the second clip
    // full weight.
    double fraction = duration > 0.0 ? std::clamp(playable.GetTime() / duration, 0.0, 1.0) : 1.0;
    // Falls linearly from the starting weight to 0 over the clip. With a starting weight of 0.8
    // and a duration of 4 seconds, time 1 gives 0.8 - 0.8 * 0.25 = 0.6 for the first clip and 0.4
    // for the second.
    _curFirstClipWeight =
        _firstClipWeight + (0.0f - _firstClipWeight) * static_cast<float>(fraction);
    SetWeight();
    if (!_mixer.IsValid()) {
        return;
    }
    double time = playable.GetTime();
    _mixer.SetTime(time);
    if (_firstClip.IsValid()) {
        _firstClip.SetTime(time);
        _secondClip.SetTime(time);
    }
}

void AnimationBlendPlayableBehaviour::OnBehaviourPause(const Playable& playable, const FrameData&) {
    if (!RanToItsEnd(playable)) {
        return;
    }
    // Both weights must go to 0 directly, since SetWeight would keep their sum at 1.
    ZeroWeights();
    if (auto* next =
            NextOnFather<AnimationBlendPlayableBehaviour>(_fatherMixerPlayable, playable)) {
        next->SetWeight();
    }
}

void AnimationBlendPlayableBehaviour::OnGraphStop(const Playable& playable) {
    ZeroWeights();
    _fatherMixerPlayable = playable.GetOutputCount() > 0 ? playable.GetOutput(0) : Playable();
    if (_fatherMixerPlayable.IsValid() && !IsAnimationMixer(_fatherMixerPlayable)) {
        Log::Error(kMixerError);
    }
    // The first clip takes weight again at the fade position last computed.
    if (IsFirstInput(_fatherMixerPlayable, playable)) {
        SetWeight();
    }
}

// Descriptions.

void AnimationPlayableExtension::Describe(TypeBuilder<AnimationPlayableExtension>& type) {
    using A = AnimationPlayableExtension;
    type.Method("InitPlayable", &A::InitPlayable, Script)
        .Method("OnBindAnimationTrack", &A::OnBindAnimationTrack, Script)
        .Method("UpdateAnimationClip", &A::UpdateAnimationClip, Script)
        .Method("IgnoreClipByID", &A::IgnoreClipByID, Script)
        .Method("QueryAnimationTrackClips", &A::QueryAnimationTrackClips, Script)
        .Method("GetQueryAnimationCount", &A::GetQueryAnimationCount, Script)
        .Method("GetQueryAnimationName", &A::GetQueryAnimationName, Script);
}

void ActiveTimelineExtension::Describe(TypeBuilder<ActiveTimelineExtension>& type) {
    using A = ActiveTimelineExtension;
    type.Method("InitPlayable", &A::InitPlayable, Script)
        .Method("OnBindActivationTrack", &A::OnBindActivationTrack, Script);
}

void AnimationAdditiveClip::Describe(TypeBuilder<AnimationAdditiveClip>& type) {
    using C = AnimationAdditiveClip;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("baseClip", &C::baseClip, Stored | Script)
        .Field("additiveClip", &C::additiveClip, Stored | Script)
        .Field("additiveWeight", &C::additiveWeight, Stored | Script)
        .Field("onlyOneClip", &C::onlyOneClip, Stored | Script);
}

void AnimationAdditiveBehaviour::Describe(TypeBuilder<AnimationAdditiveBehaviour>& type) {
    using B = AnimationAdditiveBehaviour;
    // Lists only what scripts may call; the graph callbacks are left out.
    type.Base<PlayableBehaviour>()
        .Method("Init", &B::Init, Script)
        .Method("SetWeight", &B::SetWeight, Script);
}

void AnimationBlendClip::Describe(TypeBuilder<AnimationBlendClip>& type) {
    using C = AnimationBlendClip;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("firstClip", &C::firstClip, Stored | Script)
        .Field("secondClip", &C::secondClip, Stored | Script)
        .Field("firstClipWeight", &C::firstClipWeight, Stored | Script);
}

void AnimationBlendPlayableBehaviour::Describe(TypeBuilder<AnimationBlendPlayableBehaviour>& type) {
    using B = AnimationBlendPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Method("Init", &B::Init, Script)
        .Method("SetWeight", &B::SetWeight, Script)
        .Property("currentFirstClipWeight", &B::currentFirstClipWeight, Script);
}

void AnimationAdditiveTrack::Describe(TypeBuilder<AnimationAdditiveTrack>& type) {
    // Adds no members to those of the animation track it derives from.
    type.Base<AnimationTrack>();
}

void AnimationBlendTrack::Describe(TypeBuilder<AnimationBlendTrack>& type) {
    type.Base<AnimationTrack>();
}

} // namespace Vantor
