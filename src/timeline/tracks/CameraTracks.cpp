/*
 * Ties camera clips and virtual camera tracks to the data of a play, first at bind time and then
 * at run time. The handlers registered by InitPlayable give a virtual camera track its brain and
 * write the data's path and position where camera clips read them. CreatePlayable copies a clip's
 * settings into a behaviour, so binding has to come before the graph is built. On its first play
 * the behaviour requests a rig, and when the rig's start callback arrives it hands over the
 * director's data.
 */
#include "timeline/tracks/CameraTracks.h"

#include "binding/data/BindableObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/gfx/Camera.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/VirtualCameraTrack.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/tracks/TrackBinds.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor {

namespace {

// Null for a dead object as well as for one without the component, so callers need one test for
// their fallback. The static_cast relies on GetComponent returning an object of the type it was
// asked for.
template <class T>
T* ComponentOf(GameObject* go) {
    return Vantor::IsAlive(go) ? static_cast<T*>(go->GetComponent(TypeOf<T>())) : nullptr;
}

// An exposed reference may hold a Transform or a GameObject; both end up as a transform, and
// anything else gives null.
Transform* TransformOf(Object* object) {
    if (auto* transform = dynamic_cast<Transform*>(object); Vantor::IsAlive(transform)) {
        return transform;
    }
    if (auto* go = dynamic_cast<GameObject*>(object); Vantor::IsAlive(go)) {
        return go->transform();
    }
    return nullptr;
}

} // namespace

void CameraTimelineExtension::InitPlayable() {
    PlayableManager::RegisterCustomBind(&TypeOf<VirtualCameraTrack>(), &OnBindVcamTrack);
    PlayableManager::RegisterCustomBind(&TypeOf<CameraPlayableTrack>(), &OnBindCameraPlayableTrack);
}

void CameraTimelineExtension::OnBindVcamTrack(Object* bindSourceObject, PlayableDirector* director,
                                              BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<VirtualCameraTrack*>(bindSourceObject);
    // A brain that is already bound wins over the data. If no brain is found below, the binding
    // stays as it was.
    if (track == nullptr || !Vantor::IsAlive(director) ||
        dynamic_cast<CameraBrain*>(director->GetGenericBinding(track)) != nullptr) {
        return;
    }
    if (CameraBrain* brain = GetPlayableVcamBrain(data)) {
        director->SetGenericBinding(track, brain);
    }
}

void CameraTimelineExtension::OnBindCameraPlayableTrack(Object* bindSourceObject,
                                                        PlayableDirector* director,
                                                        BindableObject* data, GameObject*) {
    auto* track = dynamic_cast<CameraPlayableTrack*>(bindSourceObject);
    if (track == nullptr || !Vantor::IsAlive(director) || !TrackBinds::BindsFromData(track)) {
        return;
    }
    for (TimelineClip* clip : track->GetClips()) {
        auto* asset = dynamic_cast<CameraPlayableAsset*>(clip->asset.Get());
        if (asset == nullptr) {
            continue;
        }
        // An empty key keeps the clip's own path. With a key the path is replaced, and null data
        // makes it empty, for which CreatePlayable returns the null playable. The write goes to
        // the asset itself, not to a copy for this play.
        if (!asset->pathRuntimeKey.empty()) {
            asset->path = data != nullptr ? data->GetString(asset->pathRuntimeKey).String() : "";
        }
        if (!asset->positionRuntimeKey.empty()) {
            // Unlike the path, the position keeps its earlier reference when the data has no such
            // object.
            if (GameObject* go = TrackBinds::DataObject(data, asset->positionRuntimeKey)) {
                director->SetReferenceValue(asset->positionRef.exposedName, go->transform());
            }
        }
    }
}

Camera* CameraTimelineExtension::GetPlayableCamera(BindableObject* data) {
    // A missing object and an object without a Camera both give null here, so both fall through to
    // the manager.
    if (Camera* camera = ComponentOf<Camera>(TrackBinds::DataObject(data, "Camera"))) {
        return camera;
    }
    return TrackServices::cameras().GetCurEnableMainCamera();
}

CameraBrain* CameraTimelineExtension::GetPlayableVcamBrain(BindableObject* data) {
    if (CameraBrain* brain = ComponentOf<CameraBrain>(TrackBinds::DataObject(data, "Brain"))) {
        return brain;
    }
    return TrackServices::cameras().enabledVcamBrain();
}

CameraPipelineData* CameraTimelineExtension::GetAdditionalCameraData(BindableObject* data) {
    if (auto* found = ComponentOf<CameraPipelineData>(TrackBinds::DataObject(data, "Brain"))) {
        return found;
    }
    // This fallback asks Camera::main(), not the camera manager used by the two lookups above, and
    // may end in null.
    Camera* main = Camera::main();
    return main != nullptr ? ComponentOf<CameraPipelineData>(main->gameObject()) : nullptr;
}

// The camera is cleared before any test, so a false result leaves it null. True means that a bound
// brain was found; the camera is still null if the brain's object has no Camera, so check both.
bool CameraTimelineExtension::FindCameraInTimelineTrack(PlayableDirector* director,
                                                        Camera*& camera) {
    camera = nullptr;
    auto* timeline = Vantor::IsAlive(director)
                         ? dynamic_cast<TimelineAsset*>(director->playableAsset())
                         : nullptr;
    if (timeline == nullptr) {
        return false;
    }
    for (const PlayableBinding& output : timeline->outputs()) {
        auto* track = dynamic_cast<VirtualCameraTrack*>(output.sourceObject.TryGet());
        if (track == nullptr) {
            continue;
        }
        if (auto* brain = dynamic_cast<CameraBrain*>(director->GetGenericBinding(track))) {
            camera = ComponentOf<Camera>(brain->gameObject());
            return true;
        }
    }
    return false;
}

Playable CameraPlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    if (path.empty()) {
        return Playable::Null();
    }
    auto playable = ScriptPlayable<CameraPlayableBehaviour>::Create(graph);
    CameraPlayableBehaviour* behaviour = playable.GetBehaviour();
    behaviour->group = group;
    behaviour->path = path;
    behaviour->syncLoad = syncLoad;
    // The pose is read once, here, so a target that moves later has no effect on the request.
    // Without a target, position and angle keep the behaviour's defaults.
    if (Transform* pose = TransformOf(positionRef.Resolve(graph.GetResolver()))) {
        behaviour->position = pose->position();
        behaviour->angle = pose->eulerAngles();
    }
    return playable;
}

void CameraPlayableBehaviour::OnPlayableCreate(const Playable& playable) {
    m_FirstFrame = true;
    m_Director = TrackBinds::DirectorOf(playable.GetGraph()->GetResolver());
}

void CameraPlayableBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    // One playable requests one rig: later plays of the same playable return here.
    if (!m_FirstFrame) {
        return;
    }
    EnableCamera();
    m_FirstFrame = false;
}

void CameraPlayableBehaviour::EnableCamera() {
    ITrackCameras& cameras = TrackServices::cameras();
    // The id has to be known before the callback is set, as the callback is registered under it. A
    // direct call from a script requests another rig and overwrites the id.
    m_ID = syncLoad ? cameras.EnablePrefabCamera(group, path, position, angle)
                    : cameras.EnablePrefabCameraSync(group, path, position, angle);
    // The callback can outlive this behaviour, so it captures a handle instead of this and does
    // nothing once the behaviour is gone.
    Handle<CameraPlayableBehaviour> self(this);
    cameras.SetPrefabStartCallback(m_ID, [self](int id) {
        if (CameraPlayableBehaviour* live = self.TryGet()) {
            live->OnStartCallback(id);
        }
    });
}

// Both data objects are fetched when the rig starts, not when it was requested. If either is
// missing, nothing is copied.
void CameraPlayableBehaviour::OnStartCallback(int32_t id) {
    BindableObject* rigData = TrackServices::cameras().GetPrefabCameraData(id);
    BindableObject* playData = TrackBinds::DirectorData(m_Director.TryGet());
    if (rigData != nullptr && playData != nullptr) {
        rigData->Set(playData);
    }
}

// Descriptions.

void CameraTimelineExtension::Describe(TypeBuilder<CameraTimelineExtension>& type) {
    using C = CameraTimelineExtension;
    type.Method("InitPlayable", &C::InitPlayable, Script)
        .Method("OnBindVcamTrack", &C::OnBindVcamTrack, Script)
        .Method("OnBindCameraPlayableTrack", &C::OnBindCameraPlayableTrack, Script)
        .Method("GetPlayableCamera", &C::GetPlayableCamera, Script)
        .Method("GetPlayableVcamBrain", &C::GetPlayableVcamBrain, Script)
        .Method("GetAdditionalCameraData", &C::GetAdditionalCameraData, Script)
        .Method("FindCameraInTimelineTrack", &C::FindCameraInTimelineTrack, Script);
}

void CameraPlayableBehaviour::Describe(TypeBuilder<CameraPlayableBehaviour>& type) {
    using B = CameraPlayableBehaviour;
    type.Base<PlayableBehaviour>()
        .Field("group", &B::group, Script)
        .Field("path", &B::path, Script)
        .Field("syncLoad", &B::syncLoad, Script)
        .Field("position", &B::position, Script)
        .Field("angle", &B::angle, Script)
        .Property("m_ID", &B::rigId, Script)
        .Method("EnableCamera", &B::EnableCamera, Script)
        .Method("OnStartCallback", &B::OnStartCallback, Script);
}

void CameraPlayableAsset::Describe(TypeBuilder<CameraPlayableAsset>& type) {
    using A = CameraPlayableAsset;
    // The bind handler edits path here and CreatePlayable copies the settings out, so a later
    // change reaches only playables created after it.
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("group", &A::group, Stored | Script)
        .Field("path", &A::path, Stored | Script)
        .Field("pathRuntimeKey", &A::pathRuntimeKey, Stored | Script)
        .Field("syncLoad", &A::syncLoad, Stored | Script)
        .Field("positionRef", &A::positionRef, Stored | Script)
        .Field("positionRuntimeKey", &A::positionRuntimeKey, Stored | Script);
}

void CameraPlayableTrack::Describe(TypeBuilder<CameraPlayableTrack>& type) {
    type.Base<TrackAsset>();
}

} // namespace Vantor
