#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/playable/Playable.h"
#include "engine/reflect/Object.h"

namespace Vantor {

/// What moves a graph or a director on: the game clock, the real clock, or only calls by hand.
enum class DirectorUpdateMode : int32_t { GameTime = 0, UnscaledGameTime = 1, Manual = 2 };

/// How a graph's step is to be read, for the owner that drives it (a director).
struct FrameFlags {
    EvaluationType type = EvaluationType::Evaluate;
    bool seekOccurred = false;
    bool timeLooped = false;
    bool timeHeld = false;
};

/// A set of playables and outputs, evaluated together. A graph starts when it plays (or is first
/// evaluated), may pause and play again, stops, and is destroyed; a destroyed graph is not valid
/// and its handles are not either.
///
/// An evaluation prepares every playable that an output reaches, once, parents before inputs, in
/// output order, and then processes each output's playables with the output's target. Only
/// playables whose own state is playing are walked, so paused clips cost nothing.
///
/// Callbacks may change anything: a playable or its director may be stopped, destroyed, paused
/// or given a new time, and other graphs started or evaluated. A graph that is destroyed, or
/// stops playing, during its own evaluation ends that evaluation after the callback that did it.
/// A graph cannot be evaluated from inside its own evaluation.
///
/// A graph that plays with a clock update mode is stepped by the frame (with the directors); a
/// manual one only by `Evaluate`.
class PlayableGraph final : public Object {
public:
    static void Describe(TypeBuilder<PlayableGraph>& type);

    PlayableGraph();
    ~PlayableGraph() override;

    static Ref<PlayableGraph> Create(const std::string& name = "PlayableGraph");

    bool IsValid() const noexcept { return !m_Destroyed; }
    /// Stops the graph if it has started, then gives every playable `OnPlayableDestroy` in the
    /// order they were made. Handles become invalid.
    void Destroy();

    /// Starts the graph, or resumes it.
    void Play();
    /// Stops evaluating without stopping: the playing behaviours get their pause, the graph keeps
    /// its state, and `Play` resumes it.
    void Pause();
    /// Pauses, then gives every playable `OnGraphStop`. `Play` starts the graph again.
    void Stop();
    bool IsPlaying() const noexcept { return m_Running; }
    bool HasStarted() const noexcept { return m_Started; }
    /// Every root playable is done.
    bool IsDone() const;

    /// One evaluation: a graph that has not started starts first (without playing).
    void Evaluate(float deltaTime = 0.0f);
    void Evaluate(float deltaTime, const FrameFlags& flags);
    bool IsEvaluating() const noexcept { return m_Evaluating > 0; }

    DirectorUpdateMode GetTimeUpdateMode() const noexcept { return m_UpdateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode);
    /// The object that resolves exposed references: the director that plays the graph.
    Object* GetResolver() const noexcept { return m_Resolver.TryGet(); }
    void SetResolver(Object* resolver) { m_Resolver = resolver; }
    const std::string& GetEditorName() const noexcept { return name; }

    int GetPlayableCount() const;
    /// Playables that feed no parent, in the order they were made.
    int GetRootPlayableCount() const;
    Playable GetRootPlayable(int index) const;

    PlayableOutput CreateOutput(const std::string& outputName);
    int GetOutputCount() const;
    PlayableOutput GetOutput(int index) const;
    /// The first output with this name, or the null output.
    PlayableOutput FindOutput(const std::string& outputName) const;
    /// The first output that stands for `referenceObject`, or the null output.
    PlayableOutput FindOutput(Object* referenceObject) const;
    void DestroyOutput(const PlayableOutput& output);

    /// Connects `source`'s output port to `destination`'s input port, which must be free.
    void Connect(const Playable& source, int sourceOutputPort, const Playable& destination,
                 int destinationInputPort, float weight = 0.0f);
    void Disconnect(const Playable& destination, int inputPort);
    void DestroyPlayable(const Playable& playable);
    /// Destroys the playable and every input below it.
    void DestroySubgraph(const Playable& playable);

    /// Steps the playing graphs that follow a clock; the frame calls it.
    static void StepPlayingGraphs();

private:
    friend class Playable;
    friend class PlayableOutput;
    friend class PlayableNode;
    friend Playable Detail::CreateScriptPlayable(PlayableGraph&, Ref<PlayableBehaviour>, int);

    void OnDestroyObject() override;
    void RequireValid() const;
    Ref<PlayableNode> NewNode(Ref<PlayableBehaviour> behaviour, int inputCount);
    /// Brings a node's playing state up to date with its own state, its parents and the graph's,
    /// and its inputs' after it, giving play and pause callbacks on the way.
    void Refresh(PlayableNode& node, const FrameData& info);
    void RefreshRoots(const FrameData& info);
    void ConnectNodes(PlayableNode& source, int sourcePort, PlayableNode& destination, int port,
                      float weight);
    void DisconnectNodes(PlayableNode& destination, int port);
    void SetPlayState(PlayableNode& node, PlayState state, const FrameData& info);
    void Start();
    void DestroyNode(PlayableNode& node);
    void Prepare(PlayableNode& node, FrameData info);
    void Process(PlayableNode& node, FrameData info, Object* target);
    bool Aborted() const noexcept;
    void ReleaseAll() noexcept;
    void UpdateFrameList();
    /// Which frame a time set now belongs to: the current one during an evaluation, else the next.
    uint64_t SetTimeFrame() const noexcept { return m_Evaluating > 0 ? m_FrameId : m_FrameId + 1; }

    std::vector<Ref<PlayableNode>> m_Nodes; ///< In the order made; destroyed ones removed.
    std::vector<Ref<PlayableOutputNode>> m_Outputs;
    Handle<Object> m_Resolver;
    DirectorUpdateMode m_UpdateMode = DirectorUpdateMode::GameTime;
    uint64_t m_FrameId = 0;
    float m_DeltaTime = 0.0f;
    FrameFlags m_Flags;
    int m_Evaluating = 0;
    int m_FrameSlot = -1;
    bool m_Started = false;
    bool m_Running = false;
    bool m_RunningAtStart = false;
    bool m_Destroyed = false;
};

} // namespace Vantor
