/*
 * Covers object and list reuse, publishing messages to named channels, and looking up messages by
 * code. The object pool and message table are local to their tests, whereas the list pool and the
 * dispatcher are reached through static calls and keep their state, so their tests hand back or
 * remove part of what they used.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "toolkit/ErrorMessageLib.h"
#include "toolkit/MessageDispatcher.h"
#include "toolkit/ObjectPool.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

struct Item {
    // Raised by the pool's get callback, so a value of 2 proves that one object was handed out
    // twice.
    int uses = 0;
};

TEST(ObjectPool, CountsAndReuses) {
    int got = 0;
    int released = 0;
    ObjectPool<Item> pool([&](Item& item) { ++got, ++item.uses; }, [&](Item&) { ++released; });
    auto first = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    pool.Release(first);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.countInactive(), 1);

    testing::internal::CaptureStdout();
    pool.Release(first); // Twice in a row: refused.
    // The refusal is printed, not thrown. The release callback is skipped too, which is why
    // released stays at 1.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Internal error. Trying to destroy object that is already released to pool.\n");
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(released, 1);

    auto again = pool.Get();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->uses, 2);
    // The total counts objects created, not calls to Get, so reuse leaves it at 1.
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(got, 2);
}

TEST(ListPool, GivesBackEmptyLists) {
    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    ListPool<int>::Release(list);
    auto next = ListPool<int>::Get();
    // Getting the same list back shows that the pool reused it, and its three values have been
    // cleared on the way.
    EXPECT_EQ(next, list);
    EXPECT_TRUE(next->empty());
    ListPool<int>::Release(next);
}

TEST(MessageDispatcher, PublishesToChains) {
    auto& dispatcher = MessageDispatcher<int>::Instance();
    EXPECT_EQ(&dispatcher, &MessageDispatcher<int>::Instance());
    std::vector<std::string> calls;
    // The handlers are kept in variables because Unsubscribe has to be given the same handler
    // again to find it.
    MessageDispatcher<int>::Handler a([&](int value) { calls.push_back("a" + ToString(value)); });
    MessageDispatcher<int>::Handler b([&](int value) { calls.push_back("b" + ToString(value)); });
    dispatcher.Publish("none", 1);
    dispatcher.Subscribe("x", a);
    dispatcher.Subscribe("x", b);
    dispatcher.Subscribe("x", a);
    // An empty handler is ignored and leaves no gap in the chain.
    dispatcher.Subscribe("x", {});
    dispatcher.Publish("x", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));
    calls.clear();
    // Only the last matching entry is removed: a, b, a becomes a, b.
    dispatcher.Unsubscribe("x", a);
    dispatcher.Publish("x", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    calls.clear();
    dispatcher.Unsubscribe("x", a);
    dispatcher.Unsubscribe("x", b);
    EXPECT_TRUE(dispatcher.HasChannel("x")); // The channel stays, empty.
    dispatcher.Publish("x", 3);
    EXPECT_TRUE(calls.empty());

    // A failing handler stops its chain and reaches the publisher.
    dispatcher.Subscribe("y", MessageDispatcher<int>::Handler([](int) { throw KeyError("k"); }));
    dispatcher.Subscribe("y", a);
    EXPECT_THROW(dispatcher.Publish("y", 4), KeyError);
    EXPECT_TRUE(calls.empty());
    // Without a handler the whole channel goes, unlike removing handlers one at a time.
    dispatcher.Unsubscribe("y");
    EXPECT_FALSE(dispatcher.HasChannel("y"));
    dispatcher.Publish("y", 5);
    EXPECT_TRUE(calls.empty());
}

TEST(ErrorMessageLib, FallsBack) {
    // Code 1 appears twice, and the later text replaces the earlier one.
    ErrorMessageLib<int> table("D", {{1, "a"}, {1, "b"}});
    EXPECT_EQ(table.GetMessage(1), "b");
    EXPECT_EQ(table.GetMessage(2), "D");
    // A fallback given in the call beats the table's default, but only while the code has no
    // entry.
    EXPECT_EQ(table.GetMessage(2, "x"), "x");
    table.AddMessage(2, "c");
    EXPECT_EQ(table.GetMessage(2, "x"), "c");
    EXPECT_EQ(table.size(), 2u);
    // A scoped enum does not convert to int by itself, so the table has to accept it as a key type
    // directly.
    enum class Status { NotFound = 404 };
    ErrorMessageLib<Status> statuses("?", {{Status::NotFound, "missing"}});
    EXPECT_EQ(statuses.GetMessage(Status::NotFound), "missing");
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
