/*
 * Checks how Engine::Idle shares the time between frames among its handlers. A handler returns
 * true while it has work left and is called again in turn until it returns false or the deadline
 * passes. One test counts rounds against a past and a far deadline, the other has a handler throw
 * and remove its neighbour. The fixture remembers the ids it hands out, so that TearDown can
 * remove handlers that capture a test's locals.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Vantor {
namespace {

using Instant = std::chrono::steady_clock::time_point;

/// Idle handlers added for one test and removed after it, whatever it did.
class IdleTest : public testing::Test {
protected:
    int Add(std::function<bool()> handler) {
        int id = Engine::AddIdleHandler(std::move(handler));
        m_Ids.push_back(id);
        return id;
    }
    void TearDown() override {
        for (int id : m_Ids) {
            // Some ids were already removed by the test itself, so removing one twice has to be
            // harmless.
            Engine::RemoveIdleHandler(id);
        }
        // The output set by a test captures its local error list by reference, so it must go
        // before another test logs.
        Log::SetOutput(nullptr);
    }

private:
    std::vector<int> m_Ids;
};

Instant Past() {
    return std::chrono::steady_clock::now() - std::chrono::seconds(1);
}

Instant Later() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(10);
}

TEST_F(IdleTest, HandlersWithMoreLeftRunInTurnUntilDoneOrTheDeadline) {
    struct Case {
        const char* name;
        Instant deadline;
        int shortRuns;
        int longRuns;
    };
    // The short job has 2 pieces, the long one 5.
    const Case cases[] = {
        {"a deadline already past gives one round", Past(), 1, 1},
        {"time to spare runs each until it has nothing left", Later(), 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int shortRuns = 0;
        int longRuns = 0;
        // Traced with time to spare: run 1 gives 1 < 2, so more is left; run 2 gives 2 < 2, false,
        // and the handler rests at 2 runs.
        int shortId = Add([&] { return ++shortRuns < 2; });
        int longId = Add([&] { return ++longRuns < 5; });
        Engine::Idle(c.deadline);
        EXPECT_EQ(shortRuns, c.shortRuns);
        EXPECT_EQ(longRuns, c.longRuns);
        // The next wait between frames gives every handler its round again.
        Engine::Idle(Past());
        // Even a handler that had returned false is called again: 1 becomes 2 in the first case, 2
        // becomes 3 in the second.
        EXPECT_EQ(shortRuns, c.shortRuns + 1);
        Engine::RemoveIdleHandler(shortId);
        Engine::RemoveIdleHandler(longId);
    }
}

TEST_F(IdleTest, AFailingOrRemovedHandlerLeavesTheOthersTheirTurn) {
    std::vector<std::string> errors;
    Log::SetOutput([&](LogType type, std::string_view text) {
        if (type == LogType::Exception) {
            errors.emplace_back(text);
        }
    });
    std::vector<std::string> calls;
    int second = 0;
    Add([&]() -> bool {
        calls.push_back("first");
        // Captured by reference, since the id is known once the second handler has been added
        // below.
        Engine::RemoveIdleHandler(second); // Removed before its turn: it does not run.
        throw InvalidOperationError("the first handler fails");
    });
    second = Add([&] {
        calls.push_back("second");
        return true;
    });
    Add([&] {
        calls.push_back("third");
        return false;
    });
    Engine::Idle(Later());
    // A handler that throws is finished for this Idle call: "first" appears once although the
    // deadline is ten seconds off.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the first handler fails"), std::string::npos);
}

} // namespace
} // namespace Vantor
