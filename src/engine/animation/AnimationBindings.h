#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/reflect/Handle.h"

namespace Vantor {

class AnimationClip;
class GameObject;
class MemberInfo;
class Object;
class SkinnedMeshRenderer;
class Transform;
struct AnimationEvent;

/// One frame's animation of a hierarchy, before it is written: for each channel (one number that
/// some clip drives) the weighted sum of what the clips give it and the sum of their weights.
/// A channel whose weights sum to less than 1 takes the rest from its value before animation.
struct AnimationPose {
    std::vector<float> values;
    std::vector<float> weights;

    /// Zeroes `count` channels; allocates only when the pose grows.
    void Reset(size_t count);
};

/// The values below one root object that clips drive, found once per root and per clip, so that
/// sampling, mixing and writing a frame allocate nothing. Transforms keep their local position,
/// rotation (four channels, mixed as a quaternion) and scale; blend shapes are weights of
/// skinned mesh renderers; any other channel is a number or boolean field or property found
/// through the registry. A curve whose target is missing drives nothing.
class AnimationBindings {
public:
    AnimationBindings();
    ~AnimationBindings();
    AnimationBindings(const AnimationBindings&) = delete;
    AnimationBindings& operator=(const AnimationBindings&) = delete;

    /// Forgets every channel and starts over on `root` (none when null).
    void Bind(GameObject* root);
    GameObject* root() const noexcept;
    bool IsBoundTo(const GameObject* root) const noexcept;
    size_t channelCount() const noexcept;

    /// Finds the channels of a clip's curves now, so that the first frame that plays it does not.
    void Prepare(const AnimationClip& clip);

    /// Adds the clip at `time` (already in its own span), times `weight`, to `pose`. An additive
    /// sample adds the difference from the clip's first pose instead.
    void Sample(const AnimationClip& clip, float time, float weight, AnimationPose& pose,
                bool additive);
    /// Adds `source` times `weight` to `target`.
    void Add(const AnimationPose& source, float weight, AnimationPose& target) const;
    /// Lays `layer` over `target` with `weight`: an override layer replaces what it drives by
    /// that much, an additive one adds its differences on top.
    void Layer(const AnimationPose& layer, float weight, bool additive,
               AnimationPose& target) const;
    /// Writes the pose: each channel its mix, topped up from its value before animation.
    void Apply(const AnimationPose& pose);
    /// Writes every channel's value before animation back.
    void RestoreDefaults();

    /// A zeroed pose of the right size for the outermost mix; `Scratch` for nested ones.
    AnimationPose& BeginPose();
    AnimationPose& Scratch(size_t depth);

    /// Events due at the end of the frame: queued while sampling, called by `DispatchEvents` on
    /// the root's components, so that what they do cannot disturb the mix.
    void QueueEvent(const AnimationClip& clip, const AnimationEvent& event);
    void DispatchEvents();

private:
    struct Channel;
    struct TransformTarget;
    struct ClipChannels;

    ClipChannels& ChannelsOf(const AnimationClip& clip);
    void BuildChannels(const AnimationClip& clip, ClipChannels& into);
    int TransformSlot(Transform& transform, int slot);
    int RotationChannel(Transform& transform);
    float Initial(int channel) const;

    Handle<GameObject> m_Root;
    std::vector<Channel> m_Channels;
    std::vector<TransformTarget> m_Transforms;
    std::vector<ClipChannels> m_Clips;
    /// A deque, so that a nested mix may add depth while an outer one holds its pose.
    std::deque<AnimationPose> m_Scratch;
    struct PendingEvent;
    std::vector<PendingEvent> m_Events;
    std::vector<PendingEvent> m_Dispatching;
    bool m_InDispatch = false;
};

} // namespace Vantor
