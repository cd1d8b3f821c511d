// Setting an integer on a data object with one listener, from native code and from a script
// whose listener is a script function, with the allocations of each set counted. The goal: a
// set that notifies allocates nothing.

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "binding/data/BindableObject.h"
#include "binding/data/BindingDataTypes.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

void BM_SetIntWithOneListener(benchmark::State& state) {
    RegisterBindingDataTypes();
    BindableObject* data = BindableObject::New();
    int64_t heard = 0;
    data->AddIntListener("hp",
                         [&heard](int32_t now, int32_t, const std::string&) { heard += now; });
    const std::string key = "hp";
    int32_t value = 0;
    for (auto _ : state) {
        data->SetInt(key, ++value);
    }
    size_t allocations = 0;
    {
        Bench::AllocationCounter counter;
        for (int i = 0; i < 1000; ++i) {
            data->SetInt(key, ++value);
        }
        allocations = counter.Count();
    }
    benchmark::DoNotOptimize(heard);
    state.counters["allocations_per_set"] = static_cast<double>(allocations) / 1000.0;
    state.counters["goal"] = 0;
    data->Delete();
}
BENCHMARK(BM_SetIntWithOneListener);

/// A script sets an integer whose one listener is a script function.
void BM_ScriptSetIntWithOneListener(benchmark::State& state) {
    RegisterBindingDataTypes();
    LuaState lua;
    lua.Create();
    BindableObject* data = BindableObject::New();
    lua.SetGlobal("data", Ref<BindableObject>(data));
    lua.Run(R"lua(
        heard = 0
        data:AddIntListener("hp", function(now, old, key) heard = heard + now end)
        local value = 0
        function step(count)
            for _ = 1, count do
                value = value + 1
                data:SetInt("hp", value)
            end
        end
    )lua",
            "bench");
    auto step = [&](int count) { lua.Run("step(" + std::to_string(count) + ")", "step"); };
    for (auto _ : state) {
        step(100);
    }
    // What running a chunk costs by itself is counted apart and taken off.
    auto allocationsOf = [&](const char* chunk) {
        Bench::AllocationCounter counter;
        lua.Run(chunk, "step");
        return static_cast<double>(counter.Count());
    };
    double bare = allocationsOf("step(0)");
    double sets = allocationsOf("step(1000)");
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["allocations_per_set"] = (sets - bare) / 1000.0;
    state.counters["goal"] = 0;
    data->Delete();
    lua.Close();
}
BENCHMARK(BM_ScriptSetIntWithOneListener);

} // namespace
} // namespace Vantor
