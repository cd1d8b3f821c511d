#pragma once

#include <functional>
#include <string>

#include "engine/core/ServiceSlot.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class BindableObject;
class Camera;
class CameraBrain;
class GameObject;
class PlayableDirector;

/// The deferred event bus as the tracks raise on it: delivery happens at the bus's next update.
class ITrackEventBus {
public:
    virtual ~ITrackEventBus() = default;
    /// Queues `args` under `key`; with `deleteArgs` the bus deletes it once delivered.
    virtual void Raise(const std::string& key, BindableObject* args, bool deleteArgs) = 0;
    /// Queues a new data object, owned by the bus, that `fill` writes first.
    virtual void RaiseNewCustom(const std::string& key,
                                const std::function<void(BindableObject*)>& fill) = 0;
};

/// The plays of the playable manager that director control clips start and steer by id.
class ITrackPlays {
public:
    virtual ~ITrackPlays() = default;
    /// Plays the object's own director; -1 when nothing plays.
    virtual int PlayGameObject(GameObject* go, bool loop, bool cloneToPlay,
                               BindableObject* sourceData) = 0;
    virtual void Stop(int id, float stopDuration) = 0;
    virtual void SetIsHold(int id, bool hold) = 0;
    virtual void SetIsLoop(int id, bool loop) = 0;
    virtual void SetTime(int id, double time) = 0;
    virtual void Pause(int id) = 0;
    virtual void Resume(int id) = 0;
    virtual bool IsPaused(int id) = 0;
    /// An empty callback clears the play's stop callback.
    virtual void SetStopCallback(int id, std::function<void(int)> callback) = 0;
    virtual BindableObject* GetDataFromID(int id) = 0;
    virtual int GetIDFromDirector(PlayableDirector* director) = 0;
};

/// The camera manager's rigs, as camera clips enable them.
class ITrackCameras {
public:
    virtual ~ITrackCameras() = default;
    /// Queues a rig request that loads its template; the request's id.
    virtual int EnablePrefabCamera(int group, const std::string& path, const Vector3& position,
                                   const Vector3& angle) = 0;
    /// Enables a rig at once from a reusable rig or a cached template.
    virtual int EnablePrefabCameraSync(int group, const std::string& path, const Vector3& position,
                                       const Vector3& angle) = 0;
    virtual void SetPrefabStartCallback(int id, std::function<void(int)> callback) = 0;
    virtual BindableObject* GetPrefabCameraData(int id) = 0;
    virtual Camera* GetCurEnableMainCamera() = 0;
    virtual CameraBrain* enabledVcamBrain() = 0;
};

/// Where the track library finds the services that stand beside it. Start-up installs them
/// (the event bus and the playable manager of timeline playback, the camera manager of the
/// stage); a clip that needs one that is missing fails with an `InvalidOperationError`.
class TrackServices {
public:
    static void Install(ITrackEventBus* bus, ITrackPlays* plays, ITrackCameras* cameras);
    static ITrackEventBus& bus();
    static ITrackPlays& plays();
    static ITrackCameras& cameras();
    static bool HasCameras() noexcept { return m_Cameras.filled(); }

private:
    static ServiceSlot<ITrackEventBus*> m_Bus;
    static ServiceSlot<ITrackPlays*> m_Plays;
    static ServiceSlot<ITrackCameras*> m_Cameras;
};

} // namespace Vantor
