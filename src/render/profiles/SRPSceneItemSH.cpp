/*
 * Gives scene items ambient light of their own by writing packed harmonics into their materials.
 * The setup behaviour gathers the materials of the enabled renderers in its hierarchy into a list,
 * then passes each to the profile, which checks its coefficients, packs them with the character
 * profile's routine and writes seven vectors.
 */
#include "render/profiles/SRPSceneItemSH.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "render/profiles/SRPCharacterProfile.h"

namespace Vantor {

void SRPSceneItemSHProfile::Describe(TypeBuilder<SRPSceneItemSHProfile>& type) {
    type.Base<DataAsset>()
        .Field("coefficients", &SRPSceneItemSHProfile::coefficients, Stored | Script)
        .Method("ApplyNow", &SRPSceneItemSHProfile::ApplyNow, Script);
}

void SRPSceneItemSHProfile::ApplyNow(Material* material) {
    // An empty profile is a silent no-op, whereas a short array below is reported as an error.
    if (!material || coefficients.empty()) {
        return;
    }
    if (coefficients.size() < SRPCharacterProfile::kCoefficientCount) {
        // The packing reads all 27; a short array would read past its end.
        Log::Error(Format("[SRPSceneItemSHProfile] \"{}\" has {} spherical-harmonics "
                          "coefficients of the 27 it needs; nothing is written",
                          name, coefficients.size()),
                   this);
        return;
    }
    // Listed in the order in which PackHarmonics returns its vectors; the loop below pairs them by
    // index.
    static const int ids[7] = {Shader::PropertyToID("ZQ_SHAr"), Shader::PropertyToID("ZQ_SHAg"),
                               Shader::PropertyToID("ZQ_SHAb"), Shader::PropertyToID("ZQ_SHBr"),
                               Shader::PropertyToID("ZQ_SHBg"), Shader::PropertyToID("ZQ_SHBb"),
                               Shader::PropertyToID("ZQ_SHC")};
    auto packed = SRPCharacterProfile::PackHarmonics(coefficients);
    for (size_t i = 0; i < packed.size(); ++i) {
        material->SetVector(ids[i], packed[i]);
    }
}

void SRPSceneItemSHSetup::Describe(TypeBuilder<SRPSceneItemSHSetup>& type) {
    using T = SRPSceneItemSHSetup;
    // The material list is open to scripts but not stored, since each apply rebuilds it.
    type.Base<Behaviour>()
        .Field("profile", &T::profile, Stored | Script)
        .Field("modifyMode", &T::modifyMode, Stored)
        .Field("mats", &T::mats, Script)
        .Method("ApplyToMaterils", &T::ApplyToMaterils, Script);
}

void SRPSceneItemSHSetup::ApplyToMaterils() {
    Ref<SRPSceneItemSHProfile> held = profile;
    if (!held || !gameObject()) {
        return;
    }
    // Cleared first, so a repeated call replaces the list instead of adding duplicates.
    mats.clear();
    std::vector<Component*> renderers;
    gameObject()->GetComponentsInChildren(TypeOf<Renderer>(), false, renderers);
    for (Component* component : renderers) {
        auto* renderer = static_cast<Renderer*>(component);
        // A renderer that is inactive now is left out and needs another call once it is enabled.
        if (!renderer->isActiveAndEnabled()) {
            continue;
        }
        // The player always plays: each renderer writes its own copies, so items that shared a
        // material keep separate values.
        for (Ref<Material>& material : renderer->materials()) {
            mats.push_back(std::move(material));
        }
    }
    // Empty slots may be in the list; ApplyNow returns at once for them.
    for (const Ref<Material>& material : mats) {
        held->ApplyNow(material.Get());
    }
}

} // namespace Vantor
