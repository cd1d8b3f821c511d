#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Child processes started without a shell: the program gets exactly the arguments given, each
/// as one argument, whatever characters they hold.
class Process {
public:
    /// Starts `program`, looked up in PATH when it holds no slash, with `arguments` after its
    /// name. Returns the child's id; `IOError` when it cannot be started.
    static int Spawn(std::string_view program, std::span<const std::string> arguments);
    /// The exit status of a child that has ended (128 + the signal for a killed one), or absent
    /// while it runs. A child is reaped once: asking again is an `ArgumentError`.
    static std::optional<int> TryWait(int id);
    /// Waits for the child to end and gives its exit status.
    static int Wait(int id);

    /// Cuts an argument line the way a program's own start-up would on a platform that passes
    /// one line: blanks (spaces and tabs) separate, double quotes group (and are dropped), and
    /// `\"` is a literal quote. No shell is involved: nothing else is special.
    static std::vector<std::string> SplitArguments(std::string_view line);
};

/// What a child process is started with.
struct ProcessStartInfo {
    std::string program;
    std::vector<std::string> arguments;
    /// Empty: the current folder.
    std::string workingDirectory;
    /// Pipes for standard input, output and error. Without, input reads nothing and output is
    /// discarded.
    bool redirectStreams = true;
};

/// A started child with pipes to its three streams. Output arrives as lines (without their
/// line break) on two reader threads, one a stream, which call the handlers one line at a time.
///
/// Dropping the object does not stop the child: it lives on, its readers drain its pipes
/// (owning whatever the handlers captured) until it closes them, and it is reaped when it
/// ends, so that it never lingers as a zombie.
class ChildProcess {
public:
    using LineHandler = std::function<void(std::string_view line)>;

    /// `IOError` when the program cannot be started.
    static std::unique_ptr<ChildProcess> Start(const ProcessStartInfo& info);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int Id() const noexcept;
    /// Closes standard input, so the child sees its end.
    void CloseInput();
    /// Starts the readers; call once, after setting nothing else.
    void BeginReadLines(LineHandler onOutput, LineHandler onError);
    /// No handler runs after this returns; later lines are read and dropped.
    void DetachHandlers();

    /// Reaps the child when it has ended.
    bool HasExited();
    /// The exit status (128 + the signal for a killed child) once it has ended.
    std::optional<int> ExitCode();
    /// Waits at most `milliseconds` (negative: without limit) for the child to end.
    bool WaitForExit(int milliseconds);
    /// Waits at most `milliseconds` (negative: without limit) until both readers have reached
    /// the end of their streams.
    bool WaitForStreams(int milliseconds);

    /// Asks the child to close (SIGTERM), as closing its main window would.
    void Terminate();
    /// Ends the child at once (SIGKILL).
    void Kill();

    struct Shared;

private:
    ChildProcess() = default;
    std::shared_ptr<Shared> m_Shared;
    bool m_Started = false;
};

} // namespace Vantor
