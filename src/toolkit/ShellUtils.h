#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::QKToolKit::Utilities {

/// Follows a command's run and may ask for its abort. Its line methods are called on the
/// runner's reader threads, and `RequestAbort` may be raised on any thread: an implementation
/// must be safe for both.
class IShellMonitor {
public:
    using ShellRequestAbortEventHandler = std::function<void(bool kill)>;

    /// A thread-safe list of abort handlers.
    class RequestAbortEvent {
    public:
        int Add(ShellRequestAbortEventHandler handler);
        void Remove(int id);
        /// Calls every handler with `kill`: true ends the program, false asks it to close.
        void operator()(bool kill) const;

    private:
        mutable std::mutex m_Lock;
        std::vector<std::pair<int, ShellRequestAbortEventHandler>> m_Handlers;
        int m_NextId = 1;
    };

    virtual ~IShellMonitor() = default;
    virtual void AppendCommand(std::string_view command, std::string_view args) = 0;
    virtual void AppendOutputLine(std::string_view line) = 0;
    virtual void AppendErrorLine(std::string_view line) = 0;
    virtual bool AbortRequested() const = 0;

    RequestAbortEvent RequestAbort;
};

/// A request to run a program.
struct ShellArgs {
    std::optional<std::string> Command;
    /// One argument line, cut by the platform's rules: blanks separate, double quotes group.
    std::optional<std::string> Args;
    std::optional<std::string> WorkingDirectory;
    bool WaitForOutput = true;
    /// Milliseconds; negative: no limit.
    int32_t WaitTimeout = -1;
    IShellMonitor* Monitor = nullptr;
};

/// What a run gave.
struct ShellResult {
    std::string Command;
    std::string Args;
    /// Each line of standard output followed by a line break.
    std::string Output;
    /// The timeout note and standard error's lines, or the start failure, or the abort message.
    std::string Error;

    bool HasErrors() const noexcept { return !Error.empty(); }
    std::string ErrorsUtf8() const;
};

/// Runs an external program directly (never through a shell), captures its output as text,
/// and waits for it with an optional time limit. A program that times out lives on; its exit
/// status is not reported.
class ShellUtils {
public:
    static constexpr std::string_view USER_ABORTED_LOG = "User aborted the operation...";

    static ShellResult ExecuteCommand(std::string_view command, std::string_view args);
    static ShellResult ExecuteCommand(std::string_view command, std::string_view args,
                                      IShellMonitor* monitor);
    static ShellResult ExecuteCommand(std::string_view command, std::string_view args,
                                      bool waitForOutput, IShellMonitor* monitor);
    static ShellResult ExecuteCommand(std::string_view command, std::string_view args,
                                      int32_t waitTimeout, IShellMonitor* monitor);
    static ShellResult ExecuteCommand(const ShellArgs& request);
};

} // namespace Vantor::QKToolKit::Utilities
