// Appending to an input field: 64 KiB against 8 KiB appended in one call. The goal is linear
// growth: the ratio counter of BM_InputFieldAppendRatio, per byte, at most 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

/// Seconds to append `bytes` characters to an empty field with a label and a listener.
double AppendSeconds(size_t bytes) {
    Ref<GameObject> root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    Ref<GameObject> object = GameObject::Create("Field");
    object->AddComponent<RectTransform>();
    object->transform()->SetParent(root->transform(), false);
    auto* field = object->AddComponent<InputField>();
    Ref<GameObject> label = GameObject::Create("Label");
    label->AddComponent<RectTransform>();
    label->transform()->SetParent(object->transform(), false);
    field->SetTextComponent(label->AddComponent<Text>());
    size_t heard = 0;
    field->onValueChanged.Add([&](std::string text) { heard += text.size(); });
    std::string input(bytes, 'a');
    auto started = std::chrono::steady_clock::now();
    field->Append(input);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    benchmark::DoNotOptimize(heard);
    Object::DestroyImmediate(root.Get());
    Engine::Step();
    return seconds;
}

void BM_InputFieldAppendRatio(benchmark::State& state) {
    RegisterCanvasTypes();
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    double small = 0.0;
    double large = 0.0;
    for (auto _ : state) {
        small += AppendSeconds(8 * 1024);
        large += AppendSeconds(64 * 1024);
    }
    state.counters["append_8k_ms"] = small * 1000 / static_cast<double>(state.iterations());
    state.counters["append_64k_ms"] = large * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = large / small / 8.0;
    Clock::Set(nullptr);
}
BENCHMARK(BM_InputFieldAppendRatio)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
