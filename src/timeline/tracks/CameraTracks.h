#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class Camera;
class CameraBrain;
class CameraPipelineData;
class GameObject;
class PlayableDirector;

/// Camera support for timelines: the binds of the camera clip track and of the virtual camera
/// track, and the camera, brain and per-camera data that a play uses.
class CameraTimelineExtension {
public:
    static void Describe(TypeBuilder<CameraTimelineExtension>& type);

    static void InitPlayable();
    static void OnBindVcamTrack(Object* track, PlayableDirector* director, BindableObject* data,
                                GameObject* source);
    static void OnBindCameraPlayableTrack(Object* track, PlayableDirector* director,
                                          BindableObject* data, GameObject* source);
    /// The camera of the data's "Camera" object, else the camera manager's main camera.
    static Camera* GetPlayableCamera(BindableObject* data);
    /// The brain of the data's "Brain" object, else the camera manager's enabled brain.
    static CameraBrain* GetPlayableVcamBrain(BindableObject* data);
    /// The per-camera data of the data's "Brain" object, else the main camera's.
    static CameraPipelineData* GetAdditionalCameraData(BindableObject* data);
    /// The camera of the first virtual camera track bound to a brain.
    static bool FindCameraInTimelineTrack(PlayableDirector* director, Camera*& camera);
};

/// Asks the camera manager for a rig, once per clip playable, and hands the play's data to it.
class CameraPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<CameraPlayableBehaviour>& type);

    int32_t group = 0;
    std::string path;
    /// Set: the camera manager's asynchronous request; clear: its immediate form.
    bool syncLoad = false;
    Vector3 position;
    Vector3 angle;

    int32_t rigId() const noexcept { return m_ID; }

    void EnableCamera();
    void OnStartCallback(int32_t id);

    void OnPlayableCreate(const Playable& playable) override;
    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;

private:
    bool m_FirstFrame = true;
    int32_t m_ID = -1;
    Handle<PlayableDirector> m_Director;
};

class CameraPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<CameraPlayableAsset>& type);
    int32_t group = 0;
    std::string path;
    std::string pathRuntimeKey;
    bool syncLoad = false;
    ExposedReference positionRef;
    std::string positionRuntimeKey;
    /// The null playable for an empty path.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// A track of camera clips; it binds to nothing.
class CameraPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<CameraPlayableTrack>& type);
};

} // namespace Vantor
