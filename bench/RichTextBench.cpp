// Rich chat bubbles beside images clipped by polygon masks: a frame in which nothing changed
// against one in which one bubble got a new text, and building one bubble's mesh with shadows
// and outlines. The goals: an unchanged frame of 50 bubbles and 20 mesh-masked images allocates
// nothing and rebuilds no mesh, and a build allocates nothing once its vertex list has grown to
// its size (it reserves once).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Allocations.h"
#include "engine/asset/Resources.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Font.h"
#include "ui/MeshMask.h"
#include "ui/UIImage.h"
#include "ui/UIRichText.h"
#include "ui/UITypes.h"

namespace Vantor {
namespace {

// Adds the RectTransform before parenting, because BubbleWorld casts the object's transform() to
// RectTransform to size and place it. A null parent leaves the object a root, which is how the
// canvas itself is made.
Ref<GameObject> Element(const char* name, Transform* parent) {
    Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    if (parent) {
        object->transform()->SetParent(parent, false);
    }
    return object;
}

// Writes i in three places: the visible text, the icon's args and the underline's args. Bubble(7)
// starts with "你好 7" and carries args=7 twice, so two different numbers never give the same
// markup, and a new number is a real change of text.
std::string Bubble(int i) {
    return Format("你好 {} <icon name=coin type=Coin size=20 event=buy args={}/> "
                  "<material=underline event=open args={}>详细的说明</material> "
                  "<material=shadow>阴影</material> <material=outline>描边</material>",
                  i, i, i);
}

/// Bubbles on a canvas with the built-in pool of icons and underlines, and images drawn through
/// square polygon masks that lie half outside them.
class BubbleWorld {
public:
    // Sets the world up in dependency order: types before any component is added, the manual clock
    // before Time::Reset, the resource root before the load, and the pool before the bubbles that
    // are given it. VANTOR_SOURCE_DIR in the environment wins over the source tree compiled in.
    explicit BubbleWorld(int count, int masked = 0) {
        RegisterUITypes();
        Clock::Set(&m_Clock);
        Time::Reset();
        const char* source = std::getenv("VANTOR_SOURCE_DIR");
        const std::filesystem::path top = source != nullptr
                                              ? std::filesystem::path(source)
                                              : std::filesystem::path(VANTOR_SOURCE_TREE);
        Resources::SetRoot((top / "resources").string());
        if (Ref<Object> pools = Resources::Load("ui/richtext/RichTextIcons")) {
            m_Pools = Instantiate(pools.Get());
        }
        // Looked up by name only after the loaded prefab was instantiated. The pointer is then
        // shared by the bubbles made below, while m_Pools keeps a reference to the instance.
        SpawnPool* pool = PoolManager::Get("RichTextIcons");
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
        // One 4x4 texture and one sprite covering it serve the masked images. The members hold
        // references to both for the life of the world, since the images are handed raw pointers.
        m_Texture = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        m_Sprite = Sprite::Create(m_Texture.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
        for (int i = 0; i < masked; ++i) {
            // Lays the images out in rows of five, 120 apart, so that images 100 wide keep a gap
            // of 20. Image 0 is at (-240, -180), image 7 falls in column 2 of row 1 at (0, -60),
            // and image 19 is at (240, 180). The integer division i / 5 picks the row.
            Vector2 at(static_cast<float>(i % 5) * 120.0f - 240.0f,
                       static_cast<float>(i / 5) * 120.0f - 180.0f);
            Ref<GameObject> object = Element("MeshImage", root->transform());
            auto* rect = static_cast<RectTransform*>(object->transform());
            rect->SetSizeDelta({100, 100});
            rect->SetAnchoredPosition(at);
            object->AddComponent<UIImage>()->SetSprite(m_Sprite.Get());
            auto* meshImage = object->AddComponent<UIMeshImage>();
            meshImage->isRebuildMeshMask = true;
            Ref<GameObject> maskObject = Element("Mask", root->transform());
            // The mask's square is 100 wide around its own origin, so moving it 50 to the right of
            // the image's position makes it cover one half of the image and empty space beyond.
            // The clipping therefore has real work to do.
            static_cast<RectTransform*>(maskObject->transform())
                ->SetAnchoredPosition(at + Vector2(50, 0));
            auto* mask = maskObject->AddComponent<UIMeshMask>();
            mask->vertices = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
            // Two triangles that share the diagonal from vertex 0 to vertex 2. The indices refer
            // to the list above, so a change to the vertices has to keep them in step.
            mask->triangles = {0, 1, 2, 0, 2, 3};
            meshImage->mask = mask;
            m_Masked.push_back(meshImage->graphic());
        }
        // Lets the first layouts and mesh builds happen here, so that a benchmark's first measured
        // frame doesn't include them.
        Steps(4);
    }
    // Shuts the engine down while the clock, texture and sprite still exist, as members are
    // destroyed only after this body. The global clock is then cleared so that it doesn't go on
    // pointing at m_Clock.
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
    // Sums the geometry versions of the bubbles and the masked images. The sum means nothing
    // alone; the difference between two calls tells how much was rebuilt in between.
    uint64_t Rebuilds() const {
        uint64_t sum = 0;
        for (UIRichTextBase* text : m_Texts) {
            sum += text->GeometryVersion();
        }
        for (Graphic* image : m_Masked) {
            sum += image->GeometryVersion();
        }
        return sum;
    }
    std::vector<UIRichTextBase*>& texts() { return m_Texts; }
    /// The masked images that draw something.
    int MaskedDrawn() const {
        int drawn = 0;
        for (Graphic* image : m_Masked) {
            drawn += image->MeshVertices().empty() ? 0 : 1;
        }
        return drawn;
    }

private:
    ManualClock m_Clock;
    Ref<Object> m_Pools;
    Ref<Texture2D> m_Texture;
    Ref<Sprite> m_Sprite;
    std::vector<UIRichTextBase*> m_Texts;
    std::vector<Graphic*> m_Masked;
};

/// 50 bubbles and 20 mesh-masked images. Range 0: nothing changes; 1: one bubble gets a new text
/// each frame.
void BM_RichBubblesFrame(benchmark::State& state) {
    // Checked before the world is built, because its constructor gives this font to each bubble.
    if (!Font::GetDefault()) {
        state.SkipWithError("the system has no Noto fonts");
        return;
    }
    BubbleWorld world(50, 20);
    bool changing = state.range(0) == 1;
    size_t allocations = 0;
    uint64_t rebuilds = 0;
    int64_t frames = 0;
    int next = 0;
    for (auto _ : state) {
        if (changing) {
            // Goes round the 50 bubbles, one per frame: next = 0 gives bubble 0 the text of 1000,
            // and next = 50 gives it that of 1050. Starting at 1000 keeps clear of the initial
            // texts 0 to 49. The call is inside the timed loop but before the counter starts, so
            // its own allocations are not in the figure, only those of the frame that follows.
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
    // Guards the other figures: had the masks clipped everything away, a frame without allocations
    // would prove little. With every image drawn this is 20.
    state.counters["masked_images_drawn"] = world.MaskedDrawn();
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
    // Grows the vertex list before anything is counted, so the loop measures builds that reuse it.
    text->UpdateGeometryNow();
    size_t allocations = 0;
    int64_t builds = 0;
    for (auto _ : state) {
        Bench::AllocationCounter counter;
        // Called directly, without stepping the engine, so the time and the count belong to the
        // mesh build and not to a frame around it.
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
