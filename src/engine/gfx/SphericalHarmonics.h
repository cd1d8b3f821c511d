#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// Ambient light as L2 spherical harmonics: nine coefficients for each of red, green and blue.
///
/// Normalisation: the coefficients are premultiplied by the real basis functions' constants and
/// by the clamped-cosine convolution divided by pi, so that for a unit normal n
///
///     c0 + c1 n.y + c2 n.z + c3 n.x + c4 n.x n.y + c5 n.y n.z + c6 (3 n.z^2 - 1)
///        + c7 n.x n.z + c8 (n.x^2 - n.y^2)
///
/// is the diffuse light that a white surface facing n receives (irradiance over pi). That is
/// the order and the polynomial that the character shaders' packed vectors evaluate.
class SphericalHarmonicsL2 {
public:
    static void Describe(TypeBuilder<SphericalHarmonicsL2>& type);

    static constexpr int kCoefficients = 9;

    void Clear() noexcept { m_Values = {}; }
    /// Adds a directional light that shines from `direction` (towards the light) with `color`
    /// times `intensity`; the direction need not have unit length.
    void AddDirectionalLight(Vector3 direction, Color color, float intensity);
    void AddAmbientLight(Color color);
    /// Coefficient `coefficient` (0..8) of channel `channel` (0 red, 1 green, 2 blue); raises
    /// `IndexError` outside them.
    float Get(int channel, int coefficient) const;
    void Set(int channel, int coefficient, float value);

    bool operator==(const SphericalHarmonicsL2&) const = default;

private:
    std::array<float, 3 * kCoefficients> m_Values{};
};

} // namespace Vantor
