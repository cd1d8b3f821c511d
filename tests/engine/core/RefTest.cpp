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

} // namespace
} // namespace Vantor
