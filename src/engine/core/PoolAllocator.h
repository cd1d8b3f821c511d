#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/BlockPool.h"

namespace Vantor {

/// A standard allocator over `BlockPool`, for the short lists that objects made and freed by the
/// thousand carry (a scene object's components, a transform's children): growing one takes a
/// block off a free list instead of a trip through the general allocator.
template <class T>
class PoolAllocator {
public:
    static_assert(alignof(T) <= BlockPool::Granule, "pool blocks are aligned to their granule");
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { BlockPool::Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

/// A vector whose storage comes from `BlockPool`.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

} // namespace Vantor
