#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor {

/// A seedable source of random numbers (xorshift128). The same seed gives the same sequence on
/// every run and machine. Each object has its own state; `Default()` is the process-wide one that
/// scripts' `Random` uses, seeded from the system at start.
class Random {
public:
    /// The generator's whole state, to save and restore a sequence.
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    explicit Random(int32_t seed = 0) noexcept { InitState(seed); }

    static Random& Default() noexcept;

    void InitState(int32_t seed) noexcept;
    State state() const noexcept { return m_State; }
    /// An all-zero state, which would only ever give zeros, is taken as seed 0.
    void SetState(State state) noexcept;

    /// The next 32 raw bits.
    uint32_t NextUInt() noexcept;
    /// A float in [0, 1], both ends included.
    float value() noexcept;
    /// A float in [min, max], both ends included (either order).
    float Range(float min, float max) noexcept;
    /// An integer in [min, max); min itself when the two are equal, and in (max, min] when max is
    /// below min.
    int32_t Range(int32_t min, int32_t max) noexcept;

    /// A point inside or on the unit circle, evenly spread.
    Vector2 insideUnitCircle() noexcept;
    /// A point inside or on the unit sphere, evenly spread.
    Vector3 insideUnitSphere() noexcept;
    /// A point on the unit sphere, evenly spread.
    Vector3 onUnitSphere() noexcept;
    /// A rotation, evenly spread over all rotations.
    Quaternion rotation() noexcept;
    Quaternion rotationUniform() noexcept { return rotation(); }

    /// An opaque colour with hue, saturation and value each in [min, max] and alpha in
    /// [alphaMin, alphaMax].
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                   float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                   float alphaMin = 1.0f, float alphaMax = 1.0f) noexcept;

private:
    /// An integer in [0, bound), without the bias of a plain modulo.
    uint32_t Below(uint32_t bound) noexcept;

    State m_State;
};

} // namespace Vantor
