/*
 * Keeps two process-wide maps of shared data objects, one by text key and one by scene object, and
 * pushes bound data into the listener components under an object. Binding and unbinding a scene
 * object first collects its listeners, then calls them one at a time with failures caught, and
 * only after that changes the scene-object map. The calls for a part run the same listener passes
 * without touching either map. Walks over the scene-object map first drop the entries whose object
 * is gone, while lookups of a single object go straight to the map.
 */
#include "binding/data/BindableObjectManager.h"

#include "binding/data/IBindableListener.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// A listener component held for the length of a pass, so that one destroyed by another's call
/// stays valid memory.
struct HeldListener {
    // The reference that keeps the component's memory, and with it the pointer below, valid while
    // the list exists.
    Ref<Component> component;
    // Points into the same object as the component, so it must not outlive this struct's
    // reference.
    IBindableListener* listener;
};

/// The listener components on the scene object and all its descendants, inactive ones included,
/// the scene object's own first.
std::vector<HeldListener> ListenersOf(GameObject& gameObject) {
    // The result is a snapshot: a listener that adds or removes components during a pass does not
    // change which ones that pass calls.
    std::vector<Component*> found;
    gameObject.GetComponentsInChildren(TypeOf<IBindableListener>(), true, found);
    std::vector<HeldListener> listeners;
    listeners.reserve(found.size());
    for (Component* component : found) {
        // The search yields plain components, so the cast crosses over to the listener interface;
        // a component that fails it is left out.
        if (auto* listener = dynamic_cast<IBindableListener*>(component)) {
            listeners.push_back({Ref<Component>(component), listener});
        }
    }
    return listeners;
}

/// Runs one listener's call; a failure is logged and the others still hear theirs.
template <class F>
void Tell(const HeldListener& held, F&& call) {
    // Catches std::exception and what derives from it; anything else thrown leaves the pass and
    // skips the remaining listeners.
    try {
        call(*held.listener);
    } catch (const std::exception& failure) {
        Log::WriteException(failure, held.component.Get());
    }
}

void UnbindAll(const std::vector<HeldListener>& listeners) {
    for (const HeldListener& held : listeners) {
        Tell(held, [](IBindableListener& listener) { listener.Unbind(); });
    }
}

void BindAll(const std::vector<HeldListener>& listeners, BindableObject* data) {
    for (const HeldListener& held : listeners) {
        Tell(held, [data](IBindableListener& listener) { listener.Bind(data); });
    }
}

// A data object can be deleted while references still hold its memory, so a null test alone is not
// enough.
bool IsLive(const BindableObject* data) {
    return data != nullptr && data->valid();
}

} // namespace

void BindableObjectManager::Describe(TypeBuilder<BindableObjectManager>& type) {
    using M = BindableObjectManager;
    // Scripts get the lookups and the binding calls; ResetClassState and the map accessors are not
    // registered and stay native.
    type.Method("GetKeyData", &M::GetKeyData, Script)
        .Method("DeleteKeyData", &M::DeleteKeyData, Script)
        .Method("QueryKeyByData", &M::QueryKeyByData, Script)
        .Property("allKeyDataKeys", &M::allKeyDataKeys, Script)
        .Method("BindDataToGameObject", &M::BindDataToGameObject, Script)
        .Method("UnbindDataToGameObject", &M::UnbindDataToGameObject, Script)
        .Method("BindDataToPartGameObject", &M::BindDataToPartGameObject, Script)
        .Method("UnbindDataToPartGameObject", &M::UnbindDataToPartGameObject, Script)
        .Method("RefreshBindable", &M::RefreshBindable, Script)
        .Method("GetData", &M::GetData, Script)
        .Method("GetDataInParent", &M::GetDataInParent, Script)
        .Method("GetDataInChildren", &M::GetDataInChildren, Script)
        .Method("QueryGameObjectByData", &M::QueryGameObjectByData, Script)
        .Property("allGameObjectToDataKeys", &M::allGameObjectToDataKeys, Script);
}

// The map is built on the first call and shared by every later one, so no code can reach it before
// it is constructed.
OrderedMap<std::string, Ref<BindableObject>>& BindableObjectManager::KeyDatas() {
    static OrderedMap<std::string, Ref<BindableObject>> m_KeyDatas;
    return m_KeyDatas;
}

OrderedMap<Handle<GameObject>, Ref<BindableObject>>& BindableObjectManager::GameObjectDatas() {
    static OrderedMap<Handle<GameObject>, Ref<BindableObject>> m_GameObjectToDataDict;
    return m_GameObjectToDataDict;
}

OrderedMap<Handle<GameObject>, Ref<BindableObject>>& BindableObjectManager::LiveGameObjectDatas() {
    // An entry whose scene object is gone could never be removed again; it goes before any walk
    // over the entries, and its data object stays as it is.
    auto& datas = GameObjectDatas();
    // Walks from the back so that an erase only shifts entries already checked. With three entries
    // and the middle one gone, index 2 is checked, index 1 erased, and index 0 comes next. An
    // empty map ends at once, because the test reads zero before the decrement.
    for (size_t i = datas.size(); i-- > 0;) {
        if (!datas.KeyAt(i)) {
            datas.EraseAt(i);
        }
    }
    return datas;
}

// A lookup that also writes: asking for an unknown key registers a new object under it, so a later
// call with the same key returns the same object. The map keeps a reference and the caller gets a
// plain pointer.
BindableObject* BindableObjectManager::GetKeyData(const std::string& key) {
    if (key.empty()) {
        return nullptr;
    }
    auto& keyDatas = KeyDatas();
    if (Ref<BindableObject>* found = keyDatas.Find(key)) {
        return found->Get();
    }
    BindableObject* data = BindableObject::New();
    keyDatas[key] = Ref<BindableObject>(data);
    return data;
}

void BindableObjectManager::DeleteKeyData(const std::string& key) {
    if (key.empty()) {
        return;
    }
    auto& keyDatas = KeyDatas();
    Ref<BindableObject>* found = keyDatas.Find(key);
    if (found == nullptr) {
        return;
    }
    // Takes its own reference before the erase, because found points into the map and the entry's
    // reference goes away with it. The key is already forgotten when Delete runs.
    Ref<BindableObject> data = *found;
    keyDatas.Erase(key);
    data->Delete();
}

// Searches all entries by identity, so the cost grows with the number of keys.
std::string BindableObjectManager::QueryKeyByData(const BindableObject* data) {
    if (!IsLive(data)) {
        return {};
    }
    for (const auto& [key, held] : KeyDatas()) {
        if (held == data) {
            return key;
        }
    }
    return {};
}

// Drops the references only: no listener is unbound and Delete is not called on the data.
void BindableObjectManager::ResetClassState() {
    KeyDatas().Clear();
    GameObjectDatas().Clear();
}

std::vector<std::string> BindableObjectManager::allKeyDataKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, data] : KeyDatas()) {
        keys.push_back(key);
    }
    return keys;
}

void BindableObjectManager::BindDataToGameObject(GameObject* gameObject, BindableObject* data) {
    if (!IsLive(data) || !IsAlive(gameObject)) {
        return;
    }
    // Listeners may drop the last other reference to the object or the data, so both are held
    // until the end of the call.
    Ref<GameObject> keep(gameObject);
    Ref<BindableObject> keepData(data);
    std::vector<HeldListener> listeners = ListenersOf(*gameObject);
    if (Ref<BindableObject>* current = GameObjectDatas().Find(Handle<GameObject>(gameObject))) {
        // Binding the same data again calls no listener, so a component added since the first bind
        // does not receive the data this way.
        if (*current == data) {
            return;
        }
        // Runs only when an entry exists; a first bind calls Bind with no Unbind before it.
        UnbindAll(listeners);
    }
    BindAll(listeners, data);
    // Recorded after the listeners ran, so a listener that asks GetData from its Bind still gets
    // the earlier entry. Going from X to Y runs every Unbind, then every Bind(Y), then replaces X.
    // The map is looked up afresh here, since listeners may have changed it.
    LiveGameObjectDatas()[Handle<GameObject>(gameObject)] = keepData;
}

void BindableObjectManager::UnbindDataToGameObject(GameObject* gameObject) {
    if (!IsAlive(gameObject)) {
        return;
    }
    Handle<GameObject> handle(gameObject);
    // Without an entry the listeners are left alone, even if a part call has bound them.
    if (!GameObjectDatas().Contains(handle)) {
        return;
    }
    Ref<GameObject> keep(gameObject);
    UnbindAll(ListenersOf(*gameObject));
    // Erases by handle instead of a pointer found earlier, which would not survive a listener
    // changing the map.
    GameObjectDatas().Erase(handle);
}

void BindableObjectManager::BindDataToPartGameObject(GameObject* part, BindableObject* data) {
    if (!IsLive(data) || !IsAlive(part)) {
        return;
    }
    Ref<GameObject> keep(part);
    Ref<BindableObject> keepData(data);
    for (const HeldListener& held : ListenersOf(*part)) {
        // Each listener is unbound and bound in one guarded step, so one whose Unbind throws gets
        // no Bind. BindDataToGameObject differs: there all listeners are unbound before the first
        // is bound.
        Tell(held, [data](IBindableListener& listener) {
            listener.Unbind();
            listener.Bind(data);
        });
    }
}

void BindableObjectManager::UnbindDataToPartGameObject(GameObject* part) {
    if (!IsAlive(part)) {
        return;
    }
    Ref<GameObject> keep(part);
    UnbindAll(ListenersOf(*part));
}

void BindableObjectManager::RefreshBindable(GameObject* gameObject) {
    // An object with its own entry is skipped, since binding its listeners to none would
    // contradict the recorded data.
    if (!IsAlive(gameObject) || GameObjectDatas().Contains(Handle<GameObject>(gameObject))) {
        return;
    }
    Ref<GameObject> keep(gameObject);
    std::vector<HeldListener> listeners = ListenersOf(*gameObject);
    UnbindAll(listeners);
    BindAll(listeners, nullptr);
}

BindableObject* BindableObjectManager::GetData(GameObject* gameObject) {
    if (!IsAlive(gameObject)) {
        return nullptr;
    }
    Ref<BindableObject>* found = GameObjectDatas().Find(Handle<GameObject>(gameObject));
    return found ? found->Get() : nullptr;
}

BindableObject* BindableObjectManager::GetDataInParent(GameObject* gameObject) {
    // Starts at the object itself; a missing parent becomes null, which fails IsAlive and ends the
    // climb.
    for (GameObject* at = gameObject; IsAlive(at);) {
        if (BindableObject* data = GetData(at)) {
            return data;
        }
        Transform* parent = at->transform()->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

BindableObject* BindableObjectManager::GetDataInChildren(GameObject* gameObject) {
    if (!IsAlive(gameObject)) {
        return nullptr;
    }
    if (BindableObject* data = GetData(gameObject)) {
        return data;
    }
    Transform* transform = gameObject->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        // Each child's whole subtree is searched before the next sibling. If child A has data only
        // on its own child A1 and sibling B has data too, A1's data is returned.
        if (BindableObject* data = GetDataInChildren(transform->GetChild(i)->gameObject())) {
            return data;
        }
    }
    return nullptr;
}

GameObject* BindableObjectManager::QueryGameObjectByData(const BindableObject* data) {
    if (data == nullptr) {
        return nullptr;
    }
    // One data object may be bound to several scene objects; the first match in the map's order is
    // returned.
    for (const auto& [gameObject, held] : LiveGameObjectDatas()) {
        if (held == data) {
            return gameObject.TryGet();
        }
    }
    return nullptr;
}

std::vector<GameObject*> BindableObjectManager::allGameObjectToDataKeys() {
    std::vector<GameObject*> gameObjects;
    // Dead entries are dropped before this walk, so the handles resolve to objects that still
    // exist.
    for (const auto& [gameObject, data] : LiveGameObjectDatas()) {
        gameObjects.push_back(gameObject.TryGet());
    }
    return gameObjects;
}

} // namespace Vantor
