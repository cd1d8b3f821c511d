#pragma once

#include <vector>

#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

/// A shot of a virtual camera track: the camera that is live for the clip's span, and the
/// priority that it has meanwhile.
class VirtualCameraShot final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<VirtualCameraShot>& type);

    /// A camera object, or a component of one.
    ExposedReference virtualCamera;
    int priority = 100;

    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// The behaviour of a shot's playable: its camera and priority.
class VirtualCameraShotBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<VirtualCameraShotBehaviour>& type);
    Handle<Object> virtualCamera;
    int priority = 100;
};

/// Makes each shot's camera live while the shot has weight: its object is active and its
/// integer `priority` member (when its class has one) holds the shot's priority. When the shot
/// ends, and when the graph stops, the camera gets back the activation and priority it had.
class VirtualCameraMixer final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<VirtualCameraMixer>& type);

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnGraphStop(const Playable& playable) override;

    /// The first readable and writable integer member named "priority" of the object, or of a
    /// component of a scene object, with the object that has it.
    static const MemberInfo* FindPriority(Object* camera, Object*& owner);

private:
    struct Live {
        int input = 0;
        Handle<GameObject> object;
        Handle<Object> owner;
        const MemberInfo* priority = nullptr;
        int oldPriority = 0;
        bool wasActive = false;
        uint64_t frame = 0;
    };

    void GoLive(int input, VirtualCameraShotBehaviour& shot, uint64_t frame);
    static void Restore(const Live& live);

    std::vector<Live> m_Live;
};

/// A track of camera shots.
class VirtualCameraTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<VirtualCameraTrack>& type);
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* owner, int inputCount) override;
};

} // namespace Vantor
