#pragma once

namespace Vantor {

/// The source of real time, replaceable so that tests step frames without sleeping. Readings are in
/// seconds and never go backwards.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;

    /// The clock in use: the steady clock unless one was set.
    static Clock& Current();
    /// Installs `clock`, which the caller keeps alive while it is current; null restores the steady
    /// clock.
    static void Set(Clock* clock);
};

/// The machine's monotonic time, counted from this clock's construction.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double Now() override;

private:
    long long m_Start;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double now = 0.0) : m_Now(now) {}
    double Now() override { return m_Now; }

    /// Moves the clock on; `ArgumentError` for a negative or non-finite step.
    void Advance(double seconds);

private:
    double m_Now;
};

} // namespace Vantor
