/*
 * Tracks the live virtual cameras, picks the one to show, and computes camera states. Enabling a
 * camera enters it in a shared list, from which TopLive chooses by priority and recency, leaving
 * out cameras that a parent manages. UpdateCameraState fills m_State, which State then hands out,
 * so it must run before the state is read. A plain camera derives its state from its targets and
 * also moves its own object; a mixing camera updates its children first and blends their states.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Error.h"
#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

struct LiveCameras {
    std::vector<VirtualCameraBase*> items;
    // Counting starts at 1 because an order of 0 marks a camera that is not live.
    uint64_t nextOrder = 1;
};

LiveCameras& Live() {
    static LiveCameras live;
    return live;
}

} // namespace

void VirtualCameraBase::Describe(TypeBuilder<VirtualCameraBase>& type) {
    type.Base<Behaviour>()
        .Abstract()
        .Field("priority", &VirtualCameraBase::priority, Stored | Script)
        .Field("follow", &VirtualCameraBase::follow, Stored | Script)
        .Field("lookAt", &VirtualCameraBase::lookAt, Stored | Script)
        .Property("State", &VirtualCameraBase::State, Script)
        .Property("ParentCamera", &VirtualCameraBase::ParentCamera, Script)
        .Property("IsLive", &VirtualCameraBase::IsLive, Script)
        .Method("UpdateCameraState", &VirtualCameraBase::UpdateCameraState, Script)
        .Method("TopLive", &VirtualCameraBase::TopLive, Script)
        .Method("AllLive", &VirtualCameraBase::AllLive, Script)
        .Property("LiveCount", &VirtualCameraBase::LiveCount, Script);
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Base<VirtualCameraBase>()
        .Field("lens", &VirtualCamera::lens, Stored | Script)
        .Field("followOffset", &VirtualCamera::followOffset, Stored | Script);
}

void MixingCamera::Describe(TypeBuilder<MixingCamera>& type) {
    type.Base<VirtualCameraBase>()
        .Field("weight0", &MixingCamera::weight0, Stored | Script)
        .Field("weight1", &MixingCamera::weight1, Stored | Script)
        .Method("GetWeight", &MixingCamera::GetWeight, Script)
        .Method("SetWeight", &MixingCamera::SetWeight, Script)
        .Property("ChildCameras", &MixingCamera::ChildCameras, Script);
}

VirtualCameraBase::~VirtualCameraBase() {
    if (m_LiveSlot >= 0) {
        // Removes the raw pointer of a camera destroyed while live. In a destructor the call
        // resolves to this class's own OnDisable, not to an override in a derived class.
        OnDisable();
    }
}

void VirtualCameraBase::OnEnable() {
    LiveCameras& live = Live();
    if (m_LiveSlot < 0) {
        m_LiveSlot = static_cast<int>(live.items.size());
        live.items.push_back(this);
    }
    // Each enabling takes a fresh number, so switching a camera off and on again makes it the
    // latest and lets it win ties of priority.
    m_LiveOrder = live.nextOrder++;
}

void VirtualCameraBase::OnDisable() {
    LiveCameras& live = Live();
    if (m_LiveSlot >= 0) {
        // Keep the order in which cameras went live: AllLive reports it.
        live.items.erase(live.items.begin() + m_LiveSlot);
        // Slots are indices into the list, so each camera behind the gap has to be renumbered for
        // its own later removal to hit the right entry.
        for (size_t i = static_cast<size_t>(m_LiveSlot); i < live.items.size(); ++i) {
            live.items[i]->m_LiveSlot = static_cast<int>(i);
        }
        m_LiveSlot = -1;
    }
    m_LiveOrder = 0;
}

VirtualCameraBase* VirtualCameraBase::ParentCamera() const {
    Transform* own = transform();
    Transform* parent = own ? own->parent() : nullptr;
    if (parent == nullptr) {
        return nullptr;
    }
    // Only the direct parent is examined, so a camera deeper down is not managed by a mixing
    // camera further up. The lookup by type is what makes the downcast valid.
    auto* manager = static_cast<VirtualCameraBase*>(
        parent->gameObject()->GetComponent(TypeOf<VirtualCameraBase>()));
    return manager && manager->ManagesChildren() ? manager : nullptr;
}

bool VirtualCameraBase::IsLive() const {
    return CameraBrain::IsLiveInAnyBrain(this);
}

VirtualCameraBase* VirtualCameraBase::TopLive() {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* camera : Live().items) {
        // Managed cameras are left out whatever their priority, including a mixing camera's third
        // child, which is not mixed either.
        if (camera->ParentCamera() != nullptr) {
            continue;
        }
        // With priority and order of (10, 3), (10, 5) and (8, 7), the second camera wins: it ties
        // with the first but went live later, and the third loses on priority despite being the
        // newest.
        if (best == nullptr || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->m_LiveOrder > best->m_LiveOrder)) {
            best = camera;
        }
    }
    return best;
}

std::vector<VirtualCameraBase*> VirtualCameraBase::AllLive() {
    // The list is returned by value, so callers can enable or disable cameras while walking it.
    // Unlike TopLive, it includes managed cameras.
    return Live().items;
}

int VirtualCameraBase::LiveCount() {
    return static_cast<int>(Live().items.size());
}

void VirtualCamera::UpdateCameraState(float) {
    Transform* own = transform();
    if (own == nullptr) {
        return; // Destroyed: the last state stands.
    }
    Vector3 position = own->position();
    Quaternion rotation = own->rotation();
    if (Transform* target = follow.TryGet()) {
        // The offset is added in world space and does not turn with the target: a target at (3, 0,
        // 5) with the default offset puts the camera at (3, 0, -5).
        position = target->position() + followOffset;
    }
    if (Transform* target = lookAt.TryGet()) {
        // The direction starts from the position after following, so the follow step has to come
        // first; otherwise the camera would aim from where it stood before.
        Vector3 towards = target->position() - position;
        // Looking at a point that it stands on leaves the rotation as it was.
        if (towards.sqrMagnitude() > 1e-10f) {
            rotation = Quaternion::LookRotation(towards, Vector3::up);
        }
    }
    // With neither handle set, the object's transform is only read, and whatever else moves it
    // stays in charge.
    if (follow || lookAt) {
        own->SetPositionAndRotation(position, rotation);
    }
    m_State.position = position;
    m_State.rotation = rotation;
    m_State.lens = lens;
}

float MixingCamera::GetWeight(int index) const {
    if (index == 0) {
        return weight0;
    }
    if (index == 1) {
        return weight1;
    }
    throw IndexError(Format("a mixing camera has children 0 and 1, not {}", index));
}

void MixingCamera::SetWeight(int index, float weight) {
    // Weights are stored as given, negative ones included; UpdateCameraState limits them when it
    // mixes.
    if (index == 0) {
        weight0 = weight;
    } else if (index == 1) {
        weight1 = weight;
    } else {
        throw IndexError(Format("a mixing camera has children 0 and 1, not {}", index));
    }
}

int MixingCamera::FindChildren(VirtualCameraBase* (&found)[2]) const {
    int count = 0;
    if (transform() == nullptr) {
        return 0;
    }
    for (const Ref<Transform>& child : transform()->Children()) {
        auto* camera = static_cast<VirtualCameraBase*>(
            child->gameObject()->GetComponent(TypeOf<VirtualCameraBase>()));
        // Inactive cameras are passed over, so the weights go by place among the active ones: if
        // the first of three children is disabled, weight0 applies to the second and weight1 to
        // the third.
        if (camera != nullptr && camera->isActiveAndEnabled()) {
            found[count++] = camera;
            // Stopping at two keeps the writes within the caller's array. Entries beyond the
            // returned count are left untouched.
            if (count == 2) {
                break;
            }
        }
    }
    return count;
}

std::vector<VirtualCameraBase*> MixingCamera::ChildCameras() const {
    std::vector<VirtualCameraBase*> children;
    if (transform() == nullptr) {
        return children;
    }
    for (const Ref<Transform>& child : transform()->Children()) {
        if (auto* camera = static_cast<VirtualCameraBase*>(
                child->gameObject()->GetComponent(TypeOf<VirtualCameraBase>()))) {
            // Disabled children are listed too, unlike in FindChildren, so an index here need not
            // match a weight's index.
            children.push_back(camera);
        }
    }
    return children;
}

void MixingCamera::UpdateCameraState(float deltaTime) {
    VirtualCameraBase* children[2] = {nullptr, nullptr};
    int count = FindChildren(children);
    if (count == 0) {
        Transform* own = transform();
        if (own == nullptr) {
            return;
        }
        // With no active child the mixing camera stands in with its own pose; the lens in m_State
        // stays as it was.
        m_State.position = own->position();
        m_State.rotation = own->rotation();
        return;
    }
    // State returns the result of the last update, so each child must be updated before its state
    // is read below.
    children[0]->UpdateCameraState(deltaTime);
    // A single active child is shown as it is, whatever its weight, even 0.
    if (count == 1) {
        m_State = children[0]->State();
        return;
    }
    children[1]->UpdateCameraState(deltaTime);
    // Negative weights count as none; with no weight at all the first child shows.
    float first = Mathf::Max(weight0, 0.0f);
    float second = Mathf::Max(weight1, 0.0f);
    float total = first + second;
    // The share is the second child's part: weights 1 and 3 give 0.75, and -2 and 1 give 1, which
    // shows the second child exactly. A total that is not finite falls back to the first child.
    float share = total > 0.0f && Mathf::IsFinite(total) ? second / total : 0.0f;
    m_State = CameraState::Lerp(children[0]->State(), children[1]->State(), share);
}

} // namespace Vantor
