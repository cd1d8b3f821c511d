/*
 * Makes tweens that move a transform's local position, rotation or scale towards a target read
 * anew at each step. The public calls all go through Follow, which checks its arguments, wraps the
 * pose and target callback in a FollowValue and hands that to Tweens::Start; a fixed target is
 * first turned into a callback. Each Apply closes part of the open gap and writes straight to the
 * transform. Between steps only the last progress is remembered, as the value itself is read back
 * from the transform.
 */
#include "engine/tween/FollowTweens.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Quaternion.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

namespace {

enum class FollowPose { LocalPosition, LocalRotation, LocalScale };

/// Closes, at each step, the share of the gap to the target that the step's progress takes of
/// the progress still to come: the value lands on the target at the end whatever it did before.
class FollowValue final : public TweenValue {
public:
    FollowValue(Transform& transform, FollowPose pose, Callback<Vector3()> target)
        : m_Transform(&transform)
        , m_Pose(pose)
        , m_Target(std::move(target)) {}

    // No start value is stored: Apply works from the transform's present value, so beginning means
    // only that no progress has been used up.
    void Capture() override { m_Progress = 0.0f; }
    void MakeRelative() override { throw NotSupportedError("a follow tween cannot be relative"); }
    void Apply(float progress, int, bool) override {
        Transform* at = m_Transform.TryGet();
        if (at == nullptr || !m_Target) {
            return;
        }
        // Left at 0.8, a restart at 0.2 would give a share of (0.2 - 0.8) / 0.2 = -3 and throw the
        // value away from the target. Back at progress 0 the share is 0, so a rewind leaves the
        // transform where it stands.
        if (progress < m_Progress) { // Rewound or restarted: chase again from here.
            m_Progress = 0.0f;
        }
        float remaining = 1.0f - m_Progress;
        // With a still target at 12 and a value at 0, progress 0.25 closes a quarter of the gap
        // and gives 3; progress 0.5 then takes 0.25 / 0.75, a third of the 9 left, and gives 6.
        // From progress 1 on the share is fixed at 1, which also avoids dividing by a remainder of
        // 0.
        float share =
            progress >= 1.0f || remaining <= 0.0f ? 1.0f : (progress - m_Progress) / remaining;
        m_Progress = progress;
        Vector3 target = m_Target();
        switch (m_Pose) {
        case FollowPose::LocalPosition:
            at->SetLocalPosition(Vector3::LerpUnclamped(at->localPosition(), target, share));
            break;
        case FollowPose::LocalScale:
            at->SetLocalScale(Vector3::LerpUnclamped(at->localScale(), target, share));
            break;
        case FollowPose::LocalRotation:
            at->SetLocalRotation(
                Quaternion::Slerp(at->localRotation(), Quaternion::Euler(target), share));
            break;
        }
    }
    // Measured from where the transform is now: a length for position and scale, an angle for
    // rotation.
    float Distance() const override {
        Transform* at = m_Transform.TryGet();
        if (at == nullptr || !m_Target) {
            return 0.0f;
        }
        switch (m_Pose) {
        case FollowPose::LocalPosition:
            return Vector3::Distance(at->localPosition(), m_Target());
        case FollowPose::LocalScale:
            return Vector3::Distance(at->localScale(), m_Target());
        case FollowPose::LocalRotation:
            return Quaternion::Angle(at->localRotation(), Quaternion::Euler(m_Target()));
        }
        return 0.0f;
    }
    const char* Kind() const override { return "follow"; }
    // Lets go of what the callback holds; from then on Apply and Distance return early.
    void DropAccessors() noexcept override { m_Target = {}; }

private:
    Handle<Transform> m_Transform;
    FollowPose m_Pose;
    Callback<Vector3()> m_Target;
    float m_Progress = 0.0f;
};

Ref<Tweener> Follow(Transform* transform, FollowPose pose, Callback<Vector3()> target,
                    float duration) {
    if (transform == nullptr) {
        throw ArgumentNullError("a follow tween needs a transform");
    }
    if (!target) {
        throw ArgumentNullError("a follow tween needs a target");
    }
    Ref<Tweener> tween =
        Tweens::Start(MakeRef<FollowValue>(*transform, pose, std::move(target)), duration);
    // Tween::Advance kills a tween whose target is gone, so this ends the tween along with its
    // transform.
    tween->SetTarget(transform);
    return tween;
}

Callback<Vector3()> Fixed(const Vector3& target) {
    // The vector is captured by copy, so the caller's own may go out of scope while the tween
    // plays.
    return Callback<Vector3()>([target] { return target; });
}

} // namespace

Ref<Tweener> FollowTweens::DOLocalMoveFollow(Transform* transform, Callback<Vector3()> target,
                                             float duration) {
    return Follow(transform, FollowPose::LocalPosition, std::move(target), duration);
}

Ref<Tweener> FollowTweens::DOLocalRotateFollow(Transform* transform, Callback<Vector3()> target,
                                               float duration) {
    return Follow(transform, FollowPose::LocalRotation, std::move(target), duration);
}

Ref<Tweener> FollowTweens::DOScaleFollow(Transform* transform, Callback<Vector3()> target,
                                         float duration) {
    return Follow(transform, FollowPose::LocalScale, std::move(target), duration);
}

Ref<Tweener> FollowTweens::DOLocalMoveFollow(Transform* transform, const Vector3& target,
                                             float duration) {
    return Follow(transform, FollowPose::LocalPosition, Fixed(target), duration);
}

Ref<Tweener> FollowTweens::DOLocalRotateFollow(Transform* transform, const Vector3& target,
                                               float duration) {
    return Follow(transform, FollowPose::LocalRotation, Fixed(target), duration);
}

Ref<Tweener> FollowTweens::DOScaleFollow(Transform* transform, const Vector3& target,
                                         float duration) {
    return Follow(transform, FollowPose::LocalScale, Fixed(target), duration);
}

void FollowTweens::Describe(TypeBuilder<FollowTweens>& type) {
    using Self = FollowTweens;
    using ByCallback = Ref<Tweener> (*)(Transform*, Callback<Vector3()>, float);
    constexpr uint32_t flags = Script | Extension;
    type.Method("DOLocalMoveFollow", static_cast<ByCallback>(&Self::DOLocalMoveFollow), flags)
        .Method("DOLocalRotateFollow", static_cast<ByCallback>(&Self::DOLocalRotateFollow), flags)
        .Method("DOScaleFollow", static_cast<ByCallback>(&Self::DOScaleFollow), flags);
}

} // namespace Vantor
