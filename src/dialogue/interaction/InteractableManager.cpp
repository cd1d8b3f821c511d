/*
 * Runs a set of interactables: loads their manager prefab, starts what lies below it, plays
 * interactables by name and tears the run down again. LoadManager makes the instance, Awake
 * collects its controllers, StartToRun begins a run, Update drives it and Close ends it;
 * StartToRun and OnDestroy both go through Close. An interactable not yet listed is loaded through
 * a queued request that Update completes. Settings by ID sit in class-wide tables that Close
 * leaves alone, while each instance has its own data object. Callbacks may change or destroy the
 * manager, so the longer walks hold a reference and use copies or indices.
 */
#include "dialogue/interaction/InteractableManager.h"

#include <algorithm>

#include "binding/data/BindableObjectManager.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "dialogue/interaction/InteractHudDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

namespace {

// The return value tells whether the ID is present, which the output alone cannot: a missing
// weight gives 0.0 and false, a stored weight of 0.0 gives 0.0 and true. A miss overwrites the
// caller's value, so a default placed there beforehand is lost. Using find instead of the index
// operator keeps a query from adding an entry.
template <class V>
bool Lookup(const std::map<std::string, V>& table, const std::string& id, V& value) {
    auto found = table.find(id);
    if (found == table.end()) {
        value = V{};
        return false;
    }
    value = found->second;
    return true;
}

void ReleaseLoad(const Ref<LoadAssetOperation>& operation) {
    if (operation) {
        operation->GiveBack();
    }
}

} // namespace

void InteractableManager::Request::Describe(TypeBuilder<Request>& type) {
    type.Field("name", &Request::name, Script)
        .Field("path", &Request::path, Script)
        .Field("loadOp", &Request::loadOp, Script)
        .Field("onPlayCallback", &Request::onPlayCallback, Script)
        .Property("isValid", &Request::isValid, Script)
        .Property("isDone", &Request::isDone, Script)
        .Property("prefab", &Request::prefab, Script);
}

// Stays false without an operation, so waiting on this alone would not end; Update tests isValid
// first and drops such a request.
bool InteractableManager::Request::isDone() const {
    return loadOp && loadOp->IsAllDone();
}

GameObject* InteractableManager::Request::prefab() const {
    return loadOp ? loadOp->GetAsset<GameObject>() : nullptr;
}

void InteractableManager::Describe(TypeBuilder<InteractableManager>& type) {
    using M = InteractableManager;
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Field("managerPrefabPath", &M::managerPrefabPath, Script)
        .Method("ClearDatas", &M::ClearDatas, Script)
        .Method("LoadManager", &M::LoadManager, Script)
        .Method("SetInteractHudDatabase", &M::SetInteractHudDatabase, Script)
        .Method("SetInteractableEnable", &M::SetInteractableEnable, Script)
        .Method("SetInteractableGroup", &M::SetInteractableGroup, Script)
        .Method("SetInteractableBubbleGroup", &M::SetInteractableBubbleGroup, Script)
        .Method("SetInteractableWeight", &M::SetInteractableWeight, Script)
        .Method("SetInteractablePlayTime", &M::SetInteractablePlayTime, Script)
        .Method("GetInteractableEnable", &M::GetInteractableEnable, Script)
        .Method("GetInteractableGroup", &M::GetInteractableGroup, Script)
        .Method("GetInteractableBubbleGroup", &M::GetInteractableBubbleGroup, Script)
        .Method("GetInteractableWeight", &M::GetInteractableWeight, Script)
        .Method("GetInteractablePlayTime", &M::GetInteractablePlayTime, Script)
        .Field("autoBindGameObject", &M::autoBindGameObject, Stored | Script)
        .Field("onInteractableToPlay", &M::onInteractableToPlay, Script)
        .Field("onInteractableHit", &M::onInteractableHit, Script)
        .Field("onInteractablePrePlay", &M::onInteractablePrePlay, Script)
        .Field("target", &M::target, Script)
        .Property("interactables", &M::interactables, Script)
        .Property("controllers", &M::controllers, Script)
        .Property("inputEnable", &M::inputEnable, Script)
        .Property("paused", &M::paused, Script)
        .Property("isFocus", &M::isFocus, Script)
        .Property("Camera", &M::GetCamera, Script)
        .Property("data", &M::data, Script)
        .Method("GetInteractableData", &M::GetInteractableData, Script)
        .Method("SetInteractPlay", &M::SetInteractPlay, Script)
        .Method("SetInputEnable", &M::SetInputEnable, Script)
        .Method("SetFocus", &M::SetFocus, Script)
        .Method("Pause", &M::Pause, Script)
        .Method("Resume", &M::Resume, Script)
        .Method("SetRoleVisible", &M::SetRoleVisible, Script)
        .Method("SetRoleRenderEnabled", &M::SetRoleRenderEnabled, Script)
        .Method("AddRole", &M::AddRole, Script)
        .Method("RemoveRole", &M::RemoveRole, Script)
        .Method("ForeachRoleAction", &M::ForeachRoleAction, Script)
        .Method("RegisterPrePlayCallBack", &M::RegisterPrePlayCallBack, Script)
        .Method("InteractablePrePlay", &M::InteractablePrePlay, Script)
        .Method("RegisterHitCallback", &M::RegisterHitCallback, Script)
        .Method("UnregisterHitCallback", &M::UnregisterHitCallback, Script)
        .Method("HitInteractable", &M::HitInteractable, Script)
        .Method("PlayInteractable", &M::PlayInteractable, Script)
        .Method("StopInteractable", &M::StopInteractable, Script)
        .Method("SetPlayInteractablePlayID", &M::SetPlayInteractablePlayID, Script)
        .Method("GetPlayInteractable", &M::GetPlayInteractable, Script)
        .Method("GetGameObject", &M::GetGameObject, Script)
        .Method("Close", &M::Close, Script)
        .Method("StartToRun", &M::StartToRun, Script)
        .Method("SetControllerEnable", &M::SetControllerEnable, Script)
        .Method("Update", &M::Update, Script)
        .Property("pendingRequests", &M::pendingRequests, Script);
}

// The scripts' tables.

void InteractableManager::ClearDatas() {
    m_InteractableEnables.clear();
    m_InteractableGroups.clear();
    m_InteractableWeights.clear();
    m_InteractableTimes.clear();
    m_InteractableBubbleGroups.clear();
}

// Puts the class-wide state back to its starting values. The current manager is merely forgotten
// here, not destroyed as it is in LoadManager.
void InteractableManager::ResetClassState() {
    ClearDatas();
    m_Current = nullptr;
    managerPrefabPath = "Assets/Game/Prefabs/Interactable";
}

// The setters need no live interactable, so a script can store values for an ID before its prefab
// is loaded. Setting an ID again replaces the earlier value.
void InteractableManager::SetInteractableEnable(const std::string& id, bool value) {
    m_InteractableEnables[id] = value;
}
void InteractableManager::SetInteractableGroup(const std::string& id, int32_t value) {
    m_InteractableGroups[id] = value;
}
void InteractableManager::SetInteractableBubbleGroup(const std::string& id, int32_t value) {
    m_InteractableBubbleGroups[id] = value;
}
void InteractableManager::SetInteractableWeight(const std::string& id, float value) {
    m_InteractableWeights[id] = value;
}
void InteractableManager::SetInteractablePlayTime(const std::string& id, float value) {
    m_InteractableTimes[id] = value;
}
bool InteractableManager::GetInteractableEnable(const std::string& id, bool& value) {
    return Lookup(m_InteractableEnables, id, value);
}
bool InteractableManager::GetInteractableGroup(const std::string& id, int32_t& value) {
    return Lookup(m_InteractableGroups, id, value);
}
bool InteractableManager::GetInteractableBubbleGroup(const std::string& id, int32_t& value) {
    return Lookup(m_InteractableBubbleGroups, id, value);
}
bool InteractableManager::GetInteractableWeight(const std::string& id, float& value) {
    return Lookup(m_InteractableWeights, id, value);
}
bool InteractableManager::GetInteractablePlayTime(const std::string& id, float& value) {
    return Lookup(m_InteractableTimes, id, value);
}

// Replaces the current manager. The old one goes first whatever follows, so an empty key works as
// a plain unload and a failed load leaves no manager at all. With the starting prefab folder, the
// key "Town" loads "assets/game/prefabs/interactable/town.prefab". Returns null when the template
// is missing or the instance has no InteractableManager.
InteractableManager* InteractableManager::LoadManager(const std::string& key) {
    if (InteractableManager* previous = m_Current.TryGet()) {
        // Cleared before the destroy, so code that runs during the destruction no longer finds the
        // old manager as the current one, and its OnDestroy has no reason to touch m_Current.
        m_Current = nullptr;
        Object::Destroy(previous->gameObject());
    }
    if (key.empty()) {
        return nullptr;
    }
    std::string path = ToLower(managerPrefabPath + "/" + key + ".prefab");
    // The template is needed within this call: the resource service's synchronous load refuses
    // every request, so the manager is loaded through its forced synchronous path.
    Ref<LoadAssetOperation> operation =
        ResourceManager::LoadAssetForceSync(path, &TypeOf<GameObject>());
    GameObject* prefab = operation ? operation->GetAsset<GameObject>() : nullptr;
    if (prefab == nullptr) {
        ReleaseLoad(operation);
        return nullptr;
    }
    Ref<Object> made = Instantiate(prefab, Vector3(), Quaternion::identity);
    auto* instance = dynamic_cast<GameObject*>(made.Get());
    InteractableManager* manager =
        instance ? instance->GetComponent<InteractableManager>() : nullptr;
    m_Current = manager;
    // The manager takes over the operation and gives it back in Close. Without a manager there is
    // no one to do so, hence the release in the other branch.
    if (manager != nullptr) {
        manager->AddLoadOperation(operation);
    } else {
        ReleaseLoad(operation);
    }
    return manager;
}

void InteractableManager::SetInteractHudDatabase(const std::string& value) {
    InteractHudDatabase::LoadDatabase(value);
}

// Waking and the data object.

void InteractableManager::Awake() {
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<InteractableControllerBase>(), false, found);
    std::vector<InteractableControllerBase*> controllers;
    for (Component* component : found) {
        if (auto* controller = dynamic_cast<InteractableControllerBase*>(component)) {
            controllers.push_back(controller);
        }
    }
    // The sort is stable, so equal orders keep the sequence in which they were found: 2, 0, 2
    // becomes 0, 2, 2 with the two 2s not swapped. m_Controllers keeps this order for starting,
    // updating and shutting.
    std::stable_sort(controllers.begin(), controllers.end(),
                     [](auto* a, auto* b) { return a->order < b->order; });
    for (InteractableControllerBase* controller : controllers) {
        m_Controllers.emplace_back(controller);
        controller->SetManager(this);
    }
}

void InteractableManager::OnDestroy() {
    // Has to come before the data object is deleted, because a controller's OnShut takes its
    // listeners off that object.
    Close();
    // Moved into a local, so the member is already empty while the object is unbound and deleted.
    if (Ref<BindableObject> data = std::move(m_Data)) {
        if (autoBindGameObject) {
            BindableObjectManager::UnbindDataToGameObject(gameObject());
        }
        data->Delete();
    }
    // LoadManager may have put another manager in place by now, and that one must stay current.
    if (m_Current.TryGet() == this) {
        m_Current = nullptr;
    }
}

// Made on first use, which GetGameObject and StartToRun also count as. autoBindGameObject is read
// here and again in OnDestroy, so it has to keep its value in between for the bind and the unbind
// to pair up.
BindableObject* InteractableManager::data() {
    if (!m_Data) {
        m_Data = BindableObject::New();
        if (autoBindGameObject) {
            BindableObjectManager::BindDataToGameObject(gameObject(), m_Data.Get());
        }
    }
    return m_Data.Get();
}

Camera* InteractableManager::GetCamera() {
    // The main camera is looked up again once the cached one is gone. While the cached one lives
    // it stays in use, even if another becomes the main camera.
    if (!m_Camera) {
        m_Camera = Camera::main();
    }
    return m_Camera.TryGet();
}

// The data object outranks the global lookup: a key stored there, such as the "Source" that
// StartToRun sets, hides an object registered under the same key in GameObjectManager.
GameObject* InteractableManager::GetGameObject(const std::string& key) {
    if (key.empty()) {
        return nullptr;
    }
    if (GameObject* stored = data()->GetGameObject(key).TryGet()) {
        return stored;
    }
    return GameObjectManager::Get(key);
}

// Interactables.

Interactable* InteractableManager::GetInteractable(const std::string& id) {
    // An empty ID matches nothing, so an interactable whose bubble ID is empty is not picked by
    // accident.
    if (id.empty()) {
        return nullptr;
    }
    // Compares the current bubble IDs in list order. When two interactables share an ID the
    // earlier listed one wins, and handles whose object is gone are skipped.
    for (const Handle<Interactable>& interactable : m_Interactables) {
        if (interactable && interactable->bubbleID() == id) {
            return interactable.TryGet();
        }
    }
    return nullptr;
}

BindableObject* InteractableManager::GetInteractableData(const std::string& id) {
    Interactable* interactable = GetInteractable(id);
    return interactable ? interactable->data() : nullptr;
}

// Announces the interactable to the listeners, among them the HUD controller, which then closes
// the bubble of the previous one. It leaves m_PlayInteractable as it is; OnPlayInteractable sets
// that.
void InteractableManager::SetInteractPlay(Interactable* interactable) {
    onInteractableToPlay(interactable);
}

void InteractableManager::InteractablePrePlay(const std::string& id, BindableObject* data) {
    if (onInteractablePrePlay) {
        onInteractablePrePlay(id, data);
    }
}

void InteractableManager::RegisterHitCallback(
    Callback<void(std::string, std::string, std::string)> callback) {
    onInteractableHit.Add(std::move(callback));
}

void InteractableManager::UnregisterHitCallback(
    Callback<void(std::string, std::string, std::string)> callback) {
    onInteractableHit.Remove(callback);
}

void InteractableManager::HitInteractable(const std::string& hitKey, const std::string& interactID,
                                          const std::string& colliderName) {
    onInteractableHit(hitKey, interactID, colliderName);
}

// Plays at once when a listed interactable has this name as its bubble ID. Otherwise it queues a
// load and returns, and the callback and the play follow from a later Update. The path matters
// only in the second case.
void InteractableManager::PlayInteractable(const std::string& name, const std::string& path,
                                           PlayCallback onPlayCallback) {
    if (Interactable* interactable = GetInteractable(name)) {
        OnPlayInteractable(interactable, onPlayCallback);
        return;
    }
    Request request;
    request.name = name;
    request.path = path;
    // The load gets the lowercased path, while request.path keeps the caller's spelling for the
    // error message in Update.
    request.loadOp = ResourceManager::LoadAssetAsync(ToLower(path), &TypeOf<GameObject>());
    request.onPlayCallback = std::move(onPlayCallback);
    m_Requests.push_back(std::move(request));
}

// The order of steps matters. m_PlayInteractable is set before the callback, so a
// SetPlayInteractablePlayID made inside it reaches this interactable, and Play comes last, so that
// data filled in by the callback is there when it begins.
void InteractableManager::OnPlayInteractable(Interactable* interactable,
                                             const PlayCallback& onPlayCallback) {
    // The callback may destroy the interactable. The reference keeps the object readable for the
    // IsAlive test below, which then skips Play.
    Ref<Interactable> keep(interactable);
    m_PlayInteractable = interactable;
    if (onPlayCallback) {
        onPlayCallback(interactable->bubbleID(), interactable->data());
    }
    if (Vantor::IsAlive(interactable)) {
        interactable->Play();
    }
}

// Places a copy of the prefab below this manager and starts it right away, as StartToRun has
// already made its pass over the children. Returns null when there is no prefab or the copy has no
// Interactable.
Interactable* InteractableManager::CreateInteractable(GameObject* prefab) {
    if (prefab == nullptr) {
        return nullptr;
    }
    Ref<Object> made = Instantiate(prefab, transform(), false);
    auto* instance = dynamic_cast<GameObject*>(made.Get());
    if (instance == nullptr) {
        return nullptr;
    }
    instance->name = prefab->name;
    auto* interactable = instance->GetComponent<Interactable>();
    if (interactable != nullptr) {
        // Listed before OnStart, so a lookup by ID made from inside OnStart finds it.
        m_Interactables.emplace_back(interactable);
        interactable->OnStart(this);
    }
    return interactable;
}

void InteractableManager::StopInteractable(const std::string& name) {
    if (Interactable* interactable = GetInteractable(name)) {
        interactable->Stop();
    }
}

// Reaches the interactable last handed to OnPlayInteractable, and does nothing once that one is
// gone or the run was closed.
void InteractableManager::SetPlayInteractablePlayID(int32_t id) {
    if (Interactable* interactable = m_PlayInteractable.TryGet()) {
        interactable->SetPlayID(id);
    }
}

// Holds the operation until Close gives it back. Null is refused here because Close calls each
// entry without a test.
void InteractableManager::AddLoadOperation(Ref<LoadOperation> operation) {
    if (operation) {
        m_LoadOperations.push_back(std::move(operation));
    }
}

// Running.

void InteractableManager::StartToRun(GameObject* gameObject) {
    Ref<InteractableManager> keep(this);
    // Ends an earlier run first. Otherwise the interactables found below would be listed a second
    // time, and controllers still marked as started would skip their OnStart.
    Close();
    target = gameObject;
    data()->SetGameObject("Source", gameObject);
    // The source object is switched off for the run. Close neither switches it on again nor clears
    // target.
    if (gameObject != nullptr) {
        gameObject->SetActive(false);
    }
    std::vector<Component*> found;
    // The parameter hides the method of the same name, so the explicit this is needed to search
    // below the manager and not below the source object.
    this->gameObject()->GetComponentsInChildren(TypeOf<Interactable>(), false, found);
    std::vector<Handle<Interactable>> started;
    for (Component* component : found) {
        if (auto* interactable = dynamic_cast<Interactable*>(component)) {
            // The whole set is listed before the first OnStart, so an interactable that looks up a
            // sibling by ID finds it whatever the order.
            m_Interactables.emplace_back(interactable);
            started.emplace_back(interactable);
        }
    }
    // Walks the local list, since an OnStart may change m_Interactables. Interactables destroyed
    // meanwhile are skipped, and once the manager itself is destroyed the remaining ones are not
    // started.
    for (const Handle<Interactable>& interactable : started) {
        if (interactable && !IsDestroyed()) {
            interactable->OnStart(this);
        }
    }
    std::vector<Handle<InteractableControllerBase>> controllers = m_Controllers;
    for (const Handle<InteractableControllerBase>& controller : controllers) {
        if (controller && !IsDestroyed()) {
            controller->OnStart();
        }
    }
}

// Ends the run. It may be called before the first run or from inside a hook: interactables, loads
// and requests leave their members before they are walked, so a nested call does not find them a
// second time.
void InteractableManager::Close() {
    Ref<InteractableManager> keep(this);
    // Hooks may call back into the manager: each list is taken before it is walked.
    std::vector<Handle<Interactable>> interactables = std::move(m_Interactables);
    m_Interactables.clear();
    for (const Handle<Interactable>& interactable : interactables) {
        if (interactable) {
            interactable->OnShut();
        }
    }
    // Copied, not moved: the controllers were collected once in Awake and have to be there for the
    // next StartToRun. Their OnShut can therefore run several times and has to cope with that.
    std::vector<Handle<InteractableControllerBase>> controllers = m_Controllers;
    for (const Handle<InteractableControllerBase>& controller : controllers) {
        if (controller) {
            controller->OnShut();
        }
    }
    std::vector<Ref<LoadOperation>> operations = std::move(m_LoadOperations);
    m_LoadOperations.clear();
    for (const Ref<LoadOperation>& operation : operations) {
        operation->GiveBack();
    }
    // Plays still waiting for their load are cancelled: the load is given back and onPlayCallback
    // is not called.
    std::vector<Request> requests = std::move(m_Requests);
    m_Requests.clear();
    for (const Request& request : requests) {
        ReleaseLoad(request.loadOp);
    }
    m_PlayInteractable = nullptr;
}

// Works in three stages: finished requests, then enabled controllers, then interactables. An
// interactable created in the first stage thus gets its first OnUpdate in the same call.
void InteractableManager::Update() {
    Ref<InteractableManager> keep(this);
    // Newest first, so that completing one may add or drop others.
    for (size_t i = m_Requests.size(); i-- > 0;) {
        // A callback may have called Close and emptied the list. With three requests, completing
        // index 2 can leave none, and index 1 would then be out of range. Requests added by a
        // callback go to the end, at or above the current index, and wait for the next Update.
        if (i >= m_Requests.size()) {
            continue;
        }
        if (!m_Requests[i].isValid()) {
            m_Requests.erase(m_Requests.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!m_Requests[i].isDone()) {
            continue;
        }
        // Taken out of the list before outside code runs, so a nested Update cannot complete it
        // twice and Close cannot give its load back as well. From here on both paths below owe the
        // ReleaseLoad.
        Request request = std::move(m_Requests[i]);
        m_Requests.erase(m_Requests.begin() + static_cast<std::ptrdiff_t>(i));
        GameObject* prefab = request.prefab();
        Interactable* created = nullptr;
        // The prefab is checked before it is copied, so a template without an Interactable leaves
        // no stray instance below the manager.
        if (prefab != nullptr && prefab->GetComponent<Interactable>() != nullptr) {
            created = CreateInteractable(prefab);
        }
        if (created == nullptr) {
            // Nothing to play: say so once and drop the request, rather than retry each frame.
            Log::Error(Format("[InteractableManager] no interactable template at {}", request.path),
                       this);
            ReleaseLoad(request.loadOp);
            continue;
        }
        OnPlayInteractable(created, request.onPlayCallback);
        ReleaseLoad(request.loadOp);
        // The callback or the play may have destroyed this manager. The reference taken at the top
        // keeps the object readable, but its lists must not be updated any more.
        if (IsDestroyed()) {
            return;
        }
    }
    // The size is read on each pass and the handle is copied, because an OnUpdate may change the
    // list. The reference inside keeps a controller alive until its own update returns.
    for (size_t i = 0; i < m_Controllers.size(); ++i) {
        Handle<InteractableControllerBase> controller = m_Controllers[i];
        if (controller && controller->enable()) {
            Ref<InteractableControllerBase> hold(controller.TryGet());
            controller->OnUpdate();
        }
    }
    // An OnUpdate that calls Close empties this list, and the loop then ends at its size test. One
    // that is added during the walk is still updated in it.
    for (size_t i = 0; i < m_Interactables.size(); ++i) {
        Handle<Interactable> interactable = m_Interactables[i];
        if (interactable) {
            Ref<Interactable> hold(interactable.TryGet());
            interactable->OnUpdate();
        }
    }
}

// Switches the controllers that carry this id, so several may share one and be switched together.
// Those already in the wanted state are skipped without a hook, and an unknown id changes nothing.
void InteractableManager::SetControllerEnable(const std::string& id, bool enable) {
    std::vector<Handle<InteractableControllerBase>> controllers = m_Controllers;
    for (const Handle<InteractableControllerBase>& controller : controllers) {
        if (!controller || controller->id != id || controller->enable() == enable) {
            continue;
        }
        // Stored ahead of the hook, as in SetEnable, so the hook reads the new state from
        // enable().
        controller->StoreEnable(enable);
        if (enable) {
            controller->OnControlEnable();
        } else {
            controller->OnControlDisable();
        }
    }
}

// Roles.

void InteractableManager::SetRoleRenderEnabled(GameObject* gameObject, bool value) {
    // Lets callers pass a handle's TryGet result straight in, as SetRoleVisible does for roles
    // that may be gone.
    if (gameObject == nullptr) {
        return;
    }
    std::vector<Component*> renderers;
    gameObject->GetComponentsInChildren(TypeOf<Renderer>(), true, renderers);
    for (Component* renderer : renderers) {
        // The query asked for Renderer components, so the static cast relies on that. Switching
        // renderers instead of the object leaves its active state untouched.
        static_cast<Renderer*>(renderer)->SetEnabled(value);
    }
}

// The target counts as a role here without being in m_InteractableRoles. The roles are walked on a
// copy, so a change to the list meanwhile does not disturb the loop.
void InteractableManager::SetRoleVisible(bool visible) {
    if (GameObject* stage = target.TryGet()) {
        SetRoleRenderEnabled(stage, visible);
    }
    std::vector<Handle<GameObject>> roles = m_InteractableRoles;
    for (const Handle<GameObject>& role : roles) {
        SetRoleRenderEnabled(role.TryGet(), visible);
    }
}

void InteractableManager::AddRole(GameObject* gameObject) {
    if (gameObject == nullptr) {
        return;
    }
    Handle<GameObject> role(gameObject);
    // A role is listed once however often it is added, so a single RemoveRole undoes repeated
    // calls.
    if (std::find(m_InteractableRoles.begin(), m_InteractableRoles.end(), role) ==
        m_InteractableRoles.end()) {
        m_InteractableRoles.push_back(role);
    }
}

void InteractableManager::RemoveRole(GameObject* gameObject) {
    if (gameObject == nullptr) {
        return;
    }
    Handle<GameObject> role(gameObject);
    auto found = std::find(m_InteractableRoles.begin(), m_InteractableRoles.end(), role);
    if (found != m_InteractableRoles.end()) {
        m_InteractableRoles.erase(found);
    }
}

// Visits the target first and then the roles from newest to oldest: with A, B and C added in that
// order, the calls go to the target, C, B, A. The walk uses a copy, so a role added by the action
// waits for the next call, and one removed by it is still visited if alive.
void InteractableManager::ForeachRoleAction(Callback<void(GameObject*)> action) {
    if (!action) {
        return;
    }
    if (GameObject* stage = target.TryGet()) {
        action(stage);
    }
    std::vector<Handle<GameObject>> roles = m_InteractableRoles;
    for (size_t i = roles.size(); i-- > 0;) {
        if (GameObject* role = roles[i].TryGet()) {
            action(role);
        }
    }
}

void InteractableManager::Pause() {
    // Set before anything else, so code that runs during the steps below already sees the paused
    // state; the raycast controller drops clicks while it holds.
    m_Paused = true;
    SetRoleVisible(false);
    if (Interactable* interactable = m_PlayInteractable.TryGet()) {
        interactable->Pause();
    }
}

// Mirrors Pause in the same order. The earlier visibility is not remembered, so the target and the
// roles are shown again even if SetRoleVisible(false) had hidden them before the pause.
void InteractableManager::Resume() {
    m_Paused = false;
    SetRoleVisible(true);
    if (Interactable* interactable = m_PlayInteractable.TryGet()) {
        interactable->Resume();
    }
}

} // namespace Vantor
