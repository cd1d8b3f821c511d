/*
 * Starts child processes through posix_spawnp and collects their exit status with waitpid. Process
 * offers bare calls that work on a child's id, while ChildProcess keeps its state in a Shared
 * block that the object, its two reader threads and the reaping thread own together, so any of
 * them may finish last. Output flows from a pipe through ReadLines and Deliver to the handler.
 * Shared::lock guards the exit state and the ended flags, and each stream's callLock guards its
 * handler.
 */
#include "engine/os/Process.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

// POSIX leaves this declaration to the program; both spawn calls pass it on, so a child inherits
// the current environment.
extern char** environ;

namespace Vantor {

namespace {

// Folds a raw waitpid status into one number: exit(3) gives 3, and death by SIGKILL (9) gives 128
// + 9 = 137. Any other state gives -1.
int StatusOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

// With WNOHANG, waitpid answers 0 while the child runs, which becomes an empty result; with flags
// 0 it blocks instead. An interrupted call is repeated, and any other error, such as an id that
// was already reaped, throws.
std::optional<int> Reap(int id, int flags) {
    int status = 0;
    while (true) {
        pid_t result = ::waitpid(id, &status, flags);
        if (result == id) {
            return StatusOf(status);
        }
        if (result == 0) {
            return std::nullopt;
        }
        if (errno == EINTR) {
            continue;
        }
        throw ArgumentError(Format("{} is not a child process that can be waited for: {}", id,
                                   std::generic_category().message(errno)));
    }
}

} // namespace

int Process::Spawn(std::string_view program, std::span<const std::string> arguments) {
    if (program.empty()) {
        throw ArgumentError("no program to start");
    }
    std::string name(program);
    std::vector<char*> argv;
    // Two extra slots: the program name in front and the null pointer that ends the list.
    argv.reserve(arguments.size() + 2);
    argv.push_back(name.data());
    for (const std::string& argument : arguments) {
        // The child receives C strings, so it would see such an argument cut off at the NUL.
        if (argument.find('\0') != std::string::npos) {
            throw ArgumentError(Format(
                "an argument for '{}' holds a NUL character, which cannot be passed", program));
        }
        // The array only borrows the text, so the strings behind it must stay alive and unchanged
        // until the spawn call returns.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t id = 0;
    // The error number is the return value, not errno. With no file actions, the child shares this
    // process's standard streams.
    int error = ::posix_spawnp(&id, name.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        throw IOError(
            Format("cannot start '{}': {}", program, std::generic_category().message(error)));
    }
    return id;
}

std::optional<int> Process::TryWait(int id) {
    return Reap(id, WNOHANG);
}

int Process::Wait(int id) {
    // Without WNOHANG, waitpid does not answer 0, so the optional holds a value whenever Reap
    // returns.
    return *Reap(id, 0);
}

// Tracks inArgument apart from the text, so that an empty argument still counts: the line `a "b c"
// ""` gives `a`, `b c` and an empty string.
std::vector<std::string> Process::SplitArguments(std::string_view line) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Tested before the plain quote, so an escaped quote does not toggle grouping. A backslash
        // before anything else is kept as it is, so `C:\dir` passes through unchanged.
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            current += '"';
            inArgument = true;
            ++i;
        } else if (c == '"') {
            // Quotes may open or close in mid-word: `a"b c"d` becomes the one argument `ab cd`.
            quoted = !quoted;
            inArgument = true; // "" is an empty argument.
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) {
                arguments.push_back(std::move(current));
                // A moved-from string has unspecified contents, so it is emptied before the next
                // argument is gathered.
                current.clear();
                inArgument = false;
            }
        } else {
            current += c;
            inArgument = true;
        }
    }
    // The last argument has no blank after it; one whose quote was never closed ends here too.
    if (inArgument) {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

// Child processes with pipes.

struct ChildProcess::Shared {
    struct Stream {
        // Stays -1 when the streams are not redirected, which also tells BeginReadLines that there
        // is nothing to read.
        int fd = -1;
        std::mutex callLock; ///< Held while the handler runs, so that detaching waits for it.
        LineHandler handler;
        bool ended = false;
    };

    pid_t pid = 0;
    int input = -1;
    std::mutex lock; ///< Guards the exit state and `ended`.
    std::condition_variable changed;
    bool reaped = false;
    // Meaningful only once `reaped` is set; -1 when the status was collected elsewhere.
    int status = 0;
    Stream output;
    Stream error;

    bool TryReap() {
        // Reaping and recording it happen under one lock, so Signal cannot slip in between and hit
        // an id that this call has just freed.
        std::lock_guard guard(lock);
        if (!reaped) {
            int raw = 0;
            pid_t result = ::waitpid(pid, &raw, WNOHANG);
            if (result == pid) {
                reaped = true;
                status = StatusOf(raw);
            } else if (result < 0 && errno == ECHILD) {
                reaped = true; // Reaped elsewhere: there is nothing left to wait for.
                status = -1;
            }
        }
        return reaped;
    }

    void Signal(int number) {
        std::lock_guard guard(lock);
        // A reaped id may already name another process.
        if (!reaped) {
            ::kill(pid, number);
        }
    }
};

namespace {

// The lock is held through the call, so a handler must not call DetachHandlers itself: that takes
// the same non-recursive mutex.
void Deliver(ChildProcess::Shared::Stream& stream, std::string_view line) {
    std::lock_guard guard(stream.callLock);
    if (stream.handler) {
        stream.handler(line);
    }
}

/// Reads one stream to its end, a line at a time; runs on a thread of its own.
void ReadLines(std::shared_ptr<ChildProcess::Shared> shared, ChildProcess::Shared::Stream& stream) {
    // Holds the unfinished tail between reads: the chunks "ab\ncd" and "e\n" deliver "ab" and then
    // "cde".
    std::string pending;
    char buffer[64 * 1024];
    while (true) {
        ssize_t got = ::read(stream.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        pending.append(buffer, size_t(got));
        size_t start = 0;
        for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            // The view points into `pending` and is valid only during the handler call; a handler
            // that keeps the text must copy it.
            std::string_view line(pending.data() + start, end - start);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            Deliver(stream, line);
        }
        // Drops all delivered lines in one go, after the loop, because `start` and the views index
        // into the buffer.
        pending.erase(0, start);
    }
    // Text after the last line break still counts as a line when the stream ends.
    if (!pending.empty()) {
        Deliver(stream, pending);
    }
    ::close(stream.fd);
    {
        // Set under the lock that WaitForStreams holds while checking, so the wake-up below cannot
        // be missed.
        std::lock_guard guard(shared->lock);
        stream.ended = true;
    }
    shared->changed.notify_all();
}

void ClosePair(int fds[2]) {
    for (int i = 0; i < 2; ++i) {
        if (fds[i] >= 0) {
            ::close(fds[i]);
        }
    }
}

} // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const ProcessStartInfo& info) {
    if (info.program.empty()) {
        throw ArgumentError("no program to start");
    }
    std::vector<char*> argv;
    std::string name = info.program;
    argv.push_back(name.data());
    for (const std::string& argument : info.arguments) {
        if (argument.find('\0') != std::string::npos) {
            throw ArgumentError(
                Format("an argument for '{}' holds a NUL character, which cannot be passed", name));
        }
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // -1 marks an end that is not open, so closeAll is correct even when only some of the pipes
    // were made.
    int pipes[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    auto closeAll = [&] {
        for (auto& pair : pipes) {
            ClosePair(pair);
        }
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (info.redirectStreams) {
        for (auto& pair : pipes) {
            // Close-on-exec keeps the parent's ends out of the child, while the copies made by
            // dup2 stay open. A child holding the write end of its own input would never see that
            // input end.
            if (::pipe2(pair, O_CLOEXEC) != 0) {
                // Saved first, since the closing calls below may overwrite errno.
                int error = errno;
                closeAll();
                posix_spawn_file_actions_destroy(&actions);
                throw IOError(
                    Format("cannot start '{}': {}", name, std::generic_category().message(error)));
            }
        }
        // Index 0 of a pair is the read end and 1 the write end: the child reads from the first
        // pipe and writes to the other two.
        posix_spawn_file_actions_adddup2(&actions, pipes[0][0], 0);
        posix_spawn_file_actions_adddup2(&actions, pipes[1][1], 1);
        posix_spawn_file_actions_adddup2(&actions, pipes[2][1], 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    if (!info.workingDirectory.empty()) {
        // Takes effect in the child only; this process keeps its own current folder.
        posix_spawn_file_actions_addchdir_np(&actions, info.workingDirectory.c_str());
    }
    pid_t id = 0;
    int error = ::posix_spawnp(&id, name.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        closeAll();
        throw IOError(
            Format("cannot start '{}': {}", name, std::generic_category().message(error)));
    }

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ChildProcess> child(new ChildProcess());
    auto shared = std::make_shared<Shared>();
    shared->pid = id;
    // The parent drops its copies of the child's ends. If it kept the write ends, the readers
    // would never reach the end of the output.
    if (info.redirectStreams) {
        ::close(pipes[0][0]);
        ::close(pipes[1][1]);
        ::close(pipes[2][1]);
        shared->input = pipes[0][1];
        shared->output.fd = pipes[1][0];
        shared->error.fd = pipes[2][0];
    } else {
        // With no pipes there is nothing to drain, so WaitForStreams succeeds at once.
        shared->output.ended = true;
        shared->error.ended = true;
    }
    child->m_Shared = std::move(shared);
    return child;
}

ChildProcess::~ChildProcess() {
    CloseInput();
    if (!m_Shared->TryReap()) {
        // The child lives on; a thread of its own reaps it when it ends.
        std::thread([shared = m_Shared] {
            int raw = 0;
            while (::waitpid(shared->pid, &raw, 0) < 0 && errno == EINTR) {
            }
            std::lock_guard guard(shared->lock);
            shared->reaped = true;
        }).detach();
    }
    // Readers that were never started would leave the pipes open.
    for (Shared::Stream* stream : {&m_Shared->output, &m_Shared->error}) {
        // Once the readers have started, each closes its own descriptor; closing it here as well
        // could hit a number already reused.
        std::lock_guard guard(m_Shared->lock);
        if (stream->fd >= 0 && !stream->ended && !m_Started) {
            ::close(stream->fd);
            stream->ended = true;
        }
    }
}

int ChildProcess::Id() const noexcept {
    return m_Shared->pid;
}

// Can be called repeatedly: the descriptor becomes -1 after closing, so the destructor's call does
// nothing after an earlier one.
void ChildProcess::CloseInput() {
    if (m_Shared->input >= 0) {
        ::close(m_Shared->input);
        m_Shared->input = -1;
    }
}

void ChildProcess::BeginReadLines(LineHandler onOutput, LineHandler onError) {
    if (m_Started || m_Shared->output.fd < 0) {
        return;
    }
    m_Started = true;
    // Both handlers are stored before the threads exist, so no lock is needed here.
    m_Shared->output.handler = std::move(onOutput);
    m_Shared->error.handler = std::move(onError);
    // Each thread holds its own reference to the shared state, which keeps the stream passed by
    // std::ref alive after this object is gone.
    std::thread(ReadLines, m_Shared, std::ref(m_Shared->output)).detach();
    std::thread(ReadLines, m_Shared, std::ref(m_Shared->error)).detach();
}

void ChildProcess::DetachHandlers() {
    for (Shared::Stream* stream : {&m_Shared->output, &m_Shared->error}) {
        // Blocks while a handler is running. The reader goes on draining the pipe afterwards, so
        // the child does not stall on a full one.
        std::lock_guard guard(stream->callLock);
        stream->handler = nullptr;
    }
}

bool ChildProcess::HasExited() {
    return m_Shared->TryReap();
}

std::optional<int> ChildProcess::ExitCode() {
    if (!m_Shared->TryReap()) {
        return std::nullopt;
    }
    // TryReap has released the lock by now, but `reaped` never goes back to false, so the status
    // is final.
    std::lock_guard guard(m_Shared->lock);
    return m_Shared->status;
}

// Polls about every 2 ms without holding the lock between checks. The child is checked before the
// deadline, so 0 means one look without sleeping.
bool ChildProcess::WaitForExit(int milliseconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!m_Shared->TryReap()) {
        if (milliseconds >= 0 && std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Separate from the child's exit, since another process that inherited the pipes can keep them
// open. With redirected streams, call BeginReadLines first: the readers are what set `ended`.
bool ChildProcess::WaitForStreams(int milliseconds) {
    std::unique_lock guard(m_Shared->lock);
    auto ended = [&] { return m_Shared->output.ended && m_Shared->error.ended; };
    if (milliseconds < 0) {
        m_Shared->changed.wait(guard, ended);
        return true;
    }
    return m_Shared->changed.wait_for(guard, std::chrono::milliseconds(milliseconds), ended);
}

// A child may handle this signal and exit with a code of its own; one that dies from it reports
// 128 + 15 = 143.
void ChildProcess::Terminate() {
    m_Shared->Signal(SIGTERM);
}

void ChildProcess::Kill() {
    m_Shared->Signal(SIGKILL);
}

} // namespace Vantor
