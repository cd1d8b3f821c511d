#pragma once

#include <cstddef>
#include <new>

namespace Vantor {

/// Memory for objects that are made and freed by the thousand, such as scene objects and their
/// components: blocks of a few fixed sizes, cut from slabs and taken back onto a free list of
/// their size, so that making one skips the general allocator and the objects of one hierarchy
/// lie close together. Each thread keeps its own free lists (a block freed on another thread than
/// the one it came from joins the freeing thread's list); slabs are kept for the process's life.
/// Sizes above `Largest` go to the general allocator. Under the address sanitizer every block
/// does, so that a use after free is still caught.
class BlockPool {
public:
    static constexpr size_t Granule = 16;
    static constexpr size_t Largest = 1024;

    static void* Allocate(size_t size);
    /// `size` is the one given to `Allocate`.
    static void Free(void* block, size_t size) noexcept;

    /// Whether blocks of `size` come from the pool rather than from the general allocator.
    static bool Pools(size_t size) noexcept;
};

/// Gives a class and the classes derived from it their memory from `BlockPool` (an over-aligned
/// class keeps the general allocator's).
#define VANTOR_POOLED_ALLOCATION                                                                   \
    static void* operator new(size_t size) {                                                       \
        return ::Vantor::BlockPool::Allocate(size);                                                \
    }                                                                                              \
    static void operator delete(void* block, size_t size) noexcept {                               \
        ::Vantor::BlockPool::Free(block, size);                                                    \
    }                                                                                              \
    static void* operator new(size_t size, std::align_val_t align) {                               \
        return ::operator new(size, align);                                                        \
    }                                                                                              \
    static void operator delete(void* block, size_t, std::align_val_t align) noexcept {            \
        ::operator delete(block, align);                                                           \
    }

} // namespace Vantor
