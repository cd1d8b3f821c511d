#pragma once

#include <chrono>

#include "engine/scene/Engine.h"

namespace Vantor {

/// Steps real frames while `condition` is false, for at most `seconds`, and says whether it came
/// true: loopback downloads need real time, so a test waits for them bounded, never blind.
template <class F>
bool RunUntil(F condition, double seconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        Engine::Step();
    }
    return true;
}

} // namespace Vantor
