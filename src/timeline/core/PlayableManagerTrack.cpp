/*
 * Lets clips on a timeline track hold, rewind, jump or stop their director, or hold it while a
 * nested play runs. CreateTrackMixer copies clip times into the clip assets and hands the clip
 * list to the mixer, which pairs clips with its inputs when the graph starts and registers itself
 * with the director as a time control. For playback frames the director's step passes through
 * ControlTime, which makes a covering clip current in one of two controllers and turns the
 * controllers' answer into a hold or a jump; other evaluations take the PrepareFrame path and
 * write the director's time directly. The stop clips bypass the mixer and call PlayableManager
 * from their own behaviours. Conditions, stop times and nested play state travel through the
 * BindableObject bound to the director's game object, and the bind functions use the same kind of
 * data to move clips and bind signal receivers.
 */
#include "timeline/core/PlayableManagerTrack.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/SignalTrack.h"
#include "engine/timeline/TimelineClip.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/PlayableMarkers.h"

namespace Vantor {

namespace {

// The director is reached through the graph's resolver. The result is null when the playable has
// no graph or when something other than a director resolves it, so callers have to cope with null.
PlayableDirector* DirectorOf(const Playable& playable) {
    PlayableGraph* graph = playable.GetGraph();
    return graph ? dynamic_cast<PlayableDirector*>(graph->GetResolver()) : nullptr;
}

/// The data bound to the director's scene object: the play's data for the manager's plays.
BindableObject* DataOf(PlayableDirector* director) {
    // The liveness test comes first because gameObject() is called on the director; a null or
    // destroyed director simply gives no data.
    return Vantor::IsAlive(director) ? BindableObjectManager::GetData(director->gameObject())
                                     : nullptr;
}

} // namespace

// Clips.

Playable PlayableTimeControlAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // The behaviour is created from the asset's template, which is also where CreateTrackMixer
    // writes the clip's start and end.
    return ScriptPlayable<PlayableTimeControlBehaviour>::Create(graph, templateBehaviour.Get());
}

Playable PlayableStopAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<PlayableStopBehaviour>::Create(graph);
    playable.GetBehaviour()->stopDuration = stopDuration;
    return playable;
}

Playable PlayableStopOnTimeAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<PlayableStopOnTimeBehaviour>::Create(graph);
    playable.GetBehaviour()->stopDuration = stopDuration;
    return playable;
}

Playable PlayableCustomNestedPlayAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // A nested play needs both a handler key and a path. Without either the clip yields a null
    // playable, which the mixer skips because it tests IsValid on each input.
    if (key.empty() || path.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<PlayableCustomNestedPlayBehaviour>::Create(graph);
    PlayableCustomNestedPlayBehaviour& behaviour = *playable.GetBehaviour();
    // These times come from the asset, where CreateTrackMixer stores them, and the nested
    // controller uses them as its hold point and its exit point.
    behaviour.start = start;
    behaviour.end = end;
    behaviour.key = key;
    behaviour.path = path;
    behaviour.id = id;
    return playable;
}

void PlayableStopBehaviour::OnGraphStart(const Playable& playable) {
    m_Director = DirectorOf(playable);
}

void PlayableStopBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    // The handle is resolved at the moment of use, so a director that has gone since the graph
    // started means no stop is requested.
    if (PlayableDirector* director = m_Director.TryGet()) {
        PlayableManager::Stop(director, stopDuration);
    }
}

void PlayableStopOnTimeBehaviour::OnGraphStart(const Playable& playable) {
    m_Director = DirectorOf(playable);
    // The data is looked up once, at graph start, and kept for the frame checks; data bound to the
    // object later is not picked up until the graph starts again.
    m_Data = DataOf(m_Director.TryGet());
}

void PlayableStopOnTimeBehaviour::PrepareFrame(const Playable&, const FrameData&) {
    PlayableDirector* director = m_Director.TryGet();
    float stopTime = 0.0f;
    // PlayStopTime is read anew in each frame until the stop fires, so a value changed during the
    // play still counts. With no such value the clip never stops anything. For a value of 3.0, a
    // frame at 2.98 does nothing and one at 3.01 stops the director.
    if (!director || m_HasStop || !m_Data || !m_Data->GetFloat("PlayStopTime", stopTime)) {
        return;
    }
    if (director->time() >= stopTime) {
        // Set before the call, so a frame prepared from inside Stop could not request a second
        // one.
        m_HasStop = true;
        PlayableManager::Stop(director, stopDuration);
    }
}

// Nested plays.

void PlayableCustomNestedPlayBehaviour::Play(BindableObject* data) {
    // The handler that really starts the play is looked up by key. If there is none, m_Data stays
    // unset, isPlaying gives false, and the nested controller moves straight on to the clip's end.
    PlayableManager::DataAction handler = PlayableManager::GetCustomNestedPlayAction(key);
    if (!handler || !data) {
        return;
    }
    m_Data = data;
    // The handler receives nothing but the data object, so path, id and the running flag have to
    // be in it before the call. Setting IsPlaying afterwards would overwrite a handler that
    // finishes at once and clears it.
    data->SetString("Path", SharedText(path));
    data->SetString("ID", SharedText(id));
    data->SetBool("IsPlaying", true);
    handler(data);
}

void PlayableCustomNestedPlayBehaviour::Stop() {
    // Only lets go of the data; the IsPlaying value inside it is left as it stands.
    m_Data.Reset();
}

bool PlayableCustomNestedPlayBehaviour::isPlaying() const {
    // The end of a nested play is found by polling this flag, so whoever runs the play must set
    // IsPlaying to false to release the waiting director. No data counts as not playing.
    return m_Data && m_Data->GetBool("IsPlaying");
}

// Controllers.

bool PlayableTimeController::CheckTimeCondition() const {
    const PlayableTimeControlBehaviour* clip = CurBehaviour.Get();
    // True means the clip keeps its control over time. Whatever is missing here, be it data, clip,
    // property name or value, also gives true, so a clip without a condition is unconditional.
    if (!Data || !clip) {
        return true;
    }
    using P = PlayableTimeControlBehaviour;
    switch (clip->propType) {
    case P::PropType::BoolProp: {
        bool value = false;
        // The property itself is the condition: true keeps the clip in control, false releases it.
        if (clip->canControlBoolProp.empty() || !Data->GetBool(clip->canControlBoolProp, value)) {
            return true;
        }
        return value;
    }
    case P::PropType::IntProp: {
        int32_t value = 0;
        if (clip->canControlIntProp.empty() || !Data->GetInt(clip->canControlIntProp, value)) {
            return true;
        }
        // The comparison names when the hold ends.
        switch (clip->intComparion) {
        // Each case returns the opposite of its name, since true means the hold goes on. With
        // intValue 3, Equal holds at 2 and ends at 3.
        case P::ValueComparion::Equal:
            return value != clip->intValue;
        case P::ValueComparion::NotEqual:
            return value == clip->intValue;
        // With intValue 3, Great holds at 2 and 3 and ends at 4, while Less holds at 3 and 4 and
        // ends at 2.
        case P::ValueComparion::Great:
            return value <= clip->intValue;
        case P::ValueComparion::Less:
            return value >= clip->intValue;
        }
        return true;
    }
    }
    return true;
}

// Takes the proposed time and rewrites it only when it answers Hold or Jump. Hold pins the time
// for as long as the condition lasts, whereas Jump is a single move to another time.
TimeMove PlayableTimeController::Apply(double& time, double dt) {
    PlayableDirector* director = Director.TryGet();
    // A counted reference keeps the behaviour alive for the whole call, even though some branches
    // reset CurBehaviour.
    Ref<PlayableTimeControlBehaviour> clip = CurBehaviour;
    if (!director || !clip) {
        return TimeMove::None;
    }
    using P = PlayableTimeControlBehaviour;
    switch (clip->controlType) {
    case P::ControlType::Pause:
        // A pause at the start pulls time back to the clip's start: with start 2.0, a time of 2.4
        // becomes 2.0. A pause at the end acts one step early, before playback can run past the
        // clip: with end 5.0 and a step of 0.02, a time of 4.99 becomes 5.0. The clip stays
        // current, so the condition is asked again next time.
        if (clip->pausePoint == P::PausePoint::Start) {
            if (time >= clip->start && CheckTimeCondition()) {
                time = clip->start;
                return TimeMove::Hold;
            }
        } else if (time >= clip->end - dt && CheckTimeCondition()) {
            time = clip->end;
            return TimeMove::Hold;
        }
        break;
    case P::ControlType::Rewind: {
        bool holds = CheckTimeCondition();
        if (holds) {
            // While the condition holds the clip loops, going back one step before its end. With
            // start 2.0, end 5.0 and a step of 0.02, a time of 4.99 jumps to 2.0.
            if (time >= clip->end - dt) {
                time = clip->start;
                return TimeMove::Jump;
            }
        } else if (clip->rewindOverToEnd) {
            // Once the condition has ended, the rest of the clip is skipped if rewindOverToEnd is
            // set; otherwise it plays out normally.
            time = clip->end;
            // This branch does not look at the time, so a clip left current would jump to its end
            // again on the next call.
            CurBehaviour.Reset();
            return TimeMove::Jump;
        }
        break;
    }
    case P::ControlType::Goto:
        // Here the condition triggers the jump, and the time is not compared with the clip's
        // range: being current is enough.
        if (CheckTimeCondition()) {
            // A time marker takes precedence; the clip's own goto time is used only when the
            // marker query fails.
            if (!TimeMarkerExtension::QueryTimeMarkTime(director, clip->gotoTimeMark, time)) {
                time = clip->gotoTimeInSecond();
            }
            // Dropping the clip makes the jump happen once. Left current, it would pull the
            // director back to the target for as long as its condition held.
            CurBehaviour.Reset();
            return TimeMove::Jump;
        }
        break;
    case P::ControlType::None:
        break;
    }
    return TimeMove::None;
}

void PlayableTimeController::Update(const FrameData& info) {
    PlayableDirector* director = Director.TryGet();
    if (!director) {
        return;
    }
    // Works on a copy of the director's time and writes it back only if a move was made. A hold
    // and a jump are treated alike here, as both end in SetTime.
    double time = director->time();
    if (Apply(time, info.deltaTime) != TimeMove::None && Vantor::IsAlive(director)) {
        director->SetTime(time);
    }
}

TimeMove PlayableNestedController::Apply(double& time) {
    PlayableDirector* director = Director.TryGet();
    Ref<PlayableCustomNestedPlayBehaviour> clip = CurBehaviour;
    if (!director || !clip || !Data) {
        return TimeMove::None;
    }
    // hasPlay lives on the behaviour, so the nested play is started once however many frames the
    // clip stays current.
    if (!clip->hasPlay) {
        clip->Play(Data.Get());
        clip->hasPlay = true;
    }
    // Checked right after a possible start, so a play that has no handler, or that finishes inside
    // its handler, moves on to the clip's end in the same call.
    if (!clip->isPlaying()) {
        clip->Stop();
        time = clip->end;
        // Kept current, a finished clip would pin the director at its end for good.
        if (CurBehaviour == clip) {
            CurBehaviour.Reset();
        }
        return TimeMove::Jump;
    }
    // While the nested play runs, the director waits at the clip's start. For a clip from 4.0 to
    // 6.0, a time of 4.01 is held at 4.0, and when the play is over the director jumps to 6.0.
    if (time >= clip->start) {
        time = clip->start;
        return TimeMove::Hold;
    }
    return TimeMove::None;
}

void PlayableNestedController::Update() {
    PlayableDirector* director = Director.TryGet();
    if (!director) {
        return;
    }
    double time = director->time();
    // Liveness is tested again because Apply may have run a play handler, and that can destroy the
    // director.
    if (Apply(time) != TimeMove::None && Vantor::IsAlive(director)) {
        director->SetTime(time);
    }
}

// Mixer and track.

void PlayableManagerMixerBehaviour::OnGraphStart(const Playable& playable) {
    PlayableDirector* director = DirectorOf(playable);
    BindableObject* data = DataOf(director);
    // New controllers are made on each graph start, so no current clip is carried over from an
    // earlier run.
    m_TimeController = MakeRef<PlayableTimeController>();
    m_TimeController->Director = director;
    m_TimeController->Data = data;
    m_NestedController = MakeRef<PlayableNestedController>();
    m_NestedController->Director = director;
    m_NestedController->Data = data;
    m_Inputs.clear();
    int count = playable.GetInputCount();
    for (int i = 0; i < count; ++i) {
        Playable input = playable.GetInput(i);
        size_t index = static_cast<size_t>(i);
        // Clip and input are matched by index, which relies on m_Clips having the same order as
        // the mixer's inputs. Null playables and inputs without a clip are left out.
        if (!input.IsValid() || index >= m_Clips.size() || !m_Clips[index]) {
            continue;
        }
        const TypeInfo* type = input.GetPlayableType();
        // Types are compared exactly, so a behaviour derived from one of these two would not be
        // recorded. Stop clips are left out as well, since they act through their own behaviours.
        if (type == &TypeOf<PlayableTimeControlBehaviour>() ||
            type == &TypeOf<PlayableCustomNestedPlayBehaviour>()) {
            m_Inputs.push_back({m_Clips[index], input.GetBehaviour(),
                                type == &TypeOf<PlayableCustomNestedPlayBehaviour>()});
        }
    }
    // Any earlier registration is undone first, so a repeated start does not register the mixer
    // twice or leave it with a former director.
    Release();
    if (Vantor::IsAlive(director)) {
        m_Director = director;
        director->AddTimeControl(this);
    }
}

void PlayableManagerMixerBehaviour::OnGraphStop(const Playable&) {
    Release();
}

void PlayableManagerMixerBehaviour::OnPlayableDestroy(const Playable&) {
    // Covers a playable destroyed without a stop before it. After a stop this does nothing,
    // because Release has already cleared m_Director.
    Release();
}

void PlayableManagerMixerBehaviour::Release() {
    // The director was given a plain pointer to this mixer, so the registration must be removed
    // before the mixer goes away.
    if (PlayableDirector* director = m_Director.TryGet()) {
        director->RemoveTimeControl(this);
    }
    m_Director = nullptr;
}

TimeMove PlayableManagerMixerBehaviour::Control(double& time, double deltaTime) {
    // Local references keep both controllers alive through the calls, even if a play handler
    // causes the graph to start again and the members to be replaced.
    Ref<PlayableTimeController> timeController = m_TimeController;
    Ref<PlayableNestedController> nestedController = m_NestedController;
    TimeMove move = TimeMove::None;
    if (timeController->CurBehaviour) {
        move = timeController->Apply(time, deltaTime);
    }
    if (nestedController->CurBehaviour) {
        // The nested controller works on the time the first one may already have changed, so its
        // value stands if both move. std::max goes by the order of TimeMove's enumerators;
        // reordering them would change which move wins.
        move = std::max(move, nestedController->Apply(time));
    }
    return move;
}

void PlayableManagerMixerBehaviour::ControlTime(PlayableDirector& director,
                                                DirectorTimeStep& step) {
    if (!m_TimeController || !m_NestedController) {
        return;
    }
    // The clips that would have weight in the frame, picked as the frame would pick them.
    const double t = step.time;
    // If several inputs of one kind qualify, the last one wins. A controller keeps its current
    // clip when none qualifies, which is how a clip still acts after time has stepped over its
    // end: a pause at end 5.0 still catches a time of 5.1.
    for (const Input& input : m_Inputs) {
        const TimelineClip& clip = *input.clip;
        // The range excludes the end, so that two adjoining clips do not both claim the shared
        // instant; only a step flagged atEnd includes it. A clip from 2.0 to 5.0 covers 4.99, but
        // 5.0 only with that flag.
        bool covers = clip.start() <= t && (t < clip.end() || (step.atEnd && t == clip.end()));
        if (!covers || clip.MixWeight(t) <= 0.0f) {
            continue;
        }
        if (input.nested) {
            m_NestedController->CurBehaviour =
                static_cast<PlayableCustomNestedPlayBehaviour*>(input.behaviour.Get());
        } else {
            m_TimeController->CurBehaviour =
                static_cast<PlayableTimeControlBehaviour*>(input.behaviour.Get());
        }
    }
    double time = t;
    // A jump sets the director's own time and leaves the step as it is. A hold does the reverse:
    // it rewrites the step, leaving the director to carry it out.
    switch (Control(time, step.deltaTime)) {
    case TimeMove::Jump:
        director.SetTime(time);
        break;
    case TimeMove::Hold:
        step.time = time;
        step.hold = true;
        break;
    case TimeMove::None:
        break;
    }
}

void PlayableManagerMixerBehaviour::PrepareFrame(const Playable& playable, const FrameData& info) {
    // The controllers are built here if a frame is prepared before the graph start has run.
    if (!m_TimeController || !m_NestedController) {
        OnGraphStart(playable);
    }
    // Playback frames were decided before they were evaluated (`ControlTime`).
    if (info.evaluationType == EvaluationType::Playback && m_Director) {
        return;
    }
    // From here on, clips are picked by the input weights set in the graph rather than by clip
    // times. The local references outlast a restart triggered by a handler during the updates.
    Ref<PlayableTimeController> timeController = m_TimeController;
    Ref<PlayableNestedController> nestedController = m_NestedController;
    int count = playable.GetInputCount();
    for (int i = 0; i < count; ++i) {
        Playable input = playable.GetInput(i);
        if (!input.IsValid() || playable.GetInputWeight(i) <= 0.0f) {
            continue;
        }
        const TypeInfo* type = input.GetPlayableType();
        if (type == &TypeOf<PlayableTimeControlBehaviour>()) {
            timeController->CurBehaviour =
                static_cast<PlayableTimeControlBehaviour*>(input.GetBehaviour());
        } else if (type == &TypeOf<PlayableCustomNestedPlayBehaviour>()) {
            nestedController->CurBehaviour =
                static_cast<PlayableCustomNestedPlayBehaviour*>(input.GetBehaviour());
        }
    }
    if (timeController->CurBehaviour) {
        timeController->Update(info);
    }
    if (nestedController->CurBehaviour) {
        // Reads the director's time for itself, after the time controller has had its chance to
        // move it.
        nestedController->Update();
    }
}

Playable PlayableManagerTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    // Behaviours cannot see their clip, so its times are written into the asset. A clip starting
    // at 2.0 and lasting 3.0 gives start 2.0 and end 5.0. The values belong to the asset, so clips
    // sharing one would all get the times of the last of them.
    for (const Ref<TimelineClip>& clip : clips()) {
        if (auto* nested = dynamic_cast<PlayableCustomNestedPlayAsset*>(clip->asset.Get())) {
            nested->start = clip->start();
            nested->end = clip->start() + clip->duration();
        } else if (auto* control = dynamic_cast<PlayableTimeControlAsset*>(clip->asset.Get())) {
            if (control->templateBehaviour) {
                control->templateBehaviour->start = clip->start();
                control->templateBehaviour->end = clip->start() + clip->duration();
            }
        }
    }
    auto mixer = ScriptPlayable<PlayableManagerMixerBehaviour>::Create(graph, inputCount);
    // Keep the order of clips(): OnGraphStart finds the clip of input i at index i.
    mixer.GetBehaviour()->m_Clips.assign(clips().begin(), clips().end());
    return mixer;
}

// Binds.

void PlayableManagerPlayableExtension::InitPlayable() {
    // Binds are registered by track type, so each function casts the track it receives to the type
    // it was registered for.
    PlayableManager::RegisterCustomBind(
        &TypeOf<PlayableManagerTrack>(),
        &PlayableManagerPlayableExtension::OnBindPlayableManagerTrack);
    PlayableManager::RegisterCustomBind(&TypeOf<SignalTrack>(),
                                        &PlayableManagerPlayableExtension::OnBindSignalTrack);
}

void PlayableManagerPlayableExtension::OnBindPlayableManagerTrack(Object* track, PlayableDirector*,
                                                                  BindableObject* data,
                                                                  GameObject*) {
    auto* controlTrack = dynamic_cast<PlayableManagerTrack*>(track);
    if (!controlTrack || !data) {
        return;
    }
    // Clip times must be changed before CreateTrackMixer runs, because it copies them into the
    // assets and later changes would not reach the behaviours.
    for (TimelineClip* clip : controlTrack->GetClips()) {
        float value = 0.0f;
        if (dynamic_cast<PlayableStopAsset*>(clip->asset.Get())) {
            // The clip's start moves to the stop time given by the data; without that value it
            // stays where it was placed.
            if (data->GetFloat("PlayStopTime", value)) {
                clip->SetStart(value);
            }
        } else if (auto* control = dynamic_cast<PlayableTimeControlAsset*>(clip->asset.Get());
                   control && !control->id.empty()) {
            // The keys are built from the clip's id: "intro" reads "intro_start" and
            // "intro_duration". Either may be absent and leaves its part of the clip unchanged.
            // Clips without an id are not looked up.
            if (data->GetFloat(control->id + "_start", value)) {
                clip->SetStart(value);
            }
            if (data->GetFloat(control->id + "_duration", value)) {
                clip->SetDuration(value);
            }
        }
    }
}

void PlayableManagerPlayableExtension::OnBindSignalTrack(Object* track, PlayableDirector* director,
                                                         BindableObject* data, GameObject*) {
    auto* signalTrack = dynamic_cast<SignalTrack*>(track);
    if (!signalTrack || !Vantor::IsAlive(director) || !data) {
        return;
    }
    // A binding that already exists takes precedence over the one found by name.
    if (director->GetGenericBinding(signalTrack) != nullptr) {
        return;
    }
    Handle<GameObject> named;
    // The track's name serves as the key into the data, so renaming the track breaks the link
    // unless the data entry is renamed too.
    GameObject* go = data->GetGameObject(signalTrack->name, named) ? named.TryGet() : nullptr;
    if (!Vantor::IsAlive(go)) {
        return;
    }
    // An object without a SignalReceiver leaves the track unbound; none is added to it.
    if (auto* receiver = go->GetComponent<SignalReceiver>()) {
        director->SetGenericBinding(signalTrack, receiver);
    }
}

// Script and designer surface.

void Describe(TypeBuilder<PlayableTimeControlBehaviour::ControlType>& type) {
    using C = PlayableTimeControlBehaviour::ControlType;
    // The strings are kept apart from the C++ names, so renaming an enumerator does not change its
    // described name.
    type.Value("None", C::None)
        .Value("Pause", C::Pause)
        .Value("Rewind", C::Rewind)
        .Value("Goto", C::Goto);
}

void Describe(TypeBuilder<PlayableTimeControlBehaviour::PausePoint>& type) {
    using P = PlayableTimeControlBehaviour::PausePoint;
    type.Value("Start", P::Start).Value("End", P::End);
}

void Describe(TypeBuilder<PlayableTimeControlBehaviour::PropType>& type) {
    using P = PlayableTimeControlBehaviour::PropType;
    type.Value("BoolProp", P::BoolProp).Value("IntProp", P::IntProp);
}

void Describe(TypeBuilder<PlayableTimeControlBehaviour::ValueComparion>& type) {
    using V = PlayableTimeControlBehaviour::ValueComparion;
    type.Value("Equal", V::Equal)
        .Value("NotEqual", V::NotEqual)
        .Value("Great", V::Great)
        .Value("Less", V::Less);
}

void PlayableTimeControlBehaviour::Describe(TypeBuilder<PlayableTimeControlBehaviour>& type) {
    using B = PlayableTimeControlBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("controlType", &B::controlType, Stored | Script)
        .Field("pausePoint", &B::pausePoint, Stored | Script)
        .Field("propType", &B::propType, Stored | Script)
        .Field("canControlBoolProp", &B::canControlBoolProp, Stored | Script)
        .Field("canControlIntProp", &B::canControlIntProp, Stored | Script)
        .Field("intComparion", &B::intComparion, Stored | Script)
        .Field("intValue", &B::intValue, Stored | Script)
        .Field("rewindOverToEnd", &B::rewindOverToEnd, Stored | Script)
        .Field("gotoTimeMark", &B::gotoTimeMark, Stored | Script)
        .Field("gotoTime", &B::gotoTime, Stored | Script)
        .Field("start", &B::start, Stored | Script)
        .Field("end", &B::end, Stored | Script)
        .Property("gotoTimeInSecond", &B::gotoTimeInSecond, Script);
}

void PlayableCustomNestedPlayBehaviour::Describe(
    TypeBuilder<PlayableCustomNestedPlayBehaviour>& type) {
    using B = PlayableCustomNestedPlayBehaviour;
    // hasPlay and isPlaying lack the Stored flag because they describe a running play, not the
    // clip's settings.
    type.Base<PlayableBehaviour>()
        .Field("key", &B::key, Stored | Script)
        .Field("path", &B::path, Stored | Script)
        .Field("id", &B::id, Stored | Script)
        .Field("start", &B::start, Stored | Script)
        .Field("end", &B::end, Stored | Script)
        .Field("hasPlay", &B::hasPlay, Script)
        .Method("Play", &B::Play, Script)
        .Method("Stop", &B::Stop, Script)
        .Property("isPlaying", &B::isPlaying, Script);
}

void PlayableTimeControlAsset::Describe(TypeBuilder<PlayableTimeControlAsset>& type) {
    // The described name differs from the member's because template is a reserved word in C++.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("id", &PlayableTimeControlAsset::id, Stored | Script)
        .Field("template", &PlayableTimeControlAsset::templateBehaviour, Stored | Script);
}

void PlayableStopBehaviour::Describe(TypeBuilder<PlayableStopBehaviour>& type) {
    type.Base<PlayableBehaviour>().Field("stopDuration", &PlayableStopBehaviour::stopDuration,
                                         Stored | Script);
}

void PlayableStopAsset::Describe(TypeBuilder<PlayableStopAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "stopDuration", &PlayableStopAsset::stopDuration, Stored | Script);
}

void PlayableStopOnTimeBehaviour::Describe(TypeBuilder<PlayableStopOnTimeBehaviour>& type) {
    type.Base<PlayableBehaviour>().Field("stopDuration", &PlayableStopOnTimeBehaviour::stopDuration,
                                         Stored | Script);
}

void PlayableStopOnTimeAsset::Describe(TypeBuilder<PlayableStopOnTimeAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field(
        "stopDuration", &PlayableStopOnTimeAsset::stopDuration, Stored | Script);
}

void PlayableCustomNestedPlayAsset::Describe(TypeBuilder<PlayableCustomNestedPlayAsset>& type) {
    using A = PlayableCustomNestedPlayAsset;
    // start and end are open to scripts but not marked Stored, as CreateTrackMixer fills them in
    // from the clip each time.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("key", &A::key, Stored | Script)
        .Field("path", &A::path, Stored | Script)
        .Field("id", &A::id, Stored | Script)
        .Field("start", &A::start, Script)
        .Field("end", &A::end, Script);
}

void PlayableTimeController::Describe(TypeBuilder<PlayableTimeController>& type) {
    using C = PlayableTimeController;
    // Update is described but Apply is not, so scripts drive the controller through the director's
    // time.
    type.Base<Object>()
        .Field("Director", &C::Director, Script)
        .Field("Data", &C::Data, Script)
        .Field("CurBehaviour", &C::CurBehaviour, Script)
        .Method("Update", &C::Update, Script)
        .Method("CheckTimeCondition", &C::CheckTimeCondition, Script);
}

void PlayableNestedController::Describe(TypeBuilder<PlayableNestedController>& type) {
    using C = PlayableNestedController;
    type.Base<Object>()
        .Field("Director", &C::Director, Script)
        .Field("Data", &C::Data, Script)
        .Field("CurBehaviour", &C::CurBehaviour, Script)
        .Method("Update", &C::Update, Script);
}

void PlayableManagerMixerBehaviour::Describe(TypeBuilder<PlayableManagerMixerBehaviour>& type) {
    // No fields are described, since the mixer's state is filled in by CreateTrackMixer and
    // OnGraphStart.
    type.Base<PlayableBehaviour>();
}

void PlayableManagerTrack::Describe(TypeBuilder<PlayableManagerTrack>& type) {
    type.Base<TrackAsset>();
}

void PlayableManagerPlayableExtension::Describe(
    TypeBuilder<PlayableManagerPlayableExtension>& type) {
    using E = PlayableManagerPlayableExtension;
    type.Method("InitPlayable", &E::InitPlayable, Script)
        .Method("OnBindPlayableManagerTrack", &E::OnBindPlayableManagerTrack, Script)
        .Method("OnBindSignalTrack", &E::OnBindSignalTrack, Script);
}

} // namespace Vantor
