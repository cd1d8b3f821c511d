#pragma once

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/scene/DataAsset.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class Component;
struct ValueType;

/// One keyed curve over a registered property of a scene object below the bound one.
struct PropertyCurve {
    static void Describe(TypeBuilder<PropertyCurve>& type);

    /// The object: a slash path of child names from the bound object; empty for the bound object.
    std::string path;
    /// The registered class of the component that has the property; "GameObject" for the object.
    std::string component;
    /// A field or property of a number or a boolean, or a field of one that is a value
    /// ("localPosition.x").
    std::string property;
    AnimationCurve curve;

    bool operator==(const PropertyCurve&) const = default;
};

/// Keyed curves over the properties of a hierarchy, in local seconds: what an animation track's
/// clips play over the objects that it drives.
class CurveClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<CurveClip>& type);

    std::vector<PropertyCurve> curves;

    /// The time of the last key of any curve.
    double length() const;
};

/// The clip of an animation track: a reference to the clip asset that it plays.
class AnimationPlayableAsset : public PlayableAsset {
public:
    static void Describe(TypeBuilder<AnimationPlayableAsset>& type);

    /// The clip played; the track's mixer plays a `CurveClip` and leaves other kinds alone.
    Ref<DataAsset> clip;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
    /// The clip's length, or none of its own.
    double duration() const override;
};

/// The behaviour of an animation clip's playable: the clip that it plays.
class AnimationClipBehaviour : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationClipBehaviour>& type);
    Ref<DataAsset> clip;
};

/// Mixes the clips of an animation track into the properties of the bound object. Weights are
/// not normalised: a property that its clips weigh less than 1 in total keeps the rest of its
/// value from before the graph drove it, and that value comes back when the graph stops. The
/// properties are found once per bound object, so a frame allocates nothing.
class AnimationTrackMixer : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<AnimationTrackMixer>& type);

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnGraphStop(const Playable& playable) override;

private:
    /// One property driven: where it is, and its value before the graph drove it.
    struct Target {
        Handle<Object> object;
        const MemberInfo* member = nullptr;
        const MemberInfo* field = nullptr; ///< Inside a value member, or null.
        float initial = 0.0f;
        float sum = 0.0f;
        float weight = 0.0f;
    };

    void Bind(const Playable& playable, GameObject* root);
    static bool Resolve(GameObject& root, const PropertyCurve& curve, Target& target);
    static float Read(const Target& target);
    static void Write(const Target& target, float value);

    /// An input's clip and where its curves' targets are in `m_CurveTargets`.
    struct Input {
        Ref<CurveClip> clip;
        size_t offset = 0;
        size_t count = 0;
    };

    Handle<GameObject> m_Root;
    std::vector<Target> m_Targets;
    std::vector<Input> m_Inputs;
    /// For each curve of each input's clip, its target, or -1.
    std::vector<int> m_CurveTargets;
};

/// A track that plays animation clips on its bound object. Subclasses may choose other clips
/// and mixers.
class AnimationTrack : public TrackAsset {
public:
    static void Describe(TypeBuilder<AnimationTrack>& type);

    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
