// Text layout's costs: laying out a changed text against laying out the same text again (which
// does nothing), the allocations of each (the goal is none once the buffers have grown), and
// 200 texts in one font set sharing one atlas texture, so that the canvas can draw them in one
// batch.

#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "Allocations.h"
#include "engine/text/TextGenerator.h"

namespace Vantor {
namespace {

const char* const kTexts[] = {
    "The quick brown fox jumps over the lazy dog, twice.",
    "다람쥐 헌 쳇바퀴에 타고파, 그리고 한 번 더 말이지.",
    "我能吞下玻璃而不伤身体，再说一遍也无妨呀。",
    "<b>Rich</b> <color=#ff0000>text</color> with <size=30>sizes</size> and more words.",
};

TextGenerationSettings Settings() {
    TextGenerationSettings settings;
    settings.font = Font::GetDefault();
    settings.fontSize = 24;
    settings.generationExtents = {240.0f, 400.0f};
    settings.textAnchor = TextAnchor::MiddleCenter;
    return settings;
}

/// Range 0: the same text every time; 1: a different text every time.
void BM_TextPopulate(benchmark::State& state) {
    TextGenerationSettings settings = Settings();
    if (!settings.font) {
        state.SkipWithError("the system has no Noto fonts");
        return;
    }
    bool changing = state.range(0) == 1;
    TextGenerator generator;
    // Warm: every glyph in the atlas, every buffer at its size.
    for (const char* text : kTexts) {
        generator.Populate(text, settings);
    }
    size_t next = 0;
    size_t allocations = 0;
    int64_t layouts = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        const char* text = kTexts[changing ? next++ % std::size(kTexts) : 0];
        benchmark::DoNotOptimize(generator.Populate(text, settings));
        allocations += counter.Count();
        ++layouts;
    }
    state.counters["allocations_per_layout"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, layouts));
    state.counters["goal"] = 0;
}
BENCHMARK(BM_TextPopulate)->ArgName("changing")->Arg(0)->Arg(1);

/// 200 texts of mixed scripts laid out: how long that takes, and how many atlas textures their
/// quads sample (the goal is one).
void BM_TextManyShareOneAtlas(benchmark::State& state) {
    TextGenerationSettings settings = Settings();
    if (!settings.font) {
        state.SkipWithError("the system has no Noto fonts");
        return;
    }
    std::vector<Ref<TextGenerator>> generators;
    for (int i = 0; i < 200; ++i) {
        generators.push_back(MakeRef<TextGenerator>());
    }
    std::set<Texture*> textures;
    for (auto _ : state) {
        textures.clear();
        for (size_t i = 0; i < generators.size(); ++i) {
            std::string text = kTexts[i % std::size(kTexts)] + std::to_string(i);
            // Lines and quads anew each time (their shaping is kept): the time is that of 200.
            generators[i]->Invalidate();
            generators[i]->Populate(text, settings);
            textures.insert(settings.font->texture());
        }
    }
    state.counters["atlas_textures"] = static_cast<double>(textures.size());
    state.counters["goal"] = 1;
}
BENCHMARK(BM_TextManyShareOneAtlas)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
