// Particles: a steady frame of effects, trails, lines and a rebuilt ribbon mesh, drawn through
// the application's scene renderer, whose goal is no allocation; and a frame of 100 systems of
// 1,000 particles (simulation and vertices) against a hand-written loop over plain arrays doing
// the same arithmetic with the same curves, whose goal is at most 1.5 times its cost.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "Allocations.h"
#include "HeadlessPipeline.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/Collider.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/RenderPipelineTypes.h"

namespace Vantor {
namespace {

// A camera, the objects of a scene and the pipeline that draws them. The raw pointers held here
// point into objects that `m_Objects` keeps, so nothing may be taken out of that list while the
// world is in use.
class ParticleWorld {
public:
    ParticleWorld() {
        RegisterParticleTypes();
        Ref<GameObject> camera = GameObject::Create("Camera");
        camera->transform()->SetPosition({0.0f, 0.0f, -12.0f});
        m_Camera = camera->AddComponent<Camera>();
        camera->AddComponent<CameraPipelineData>();
        camera->AddComponent<QKSceneCamera>();
        m_Objects.push_back(camera);
    }

    // The world keeps a reference of its own, so the caller may drop the returned one and hold
    // plain pointers to the object's components.
    Ref<GameObject> Add(const char* name) {
        Ref<GameObject> object = GameObject::Create(name);
        m_Objects.push_back(object);
        return object;
    }

    /// The effect of the tests: a looping cone with colour and size over lifetime and bursts, a
    /// death sub-emitter, collisions with a plane and the world, a trigger sphere, lights and
    /// trails.
    void AddEffect(int index, GameObject* floor, Light* lamp, Component* zone) {
        Ref<GameObject> object = Add("Effect");
        // Inactive until the last line of this method, so that the system first becomes active
        // with its modules, bursts and sub-emitter all in place.
        object->SetActive(false);
        // Ten effects to a row, centred on the camera's axis: index 37 lands at x = 7 - 4.5 = 2.5
        // and y = 3 - 2 = 1.
        object->transform()->SetPosition(
            {static_cast<float>(index % 10) - 4.5f, static_cast<float>(index / 10) - 2.0f, 0.0f});
        object->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
        auto* system = object->AddComponent<ParticleSystem>();
        auto* renderer = object->AddComponent<ParticleSystemRenderer>();
        renderer->SetTrailMaterial(ParticleSystemRenderer::DefaultMaterial());
        system->main()->startLifetime = MinMaxCurve(0.8f, 1.2f);
        system->main()->startSize = MinMaxCurve(0.2f);
        system->main()->simulationSpace = ParticleSystemSimulationSpace::World;
        system->main()->gravityModifier = MinMaxCurve(0.5f);
        // With lives of 0.8 to 1.2 seconds, 30 a second keeps about 30 particles alive in each
        // effect, before the burst adds its own.
        system->emission()->rateOverTime = MinMaxCurve(30.0f);
        system->emission()->bursts.push_back({0.5f, MinMaxCurve(10.0f), 0, 1.0f, 1.0f});
        system->colorOverLifetime()->enabled = true;
        Gradient fade;
        const GradientColorKey colors[] = {{Color(1, 0.8f, 0.2f, 1), 0}, {Color(1, 0, 0, 1), 1}};
        const GradientAlphaKey alphas[] = {{1, 0}, {0, 1}};
        fade.SetKeys(colors, alphas);
        system->colorOverLifetime()->color = MinMaxGradient(fade);
        system->sizeOverLifetime()->enabled = true;
        // The curve multiplies the start size of 0.2, so a particle grows from 0.1 at birth
        // through 0.2 at half its life to 0.3 at the end.
        system->sizeOverLifetime()->size =
            MinMaxCurve(1.0f, AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f));
        system->collision()->enabled = true;
        // Even effects take the plane and odd ones the world, so fifty effects split 25 to 25. The
        // floor has no collider: it serves only as the plane, while the box in BuildSteadyScene
        // gives world collisions something to hit.
        system->collision()->type = index % 2 == 0 ? ParticleSystemCollisionType::Planes
                                                   : ParticleSystemCollisionType::World;
        system->collision()->SetPlane(0, floor->transform());
        system->collision()->sendCollisionMessages = true;
        system->trigger()->enabled = true;
        system->trigger()->SetCollider(0, zone);
        system->trigger()->enter = ParticleSystemOverlapAction::Callback;
        system->lights()->enabled = true;
        system->lights()->light = lamp;
        // About one particle in ten asks for a light and the cap is two for each effect, so fifty
        // effects ask for 100 at most.
        system->lights()->ratio = 0.1f;
        system->lights()->maxLights = 2;
        system->trails()->enabled = true;
        system->trails()->lifetime = MinMaxCurve(0.2f);

        Ref<GameObject> sparks = Add("Sparks");
        // Parented before its system is added: the parent is still inactive, so the sparks are set
        // up while inactive too.
        sparks->transform()->SetParent(object->transform());
        auto* child = sparks->AddComponent<ParticleSystem>();
        sparks->AddComponent<ParticleSystemRenderer>();
        child->main()->startLifetime = MinMaxCurve(0.3f);
        child->main()->simulationSpace = ParticleSystemSimulationSpace::World;
        child->emission()->bursts.push_back({0.0f, MinMaxCurve(3.0f), 1, 0.01f, 1.0f});
        system->subEmitters()->enabled = true;
        system->subEmitters()->AddSubEmitter(child, ParticleSystemSubEmitterType::Death,
                                             ParticleSystemSubEmitterProperties::InheritColor,
                                             1.0f);
        object->SetActive(true);
    }

    // Call it once for a world, since it appends to the ribbon arrays and the movers. The floor,
    // zone and lamp come first because each effect is handed pointers to them. The warm-up at the
    // end runs the frames that should not be measured.
    void BuildSteadyScene() {
        Ref<GameObject> floor = Add("Floor");
        floor->transform()->SetPosition({0.0f, -4.0f, 0.0f});
        Ref<GameObject> box = Add("Box");
        box->transform()->SetPosition({0.0f, 3.0f, 0.0f});
        box->transform()->SetLocalScale({20.0f, 1.0f, 4.0f});
        box->AddComponent<BoxCollider>();
        Ref<GameObject> zone = Add("Zone");
        zone->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        auto* sphere = zone->AddComponent<SphereCollider>();
        sphere->SetRadius(1.5f);
        Ref<GameObject> lampObject = Add("Lamp");
        auto* lamp = lampObject->AddComponent<Light>();
        lamp->range = 1.0f;
        // Turned off as a light of the scene; the effects are given it as the model for their
        // particle lights.
        lamp->SetEnabled(false);
        for (int i = 0; i < 50; ++i) {
            AddEffect(i, floor.Get(), lamp, sphere);
        }
        for (int i = 0; i < 20; ++i) {
            Ref<GameObject> mover = Add("Mover");
            auto* trail = mover->AddComponent<TrailRenderer>();
            trail->time = 0.5f;
            trail->widthMultiplier = 0.1f;
            m_Movers.push_back(mover.Get());
            Ref<GameObject> lineObject = Add("Line");
            auto* line = lineObject->AddComponent<LineRenderer>();
            // Twenty lines stacked from y = -3 to y = 2.7, each with its middle point raised by
            // 0.2.
            float y = static_cast<float>(i) * 0.3f - 3.0f;
            line->SetPositions({{-5.0f, y, 1.0f}, {0.0f, y + 0.2f, 1.0f}, {5.0f, y, 1.0f}});
            line->widthMultiplier = 0.05f;
        }
        Ref<GameObject> ribbon = Add("Ribbon");
        m_Ribbon = ribbon->AddComponent<MeshFilter>();
        ribbon->AddComponent<MeshRenderer>()->SetSharedMaterial(
            ParticleSystemRenderer::DefaultMaterial());
        // 33 columns of a lower and an upper vertex, running from x = -5 to x = 4.6, with a colour
        // pushed for each vertex so that the two arrays stay the same length.
        for (int i = 0; i <= 32; ++i) {
            m_RibbonVertices.emplace_back(static_cast<float>(i) * 0.3f - 5.0f, 0.0f, -1.0f);
            m_RibbonVertices.emplace_back(static_cast<float>(i) * 0.3f - 5.0f, 0.3f, -1.0f);
            m_RibbonColors.emplace_back(Color32(Color(0.2f, 1.0f, 0.5f, 0.7f)));
            m_RibbonColors.emplace_back(Color32(Color(1.0f, 0.3f, 0.8f, 0.7f)));
            if (i < 32) {
                // Column i owns vertices 2i and 2i + 1, and its quad borrows the next column's
                // pair, so the last column starts none. For i = 3 the triangles are 6, 7, 9 and 6,
                // 9, 8.
                int v = i * 2;
                m_RibbonTriangles.insert(m_RibbonTriangles.end(),
                                         {v, v + 1, v + 3, v, v + 3, v + 2});
            }
        }
        // 900 frames bring the time used in Step to 15 seconds, about seven turns of the movers'
        // circle.
        Steps(900); // Every buffer reaches its size.
    }

    // One frame: the movers and the ribbon get their new places first, so that the engine step
    // that follows works with this frame's positions. With no scene built, both parts are skipped
    // and only the frame runs.
    void Step() {
        ++m_Frame;
        // Time comes from the frame count, not from a clock, so the motion is the same on a slow
        // machine as on a fast one.
        float t = static_cast<float>(m_Frame) / 60.0f;
        for (size_t i = 0; i < m_Movers.size(); ++i) {
            // Each mover is one radian ahead of the one before, on a circle of radius 4. At 3
            // radians a second it covers 0.2 units a frame, which keeps its trail growing and
            // expiring.
            float a = t * 3.0f + static_cast<float>(i);
            m_Movers[i]->transform()->SetPosition({std::cos(a) * 4.0f, std::sin(a) * 4.0f, 0.0f});
        }
        if (m_Ribbon) {
            for (size_t i = 0; i < m_RibbonVertices.size(); ++i) {
                // Worked out afresh from x and the time, never added to the old y, so no error
                // builds up. Both vertices of a column share x and so the same wave: at its crest
                // they stand at 0.3 and 0.6, and the ribbon keeps its height of 0.3.
                m_RibbonVertices[i].y =
                    (i % 2 ? 0.3f : 0.0f) + 0.3f * std::sin(m_RibbonVertices[i].x + t);
            }
            Mesh* mesh = m_Ribbon->mesh();
            // The mesh is emptied and filled again every frame, vertices before the triangles that
            // index them. The arrays are members, so they are not built anew each time.
            mesh->Clear();
            mesh->SetVertices(m_RibbonVertices);
            mesh->SetColors32(m_RibbonColors);
            mesh->SetTriangles(m_RibbonTriangles);
        }
        m_Pipeline.AdvanceFrame();
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    // The counter is made right before the frames and read right after, so scene building stays
    // out of the figure. `frames` must be above zero. A single allocation in 120 frames still
    // shows, as about 0.008.
    double AllocationsPerFrame(int frames) {
        Bench::AllocationCounter counter;
        Steps(frames);
        return static_cast<double>(counter.Count()) / frames;
    }
    Camera* camera() const { return m_Camera; }

private:
    // Declared first, so it is built before the camera and the other objects and destroyed after
    // the references to them are gone.
    Bench::HeadlessPipeline m_Pipeline;
    Camera* m_Camera = nullptr;
    std::vector<Ref<GameObject>> m_Objects;
    std::vector<GameObject*> m_Movers;
    MeshFilter* m_Ribbon = nullptr;
    std::vector<Vector3> m_RibbonVertices;
    std::vector<Color32> m_RibbonColors;
    std::vector<int> m_RibbonTriangles;
    // Never reset, so the motion runs on without a jump from the warm-up through the timed frames
    // to the counted ones.
    int m_Frame = 0;
};

// The scene is built and warmed up outside the timed loop. Allocations are counted over 120
// further frames after it, so that counting does not touch the timing.
void BM_ParticleEffectsSteadyFrame(benchmark::State& state) {
    ParticleWorld world;
    if (!Display::EnsureContext()) {
        state.SkipWithError("no device can draw here");
        return;
    }
    world.BuildSteadyScene();
    for (auto _ : state) {
        world.Step();
    }
    state.counters["frame_allocations_per_frame"] = world.AllocationsPerFrame(120);
    state.counters["goal"] = 0;
}
BENCHMARK(BM_ParticleEffectsSteadyFrame)->Unit(benchmark::kMillisecond);

// Together 100,000 particles and 400,000 vertices for each side in every iteration.
constexpr int kSystems = 100;
constexpr int kParticles = 1000;

/// The same arithmetic as a system of the benchmark below, over plain arrays: gravity, the
/// step, lifetime, the size and colour curves, and a camera-facing quad per particle.
struct PlainSystem {
    // Entry i of each per-particle array belongs to the same particle. The two vertex arrays hold
    // four entries per particle and must be sized before Step, which writes into them without
    // growing them.
    std::vector<Vector3> position, velocity;
    std::vector<float> startLifetime, remaining, size;
    std::vector<Color> color;
    std::vector<Vector3> vertices;
    std::vector<Color> vertexColors;

    void Step(float dt, const AnimationCurve& sizeCurve, const Gradient& fade, Vector3 right,
              Vector3 up) {
        // The 0.5 repeats the gravity modifier given to the engine's systems below; change both
        // together or the two sides no longer do the same work.
        const Vector3 gravity(0.0f, -9.81f * 0.5f, 0.0f);
        size_t count = position.size();
        for (size_t i = 0; i < count; ++i) {
            remaining[i] -= dt;
            // Velocity moves first and the position uses the new value: from rest, a 1/60 s step
            // gives a speed of -0.08175 and a drop of about 0.00136.
            velocity[i] += gravity * dt;
            position[i] += velocity[i] * dt;
        }
        for (size_t i = 0; i < count; ++i) {
            // Runs from 0 at birth to 1 at the end: 0.5 s left of 2 s gives 0.75. Nothing is
            // removed here, so the clamp holds a particle past its end at the curves' last value.
            // A start lifetime of zero must not occur.
            float life = Mathf::Clamp01(1.0f - remaining[i] / startLifetime[i]);
            float s = size[i] * sizeCurve.Evaluate(life);
            Color c = color[i] * fade.Evaluate(life);
            // Half the size to each side of the centre, so the quad's edge is the full size.
            Vector3 r = right * (s * 0.5f);
            Vector3 u = up * (s * 0.5f);
            // Particle i owns vertices 4i to 4i + 3, written around the quad from the lower left
            // corner: particle 2 fills 8 to 11.
            Vector3* v = vertices.data() + i * 4;
            v[0] = position[i] - r - u;
            v[1] = position[i] + r - u;
            v[2] = position[i] + r + u;
            v[3] = position[i] - r + u;
            for (int k = 0; k < 4; ++k) {
                vertexColors[i * 4 + static_cast<size_t>(k)] = c;
            }
        }
    }
};

// The plain arrays are filled from the engine's own particles, so both sides start from the same
// state. The world only supplies the camera and keeps the objects alive: its Step is never called,
// so no whole frame gets into the timing.
void BM_ParticleSystemsAgainstPlainLoop(benchmark::State& state) {
    ParticleWorld world;
    AnimationCurve sizeCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f);
    Gradient fade;
    const GradientColorKey colors[] = {{Color(1, 0.8f, 0.2f, 1), 0}, {Color(1, 0, 0, 1), 1}};
    const GradientAlphaKey alphas[] = {{1, 0}, {0, 1}};
    fade.SetKeys(colors, alphas);
    std::vector<ParticleSystem*> systems;
    std::vector<ParticleSystemRenderer*> renderers;
    std::vector<PlainSystem> plain(kSystems);
    for (int s = 0; s < kSystems; ++s) {
        Ref<GameObject> object = world.Add("System");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        renderers.push_back(object->AddComponent<ParticleSystemRenderer>());
        system->main()->playOnAwake = false;
        // No particle comes near its end in a run, and with emission off none is added, so the
        // count stays what Emit made it. Ages stay close to 0, where the size curve gives about
        // 0.5.
        system->main()->startLifetime = MinMaxCurve(1e6f);
        system->main()->gravityModifier = MinMaxCurve(0.5f);
        system->main()->simulationSpace = ParticleSystemSimulationSpace::World;
        system->emission()->enabled = false;
        system->sizeOverLifetime()->enabled = true;
        system->sizeOverLifetime()->size = MinMaxCurve(1.0f, sizeCurve);
        system->colorOverLifetime()->enabled = true;
        system->colorOverLifetime()->color = MinMaxGradient(fade);
        object->SetActive(true);
        system->Emit(kParticles);
        systems.push_back(system);

        std::vector<Particle> particles;
        // Copied out after Emit and before the first simulated step. The arrays take their length
        // from what the system really holds, not from `kParticles`, so both sides work on equal
        // counts.
        system->GetParticles(particles);
        PlainSystem& p = plain[static_cast<size_t>(s)];
        for (const Particle& particle : particles) {
            p.position.push_back(particle.position);
            p.velocity.push_back(particle.velocity);
            p.startLifetime.push_back(particle.startLifetime);
            p.remaining.push_back(particle.remainingLifetime);
            p.size.push_back(particle.startSize());
            p.color.push_back(particle.startColor);
        }
        p.vertices.resize(p.position.size() * 4);
        p.vertexColors.resize(p.position.size() * 4);
    }
    Camera* camera = world.camera();
    // Read once, since the camera does not move during the loop.
    Vector3 right = camera->transform()->right();
    Vector3 up = camera->transform()->up();
    const float dt = 1.0f / 60.0f;
    // The two are timed by turns within one run, so that the ratio does not depend on the
    // machine or on what else it is doing.
    double engine = 0.0;
    double hand = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int s = 0; s < kSystems; ++s) {
            // Simulation and mesh building are timed together, because the plain Step also does
            // both.
            systems[static_cast<size_t>(s)]->Simulate(dt, false, false, false);
            benchmark::DoNotOptimize(renderers[static_cast<size_t>(s)]->MeshForDraw(camera));
        }
        // One reading ends the engine's share and starts the plain loop's, so no time between them
        // goes uncounted.
        auto middle = std::chrono::steady_clock::now();
        for (PlainSystem& p : plain) {
            p.Step(dt, sizeCurve, fade, right, up);
            benchmark::DoNotOptimize(p.vertices.data());
        }
        auto end = std::chrono::steady_clock::now();
        engine += std::chrono::duration<double>(middle - start).count();
        hand += std::chrono::duration<double>(end - middle).count();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / frames * 1e3;
    state.counters["hand_ms"] = hand / frames * 1e3;
    // Both sums cover the same iterations, so the count cancels out: 6 ms against 4.5 ms gives
    // 1.33, within the goal. With no time measured for the plain loop it reports 0 instead of
    // dividing by zero.
    state.counters["ratio"] = hand > 0.0 ? engine / hand : 0.0;
    state.counters["goal"] = 1.5;
}
BENCHMARK(BM_ParticleSystemsAgainstPlainLoop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantor
