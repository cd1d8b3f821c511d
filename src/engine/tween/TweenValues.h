#pragma once

// The value kinds of the generic tweens, made by `Tweens::To` and the shortcuts. Internal to
// engine/tween.

#include <string>

#include "engine/reflect/Callback.h"
#include "engine/tween/TweenValue.h"

namespace Vantor {

/// A value read and written through a getter and a setter, between a start and an end. Made
/// for float, double, int, Vector2, Vector3, Vector4, Quaternion and Color.
template <class T>
Ref<TweenValue> MakeTweenValue(Callback<T()> getter, Callback<void(T)> setter, const T& end);

/// A text typed in over the start text, one code point at a time.
Ref<TweenValue> MakeTextTweenValue(Callback<std::string()> getter,
                                   Callback<void(const std::string&)> setter, std::string end);

/// Rounds to the nearest whole number, a half to the even one, as `Mathf::Round` does.
double RoundHalfEven(double value) noexcept;

} // namespace Vantor
