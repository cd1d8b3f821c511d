/*
 * Turns the shots on a camera track into a camera override on the bound CameraBrain. Each shot's
 * playable resolves its camera once, when it is created, and announces it through the shared
 * shotStarted event when it starts to play. Each frame the mixer picks up to two weighted shots
 * and updates one override, whose id it keeps between frames. The override is released when no
 * shot counts, when the brain changes, and when the graph stops or the playable is destroyed.
 */
#include "engine/timeline/VirtualCameraTrack.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

Event<void(VirtualCameraBase*)> VirtualCameraShot::shotStarted;

void VirtualCameraShot::Describe(TypeBuilder<VirtualCameraShot>& type) {
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("virtualCamera", &VirtualCameraShot::virtualCamera, Stored | Script)
        .Field("shotStarted", &VirtualCameraShot::shotStarted, Script);
}

void VirtualCameraShotBehaviour::Describe(TypeBuilder<VirtualCameraShotBehaviour>& type) {
    type.Base<PlayableBehaviour>().Field("virtualCamera",
                                         &VirtualCameraShotBehaviour::virtualCamera, Script);
}

void VirtualCameraMixer::Describe(TypeBuilder<VirtualCameraMixer>& type) {
    type.Base<PlayableBehaviour>();
}

void VirtualCameraTrack::Describe(TypeBuilder<VirtualCameraTrack>& type) {
    type.Base<TrackAsset>();
}

Playable VirtualCameraShot::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<VirtualCameraShotBehaviour>::Create(graph);
    // The reference may lead to a camera or to an object carrying one; for an object the first
    // cast gives null and the component lookup fills it in. If neither finds a camera the playable
    // is still made, and the mixer passes over it.
    Object* resolved = virtualCamera.Resolve(graph.GetResolver());
    auto* camera = dynamic_cast<VirtualCameraBase*>(resolved);
    if (auto* object = dynamic_cast<GameObject*>(resolved)) {
        camera = object->GetComponent<VirtualCameraBase>();
    }
    playable.GetBehaviour()->virtualCamera = camera;
    return playable;
}

void VirtualCameraShotBehaviour::OnBehaviourPlay(const Playable&, const FrameData&) {
    if (VirtualCameraBase* camera = virtualCamera.TryGet()) {
        VirtualCameraShot::shotStarted(camera);
    }
}

const TypeInfo* VirtualCameraTrack::BindingType() const {
    return &TypeOf<CameraBrain>();
}

Playable VirtualCameraTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return ScriptPlayable<VirtualCameraMixer>::Create(graph, inputCount);
}

void VirtualCameraMixer::ProcessFrame(const Playable& playable, const FrameData&,
                                      Object* playerData) {
    auto* brain = dynamic_cast<CameraBrain*>(playerData);
    // The release must come before the assignment, because it goes through m_Brain to reach the
    // old brain. It also drops the old id, which would mean nothing to the new one.
    if (brain != m_Brain.TryGet()) {
        ReleaseBrain();
        m_Brain = brain;
    }
    if (brain == nullptr) {
        return;
    }
    // The two shots with weight that come first in the track's order: the earlier one blends out
    // as the later one blends in.
    VirtualCameraBase* cameras[2] = {nullptr, nullptr};
    float weights[2] = {0.0f, 0.0f};
    int found = 0;
    for (int k = 0; k < playable.GetPlayingInputCount() && found < 2; ++k) {
        int input = playable.GetPlayingInputIndex(k);
        float weight = playable.GetInputWeight(input);
        // Written as a negated comparison so that a NaN weight is skipped along with zero and
        // negative ones.
        if (!(weight > 0.0f)) {
            continue;
        }
        auto* shot =
            dynamic_cast<VirtualCameraShotBehaviour*>(playable.GetInput(input).GetBehaviour());
        VirtualCameraBase* camera = shot ? shot->virtualCamera.TryGet() : nullptr;
        // A shot without a live camera takes neither of the two places, so a later shot can still
        // be found.
        if (camera == nullptr) {
            continue;
        }
        cameras[found] = camera;
        weights[found] = weight;
        ++found;
    }
    if (found == 0) {
        ReleaseBrain();
        return;
    }
    if (found == 1) {
        // A lone shot gets full weight whatever its own is: at 0.3 it still shows completely. The
        // returned id is passed back next frame to update the same override.
        m_OverrideId = brain->SetCameraOverride(m_OverrideId, nullptr, cameras[0], 1.0f);
        return;
    }
    // Both weights are above 0, so the division is sound. Weights 0.25 and 0.75 put the blend at
    // 0.75 towards the second camera, and so do 0.1 and 0.3.
    float total = weights[0] + weights[1];
    m_OverrideId =
        brain->SetCameraOverride(m_OverrideId, cameras[0], cameras[1], weights[1] / total);
}

// Can be called repeatedly, as when a graph stops and is then destroyed: with the id at -1 nothing
// is released. The id is reset even if the brain is already gone, while m_Brain is kept, so the
// same brain can be driven again under a new override.
void VirtualCameraMixer::ReleaseBrain() {
    if (CameraBrain* brain = m_Brain.TryGet(); brain && m_OverrideId >= 0) {
        brain->ReleaseCameraOverride(m_OverrideId);
    }
    m_OverrideId = -1;
}

void VirtualCameraMixer::OnGraphStop(const Playable&) {
    ReleaseBrain();
}

void VirtualCameraMixer::OnPlayableDestroy(const Playable&) {
    ReleaseBrain();
}

} // namespace Vantor
