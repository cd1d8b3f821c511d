#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantor {

/// The process's own memory: what it holds resident, what of it the C allocator has handed
/// out, and giving back to the system the pages that the allocator keeps free for later.
class ProcessMemory {
public:
    /// The resident set, in bytes; 0 when the system does not say.
    static uint64_t Resident();
    /// Bytes in the blocks that the C allocator (malloc and new) has handed out and not taken
    /// back; 0 when it does not say (as under a sanitizer's allocator).
    static uint64_t HeapInUse();
    static constexpr size_t kLargeBlock = 128 * 1024;
    /// Gives every block of `threshold` bytes or more a mapping of its own, which goes back to
    /// the system when the block is freed, for the rest of the process. Set once at start-up:
    /// otherwise the C allocator raises that bound (up to 32 MiB) after the first large block
    /// is freed, and every later large buffer that lives for a moment (the graphics driver's,
    /// a decoded picture's) comes from the shared heap, where the pages that it leaves stay
    /// resident. A no-op where the allocator has no such bound.
    static void MapLargeBlocks(size_t threshold = kLargeBlock);
    /// Gives the whole free pages that the C allocator holds back to the system. Worth it after
    /// a large teardown, such as an in-process restart: otherwise the resident set keeps the
    /// peak of every start, spread over pages that later starts only partly use. Nothing that
    /// is allocated moves.
    static void ReleaseFreed();
};

} // namespace Vantor
