#include "engine/core/BlockPool.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"

namespace Vantor {
namespace {

TEST(BlockPoolTest, BlocksAreAlignedApartAndGoBackToTheirOwnSize) {
    // Sizes at and around the granule, the largest pooled size and one past it.
    for (size_t size : {size_t{1}, size_t{16}, size_t{17}, size_t{200}, BlockPool::Largest,
                        BlockPool::Largest + 1}) {
        SCOPED_TRACE(size);
        std::vector<void*> blocks;
        std::set<uintptr_t> starts;
        for (int i = 0; i < 5000; ++i) {
            void* block = BlockPool::Allocate(size);
            ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, i & 0xff, size);
            blocks.push_back(block);
            starts.insert(reinterpret_cast<uintptr_t>(block));
        }
        // No two blocks overlap, and each kept what was written into it.
        uintptr_t end = 0;
        for (uintptr_t start : starts) {
            EXPECT_GE(start, end);
            end = start + size;
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[size - 1], i & 0xff);
        }
        for (void* block : blocks) {
            BlockPool::Free(block, size);
        }
        if (BlockPool::Pools(size)) {
            // A freed block is the next one handed out for its size.
            void* again = BlockPool::Allocate(size);
            EXPECT_EQ(again, blocks.back());
            BlockPool::Free(again, size);
        }
    }
    EXPECT_FALSE(BlockPool::Pools(BlockPool::Largest + 1));
    EXPECT_FALSE(BlockPool::Pools(0));
}

TEST(BlockPoolTest, ABlockMadeOnOneThreadCanBeFreedOnAnother) {
    std::vector<void*> blocks;
    std::thread maker([&] {
        for (int i = 0; i < 100; ++i) {
            blocks.push_back(BlockPool::Allocate(48));
        }
    });
    maker.join();
    for (void* block : blocks) {
        BlockPool::Free(block, 48);
    }
    std::thread freer([&] {
        for (int i = 0; i < 100; ++i) {
            void* block = BlockPool::Allocate(48);
            std::memset(block, 0, 48);
            BlockPool::Free(block, 48);
        }
    });
    freer.join();
}

/// A class that takes its memory from the pool, and one derived from it that is larger.
class Pooled : public RefCounted {
public:
    VANTOR_POOLED_ALLOCATION
    explicit Pooled(int* alive) : m_Alive(alive) { ++*m_Alive; }
    ~Pooled() override { --*m_Alive; }

private:
    int* m_Alive;
};

class LargerPooled final : public Pooled {
public:
    using Pooled::Pooled;
    char payload[2000] = {};
};

TEST(BlockPoolTest, PooledClassesAndLargerOnesDerivedFromThemComeAndGo) {
    int alive = 0;
    {
        std::vector<Ref<Pooled>> objects;
        for (int i = 0; i < 1000; ++i) {
            objects.push_back(i % 2 ? Ref<Pooled>(MakeRef<LargerPooled>(&alive))
                                    : MakeRef<Pooled>(&alive));
        }
        EXPECT_EQ(alive, 1000);
    }
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace Vantor
