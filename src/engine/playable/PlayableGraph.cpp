/*
 * Owns a graph's playables and outputs and turns changes to it into behaviour callbacks. Refresh
 * works out whether a playable plays from the graph, its own state and its parents, and passes a
 * change on to its inputs. Evaluation starts from the outputs and makes two passes: Prepare
 * advances times, then Process hands over the outputs' targets. Running graphs that are not in
 * manual mode sit in a shared list stepped once per Directors stage. Callbacks may alter or
 * destroy the graph, so the code around them holds references and checks m_Destroyed or Aborted
 * again.
 */
#include "engine/playable/PlayableGraph.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SlotList.h"
#include "engine/core/Time.h"
#include "engine/playable/PlayableNode.h"
#include "engine/scene/Engine.h"

namespace Vantor {

namespace {

/// The error boundary around every behaviour callback.
template <class F>
void Guarded(PlayableBehaviour& behaviour, F&& call) {
    // A failure ends only this callback: what it changed before throwing stays, and the caller
    // goes on as if it had returned. Callers hold their own reference to the behaviour, because
    // the callback may destroy its playable, which drops the node's reference.
    try {
        call();
    } catch (const std::exception& error) {
        Log::WriteException(error, &behaviour);
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in a playable callback", &behaviour);
    }
}

/// Graphs that play with a clock. Removal leaves a hole, closed once no walk is under way.
SlotList<PlayableGraph>& PlayingGraphs() {
    // Built on first use, so it does not depend on the initialisation order of other statics.
    static SlotList<PlayableGraph> list;
    return list;
}

// Searches the inputs beneath `node`, and counts the node itself as a match. The recursion ends
// because ConnectNodes refuses any link that would close a loop.
bool IsAncestorOf(const PlayableNode& candidate, const PlayableNode& node) {
    if (&candidate == &node) {
        return true;
    }
    for (const PlayableNode::Input& input : node.inputs) {
        if (input.node && IsAncestorOf(candidate, *input.node)) {
            return true;
        }
    }
    return false;
}

} // namespace

void PlayableGraph::Describe(TypeBuilder<PlayableGraph>& type) {
    using G = PlayableGraph;
    // Evaluate and FindOutput are overloaded, so a cast picks the signature to register. The
    // Evaluate overload that takes FrameFlags is not registered.
    type.Base<Object>()
        .Method("Create", &G::Create, Script)
        .Defaults(std::string("PlayableGraph"))
        .Method("IsValid", &G::IsValid, Script)
        .Method("Destroy", &G::Destroy, Script)
        .Method("Play", &G::Play, Script)
        .Method("Pause", &G::Pause, Script)
        .Method("Stop", &G::Stop, Script)
        .Method("IsPlaying", &G::IsPlaying, Script)
        .Method("HasStarted", &G::HasStarted, Script)
        .Method("IsDone", &G::IsDone, Script)
        .Method("Evaluate", static_cast<void (G::*)(float)>(&G::Evaluate), Script)
        .Defaults(0.0f)
        .Method("GetTimeUpdateMode", &G::GetTimeUpdateMode, Script)
        .Method("SetTimeUpdateMode", &G::SetTimeUpdateMode, Script)
        .Method("GetResolver", &G::GetResolver, Script)
        .Method("SetResolver", &G::SetResolver, Script)
        .Method("GetEditorName", &G::GetEditorName, Script)
        .Method("GetPlayableCount", &G::GetPlayableCount, Script)
        .Method("GetRootPlayableCount", &G::GetRootPlayableCount, Script)
        .Method("GetRootPlayable", &G::GetRootPlayable, Script)
        .Method("CreateOutput", &G::CreateOutput, Script)
        .Method("GetOutputCount", &G::GetOutputCount, Script)
        .Method("GetOutput", &G::GetOutput, Script)
        .Method("FindOutput",
                static_cast<PlayableOutput (G::*)(const std::string&) const>(&G::FindOutput),
                Script)
        .Method("FindOutput", static_cast<PlayableOutput (G::*)(Object*) const>(&G::FindOutput),
                Script)
        .Method("DestroyOutput", &G::DestroyOutput, Script)
        .Method("Connect", &G::Connect, Script)
        .Defaults(0.0f)
        .Method("Disconnect", &G::Disconnect, Script)
        .Method("DestroyPlayable", &G::DestroyPlayable, Script)
        .Method("DestroySubgraph", &G::DestroySubgraph, Script);
}

PlayableGraph::PlayableGraph() {
    name = "PlayableGraph";
}

PlayableGraph::~PlayableGraph() {
    // A graph dropped without being destroyed gives no callbacks: it only lets go.
    m_Destroyed = true;
    // With m_Destroyed already set this takes the graph out of the shared list, which would
    // otherwise keep a pointer to freed memory.
    UpdateFrameList();
    ReleaseAll();
}

Ref<PlayableGraph> PlayableGraph::Create(const std::string& graphName) {
    auto graph = MakeRef<PlayableGraph>();
    graph->name = graphName;
    return graph;
}

void PlayableGraph::RequireValid() const {
    if (m_Destroyed) {
        throw InvalidOperationError("the graph has been destroyed");
    }
}

void PlayableGraph::OnDestroyObject() {
    Destroy();
}

// Stops the graph, tells every behaviour that its playable is going, then cuts all links. A second
// call does nothing, including one made from a callback.
void PlayableGraph::Destroy() {
    if (m_Destroyed) {
        return;
    }
    Ref<PlayableGraph> keep(this);
    // Stop must run before m_Destroyed is set, because it returns at once on a destroyed graph and
    // the pause and stop callbacks would be lost.
    if (m_Started) {
        Stop();
    }
    if (m_Destroyed) {
        return; // A stop callback destroyed the graph already.
    }
    m_Destroyed = true;
    m_Running = false;
    UpdateFrameList();
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        Ref<PlayableNode> node = m_Nodes[i];
        node->playing = false;
        // A dying node is passed over by DestroyNode, so a callback cannot have the same node
        // destroyed a second time.
        node->dying = true;
        if (node->behaviour) {
            Ref<PlayableBehaviour> behaviour = node->behaviour;
            Playable self(node);
            Guarded(*behaviour, [&] { behaviour->OnPlayableDestroy(self); });
        }
    }
    ReleaseAll();
}

void PlayableGraph::ReleaseAll() noexcept {
    // Nodes hold behaviours that may hold handles to nodes: the cycles break here.
    std::vector<Ref<PlayableNode>> nodes;
    // The nodes move to a local list first, so m_Nodes is already empty while behaviours are being
    // released.
    nodes.swap(m_Nodes);
    for (const Ref<PlayableNode>& node : nodes) {
        node->graph = nullptr;
        node->inputs.clear();
        node->live.clear();
        node->outputs.assign(1, PlayableNode::Link{});
        node->connectedOutputs = 0;
        node->playingParents = 0;
    }
    // Behaviours go in a second pass, once every node has lost its graph and links, so releasing
    // one cannot reach a node that is still connected.
    for (const Ref<PlayableNode>& node : nodes) {
        node->behaviour.Reset();
    }
    for (const Ref<PlayableOutputNode>& output : m_Outputs) {
        output->graph = nullptr;
        output->source.Reset();
    }
    m_Outputs.clear();
}

void PlayableGraph::Start() {
    // Set before the callbacks, so that a Stop called from OnGraphStart takes effect; Play checks
    // the flag again after Start returns.
    m_Started = true;
    for (size_t i = 0; i < m_Nodes.size() && !m_Destroyed; ++i) {
        Ref<PlayableNode> node = m_Nodes[i];
        if (node->behaviour) {
            Ref<PlayableBehaviour> behaviour = node->behaviour;
            Playable self(node);
            Guarded(*behaviour, [&] { behaviour->OnGraphStart(self); });
        }
    }
}

void PlayableGraph::Play() {
    RequireValid();
    if (m_Running) {
        return;
    }
    Ref<PlayableGraph> keep(this);
    if (!m_Started) {
        Start();
        // A start callback may have destroyed or stopped the graph, and then it must not begin to
        // run.
        if (m_Destroyed || !m_Started) {
            return;
        }
    }
    m_Running = true;
    UpdateFrameList();
    // Only roots need a visit: Refresh carries the change down to the inputs. A default FrameData
    // has a delta of 0.
    RefreshRoots(FrameData());
}

void PlayableGraph::Pause() {
    if (!m_Running || m_Destroyed) {
        return;
    }
    Ref<PlayableGraph> keep(this);
    // Cleared before the refresh, since Refresh reads it to decide that nothing plays any more. It
    // also makes Aborted true for an evaluation that began while the graph was running, which then
    // ends early.
    m_Running = false;
    UpdateFrameList();
    RefreshRoots(FrameData());
}

void PlayableGraph::Stop() {
    if (!m_Started || m_Destroyed) {
        return;
    }
    Ref<PlayableGraph> keep(this);
    // Pausing first gives the playing behaviours their OnBehaviourPause before any OnGraphStop. On
    // a graph that is already paused it does nothing.
    Pause();
    m_Started = false;
    for (size_t i = 0; i < m_Nodes.size() && !m_Destroyed; ++i) {
        Ref<PlayableNode> node = m_Nodes[i];
        if (node->behaviour) {
            Ref<PlayableBehaviour> behaviour = node->behaviour;
            Playable self(node);
            Guarded(*behaviour, [&] { behaviour->OnGraphStop(self); });
        }
    }
}

// Done means that there is at least one root and every root is done; a graph without playables is
// not done.
bool PlayableGraph::IsDone() const {
    bool any = false;
    for (const Ref<PlayableNode>& node : m_Nodes) {
        if (node->connectedOutputs == 0) {
            if (!node->done) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

void PlayableGraph::SetTimeUpdateMode(DirectorUpdateMode mode) {
    m_UpdateMode = mode;
    // Takes effect at once: a running graph leaves the shared list on a change to Manual and joins
    // it on a change from it. No playable is paused or played by this.
    UpdateFrameList();
}

// Nodes

Ref<PlayableNode> PlayableGraph::NewNode(Ref<PlayableBehaviour> behaviour, int inputCount) {
    RequireValid();
    if (inputCount < 0) {
        throw ArgumentError(Format("an input count cannot be negative, got {}", inputCount));
    }
    auto node = MakeRef<PlayableNode>();
    node->graph = this;
    node->behaviour = std::move(behaviour);
    node->inputs.resize(static_cast<size_t>(inputCount));
    node->live.reserve(static_cast<size_t>(inputCount));
    // Appended at the end, so m_Nodes keeps the order of making, which the start, stop and destroy
    // callbacks follow.
    m_Nodes.push_back(node);
    return node;
}

int PlayableGraph::GetPlayableCount() const {
    RequireValid();
    return static_cast<int>(m_Nodes.size());
}

int PlayableGraph::GetRootPlayableCount() const {
    RequireValid();
    int count = 0;
    for (const Ref<PlayableNode>& node : m_Nodes) {
        count += node->connectedOutputs == 0 ? 1 : 0;
    }
    return count;
}

Playable PlayableGraph::GetRootPlayable(int index) const {
    RequireValid();
    int seen = 0;
    for (const Ref<PlayableNode>& node : m_Nodes) {
        // The counter moves only on roots, because the first test fails for the others. Indices
        // follow the order of making and shift when a root gains a parent. A negative index
        // matches nothing and raises the error below.
        if (node->connectedOutputs == 0 && seen++ == index) {
            return Playable(node);
        }
    }
    throw IndexError(Format("root playable {} is outside 0..{}", index, seen - 1));
}

// Brings node.playing in line with the current state and calls the behaviour if it changed. It
// must be called after the flags and counts it reads have been updated. An unchanged node ends the
// walk: an input with two playing parents goes from a count of 2 to 1 when one pauses, still
// plays, and gets no callback.
void PlayableGraph::Refresh(PlayableNode& node, const FrameData& info) {
    bool want = m_Running && !m_Destroyed && node.IsValid() && !node.dying &&
                node.state == PlayState::Playing &&
                (node.connectedOutputs == 0 || node.playingParents > 0);
    if (want == node.playing) {
        return;
    }
    // The callback below may drop the last other reference to the node.
    Ref<PlayableNode> keep(&node);
    node.playing = want;
    // The inputs' counts change before any callback, so that whatever a callback connects or
    // disconnects is counted from the new state.
    for (const PlayableNode::Input& input : node.inputs) {
        if (input.node) {
            input.node->playingParents += want ? 1 : -1;
        }
    }
    if (node.behaviour) {
        Ref<PlayableBehaviour> behaviour = node.behaviour;
        Playable self(keep);
        FrameData data = info;
        data.effectivePlayState = want ? PlayState::Playing : PlayState::Paused;
        Guarded(*behaviour, [&] {
            if (want) {
                behaviour->OnBehaviourPlay(self, data);
            } else {
                behaviour->OnBehaviourPause(self, data);
            }
        });
    }
    // The size and the input are read afresh each time round, as the callback above and those of
    // earlier inputs may have changed them. Each input then decides from its own count whether it
    // changes too.
    for (size_t i = 0; i < node.inputs.size(); ++i) {
        if (Ref<PlayableNode> child = node.inputs[i].node) {
            Refresh(*child, info);
        }
    }
}

void PlayableGraph::RefreshRoots(const FrameData& info) {
    // By index, because callbacks may add or remove nodes while the loop runs.
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        Ref<PlayableNode> node = m_Nodes[i];
        if (node->connectedOutputs == 0) {
            Refresh(*node, info);
        }
    }
}

void PlayableGraph::SetPlayState(PlayableNode& node, PlayState state, const FrameData& info) {
    if (node.state == state) {
        return;
    }
    node.state = state;
    // The parents' live lists hold the inputs whose own state is playing, whether or not the graph
    // runs. They are updated before Refresh so that its callbacks already see the new list. Here
    // link.port is the input index on the parent, not this node's output port.
    for (const PlayableNode::Link& link : node.outputs) {
        if (link.parent) {
            if (state == PlayState::Playing) {
                link.parent->AddLive(static_cast<uint32_t>(link.port));
            } else {
                link.parent->RemoveLive(static_cast<uint32_t>(link.port));
            }
        }
    }
    Refresh(node, info);
}

void PlayableGraph::Connect(const Playable& source, int sourceOutputPort,
                            const Playable& destination, int destinationInputPort, float weight) {
    ConnectNodes(source.Require(), sourceOutputPort, destination.Require(), destinationInputPort,
                 weight);
}

// Every check comes before the first change, so a connection that is refused leaves both playables
// as they were.
void PlayableGraph::ConnectNodes(PlayableNode& source, int sourcePort, PlayableNode& destination,
                                 int port, float weight) {
    RequireValid();
    if (source.graph != this || destination.graph != this) {
        throw ArgumentError("the playables belong to another graph");
    }
    if (port < 0 || static_cast<size_t>(port) >= destination.inputs.size()) {
        throw IndexError(Format("input {} is outside the playable's {} inputs", port,
                                destination.inputs.size()));
    }
    if (sourcePort < 0 || static_cast<size_t>(sourcePort) >= source.outputs.size()) {
        throw IndexError(Format("output port {} is outside the playable's {} output ports",
                                sourcePort, source.outputs.size()));
    }
    if (!std::isfinite(weight)) {
        throw ArgumentError("a weight must be a finite number");
    }
    PlayableNode::Input& input = destination.inputs[static_cast<size_t>(port)];
    if (input.node) {
        throw InvalidOperationError(Format("input {} is already connected", port));
    }
    PlayableNode::Link& link = source.outputs[static_cast<size_t>(sourcePort)];
    if (link.parent) {
        throw InvalidOperationError(Format("output port {} is already connected", sourcePort));
    }
    // Asks whether the destination is the source or lies beneath it. With a clip feeding a mixer,
    // connecting the mixer to an input of the clip finds the clip under the mixer and is refused.
    if (IsAncestorOf(destination, source)) {
        throw InvalidOperationError("the connection would make a cycle");
    }
    input = {Ref<PlayableNode>(&source), sourcePort, weight};
    link = {&destination, port};
    ++source.connectedOutputs;
    if (source.state == PlayState::Playing) {
        destination.AddLive(static_cast<uint32_t>(port));
    }
    // Counts only a parent that plays now; a parent that starts later adds itself in Refresh.
    // Counting in both places would leave the input playing after its parent pauses.
    if (destination.playing) {
        ++source.playingParents;
    }
    // A source that played as a root is a root no longer, so connecting it to a parent that is not
    // playing pauses it here.
    Refresh(source, FrameData());
}

void PlayableGraph::Disconnect(const Playable& destination, int inputPort) {
    PlayableNode& node = destination.Require();
    RequireValid();
    if (inputPort < 0 || static_cast<size_t>(inputPort) >= node.inputs.size()) {
        throw IndexError(
            Format("input {} is outside the playable's {} inputs", inputPort, node.inputs.size()));
    }
    DisconnectNodes(node, inputPort);
}

void PlayableGraph::DisconnectNodes(PlayableNode& destination, int port) {
    PlayableNode::Input& input = destination.inputs[static_cast<size_t>(port)];
    if (!input.node) {
        return;
    }
    // The reference moves out of the slot, which keeps the child alive while the slot is cleared
    // and its callbacks run.
    Ref<PlayableNode> child = std::move(input.node);
    int sourcePort = input.sourcePort;
    input = PlayableNode::Input{};
    if (static_cast<size_t>(sourcePort) < child->outputs.size()) {
        child->outputs[static_cast<size_t>(sourcePort)] = PlayableNode::Link{};
    }
    --child->connectedOutputs;
    destination.RemoveLive(static_cast<uint32_t>(port));
    // The opposite of the count made in ConnectNodes, taken from the parent's present state.
    if (destination.playing) {
        --child->playingParents;
    }
    // A child that has lost its last parent becomes a root, so in a running graph it may start to
    // play here even if the parent was paused.
    Refresh(*child, FrameData());
}

void PlayableGraph::DestroyPlayable(const Playable& playable) {
    PlayableNode& node = playable.Require();
    RequireValid();
    if (node.graph != this) {
        throw ArgumentError("the playable belongs to another graph");
    }
    DestroyNode(node);
}

// Destroys the playable and everything beneath it, including inputs that also feed a parent
// outside the subgraph.
void PlayableGraph::DestroySubgraph(const Playable& playable) {
    PlayableNode& root = playable.Require();
    RequireValid();
    if (root.graph != this) {
        throw ArgumentError("the playable belongs to another graph");
    }
    // The list grows while it is walked, so parents come before their inputs, and the search keeps
    // an input shared by two mixers from being listed twice. It is gathered in full first because
    // destroying a node cuts the links that lead to its inputs.
    std::vector<Ref<PlayableNode>> doomed{Ref<PlayableNode>(&root)};
    for (size_t i = 0; i < doomed.size(); ++i) {
        for (const PlayableNode::Input& input : doomed[i]->inputs) {
            if (input.node && std::find(doomed.begin(), doomed.end(), input.node) == doomed.end()) {
                doomed.push_back(input.node);
            }
        }
    }
    for (const Ref<PlayableNode>& node : doomed) {
        // A callback of an earlier node may already have destroyed this one or the whole graph.
        if (node->IsValid() && !m_Destroyed) {
            DestroyNode(*node);
        }
    }
}

void PlayableGraph::DestroyNode(PlayableNode& node) {
    if (node.dying) {
        return;
    }
    Ref<PlayableNode> keep(&node);
    Ref<PlayableGraph> keepGraph(this);
    // Set first: it turns away a nested call for the same node and makes Refresh see the node as
    // not playing, so the pause comes before the links are cut.
    node.dying = true;
    Refresh(node, FrameData());
    for (size_t port = 0; port < node.outputs.size(); ++port) {
        if (PlayableNode* parent = node.outputs[port].parent) {
            DisconnectNodes(*parent, node.outputs[port].port);
        }
    }
    // The inputs survive their parent. In a running graph an input that played only through this
    // node was paused by the Refresh above, and now starts again as a root if no other parent is
    // left.
    for (size_t i = 0; i < node.inputs.size(); ++i) {
        DisconnectNodes(node, static_cast<int>(i));
    }
    // The node has lost its links but still belongs to the graph, so the handle passed here is
    // valid during the callback.
    if (node.behaviour && !m_Destroyed) {
        Ref<PlayableBehaviour> behaviour = node.behaviour;
        Playable self(keep);
        Guarded(*behaviour, [&] { behaviour->OnPlayableDestroy(self); });
    }
    std::erase(m_Nodes, keep);
    // An output that read this node stays in the graph with no source, and evaluation passes over
    // it.
    for (const Ref<PlayableOutputNode>& output : m_Outputs) {
        if (output->source == keep) {
            output->source.Reset();
        }
    }
    node.graph = nullptr;
    node.behaviour.Reset();
}

// Outputs

PlayableOutput PlayableGraph::CreateOutput(const std::string& outputName) {
    RequireValid();
    auto output = MakeRef<PlayableOutputNode>();
    output->graph = this;
    output->name = outputName;
    m_Outputs.push_back(output);
    return PlayableOutput(output);
}

int PlayableGraph::GetOutputCount() const {
    RequireValid();
    return static_cast<int>(m_Outputs.size());
}

PlayableOutput PlayableGraph::GetOutput(int index) const {
    RequireValid();
    if (index < 0 || static_cast<size_t>(index) >= m_Outputs.size()) {
        throw IndexError(
            Format("output {} is outside the graph's {} outputs", index, m_Outputs.size()));
    }
    return PlayableOutput(m_Outputs[static_cast<size_t>(index)]);
}

PlayableOutput PlayableGraph::FindOutput(const std::string& outputName) const {
    RequireValid();
    // Names need not be unique: the output created first wins. No match gives the null output, not
    // an error.
    for (const Ref<PlayableOutputNode>& output : m_Outputs) {
        if (output->name == outputName) {
            return PlayableOutput(output);
        }
    }
    return PlayableOutput();
}

PlayableOutput PlayableGraph::FindOutput(Object* referenceObject) const {
    RequireValid();
    // Without this test null would match the first output that has no reference object.
    if (referenceObject == nullptr) {
        return PlayableOutput();
    }
    for (const Ref<PlayableOutputNode>& output : m_Outputs) {
        if (output->referenceObject == referenceObject) {
            return PlayableOutput(output);
        }
    }
    return PlayableOutput();
}

void PlayableGraph::DestroyOutput(const PlayableOutput& output) {
    PlayableOutputNode& node = output.Require();
    RequireValid();
    if (node.graph != this) {
        throw ArgumentError("the output belongs to another graph");
    }
    // Keeps the node alive while the list lets go of it, since it is written to afterwards.
    Ref<PlayableOutputNode> keep(&node);
    std::erase(m_Outputs, keep);
    node.graph = nullptr;
    node.source.Reset();
}

// Evaluation

bool PlayableGraph::Aborted() const noexcept {
    // A pause ends only an evaluation that began while the graph was running. A paused graph
    // evaluated by hand had m_RunningAtStart false and goes through to the end.
    return m_Destroyed || (m_RunningAtStart && !m_Running);
}

void PlayableGraph::Evaluate(float deltaTime) {
    FrameFlags flags;
    flags.type = EvaluationType::Evaluate;
    Evaluate(deltaTime, flags);
}

void PlayableGraph::Evaluate(float deltaTime, const FrameFlags& flags) {
    RequireValid();
    // The frame's step, flags and number are members, so a nested evaluation would overwrite those
    // of the one under way.
    if (m_Evaluating > 0) {
        throw InvalidOperationError("the graph is already being evaluated");
    }
    if (!std::isfinite(deltaTime)) {
        throw ArgumentError("a step must be a finite number");
    }
    Ref<PlayableGraph> keep(this);
    if (!m_Started) {
        Start();
        if (m_Destroyed) {
            return;
        }
    }
    ++m_FrameId;
    m_DeltaTime = deltaTime;
    m_Flags = flags;
    m_RunningAtStart = m_Running;
    ++m_Evaluating;
    // Lowers the counter on every way out, including the early returns; if it stayed raised, every
    // later evaluation would be refused.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_Evaluating};

    FrameData base;
    base.frameId = m_FrameId;
    base.deltaTime = deltaTime;
    base.evaluationType = flags.type;
    base.seekOccurred = flags.seekOccurred;
    base.timeLooped = flags.timeLooped;
    base.timeHeld = flags.timeHeld;

    // The first pass prepares what all outputs reach before anything is processed, so ProcessFrame
    // sees times and weights that are settled for the frame. A paused source is skipped with
    // everything below it.
    for (size_t i = 0; i < m_Outputs.size(); ++i) {
        Ref<PlayableOutputNode> output = m_Outputs[i];
        Ref<PlayableNode> source = output->source;
        if (!source || !source->IsValid() || source->state != PlayState::Playing) {
            continue;
        }
        FrameData info = base;
        info.weight = info.effectiveWeight = output->weight;
        Prepare(*source, info);
        if (Aborted()) {
            return;
        }
    }
    for (size_t i = 0; i < m_Outputs.size(); ++i) {
        Ref<PlayableOutputNode> output = m_Outputs[i];
        Ref<PlayableNode> source = output->source;
        if (!source || !source->IsValid() || source->state != PlayState::Playing) {
            continue;
        }
        Ref<Object> target(output->target.TryGet()); // Kept, in case a callback destroys it.
        FrameData info = base;
        info.weight = info.effectiveWeight = output->weight;
        info.m_Output = output.Get();
        if (source->traversal == PlayableTraversalMode::Passthrough) {
            // For a passthrough source the output's port doubles as an input index, and a port
            // past the last input yields nothing.
            size_t port = static_cast<size_t>(output->sourcePort);
            if (port < source->inputs.size()) {
                const PlayableNode::Input& input = source->inputs[port];
                Ref<PlayableNode> child = input.node;
                if (child && child->state == PlayState::Playing) {
                    info.weight = input.weight;
                    // The source is not processed, so its weight and speed are applied here. An
                    // output weight of 0.5 and an input weight of 0.4 give 0.2; a source speed of
                    // 2 and a child speed of 1.5 give 3 once Process adds the child's.
                    info.effectiveWeight *= input.weight;
                    info.effectiveSpeed *= source->speed;
                    Process(*child, info, target.Get());
                }
            }
        } else {
            Process(*source, info, target.Get());
        }
        if (Aborted()) {
            return;
        }
    }
}

void PlayableGraph::Prepare(PlayableNode& node, FrameData info) {
    // A node reached by several outputs or parents is prepared once a frame, so its time advances
    // once, with the weight and speed of the path that came first.
    if (node.preparedFrame == m_FrameId) {
        return;
    }
    node.preparedFrame = m_FrameId;
    info.effectiveSpeed *= node.speed;
    // A time set for this frame is left as set, and a step of 0 leaves both times alone.
    // Otherwise, a step of 0.5 at a node speed of 2 under a parent speed of 1.5 adds 1.5 seconds.
    if (node.timeSetFrame != m_FrameId && m_DeltaTime != 0.0f) {
        node.previousTime = node.time;
        node.time += static_cast<double>(m_DeltaTime) * info.effectiveSpeed;
        // Once set, done is not cleared here, even if a negative speed takes the time back below
        // the duration.
        node.done = node.done || node.time >= node.duration;
    }
    // In a graph that is evaluated while not running this says Paused, although the node's own
    // state is Playing.
    info.effectivePlayState = node.playing ? PlayState::Playing : PlayState::Paused;
    if (node.behaviour) {
        Ref<PlayableBehaviour> behaviour = node.behaviour;
        Playable self{Ref<PlayableNode>(&node)};
        Guarded(*behaviour, [&] { behaviour->PrepareFrame(self, info); });
        if (Aborted() || !node.IsValid()) {
            return;
        }
    }
    // By index, checking again after each call: a callback may connect, disconnect, play or
    // pause inputs.
    for (size_t k = 0; k < node.live.size(); ++k) {
        size_t index = node.live[k];
        if (index >= node.inputs.size() || !node.inputs[index].node) {
            continue;
        }
        const PlayableNode::Input& input = node.inputs[index];
        // Keeps the child through its callbacks. The input is read before the call and not after
        // it, because a callback may resize the inputs and leave the reference dangling.
        Ref<PlayableNode> child = input.node;
        FrameData childInfo = info;
        childInfo.weight = input.weight;
        childInfo.effectiveWeight = info.effectiveWeight * input.weight;
        Prepare(*child, childInfo);
        if (Aborted() || !node.IsValid()) {
            return;
        }
    }
}

// Unlike Prepare this has no once-a-frame test: a node fed to two parents is processed once for
// each, with that path's weight and speed.
void PlayableGraph::Process(PlayableNode& node, FrameData info, Object* target) {
    info.effectiveSpeed *= node.speed;
    info.effectivePlayState = node.playing ? PlayState::Playing : PlayState::Paused;
    if (node.behaviour) {
        Ref<PlayableBehaviour> behaviour = node.behaviour;
        Playable self{Ref<PlayableNode>(&node)};
        // The caller's reference keeps the memory of the target, but an earlier callback may have
        // destroyed the object, and behaviours then get null.
        Object* playerData = Vantor::IsAlive(target) ? target : nullptr;
        Guarded(*behaviour, [&] { behaviour->ProcessFrame(self, info, playerData); });
        if (Aborted() || !node.IsValid()) {
            return;
        }
    }
    for (size_t k = 0; k < node.live.size(); ++k) {
        size_t index = node.live[k];
        if (index >= node.inputs.size() || !node.inputs[index].node) {
            continue;
        }
        const PlayableNode::Input& input = node.inputs[index];
        Ref<PlayableNode> child = input.node;
        FrameData childInfo = info;
        childInfo.weight = input.weight;
        childInfo.effectiveWeight = info.effectiveWeight * input.weight;
        // The target goes down unchanged and is tested again at each node.
        Process(*child, childInfo, target);
        if (Aborted() || !node.IsValid()) {
            return;
        }
    }
}

// The frame

void PlayableGraph::UpdateFrameList() {
    // A graph in Manual mode can run and play its behaviours, but advances only when Evaluate is
    // called.
    bool want = m_Running && !m_Destroyed && m_UpdateMode != DirectorUpdateMode::Manual;
    if (PlayingGraphs().Set(this, m_FrameSlot, want)) {
        Engine::AddStageHandler(FrameStage::Directors, &PlayableGraph::StepPlayingGraphs);
    }
}

void PlayableGraph::StepPlayingGraphs() {
    PlayingGraphs().Walk(&PlayableGraph::m_FrameSlot, [](PlayableGraph* graph) {
        // A graph in the middle of an evaluation would refuse this one, so it is left out of the
        // walk.
        if (graph->m_Evaluating > 0) {
            return;
        }
        Ref<PlayableGraph> keep(graph);
        // Unscaled mode takes the step before time scaling; the other modes in the list take the
        // scaled one.
        float step = graph->m_UpdateMode == DirectorUpdateMode::UnscaledGameTime
                         ? Time::unscaledDeltaTime()
                         : Time::deltaTime();
        FrameFlags flags;
        flags.type = EvaluationType::Playback;
        try {
            graph->Evaluate(step, flags);
        } catch (const std::exception& error) {
            Log::WriteException(error, graph);
        }
    });
}

} // namespace Vantor

namespace Vantor::Detail {

// Makes the node, then gives its behaviour OnPlayableCreate, OnGraphStart if the graph has
// started, and OnBehaviourPlay if it is to play at once. NewNode may throw, in which case no
// callback is made.
Playable CreateScriptPlayable(PlayableGraph& graph, Ref<PlayableBehaviour> behaviour,
                              int inputCount) {
    Ref<PlayableGraph> keep(&graph);
    Ref<PlayableNode> node = graph.NewNode(std::move(behaviour), inputCount);
    Playable playable(node);
    if (Ref<PlayableBehaviour> made = node->behaviour) {
        Guarded(*made, [&] { made->OnPlayableCreate(playable); });
        // A playable made in a graph that has started catches up with it.
        if (graph.m_Started && node->IsValid()) {
            Guarded(*made, [&] { made->OnGraphStart(playable); });
        }
    }
    // The create or start callback may have destroyed the node. If not, it is a root unless a
    // callback connected it, and in a running graph it can start to play before the caller
    // connects it.
    if (node->IsValid()) {
        graph.Refresh(*node, FrameData());
    }
    return playable;
}

} // namespace Vantor::Detail
