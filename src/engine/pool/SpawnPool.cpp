/*
 * Hands out copies of template objects and takes them back, so that an idle copy is reused before
 * a new one is made. Each template has an entry with two lists: `SpawnFrom` puts a copy in
 * `spawned`, and `DespawnNow` moves it to `despawned`. `Take` picks the copy and turns to `Make`
 * when none is idle and the limit allows it. Delayed returns from every pool wait in one shared
 * list, which a stage handler sweeps. Hooks run inside both moves and may call the pool again, so
 * the lists are brought up to date before a copy is switched on or off.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// A copy to give back once its time comes.
struct DelayedDespawn {
    // Weak, so a waiting return does not keep its pool alive; the sweep skips the item once the
    // pool is gone.
    Handle<SpawnPool> pool;
    // Strong, so the address that `Cancel` and `IndexIn` compare stays this object's own for as
    // long as the item waits.
    Ref<GameObject> instance;
    // Weak as well: a parent that is gone when the time comes counts as none given.
    Handle<Transform> parent;
    // Seconds on the clock of `Time::timeAsDouble`, a moment and not a duration.
    double due = 0.0;
};

// The waiting returns of all pools together, with a flag that the sweep has been hooked into the
// frame.
struct DelayedDespawns {
    std::vector<DelayedDespawn> items;
    bool installed = false;
};

DelayedDespawns& Delayed() {
    static DelayedDespawns delayed;
    return delayed;
}

// Hooks the sweep in with the first delayed return. The handler is static and serves all pools, so
// the flag keeps a second one from being added.
void ScheduleDespawn(DelayedDespawn despawn) {
    auto& delayed = Delayed();
    if (!delayed.installed) {
        delayed.installed = true;
        Engine::AddStageHandler(FrameStage::Routines, &SpawnPool::ProcessDelayedDespawns);
    }
    // A copy may wait here more than once. With returns due in 5 and in 8 seconds, the one at 5
    // takes effect and its `DespawnNow` drops the other.
    delayed.items.push_back(std::move(despawn));
}

// Drops what is still waiting for a copy that is going back now. Otherwise an old timer could take
// the copy away from whoever receives it next.
void Cancel(const GameObject& instance) {
    std::erase_if(Delayed().items,
                  [&](const DelayedDespawn& item) { return item.instance.Get() == &instance; });
}

// Also clears out items whose pool no longer exists, whichever pool is asking.
void CancelAll(const SpawnPool& pool) {
    std::erase_if(Delayed().items,
                  [&](const DelayedDespawn& item) { return !item.pool || item.pool == &pool; });
}

// Resolves a component to the object it sits on, so that either leads to the same template. Null,
// or an object of another kind, gives null.
GameObject* ObjectOf(Object* prefab) {
    if (auto* object = dynamic_cast<GameObject*>(prefab)) {
        return object;
    }
    if (auto* component = dynamic_cast<Component*>(prefab)) {
        return component->gameObject();
    }
    return nullptr;
}

/// Where a list holds the object, or the list's size.
size_t IndexIn(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const Ref<GameObject>& item) { return item.Get() == object; });
    return static_cast<size_t>(found - list.begin());
}

} // namespace

void PrefabPool::Describe(TypeBuilder<PrefabPool>& type) {
    type.Field("prefab", &PrefabPool::prefab, Stored | Script)
        .Field("preloadAmount", &PrefabPool::preloadAmount, Stored | Script)
        .Field("limitInstances", &PrefabPool::limitInstances, Stored | Script)
        .Field("limitAmount", &PrefabPool::limitAmount, Stored | Script)
        .Field("limitFIFO", &PrefabPool::limitFIFO, Stored | Script)
        .Constructor<>();
}

void SpawnPool::Describe(TypeBuilder<SpawnPool>& type) {
    using Self = SpawnPool;
    using ByName = Transform* (Self::*)(std::string_view, Transform*);
    using ByNameAt =
        Transform* (Self::*)(std::string_view, const Vector3&, const Quaternion&, Transform*);
    using ByPrefab = Transform* (Self::*)(Object*, Transform*);
    using ByPrefabAt = Transform* (Self::*)(Object*, const Vector3&, const Quaternion&, Transform*);
    // The casts through the aliases pick one overload of `Spawn` each. `Defaults` covers the
    // trailing parameters of the method listed just before it, so it has to stay directly behind
    // that method.
    type.Base<Component>()
        .Field("poolName", &Self::poolName, Stored | Script)
        .Field("dontReparent", &Self::dontReparent, Stored | Script)
        .Field("dontDestroyOnLoad", &Self::dontDestroyOnLoad, Stored | Script)
        .Field("prefabPools", &Self::prefabPools, Stored | Script)
        .Field("onSpawned", &Self::onSpawned, Script)
        .Field("onDespawned", &Self::onDespawned, Script)
        .Property("group", &Self::group, Script)
        .Property("registeredName", &Self::RegisteredName, Script)
        .Method("Spawn", static_cast<ByName>(&Self::Spawn), Script)
        .Defaults(Ref<Transform>())
        .Method("Spawn", static_cast<ByNameAt>(&Self::Spawn), Script)
        .Defaults(Ref<Transform>())
        .Method("Spawn", static_cast<ByPrefab>(&Self::Spawn), Script)
        .Defaults(Ref<Transform>())
        .Method("Spawn", static_cast<ByPrefabAt>(&Self::Spawn), Script)
        .Defaults(Ref<Transform>())
        .Method("Despawn", &Self::Despawn, Script)
        .Defaults(0.0f, Ref<Transform>())
        .Method("DespawnAll", &Self::DespawnAll, Script)
        .Method("IsSpawned", &Self::IsSpawned, Script)
        .Method("CreatePrefabPool", &Self::CreatePrefabPool, Script)
        .Method("HasPrefab", &Self::HasPrefab, Script)
        .Method("Spawned", &Self::Spawned, Script)
        .Method("CountSpawned", &Self::CountSpawned, Script)
        .Method("CountDespawned", &Self::CountDespawned, Script);
}

// --- Life ----------------------------------------------------------------------------------------

void SpawnPool::Awake() {
    // Fixed here for good: `OnDestroy` must remove the pool under the name it was added with, even
    // if `poolName` or the object's name has changed since.
    m_Name = poolName.empty() ? gameObject()->name : poolName;
    PoolManager::Add(*this, m_Name);
    // Set only after `Add` has returned, so a pool whose registration threw is not removed later.
    m_Registered = true;
    if (dontDestroyOnLoad) {
        SceneManager::DontDestroyOnLoad(gameObject());
    }
    for (const PrefabPool& settings : prefabPools) {
        try {
            CreatePrefabPool(settings);
        } catch (const std::exception& error) {
            Log::WriteException(error, this); // One bad entry leaves the others usable.
        }
    }
}

void SpawnPool::OnDestroy() {
    if (m_Registered) {
        PoolManager::Remove(*this, m_Name);
        m_Registered = false;
    }
    // Copies still out belong to whoever holds them now; the pool forgets them.
    CancelAll(*this);
    m_Entries.clear();
    // The staging object belongs to no scene, so the pool has to destroy it itself.
    if (m_Staging) {
        Object::Destroy(m_Staging.Get());
    }
}

// Guards the calls that change the pool. The queries skip it and find no entries once `OnDestroy`
// has cleared them.
void SpawnPool::CheckUsable() const {
    if (IsDestroyed() || IsBeingDestroyed()) {
        throw InvalidOperationError(Format("the pool '{}' has been destroyed", m_Name));
    }
}

// --- Templates -----------------------------------------------------------------------------------

SpawnPool::Entry* SpawnPool::FindEntry(std::string_view prefabName) const {
    // Compares with the template's current name. Two templates may share a name, since only the
    // same object is refused twice; the one added first is then found, and the other can be
    // reached by reference only.
    for (const auto& entry : m_Entries) {
        if (entry->settings.prefab && entry->settings.prefab->name == prefabName) {
            return entry.get();
        }
    }
    return nullptr;
}

SpawnPool::Entry* SpawnPool::FindEntry(const GameObject& prefab) const {
    for (const auto& entry : m_Entries) {
        if (entry->settings.prefab.Get() == &prefab) {
            return entry.get();
        }
    }
    return nullptr;
}

SpawnPool::Entry& SpawnPool::EntryFor(Object* prefab) {
    GameObject* object = ObjectOf(prefab);
    if (object == nullptr || object->IsDestroyed()) {
        throw ArgumentNullError("a pool spawns copies of a live scene object or template");
    }
    if (Entry* entry = FindEntry(*object)) {
        return *entry;
    }
    PrefabPool settings;
    settings.prefab = object;
    // The default would preload a copy. Here `Take` makes the one that is needed.
    settings.preloadAmount = 0;
    CreatePrefabPool(settings);
    // The new entry is the last one: with nothing to preload, no copy is made after the push, so
    // nothing can append another in between.
    return *m_Entries.back();
}

void SpawnPool::CreatePrefabPool(const PrefabPool& settings) {
    CheckUsable();
    if (!settings.prefab || settings.prefab->IsDestroyed()) {
        throw ArgumentNullError(Format("a template of the pool '{}' is missing", m_Name));
    }
    if (FindEntry(*settings.prefab)) {
        throw InvalidOperationError(
            Format("the pool '{}' already has the template '{}'", m_Name, settings.prefab->name));
    }
    // Held by pointer so that an entry keeps its address when the list grows. `SpawnFrom` and
    // `DespawnNow` work on a reference while hooks may add templates.
    auto entry = std::make_unique<Entry>();
    entry->settings = settings;
    m_Entries.push_back(std::move(entry));
    Preload(*m_Entries.back());
}

// The limit caps the preload: an amount of 10 with a limit of 4 makes 4. Zero or a negative amount
// makes none.
void SpawnPool::Preload(Entry& entry) {
    int amount = entry.settings.preloadAmount;
    if (entry.settings.limitInstances) {
        amount = std::min(amount, entry.settings.limitAmount);
    }
    for (int i = 0; i < amount; ++i) {
        entry.despawned.push_back(Make(entry));
    }
}

bool SpawnPool::HasPrefab(std::string_view prefabName) const {
    return FindEntry(prefabName) != nullptr;
}

// --- Spawning ------------------------------------------------------------------------------------

Transform* SpawnPool::Spawn(std::string_view prefabName, Transform* parent) {
    CheckUsable();
    Entry* entry = FindEntry(prefabName);
    if (entry == nullptr) {
        throw KeyError(Format("the pool '{}' has no template named '{}'", m_Name, prefabName));
    }
    // Null for position and rotation means the template's own local pose.
    return SpawnFrom(*entry, nullptr, nullptr, parent);
}

Transform* SpawnPool::Spawn(std::string_view prefabName, const Vector3& position,
                            const Quaternion& rotation, Transform* parent) {
    CheckUsable();
    Entry* entry = FindEntry(prefabName);
    if (entry == nullptr) {
        throw KeyError(Format("the pool '{}' has no template named '{}'", m_Name, prefabName));
    }
    return SpawnFrom(*entry, &position, &rotation, parent);
}

Transform* SpawnPool::Spawn(Object* prefab, Transform* parent) {
    CheckUsable();
    return SpawnFrom(EntryFor(prefab), nullptr, nullptr, parent);
}

Transform* SpawnPool::Spawn(Object* prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    CheckUsable();
    return SpawnFrom(EntryFor(prefab), &position, &rotation, parent);
}

Ref<GameObject> SpawnPool::Make(Entry& entry) {
    // Made under a parent that belongs to no scene, nothing of the copy wakes: it wakes when it
    // is first handed out, named and placed.
    if (!m_Staging || m_Staging->IsDestroyed()) {
        m_Staging = MakeRef<GameObject>();
        m_Staging->name = "Staging";
        m_Staging->SetActive(false);
    }
    Ref<GameObject> instance = Instantiate(entry.settings.prefab, m_Staging->transform(), false);
    // The count goes up before use and is kept per template: a template "Rock" gives "Rock001",
    // then "Rock002", and its thousandth copy is "Rock1000", as three digits are only the minimum.
    // Numbers of destroyed copies are not used again.
    instance->name = Format("{}{:03}", entry.settings.prefab->name, ++entry.made);
    // Must come before the move to the group. Only the inactive staging parent has kept the copy
    // asleep so far, and under an active group it would wake unplaced.
    instance->SetActive(false);
    instance->transform()->SetParent(group(), false);
    return instance;
}

Ref<GameObject> SpawnPool::Take(Entry& entry) {
    auto& despawned = entry.despawned;
    // Copies that someone destroyed meanwhile are forgotten.
    std::erase_if(despawned, [](const Ref<GameObject>& item) { return item->IsDestroyed(); });
    // Done before the limit is checked, so a destroyed copy no longer takes up room in it.
    std::erase_if(entry.spawned, [](const Ref<GameObject>& item) { return item->IsDestroyed(); });
    if (despawned.empty()) {
        const PrefabPool& settings = entry.settings;
        // With a limit of 2 and both copies out, a third spawn gets null, or the older of the two
        // with `limitFIFO`.
        if (settings.limitInstances &&
            static_cast<int>(entry.spawned.size()) >= settings.limitAmount) {
            // The second test covers a limit of zero or less, where there is no copy to take back.
            if (!settings.limitFIFO || entry.spawned.empty()) {
                return nullptr;
            }
            // Index 0 is the oldest because `SpawnFrom` appends. The copy goes through a full
            // return, so `onDespawned` is raised for it before `onSpawned`.
            DespawnNow(entry, 0, nullptr); // The oldest comes back to be handed out again.
        } else {
            return Make(entry);
        }
    }
    // The copy that has been idle longest goes first, so reuse rotates through all of them.
    Ref<GameObject> instance = std::move(despawned.front());
    despawned.erase(despawned.begin());
    return instance;
}

// `position` and `rotation` are both given or both null; only `position` is tested below.
Transform* SpawnPool::SpawnFrom(Entry& entry, const Vector3* position, const Quaternion* rotation,
                                Transform* parent) {
    // Checked before `Take`, so a refused call neither removes an idle copy nor recalls one that
    // is out.
    if (parent && parent->IsDestroyed()) {
        throw ArgumentError("a copy cannot be spawned under a destroyed parent");
    }
    Transform* home = parent ? parent : group();
    Ref<GameObject> instance = Take(entry);
    if (!instance) {
        return nullptr;
    }
    Transform* placed = instance->transform();
    Transform* templateTransform = entry.settings.prefab->transform();
    if (placed->parent() != home) {
        placed->SetParent(home, false);
    } else {
        // Without a change of parent the copy would keep its old place among its siblings.
        placed->SetAsLastSibling();
    }
    // A reused copy comes out as a new one would.
    placed->SetLocalPositionAndRotation(templateTransform->localPosition(),
                                        templateTransform->localRotation());
    placed->SetLocalScale(templateTransform->localScale());
    // World values depend on the parent, so they are set after the copy has been moved there, and
    // they replace the local pose from above.
    if (position) {
        placed->SetPositionAndRotation(*position, *rotation);
    }
    // Listed before it is activated, so a hook that runs on activation already finds it spawned
    // and may give it back.
    entry.spawned.push_back(instance);
    instance->SetActive(true);
    onSpawned(placed);
    return placed;
}

// --- Giving back ---------------------------------------------------------------------------------

void SpawnPool::Despawn(Transform* instance, float delay, Transform* parent) {
    CheckUsable();
    if (instance == nullptr) {
        throw ArgumentNullError("Despawn needs the copy to give back");
    }
    // NaN would fail the test for a positive delay and return the copy at once, and an infinite
    // delay would never come due.
    if (!std::isfinite(delay)) {
        throw ArgumentError("the delay of a despawn must be a finite number of seconds");
    }
    GameObject* object = instance->gameObject();
    if (object == nullptr || object->IsDestroyed()) {
        return; // Gone already: nothing to give back.
    }
    for (const auto& entry : m_Entries) {
        size_t index = IndexIn(entry->spawned, object);
        if (index < entry->spawned.size()) {
            // Zero and negative delays both mean now.
            if (delay > 0.0f) {
                ScheduleDespawn({Handle<SpawnPool>(this), Ref<GameObject>(object),
                                 Handle<Transform>(parent), Time::timeAsDouble() + delay});
            } else {
                DespawnNow(*entry, index, parent);
            }
            return;
        }
        if (IndexIn(entry->despawned, object) < entry->despawned.size()) {
            return; // Back already: giving it back twice is harmless.
        }
    }
    throw ArgumentError(Format("'{}' was not handed out by the pool '{}'", object->name, m_Name));
}

// `index` must be valid in `entry.spawned`. The copy changes lists and loses its timers before it
// is moved or deactivated, so a hook sees it as given back and can spawn it again.
void SpawnPool::DespawnNow(Entry& entry, size_t index, Transform* parent) {
    // This local reference keeps the copy alive through the hooks below.
    Ref<GameObject> instance = std::move(entry.spawned[index]);
    entry.spawned.erase(entry.spawned.begin() + static_cast<ptrdiff_t>(index));
    Cancel(*instance);
    entry.despawned.push_back(instance);
    Transform* placed = instance->transform();
    // It leaves its parent first, so that disable hooks that hand it out again place it anew.
    if (parent && !parent->IsDestroyed()) {
        placed->SetParent(parent, false);
    } else if (!dontReparent && placed->parent() != group()) {
        placed->SetParent(group(), false);
    }
    instance->SetActive(false);
    onDespawned(placed);
}

void SpawnPool::DespawnAll() {
    CheckUsable();
    // Goes by index because a hook may add a template, and the growing list would invalidate an
    // iterator. Entries added that way are visited too.
    for (size_t e = 0; e < m_Entries.size(); ++e) {
        // Despawn hooks may spawn again; each pass takes what was out when it began.
        for (size_t count = m_Entries[e]->spawned.size(); count > 0; --count) {
            Entry& entry = *m_Entries[e];
            // A hook may have given back other copies, leaving fewer than were counted.
            if (entry.spawned.empty()) {
                break;
            }
            if (entry.spawned.front()->IsDestroyed()) {
                entry.spawned.erase(entry.spawned.begin());
                continue;
            }
            DespawnNow(entry, 0, nullptr);
        }
    }
}

void SpawnPool::ProcessDelayedDespawns() {
    auto& items = Delayed().items;
    if (items.empty()) {
        return;
    }
    double now = Time::timeAsDouble();
    // Due items leave the shared list before any is handled, since `DespawnNow` erases from that
    // list and hooks may add to it.
    std::vector<DelayedDespawn> due;
    std::erase_if(items, [&](DelayedDespawn& item) {
        if (item.due > now) {
            return false;
        }
        due.push_back(std::move(item));
        return true;
    });
    for (DelayedDespawn& item : due) {
        SpawnPool* pool = item.pool.TryGet();
        if (pool == nullptr || item.instance->IsDestroyed()) {
            continue;
        }
        try {
            // Only `spawned` is searched, so a copy that is back already is passed over.
            for (const auto& entry : pool->m_Entries) {
                size_t index = IndexIn(entry->spawned, item.instance.Get());
                if (index < entry->spawned.size()) {
                    pool->DespawnNow(*entry, index, item.parent.TryGet());
                    // Leaves the loop at once: hooks may have grown the entry list, so its
                    // iterator must not be used again.
                    break;
                }
            }
        } catch (const std::exception& error) {
            // A hook that throws ends only its own item; the other due copies are still given
            // back.
            Log::WriteException(error, pool);
        }
    }
}

// --- Queries -------------------------------------------------------------------------------------

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (instance == nullptr || instance->gameObject() == nullptr) {
        return false;
    }
    const GameObject* object = instance->gameObject();
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const auto& entry) {
        return IndexIn(entry->spawned, object) < entry->spawned.size() && !object->IsDestroyed();
    });
}

// Ordered by template, then oldest first. The list is a snapshot and does not follow later spawns
// and returns.
std::vector<Transform*> SpawnPool::Spawned() const {
    std::vector<Transform*> spawned;
    for (const auto& entry : m_Entries) {
        for (const Ref<GameObject>& instance : entry->spawned) {
            if (!instance->IsDestroyed()) {
                spawned.push_back(instance->transform());
            }
        }
    }
    return spawned;
}

// An unknown name gives 0 here, where `Spawn` throws. Destroyed copies are skipped because the
// lists are purged only now and then, mainly in `Take`.
int SpawnPool::CountSpawned(std::string_view prefabName) const {
    const Entry* entry = FindEntry(prefabName);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(entry->spawned.begin(), entry->spawned.end(),
                                          [](const auto& item) { return !item->IsDestroyed(); }));
}

int SpawnPool::CountDespawned(std::string_view prefabName) const {
    const Entry* entry = FindEntry(prefabName);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(entry->despawned.begin(), entry->despawned.end(),
                                          [](const auto& item) { return !item->IsDestroyed(); }));
}

} // namespace Vantor
