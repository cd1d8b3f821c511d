/*
 * Registers bindings and assets for reflection and supplies what an asset reports unless it
 * overrides it: a duration without end and a single output, so a simple asset need only implement
 * CreatePlayable.
 */
#include "engine/playable/PlayableAsset.h"

#include <limits>

#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void PlayableBinding::Describe(TypeBuilder<PlayableBinding>& type) {
    type.Field("streamName", &PlayableBinding::streamName, Script)
        .Field("sourceObject", &PlayableBinding::sourceObject, Script)
        .Field("outputTargetType", &PlayableBinding::outputTargetType, Script);
}

void PlayableAsset::Describe(TypeBuilder<PlayableAsset>& type) {
    type.Base<DataAsset>()
        .Method("CreatePlayable", &PlayableAsset::CreatePlayable, Script)
        .Property("duration", &PlayableAsset::duration, Script)
        .Property("outputs", &PlayableAsset::outputs, Script);
}

double PlayableAsset::duration() const {
    return std::numeric_limits<double>::infinity();
}

std::vector<PlayableBinding> PlayableAsset::outputs() const {
    // The output stands for no object, and its null target type accepts any class.
    return {PlayableBinding{"Output", nullptr, nullptr}};
}

} // namespace Vantor
