#pragma once

#include "anim/tween/TweenBase.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Transform;

/// The older transform track: moves by an offset, turns by an Euler offset and scales to an
/// absolute scale from the pose it finds at its first update, with optional random offsets. It
/// restores nothing when stopped.
class TweenTransform final : public TweenBase, public IOldTween {
public:
    static void Describe(TypeBuilder<TweenTransform>& type);

    Vector3 _posStart;
    Vector3 _sclStart;
    Vector3 _rotStart;
    Vector3 _posEnd;
    Vector3 _rotEnd;
    Vector3 _sclEnd{1, 1, 1};
    bool _usePos = false;
    bool _useScl = false;
    bool _useRot = false;

    Transform* cacheTransform();
    /// Moves by a random offset within ±range on each axis and keeps it in the start of the
    /// motion; a zero range clears the offset.
    void AddRandomPos(Vector3 range);
    /// The same for the Euler angles.
    void AddRandomRot(Vector3 range);

protected:
    void TweenUpdate() override;

    Vector3 _curRdmPos;
    Vector3 _curRdmRot;

private:
    bool isRecordOrigin = false;
    Handle<Transform> m_transform;
};

/// The newer transform track: each enabled axis of position, scale and rotation follows its own
/// curve between a start and an end value; the other axes keep whatever the transform has.
class TweenTransformEX final : public TweenBase, public INewTween {
public:
    static void Describe(TypeBuilder<TweenTransformEX>& type);

    Vector3 startPosition;
    Vector3 startScale{1, 1, 1};
    Vector3 startRotation;
    Vector3 endPosition;
    Vector3 endScale{1, 1, 1};
    Vector3 endRotation;
    bool enablePosition = false;
    bool enableScale = false;
    bool enableRotation = false;
    bool enablePositionX = false;
    bool enablePositionY = false;
    bool enablePositionZ = false;
    bool enableRotationX = false;
    bool enableRotationY = false;
    bool enableRotationZ = false;
    bool enableScaleX = false;
    bool enableScaleY = false;
    bool enableScaleZ = false;
    AnimationCurve positionXCurve = LinearCurve();
    AnimationCurve positionYCurve = LinearCurve();
    AnimationCurve positionZCurve = LinearCurve();
    AnimationCurve scaleXCurve = LinearCurve();
    AnimationCurve scaleYCurve = LinearCurve();
    AnimationCurve scaleZCurve = LinearCurve();
    AnimationCurve rotationXCurve = LinearCurve();
    AnimationCurve rotationYCurve = LinearCurve();
    AnimationCurve rotationZCurve = LinearCurve();

protected:
    void TweenUpdate() override;
    void RestoreOrigin() override;

private:
    static AnimationCurve LinearCurve() { return {Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)}; }
    /// Writes every enabled axis, at the curves' value for p or at the start values.
    void Apply(float p, bool atStart);

    Handle<Transform> m_transform;
    Vector3 localPosition;
    Vector3 localScale;
    Vector3 localEulerAngles;
};

/// Turns its scene object towards a target, optionally with one world coordinate of the target
/// put to 0.
class TweenBillboard final : public TweenBase {
public:
    static void Describe(TypeBuilder<TweenBillboard>& type);

    enum class BaseAxis : int32_t { None = 0, X = 1, Y = 2, Z = 3 };

    /// When set, the target of every billboard.
    static Handle<Transform> customLookTarget;
    Handle<Transform> lookTarget;
    BaseAxis baseAxis = BaseAxis::None;

    Transform* m_lookTarget() const;

protected:
    void OnCreate() override;
    void TweenUpdate() override;

private:
    Vector3 m_originPos;
    Vector3 m_originRot;
    Handle<Transform> m_transform;
};

void Describe(TypeBuilder<TweenBillboard::BaseAxis>& type);

/// Switches another component on once a delay of engine time has passed since it was enabled.
class TweenDelay final : public Behaviour {
public:
    static void Describe(TypeBuilder<TweenDelay>& type);

    Handle<Behaviour> targetObject;
    float delayTime = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _elapsedTime = 0.0f;
};

} // namespace Vantor
