#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace Vantor::QKToolKit::Utilities {

/// An object that is closed exactly once.
class Scope {
public:
    virtual ~Scope();
    /// Closes the scope, once.
    void Dispose() { Dispose(true); }
    /// Runs `CloseScope` only when disposing; a scope dropped without `Dispose` does not.
    virtual void Dispose(bool disposing);

protected:
    virtual void CloseScope() = 0;

private:
    bool _isDisposed = false;
};

/// A wall-clock profiler with a stack of start times, so that samples nest. Each sample's start
/// and its duration in seconds are logged through `DebugUtils::LogWithTimestamp`.
class Profiler {
public:
    /// The one shared profiler.
    static Profiler& Default();

    std::vector<DateTime>& Stack() { return _stack; }
    /// Logs a non-empty tag and starts a sample.
    void BeginSample(std::string_view tag);
    /// The span since the matching start ("tag : seconds" logged when asked); the largest span,
    /// and no line, without a sample.
    TimeSpan EndSample(bool log, std::string_view tag);
    void Reset() { _stack.clear(); }

private:
    std::vector<DateTime> _stack;
};

/// Measures one block: from its creation to its `Dispose`.
class ProfileScope final : public Scope {
public:
    /// Without a profiler a new one of its own is used.
    explicit ProfileScope(std::string tag, Profiler* profiler = nullptr);

protected:
    void CloseScope() override;

private:
    std::string _tag;
    std::optional<Profiler> _own;
    Profiler* _profiler;
};

} // namespace Vantor::QKToolKit::Utilities
