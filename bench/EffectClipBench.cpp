// Clipping the effects inside a list mask: applying the clip rectangle to 100 renderers' materials
// through one shared list. The goal: no allocation once the materials hold their values.

#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/FXRectMask.h"
#include "ui/UITypes.h"

namespace Vantor {
namespace {

// Makes an interface object with a `RectTransform`. A null `parent` leaves it at the top of the
// hierarchy, as for the canvas. The caller gets the reference.
Ref<GameObject> Element(const char* name, Transform* parent) {
    Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<RectTransform>();
    if (parent) {
        object->transform()->SetParent(parent, false);
    }
    return object;
}

void BM_EffectClipping100(benchmark::State& state) {
    RegisterUITypes();
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    {
        Ref<GameObject> cameraObject = GameObject::Create("UICamera");
        auto* camera = cameraObject->AddComponent<Camera>();
        Ref<GameObject> root = Element("Canvas", nullptr);
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        Ref<GameObject> viewport = Element("Viewport", root->transform());
        viewport->AddComponent<RectMask2D>();
        Ref<GameObject> effects = Element("Effects", viewport->transform());
        // Each renderer gets a material of its own, so one application of the rectangle has 100
        // separate materials to reach rather than one shared by all.
        for (int i = 0; i < 100; ++i) {
            Ref<GameObject> sprite = GameObject::Create("Sprite");
            sprite->transform()->SetParent(effects->transform(), false);
            sprite->AddComponent<SpriteRenderer>()->SetSharedMaterials(
                {MakeRef<Material>(Shader::Find("Sprites/Default"))});
        }
        auto* mask = effects->AddComponent<FXRectMask>();
        Rect clip(-50, -50, 100, 100);
        // The first application happens outside the count, because it may have to create the
        // values in the materials. The loop then repeats the same rectangle, which measures the
        // settled state.
        mask->SetClipRect(clip, true);
        size_t allocations = 0;
        int64_t applied = 0;
        for (auto _ : state) {
            // A fresh counter for each pass takes in the one call and nothing of the loop around
            // it.
            Bench::AllocationCounter counter;
            mask->SetClipRect(clip, true);
            allocations += counter.Count();
            ++applied;
        }
        // The floor of 1 keeps the division defined if the loop never ran.
        state.counters["allocations_per_apply"] =
            static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, applied));
        // Shows how many renderers the mask really holds, so that a count of zero allocations
        // can't come unnoticed from an empty list.
        state.counters["renderers"] = static_cast<double>(mask->subrenderers().size());
        state.counters["goal"] = 0;
    }
    Engine::Shutdown();
    // The clock is a local of this function, so the global pointer to it must be cleared before
    // returning, and after the shutdown, which may still read the time.
    Clock::Set(nullptr);
}
BENCHMARK(BM_EffectClipping100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
