// A scrolling frame of the recycling scroll rect: the same 500-unit view over 1,000,000 items
// against 100 items, with as many live cells (the goal: at most 1.2 times the cost), and the
// pool making no copy once the first pass is over.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/LoopScrollRect.h"
#include "ui/UITypes.h"

namespace Vantor {
namespace {

Ref<GameObject> Element(const char* name, Transform* parent) {
    Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    if (parent) {
        object->transform()->SetParent(parent, false);
    }
    return object;
}

/// A vertical list of `count` cells 50 high in a 200 x 500 view, from a pool of its own.
struct ScrollingCells {
    ScrollingCells(Transform* root, int count) {
        object = Element("List", root);
        static_cast<RectTransform*>(object->transform())->SetSizeDelta({200, 500});
        list = object->AddComponent<LoopVerticalScrollRect>();
        Ref<GameObject> contentObject = Element("Content", object->transform());
        content = static_cast<RectTransform*>(contentObject->transform());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        contentObject->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        contentObject->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        poolObject = GameObject::Create(count > 100 ? "Large Pool" : "Small Pool");
        pool = poolObject->AddComponent<SpawnPool>();
        cell = Element("Cell", nullptr);
        cell->AddComponent<LayoutElement>()->SetPreferredHeight(50);
        cell->SetActive(false);
        PrefabPool settings;
        settings.prefab = cell;
        settings.preloadAmount = 0;
        pool->CreatePrefabPool(settings);
        list->spawnPool = pool;
        list->prefabName = "Cell";
        list->totalCount = count;
        list->SetContent(content);
        list->spawnDelegate = [this](Transform*, int index, bool) { last = index; };
        list->RefillCells();
    }

    /// Scrolls back and forth over the first 3,000 units, as a finger would.
    void Scroll(int frame) {
        float phase = static_cast<float>(frame % 600);
        float y = phase < 300 ? phase * 10.0f : (600 - phase) * 10.0f;
        // The list shifts its content as lines come and go: move it by the step only.
        float previous = static_cast<float>((frame + 599) % 600);
        float before = previous < 300 ? previous * 10.0f : (600 - previous) * 10.0f;
        list->StopMovement();
        Vector2 at = content->anchoredPosition();
        content->SetAnchoredPosition({at.x, at.y + y - before});
    }

    int Made() const { return pool->CountSpawned("Cell") + pool->CountDespawned("Cell"); }

    Ref<GameObject> object;
    Ref<GameObject> poolObject;
    Ref<GameObject> cell;
    LoopScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    SpawnPool* pool = nullptr;
    int last = 0;
};

void BM_LoopScrollRectFrame(benchmark::State& state) {
    RegisterUITypes();
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    Ref<GameObject> root = Element("Canvas", nullptr);
    root->AddComponent<Canvas>();
    ScrollingCells small(root->transform(), 100);
    ScrollingCells large(root->transform(), 1000000);
    std::chrono::steady_clock::duration smallTime{};
    std::chrono::steady_clock::duration largeTime{};
    int frame = 0;
    auto run = [&](ScrollingCells& active, ScrollingCells& idle,
                   std::chrono::steady_clock::duration& total) {
        idle.object->SetActive(false);
        active.object->SetActive(true);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 30; ++i) {
            active.Scroll(frame + i);
            clock.Advance(1.0 / 60.0);
            Engine::Step();
        }
        total += std::chrono::steady_clock::now() - start;
    };
    // The first pass over the range makes the copies; after it, none.
    for (int pass = 0; pass < 20; ++pass) {
        run(small, large, smallTime);
        run(large, small, largeTime);
        frame += 30;
    }
    int madeSmall = small.Made();
    int madeLarge = large.Made();
    smallTime = largeTime = {};
    for (auto _ : state) {
        run(small, large, smallTime);
        run(large, small, largeTime);
        frame += 30;
    }
    double smallSeconds = std::chrono::duration<double>(smallTime).count();
    double largeSeconds = std::chrono::duration<double>(largeTime).count();
    state.counters["large_over_small"] = smallSeconds > 0.0 ? largeSeconds / smallSeconds : 0.0;
    state.counters["goal_at_most"] = 1.2;
    state.counters["live_small"] = small.content->childCount();
    state.counters["live_large"] = large.content->childCount();
    state.counters["made_after_first_pass_small"] = small.Made() - madeSmall;
    state.counters["made_after_first_pass_large"] = large.Made() - madeLarge;
    Engine::Shutdown();
    Clock::Set(nullptr);
}
BENCHMARK(BM_LoopScrollRectFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace Vantor
