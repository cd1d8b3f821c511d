#pragma once

#include <string>
#include <vector>

#include "binding/data/BindableEvent.h"
#include "binding/data/BindableObject.h"
#include "engine/core/Vector3.h"
#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class Transform;

/// Mounts a scene object on a bind point of another, with a local pose, while the clip has
/// weight; takes it back when the weight falls.
class MountPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<MountPlayableBehaviour>& type);

    Handle<GameObject> m_Target;
    std::string prefabAssetPath;
    std::string runtimeTargetKey;
    Handle<Transform> m_Parent;
    std::string parentRuntimeKey;
    bool parentUseGlobal = false;
    std::string parentPointKey;
    Vector3 posOffset;
    Vector3 angleOffset;
    Vector3 scale{1.0f, 1.0f, 1.0f};

    bool isPlaying() const noexcept { return m_IsPlaying; }

    void Begin(PlayableDirector* director, BindableObject* data);
    void End(bool destroy);
    /// The bind point under the target: a skeleton's named point, else the first transform of
    /// that name in the subtree, else the target itself. Null for a null target.
    static Transform* FindPoint(Transform* target, const std::string& pointKey);
    GameObject* GetTarget(PlayableDirector* director, BindableObject* data);
    Transform* GetParent(BindableObject* data);
    /// Loads the template synchronously, which fails unless it is at hand.
    static GameObject* CreateMountInstance(const std::string& path, Transform* parent);

    void OnPlayableDestroy(const Playable& playable) override;

private:
    Handle<Transform> m_PointTransform;
    Handle<Transform> m_OldParentTransform;
    bool m_IsPlaying = false;
};

class MountPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<MountPlayableAsset>& type);
    std::string path;
    std::string runtimeKey;
    ExposedReference targetRef;
    ExposedReference parentRef;
    std::string parentRuntimeKey;
    std::string parentPointKey;
    bool parentUseGlobal = false;
    Vector3 posOffset;
    Vector3 angleOffset;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Begins and ends the mount clips by their weights, with the data of the director's object.
class MountMixerBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<MountMixerBehaviour>& type);
    void OnGraphStart(const Playable& playable) override;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;

private:
    BindableObject* Data();
    Handle<PlayableDirector> m_Director;
    Ref<BindableObject> m_Data;
};

/// A track of mount clips; it binds to nothing.
class MountPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<MountPlayableTrack>& type);
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

/// Runs an embedded scene object inside the timeline: the director waits at the clip's start
/// while the object is busy, and goes on from the clip's end once it is done.
class EmbedGameObjectBehaviour final : public PlayableBehaviour {
public:
    /// The values are those of stored content.
    enum class PlayType : int32_t { Create = 0, Active = 1 };
    enum class WaitEvent : int32_t { Active = 0, TriggerEvent = 1 };

    static void Describe(TypeBuilder<EmbedGameObjectBehaviour>& type);

    PlayType playType = PlayType::Create;
    WaitEvent waitEvent = WaitEvent::TriggerEvent;
    std::string waitEventKey = "EndEmbedPlay";
    std::string prefabPath;
    Handle<GameObject> gameObject;
    double start = 0.0;
    double end = 0.0;
    std::string playEventKey;

    bool isPlaying() const;
    bool hasPlayed() const noexcept { return m_HasPlayed; }

    void Play(BindableObject* sourceData);
    void Create(BindableObject* sourceData);
    void Active(BindableObject* sourceData);
    void Stop();
    void Delete();
    void Deactive();
    void RaisePlayEvent();

    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    void OnWaitEvent(BindEventData data);
    Callback<void(BindEventData)> WaitListener();
    void StopListening();

    bool m_CreatedObject = false;
    bool m_HasPlayed = false;
    bool m_HasEventTriggered = false;
    Ref<BindableObject> m_Data;
    Ref<BindableObject> m_Listened; ///< Where the wait listener is.
};

void Describe(TypeBuilder<EmbedGameObjectBehaviour::PlayType>& type);
void Describe(TypeBuilder<EmbedGameObjectBehaviour::WaitEvent>& type);

class EmbedGameObjectAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<EmbedGameObjectAsset>& type);
    EmbedGameObjectBehaviour::PlayType playType = EmbedGameObjectBehaviour::PlayType::Create;
    EmbedGameObjectBehaviour::WaitEvent waitEvent =
        EmbedGameObjectBehaviour::WaitEvent::TriggerEvent;
    std::string playEventKey;
    std::string prefabPath;
    ExposedReference gameObjectRef;
    std::string waitEventKey = "EndEmbedPlay";
    double start = 0.0;
    double end = 0.0;
    /// The null playable for an `Active` clip without its object or a `Create` clip without a
    /// template path.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Holds and releases the director by the embed clips' state. In playback it does so as the
/// director's time control, before the frame is evaluated, so a waiting timeline shows and fires
/// nothing past the clip's start and a finished one shows the clip's end.
class EmbedGameObjectMixerBehaviour final : public PlayableBehaviour, public IDirectorTimeControl {
public:
    static void Describe(TypeBuilder<EmbedGameObjectMixerBehaviour>& type);
    void OnGraphStart(const Playable& playable) override;
    void PrepareFrame(const Playable& playable, const FrameData& info) override;
    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;
    void ControlTime(PlayableDirector& director, DirectorTimeStep& step) override;

private:
    friend class EmbedGameObjectTrack;
    /// An input of the mixer that holds an embed clip.
    struct Input {
        Ref<TimelineClip> clip;
        Ref<EmbedGameObjectBehaviour> embed;
    };
    /// What the rule does to the director's time in a frame.
    enum class Move { None, Hold, Jump };

    /// The rule for one frame at `time`, over the inputs in order with the weights the frame
    /// gives them; `time` becomes the time to hold at or jump to.
    Move Control(double& time, bool atEnd);
    void Release();

    std::vector<Ref<TimelineClip>> m_Clips; ///< By input, as the track made them.
    std::vector<Input> m_Inputs;
    Handle<PlayableDirector> m_Director;
    Handle<PlayableDirector> m_Controlled; ///< The director this mixer is a time control of.
    Ref<BindableObject> m_Data;
};

/// A track of embed clips; it binds to nothing, and its handler fills the clips from the data.
class EmbedGameObjectTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<EmbedGameObjectTrack>& type);
    static void InitPlayable();
    static void OnBindEmbedGameObjectTrack(Object* track, PlayableDirector* director,
                                           BindableObject* data, GameObject* source);
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
