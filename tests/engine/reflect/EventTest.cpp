/*
 * Checks how callbacks and events behave when things change under them: a receiver that is
 * destroyed, a handler that edits the list during a raise, and handlers that throw.
 */
#include "engine/reflect/Event.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

class Counter : public Object {
public:
    int hits = 0;
    void Hit(int amount) { hits += amount; }
};

TEST(Callback, HoldsItsReceiverWeakly) {
    Ref<Counter> counter = MakeRef<Counter>();
    Callback<void(int)> callback(counter.Get(), &Counter::Hit);
    callback(2);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(callback, Callback<void(int)>(counter.Get(), &Counter::Hit));
    Object::DestroyImmediate(counter.Get());
    // The counter's memory is still held by the reference, so the callback goes by the object
    // being destroyed, not freed.
    EXPECT_FALSE(callback);
    callback(5); // Inert once the receiver is gone.
    EXPECT_EQ(counter->hits, 2);
}

TEST(Event, RaiseSeesTheListAsItWasAndRemovalTakesTheLastEqual) {
    Event<void(int)> event;
    std::vector<std::string> calls;
    Callback<void(int)> second = [&](int) { calls.push_back("second"); };
    // Removes one "second" and adds another in the middle of the raise. The raise still runs the
    // three handlers it began with, and the count is 3 again afterwards.
    Callback<void(int)> first = [&](int value) {
        calls.push_back("first" + std::to_string(value));
        event.Remove(second);
        event.Add(second);
    };
    event.Add(first);
    event.Add(second);
    event.Add(second);
    event(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second", "second"}));
    EXPECT_EQ(event.Count(), 3u);
    EXPECT_TRUE(event.Remove(second));
    EXPECT_TRUE(event.Remove(second));
    EXPECT_FALSE(event.Remove(second));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AFailingHandlerDoesNotStopTheOthers) {
    Event<void()> event;
    int ran = 0;
    event.Add([] { throw InvalidOperationError("boom"); });
    event.Add([&] { ++ran; });
    // The call returns normally even though its first handler throws.
    event();
    EXPECT_EQ(ran, 1);
}

TEST(Event, AnUnguardedRaiseStopsAtTheFirstFailure) {
    Event<void()> event;
    int ran = 0;
    event.Add([&] { ++ran; });
    event.Add([] { throw InvalidOperationError("boom"); });
    event.Add([&] { ++ran; });
    EXPECT_THROW(event.RaiseUnguarded(), InvalidOperationError);
    // Stays at 1: the handler before the failure ran, the one after it did not.
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace Vantor
