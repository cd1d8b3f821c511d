#include "engine/timeline/AnimationTrack.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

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

/// Room on the stack for the value of a member that a curve reaches into.
constexpr size_t kValueRoom = 64;

struct ValueBuffer {
    explicit ValueBuffer(const ValueType& type) : type(type) { type.construct(bytes); }
    ~ValueBuffer() { type.destruct(bytes); }
    ValueBuffer(const ValueBuffer&) = delete;
    ValueBuffer& operator=(const ValueBuffer&) = delete;

    const ValueType& type;
    alignas(std::max_align_t) unsigned char bytes[kValueRoom];
};

} // namespace

void PropertyCurve::Describe(TypeBuilder<PropertyCurve>& type) {
    type.Field("path", &PropertyCurve::path, Stored | Script)
        .Field("component", &PropertyCurve::component, Stored | Script)
        .Field("property", &PropertyCurve::property, Stored | Script)
        .Field("curve", &PropertyCurve::curve, Stored | Script);
}

void CurveClip::Describe(TypeBuilder<CurveClip>& type) {
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("curves", &CurveClip::curves, Stored | Script)
        .Property("length", &CurveClip::length, Script);
}

void AnimationPlayableAsset::Describe(TypeBuilder<AnimationPlayableAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>().Field("clip", &AnimationPlayableAsset::clip,
                                                     Stored | Script);
}

void AnimationClipBehaviour::Describe(TypeBuilder<AnimationClipBehaviour>& type) {
    type.Base<PlayableBehaviour>().Field("clip", &AnimationClipBehaviour::clip, Script);
}

void AnimationTrackMixer::Describe(TypeBuilder<AnimationTrackMixer>& type) {
    type.Base<PlayableBehaviour>();
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Base<TrackAsset>();
}

double CurveClip::length() const {
    double last = 0.0;
    for (const PropertyCurve& curve : curves) {
        auto keys = curve.curve.keys();
        if (!keys.empty()) {
            last = std::max(last, static_cast<double>(keys.back().time));
        }
    }
    return last;
}

Playable AnimationPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<AnimationClipBehaviour>::Create(graph);
    playable.GetBehaviour()->clip = clip;
    return playable;
}

double AnimationPlayableAsset::duration() const {
    if (auto* curves = dynamic_cast<const CurveClip*>(clip.Get())) {
        return curves->length();
    }
    return PlayableAsset::duration();
}

const TypeInfo* AnimationTrack::BindingType() const {
    return &TypeOf<GameObject>();
}

Playable AnimationTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return ScriptPlayable<AnimationTrackMixer>::Create(graph, inputCount);
}

// The mixer

bool AnimationTrackMixer::Resolve(GameObject& root, const PropertyCurve& curve, Target& target) {
    GameObject* object = &root;
    if (!curve.path.empty()) {
        Transform* found = root.transform()->Find(curve.path);
        if (found == nullptr) {
            return false;
        }
        object = found->gameObject();
    }
    Object* owner = object;
    if (!curve.component.empty() && curve.component != "GameObject") {
        const TypeInfo* type = Registry::Instance().FindByName(curve.component);
        owner = type ? object->GetComponent(*type) : nullptr;
        if (owner == nullptr) {
            return false;
        }
    }
    std::string_view property = curve.property;
    size_t dot = property.find('.');
    std::string_view head = property.substr(0, dot);
    const MemberInfo* member = owner->GetType().FindMember(head);
    if (member == nullptr || member->IsStatic() || !member->IsReadable() || !member->IsWritable() ||
        (member->kind != MemberKind::Field && member->kind != MemberKind::Property)) {
        return false;
    }
    const MemberInfo* field = nullptr;
    const ValueType& value = *member->valueType;
    if (value.size > kValueRoom || value.align > alignof(std::max_align_t)) {
        return false;
    }
    if (dot == std::string_view::npos) {
        if (!IsCurveLeaf(value)) {
            return false;
        }
    } else {
        const TypeInfo* described = value.kind == ValueKind::Struct ? value.Described() : nullptr;
        field = described ? described->FindMember(property.substr(dot + 1)) : nullptr;
        if (field == nullptr || field->kind != MemberKind::Field || field->address == nullptr ||
            !IsCurveLeaf(*field->valueType)) {
            return false;
        }
    }
    target.object = owner;
    target.member = member;
    target.field = field;
    return true;
}

float AnimationTrackMixer::Read(const Target& target) {
    Object* object = target.object.TryGet();
    if (object == nullptr) {
        return 0.0f;
    }
    ValueBuffer buffer(*target.member->valueType);
    target.member->Read(static_cast<void*>(object), buffer.bytes);
    if (target.field == nullptr) {
        return LeafToFloat(buffer.type, buffer.bytes);
    }
    return LeafToFloat(*target.field->valueType,
                       target.field->address(*target.field, buffer.bytes));
}

void AnimationTrackMixer::Write(const Target& target, float value) {
    Object* object = target.object.TryGet();
    if (object == nullptr) {
        return;
    }
    ValueBuffer buffer(*target.member->valueType);
    if (target.field == nullptr) {
        FloatToLeaf(buffer.type, buffer.bytes, value);
    } else {
        target.member->Read(static_cast<void*>(object), buffer.bytes);
        FloatToLeaf(*target.field->valueType, target.field->address(*target.field, buffer.bytes),
                    value);
    }
    target.member->Write(static_cast<void*>(object), buffer.bytes);
}

void AnimationTrackMixer::Bind(const Playable& playable, GameObject* root) {
    OnGraphStop(playable); // What the last object was given goes back first.
    m_Root = root;
    int inputs = playable.GetInputCount();
    m_Inputs.assign(static_cast<size_t>(inputs), Input{});
    m_CurveTargets.clear();
    for (int i = 0; i < inputs; ++i) {
        Playable input = playable.GetInput(i);
        auto* behaviour =
            input.IsValid() ? dynamic_cast<AnimationClipBehaviour*>(input.GetBehaviour()) : nullptr;
        auto* clip = behaviour ? dynamic_cast<CurveClip*>(behaviour->clip.Get()) : nullptr;
        if (clip == nullptr) {
            continue;
        }
        Input& slot = m_Inputs[static_cast<size_t>(i)];
        slot.clip = clip;
        slot.offset = m_CurveTargets.size();
        slot.count = clip->curves.size();
        for (const PropertyCurve& curve : clip->curves) {
            Target target;
            int index = -1;
            if (Resolve(*root, curve, target)) {
                auto same = std::find_if(m_Targets.begin(), m_Targets.end(), [&](const Target& t) {
                    return t.object == target.object && t.member == target.member &&
                           t.field == target.field;
                });
                if (same == m_Targets.end()) {
                    target.initial = Read(target);
                    m_Targets.push_back(target);
                    same = m_Targets.end() - 1;
                }
                index = static_cast<int>(same - m_Targets.begin());
            }
            m_CurveTargets.push_back(index);
        }
    }
}

void AnimationTrackMixer::ProcessFrame(const Playable& playable, const FrameData&,
                                       Object* playerData) {
    auto* root = dynamic_cast<GameObject*>(playerData);
    if (root == nullptr) {
        return;
    }
    if (!(m_Root == root) || m_Inputs.size() != static_cast<size_t>(playable.GetInputCount())) {
        Bind(playable, root);
    }
    for (Target& target : m_Targets) {
        target.sum = 0.0f;
        target.weight = 0.0f;
    }
    for (int k = 0; k < playable.GetPlayingInputCount(); ++k) {
        int input = playable.GetPlayingInputIndex(k);
        float weight = playable.GetInputWeight(input);
        const Input& bound = m_Inputs[static_cast<size_t>(input)];
        const CurveClip* clip = bound.clip.Get();
        if (weight <= 0.0f || clip == nullptr) {
            continue;
        }
        auto time = static_cast<float>(playable.GetInput(input).GetTime());
        size_t offset = bound.offset;
        // The clip may have lost curves since it was bound: only those bound and still there.
        size_t count = std::min(clip->curves.size(), bound.count);
        for (size_t c = 0; c < count; ++c) {
            int index = m_CurveTargets[offset + c];
            if (index >= 0) {
                Target& target = m_Targets[static_cast<size_t>(index)];
                target.sum += weight * clip->curves[c].curve.Evaluate(time);
                target.weight += weight;
            }
        }
    }
    for (const Target& target : m_Targets) {
        float rest = std::max(0.0f, 1.0f - target.weight);
        Write(target, target.sum + rest * target.initial);
    }
}

void AnimationTrackMixer::OnGraphStop(const Playable&) {
    for (const Target& target : m_Targets) {
        Write(target, target.initial);
    }
    m_Targets.clear();
    m_Root.Reset();
}

} // namespace Vantor
