/*
 * Builds a three-renderer pipeline for each drawing test and records what its frames did. SetUp
 * resets the static scales, installs the asset and hooks the log and the end of each camera; the
 * helpers then make cameras and quads, and a test calls Frame() before reading the notes. The
 * camera hook fills m_Drawn and m_AliveAfter in step, and logged errors gather in m_Errors. These
 * lists grow from frame to frame, so a test that looks at a later frame alone calls
 * ClearFrameNotes() first.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/pipeline/CameraPipelineData.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/CameraRuntimeData.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/pipeline/QKRendererData.h"
#include "render/pipeline/QKSceneForwardRenderer.h"
#include "render/pipeline/QKUIForwardRenderer.h"
#include "render/pipeline/RenderPipelineTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {

/// The application's pipeline: the scene renderer at index 0, the render-texture renderer at
/// 1 and the interface renderer at 2, with the camera render manager running. Scene objects
/// sit on layer 0, the interface on layer 5.
class RendererTest : public DrawingTest {
protected:
    // A layer index, not a mask: MakeCamera shifts it, so 5 becomes the mask 32.
    static constexpr int kUILayer = 5;

    void SetUp() override {
        DrawingTest::SetUp();
        RegisterRenderPipelineTypes();
        // The scene target's size and scale are the renderers' own, and tests change them.
        QKSceneForwardRenderer::s_SceneCameraRTWidth = -1;
        QKSceneForwardRenderer::s_SceneCameraRTHeight = -1;
        QKSceneForwardRenderer::s_SceneCameraRTScale = 1.0f;
        // Static state outlives a test, so a scale of 0.5 set by one would otherwise carry over
        // into the next.
        QKSceneCamera::s_Scale = 1.0f;
        m_Scene = MakeRef<QKSceneForwardRendererData>();
        m_RT = MakeRef<QKRTSceneForwardRendererData>();
        m_UI = MakeRef<QKUIForwardRendererData>();
        m_Asset = MakeRef<PipelineAsset>();
        // The order matters: RendererAt() and a camera's rendererIndex count into this list.
        m_Asset->SetRendererDataList({m_Scene, m_RT, m_UI});
        GraphicsSettings::SetRenderPipelineAsset(m_Asset.Get());
        QKCameraRenderManager::Initialize();
        // The callback captures this fixture, so TearDown must remove it before the fixture is
        // gone. Warnings and plain messages are not recorded.
        m_Listener =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Error || type == LogType::Exception) {
                    m_Errors.emplace_back(message);
                }
            });
        // Both lists get one entry per finished camera, so m_AliveAfter[i] belongs to m_Drawn[i].
        RenderPipelineManager::endCameraRendering.Add([this](Camera* camera) {
            m_Drawn.push_back(camera->gameObject()->name);
            m_AliveAfter.push_back(RenderPipelineManager::context().TemporaryNames());
        });
    }
    void TearDown() override {
        // This empties the whole event, including handlers a test added itself.
        RenderPipelineManager::endCameraRendering.Clear();
        Log::RemoveListener(m_Listener);
        GraphicsSettings::SetRenderPipelineAsset(nullptr);
        DrawingTest::TearDown();
    }

    /// A camera looking at the origin from -5 on z, with its pipeline data.
    Camera* MakeCamera(const char* name, Color background, float depth, int layer) {
        auto object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -5.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        camera->depth = depth;
        camera->cullingMask = 1 << layer;
        object->AddComponent<CameraPipelineData>();
        m_Objects.push_back(object);
        return camera;
    }
    QKSceneCamera* SceneCamera(const char* name, Color background, float depth = 0.0f) {
        return MakeCamera(name, background, depth, 0)->gameObject()->AddComponent<QKSceneCamera>();
    }
    QKUICamera* UICamera(QKUICamera::CopyColorType blur = QKUICamera::CopyColorType::None) {
        // Depth 10 places the interface after the scene cameras, which the tests put at 0 or 1.
        Camera* camera = MakeCamera("UI", Color::black, 10.0f, kUILayer);
        // The object is inactive while the adapter is added, so the copy type is already set when
        // the adapter becomes active.
        camera->gameObject()->SetActive(false);
        auto* adapter = camera->gameObject()->AddComponent<QKUICamera>();
        adapter->_copyColorType = blur;
        camera->gameObject()->SetActive(true);
        return adapter;
    }
    Ref<GameObject> Quad(Color color, int layer, float size, Shader* shader = nullptr) {
        auto quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
        quad->transform()->SetLocalScale(Vector3::one * size);
        // Every quad gets its own material, so a test can change one quad's colour or queue alone.
        // A null shader falls back to the unlit one.
        auto material = MakeRef<Material>(shader ? shader : Shader::Find("Vantor/Unlit"));
        material->SetColor(color);
        quad->GetComponent<MeshRenderer>()->SetSharedMaterial(material.Get());
        quad->SetLayer(layer);
        m_Objects.push_back(quad);
        return quad;
    }
    template <class R>
    R* RendererAt(int index) {
        // The result is null when the renderer at that index is not an R.
        return dynamic_cast<R*>(m_Asset->GetRenderer(index));
    }
    Color Centre() { return Pixel(Screen::width() / 2, Screen::height() / 2); }
    /// The profiling scopes of the last frame that are among `names`, in order.
    static std::vector<std::string> Scopes(const std::vector<std::string>& names) {
        std::vector<std::string> seen;
        for (const std::string& sample : RenderPipelineManager::context().samples()) {
            if (std::find(names.begin(), names.end(), sample) != names.end()) {
                seen.push_back(sample);
            }
        }
        return seen;
    }
    void ClearFrameNotes() {
        // m_Errors is left alone, so an error from an earlier frame still fails a later check.
        m_Drawn.clear();
        m_AliveAfter.clear();
    }

    Ref<QKSceneForwardRendererData> m_Scene;
    Ref<QKRTSceneForwardRendererData> m_RT;
    Ref<QKUIForwardRendererData> m_UI;
    Ref<PipelineAsset> m_Asset;
    // Holds what the helpers made, so a test may ignore their return values.
    std::vector<Ref<GameObject>> m_Objects;
    std::vector<std::string> m_Errors;
    /// Per camera drawn: its name, and the named temporaries alive once it had finished.
    std::vector<std::string> m_Drawn;
    std::vector<std::vector<int>> m_AliveAfter;
    int m_Listener = 0;
};

} // namespace Vantor
