// Presentation components in a steady frame: a hole image that follows a moving target, and
// particle systems with continuous births driven along a path, towards a target and by a flow,
// with an instance bound to each live particle. The goal is no allocation per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "dialogue/presentation/HoleImage.h"
#include "dialogue/presentation/ParticleEvents.h"
#include "dialogue/presentation/ParticleMotion.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Graphics.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

// Runs presentation components in a headless scene under a manual clock and measures a steady
// frame's time and allocations. The world's constructor prepares types, clock and display, Build
// fills the scene from a bit mask, and Step moves the target, advances the clock and runs the
// engine. The benchmark warms up, times single steps, then counts allocations over further steps
// outside the timed loop. Build has to come before Step, which dereferences the target pointer
// that Build sets.
class PresentationWorld {
public:
    PresentationWorld() {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterGfxTypes();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        // Installed before the reset, so that time restarts from the clock that Step advances.
        Clock::Set(&m_Clock);
        Time::Reset();
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        settings.width = 360;
        settings.height = 640;
        Display::Configure(settings);
        Graphics::Install();
    }
    ~PresentationWorld() {
        m_Objects.clear();
        Engine::Shutdown();
        // The clock is a member and dies right after this body, so the global pointer to it is
        // withdrawn here.
        Clock::Set(nullptr);
    }

    /// `parts` picks what the frame holds: 1 the hole image, 2 to 16 the four particle effects.
    void Build(int parts) {
        Ref<GameObject> canvas = Add("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        Ref<GameObject> target = Add("Target");
        m_Target = target->AddComponent<RectTransform>();
        m_Target->SetParent(canvas->transform(), false);
        m_Target->SetSizeDelta({80, 40});
        Ref<GameObject> cover = Add("Cover");
        auto* rect = cover->AddComponent<RectTransform>();
        rect->SetParent(canvas->transform(), false);
        // Anchors at opposite corners with no size delta stretch the cover over its whole parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        // The cover itself is created for any mask, so `parts` = 0 gives a baseline with the
        // canvas and its plain objects.
        if (parts & 1) {
            cover->AddComponent<HoleImage>()->SetTarget(m_Target);
        }

        Ref<GameObject> path = Add("Path");
        auto* way = path->AddComponent<WaypointPath>();
        way->waypoints = {{Vector3(0, 0, 0), {}, 0}, {Vector3(5, 2, 0), {}, 0}};
        Ref<GameObject> goal = Add("Goal");
        goal->transform()->SetPosition({3, 3, 0});
        m_Bead = Add("Bead");
        m_Bead->SetActive(false);
        for (int kind = 0; kind < 4; ++kind) {
            // Bit 0 belongs to the hole image, so effect `kind` is tested at 2 << kind: kind 0 is
            // 2 and kind 3 is 16. A mask of 8 therefore builds kind 2 alone, the flow.
            if (!(parts & (2 << kind))) {
                continue;
            }
            Ref<GameObject> effect = Add("Effect");
            // Inactive until the component has its path, target or prefab, so that it does not
            // start with fields half set.
            effect->SetActive(false);
            auto* system = effect->AddComponent<ParticleSystem>();
            system->main()->startLifetime = MinMaxCurve(0.5f);
            system->main()->SetMaxParticles(200);
            // 300 births a second living 0.5 s give about 150 live particles, under the maximum of
            // 200, so the cap does not cut the births.
            system->emission()->rateOverTime = MinMaxCurve(300.0f);
            switch (kind) {
            case 0:
                effect->AddComponent<ParticleFollowPath>()->path = way;
                break;
            case 1:
                effect->AddComponent<ParticleMoveToTarget>()->target = goal->transform();
                break;
            case 2: {
                auto* flow = effect->AddComponent<ParticleSystemFlow>();
                flow->target = goal->transform();
                flow->startTime = 0.1f;
                break;
            }
            default:
                // A steady count: births match deaths once the first lifetime has passed.
                effect->AddComponent<ParticleSystemBindInstantiate>()->m_Prefabs = {m_Bead};
                break;
            }
            effect->SetActive(true);
        }
    }
    void Step() {
        ++m_Frame;
        // x runs from 1 to 99, then 0 and round again, so it differs from the previous step's and
        // the hole has to follow in each frame.
        m_Target->SetAnchoredPosition({static_cast<float>(m_Frame % 100), 0.0f});
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    // Counts whole steps, target move and clock included. `frames` must be above zero, as it
    // divides the count.
    double AllocationsPerFrame(int frames) {
        Bench::AllocationCounter counter;
        for (int i = 0; i < frames; ++i) {
            Step();
        }
        return static_cast<double>(counter.Count()) / frames;
    }

private:
    // The list holds a second reference, so the object outlives the local one in Build.
    Ref<GameObject> Add(const char* name) {
        Ref<GameObject> object = GameObject::Create(name);
        m_Objects.push_back(object);
        return object;
    }

    ManualClock m_Clock;
    std::vector<Ref<GameObject>> m_Objects;
    // Borrowed from the Target object, which m_Objects keeps alive; null until Build has run.
    RectTransform* m_Target = nullptr;
    Ref<GameObject> m_Bead;
    int m_Frame = 0;
};

void BM_PresentationSteadyFrame(benchmark::State& state) {
    PresentationWorld world;
    world.Build(static_cast<int>(state.range(0)));
    // Past the first lifetime, so that the bound instances are at a steady count.
    for (int i = 0; i < 120; ++i) {
        // 120 steps of 1/60 s are 2 s, four particle lifetimes.
        world.Step();
    }
    for (auto _ : state) {
        world.Step();
    }
    state.counters["frame_allocations_per_frame"] = world.AllocationsPerFrame(120);
    state.counters["goal"] = 0;
}
// 31 is everything; the others show each part alone.
BENCHMARK(BM_PresentationSteadyFrame)
    ->Arg(31)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
