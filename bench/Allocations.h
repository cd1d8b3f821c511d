#pragma once

// Counts the allocations that the benchmarking thread makes, through the replaced global
// operator new of Allocations.cpp: the one replacement in the benchmark program, for every
// benchmark that shows a frame allocating nothing.

#include <cstddef>

namespace Vantor::Bench {

/// Counts the allocations made on this thread while it lives.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const noexcept;

private:
    std::size_t m_Start;
    bool m_WasCounting;
};

} // namespace Vantor::Bench
