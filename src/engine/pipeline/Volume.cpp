/*
 * Keeps a list of the enabled volumes, which they join and leave as they are enabled and disabled,
 * and hands out sorted copies of it.
 */
#include "engine/pipeline/Volume.h"

#include <algorithm>

#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// Holds plain pointers that own nothing, so a volume must leave before it dies.
std::vector<Volume*>& EnabledVolumes() {
    static std::vector<Volume*> volumes;
    return volumes;
}

} // namespace

void VolumeComponent::Describe(TypeBuilder<VolumeComponent>& type) {
    type.Base<DataAsset>().Field("active", &VolumeComponent::active, Stored | Script);
}

void VolumeProfile::Describe(TypeBuilder<VolumeProfile>& type) {
    type.Base<DataAsset>().Field("components", &VolumeProfile::components, Stored | Script);
}

void Volume::Describe(TypeBuilder<Volume>& type) {
    const uint32_t f = Stored | Script;
    type.Base<Behaviour>()
        .Field("isGlobal", &Volume::isGlobal, f)
        .Field("priority", &Volume::priority, f)
        .Field("weight", &Volume::weight, f)
        .Field("blendDistance", &Volume::blendDistance, f)
        .Field("sharedProfile", &Volume::sharedProfile, f)
        .Method("ActiveVolumes", &Volume::ActiveVolumes, Script);
}

// Covers a volume destroyed while still listed; erasing an absent one does nothing.
Volume::~Volume() {
    std::erase(EnabledVolumes(), this);
}

void Volume::OnEnable() {
    auto& volumes = EnabledVolumes();
    // Keeps one entry per volume, even if enabled twice.
    if (std::find(volumes.begin(), volumes.end(), this) == volumes.end()) {
        volumes.push_back(this);
    }
}

void Volume::OnDisable() {
    std::erase(EnabledVolumes(), this);
}

std::vector<Volume*> Volume::ActiveVolumes() {
    // Sorting a copy keeps the enabling order intact for ties: priorities 1, 0, 1 for A, B, C give
    // B, A, C.
    std::vector<Volume*> volumes = EnabledVolumes();
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    return volumes;
}

} // namespace Vantor
