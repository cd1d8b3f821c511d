#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

/// Ambient light for scene items that the light probes do not reach: 27 L2 harmonics
/// coefficients, written per material in the packing of the character shaders.
class SRPSceneItemSHProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<SRPSceneItemSHProfile>& type);

    /// Channel-major: coefficient n of channel c is at 9c + n.
    std::vector<float> coefficients;

    /// Writes the seven packed vectors to the material; no keyword, no global.
    void ApplyNow(Material* material);
};

/// Applies a scene-item harmonics profile to every material of its hierarchy when it starts.
class SRPSceneItemSHSetup final : public Behaviour {
public:
    static void Describe(TypeBuilder<SRPSceneItemSHSetup>& type);

    Ref<SRPSceneItemSHProfile> profile;
    /// Authoring only.
    bool modifyMode = false;
    std::vector<Ref<Material>> mats;

    /// Scripts call it by this name.
    void ApplyToMaterils();

protected:
    void Start() override { ApplyToMaterils(); }
};

} // namespace Vantor
