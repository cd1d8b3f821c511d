#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vantor {

/// What a curve does before its first key or after its last. The values are those stored in
/// content; Once and Clamp are the same.
enum class WrapMode : int32_t {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

/// Which of a key's tangents use their weight instead of the standard one third.
enum class WeightedMode : int32_t {
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
};

/// One key of a curve: a value at a time, and the slopes into and out of it. An infinite slope
/// makes the curve hold the key's value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    /// How far (0..1 of the way to the neighbouring key) each tangent's handle reaches, when
    /// weighted.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time)
        , value(value)
        , inTangent(inTangent)
        , outTangent(outTangent) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent, float inWeight,
                       float outWeight)
        : time(time)
        , value(value)
        , inTangent(inTangent)
        , outTangent(outTangent)
        , inWeight(inWeight)
        , outWeight(outWeight) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) noexcept = default;
};

/// A value over time: cubic Hermite segments between keys kept in time order. Evaluating
/// allocates nothing.
class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    /// The keys are sorted by time (stably); a key whose time is not finite raises
    /// `ArgumentError`.
    explicit AnimationCurve(std::span<const Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    /// Flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    /// The value at time: 0 without keys, the key's value with one.
    float Evaluate(float time) const noexcept;

    std::span<const Keyframe> keys() const noexcept { return m_Keys; }
    void SetKeys(std::span<const Keyframe> keys);
    int length() const noexcept { return static_cast<int>(m_Keys.size()); }
    /// The key at index; an index outside 0..length-1 raises `IndexError`.
    const Keyframe& operator[](int index) const;

    /// Adds a key with tangents that keep the curve smooth through its neighbours. Returns its
    /// index, or -1 when there is already a key at that time.
    int AddKey(float time, float value);
    /// Adds the key as it is. Returns its index, or -1 when there is already a key at that time.
    int AddKey(const Keyframe& key);
    /// Replaces the key at index and returns where it lands in time order. When another key
    /// already has the new time, the old time is kept.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() noexcept { m_Keys.clear(); }
    /// Sets the key's tangents to a blend of the slopes to its neighbours: weight -1 takes the
    /// incoming slope, 1 the outgoing, 0 their average.
    void SmoothTangents(int index, float weight);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void CheckIndex(int index) const;
    /// Where a key at time would go; -1 when a key already has that time.
    int InsertionIndex(float time, int ignore = -1) const noexcept;
    float WrapTime(float time) const noexcept;
    float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) const noexcept;

    std::vector<Keyframe> m_Keys;
};

} // namespace Vantor
