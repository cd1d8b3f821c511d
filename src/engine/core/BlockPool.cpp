#include "engine/core/BlockPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace Vantor {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

constexpr size_t Classes = BlockPool::Largest / BlockPool::Granule;
/// What one slab holds, whatever the size of its blocks.
constexpr size_t SlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

/// Every slab ever cut, so that the memory stays reachable after its thread ends. Never freed:
/// objects held by other statics may still go back to their lists during the process's exit.
struct Slabs {
    std::mutex mutex;
    std::vector<void*> all;
};

Slabs& AllSlabs() {
    static Slabs* slabs = new Slabs;
    return *slabs;
}

size_t ClassOf(size_t size) noexcept {
    return (size + BlockPool::Granule - 1) / BlockPool::Granule - 1;
}

thread_local std::array<FreeBlock*, Classes> t_Free{};

FreeBlock* Refill(size_t sizeClass) {
    size_t blockSize = (sizeClass + 1) * BlockPool::Granule;
    size_t count = SlabBytes / blockSize;
    auto* slab = static_cast<std::byte*>(::operator new(SlabBytes));
    {
        Slabs& slabs = AllSlabs();
        std::lock_guard lock(slabs.mutex);
        slabs.all.push_back(slab);
    }
    // Threaded in address order, so that objects made one after the other lie side by side.
    FreeBlock* first = nullptr;
    for (size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(slab + i * blockSize);
        block->next = first;
        first = block;
    }
    return first;
}

} // namespace

bool BlockPool::Pools(size_t size) noexcept {
    return !Sanitized && size > 0 && size <= Largest;
}

void* BlockPool::Allocate(size_t size) {
    if (!Pools(size)) {
        return ::operator new(size);
    }
    FreeBlock*& head = t_Free[ClassOf(size)];
    if (head == nullptr) {
        head = Refill(ClassOf(size));
    }
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void BlockPool::Free(void* block, size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (!Pools(size)) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& head = t_Free[ClassOf(size)];
    freed->next = head;
    head = freed;
}

} // namespace Vantor
