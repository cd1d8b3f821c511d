#pragma once

#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

class Transform;

/// Tweens that chase a target which may move while they play: local position, local rotation
/// (to Euler angles) and local scale. Each frame the value closes the share of the remaining gap
/// that the frame's progress takes of what is left of the tween, so it reaches the target exactly
/// when the tween ends, and a target that moves makes the value bend towards it instead of jump.
/// Started again with a new target each frame (as a dragged strip does), a value reaches the
/// target `duration` seconds after the target stops. The transform is the tween's target, so
/// `Tweens::Kill(transform)` stops them like any other.
class FollowTweens {
public:
    static void Describe(TypeBuilder<FollowTweens>& type);

    /// `target` is read every frame; an empty callback is an error.
    static Ref<Tweener> DOLocalMoveFollow(Transform* transform, Callback<Vector3()> target,
                                          float duration);
    static Ref<Tweener> DOLocalRotateFollow(Transform* transform, Callback<Vector3()> target,
                                            float duration);
    static Ref<Tweener> DOScaleFollow(Transform* transform, Callback<Vector3()> target,
                                      float duration);

    /// The same towards a fixed target.
    static Ref<Tweener> DOLocalMoveFollow(Transform* transform, const Vector3& target,
                                          float duration);
    static Ref<Tweener> DOLocalRotateFollow(Transform* transform, const Vector3& target,
                                            float duration);
    static Ref<Tweener> DOScaleFollow(Transform* transform, const Vector3& target, float duration);
};

} // namespace Vantor
