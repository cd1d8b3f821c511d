#include "engine/os/ProcessMemory.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vantor {
namespace {

constexpr uint64_t kMiB = 1024 * 1024;
/// Below the allocator's threshold for mapping a block on its own, so that the blocks share
/// its heap, as most of a game's allocations do.
constexpr size_t kBlock = 16 * 1024;
constexpr size_t kBlocks = 64 * kMiB / kBlock;

std::vector<std::unique_ptr<char[]>> Allocate(size_t count) {
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        blocks.emplace_back(new char[kBlock]);
        // Touched, so that the pages are resident.
        for (size_t at = 0; at < kBlock; at += 512) {
            blocks.back()[at] = static_cast<char>(i + at);
        }
    }
    return blocks;
}

TEST(ProcessMemory, LargeBlocksGoBackWhenFreedEvenAfterALargerOne) {
    if (ProcessMemory::HeapInUse() == 0) {
        GTEST_SKIP() << "the allocator does not report its heap";
    }
    ProcessMemory::MapLargeBlocks();
    // Freeing a large block is what would otherwise raise the bound above the blocks below.
    std::unique_ptr<char[]> large(new char[8 * kMiB]);
    large[0] = 1;
    large.reset();
    uint64_t residentBefore = ProcessMemory::Resident();
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<std::unique_ptr<char[]>> pins;
    for (int i = 0; i < 32; ++i) {
        blocks.emplace_back(new char[kMiB]);
        for (size_t at = 0; at < kMiB; at += 512) {
            blocks.back()[at] = static_cast<char>(at);
        }
        // Small blocks between the large ones, as a running program has.
        pins.emplace_back(new char[64]);
    }
    EXPECT_GE(ProcessMemory::Resident(), residentBefore + 24 * kMiB);
    blocks.clear();
    EXPECT_LE(ProcessMemory::Resident(), residentBefore + 4 * kMiB);
}

TEST(ProcessMemory, FreedPagesStayResidentUntilReleased) {
    if (ProcessMemory::HeapInUse() == 0) {
        GTEST_SKIP() << "the allocator does not report its heap";
    }
    uint64_t heapBefore = ProcessMemory::HeapInUse();
    uint64_t residentBefore = ProcessMemory::Resident();
    std::vector<std::unique_ptr<char[]>> blocks = Allocate(kBlocks);
    // A block allocated last keeps the freed ones from the top of the heap, which the allocator
    // would give back by itself.
    std::vector<std::unique_ptr<char[]>> pin = Allocate(1);
    EXPECT_GE(ProcessMemory::HeapInUse(), heapBefore + 60 * kMiB);
    EXPECT_GE(ProcessMemory::Resident(), residentBefore + 48 * kMiB);

    blocks.clear();
    uint64_t heapFreed = ProcessMemory::HeapInUse();
    uint64_t residentFreed = ProcessMemory::Resident();
    EXPECT_LE(heapFreed, heapBefore + 4 * kMiB);

    ProcessMemory::ReleaseFreed();
    EXPECT_EQ(ProcessMemory::HeapInUse(), heapFreed) << "releasing frees nothing in use";
    EXPECT_LE(ProcessMemory::Resident() + 48 * kMiB, residentFreed);
    EXPECT_EQ(pin.front()[512], static_cast<char>(512)) << "nothing allocated moves";
}

} // namespace
} // namespace Vantor
