#pragma once

#include <string>
#include <vector>

#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace Vantor {

class TimelinePlayable;
class TrackAsset;

/// What a director does at its asset's end: rest there, start again, or stop.
enum class DirectorWrapMode : int32_t { Hold = 0, Loop = 1, None = 2 };

/// The object bound to one of an asset's outputs (a track), as a director stores it.
struct TrackBinding {
    static void Describe(TypeBuilder<TrackBinding>& type);
    Handle<Object> key;
    Handle<Object> value;
    bool operator==(const TrackBinding&) const = default;
};

/// A scene object stored under a name, for the asset's exposed references.
struct ExposedReferenceValue {
    static void Describe(TypeBuilder<ExposedReferenceValue>& type);
    std::string name;
    Handle<Object> value;
    bool operator==(const ExposedReferenceValue&) const = default;
};

class PlayableDirector;

/// One frame of playback as a director is about to show it, handed to its time controls.
struct DirectorTimeStep {
    double previous = 0.0; ///< The time the last frame showed.
    double time = 0.0;     ///< The time this frame is to show.
    float deltaTime = 0.0f;
    /// The time rests at the end of a director that holds there.
    bool atEnd = false;
    /// Set by a control that keeps the director at `time` instead.
    bool hold = false;
};

/// Something that steers a director's time, such as a track that holds the play until a value
/// changes. It decides each frame of playback before the frame is evaluated, so nothing beyond
/// a hold is shown or fired: it holds by setting the step's `time` and `hold` (the frame then
/// plays on from the last one up to there), or jumps with the director's `SetTime` (the frame
/// shows the new time as a seek).
class IDirectorTimeControl {
public:
    virtual void ControlTime(PlayableDirector& director, DirectorTimeStep& step) = 0;

protected:
    ~IDirectorTimeControl() = default;
};

/// Plays a playable asset (a timeline) on a scene object. Its bindings and exposed references
/// are stored fields, so a copy made by instantiation points at the copied objects.
///
/// `Play` binds and builds the graph (the outputs take the bindings as they are then), starts
/// it, and raises `played`; the first frame shows the start time with a delta of 0, and each
/// later frame moves the time on by the frame's step (game or real time, or nothing in manual
/// mode) in the frame's directors stage. At the end: `Hold` rests at the duration with the graph
/// and the weights kept, `Loop` starts again, `None` shows the end and stops. The wrap mode may
/// change during play.
///
/// `Pause` keeps the graph (the playing behaviours get their pause) and raises `paused`;
/// `Resume` continues. `Stop` destroys the graph (pauses, graph stops, destroys), puts the time
/// back to `initialTime` and raises `stopped`; so does disabling the director. `RebuildGraph`
/// destroys the graph first and then builds a new one, keeping the time and the state.
/// `Evaluate` shows the current time at once, building the graph if there is none.
///
/// Before it shows a frame of playback, the director asks its time controls (see
/// `IDirectorTimeControl`), which its graph's behaviours add while the graph lives.
///
/// From inside one of its own callbacks a behaviour may set the time (the next frame goes from
/// there; the current one is not evaluated again), call `Evaluate` (which runs once the current
/// evaluation has finished), stop, rebuild or destroy the director, or play and evaluate other
/// directors.
class PlayableDirector final : public Behaviour, public IExposedPropertyTable {
public:
    static void Describe(TypeBuilder<PlayableDirector>& type);

    PlayableDirector();
    ~PlayableDirector() override;

    PlayableAsset* playableAsset() const noexcept { return m_Asset.Get(); }
    /// A new asset stops the director first.
    void SetPlayableAsset(PlayableAsset* asset);
    double initialTime() const noexcept { return m_InitialTime; }
    /// Also the time of a stopped director.
    void SetInitialTime(double time);
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    /// Plays each time the director is enabled.
    bool playOnAwake = true;

    Event<void(PlayableDirector*)> played;
    Event<void(PlayableDirector*)> paused;
    Event<void(PlayableDirector*)> stopped;

    double time() const noexcept { return m_Time; }
    void SetTime(double time);
    double duration() const;
    /// Playing, or paused (also when stopped).
    PlayState state() const noexcept { return m_State; }
    /// The graph while the director has one; null when stopped.
    PlayableGraph* playableGraph() const noexcept { return m_Graph.Get(); }
    /// The root of the graph, or the null playable.
    Playable rootPlayable() const { return m_Root; }

    void Play();
    void Play(PlayableAsset* asset);
    void Play(PlayableAsset* asset, DirectorWrapMode mode);
    void Pause();
    void Resume();
    void Stop();
    void Evaluate();
    void RebuildGraph();

    /// Binds an output's key (a track) to an object; a playing graph's output follows at once.
    void SetGenericBinding(Object* key, Object* value);
    Object* GetGenericBinding(Object* key) const;
    void ClearGenericBinding(Object* key);

    void SetReferenceValue(const std::string& name, Object* value) override;
    Object* GetReferenceValue(const std::string& name, bool& valid) const override;
    void ClearReferenceValue(const std::string& name) override;

    /// For a parent's director-control playable: while controlled, the frame does not move the
    /// director; the parent moves it to `time` with a step of `deltaTime` through `Drive`.
    void SetControlled(bool controlled) noexcept { m_Controlled = controlled; }
    bool IsControlled() const noexcept { return m_Controlled; }
    void Drive(double time, float deltaTime, EvaluationType type);
    bool IsEvaluating() const noexcept { return m_Evaluating > 0; }

    /// Adds a time control (an object that implements `IDirectorTimeControl`), asked in the
    /// order added; the list empties when the graph is destroyed.
    void AddTimeControl(Object* control);
    void RemoveTimeControl(Object* control);

    /// Moves every playing director on by one frame; the frame's directors stage calls it.
    static void StepDirectors();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Build();
    void DestroyGraph();
    /// Moves to `target` by a step, applying the wrap mode, and evaluates.
    void Step(double target, float deltaTime, EvaluationType type);
    /// Lets the time controls decide the frame that is to show `target`; false when the graph
    /// went meanwhile.
    bool ControlTime(double& target, float& deltaTime, bool& held);
    void EvaluateNow(FrameFlags flags, float deltaTime);
    void RefreshOutputs();
    Object* BindingFor(TrackAsset* track) const;
    void UpdateFrameList();

    Ref<PlayableAsset> m_Asset;
    double m_InitialTime = 0.0;
    double m_Time = 0.0;
    std::vector<TrackBinding> m_SceneBindings;
    std::vector<ExposedReferenceValue> m_ExposedReferences;
    std::vector<Ref<Object>> m_TimeControls;
    Ref<PlayableGraph> m_Graph;
    Playable m_Root;
    Ref<TimelinePlayable> m_Timeline;
    PlayState m_State = PlayState::Paused;
    int m_Evaluating = 0;
    int m_FrameSlot = -1;
    int m_ControllingTime = 0;
    bool m_FirstFrame = false;
    bool m_Seek = true;
    bool m_EvaluateAgain = false;
    bool m_Controlled = false;
    bool m_Stopping = false;
};

} // namespace Vantor
