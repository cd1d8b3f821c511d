/*
 * Checks how a command line is split into arguments, and runs real programs to check line reading,
 * exit codes and termination. A child is started from a ProcessStartInfo, its line handlers are
 * attached, and it is then waited for. The handlers put their lines into a ThreadEvents, which the
 * test reads after the streams have ended.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/Error.h"
#include "engine/os/Process.h"
#include "support/ThreadEvents.h"

namespace Vantor {
namespace {

TEST(ChildProcess, SplitsArgumentLines) {
    using Args = std::vector<std::string>;
    struct Case {
        const char* line;
        Args arguments;
    };
    // Spaces and tabs separate arguments, and double quotes join text even in the middle of a
    // word. A backslash matters before a quote but stays as it is in a\b, and single quotes and
    // $HOME get no shell treatment.
    const Case cases[] = {
        {"", {}},
        {"  a  b\tc ", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"\"\" a", {"", "a"}},
        {"say \\\"hi\\\"", {"say", "\"hi\""}},
        {"a\\b $HOME 'q r'", {"a\\b", "$HOME", "'q", "r'"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Process::SplitArguments(c.line), c.arguments) << c.line;
    }
}

TEST(ChildProcess, ReadsBothStreamsAsLines) {
    ProcessStartInfo info;
    info.program = "sh";
    // The last piece, tail, has no newline and must still arrive as a line.
    info.arguments = {"-c", "pwd; echo out2; echo err >&2; printf tail"};
    info.workingDirectory = "/tmp";
    auto child = ChildProcess::Start(info);
    ThreadEvents events;
    child->BeginReadLines([&](std::string_view line) { events.Add("out " + std::string(line)); },
                          [&](std::string_view line) { events.Add("err " + std::string(line)); });
    child->CloseInput();
    EXPECT_TRUE(child->WaitForExit(10000));
    // Waited for separately, since a process can be gone before its last lines have been
    // delivered.
    EXPECT_TRUE(child->WaitForStreams(10000));
    EXPECT_TRUE(child->HasExited());
    EXPECT_EQ(child->ExitCode(), 0);
    auto lines = events.Lines();
    std::vector<std::string> output;
    // Nothing fixes the order between the two streams, so output lines are compared among
    // themselves and the error line is only searched for.
    for (const auto& line : lines) {
        if (line.starts_with("out ")) {
            output.push_back(line);
        }
    }
    EXPECT_EQ(output, (std::vector<std::string>{"out /tmp", "out out2", "out tail"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "err err"), lines.end());
}

TEST(ChildProcess, TerminatesAndKills) {
    for (int signal : {SIGTERM, SIGKILL}) {
        ProcessStartInfo info;
        info.program = "sleep";
        info.arguments = {"30"};
        auto child = ChildProcess::Start(info);
        child->BeginReadLines({}, {});
        EXPECT_FALSE(child->WaitForExit(10));
        signal == SIGTERM ? child->Terminate() : child->Kill();
        EXPECT_TRUE(child->WaitForExit(10000));
        // Death by a signal is reported as shells do it: 143 for SIGTERM (15) and 137 for SIGKILL
        // (9).
        EXPECT_EQ(child->ExitCode(), 128 + signal);
    }
    ProcessStartInfo missing;
    missing.program = "vantor-no-such-program";
    EXPECT_THROW(ChildProcess::Start(missing), IOError);
}

} // namespace
} // namespace Vantor
