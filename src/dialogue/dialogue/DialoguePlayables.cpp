/*
 * Connects dialogue and option clips on a timeline with the dialogue interface manager. Building a
 * track's mixer writes each clip's times into its asset; `CreatePlayable` copies the asset into a
 * run-time record and registers it with the current manager. While the graph runs, the dialogue
 * mixer tells the manager which clip is entered and left, and the option mixer has the director's
 * time moved when an answer's span has played. Since the records are copies, a clip's times must
 * be in its asset before its playable is made. Two queries read the same assets directly to find
 * points in time.
 */
#include "dialogue/dialogue/DialoguePlayables.h"

#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/core/Format.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/reflect/Registry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineClip.h"
#include "shell/core/Logger.h"

namespace Vantor::DovuDurizuvizu {

namespace {

using UIType = DialoguePlayableBehaviour::UIType;
using TimeControl = DialoguePlayableBehaviour::TimeControl;
using StopControl = DialoguePlayableBehaviour::StopControl;

/// The clip assets of every dialogue track of the director's timeline, in output and clip
/// order; false without a timeline.
template <class F>
bool ForEachDialogueClip(PlayableDirector* director, F&& visit) {
    // This check comes before the director is used. Callers rely on it too: a true result means
    // that the director was alive and had a timeline.
    if (!IsAlive(director)) {
        return false;
    }
    auto* timeline = dynamic_cast<TimelineAsset*>(director->playableAsset());
    if (timeline == nullptr) {
        return false;
    }
    for (const PlayableBinding& output : timeline->outputs()) {
        // Outputs whose source is gone or is another kind of track are passed over, as are clips
        // without a dialogue asset, so the visitor receives no null.
        auto* track = dynamic_cast<DialoguePlayableTrack*>(output.sourceObject.TryGet());
        if (track == nullptr) {
            continue;
        }
        for (const Ref<TimelineClip>& clip : track->clips()) {
            if (auto* asset = dynamic_cast<DialoguePlayableAsset*>(clip->asset.Get())) {
                visit(asset);
            }
        }
    }
    return true;
}

/// A track holds clips of its own kind only: another kind is reported and left to its own
/// playable, which the track's mixer then passes over.
template <class Asset>
Asset* ClipAssetOf(const TrackAsset& track, TimelineClip& clip) {
    auto* asset = dynamic_cast<Asset*>(clip.asset.Get());
    // Only a clip that holds an asset of the wrong kind is reported. A clip without any asset
    // gives null silently.
    if (asset == nullptr && clip.asset) {
        Logger::LogError(Format("[{}] the track \"{}\" holds a clip of {}, which it skips",
                                track.GetType().Name(), track.name, clip.asset->GetType().Name()));
    }
    return asset;
}

} // namespace

// Dialogue clips.

Playable DialoguePlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // Copies the designer's settings into a fresh record, so that run-time changes to the record
    // leave the asset alone. The fields up to the switch apply to every kind of interface; the
    // switch decides which of the others are taken from the asset and which are fixed by the kind.
    // What a case leaves out keeps the record's default, for example `autoCloseUI` true and
    // `closeUIOnStep` 0.
    auto playable = ScriptPlayable<DialoguePlayableBehaviour>::Create(graph);
    DialoguePlayableBehaviour* record = playable.GetBehaviour();
    record->id = id;
    record->step = step;
    record->uiType = uiType;
    record->start = start;
    record->end = end;
    record->stopGotoFrame = stopGotoFrame;
    record->uiKey = uiKey;
    record->anchorPosition = anchorPosition;
    record->enableLipSyncPlay = enableLipSyncPlay;
    record->enterEvent = enterEvent;
    switch (uiType) {
    // These kinds leave the designer in full control of time, stopping and closing.
    case UIType::Default:
    case UIType::Custom:
    case UIType::External:
        record->timeControl = timeControl;
        record->stopControl = stopControl;
        record->autoCloseUI = autoCloseUI;
        record->closeUIOnStep = closeUIOnStep;
        break;
    // Time and stop settings are taken over, but the closing settings are not: whatever the asset
    // says, the record keeps automatic closing.
    case UIType::PlaceIntroduce:
    case UIType::RoleIntroduce:
    case UIType::EffectBlack:
        record->timeControl = timeControl;
        record->stopControl = stopControl;
        break;
    // The closing rule is fixed: no automatic close, and the following step is named as the
    // closing one. On step 4 `closeUIOnStep` becomes 5, whatever the asset holds.
    case UIType::CutBlack:
        record->timeControl = timeControl;
        record->stopControl = stopControl;
        record->autoCloseUI = false;
        record->closeUIOnStep = step + 1;
        break;
    // A choice has to wait for its answer, so the asset's own time and stop settings are ignored.
    // `selectOptionClips` is copied for these two kinds only and stays empty in other records.
    case UIType::SelectOption:
    case UIType::ScrewSelection:
        record->timeControl = TimeControl::Wait;
        record->stopControl = StopControl::JumpToCustomEnd;
        record->selectOptionClips = selectOptionClips;
        break;
    // The quick-time entries are copied for this kind only; the time and stop settings remain the
    // designer's.
    case UIType::QTE:
        record->timeControl = timeControl;
        record->stopControl = stopControl;
        record->qteList = qteList;
        break;
    // Loading screens hold the time until they complete and then go to the clip's end. Like a cut
    // to black, they name the following step for closing instead of closing by themselves.
    case UIType::SimpleLoading:
    case UIType::EndLoading:
        record->timeControl = TimeControl::Wait;
        record->stopControl = StopControl::JumpEnd;
        record->autoCloseUI = false;
        record->closeUIOnStep = step + 1;
        break;
    // `Empty` and values outside the enum end here with both controls at `None`, so the clip does
    // not hold or move the time.
    default:
        break;
    }
    // The record is registered under its step number as text, "7" for step 7. Without a manager
    // the playable is still made, so a timeline can be built where no dialogue interface exists.
    if (DialogueUIManager* manager = DialogueUIManager::current()) {
        manager->AddDialgue(std::to_string(step), record);
    }
    return playable;
}

Playable DialoguePlayableTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*,
                                                 int inputCount) {
    // The track's name serves as the dialogue id, and the clip's place on the timeline is written
    // into the asset: a start of 2.5 and a duration of 1.5 give an end of 4.0. These values
    // overwrite what was stored. The display name becomes the step number.
    for (const Ref<TimelineClip>& clip : clips()) {
        if (auto* asset = ClipAssetOf<DialoguePlayableAsset>(*this, *clip)) {
            asset->id = name;
            asset->start = clip->start();
            asset->end = clip->start() + clip->duration();
            clip->displayName = std::to_string(asset->step);
        }
    }
    // The mixer gets the same group and id as the clips' dialogue; it needs them in `OnGraphStart`
    // to choose the dialogue to load.
    auto mixer = ScriptPlayable<DialoguePlayableMixerBehaviour>::Create(graph, inputCount);
    DialoguePlayableMixerBehaviour* behaviour = mixer.GetBehaviour();
    behaviour->group = group;
    behaviour->id = name;
    behaviour->stayOnLastClip = stayOnLastClip;
    return mixer;
}

void DialoguePlayableMixerBehaviour::OnGraphStart(const Playable& playable) {
    DialogueUIManager* manager = DialogueUIManager::current();
    if (manager == nullptr || manager->hasStarted()) {
        return; // The first dialogue timeline to start owns the manager until it is cleared.
    }
    // The dialogue's steps are loaded before the director is bound. The graph's resolver is the
    // director that plays it; a graph without one, or one resolved by something else, binds null.
    DialogueUIManager::Load(group, id);
    PlayableGraph* graph = playable.GetGraph();
    DialogueUIManager::Bind(graph ? dynamic_cast<PlayableDirector*>(graph->GetResolver())
                                  : nullptr);
}

// Works out which clip is active in this frame and reports only changes, so a clip that lasts many
// frames is entered once.
void DialoguePlayableMixerBehaviour::PrepareFrame(const Playable& playable, const FrameData&) {
    int count = playable.GetInputCount();
    Ref<DialoguePlayableBehaviour> active;
    for (int i = 0; i < count; ++i) {
        // Only an input at full weight counts, and the first such input wins. During a blend of
        // 0.6 and 0.4 no clip is active, which ends the current one just as a gap would.
        if (playable.GetInputWeight(i) >= 1.0f) {
            Playable input = playable.GetInput(i);
            // A clip of another kind at full weight gives null from the cast. It ends the search
            // and counts as no active clip.
            active = input.IsValid()
                         ? dynamic_cast<DialoguePlayableBehaviour*>(input.GetBehaviour())
                         : nullptr;
            break;
        }
    }
    // Covers the usual frame, where the same record is still active, and the gap between clips,
    // where both are null.
    if (active == m_CurClip) {
        return;
    }
    // With steps 1 to N on a track of N clips, the last step's interface stays after its clip.
    if (stayOnLastClip && m_CurClip && !active && m_CurClip->step == count) {
        return;
    }
    // `previous` keeps the old record alive through `ExitClip` once `m_CurClip` has changed. The
    // old clip is left before the new one is entered, so the manager does not see two clips open
    // at once.
    Ref<DialoguePlayableBehaviour> previous = m_CurClip;
    m_CurClip = active;
    if (previous) {
        DialogueUIManager::ExitClip(previous.Get());
    }
    if (active) {
        DialogueUIManager::EnterClip(active.Get());
    }
}

void DialoguePlayableMixerBehaviour::OnPlayableDestroy(const Playable&) {
    // A graph can be destroyed in the middle of a clip, and then no further frame would report the
    // exit. It is reported here, before `Clear`, and the record is released last.
    if (m_CurClip) {
        DialogueUIManager::ExitClip(m_CurClip.Get());
    }
    DialogueUIManager::Clear();
    m_CurClip.Reset();
}

// Option clips.

Playable DialogueSelectOptionAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // The option's counterpart of the dialogue record. `gotoTimeFrame` stays a frame number here,
    // and `gotoTime()` converts it: frame 45 is 1.5 seconds.
    auto playable = ScriptPlayable<DialogueSelectOptionBehaviour>::Create(graph);
    DialogueSelectOptionBehaviour* record = playable.GetBehaviour();
    record->key = key;
    record->start = start;
    record->end = end;
    record->gotoTimeFrame = gotoTimeFrame;
    // Options are registered under their key, not under a step number. As with dialogue clips, a
    // missing manager does not prevent the playable.
    if (DialogueUIManager* manager = DialogueUIManager::current()) {
        manager->AddSelectOption(key, record);
    }
    return playable;
}

Playable DialogueSelectOptionTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*,
                                                     int inputCount) {
    // As on the dialogue track, the clip's place is written into the asset for the later copy into
    // the record. The clip is labelled with its option key.
    for (const Ref<TimelineClip>& clip : clips()) {
        if (auto* asset = ClipAssetOf<DialogueSelectOptionAsset>(*this, *clip)) {
            clip->displayName = asset->key;
            asset->start = clip->start();
            asset->end = clip->start() + clip->duration();
        }
    }
    return ScriptPlayable<DialogueSelectOptionMixerBehaviour>::Create(graph, inputCount);
}

void DialogueSelectOptionMixerBehaviour::OnGraphStart(const Playable& playable) {
    // Any earlier registration is undone first, so a graph that starts again does not leave this
    // mixer registered twice or with a former director.
    Release();
    PlayableGraph* graph = playable.GetGraph();
    auto* director = graph ? dynamic_cast<PlayableDirector*>(graph->GetResolver()) : nullptr;
    // Without a living director there is nothing to register with; `PrepareFrame` then does the
    // watching on its own.
    if (Vantor::IsAlive(director)) {
        m_Director = director;
        director->AddTimeControl(this);
    }
}

// Stopping and destroying both release the registration. Whichever comes second finds `m_Director`
// null and does nothing.
void DialogueSelectOptionMixerBehaviour::OnGraphStop(const Playable&) {
    Release();
}

void DialogueSelectOptionMixerBehaviour::OnPlayableDestroy(const Playable&) {
    Release();
}

void DialogueSelectOptionMixerBehaviour::Release() {
    // The director may be gone before the mixer, so it is looked up through the handle and told
    // only if it still exists. Clearing the handle makes repeated calls harmless.
    if (PlayableDirector* director = m_Director.TryGet()) {
        director->RemoveTimeControl(this);
    }
    m_Director = nullptr;
}

// Called through the registration made in `OnGraphStart`. A jump is taken only for the director
// that the manager plays, so another timeline with option clips cannot use up the manager's
// pending jump. The director is tested first because `TakeSelectOptionJump` comes last in the
// condition and runs only if the rest holds.
void DialogueSelectOptionMixerBehaviour::ControlTime(PlayableDirector& director,
                                                     DirectorTimeStep& step) {
    DialogueUIManager* manager = DialogueUIManager::current();
    double gotoTime = 0.0;
    if (manager != nullptr && manager->playDirector() == &director &&
        manager->TakeSelectOptionJump(step.time, gotoTime)) {
        director.SetTime(gotoTime);
    }
}

void DialogueSelectOptionMixerBehaviour::PrepareFrame(const Playable&, const FrameData& info) {
    // Playback frames of the manager's director were decided before they were evaluated
    // (`ControlTime`); any other frame is watched here, as it is evaluated.
    DialogueUIManager* manager = DialogueUIManager::current();
    PlayableDirector* director = m_Director.TryGet();
    // All of these conditions must hold to skip the check. A frame evaluated outside playback, a
    // mixer without a director or a director that the manager does not play goes on to the call
    // below; without the early return a playback frame would be handled twice.
    if (info.evaluationType == EvaluationType::Playback && director != nullptr && manager &&
        manager->playDirector() == director) {
        return;
    }
    DialogueUIManager::UpdateSelectOptionTimeControl();
}

// Director queries.

bool DialoguePlayableExtension::QueryNextSkipDialogueTime(PlayableDirector* director,
                                                          double& outSkipTime) {
    outSkipTime = 0.0;
    // `m_SkipAssets` is scratch space shared by all calls. It is emptied before use and again at
    // the end, so no references to assets remain between calls.
    m_SkipAssets.clear();
    bool found = ForEachDialogueClip(director, [](DialoguePlayableAsset* asset) {
        switch (asset->uiType) {
        case UIType::SelectOption:
        case UIType::QTE:
        case UIType::ScrewSelection:
        case UIType::External:
            m_SkipAssets.emplace_back(asset);
            break;
        default:
            break;
        }
    });
    if (!found) {
        return false;
    }
    double time = director->time();
    bool result = false;
    for (const Ref<DialoguePlayableAsset>& asset : m_SkipAssets) {
        // The start must be strictly later than the current time: at 4.0 with starts 2.0, 4.0 and
        // 9.0 the answer is 9.0. A query made while standing on a clip's start thus moves on to
        // the next one. The first match in output and clip order is taken, without comparing the
        // later ones.
        if (asset->start > time) {
            outSkipTime = asset->start;
            result = true;
            break;
        }
    }
    m_SkipAssets.clear();
    return result;
}

bool DialoguePlayableExtension::QueryDialogueTimeByStep(PlayableDirector* director, int32_t step,
                                                        double& outTime) {
    // The output is set to -1 before the search, so it does not look like a valid time when the
    // result is false.
    outTime = -1.0;
    bool found = false;
    bool hasTimeline = ForEachDialogueClip(director, [&](DialoguePlayableAsset* asset) {
        // The visit cannot be stopped early, so `found` guards the first match: if two clips carry
        // step 3, the start of the first in output and clip order is returned.
        if (!found && asset->step == step) {
            outTime = asset->start;
            found = true;
        }
    });
    return hasTimeline && found;
}

// Script and designer surface.

void DialoguePlayableBehaviour::QTE::Describe(TypeBuilder<QTE>& type) {
    // The entries are part of the stored clip asset through `qteList`, so their fields are marked
    // as stored as well as visible to scripts.
    type.Field("position", &QTE::position, Stored | Script)
        .Field("type", &QTE::type, Stored | Script)
        .Field("text", &QTE::text, Stored | Script)
        .Field("option", &QTE::option, Stored | Script)
        .Property("hasOption", &QTE::hasOption, Script);
}

void Describe(TypeBuilder<DialoguePlayableBehaviour::UIType>& type) {
    using U = DialoguePlayableBehaviour::UIType;
    // Each enum value is registered with its name, and a value added to the enum needs a line here
    // to be known by name.
    type.Value("Empty", U::Empty)
        .Value("Default", U::Default)
        .Value("PlaceIntroduce", U::PlaceIntroduce)
        .Value("RoleIntroduce", U::RoleIntroduce)
        .Value("CutBlack", U::CutBlack)
        .Value("SelectOption", U::SelectOption)
        .Value("QTE", U::QTE)
        .Value("EffectBlack", U::EffectBlack)
        .Value("SimpleLoading", U::SimpleLoading)
        .Value("EndLoading", U::EndLoading)
        .Value("ScrewSelection", U::ScrewSelection)
        .Value("Custom", U::Custom)
        .Value("External", U::External);
}

void Describe(TypeBuilder<DialoguePlayableBehaviour::TimeControl>& type) {
    using T = DialoguePlayableBehaviour::TimeControl;
    type.Value("None", T::None).Value("Wait", T::Wait).Value("Loop", T::Loop);
}

void Describe(TypeBuilder<DialoguePlayableBehaviour::StopControl>& type) {
    using S = DialoguePlayableBehaviour::StopControl;
    type.Value("None", S::None)
        .Value("JumpEnd", S::JumpEnd)
        .Value("JumpFrame", S::JumpFrame)
        .Value("JumpToCustomEnd", S::JumpToCustomEnd);
}

void Describe(TypeBuilder<DialoguePlayableBehaviour::QTEType>& type) {
    using Q = DialoguePlayableBehaviour::QTEType;
    // The names repeat the enumerators letter for letter, mixed case included, because stored
    // clips are written with them.
    type.Value("observebtn", Q::observebtn)
        .Value("advancebtn", Q::advancebtn)
        .Value("backbtn", Q::backbtn)
        .Value("centerlabel", Q::centerlabel)
        .Value("leftlabel", Q::leftlabel)
        .Value("rightlabel", Q::rightlabel)
        .Value("dateBtn", Q::dateBtn);
}

// Nothing here is marked as stored: the record is rebuilt from its asset whenever a playable is
// made, and scripts only see the running copy.
void DialoguePlayableBehaviour::Describe(TypeBuilder<DialoguePlayableBehaviour>& type) {
    using B = DialoguePlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Constructor<>()
        .Field("id", &B::id, Script)
        .Field("step", &B::step, Script)
        .Field("uiType", &B::uiType, Script)
        .Field("uiKey", &B::uiKey, Script)
        .Field("timeControl", &B::timeControl, Script)
        .Field("stopControl", &B::stopControl, Script)
        .Field("stopGotoFrame", &B::stopGotoFrame, Script)
        .Field("start", &B::start, Script)
        .Field("end", &B::end, Script)
        .Field("selectOptionClips", &B::selectOptionClips, Script)
        .Field("anchorPosition", &B::anchorPosition, Script)
        .Field("qteList", &B::qteList, Script)
        .Field("autoCloseUI", &B::autoCloseUI, Script)
        .Field("closeUIOnStep", &B::closeUIOnStep, Script)
        .Field("enableLipSyncPlay", &B::enableLipSyncPlay, Script)
        .Field("enterEvent", &B::enterEvent, Script)
        .Property("stopGotoTime", &B::stopGotoTime, Script)
        .Property("duration", &B::duration, Script);
}

void DialogueSelectOptionBehaviour::Describe(TypeBuilder<DialogueSelectOptionBehaviour>& type) {
    using B = DialogueSelectOptionBehaviour;
    // `gotoTime` is a property computed from the frame number, so a script that changes
    // `gotoTimeFrame` sees the new time at once.
    type.Base<PlayableBehaviour>()
        .Constructor<>()
        .Field("key", &B::key, Script)
        .Field("start", &B::start, Script)
        .Field("end", &B::end, Script)
        .Field("gotoTimeFrame", &B::gotoTimeFrame, Script)
        .Property("gotoTime", &B::gotoTime, Script);
}

void DialoguePlayableAsset::Describe(TypeBuilder<DialoguePlayableAsset>& type) {
    using A = DialoguePlayableAsset;
    // The stored form of a clip, and the source of the record's fields. `id`, `start` and `end`
    // are stored too, although `CreateTrackMixer` rewrites them from the track and the clip.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("id", &A::id, Stored | Script)
        .Field("step", &A::step, Stored | Script)
        .Field("start", &A::start, Stored | Script)
        .Field("end", &A::end, Stored | Script)
        .Field("uiType", &A::uiType, Stored | Script)
        .Field("timeControl", &A::timeControl, Stored | Script)
        .Field("stopControl", &A::stopControl, Stored | Script)
        .Field("stopGotoFrame", &A::stopGotoFrame, Stored | Script)
        .Field("uiKey", &A::uiKey, Stored | Script)
        .Field("selectOptionClips", &A::selectOptionClips, Stored | Script)
        .Field("qteList", &A::qteList, Stored | Script)
        .Field("autoCloseUI", &A::autoCloseUI, Stored | Script)
        .Field("closeUIOnStep", &A::closeUIOnStep, Stored | Script)
        .Field("anchorPosition", &A::anchorPosition, Stored | Script)
        .Field("enableLipSyncPlay", &A::enableLipSyncPlay, Stored | Script)
        .Field("enterEvent", &A::enterEvent, Stored | Script);
}

void DialoguePlayableMixerBehaviour::Describe(TypeBuilder<DialoguePlayableMixerBehaviour>& type) {
    using M = DialoguePlayableMixerBehaviour;
    // No constructor is registered for the mixer; `CreateTrackMixer` makes it and fills in these
    // fields. `m_CurClip` lets a script see the record of the clip that is currently entered.
    type.Base<PlayableBehaviour>()
        .Field("group", &M::group, Script)
        .Field("id", &M::id, Script)
        .Field("stayOnLastClip", &M::stayOnLastClip, Script)
        .Field("m_CurClip", &M::m_CurClip, Script);
}

void DialoguePlayableTrack::Describe(TypeBuilder<DialoguePlayableTrack>& type) {
    // Only the track's own settings are listed. The dialogue id is missing because the track's
    // name takes that part.
    type.Base<TrackAsset>()
        .Constructor<>()
        .Field("group", &DialoguePlayableTrack::group, Stored | Script)
        .Field("stayOnLastClip", &DialoguePlayableTrack::stayOnLastClip, Stored | Script);
}

void DialogueSelectOptionAsset::Describe(TypeBuilder<DialogueSelectOptionAsset>& type) {
    using A = DialogueSelectOptionAsset;
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("key", &A::key, Stored | Script)
        .Field("gotoTimeFrame", &A::gotoTimeFrame, Stored | Script)
        .Field("start", &A::start, Stored | Script)
        .Field("end", &A::end, Stored | Script);
}

void DialogueSelectOptionMixerBehaviour::Describe(
    TypeBuilder<DialogueSelectOptionMixerBehaviour>& type) {
    // The option mixer offers no fields of its own, as its only state is the director that it is
    // registered with.
    type.Base<PlayableBehaviour>();
}

void DialogueSelectOptionTrack::Describe(TypeBuilder<DialogueSelectOptionTrack>& type) {
    type.Base<TrackAsset>().Constructor<>();
}

void DialoguePlayableExtension::Describe(TypeBuilder<DialoguePlayableExtension>& type) {
    // Both queries return their time through a reference parameter next to the bool result, and a
    // script has to test that result before using the time.
    type.Method("QueryNextSkipDialogueTime", &DialoguePlayableExtension::QueryNextSkipDialogueTime,
                Script)
        .Method("QueryDialogueTimeByStep", &DialoguePlayableExtension::QueryDialogueTimeByStep,
                Script);
}

} // namespace Vantor::DovuDurizuvizu
