#include "engine/core/Ref.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

struct Counted : RefCounted {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, SharesAndFreesWithTheLastOwner) {
    int deaths = 0;
    Ref<Counted> first = MakeRef<Counted>(&deaths);
    {
        Ref<Counted> second = first;
        EXPECT_EQ(first->RefCount(), 2);
        Ref<RefCounted> base = std::move(second);
        EXPECT_FALSE(second);
        EXPECT_EQ(first->RefCount(), 2);
    }
    EXPECT_EQ(deaths, 0);
    first = first; // Self-assignment keeps the object.
    EXPECT_EQ(deaths, 0);
    first.Reset();
    EXPECT_EQ(deaths, 1);
}

// A class may have a `Release` of its own (a render texture frees its storage with one): the count
// must not go through it.
struct CountedWithRelease : Counted {
    using Counted::Counted;
    void Release() { ++released; }
    int released = 0;
};

TEST(Ref, CountsPastAReleaseOfTheClassItself) {
    int deaths = 0;
    CountedWithRelease* raw = nullptr;
    {
        Ref<CountedWithRelease> first = MakeRef<CountedWithRelease>(&deaths);
        raw = first.Get();
        Ref<CountedWithRelease> second = first;
        EXPECT_EQ(raw->RefCount(), 2);
        second.Reset();
        EXPECT_EQ(raw->RefCount(), 1);
        EXPECT_EQ(raw->released, 0);
    }
    EXPECT_EQ(deaths, 1);
}

} // namespace
} // namespace Vantor
