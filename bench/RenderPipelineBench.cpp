// The application's renderers over a steady frame: a scene camera at half scale with the
// interface composed over it, and a texture camera. The frame's drawing through the pipeline
// is compared with the goal of no allocation at all.

#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "HeadlessPipeline.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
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

// Draws twenty quads through one to three cameras and measures the time and allocations of a
// steady frame. The layout, passed as the benchmark's argument, decides which cameras RenderWorld
// creates; its constructor then runs 30 frames as a warm-up. After the timed loop two averages are
// taken, one for the pipeline's drawing alone and one for whole frames, so that allocations in
// drawing can be told from those in updates.
enum class Layout { SceneOnly, Composed, WithTextureCamera };

class RenderWorld {
public:
    explicit RenderWorld(Layout layout) {
        // A static setting shared by scene cameras, so it is set before the first one is added.
        QKSceneCamera::SetScale(0.5f);
        AddCamera("Scene", 0.0f, 1 << 0)->AddComponent<QKSceneCamera>();
        // Layouts build on each other: WithTextureCamera gets the interface camera here as well
        // and ends up with three.
        if (layout != Layout::SceneOnly) {
            GameObject* ui = AddCamera("UI", 10.0f, 1 << 5);
            // Inactive while the copy mode is set, so that the adapter starts with Always already
            // in place.
            ui->SetActive(false);
            auto* adapter = ui->AddComponent<QKUICamera>();
            adapter->_copyColorType = QKUICamera::CopyColorType::Always;
            ui->SetActive(true);
        }
        if (layout == Layout::WithTextureCamera) {
            // Depth -1 places this camera before the scene at 0 and the interface at 10.
            GameObject* portrait = AddCamera("Portrait", -1.0f, 1 << 0);
            m_Texture = MakeRef<RenderTexture>(128, 128, 24);
            portrait->GetComponent<Camera>()->SetTargetTexture(m_Texture.Get());
            portrait->AddComponent<QKRTCamera>();
        }
        m_Material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        for (int i = 0; i < 20; ++i) {
            Ref<GameObject> quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
            quad->transform()->SetPosition(
                {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 0.0f});
            quad->GetComponent<MeshRenderer>()->SetSharedMaterial(m_Material.Get());
            // Layer 5 matches the interface camera's mask 1 << 5 and layer 0 the other cameras' 1
            // << 0. Quads 0, 4, 8, 12 and 16 go to the interface, the other 15 to the scene.
            quad->SetLayer(i % 4 == 0 ? 5 : 0);
            m_Objects.push_back(quad);
        }
        Steps(30);
    }
    // The returned pointer is borrowed; the reference put in m_Objects keeps the object alive
    // after the local one is gone.
    GameObject* AddCamera(const char* name, float depth, int mask) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -8.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->depth = depth;
        camera->cullingMask = mask;
        object->AddComponent<CameraPipelineData>();
        m_Objects.push_back(object);
        return object.Get();
    }
    void Step() {
        m_Pipeline.AdvanceFrame();
        Engine::Step();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    /// Allocations of the pipeline's drawing of one frame, averaged.
    double PipelineAllocationsPerFrame(int frames) {
        Bench::AllocationCounter counter;
        for (int i = 0; i < frames; ++i) {
            // Draws again without advancing the clock or stepping the engine, which leaves update
            // allocations out of the count.
            RenderPipelineManager::RenderFrame();
        }
        return static_cast<double>(counter.Count()) / frames;
    }
    /// Allocations of whole frames (time, updates and drawing), averaged.
    double FrameAllocationsPerFrame(int frames) {
        Bench::AllocationCounter counter;
        // Goes through Step, so the clock's advance and the engine's updates are counted too.
        Steps(frames);
        return static_cast<double>(counter.Count()) / frames;
    }

private:
    // Declared first, so it exists before the constructor body creates cameras and is destroyed
    // after the references below.
    Bench::HeadlessPipeline m_Pipeline;
    Ref<Material> m_Material;
    Ref<RenderTexture> m_Texture;
    std::vector<Ref<GameObject>> m_Objects;
};

void BM_RenderersSteadyFrame(benchmark::State& state) {
    RenderWorld world(static_cast<Layout>(state.range(0)));
    // Checked after the world is built, before anything is timed; with no device the run ends as
    // an error and reports no counters.
    if (!Display::EnsureContext()) {
        state.SkipWithError("no device can draw here");
        return;
    }
    for (auto _ : state) {
        world.Step();
    }
    // Both counts run after the timed loop, so they add nothing to the reported time.
    state.counters["pipeline_allocations_per_frame"] = world.PipelineAllocationsPerFrame(120);
    state.counters["frame_allocations_per_frame"] = world.FrameAllocationsPerFrame(120);
    state.counters["goal"] = 0;
}
// The arguments are Layout values cast to integers, which the benchmark casts back, so a new
// layout needs its own Arg here to be measured.
BENCHMARK(BM_RenderersSteadyFrame)
    ->ArgNames({"layout"})
    ->Arg(static_cast<int>(Layout::SceneOnly))
    ->Arg(static_cast<int>(Layout::Composed))
    ->Arg(static_cast<int>(Layout::WithTextureCamera))
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
