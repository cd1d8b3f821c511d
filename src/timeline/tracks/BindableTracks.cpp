/*
 * Lets timeline tracks write bool, int and float values into the BindableObject data attached to a
 * scene object, and raise events on it. InitPlayable registers a bind handler per track class; a
 * handler gives the director the GameObject that the play's data holds under the track's name.
 * Each track creates a mixer over its clips, and in ProcessFrame the mixer takes the bound object,
 * finds the data attached to it and reads its inputs' weights and behaviours. So data is used
 * twice: the handler's argument picks the target, and the target's own data receives the writes. A
 * value track holds the key and its clips the values, while an event clip holds its own key.
 */
#include "timeline/tracks/BindableTracks.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

namespace {

/// The four handlers differ only in their track class.
template <class Track>
void BindToDataObject(Object* bindSourceObject, PlayableDirector* director,
                      const BindableObject* data) {
    // The cast gives null for a null object as well as for another track class, so either one ends
    // here with the director untouched.
    auto* track = dynamic_cast<Track*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director) || !TrackBinds::BindsFromData(track)) {
        return;
    }
    GameObject* value = nullptr;
    // The track's name is the lookup key, so renaming a track in the timeline also changes which
    // entry of the data it binds to. When the lookup fails, the director keeps whatever binding
    // the track had.
    if (TrackBinds::DataHolds(data, track->name, value)) {
        director->SetGenericBinding(track, value);
    }
}

// Null when the input is not valid or its behaviour is of another class. An event clip with an
// empty key yields the null playable, so callers must test the result before using it.
template <class Behaviour>
Behaviour* InputBehaviour(const Playable& mixer, int index) {
    Playable input = mixer.GetInput(index);
    return input.IsValid() ? dynamic_cast<Behaviour*>(input.GetBehaviour()) : nullptr;
}

// The key is copied into the mixer once, at creation. A track key changed later reaches only
// mixers created after the change.
template <class Mixer>
Playable CreateValueMixer(PlayableGraph& graph, int inputCount, const std::string& key) {
    auto mixer = ScriptPlayable<Mixer>::Create(graph, inputCount);
    mixer.GetBehaviour()->key = key;
    return mixer;
}

} // namespace

// The address of each track's type description selects its handler, so a new track class needs its
// own line here as well as a handler of this signature.
void BindableTimelineExtension::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<BindableSetFloatTrack>(), &OnBindableSetFloatTrack);
    PlayableManager::RegisterCustomBind(&TypeOf<BindableSetBoolTrack>(), &OnBindableSetBoolTrack);
    PlayableManager::RegisterCustomBind(&TypeOf<BindableSetIntTrack>(), &OnBindableSetIntTrack);
    PlayableManager::RegisterCustomBind(&TypeOf<BindableEventTrack>(), &OnBindableEventTrack);
}

void BindableTimelineExtension::OnBindableSetFloatTrack(Object* track, PlayableDirector* director,
                                                        BindableObject* data, GameObject*) {
    BindToDataObject<BindableSetFloatTrack>(track, director, data);
}

void BindableTimelineExtension::OnBindableSetBoolTrack(Object* track, PlayableDirector* director,
                                                       BindableObject* data, GameObject*) {
    BindToDataObject<BindableSetBoolTrack>(track, director, data);
}

void BindableTimelineExtension::OnBindableSetIntTrack(Object* track, PlayableDirector* director,
                                                      BindableObject* data, GameObject*) {
    BindToDataObject<BindableSetIntTrack>(track, director, data);
}

void BindableTimelineExtension::OnBindableEventTrack(Object* track, PlayableDirector* director,
                                                     BindableObject* data, GameObject*) {
    BindToDataObject<BindableEventTrack>(track, director, data);
}

// Only the value comes from the clip's template; the key it is written under belongs to the mixer
// that the track creates.
Playable BindableSetBoolClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return ScriptPlayable<BindableSetBoolBehaviour>::Create(graph, templateBehaviour.Get());
}

Playable BindableSetIntClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return ScriptPlayable<BindableSetIntBehaviour>::Create(graph, templateBehaviour.Get());
}

Playable BindableSetFloatClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return ScriptPlayable<BindableSetFloatBehaviour>::Create(graph, templateBehaviour.Get());
}

// A clip with no template or no key has no event to raise, so it gets no behaviour at all, and the
// mixer passes over it.
Playable BindableEventClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (templateBehaviour == nullptr || templateBehaviour->key.empty()) {
        return Playable::Null();
    }
    return ScriptPlayable<BindableEventBehaviour>::Create(graph, templateBehaviour.Get());
}

// The bound object is checked on every call, but its data is looked up only until the first
// success; after that m_Data is returned without a new lookup.
BindableObject* BindableValueMixerBase::Data(Object* playerData) {
    auto* bound = dynamic_cast<GameObject*>(playerData);
    if (!Vantor::IsAlive(bound)) {
        return nullptr;
    }
    if (!m_FirstFrameHappened) {
        BindableObject* data = BindableObjectManager::GetData(bound);
        if (data == nullptr) {
            return nullptr;
        }
        m_Data = data;
        // Set only after a successful lookup, so an object that receives its data some frames
        // later is still picked up.
        m_FirstFrameHappened = true;
    }
    return m_Data.Get();
}

void BindableSetBoolMixerBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                 Object* playerData) {
    BindableObject* data = Data(playerData);
    if (data == nullptr) {
        return;
    }
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) > 0.0f) {
            if (auto* clip = InputBehaviour<BindableSetBoolBehaviour>(playable, i)) {
                data->SetBool(key, clip->value);
            }
            // Leaves even when the input had no matching behaviour, so a later input never stands
            // in for the first weighted one.
            return;
        }
    }
}

// Integers are picked, not blended: values 5 and 9 at weights 0.4 and 0.6 write 5. As with bools,
// a gap between clips leaves the last value in place.
void BindableSetIntMixerBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                Object* playerData) {
    BindableObject* data = Data(playerData);
    if (data == nullptr) {
        return;
    }
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) > 0.0f) {
            if (auto* clip = InputBehaviour<BindableSetIntBehaviour>(playable, i)) {
                data->SetInt(key, clip->value);
            }
            return;
        }
    }
}

// Weights are used as they come, without dividing by their total. Values 10 and 20 at 0.25 and
// 0.75 give 2.5 + 15 = 17.5, while a lone clip of 10 at weight 0.5 gives 5.
void BindableSetFloatMixerBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                                  Object* playerData) {
    BindableObject* data = Data(playerData);
    if (data == nullptr) {
        return;
    }
    float sum = 0.0f;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (auto* clip = InputBehaviour<BindableSetFloatBehaviour>(playable, i)) {
            sum += playable.GetInputWeight(i) * clip->value;
        }
    }
    // Written on every frame that has data, even if no clip has weight; unlike the bool and int
    // mixers, this one overwrites the key with 0 in a gap.
    data->SetFloat(key, sum);
}

// Two marks decide whether a weighted clip raises: m_Cur, the last input that raised, and a flag
// per input that is cleared when its weight drops to 0. Say clip 0 raises and clip 1 then overlaps
// it: clip 1 raises and m_Cur becomes 1. On the next frame clip 0 is no longer m_Cur, and only its
// flag stops it from raising again.
void BindableEventMixerBehaviour::ProcessFrame(const Playable& playable, const FrameData&,
                                               Object* playerData) {
    auto* bound = dynamic_cast<GameObject*>(playerData);
    BindableObject* data = Vantor::IsAlive(bound) ? BindableObjectManager::GetData(bound) : nullptr;
    if (data == nullptr) {
        return;
    }
    if (!m_FirstFrameHappened) {
        m_Data = data;
        m_FirstFrameHappened = true;
        // No input has index -1, so any clip may be the first to raise.
        m_Cur = -1;
        m_RaisedWhileActive.assign(static_cast<size_t>(playable.GetInputCount()), 0);
    }
    int count = playable.GetInputCount();
    // The list only grows, and added inputs start as not raised; the flags of existing inputs are
    // kept.
    if (static_cast<int>(m_RaisedWhileActive.size()) < count) {
        m_RaisedWhileActive.resize(static_cast<size_t>(count), 0);
    }
    for (int i = 0; i < count; ++i) {
        uint8_t& raised = m_RaisedWhileActive[static_cast<size_t>(i)];
        if (playable.GetInputWeight(i) <= 0.0f) {
            // Clears the flag but not m_Cur. The sequence 0, gap, 0 therefore raises once, while
            // 0, 1, 0 raises three times if the clips do not overlap.
            raised = 0;
            continue;
        }
        if (i == m_Cur || raised != 0) {
            continue;
        }
        auto* clip = InputBehaviour<BindableEventBehaviour>(playable, i);
        if (clip == nullptr) {
            // m_Cur stays as it was, so an input without an event does not count as another clip
            // in between.
            continue;
        }
        // Both marks are set before the event goes out, so if a listener causes this mixer to run
        // again, the clip is already marked as raised.
        m_Cur = i;
        raised = 1;
        m_Data->TriggerEvent(clip->key);
        // The loop's next step would read a weight from the playable, so its validity is tested
        // after each event.
        if (!playable.IsValid()) {
            return; // A listener destroyed the graph.
        }
    }
}

// Clearing this flag is enough for a full reset: the next ProcessFrame that finds data sets
// m_Data, m_Cur and the raised flags afresh.
void BindableEventMixerBehaviour::OnPlayableDestroy(const Playable&) {
    m_FirstFrameHappened = false;
}

Playable BindableSetBoolTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return CreateValueMixer<BindableSetBoolMixerBehaviour>(graph, inputCount, key);
}

Playable BindableSetIntTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return CreateValueMixer<BindableSetIntMixerBehaviour>(graph, inputCount, key);
}

Playable BindableSetFloatTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*,
                                                 int inputCount) {
    return CreateValueMixer<BindableSetFloatMixerBehaviour>(graph, inputCount, key);
}

// No key is passed on, because each clip's behaviour carries the key of its own event.
Playable BindableEventTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return ScriptPlayable<BindableEventMixerBehaviour>::Create(graph, inputCount);
}

// Must agree with the mixers, which cast the bound object to GameObject and do nothing if the cast
// fails.
const TypeInfo* BindableSetBoolTrack::BindingType() const {
    return &TypeOf<GameObject>();
}
const TypeInfo* BindableSetIntTrack::BindingType() const {
    return &TypeOf<GameObject>();
}
const TypeInfo* BindableSetFloatTrack::BindingType() const {
    return &TypeOf<GameObject>();
}
const TypeInfo* BindableEventTrack::BindingType() const {
    return &TypeOf<GameObject>();
}

// Descriptions. A clip asset's template is stored under "template", the name that stored
// timelines use.

void BindableTimelineExtension::Describe(TypeBuilder<BindableTimelineExtension>& type) {
    using B = BindableTimelineExtension;
    type.Method("InitPlayable", &B::InitPlayable, Script)
        .Method("OnBindableSetFloatTrack", &B::OnBindableSetFloatTrack, Script)
        .Method("OnBindableSetBoolTrack", &B::OnBindableSetBoolTrack, Script)
        .Method("OnBindableSetIntTrack", &B::OnBindableSetIntTrack, Script)
        .Method("OnBindableEventTrack", &B::OnBindableEventTrack, Script);
}

// The value is described as stored because it is authored on the clip's template.
void BindableSetBoolBehaviour::Describe(TypeBuilder<BindableSetBoolBehaviour>& type) {
    type.Base<PlayableBehaviour>().Constructor<>().Field("value", &BindableSetBoolBehaviour::value,
                                                         Stored | Script);
}

void BindableSetIntBehaviour::Describe(TypeBuilder<BindableSetIntBehaviour>& type) {
    type.Base<PlayableBehaviour>().Constructor<>().Field("value", &BindableSetIntBehaviour::value,
                                                         Stored | Script);
}

void BindableSetFloatBehaviour::Describe(TypeBuilder<BindableSetFloatBehaviour>& type) {
    type.Base<PlayableBehaviour>().Constructor<>().Field("value", &BindableSetFloatBehaviour::value,
                                                         Stored | Script);
}

void BindableEventBehaviour::Describe(TypeBuilder<BindableEventBehaviour>& type) {
    type.Base<PlayableBehaviour>().Constructor<>().Field("key", &BindableEventBehaviour::key,
                                                         Stored | Script);
}

// The member cannot share the described name, since template is a C++ keyword; the string and the
// member name are therefore kept apart.
void BindableSetBoolClip::Describe(TypeBuilder<BindableSetBoolClip>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &BindableSetBoolClip::templateBehaviour, Stored | Script);
}

void BindableSetIntClip::Describe(TypeBuilder<BindableSetIntClip>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &BindableSetIntClip::templateBehaviour, Stored | Script);
}

void BindableSetFloatClip::Describe(TypeBuilder<BindableSetFloatClip>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &BindableSetFloatClip::templateBehaviour, Stored | Script);
}

void BindableEventClip::Describe(TypeBuilder<BindableEventClip>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "template", &BindableEventClip::templateBehaviour, Stored | Script);
}

// The key is open to scripts but not stored: the stored one is the track's, and CreateValueMixer
// fills this one from it. The class is marked abstract, as only the typed mixers below implement
// ProcessFrame.
void BindableValueMixerBase::Describe(TypeBuilder<BindableValueMixerBase>& type) {
    type.Base<PlayableBehaviour>().Abstract().Field("key", &BindableValueMixerBase::key, Script);
}

void BindableSetBoolMixerBehaviour::Describe(TypeBuilder<BindableSetBoolMixerBehaviour>& type) {
    type.Base<BindableValueMixerBase>();
}

void BindableSetIntMixerBehaviour::Describe(TypeBuilder<BindableSetIntMixerBehaviour>& type) {
    type.Base<BindableValueMixerBase>();
}

void BindableSetFloatMixerBehaviour::Describe(TypeBuilder<BindableSetFloatMixerBehaviour>& type) {
    type.Base<BindableValueMixerBase>();
}

void BindableEventMixerBehaviour::Describe(TypeBuilder<BindableEventMixerBehaviour>& type) {
    type.Base<PlayableBehaviour>();
}

// This is the stored key that CreateTrackMixer hands to the mixer; the int and float tracks
// describe theirs under the same name.
void BindableSetBoolTrack::Describe(TypeBuilder<BindableSetBoolTrack>& type) {
    type.Base<TrackAsset>().Field("key", &BindableSetBoolTrack::key, Stored | Script);
}

void BindableSetIntTrack::Describe(TypeBuilder<BindableSetIntTrack>& type) {
    type.Base<TrackAsset>().Field("key", &BindableSetIntTrack::key, Stored | Script);
}

void BindableSetFloatTrack::Describe(TypeBuilder<BindableSetFloatTrack>& type) {
    type.Base<TrackAsset>().Field("key", &BindableSetFloatTrack::key, Stored | Script);
}

void BindableEventTrack::Describe(TypeBuilder<BindableEventTrack>& type) {
    type.Base<TrackAsset>();
}

} // namespace Vantor
