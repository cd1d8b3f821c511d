// What a call through `Logger` costs over a direct write to the engine's log, in one run: with no
// appender registered it should be the same write and one test more, and a switched-off call site
// should cost nothing, however expensive its arguments.

#include <benchmark/benchmark.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

constexpr std::string_view kMessage = "[ResourceManager] bundle luamain_4c1f2a.bundle is loaded";

/// The engine's log with its output dropped, so that the comparison is of the calls.
class QuietLog {
public:
    QuietLog() {
        Log::SetOutput([](LogType, std::string_view) {});
    }
    ~QuietLog() { Log::SetOutput(nullptr); }
};

void EngineWarning(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) {
        Log::Warning(kMessage);
    }
}
BENCHMARK(EngineWarning);

void LoggerWarning(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) {
        Logger::LogWarning(kMessage);
    }
}
BENCHMARK(LoggerWarning);

void EngineFormat(benchmark::State& state) {
    QuietLog quiet;
    int done = 0;
    for (auto _ : state) {
        Log::Info(CompositeFormat("[Loader] {0} of {1} done", ++done, 512));
    }
}
BENCHMARK(EngineFormat);

void LoggerFormat(benchmark::State& state) {
    QuietLog quiet;
    int done = 0;
    for (auto _ : state) {
        Logger::LogFormat("[Loader] {0} of {1} done", ++done, 512);
    }
}
BENCHMARK(LoggerFormat);

std::string Expensive() {
    std::string text;
    for (int i = 0; i < 64; ++i) {
        text += std::to_string(i);
    }
    return text;
}

void SwitchedOffDebug(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) {
        ZQ_LOG_DEBUG_CALL(Logger::LogDebugFormat("[Dressup] {0}", Expensive()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SwitchedOffDebug);

} // namespace
} // namespace Vantor
