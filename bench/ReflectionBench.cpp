// A planar reflection of 2,000 proxies (1,990 baked images of one material, some turning to the
// camera, and 10 meshes) under a moving main camera. A moving frame is compared with the goal of
// no allocation at all, instanced draws included; the reflection's per-frame work at rest is
// compared with the same work while the camera moves (goal: at most 0.05 of it).

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Allocations.h"
#include "HeadlessPipeline.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/QKReflectionForwardRenderer.h"
#include "render/pipeline/QKRendererData.h"
#include "render/reflection/ReflectionProxies.h"
#include "render/reflection/ReflectionSystem.h"
#include "render/reflection/RenderReflectionTypes.h"

namespace Vantor {
namespace {

// Sets up a reflecting floor, its proxies and a main camera on a headless pipeline, and measures
// them in two ways. The first benchmark runs whole frames through Moving and counts their
// allocations; the second calls ReflectionWork directly, without a frame, and compares its cost
// with the camera moving and at rest. Both depend on the system's moved-camera counter, which a
// detected move sets to 2 and each still call lowers by one. The constructor ends with 60 moving
// frames, so measuring starts on a scene that has already been drawn.
class ReflectionWorld {
public:
    ReflectionWorld() {
        RegisterRenderReflectionTypes();
        m_Asset = MakeRef<PipelineAsset>();
        // The order is a contract: the main camera's rendererIndex 0 picks the first entry, and
        // batches() expects the reflection renderer at index 4.
        m_Asset->SetRendererDataList(
            {MakeRef<QKSceneForwardRendererData>(), MakeRef<QKRTSceneForwardRendererData>(),
             MakeRef<QKUIForwardRendererData>(), MakeRef<QKMirrorForwardRendererData>(),
             MakeRef<QKReflectionForwardRendererData>()});
        GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());

        Ref<GameObject> eye = GameObject::Create("Main");
        eye->transform()->SetPositionAndRotation({0.0f, 6.0f, -12.0f},
                                                 Quaternion::Euler(25.0f, 0.0f, 0.0f));
        m_Main = eye->AddComponent<Camera>();
        eye->AddComponent<CameraPipelineData>()->rendererIndex = 0;
        m_Objects.push_back(eye);

        Ref<GameObject> floor = Primitives::CreatePrimitive(PrimitiveType::Quad);
        floor->name = "Floor";
        floor->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        floor->transform()->SetLocalScale({40.0f, 40.0f, 1.0f});
        m_Surface = MakeRef<Material>(Shader::Find("Reflection/Surface"));
        floor->GetComponent<MeshRenderer>()->SetSharedMaterial(m_Surface.Get());
        // The floor stays inactive while its system gets camera and texture and while the proxies
        // are built; it is switched on after the last of them.
        floor->SetActive(false);
        m_System = floor->AddComponent<ReflectionSystem>();
        m_System->mainCamera = m_Main;
        m_System->bakeReflectionTex2Ds = {MakeRef<Texture2D>(64, 64)};
        m_Objects.push_back(floor);

        m_ProxyMaterial = MakeRef<Material>(Shader::Find("Reflection/ImageProxy"));
        for (int i = 0; i < 1990; ++i) {
            Ref<GameObject> object = GameObject::Create("Image");
            // Rows of 50, spaced 0.6 apart. Image 1989 is in column 39 of row 39, at x = 39 * 0.6
            // - 15 = 8.4 and z = 23.4; the last row has 40 images.
            object->transform()->SetPosition({static_cast<float>(i % 50) * 0.6f - 15.0f, 1.0f,
                                              static_cast<float>(i / 50) * 0.6f});
            // Activated again once the fields are set, so that the proxy does not start without
            // its system and material.
            object->SetActive(false);
            auto* proxy = object->AddComponent<ReflectionImageProxy>();
            proxy->reflectionSystem = m_System;
            proxy->material = m_ProxyMaterial;
            proxy->bakeTex2DID = 0;
            proxy->scaleOffset = {0.5f, 0.5f, static_cast<float>(i % 2) * 0.5f, 0.0f};
            // One image in ten, i = 0, 10 up to 1980, so 199 of them turn to the camera.
            proxy->bFaceCamera = i % 10 == 0;
            object->SetActive(true);
            m_Objects.push_back(object);
        }
        m_MeshMaterial = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        for (int i = 0; i < 10; ++i) {
            Ref<GameObject> object = Primitives::CreatePrimitive(PrimitiveType::Cube);
            object->transform()->SetPosition({static_cast<float>(i) * 2.0f - 10.0f, 2.0f, 8.0f});
            // The cube's own renderer is off, so that the mesh enters the picture through its
            // proxy and not as an ordinary object too.
            object->GetComponent<MeshRenderer>()->SetEnabled(false);
            object->SetActive(false);
            auto* proxy = object->AddComponent<ReflectionCustomGeomtryProxy>();
            proxy->reflectionSystem = m_System;
            proxy->material = m_MeshMaterial;
            object->SetActive(true);
            m_Objects.push_back(object);
        }
        floor->SetActive(true);
        for (int i = 0; i < 60; ++i) {
            Moving();
        }
    }
    // Takes the asset out of the global settings while m_Asset still holds it; members are
    // released after this body.
    ~ReflectionWorld() { GraphicsSettings::SetRenderPipelineAsset(nullptr); }

    /// One whole frame with the camera a little further along its path.
    void Moving() {
        ++m_Step;
        // x climbs from -1.2 to 1.18 in steps of 0.02 and jumps back at each 120th step, so no two
        // frames in a row share a position.
        float x = static_cast<float>(m_Step % 120) * 0.02f - 1.2f;
        m_Main->transform()->SetPosition({x, 6.0f, -12.0f});
        m_Pipeline.AdvanceFrame();
        Engine::Step();
    }
    void Resting() {
        m_Pipeline.AdvanceFrame();
        Engine::Step();
    }
    /// The reflection's own work of one frame, as its two hooks run it: the facing update, the
    /// camera's update while the moved-camera counter allows, and the movement test.
    void ReflectionWork() {
        m_System->DoReflectionImageProxyUpdate();
        // Tested before the movement check below, so a move after a rest reaches the reflection
        // camera in the next call. The camera may also be null, which skips the update.
        if (m_System->reflectionCamera() && m_System->mainCameraMovedFrameNum >= 1) {
            m_System->reflectionCamera()->Update();
        }
        if (m_System->CheckMainCameraMoved()) {
            // One move allows two later updates: the next still calls run with 2 and then 1, and
            // the third finds 0 and skips the camera.
            m_System->mainCameraMovedFrameNum = 2;
        } else if (m_System->mainCameraMovedFrameNum > 0) {
            --m_System->mainCameraMovedFrameNum;
        }
    }
    Transform* camera() { return m_Main->transform(); }
    /// Instanced batches of the reflection's last drawing.
    int batches() {
        // A renderer of another type at index 4 makes the cast null, and the count is then 0.
        auto* renderer = dynamic_cast<QKReflectionForwardRenderer*>(m_Asset->GetRenderer(4));
        return renderer ? static_cast<int>(renderer->reflectionPass().lastBatches().size()) : 0;
    }
    ReflectionSystem* system() { return m_System; }

private:
    // Declared first, so it is built before the other members and destroyed after them; the
    // references below are released while the pipeline still exists.
    Bench::HeadlessPipeline m_Pipeline;
    Ref<PipelineAsset> m_Asset;
    // This pointer and m_System are borrowed from components whose objects m_Objects keeps.
    Camera* m_Main = nullptr;
    ReflectionSystem* m_System = nullptr;
    Ref<Material> m_Surface;
    Ref<Material> m_ProxyMaterial;
    Ref<Material> m_MeshMaterial;
    std::vector<Ref<GameObject>> m_Objects;
    int m_Step = 0;
};

void BM_ReflectionMovingFrame(benchmark::State& state) {
    ReflectionWorld world;
    // Without a device the batch count and the drawing's allocations would say nothing, so the run
    // is reported as an error instead.
    if (!Display::EnsureContext()) {
        state.SkipWithError("no device can draw here");
        return;
    }
    for (auto _ : state) {
        world.Moving();
    }
    Bench::AllocationCounter counter;
    // 120 frames are one full round of the camera's path, its jump back included.
    for (int i = 0; i < 120; ++i) {
        world.Moving();
    }
    state.counters["frame_allocations_per_frame"] = static_cast<double>(counter.Count()) / 120;
    state.counters["goal"] = 0;
    // Shows whether instanced drawing took place at all; a low allocation count means little if
    // this is 0.
    state.counters["instanced_batches"] = world.batches();
}
BENCHMARK(BM_ReflectionMovingFrame)->Unit(benchmark::kMicrosecond);

// Times blocks of 20 calls of each kind within the same iteration, so that both meet similar
// conditions, and reports the ratio of the sums.
void BM_ReflectionUpdateAtRestOverMoving(benchmark::State& state) {
    ReflectionWorld world;
    using ClockType = std::chrono::steady_clock;
    double moving = 0.0;
    double resting = 0.0;
    int rounds = 0;
    for (auto _ : state) {
        // Moving: the camera steps along its path before each update.
        auto start = ClockType::now();
        for (int i = 0; i < 20; ++i) {
            // Setting the position is inside the timed span, so its cost counts as part of the
            // moving work.
            world.camera()->SetPosition({static_cast<float>(i) * 0.01f, 6.0f, -12.0f});
            world.ReflectionWork();
        }
        moving += std::chrono::duration<double>(ClockType::now() - start).count();
        // At rest: two frames drain the counter; the rest do no reflection work.
        world.ReflectionWork();
        world.ReflectionWork();
        // The clock restarts after the two draining calls, so their camera updates are not charged
        // to rest. What remains in each call is the facing update and the movement test.
        start = ClockType::now();
        for (int i = 0; i < 20; ++i) {
            world.ReflectionWork();
        }
        resting += std::chrono::duration<double>(ClockType::now() - start).count();
        ++rounds;
    }
    state.counters["rest_over_moving"] = moving > 0.0 ? resting / moving : 0.0;
    state.counters["goal_at_most"] = 0.05;
    // Seconds over all moving calls, turned into microseconds for one: 0.0006 s in 3 rounds is 60
    // calls of 10 us.
    state.counters["moving_update_us"] = moving / (rounds * 20) * 1e6;
}
BENCHMARK(BM_ReflectionUpdateAtRestOverMoving)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
