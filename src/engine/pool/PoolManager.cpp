/*
 * Keeps one program-wide table from names to pool handles. Pools enter through `Add` and leave
 * through `Remove`, while lookups resolve the handle on each call, so an entry whose pool is gone
 * reads as absent. Nothing here locks the table.
 */
#include "engine/pool/PoolManager.h"

#include "engine/pool/SpawnPool.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Built on the first call, so it is ready whichever caller comes first.
OrderedMap<std::string, Handle<SpawnPool>>& Registered() {
    static OrderedMap<std::string, Handle<SpawnPool>> pools;
    return pools;
}

} // namespace

void PoolManager::Describe(TypeBuilder<PoolManager>& type) {
    type.Property("Pools", &PoolManager::Pools, Script)
        .Method("Get", &PoolManager::Get, Script)
        .Method("Contains", &PoolManager::Contains, Script)
        .Method("Create", &PoolManager::Create, Script)
        .Method("Destroy", &PoolManager::Destroy, Script);
}

OrderedMap<std::string, SpawnPool*> PoolManager::Pools() {
    OrderedMap<std::string, SpawnPool*> pools;
    const auto& registered = Registered();
    for (size_t i = 0; i < registered.size(); ++i) {
        // Dead entries are skipped, not erased. The result is a copy with plain pointers, so
        // changing it leaves the table alone.
        if (SpawnPool* pool = registered.ValueAt(i).TryGet()) {
            pools[registered.KeyAt(i)] = pool;
        }
    }
    return pools;
}

SpawnPool* PoolManager::Get(std::string_view name) {
    const Handle<SpawnPool>* found = Registered().Find(std::string(name));
    return found ? found->TryGet() : nullptr;
}

bool PoolManager::Contains(std::string_view name) {
    return Get(name) != nullptr;
}

SpawnPool* PoolManager::Create(std::string_view name) {
    if (name.empty()) {
        throw ArgumentError("a pool needs a name");
    }
    // Checked before the object is made, so a taken name leaves no stray object behind.
    if (Contains(name)) {
        throw InvalidOperationError(Format("there is already a pool named '{}'", name));
    }
    Ref<GameObject> object = GameObject::Create(std::string(name));
    auto* pool = object->AddComponent<SpawnPool>(); // It registers under the object's name.
    pool->poolName = std::string(name);
    return pool;
}

bool PoolManager::Destroy(std::string_view name) {
    SpawnPool* pool = Get(name);
    if (pool == nullptr) {
        return false;
    }
    // Unregistering first frees the name at once, while the object lives until the end of the
    // frame.
    Remove(*pool, std::string(name));
    Object::Destroy(pool->gameObject());
    return true;
}

void PoolManager::Add(SpawnPool& pool, const std::string& name) {
    auto& registered = Registered();
    // Only a live entry blocks the name, even if it is this same pool; a dead one is overwritten
    // below.
    if (const Handle<SpawnPool>* found = registered.Find(name); found && *found) {
        throw InvalidOperationError(Format("there is already a pool named '{}'", name));
    }
    registered[name] = Handle<SpawnPool>(&pool);
}

void PoolManager::Remove(SpawnPool& pool, const std::string& name) {
    auto& registered = Registered();
    const Handle<SpawnPool>* found = registered.Find(name);
    // Another live pool's entry stays. If "Icons" is destroyed and created again in one frame, the
    // old pool's late removal finds the new pool and erases nothing.
    if (found && (*found == &pool || !*found)) {
        registered.Erase(name);
    }
}

} // namespace Vantor
