/*
 * Publishes tonemapping constants and an inverse-log lookup texture as shader globals. Both
 * profiles overwrite the same globals on each apply, so the one applied last is in effect.
 */
#include "render/profiles/SRPTonemappingProfile.h"

#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void SRPTonemappingProfile::Describe(TypeBuilder<SRPTonemappingProfile>& type) {
    using T = SRPTonemappingProfile;
    type.Base<DataAsset>()
        .Field("A", &T::A, Stored | Script)
        .Field("B", &T::B, Stored | Script)
        .Field("C", &T::C, Stored | Script)
        .Field("D", &T::D, Stored | Script)
        .Field("E", &T::E, Stored | Script)
        .Method("ApplyNow", &T::ApplyNow, Script);
}

void SRPTonemappingProfile::ApplyNow() {
    static const int abcd = Shader::PropertyToID("_TonemappingACES_ABCD");
    static const int e = Shader::PropertyToID("_TonemappingACES_E");
    Shader::SetGlobalVector(abcd, {A, B, C, D});
    Shader::SetGlobalFloat(e, E);
}

void SRPInvertLutProfile::Describe(TypeBuilder<SRPInvertLutProfile>& type) {
    using T = SRPInvertLutProfile;
    type.Base<DataAsset>()
        .Field("InverLogLut3D", &T::InverLogLut3D, Stored | Script)
        .Method("ApplyNow", &T::ApplyNow, Script);
}

void SRPInvertLutProfile::ApplyNow() {
    static const int lut = Shader::PropertyToID("_InverLogLut3D");
    static const int params = Shader::PropertyToID("_InverLogLut3D_Params");
    Shader::SetGlobalTexture(lut, InverLogLut3D.Get());
    if (InverLogLut3D) {
        // Converted to float first, since an integer 1 / width would be 0. A width of 32 gives
        // 0.03125, the size of one texel, and 31, the index of the last one. Without a texture the
        // parameters keep their previous values.
        float width = static_cast<float>(InverLogLut3D->width());
        Shader::SetGlobalVector(params, {1.0f / width, width - 1.0f, 0.0f, 0.0f});
    }
}

} // namespace Vantor
