#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "support/ThreadEvents.h"
#include "toolkit/ShellUtils.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

/// Counts what it is told, from any thread, and can ask for an abort.
class CountingMonitor : public IShellMonitor {
public:
    void AppendCommand(std::string_view command, std::string_view args) override {
        commands.Add(std::string(command) + " " + std::string(args));
    }
    void AppendOutputLine(std::string_view) override { ++outputLines; }
    void AppendErrorLine(std::string_view line) override { errors.Add(std::string(line)); }
    bool AbortRequested() const override { return abortBefore; }

    ThreadEvents commands;
    ThreadEvents errors;
    std::atomic<int> outputLines{0};
    bool abortBefore = false;
};

/// The children of this process whose program is `name`, and which of them are zombies.
struct Children {
    int running = 0;
    int zombies = 0;
};

Children ChildrenNamed(const std::string& name) {
    Children children;
    DIR* proc = opendir("/proc");
    while (dirent* entry = readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line)) {
            continue;
        }
        size_t open = line.find('(');
        size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) {
            continue;
        }
        std::string comm = line.substr(open + 1, close - open - 1);
        char state = 0;
        int parent = 0;
        sscanf(line.c_str() + close + 2, "%c %d", &state, &parent);
        if (parent == getpid() && comm == name) {
            (state == 'Z' ? children.zombies : children.running)++;
        }
    }
    closedir(proc);
    return children;
}

TEST(ShellUtils, CapturesOutputLines) {
    ShellResult result = ShellUtils::ExecuteCommand("printf", "\"one\\ntwo\\n\"");
    EXPECT_EQ(result.Output, "one\ntwo\n");
    EXPECT_FALSE(result.HasErrors());
    EXPECT_EQ(result.Command, "printf");

    // A quoted argument with blanks is one argument, and nothing goes through a shell.
    result =
        ShellUtils::ExecuteCommand("sh", "-c \"printf '%s|' \\\"$0\\\" \\\"$1\\\"\" \"a b\" $HOME");
    EXPECT_EQ(result.Output, "a b|$HOME|\n");

    result = ShellUtils::ExecuteCommand("sh", "-c \"echo bad >&2; exit 3\"");
    EXPECT_EQ(result.Error, "bad\n");
    EXPECT_TRUE(result.HasErrors());

    ShellArgs inFolder;
    inFolder.Command = "pwd";
    inFolder.WorkingDirectory = "/tmp";
    EXPECT_EQ(ShellUtils::ExecuteCommand(inFolder).Output, "/tmp\n");
}

TEST(ShellUtils, ReportsAStartFailure) {
    CountingMonitor monitor;
    ShellResult result = ShellUtils::ExecuteCommand("vantor-no-such-program", "x", &monitor);
    EXPECT_EQ(result.Output, "");
    EXPECT_NE(result.Error.find("cannot start 'vantor-no-such-program'"), std::string::npos);
    EXPECT_TRUE(result.HasErrors());
    EXPECT_EQ(monitor.commands.Lines(), (std::vector<std::string>{"vantor-no-such-program x"}));
    EXPECT_EQ(monitor.errors.Lines().size(), 1u);

    monitor.abortBefore = true;
    result = ShellUtils::ExecuteCommand("true", "", &monitor);
    EXPECT_EQ(result.Error, "User aborted the operation...");
    EXPECT_EQ(monitor.commands.Lines().size(), 1u); // Nothing was started this time.

    ShellArgs empty;
    result = ShellUtils::ExecuteCommand(empty);
    EXPECT_TRUE(result.HasErrors());
    EXPECT_EQ(result.Command, "");
}

TEST(ShellUtils, TakesAMebibyteOnEachStreamWhole) {
    // 65536 lines of 16 bytes on each stream, written at the same time.
    const char* script = "-c \"(yes aaaaaaaaaaaaaaa | head -c 1048576) & "
                         "(yes bbbbbbbbbbbbbbb | head -c 1048576 >&2) & wait\"";
    CountingMonitor monitor;
    ShellResult result = ShellUtils::ExecuteCommand("sh", script, 5000, &monitor);
    ASSERT_EQ(result.Output.size(), 1u << 20);
    ASSERT_EQ(result.Error.size(), 1u << 20);
    EXPECT_EQ(result.Output.substr(0, 16), "aaaaaaaaaaaaaaa\n");
    EXPECT_EQ(result.Error.substr(result.Error.size() - 16), "bbbbbbbbbbbbbbb\n");
    EXPECT_EQ(monitor.outputLines, 65536);
}

TEST(ShellUtils, ATimedOutProgramLivesOn) {
    auto start = std::chrono::steady_clock::now();
    ShellResult result = ShellUtils::ExecuteCommand("sleep", "1", 100, nullptr);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result.Error, "Command [sleep 1] timed out.");
    EXPECT_LT(took, std::chrono::milliseconds(900));
    EXPECT_EQ(ChildrenNamed("sleep").running, 1);

    // The last lines of a program that ends within the limit are all read.
    result = ShellUtils::ExecuteCommand("sh", "-c \"seq 1 20000\"", 5000, nullptr);
    EXPECT_TRUE(result.Output.ends_with("\n20000\n"));
    EXPECT_EQ(result.Error, "");
}

TEST(ShellUtils, AnAbortFromAnotherThreadKills) {
    CountingMonitor monitor;
    std::thread aborter([&] {
        ASSERT_TRUE(monitor.commands.WaitFor("sleep 30"));
        // The handler is attached once the program runs; keep asking until it is.
        while (monitor.errors.Lines().empty()) {
            monitor.RequestAbort(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    auto start = std::chrono::steady_clock::now();
    ShellResult result = ShellUtils::ExecuteCommand("sleep", "30", 20000, &monitor);
    aborter.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(result.Error, "");
    EXPECT_EQ(monitor.errors.Lines().front(), "User aborted the operation...");
}

TEST(ShellUtils, WithoutWaitingLeavesNoZombie) {
    ShellResult result = ShellUtils::ExecuteCommand("true", "", false, nullptr);
    EXPECT_EQ(result.Output, "");
    EXPECT_EQ(result.Error, "");
    // Bounded: the reaper takes the child as soon as it ends.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Children children = ChildrenNamed("true");
    while ((children.running != 0 || children.zombies != 0) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        children = ChildrenNamed("true");
    }
    EXPECT_EQ(children.running, 0);
    EXPECT_EQ(children.zombies, 0);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
