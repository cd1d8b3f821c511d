#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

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
};

} // namespace Vantor
