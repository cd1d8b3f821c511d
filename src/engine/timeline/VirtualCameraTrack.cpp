#include "engine/timeline/VirtualCameraTrack.h"

#include <algorithm>

#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void VirtualCameraShot::Describe(TypeBuilder<VirtualCameraShot>& type) {
    type.Base<PlayableAsset>()
        .Constructor<>()
        .Field("virtualCamera", &VirtualCameraShot::virtualCamera, Stored | Script)
        .Field("priority", &VirtualCameraShot::priority, Stored | Script);
}

void VirtualCameraShotBehaviour::Describe(TypeBuilder<VirtualCameraShotBehaviour>& type) {
    type.Base<PlayableBehaviour>()
        .Field("virtualCamera", &VirtualCameraShotBehaviour::virtualCamera, Script)
        .Field("priority", &VirtualCameraShotBehaviour::priority, Script);
}

void VirtualCameraMixer::Describe(TypeBuilder<VirtualCameraMixer>& type) {
    type.Base<PlayableBehaviour>();
}

void VirtualCameraTrack::Describe(TypeBuilder<VirtualCameraTrack>& type) {
    type.Base<TrackAsset>();
}

Playable VirtualCameraShot::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<VirtualCameraShotBehaviour>::Create(graph);
    playable.GetBehaviour()->virtualCamera = virtualCamera.Resolve(graph.GetResolver());
    playable.GetBehaviour()->priority = priority;
    return playable;
}

Playable VirtualCameraTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    auto mixer = ScriptPlayable<VirtualCameraMixer>::Create(graph, inputCount);
    return mixer;
}

const MemberInfo* VirtualCameraMixer::FindPriority(Object* camera, Object*& owner) {
    auto usable = [](const MemberInfo* member) {
        return member && !member->IsStatic() && member->IsReadable() && member->IsWritable() &&
               member->valueType->kind == ValueKind::Int32 &&
               (member->kind == MemberKind::Field || member->kind == MemberKind::Property);
    };
    owner = camera;
    if (const MemberInfo* member = camera->GetType().FindMember("priority"); usable(member)) {
        return member;
    }
    GameObject* object = dynamic_cast<GameObject*>(camera);
    if (object == nullptr) {
        return nullptr;
    }
    for (const Ref<Component>& component : object->Components()) {
        const MemberInfo* member = component->GetType().FindMember("priority");
        if (usable(member)) {
            owner = component.Get();
            return member;
        }
    }
    return nullptr;
}

void VirtualCameraMixer::GoLive(int input, VirtualCameraShotBehaviour& shot, uint64_t frame) {
    Object* camera = shot.virtualCamera.TryGet();
    if (camera == nullptr) {
        return;
    }
    Live live;
    live.input = input;
    live.frame = frame;
    GameObject* object = dynamic_cast<GameObject*>(camera);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(camera)) {
            object = component->gameObject();
        }
    }
    live.object = object;
    if (object) {
        live.wasActive = object->activeSelf();
    }
    Object* owner = nullptr;
    live.priority = FindPriority(camera, owner);
    live.owner = owner;
    if (live.priority) {
        live.priority->Read(static_cast<void*>(owner), &live.oldPriority);
    }
    m_Live.push_back(live);
    if (object) {
        object->SetActive(true);
    }
    if (live.priority && live.owner) {
        int value = shot.priority;
        live.priority->Write(static_cast<void*>(live.owner.TryGet()), &value);
    }
}

void VirtualCameraMixer::Restore(const Live& live) {
    if (Object* owner = live.owner.TryGet(); owner && live.priority) {
        int value = live.oldPriority;
        live.priority->Write(static_cast<void*>(owner), &value);
    }
    if (GameObject* object = live.object.TryGet()) {
        object->SetActive(live.wasActive);
    }
}

void VirtualCameraMixer::ProcessFrame(const Playable& playable, const FrameData& info, Object*) {
    if (m_Live.capacity() < static_cast<size_t>(playable.GetInputCount())) {
        m_Live.reserve(static_cast<size_t>(playable.GetInputCount()));
    }
    for (int k = 0; k < playable.GetPlayingInputCount(); ++k) {
        int input = playable.GetPlayingInputIndex(k);
        if (playable.GetInputWeight(input) <= 0.0f) {
            continue;
        }
        auto found = std::find_if(m_Live.begin(), m_Live.end(),
                                  [input](const Live& live) { return live.input == input; });
        if (found != m_Live.end()) {
            found->frame = info.frameId;
        } else if (auto* shot = dynamic_cast<VirtualCameraShotBehaviour*>(
                       playable.GetInput(input).GetBehaviour())) {
            GoLive(input, *shot, info.frameId);
        }
    }
    // Shots that lost their weight give their camera back, latest first.
    for (size_t i = m_Live.size(); i-- > 0;) {
        if (m_Live[i].frame != info.frameId) {
            Live live = m_Live[i];
            m_Live.erase(m_Live.begin() + static_cast<ptrdiff_t>(i));
            Restore(live);
        }
    }
}

void VirtualCameraMixer::OnGraphStop(const Playable&) {
    while (!m_Live.empty()) {
        Live live = m_Live.back();
        m_Live.pop_back();
        Restore(live);
    }
}

} // namespace Vantor
