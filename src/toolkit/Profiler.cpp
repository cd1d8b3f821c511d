#include "toolkit/Profiler.h"

#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "toolkit/DebugUtils.h"

namespace Vantor::QKToolKit::Utilities {

Scope::~Scope() = default;

void Scope::Dispose(bool disposing) {
    if (_isDisposed) {
        return;
    }
    if (disposing) {
        CloseScope();
    }
    _isDisposed = true;
}

Profiler& Profiler::Default() {
    static Profiler profiler;
    return profiler;
}

void Profiler::BeginSample(std::string_view tag) {
    if (!tag.empty()) {
        DebugUtils::LogWithTimestamp(tag);
    }
    _stack.push_back(DateTime::UtcNow());
}

TimeSpan Profiler::EndSample(bool log, std::string_view tag) {
    if (_stack.empty()) {
        return TimeSpan::MaxValue;
    }
    TimeSpan span = DateTime::UtcNow() - _stack.back();
    _stack.pop_back();
    if (log) {
        DebugUtils::LogWithTimestamp(Format("{} : {}", tag, ToString(span.TotalSeconds())));
    }
    return span;
}

ProfileScope::ProfileScope(std::string tag, Profiler* profiler) : _tag(std::move(tag)) {
    if (profiler == nullptr) {
        _own.emplace();
        profiler = &*_own;
    }
    _profiler = profiler;
    _profiler->BeginSample(_tag);
}

void ProfileScope::CloseScope() {
    _profiler->EndSample(true, _tag);
}

} // namespace Vantor::QKToolKit::Utilities
