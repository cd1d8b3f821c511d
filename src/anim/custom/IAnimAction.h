#pragma once

#include "engine/reflect/Object.h"

namespace Vantor {
class GameObject;
template <class T>
class TypeBuilder;
} // namespace Vantor

namespace Vantor::CustomAnim {

/// What the controller asks of an action: the run-time pairing of one curve entry with one
/// target, triggered once its delay has passed and then moved to the clip time each step.
class IAnimAction : public Object {
public:
    static void Describe(TypeBuilder<IAnimAction>& type);

    virtual float delayTime() const = 0;
    virtual float totalTime() const = 0;
    virtual float actionTime() const = 0;
    virtual bool isPlay() const = 0;
    virtual bool triggered() const = 0;
    virtual void SetTriggered(bool triggered) = 0;
    virtual void SetTargetObj(GameObject* obj, float actionTime, float delayTime) = 0;
    /// Moves to a clip time counted after the clip's start delay.
    virtual void MoveToTime(float time) = 0;
    /// Moves to a time counted from the action's own start; false when nothing could be written.
    virtual bool TryMoveToAnimTime(float time) = 0;
    virtual void MoveToEnd() = 0;
    /// Captures the target's current value as the default that writes may add to.
    virtual void SetDefaultFromCurrent() = 0;
    virtual void SetCurrentFromDefault() = 0;
    virtual void Reset() = 0;
    virtual void Play() = 0;
};

} // namespace Vantor::CustomAnim
