/*
 * Plays an asset by building a graph and moving a time through it. StepDirectors walks the playing
 * directors once a frame and hands each new time to Step, which asks the time controls, applies
 * the wrap mode and passes on to EvaluateNow; that runs the graph and then sends notifications.
 * Drive enters the same path at Step, Evaluate at EvaluateNow. Callbacks may stop, rebuild or
 * release the director midway, so methods hold a Ref to it and compare m_Graph with the graph they
 * began with. m_Seek carries a jump in time to the next evaluation.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SlotList.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/TimelinePlayable.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

namespace {

/// Evaluations that callbacks may ask for after one another before the rest waits for the next
/// frame: enough for any sane chain, and a bound on two callbacks that keep asking.
constexpr int kEvaluationPasses = 4;

/// Directors that play. Removal leaves a hole, closed once no walk is under way.
SlotList<PlayableDirector>& PlayingDirectors() {
    static SlotList<PlayableDirector> list;
    return list;
}

// Returns the value so that a setter can check and assign in one statement; a throw comes before
// the assignment and leaves the field as it was.
double RequireFinite(double value, const char* what) {
    if (!std::isfinite(value)) {
        throw ArgumentError(Format("{} must be a finite number, got {}", what, value));
    }
    return value;
}

} // namespace

void TrackBinding::Describe(TypeBuilder<TrackBinding>& type) {
    type.Field("key", &TrackBinding::key, Stored | Script)
        .Field("value", &TrackBinding::value, Stored | Script);
}

void ExposedReferenceValue::Describe(TypeBuilder<ExposedReferenceValue>& type) {
    type.Field("name", &ExposedReferenceValue::name, Stored | Script)
        .Field("value", &ExposedReferenceValue::value, Stored | Script);
}

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
    using D = PlayableDirector;
    // Scripts reach the bindings through the three binding methods rather than the stored field,
    // because those methods also refresh the outputs of a live graph.
    type.Base<Behaviour>()
        .Implements<IExposedPropertyTable>()
        .Property("playableAsset", &D::playableAsset, &D::SetPlayableAsset, Stored | Script)
        .Property("initialTime", &D::initialTime, &D::SetInitialTime, Stored | Script)
        .Field("extrapolationMode", &D::extrapolationMode, Stored | Script)
        .Field("timeUpdateMode", &D::timeUpdateMode, Stored | Script)
        .Field("playOnAwake", &D::playOnAwake, Stored | Script)
        .Field("sceneBindings", &D::m_SceneBindings, Stored)
        .Field("exposedReferences", &D::m_ExposedReferences, Stored)
        .Field("played", &D::played, Script)
        .Field("paused", &D::paused, Script)
        .Field("stopped", &D::stopped, Script)
        .Property("time", &D::time, &D::SetTime, Script)
        .Property("duration", &D::duration, Script)
        .Property("state", &D::state, Script)
        .Property("playableGraph", &D::playableGraph, Script)
        .Method("Play", static_cast<void (D::*)()>(&D::Play), Script)
        .Method("Play", static_cast<void (D::*)(PlayableAsset*)>(&D::Play), Script)
        .Method("Play", static_cast<void (D::*)(PlayableAsset*, DirectorWrapMode)>(&D::Play),
                Script)
        .Method("Pause", &D::Pause, Script)
        .Method("Resume", &D::Resume, Script)
        .Method("Stop", &D::Stop, Script)
        .Method("Evaluate", &D::Evaluate, Script)
        .Method("RebuildGraph", &D::RebuildGraph, Script)
        .Method("SetGenericBinding", &D::SetGenericBinding, Script)
        .Method("GetGenericBinding", &D::GetGenericBinding, Script)
        .Method("ClearGenericBinding", &D::ClearGenericBinding, Script);
}

PlayableDirector::PlayableDirector() = default;

PlayableDirector::~PlayableDirector() {
    // A graph still held goes with its last reference, without callbacks.
    if (m_FrameSlot >= 0) {
        // The list holds plain pointers, so a director that is still in it must leave before its
        // memory goes. A negative slot means it is not listed.
        PlayingDirectors().Leave(m_FrameSlot);
    }
}

// Settings

void PlayableDirector::SetPlayableAsset(PlayableAsset* asset) {
    // Setting the current asset again changes nothing, so Play with the same asset resumes a
    // paused director instead of restarting it.
    if (asset == m_Asset.Get()) {
        return;
    }
    if (m_Graph) {
        Stop();
    }
    m_Asset = asset;
}

void PlayableDirector::SetInitialTime(double time) {
    m_InitialTime = RequireFinite(time, "a director's initial time");
    // With a graph alive the new value waits: Stop puts the time back to it later.
    if (!m_Graph) {
        m_Time = m_InitialTime;
    }
}

// Evaluates nothing itself. The flag makes the next evaluation a seek with a delta of 0, and it is
// also how ControlTime and Step notice that a callback moved the time.
void PlayableDirector::SetTime(double time) {
    m_Time = RequireFinite(time, "a director's time");
    m_Seek = true;
}

double PlayableDirector::duration() const {
    return m_Asset ? m_Asset->duration() : 0.0;
}

// Playing

void PlayableDirector::Play(PlayableAsset* asset) {
    SetPlayableAsset(asset);
    Play();
}

void PlayableDirector::Play(PlayableAsset* asset, DirectorWrapMode mode) {
    extrapolationMode = mode;
    Play(asset);
}

void PlayableDirector::Play() {
    // A graph that exists is carried on from where it stands; if it is already playing, Resume
    // does nothing and played is not raised again.
    if (m_Graph) {
        Resume();
        return;
    }
    if (!m_Asset) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(Format("{} is not active and enabled, so it does not play", ToString()), this);
        return;
    }
    Ref<PlayableDirector> keep(this);
    if (!Build()) {
        return;
    }
    // Makes the first frame show m_Time itself. Starting at 0 with steps of 0.5, the frames show
    // 0, 0.5, 1.0.
    m_FirstFrame = true;
    m_Seek = true;
    m_State = PlayState::Playing;
    Ref<PlayableGraph> graph = m_Graph;
    UpdateFrameList();
    graph->Play();
    // Callbacks run by the graph's start may have stopped, paused or rebuilt the director, and
    // then this start is no longer worth announcing.
    if (m_Graph == graph && m_State == PlayState::Playing) {
        played(this);
    }
}

void PlayableDirector::Pause() {
    if (!m_Graph || m_State != PlayState::Playing) {
        return;
    }
    Ref<PlayableDirector> keep(this);
    // Set before the graph pauses, so its callbacks already see a paused director and a nested
    // Pause returns at once.
    m_State = PlayState::Paused;
    UpdateFrameList();
    Ref<PlayableGraph> graph = m_Graph;
    graph->Pause();
    paused(this);
}

// Sets neither m_Seek nor m_FirstFrame, so an ordinary pause continues with the next step added to
// the time where it stopped. An inactive or disabled director stays paused.
void PlayableDirector::Resume() {
    if (!m_Graph || m_State == PlayState::Playing || !isActiveAndEnabled()) {
        return;
    }
    Ref<PlayableDirector> keep(this);
    m_State = PlayState::Playing;
    UpdateFrameList();
    Ref<PlayableGraph> graph = m_Graph;
    graph->Play();
    if (m_Graph == graph && m_State == PlayState::Playing) {
        played(this);
    }
}

void PlayableDirector::Stop() {
    if (!m_Graph || m_Stopping) {
        return;
    }
    Ref<PlayableDirector> keep(this);
    // Makes a Stop called from the destruction callbacks return at once, so that it cannot raise
    // stopped a second time.
    m_Stopping = true;
    // Comes before the destruction because a callback may play again, and setting it afterwards
    // would overwrite that new Playing state.
    m_State = PlayState::Paused;
    DestroyGraph();
    m_Stopping = false;
    if (!m_Graph) { // Unless a callback played again meanwhile.
        m_Time = m_InitialTime;
        m_Seek = true;
    }
    stopped(this);
}

void PlayableDirector::RebuildGraph() {
    if (!m_Graph) {
        return;
    }
    Ref<PlayableDirector> keep(this);
    // Read before the destruction, whose callbacks may change the state.
    bool playing = m_State == PlayState::Playing;
    DestroyGraph(); // The old graph dies before the new one is made.
    if (!Build()) {
        // Without a graph there is nothing to play, so a failed build must not leave the state at
        // Playing.
        m_State = PlayState::Paused;
        return;
    }
    m_Seek = true;
    // DestroyGraph took the director off the frame list; a playing one has to join again now that
    // m_Graph is set.
    UpdateFrameList();
    Ref<PlayableGraph> graph = m_Graph;
    if (playing) {
        graph->Play();
    }
}

void PlayableDirector::Evaluate() {
    if (!m_Graph) {
        // A graph built here leaves the state paused, so the director shows this one frame and
        // stays off the frame list until Play resumes it.
        if (!m_Asset || !isActiveAndEnabled() || !Build()) {
            return;
        }
    }
    FrameFlags flags;
    flags.type = EvaluationType::Evaluate;
    flags.seekOccurred = true;
    EvaluateNow(flags, 0.0f);
}

void PlayableDirector::Drive(double time, float deltaTime, EvaluationType type) {
    if (!m_Graph) {
        return;
    }
    // A step counts as continuous only if it lands where the delta says. From 2.0 with a delta of
    // 0.5, a time of 2.5 plays on, while 3.0 is a seek and reaches the graph with a delta of 0.
    double expected = m_Time + static_cast<double>(deltaTime);
    if (m_FirstFrame || type != EvaluationType::Playback || std::abs(time - expected) > 1e-6) {
        m_Seek = true;
    }
    m_FirstFrame = false;
    Step(time, deltaTime, type);
}

// The graph

bool PlayableDirector::Build() {
    GameObject* owner = gameObject();
    Ref<PlayableGraph> graph = PlayableGraph::Create(owner ? owner->name : name);
    // Set before the asset creates its playables, so that they can look up exposed references on
    // this director while being made.
    graph->SetResolver(this);
    graph->SetTimeUpdateMode(DirectorUpdateMode::Manual);
    // Stored before creation starts, so creation callbacks can reach the graph, and so that the
    // comparison below can tell whether one of them replaced or dropped it.
    m_Graph = graph;
    Playable root;
    try {
        root = m_Asset->CreatePlayable(*graph, owner);
    } catch (const std::exception& error) {
        // The root stays invalid after an exception, so the check below reports the failure and
        // destroys the half-made graph.
        Log::WriteException(error, this);
    }
    if (m_Graph != graph) {
        return false; // A creation callback stopped or rebuilt the director.
    }
    if (!root.IsValid()) {
        Log::Error(Format("{} could not make a graph of {}", ToString(), m_Asset->ToString()),
                   this);
        DestroyGraph();
        return false;
    }
    m_Root = root;
    // Null when the root is not run by a TimelinePlayable; EvaluateNow then sends no
    // notifications.
    m_Timeline = dynamic_cast<TimelinePlayable*>(root.GetBehaviour());
    std::vector<PlayableBinding> bindings = m_Asset->outputs();
    for (size_t i = 0; i < bindings.size(); ++i) {
        PlayableOutput output = graph->CreateOutput(bindings[i].streamName);
        // Output i is tied to index i of the root, so the order of the asset's outputs matters.
        // The reference object is the key under which RefreshOutputs finds the binding, which is
        // why the refresh follows the loop.
        output.SetSourcePlayable(root, static_cast<int>(i));
        output.SetReferenceObject(bindings[i].sourceObject.TryGet());
    }
    RefreshOutputs();
    root.SetTime(m_Time);
    return true;
}

void PlayableDirector::DestroyGraph() {
    // The members are emptied first and the graph destroyed last, so its callbacks see a director
    // without a graph and may build a new one without it being wiped here.
    Ref<PlayableGraph> graph = std::move(m_Graph);
    // ControlTime may be looping over this list by index; emptying the entries in place keeps its
    // positions valid, and it removes the nulls when done.
    if (m_ControllingTime > 0) {
        for (Ref<Object>& control : m_TimeControls) {
            control.Reset();
        }
    } else {
        m_TimeControls.clear();
    }
    m_Root = Playable();
    m_Timeline.Reset();
    UpdateFrameList();
    if (graph) {
        graph->Destroy();
    }
}

void PlayableDirector::Step(double target, float deltaTime, EvaluationType type) {
    if (!m_Graph) {
        return;
    }
    bool held = false;
    // Only playback asks the controls; an evaluation or a seek from Drive shows exactly the time
    // it was given. False means the graph went, so the frame is dropped.
    if (type == EvaluationType::Playback && !m_TimeControls.empty() &&
        !ControlTime(target, deltaTime, held)) {
        return;
    }
    double end = duration();
    FrameFlags flags;
    flags.type = type;
    switch (extrapolationMode) {
    case DirectorWrapMode::None:
        if (target >= end) {
            // The end itself is shown before stopping: with a duration of 5, a target of 5.25 is
            // evaluated at 5.
            m_Time = end;
            // EvaluateNow clears m_Seek before running the graph, so finding it set afterwards
            // means that a callback set the time during this evaluation.
            EvaluateNow(flags, deltaTime);
            // A callback that moved the time on, or a control that holds the end, keeps the
            // director playing.
            if (m_Graph && !m_Seek && !held) {
                Stop();
            }
            return;
        }
        break;
    case DirectorWrapMode::Hold:
        if (target >= end) {
            // The director stays in the Playing state and evaluates the end again each frame,
            // marked as held.
            target = end;
            flags.timeHeld = true;
        }
        break;
    case DirectorWrapMode::Loop:
        // A loop without length rests at 0, since fmod by 0 would give NaN.
        if (end <= 0.0) {
            target = 0.0;
        } else if (target >= end) {
            // Keeps the overshoot, also across several laps: with a duration of 4, a target of 9.5
            // becomes 1.5.
            target = std::fmod(target, end);
            flags.timeLooped = true;
        }
        break;
    }
    m_Time = target;
    EvaluateNow(flags, deltaTime);
}

// Offers the coming frame to each control in turn and turns the outcome into a new target, delta
// and seek flag. Without a jump or a hold, target and deltaTime stay as they came.
bool PlayableDirector::ControlTime(double& target, float& deltaTime, bool& held) {
    Ref<PlayableDirector> keep(this);
    DirectorTimeStep step;
    step.previous = m_Time;
    step.time = target;
    step.deltaTime = deltaTime;
    // The controls see the time the frame would show.
    double end = duration();
    // Only the copy in step is wrapped. The target stays unwrapped so that Step can still see that
    // it passed the end and set its looped or held flag.
    if (extrapolationMode == DirectorWrapMode::Loop) {
        if (end <= 0.0) {
            step.time = 0.0;
        } else if (target >= end) {
            step.time = std::fmod(target, end);
        }
    } else if (target >= end) {
        step.time = end;
        step.atEnd = extrapolationMode == DirectorWrapMode::Hold;
    }
    Ref<PlayableGraph> graph = m_Graph;
    // A seek that was already pending is put aside and the flag cleared, so that a set flag in the
    // loop can only mean a jump made by a control.
    bool seek = m_Seek;
    bool jumped = false;
    m_Seek = false;
    ++m_ControllingTime;
    // The size is read again on each round, so a control added meanwhile is asked in this same
    // frame.
    for (size_t i = 0; i < m_TimeControls.size(); ++i) {
        // An own reference keeps the control alive if it removes itself while being asked.
        Ref<Object> owner = m_TimeControls[i];
        auto* control = dynamic_cast<IDirectorTimeControl*>(owner.Get());
        if (control == nullptr) {
            continue;
        }
        try {
            control->ControlTime(*this, step);
        } catch (const std::exception& error) {
            // One failing control does not keep the others from being asked; what it wrote to step
            // before throwing remains.
            Log::WriteException(error, owner.Get());
        }
        if (m_Graph != graph) {
            break;
        }
        if (m_Seek) { // A jump: the next control sees where it landed.
            jumped = true;
            m_Seek = false;
            step.previous = step.time = m_Time;
            // A hold chosen before the jump refers to a time that no longer applies.
            step.hold = false;
        }
    }
    if (--m_ControllingTime == 0) {
        std::erase(m_TimeControls, nullptr);
    }
    if (m_Graph != graph) {
        // The frame is dropped, but a pending seek must survive for whatever graph comes next.
        m_Seek = m_Seek || seek;
        return false;
    }
    // A jump takes precedence over a hold, even one set by a later control.
    if (jumped) {
        target = m_Time;
        m_Seek = true;
    } else {
        m_Seek = seek;
        // A control that changes step.time without setting hold has no effect.
        if (step.hold) {
            held = true;
            target = step.time;
            if (target >= m_Time) {
                // The delta shrinks to the distance really played: from 2.0 towards 2.5 with a
                // hold at 2.25, it becomes 0.25.
                deltaTime = static_cast<float>(target - m_Time); // Plays on up to the hold.
            } else {
                m_Seek = true; // Held behind the last frame: shown as a seek back.
            }
        }
    }
    return true;
}

void PlayableDirector::AddTimeControl(Object* control) {
    // The cast of a null pointer gives null, so null is refused here as well.
    if (dynamic_cast<IDirectorTimeControl*>(control) == nullptr) {
        throw ArgumentError(Format("{} is not a time control",
                                   control ? control->ToString() : std::string("null")));
    }
    // Adding a control twice keeps its first place in the order.
    if (std::find(m_TimeControls.begin(), m_TimeControls.end(), control) == m_TimeControls.end()) {
        m_TimeControls.emplace_back(control);
    }
}

void PlayableDirector::RemoveTimeControl(Object* control) {
    auto at = std::find(m_TimeControls.begin(), m_TimeControls.end(), control);
    if (at == m_TimeControls.end()) {
        return;
    }
    if (m_ControllingTime > 0) {
        at->Reset(); // Closed once the controls have all been asked.
    } else {
        m_TimeControls.erase(at);
    }
}

void PlayableDirector::EvaluateNow(FrameFlags flags, float deltaTime) {
    if (!m_Graph) {
        return;
    }
    if (m_Evaluating > 0) {
        // Only the request is kept. The nested call's flags and delta are dropped, as the extra
        // pass sets its own.
        m_EvaluateAgain = true; // Runs once the current evaluation has finished.
        return;
    }
    Ref<PlayableDirector> keep(this);
    // Lowers the depth even when the evaluation throws; otherwise each later call would take
    // itself for a nested one and run nothing.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    };
    for (int pass = 0; pass < kEvaluationPasses && m_Graph; ++pass) {
        // Local references keep the graph, root and timeline usable while callbacks clear or
        // replace the members.
        Ref<PlayableGraph> graph = m_Graph;
        Playable root = m_Root;
        Ref<TimelinePlayable> timeline = m_Timeline;
        flags.seekOccurred = flags.seekOccurred || m_Seek;
        // Cleared before the graph runs, so that a SetTime from a callback is kept for the next
        // evaluation.
        m_Seek = false;
        root.SetTime(m_Time);
        {
            ++m_Evaluating;
            Leave leave{m_Evaluating};
            graph->Evaluate(flags.seekOccurred ? 0.0f : deltaTime, flags);
            // Notifications go out after the graph has run, and only if its callbacks left this
            // same graph in place.
            if (timeline && graph == m_Graph && graph->IsValid()) {
                timeline->SendNotifications(root, this);
            }
        }
        if (!m_EvaluateAgain) {
            return;
        }
        m_EvaluateAgain = false;
        // A repeat is a plain seek at the current time; being held or looped described only the
        // first pass.
        flags = FrameFlags{EvaluationType::Evaluate, true, false, false};
    }
    if (m_EvaluateAgain) {
        m_EvaluateAgain = false;
        Log::Warning(Format("{} was asked to evaluate again by every evaluation; it stopped after "
                            "{}",
                            ToString(), kEvaluationPasses),
                     this);
    }
}

// Bindings and references

Object* PlayableDirector::GetGenericBinding(Object* key) const {
    for (const TrackBinding& binding : m_SceneBindings) {
        // The null test keeps a null key from matching entries whose own key is empty.
        if (key && binding.key == key) {
            return binding.value.TryGet();
        }
    }
    return nullptr;
}

void PlayableDirector::SetGenericBinding(Object* key, Object* value) {
    if (key == nullptr) {
        throw ArgumentNullError("a binding needs a key (a track)");
    }
    bool found = false;
    for (TrackBinding& binding : m_SceneBindings) {
        if (binding.key == key) {
            binding.value = value;
            found = true;
            break;
        }
    }
    if (!found) {
        // Entries whose key is gone are swept only when a new one is added.
        std::erase_if(m_SceneBindings, [](const TrackBinding& binding) { return !binding.key; });
        m_SceneBindings.push_back({key, value});
    }
    RefreshOutputs();
}

// Removing the entry lets a child track fall back to its parent's binding. Binding it to null
// instead keeps an entry, which BindingFor finds first and which hides the parent's.
void PlayableDirector::ClearGenericBinding(Object* key) {
    std::erase_if(m_SceneBindings,
                  [key](const TrackBinding& binding) { return key && binding.key == key; });
    RefreshOutputs();
}

Object* PlayableDirector::BindingFor(TrackAsset* track) const {
    // A child track without a binding of its own drives what its parent drives.
    for (TrackAsset* at = track; at != nullptr; at = at->parentTrack()) {
        for (const TrackBinding& binding : m_SceneBindings) {
            if (binding.key == at) {
                return binding.value.TryGet();
            }
        }
    }
    return nullptr;
}

void PlayableDirector::RefreshOutputs() {
    // Bindings may be changed without a graph; Build applies them when it makes the outputs.
    if (!m_Graph || !m_Graph->IsValid()) {
        return;
    }
    for (int i = 0; i < m_Graph->GetOutputCount(); ++i) {
        PlayableOutput output = m_Graph->GetOutput(i);
        Object* key = output.GetReferenceObject();
        if (auto* track = dynamic_cast<TrackAsset*>(key)) {
            // The track turns the bound object into the actual target. Keys that are not tracks
            // have no parent to inherit from and are looked up directly.
            output.SetTarget(track->ResolveBinding(BindingFor(track)));
        } else {
            output.SetTarget(GetGenericBinding(key));
        }
    }
}

// Replaces the value of a known name in place. Unlike a binding, the change is not pushed to a
// running graph.
void PlayableDirector::SetReferenceValue(const std::string& referenceName, Object* value) {
    if (referenceName.empty()) {
        throw ArgumentError("an exposed reference needs a name");
    }
    for (ExposedReferenceValue& entry : m_ExposedReferences) {
        if (entry.name == referenceName) {
            entry.value = value;
            return;
        }
    }
    m_ExposedReferences.push_back({referenceName, value});
}

Object* PlayableDirector::GetReferenceValue(const std::string& referenceName, bool& valid) const {
    for (const ExposedReferenceValue& entry : m_ExposedReferences) {
        if (entry.name == referenceName) {
            // Tells a name stored with a null value from a name that is not stored.
            valid = true;
            return entry.value.TryGet();
        }
    }
    valid = false;
    return nullptr;
}

void PlayableDirector::ClearReferenceValue(const std::string& referenceName) {
    std::erase_if(m_ExposedReferences,
                  [&](const ExposedReferenceValue& entry) { return entry.name == referenceName; });
}

// Hooks and the frame

void PlayableDirector::OnEnable() {
    if (playOnAwake && m_Asset) {
        Play();
    }
}

void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::OnDestroy() {
    Stop();
}

// Must run after a change of m_Graph or m_State that starts or ends playing, since the list does
// not watch either.
void PlayableDirector::UpdateFrameList() {
    bool want = m_Graph && m_State == PlayState::Playing;
    if (PlayingDirectors().Set(this, m_FrameSlot, want)) {
        Engine::AddStageHandler(FrameStage::Directors, &PlayableDirector::StepDirectors);
    }
}

void PlayableDirector::StepDirectors() {
    // A director played from a callback joins this same walk.
    PlayingDirectors().Walk(&PlayableDirector::m_FrameSlot, [](PlayableDirector* director) {
        // Checked for each director on the spot, because a callback of one stepped earlier in the
        // walk may have stopped or paused it, or taken control of it.
        if (director->m_State != PlayState::Playing || !director->m_Graph ||
            director->timeUpdateMode == DirectorUpdateMode::Manual || director->m_Controlled ||
            director->m_Evaluating > 0) {
            return;
        }
        Ref<PlayableDirector> keep(director);
        float step = director->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime
                         ? Time::unscaledDeltaTime()
                         : Time::deltaTime();
        try {
            double target = director->m_FirstFrame ? director->m_Time
                                                   : director->m_Time + static_cast<double>(step);
            // Cleared before the step, so that a callback which stops and plays again keeps the
            // new first frame.
            director->m_FirstFrame = false;
            director->Step(target, step, EvaluationType::Playback);
        } catch (const std::exception& error) {
            // Caught here so that one failing director does not keep the rest of the walk from
            // being stepped.
            Log::WriteException(error, director);
        }
    });
}

} // namespace Vantor
