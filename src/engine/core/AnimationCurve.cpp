/*
 * Stores keys in time order and evaluates the curve between them. SetKeys, AddKey and MoveKey
 * check times and keep the order, on which the binary searches rely. Evaluate maps the time into
 * the key range by the wrap modes, finds the two keys around it and blends them, as a step, a
 * cubic Hermite or, when a tangent is weighted, a Bezier segment solved for its parameter.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"

namespace Vantor {
namespace {

// With both weights at one third, x(s) in EvaluateWeighted reduces to s, and the Bezier segment
// equals the plain Hermite one.
constexpr float kStandardWeight = 1.0f / 3.0f;

// A NaN time would break the ordering that sorting and searching need, and an infinite one would
// make the spans between keys useless.
void CheckTime(float time) {
    if (!std::isfinite(time)) {
        throw ArgumentError(Format("a curve key needs a finite time, not {}", time));
    }
}

// The modes are bits: Both (3) contains In (1) and Out (2).
bool HasWeight(WeightedMode mode, WeightedMode side) {
    return (static_cast<int32_t>(mode) & static_cast<int32_t>(side)) != 0;
}

// std::lower_bound passes the key first and std::upper_bound passes the time first, hence two
// comparisons.
bool KeyTimeLess(const Keyframe& key, float time) {
    return key.time < time;
}
bool TimeKeyLess(float time, const Keyframe& key) {
    return time < key.time;
}

/// The Bezier segment whose handles reach w1 and w2 of the way across, in time 0..1 and value.
float EvaluateWeighted(float u, float w1, float w2, float v0, float c0, float c1, float v1) {
    // x(s) = 3(1-s)^2 s w1 + 3(1-s) s^2 (1-w2) + s^3 rises monotonically for weights in 0..1, so
    // Newton's steps, kept inside a shrinking bracket, find the s whose x is u.
    auto x = [&](float s) {
        float r = 1.0f - s;
        return 3.0f * r * r * s * w1 + 3.0f * r * s * s * (1.0f - w2) + s * s * s;
    };
    auto slope = [&](float s) {
        float r = 1.0f - s;
        return 3.0f * r * r * w1 + 6.0f * r * s * (1.0f - w1 - w2) + 3.0f * s * s * w2;
    };
    // The bracket always holds the answer, as x(0) = 0 and x(1) = 1. Starting at u is exact for
    // standard weights and close for weights near them.
    float low = 0.0f;
    float high = 1.0f;
    float s = u;
    for (int i = 0; i < 32; ++i) {
        float error = x(s) - u;
        if (std::fabs(error) < 1e-7f) {
            break;
        }
        if (error > 0.0f) {
            high = s;
        } else {
            low = s;
        }
        float derivative = slope(s);
        // A flat slope yields low, which fails the strict test below, so the step halves the
        // bracket instead of dividing by zero. A Newton step that would leave the bracket is
        // replaced the same way.
        float next = derivative > 0.0f ? s - error / derivative : low;
        s = next > low && next < high ? next : 0.5f * (low + high);
    }
    float r = 1.0f - s;
    return r * r * r * v0 + 3.0f * r * r * s * c0 + 3.0f * r * s * s * c1 + s * s * s * v1;
}

} // namespace

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    SetKeys(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes a single key.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    // Value per unit of time: from (0, 0) to (2, 10) it is 5. The outer tangents can stay 0
    // because no segment reads them.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent),
                           Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    // This Keyframe constructor leaves both tangents 0, which gives the flat ends. From 0 to 1
    // over one second, the value at 0.25 is 0.15625.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

// Every time is checked before m_Keys changes, so a throw leaves the old keys. Keys that share a
// time are all kept, in the order given, whereas AddKey refuses a second one.
void AnimationCurve::SetKeys(std::span<const Keyframe> keys) {
    for (const Keyframe& key : keys) {
        CheckTime(key.time);
    }
    m_Keys.assign(keys.begin(), keys.end());
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return m_Keys[index];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length()) {
        throw IndexError(Format("curve key index {} is out of range for {} keys", index, length()));
    }
}

// The ignored index is that of a key being moved, so that it does not collide with itself.
int AnimationCurve::InsertionIndex(float time, int ignore) const noexcept {
    auto first = std::lower_bound(m_Keys.begin(), m_Keys.end(), time, KeyTimeLess);
    for (auto it = first; it != m_Keys.end() && it->time == time; ++it) {
        if (it - m_Keys.begin() != ignore) {
            return -1;
        }
    }
    return static_cast<int>(first - m_Keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index >= 0) {
        // Only the new key's tangents are set; its neighbours keep theirs.
        SmoothTangents(index, 0.0f);
    }
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    CheckTime(key.time);
    int index = InsertionIndex(key.time);
    if (index >= 0) {
        m_Keys.insert(m_Keys.begin() + index, key);
    }
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    CheckTime(key.time);
    // Copied before the erase, since the argument may refer to a key inside this curve, as
    // operator[] returns one.
    Keyframe moved = key;
    if (InsertionIndex(moved.time, index) < 0) {
        moved.time = m_Keys[index].time;
    }
    m_Keys.erase(m_Keys.begin() + index);
    // Searched after the erase, so the result is an index into the final list. With keys at 0, 1
    // and 2, moving key 0 to time 1.5 returns 1, while moving it to time 1 keeps time 0 and
    // returns 0.
    auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), moved.time, TimeKeyLess);
    return static_cast<int>(m_Keys.insert(at, moved) - m_Keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    m_Keys.erase(m_Keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    Keyframe& key = m_Keys[index];
    auto slopeTo = [&](const Keyframe& other) {
        float span = other.time - key.time;
        // Keys passed to SetKeys may share a time; the slope between them counts as 0.
        return span != 0.0f ? (other.value - key.value) / span : 0.0f;
    };
    bool hasPrevious = index > 0;
    bool hasNext = index + 1 < length();
    float inSlope = hasPrevious ? slopeTo(m_Keys[index - 1]) : 0.0f;
    float outSlope = hasNext ? slopeTo(m_Keys[index + 1]) : 0.0f;
    // An end key has one neighbour and uses that slope for both sides, whatever the weight; a lone
    // key gets 0.
    if (!hasPrevious) {
        inSlope = outSlope;
    }
    if (!hasNext) {
        outSlope = inSlope;
    }
    float blend = Mathf::Clamp(weight, -1.0f, 1.0f);
    // With slopes 2 in and 4 out, weight 0 gives 3 and weight -0.5 gives 2.5.
    float tangent = (1.0f - blend) * 0.5f * inSlope + (1.0f + blend) * 0.5f * outSlope;
    key.inTangent = tangent;
    key.outTangent = tangent;
}

// Needs at least one key, which Evaluate makes sure of.
float AnimationCurve::WrapTime(float time) const noexcept {
    float first = m_Keys.front().time;
    float last = m_Keys.back().time;
    // Only NaN differs from itself; it is mapped to the first key.
    if (!(time == time)) {
        return first;
    }
    // Both ends count as inside, so a looping curve still gives the last key's value exactly at
    // its time.
    if (time >= first && time <= last) {
        return time;
    }
    float span = last - first;
    WrapMode mode = time < first ? preWrapMode : postWrapMode;
    // Keys that all share one time leave nothing to repeat, so they clamp. For keys from 1 to 3
    // and time 4.5, Loop gives 2.5 and PingPong gives 1.5.
    if (span > 0.0f) {
        if (mode == WrapMode::Loop) {
            return first + Mathf::Repeat(time - first, span);
        }
        if (mode == WrapMode::PingPong) {
            return first + Mathf::PingPong(time - first, span);
        }
    }
    return time < first ? first : last;
}

float AnimationCurve::EvaluateSegment(const Keyframe& from, const Keyframe& to,
                                      float time) const noexcept {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value; // A step: hold until the next key.
    }
    float span = to.time - from.time;
    float u = (time - from.time) / span;
    bool weightedOut = HasWeight(from.weightedMode, WeightedMode::Out);
    bool weightedIn = HasWeight(to.weightedMode, WeightedMode::In);
    if (weightedOut || weightedIn) {
        // One weighted side is enough to need the Bezier form; the other side then takes the
        // standard weight.
        float w1 = weightedOut ? Mathf::Clamp01(from.outWeight) : kStandardWeight;
        float w2 = weightedIn ? Mathf::Clamp01(to.inWeight) : kStandardWeight;
        // The handle follows the tangent for its share of the span: weight 0.5, span 2 and slope 3
        // put it 3 above the key's value.
        float c0 = from.value + w1 * span * from.outTangent;
        float c1 = to.value - w2 * span * to.inTangent;
        return EvaluateWeighted(u, w1, w2, from.value, c0, c1, to.value);
    }
    // Tangents are per unit of time, but u runs from 0 to 1, so they are scaled by the span.
    float m0 = from.outTangent * span;
    float m1 = to.inTangent * span;
    float u2 = u * u;
    float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * from.value + (u3 - 2.0f * u2 + u) * m0 +
           (u3 - u2) * m1 + (-2.0f * u3 + 3.0f * u2) * to.value;
}

float AnimationCurve::Evaluate(float time) const noexcept {
    if (m_Keys.empty()) {
        return 0.0f;
    }
    if (m_Keys.size() == 1) {
        return m_Keys.front().value;
    }
    float t = WrapTime(time);
    // The first key strictly later than t, so a time exactly on a key starts that key's segment
    // and a step changes right there. It also keeps the segment's span above zero when keys share
    // a time.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), t, TimeKeyLess);
    if (next == m_Keys.begin()) {
        return m_Keys.front().value;
    }
    if (next == m_Keys.end()) {
        return m_Keys.back().value;
    }
    return EvaluateSegment(*(next - 1), *next, t);
}

} // namespace Vantor
