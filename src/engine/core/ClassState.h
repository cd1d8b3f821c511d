#pragma once

#include <functional>
#include <memory>

namespace Vantor {

/// Class-level state: statics that hold settings, counters, registries or pooled records for as
/// long as the program runs. A class that keeps such state names it here once, from its library's
/// `RegisterTypes`, by one line: a plain static with `Keep`, anything that needs more than its
/// value put back (a pool, a registry) with `AddReset` and a function of its own. A test program
/// runs `ResetAll` after each test, so that a test never sees what an earlier one left, whether
/// the tests run one per process or all in one.
class ClassState {
public:
    /// Adds a reset; adding one that is there already changes nothing.
    static void AddReset(void (*reset)());
    /// Adds a reset of the state at `key`, for state that is made on first use, such as that
    /// of one instance of a class template; later calls for the same key change nothing.
    static void AddReset(const void* key, std::function<void()> reset);
    /// Puts the variable back to the value it has now, at the first call for it; later calls for
    /// the same variable change nothing. Call it before anything can have changed the variable.
    template <class T>
    static void Keep(T& variable) {
        AddReset(&variable,
                 [&variable, kept = std::make_shared<const T>(variable)] { variable = *kept; });
    }
    /// Runs every reset added, the last added first, so that a library's state is put back
    /// before that of the libraries below it. A reset does not throw.
    static void ResetAll() noexcept;
};

} // namespace Vantor
