/*
 * Exercises the process-wide Log through a fixture that swaps its output for a recording one.
 * Tests register listeners through the fixture, log messages, then compare what the listeners
 * heard with what reached the output. Much of the coverage concerns what happens during a
 * delivery: logging again, adding or removing listeners, and throwing. Because Log's state
 * outlives a test, the fixture must restore it afterwards.
 */
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One recorded message. The output callback receives no trace, so entries in `output` leave it
// empty, and comparing them with a listener's record works only for messages without a trace.
struct Heard {
    LogType type;
    std::string message;
    std::string trace;

    bool operator==(const Heard&) const = default;
};

/// Captures the log's output and removes the listeners that a test adds.
class LogTest : public testing::Test {
protected:
    void SetUp() override {
        // The callback captures this fixture, so it must be replaced before the fixture is
        // destroyed.
        Log::SetOutput([this](LogType type, std::string_view text) {
            output.push_back({type, std::string(text), {}});
        });
    }
    void TearDown() override {
        // Listeners may refer to locals of the test body, which are already gone here, so nothing
        // may be logged before this loop ends. An id that the test has removed itself just yields
        // false.
        for (int id : m_Listeners) {
            Log::RemoveListener(id);
        }
        // A null output brings back writing to stderr, and logging is enabled again in case a test
        // left it off.
        Log::SetOutput(nullptr);
        Log::SetEnabled(true);
    }

    // Adds a listener and remembers its id for TearDown. Use it for listeners that capture locals,
    // so that none outlives its test.
    int Listen(Log::Listener listener) {
        m_Listeners.push_back(Log::AddListener(std::move(listener)));
        return m_Listeners.back();
    }
    /// A listener that records what it hears in `heard`.
    int Record(std::vector<Heard>& heard) {
        return Listen([&heard](std::string_view message, std::string_view trace, LogType type) {
            // The views do not own their text, so the record keeps copies.
            heard.push_back({type, std::string(message), std::string(trace)});
        });
    }

    std::vector<Heard> output;

private:
    std::vector<int> m_Listeners;
};

TEST_F(LogTest, WritesEachKindToStderrAsOneTaggedLine) {
    // Undoes the capture from SetUp, so that the real stderr path is tested.
    Log::SetOutput(nullptr);
    struct Case {
        LogType type;
        std::string_view message;
        std::string expected;
    };
    // Plain messages get no tag, and braces, percent signs and outer spaces pass through
    // unchanged.
    const Case cases[] = {
        {LogType::Log, "plain", "plain\n"},
        {LogType::Warning, "careful", "warning: careful\n"},
        {LogType::Error, "broken", "error: broken\n"},
        {LogType::Assert, "x > 0", "assert: x > 0\n"},
        {LogType::Exception, "thrown", "exception: thrown\n"},
        {LogType::Log, "  spaced {0} 100%  ", "  spaced {0} 100%  \n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Log::Write(c.type, c.message);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
}

TEST_F(LogTest, ListenersHearEveryMessageWithItsTypeAndContext) {
    std::vector<Heard> heard;
    Record(heard);
    std::vector<const Object*> contexts;
    // This listener receives the whole LogMessage and bypasses Listen, so TearDown does not know
    // its id. The test must remove it before `contexts` goes away.
    int withContext = Log::AddListener(Log::MessageListener(
        [&](const LogMessage& message) { contexts.push_back(message.context); }));
    // Just the address matters. No Object lives there, so the pointer must be passed along without
    // being dereferenced.
    const auto* someObject = reinterpret_cast<const Object*>(&heard);

    Log::Info("one");
    Log::Warning("two", someObject);
    Log::Error("three");
    // The explicit length of 10 keeps the text after the embedded null, which a conversion from
    // the bare literal would cut off.
    Log::Write(LogType::Assert, std::string_view("nul\0inside", 10));

    EXPECT_THAT(heard,
                ElementsAre(Heard{LogType::Log, "one", ""}, Heard{LogType::Warning, "two", ""},
                            Heard{LogType::Error, "three", ""},
                            Heard{LogType::Assert, std::string("nul\0inside", 10), ""}));
    EXPECT_THAT(contexts, ElementsAre(nullptr, someObject, nullptr, nullptr));
    EXPECT_EQ(output, heard);
    EXPECT_TRUE(Log::RemoveListener(withContext));
}

TEST_F(LogTest, ExceptionsCarryTheErrorsTrace) {
    std::vector<Heard> heard;
    Record(heard);

    // An engine error adds its type name and a trace, while a standard exception gives just its
    // text and an empty trace.
    Log::WriteException(ArgumentError("bad size"));
    Log::WriteException(std::runtime_error("foreign"));

    // Stops the test here if a message is missing, since the lines below index into the vector.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, LogType::Exception);
    EXPECT_EQ(heard[0].message, "ArgumentError: bad size");
    EXPECT_THAT(heard[0].trace, HasSubstr("  at "));
    EXPECT_EQ(heard[1], (Heard{LogType::Exception, "foreign", ""}));
}

TEST_F(LogTest, DisabledWritesNothingAndCallsNoListener) {
    std::vector<Heard> heard;
    Record(heard);

    // Messages logged while disabled are dropped, not kept for later: after enabling, only the new
    // one arrives.
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Info("hidden");
    Log::WriteException(ArgumentError("hidden"));
    Log::SetEnabled(true);
    Log::Info("shown");

    EXPECT_THAT(heard, ElementsAre(Heard{LogType::Log, "shown", ""}));
    EXPECT_THAT(output, ElementsAre(Heard{LogType::Log, "shown", ""}));
}

TEST_F(LogTest, AMessageLoggedByAListenerFollowsTheCurrentDelivery) {
    Listen([](std::string_view message, std::string_view, LogType) {
        // Reacting to the first message alone keeps the listener from answering its own echo.
        if (message == "first") {
            Log::Warning("echo");
        }
    });
    std::vector<Heard> heard;
    Record(heard);

    Log::Info("first");

    // Delivered in the order logged: the later listener hears "first" before "echo".
    EXPECT_THAT(heard,
                ElementsAre(Heard{LogType::Log, "first", ""}, Heard{LogType::Warning, "echo", ""}));
    EXPECT_EQ(output, heard);
}

TEST_F(LogTest, ListenersAnsweringEachOtherStop) {
    int calls = 0;
    // This listener answers its own messages, so the chain ends only because Log cuts it off.
    Listen([&](std::string_view, std::string_view, LogType) {
        ++calls;
        Log::Info("again");
    });

    Log::Info("start");
    Log::Info("second start");

    // The bounds leave the exact limit open. The two errors show that the cut happens once per
    // starting message, so the second start gets a fresh allowance.
    EXPECT_LT(calls, 40);
    EXPECT_GT(calls, 4);
    EXPECT_EQ(std::count_if(output.begin(), output.end(),
                            [](const Heard& line) { return line.type == LogType::Error; }),
              2);
    EXPECT_THAT(output.back().message, HasSubstr("keep logging"));
}

TEST_F(LogTest, ChangesToTheListenersDuringADeliveryApplyFromTheNextMessage) {
    std::vector<Heard> added;
    std::vector<Heard> removed;
    // Captured by reference because the id is known only after the second listener is added, which
    // happens before the first message.
    int removedId = 0;
    bool done = false;
    Listen([&](std::string_view, std::string_view, LogType) {
        if (!done) {
            done = true;
            // Both changes happen in the middle of a delivery. The new listener misses "during"
            // and the removed one still hears it.
            Record(added);
            Log::RemoveListener(removedId);
        }
    });
    removedId = Record(removed);

    Log::Info("during");
    Log::Info("after");

    EXPECT_THAT(added, ElementsAre(Heard{LogType::Log, "after", ""}));
    EXPECT_THAT(removed, ElementsAre(Heard{LogType::Log, "during", ""}));
    EXPECT_FALSE(Log::RemoveListener(removedId));
}

TEST_F(LogTest, AListenerCanRemoveItselfWhileCalled) {
    int calls = 0;
    // The listener needs its own id, which Listen returns only after the lambda exists, hence the
    // capture by reference.
    int id = 0;
    id = Listen([&](std::string_view, std::string_view, LogType) {
        ++calls;
        Log::RemoveListener(id);
    });

    Log::Info("one");
    Log::Info("two");

    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, AThrowingListenerIsReportedOnceAndDeliveryGoesOn) {
    int throws = 0;
    Listen([&](std::string_view, std::string_view, LogType) {
        ++throws;
        throw ArgumentError("listener broke");
    });
    std::vector<Heard> heard;
    Record(heard);

    Log::Info("one");
    Log::Info("two");

    // The listener stays registered after throwing, so it throws for both messages but is reported
    // once. The other listener hears just the two messages, so the report goes to the output and
    // not to listeners.
    EXPECT_EQ(throws, 2);
    EXPECT_EQ(heard.size(), 2u);
    std::vector<std::string> reports;
    for (const Heard& line : output) {
        if (line.type == LogType::Exception) {
            reports.push_back(line.message);
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0], HasSubstr("ArgumentError: listener broke"));
}

TEST_F(LogTest, RemovingAnUnknownListenerIsHarmless) {
    EXPECT_FALSE(Log::RemoveListener(0));
    EXPECT_FALSE(Log::RemoveListener(12345));
    // An empty listener is refused when it is added, not when a message is delivered.
    EXPECT_THROW(Log::AddListener(Log::Listener()), ArgumentNullError);
}

TEST_F(LogTest, ThreadsMayLogAtOnce) {
    // A plain int on purpose: the count reaches 4 * 500 = 2000 reliably only if Log runs listeners
    // one at a time. The `output` vector depends on the same rule.
    int heard = 0;
    Listen([&](std::string_view, std::string_view, LogType) { ++heard; });

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                Log::Info("from a thread");
            }
        });
    }
    // Joining comes first so that no thread is still writing when the totals are read.
    for (std::thread& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(heard, 2000);
    EXPECT_EQ(output.size(), 2000u);
}

} // namespace
} // namespace Vantor
