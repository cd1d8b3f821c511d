// The canvas's rebuild costs: a still canvas of 5,000 graphics (the goal: no rebuild and no
// allocation in a frame), one changed text against a full rebuild (the goal: at most 5%), and
// the draws of 500 images from one atlas with 200 texts (the goal: at most 10).

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Allocations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

/// A screen-sized canvas of rows of panels, each with images cut from one atlas; `texts` of
/// the images carry a label, as buttons do.
class CanvasWorld {
public:
    // `graphics` counts images and labels together: 5000 with 200 texts gives 4800 images and 200
    // labels. `drawing` adds a headless display and a camera, which only the benchmark of draw
    // calls needs.
    CanvasWorld(int graphics, int texts, bool drawing = false) {
        RegisterCanvasTypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        // The display is configured before Graphics is installed, and both come before the atlas
        // and the canvas are made.
        if (drawing) {
            DisplaySettings settings;
            settings.mode = DisplayMode::Headless;
            settings.width = 720;
            settings.height = 1280;
            Display::Configure(settings);
            Graphics::Install();
            GameObject::Create("Camera")->AddComponent<Camera>();
        }
        m_Atlas = MakeRef<Texture2D>(256, 256, TextureFormat::RGBA32, false);
        m_Atlas->SetPixels(std::vector<Color>(256 * 256, Color::white));
        m_Atlas->Apply(false, false);
        // Sixteen cells of 64 pixels fill the 256-pixel atlas in four rows of four; sprite 5
        // starts at (64, 64). All share one texture, which is what lets images with different
        // sprites go into one draw. The 8-pixel border is for the images of type Sliced.
        for (int i = 0; i < 16; ++i) {
            m_Sprites.push_back(Sprite::Create(
                m_Atlas.Get(),
                Rect(static_cast<float>(i % 4) * 64, static_cast<float>(i / 4) * 64, 64, 64),
                {0.5f, 0.5f}, 100.0f, Vector4(8, 8, 8, 8)));
        }
        Ref<GameObject> root = Element("Canvas", nullptr);
        m_Canvas = root->AddComponent<Canvas>();
        Transform* panel = nullptr;
        for (int i = 0; i < graphics; ++i) {
            // The first turn always makes a panel, so no item lacks a parent. While labels are
            // being added i grows by two a turn, so panels start at 0, 50, 100 and so on; after
            // that, at each multiple of 25.
            if (i % 25 == 0) {
                panel = Element("Panel", root->transform())->transform();
            }
            Ref<GameObject> item = Element("Item", panel);
            auto* rect = static_cast<RectTransform*>(item->transform());
            // Buttons in rows of 25 that do not overlap, as a screen lays them out.
            rect->SetSizeDelta({24, 24});
            // A step of 28 leaves a gap of 4 between items 24 wide. Item 30 is in column 5 of row
            // 1, at (-210, -572).
            rect->SetAnchoredPosition(
                {static_cast<float>(i % 25) * 28 - 350, static_cast<float>(i / 25) * 28 - 600});
            auto* image = item->AddComponent<Image>();
            image->SetSprite(m_Sprites[static_cast<size_t>(i) % m_Sprites.size()].Get());
            image->SetType(i % 3 == 0 ? Image::Type::Sliced : Image::Type::Simple);
            m_Images.push_back(image);
            // Without a default font no label is made, the graphics are all images, and texts()
            // stays empty, which callers have to expect.
            if (static_cast<int>(m_Texts.size()) < texts && Font::GetDefault()) {
                Ref<GameObject> label = Element("Label", item->transform());
                static_cast<RectTransform*>(label->transform())->SetSizeDelta({24, 12});
                auto* text = label->AddComponent<Text>();
                text->SetFont(Font::GetDefault());
                text->SetFontSize(8);
                text->SetText(Format("Item {:04}", i));
                m_Texts.push_back(text);
                ++i; // The label counts as one of the graphics.
            }
        }
        // The first frames build the layout and the batches, so what is measured later starts from
        // a settled canvas.
        Steps(3);
    }
    ~CanvasWorld() {
        // The shutdown comes first, as the manual clock is a member and must outlast the engine's
        // use of it.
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

    Canvas* canvas() const { return m_Canvas; }
    std::vector<Image*>& images() { return m_Images; }
    std::vector<Text*>& texts() { return m_Texts; }

private:
    // Makes an object whose transform is a RectTransform; the static_casts in the constructor rely
    // on that. The component is added before the object gets its parent.
    static Ref<GameObject> Element(const char* name, Transform* parent) {
        Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        if (parent) {
            object->transform()->SetParent(parent, false);
        }
        return object;
    }

    ManualClock m_Clock;
    Ref<Texture2D> m_Atlas;
    std::vector<Ref<Sprite>> m_Sprites;
    // Plain pointers to components in the scene, not to be used after Engine::Shutdown.
    std::vector<Image*> m_Images;
    std::vector<Text*> m_Texts;
    Canvas* m_Canvas = nullptr;
};

// Calls the canvas update alone, not a whole frame, so that other engine work adds neither time
// nor allocations.
void BM_CanvasStillFrame(benchmark::State& state) {
    CanvasWorld world(static_cast<int>(state.range(0)), 200);
    // Read after the constructor's three frames, so the rebuilds that set up the canvas are not
    // held against the still one.
    uint32_t before = world.canvas()->BatchRebuilds();
    for (auto _ : state) {
        CanvasUpdateRegistry::PerformUpdate();
    }
    size_t allocations = 0;
    {
        Bench::AllocationCounter counter;
        for (int i = 0; i < 600; ++i) {
            CanvasUpdateRegistry::PerformUpdate();
        }
        allocations = counter.Count();
    }
    // A total over the timed loop and the 600 counted updates, not a figure per frame: a single
    // rebuild anywhere makes it 1.
    state.counters["rebuilds"] = world.canvas()->BatchRebuilds() - before;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / 600.0;
    state.counters["goal"] = 0;
}
BENCHMARK(BM_CanvasStillFrame)->ArgNames({"graphics"})->Arg(5000);

/// A rebuild of everything against a rebuild after one text changed, timed in turn in the same
/// run; the ratio is the figure. `range(1)` 0 keeps the text's length (a counter), 1 changes it.
void BM_CanvasOneTextAgainstFull(benchmark::State& state) {
    CanvasWorld world(static_cast<int>(state.range(0)), 200);
    std::vector<Image*>& images = world.images();
    std::vector<Text*>& texts = world.texts();
    if (texts.empty()) {
        state.SkipWithError("the system has no Noto fonts");
        return;
    }
    bool newLength = state.range(1) != 0;
    // One label keeps changing, as a score does.
    Text* changed = texts[texts.size() / 2];
    // Ten characters, as many as "Score {:04}" gives, so the first change in the fixed-length case
    // keeps the length as well.
    changed->SetText("Score 0000");
    CanvasUpdateRegistry::PerformUpdate();
    using Clock = std::chrono::steady_clock;
    Clock::duration full{};
    Clock::duration one{};
    int turn = 0;
    for (auto _ : state) {
        // Both rebuilds are timed within each iteration, so a slow spell of the machine falls on
        // both. The time the library itself reports is their sum; only the ratio below compares
        // them.
        auto start = Clock::now();
        // Marking everything dirty is part of the full rebuild's time, just as SetText is part of
        // the other's.
        for (Image* image : images) {
            image->SetAllDirty();
        }
        for (Text* text : texts) {
            text->SetAllDirty();
        }
        CanvasUpdateRegistry::PerformUpdate();
        auto middle = Clock::now();
        ++turn;
        // The text differs from the last on each turn, so there is always a change to rebuild.
        // With a new length, odd turns show "Score 7" and even ones "Score 1234". Otherwise turn
        // 12 shows "Score 0012", and the modulo keeps turn 10000 at four digits.
        changed->SetText(newLength ? Format("Score {}", turn % 2 ? 7 : 1234)
                                   : Format("Score {:04}", turn % 10000));
        CanvasUpdateRegistry::PerformUpdate();
        auto end = Clock::now();
        full += middle - start;
        one += end - middle;
    }
    double fullSeconds = std::chrono::duration<double>(full).count();
    double oneSeconds = std::chrono::duration<double>(one).count();
    // With 20 ms for the full rebuilds and 0.8 ms for the others the ratio is 0.04, within the
    // goal of 0.05.
    state.counters["one_over_full"] = fullSeconds > 0.0 ? oneSeconds / fullSeconds : 0.0;
    state.counters["goal_at_most"] = 0.05;
}
BENCHMARK(BM_CanvasOneTextAgainstFull)
    ->ArgNames({"graphics", "new_length"})
    ->Args({5000, 0})
    ->Args({5000, 1});

// The 200 added to the argument make room for the labels: 700 graphics come out as 500 images and
// 200 texts. Without a font they would be 700 images, which is why the number of texts is reported
// too.
void BM_CanvasAtlasDraws(benchmark::State& state) {
    CanvasWorld world(static_cast<int>(state.range(0)) + 200, 200, true);
    // Asked only after the world is built, since its constructor is what configures the display.
    if (!Display::EnsureContext()) {
        state.SkipWithError("no device can draw here");
        return;
    }
    for (auto _ : state) {
        // A whole frame, unlike in the still benchmark, because the draw calls come from the
        // camera's rendering.
        world.Step();
    }
    state.counters["draw_calls"] = Graphics::drawCalls();
    state.counters["texts"] = static_cast<double>(world.texts().size());
    state.counters["batches"] = world.canvas()->batchCount();
    state.counters["goal_at_most"] = 10;
}
BENCHMARK(BM_CanvasAtlasDraws)->ArgNames({"images"})->Arg(500);

} // namespace
} // namespace Vantor
