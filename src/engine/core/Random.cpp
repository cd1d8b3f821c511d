#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace Vantor {
namespace {

uint32_t SystemSeed() {
    try {
        return std::random_device()();
    } catch (const std::exception&) {
        // Without an entropy source the clock still differs from run to run.
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        return static_cast<uint32_t>(ticks ^ (ticks >> 32));
    }
}

} // namespace

Random& Random::Default() noexcept {
    static Random shared(static_cast<int32_t>(SystemSeed()));
    return shared;
}

void Random::InitState(int32_t seed) noexcept {
    // Spread the seed over the four words with the Mersenne Twister's initialisation step.
    m_State.s0 = static_cast<uint32_t>(seed);
    m_State.s1 = m_State.s0 * 1812433253u + 1u;
    m_State.s2 = m_State.s1 * 1812433253u + 1u;
    m_State.s3 = m_State.s2 * 1812433253u + 1u;
}

void Random::SetState(State state) noexcept {
    if (state == State{}) {
        InitState(0);
        return;
    }
    m_State = state;
}

uint32_t Random::NextUInt() noexcept {
    uint32_t t = m_State.s0 ^ (m_State.s0 << 11);
    m_State.s0 = m_State.s1;
    m_State.s1 = m_State.s2;
    m_State.s2 = m_State.s3;
    m_State.s3 = m_State.s3 ^ (m_State.s3 >> 19) ^ t ^ (t >> 8);
    return m_State.s3;
}

float Random::value() noexcept {
    // 23 bits over 2^23 - 1 steps, so that both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

float Random::Range(float min, float max) noexcept {
    float t = value();
    // Weighted this way, t = 0 and t = 1 give min and max exactly and nothing overflows.
    return min * (1.0f - t) + max * t;
}

uint32_t Random::Below(uint32_t bound) noexcept {
    // Lemire's multiply-and-reject.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

int32_t Random::Range(int32_t min, int32_t max) noexcept {
    if (min == max) {
        return min;
    }
    if (min < max) {
        auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(static_cast<int64_t>(min) + Below(span));
    }
    auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int32_t>(static_cast<int64_t>(min) - Below(span));
}

Vector2 Random::insideUnitCircle() noexcept {
    float angle = value() * 2.0f * Mathf::PI;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() noexcept {
    // Archimedes: z is uniform on a sphere, and so is the angle around it.
    float z = value() * 2.0f - 1.0f;
    float angle = value() * 2.0f * Mathf::PI;
    float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() noexcept {
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation() noexcept {
    // Shoemake's method: uniform over the unit quaternions.
    float u1 = value();
    float u2 = value() * 2.0f * Mathf::PI;
    float u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(Mathf::Max(0.0f, 1.0f - u1));
    float b = std::sqrt(u1);
    return Quaternion::Normalize(
        {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) noexcept {
    float hue = Mathf::Lerp(hueMin, hueMax, value());
    float saturation = Mathf::Lerp(saturationMin, saturationMax, value());
    float brightness = Mathf::Lerp(valueMin, valueMax, value());
    Color color = Color::HSVToRGB(hue, saturation, brightness, true);
    color.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return color;
}

} // namespace Vantor
