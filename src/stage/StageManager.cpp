/*
 * Builds, runs and retires stages: each is a root object with items made from a configuration,
 * plus objects that callers attach. The manager's static calls go to one current manager, which
 * finds the stage by id and hands it the work. DoCreate gives out the id and starts background
 * items, which later DoSimulate passes complete. Deleting only marks a stage; when DoSimulate next
 * visits it, the stage leaves the live list and is pooled whole or torn down. Stage, item and
 * photo records are recycled through pools of their own, so a record's Delete returns it for
 * reuse.
 */
#include "stage/StageManager.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "binding/data/SharedText.h"
#include "content/lua/BundleManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

namespace {

// Hands out the record that has waited longest, or a new one if none waits. A recycled record
// still carries whatever its Delete did not reset, so the code that takes it must set those
// fields: Photo::Delete resets none, and DoTakePhoto fills in id, stage, size, name and camera.
template <class R>
Ref<R> TakeFrom(std::deque<Ref<R>>& pool) {
    if (pool.empty()) {
        return Ref<R>(new R());
    }
    // Moved out before the pop, so the reference passes to the caller and only the emptied slot is
    // dropped.
    Ref<R> record = std::move(pool.front());
    pool.pop_front();
    return record;
}

/// The last record of the key in a list of items, scanning from the end.
template <class R>
R* LastWithKey(const std::vector<Ref<R>>& items, const std::string& key) {
    for (size_t i = items.size(); i-- > 0;) {
        if (items[i]->key == key) {
            return items[i].Get();
        }
    }
    return nullptr;
}

// Removes one record by identity, not by key, since keys may repeat in a list. A record that is
// not in the list leaves it as it was. The list may hold the last reference, so a caller that
// still uses the record must keep a Ref of its own across the call.
template <class R>
void EraseRecord(std::vector<Ref<R>>& list, const R* record) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].Get() == record) {
            list.erase(list.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

} // namespace

// Configured items.

Ref<StageManager::InstanceCreateItem> StageManager::InstanceCreateItem::New() {
    Ref<InstanceCreateItem> record = TakeFrom(m_Pools);
    // Clearing the flag re-arms Delete, which ignores a record still marked as pooled.
    record->m_InPool = false;
    return record;
}

// Ends the item whether or not its load has finished: the callback is dropped, the instance is
// deleted by id and the record returns to the pool. A second call changes nothing, so a record
// cannot enter the pool twice.
void StageManager::InstanceCreateItem::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    callback = {};
    key.clear();
    // The id stands for the instance even while gameObject is still null, so an item that is still
    // loading is deleted through it as well. An item whose creation threw was never given one.
    if (id != ERROR_ID) {
        GameObjectManager::DeleteInstance(id);
    }
    gameObject.Reset();
    asyncLoad = false;
    isLoading = false;
    id = ERROR_ID;
    // Pooled last, once the fields above are reset, because New may hand the record out from here
    // on.
    m_Pools.push_back(Ref<InstanceCreateItem>(this));
}

// Goes by id and not through gameObject, so the call does not depend on the object having arrived.
void StageManager::InstanceCreateItem::SetActive(bool value) {
    GameObjectManager::SetActive(id, value);
}

// Polls a background load. Once there is a live object for the id, the item takes it, fills in the
// stage's configured values and then reports to the callback. Until then each call returns without
// a change.
void StageManager::InstanceCreateItem::Update(Instance* stage) {
    if (!isLoading || gameObject) {
        return;
    }
    GameObject* made = GameObjectManager::GetInstanceGameObject(id);
    if (!Vantor::IsAlive(made)) {
        return; // Still loading, or the load failed: it stays loading.
    }
    // The callback may delete this very item, so a reference is held until the method ends.
    Ref<InstanceCreateItem> keep(this);
    gameObject = made;
    isLoading = false;
    // Data goes in before the callback runs, so the callback can rely on the configured values
    // being there.
    if (stage) {
        stage->SetData(made);
    }
    if (callback) {
        // Moved out and cleared first, so the callback runs at most once. If it deletes the item,
        // Delete then clears an empty member and not the function that is still running.
        ItemCallback call = std::move(callback);
        callback = {};
        Ref<GameObject> hold(made);
        call(stage ? stage->id : ERROR_ID, key, made);
    }
}

// Added items.

Ref<StageManager::InstanceAddItem> StageManager::InstanceAddItem::New() {
    Ref<InstanceAddItem> record = TakeFrom(m_Pools);
    record->m_InPool = false;
    return record;
}

// Forgets the object without destroying or detaching it, since the stage did not make it.
// RemoveItem detaches before it calls this.
void StageManager::InstanceAddItem::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    gameObject.Reset();
    key.clear();
    m_Pools.push_back(Ref<InstanceAddItem>(this));
}

void StageManager::InstanceAddItem::SetActive(bool value) {
    if (GameObject* go = gameObject.TryGet()) {
        go->SetActive(value);
    }
}

// Stages.

Ref<StageManager::Instance> StageManager::Instance::New() {
    Ref<Instance> record = TakeFrom(m_Pools);
    record->m_InPool = false;
    return record;
}

// Tears the stage down at once and returns its record to the pool; Retire is the path that can
// keep a stage whole. The flag is set before anything else, so a call that comes back in here
// during the teardown returns immediately.
void StageManager::Instance::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    // The caller may have dropped the list's reference already; this one keeps the record alive
    // until it is in the pool.
    Ref<Instance> keep(this);
    GameObjectManager::DeleteInstance(id);
    gameObject.Reset();
    // The list moves to a local first, so a change to the stage's items during the deletes cannot
    // disturb the loop. The clear() is there because a moved-from vector is only promised to be
    // valid, not empty.
    std::vector<Ref<InstanceCreateItem>> created = std::move(m_CreateItems);
    m_CreateItems.clear();
    for (const Ref<InstanceCreateItem>& item : created) {
        item->Delete();
    }
    std::vector<Ref<InstanceAddItem>> added = std::move(m_AddItems);
    m_AddItems.clear();
    for (const Ref<InstanceAddItem>& item : added) {
        item->Delete();
    }
    ClearDatas();
    // DoCreate sets neither of these on a freshly built stage, so a recycled record must already
    // carry the starting values.
    cancel = false;
    m_Active = true;
    m_Pools.push_back(keep);
}

// A value set at runtime hides the configured one, even when it is false. If the configuration has
// open = true and SetBool stored open = false, this returns false. The configuration answers only
// for keys without a runtime value.
bool StageManager::Instance::GetBool(const std::string& key) const {
    if (const bool* value = m_RuntimeBools.Find(key)) {
        return *value;
    }
    return config && config->GetBool(key);
}

int32_t StageManager::Instance::GetInt(const std::string& key) const {
    if (const int32_t* value = m_RuntimeInts.Find(key)) {
        return *value;
    }
    return config ? config->GetInt(key) : 0;
}

float StageManager::Instance::GetFloat(const std::string& key) const {
    if (const float* value = m_RuntimeFloats.Find(key)) {
        return *value;
    }
    return config ? config->GetFloat(key) : 0.0f;
}

std::string StageManager::Instance::GetString(const std::string& key) const {
    if (const std::string* value = m_RuntimeStrings.Find(key)) {
        return *value;
    }
    return config ? config->GetString(key) : std::string();
}

// Vectors have no runtime layer, so the answer comes straight from the configuration, or is a
// default vector without one.
Vector4 StageManager::Instance::GetVector(const std::string& key) const {
    return config ? config->GetVector(key) : Vector4();
}

// Calls write for the data object of each item that has one, configured items first and added
// items after them. An item whose lookup gives no data object is passed over.
template <class F>
void StageManager::Instance::ForEachItemData(F write) const {
    // By index, checked again after each write: a data listener may change the stage.
    for (size_t i = 0; i < m_CreateItems.size(); ++i) {
        // Keeps the record alive if a listener deletes this item from the stage during the write.
        Ref<InstanceCreateItem> item = m_CreateItems[i];
        if (BindableObject* data = BindableObjectManager::GetData(item->gameObject.TryGet())) {
            write(*data);
        }
    }
    for (size_t i = 0; i < m_AddItems.size(); ++i) {
        Ref<InstanceAddItem> item = m_AddItems[i];
        if (BindableObject* data = BindableObjectManager::GetData(item->gameObject.TryGet())) {
            write(*data);
        }
    }
}

// The value is stored before the items are told, so a listener that reads the stage back during
// the write already gets the new one. An empty key is neither stored nor written. The other
// setters follow the same order.
void StageManager::Instance::SetBool(const std::string& key, bool value) {
    if (key.empty()) {
        return;
    }
    m_RuntimeBools.Set(key, value);
    ForEachItemData([&](BindableObject& data) { data.SetBool(key, value); });
}

void StageManager::Instance::SetInt(const std::string& key, int32_t value) {
    if (key.empty()) {
        return;
    }
    m_RuntimeInts.Set(key, value);
    ForEachItemData([&](BindableObject& data) { data.SetInt(key, value); });
}

void StageManager::Instance::SetFloat(const std::string& key, float value) {
    if (key.empty()) {
        return;
    }
    m_RuntimeFloats.Set(key, value);
    ForEachItemData([&](BindableObject& data) { data.SetFloat(key, value); });
}

void StageManager::Instance::SetString(const std::string& key, const std::string& value) {
    if (key.empty()) {
        return;
    }
    m_RuntimeStrings.Set(key, value);
    // Built once, so that all the writes below use the same text object.
    SharedText text(value);
    ForEachItemData([&](BindableObject& data) { data.SetString(key, text); });
}

// After this the getters answer from the configuration again.
void StageManager::Instance::ClearDatas() {
    // Cleared in place: a pooled stage keeps its room for the values of its next use.
    m_RuntimeBools.Clear();
    m_RuntimeInts.Clear();
    m_RuntimeFloats.Clear();
    m_RuntimeStrings.Clear();
}

void StageManager::Instance::SetData(GameObject* go) const {
    BindableObject* data = BindableObjectManager::GetData(go);
    if (data && config) {
        config->SetData(data);
    }
}

// A configured item is requested with background loading whatever its asyncLoad says; its active
// flag is passed on as it is.
void StageManager::Instance::CreateItem(const StageConfigData::Item& item) {
    CreateItem(item.key, item.path, item.position, item.angle, item.scale, true, item.active);
}

// Makes an item in one of three ways. An empty path gives an empty object at once. A path with
// asyncLoad gives an id now and the object later, picked up by InstanceCreateItem::Update. A path
// without it loads before returning. The new item goes to the end of the list, so among equal keys
// it is the one that lookups find.
void StageManager::Instance::CreateItem(const std::string& key, const std::string& path,
                                        const Vector3& position, const Vector3& angle,
                                        const Vector3& scale, bool asyncLoad, bool active) {
    Ref<InstanceCreateItem> item = InstanceCreateItem::New();
    item->key = key;
    GameObject* root = gameObject.TryGet();
    int32_t made = ERROR_ID;
    GameObject* go = nullptr;
    if (path.empty()) {
        made = GameObjectManager::CreateInstance(position, angle, scale, root);
        go = GameObjectManager::GetInstanceGameObject(made);
        if (go && !key.empty()) {
            go->name = key;
        }
    } else if (asyncLoad) {
        made = GameObjectManager::CreateResInstance(path, false, position, angle, scale, root);
        item->asyncLoad = true;
        // This flag is what makes Update poll the item; the other two ways do not set it.
        item->isLoading = true;
    } else {
        // The record has already left the pool, so a load that throws must hand it back before the
        // exception goes on.
        try {
            made = GameObjectManager::CreateResInstance(path, true, position, angle, scale, root);
        } catch (...) {
            item->Delete(); // Nothing was made; the failure reaches the caller.
            throw;
        }
        go = GameObjectManager::GetInstanceGameObject(made);
        // The object is already here, so its data is filled now; for a background load Update does
        // this later.
        SetData(go);
    }
    item->id = made;
    // Stays null for a background load, which is the state that Update waits on.
    item->gameObject = go;
    // Set by id, because go is null while a background load runs.
    GameObjectManager::SetActive(made, active);
    m_CreateItems.push_back(item);
}

// Asks to be told when the item's object exists. If it is not there yet, the callback is stored
// and replaces an earlier one; if it is there and alive, the callback runs before this returns.
// When the object arrived but has since been destroyed, the callback is neither stored nor run.
void StageManager::Instance::SetItemInstanceCallback(const std::string& key,
                                                     ItemCallback callback) {
    InstanceCreateItem* item = LastWithKey(m_CreateItems, key);
    if (!item) {
        return;
    }
    GameObject* go = item->gameObject.TryGet();
    if (!item->gameObject) {
        item->callback = std::move(callback);
    } else if (callback && Vantor::IsAlive(go)) {
        // Holds the object through the call, in case the callback deletes the item it belongs to.
        Ref<GameObject> hold(go);
        callback(id, key, go);
    }
}

// Deletes the last configured item of the key. An earlier item with the same key stays and becomes
// the one that lookups find. Added items are not searched.
void StageManager::Instance::DeleteItem(const std::string& key) {
    if (key.empty()) {
        return;
    }
    if (InstanceCreateItem* item = LastWithKey(m_CreateItems, key)) {
        // Must exist before EraseRecord drops the list's reference, or item could dangle by the
        // time its Delete is called.
        Ref<InstanceCreateItem> keep(item);
        EraseRecord(m_CreateItems, item);
        item->Delete();
    }
}

// Takes an existing object into the stage, under the object of the item named by parent. An empty
// or unknown parent, or one without a live object yet, means the stage's root instead. The pose
// and the parent key stay on the record so that DoChange can repeat the call on another stage.
void StageManager::Instance::AddItem(const std::string& key, GameObject* go,
                                     const Vector3& position, const Vector3& angle,
                                     const Vector3& scale, const std::string& parent) {
    if (!Vantor::IsAlive(go)) {
        return;
    }
    Ref<InstanceAddItem> item = InstanceAddItem::New();
    item->key = key;
    item->gameObject = go;
    item->position = position;
    item->angle = angle;
    item->scale = scale;
    item->parent = parent;
    // Looked up before the new record joins the list, so an item whose parent equals its own key
    // cannot find itself.
    GameObject* under = GetItemGameObject(parent);
    if (!Vantor::IsAlive(under)) {
        under = gameObject.TryGet();
    }
    GameObjectManager::SetParent(go, position, angle, scale, under);
    m_AddItems.push_back(item);
}

// Releases the last added item of the key: the object leaves the stage's hierarchy but is not
// destroyed.
void StageManager::Instance::RemoveItem(const std::string& key) {
    if (key.empty()) {
        return;
    }
    InstanceAddItem* item = LastWithKey(m_AddItems, key);
    if (!item) {
        return;
    }
    Ref<InstanceAddItem> keep(item);
    // Detached while the record still knows the object, since Delete resets gameObject.
    if (GameObject* go = item->gameObject.TryGet(); Vantor::IsAlive(go)) {
        go->transform()->SetParent(nullptr, true);
    }
    EraseRecord(m_AddItems, item);
    item->Delete();
}

// Drops the records without detaching the objects. DoChange depends on this: by then the objects
// hang under the new stage, and detaching them would pull them out of it.
void StageManager::Instance::ClearAddItems() {
    std::vector<Ref<InstanceAddItem>> added = std::move(m_AddItems);
    m_AddItems.clear();
    for (const Ref<InstanceAddItem>& item : added) {
        item->Delete();
    }
}

// The result is borrowed from the stage's list. It is null for an empty key, so items without a
// key cannot be reached this way.
StageManager::InstanceCreateItem*
StageManager::Instance::GetCreateItem(const std::string& key) const {
    return key.empty() ? nullptr : LastWithKey(m_CreateItems, key);
}

StageManager::InstanceAddItem* StageManager::Instance::GetAddItem(const std::string& key) const {
    return key.empty() ? nullptr : LastWithKey(m_AddItems, key);
}

// Configured items win over added ones. A match among them ends the search even while its object
// is still loading, so the result is null then and an added item of the same key is not tried.
GameObject* StageManager::Instance::GetItemGameObject(const std::string& key) const {
    if (key.empty()) {
        return nullptr;
    }
    if (InstanceCreateItem* item = LastWithKey(m_CreateItems, key)) {
        return item->gameObject.TryGet();
    }
    InstanceAddItem* added = LastWithKey(m_AddItems, key);
    return added ? added->gameObject.TryGet() : nullptr;
}

// One step of the stage: background items are polled first, then the present local pose of each
// live added item is noted.
void StageManager::Instance::Update() {
    // A callback run by item->Update may delete the stage, so the record is kept until both loops
    // have ended.
    Ref<Instance> keep(this);
    // Goes by index and reads the size each round, because a callback may create or delete items.
    for (size_t i = 0; i < m_CreateItems.size(); ++i) {
        Ref<InstanceCreateItem> item = m_CreateItems[i];
        if (item->isLoading) {
            item->Update(this);
        }
    }
    for (const Ref<InstanceAddItem>& item : m_AddItems) {
        if (GameObject* go = item->gameObject.TryGet(); Vantor::IsAlive(go)) {
            // Objects may have moved since AddItem. DoChange uses these values to give them the
            // same local pose in the new stage. Scale is not read back, so the one passed to
            // AddItem is reused.
            item->position = go->transform()->localPosition();
            item->angle = go->transform()->localEulerAngles();
        }
    }
}

std::string StageManager::Instance::key() const {
    return config ? config->name : std::string();
}

std::string StageManager::Instance::group() const {
    return config ? config->group : std::string();
}

// The value is stored even without a root: DoCreate sets the pose of a new stage before its root
// is made, and DoChange later hands the stored pose to the replacement.
void StageManager::Instance::SetPosition(const Vector3& value) {
    m_Position = value;
    if (GameObject* root = gameObject.TryGet()) {
        root->transform()->SetPosition(value);
    }
}

void StageManager::Instance::SetAngle(const Vector3& value) {
    m_Angle = value;
    if (GameObject* root = gameObject.TryGet()) {
        root->transform()->SetRotation(Quaternion::Euler(value));
    }
}

void StageManager::Instance::SetActive(bool value) {
    m_Active = value;
    if (GameObject* root = gameObject.TryGet()) {
        root->SetActive(value);
    }
}

// Photos.

Ref<StageManager::Photo> StageManager::Photo::New() {
    Ref<Photo> record = TakeFrom(m_Pools);
    record->m_InPool = false;
    return record;
}

// Returns only the record. The texture is not let go here, so Release must come first, as in
// DoRemovePhoto and DoClearAllPhotos.
void StageManager::Photo::Delete() {
    if (m_InPool) {
        return;
    }
    m_InPool = true;
    m_Pools.push_back(Ref<Photo>(this));
}

// Renders the camera once into a temporary texture and publishes it under the photo's global
// shader property. The photo keeps the texture until Release. One that already holds a texture
// must be released before this runs, because the handle is overwritten.
void StageManager::Photo::Create() {
    Camera* camera = m_Cam.TryGet();
    // No texture has a size of 0 or below: such a photo holds no picture, as one without a
    // camera does.
    if (!Vantor::IsAlive(camera) || width <= 0 || height <= 0) {
        return;
    }
    m_RenderTexture = RenderTexture::GetTemporary(width, height, 0);
    camera->SetTargetTexture(m_RenderTexture.Get());
    // The active render texture is global state, so it is noted here and put back after the
    // render; otherwise later drawing would land in the photo.
    Ref<RenderTexture> previous(RenderTexture::active());
    RenderTexture::SetActive(camera->targetTexture());
    camera->Render();
    // Taken off the camera before the texture is published, so the camera's later renders do not
    // draw over the photo.
    camera->SetTargetTexture(nullptr);
    RenderTexture::SetActive(previous.Get());
    Shader::SetGlobalTexture(Shader::PropertyToID(texturePropName), m_RenderTexture.Get());
}

// Undoes Create. Without a texture it does nothing, so a second call is harmless.
void StageManager::Photo::Release() {
    if (!m_RenderTexture) {
        return;
    }
    int name = Shader::PropertyToID(texturePropName);
    // The global property is cleared only if it still shows this photo. When photo A and then
    // photo B use one name, releasing A leaves B's texture in place.
    if (Shader::GetGlobalTexture(name) == m_RenderTexture.Get()) {
        Shader::SetGlobalTexture(name, nullptr);
    }
    RenderTexture::ReleaseTemporary(m_RenderTexture.Get());
    m_RenderTexture.Reset();
}

// The static surface: each forwards to the current manager, which is made on first use (none
// while the engine shuts down).

int32_t StageManager::Create(const std::string& key, const Vector3& position,
                             const Vector3& angle) {
    StageManager* manager = current();
    return manager ? manager->DoCreate(key, position, angle) : ERROR_ID;
}

int32_t StageManager::Change(int32_t id, const std::string& newKey) {
    StageManager* manager = current();
    return manager ? manager->DoChange(id, newKey) : ERROR_ID;
}

void StageManager::Delete(int32_t id) {
    if (StageManager* manager = current()) {
        manager->DoDelete(id);
    }
}

// ERROR_ID is never valid, even if a stage record should carry it.
bool StageManager::IsValid(int32_t id) {
    StageManager* manager = current();
    return id != ERROR_ID && manager && manager->GetInstance(id);
}

void StageManager::SetActive(int32_t id, bool active) {
    if (StageManager* manager = current()) {
        manager->DoSetActive(id, active);
    }
}

// The pose calls search with GetInstance, which asks for a valid stage and does not itself test
// cancel. The item and value calls further down go through LiveStage, which tests cancel and not
// validity.
void StageManager::SetPosition(int32_t id, const Vector3& position, const Vector3& angle) {
    StageManager* manager = current();
    if (Instance* stage = manager ? manager->GetInstance(id) : nullptr) {
        stage->SetPosition(position);
        stage->SetAngle(angle);
    }
}

Vector3 StageManager::GetPosition(int32_t id) {
    StageManager* manager = current();
    Instance* stage = manager ? manager->GetInstance(id) : nullptr;
    return stage ? stage->position() : Vector3::zero;
}

Vector3 StageManager::GetAngle(int32_t id) {
    StageManager* manager = current();
    Instance* stage = manager ? manager->GetInstance(id) : nullptr;
    return stage ? stage->angle() : Vector3::zero;
}

namespace {

/// Search L of the current manager.
StageManager::Instance* LiveStage(int32_t id) {
    StageManager* manager = StageManager::current();
    return manager ? manager->DoGetInstance(id) : nullptr;
}

} // namespace

GameObject* StageManager::GetGameObject(int32_t id) {
    Instance* stage = LiveStage(id);
    return stage ? stage->gameObject.TryGet() : nullptr;
}

// Unlike GetGameObject, this returns the object only if it passes IsAlive, so a destroyed item
// comes back as null.
GameObject* StageManager::GetKeyGameObject(int32_t id, const std::string& key) {
    Instance* stage = LiveStage(id);
    GameObject* go = stage ? stage->GetItemGameObject(key) : nullptr;
    return Vantor::IsAlive(go) ? go : nullptr;
}

// Reaches configured items only; an added item of the key is not affected.
void StageManager::SetKeyActive(int32_t id, const std::string& key, bool active) {
    Instance* stage = LiveStage(id);
    if (InstanceCreateItem* item = stage ? LastWithKey(stage->m_CreateItems, key) : nullptr) {
        item->SetActive(active);
    }
}

void StageManager::AddItem(int32_t id, const std::string& key, GameObject* go,
                           const Vector3& position, const Vector3& angle, const Vector3& scale,
                           const std::string& parent) {
    if (Instance* stage = LiveStage(id)) {
        stage->AddItem(key, go, position, angle, scale, parent);
    }
}

void StageManager::RemoveItem(int32_t id, const std::string& key) {
    if (Instance* stage = LiveStage(id)) {
        stage->RemoveItem(key);
    }
}

void StageManager::SetKeyInstanceCallback(int32_t id, const std::string& key,
                                          ItemCallback callback) {
    if (Instance* stage = LiveStage(id)) {
        stage->SetItemInstanceCallback(key, std::move(callback));
    }
}

// The value getters give an unknown or cancelled stage the same answer as a key without a value:
// false, 0 or an empty string.
bool StageManager::GetBool(int32_t id, const std::string& key) {
    Instance* stage = LiveStage(id);
    return stage && stage->GetBool(key);
}

int32_t StageManager::GetInt(int32_t id, const std::string& key) {
    Instance* stage = LiveStage(id);
    return stage ? stage->GetInt(key) : 0;
}

float StageManager::GetFloat(int32_t id, const std::string& key) {
    Instance* stage = LiveStage(id);
    return stage ? stage->GetFloat(key) : 0.0f;
}

std::string StageManager::GetString(int32_t id, const std::string& key) {
    Instance* stage = LiveStage(id);
    return stage ? stage->GetString(key) : std::string();
}

void StageManager::SetBool(int32_t id, const std::string& key, bool value) {
    if (Instance* stage = LiveStage(id)) {
        stage->SetBool(key, value);
    }
}

void StageManager::SetInt(int32_t id, const std::string& key, int32_t value) {
    if (Instance* stage = LiveStage(id)) {
        stage->SetInt(key, value);
    }
}

void StageManager::SetFloat(int32_t id, const std::string& key, float value) {
    if (Instance* stage = LiveStage(id)) {
        stage->SetFloat(key, value);
    }
}

void StageManager::SetString(int32_t id, const std::string& key, const std::string& value) {
    if (Instance* stage = LiveStage(id)) {
        stage->SetString(key, value);
    }
}

bool StageManager::HasAnyActive(const std::string& group) {
    StageManager* manager = current();
    return manager && manager->AnyActive(&group, false);
}

bool StageManager::HasAnyActive() {
    StageManager* manager = current();
    return manager && manager->AnyActive(nullptr, false);
}

bool StageManager::HasAnyActiveExcept(const std::string& group) {
    StageManager* manager = current();
    return manager && manager->AnyActive(&group, true);
}

void StageManager::ClearInPoolByKey(const std::string& key) {
    if (StageManager* manager = current()) {
        manager->DoClearInPoolByKey(key);
    }
}

void StageManager::ClearInPoolByGroup(const std::string& group) {
    if (StageManager* manager = current()) {
        manager->DoClearInPoolByGroup(group);
    }
}

void StageManager::ClearInPoolByID(int32_t id) {
    if (StageManager* manager = current()) {
        manager->DoClearInPoolByID(id);
    }
}

void StageManager::ClearInstancesInPool() {
    if (StageManager* manager = current()) {
        manager->DoClearInstancesInPool();
    }
}

void StageManager::Clear() {
    if (StageManager* manager = current()) {
        manager->DoClear();
    }
}

// Runs one more pass on demand, through the same code that Update runs.
void StageManager::Simulate() {
    if (StageManager* manager = current()) {
        manager->DoSimulate();
    }
}

int32_t StageManager::TakePhoto(int32_t id, const std::string& texturePropName, int32_t width,
                                int32_t height) {
    StageManager* manager = current();
    return manager ? manager->DoTakePhoto(id, texturePropName, width, height) : ERROR_ID;
}

void StageManager::RemovePhoto(int32_t photoId) {
    if (StageManager* manager = current()) {
        manager->DoRemovePhoto(photoId);
    }
}

void StageManager::ClearAllPhotos() {
    if (StageManager* manager = current()) {
        manager->DoClearAllPhotos();
    }
}

// The manager's own work.

StageConfigData* StageManager::DoGetConfig(const std::string& key) {
    // Each key is looked up once and the result is remembered, a miss included: a key with no
    // asset, or with an asset of another type, is stored as null and not asked for again until
    // DoClear.
    if (Ref<StageConfigData>* cached = m_Configs.Find(key)) {
        return cached->Get();
    }
    // The path is lowered as a whole, while the cache keeps the key as given. The key Hall leads
    // to a path that ends in /hall.asset.
    Ref<Object> found = BundleManager::GetScritableObjectAsset(
        ToLower(configPath + "/" + key + ".asset"), TypeOf<StageConfigData>());
    Ref<StageConfigData> config(dynamic_cast<StageConfigData*>(found.Get()));
    m_Configs.Set(key, config);
    return config.Get();
}

// First match from the front among valid stages. It does not test cancel itself, so a stage marked
// for removal can still be found until DoSimulate takes it out.
StageManager::Instance* StageManager::GetInstance(int32_t id) const {
    for (const Ref<Instance>& stage : m_Instances) {
        if (stage->id == id && stage->isValid()) {
            return stage.Get();
        }
    }
    return nullptr;
}

// Last match from the back among stages that are not cancelled. Validity is not tested, so the
// root may already be gone; users of the result reach it through TryGet.
StageManager::Instance* StageManager::DoGetInstance(int32_t id) const {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (m_Instances[i]->id == id && !m_Instances[i]->cancel) {
            return m_Instances[i].Get();
        }
    }
    return nullptr;
}

// Makes a stage live and returns its id: one from the pool if a stage of that key waits there,
// otherwise one built anew. ERROR_ID means an empty key or a key without a configuration, and no
// stage is made then.
int32_t StageManager::DoCreate(const std::string& key, const Vector3& position,
                               const Vector3& angle) {
    if (key.empty()) {
        return ERROR_ID;
    }
    // The index advances only past stages of other keys, since an erase moves the next entry into
    // place. With A, B, B waiting and B wanted, i stops at 1. If that B is dead it is erased, and
    // the second B is tried, again at 1.
    for (size_t i = 0; i < m_InstanceInPool.size();) {
        Ref<Instance> pooled = m_InstanceInPool[i];
        if (pooled->key() != key) {
            ++i;
            continue;
        }
        m_InstanceInPool.erase(m_InstanceInPool.begin() + static_cast<ptrdiff_t>(i));
        if (!pooled->isValid()) {
            // Its root was destroyed while it waited: it would hand out a dead stage.
            pooled->Delete();
            continue;
        }
        // Placed before it is switched on, so it does not show up at its old pose. It keeps the id
        // it had before it was pooled.
        pooled->SetPosition(position);
        pooled->SetAngle(angle);
        m_Instances.push_back(pooled);
        pooled->SetActive(true);
        return pooled->id;
    }
    StageConfigData* config = DoGetConfig(key);
    if (!config) {
        return ERROR_ID;
    }
    Ref<Instance> stage = Instance::New();
    stage->config = config;
    stage->SetPosition(position);
    stage->SetAngle(angle);
    // The root hangs under the manager's own object, and its instance id becomes the stage's id.
    stage->id = GameObjectManager::CreateInstance(position, angle, Vector3::one, gameObject());
    GameObject* root = GameObjectManager::GetInstanceGameObject(stage->id);
    // Must be set before the items are made, because CreateItem takes their parent from
    // gameObject.
    stage->gameObject = root;
    if (root) {
        root->name = config->name;
    }
    for (StageConfigData::Item& item : config->items) {
        item.asyncLoad = true;
        stage->CreateItem(item);
    }
    // Listed only after its items are requested; until then no lookup by id finds the stage.
    m_Instances.push_back(stage);
    return stage->id;
}

// Swaps a stage for one of another key at the same pose and carries the added items over. It
// returns the new id, or the old id when the key is unchanged or the new stage could not be made,
// in which case the old stage stays as it was. ERROR_ID means that no valid stage has the id.
int32_t StageManager::DoChange(int32_t id, const std::string& newKey) {
    Ref<Instance> old(GetInstance(id));
    if (!old) {
        return ERROR_ID;
    }
    if (old->key() == newKey) {
        return id;
    }
    int32_t made = DoCreate(newKey, old->position(), old->angle());
    Instance* stage = GetInstance(made);
    if (!stage || made == ERROR_ID) {
        return id;
    }
    // Each item is added again with its recorded pose and parent key. One that hung under the item
    // door lands under the new stage's door, or under the new root if that has no such item or its
    // object is still loading.
    std::vector<Ref<InstanceAddItem>> added = old->m_AddItems;
    for (const Ref<InstanceAddItem>& item : added) {
        stage->AddItem(item->key, item->gameObject.TryGet(), item->position, item->angle,
                       item->scale, item->parent);
    }
    // Comes after the transfer: old must no longer list these objects when it is retired, or it
    // would go on tracking objects that now belong to the new stage.
    old->ClearAddItems();
    old->cancel = true;
    return made;
}

// Marks the stage and hides it; taking it out is left to DoSimulate. A delete from inside an item
// callback therefore does not change the live list under the running pass. DoGetInstance skips the
// stage from here on.
void StageManager::DoDelete(int32_t id) {
    if (Instance* stage = DoGetInstance(id)) {
        stage->cancel = true;
        stage->SetActive(false);
    }
}

void StageManager::DoSetActive(int32_t id, bool active) {
    if (Instance* stage = DoGetInstance(id)) {
        stage->SetActive(active);
    }
}

// Tells whether an active, uncancelled stage passes the group test. A null group lets each one
// pass. Otherwise the stage must be in the group, or outside it when except is true. With a single
// active stage in group town, asking for town gives true and asking for anything except town gives
// false.
bool StageManager::AnyActive(const std::string* group, bool except) const {
    for (const Ref<Instance>& stage : m_Instances) {
        if (stage->cancel || !stage->active()) {
            continue;
        }
        if (!group || (stage->group() == *group) != except) {
            return true;
        }
    }
    return false;
}

// Runs from the back so that an erase does not shift entries still to be visited. The stage leaves
// the list before its Delete, and the index is checked again in case that Delete shortened the
// pool.
void StageManager::DoClearInPoolByKey(const std::string& key) {
    for (size_t i = m_InstanceInPool.size(); i-- > 0;) {
        if (i < m_InstanceInPool.size() && m_InstanceInPool[i]->key() == key) {
            Ref<Instance> stage = m_InstanceInPool[i];
            m_InstanceInPool.erase(m_InstanceInPool.begin() + static_cast<ptrdiff_t>(i));
            stage->Delete();
        }
    }
}

// Same walk as DoClearInPoolByKey. An empty group is not refused: it clears the pooled stages
// whose configuration names no group.
void StageManager::DoClearInPoolByGroup(const std::string& group) {
    for (size_t i = m_InstanceInPool.size(); i-- > 0;) {
        if (i < m_InstanceInPool.size() && m_InstanceInPool[i]->group() == group) {
            Ref<Instance> stage = m_InstanceInPool[i];
            m_InstanceInPool.erase(m_InstanceInPool.begin() + static_cast<ptrdiff_t>(i));
            stage->Delete();
        }
    }
}

// Stops at the first match, so at most one stage goes. Live stages are not searched.
void StageManager::DoClearInPoolByID(int32_t id) {
    for (size_t i = m_InstanceInPool.size(); i-- > 0;) {
        if (m_InstanceInPool[i]->id == id) {
            Ref<Instance> stage = m_InstanceInPool[i];
            m_InstanceInPool.erase(m_InstanceInPool.begin() + static_cast<ptrdiff_t>(i));
            stage->Delete();
            return;
        }
    }
}

void StageManager::DoClearInstancesInPool() {
    // The pool is emptied before the first Delete, so the loop runs over a local list that nothing
    // else can change.
    std::vector<Ref<Instance>> pooled = std::move(m_InstanceInPool);
    m_InstanceInPool.clear();
    for (const Ref<Instance>& stage : pooled) {
        stage->Delete();
    }
}

// Ends the live time of a cancelled stage. The caller must already have taken it out of
// m_Instances, so that it is never live and pooled at once.
void StageManager::Retire(Instance& stage) {
    // Only a whole stage is worth keeping: one whose root is gone would come back dead.
    if (stage.enablePool() && stage.isValid()) {
        stage.SetActive(false);
        // Reset now because DoCreate does not do it when it reuses the stage. A cancel left set
        // would have the next pass retire it again, and old runtime values would hide the
        // configured ones.
        stage.cancel = false;
        stage.ClearDatas();
        m_InstanceInPool.push_back(Ref<Instance>(&stage));
    } else {
        stage.Delete();
    }
}

// Retires cancelled stages, updates valid ones and only marks one that it finds invalid. A stage
// whose root was destroyed therefore takes two visits: the first sets cancel, the second erases
// it, and Retire then deletes it instead of pooling it.
void StageManager::DoSimulate() {
    // From the last stage to the first; item callbacks may create, change or delete stages, so
    // the index is checked again after each step.
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (i >= m_Instances.size()) {
            continue;
        }
        // This reference outlives the erase below, which may drop the list's only one.
        Ref<Instance> stage = m_Instances[i];
        if (stage->cancel) {
            EraseRecord(m_Instances, stage.Get());
            Retire(*stage);
        } else if (stage->isValid()) {
            stage->Update();
        } else {
            stage->cancel = true;
        }
    }
}

void StageManager::Update() {
    DoSimulate();
}

// Takes a new picture of a stage, with at most one photo per stage id. A photo that already exists
// is reused with the same photo id and camera but the new size and name. Otherwise the stage must
// be valid and have an item with the key cam, under which a Camera is found; if not, the result is
// ERROR_ID.
int32_t StageManager::DoTakePhoto(int32_t id, const std::string& texturePropName, int32_t width,
                                  int32_t height) {
    for (size_t i = m_Photos.size(); i-- > 0;) {
        Photo& photo = *m_Photos[i];
        if (photo.stageId != id) {
            continue;
        }
        // Released first in every case: a photo whose camera is gone, or taken at no size, holds
        // no picture afterwards rather than an old one.
        photo.Release();
        photo.width = width;
        photo.height = height;
        // Changed only after Release, which needs the old name to clear the right global property.
        photo.texturePropName = texturePropName;
        photo.Create();
        return photo.id;
    }
    Instance* stage = GetInstance(id);
    if (!stage) {
        return ERROR_ID;
    }
    GameObject* cam = stage->GetItemGameObject("cam");
    if (!Vantor::IsAlive(cam)) {
        return ERROR_ID;
    }
    auto* camera = static_cast<Camera*>(cam->GetComponentInChildren(TypeOf<Camera>(), true));
    if (!camera) {
        return ERROR_ID;
    }
    Ref<Photo> photo = Photo::New();
    // Photo ids come from a counter of their own, apart from stage ids. The failed requests above
    // use up no number.
    photo->id = m_PhotoNextID++;
    photo->stageId = id;
    photo->width = width;
    photo->height = height;
    photo->texturePropName = texturePropName;
    photo->m_Cam = camera;
    photo->Create();
    // Kept even if Create made no picture, for instance at width 0, so a later call for the same
    // stage finds this record and renders again.
    m_Photos.push_back(photo);
    return photo->id;
}

void StageManager::DoRemovePhoto(int32_t photoId) {
    for (size_t i = m_Photos.size(); i-- > 0;) {
        if (m_Photos[i]->id == photoId) {
            Ref<Photo> photo = m_Photos[i];
            m_Photos.erase(m_Photos.begin() + static_cast<ptrdiff_t>(i));
            // Release comes before Delete, because a pooled record may be handed out again and its
            // texture handle overwritten.
            photo->Release();
            photo->Delete();
            return;
        }
    }
}

void StageManager::DoClearAllPhotos() {
    std::vector<Ref<Photo>> photos = std::move(m_Photos);
    m_Photos.clear();
    for (size_t i = photos.size(); i-- > 0;) {
        photos[i]->Release();
        photos[i]->Delete();
    }
}

// Deletes waiting and live stages at once, without pooling them, and then the photos. Stage and
// photo ids given out earlier no longer match an entry.
void StageManager::DoClear() {
    DoClearInstancesInPool();
    std::vector<Ref<Instance>> live = std::move(m_Instances);
    m_Instances.clear();
    for (const Ref<Instance>& stage : live) {
        stage->Delete();
    }
    DoClearAllPhotos();
    // Remembered misses go too, so a key that had no asset before is looked up again.
    m_Configs = {};
}

// The stages and photos are let go first, before the base class does its part.
void StageManager::OnDestroy() {
    DoClear();
    SingletonDontDestroy::OnDestroy();
}

// Script surface.

void StageManager::InstanceCreateItem::Describe(TypeBuilder<InstanceCreateItem>& type) {
    using I = InstanceCreateItem;
    // The strings are the names that scripts use, so a C++ member can be renamed as long as its
    // string stays. The active property has no getter: scripts can set it but not read it.
    type.Base<Object>()
        .Method("New", &I::New, Script)
        .Method("Delete", &I::Delete, Script)
        .Method("Update", &I::Update, Script)
        .Property("active", nullptr, &I::SetActive, Script)
        .Field("key", &I::key, Script)
        .Field("id", &I::id, Script)
        .Field("gameObject", &I::gameObject, Script)
        .Field("callback", &I::callback, Script)
        .Field("asyncLoad", &I::asyncLoad, Script)
        .Field("isLoading", &I::isLoading, Script);
}

void StageManager::InstanceAddItem::Describe(TypeBuilder<InstanceAddItem>& type) {
    using I = InstanceAddItem;
    // Scripts that read position and angle get the pose noted by the last Instance::Update, or the
    // one passed to AddItem before that.
    type.Base<Object>()
        .Method("New", &I::New, Script)
        .Method("Delete", &I::Delete, Script)
        .Property("active", nullptr, &I::SetActive, Script)
        .Field("key", &I::key, Script)
        .Field("position", &I::position, Script)
        .Field("angle", &I::angle, Script)
        .Field("scale", &I::scale, Script)
        .Field("parent", &I::parent, Script)
        .Field("gameObject", &I::gameObject, Script);
}

void StageManager::Instance::Describe(TypeBuilder<Instance>& type) {
    using I = Instance;
    // The casts each pick one overload, as the name of an overloaded member has no single type.
    // Both CreateItem forms share one script name and differ in their arguments. Properties given
    // one accessor, such as key and isValid, can only be read.
    type.Base<Object>()
        .Method("New", &I::New, Script)
        .Method("Delete", &I::Delete, Script)
        .Method("SetBool", &I::SetBool, Script)
        .Method("SetInt", &I::SetInt, Script)
        .Method("SetFloat", &I::SetFloat, Script)
        .Method("SetString", &I::SetString, Script)
        .Method("GetBool", &I::GetBool, Script)
        .Method("GetInt", &I::GetInt, Script)
        .Method("GetFloat", &I::GetFloat, Script)
        .Method("GetString", &I::GetString, Script)
        .Method("GetVector", &I::GetVector, Script)
        .Method("ClearDatas", &I::ClearDatas, Script)
        .Method("SetData", &I::SetData, Script)
        .Method("CreateItem",
                static_cast<void (I::*)(const StageConfigData::Item&)>(&I::CreateItem), Script)
        .Method(
            "CreateItem",
            static_cast<void (I::*)(const std::string&, const std::string&, const Vector3&,
                                    const Vector3&, const Vector3&, bool, bool)>(&I::CreateItem),
            Script)
        .Method("SetItemInstanceCallback", &I::SetItemInstanceCallback, Script)
        .Method("DeleteItem", &I::DeleteItem, Script)
        .Method("AddItem", &I::AddItem, Script)
        .Method("RemoveItem", &I::RemoveItem, Script)
        .Method("ClearAddItems", &I::ClearAddItems, Script)
        .Method("GetCreateItem", &I::GetCreateItem, Script)
        .Method("GetAddItem", &I::GetAddItem, Script)
        .Method("GetItemGameObject", &I::GetItemGameObject, Script)
        .Method("Update", static_cast<void (I::*)()>(&I::Update), Script)
        .Property("key", &I::key, Script)
        .Property("group", &I::group, Script)
        .Property("position", &I::position, &I::SetPosition, Script)
        .Property("angle", &I::angle, &I::SetAngle, Script)
        .Property("isValid", &I::isValid, Script)
        .Property("enablePool", &I::enablePool, Script)
        .Property("active", &I::active, &I::SetActive, Script)
        .Property("addItems", &I::addItems, Script)
        .Field("config", &I::config, Script)
        .Field("cancel", &I::cancel, Script)
        .Field("id", &I::id, Script)
        .Field("gameObject", &I::gameObject, Script);
}

void StageManager::Photo::Describe(TypeBuilder<Photo>& type) {
    using P = Photo;
    // Scripts can call Create and Release themselves; keeping Release ahead of a second Create is
    // then up to the script.
    type.Base<Object>()
        .Method("New", &P::New, Script)
        .Method("Delete", &P::Delete, Script)
        .Method("Create", &P::Create, Script)
        .Method("Release", &P::Release, Script)
        .Property("renderTexture", &P::renderTexture, Script)
        .Field("id", &P::id, Script)
        .Field("stageId", &P::stageId, Script)
        .Field("m_RenderTexture", &P::m_RenderTexture, Script)
        .Field("width", &P::width, Script)
        .Field("height", &P::height, Script)
        .Field("texturePropName", &P::texturePropName, Script)
        .Field("m_Cam", &P::m_Cam, Script);
}

void StageManager::Describe(TypeBuilder<StageManager>& type) {
    using M = StageManager;
    // ERROR_ID is offered through a small function because a property takes an accessor, and the
    // plus sign turns the lambda into a plain function pointer. The Do methods at the end act on
    // the manager object they are called on, while the static calls above them go to the current
    // one.
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Property(
            "ERROR_ID", +[] { return ERROR_ID; }, Script)
        .Field("configPath", &M::configPath, Script)
        .Method("Create", &M::Create, Script)
        .Method("Change", &M::Change, Script)
        .Method("Delete", &M::Delete, Script)
        .Method("IsValid", &M::IsValid, Script)
        .Method("SetActive", &M::SetActive, Script)
        .Method("SetPosition", &M::SetPosition, Script)
        .Method("GetPosition", &M::GetPosition, Script)
        .Method("GetAngle", &M::GetAngle, Script)
        .Method("GetGameObject", &M::GetGameObject, Script)
        .Method("GetKeyGameObject", &M::GetKeyGameObject, Script)
        .Method("SetKeyActive", &M::SetKeyActive, Script)
        .Method("AddItem", &M::AddItem, Script)
        .Method("RemoveItem", &M::RemoveItem, Script)
        .Method("SetKeyInstanceCallback", &M::SetKeyInstanceCallback, Script)
        .Method("GetBool", &M::GetBool, Script)
        .Method("GetInt", &M::GetInt, Script)
        .Method("GetFloat", &M::GetFloat, Script)
        .Method("GetString", &M::GetString, Script)
        .Method("SetBool", &M::SetBool, Script)
        .Method("SetInt", &M::SetInt, Script)
        .Method("SetFloat", &M::SetFloat, Script)
        .Method("SetString", &M::SetString, Script)
        .Method("HasAnyActive", static_cast<bool (*)(const std::string&)>(&M::HasAnyActive), Script)
        .Method("HasAnyActive", static_cast<bool (*)()>(&M::HasAnyActive), Script)
        .Method("HasAnyActiveExcept", &M::HasAnyActiveExcept, Script)
        .Method("ClearInPoolByKey", &M::ClearInPoolByKey, Script)
        .Method("ClearInPoolByGroup", &M::ClearInPoolByGroup, Script)
        .Method("ClearInPoolByID", &M::ClearInPoolByID, Script)
        .Method("ClearInstancesInPool", &M::ClearInstancesInPool, Script)
        .Method("Clear", &M::Clear, Script)
        .Method("Simulate", &M::Simulate, Script)
        .Method("TakePhoto", &M::TakePhoto, Script)
        .Method("RemovePhoto", &M::RemovePhoto, Script)
        .Method("ClearAllPhotos", &M::ClearAllPhotos, Script)
        .Property("instances", &M::instances, Script)
        .Property("instancesInPool", &M::instancesInPool, Script)
        .Property("photos", &M::photos, Script)
        .Method("DoDelete", &M::DoDelete, Script)
        .Method("DoChange", &M::DoChange, Script)
        .Method("DoSetActive", &M::DoSetActive, Script)
        .Method("DoClearInPoolByKey", &M::DoClearInPoolByKey, Script)
        .Method("DoClearInPoolByGroup", &M::DoClearInPoolByGroup, Script)
        .Method("DoClearInPoolByID", &M::DoClearInPoolByID, Script)
        .Method("DoTakePhoto", &M::DoTakePhoto, Script)
        .Method("DoRemovePhoto", &M::DoRemovePhoto, Script)
        .Method("DoClearAllPhotos", &M::DoClearAllPhotos, Script);
}

} // namespace Vantor
