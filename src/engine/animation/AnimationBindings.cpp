/*
 * Binds animation curves to the transforms, blend shapes and reflected members of an object tree,
 * mixes their samples into poses and writes the result back. Each driven number is a channel, an
 * index into m_Channels shared by the bound clips; a pose holds a weighted sum and a total weight
 * per channel. After Bind, a pose is begun, filled through Sample, Add and Layer, and written by
 * Apply. Channels are only appended until the next Bind, so indices stored for one clip survive
 * another's additions. Events take a separate path: QueueEvent records them and DispatchEvents
 * calls the components.
 */
#include "engine/animation/AnimationBindings.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// The ten numbers of a local pose, in channel order.
enum Slot : int { PositionX = 0, RotationX = 3, ScaleX = 7, SlotCount = 10 };

/// Values that a curve can drive: numbers and booleans.
bool IsCurveLeaf(const ValueType& type) {
    switch (type.kind) {
    case ValueKind::Float:
    case ValueKind::Double:
    case ValueKind::Int32:
    case ValueKind::Bool:
        return true;
    default:
        return false;
    }
}

float LeafToFloat(const ValueType& type, const void* at) {
    switch (type.kind) {
    case ValueKind::Float:
        return *static_cast<const float*>(at);
    case ValueKind::Double:
        return static_cast<float>(*static_cast<const double*>(at));
    case ValueKind::Int32:
        return static_cast<float>(*static_cast<const int32_t*>(at));
    case ValueKind::Bool:
        return *static_cast<const bool*>(at) ? 1.0f : 0.0f;
    default:
        return 0.0f;
    }
}

// Mixing happens in floats, so the other kinds are decided here: integers are rounded and booleans
// turn true from 0.5 up. True at weight 0.6 mixed with false at 0.4 gives 0.6, which is written as
// true.
void FloatToLeaf(const ValueType& type, void* at, float value) {
    switch (type.kind) {
    case ValueKind::Float:
        *static_cast<float*>(at) = value;
        break;
    case ValueKind::Double:
        *static_cast<double*>(at) = value;
        break;
    case ValueKind::Int32:
        *static_cast<int32_t*>(at) = Mathf::RoundToInt(value);
        break;
    case ValueKind::Bool:
        *static_cast<bool*>(at) = value >= 0.5f;
        break;
    default:
        break;
    }
}

/// Room on the stack for the value of a member that a curve reaches into, or a call's result.
constexpr size_t kValueRoom = 64;

// Holds one value of a reflected type in place, constructed and destructed through its type
// description. It does not check the room, so the type must have passed Fits, and it keeps a
// reference to the description, which must outlive it.
struct ValueBuffer {
    explicit ValueBuffer(const ValueType& type) : type(type) { type.construct(bytes); }
    ~ValueBuffer() { type.destruct(bytes); }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;

    const ValueType& type;
    alignas(std::max_align_t) unsigned char bytes[kValueRoom];
};

bool Fits(const ValueType& type) {
    return type.size <= kValueRoom && type.align <= alignof(std::max_align_t);
}

/// Which of a transform's values a property names: a slot, or -1; `euler` for the angles.
int TransformSlotOf(std::string_view property, bool& euler) {
    euler = false;
    size_t dot = property.find('.');
    // Exactly one character must follow the first dot, so a bare name or a longer suffix is not a
    // transform value.
    if (dot == std::string_view::npos || dot + 2 != property.size()) {
        return -1;
    }
    // For "localPosition.y" the head is localPosition and the index 1, giving slot 1.
    // "localScale.x" gives 7 and "localRotation.w" gives 3 + 3 = 6; only localRotation accepts w.
    std::string_view head = property.substr(0, dot);
    char axis = property.back();
    int index = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : axis == 'w' ? 3 : -1;
    if (index < 0) {
        return -1;
    }
    if (head == "localPosition" && index < 3) {
        return PositionX + index;
    }
    if (head == "localScale" && index < 3) {
        return ScaleX + index;
    }
    if (head == "localRotation") {
        return RotationX + index;
    }
    if (head == "localEulerAngles" && index < 3) {
        // Angles share the rotation slots because they end up in the same quaternion. The flag
        // tells the caller to read the curves as angles, not as quaternion parts.
        euler = true;
        return RotationX + index;
    }
    return -1;
}

Quaternion QuaternionAt(const std::vector<float>& values, int at) {
    auto i = static_cast<size_t>(at);
    return {values[i], values[i + 1], values[i + 2], values[i + 3]};
}

void StoreQuaternion(std::vector<float>& values, int at, Quaternion q) {
    auto i = static_cast<size_t>(at);
    values[i] = q.x;
    values[i + 1] = q.y;
    values[i + 2] = q.z;
    values[i + 3] = q.w;
}

} // namespace

// Zero weight marks a channel that nothing has driven yet, which Apply answers with the initial
// value.
void AnimationPose::Reset(size_t count) {
    values.assign(count, 0.0f);
    weights.assign(count, 0.0f);
}

enum class ChannelKind : uint8_t { Pose, BlendShape, Member };

// One number that curves can drive, with the fields used depending on `kind`: transform and slot
// for a pose, renderer and shape for a blend shape, object, member and field for a member. Targets
// are held by handle and resolved again in Apply, so a destroyed target is skipped.
struct AnimationBindings::Channel {
    ChannelKind kind = ChannelKind::Member;
    int transform = -1; ///< Into `m_Transforms`, for pose channels.
    int slot = 0;
    Handle<SkinnedMeshRenderer> renderer;
    int shape = -1;
    Handle<Object> object;
    const MemberInfo* member = nullptr;
    const MemberInfo* field = nullptr; ///< Inside a value member, or null.
    // Read from the target when the channel is made. It stands in for whatever part of the total
    // weight falls short of 1.
    float initial = 0.0f;
    /// The first of a rotation's four channels, which mix as one quaternion.
    bool rotation = false;
};

// Maps the ten pose numbers of one transform to their channels, with -1 where no curve drives a
// number. Apply uses it to write a position, rotation or scale in one call.
struct AnimationBindings::TransformTarget {
    Handle<Transform> transform;
    int slots[SlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

struct AnimationBindings::ClipChannels {
    /// Held, so that a freed clip's address is never taken for another's.
    Ref<AnimationClip> clip;
    // Compared together with curveCount in ChannelsOf to notice that the clip has changed since
    // its channels were built.
    uint64_t version = 0;
    size_t curveCount = 0;
    /// For each curve its channel, or -1 (rotations are read through `rotations`).
    std::vector<int> curveChannel;
    /// Each curve's value at time 0, for additive samples.
    std::vector<float> reference;
    // The curves that drive one rotation. `channel` is the first of four neighbouring channels,
    // and a curve index of -1 leaves that part at its initial value. With `euler` set, the first
    // three entries are angles and the fourth is unused.
    struct Rotation {
        int channel = -1;
        int curves[4] = {-1, -1, -1, -1};
        bool euler = false;
        Quaternion reference;
    };
    std::vector<Rotation> rotations;
};

// Refers to the event by index, as the clip's event list may change before the dispatch; the index
// is checked again there.
struct AnimationBindings::PendingEvent {
    Ref<AnimationClip> clip;
    size_t index = 0;
};

AnimationBindings::AnimationBindings() = default;
AnimationBindings::~AnimationBindings() = default;

// Drops everything tied to the former root, including events not yet dispatched, even if the same
// root is bound again. Channel indices from before the call are meaningless afterwards.
void AnimationBindings::Bind(GameObject* root) {
    m_Root = root;
    m_Channels.clear();
    m_Transforms.clear();
    m_Clips.clear();
    m_Events.clear();
}

GameObject* AnimationBindings::root() const noexcept {
    return m_Root.TryGet();
}

bool AnimationBindings::IsBoundTo(const GameObject* root) const noexcept {
    return root != nullptr && m_Root.TryGet() == root;
}

size_t AnimationBindings::channelCount() const noexcept {
    return m_Channels.size();
}

// Building a clip's channels ahead of BeginPose lets the pose start at its full size instead of
// growing in Sample.
void AnimationBindings::Prepare(const AnimationClip& clip) {
    ChannelsOf(clip);
}

AnimationBindings::ClipChannels& AnimationBindings::ChannelsOf(const AnimationClip& clip) {
    for (ClipChannels& known : m_Clips) {
        if (known.clip.Get() == &clip) {
            // The curve count is compared as well, so curves added or removed without a new
            // version still lead to a rebuild. A rebuild finds existing channels again and appends
            // just the new ones.
            if (known.version != clip.version() || known.curveCount != clip.curves.size()) {
                BuildChannels(clip, known);
            }
            return known;
        }
    }
    ClipChannels& added = m_Clips.emplace_back();
    // The cast only lets the Ref hold the clip; its curves are not changed through it.
    added.clip = const_cast<AnimationClip*>(&clip);
    BuildChannels(clip, added);
    return added;
}

int AnimationBindings::TransformSlot(Transform& transform, int slot) {
    auto found = std::find_if(m_Transforms.begin(), m_Transforms.end(),
                              [&](const TransformTarget& t) { return t.transform == &transform; });
    if (found == m_Transforms.end()) {
        m_Transforms.emplace_back().transform = &transform;
        // Found anew, because adding an element may invalidate the iterator.
        found = m_Transforms.end() - 1;
    }
    // A reference into the target's slot table, so giving it the new index also records the
    // channel for later callers.
    int& channel = found->slots[slot];
    if (channel < 0) {
        channel = static_cast<int>(m_Channels.size());
        Channel& added = m_Channels.emplace_back();
        added.kind = ChannelKind::Pose;
        added.transform = static_cast<int>(found - m_Transforms.begin());
        added.slot = slot;
        const Vector3& position = transform.localPosition();
        const Vector3& scale = transform.localScale();
        // Position and scale start from the transform's present values. A rotation part gets 0
        // here and its real value from RotationChannel, which reads the quaternion once for the
        // four.
        added.initial = slot < RotationX ? position[slot]
                        : slot >= ScaleX ? scale[slot - ScaleX]
                                         : 0.0f;
    }
    return channel;
}

// Returns the first of a transform's four rotation channels. BuildChannels reaches rotation slots
// only through here, which is what guarantees that x, y, z and w sit at consecutive indices;
// Sample, Add, Layer and Apply all depend on that.
int AnimationBindings::RotationChannel(Transform& transform) {
    int first = TransformSlot(transform, RotationX);
    if (m_Channels[static_cast<size_t>(first)].rotation) {
        return first;
    }
    // The four are made together, so that they are neighbours.
    Quaternion q = transform.localRotation();
    float parts[4] = {q.x, q.y, q.z, q.w};
    // The first channel is completed before the loop, whose TransformSlot calls append to
    // m_Channels, so this reference is not used after the list grows.
    Channel& head = m_Channels[static_cast<size_t>(first)];
    head.rotation = true;
    head.initial = parts[0];
    for (int c = 1; c < 4; ++c) {
        int channel = TransformSlot(transform, RotationX + c);
        m_Channels[static_cast<size_t>(channel)].initial = parts[c];
    }
    return first;
}

// Resolves each curve to a channel: a transform number, a blend shape, or a reflected member of a
// component or of the object itself. A curve whose target is not found stays at -1 and is skipped
// in Sample. It is not tried again until the clip's version or curve count changes or Bind is
// called, and the same holds for a build without a live root.
void AnimationBindings::BuildChannels(const AnimationClip& clip, ClipChannels& into) {
    into.version = clip.version();
    into.curveCount = clip.curves.size();
    into.curveChannel.assign(clip.curves.size(), -1);
    into.reference.assign(clip.curves.size(), 0.0f);
    into.rotations.clear();
    GameObject* root = m_Root.TryGet();
    if (root == nullptr) {
        return;
    }
    for (size_t c = 0; c < clip.curves.size(); ++c) {
        const PropertyCurve& curve = clip.curves[c];
        into.reference[c] = curve.curve.Evaluate(0.0f);
        GameObject* object = root;
        if (!curve.path.empty()) {
            Transform* found = AnimatorUtility::FindAnimated(*root, curve.path);
            if (found == nullptr) {
                continue;
            }
            object = found->gameObject();
        }
        // An empty component name means the transform first; if the property is none of its
        // values, the search goes on to members of the object itself. A curve that names Transform
        // outright gets no second try.
        if (curve.component == "Transform" || curve.component.empty()) {
            bool euler = false;
            int slot = TransformSlotOf(curve.property, euler);
            if (slot >= RotationX && slot < ScaleX) {
                int channel = RotationChannel(*object->transform());
                // Quaternion and angle curves on one transform form two groups that share the same
                // four channels, since they have to be evaluated differently.
                auto group = std::find_if(into.rotations.begin(), into.rotations.end(),
                                          [&](const ClipChannels::Rotation& r) {
                                              return r.channel == channel && r.euler == euler;
                                          });
                if (group == into.rotations.end()) {
                    into.rotations.emplace_back();
                    group = into.rotations.end() - 1;
                    group->channel = channel;
                    group->euler = euler;
                }
                group->curves[slot - RotationX] = static_cast<int>(c);
                continue;
            }
            if (slot >= 0) {
                into.curveChannel[c] = TransformSlot(*object->transform(), slot);
                continue;
            }
            if (curve.component == "Transform") {
                continue;
            }
        }
        if (curve.component == "SkinnedMeshRenderer" &&
            std::string_view(curve.property).starts_with("blendShape.")) {
            auto* renderer = object->GetComponent<SkinnedMeshRenderer>();
            Mesh* mesh = renderer ? renderer->sharedMesh() : nullptr;
            // Eleven is the length of "blendShape.", so "blendShape.smile" looks up "smile".
            // Without a mesh or a shape of that name the curve stays unbound.
            int shape = mesh ? mesh->GetBlendShapeIndex(curve.property.substr(11)) : -1;
            if (shape < 0) {
                continue;
            }
            // Reusing the channel lets several clips that drive the same shape mix into one number
            // instead of overwriting each other.
            auto same = std::find_if(m_Channels.begin(), m_Channels.end(), [&](const Channel& ch) {
                return ch.kind == ChannelKind::BlendShape && ch.renderer == renderer &&
                       ch.shape == shape;
            });
            if (same == m_Channels.end()) {
                Channel& added = m_Channels.emplace_back();
                added.kind = ChannelKind::BlendShape;
                added.renderer = renderer;
                added.shape = shape;
                added.initial = renderer->GetBlendShapeWeight(shape);
                same = m_Channels.end() - 1;
            }
            into.curveChannel[c] = static_cast<int>(same - m_Channels.begin());
            continue;
        }
        Object* owner = object;
        // With no component name, or with GameObject, the member is looked for on the object
        // itself.
        if (!curve.component.empty() && curve.component != "GameObject") {
            const TypeInfo* type = Registry::Instance().FindByName(curve.component);
            owner = type ? object->GetComponent(*type) : nullptr;
            if (owner == nullptr) {
                continue;
            }
        }
        std::string_view property = curve.property;
        size_t dot = property.find('.');
        // Takes the part before the first dot, or the whole name if there is none: "color.r" asks
        // for the member "color" and later for its field "r".
        const MemberInfo* member = owner->GetType().FindMember(property.substr(0, dot));
        // The member must be readable, for the initial value, and writable, for Apply. It must
        // also fit the stack buffer, since both pass it through a ValueBuffer.
        if (member == nullptr || member->IsStatic() || !member->IsReadable() ||
            !member->IsWritable() ||
            (member->kind != MemberKind::Field && member->kind != MemberKind::Property) ||
            !Fits(*member->valueType)) {
            continue;
        }
        const MemberInfo* field = nullptr;
        if (dot == std::string_view::npos) {
            if (!IsCurveLeaf(*member->valueType)) {
                continue;
            }
        } else {
            const ValueType& value = *member->valueType;
            const TypeInfo* described =
                value.kind == ValueKind::Struct ? value.Described() : nullptr;
            // The rest after the first dot is taken as a single field name, so a curve reaches one
            // level into a struct. The field needs an address function, because it is read and
            // changed inside a copy of the whole member.
            field = described ? described->FindMember(property.substr(dot + 1)) : nullptr;
            if (field == nullptr || field->kind != MemberKind::Field || field->address == nullptr ||
                !IsCurveLeaf(*field->valueType)) {
                continue;
            }
        }
        auto same = std::find_if(m_Channels.begin(), m_Channels.end(), [&](const Channel& ch) {
            return ch.kind == ChannelKind::Member && ch.object == owner && ch.member == member &&
                   ch.field == field;
        });
        if (same == m_Channels.end()) {
            Channel& added = m_Channels.emplace_back();
            added.kind = ChannelKind::Member;
            added.object = owner;
            added.member = member;
            added.field = field;
            // The member is read whole into the buffer, and the driven number is then taken from
            // it directly or through the field's address.
            ValueBuffer buffer(*member->valueType);
            member->Read(static_cast<void*>(owner), buffer.bytes);
            added.initial =
                field ? LeafToFloat(*field->valueType, field->address(*field, buffer.bytes))
                      : LeafToFloat(buffer.type, buffer.bytes);
            same = m_Channels.end() - 1;
        }
        into.curveChannel[c] = static_cast<int>(same - m_Channels.begin());
    }
    // The first pose of each rotation, which additive samples measure from.
    for (ClipChannels::Rotation& rotation : into.rotations) {
        float parts[4];
        for (int k = 0; k < 4; ++k) {
            int curve = rotation.curves[k];
            parts[k] = curve >= 0 ? clip.curves[static_cast<size_t>(curve)].curve.Evaluate(0.0f)
                                  : Initial(rotation.channel + k);
        }
        Quaternion initial(Initial(rotation.channel), Initial(rotation.channel + 1),
                           Initial(rotation.channel + 2), Initial(rotation.channel + 3));
        // Angles without a curve come from the initial rotation. With initial angles (10, 0, 0)
        // and a y curve that starts at 90, the reference is built from (10, 90, 0).
        if (rotation.euler) {
            Vector3 angles = initial.eulerAngles();
            for (int k = 0; k < 3; ++k) {
                if (rotation.curves[k] >= 0) {
                    angles[k] = parts[k];
                }
            }
            rotation.reference = Quaternion::Euler(angles);
        } else {
            rotation.reference = Quaternion(parts[0], parts[1], parts[2], parts[3]).normalized();
        }
    }
}

float AnimationBindings::Initial(int channel) const {
    return m_Channels[static_cast<size_t>(channel)].initial;
}

AnimationPose& AnimationBindings::BeginPose() {
    return Scratch(0);
}

// Each depth has its own pose, so nested mixing must use different depths. A call clears the pose
// at that depth, including one handed out earlier, and BeginPose is depth 0.
AnimationPose& AnimationBindings::Scratch(size_t depth) {
    if (m_Scratch.size() <= depth) {
        m_Scratch.resize(depth + 1);
    }
    AnimationPose& pose = m_Scratch[depth];
    pose.Reset(m_Channels.size());
    return pose;
}

// Adds weight times value to each channel's sum and the weight to its total. Values 8 at weight
// 0.25 and 4 at weight 0.75 leave 2 + 3 = 5 with a total of 1. An additive sample stores the
// difference from the clip's value at time 0 instead.
void AnimationBindings::Sample(const AnimationClip& clip, float time, float weight,
                               AnimationPose& pose, bool additive) {
    ClipChannels& channels = ChannelsOf(clip);
    if (pose.values.size() < m_Channels.size()) {
        // New channels were found for this clip: the pose grows to hold them.
        pose.values.resize(m_Channels.size(), 0.0f);
        pose.weights.resize(m_Channels.size(), 0.0f);
    }
    // Comes after the channels are built and the pose has grown, so a clip at weight 0 is still
    // bound and its channels exist for Apply.
    if (weight <= 0.0f) {
        return;
    }
    size_t count = std::min(channels.curveChannel.size(), clip.curves.size());
    for (size_t c = 0; c < count; ++c) {
        int channel = channels.curveChannel[c];
        if (channel < 0) {
            continue;
        }
        float value = clip.curves[c].curve.Evaluate(time);
        if (additive) {
            value -= channels.reference[c];
        }
        auto at = static_cast<size_t>(channel);
        pose.values[at] += weight * value;
        pose.weights[at] += weight;
    }
    for (const ClipChannels::Rotation& rotation : channels.rotations) {
        Quaternion initial(Initial(rotation.channel), Initial(rotation.channel + 1),
                           Initial(rotation.channel + 2), Initial(rotation.channel + 3));
        Quaternion q;
        if (rotation.euler) {
            // Starting from the initial angles lets a clip drive a single axis and leave the
            // others as they were.
            Vector3 angles = initial.eulerAngles();
            for (int k = 0; k < 3; ++k) {
                int curve = rotation.curves[k];
                if (curve >= 0 && static_cast<size_t>(curve) < clip.curves.size()) {
                    angles[k] = clip.curves[static_cast<size_t>(curve)].curve.Evaluate(time);
                }
            }
            q = Quaternion::Euler(angles);
        } else {
            float parts[4];
            for (int k = 0; k < 4; ++k) {
                int curve = rotation.curves[k];
                parts[k] = curve >= 0 && static_cast<size_t>(curve) < clip.curves.size()
                               ? clip.curves[static_cast<size_t>(curve)].curve.Evaluate(time)
                               : Initial(rotation.channel + k);
            }
            // The parts are evaluated separately and may mix curves with initial values, so the
            // result need not have unit length until it is normalized.
            q = Quaternion(parts[0], parts[1], parts[2], parts[3]).normalized();
        }
        if (additive) {
            // A difference to be applied from the left: multiplied onto the reference rotation it
            // gives the sampled one. Layer multiplies in that same order, and the two have to
            // agree.
            q = q * Quaternion::Inverse(rotation.reference);
        }
        auto at = static_cast<size_t>(rotation.channel);
        // q and -q are one rotation: the one nearer what is mixed so far blends the short way.
        Quaternion near = pose.weights[at] > 0.0f ? QuaternionAt(pose.values, rotation.channel)
                          : additive              ? Quaternion::identity
                                                  : initial;
        // With (0, 0, 0, 0.5) mixed so far, a sample of (0, 0, 0, -1) has a dot product of -0.5
        // and is flipped; added as it was, it would cancel the sum instead of strengthening it.
        if (Quaternion::Dot(near, q) < 0.0f) {
            q = Quaternion(-q.x, -q.y, -q.z, -q.w);
        }
        float parts[4] = {q.x, q.y, q.z, q.w};
        for (size_t k = 0; k < 4; ++k) {
            pose.values[at + k] += weight * parts[k];
            pose.weights[at + k] += weight;
        }
    }
}

namespace {

/// A pose made before some clip found new channels grows to the other's size.
void Grow(AnimationPose& target, const AnimationPose& source) {
    if (target.values.size() < source.values.size()) {
        target.values.resize(source.values.size(), 0.0f);
        target.weights.resize(source.values.size(), 0.0f);
    }
}

} // namespace

// Adds a whole pose, scaled by `weight`, to another. Sums and totals are scaled alike, so a source
// total of 0.5 added at weight 0.5 counts as 0.25 in the target.
void AnimationBindings::Add(const AnimationPose& source, float weight,
                            AnimationPose& target) const {
    Grow(target, source);
    size_t count = std::min(source.values.size(), target.values.size());
    for (size_t c = 0; c < count; ++c) {
        if (source.weights[c] <= 0.0f) {
            continue;
        }
        if (m_Channels[c].rotation && target.weights[c] > 0.0f &&
            Quaternion::Dot(QuaternionAt(target.values, static_cast<int>(c)),
                            QuaternionAt(source.values, static_cast<int>(c))) < 0.0f) {
            // Subtracting the parts adds the negated quaternion, which is the same rotation on the
            // nearer side. The weights are still added. When no flip is needed, the four parts go
            // through the plain lines below one by one.
            for (size_t k = 0; k < 4; ++k) {
                target.values[c + k] -= weight * source.values[c + k];
                target.weights[c + k] += weight * source.weights[c + k];
            }
            // Together with the loop's own step this passes the four channels just handled.
            c += 3;
            continue;
        }
        target.values[c] += weight * source.values[c];
        target.weights[c] += weight * source.weights[c];
    }
}

// Puts one layer over the result of those below. An override layer replaces the lower value in
// proportion to its weight, while an additive layer adds its differences on top and leaves the
// lower value whole. Channels the layer does not drive stay untouched.
void AnimationBindings::Layer(const AnimationPose& layer, float weight, bool additive,
                              AnimationPose& target) const {
    Grow(target, layer);
    if (weight <= 0.0f) {
        return;
    }
    size_t count = std::min(layer.values.size(), target.values.size());
    for (size_t c = 0; c < count; ++c) {
        float layerWeight = layer.weights[c];
        if (layerWeight <= 0.0f) {
            continue;
        }
        const Channel& channel = m_Channels[c];
        if (!additive) {
            // The share of the lower value that remains. With weight 0.5, a layer value of 10 and
            // a lower value of 4, both at total 1, the result is 4 * 0.5 + 0.5 * 10 = 7. Capping
            // the layer's total at 1 keeps the share from turning negative for weights up to 1.
            float keep = 1.0f - weight * std::min(layerWeight, 1.0f);
            float sign = 1.0f;
            if (channel.rotation && target.weights[c] > 0.0f &&
                Quaternion::Dot(QuaternionAt(target.values, static_cast<int>(c)),
                                QuaternionAt(layer.values, static_cast<int>(c))) < 0.0f) {
                sign = -1.0f;
            }
            // The four parts of a rotation share the sign found for the first, so they are handled
            // in one go and then passed over.
            size_t width = channel.rotation ? 4 : 1;
            for (size_t k = 0; k < width && c + k < count; ++k) {
                target.values[c + k] =
                    target.values[c + k] * keep + sign * weight * layer.values[c + k];
                target.weights[c + k] =
                    target.weights[c + k] * keep + weight * layer.weights[c + k];
            }
            c += width - 1;
            continue;
        }
        if (channel.rotation && c + 3 < count) {
            // The lower layers' rotation, topped up from the value before animation.
            float parts[4];
            for (size_t k = 0; k < 4; ++k) {
                // An undriven rotation has total 0 and so becomes the initial one, which gives the
                // difference something to turn even when no lower layer animates it.
                float rest = std::max(0.0f, 1.0f - target.weights[c + k]);
                parts[k] = target.values[c + k] + rest * m_Channels[c + k].initial;
            }
            Quaternion lower = Quaternion(parts[0], parts[1], parts[2], parts[3]).normalized();
            Quaternion delta = QuaternionAt(layer.values, static_cast<int>(c)).normalized();
            // The layer's sum was normalized above, which removes its weight, so the strength is
            // applied here by going only part of the way from no turn. A difference of 40 degrees
            // at strength 0.5 turns the lower rotation by 20.
            Quaternion result = Quaternion::Slerp(Quaternion::identity, delta,
                                                  weight * std::min(layerWeight, 1.0f)) *
                                lower;
            StoreQuaternion(target.values, static_cast<int>(c), result);
            for (size_t k = 0; k < 4; ++k) {
                // The stored rotation is already complete, so its total must be at least 1 or
                // Apply would mix the initial rotation in once more.
                target.weights[c + k] = std::max(target.weights[c + k], 1.0f);
            }
            c += 3;
            continue;
        }
        float rest = std::max(0.0f, 1.0f - target.weights[c]);
        // Fills the lower value up to full weight first, then adds the difference. With nothing
        // below, an initial value of 2 and a difference of 0.5 at weight 1 give 2.5, and the total
        // is raised to 1 so that Apply leaves it alone.
        target.values[c] += rest * channel.initial + weight * layer.values[c];
        target.weights[c] = std::max(target.weights[c], 1.0f);
    }
}

// Writes each channel whose target still exists, including those the pose does not drive; these
// get their initial value. A property therefore returns to its starting value once no clip moves
// it.
void AnimationBindings::Apply(const AnimationPose& pose) {
    // Fills a total below 1 from the initial value: a sum of 2 at total 0.25 with initial 4 gives
    // 2 + 0.75 * 4 = 5. A total above 1 is not scaled back. Channels added after the pose was
    // sized count as undriven.
    auto final = [&](size_t c) {
        const Channel& channel = m_Channels[c];
        if (c >= pose.values.size() || pose.weights[c] <= 0.0f) {
            return channel.initial;
        }
        return pose.values[c] + std::max(0.0f, 1.0f - pose.weights[c]) * channel.initial;
    };
    for (const TransformTarget& target : m_Transforms) {
        Transform* transform = target.transform.TryGet();
        if (transform == nullptr) {
            continue;
        }
        if (target.slots[PositionX] >= 0 || target.slots[PositionX + 1] >= 0 ||
            target.slots[PositionX + 2] >= 0) {
            // Starts from the present position, so axes without a channel keep what other code has
            // set. Scale is treated the same way below.
            Vector3 position = transform->localPosition();
            for (int k = 0; k < 3; ++k) {
                if (target.slots[PositionX + k] >= 0) {
                    position[k] = final(static_cast<size_t>(target.slots[PositionX + k]));
                }
            }
            transform->SetLocalPosition(position);
        }
        if (int first = target.slots[RotationX];
            first >= 0 && m_Channels[static_cast<size_t>(first)].rotation) {
            auto at = static_cast<size_t>(first);
            Quaternion q(final(at), final(at + 1), final(at + 2), final(at + 3));
            // A weighted sum of unit quaternions is in general shorter than 1, hence the
            // normalizing.
            transform->SetLocalRotation(q.normalized());
        }
        if (target.slots[ScaleX] >= 0 || target.slots[ScaleX + 1] >= 0 ||
            target.slots[ScaleX + 2] >= 0) {
            Vector3 scale = transform->localScale();
            for (int k = 0; k < 3; ++k) {
                if (target.slots[ScaleX + k] >= 0) {
                    scale[k] = final(static_cast<size_t>(target.slots[ScaleX + k]));
                }
            }
            transform->SetLocalScale(scale);
        }
    }
    for (size_t c = 0; c < m_Channels.size(); ++c) {
        const Channel& channel = m_Channels[c];
        if (channel.kind == ChannelKind::BlendShape) {
            SkinnedMeshRenderer* renderer = channel.renderer.TryGet();
            Mesh* mesh = renderer ? renderer->sharedMesh() : nullptr;
            // The mesh may have been replaced by one with fewer shapes.
            if (mesh != nullptr && channel.shape < mesh->blendShapeCount()) {
                renderer->SetBlendShapeWeight(channel.shape, final(c));
            }
        } else if (channel.kind == ChannelKind::Member) {
            Object* object = channel.object.TryGet();
            if (object == nullptr) {
                continue;
            }
            ValueBuffer buffer(*channel.member->valueType);
            float value = final(c);
            if (channel.field == nullptr) {
                FloatToLeaf(buffer.type, buffer.bytes, value);
            } else {
                // The whole member is read again before one field is changed, so its other fields
                // keep their current values when it is written back.
                channel.member->Read(static_cast<void*>(object), buffer.bytes);
                FloatToLeaf(*channel.field->valueType,
                            channel.field->address(*channel.field, buffer.bytes), value);
            }
            // A member's setter may throw. The error is logged against its object and the
            // remaining channels are still written.
            try {
                channel.member->Write(static_cast<void*>(object), buffer.bytes);
            } catch (const std::exception& error) {
                Log::WriteException(error, object);
            }
        }
    }
}

// A freshly cleared pose has no weights, so Apply writes each channel's initial value. This uses
// the scratch pose of depth 0 and wipes one obtained from BeginPose.
void AnimationBindings::RestoreDefaults() {
    AnimationPose& empty = Scratch(0);
    Apply(empty);
}

// The event must be the element inside clip.events and not a copy, because its index is worked out
// from its address. The queue holds the clip until the dispatch.
void AnimationBindings::QueueEvent(const AnimationClip& clip, const AnimationEvent& event) {
    auto index = static_cast<size_t>(&event - clip.events.data());
    if (index < clip.events.size()) {
        m_Events.push_back({const_cast<AnimationClip*>(&clip), index});
    }
}

namespace {

/// Calls the event's method on one component; whether it has one.
bool Deliver(Component& component, const AnimationEvent& event) {
    // Tries the methods of that name in turn and calls the first that is not static, takes at most
    // one parameter of a supported kind and has a result that fits the buffer. In the switch
    // below, `continue` moves on to the next method.
    for (const MemberInfo* member : component.GetType().FindMembers(event.functionName)) {
        if (member->kind != MemberKind::Method || member->IsStatic() || member->params.size() > 1 ||
            (member->result && !Fits(*member->result))) {
            continue;
        }
        // The argument, in the slot type of the parameter.
        std::string text;
        float number = 0.0f;
        double wide = 0.0;
        int32_t integer = 0;
        Ref<Object> object;
        AnimationEvent copy;
        void* argument = nullptr;
        if (member->params.size() == 1) {
            const ParamInfo& param = member->params[0];
            if (param.mode != ParamMode::In) {
                continue;
            }
            switch (param.type->kind) {
            case ValueKind::Float:
                number = event.floatParameter;
                argument = &number;
                break;
            case ValueKind::Double:
                wide = event.floatParameter;
                argument = &wide;
                break;
            case ValueKind::Int32:
                integer = event.intParameter;
                argument = &integer;
                break;
            case ValueKind::String:
                text = event.stringParameter;
                argument = &text;
                break;
            case ValueKind::Object: {
                const TypeInfo* wanted = param.type->Described();
                // An object of the wrong type rules the method out, but an event without an object
                // passes null to whatever object type is wanted.
                if (event.objectReferenceParameter && wanted &&
                    !event.objectReferenceParameter->GetType().IsA(*wanted)) {
                    continue;
                }
                object = event.objectReferenceParameter;
                argument = &object;
                break;
            }
            case ValueKind::Struct:
                if (param.type->Described() != &TypeOf<AnimationEvent>()) {
                    continue;
                }
                copy = event;
                argument = &copy;
                break;
            default:
                continue;
            }
        }
        void* arguments[1] = {argument};
        try {
            // The result is not used, but the call needs a constructed place to put it, which the
            // buffer destructs afterwards.
            if (member->result && member->result->kind != ValueKind::Void) {
                ValueBuffer result(*member->result);
                member->invoke(*member, static_cast<Object*>(&component), arguments, result.bytes);
            } else {
                member->invoke(*member, static_cast<Object*>(&component), arguments, nullptr);
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, &component);
        }
        // A method that threw also counts as having received the event, so the failure is logged
        // once and not reported as a missing receiver as well.
        return true;
    }
    return false;
}

} // namespace

void AnimationBindings::DispatchEvents() {
    // An event that poses the object again queues what it passes for the next dispatch.
    if (m_Events.empty() || m_InDispatch) {
        return;
    }
    m_InDispatch = true;
    // Resets the state on each way out, so an exception cannot leave the flag set and block later
    // dispatches.
    struct Done {
        AnimationBindings& self;
        ~Done() {
            self.m_Dispatching.clear();
            self.m_InDispatch = false;
        }
    } done{*this};
    // m_Dispatching was left empty by the last run, so the queue starts afresh and events raised
    // during the calls do not disturb the list being walked.
    std::swap(m_Events, m_Dispatching);
    // Held for the whole dispatch, so the remaining events go to the same object even if a call
    // binds another root.
    Ref<GameObject> root(m_Root.TryGet());
    for (size_t e = 0; e < m_Dispatching.size(); ++e) {
        PendingEvent pending = m_Dispatching[e];
        // A call may have destroyed the root or shortened the clip's event list, so both are
        // checked again for each event.
        if (!IsAlive(root.Get()) || pending.index >= pending.clip->events.size()) {
            continue;
        }
        // A copy: a call may change the clip's events.
        AnimationEvent event = pending.clip->events[pending.index];
        bool received = false;
        // The size is asked on each pass and the component is held by a Ref, since a called method
        // may add, remove or destroy components.
        for (size_t c = 0; c < root->Components().size(); ++c) {
            Ref<Component> component = root->Components()[c];
            if (component->IsDestroyed()) {
                continue;
            }
            // Deliver stands first so that it runs for each component; the other way round, the
            // first receiver would keep the rest from being called.
            received = Deliver(*component, event) || received;
            if (!IsAlive(root.Get())) {
                break;
            }
        }
        // A root destroyed on the way is no reason to report a missing receiver.
        if (!received && IsAlive(root.Get())) {
            Log::Error(Format("AnimationEvent '{}' on clip '{}' has no receiver",
                              event.functionName, pending.clip->name),
                       root.Get());
        }
    }
}

} // namespace Vantor
