/*
 * Turns the play position computed by TweenBase into changes of a transform, and switches a
 * component on after a wait. TweenBase::Advance sets percent and then calls TweenUpdate, where the
 * two transform tracks blend between a start and an end and write the local pose. The billboard
 * ignores percent and simply faces its target at each update. Transforms are kept in handles and
 * tested for null before use, so an update without one does nothing. TweenDelay stands apart from
 * the tweens and counts engine time on its own.
 */
#include "anim/tween/TransformTracks.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// The clamp cuts off curves that overshoot: from 2 to 6 at t = 1.25 the result is 6, not 7.
float Lerp01(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vector3 Lerp01(const Vector3& a, const Vector3& b, float t) {
    return Vector3(Lerp01(a.x, b.x, t), Lerp01(a.y, b.y, t), Lerp01(a.z, b.z, t));
}

// The axes are drawn independently, so the offset lies in a box around zero, not in a sphere.
Vector3 RandomWithin(const Vector3& range) {
    Random& random = Random::Default();
    return Vector3(random.Range(-range.x, range.x), random.Range(-range.y, range.y),
                   random.Range(-range.z, range.z));
}

} // namespace

// Looks the transform up on first need, so the random offsets can be applied before the first
// update has run. The result can be null, which callers must test.
Transform* TweenTransform::cacheTransform() {
    if (!m_transform) {
        m_transform = transform();
    }
    return m_transform.TryGet();
}

// A zero range clears the stored offset but leaves the transform where it stands. Otherwise the
// new offset replaces the stored one, and TweenUpdate adds it to the start of the motion.
void TweenTransform::AddRandomPos(Vector3 range) {
    if (range == Vector3()) {
        _curRdmPos = Vector3();
        return;
    }
    _curRdmPos = RandomWithin(range);
    if (Transform* own = cacheTransform()) {
        own->SetLocalPosition(own->localPosition() + _curRdmPos);
    }
}

void TweenTransform::AddRandomRot(Vector3 range) {
    if (range == Vector3()) {
        _curRdmRot = Vector3();
        return;
    }
    _curRdmRot = RandomWithin(range);
    if (Transform* own = cacheTransform()) {
        own->SetLocalEulerAngles(own->localEulerAngles() + _curRdmRot);
    }
}

void TweenTransform::TweenUpdate() {
    Transform* own = cacheTransform();
    if (own == nullptr) {
        return;
    }
    // The start pose is taken once, at the first update that finds a transform, and overwrites
    // whatever the three start fields held. Later plays reuse it, so they begin from the same pose
    // even if the object has been moved since.
    if (!isRecordOrigin) {
        isRecordOrigin = true;
        _posStart = own->localPosition();
        _rotStart = own->localEulerAngles();
        _sclStart = own->localScale();
    }
    // The end is relative to the start: with start 2, random offset 0.5 and _posEnd 4, percent 0.5
    // gives 4.5.
    if (_usePos) {
        const Vector3 from = _posStart + _curRdmPos;
        own->SetLocalPosition(Lerp01(from, from + _posEnd, percent));
    }
    // Here the end is absolute: from scale 1 to _sclEnd 3, percent 0.5 gives 2.
    if (_useScl) {
        own->SetLocalScale(Lerp01(_sclStart, _sclEnd, percent));
    }
    // Angles are blended as plain numbers per axis, without taking the shorter way round, so an
    // offset of 720 makes two full turns.
    if (_useRot) {
        const Vector3 from = _rotStart + _curRdmRot;
        own->SetLocalEulerAngles(Lerp01(from, from + _rotEnd, percent));
    }
}

void TweenTransformEX::Apply(float p, bool atStart) {
    if (!m_transform) {
        m_transform = transform();
    }
    Transform* own = m_transform.TryGet();
    if (own == nullptr) {
        return;
    }
    // The pose is read afresh on each call, so that axes left disabled are written back with their
    // present values and other code may drive them.
    localPosition = own->localPosition();
    localScale = own->localScale();
    localEulerAngles = own->localEulerAngles();
    // At the start the curve is skipped, so the exact start value is written even if the curve
    // does not begin at 0. Otherwise p, already shaped by the base class's aniCurve, passes
    // through the axis's own curve as well: from 10 to 20, a curve value of 0.25 gives 12.5.
    auto axis = [&](bool enabled, float& value, float start, float end,
                    const AnimationCurve& curve) {
        if (enabled) {
            value = atStart ? start : Lerp01(start, end, curve.Evaluate(p));
        }
    };
    // The group flag comes first: while it is off, the axis flags below have no effect and the
    // position is not written.
    if (enablePosition) {
        axis(enablePositionX, localPosition.x, startPosition.x, endPosition.x, positionXCurve);
        axis(enablePositionY, localPosition.y, startPosition.y, endPosition.y, positionYCurve);
        axis(enablePositionZ, localPosition.z, startPosition.z, endPosition.z, positionZCurve);
        own->SetLocalPosition(localPosition);
    }
    if (enableScale) {
        axis(enableScaleX, localScale.x, startScale.x, endScale.x, scaleXCurve);
        axis(enableScaleY, localScale.y, startScale.y, endScale.y, scaleYCurve);
        axis(enableScaleZ, localScale.z, startScale.z, endScale.z, scaleZCurve);
        own->SetLocalScale(localScale);
    }
    if (enableRotation) {
        axis(enableRotationX, localEulerAngles.x, startRotation.x, endRotation.x, rotationXCurve);
        axis(enableRotationY, localEulerAngles.y, startRotation.y, endRotation.y, rotationYCurve);
        axis(enableRotationZ, localEulerAngles.z, startRotation.z, endRotation.z, rotationZCurve);
        own->SetLocalEulerAngles(localEulerAngles);
    }
}

void TweenTransformEX::TweenUpdate() {
    Apply(percent, false);
}

// Goes to the configured start values, not to the pose the object had before playing. Since Play
// begins with Stop, starting the track also passes through here.
void TweenTransformEX::RestoreOrigin() {
    Apply(0.0f, true);
}

Handle<Transform> TweenBillboard::customLookTarget;

// The shared target wins over the billboard's own, which is used again as soon as the shared
// handle yields null.
Transform* TweenBillboard::m_lookTarget() const {
    if (Transform* custom = customLookTarget.TryGet()) {
        return custom;
    }
    return lookTarget.TryGet();
}

// A target that is already set is kept. The main camera is looked up just once, so a later change
// of main camera is not followed; without one, the billboard stays still until a target is set.
void TweenBillboard::OnCreate() {
    m_transform = transform();
    if (!lookTarget) {
        if (Camera* main = Camera::main()) {
            lookTarget = main->transform();
        }
    }
}

void TweenBillboard::TweenUpdate() {
    Transform* own = m_transform.TryGet();
    Transform* target = m_lookTarget();
    if (own == nullptr || target == nullptr) {
        return;
    }
    // Works on a copy, so the target itself is not moved. With baseAxis Y, a target at (3, 5, 2)
    // is looked at as (3, 0, 2).
    Vector3 point = target->position();
    switch (baseAxis) {
    case BaseAxis::X:
        point.x = 0.0f;
        break;
    case BaseAxis::Y:
        point.y = 0.0f;
        break;
    case BaseAxis::Z:
        point.z = 0.0f;
        break;
    case BaseAxis::None:
        break;
    }
    own->LookAt(point);
}

// A delay of zero or less enables the target at once; otherwise it is switched off here and Update
// brings it back. The count restarts whenever this component is enabled.
void TweenDelay::OnEnable() {
    if (Behaviour* target = targetObject.TryGet()) {
        target->SetEnabled(delayTime <= 0.0f);
    }
    _elapsedTime = 0.0f;
}

// Time counts only while the target is disabled. With a delay of 1.0 and frames of 0.4, the target
// comes on at the third update, when 1.2 is reached.
void TweenDelay::Update() {
    Behaviour* target = targetObject.TryGet();
    if (target == nullptr || target->enabled()) {
        return;
    }
    _elapsedTime += Time::deltaTime();
    if (_elapsedTime >= delayTime) {
        target->SetEnabled(true);
    }
}

// The random offsets and the flag for the recorded pose are left out here, as they are state of
// the running track.
void TweenTransform::Describe(TypeBuilder<TweenTransform>& type) {
    using T = TweenTransform;
    type.Base<TweenBase>()
        .Implements<IOldTween>()
        .Field("_posStart", &T::_posStart, Stored | Script)
        .Field("_sclStart", &T::_sclStart, Stored | Script)
        .Field("_rotStart", &T::_rotStart, Stored | Script)
        .Field("_posEnd", &T::_posEnd, Stored | Script)
        .Field("_rotEnd", &T::_rotEnd, Stored | Script)
        .Field("_sclEnd", &T::_sclEnd, Stored | Script)
        .Field("_usePos", &T::_usePos, Stored | Script)
        .Field("_useScl", &T::_useScl, Stored | Script)
        .Field("_useRot", &T::_useRot, Stored | Script)
        .Property("cacheTransform", &T::cacheTransform, Script)
        .Method("AddRandomPos", &T::AddRandomPos, Script)
        .Method("AddRandomRot", &T::AddRandomRot, Script);
}

void TweenTransformEX::Describe(TypeBuilder<TweenTransformEX>& type) {
    using T = TweenTransformEX;
    type.Base<TweenBase>()
        .Implements<INewTween>()
        .Attribute(MakeRef<TweenColorAttribute>(0.4f, 0.8f, 0.4f))
        .Field("startPosition", &T::startPosition, Stored | Script)
        .Field("startScale", &T::startScale, Stored | Script)
        .Field("startRotation", &T::startRotation, Stored | Script)
        .Field("endPosition", &T::endPosition, Stored | Script)
        .Field("endScale", &T::endScale, Stored | Script)
        .Field("endRotation", &T::endRotation, Stored | Script)
        .Field("enablePosition", &T::enablePosition, Stored | Script)
        .Field("enableScale", &T::enableScale, Stored | Script)
        .Field("enableRotation", &T::enableRotation, Stored | Script)
        .Field("enablePositionX", &T::enablePositionX, Stored | Script)
        .Field("enablePositionY", &T::enablePositionY, Stored | Script)
        .Field("enablePositionZ", &T::enablePositionZ, Stored | Script)
        .Field("enableRotationX", &T::enableRotationX, Stored | Script)
        .Field("enableRotationY", &T::enableRotationY, Stored | Script)
        .Field("enableRotationZ", &T::enableRotationZ, Stored | Script)
        .Field("enableScaleX", &T::enableScaleX, Stored | Script)
        .Field("enableScaleY", &T::enableScaleY, Stored | Script)
        .Field("enableScaleZ", &T::enableScaleZ, Stored | Script)
        .Field("positionXCurve", &T::positionXCurve, Stored | Script)
        .Field("positionYCurve", &T::positionYCurve, Stored | Script)
        .Field("positionZCurve", &T::positionZCurve, Stored | Script)
        .Field("scaleXCurve", &T::scaleXCurve, Stored | Script)
        .Field("scaleYCurve", &T::scaleYCurve, Stored | Script)
        .Field("scaleZCurve", &T::scaleZCurve, Stored | Script)
        .Field("rotationXCurve", &T::rotationXCurve, Stored | Script)
        .Field("rotationYCurve", &T::rotationYCurve, Stored | Script)
        .Field("rotationZCurve", &T::rotationZCurve, Stored | Script);
}

void Describe(TypeBuilder<TweenBillboard::BaseAxis>& type) {
    using A = TweenBillboard::BaseAxis;
    type.Value("None", A::None).Value("X", A::X).Value("Y", A::Y).Value("Z", A::Z);
}

// The shared target is registered without Stored, unlike the two fields after it, because it is
// static and belongs to no single billboard.
void TweenBillboard::Describe(TypeBuilder<TweenBillboard>& type) {
    using T = TweenBillboard;
    type.Base<TweenBase>()
        .Attribute(MakeRef<TweenColorAttribute>(0.8f, 0.8f, 0.3f))
        .Field("customLookTarget", &T::customLookTarget, Script)
        .Field("lookTarget", &T::lookTarget, Stored | Script)
        .Field("baseAxis", &T::baseAxis, Stored | Script)
        .Property("m_lookTarget", &T::m_lookTarget, Script);
}

void TweenDelay::Describe(TypeBuilder<TweenDelay>& type) {
    type.Base<Behaviour>()
        .Field("targetObject", &TweenDelay::targetObject, Stored | Script)
        .Field("delayTime", &TweenDelay::delayTime, Stored | Script);
}

} // namespace Vantor
