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

/// One size's blocks on one thread: those freed, and the untouched rest of the newest slab, which
/// is handed out in address order without being walked first.
struct SizeClass {
    FreeBlock* free = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

// The library is linked into the program, never opened later, so its lists can sit in the
// thread's static block and be reached without asking the dynamic linker for them on every call.
thread_local std::array<SizeClass, Classes> t_Classes __attribute__((tls_model("initial-exec"))){};

void* Cut(SizeClass& sizeClass, size_t blockSize) {
    if (sizeClass.next == sizeClass.end) {
        auto* slab = static_cast<std::byte*>(::operator new(SlabBytes));
        {
            Slabs& slabs = AllSlabs();
            std::lock_guard lock(slabs.mutex);
            slabs.all.push_back(slab);
        }
        sizeClass.next = slab;
        sizeClass.end = slab + SlabBytes / blockSize * blockSize;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockSize;
    return block;
}

} // namespace

bool BlockPool::Pools(size_t size) noexcept {
    return !Sanitized && size > 0 && size <= Largest;
}

void* BlockPool::Allocate(size_t size) {
    if (!Pools(size)) {
        return ::operator new(size);
    }
    size_t index = ClassOf(size);
    SizeClass& sizeClass = t_Classes[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    return Cut(sizeClass, (index + 1) * Granule);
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
    SizeClass& sizeClass = t_Classes[ClassOf(size)];
    freed->next = sizeClass.free;
    sizeClass.free = freed;
}

} // namespace Vantor
