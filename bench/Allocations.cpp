/*
 * Replaces the program's global operator new and delete so that an AllocationCounter can tell how
 * many allocations its own thread made. The forms of new funnel into one function, which raises a
 * thread-local tally while a thread-local switch is on and then takes memory from malloc or
 * aligned_alloc. The forms of delete all hand it to free, which takes back memory from either.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Only the thread that counts counts: other benchmarks run servers on threads of their own.
thread_local bool t_Counting = false;
thread_local std::size_t t_Allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    if (t_Counting) {
        ++t_Allocations;
    }
    // malloc(0) may return null, which the check below would take for a failure.
    size = size == 0 ? 1 : size;
    // aligned_alloc gets a multiple of the alignment: 100 bytes aligned to 64 become 128.
    void* memory =
        alignment <= alignof(std::max_align_t)
            ? std::malloc(size)
            : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace Vantor::Bench {

AllocationCounter::AllocationCounter() : m_Start(t_Allocations), m_WasCounting(t_Counting) {
    t_Counting = true;
}

AllocationCounter::~AllocationCounter() {
    // Restoring the old state, not false, lets an outer counter go on counting after an inner one
    // ends.
    t_Counting = m_WasCounting;
}

std::size_t AllocationCounter::Count() const noexcept {
    return t_Allocations - m_Start;
}

} // namespace Vantor::Bench
