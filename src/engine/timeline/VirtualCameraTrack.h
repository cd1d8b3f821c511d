#pragma once

#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/reflect/Event.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class CameraBrain;
class VirtualCameraBase;

/// A shot of a virtual camera track: the virtual camera that the brain shows for the clip's
/// span.
class VirtualCameraShot final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<VirtualCameraShot>& type);

    /// A virtual camera, or a scene object that carries one.
    ExposedReference virtualCamera;

    /// Raised when a shot with a camera starts playing, with that camera; what the camera's
    /// priority should become is the listener's to decide.
    static Event<void(VirtualCameraBase*)> shotStarted;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The behaviour of a shot's playable: its camera.
class VirtualCameraShotBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<VirtualCameraShotBehaviour>& type);
    Handle<VirtualCameraBase> virtualCamera;

    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
};

/// Drives the bound brain while shots have weight: one shot shows its camera, two overlapping
/// shots blend from the earlier to the later by their weights. Between shots, and once the graph
/// stops, the brain goes back to its own choice by priority.
class VirtualCameraMixer final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<VirtualCameraMixer>& type);

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnGraphStop(const Playable& playable) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    void ReleaseBrain();

    Handle<CameraBrain> m_Brain;
    int m_OverrideId = -1;
};

/// A track of camera shots, bound to a camera brain.
class VirtualCameraTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<VirtualCameraTrack>& type);
    const TypeInfo* BindingType() const override;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
