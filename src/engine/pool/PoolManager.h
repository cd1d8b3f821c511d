#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace Vantor {

class SpawnPool;
template <class T>
class TypeBuilder;

/// The pools by name: each `SpawnPool` registers itself when it wakes and leaves when it is
/// destroyed. Scripts write `PoolManager.Pools["Icons"]`.
class PoolManager {
public:
    static void Describe(TypeBuilder<PoolManager>& type);

    /// Every live pool by name, in the order they registered.
    static OrderedMap<std::string, SpawnPool*> Pools();
    /// The pool of that name, or null.
    static SpawnPool* Get(std::string_view name);
    static bool Contains(std::string_view name);
    /// A new pool on a new object of that name, in the active scene. `InvalidOperationError`
    /// when the name is taken.
    static SpawnPool* Create(std::string_view name);
    /// Unregisters the pool of that name at once and destroys its object at the end of the
    /// frame; false when there is none.
    static bool Destroy(std::string_view name);

private:
    friend class SpawnPool;
    static void Add(SpawnPool& pool, const std::string& name);
    static void Remove(SpawnPool& pool, const std::string& name);
};

} // namespace Vantor
