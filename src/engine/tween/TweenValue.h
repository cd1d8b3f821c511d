#pragma once

#include "engine/core/Ref.h"

namespace Vantor {

struct ValueType;

/// What a tweener animates: the start and end of a value, and how to read and write it. One
/// kind per value type; shortcuts with their own motion (paths, punches, shakes, look-ats) add
/// theirs. The tweener calls it; a failing accessor raises out of these calls.
class TweenValue : public RefCounted {
public:
    /// Reads the current value as the start.
    virtual void Capture() = 0;
    /// The end becomes an offset from the start.
    virtual void MakeRelative() = 0;
    /// Plays from the end: the current value becomes the end, and the end (or, `relative`, the
    /// current value plus the end) becomes the start.
    virtual void Reverse(bool relative);
    /// Writes the value at eased progress `progress`, moved on by the change `loops` times
    /// (incremental loops).
    virtual void Apply(float progress, int loops, bool snapping) = 0;
    /// How far the value travels, for a speed-based tween.
    virtual float Distance() const = 0;
    /// Sets the start or the end to a value of `type`; false when it does not fit this kind.
    virtual bool Change(bool end, const ValueType& type, const void* value);
    /// The kind of value, as messages name it.
    virtual const char* Kind() const = 0;
    /// Drops the accessors, which may hold script functions.
    virtual void DropAccessors() noexcept = 0;
};

} // namespace Vantor
