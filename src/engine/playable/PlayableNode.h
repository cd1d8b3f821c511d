#pragma once

// The nodes behind `Playable` and `PlayableOutput` handles: only the graph's own code sees them.

#include <limits>
#include <string>
#include <vector>

#include "engine/playable/Playable.h"
#include "engine/playable/PlayableBehaviour.h"

namespace Vantor {

class PlayableNode final : public RefCounted {
public:
    struct Input {
        Ref<PlayableNode> node; ///< Null for an empty input.
        int sourcePort = 0;
        float weight = 0.0f;
    };
    struct Link {
        PlayableNode* parent = nullptr; ///< The parent holds this node through its input.
        int port = 0;
    };

    PlayableGraph* graph = nullptr; ///< Null once destroyed.
    Ref<PlayableBehaviour> behaviour;
    std::vector<Input> inputs;
    /// The inputs whose own state is playing, in index order: the ones an evaluation walks. Its
    /// capacity follows `inputs`, so that playing and pausing clips allocates nothing.
    std::vector<uint32_t> live;
    std::vector<Link> outputs{Link{}};
    double time = 0.0;
    double previousTime = 0.0;
    double duration = std::numeric_limits<double>::infinity();
    double speed = 1.0;
    uint64_t timeSetFrame = 0;
    uint64_t preparedFrame = 0;
    int connectedOutputs = 0;
    int playingParents = 0; ///< Parents that play and reach this node.
    PlayState state = PlayState::Playing;
    PlayableTraversalMode traversal = PlayableTraversalMode::Mix;
    bool playing = false; ///< What the behaviour was last told: play or pause.
    bool propagateSetTime = false;
    bool done = false;
    bool dying = false; ///< Being destroyed: it plays no more.

    bool IsValid() const noexcept { return graph != nullptr; }
    void SetTime(double value, uint64_t frame);
    void AddLive(uint32_t index);
    void RemoveLive(uint32_t index);
};

class PlayableOutputNode final : public RefCounted {
public:
    PlayableGraph* graph = nullptr;
    std::string name;
    Ref<PlayableNode> source;
    int sourcePort = 0;
    Handle<Object> target;
    Handle<Object> referenceObject;
    float weight = 1.0f;

    bool IsValid() const noexcept { return graph != nullptr; }
};

} // namespace Vantor
