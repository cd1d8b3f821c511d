#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/net/WebRequest.h"

namespace Vantor {

/// Moves a test's clock on a frame at a time beside a loopback server: by the frame's length, or,
/// while a request is out, by no more than the real time since the last frame. The server
/// answers in real time, and a busy machine can hold it back for longer than thousands of frames
/// of microseconds take, which a download's speed check would count as seconds without a byte,
/// dropping the request and asking again.
class LoopbackClock {
public:
    explicit LoopbackClock(ManualClock& clock) : m_Clock(clock) {}

    /// `keepToRealTime` false moves it by the whole frame even while a request is out.
    void NextFrame(double seconds, bool keepToRealTime = true) {
        auto now = std::chrono::steady_clock::now();
        double real = std::chrono::duration<double>(now - m_Last).count();
        m_Last = now;
        bool out = keepToRealTime && WebRequest::ActiveCount() > 0;
        m_Clock.Advance(out ? std::min(real, seconds) : seconds);
    }

private:
    ManualClock& m_Clock;
    std::chrono::steady_clock::time_point m_Last = std::chrono::steady_clock::now();
};

} // namespace Vantor
