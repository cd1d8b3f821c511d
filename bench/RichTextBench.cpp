// Rich chat bubbles: a frame in which nothing changed against one in which one bubble got a new
// text, and building one bubble's mesh with shadows and outlines. The goals: an unchanged frame
// allocates nothing and rebuilds no mesh, and a build allocates nothing once its vertex list
// has grown to its size (it reserves once).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Allocations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "ui/UIRichText.h"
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

std::string Bubble(int i) {
    return Format("你好 {} <icon name=coin type=Coin size=20 event=buy args={}/> "
                  "<material=underline event=open args={}>详细的说明</material> "
                  "<material=shadow>阴影</material> <material=outline>描边</material>",
                  i, i, i);
}

/// 50 bubbles on a canvas, with a pool of icons and underlines.
class BubbleWorld {
public:
    explicit BubbleWorld(int count) {
        RegisterUITypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        SpawnPool* pool = PoolManager::Create("Icons");
        for (const char* name : {"Coin", "underline"}) {
            Ref<GameObject> prefab = Element(name, nullptr);
            prefab->AddComponent<Image>();
            prefab->SetActive(false);
            PrefabPool settings;
            settings.prefab = prefab;
            pool->CreatePrefabPool(settings);
        }
        Ref<GameObject> root = Element("Canvas", nullptr);
        root->AddComponent<Canvas>();
        for (int i = 0; i < count; ++i) {
            Ref<GameObject> object = Element("Bubble", root->transform());
            static_cast<RectTransform*>(object->transform())->SetSizeDelta({240, 80});
            auto* text = object->AddComponent<UIRichTextBase>();
            text->SetFont(Font::GetDefault());
            text->SetFontSize(18);
            text->iconPool = pool;
            text->SetText(Bubble(i));
            m_Texts.push_back(text);
        }
        Steps(4);
    }
    ~BubbleWorld() {
        Engine::Shutdown();
        Clock::Set(nullptr);
    }

    void Step() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    uint64_t Rebuilds() const {
        uint64_t sum = 0;
        for (UIRichTextBase* text : m_Texts) {
            sum += text->GeometryVersion();
        }
        return sum;
    }
    std::vector<UIRichTextBase*>& texts() { return m_Texts; }

private:
    ManualClock m_Clock;
    std::vector<UIRichTextBase*> m_Texts;
};

/// Range 0: nothing changes; 1: one bubble gets a new text each frame.
void BM_RichBubblesFrame(benchmark::State& state) {
    if (!Font::GetDefault()) {
        state.SkipWithError("the system has no Noto fonts");
        return;
    }
    BubbleWorld world(50);
    bool changing = state.range(0) == 1;
    size_t allocations = 0;
    uint64_t rebuilds = 0;
    int64_t frames = 0;
    int next = 0;
    for (auto _ : state) {
        if (changing) {
            world.texts()[static_cast<size_t>(next) % 50]->SetText(Bubble(1000 + next));
            ++next;
        }
        uint64_t before = world.Rebuilds();
        Bench::AllocationCounter counter;
        world.Step();
        allocations += counter.Count();
        rebuilds += world.Rebuilds() - before;
        ++frames;
    }
    double n = static_cast<double>(std::max<int64_t>(1, frames));
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["mesh_rebuilds_per_frame"] = static_cast<double>(rebuilds) / n;
    state.counters["goal_unchanged"] = 0;
}
BENCHMARK(BM_RichBubblesFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// One bubble's mesh built again: glyphs, two icons' places, a shadow, an outline and an
/// underline.
void BM_RichTextBuild(benchmark::State& state) {
    if (!Font::GetDefault()) {
        state.SkipWithError("the system has no Noto fonts");
        return;
    }
    BubbleWorld world(1);
    UIRichTextBase* text = world.texts()[0];
    text->UpdateGeometryNow();
    size_t allocations = 0;
    int64_t builds = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        text->UpdateGeometryNow();
        allocations += counter.Count();
        ++builds;
    }
    state.counters["allocations_per_build"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, builds));
    state.counters["vertices"] = static_cast<double>(text->MeshVertices().size());
}
BENCHMARK(BM_RichTextBuild)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
