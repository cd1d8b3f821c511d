#include "engine/os/Process.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

extern char** environ;

namespace Vantor {

namespace {

int StatusOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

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
    argv.reserve(arguments.size() + 2);
    argv.push_back(name.data());
    for (const std::string& argument : arguments) {
        if (argument.find('\0') != std::string::npos) {
            throw ArgumentError(Format(
                "an argument for '{}' holds a NUL character, which cannot be passed", program));
        }
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t id = 0;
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
    return *Reap(id, 0);
}

} // namespace Vantor
