#include "toolkit/ShellUtils.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/os/Process.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

/// One stream's text, shared with its reader, which may outlive the call.
struct Buffer {
    std::mutex lock;
    std::string text;
};

} // namespace

int IShellMonitor::RequestAbortEvent::Add(ShellRequestAbortEventHandler handler) {
    std::lock_guard guard(m_Lock);
    m_Handlers.emplace_back(m_NextId, std::move(handler));
    return m_NextId++;
}

void IShellMonitor::RequestAbortEvent::Remove(int id) {
    std::lock_guard guard(m_Lock);
    std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; });
}

void IShellMonitor::RequestAbortEvent::operator()(bool kill) const {
    std::vector<ShellRequestAbortEventHandler> handlers;
    {
        std::lock_guard guard(m_Lock);
        for (const auto& entry : m_Handlers) {
            handlers.push_back(entry.second);
        }
    }
    for (const auto& handler : handlers) {
        handler(kill);
    }
}

std::string ShellResult::ErrorsUtf8() const {
    return MakeValidUtf8(Error);
}

ShellResult ShellUtils::ExecuteCommand(std::string_view command, std::string_view args) {
    return ExecuteCommand(command, args, true, nullptr);
}

ShellResult ShellUtils::ExecuteCommand(std::string_view command, std::string_view args,
                                       IShellMonitor* monitor) {
    return ExecuteCommand(command, args, true, monitor);
}

ShellResult ShellUtils::ExecuteCommand(std::string_view command, std::string_view args,
                                       bool waitForOutput, IShellMonitor* monitor) {
    ShellArgs request;
    request.Command = std::string(command);
    request.Args = std::string(args);
    request.WaitForOutput = waitForOutput;
    request.Monitor = monitor;
    return ExecuteCommand(request);
}

ShellResult ShellUtils::ExecuteCommand(std::string_view command, std::string_view args,
                                       int32_t waitTimeout, IShellMonitor* monitor) {
    ShellArgs request;
    request.Command = std::string(command);
    request.Args = std::string(args);
    request.WaitTimeout = waitTimeout;
    request.Monitor = monitor;
    return ExecuteCommand(request);
}

ShellResult ShellUtils::ExecuteCommand(const ShellArgs& request) {
    ShellResult result;
    result.Command = request.Command.value_or("");
    result.Args = request.Args.value_or("");
    IShellMonitor* monitor = request.Monitor;
    if (monitor) {
        if (monitor->AbortRequested()) {
            result.Error = std::string(USER_ABORTED_LOG);
            return result;
        }
        monitor->AppendCommand(result.Command, result.Args);
    }

    ProcessStartInfo info;
    info.program = result.Command;
    info.arguments = Process::SplitArguments(result.Args);
    info.workingDirectory = request.WorkingDirectory.value_or("");
    // Without waiting nobody reads the output, so it goes nowhere instead of filling a pipe.
    info.redirectStreams = request.WaitForOutput;
    std::shared_ptr<ChildProcess> child;
    try {
        child = ChildProcess::Start(info);
    } catch (...) {
        std::string failure = DescribeException(std::current_exception());
        if (monitor) {
            monitor->AppendErrorLine(failure);
        }
        result.Error = failure;
        return result;
    }
    child->CloseInput();
    if (!request.WaitForOutput) {
        return result; // Dropping the child reaps it when it ends.
    }

    int abortHandler = 0;
    if (monitor) {
        abortHandler = monitor->RequestAbort.Add([monitor, child](bool kill) {
            monitor->AppendErrorLine(USER_ABORTED_LOG);
            kill ? child->Kill() : child->Terminate();
        });
    }

    auto output = std::make_shared<Buffer>();
    auto error = std::make_shared<Buffer>();
    child->BeginReadLines(
        [output, monitor](std::string_view line) {
            {
                std::lock_guard guard(output->lock);
                output->text.append(line).append("\n");
            }
            if (monitor) {
                monitor->AppendOutputLine(line);
            }
        },
        [error, monitor](std::string_view line) {
            {
                std::lock_guard guard(error->lock);
                error->text.append(line).append("\n");
            }
            if (monitor) {
                monitor->AppendErrorLine(line);
            }
        });

    std::string timeoutNote;
    if (request.WaitTimeout < 0) {
        child->WaitForExit(-1);
        child->WaitForStreams(-1);
    } else {
        using Clock = std::chrono::steady_clock;
        auto start = Clock::now();
        auto limit = std::chrono::milliseconds(request.WaitTimeout);
        while (!child->HasExited() && Clock::now() - start < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (child->HasExited()) {
            // The last lines may still be in the pipes: read them within the time left.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                limit - (Clock::now() - start));
            child->WaitForStreams(std::max<int>(0, int(left.count())));
        } else {
            timeoutNote = "Command [" + result.Command + " " + result.Args + "] timed out.";
        }
    }

    child->DetachHandlers();
    {
        std::lock_guard guard(output->lock);
        result.Output = output->text;
    }
    {
        std::lock_guard guard(error->lock);
        result.Error = timeoutNote + error->text;
    }
    if (monitor) {
        monitor->RequestAbort.Remove(abortHandler);
    }
    return result;
}

} // namespace Vantor::QKToolKit::Utilities
