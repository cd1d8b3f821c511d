#pragma once

#include "engine/core/Ref.h"
#include "engine/gfx/Texture3D.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

/// The five constants of the filmic tonemapping curve x(Ax + B) / (x(Cx + D) + E) that the
/// post-processing shaders evaluate.
class SRPTonemappingProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<SRPTonemappingProfile>& type);

    float A = 2.51f;
    float B = 0.03f;
    float C = 2.43f;
    float D = 0.59f;
    float E = 0.14f;

    /// Writes `_TonemappingACES_ABCD`, then `_TonemappingACES_E`.
    void ApplyNow();
};

/// A lookup texture for the inverse logarithmic colour transform, and its sampling parameters.
class SRPInvertLutProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<SRPInvertLutProfile>& type);

    Ref<Texture3D> InverLogLut3D;

    /// Writes `_InverLogLut3D` (also when it is none) and, with a texture, its parameters.
    void ApplyNow();
};

} // namespace Vantor
