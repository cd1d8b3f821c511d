/*
 * Gives scripts and engine code checked handles, Playable and PlayableOutput, onto the nodes of a
 * playable graph. A handle holds a reference to its node, and calls that need the node go through
 * Require, which throws when the handle is null or the node destroyed. Simple values are read and
 * written on the node itself, while connections, play state and destruction are passed to the
 * graph, since they concern more than one node. The node methods here maintain the time, the done
 * flag and the sorted list of live inputs that the handles report.
 */
#include "engine/playable/Playable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/playable/PlayableNode.h"
#include "engine/scene/Instantiate.h"

namespace Vantor {

namespace {

// With a count of 3, index 3 throws "input 3 is outside 0..2". A count of 0 has its own message,
// because count - 1 would wrap round to a huge unsigned number.
void CheckIndex(int index, size_t count, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= count) {
        throw IndexError(count == 0 ? Format("{} {}: there are none", what, index)
                                    : Format("{} {} is outside 0..{}", what, index, count - 1));
    }
}

// Returns the value so that a setter can check and store in one expression. NaN has to be stopped
// here: it compares false with everything, so a NaN time would never count as done.
double RequireFinite(double value, const char* what) {
    if (!std::isfinite(value)) {
        throw ArgumentError(Format("{} must be a finite number", what));
    }
    return value;
}

} // namespace

// Computes done afresh each time: with a duration of 2, time 2 sets it and a later jump back to
// 1.5 clears it. With propagateSetTime on, the inputs receive the same value and frame stamp, not
// scaled by speed, and each input passes it further only if its own flag is on.
void PlayableNode::SetTime(double value, uint64_t frame) {
    previousTime = time;
    time = value;
    timeSetFrame = frame;
    done = time >= duration;
    if (propagateSetTime) {
        for (const Input& input : inputs) {
            if (input.node) {
                input.node->SetTime(value, frame);
            }
        }
    }
}

// Keeps live sorted and free of duplicates, which the binary search here and in RemoveLive depends
// on. Adding 3 to {1, 4} finds the place of 4 and gives {1, 3, 4}; adding 4 again changes nothing.
void PlayableNode::AddLive(uint32_t index) {
    auto at = std::lower_bound(live.begin(), live.end(), index);
    if (at == live.end() || *at != index) {
        live.insert(at, index);
    }
}

// An index that is not in the list is ignored, so callers need not check first.
void PlayableNode::RemoveLive(uint32_t index) {
    auto at = std::lower_bound(live.begin(), live.end(), index);
    if (at != live.end() && *at == index) {
        live.erase(at);
    }
}

// Playable

void Playable::Describe(TypeBuilder<Playable>& type) {
    using P = Playable;
    // Each Defaults call supplies the trailing arguments of the method registered just before it,
    // so the two must stay together: ConnectInput gets port 0 and weight 0. Play and Pause need
    // their casts because each has an overload that takes FrameData.
    type.Property(
            "Null", +[] { return Playable(); }, Script)
        .Method("Create", &P::Create, Script)
        .Defaults(0)
        .Method("IsValid", &P::IsValid, Script)
        .Method("IsNull", &P::IsNull, Script)
        .Method("GetGraph", &P::GetGraph, Script)
        .Method("GetBehaviour", &P::GetBehaviour, Script)
        .Method("GetPlayableType", &P::GetPlayableType, Script)
        .Method("GetInputCount", &P::GetInputCount, Script)
        .Method("SetInputCount", &P::SetInputCount, Script)
        .Method("GetInput", &P::GetInput, Script)
        .Method("GetInputWeight", &P::GetInputWeight, Script)
        .Method("SetInputWeight", &P::SetInputWeight, Script)
        .Method("ConnectInput", &P::ConnectInput, Script)
        .Defaults(0, 0.0f)
        .Method("DisconnectInput", &P::DisconnectInput, Script)
        .Method("AddInput", &P::AddInput, Script)
        .Defaults(0, 0.0f)
        .Method("GetPlayingInputCount", &P::GetPlayingInputCount, Script)
        .Method("GetPlayingInputIndex", &P::GetPlayingInputIndex, Script)
        .Method("GetOutputCount", &P::GetOutputCount, Script)
        .Method("SetOutputCount", &P::SetOutputCount, Script)
        .Method("GetOutput", &P::GetOutput, Script)
        .Method("GetTime", &P::GetTime, Script)
        .Method("SetTime", &P::SetTime, Script)
        .Method("GetPreviousTime", &P::GetPreviousTime, Script)
        .Method("GetDuration", &P::GetDuration, Script)
        .Method("SetDuration", &P::SetDuration, Script)
        .Method("IsDone", &P::IsDone, Script)
        .Method("SetDone", &P::SetDone, Script)
        .Method("GetSpeed", &P::GetSpeed, Script)
        .Method("SetSpeed", &P::SetSpeed, Script)
        .Method("GetPropagateSetTime", &P::GetPropagateSetTime, Script)
        .Method("SetPropagateSetTime", &P::SetPropagateSetTime, Script)
        .Method("GetTraversalMode", &P::GetTraversalMode, Script)
        .Method("SetTraversalMode", &P::SetTraversalMode, Script)
        .Method("GetPlayState", &P::GetPlayState, Script)
        .Method("Play", static_cast<void (P::*)()>(&P::Play), Script)
        .Method("Pause", static_cast<void (P::*)()>(&P::Pause), Script)
        .Method("Destroy", &P::Destroy, Script);
}

// The special members are defaulted here, where PlayableNode.h makes the node type complete.
// Copying a handle copies the reference and not the node, so both handles act on the same
// playable.
Playable::Playable() noexcept = default;
Playable::Playable(Ref<PlayableNode> node) noexcept : m_Node(std::move(node)) {}
Playable::Playable(const Playable& other) noexcept = default;
Playable::Playable(Playable&& other) noexcept = default;
Playable& Playable::operator=(const Playable& other) noexcept = default;
Playable& Playable::operator=(Playable&& other) noexcept = default;
Playable::~Playable() = default;

Playable Playable::Create(PlayableGraph& graph, int inputCount) {
    return Detail::CreateScriptPlayable(graph, nullptr, inputCount);
}

// False both for a handle without a node and for one whose node was destroyed; a handle can
// outlive the playable it names.
bool Playable::IsValid() const noexcept {
    return m_Node && m_Node->IsValid();
}

// The handle's constness does not extend to the node, so const methods get a mutable node as well.
// The result is borrowed: it lasts only while something holds a reference to the node.
PlayableNode& Playable::Require() const {
    if (!IsValid()) {
        throw InvalidOperationError("the playable is not valid: it is null or destroyed");
    }
    return *m_Node;
}

PlayableGraph* Playable::GetGraph() const {
    return Require().graph;
}

PlayableBehaviour* Playable::GetBehaviour() const {
    return Require().behaviour.Get();
}

// Null for a playable that has no behaviour.
const TypeInfo* Playable::GetPlayableType() const {
    PlayableBehaviour* behaviour = GetBehaviour();
    return behaviour ? &behaviour->GetType() : nullptr;
}

int Playable::GetInputCount() const {
    return static_cast<int>(Require().inputs.size());
}

void Playable::SetInputCount(int count) {
    PlayableNode& node = Require();
    node.graph->RequireValid();
    if (count < 0) {
        throw ArgumentError(Format("an input count cannot be negative, got {}", count));
    }
    // Holds the node through the loop, in case a disconnect drops the last other reference to it.
    Ref<PlayableNode> keep(&node);
    while (node.inputs.size() > static_cast<size_t>(count)) {
        // Shrinks from the end, so going from 5 to 3 disconnects input 4 and then 3. Each input is
        // disconnected before its slot is removed; otherwise the source's output would still name
        // a port that no longer exists.
        node.graph->DisconnectNodes(node, static_cast<int>(node.inputs.size()) - 1);
        node.inputs.pop_back();
    }
    node.inputs.resize(static_cast<size_t>(count));
    // Live holds each input index at most once, so room for one entry per input lets AddLive
    // insert without allocating.
    node.live.reserve(node.inputs.size());
}

// An input with nothing connected gives a null playable; only an index out of range throws.
Playable Playable::GetInput(int index) const {
    PlayableNode& node = Require();
    CheckIndex(index, node.inputs.size(), "input");
    return Playable(node.inputs[static_cast<size_t>(index)].node);
}

float Playable::GetInputWeight(int index) const {
    PlayableNode& node = Require();
    CheckIndex(index, node.inputs.size(), "input");
    return node.inputs[static_cast<size_t>(index)].weight;
}

void Playable::SetInputWeight(int index, float weight) {
    PlayableNode& node = Require();
    CheckIndex(index, node.inputs.size(), "input");
    // Checked before the store, so a refused weight leaves the old one in place.
    RequireFinite(weight, "a weight");
    node.inputs[static_cast<size_t>(index)].weight = weight;
}

// Both handles are checked here; the ports and the weight are passed on to the graph.
void Playable::ConnectInput(int index, const Playable& source, int sourceOutputPort, float weight) {
    PlayableNode& node = Require();
    node.graph->ConnectNodes(source.Require(), sourceOutputPort, node, index, weight);
}

void Playable::DisconnectInput(int index) {
    PlayableNode& node = Require();
    node.graph->RequireValid();
    CheckIndex(index, node.inputs.size(), "input");
    node.graph->DisconnectNodes(node, index);
}

int Playable::AddInput(const Playable& source, int sourceOutputPort, float weight) {
    PlayableNode& node = Require();
    // Checked before the input is added, so an invalid source leaves the input count as it was.
    source.Require();
    int index = static_cast<int>(node.inputs.size());
    SetInputCount(index + 1);
    try {
        ConnectInput(index, source, sourceOutputPort, weight);
    } catch (...) {
        // Takes back the slot just added, so a refused connection leaves the playable with its
        // former inputs. With 2 inputs the new one has index 2; after a failure the count is 2
        // again.
        node.inputs.pop_back();
        throw;
    }
    return index;
}

int Playable::GetPlayingInputCount() const {
    return static_cast<int>(Require().live.size());
}

// Here k counts the live inputs, not the ports: with live inputs {1, 3, 4}, k = 1 returns port 3.
// Live inputs come in ascending port order.
int Playable::GetPlayingInputIndex(int k) const {
    PlayableNode& node = Require();
    CheckIndex(k, node.live.size(), "playing input");
    return static_cast<int>(node.live[static_cast<size_t>(k)]);
}

int Playable::GetOutputCount() const {
    return static_cast<int>(Require().outputs.size());
}

void Playable::SetOutputCount(int count) {
    PlayableNode& node = Require();
    node.graph->RequireValid();
    if (count < 1) {
        throw ArgumentError(Format("a playable has at least one output port, got {}", count));
    }
    Ref<PlayableNode> keep(&node);
    while (node.outputs.size() > static_cast<size_t>(count)) {
        // Copied, so the parent and port stay readable whatever the disconnect does to the slot.
        // The port is the index of the parent's input, which is why the parent is the node passed
        // on.
        PlayableNode::Link link = node.outputs.back();
        if (link.parent) {
            node.graph->DisconnectNodes(*link.parent, link.port);
        }
        node.outputs.pop_back();
    }
    node.outputs.resize(static_cast<size_t>(count));
}

// Gives the playable that this port feeds, or a null playable when the port is free.
Playable Playable::GetOutput(int index) const {
    PlayableNode& node = Require();
    CheckIndex(index, node.outputs.size(), "output port");
    PlayableNode* parent = node.outputs[static_cast<size_t>(index)].parent;
    return parent ? Playable(Ref<PlayableNode>(parent)) : Playable();
}

double Playable::GetTime() const {
    return Require().time;
}

void Playable::SetTime(double time) {
    PlayableNode& node = Require();
    // One frame stamp is taken from the graph and shared by every node that the time spreads to.
    node.SetTime(RequireFinite(time, "a time"), node.graph->SetTimeFrame());
}

double Playable::GetPreviousTime() const {
    return Require().previousTime;
}

double Playable::GetDuration() const {
    return Require().duration;
}

// Infinity is allowed, for a playable that does not end by its time; NaN and negative values are
// refused. The done flag follows at once: at time 3, a duration of 2 sets it and a duration of 5
// clears it, while a duration of 0 is done at time 0.
void Playable::SetDuration(double duration) {
    PlayableNode& node = Require();
    if (std::isnan(duration) || duration < 0.0) {
        throw ArgumentError("a duration must be a number of at least 0");
    }
    node.duration = duration;
    node.done = node.time >= duration;
}

bool Playable::IsDone() const {
    return Require().done;
}

// Holds only until the next SetTime or SetDuration, which work the flag out again from the time.
void Playable::SetDone(bool done) {
    Require().done = done;
}

double Playable::GetSpeed() const {
    return Require().speed;
}

// Negative speeds and 0 are accepted; only infinities and NaN are refused.
void Playable::SetSpeed(double speed) {
    Require().speed = RequireFinite(speed, "a speed");
}

bool Playable::GetPropagateSetTime() const {
    return Require().propagateSetTime;
}

void Playable::SetPropagateSetTime(bool propagate) {
    Require().propagateSetTime = propagate;
}

PlayableTraversalMode Playable::GetTraversalMode() const {
    return Require().traversal;
}

void Playable::SetTraversalMode(PlayableTraversalMode mode) {
    Require().traversal = mode;
}

PlayState Playable::GetPlayState() const {
    return Require().state;
}

// Starts it outside a frame's evaluation, so the graph gets a default FrameData.
void Playable::Play() {
    Play(FrameData());
}

void Playable::Pause() {
    Pause(FrameData());
}

void Playable::Play(const FrameData& info) {
    PlayableNode& node = Require();
    node.graph->SetPlayState(node, PlayState::Playing, info);
}

void Playable::Pause(const FrameData& info) {
    PlayableNode& node = Require();
    node.graph->SetPlayState(node, PlayState::Paused, info);
}

// Other handles to the same node stay as objects, but their IsValid turns false and their checked
// calls throw.
void Playable::Destroy() {
    PlayableNode& node = Require();
    node.graph->DestroyPlayable(*this);
}

// FrameData

void FrameData::Describe(TypeBuilder<FrameData>& type) {
    type.Field("frameId", &FrameData::frameId, Script)
        .Field("deltaTime", &FrameData::deltaTime, Script)
        .Field("weight", &FrameData::weight, Script)
        .Field("effectiveWeight", &FrameData::effectiveWeight, Script)
        .Field("effectiveSpeed", &FrameData::effectiveSpeed, Script)
        .Field("evaluationType", &FrameData::evaluationType, Script)
        .Field("seekOccurred", &FrameData::seekOccurred, Script)
        .Field("timeLooped", &FrameData::timeLooped, Script)
        .Field("timeHeld", &FrameData::timeHeld, Script)
        .Field("effectivePlayState", &FrameData::effectivePlayState, Script)
        .Property("output", &FrameData::output, Script);
}

// Wraps the stored pointer in a new handle; frame data with no output gives a null one.
PlayableOutput FrameData::output() const {
    return m_Output ? PlayableOutput(Ref<PlayableOutputNode>(m_Output)) : PlayableOutput();
}

// PlayableOutput

void PlayableOutput::Describe(TypeBuilder<PlayableOutput>& type) {
    using O = PlayableOutput;
    type.Property(
            "Null", +[] { return PlayableOutput(); }, Script)
        .Method("Create", &O::Create, Script)
        .Method("IsValid", &O::IsValid, Script)
        .Method("IsNull", &O::IsNull, Script)
        .Method("GetGraph", &O::GetGraph, Script)
        .Method("GetName", &O::GetName, Script)
        .Method("GetSourcePlayable", &O::GetSourcePlayable, Script)
        .Method("GetSourceOutputPort", &O::GetSourceOutputPort, Script)
        .Method("SetSourcePlayable", &O::SetSourcePlayable, Script)
        .Defaults(0)
        .Method("GetTarget", &O::GetTarget, Script)
        .Method("SetTarget", &O::SetTarget, Script)
        .Method("GetReferenceObject", &O::GetReferenceObject, Script)
        .Method("SetReferenceObject", &O::SetReferenceObject, Script)
        .Method("GetWeight", &O::GetWeight, Script)
        .Method("SetWeight", &O::SetWeight, Script);
}

PlayableOutput::PlayableOutput() noexcept = default;
PlayableOutput::PlayableOutput(Ref<PlayableOutputNode> node) noexcept : m_Node(std::move(node)) {}
PlayableOutput::PlayableOutput(const PlayableOutput& other) noexcept = default;
PlayableOutput::PlayableOutput(PlayableOutput&& other) noexcept = default;
PlayableOutput& PlayableOutput::operator=(const PlayableOutput& other) noexcept = default;
PlayableOutput& PlayableOutput::operator=(PlayableOutput&& other) noexcept = default;
PlayableOutput::~PlayableOutput() = default;

PlayableOutput PlayableOutput::Create(PlayableGraph& graph, const std::string& name) {
    return graph.CreateOutput(name);
}

bool PlayableOutput::IsValid() const noexcept {
    return m_Node && m_Node->IsValid();
}

// Plays the same part as Playable::Require: a null or destroyed output throws before any field is
// touched.
PlayableOutputNode& PlayableOutput::Require() const {
    if (!IsValid()) {
        throw InvalidOperationError("the output is not valid: it is null or destroyed");
    }
    return *m_Node;
}

PlayableGraph* PlayableOutput::GetGraph() const {
    return Require().graph;
}

const std::string& PlayableOutput::GetName() const {
    return Require().name;
}

Playable PlayableOutput::GetSourcePlayable() const {
    return Playable(Require().source);
}

int PlayableOutput::GetSourceOutputPort() const {
    return Require().sourcePort;
}

// Both checks come before the node is written, so a refused call keeps the old source. The port is
// checked first, so a negative one throws even when a null playable is given.
void PlayableOutput::SetSourcePlayable(const Playable& source, int port) {
    PlayableOutputNode& node = Require();
    if (port < 0) {
        throw ArgumentError(Format("a port cannot be negative, got {}", port));
    }
    if (source.IsNull()) {
        // A null playable is the way to detach the output; the port returns to 0 with it.
        node.source.Reset();
        node.sourcePort = 0;
        return;
    }
    if (source.Node()->graph != node.graph) {
        throw ArgumentError("the playable belongs to another graph");
    }
    node.source = source.Node();
    node.sourcePort = port;
}

// The target is kept as a handle and not owned, so this returns null once the object is gone.
Object* PlayableOutput::GetTarget() const {
    return Require().target.TryGet();
}

void PlayableOutput::SetTarget(Object* target) {
    Require().target = target;
}

Object* PlayableOutput::GetReferenceObject() const {
    return Require().referenceObject.TryGet();
}

void PlayableOutput::SetReferenceObject(Object* object) {
    Require().referenceObject = object;
}

float PlayableOutput::GetWeight() const {
    return Require().weight;
}

void PlayableOutput::SetWeight(float weight) {
    // The check works in double, which holds every float exactly, so casting back loses nothing.
    Require().weight = static_cast<float>(RequireFinite(weight, "a weight"));
}

namespace Detail {

// Copies a behaviour template, so that a playable can run on an instance of its own and leave the
// template unchanged.
Ref<PlayableBehaviour> CloneBehaviour(PlayableBehaviour& behaviourTemplate) {
    Ref<Object> copy = Instantiate(static_cast<Object*>(&behaviourTemplate));
    // Written after the copy, so the clone bears the template's name whatever Instantiate gave it.
    copy->name = behaviourTemplate.name;
    // This cast makes no check at run time; it relies on the copy having the template's type.
    return StaticRefCast<PlayableBehaviour>(copy);
}

} // namespace Detail

} // namespace Vantor
