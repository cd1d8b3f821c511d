#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

class PlayableBehaviour;
class PlayableGraph;
class PlayableNode;
class PlayableOutputNode;

/// Whether a playable runs. The values are those of stored content.
enum class PlayState : int32_t { Paused = 0, Playing = 1 };

/// How the process pass walks a playable's inputs: `Mix` processes the playable and all of its
/// playing inputs; `Passthrough` hands an output that reads port k straight to input k (the
/// playable itself is prepared, never processed).
enum class PlayableTraversalMode : int32_t { Mix = 0, Passthrough = 1 };

/// Whether a frame plays on from the last one or shows a time by hand.
enum class EvaluationType : int32_t { Evaluate = 0, Playback = 1 };

class PlayableOutput;

/// What a behaviour's callbacks are told about the frame.
struct FrameData {
    static void Describe(TypeBuilder<FrameData>& type);

    /// Counts the graph's evaluations, from 1.
    uint64_t frameId = 0;
    /// The graph's step in seconds: 0 for a frame shown by hand, after a jump, and in every pause
    /// other than a clip running to its end.
    float deltaTime = 0.0f;
    /// The weight that the playable's parent gives it, and the product of the weights from the
    /// output down to it.
    float weight = 1.0f;
    float effectiveWeight = 1.0f;
    /// The product of the speeds from the root down to the playable.
    double effectiveSpeed = 1.0;
    EvaluationType evaluationType = EvaluationType::Evaluate;
    /// The time was set since the last frame, so this one does not follow on from it.
    bool seekOccurred = false;
    /// A looping director went past its end and started again during this frame.
    bool timeLooped = false;
    /// A holding director is resting at its end.
    bool timeHeld = false;
    PlayState effectivePlayState = PlayState::Playing;

    /// The output being processed; null outside the process pass.
    PlayableOutput output() const;

private:
    friend class PlayableGraph;
    PlayableOutputNode* m_Output = nullptr;
};

/// A handle to one node of a `PlayableGraph`: a clip, a mixer, the timeline itself, or a plain
/// node that only groups its inputs. It is a value that may outlive its node: `IsValid` is false
/// once the node or its graph is destroyed, and every other call then raises
/// `InvalidOperationError`. The default handle is the null playable, which a mixer input may
/// hold in place of a node.
///
/// A node has inputs, each with a weight, and output ports (one by default) through which it
/// feeds one parent each. Its local time advances by the frame's step times its effective speed
/// while it plays, unless the time was set for that frame: a set time is evaluated as set.
/// Setting the time of a node that propagates it sets its inputs' times as well.
class Playable {
public:
    static void Describe(TypeBuilder<Playable>& type);

    Playable() noexcept;
    explicit Playable(Ref<PlayableNode> node) noexcept;
    // Out of line: the node's class is the graph's own.
    Playable(const Playable& other) noexcept;
    Playable(Playable&& other) noexcept;
    Playable& operator=(const Playable& other) noexcept;
    Playable& operator=(Playable&& other) noexcept;
    ~Playable();

    /// A plain node with `inputCount` empty inputs.
    static Playable Create(PlayableGraph& graph, int inputCount = 0);
    static Playable Null() noexcept { return Playable(); }

    bool IsValid() const noexcept;
    bool IsNull() const noexcept { return !IsValid(); }
    PlayableGraph* GetGraph() const;
    /// The behaviour of a script playable; null for plain nodes.
    PlayableBehaviour* GetBehaviour() const;
    /// The class of the behaviour, or null for a plain node.
    const TypeInfo* GetPlayableType() const;

    int GetInputCount() const;
    /// Grows with null inputs or shrinks, disconnecting the inputs cut off.
    void SetInputCount(int count);
    Playable GetInput(int index) const;
    float GetInputWeight(int index) const;
    void SetInputWeight(int index, float weight);
    /// Connects `source`'s output port to input `index`, which must be free.
    void ConnectInput(int index, const Playable& source, int sourceOutputPort = 0,
                      float weight = 0.0f);
    void DisconnectInput(int index);
    /// Connects `source` to a new input at the end and returns its index.
    int AddInput(const Playable& source, int sourceOutputPort = 0, float weight = 0.0f);

    /// The inputs whose own state is playing, in index order: what a mixer needs to look at, at a
    /// cost that follows the playing clips rather than all of them.
    int GetPlayingInputCount() const;
    /// The input index of the k-th playing input.
    int GetPlayingInputIndex(int k) const;

    int GetOutputCount() const;
    void SetOutputCount(int count);
    /// The parent fed through output port `index`, or the null playable.
    Playable GetOutput(int index) const;

    double GetTime() const;
    void SetTime(double time);
    /// The time before the last advance or set.
    double GetPreviousTime() const;
    /// Infinite unless set. A playing node whose time reaches it is done.
    double GetDuration() const;
    void SetDuration(double duration);
    bool IsDone() const;
    void SetDone(bool done);
    double GetSpeed() const;
    void SetSpeed(double speed);
    bool GetPropagateSetTime() const;
    void SetPropagateSetTime(bool propagate);
    PlayableTraversalMode GetTraversalMode() const;
    void SetTraversalMode(PlayableTraversalMode mode);

    PlayState GetPlayState() const;
    /// While the graph plays, the node and the inputs that play with it get `OnBehaviourPlay`
    /// (or `OnBehaviourPause`, with a delta of 0) inside the call.
    void Play();
    void Pause();
    /// The same, telling the behaviours about the frame: a clip that has run to its end is paused
    /// with the frame's delta.
    void Play(const FrameData& info);
    void Pause(const FrameData& info);

    /// Destroys the node: it gets its pause if it was playing, then `OnPlayableDestroy`, and is
    /// disconnected.
    void Destroy();

    bool operator==(const Playable& other) const noexcept { return m_Node == other.m_Node; }

    PlayableNode* Node() const noexcept { return m_Node.Get(); }
    /// The node, raising `InvalidOperationError` when the handle is not valid.
    PlayableNode& Require() const;

private:
    Ref<PlayableNode> m_Node;
};

/// A playable whose behaviour is a `T`. Its behaviour is new, or copied from a template: the
/// template's stored fields are copied through the registry, so every clip of an asset starts
/// from what a designer set on the asset's template.
template <class T>
class ScriptPlayable : public Playable {
public:
    ScriptPlayable() noexcept = default;
    explicit ScriptPlayable(const Playable& playable) : Playable(playable) {}

    static ScriptPlayable Create(PlayableGraph& graph, int inputCount = 0);
    /// With null as the template, a new behaviour.
    static ScriptPlayable Create(PlayableGraph& graph, T* behaviourTemplate, int inputCount = 0);

    T* GetBehaviour() const { return static_cast<T*>(Playable::GetBehaviour()); }
};

/// Where a graph's result goes: a named sink that reads one playable (through one of its ports)
/// and hands the object bound to it (the target) to the process pass. Like `Playable`, a value
/// that may outlive what it names.
class PlayableOutput {
public:
    static void Describe(TypeBuilder<PlayableOutput>& type);

    PlayableOutput() noexcept;
    explicit PlayableOutput(Ref<PlayableOutputNode> node) noexcept;
    PlayableOutput(const PlayableOutput& other) noexcept;
    PlayableOutput(PlayableOutput&& other) noexcept;
    PlayableOutput& operator=(const PlayableOutput& other) noexcept;
    PlayableOutput& operator=(PlayableOutput&& other) noexcept;
    ~PlayableOutput();

    static PlayableOutput Create(PlayableGraph& graph, const std::string& name);
    static PlayableOutput Null() noexcept { return PlayableOutput(); }

    bool IsValid() const noexcept;
    bool IsNull() const noexcept { return !IsValid(); }
    PlayableGraph* GetGraph() const;
    const std::string& GetName() const;

    Playable GetSourcePlayable() const;
    int GetSourceOutputPort() const;
    void SetSourcePlayable(const Playable& source, int port = 0);
    /// The object that the process pass hands to behaviours; null once it is destroyed.
    Object* GetTarget() const;
    void SetTarget(Object* target);
    /// What the output stands for: a timeline's track.
    Object* GetReferenceObject() const;
    void SetReferenceObject(Object* object);
    float GetWeight() const;
    void SetWeight(float weight);

    bool operator==(const PlayableOutput& other) const noexcept { return m_Node == other.m_Node; }

    PlayableOutputNode* Node() const noexcept { return m_Node.Get(); }
    PlayableOutputNode& Require() const;

private:
    Ref<PlayableOutputNode> m_Node;
};

namespace Detail {

/// The untyped halves of `ScriptPlayable::Create`.
Playable CreateScriptPlayable(PlayableGraph& graph, Ref<PlayableBehaviour> behaviour,
                              int inputCount);
Ref<PlayableBehaviour> CloneBehaviour(PlayableBehaviour& behaviourTemplate);

} // namespace Detail

template <class T>
ScriptPlayable<T> ScriptPlayable<T>::Create(PlayableGraph& graph, int inputCount) {
    return ScriptPlayable(Detail::CreateScriptPlayable(graph, MakeRef<T>(), inputCount));
}

template <class T>
ScriptPlayable<T> ScriptPlayable<T>::Create(PlayableGraph& graph, T* behaviourTemplate,
                                            int inputCount) {
    Ref<PlayableBehaviour> behaviour =
        behaviourTemplate ? Detail::CloneBehaviour(*behaviourTemplate) : MakeRef<T>();
    return ScriptPlayable(Detail::CreateScriptPlayable(graph, std::move(behaviour), inputCount));
}

} // namespace Vantor
