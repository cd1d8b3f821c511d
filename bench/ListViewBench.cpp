// A scrolling frame of the recycling list: the same viewport over 1,000,000 items against 100
// items, with as many live items (the goal: at most 1.2 times the cost).

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/ListScroller.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"
#include "ui/UITypes.h"

namespace Vantor {
namespace {

// Makes an object whose transform is a RectTransform, which the static_casts below rely on. A null
// parent leaves it a root.
Ref<GameObject> Element(const char* name, Transform* parent) {
    Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    if (parent) {
        object->transform()->SetParent(parent, false);
    }
    return object;
}

/// One list of `count` items of 30 units (4 apart) in a 200-unit viewport.
struct ScrollingList {
    ScrollingList(Transform* root, int count) {
        object = Element("List", root);
        static_cast<RectTransform*>(object->transform())->SetSizeDelta({200, 200});
        auto* scroller = object->AddComponent<ListScroller>();
        Ref<GameObject> content = Element("Content", object->transform());
        scroller->SetContent(static_cast<RectTransform*>(content->transform()));
        cell = Element("Cell", root);
        static_cast<RectTransform*>(cell->transform())->SetSizeDelta({180, 30});
        // The cell is only the template that items are made from, so it stays inactive and is not
        // drawn or updated as a row itself.
        cell->SetActive(false);
        list = object->AddComponent<LoopListView2>();
        ItemPrefabConfData conf;
        conf.mItemPrefab = cell;
        // A row takes 30 + 4 = 34 units, so about six fit the 200-unit viewport, whatever the item
        // count.
        conf.mPadding = 4;
        list->mItemPrefabDataList = {conf};
        list->InitListView(
            count,
            [](LoopListView2* owner, int index) -> LoopListViewItem2* {
                // An index outside the list gets no item. The name passed below has to match that
                // of the template object, "Cell".
                if (index < 0 || index >= owner->ItemTotalCount()) {
                    return nullptr;
                }
                LoopListViewItem2* item = owner->NewListViewItem("Cell");
                item->mUserIntData1 = index;
                return item;
            },
            0, nullptr, 0.0f);
    }

    /// Scrolls back and forth over the first 3,000 units, as a finger would.
    void Scroll(int frame) {
        // A triangle wave with a period of 600 frames and steps of 10 units: frame 299 gives 2990,
        // frame 300 gives 3000, frame 450 gives 1500 and frame 599 gives 10, so the wrap to 0 is
        // no jump. The 100-item list is about 3,400 units long, so even at 3,000 the viewport is
        // still full.
        float phase = static_cast<float>(frame % 600);
        float y = phase < 300 ? phase * 10.0f : (600 - phase) * 10.0f;
        RectTransform* container = list->ContainerTrans();
        container->SetAnchoredPosition({0.0f, y});
    }

    Ref<GameObject> object;
    Ref<GameObject> cell;
    LoopListView2* list = nullptr;
};

void BM_ListViewScrollFrame(benchmark::State& state) {
    RegisterUITypes();
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    Ref<GameObject> root = Element("Canvas", nullptr);
    root->AddComponent<Canvas>();
    ScrollingList small(root->transform(), 100);
    ScrollingList large(root->transform(), 1000000);
    std::chrono::steady_clock::duration smallTime{};
    std::chrono::steady_clock::duration largeTime{};
    int frame = 0;
    // Times 30 frames of one list while the other is inactive. The switch is made before the timer
    // starts, so that only scrolling and stepping are measured.
    auto run = [&](ScrollingList& active, ScrollingList& idle,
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
    for (auto _ : state) {
        run(small, large, smallTime);
        run(large, small, largeTime);
        // Moves on only after both runs, so that both lists scroll through the same positions. An
        // iteration covers 30 of the 600 frames, so a full sweep takes 20 iterations.
        frame += 30;
    }
    double smallSeconds = std::chrono::duration<double>(smallTime).count();
    double largeSeconds = std::chrono::duration<double>(largeTime).count();
    state.counters["large_over_small"] = smallSeconds > 0.0 ? largeSeconds / smallSeconds : 0.0;
    state.counters["goal_at_most"] = 1.2;
    state.counters["live_small"] = small.list->ShownItemCount();
    state.counters["live_large"] = large.list->ShownItemCount();
    state.counters["made_small"] = small.list->CreatedItemCount();
    state.counters["made_large"] = large.list->CreatedItemCount();
    // The clock is a local, so it must be unset before returning, and the engine goes down first
    // while it is still in place.
    Engine::Shutdown();
    Clock::Set(nullptr);
}
BENCHMARK(BM_ListViewScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace Vantor
