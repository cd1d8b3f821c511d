// What the toolkit's reflection caches cost as they grow, in one run: a cached call by key and a
// repeated attribute query should cost the same with 1 and with 1,000 registered members.

#include <benchmark/benchmark.h>

#include "engine/reflect/Registry.h"
#include "toolkit/ReflectionUtils.h"

namespace Vantor::ToolkitBench {

class Marker final : public Object {
public:
    static void Describe(TypeBuilder<Marker>&) {}
};

/// A class with `N` methods, each a registration of its own.
template <int N>
class Wide final : public Object {
public:
    int32_t Add(int32_t value) { return value + 1; }
    static void Describe(TypeBuilder<Wide>& type) {
        type.Attribute(MakeRef<Marker>());
        for (int i = 0; i < N; ++i) {
            type.Method("Add" + std::to_string(i), &Wide::Add, NoFlags);
        }
    }
};

using QKToolKit::Utilities::BindingFlags;
using QKToolKit::Utilities::BoxedValue;
using QKToolKit::Utilities::ReflectionMethod;
using QKToolKit::Utilities::ReflectionUtils;

template <int N>
ReflectionMethod& MethodsOf() {
    static ReflectionMethod methods = [] {
        Registry::Instance().Register<Wide<N>>();
        Registry::Instance().Finish();
        ReflectionMethod made(&TypeOf<Wide<N>>());
        const ValueType* args[] = {&ValueTypeOf<int32_t>()};
        for (int i = 0; i < N; ++i) {
            made.Register("Add" + std::to_string(i), BindingFlags::Instance | BindingFlags::Public,
                          args);
        }
        return made;
    }();
    return methods;
}

template <int N>
void CachedInvoke(benchmark::State& state) {
    ReflectionMethod& methods = MethodsOf<N>();
    auto instance = MakeRef<Wide<N>>();
    BoxedValue args[] = {BoxedValue::Of(int32_t(41))};
    std::string name = "Add" + std::to_string(N / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(methods.Invoke<int32_t>(name, instance.Get(), args));
    }
}
BENCHMARK(CachedInvoke<1>);
BENCHMARK(CachedInvoke<1000>);

template <int N>
void RepeatedTypeAttributes(benchmark::State& state) {
    MethodsOf<N>();
    const TypeInfo* type = &TypeOf<Wide<N>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReflectionUtils::GetTypeAttributes(type, true).size());
    }
}
BENCHMARK(RepeatedTypeAttributes<1>);
BENCHMARK(RepeatedTypeAttributes<1000>);

} // namespace Vantor::ToolkitBench
