/*
 * Supplies the current time source and its two implementations, one steady and one advanced by
 * hand. `Current` looks up the installed pointer on each call and does not own it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {
namespace {

using Steady = std::chrono::steady_clock;

Clock* g_Current = nullptr;

SteadyClock& DefaultClock() {
    // Built on first use, so its readings count from then.
    static SteadyClock clock;
    return clock;
}

} // namespace

Clock& Clock::Current() {
    return g_Current ? *g_Current : DefaultClock();
}

void Clock::Set(Clock* clock) {
    g_Current = clock;
}

SteadyClock::SteadyClock() : m_Start(Steady::now().time_since_epoch().count()) {}

double SteadyClock::Now() {
    Steady::duration elapsed(Steady::now().time_since_epoch().count() - m_Start);
    return std::chrono::duration<double>(elapsed).count();
}

void ManualClock::Advance(double seconds) {
    // The negated comparison turns away NaN as well.
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        throw ArgumentError(Format("a clock cannot advance by {} seconds", seconds));
    }
    m_Now += seconds;
}

} // namespace Vantor
