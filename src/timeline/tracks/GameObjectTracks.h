#pragma once

#include <cstdint>
#include <string>

#include "binding/data/BindableObject.h"
#include "engine/core/Vector3.h"
#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PlayableDirector;
class Transform;

/// Shows or hides a keyed scene object when the clip starts, with an opposite second object.
class GameObjectActiveBehaviour final : public PlayableBehaviour {
public:
    /// The values are those of stored content.
    enum class PostAction : int32_t { LeaveAs = 0, Revert = 1 };

    static void Describe(TypeBuilder<GameObjectActiveBehaviour>& type);

    std::string key;
    bool active = true;
    PostAction postAction = PostAction::LeaveAs;
    std::string mutexKey;

    /// The keyed object gets `value`, the mutex object its opposite.
    void SetActive(bool value);

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;

private:
    bool m_FirstFrame = true;
};

void Describe(TypeBuilder<GameObjectActiveBehaviour::PostAction>& type);

class GameObjectActiveAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<GameObjectActiveAsset>& type);
    std::string key;
    bool active = true;
    GameObjectActiveBehaviour::PostAction postAction =
        GameObjectActiveBehaviour::PostAction::LeaveAs;
    std::string mutexKey;
    /// The null playable for an empty key.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Makes a scene object from a template through the scene object registry when the clip first
/// has weight, and deletes it with the graph.
class GameObjectCreateBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<GameObjectCreateBehaviour>& type);

    std::string path;
    std::string key;
    Handle<Transform> parent;
    std::string parentRuntimeKey;
    std::string parentPointKey;
    Vector3 posOffset;
    Vector3 angleOffset;
    bool active = true;
    double start = 0.0;

    bool hasCreated() const noexcept { return m_ID != -1; }
    bool isLoading() const;
    int32_t id() const noexcept { return m_ID; }

    void Create(BindableObject* data);
    void Delete();
    Transform* GetRuntimeParent(BindableObject* data);
    /// A skeleton's bind point or a child by name or path; the target without one.
    static GameObject* FindPoint(GameObject* target, const std::string& pointKey);

    void OnPlayableDestroy(const Playable& playable) override;

private:
    int32_t m_ID = -1;
};

class GameObjectCreateAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<GameObjectCreateAsset>& type);
    std::string path;
    std::string key;
    ExposedReference parentRef;
    std::string parentRuntimeKey;
    std::string parentPointKey;
    Vector3 posOffset;
    Vector3 angleOffset;
    bool active = true;
    double start = 0.0;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Creates each creation clip's object when the clip first has weight.
class GameObjectMixerBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<GameObjectMixerBehaviour>& type);
    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;

private:
    Handle<PlayableDirector> m_Director;
    Ref<BindableObject> m_Data;
};

/// A track of activation and creation clips on keyed scene objects; it binds to nothing.
class GameObjectPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<GameObjectPlayableTrack>& type);
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
