#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

class Component;
class Transform;

/// How `DORotate` turns.
enum class RotateMode : int32_t {
    Fast = 0,          ///< Along the shorter arc to the end rotation.
    FastBeyond360 = 1, ///< Through the Euler angles as given, so 360 is a full turn.
    WorldAxisAdd = 2,  ///< Adds the angles about the world's (or the parent's) axes.
    LocalAxisAdd = 3,  ///< Adds the angles about the object's own axes.
};

/// The one axis that `DOLookAt` may turn about; None turns freely.
enum class AxisConstraint : int32_t { None = 0, X = 2, Y = 4, Z = 8 };

/// Tween shortcuts of transforms, and control of the tweens of any component. Scripts call
/// them as methods: `transform:DOMove(Vector3(0, 1, 0), 0.5)`, `image:DOKill()`. Every tween
/// made here has the transform as its target.
class TweenShortcuts {
public:
    static void Describe(TypeBuilder<TweenShortcuts>& type);

    /// World position; `snapping` rounds to whole units.
    static Ref<Tweener> DOMove(Transform* target, const Vector3& end, float duration,
                               bool snapping = false);
    static Ref<Tweener> DOMoveX(Transform* target, float end, float duration,
                                bool snapping = false);
    static Ref<Tweener> DOMoveY(Transform* target, float end, float duration,
                                bool snapping = false);
    static Ref<Tweener> DOMoveZ(Transform* target, float end, float duration,
                                bool snapping = false);
    static Ref<Tweener> DOLocalMove(Transform* target, const Vector3& end, float duration,
                                    bool snapping = false);
    static Ref<Tweener> DOLocalMoveX(Transform* target, float end, float duration,
                                     bool snapping = false);
    static Ref<Tweener> DOLocalMoveY(Transform* target, float end, float duration,
                                     bool snapping = false);
    static Ref<Tweener> DOLocalMoveZ(Transform* target, float end, float duration,
                                     bool snapping = false);

    /// Local scale.
    static Ref<Tweener> DOScale(Transform* target, const Vector3& end, float duration);
    static Ref<Tweener> DOScale(Transform* target, float end, float duration);
    static Ref<Tweener> DOScaleX(Transform* target, float end, float duration);
    static Ref<Tweener> DOScaleY(Transform* target, float end, float duration);
    static Ref<Tweener> DOScaleZ(Transform* target, float end, float duration);

    /// World rotation to Euler angles.
    static Ref<Tweener> DORotate(Transform* target, const Vector3& end, float duration,
                                 RotateMode mode = RotateMode::Fast);
    static Ref<Tweener> DOLocalRotate(Transform* target, const Vector3& end, float duration,
                                      RotateMode mode = RotateMode::Fast);
    static Ref<Tweener> DORotateQuaternion(Transform* target, const Quaternion& end,
                                           float duration);
    static Ref<Tweener> DOLocalRotateQuaternion(Transform* target, const Quaternion& end,
                                                float duration);
    /// Turns to face a world point, as it is seen when the tween begins; with a constraint,
    /// only that Euler angle turns.
    static Ref<Tweener> DOLookAt(Transform* target, const Vector3& towards, float duration,
                                 AxisConstraint axis = AxisConstraint::None,
                                 const Vector3& up = Vector3(0, 1, 0));

    /// Moves through way points at an even speed, starting from where the object is when the
    /// tween begins; `closed` comes back to that start. A relative tween takes the way points as
    /// offsets from the start, and incremental loops carry on from each loop's end.
    /// `ArgumentError` without way points.
    static Ref<Tweener> DOPath(Transform* target, const std::vector<Vector3>& path, float duration,
                               PathType type = PathType::Linear, int resolution = 10,
                               bool closed = false);
    static Ref<Tweener> DOLocalPath(Transform* target, const std::vector<Vector3>& path,
                                    float duration, PathType type = PathType::Linear,
                                    int resolution = 10, bool closed = false);

    /// Kicks the local position towards `punch` and lets it spring back, `vibrato` swings in
    /// all, each swing back reaching `elasticity` (0..1) of the way past the start.
    static Ref<Tweener> DOPunchPosition(Transform* target, const Vector3& punch, float duration,
                                        int vibrato = 10, float elasticity = 1.0f,
                                        bool snapping = false);
    static Ref<Tweener> DOPunchScale(Transform* target, const Vector3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1.0f);
    /// Kicks the local Euler angles.
    static Ref<Tweener> DOPunchRotation(Transform* target, const Vector3& punch, float duration,
                                        int vibrato = 10, float elasticity = 1.0f);
    /// Shakes the local position at random within `strength` on each axis, `vibrato` times a
    /// second; each shake turns at most `randomness` degrees away from straight back. With
    /// `fadeOut` the shakes die down; the object ends where it began.
    static Ref<Tweener> DOShakePosition(Transform* target, float duration, const Vector3& strength,
                                        int vibrato = 10, float randomness = 90.0f,
                                        bool snapping = false, bool fadeOut = true);
    static Ref<Tweener> DOShakePosition(Transform* target, float duration, float strength = 1.0f,
                                        int vibrato = 10, float randomness = 90.0f,
                                        bool snapping = false, bool fadeOut = true);
    static Ref<Tweener> DOShakeRotation(Transform* target, float duration, const Vector3& strength,
                                        int vibrato = 10, float randomness = 90.0f,
                                        bool fadeOut = true);
    static Ref<Tweener> DOShakeScale(Transform* target, float duration, const Vector3& strength,
                                     int vibrato = 10, float randomness = 90.0f,
                                     bool fadeOut = true);

    /// The tweens whose target is this component (a transform's shortcuts, an interface
    /// element's fades...). Each returns how many tweens it acted on.
    static int DOKill(Component* target, bool complete = false);
    static int DOComplete(Component* target);
    static int DOPause(Component* target);
    static int DOPlay(Component* target);
    static int DOTogglePause(Component* target);
    static int DORestart(Component* target, bool includeDelay = true);
    static int DORewind(Component* target, bool includeDelay = true);
};

} // namespace Vantor
