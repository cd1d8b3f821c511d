/*
 * Implements the pooled records behind the manager's plays: requests that carry the settings of a
 * play, and loaders that carry a single asset load. Each concrete kind has a static pool; New
 * takes a spare or allocates, and Delete cleans the record and puts it back, so a caller must drop
 * its pointer after Delete. A prefab request is driven by OnUpdate, which waits for the load,
 * makes an inactive instance from the template, and reports failure by setting `cancel`.
 */
#include "timeline/core/PlayableManager.h"

#include "content/resources/ResourceManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"

namespace Vantor {

namespace {

// The spare that has waited longest is taken first, since Delete appends at the back. It comes out
// as Delete left it, with no further reset here.
template <class T>
Ref<T> TakeSpare(std::deque<Ref<T>>& pool) {
    if (pool.empty()) {
        return Ref<T>(new T());
    }
    Ref<T> record = std::move(pool.front());
    pool.pop_front();
    return record;
}

} // namespace

// Request.

void PlayableManager::Request::ResetRequest() {
    // Clears what would leak from one play into the next. `id`, `path` and `loop` are not touched,
    // so whoever takes a spare has to set them. The poses keep old values too, but they are read
    // just when `hasStartPosition` or `hasParent` is set.
    preloadResources.clear();
    manager.Reset();
    instance.Reset();
    source.Reset();
    parentTransform.Reset();
    if (data) {
        // Data still attached to the request is deleted with it. The member is emptied first, so
        // that a call leading back here during Delete finds nothing to delete again.
        Ref<BindableObject> owned = std::move(data);
        data.Reset();
        owned->Delete();
    }
    canPool = false;
    isHold = false;
    autoStopOnHold = false;
    paused = false;
    hasParent = false;
    hasStartPosition = false;
    cancel = false;
    destroyGameObject = true;
    initialTime = 0.0;
    prePlayCallback = {};
    playCallback = {};
    preStopCallback = {};
    stopCallback = {};
    preloadGameObjectCallback = {};
    group = -1;
}

void PlayableManager::Request::Delete() {
    ResetRequest();
}

// PrefabRequest.

Ref<PlayableManager::PrefabRequest> PlayableManager::PrefabRequest::New() {
    return TakeSpare(m_Pools);
}

void PlayableManager::PrefabRequest::Delete() {
    for (const Ref<PrefabRequest>& spare : m_Pools) {
        if (spare.Get() == this) {
            return; // Deleting twice is harmless.
        }
    }
    // A script may delete a request that is still pending: it leaves the manager's list first,
    // so that the record is never listed and pooled at once.
    Ref<PrefabRequest> keep(this);
    if (PlayableManager* owner = manager.TryGet()) {
        owner->ForgetRequest(this);
    }
    // A pooled object that never became a play goes back to its pool instead of being lost.
    GameObject* unplayed = m_FromPool ? instance.TryGet() : nullptr;
    if (Vantor::IsAlive(unplayed) && !path.empty()) {
        Instance::PutInPool(path, unplayed);
    }
    m_FromPool = false;
    // Has to follow the two steps above, because it clears the `manager` and `instance` that they
    // read.
    ResetRequest();
    instance.Reset();
    transform.Reset();
    prefab.Reset();
    if (loadOperation) {
        Ref<LoadAssetOperation> operation = std::move(loadOperation);
        loadOperation.Reset();
        operation->GiveBack();
    }
    m_Pools.push_back(Ref<PrefabRequest>(this));
}

// Moves the request on by at most one stage per call: nothing once an instance exists, otherwise
// instantiate a known prefab, otherwise poll the load. A load that ends without a live GameObject
// cancels the request.
void PlayableManager::PrefabRequest::OnUpdate() {
    if (instance) {
        return;
    }
    if (prefab) {
        CreateInstance();
        return;
    }
    if (loadOperation) {
        if (!loadOperation->IsAllDone()) {
            return;
        }
        auto* loaded = dynamic_cast<GameObject*>(loadOperation->GetAsset());
        if (Vantor::IsAlive(loaded)) {
            prefab = loaded;
            CreateInstance();
        } else {
            cancel = true;
        }
        return;
    }
    // With no instance, no prefab and no load there is nothing left to wait for, so the request
    // would stay pending forever without this.
    cancel = true;
}

void PlayableManager::PrefabRequest::CreateInstance() {
    GameObject* templateObject = prefab.TryGet();
    auto* templateDirector = Vantor::IsAlive(templateObject)
                                 ? templateObject->GetComponent<PlayableDirector>()
                                 : nullptr;
    // A template without a director, or whose director has no asset, cannot be played. The test
    // comes before the prefab pool is filled, so such a template is not stored there.
    if (!templateDirector || !templateDirector->playableAsset()) {
        cancel = true;
        return;
    }
    if (PlayableManager* owner = manager.TryGet()) {
        owner->m_PrefabPool.Set(path, Handle<GameObject>(templateObject));
    }
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    // The pose is chosen by rank: a live parent request with its local pose wins, then an explicit
    // start pose, then the source object's pose, then the origin without rotation. If `hasParent`
    // is set but the parent is gone, the earlier choice stays and the instance goes under
    // `transform`.
    if (hasStartPosition) {
        position = startPosition;
        rotation = Quaternion::Euler(startAngle);
    } else if (GameObject* from = source.TryGet()) {
        position = from->transform()->position();
        rotation = from->transform()->rotation();
    }
    Transform* parent = transform.TryGet();
    if (hasParent && parentTransform) {
        parent = parentTransform.TryGet();
        position = localPosition;
        rotation = Quaternion::Euler(localAngle);
    }
    Ref<GameObject> made = Instantiate<GameObject>(templateObject, parent, false);
    made->transform()->SetLocalPositionAndRotation(position, rotation);
    made->name = templateObject->name;
    // The instance is handed over inactive; switching it on is left to whoever starts the play.
    made->SetActive(false);
    instance = made;
}

// GameObjectReqeust.

Ref<PlayableManager::GameObjectReqeust> PlayableManager::GameObjectReqeust::New() {
    return TakeSpare(m_Pools);
}

// The reset runs even if the record is already pooled; the search below then keeps it from being
// listed twice, which would hand one record to two users.
void PlayableManager::GameObjectReqeust::Delete() {
    ResetRequest();
    for (const Ref<GameObjectReqeust>& spare : m_Pools) {
        if (spare.Get() == this) {
            return;
        }
    }
    m_Pools.push_back(Ref<GameObjectReqeust>(this));
}

// ResLoader.

Ref<PlayableManager::ResLoader> PlayableManager::ResLoader::New() {
    return TakeSpare(m_Pools);
}

void PlayableManager::ResLoader::Delete() {
    if (m_LoadOperation) {
        // Emptied before GiveBack, so the operation is given back once even if Delete is called
        // again.
        Ref<LoadAssetOperation> operation = std::move(m_LoadOperation);
        m_LoadOperation.Reset();
        operation->GiveBack();
    }
    m_Path.clear();
    id = kErrorResLoadID;
    for (const Ref<ResLoader>& spare : m_Pools) {
        if (spare.Get() == this) {
            return;
        }
    }
    m_Pools.push_back(Ref<ResLoader>(this));
}

// The load uses the path in lower case, while `m_Path` keeps the caller's spelling: "Cut/Intro" is
// requested as "cut/intro".
void PlayableManager::ResLoader::Load(const std::string& path, const TypeInfo* assetType) {
    m_Path = path;
    m_LoadOperation = ResourceManager::LoadAssetAsync(ToLower(path), assetType);
}

// True without an operation as well, so a waiting caller is not held up; GetAsset then returns
// null, and callers must test for that.
bool PlayableManager::ResLoader::isReady() const {
    return !m_LoadOperation || m_LoadOperation->IsAllDone();
}

Object* PlayableManager::ResLoader::GetAsset() const {
    return m_LoadOperation ? m_LoadOperation->GetAsset() : nullptr;
}

// Script surface.

void PlayableManager::Request::Describe(TypeBuilder<Request>& type) {
    using R = Request;
    type.Base<Object>()
        .Property("isReady", &R::isReady, Script)
        .Method("Delete", &R::Delete, Script)
        .Method("OnUpdate", &R::OnUpdate, Script)
        .Field("manager", &R::manager, Script)
        .Field("cancel", &R::cancel, Script)
        .Field("source", &R::source, Script)
        .Field("id", &R::id, Script)
        .Field("path", &R::path, Script)
        .Field("loop", &R::loop, Script)
        .Field("canPool", &R::canPool, Script)
        .Field("destroyGameObject", &R::destroyGameObject, Script)
        .Field("isHold", &R::isHold, Script)
        .Field("autoStopOnHold", &R::autoStopOnHold, Script)
        .Field("group", &R::group, Script)
        .Field("data", &R::data, Script)
        .Field("instance", &R::instance, Script)
        .Field("prePlayCallback", &R::prePlayCallback, Script)
        .Field("playCallback", &R::playCallback, Script)
        .Field("preStopCallback", &R::preStopCallback, Script)
        .Field("stopCallback", &R::stopCallback, Script)
        .Field("preloadGameObjectCallback", &R::preloadGameObjectCallback, Script)
        .Field("hasStartPosition", &R::hasStartPosition, Script)
        .Field("startPosition", &R::startPosition, Script)
        .Field("startAngle", &R::startAngle, Script)
        .Field("hasParent", &R::hasParent, Script)
        .Field("parentTransform", &R::parentTransform, Script)
        .Field("localPosition", &R::localPosition, Script)
        .Field("localAngle", &R::localAngle, Script)
        .Field("initialTime", &R::initialTime, Script)
        .Field("paused", &R::paused, Script)
        .Field("preloadResources", &R::preloadResources, Script);
}

void PlayableManager::PrefabRequest::Describe(TypeBuilder<PrefabRequest>& type) {
    using R = PrefabRequest;
    // `m_FromPool` is not listed, so scripts cannot change through this surface whether Delete
    // returns the instance to its pool.
    type.Base<Request>()
        .Method("New", &R::New, Script)
        .Method("CreateInstance", &R::CreateInstance, Script)
        .Field("transform", &R::transform, Script)
        .Field("prefab", &R::prefab, Script)
        .Field("loadOperation", &R::loadOperation, Script);
}

void PlayableManager::GameObjectReqeust::Describe(TypeBuilder<GameObjectReqeust>& type) {
    type.Base<Request>().Method("New", &GameObjectReqeust::New, Script);
}

void PlayableManager::ResLoader::Describe(TypeBuilder<ResLoader>& type) {
    using L = ResLoader;
    // Load is not listed here, so a script that takes a loader through New can read its state but
    // not start a load with it.
    type.Base<Object>()
        .Method("New", &L::New, Script)
        .Method("Delete", &L::Delete, Script)
        .Field("id", &L::id, Script)
        .Property("isReady", &L::isReady, Script);
}

} // namespace Vantor
