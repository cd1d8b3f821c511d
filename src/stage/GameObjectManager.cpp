/*
 * Tracks scene objects by key, by id and by group, and creates, follows, times and destroys them.
 * Static calls forward to Do methods on the one manager, while the key registry works without it.
 * An asynchronous create queues a Request; Update turns it into an Instance with the same id once
 * a prefab is ready, registers its key and runs its callback, then drops dead instances, ages
 * lives and applies binds. Callbacks may call back in, so the update loops walk backwards, recheck
 * indexes and hold references. Finished records go back to pools.
 */
#include "stage/GameObjectManager.h"

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "shell/helpers/TransformUtil.h"

namespace Vantor {

namespace {

// The values are relative to the parent, so callers attach the object to its parent before calling
// this.
void PlaceLocally(Transform& transform, const Vector3& position, const Vector3& angle,
                  const Vector3& scale) {
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(angle);
    transform.SetLocalScale(scale);
}

// Goes depth first, the object before its children, so the whole subtree ends up on one layer
// whatever its parts had before.
void SetLayerDeep(Transform& transform, int32_t layer) {
    transform.gameObject()->SetLayer(layer);
    for (int i = 0; i < transform.childCount(); ++i) {
        SetLayerDeep(*transform.GetChild(i), layer);
    }
}

} // namespace

// Records.

Ref<GameObjectManager::Request> GameObjectManager::Request::New() {
    // An empty pool means a fresh record. Otherwise the record that has waited longest is taken,
    // as Delete appends at the back. Delete leaves id as it was, so the creator must set it.
    if (m_Pools.empty()) {
        return Ref<Request>(new Request());
    }
    Ref<Request> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    record->m_InPool = false;
    return record;
}

// Empties the record for reuse. The caller must also take it out of m_Requests, or New could hand
// out a record that the list still walks.
void GameObjectManager::Request::Delete() {
    // A second Delete must not push the record again, or two calls of New would return the same
    // one.
    if (m_InPool) {
        return;
    }
    // Set before anything is released, so a nested Delete during the release returns at once.
    m_InPool = true;
    if (loadOperation) {
        // The operation is handed back while the reference is still held. The record then has
        // none, so each load is given back once.
        loadOperation->GiveBack();
        loadOperation.Reset();
    }
    prefab.Reset();
    // Dropping the callback also frees what it captured, which would otherwise live on for as long
    // as the record waits in the pool.
    callback = {};
    parent.Reset();
    path.clear();
    point.clear();
    key.clear();
    position = Vector3::zero;
    angle = Vector3::zero;
    scale = Vector3::one;
    // DoCreateResInstance sets neither cancel nor active, so a reused record depends on these two
    // defaults.
    cancel = false;
    active = true;
    // This new reference keeps the record alive in the pool once the caller's own is gone.
    m_Pools.push_back(Ref<Request>(this));
}

Ref<GameObjectManager::Instance> GameObjectManager::Instance::New() {
    if (m_Pools.empty()) {
        return Ref<Instance>(new Instance());
    }
    Ref<Instance> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    record->m_InPool = false;
    return record;
}

// Releases just the record and its handle. The scene object is destroyed beforehand by
// OnInstanceCancel, while the handle still leads to it.
void GameObjectManager::Instance::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    gameObject.Reset();
    cancel = false;
    // A reference left over elsewhere then no longer carries the id of the deleted instance.
    id = ERROR_ID;
    key.clear();
    position = Vector3::zero;
    angle = Vector3::zero;
    scale = Vector3::one;
    m_Pools.push_back(Ref<Instance>(this));
}

Ref<GameObjectManager::BindInstance> GameObjectManager::BindInstance::New() {
    if (m_Pools.empty()) {
        return Ref<BindInstance>(new BindInstance());
    }
    Ref<BindInstance> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    record->m_InPool = false;
    return record;
}

// The id, names and offsets stay as they were, because DoCreateBind overwrites all of them on
// reuse. The handles and the action are emptied at once.
void GameObjectManager::BindInstance::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    bindAction = {};
    target.Reset();
    targetPoint.Reset();
    instance.Reset();
    m_Pools.push_back(Ref<BindInstance>(this));
}

Ref<GameObjectManager::LifeInstance> GameObjectManager::LifeInstance::New() {
    if (m_Pools.empty()) {
        return Ref<LifeInstance>(new LifeInstance());
    }
    Ref<LifeInstance> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    record->m_InPool = false;
    return record;
}

// The id and life stay until DoCreateLife sets new ones. UpdateLives depends on a reused record
// getting a new id, as that is how it tells a new life from the one it was handling.
void GameObjectManager::LifeInstance::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    time = 0.0f;
    instance.Reset();
    callback = {};
    m_Pools.push_back(Ref<LifeInstance>(this));
}

// Adding a member again changes nothing: it keeps its one entry and its place in the order.
void GameObjectManager::Group::Add(GameObject* go) {
    Handle<GameObject> member(go);
    if (std::find(m_GameObjects.begin(), m_GameObjects.end(), member) == m_GameObjects.end()) {
        m_GameObjects.push_back(member);
    }
}

void GameObjectManager::Group::Remove(GameObject* go) {
    auto it = std::find(m_GameObjects.begin(), m_GameObjects.end(), Handle<GameObject>(go));
    if (it != m_GameObjects.end()) {
        m_GameObjects.erase(it);
    }
}

void GameObjectManager::Group::Clear() {
    m_GameObjects.clear();
}

// Visits members from last to first and drops dead ones on the way; Add and Remove leave those in
// the list. Walking backwards means that erasing the current entry does not shift the ones still
// to come.
void GameObjectManager::Group::Foreach(InstanceCallback action) {
    // The action may clear the manager's groups, and with them the last other reference to this
    // one.
    Ref<Group> keep(this);
    for (size_t i = m_GameObjects.size(); i-- > 0;) {
        // With four members, an action at index 3 that leaves a single one puts indexes 2 and 1
        // out of range; index 0 is still visited.
        if (i >= m_GameObjects.size()) {
            continue; // The action removed members.
        }
        GameObject* member = m_GameObjects[i].TryGet();
        if (!Vantor::IsAlive(member)) {
            m_GameObjects.erase(m_GameObjects.begin() + static_cast<ptrdiff_t>(i));
        } else if (action) {
            // Holds the object for the whole call, so the pointer stays usable even if the action
            // drops the other references to it.
            Ref<GameObject> hold(member);
            action(member);
        }
    }
}

// The four follow actions, all in world space.

namespace {

using BindInstance = GameObjectManager::BindInstance;

// The offset is given in the followed point's own space. With that point at (10, 0, 0), unrotated
// and unscaled, an offset of (0, 2, 0) gives (10, 2, 0).
Vector3 OffsetPoint(const BindInstance& bind) {
    return bind.targetPoint->TransformPoint(bind.posOffset);
}

// The offset turns about the followed point's own axes, as it stands on the right of the product.
// A point turned 90 degrees about y with an offset of 45 about y gives 135.
Quaternion OffsetRotation(const BindInstance& bind) {
    return bind.targetPoint->rotation() * Quaternion::Euler(bind.angleOffset);
}

void BindPosAngle(BindInstance* bind) {
    bind->instance->transform()->SetPositionAndRotation(OffsetPoint(*bind), OffsetRotation(*bind));
}

void BindPos(BindInstance* bind) {
    bind->instance->transform()->SetPosition(OffsetPoint(*bind));
}

void BindAngle(BindInstance* bind) {
    bind->instance->transform()->SetRotation(OffsetRotation(*bind));
}

// Turns the object where it stands towards the offset point, without moving it. The angle offset
// is applied after the look rotation, about the object's own turned axes, which suits models whose
// front is not their forward axis.
void BindAim(BindInstance* bind) {
    Transform& moved = *bind->instance->transform();
    Vector3 direction = (OffsetPoint(*bind) - moved.position()).normalized();
    moved.SetRotation(Quaternion::LookRotation(direction, Vector3::up) *
                      Quaternion::Euler(bind->angleOffset));
}

// The follow actions dereference all three handles unchecked, so UpdateBinds must ask this before
// it runs one.
bool BindIsAlive(const BindInstance& bind) {
    return bind.instance && bind.target && bind.targetPoint;
}

} // namespace

// Fills the table that DoCreateBind searches by name. It has to run before the first bind is made,
// since a bind copies its action at creation and does not look it up again.
void GameObjectManager::Initialize() {
    m_BindActions.Set(bindPosAngle, &BindPosAngle);
    m_BindActions.Set(bindPos, &BindPos);
    m_BindActions.Set(bindAngle, &BindAngle);
    m_BindActions.Set(bindAim, &BindAim);
}

void GameObjectManager::Install() {
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &GameObjectManager::Initialize);
}

// Key registry.

void GameObjectManager::Add(const std::string& key, GameObject* go) {
    // An empty key or a dead object is ignored without an event.
    if (key.empty() || !Vantor::IsAlive(go)) {
        return;
    }
    // A key holds one object, so a later Add replaces the earlier entry, and no remove event is
    // sent for the object that lost its place.
    m_GameObjects.Set(key, Handle<GameObject>(go));
    // Sent after the entry is stored, so a handler that looks the key up finds the new object.
    onAddEvent(key, go);
}

void GameObjectManager::Remove(const std::string& key, GameObject* go) {
    if (key.empty() || !Vantor::IsAlive(go)) {
        return;
    }
    Handle<GameObject>* registered = m_GameObjects.Find(key);
    // Just the object that holds the key can give it up. If A and then B were added under "door",
    // removing A leaves B registered.
    if (!registered || registered->TryGet() != go) {
        return;
    }
    m_GameObjects.Erase(key);
    // Sent after the erase, so a handler already finds the key free and can fill it again.
    onRemoveEvent(key, go);
}

GameObject* GameObjectManager::Get(const std::string& key) {
    GameObject* go = nullptr;
    // The result is ignored because go is null both for an unknown key and for a dead object.
    TryGet(key, go);
    return go;
}

// True means that the key had an entry, not that go is set: a dead object's entry is erased here
// and reported with a null go. The next call for that key then returns false.
bool GameObjectManager::TryGet(const std::string& key, GameObject*& go) {
    go = nullptr;
    if (key.empty()) {
        return false;
    }
    Handle<GameObject>* registered = m_GameObjects.Find(key);
    if (!registered) {
        return false;
    }
    go = registered->TryGet();
    if (!Vantor::IsAlive(go)) {
        go = nullptr;
        m_GameObjects.Erase(key);
    }
    return true;
}

// Walks the whole registry, so the cost grows with the number of keys. An object registered under
// several keys yields the first one met.
std::string GameObjectManager::FindKeyFromGameObject(GameObject* go) {
    if (!Vantor::IsAlive(go)) {
        return {};
    }
    for (const auto& [key, registered] : m_GameObjects) {
        if (registered.TryGet() == go) {
            return key;
        }
    }
    return {};
}

void GameObjectManager::TryRemoveByGameObject(GameObject* go) {
    // The key is a copy, so it outlives the entry that Remove erases. One call frees one key, even
    // if the object has more.
    std::string key = FindKeyFromGameObject(go);
    if (!key.empty()) {
        Remove(key, go);
    }
}

// A snapshot, so a caller may add or remove keys while going through it. It can still name objects
// that have died, because their entries go when TryGet meets them.
std::vector<std::string> GameObjectManager::GetKeys() {
    std::vector<std::string> keys;
    keys.reserve(m_GameObjects.size());
    for (const auto& entry : m_GameObjects) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::string GameObjectManager::GetUniqueKey() {
    // With the counter at 7 this gives "id_7" and the next call "id_8". The registry is not
    // consulted, so keys chosen by hand should keep away from this pattern.
    return "id_" + std::to_string(m_UniqueKeyIndex++);
}

// Static forms: they make the manager on first use; while the engine shuts down there is none,
// and they do nothing.

void GameObjectManager::SetPrefab(const std::string& key, GameObject* prefab) {
    if (GameObjectManager* manager = current()) {
        manager->DoSetPrefab(key, prefab);
    }
}

void GameObjectManager::ClearPrefabs() {
    if (GameObjectManager* manager = current()) {
        manager->DoClearPrefabs();
    }
}

int32_t GameObjectManager::CreateResInstance(const std::string& path, bool sync,
                                             const Vector3& position, const Vector3& angle,
                                             const Vector3& scale, GameObject* parent) {
    GameObjectManager* manager = current();
    return manager ? manager->DoCreateResInstance(path, sync, position, angle, scale, parent)
                   : ERROR_ID;
}

int32_t GameObjectManager::CreateInstance(const Vector3& position, const Vector3& angle,
                                          const Vector3& scale, GameObject* parent) {
    GameObjectManager* manager = current();
    return manager ? manager->DoCreateInstance(position, angle, scale, parent) : ERROR_ID;
}

bool GameObjectManager::IsLoading(int32_t id) {
    GameObjectManager* manager = current();
    return manager && manager->DoIsLoading(id);
}

void GameObjectManager::SetKey(int32_t id, const std::string& key) {
    if (GameObjectManager* manager = current()) {
        manager->DoSetKey(id, key);
    }
}

void GameObjectManager::SetActive(int32_t id, bool value) {
    if (GameObjectManager* manager = current()) {
        manager->DoSetActive(id, value);
    }
}

void GameObjectManager::SetParent(int32_t id, GameObject* parent) {
    if (GameObjectManager* manager = current()) {
        manager->DoSetParent(id, parent);
    }
}

void GameObjectManager::SetInstanceCallback(int32_t id, InstanceCallback callback) {
    if (GameObjectManager* manager = current()) {
        manager->DoSetInstanceCallback(id, std::move(callback));
    }
}

GameObject* GameObjectManager::GetInstanceGameObject(int32_t id) {
    GameObjectManager* manager = current();
    return manager ? manager->DoGetInstanceGameObject(id) : nullptr;
}

GameObject* GameObjectManager::GetInstanceGameObjectByKey(const std::string& key) {
    GameObjectManager* manager = current();
    return manager ? manager->DoGetInstanceGameObjectByKey(key) : nullptr;
}

void GameObjectManager::DeleteInstance(int32_t id) {
    if (GameObjectManager* manager = current()) {
        manager->DoDeleteInstance(id);
    }
}

void GameObjectManager::DeleteInstanceByKey(const std::string& key) {
    if (GameObjectManager* manager = current()) {
        manager->DoDeleteInstanceByKey(key);
    }
}

void GameObjectManager::Clear() {
    if (GameObjectManager* manager = current()) {
        manager->DoClear();
    }
}

void GameObjectManager::Simulate() {
    // The returned pointer is not needed; the call is made for its effect of bringing the manager
    // into being.
    current();
}

int32_t GameObjectManager::CreateBind(GameObject* go, GameObject* target, const std::string& point,
                                      const Vector3& posOffset, const Vector3& angleOffset,
                                      const std::string& bind, bool bindOnce) {
    GameObjectManager* manager = current();
    return manager
               ? manager->DoCreateBind(go, target, point, posOffset, angleOffset, bind, bindOnce)
               : ERROR_ID;
}

void GameObjectManager::DeleteBind(int32_t id) {
    if (GameObjectManager* manager = current()) {
        manager->DoDeleteBind(id);
    }
}

void GameObjectManager::DeleteBindByGameObject(GameObject* go) {
    if (GameObjectManager* manager = current()) {
        manager->DoDeleteBindByGameObject(go);
    }
}

int32_t GameObjectManager::CreateLife(GameObject* go, float life, InstanceCallback callback) {
    GameObjectManager* manager = current();
    return manager ? manager->DoCreateLife(go, life, std::move(callback)) : ERROR_ID;
}

void GameObjectManager::DeleteLife(int32_t id) {
    if (GameObjectManager* manager = current()) {
        manager->DoDeleteLife(id);
    }
}

void GameObjectManager::AddGameObjectInGroup(const std::string& name, GameObject* go) {
    if (GameObjectManager* manager = current()) {
        manager->DoAddGameObjectInGroup(name, go);
    }
}

void GameObjectManager::RemoveGameObjectInGroup(const std::string& name, GameObject* go) {
    if (GameObjectManager* manager = current()) {
        manager->DoRemoveGameObjectInGroup(name, go);
    }
}

void GameObjectManager::ClearGroup(const std::string& name) {
    if (GameObjectManager* manager = current()) {
        manager->DoClearGroup(name);
    }
}

void GameObjectManager::ForeachInGroup(const std::string& name, InstanceCallback action) {
    if (GameObjectManager* manager = current()) {
        manager->DoForeachInGroup(name, action);
    }
}

void GameObjectManager::SetInGroupActive(const std::string& name, bool active) {
    if (GameObjectManager* manager = current()) {
        // Foreach passes on live members alone, so the lambda needs no check of its own.
        manager->DoForeachInGroup(
            name, InstanceCallback([active](GameObject* go) { go->SetActive(active); }));
    }
}

// Placement.

void GameObjectManager::SetParent(GameObject* go, const Vector3& localPosition,
                                  const Vector3& localAngle, const Vector3& localScale,
                                  GameObject* parent) {
    // Both objects must be alive, or nothing changes. The form that takes an id differs here: it
    // falls back to the manager when there is no parent.
    if (!Vantor::IsAlive(go) || !Vantor::IsAlive(parent)) {
        return;
    }
    go->transform()->SetParent(parent->transform(), false);
    PlaceLocally(*go->transform(), localPosition, localAngle, localScale);
}

void GameObjectManager::SetGameObjectLayer(GameObject* go, const std::string& layerName) {
    SetGameObjectLayer(go, LayerMask::NameToLayer(layerName));
}

void GameObjectManager::SetGameObjectLayer(GameObject* go, int32_t layer) {
    if (!Vantor::IsAlive(go)) {
        return;
    }
    SetLayerDeep(*go->transform(), layer);
}

// Instance forms.

void GameObjectManager::DoSetPrefab(const std::string& key, GameObject* prefab) {
    if (key.empty() || !Vantor::IsAlive(prefab)) {
        return;
    }
    // The pool holds a strong reference, so a prefab stays loaded until DoClearPrefabs or a
    // replacement under the same key.
    m_PrefabPool.Set(key, Ref<GameObject>(prefab));
}

void GameObjectManager::DoClearPrefabs() {
    // Queued requests hold just a handle to a pooled prefab. If this frees the prefab,
    // UpdateRequests cancels such a request and nothing is made.
    m_PrefabPool = {};
}

// Without a live parent, objects go under the manager's own transform. That also covers a parent
// that died while a load was running.
Transform* GameObjectManager::ParentOrSelf(GameObject* parent) const {
    return Vantor::IsAlive(parent) ? parent->transform() : transform();
}

int32_t GameObjectManager::DoCreateInstance(const Vector3& position, const Vector3& angle,
                                            const Vector3& scale, GameObject* parent) {
    int32_t id = GetNextID();
    Ref<Instance> instance = Instance::New();
    instance->id = id;
    instance->position = position;
    instance->angle = angle;
    instance->scale = scale;
    // The id makes the name distinct: id 12 gives "GO_12".
    Ref<GameObject> made = GameObject::Create("GO_" + std::to_string(id));
    instance->gameObject = made;
    m_Instances.push_back(instance);
    made->transform()->SetParent(ParentOrSelf(parent), false);
    PlaceLocally(*made->transform(), position, angle, scale);
    return id;
}

int32_t GameObjectManager::DoCreateResInstance(const std::string& path, bool sync,
                                               const Vector3& position, const Vector3& angle,
                                               const Vector3& scale, GameObject* parent) {
    // No path means there is nothing to load, so the result is an empty object, made at once even
    // when sync is false.
    if (path.empty()) {
        return DoCreateInstance(position, angle, scale, parent);
    }
    int32_t id = GetNextID();
    // The pool is searched with the path as written, while loading uses it in lower case. "UI/Box"
    // and "ui/box" therefore load the same asset but have separate pool entries.
    Ref<GameObject>* cached = m_PrefabPool.Find(path);
    GameObject* prefab = cached && Vantor::IsAlive(cached->Get()) ? cached->Get() : nullptr;
    if (!sync) {
        Ref<Request> request = Request::New();
        request->id = id;
        request->path = path;
        request->position = position;
        request->angle = angle;
        request->scale = scale;
        request->parent = parent;
        // Even a pooled prefab goes through the queue, so an asynchronous create never yields its
        // object before returning. The caller has time to set key, parent, active state and
        // callback through the id.
        if (Vantor::IsAlive(prefab)) {
            request->prefab = prefab;
        } else {
            request->loadOperation =
                ResourceManager::LoadAssetAsync(ToLower(path), &TypeOf<GameObject>());
        }
        m_Requests.push_back(request);
        // The instance later takes over this id, so the caller keeps one number from the request
        // to the finished object.
        return id;
    }
    if (!Vantor::IsAlive(prefab)) {
        // Not supported: the failure reaches the caller, with the id spent and nothing made.
        ResourceManager::LoadAssetSync(ToLower(path), &TypeOf<GameObject>());
        return ERROR_ID;
    }
    m_PrefabPool.Set(path, Ref<GameObject>(prefab));
    // This path makes the object before it returns, so calls with the id reach the instance
    // directly and a callback set afterwards runs at once.
    Ref<Instance> instance = Instance::New();
    instance->id = id;
    instance->position = position;
    instance->angle = angle;
    instance->scale = scale;
    Ref<GameObject> made = Instantiate<GameObject>(prefab, ParentOrSelf(parent), false);
    made->name = prefab->name;
    PlaceLocally(*made->transform(), position, angle, scale);
    instance->gameObject = made;
    m_Instances.push_back(instance);
    return id;
}

// Cancelled requests stay in the list until UpdateRequests erases them, so they must be skipped
// here. The pointer is borrowed from m_Requests.
GameObjectManager::Request* GameObjectManager::FindRequest(int32_t id) const {
    for (const Ref<Request>& request : m_Requests) {
        if (!request->cancel && request->id == id) {
            return request.Get();
        }
    }
    return nullptr;
}

GameObjectManager::Instance* GameObjectManager::FindLiveInstance(int32_t id) const {
    for (const Ref<Instance>& instance : m_Instances) {
        if (!instance->cancel && instance->id == id) {
            // A record whose object has gone counts as not found, though it stays listed until
            // UpdateInstances drops it.
            return instance->isValid() ? instance.Get() : nullptr;
        }
    }
    return nullptr;
}

// False covers a finished load, a cancelled one and an unknown id alike.
bool GameObjectManager::DoIsLoading(int32_t id) const {
    return FindRequest(id) != nullptr;
}

void GameObjectManager::DoSetKey(int32_t id, const std::string& key) {
    // During a load the key is just noted; OnLoadInstance registers it once there is an object.
    if (Request* request = FindRequest(id)) {
        request->key = key;
        return;
    }
    Instance* instance = FindLiveInstance(id);
    // Setting the same key again returns here, so no pair of remove and add events is sent.
    if (!instance || instance->key == key) {
        return;
    }
    // Handlers of the events below may delete this instance, so the record is held until the end.
    Ref<Instance> keep(instance);
    GameObject* go = instance->gameObject.TryGet();
    // The old key is given up before the new one is taken. With an empty old key this does
    // nothing.
    Remove(instance->key, go);
    instance->key = key;
    Add(key, go);
}

void GameObjectManager::DoSetActive(int32_t id, bool value) {
    if (Request* request = FindRequest(id)) {
        // Kept in the request and applied by OnLoadInstance before the key is registered and the
        // callback runs.
        request->active = value;
    } else if (Instance* instance = FindLiveInstance(id)) {
        instance->gameObject->SetActive(value);
    }
}

void GameObjectManager::DoSetParent(int32_t id, GameObject* parent) {
    if (Request* request = FindRequest(id)) {
        request->parent = parent;
    } else if (Instance* instance = FindLiveInstance(id)) {
        // With no parent the object goes back under the manager, as a new one would.
        instance->gameObject->transform()->SetParent(ParentOrSelf(parent), true);
    }
}

void GameObjectManager::DoSetInstanceCallback(int32_t id, InstanceCallback callback) {
    // A request has room for one callback, so a second call replaces the first. Once the object
    // exists, the callback runs at once and is not stored.
    if (Request* request = FindRequest(id)) {
        request->callback = std::move(callback);
        return;
    }
    Instance* instance = FindLiveInstance(id);
    if (instance && callback) {
        // Keeps the object for the length of the call, even if the callback deletes the instance.
        Ref<GameObject> go(instance->gameObject.TryGet());
        callback(go.Get());
    }
}

GameObject* GameObjectManager::DoGetInstanceGameObject(int32_t id) const {
    for (const Ref<Instance>& instance : m_Instances) {
        if (!instance->cancel && instance->id == id) {
            return instance->gameObject.TryGet();
        }
    }
    return nullptr;
}

GameObject* GameObjectManager::DoGetInstanceGameObjectByKey(const std::string& key) const {
    for (const Ref<Instance>& instance : m_Instances) {
        if (!instance->cancel && instance->key == key) {
            return instance->gameObject.TryGet();
        }
    }
    return nullptr;
}

void GameObjectManager::DoDeleteInstance(int32_t id) {
    if (Request* request = FindRequest(id)) {
        // Marked rather than erased, because UpdateRequests may be walking the list at this
        // moment. It erases the entry on a later pass and gives the load back.
        request->cancel = true;
    }
    // The search goes on after a request was found: while OnLoadInstance sends the add event, the
    // id belongs to both an open request and a listed instance, and both have to end.
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (!m_Instances[i]->cancel && m_Instances[i]->id == id) {
            Ref<Instance> instance = m_Instances[i];
            // Taken off the list before OnInstanceCancel, whose remove event may change
            // m_Instances and make the index stale. The local reference keeps the record
            // meanwhile.
            m_Instances.erase(m_Instances.begin() + static_cast<ptrdiff_t>(i));
            OnInstanceCancel(*instance);
            return;
        }
    }
}

void GameObjectManager::DoDeleteInstanceByKey(const std::string& key) {
    // Pending requests come first. One call ends one match, so a request and an instance with the
    // same key need two calls.
    for (const Ref<Request>& request : m_Requests) {
        if (!request->cancel && request->key == key) {
            request->cancel = true;
            return;
        }
    }
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (!m_Instances[i]->cancel && m_Instances[i]->key == key) {
            Ref<Instance> instance = m_Instances[i];
            m_Instances.erase(m_Instances.begin() + static_cast<ptrdiff_t>(i));
            OnInstanceCancel(*instance);
            return;
        }
    }
}

// Binds, lives and groups.

int32_t GameObjectManager::DoCreateBind(GameObject* go, GameObject* target,
                                        const std::string& point, const Vector3& posOffset,
                                        const Vector3& angleOffset, const std::string& bind,
                                        bool bindOnce) {
    if (!Vantor::IsAlive(go) || !Vantor::IsAlive(target)) {
        return ERROR_ID;
    }
    Ref<BindInstance> record = BindInstance::New();
    // Binds and lives draw from one counter, so the id of a bind does not turn up among the lives.
    record->id = m_ActionID++;
    record->instance = go;
    record->target = target;
    record->point = point;
    record->posOffset = posOffset;
    record->angleOffset = angleOffset;
    record->bind = bind;
    record->bindOnce = bindOnce;
    Transform* followed = target->transform();
    // With no point name the target's own transform is followed.
    if (!point.empty()) {
        TransformUtils::FindChildByName(target->transform(), point, followed);
    }
    record->targetPoint = followed;
    Callback<void(BindInstance*)>* action = m_BindActions.Find(bind);
    // An unknown bind name leaves the action empty. The bind still gets an id and stays listed,
    // but moves nothing.
    record->bindAction = action ? *action : Callback<void(BindInstance*)>();
    // Applied once right away, so the object does not wait for the next Update. For a bindOnce
    // record this is the single time it is applied.
    if (record->bindAction) {
        record->bindAction(record.Get());
    }
    m_BindInstances.push_back(record);
    return record->id;
}

void GameObjectManager::DoDeleteBind(int32_t id) {
    for (size_t i = m_BindInstances.size(); i-- > 0;) {
        if (m_BindInstances[i]->id == id) {
            Ref<BindInstance> record = m_BindInstances[i];
            m_BindInstances.erase(m_BindInstances.begin() + static_cast<ptrdiff_t>(i));
            record->Delete();
            return;
        }
    }
}

void GameObjectManager::DoDeleteBindByGameObject(GameObject* go) {
    // Matches the object that is moved, not the one that is followed. As it may have several
    // binds, the loop goes on after a hit.
    Handle<GameObject> moved(go);
    for (size_t i = m_BindInstances.size(); i-- > 0;) {
        if (m_BindInstances[i]->instance == moved) {
            Ref<BindInstance> record = m_BindInstances[i];
            m_BindInstances.erase(m_BindInstances.begin() + static_cast<ptrdiff_t>(i));
            record->Delete();
        }
    }
}

int32_t GameObjectManager::DoCreateLife(GameObject* go, float life, InstanceCallback callback) {
    // Written as a negated comparison so that NaN is refused as well as zero and negative times.
    if (!(life > 0.0f) || !Vantor::IsAlive(go)) {
        return ERROR_ID;
    }
    Ref<LifeInstance> record = LifeInstance::New();
    record->id = m_ActionID++;
    record->instance = go;
    record->life = life;
    record->time = 0.0f;
    record->callback = std::move(callback);
    m_LifeInstances.push_back(record);
    return record->id;
}

void GameObjectManager::DoDeleteLife(int32_t id) {
    for (size_t i = m_LifeInstances.size(); i-- > 0;) {
        if (m_LifeInstances[i]->id == id) {
            Ref<LifeInstance> record = m_LifeInstances[i];
            m_LifeInstances.erase(m_LifeInstances.begin() + static_cast<ptrdiff_t>(i));
            record->Delete();
            return;
        }
    }
}

GameObjectManager::Group* GameObjectManager::GetGroup(const std::string& name, bool autoCreate) {
    // Groups are found by comparing names one after another, and the returned pointer is borrowed
    // from m_Groups.
    for (const Ref<Group>& group : m_Groups) {
        if (group->name == name) {
            return group.Get();
        }
    }
    if (!autoCreate) {
        return nullptr;
    }
    Ref<Group> group = MakeRef<Group>();
    group->name = name;
    m_Groups.push_back(group);
    return group.Get();
}

void GameObjectManager::DoAddGameObjectInGroup(const std::string& name, GameObject* go) {
    if (name.empty() || !Vantor::IsAlive(go)) {
        return;
    }
    // A group comes into being with its first member, so it need not be declared beforehand.
    GetGroup(name, true)->Add(go);
}

void GameObjectManager::DoRemoveGameObjectInGroup(const std::string& name, GameObject* go) {
    if (name.empty() || !Vantor::IsAlive(go)) {
        return;
    }
    if (Group* group = GetGroup(name)) {
        group->Remove(go);
    }
}

void GameObjectManager::DoClearGroup(const std::string& name) {
    if (Group* group = GetGroup(name)) {
        group->Clear();
    }
}

void GameObjectManager::DoForeachInGroup(const std::string& name, const InstanceCallback& action) {
    if (Group* group = GetGroup(name)) {
        group->Foreach(action);
    }
}

// The frame.

void GameObjectManager::Update() {
    // The order matters: finished loads become instances first, and binds come last, so they
    // follow what the callbacks of this frame have moved and include binds those callbacks made.
    UpdateRequests();
    UpdateInstances();
    UpdateLives(Time::deltaTime());
    UpdateBinds();
}

void GameObjectManager::UpdateLives(float deltaTime) {
    for (size_t i = m_LifeInstances.size(); i-- > 0;) {
        if (i >= m_LifeInstances.size()) {
            continue; // A callback deleted lives.
        }
        Ref<LifeInstance> record = m_LifeInstances[i];
        // Noted before the callback runs, because the record may be deleted and reused in the
        // meantime under another id.
        const int32_t id = record->id;
        GameObject* go = record->instance.TryGet();
        // If the object has died, the life ends at once and its callback does not run.
        if (Vantor::IsAlive(go)) {
            record->time += deltaTime;
            // A life ends when its time goes past the limit, not when it reaches it. With a life
            // of 1.0 and steps of 0.25, the time is 1.0 after four steps and the life goes on; the
            // fifth step, at 1.25, ends it.
            if (!(record->life < record->time)) {
                continue;
            }
            if (record->callback) {
                // Runs from a copy, since deleting this life inside the callback empties the one
                // in the record. The object itself is not destroyed here; that is left to the
                // callback.
                InstanceCallback callback = record->callback;
                Ref<GameObject> hold(go);
                callback(go);
            }
        }
        // The callback may have deleted this life (or others) already, and a life it created
        // may have taken this very record from the pool: that one is not ours to end.
        auto it = std::find(m_LifeInstances.begin(), m_LifeInstances.end(), record);
        if (it != m_LifeInstances.end() && record->id == id) {
            m_LifeInstances.erase(it);
            record->Delete();
        }
    }
}

void GameObjectManager::UpdateBinds() {
    for (size_t i = m_BindInstances.size(); i-- > 0;) {
        if (i >= m_BindInstances.size()) {
            continue;
        }
        Ref<BindInstance> record = m_BindInstances[i];
        // A bind ends by itself when the moved object, the target or the followed point is gone.
        // This holds for bindOnce records too, which otherwise stay listed until they are deleted.
        if (!BindIsAlive(*record)) {
            m_BindInstances.erase(m_BindInstances.begin() + static_cast<ptrdiff_t>(i));
            record->Delete();
        } else if (!record->bindOnce && record->bindAction) {
            // A copy, because Delete empties the action in the record and must not do so to the
            // one that is running.
            Callback<void(BindInstance*)> action = record->bindAction;
            action(record.Get());
        }
    }
}

void GameObjectManager::ClearBindsLivesAndGroups() {
    // The lists are emptied before the records are, so code reached while a callback's captures
    // are destroyed does not find half-cleared entries. Callbacks of unfinished lives are not run.
    std::vector<Ref<LifeInstance>> lives = std::move(m_LifeInstances);
    m_LifeInstances.clear();
    for (size_t i = lives.size(); i-- > 0;) {
        lives[i]->Delete();
    }
    std::vector<Ref<BindInstance>> binds = std::move(m_BindInstances);
    m_BindInstances.clear();
    for (size_t i = binds.size(); i-- > 0;) {
        binds[i]->Delete();
    }
    // A Foreach that is under way holds its own reference, so its group outlasts this.
    m_Groups.clear();
}

// Moves each request one step on. Finished or failed ones are marked as cancelled and leave the
// list on the next pass, which is where the record and its load are given back.
void GameObjectManager::UpdateRequests() {
    // From the last entry to the first; callbacks may append (not visited now) or delete, so an
    // entry is looked up again by index after each step that may have run a callback.
    for (size_t i = m_Requests.size(); i-- > 0;) {
        if (i >= m_Requests.size()) {
            continue;
        }
        Ref<Request> request = m_Requests[i];
        if (request->cancel) {
            m_Requests.erase(m_Requests.begin() + static_cast<ptrdiff_t>(i));
            request->Delete();
        } else if (request->prefab) {
            OnLoadInstance(*request);
            // OnLoadInstance returns early on a dead prefab without marking the request; this line
            // ends it in that case too.
            request->cancel = true;
        } else if (!request->loadOperation) {
            // With neither a prefab nor a load the request could never finish, so it ends without
            // an object or a callback.
            request->cancel = true;
        } else if (request->loadOperation->IsAllDone()) {
            // A failed load or an asset of another type gives null. The request then ends
            // silently: IsLoading turns false and the id leads to no object.
            GameObject* prefab = dynamic_cast<GameObject*>(request->loadOperation->GetAsset());
            if (Vantor::IsAlive(prefab)) {
                request->prefab = prefab;
                // Stored under the path as the caller wrote it, the same form DoCreateResInstance
                // looks up, so the next create needs no load.
                m_PrefabPool.Set(request->path, Ref<GameObject>(prefab));
                OnLoadInstance(*request);
            }
            request->cancel = true;
        }
    }
}

// Turns a request with a prefab into an instance. The steps are ordered so that the object is
// placed, named and listed before any handler or callback sees it.
void GameObjectManager::OnLoadInstance(Request& request) {
    GameObject* prefab = request.prefab.TryGet();
    if (!Vantor::IsAlive(prefab)) {
        return;
    }
    Ref<Instance> instance = Instance::New();
    instance->id = request.id;
    // The parent is held by handle. If it died during the load, the object goes under the manager
    // instead.
    Ref<GameObject> made =
        Instantiate<GameObject>(prefab, ParentOrSelf(request.parent.TryGet()), false);
    PlaceLocally(*made->transform(), request.position, request.angle, request.scale);
    made->name = prefab->name;
    instance->position = request.position;
    instance->angle = request.angle;
    instance->scale = request.scale;
    instance->gameObject = made;
    instance->key = request.key;
    made->SetActive(request.active);
    // Listed before the add event, so a handler can already find the instance by its id.
    m_Instances.push_back(instance);
    if (!request.key.empty()) {
        Add(request.key, made.Get());
    }
    // Must come before the callback. Calls with this id look for an open request first, so
    // SetActive inside the callback would otherwise change the used-up request instead of the new
    // object.
    request.cancel = true;
    if (request.callback) {
        // A copy, because a Clear inside the callback empties the one in the request.
        InstanceCallback callback = request.callback;
        callback(made.Get());
    }
}

void GameObjectManager::UpdateInstances() {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (i >= m_Instances.size()) {
            continue;
        }
        Ref<Instance> instance = m_Instances[i];
        // Catches objects that were destroyed without going through DeleteInstance. Live records
        // that are not cancelled stay.
        if (!instance->isValid()) {
            instance->cancel = true;
        } else if (!instance->cancel) {
            continue;
        }
        // Erased before the cleanup, as the remove event it sends may change the list.
        m_Instances.erase(m_Instances.begin() + static_cast<ptrdiff_t>(i));
        OnInstanceCancel(*instance);
    }
}

// Common end of an instance, whether deleted, cleared or found dead. The caller must have taken it
// off m_Instances and must hold a reference, as the record goes to the pool here.
void GameObjectManager::OnInstanceCancel(Instance& instance) {
    if (GameObject* go = instance.gameObject.TryGet(); Vantor::IsAlive(go)) {
        // The key is given up before the object is destroyed: Remove ignores dead objects, and
        // handlers of its event get one that is still alive.
        Remove(instance.key, go);
        Object::Destroy(go);
    }
    instance.Delete();
}

void GameObjectManager::DoClear() {
    DoClearPrefabs();
    // Moved out first, because the remove events sent below may reach code that uses m_Instances.
    std::vector<Ref<Instance>> instances = std::move(m_Instances);
    m_Instances.clear();
    for (const Ref<Instance>& instance : instances) {
        instance->cancel = true;
        OnInstanceCancel(*instance);
    }
    std::vector<Ref<Request>> requests = std::move(m_Requests);
    m_Requests.clear();
    for (const Ref<Request>& request : requests) {
        request->cancel = true;
        // Gives a running load back. The callbacks of these requests are dropped without being
        // called.
        request->Delete();
    }
    // Instances have already given up their keys with an event each. What remains, such as keys
    // set by components, is dropped without one.
    m_GameObjects = {};
    ClearBindsLivesAndGroups();
}

void GameObjectManager::OnDestroy() {
    // Ending the manager goes through the full clear, so running loads are given back and the
    // objects it made are destroyed.
    DoClear();
    SingletonDontDestroy::OnDestroy();
}

// Script surface.

void GameObjectManager::Request::Describe(TypeBuilder<Request>& type) {
    using R = Request;
    type.Base<Object>()
        .Method("New", &R::New, Script)
        .Method("Delete", &R::Delete, Script)
        .Field("cancel", &R::cancel, Script)
        .Field("id", &R::id, Script)
        .Field("path", &R::path, Script)
        .Field("point", &R::point, Script)
        .Field("position", &R::position, Script)
        .Field("angle", &R::angle, Script)
        .Field("scale", &R::scale, Script)
        .Field("key", &R::key, Script)
        .Field("active", &R::active, Script)
        .Field("prefab", &R::prefab, Script)
        .Field("loadOperation", &R::loadOperation, Script)
        .Field("callback", &R::callback, Script)
        .Field("parent", &R::parent, Script);
}

void GameObjectManager::Instance::Describe(TypeBuilder<Instance>& type) {
    using I = Instance;
    type.Base<Object>()
        .Method("New", &I::New, Script)
        .Method("Delete", &I::Delete, Script)
        .Property("isValid", &I::isValid, Script)
        .Field("cancel", &I::cancel, Script)
        .Field("id", &I::id, Script)
        .Field("position", &I::position, Script)
        .Field("angle", &I::angle, Script)
        .Field("scale", &I::scale, Script)
        .Field("gameObject", &I::gameObject, Script)
        .Field("key", &I::key, Script);
}

void GameObjectManager::BindInstance::Describe(TypeBuilder<BindInstance>& type) {
    // No members are exposed: scripts handle binds through the ids that CreateBind returns, and
    // lives in the same way.
    type.Base<Object>();
}

void GameObjectManager::LifeInstance::Describe(TypeBuilder<LifeInstance>& type) {
    type.Base<Object>();
}

void GameObjectManager::Group::Describe(TypeBuilder<Group>& type) {
    using G = Group;
    // The handle list is exposed as stored, so a script reading it can meet members that have died
    // since the last Foreach.
    type.Base<Object>()
        .Method("Add", &G::Add, Script)
        .Method("Remove", &G::Remove, Script)
        .Method("Clear", &G::Clear, Script)
        .Method("Foreach", &G::Foreach, Script)
        .Property("gameObjects", &G::gameObjects, Script)
        .Property("count", &G::count, Script)
        .Field("name", &G::name, Script)
        .Field("m_GameObjects", &G::m_GameObjects, Script);
}

void GameObjectManager::Describe(TypeBuilder<GameObjectManager>& type) {
    using M = GameObjectManager;
    // The static forms are exposed, not the Do methods, so scripts need no manager object.
    // Overloaded names need a cast to pick one signature, and constants are read through small
    // functions. The bind names are given out so that scripts can pass them to CreateBind.
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Property(
            "ERROR_ID", +[] { return ERROR_ID; }, Script)
        .Field("onAddEvent", &M::onAddEvent, Script)
        .Field("onRemoveEvent", &M::onRemoveEvent, Script)
        .Method("Add", &M::Add, Script)
        .Method("Remove", &M::Remove, Script)
        .Method("Get", &M::Get, Script)
        .Method("TryGet", &M::TryGet, Script)
        .Method("FindKeyFromGameObject", &M::FindKeyFromGameObject, Script)
        .Method("TryRemoveByGameObject", &M::TryRemoveByGameObject, Script)
        .Method("GetKeys", &M::GetKeys, Script)
        .Method("GetUniqueKey", &M::GetUniqueKey, Script)
        .Property("gameObjects", &M::gameObjects, Script)
        .Method("SetPrefab", &M::SetPrefab, Script)
        .Method("ClearPrefabs", &M::ClearPrefabs, Script)
        .Method("CreateResInstance", &M::CreateResInstance, Script)
        .Method("CreateInstance", &M::CreateInstance, Script)
        .Method("IsLoading", &M::IsLoading, Script)
        .Method("SetKey", &M::SetKey, Script)
        .Method("SetActive", &M::SetActive, Script)
        .Method("SetParent", static_cast<void (*)(int32_t, GameObject*)>(&M::SetParent), Script)
        .Method("SetParent",
                static_cast<void (*)(GameObject*, const Vector3&, const Vector3&, const Vector3&,
                                     GameObject*)>(&M::SetParent),
                Script)
        .Method("SetInstanceCallback", &M::SetInstanceCallback, Script)
        .Method("GetInstanceGameObject", &M::GetInstanceGameObject, Script)
        .Method("GetInstanceGameObjectByKey", &M::GetInstanceGameObjectByKey, Script)
        .Method("DeleteInstance", &M::DeleteInstance, Script)
        .Method("DeleteInstanceByKey", &M::DeleteInstanceByKey, Script)
        .Property("requests", &M::requests, Script)
        .Property("instances", &M::instances, Script)
        .Method("Clear", &M::Clear, Script)
        .Method("Simulate", &M::Simulate, Script)
        .Method("SetGameObjectLayer",
                static_cast<void (*)(GameObject*, const std::string&)>(&M::SetGameObjectLayer),
                Script)
        .Method("SetGameObjectLayer",
                static_cast<void (*)(GameObject*, int32_t)>(&M::SetGameObjectLayer), Script)
        .Property(
            "bindPosAngle", +[] { return bindPosAngle; }, Script)
        .Property(
            "bindPos", +[] { return bindPos; }, Script)
        .Property(
            "bindAngle", +[] { return bindAngle; }, Script)
        .Property(
            "bindAim", +[] { return bindAim; }, Script)
        .Method("CreateBind", &M::CreateBind, Script)
        .Method("DeleteBind", &M::DeleteBind, Script)
        .Method("DeleteBindByGameObject", &M::DeleteBindByGameObject, Script)
        .Method("CreateLife", &M::CreateLife, Script)
        .Method("DeleteLife", &M::DeleteLife, Script)
        .Method("AddGameObjectInGroup", &M::AddGameObjectInGroup, Script)
        .Method("RemoveGameObjectInGroup", &M::RemoveGameObjectInGroup, Script)
        .Method("ClearGroup", &M::ClearGroup, Script)
        .Method("ForeachInGroup", &M::ForeachInGroup, Script)
        .Method("SetInGroupActive", &M::SetInGroupActive, Script)
        .Property("groups", &M::groups, Script);
}

} // namespace Vantor
