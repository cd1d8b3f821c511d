#include "engine/tween/TweenShortcuts.h"

#include <cmath>
#include <optional>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

namespace {

Transform& Required(Transform* target) {
    if (target == nullptr) {
        throw ArgumentNullError("a tween shortcut needs a transform");
    }
    return *target;
}

Vector3 Snapped(Vector3 value) noexcept {
    return {Mathf::Round(value.x), Mathf::Round(value.y), Mathf::Round(value.z)};
}

/// One axis of the position, the others left as they are at each write, so that tweens of
/// different axes combine.
Ref<Tweener> MoveAxis(Transform* target, int axis, bool local, float end, float duration,
                      bool snapping) {
    Required(target);
    auto get = [axis, local](Transform& at) {
        return (local ? at.localPosition() : at.position())[axis];
    };
    auto set = [axis, local](Transform& at, float value) {
        Vector3 position = local ? at.localPosition() : at.position();
        position[axis] = value;
        if (local) {
            at.SetLocalPosition(position);
        } else {
            at.SetPosition(position);
        }
    };
    Ref<Tweener> tween = Tweens::ToProperty<float>(target, get, set, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> ScaleAxis(Transform* target, int axis, float end, float duration) {
    Required(target);
    auto get = [axis](Transform& at) { return at.localScale()[axis]; };
    auto set = [axis](Transform& at, float value) {
        Vector3 scale = at.localScale();
        scale[axis] = value;
        at.SetLocalScale(scale);
    };
    return Tweens::ToProperty<float>(target, get, set, end, duration);
}

// --- Values with a motion of their own -----------------------------------------------------------

/// A value of a transform that the special motions read once and write every step.
enum class Pose : uint8_t { Position, LocalPosition, LocalScale, LocalEuler };

Vector3 Read(const Transform& at, Pose pose) {
    switch (pose) {
    case Pose::Position:
        return at.position();
    case Pose::LocalPosition:
        return at.localPosition();
    case Pose::LocalScale:
        return at.localScale();
    case Pose::LocalEuler:
        return at.localEulerAngles();
    }
    return {};
}

void Write(Transform& at, Pose pose, const Vector3& value) {
    switch (pose) {
    case Pose::Position:
        at.SetPosition(value);
        return;
    case Pose::LocalPosition:
        at.SetLocalPosition(value);
        return;
    case Pose::LocalScale:
        at.SetLocalScale(value);
        return;
    case Pose::LocalEuler:
        at.SetLocalEulerAngles(value);
        return;
    }
}

/// The base of values that write to a transform they hold weakly.
class TransformValue : public TweenValue {
public:
    explicit TransformValue(Transform& target) : m_Target(&target) {}
    void DropAccessors() noexcept override {}

protected:
    Transform* Target() const noexcept { return m_Target.TryGet(); }

private:
    Handle<Transform> m_Target;
};

/// Along a path through way points.
class PathValue final : public TransformValue {
public:
    PathValue(Transform& target, bool local, std::vector<Vector3> waypoints, PathType type,
              int resolution, bool closed)
        : TransformValue(target)
        , m_Pose(local ? Pose::LocalPosition : Pose::Position)
        , m_Waypoints(std::move(waypoints))
        , m_Type(type)
        , m_Resolution(resolution)
        , m_Closed(closed) {
        if (m_Waypoints.empty()) {
            throw ArgumentError("a path tween needs at least one way point");
        }
    }

    void Capture() override {
        if (Transform* at = Target()) {
            m_Start = Read(*at, m_Pose);
        }
        Build(false);
    }
    void MakeRelative() override { Build(true); }

    void Apply(float progress, int loops, bool snapping) override {
        Transform* at = Target();
        if (at == nullptr || !m_Path) {
            return;
        }
        const auto& points = m_Path->Points();
        Vector3 point = m_Path->PointAt(progress) +
                        (points.back() - points.front()) * static_cast<float>(loops);
        Write(*at, m_Pose, snapping ? Snapped(point) : point);
    }

    float Distance() const override { return m_Path ? m_Path->Length() : 0.0f; }
    const char* Kind() const override { return "path"; }

private:
    void Build(bool relative) {
        std::vector<Vector3> points;
        points.reserve(m_Waypoints.size() + 1);
        points.push_back(m_Start);
        for (const Vector3& point : m_Waypoints) {
            points.push_back(relative ? m_Start + point : point);
        }
        m_Path.emplace(std::move(points), m_Type, m_Resolution, m_Closed);
    }

    Pose m_Pose;
    std::vector<Vector3> m_Waypoints;
    PathType m_Type;
    int m_Resolution;
    bool m_Closed;
    Vector3 m_Start;
    std::optional<TweenPath> m_Path;
};

/// An offset from the start that a shape gives at each moment, and that ends at zero.
class OffsetValue : public TransformValue {
public:
    OffsetValue(Transform& target, Pose pose) : TransformValue(target), m_Pose(pose) {}

    void Capture() override {
        if (Transform* at = Target()) {
            m_Start = Read(*at, m_Pose);
        }
    }
    void MakeRelative() override {} // An offset is relative already.

    void Apply(float progress, int, bool snapping) override {
        if (Transform* at = Target()) {
            Vector3 value = m_Start + Offset(Mathf::Clamp01(progress));
            Write(*at, m_Pose, snapping ? Snapped(value) : value);
        }
    }

protected:
    virtual Vector3 Offset(float progress) const noexcept = 0;

private:
    Pose m_Pose;
    Vector3 m_Start;
};

/// A kick that springs back: a sine of `vibrato` half swings under a falling envelope; the
/// swings back are scaled by `elasticity`.
class PunchValue final : public OffsetValue {
public:
    PunchValue(Transform& target, Pose pose, const Vector3& punch, int vibrato, float elasticity)
        : OffsetValue(target, pose)
        , m_Punch(punch)
        , m_Swings(static_cast<float>(Mathf::Max(vibrato, 1)))
        , m_Elasticity(Mathf::Clamp01(elasticity)) {}

    float Distance() const override { return m_Punch.magnitude(); }
    const char* Kind() const override { return "punch"; }

private:
    Vector3 Offset(float progress) const noexcept override {
        float wave = std::sin(Mathf::PI * m_Swings * progress);
        if (wave < 0.0f) {
            wave *= m_Elasticity;
        }
        return m_Punch * (wave * (1.0f - progress));
    }

    Vector3 m_Punch;
    float m_Swings;
    float m_Elasticity;
};

/// Random shakes, drawn when the tween is made: straight lines between offsets that each turn
/// away from the last one's opposite by up to `randomness` degrees.
class ShakeValue final : public OffsetValue {
public:
    ShakeValue(Transform& target, Pose pose, float duration, const Vector3& strength, int vibrato,
               float randomness, bool fadeOut)
        : OffsetValue(target, pose)
        , m_Strength(strength) {
        int shakes = Mathf::Max(2, Mathf::RoundToInt(static_cast<float>(Mathf::Max(vibrato, 1)) *
                                                     Mathf::Max(duration, 0.0f)));
        shakes = Mathf::Min(shakes, 10000);
        Random& random = Random::Default();
        float turn = Mathf::Clamp(randomness, 0.0f, 180.0f);
        Vector3 direction = random.onUnitSphere();
        m_Keys.reserve(static_cast<size_t>(shakes) + 1);
        m_Keys.push_back(Vector3::zero);
        for (int shake = 1; shake < shakes; ++shake) {
            Quaternion away =
                Quaternion::AngleAxis(random.Range(-turn, turn), random.onUnitSphere());
            direction = Vector3::Normalize(away * -direction);
            float fade =
                fadeOut ? 1.0f - static_cast<float>(shake) / static_cast<float>(shakes) : 1.0f;
            m_Keys.push_back(Vector3::Scale(direction, strength) * fade);
        }
        m_Keys.push_back(Vector3::zero);
    }

    float Distance() const override { return m_Strength.magnitude(); }
    const char* Kind() const override { return "shake"; }

private:
    Vector3 Offset(float progress) const noexcept override {
        float steps = progress * static_cast<float>(m_Keys.size() - 1);
        size_t key = static_cast<size_t>(Mathf::Max(Mathf::FloorToInt(steps), 0));
        if (key + 1 >= m_Keys.size()) {
            return m_Keys.back();
        }
        return Vector3::LerpUnclamped(m_Keys[key], m_Keys[key + 1],
                                      steps - static_cast<float>(key));
    }

    Vector3 m_Strength;
    std::vector<Vector3> m_Keys;
};

/// A turn to face a point, aimed when the tween begins.
class LookAtValue final : public TransformValue {
public:
    LookAtValue(Transform& target, const Vector3& towards, AxisConstraint axis, const Vector3& up)
        : TransformValue(target)
        , m_Towards(towards)
        , m_Axis(axis)
        , m_Up(up) {}

    void Capture() override {
        Transform* at = Target();
        if (at == nullptr) {
            return;
        }
        m_Start = at->rotation();
        m_End = m_Start;
        Vector3 direction = m_Towards - at->position();
        if (direction.sqrMagnitude() < Vector3::kEpsilonNormalSqrt) {
            return; // Already there: nothing to face.
        }
        Quaternion look = Quaternion::LookRotation(direction, m_Up);
        if (m_Axis == AxisConstraint::None) {
            m_End = look;
            return;
        }
        Vector3 angles = m_Start.eulerAngles();
        Vector3 wanted = look.eulerAngles();
        int index = m_Axis == AxisConstraint::X ? 0 : (m_Axis == AxisConstraint::Y ? 1 : 2);
        angles[index] = wanted[index];
        m_End = Quaternion::Euler(angles);
    }
    void MakeRelative() override {}

    void Apply(float progress, int, bool) override {
        if (Transform* at = Target()) {
            at->SetRotation(Quaternion::SlerpUnclamped(m_Start, m_End, progress));
        }
    }

    float Distance() const override { return Quaternion::Angle(m_Start, m_End); }
    const char* Kind() const override { return "look-at"; }

private:
    Vector3 m_Towards;
    AxisConstraint m_Axis;
    Vector3 m_Up;
    Quaternion m_Start = Quaternion::identity;
    Quaternion m_End = Quaternion::identity;
};

/// Angles added to the start rotation about the parent's or the object's own axes.
class AxisAddValue final : public TransformValue {
public:
    AxisAddValue(Transform& target, bool local, bool ownAxes, const Vector3& angles)
        : TransformValue(target)
        , m_Local(local)
        , m_OwnAxes(ownAxes)
        , m_Angles(angles) {}

    void Capture() override {
        if (Transform* at = Target()) {
            m_Start = m_Local ? at->localRotation() : at->rotation();
        }
    }
    void MakeRelative() override {} // Added angles are relative already.

    void Apply(float progress, int loops, bool) override {
        Transform* at = Target();
        if (at == nullptr) {
            return;
        }
        Quaternion added = Quaternion::Euler(m_Angles * (progress + static_cast<float>(loops)));
        Quaternion rotation = m_OwnAxes ? m_Start * added : added * m_Start;
        if (m_Local) {
            at->SetLocalRotation(rotation);
        } else {
            at->SetRotation(rotation);
        }
    }

    float Distance() const override { return m_Angles.magnitude(); }
    const char* Kind() const override { return "rotation"; }

private:
    bool m_Local;
    bool m_OwnAxes;
    Vector3 m_Angles;
    Quaternion m_Start = Quaternion::identity;
};

Ref<Tweener> Rotate(Transform* target, const Vector3& end, float duration, RotateMode mode,
                    bool local) {
    Transform& at = Required(target);
    switch (mode) {
    case RotateMode::FastBeyond360:
        return local ? Tweens::ToProperty<Vector3>(target, &Transform::localEulerAngles,
                                                   &Transform::SetLocalEulerAngles, end, duration)
                     : Tweens::ToProperty<Vector3>(target, &Transform::eulerAngles,
                                                   &Transform::SetEulerAngles, end, duration);
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd: {
        Ref<Tweener> tween = Tweens::Start(
            MakeRef<AxisAddValue>(at, local, mode == RotateMode::LocalAxisAdd, end), duration);
        tween->SetTarget(target);
        return tween;
    }
    case RotateMode::Fast:
        break;
    }
    Quaternion rotation = Quaternion::Euler(end);
    return local ? Tweens::ToProperty<Quaternion>(target, &Transform::localRotation,
                                                  &Transform::SetLocalRotation, rotation, duration)
                 : Tweens::ToProperty<Quaternion>(target, &Transform::rotation,
                                                  &Transform::SetRotation, rotation, duration);
}

Ref<Tweener> Special(Transform* target, Ref<TweenValue> value, float duration, Ease ease) {
    Ref<Tweener> tween = Tweens::Start(std::move(value), duration);
    tween->SetTarget(target);
    if (ease != Ease::Unset) {
        tween->SetEase(ease);
    }
    return tween;
}

} // namespace

// --- Moves, scales, turns ------------------------------------------------------------------------

Ref<Tweener> TweenShortcuts::DOMove(Transform* target, const Vector3& end, float duration,
                                    bool snapping) {
    Required(target);
    Ref<Tweener> tween = Tweens::ToProperty<Vector3>(target, &Transform::position,
                                                     &Transform::SetPosition, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> TweenShortcuts::DOMoveX(Transform* target, float end, float duration, bool snapping) {
    return MoveAxis(target, 0, false, end, duration, snapping);
}

Ref<Tweener> TweenShortcuts::DOMoveY(Transform* target, float end, float duration, bool snapping) {
    return MoveAxis(target, 1, false, end, duration, snapping);
}

Ref<Tweener> TweenShortcuts::DOMoveZ(Transform* target, float end, float duration, bool snapping) {
    return MoveAxis(target, 2, false, end, duration, snapping);
}

Ref<Tweener> TweenShortcuts::DOLocalMove(Transform* target, const Vector3& end, float duration,
                                         bool snapping) {
    Required(target);
    Ref<Tweener> tween = Tweens::ToProperty<Vector3>(target, &Transform::localPosition,
                                                     &Transform::SetLocalPosition, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> TweenShortcuts::DOLocalMoveX(Transform* target, float end, float duration,
                                          bool snapping) {
    return MoveAxis(target, 0, true, end, duration, snapping);
}

Ref<Tweener> TweenShortcuts::DOLocalMoveY(Transform* target, float end, float duration,
                                          bool snapping) {
    return MoveAxis(target, 1, true, end, duration, snapping);
}

Ref<Tweener> TweenShortcuts::DOLocalMoveZ(Transform* target, float end, float duration,
                                          bool snapping) {
    return MoveAxis(target, 2, true, end, duration, snapping);
}

Ref<Tweener> TweenShortcuts::DOScale(Transform* target, const Vector3& end, float duration) {
    Required(target);
    return Tweens::ToProperty<Vector3>(target, &Transform::localScale, &Transform::SetLocalScale,
                                       end, duration);
}

Ref<Tweener> TweenShortcuts::DOScale(Transform* target, float end, float duration) {
    return DOScale(target, Vector3(end, end, end), duration);
}

Ref<Tweener> TweenShortcuts::DOScaleX(Transform* target, float end, float duration) {
    return ScaleAxis(target, 0, end, duration);
}

Ref<Tweener> TweenShortcuts::DOScaleY(Transform* target, float end, float duration) {
    return ScaleAxis(target, 1, end, duration);
}

Ref<Tweener> TweenShortcuts::DOScaleZ(Transform* target, float end, float duration) {
    return ScaleAxis(target, 2, end, duration);
}

Ref<Tweener> TweenShortcuts::DORotate(Transform* target, const Vector3& end, float duration,
                                      RotateMode mode) {
    return Rotate(target, end, duration, mode, false);
}

Ref<Tweener> TweenShortcuts::DOLocalRotate(Transform* target, const Vector3& end, float duration,
                                           RotateMode mode) {
    return Rotate(target, end, duration, mode, true);
}

Ref<Tweener> TweenShortcuts::DORotateQuaternion(Transform* target, const Quaternion& end,
                                                float duration) {
    Required(target);
    return Tweens::ToProperty<Quaternion>(target, &Transform::rotation, &Transform::SetRotation,
                                          end, duration);
}

Ref<Tweener> TweenShortcuts::DOLocalRotateQuaternion(Transform* target, const Quaternion& end,
                                                     float duration) {
    Required(target);
    return Tweens::ToProperty<Quaternion>(target, &Transform::localRotation,
                                          &Transform::SetLocalRotation, end, duration);
}

Ref<Tweener> TweenShortcuts::DOLookAt(Transform* target, const Vector3& towards, float duration,
                                      AxisConstraint axis, const Vector3& up) {
    Transform& at = Required(target);
    return Special(target, MakeRef<LookAtValue>(at, towards, axis, up), duration, Ease::Unset);
}

// --- Paths, punches, shakes ----------------------------------------------------------------------

Ref<Tweener> TweenShortcuts::DOPath(Transform* target, const std::vector<Vector3>& path,
                                    float duration, PathType type, int resolution, bool closed) {
    Transform& at = Required(target);
    return Special(target, MakeRef<PathValue>(at, false, path, type, resolution, closed), duration,
                   Ease::Unset);
}

Ref<Tweener> TweenShortcuts::DOLocalPath(Transform* target, const std::vector<Vector3>& path,
                                         float duration, PathType type, int resolution,
                                         bool closed) {
    Transform& at = Required(target);
    return Special(target, MakeRef<PathValue>(at, true, path, type, resolution, closed), duration,
                   Ease::Unset);
}

// Punches and shakes have their own shape in time; a straight ease keeps it.

Ref<Tweener> TweenShortcuts::DOPunchPosition(Transform* target, const Vector3& punch,
                                             float duration, int vibrato, float elasticity,
                                             bool snapping) {
    Transform& at = Required(target);
    Ref<Tweener> tween =
        Special(target, MakeRef<PunchValue>(at, Pose::LocalPosition, punch, vibrato, elasticity),
                duration, Ease::Linear);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> TweenShortcuts::DOPunchScale(Transform* target, const Vector3& punch, float duration,
                                          int vibrato, float elasticity) {
    Transform& at = Required(target);
    return Special(target, MakeRef<PunchValue>(at, Pose::LocalScale, punch, vibrato, elasticity),
                   duration, Ease::Linear);
}

Ref<Tweener> TweenShortcuts::DOPunchRotation(Transform* target, const Vector3& punch,
                                             float duration, int vibrato, float elasticity) {
    Transform& at = Required(target);
    return Special(target, MakeRef<PunchValue>(at, Pose::LocalEuler, punch, vibrato, elasticity),
                   duration, Ease::Linear);
}

Ref<Tweener> TweenShortcuts::DOShakePosition(Transform* target, float duration,
                                             const Vector3& strength, int vibrato, float randomness,
                                             bool snapping, bool fadeOut) {
    Transform& at = Required(target);
    Ref<Tweener> tween = Special(target,
                                 MakeRef<ShakeValue>(at, Pose::LocalPosition, duration, strength,
                                                     vibrato, randomness, fadeOut),
                                 duration, Ease::Linear);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> TweenShortcuts::DOShakePosition(Transform* target, float duration, float strength,
                                             int vibrato, float randomness, bool snapping,
                                             bool fadeOut) {
    return DOShakePosition(target, duration, Vector3(strength, strength, strength), vibrato,
                           randomness, snapping, fadeOut);
}

Ref<Tweener> TweenShortcuts::DOShakeRotation(Transform* target, float duration,
                                             const Vector3& strength, int vibrato, float randomness,
                                             bool fadeOut) {
    Transform& at = Required(target);
    return Special(
        target,
        MakeRef<ShakeValue>(at, Pose::LocalEuler, duration, strength, vibrato, randomness, fadeOut),
        duration, Ease::Linear);
}

Ref<Tweener> TweenShortcuts::DOShakeScale(Transform* target, float duration,
                                          const Vector3& strength, int vibrato, float randomness,
                                          bool fadeOut) {
    Transform& at = Required(target);
    return Special(
        target,
        MakeRef<ShakeValue>(at, Pose::LocalScale, duration, strength, vibrato, randomness, fadeOut),
        duration, Ease::Linear);
}

// --- Control by component ------------------------------------------------------------------------

int TweenShortcuts::DOKill(Component* target, bool complete) {
    return Tweens::Kill(target, complete);
}

int TweenShortcuts::DOComplete(Component* target) {
    return Tweens::Complete(target);
}

int TweenShortcuts::DOPause(Component* target) {
    return Tweens::Pause(target);
}

int TweenShortcuts::DOPlay(Component* target) {
    return Tweens::Play(target);
}

int TweenShortcuts::DOTogglePause(Component* target) {
    return Tweens::TogglePause(target);
}

int TweenShortcuts::DORestart(Component* target, bool includeDelay) {
    return Tweens::Restart(target, includeDelay);
}

int TweenShortcuts::DORewind(Component* target, bool includeDelay) {
    return Tweens::Rewind(target, includeDelay);
}

// --- Description ---------------------------------------------------------------------------------

void TweenShortcuts::Describe(TypeBuilder<TweenShortcuts>& type) {
    using Self = TweenShortcuts;
    constexpr uint32_t flags = Script | Extension;
    type.Method("DOMove", &Self::DOMove, flags)
        .Defaults(false)
        .Method("DOMoveX", &Self::DOMoveX, flags)
        .Defaults(false)
        .Method("DOMoveY", &Self::DOMoveY, flags)
        .Defaults(false)
        .Method("DOMoveZ", &Self::DOMoveZ, flags)
        .Defaults(false)
        .Method("DOLocalMove", &Self::DOLocalMove, flags)
        .Defaults(false)
        .Method("DOLocalMoveX", &Self::DOLocalMoveX, flags)
        .Defaults(false)
        .Method("DOLocalMoveY", &Self::DOLocalMoveY, flags)
        .Defaults(false)
        .Method("DOLocalMoveZ", &Self::DOLocalMoveZ, flags)
        .Defaults(false)
        .Method("DOScale",
                static_cast<Ref<Tweener> (*)(Transform*, const Vector3&, float)>(&Self::DOScale),
                flags)
        .Method("DOScale", static_cast<Ref<Tweener> (*)(Transform*, float, float)>(&Self::DOScale),
                flags)
        .Method("DOScaleX", &Self::DOScaleX, flags)
        .Method("DOScaleY", &Self::DOScaleY, flags)
        .Method("DOScaleZ", &Self::DOScaleZ, flags)
        .Method("DORotate", &Self::DORotate, flags)
        .Defaults(RotateMode::Fast)
        .Method("DOLocalRotate", &Self::DOLocalRotate, flags)
        .Defaults(RotateMode::Fast)
        .Method("DORotateQuaternion", &Self::DORotateQuaternion, flags)
        .Method("DOLocalRotateQuaternion", &Self::DOLocalRotateQuaternion, flags)
        .Method("DOLookAt", &Self::DOLookAt, flags)
        .Defaults(AxisConstraint::None, Vector3(0, 1, 0))
        .Method("DOPath", &Self::DOPath, flags)
        .Defaults(PathType::Linear, 10, false)
        .Method("DOLocalPath", &Self::DOLocalPath, flags)
        .Defaults(PathType::Linear, 10, false)
        .Method("DOPunchPosition", &Self::DOPunchPosition, flags)
        .Defaults(10, 1.0f, false)
        .Method("DOPunchScale", &Self::DOPunchScale, flags)
        .Defaults(10, 1.0f)
        .Method("DOPunchRotation", &Self::DOPunchRotation, flags)
        .Defaults(10, 1.0f)
        .Method("DOShakePosition",
                static_cast<Ref<Tweener> (*)(Transform*, float, float, int, float, bool, bool)>(
                    &Self::DOShakePosition),
                flags)
        .Defaults(1.0f, 10, 90.0f, false, true)
        .Method("DOShakePosition",
                static_cast<Ref<Tweener> (*)(Transform*, float, const Vector3&, int, float, bool,
                                             bool)>(&Self::DOShakePosition),
                flags)
        .Defaults(10, 90.0f, false, true)
        .Method("DOShakeRotation", &Self::DOShakeRotation, flags)
        .Defaults(10, 90.0f, true)
        .Method("DOShakeScale", &Self::DOShakeScale, flags)
        .Defaults(10, 90.0f, true)
        .Method("DOKill", &Self::DOKill, flags)
        .Defaults(false)
        .Method("DOComplete", &Self::DOComplete, flags)
        .Method("DOPause", &Self::DOPause, flags)
        .Method("DOPlay", &Self::DOPlay, flags)
        .Method("DOTogglePause", &Self::DOTogglePause, flags)
        .Method("DORestart", &Self::DORestart, flags)
        .Defaults(true)
        .Method("DORewind", &Self::DORewind, flags)
        .Defaults(true);
}

} // namespace Vantor
