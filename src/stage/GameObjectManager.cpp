#include "stage/GameObjectManager.h"

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/core/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

std::string Lowered(const std::string& path) {
    std::string lowered = path;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

void PlaceLocally(Transform& transform, const Vector3& position, const Vector3& angle,
                  const Vector3& scale) {
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(angle);
    transform.SetLocalScale(scale);
}

void SetLayerDeep(Transform& transform, int32_t layer) {
    transform.gameObject()->SetLayer(layer);
    for (int i = 0; i < transform.childCount(); ++i) {
        SetLayerDeep(*transform.GetChild(i), layer);
    }
}

} // namespace

// Records.

Ref<GameObjectManager::Request> GameObjectManager::Request::New() {
    if (m_Pools.empty()) {
        return Ref<Request>(new Request());
    }
    Ref<Request> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

void GameObjectManager::Request::Delete() {
    if (loadOperation) {
        loadOperation->GiveBack();
        loadOperation.Reset();
    }
    prefab.Reset();
    callback = {};
    parent.Reset();
    path.clear();
    point.clear();
    key.clear();
    position = Vector3::zero;
    angle = Vector3::zero;
    scale = Vector3::one;
    cancel = false;
    active = true;
    m_Pools.push_back(Ref<Request>(this));
}

Ref<GameObjectManager::Instance> GameObjectManager::Instance::New() {
    if (m_Pools.empty()) {
        return Ref<Instance>(new Instance());
    }
    Ref<Instance> record = std::move(m_Pools.front());
    m_Pools.pop_front();
    return record;
}

void GameObjectManager::Instance::Delete() {
    gameObject.Reset();
    cancel = false;
    id = ERROR_ID;
    key.clear();
    position = Vector3::zero;
    angle = Vector3::zero;
    scale = Vector3::one;
    m_Pools.push_back(Ref<Instance>(this));
}

// Key registry.

void GameObjectManager::Add(const std::string& key, GameObject* go) {
    if (key.empty() || !Vantor::IsAlive(go)) {
        return;
    }
    m_GameObjects.Set(key, Handle<GameObject>(go));
    onAddEvent(key, go);
}

void GameObjectManager::Remove(const std::string& key, GameObject* go) {
    if (key.empty() || !Vantor::IsAlive(go)) {
        return;
    }
    Handle<GameObject>* registered = m_GameObjects.Find(key);
    if (!registered || registered->TryGet() != go) {
        return;
    }
    m_GameObjects.Erase(key);
    onRemoveEvent(key, go);
}

GameObject* GameObjectManager::Get(const std::string& key) {
    GameObject* go = nullptr;
    TryGet(key, go);
    return go;
}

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
    std::string key = FindKeyFromGameObject(go);
    if (!key.empty()) {
        Remove(key, go);
    }
}

std::vector<std::string> GameObjectManager::GetKeys() {
    std::vector<std::string> keys;
    keys.reserve(m_GameObjects.size());
    for (const auto& entry : m_GameObjects) {
        keys.push_back(entry.first);
    }
    return keys;
}

std::string GameObjectManager::GetUniqueKey() {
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
    current();
}

// Placement.

void GameObjectManager::SetParent(GameObject* go, const Vector3& localPosition,
                                  const Vector3& localAngle, const Vector3& localScale,
                                  GameObject* parent) {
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
    m_PrefabPool.Set(key, Handle<GameObject>(prefab));
}

void GameObjectManager::DoClearPrefabs() {
    m_PrefabPool = {};
}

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
    if (path.empty()) {
        return DoCreateInstance(position, angle, scale, parent);
    }
    int32_t id = GetNextID();
    Handle<GameObject>* cached = m_PrefabPool.Find(path);
    GameObject* prefab = cached ? cached->TryGet() : nullptr;
    if (!sync) {
        Ref<Request> request = Request::New();
        request->id = id;
        request->path = path;
        request->position = position;
        request->angle = angle;
        request->scale = scale;
        request->parent = parent;
        if (Vantor::IsAlive(prefab)) {
            request->prefab = prefab;
        } else {
            request->loadOperation =
                ResourceManager::LoadAssetAsync(Lowered(path), &TypeOf<GameObject>());
        }
        m_Requests.push_back(request);
        return id;
    }
    if (!Vantor::IsAlive(prefab)) {
        // Not supported: the failure reaches the caller, with the id spent and nothing made.
        ResourceManager::LoadAssetSync(Lowered(path), &TypeOf<GameObject>());
        return ERROR_ID;
    }
    m_PrefabPool.Set(path, Handle<GameObject>(prefab));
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
            return instance->isValid() ? instance.Get() : nullptr;
        }
    }
    return nullptr;
}

bool GameObjectManager::DoIsLoading(int32_t id) const {
    return FindRequest(id) != nullptr;
}

void GameObjectManager::DoSetKey(int32_t id, const std::string& key) {
    if (Request* request = FindRequest(id)) {
        request->key = key;
        return;
    }
    Instance* instance = FindLiveInstance(id);
    if (!instance || instance->key == key) {
        return;
    }
    Ref<Instance> keep(instance);
    GameObject* go = instance->gameObject.TryGet();
    Remove(instance->key, go);
    instance->key = key;
    Add(key, go);
}

void GameObjectManager::DoSetActive(int32_t id, bool value) {
    if (Request* request = FindRequest(id)) {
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
    if (Request* request = FindRequest(id)) {
        request->callback = std::move(callback);
        return;
    }
    Instance* instance = FindLiveInstance(id);
    if (instance && callback) {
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
        request->cancel = true;
    }
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (!m_Instances[i]->cancel && m_Instances[i]->id == id) {
            Ref<Instance> instance = m_Instances[i];
            m_Instances.erase(m_Instances.begin() + static_cast<ptrdiff_t>(i));
            OnInstanceCancel(*instance);
            return;
        }
    }
}

void GameObjectManager::DoDeleteInstanceByKey(const std::string& key) {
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

// The frame.

void GameObjectManager::Update() {
    UpdateRequests();
    UpdateInstances();
}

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
            request->cancel = true;
        } else if (!request->loadOperation) {
            request->cancel = true;
        } else if (request->loadOperation->IsAllDone()) {
            GameObject* prefab = dynamic_cast<GameObject*>(request->loadOperation->GetAsset());
            if (Vantor::IsAlive(prefab)) {
                request->prefab = prefab;
                m_PrefabPool.Set(request->path, Handle<GameObject>(prefab));
                OnLoadInstance(*request);
            }
            request->cancel = true;
        }
    }
}

void GameObjectManager::OnLoadInstance(Request& request) {
    GameObject* prefab = request.prefab.TryGet();
    if (!Vantor::IsAlive(prefab)) {
        return;
    }
    Ref<Instance> instance = Instance::New();
    instance->id = request.id;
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
    m_Instances.push_back(instance);
    if (!request.key.empty()) {
        Add(request.key, made.Get());
    }
    request.cancel = true;
    if (request.callback) {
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
        if (!instance->isValid()) {
            instance->cancel = true;
        } else if (!instance->cancel) {
            continue;
        }
        m_Instances.erase(m_Instances.begin() + static_cast<ptrdiff_t>(i));
        OnInstanceCancel(*instance);
    }
}

void GameObjectManager::OnInstanceCancel(Instance& instance) {
    if (GameObject* go = instance.gameObject.TryGet(); Vantor::IsAlive(go)) {
        Remove(instance.key, go);
        Object::Destroy(go);
    }
    instance.Delete();
}

void GameObjectManager::DoClear() {
    DoClearPrefabs();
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
        request->Delete();
    }
    m_GameObjects = {};
}

void GameObjectManager::OnDestroy() {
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

void GameObjectManager::Describe(TypeBuilder<GameObjectManager>& type) {
    using M = GameObjectManager;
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
                static_cast<void (*)(GameObject*, int32_t)>(&M::SetGameObjectLayer), Script);
}

} // namespace Vantor
