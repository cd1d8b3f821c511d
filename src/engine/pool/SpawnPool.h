#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Event.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class Transform;

/// One template of a pool, as a designer sets it: how many copies to make up front, and how
/// many it may have.
struct PrefabPool {
    static void Describe(TypeBuilder<PrefabPool>& type);

    Ref<GameObject> prefab;
    /// Copies made when the pool wakes, or when the template is added.
    int preloadAmount = 1;
    /// With `limitInstances`, at most `limitAmount` copies exist: a spawn beyond gives none, or,
    /// with `limitFIFO`, takes back the oldest spawned copy and hands it out again.
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;

    bool operator==(const PrefabPool&) const = default;
};

/// Copies of templates kept for reuse. Spawning hands out a copy that was given back, or makes
/// one; despawning gives it back: it is deactivated and goes under the pool's own object (its
/// group) at once. Nothing is destroyed and nothing outside the copy's own objects is walked, so
/// a canvas rebuild or any other callback may spawn and despawn.
///
/// A copy comes out as a new one would: the template's local pose under its new parent (or the
/// given world position and rotation), active, named "<template><number>". Giving back a copy
/// that is already back is harmless. A pool registers with `PoolManager` under its name when it
/// wakes.
class SpawnPool : public Component {
public:
    static void Describe(TypeBuilder<SpawnPool>& type);

    /// The name in `PoolManager`; empty takes the object's name. Read when the pool wakes.
    std::string poolName;
    /// Copies given back without a parent stay where they are instead of going to the group.
    bool dontReparent = false;
    /// The pool's object is kept across scene loads.
    bool dontDestroyOnLoad = false;
    /// The templates and their settings, read when the pool wakes; `CreatePrefabPool` adds more.
    std::vector<PrefabPool> prefabPools;

    Event<void(Transform*)> onSpawned;
    Event<void(Transform*)> onDespawned;

    /// The transform that given-back copies go under: the pool's own.
    Transform* group() const { return transform(); }
    /// The name it is registered under; empty until it wakes.
    const std::string& RegisteredName() const noexcept { return m_Name; }

    /// A copy of the template with that name (`KeyError` for none), under `parent` or the group.
    /// Null when the template's limit is reached.
    Transform* Spawn(std::string_view prefabName, Transform* parent = nullptr);
    Transform* Spawn(std::string_view prefabName, const Vector3& position,
                     const Quaternion& rotation, Transform* parent = nullptr);
    /// A copy of a template given by reference (a scene object or one of its components); a
    /// template that the pool does not have yet is added with default settings.
    Transform* Spawn(Object* prefab, Transform* parent = nullptr);
    Transform* Spawn(Object* prefab, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);

    /// Gives a copy back now, or after `delay` seconds of game time (it stays out meanwhile). The
    /// copy goes under `parent` if given, else under the group (see `dontReparent`).
    /// `ArgumentError` for an object that this pool did not hand out.
    void Despawn(Transform* instance, float delay = 0.0f, Transform* parent = nullptr);
    void DespawnAll();
    bool IsSpawned(const Transform* instance) const;

    /// Adds a template and makes its preloaded copies; `InvalidOperationError` for a template
    /// that the pool already has.
    void CreatePrefabPool(const PrefabPool& settings);
    bool HasPrefab(std::string_view prefabName) const;
    /// Copies handed out, of every template.
    std::vector<Transform*> Spawned() const;
    int CountSpawned(std::string_view prefabName) const;
    int CountDespawned(std::string_view prefabName) const;

    /// The engine's part: gives back the copies whose delay is up. The routine stage calls it.
    static void ProcessDelayedDespawns();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        PrefabPool settings;
        std::vector<Ref<GameObject>> spawned;   ///< Oldest first.
        std::vector<Ref<GameObject>> despawned; ///< Oldest first.
        int made = 0;
    };

    void CheckUsable() const;
    Entry* FindEntry(std::string_view prefabName) const;
    Entry* FindEntry(const GameObject& prefab) const;
    Entry& EntryFor(Object* prefab);
    Transform* SpawnFrom(Entry& entry, const Vector3* position, const Quaternion* rotation,
                         Transform* parent);
    /// A copy to hand out: one given back, a new one, or none at the limit.
    Ref<GameObject> Take(Entry& entry);
    /// A new copy, inactive under the group.
    Ref<GameObject> Make(Entry& entry);
    void DespawnNow(Entry& entry, size_t index, Transform* parent);
    void Preload(Entry& entry);

    std::vector<std::unique_ptr<Entry>> m_Entries;
    Ref<GameObject> m_Staging; ///< Detached and inactive: where new copies are made.
    std::string m_Name;
    bool m_Registered = false;
};

} // namespace Vantor
