#pragma once

#include <string>
#include <vector>

#include "engine/playable/Playable.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class GameObject;

/// One output that an asset's graph feeds: its name, what it stands for (a timeline's track) and
/// the class of object that it binds to (null for any).
struct PlayableBinding {
    static void Describe(TypeBuilder<PlayableBinding>& type);

    std::string streamName;
    Handle<Object> sourceObject;
    const TypeInfo* outputTargetType = nullptr;

    bool operator==(const PlayableBinding&) const = default;
};

/// Designer-set content that makes playables: a timeline, a clip's asset. It is shared: every
/// graph that plays it makes playables of its own.
class PlayableAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<PlayableAsset>& type);

    /// Makes the asset's playable in `graph`; `owner` is the object that plays it.
    virtual Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) = 0;
    /// Seconds; infinite for an asset that has no end of its own.
    virtual double duration() const;
    /// The outputs that a graph of this asset needs, in order: one plain output unless the asset
    /// says otherwise.
    virtual std::vector<PlayableBinding> outputs() const;
};

} // namespace Vantor
