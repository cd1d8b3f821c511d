/*
 * Sums lights into 27 floats, nine per colour channel with the channels one after another. All
 * constants are multiplied in when a light is added, so lights simply add up and a reader
 * evaluates a bare polynomial. Reads and writes of single coefficients go through one
 * range-checked index function.
 */
#include "engine/gfx/SphericalHarmonics.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// The real basis constants and the clamped-cosine convolution over pi, per band.
constexpr float k0 = 0.282094792f;
constexpr float k1 = 0.488602512f;
constexpr float k2 = 1.092548431f;
constexpr float k3 = 0.315391565f;
constexpr float k4 = 0.546274215f;
// The convolution factors are pi, 2 pi / 3 and pi / 4; over pi, band 0 gets 1 and needs no
// constant.
constexpr float band1 = 2.0f / 3.0f;
constexpr float band2 = 1.0f / 4.0f;

size_t Slot(int channel, int coefficient) {
    if (channel < 0 || channel > 2 || coefficient < 0 ||
        coefficient >= SphericalHarmonicsL2::kCoefficients) {
        throw IndexError(Format("SphericalHarmonicsL2: no coefficient {} of channel {} (channels "
                                "0 to 2, coefficients 0 to 8)",
                                coefficient, channel));
    }
    // Channel 1, coefficient 4 lands at 1 * 9 + 4 = 13.
    return static_cast<size_t>(channel * SphericalHarmonicsL2::kCoefficients + coefficient);
}

} // namespace

void SphericalHarmonicsL2::Describe(TypeBuilder<SphericalHarmonicsL2>& type) {
    using T = SphericalHarmonicsL2;
    type.Method("Clear", &T::Clear, Script)
        .Method("AddDirectionalLight", &T::AddDirectionalLight, Script)
        .Method("AddAmbientLight", &T::AddAmbientLight, Script)
        .Method("Get", &T::Get, Script)
        .Method("Set", &T::Set, Script);
}

void SphericalHarmonicsL2::AddDirectionalLight(Vector3 direction, Color color, float intensity) {
    Vector3 d = direction.normalized();
    // Each basis constant is squared because it counts twice: once to project the light onto the
    // function, once to evaluate it. For a light along +y, coefficient 1 is 0.4886 * 0.4886 * 2/3,
    // about 0.159.
    const float basis[kCoefficients] = {
        k0 * k0,
        k1 * k1 * band1 * d.y,
        k1 * k1 * band1 * d.z,
        k1 * k1 * band1 * d.x,
        k2 * k2 * band2 * d.x * d.y,
        k2 * k2 * band2 * d.y * d.z,
        k3 * k3 * band2 * (3.0f * d.z * d.z - 1.0f),
        k2 * k2 * band2 * d.x * d.z,
        k4 * k4 * band2 * (d.x * d.x - d.y * d.y),
    };
    const float rgb[3] = {color.r * intensity, color.g * intensity, color.b * intensity};
    for (int c = 0; c < 3; ++c) {
        for (int n = 0; n < kCoefficients; ++n) {
            m_Values[Slot(c, n)] += rgb[c] * basis[n];
        }
    }
}

void SphericalHarmonicsL2::AddAmbientLight(Color color) {
    const float rgb[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        // The polynomial's first term is constant, so the colour goes in unscaled and reaches
        // every normal equally.
        m_Values[Slot(c, 0)] += rgb[c];
    }
}

float SphericalHarmonicsL2::Get(int channel, int coefficient) const {
    return m_Values[Slot(channel, coefficient)];
}

void SphericalHarmonicsL2::Set(int channel, int coefficient, float value) {
    m_Values[Slot(channel, coefficient)] = value;
}

} // namespace Vantor
