/*
 * Plays speech bubbles from a timeline track. The track's bind writes texts, styles and lengths
 * into the clip assets, CreateTrackMixer stamps the clip times on them, and CreatePlayable hands
 * the result to a behaviour. The mixer then reads the input weights frame by frame, calls Show
 * when a clip becomes active and Close when it is left, and moves the director's time as the
 * active behaviour's timeControl asks. Behaviours reach InteractHudManager by channel. The order
 * of bind, mixer and playables matters, since the later steps read what the earlier ones wrote.
 */
#include "dialogue/interaction/InteractHudPlayables.h"

#include "binding/data/BindableObjectManager.h"
#include "dialogue/interaction/InteractHudManager.h"
#include "engine/core/Log.h"
#include "engine/playable/Playable.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineClip.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

namespace {

// Gives null both for an invalid input and for a behaviour of another type, so the mixer needs a
// single test. A clip asset that returned a null playable ends up here as an invalid input.
template <class Behaviour>
Behaviour* InputBehaviour(const Playable& mixer, int index) {
    Playable input = mixer.GetInput(index);
    return input.IsValid() ? dynamic_cast<Behaviour*>(input.GetBehaviour()) : nullptr;
}

} // namespace

void Describe(TypeBuilder<InteractHudBaseBehaviour::TimeControl>& type) {
    using T = InteractHudBaseBehaviour::TimeControl;
    type.Value("None", T::None)
        .Value("WaitTimeToJumpEnd", T::WaitTimeToJumpEnd)
        .Value("ContinueToJumpEnd", T::ContinueToJumpEnd);
}

void InteractHudOverrides::Describe(TypeBuilder<InteractHudOverrides>& type) {
    using O = InteractHudOverrides;
    type.Field("hasOverrideBindPoint", &O::hasOverrideBindPoint, Stored | Script)
        .Field("bindPointKey", &O::bindPointKey, Stored | Script)
        .Field("bindPointValue", &O::bindPointValue, Stored | Script)
        .Field("hasOverrideBindOffset", &O::hasOverrideBindOffset, Stored | Script)
        .Field("offsetKey", &O::offsetKey, Stored | Script)
        .Field("offsetValue", &O::offsetValue, Stored | Script)
        .Constructor<>();
}

// Behaviours.

void InteractHudBaseBehaviour::Describe(TypeBuilder<InteractHudBaseBehaviour>& type) {
    using B = InteractHudBaseBehaviour;
    // timeControl, isPlaying, Show and Close are virtual, so a call through these member pointers
    // reaches the override of the derived behaviour.
    type.Base<PlayableBehaviour>()
        .Field("start", &B::start, Script)
        .Field("end", &B::end, Script)
        .Field("channel", &B::channel, Script)
        .Field("hasShow", &B::hasShow, Script)
        .Property("duration", &B::duration, Script)
        .Property("timeControl", &B::timeControl, Script)
        .Property("isPlaying", &B::isPlaying, Script)
        .Method("Show", &B::Show, Script)
        .Method("Close", &B::Close, Script);
}

// The base has no bubble of its own. With timeControl at None the mixer also leaves the director's
// time alone for it.
void InteractHudBaseBehaviour::Show(GameObject* /*target*/, BindableObject* /*source*/) {}

// The channel is all the manager is given here; the m_ID kept by derived behaviours plays no part
// in closing.
void InteractHudBaseBehaviour::Close() {
    InteractHudManager::Close(channel);
}

// Called from the data callbacks the derived Show methods pass to the manager. Either pointer may
// be null: without hudData nothing happens, and without a source the overrides are still written.
void InteractHudBaseBehaviour::FillData(BindableObject* hudData, BindableObject* source) const {
    if (hudData == nullptr) {
        return;
    }
    // The source goes in before the overrides, so an override whose key also exists in the source
    // is written last and wins.
    if (source != nullptr) {
        hudData->Set(source);
    }
    // With the default key and a bindPointValue of "Head", the data gets "OverridePoint" set to
    // "Head". With the flag off the key is not touched, even if a value is filled in.
    if (overrides.hasOverrideBindPoint) {
        hudData->SetString(overrides.bindPointKey, SharedText(overrides.bindPointValue));
    }
    if (overrides.hasOverrideBindOffset) {
        hudData->SetVector3(overrides.offsetKey, overrides.offsetValue);
    }
}

void InteractHudDirectBehaviour::Describe(TypeBuilder<InteractHudDirectBehaviour>& type) {
    using B = InteractHudDirectBehaviour;
    type.Base<InteractHudBaseBehaviour>()
        .Field("content", &B::content, Script)
        .Field("style", &B::style, Script)
        .Field("audio", &B::audio, Script)
        .Field("m_ID", &B::m_ID, Script);
}

// m_ID starts at -1 and is replaced on each Show, so this asks about the latest bubble of this
// clip and not about the channel as a whole.
bool InteractHudDirectBehaviour::isPlaying() const {
    return InteractHudManager::IsPlaying(channel, m_ID);
}

void InteractHudDirectBehaviour::Show(GameObject* target, BindableObject* source) {
    // The callback holds handles and tests them when it runs, so a behaviour that is gone by then
    // is skipped and a source that is gone counts as no source.
    Handle<InteractHudDirectBehaviour> self(this);
    Handle<BindableObject> from(source);
    // The callback does not read m_ID, so it works whether the manager runs it during this call or
    // after the id has been stored.
    m_ID = InteractHudManager::ShowDirect(
        channel, content, target, style, audio, enableLipSyncPlay,
        InteractHudManager::DataCallback([self, from](BindableObject* hudData) {
            if (InteractHudDirectBehaviour* owner = self.TryGet()) {
                owner->FillData(hudData, from.TryGet());
            }
        }));
}

void InteractHudSequenceBehaviour::Describe(TypeBuilder<InteractHudSequenceBehaviour>& type) {
    using B = InteractHudSequenceBehaviour;
    type.Base<InteractHudBaseBehaviour>()
        .Field("sequenceId", &B::sequenceId, Script)
        .Field("group", &B::group, Script)
        .Field("overrideStyle", &B::overrideStyle, Script)
        .Field("m_ID", &B::m_ID, Script);
}

bool InteractHudSequenceBehaviour::isPlaying() const {
    return InteractHudManager::IsPlaying(channel, m_ID);
}

// Same pattern as the direct bubble, but the manager is given a sequence id and group in place of
// a text, and also the clip's length: a clip from 2.0 to 5.5 passes 3.5.
void InteractHudSequenceBehaviour::Show(GameObject* target, BindableObject* source) {
    Handle<InteractHudSequenceBehaviour> self(this);
    Handle<BindableObject> from(source);
    m_ID = InteractHudManager::ShowSequence(
        channel, sequenceId, group, target, overrideStyle, static_cast<float>(duration()),
        enableLipSyncPlay, InteractHudManager::DataCallback([self, from](BindableObject* hudData) {
            if (InteractHudSequenceBehaviour* owner = self.TryGet()) {
                owner->FillData(hudData, from.TryGet());
            }
        }));
}

void InteractHudOptionBehaviour::Describe(TypeBuilder<InteractHudOptionBehaviour>& type) {
    using B = InteractHudOptionBehaviour;
    type.Base<InteractHudBaseBehaviour>()
        .Field("content", &B::content, Script)
        .Field("style", &B::style, Script)
        .Field("m_Option", &B::m_Option, Script)
        .Method("OnOptionChanged", &B::OnOptionChanged, Script);
}

bool InteractHudOptionBehaviour::isPlaying() const {
    // The choice is latched when the bubble writes it (OnOptionChanged), so that a close by the
    // bubble manager, which clears the bubble's data, cannot lose it.
    return m_Option <= 0;
}

// Zero and negative values are ignored, so a reset cannot undo a choice: after 2 and then 0,
// m_Option is still 2 and isPlaying stays false.
void InteractHudOptionBehaviour::OnOptionChanged(int32_t value, int32_t /*old*/,
                                                 const std::string& /*key*/) {
    if (value > 0) {
        m_Option = value;
    }
}

// Can be called with nothing attached, as the handle is then empty. The object and method pair
// must match the one Show added, or the listener would stay on the data.
void InteractHudOptionBehaviour::StopListening() {
    if (BindableObject* data = m_OptionData.TryGet()) {
        data->RemoveIntListener("Option", {this, &InteractHudOptionBehaviour::OnOptionChanged});
    }
    m_OptionData = nullptr;
}

void InteractHudOptionBehaviour::Show(GameObject* target, BindableObject* source) {
    // Detach from the previous bubble's data first, so that a late change there cannot answer the
    // question about to be asked.
    StopListening();
    // A clip entered again asks again.
    m_Option = 0;
    // Kept for Close, which writes the answer back to this object.
    m_SourceData = source;
    Handle<InteractHudOptionBehaviour> self(this);
    Handle<BindableObject> from(source);
    InteractHudManager::ShowOption(
        channel, content, target, style,
        InteractHudManager::DataCallback([self, from](BindableObject* hudData) {
            InteractHudOptionBehaviour* owner = self.TryGet();
            // hudData is used directly below, so it is tested here and not left to FillData's own
            // null check.
            if (owner == nullptr || hudData == nullptr) {
                return;
            }
            // Detaches before the handle is overwritten. If the callback runs twice, the first
            // data object would otherwise keep a listener that nothing could find again.
            owner->StopListening();
            owner->m_OptionData = hudData;
            owner->FillData(hudData, from.TryGet());
            // The director's data may still hold the last answer: it must not answer this one.
            if (hudData->HasInt("Option")) {
                hudData->SetInt("Option", 0);
            }
            // Added after the reset above, so the listener does not see that write, only later
            // ones.
            hudData->AddIntListener("Option",
                                    {owner, &InteractHudOptionBehaviour::OnOptionChanged});
        }));
}

// Stops listening before the manager closes the bubble, so changes made during the close do not
// reach m_Option. The answer is then published on the source data; a clip left without a choice
// writes 0.
void InteractHudOptionBehaviour::Close() {
    StopListening();
    InteractHudManager::Close(channel);
    if (BindableObject* source = m_SourceData.TryGet()) {
        source->SetInt("Option", m_Option);
    }
}

// Assets.

void InteractHudDirectAsset::Describe(TypeBuilder<InteractHudDirectAsset>& type) {
    using A = InteractHudDirectAsset;
    type.Base<PlayableAsset>()
        .Field("start", &A::start, Stored | Script)
        .Field("end", &A::end, Stored | Script)
        .Field("channel", &A::channel, Stored | Script)
        .Field("content", &A::content, Stored | Script)
        .Field("style", &A::style, Stored | Script)
        .Field("audio", &A::audio, Stored | Script)
        .Field("enableLipSyncPlay", &A::enableLipSyncPlay, Stored | Script)
        .Field("overrides", &A::overrides, Stored | Script);
}

// A clip without text gets no behaviour, and the mixer skips its input. The track's bind clears
// the content when the data has no text for the clip, so that case ends here too.
Playable InteractHudDirectAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (content.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<InteractHudDirectBehaviour>::Create(graph);
    InteractHudDirectBehaviour* behaviour = playable.GetBehaviour();
    // The behaviour gets its own copies, so a later bind that rewrites the asset does not change a
    // playable that is already built.
    behaviour->start = start;
    behaviour->end = end;
    behaviour->channel = channel;
    behaviour->content = content;
    behaviour->style = style;
    behaviour->audio = audio;
    behaviour->enableLipSyncPlay = enableLipSyncPlay;
    behaviour->overrides = overrides;
    return playable;
}

void InteractHudSequenceAsset::Describe(TypeBuilder<InteractHudSequenceAsset>& type) {
    using A = InteractHudSequenceAsset;
    type.Base<PlayableAsset>()
        .Field("start", &A::start, Stored | Script)
        .Field("end", &A::end, Stored | Script)
        .Field("channel", &A::channel, Stored | Script)
        .Field("id", &A::id, Stored | Script)
        .Field("group", &A::group, Stored | Script)
        .Field("overrideStyle", &A::overrideStyle, Stored | Script)
        .Field("enableLipSyncPlay", &A::enableLipSyncPlay, Stored | Script)
        .Field("overrides", &A::overrides, Stored | Script);
}

// An empty id yields a null playable, like empty content on a direct clip. The asset's id becomes
// the behaviour's sequenceId.
Playable InteractHudSequenceAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (id.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<InteractHudSequenceBehaviour>::Create(graph);
    InteractHudSequenceBehaviour* behaviour = playable.GetBehaviour();
    behaviour->start = start;
    behaviour->end = end;
    behaviour->channel = channel;
    behaviour->sequenceId = id;
    behaviour->group = group;
    behaviour->overrideStyle = overrideStyle;
    behaviour->enableLipSyncPlay = enableLipSyncPlay;
    behaviour->overrides = overrides;
    return playable;
}

void InteractHudOptionAsset::Describe(TypeBuilder<InteractHudOptionAsset>& type) {
    using A = InteractHudOptionAsset;
    type.Base<PlayableAsset>()
        .Field("start", &A::start, Stored | Script)
        .Field("end", &A::end, Stored | Script)
        .Field("channel", &A::channel, Stored | Script)
        .Field("content", &A::content, Stored | Script)
        .Field("style", &A::style, Stored | Script)
        .Field("overrides", &A::overrides, Stored | Script);
}

// Content is not tested here: an option clip with an empty text still gets a behaviour, and still
// holds the timeline until a choice arrives.
Playable InteractHudOptionAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<InteractHudOptionBehaviour>::Create(graph);
    InteractHudOptionBehaviour* behaviour = playable.GetBehaviour();
    behaviour->start = start;
    behaviour->end = end;
    behaviour->channel = channel;
    behaviour->content = content;
    behaviour->style = style;
    behaviour->overrides = overrides;
    return playable;
}

// The mixer.

void InteractHudPlayableMixerBehavior::Describe(
    TypeBuilder<InteractHudPlayableMixerBehavior>& type) {
    type.Base<PlayableBehaviour>();
}

void InteractHudPlayableMixerBehavior::ProcessFrame(const Playable& playable, const FrameData&,
                                                    Object* playerData) {
    // Rebuilt on every frame, so when no input has weight the director's time is left untouched.
    m_CurBehaviour.Reset();
    // The director and its data are looked up once. Data bound to the director's object after this
    // frame is not picked up, and without a director Show receives a null source.
    if (m_FirstFrame) {
        m_FirstFrame = false;
        PlayableGraph* graph = playable.GetGraph();
        m_Director = graph ? dynamic_cast<PlayableDirector*>(graph->GetResolver()) : nullptr;
        if (PlayableDirector* director = m_Director.TryGet()) {
            m_Data = BindableObjectManager::GetData(director->gameObject());
        }
    }
    // A playerData that is not a GameObject gives a null target; the bubble is still requested.
    auto* target = dynamic_cast<GameObject*>(playerData);
    // Show and Close call out to the manager, so the mixer holds itself for the rest of the frame,
    // and the loop holds the behaviour it is working on.
    Ref<InteractHudPlayableMixerBehavior> keep(this);
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        Ref<InteractHudBaseBehaviour> behaviour(
            InputBehaviour<InteractHudBaseBehaviour>(playable, i));
        if (!behaviour) {
            continue;
        }
        if (playable.GetInputWeight(i) > 0.0f) {
            // hasShow turns the weight, which is a state, into a single Show per entry. It is set
            // before the call, so a nested evaluation would not show the bubble again.
            if (!behaviour->hasShow) {
                behaviour->hasShow = true;
                behaviour->Show(target, m_Data.TryGet());
            }
            // Where clips overlap, the last weighted input wins: with inputs 1 and 2 both active,
            // both are shown but input 2 steers the time.
            m_CurBehaviour = behaviour;
        } else if (behaviour->hasShow) {
            // Clearing the flag lets the clip show again if the timeline comes back to it, for
            // example when the director loops.
            behaviour->hasShow = false;
            behaviour->Close();
        }
    }
    PlayableDirector* director = m_Director.TryGet();
    InteractHudBaseBehaviour* current = m_CurBehaviour.Get();
    if (current == nullptr || director == nullptr) {
        return;
    }
    switch (current->timeControl()) {
    // Time runs on while the bubble plays, and the rest of the clip is skipped once it is done.
    // For a clip from 2.0 to 5.0 whose bubble ends at 3.2, the time jumps to 5.0.
    case InteractHudBaseBehaviour::TimeControl::ContinueToJumpEnd:
        if (!current->isPlaying()) {
            director->SetTime(current->end);
        }
        break;
    // Time is pinned to the clip's start until there is an answer, then set to its end. A clip
    // from 2.0 to 5.0 stays at 2.0 however long the choice takes.
    case InteractHudBaseBehaviour::TimeControl::WaitTimeToJumpEnd:
        director->SetTime(current->isPlaying() ? current->start : current->end);
        break;
    case InteractHudBaseBehaviour::TimeControl::None:
        break;
    }
}

void InteractHudPlayableMixerBehavior::OnPlayableDestroy(const Playable&) {
    // Covers a graph destroyed in mid-clip, where no further frame would see the weight drop. The
    // member is emptied and hasShow cleared before Close, so a nested call finds nothing left to
    // close.
    if (Ref<InteractHudBaseBehaviour> current = std::move(m_CurBehaviour)) {
        if (current->hasShow) {
            current->hasShow = false;
            current->Close();
        }
    }
}

// The track.

void InteractHudPlayableTrack::Describe(TypeBuilder<InteractHudPlayableTrack>& type) {
    using T = InteractHudPlayableTrack;
    type.Base<TrackAsset>()
        .Method("InitPlayable", &T::InitPlayable, Script)
        .Method("OnBindInteractHudPlayableTrack", &T::OnBindInteractHudPlayableTrack, Script);
}

// Needs to run before directors with this track are bound through PlayableManager, as this is
// where the handler is registered for the track type.
void InteractHudPlayableTrack::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<InteractHudPlayableTrack>(),
                                        &InteractHudPlayableTrack::OnBindInteractHudPlayableTrack);
}

// Fills the clip assets from data before the graph is built. The values are written into the
// assets themselves and stay there until something overwrites them.
void InteractHudPlayableTrack::OnBindInteractHudPlayableTrack(Object* bound,
                                                              PlayableDirector* director,
                                                              BindableObject* data,
                                                              GameObject* /*source*/) {
    auto* track = dynamic_cast<InteractHudPlayableTrack*>(bound);
    if (track == nullptr) {
        return;
    }
    // A binding already set on the director wins; the object named after the track in the data is
    // used just to fill a gap. This part comes before the null test on data below.
    if (director != nullptr && TrackBinds::BindsFromData(track) &&
        director->GetGenericBinding(track) == nullptr) {
        if (GameObject* object = TrackBinds::DataObject(data, track->name)) {
            director->SetGenericBinding(track, object);
        }
    }
    if (data == nullptr) {
        return;
    }
    for (const Ref<TimelineClip>& clip : track->clips()) {
        if (auto* direct = dynamic_cast<InteractHudDirectAsset*>(clip->asset.Get())) {
            // Keys are built from the clip's display name: a clip called "Line1" reads
            // Line1_content, Line1_style, Line1_duration and Line1_audio.
            const std::string& prefix = clip->displayName;
            SharedText text;
            // Content is cleared first, so a missing key silences the clip and does not leave the
            // text of an earlier bind. Style and duration keep their present values when the key
            // is missing.
            direct->content.clear();
            if (data->GetString(prefix + "_content", text)) {
                direct->content = text.String();
            }
            int32_t style = 0;
            if (data->GetInt(prefix + "_style", style)) {
                direct->style = style;
            }
            // The length has to change before CreateTrackMixer runs, because the clip's end is
            // computed there.
            float duration = 0.0f;
            if (data->GetFloat(prefix + "_duration", duration)) {
                clip->SetDuration(duration);
            }
            direct->audio.clear();
            if (data->GetString(prefix + "_audio", text)) {
                direct->audio = text.String();
            }
        } else if (auto* option = dynamic_cast<InteractHudOptionAsset*>(clip->asset.Get())) {
            // Option clips take their prefix from the asset's name, not the clip's display name,
            // and keep their own content when the data has none.
            const std::string& prefix = option->name;
            SharedText text;
            if (data->GetString(prefix + "_content", text)) {
                option->content = text.String();
            }
            int32_t style = 0;
            if (data->GetInt(prefix + "_style", style)) {
                option->style = style;
            }
        }
    }
}

// Stamps the timeline position on the assets. CreatePlayable copies these fields, so the stamp has
// to come first for a behaviour to jump to the right times. A clip at 2.0 lasting 3.5 gets start
// 2.0 and end 5.5.
Playable InteractHudPlayableTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*,
                                                    int inputCount) {
    for (const Ref<TimelineClip>& clip : clips()) {
        double start = clip->start();
        double end = clip->start() + clip->duration();
        if (auto* direct = dynamic_cast<InteractHudDirectAsset*>(clip->asset.Get())) {
            direct->start = start;
            direct->end = end;
        } else if (auto* sequence = dynamic_cast<InteractHudSequenceAsset*>(clip->asset.Get())) {
            sequence->start = start;
            sequence->end = end;
        } else if (auto* option = dynamic_cast<InteractHudOptionAsset*>(clip->asset.Get())) {
            option->start = start;
            option->end = end;
        }
    }
    return ScriptPlayable<InteractHudPlayableMixerBehavior>::Create(graph, inputCount);
}

} // namespace Vantor
