/*
 * Bridges the track library's service interfaces to the static managers that do the work. A clip
 * reaches an adapter through TrackServices, calls it by interface, and the adapter passes the call
 * on with its arguments in the same order. The adapters have no fields, so whatever state a play,
 * rig or queued event has stays with its manager. InstallStandardTrackServices has to run before
 * the first clip asks for a service, since TrackServices throws while a slot is empty.
 */
#include "timeline/tracks/StandardTrackServices.h"

#include "stage/cameras/CameraManager.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/PlaybackServices.h"
#include "timeline/tracks/AnimationTracks.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor {

namespace {

class EventBus final : public ITrackEventBus {
public:
    void Raise(const std::string& key, BindableObject* args, bool deleteArgs) override {
        EventPlayManager::Raise(key, args, deleteArgs);
    }
    void RaiseNewCustom(const std::string& key,
                        const std::function<void(BindableObject*)>& fill) override {
        // The lambda captures a copy of `fill`, not the caller's reference, so it stays callable
        // even if it runs after this call has returned.
        EventPlayManager::RaiseNewCustom(key, [fill](BindableObject* data) { fill(data); });
    }
};

class Plays final : public ITrackPlays {
public:
    // The id comes back unchanged, -1 included, and the other methods hand ids on as they get
    // them. An id from here and one taken directly from PlayableManager are therefore
    // interchangeable.
    int PlayGameObject(GameObject* go, bool loop, bool cloneToPlay,
                       BindableObject* sourceData) override {
        return PlayableManager::PlayGameObject(go, loop, cloneToPlay, sourceData);
    }
    void Stop(int id, float stopDuration) override { PlayableManager::Stop(id, stopDuration); }
    void SetIsHold(int id, bool hold) override { PlayableManager::SetIsHold(id, hold); }
    void SetIsLoop(int id, bool loop) override { PlayableManager::SetIsLoop(id, loop); }
    void SetTime(int id, double time) override { PlayableManager::SetTime(id, time); }
    void Pause(int id) override { PlayableManager::Pause(id); }
    void Resume(int id) override { PlayableManager::Resume(id); }
    bool IsPaused(int id) override { return PlayableManager::IsPaused(id); }
    void SetStopCallback(int id, std::function<void(int)> callback) override {
        // Emptiness must be tested before wrapping: a lambda around an empty function would itself
        // count as a set callback, and calling it would throw std::bad_function_call.
        if (callback) {
            PlayableManager::SetStopCallback(
                id, [callback = std::move(callback)](int32_t stopped) { callback(stopped); });
        } else {
            // The empty braces pass on the request to clear the callback.
            PlayableManager::SetStopCallback(id, {});
        }
    }
    BindableObject* GetDataFromID(int id) override { return PlayableManager::GetDataFromID(id); }
    int GetIDFromDirector(PlayableDirector* director) override {
        return PlayableManager::GetIDFromDirector(director);
    }
};

class Cameras final : public ITrackCameras {
public:
    int EnablePrefabCamera(int group, const std::string& path, const Vector3& position,
                           const Vector3& angle) override {
        return CameraManager::EnablePrefabCamera(group, path, position, angle);
    }
    int EnablePrefabCameraSync(int group, const std::string& path, const Vector3& position,
                               const Vector3& angle) override {
        return CameraManager::EnablePrefabCameraSync(group, path, position, angle);
    }
    void SetPrefabStartCallback(int id, std::function<void(int)> callback) override {
        // Unlike in SetStopCallback, the manager gets a filled callback even for an empty
        // argument, so the test sits inside the lambda and an empty one does nothing when called.
        CameraManager::SetPrefabStartCallback(id,
                                              [callback = std::move(callback)](int32_t started) {
                                                  if (callback) {
                                                      callback(started);
                                                  }
                                              });
    }
    BindableObject* GetPrefabCameraData(int id) override {
        return CameraManager::GetPrefabCameraData(id);
    }
    Camera* GetCurEnableMainCamera() override { return CameraManager::GetCurEnableMainCamera(); }
    CameraBrain* enabledVcamBrain() override { return CameraManager::enabledVcamBrain(); }
};

/// The animation track library's clip query, as the playable manager forwards it.
class AnimationQuery final : public IPlaybackAnimationQuery {
public:
    int32_t QueryAnimationTrackClips(PlayableDirector* director,
                                     const std::string& trackName) override {
        return AnimationPlayableExtension::QueryAnimationTrackClips(director, trackName);
    }
    std::string GetQueryAnimationName(int32_t index) override {
        return AnimationPlayableExtension::GetQueryAnimationName(index);
    }
};

} // namespace

// The adapters are function-local statics: built on the first call and alive until the program
// exits, so the installed pointers do not dangle while it runs. A second call installs the same
// addresses again.
void InstallStandardTrackServices() {
    static EventBus bus;
    static Plays plays;
    static Cameras cameras;
    static AnimationQuery animations;
    TrackServices::Install(&bus, &plays, &cameras);
    PlaybackServices::Install(&animations);
}

} // namespace Vantor
