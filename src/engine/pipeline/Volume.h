#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

/// The settings of one post-processing effect inside a profile; effects derive from it.
class VolumeComponent : public DataAsset {
public:
    static void Describe(TypeBuilder<VolumeComponent>& type);

    bool active = true;
};

/// The effects that a volume applies.
class VolumeProfile final : public DataAsset {
public:
    static void Describe(TypeBuilder<VolumeProfile>& type);

    std::vector<Ref<VolumeComponent>> components;
};

/// A post-processing volume: a profile that applies everywhere when global, else near its
/// colliders, weighed against the other volumes by `priority` (the higher one is applied last and
/// wins where both set a value).
class Volume final : public Behaviour {
public:
    static void Describe(TypeBuilder<Volume>& type);
    ~Volume() override;

    bool isGlobal = true;
    float priority = 0.0f;
    float weight = 1.0f;
    float blendDistance = 0.0f;
    Ref<VolumeProfile> sharedProfile;

    /// The enabled volumes in the order they are applied: by priority, lowest first, ties in the
    /// order they were enabled.
    static std::vector<Volume*> ActiveVolumes();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantor
