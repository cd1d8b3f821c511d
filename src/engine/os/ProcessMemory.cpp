#include "engine/os/ProcessMemory.h"

#include <fstream>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Vantor {

uint64_t ProcessMemory::Resident() {
    // The second number of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0;
    uint64_t resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

uint64_t ProcessMemory::HeapInUse() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Small blocks live in the arenas; large ones are mapped one by one.
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

void ProcessMemory::MapLargeBlocks(size_t threshold) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // A bound that is set stays: the allocator no longer moves it, nor the trim threshold.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(threshold));
#else
    (void)threshold;
#endif
}

void ProcessMemory::ReleaseFreed() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

} // namespace Vantor
