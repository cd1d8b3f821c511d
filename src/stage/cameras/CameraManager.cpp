/*
 * Turns prefab paths into camera rigs and keeps one current rig per group, next to a separate
 * stack of plain cameras and an orbit control loaded from a prefab. The static calls forward to a
 * single live manager, which the first of them creates on demand. An enable call queues a request,
 * and Update walks it from loading through creation and blending to the group switch, which turns
 * the former rig off. Requests and rigs are pooled records known to callers by integer ids. The
 * cached prefabs, the two record lists and the group table are shared by all of these steps, and
 * clearing must empty them together.
 */
#include "stage/cameras/CameraManager.h"

#include <algorithm>

#include "binding/data/BindableObjectManager.h"
#include "content/resources/ResourceManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "stage/cameras/BattleCameraControl.h"
#include "stage/cameras/CameraPriority.h"

namespace Vantor {

namespace {

// Compares by address, not by content. It tells whether a record is still listed after a callback
// had the chance to clear the list.
template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* record) {
    return std::any_of(list.begin(), list.end(),
                       [record](const Ref<T>& entry) { return entry.Get() == record; });
}

} // namespace

// Records.

void CameraManager::PrefabInstance::Describe(TypeBuilder<PrefabInstance>& type) {
    using Self = PrefabInstance;
    type.Field("id", &Self::id, Script)
        .Field("path", &Self::path, Script)
        .Field("gameObject", &Self::gameObject, Script)
        .Field("cameraList", &Self::cameraList, Script)
        .Field("blend", &Self::blend, Script)
        .Field("data", &Self::data, Script)
        .Field("group", &Self::group, Script)
        .Property("enabled", &Self::enabled, &Self::SetEnabled, Script)
        .Property("valid", &Self::valid, Script);
}

// Takes the record released longest ago, or makes one when the pool is empty. Nothing is reset
// here, so Delete must leave each record in its starting state.
Ref<CameraManager::PrefabInstance> CameraManager::PrefabInstance::New() {
    if (m_Pools.empty()) {
        return Ref<PrefabInstance>(new PrefabInstance());
    }
    Ref<PrefabInstance> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

// Returns the record to the pool. The rig's object is not destroyed here: DoClear and DoClearAll
// do that first, because the handle to it is gone afterwards. Unbinding comes before the handle is
// reset and before the data is deleted, since it needs the object and ends the binding made in
// CreatePrefab.
void CameraManager::PrefabInstance::Delete() {
    if (GameObject* root = gameObject.TryGet()) {
        BindableObjectManager::UnbindDataToGameObject(root);
    }
    gameObject.Reset();
    cameraList.clear();
    if (data) {
        data->Delete();
        data.Reset();
    }
    id = -1;
    path.clear();
    group = 0;
    m_Enabled = false;
    blend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    m_Pools.push_back(Ref<PrefabInstance>(this));
}

// Switching off also wipes the values in the bound data but keeps the data object, so a rig that
// is reused later starts with cleared values under the same binding.
void CameraManager::PrefabInstance::SetEnabled(bool value) {
    m_Enabled = value;
    if (GameObject* root = gameObject.TryGet()) {
        root->SetActive(value);
    }
    if (!value && data) {
        data->ClearValue();
    }
}

void CameraManager::PrefabLoadRequest::Describe(TypeBuilder<PrefabLoadRequest>& type) {
    using Self = PrefabLoadRequest;
    type.Field("cancel", &Self::cancel, Script)
        .Field("id", &Self::id, Script)
        .Field("path", &Self::path, Script)
        .Field("group", &Self::group, Script)
        .Field("position", &Self::position, Script)
        .Field("angle", &Self::angle, Script)
        .Field("loadOperation", &Self::loadOperation, Script)
        .Field("startCallback", &Self::startCallback, Script)
        .Field("stopCallback", &Self::stopCallback, Script)
        .Field("instance", &Self::instance, Script)
        .Field("data", &Self::data, Script)
        .Field("prefab", &Self::prefab, Script)
        .Field("priority", &Self::priority, Script)
        .Field("state", &Self::state, Script)
        .Field("timeToEnabled", &Self::timeToEnabled, Script)
        .Field("blendFirstFrame", &Self::blendFirstFrame, Script)
        .Property("gameObject", &Self::gameObject, Script);
}

Ref<CameraManager::PrefabLoadRequest> CameraManager::PrefabLoadRequest::New() {
    if (m_Pools.empty()) {
        return Ref<PrefabLoadRequest>(new PrefabLoadRequest());
    }
    Ref<PrefabLoadRequest> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

// Gives back the load and returns the record to the pool. Group, position, angle and priority keep
// their old values, because MakeRequest overwrites these four on every use; a new field needs
// either a reset here or an assignment there.
void CameraManager::PrefabLoadRequest::Delete() {
    if (loadOperation) {
        loadOperation->GiveBack();
        loadOperation.Reset();
    }
    // CreatePrefab moves the data into the rig, so it is still here only when the request never
    // made one.
    if (data) {
        data->Delete();
        data.Reset();
    }
    cancel = false;
    startCallback = {};
    stopCallback = {};
    instance.Reset();
    prefab.Reset();
    state = 0;
    blendFirstFrame = true;
    timeToEnabled = 0.0f;
    id = -1;
    path.clear();
    m_Pools.push_back(Ref<PrefabLoadRequest>(this));
}

// Null until the request has a rig, which is from the start for a reused rig and after
// CreatePrefab for a new one.
GameObject* CameraManager::PrefabLoadRequest::gameObject() const {
    return instance ? instance->gameObject.TryGet() : nullptr;
}

void CameraManager::PrefabGroup::Describe(TypeBuilder<PrefabGroup>& type) {
    type.Field("curCamera", &PrefabGroup::curCamera, Script)
        .Field("lastCamera", &PrefabGroup::lastCamera, Script);
}

void CameraManager::ControlLoadRequest::Describe(TypeBuilder<ControlLoadRequest>& type) {
    using Self = ControlLoadRequest;
    type.Field("cancel", &Self::cancel, Script)
        .Field("path", &Self::path, Script)
        .Field("loadOperation", &Self::loadOperation, Script)
        .Field("camera", &Self::camera, Script)
        .Field("target", &Self::target, Script);
}

Ref<CameraManager::ControlLoadRequest> CameraManager::ControlLoadRequest::New() {
    if (m_Pools.empty()) {
        return Ref<ControlLoadRequest>(new ControlLoadRequest());
    }
    Ref<ControlLoadRequest> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

// Gives back the load and clears every field before pooling, as New hands the record out
// unchanged.
void CameraManager::ControlLoadRequest::Delete() {
    if (loadOperation) {
        loadOperation->GiveBack();
        loadOperation.Reset();
    }
    cancel = false;
    path.clear();
    camera.Reset();
    target.Reset();
    m_Pools.push_back(Ref<ControlLoadRequest>(this));
}

// The manager.

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    using Self = CameraManager;
    type.Base<Behaviour>()
        .Property("current", &Self::current, Script)
        .Property("vcamBrain", &Self::vcamBrain, Script)
        .Property("enabledVcamBrain", &Self::enabledVcamBrain, Script)
        .Property("cameraStacks", &Self::cameraStacks, Script)
        .Property("prefabLoadRequests", &Self::prefabLoadRequests, Script)
        .Property("prefabInstances", &Self::prefabInstances, Script)
        .Method("GetCamera", &Self::GetCamera, Script)
        .Method("SetCamera", &Self::SetCamera, Script)
        .Method("GetCurEnableMainCamera", &Self::GetCurEnableMainCamera, Script)
        .Method("ClearAll", &Self::ClearAll, Script)
        .Method("Clear", &Self::Clear, Script)
        .Method("SetPrefab", &Self::SetPrefab, Script)
        .Method("SimpleRaycast", &Self::SimpleRaycast, Script)
        .Method("EnablePrefabCamera", &Self::EnablePrefabCamera, Script)
        .Method("EnablePrefabCameraSync", &Self::EnablePrefabCameraSync, Script)
        .Method("DisablePrefabCurrent", &Self::DisablePrefabCurrent, Script)
        .Method("GetPrefabGroupCurInstance", &Self::GetPrefabGroupCurInstance, Script)
        .Method("GetPrefabCameraGameObject", &Self::GetPrefabCameraGameObject, Script)
        .Method("GetPrefabCameraData", &Self::GetPrefabCameraData, Script)
        .Method("SetPrefabStartCallback", &Self::SetPrefabStartCallback, Script)
        .Method("SetPrefabStopCallback", &Self::SetPrefabStopCallback, Script)
        .Method("QueryPrefabCameraIsLoading", &Self::QueryPrefabCameraIsLoading, Script)
        .Method("SetOverlayCameraEnable", &Self::SetOverlayCameraEnable, Script)
        .Method("GetCameraData", &Self::GetCameraData, Script)
        .Method("EnableControl", &Self::EnableControl, Script)
        .Method("EnableControlSync", &Self::EnableControlSync, Script)
        .Method("AddCameraStack", &Self::AddCameraStack, Script)
        .Method("AddCameraStackToBottom", &Self::AddCameraStackToBottom, Script)
        .Method("RemoveCameraStack", &Self::RemoveCameraStack, Script)
        .Method("GetEnableCameraStack", &Self::GetEnableCameraStack, Script)
        .Method("DoGetPrefabInstanceFromGameObject", &Self::DoGetPrefabInstanceFromGameObject,
                Script)
        .Method("DoGetPrefabGroupCurInstance", &Self::DoGetPrefabGroupCurInstance, Script)
        .Method("DoClear", &Self::DoClear, Script);
}

// Finds the live manager or makes a new object carrying one. Even a query through the static calls
// can therefore create the manager, also after an earlier one was destroyed.
CameraManager* CameraManager::current() {
    if (CameraManager* live = m_Current.TryGet(); Vantor::IsAlive(live)) {
        return live;
    }
    Ref<GameObject> object = GameObject::Create("CameraManager");
    m_Current = object->AddComponent<CameraManager>();
    return m_Current.TryGet();
}

GameObject* CameraManager::GetCamera() {
    return current()->DoGetCamera();
}
void CameraManager::SetCamera(Camera* camera) {
    current()->DoSetCamera(camera);
}
// Asks the engine directly, so unlike its neighbours it neither creates a manager nor looks at the
// camera given to SetCamera.
Camera* CameraManager::GetCurEnableMainCamera() {
    return Camera::main();
}
void CameraManager::ClearAll() {
    current()->DoClearAll();
}
void CameraManager::Clear(int32_t group) {
    current()->DoClear(group);
}
void CameraManager::SetPrefab(const std::string& key, GameObject* prefab) {
    current()->DoSetPrefab(key, prefab);
}
int32_t CameraManager::EnablePrefabCamera(int32_t group, const std::string& path, Vector3 position,
                                          Vector3 angle) {
    return current()->DoEnablePrefabCamera(group, path, position, angle);
}
int32_t CameraManager::EnablePrefabCameraSync(int32_t group, const std::string& path,
                                              Vector3 position, Vector3 angle) {
    return current()->DoEnablePrefabCameraSync(group, path, position, angle);
}
void CameraManager::DisablePrefabCurrent(int32_t group) {
    current()->DoDisablePrefabCurrent(group);
}
// Gives -1 when the group has no current rig. During a blend this is still the former rig, as the
// switch comes at the end.
int32_t CameraManager::GetPrefabGroupCurInstance(int32_t group) {
    PrefabInstance* instance = current()->DoGetPrefabGroupCurInstance(group);
    return instance ? instance->id : -1;
}
GameObject* CameraManager::GetPrefabCameraGameObject(int32_t id) {
    return current()->DoGetPrefabCameraGameObject(id);
}
BindableObject* CameraManager::GetPrefabCameraData(int32_t id) {
    return current()->DoGetPrefabCameraData(id);
}
void CameraManager::SetPrefabStartCallback(int32_t id, IdCallback callback) {
    current()->DoSetPrefabStartCallback(id, std::move(callback));
}
void CameraManager::SetPrefabStopCallback(int32_t id, IdCallback callback) {
    current()->DoSetPrefabStopCallback(id, std::move(callback));
}
bool CameraManager::QueryPrefabCameraIsLoading(int32_t id) {
    return current()->DoQueryPrefabCameraIsLoading(id);
}
void CameraManager::EnableControl(const std::string& path, GameObject* camera, GameObject* target) {
    current()->DoEnableControl(path, camera, target);
}
void CameraManager::EnableControlSync(const std::string& path, GameObject* camera,
                                      GameObject* target) {
    current()->DoEnableControlSync(path, camera, target);
}
void CameraManager::AddCameraStack(Camera* camera) {
    current()->DoAddCameraStack(camera);
}
void CameraManager::AddCameraStackToBottom(Camera* camera) {
    current()->DoAddCameraStackToBottom(camera);
}
void CameraManager::RemoveCameraStack(Camera* camera) {
    current()->DoRemoveCameraStack(camera);
}
Camera* CameraManager::GetEnableCameraStack() {
    return current()->DoGetEnableCameraStack();
}

// Searches anew on each call and returns the first brain found on a listed camera, independent of
// the camera and brain cached by vcamBrain.
CameraBrain* CameraManager::enabledVcamBrain() {
    for (Camera* camera : Camera::allCameras()) {
        if (CameraBrain* brain = camera->gameObject()->GetComponent<CameraBrain>()) {
            return brain;
        }
    }
    return nullptr;
}

GameObject* CameraManager::DoGetCamera() const {
    Camera* camera = m_Camera.TryGet();
    return camera ? camera->gameObject() : nullptr;
}

// A dead camera or the one already set changes nothing. For a new camera the cached brain is
// dropped, so that the next vcamBrain call looks it up on the new camera's object.
void CameraManager::DoSetCamera(Camera* camera) {
    if (!Vantor::IsAlive(camera) || m_Camera.TryGet() == camera) {
        return;
    }
    m_Camera = camera;
    m_Brain.Reset();
}

// Returns the cached brain, or looks it up on the set camera and falls back to the main camera,
// which is then remembered as if it had been set. A camera without a brain gives null, and the
// lookup is repeated on the next call.
CameraBrain* CameraManager::vcamBrain() {
    if (CameraBrain* brain = m_Brain.TryGet()) {
        return brain;
    }
    Camera* camera = m_Camera.TryGet();
    if (!camera) {
        camera = Camera::main();
        m_Camera = camera;
    }
    if (!camera) {
        return nullptr;
    }
    CameraBrain* brain = camera->gameObject()->GetComponent<CameraBrain>();
    m_Brain = brain;
    // Keeps the brain's blend as it was at lookup, so DoClearAll can put it back after it has been
    // changed.
    if (brain) {
        m_DefaultBlend = brain->defaultBlend;
        m_HasDefaultBlend = true;
    }
    return brain;
}

// The key is stored as given and must match the path later passed to the enable calls. Only the
// load itself lowercases the path, not this lookup.
void CameraManager::DoSetPrefab(const std::string& key, GameObject* prefab) {
    if (key.empty() || !Vantor::IsAlive(prefab)) {
        return;
    }
    m_Prefabs.Set(key, Handle<GameObject>(prefab));
}

// Finds only objects with colliders, as the ray is cast through physics. Returns null for a dead
// camera or when nothing is hit.
GameObject* CameraManager::SimpleRaycast(Camera* camera, Vector2 screenPosition) {
    if (!Vantor::IsAlive(camera)) {
        return nullptr;
    }
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f}),
                          hit)) {
        return nullptr;
    }
    Collider* collider = hit.collider();
    return collider ? collider->gameObject() : nullptr;
}

// Rig requests.

Ref<CameraManager::PrefabLoadRequest> CameraManager::MakeRequest(int32_t group,
                                                                 const std::string& path,
                                                                 Vector3 position, Vector3 angle) {
    // Fills a pooled request, with a rig to reuse, a cached prefab, or neither, in which case the
    // caller has to load.
    Ref<PrefabLoadRequest> request = PrefabLoadRequest::New();
    request->group = group;
    request->path = path;
    request->position = position;
    request->angle = angle;
    // Taken when the request is made rather than when its load ends, so priorities follow the
    // order of the calls even if loads finish in another order.
    request->priority = CameraPriorityDatabase::GetNextPriority();
    // Only a disabled rig of the same group and path is reused, and the request then takes over
    // its id: a rig made under id 7 and switched off gives 7 again. Until it is activated, a
    // second request can pick the same rig, so two listed requests may share an id.
    for (const Ref<PrefabInstance>& instance : m_PrefabInstances) {
        if (!instance->enabled() && instance->group == group && instance->path == path) {
            request->instance = instance;
            request->id = instance->id;
            return request;
        }
    }
    request->id = m_ID++;
    // Made before the rig exists, so callers can fill the data by id while the prefab is still
    // loading. A reused rig already has its own.
    request->data = Ref<BindableObject>(BindableObject::New());
    // The handle is tested as well, since an entry may outlive its prefab.
    if (Handle<GameObject>* cached = m_Prefabs.Find(path); cached && *cached) {
        request->prefab = *cached;
    }
    return request;
}

// Queues the request and returns its id at once; nothing is shown before later updates. With a
// cached prefab and no blend time, the first update passes the load state, the second creates and
// activates the rig, the third runs the callbacks, the fourth switches the group and the fifth
// releases the request.
int32_t CameraManager::DoEnablePrefabCamera(int32_t group, const std::string& path,
                                            Vector3 position, Vector3 angle) {
    Ref<PrefabLoadRequest> request = MakeRequest(group, path, position, angle);
    if (!request->instance && !request->prefab) {
        request->loadOperation =
            ResourceManager::LoadAssetAsync(ToLower(path), &TypeOf<GameObject>());
    }
    m_PrefabLoadRequests.push_back(request);
    return request->id;
}

int32_t CameraManager::DoEnablePrefabCameraSync(int32_t group, const std::string& path,
                                                Vector3 position, Vector3 angle) {
    // When the group's current rig already has this path, it is only moved and keeps its id, its
    // priority and its data. No request is made, so callbacks set with this id find nothing unless
    // an earlier request for it is still listed.
    if (PrefabInstance* live = DoGetPrefabGroupCurInstance(group);
        live && live->enabled() && live->path == path) {
        if (GameObject* root = live->gameObject.TryGet()) {
            root->transform()->SetPosition(position);
            root->transform()->SetEulerAngles(angle);
        }
        return live->id;
    }
    Ref<PrefabLoadRequest> request = MakeRequest(group, path, position, angle);
    // Works only with a disabled rig to reuse or a prefab cached by SetPrefab or an earlier
    // asynchronous load. Otherwise the request goes back to the pool before the load call fails.
    if (!request->instance && !request->prefab) {
        request->Delete();
        // Fails with the not-supported failure: nothing is registered or made.
        ResourceManager::LoadAssetSync(ToLower(path), &TypeOf<GameObject>());
        return -1;
    }
    if (request->prefab) {
        CreatePrefab(*request);
    }
    if (request->instance) {
        ActivatePrefab(*request);
    }
    float blendTime = request->instance ? request->instance->blend.BlendTime() : 0.0f;
    // The rig is already active here, so a blend enters the request at state 2 and Update counts
    // down the rest. Without one the group switches within this call.
    if (blendTime > 0.0f) {
        request->timeToEnabled = blendTime;
        request->state = 2;
    } else {
        request->timeToEnabled = 0.0f;
        request->state = 3;
        SwitchGroup(request->instance.Get());
        // The finished request is still listed until the next update. A callback that the caller
        // sets with the returned id is then found on a cancelled request and runs at once instead
        // of being lost.
        request->cancel = true;
    }
    m_PrefabLoadRequests.push_back(request);
    return request->id;
}

void CameraManager::Update() {
    UpdatePrefabRequests(Time::deltaTime());
    UpdateControlRequests();
}

void CameraManager::UpdatePrefabRequests(float deltaTime) {
    // Requests that finish in this update switch their groups afterwards, in the order they
    // were made, so that of two in one group the newer one ends current.
    std::vector<Ref<PrefabLoadRequest>> finished;
    // Runs from the back so that an erase does not shift the entries still to be visited.
    for (size_t i = m_PrefabLoadRequests.size(); i-- > 0;) {
        // A callback run from StepRequest may clear requests and shorten the list below this
        // index.
        if (i >= m_PrefabLoadRequests.size()) {
            continue;
        }
        Ref<PrefabLoadRequest> request = m_PrefabLoadRequests[i];
        // Cancelled covers both cleared and completed requests; this is where they leave the list
        // and return to the pool.
        if (request->cancel) {
            m_PrefabLoadRequests.erase(m_PrefabLoadRequests.begin() + static_cast<ptrdiff_t>(i));
            request->Delete();
        } else if (request->state == 3) {
            finished.push_back(request);
        } else {
            StepRequest(*request, deltaTime);
        }
    }
    // The list was filled newest first, so it is walked from its end. With A made before B in one
    // group, it holds B, A; A is switched in first, then B, which leaves B current, A last and A
    // disabled.
    for (size_t i = finished.size(); i-- > 0;) {
        PrefabLoadRequest& request = *finished[i];
        // A callback may have cleared it meanwhile.
        if (request.cancel || request.state != 3 || !Holds(m_PrefabLoadRequests, &request)) {
            continue;
        }
        SwitchGroup(request.instance.Get());
        // Marks the request as done. It stays listed until the next update, so late callbacks
        // still find it.
        request.cancel = true;
    }
}

// Moves a request on by at most one state per call: 0 waits for the load, 1 builds and activates
// the rig, 2 counts down the blend, and 3 is left to UpdatePrefabRequests.
void CameraManager::StepRequest(PrefabLoadRequest& request, float deltaTime) {
    switch (request.state) {
    case 0:
        // A request without a load has a rig or a cached prefab and passes on at once.
        if (request.loadOperation) {
            if (!request.loadOperation->IsAllDone()) {
                return;
            }
            // An asset of another type becomes null here. The request still goes on without a rig:
            // both callbacks run, the blend time is zero and the group stays as it is.
            GameObject* prefab = dynamic_cast<GameObject*>(request.loadOperation->GetAsset());
            if (Vantor::IsAlive(prefab)) {
                m_Prefabs.Set(request.path, Handle<GameObject>(prefab));
                request.prefab = prefab;
            }
        }
        request.state = 1;
        return;
    case 1:
        if (request.prefab) {
            CreatePrefab(request);
        }
        // Also true for a rig just made above, so new and reused rigs are placed and enabled the
        // same way.
        if (request.instance) {
            ActivatePrefab(request);
        }
        request.state = 2;
        return;
    case 2: {
        // Holds the record through the callbacks, which may drop it from the list while this
        // method still reads it.
        Ref<PrefabLoadRequest> keep(&request);
        // A callback may clear the request, and a request it makes may take the same record
        // from the pool: that one is new and goes through its own states.
        const int32_t id = request.id;
        auto stillOurs = [&] {
            return !request.cancel && request.state == 2 && request.id == id &&
                   Holds(m_PrefabLoadRequests, &request);
        };
        // Runs once per request, in the first update spent in this state. The delta is subtracted
        // in the same update: a blend of 0.5 with steps of 0.25 leaves 0.25 after the first update
        // and 0 after the second, which runs the stop callback.
        if (request.blendFirstFrame) {
            request.blendFirstFrame = false;
            request.timeToEnabled = request.instance ? request.instance->blend.BlendTime() : 0.0f;
            if (request.startCallback) {
                // Called through a copy, because clearing the request during the call resets the
                // stored callback while it would still be running.
                IdCallback callback = request.startCallback;
                callback(id);
                if (!stillOurs()) {
                    return;
                }
            }
        }
        request.timeToEnabled -= deltaTime;
        if (request.timeToEnabled <= 0.0f) {
            if (request.stopCallback) {
                IdCallback callback = request.stopCallback;
                callback(id);
                if (!stillOurs()) {
                    return;
                }
            }
            // The group switch follows in the next update, so both rigs stay active for the whole
            // blend.
            request.state = 3;
        }
        return;
    }
    default:
        return;
    }
}

// Builds the rig under the manager's transform and lists it, still disabled; ActivatePrefab has to
// follow. A dead prefab leaves the request without a rig, which the later steps accept.
void CameraManager::CreatePrefab(PrefabLoadRequest& request) {
    GameObject* prefab = request.prefab.TryGet();
    if (!Vantor::IsAlive(prefab)) {
        return;
    }
    Ref<PrefabInstance> instance = PrefabInstance::New();
    instance->id = request.id;
    instance->group = request.group;
    instance->path = request.path;
    // Ownership passes to the rig, so deleting the request later does not delete data that is in
    // use.
    instance->data = std::move(request.data);
    Ref<GameObject> made = Instantiate<GameObject>(prefab, transform(), false);
    made->name = prefab->name;
    instance->gameObject = made;
    std::vector<Component*> cameras;
    // The cameras are collected once. ActivatePrefab sets priorities on this list alone, so a
    // virtual camera added to the rig later gets none from it.
    made->GetComponentsInChildren(TypeOf<VirtualCameraBase>(), true, cameras);
    for (Component* camera : cameras) {
        instance->cameraList.emplace_back(static_cast<VirtualCameraBase*>(camera));
    }
    if (auto* definition = made->GetComponent<CameraBlendDefinitionComp>()) {
        instance->blend = definition->blend;
    } else {
        // A rig without a blend definition cuts, and its zero blend time ends state 2 in one
        // update.
        instance->blend = CameraBlendDefinition(CameraBlendStyle::Cut, 0.0f);
    }
    BindableObjectManager::BindDataToGameObject(made.Get(), instance->data.Get());
    m_PrefabInstances.push_back(instance);
    request.instance = instance;
}

// The request must have a rig. Position, angle and priorities are set before the rig is enabled,
// so it does not become active with values from its last use. The former rig is left alone until
// SwitchGroup.
void CameraManager::ActivatePrefab(PrefabLoadRequest& request) {
    PrefabInstance& instance = *request.instance;
    if (GameObject* root = instance.gameObject.TryGet()) {
        root->transform()->SetPosition(request.position);
        root->transform()->SetEulerAngles(request.angle);
    }
    for (const Handle<VirtualCameraBase>& camera : instance.cameraList) {
        if (VirtualCameraBase* live = camera.TryGet()) {
            live->priority = request.priority;
        }
    }
    instance.SetEnabled(true);
}

// Creates an empty record for an unknown group, so callers need no null check, and even asking for
// a group's current rig adds an entry.
CameraManager::PrefabGroup& CameraManager::Group(int32_t group) {
    Ref<PrefabGroup>& record = m_PrefabGroups[group];
    if (!record) {
        record = MakeRef<PrefabGroup>();
    }
    return *record;
}

// Makes the rig current, remembers the former one as last and disables it. Null, from a request
// without a rig, changes nothing. The new rig is not enabled here; that is the work of
// ActivatePrefab.
void CameraManager::SwitchGroup(PrefabInstance* instance) {
    if (!instance) {
        return;
    }
    PrefabGroup& group = Group(instance->group);
    // A switch to the rig that is already current would deactivate the rig just activated.
    if (group.curCamera.Get() == instance) {
        return;
    }
    // Kept in a local reference because curCamera is overwritten before the former rig is
    // disabled.
    Ref<PrefabInstance> former = group.curCamera;
    group.lastCamera = former;
    group.curCamera = Ref<PrefabInstance>(instance);
    if (former) {
        former->SetEnabled(false);
    }
}

void CameraManager::DoDisablePrefabCurrent(int32_t group) {
    // Copied out because SwitchGroup overwrites lastCamera while it works on this rig. If the
    // group has no last rig, the current one stays.
    Ref<PrefabInstance> previous = Group(group).lastCamera;
    SwitchGroup(previous.Get());
}

CameraManager::PrefabInstance* CameraManager::DoGetPrefabGroupCurInstance(int32_t group) {
    return Group(group).curCamera.Get();
}

CameraManager::PrefabInstance*
CameraManager::DoGetPrefabInstanceFromGameObject(GameObject* object) const {
    if (!object) {
        return nullptr;
    }
    for (const Ref<PrefabInstance>& instance : m_PrefabInstances) {
        if (instance->gameObject.TryGet() == object) {
            return instance.Get();
        }
    }
    return nullptr;
}

GameObject* CameraManager::DoGetPrefabCameraGameObject(int32_t id) const {
    for (const Ref<PrefabInstance>& instance : m_PrefabInstances) {
        if (instance->id == id) {
            return instance->gameObject.TryGet();
        }
    }
    return nullptr;
}

// Requests are searched first, since the data of a rig not yet created lives there; after creation
// it is reached through the request's rig. An unknown id gives null.
BindableObject* CameraManager::DoGetPrefabCameraData(int32_t id) const {
    for (const Ref<PrefabLoadRequest>& request : m_PrefabLoadRequests) {
        if (request->id == id) {
            return request->instance ? request->instance->data.Get() : request->data.Get();
        }
    }
    for (const Ref<PrefabInstance>& instance : m_PrefabInstances) {
        if (instance->id == id) {
            return instance->data.Get();
        }
    }
    return nullptr;
}

// Stores the callback on each request with this id, or calls it now if that request is already
// completed. Once the request has left the list, the callback is neither stored nor called.
void CameraManager::SetCallback(int32_t id, IdCallback callback, bool start) {
    // By index, keeping each request alive: a callback called at once may change the list.
    for (size_t i = 0; i < m_PrefabLoadRequests.size(); ++i) {
        Ref<PrefabLoadRequest> request = m_PrefabLoadRequests[i];
        if (request->id != id) {
            continue;
        }
        if (request->cancel) {
            if (callback) {
                callback(id);
            }
        } else if (start) {
            // Copied rather than moved, because more than one request may share the id and each
            // needs its own callback.
            request->startCallback = callback;
        } else {
            request->stopCallback = callback;
        }
    }
}

void CameraManager::DoSetPrefabStartCallback(int32_t id, IdCallback callback) {
    SetCallback(id, std::move(callback), true);
}

void CameraManager::DoSetPrefabStopCallback(int32_t id, IdCallback callback) {
    SetCallback(id, std::move(callback), false);
}

// A completed request may still be listed, so the cancel flag is checked as well. The blend counts
// as loading here.
bool CameraManager::DoQueryPrefabCameraIsLoading(int32_t id) const {
    return std::any_of(m_PrefabLoadRequests.begin(), m_PrefabLoadRequests.end(),
                       [id](const Ref<PrefabLoadRequest>& request) {
                           return request->id == id && !request->cancel;
                       });
}

// Clearing.

void CameraManager::DoClear(int32_t group) {
    // Removes the group's requests before its rigs, without calling callbacks. Delete sets cancel
    // back to false, so code still holding a record learns of the clear from its state, its id and
    // its absence from the list.
    for (size_t i = m_PrefabLoadRequests.size(); i-- > 0;) {
        Ref<PrefabLoadRequest> request = m_PrefabLoadRequests[i];
        if (request->group == group) {
            request->cancel = true;
            m_PrefabLoadRequests.erase(m_PrefabLoadRequests.begin() + static_cast<ptrdiff_t>(i));
            request->Delete();
        }
    }
    for (size_t i = m_PrefabInstances.size(); i-- > 0;) {
        Ref<PrefabInstance> instance = m_PrefabInstances[i];
        if (instance->group == group) {
            if (GameObject* root = instance->gameObject.TryGet()) {
                // Must come before Delete, which resets the handle and would leave the object in
                // the scene.
                Object::Destroy(root);
            }
            m_PrefabInstances.erase(m_PrefabInstances.begin() + static_cast<ptrdiff_t>(i));
            instance->Delete();
        }
    }
    // The group entry still refers to records now in the pool. If it stayed, a reused record could
    // equal curCamera and SwitchGroup would take it for the current rig and return early.
    m_PrefabGroups.erase(group);
}

void CameraManager::DoClearAll() {
    // The lists are moved out and emptied first, so no lookup can find a record while it is being
    // released.
    std::vector<Ref<PrefabLoadRequest>> requests = std::move(m_PrefabLoadRequests);
    m_PrefabLoadRequests.clear();
    for (size_t i = requests.size(); i-- > 0;) {
        requests[i]->cancel = true;
        requests[i]->Delete();
    }
    std::vector<Ref<PrefabInstance>> instances = std::move(m_PrefabInstances);
    m_PrefabInstances.clear();
    for (size_t i = instances.size(); i-- > 0;) {
        if (GameObject* root = instances[i]->gameObject.TryGet()) {
            Object::Destroy(root);
        }
        instances[i]->Delete();
    }
    // Unlike DoClear, this forgets the cached prefabs, so DoEnablePrefabCameraSync returns -1 for
    // a path until its prefab is set or loaded again.
    m_Prefabs.Clear();
    m_PrefabGroups.clear();
    // Only marked here; UpdateControlRequests returns them to the pool in the next update.
    for (const Ref<ControlLoadRequest>& request : m_ControlLoadingRequests) {
        request->cancel = true;
    }
    // The brain may be looked up just now, in which case its blend was stored a moment ago and
    // restoring it changes nothing.
    if (CameraBrain* brain = vcamBrain(); brain && m_HasDefaultBlend) {
        brain->defaultBlend = m_DefaultBlend;
    }
    CameraPriorityDatabase::Clear();
}

void CameraManager::OnDestroy() {
    DoClearAll();
    // No further Update will release the control requests that DoClearAll marked, so it is done
    // here.
    for (const Ref<ControlLoadRequest>& request : m_ControlLoadingRequests) {
        request->Delete();
    }
    m_ControlLoadingRequests.clear();
}

// Overlays and the camera stack.

CameraPipelineData* CameraManager::GetCameraData(Camera* camera) {
    // Adds the pipeline data when the camera has none, so even a read can change the object. Null
    // is returned for a dead camera.
    if (!Vantor::IsAlive(camera)) {
        return nullptr;
    }
    GameObject* object = camera->gameObject();
    auto* data = object->GetComponent<CameraPipelineData>();
    return data ? data : object->AddComponent<CameraPipelineData>();
}

void CameraManager::SetOverlayCameraEnable(Camera* camera, Camera* parentCamera, bool enable) {
    if (!Vantor::IsAlive(camera) || !Vantor::IsAlive(parentCamera)) {
        return;
    }
    // This stack belongs to the parent camera's pipeline data and is independent of
    // m_CameraStacks, so neither the enabled flags nor the order kept by the methods below are
    // affected.
    CameraPipelineData* parent = GetCameraData(parentCamera);
    if (enable) {
        GetCameraData(camera)->renderType = CameraRenderType::Overlay;
        parent->cameraStack.emplace_back(camera);
        return;
    }
    auto& stack = parent->cameraStack;
    auto found = std::find_if(stack.begin(), stack.end(), [camera](const Handle<Camera>& entry) {
        return entry.TryGet() == camera;
    });
    if (found != stack.end()) {
        stack.erase(found);
    }
}

void CameraManager::DoAddCameraStack(Camera* camera) {
    if (!camera) {
        return;
    }
    // Removing first keeps each camera in the stack at most once and turns a repeated add into a
    // move to the top: adding A to A, B, C gives B, C, A with A enabled.
    DoRemoveCameraStack(camera);
    m_CameraStacks.emplace_back(camera);
    RefreshCameraStack();
}

void CameraManager::DoAddCameraStackToBottom(Camera* camera) {
    if (!camera) {
        return;
    }
    DoRemoveCameraStack(camera);
    // The back of the list is the top, so a camera put at the front is enabled only when no other
    // live camera is above it.
    m_CameraStacks.insert(m_CameraStacks.begin(), Handle<Camera>(camera));
    RefreshCameraStack();
}

void CameraManager::DoRemoveCameraStack(Camera* camera) {
    if (!camera) {
        return;
    }
    auto found = std::find(m_CameraStacks.begin(), m_CameraStacks.end(), Handle<Camera>(camera));
    if (found != m_CameraStacks.end()) {
        m_CameraStacks.erase(found);
    }
    // Runs even when the camera was not found, which also drops dead entries. A removed camera
    // keeps its enabled state, because only those still listed are touched.
    RefreshCameraStack();
}

// Walks from the top down, enables the first live camera, disables the others and erases dead
// entries. With A, B, C and C destroyed, C is dropped, B is enabled and A is disabled.
void CameraManager::RefreshCameraStack() {
    bool top = true;
    for (size_t i = m_CameraStacks.size(); i-- > 0;) {
        Camera* camera = m_CameraStacks[i].TryGet();
        if (!Vantor::IsAlive(camera)) {
            m_CameraStacks.erase(m_CameraStacks.begin() + static_cast<ptrdiff_t>(i));
            continue;
        }
        camera->SetEnabled(top);
        top = false;
    }
}

// Reads the top without refreshing, so it gives null if that camera was destroyed after the last
// change to the stack, even with live ones below.
Camera* CameraManager::DoGetEnableCameraStack() const {
    return m_CameraStacks.empty() ? nullptr : m_CameraStacks.back().TryGet();
}

// Orbit control.

void CameraManager::DoEnableControl(const std::string& path, GameObject* camera,
                                    GameObject* target) {
    if (path.empty() || !Vantor::IsAlive(camera) || !Vantor::IsAlive(target)) {
        return;
    }
    // The latest call wins: earlier requests are marked, so a slow load cannot apply its settings
    // over newer ones.
    for (const Ref<ControlLoadRequest>& request : m_ControlLoadingRequests) {
        request->cancel = true;
    }
    Ref<ControlLoadRequest> request = ControlLoadRequest::New();
    request->path = path;
    request->camera = camera;
    request->target = target;
    request->loadOperation = ResourceManager::LoadAssetAsync(ToLower(path), &TypeOf<GameObject>());
    m_ControlLoadingRequests.push_back(request);
}

void CameraManager::DoEnableControlSync(const std::string& path, GameObject* camera,
                                        GameObject* target) {
    if (path.empty() || !Vantor::IsAlive(camera) || !Vantor::IsAlive(target)) {
        return;
    }
    ResourceManager::LoadAssetSync(ToLower(path), &TypeOf<GameObject>());
}

// Releases marked requests first, then handles the front one. That is enough because
// DoEnableControl marks all earlier requests, leaving at most one that is not cancelled.
void CameraManager::UpdateControlRequests() {
    for (size_t i = m_ControlLoadingRequests.size(); i-- > 0;) {
        if (m_ControlLoadingRequests[i]->cancel) {
            Ref<ControlLoadRequest> request = m_ControlLoadingRequests[i];
            m_ControlLoadingRequests.erase(m_ControlLoadingRequests.begin() +
                                           static_cast<ptrdiff_t>(i));
            request->Delete();
        }
    }
    if (m_ControlLoadingRequests.empty()) {
        return;
    }
    Ref<ControlLoadRequest> request = m_ControlLoadingRequests.front();
    if (!request->loadOperation) {
        request->cancel = true;
        return;
    }
    if (!request->loadOperation->IsAllDone()) {
        return;
    }
    ApplyControl(*request);
    // Marked whether or not the settings could be applied, so a failed load is not tried again;
    // the record is released in the next update.
    request->cancel = true;
}

// Copies the orbit settings from the loaded prefab, which is only read and never instantiated, to
// the object holding the virtual camera. Camera and target are checked again, as they may have
// been destroyed during the load.
void CameraManager::ApplyControl(ControlLoadRequest& request) {
    GameObject* camera = request.camera.TryGet();
    GameObject* target = request.target.TryGet();
    auto* prefab = dynamic_cast<GameObject*>(request.loadOperation->GetAsset());
    if (!Vantor::IsAlive(camera) || !Vantor::IsAlive(target) || !Vantor::IsAlive(prefab)) {
        return;
    }
    auto* settings = prefab->GetComponent<BattleCameraControl>();
    auto* virtualCamera = static_cast<VirtualCameraBase*>(
        camera->GetComponentInChildren(TypeOf<VirtualCameraBase>()));
    if (!settings || !virtualCamera) {
        return;
    }
    GameObject* holder = virtualCamera->gameObject();
    // An existing control is reused, so enabling again changes its target and settings instead of
    // adding a second one that moves the same object.
    auto* control = holder->GetComponent<BattleCameraControl>();
    if (!control) {
        control = holder->AddComponent<BattleCameraControl>();
    }
    // The target is set apart from the copied settings, and both must be in place before
    // ForceUpdate puts the object on its orbit.
    control->target = target;
    control->CopySettings(*settings);
    control->ForceUpdate();
}

} // namespace Vantor
