/*
 * Checks the overdraw pipeline and the shadow bounds list: what the resource contains, how the
 * controller swaps the pipeline asset in and back, and what the pixels show. The fixture loads the
 * overdraw asset from the resources and builds a scene in which the middle of the screen is
 * covered twice. The pipeline in use is global state in two places, the graphics and the quality
 * settings, so tests set both and TearDown clears both. Tests that read pixels or visibility need
 * a drawn frame first.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/asset/AssetTypes.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "render/tools/OverDraw.h"
#include "render/tools/RenderToolsTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// Two overlapping unlit quads seen by one camera, and the overdraw pipeline from the built-in
/// resources.
class OverDraw : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterAssetTypes();
        RegisterRenderToolsTypes();
        namespace fs = std::filesystem;
        // The environment variable wins. Without it the root is found from the program's own
        // place: a program at /b/tests/run gives /b/bin/resources.
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot((fs::path(source) / "resources").string());
        } else {
            // With an error code a failed read does not throw; the path is then empty and the root
            // becomes the relative bin/resources.
            std::error_code error;
            fs::path program = fs::read_symlink("/proc/self/exe", error);
            Resources::SetRoot(
                (program.parent_path().parent_path() / "bin" / "resources").string());
        }
        // Pipeline assets are plain documents, read the way the player reads its own.
        Ref<Object> document =
            Resources::Load("RenderingPipelineInternal/OverDrawPipeline", &TypeOf<TextAsset>());
        // When the document is not found the asset stays null, and the tests that need it stop at
        // their first assertion. The cast below relies on the load having asked for a TextAsset.
        if (document) {
            m_OverDraw = ObjectJson::Load<PipelineAsset>(
                static_cast<TextAsset*>(document.Get())->text(), "OverDrawPipeline.json");
        }
        m_Scene = MakeRef<PipelineAsset>();
        m_Camera = GameObject::Create("Camera");
        m_Camera->transform()->SetPosition({0.0f, 0.0f, -2.0f});
        Camera* camera = m_Camera->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        m_Green = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
        m_Green->SetColor(Color(0, 0.5f, 0, 1));
        // For a quad one unit wide, the scale of 2 makes the two cover x from -1.5 to 0.5 and from
        // -0.5 to 1.5. They overlap between -0.5 and 0.5, around the middle of the view.
        for (float x : {-0.5f, 0.5f}) {
            Ref<GameObject> quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
            quad->transform()->SetPosition({x, 0.0f, 0.0f});
            quad->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
            quad->GetComponent<MeshRenderer>()->SetSharedMaterial(m_Green.Get());
        }
    }
    // Both settings outlive the fixture, so an asset left in either would reach the next test.
    void TearDown() override {
        GraphicsSettings::SetRenderPipelineAsset(nullptr);
        QualitySettings::SetRenderPipeline(nullptr);
        DrawingTest::TearDown();
    }

    Ref<GameObject> m_Holder;
    // Null when the resource could not be loaded.
    Ref<PipelineAsset> m_OverDraw;
    // An asset with default contents, used as the pipeline in use before the controller acts.
    Ref<PipelineAsset> m_Scene;
    Ref<GameObject> m_Camera;
    Ref<Material> m_Green;
};

TEST_F(OverDraw, TheResourceDrawsWithTheAdditiveMaterials) {
    ASSERT_TRUE(m_OverDraw);
    ASSERT_EQ(m_OverDraw->rendererDataList().size(), 1u);
    // The dynamic cast also checks that the document named the right class for its renderer data;
    // any other class gives null here.
    auto* data = dynamic_cast<OverDrawRendererData*>(m_OverDraw->rendererDataList()[0].Get());
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->overDrawQuad() && data->overDrawTransparent());
    EXPECT_EQ(data->overDrawQuad()->shader()->name, "Hidden/QK/OverDraw");
    std::unique_ptr<ScriptableRenderer> made = data->Create();
    // Create returns the base type. The cast gives access to the two passes and relies on the data
    // class checked above.
    auto& renderer = static_cast<OverDrawRenderer&>(*made);
    EXPECT_EQ(renderer.m_OverDrawRenderQuadPass.name(), "OverdrawCommonOpaque");
    EXPECT_EQ(renderer.m_OverDrawRenderTransparentPass.name(), "OverdrawCommonTransparent");
    EXPECT_EQ(renderer.m_OverDrawRenderQuadPass.filteringSettings().renderQueueRange,
              RenderQueueRange::opaque());
    EXPECT_EQ(renderer.m_OverDrawRenderTransparentPass.overrideMaterial(),
              data->overDrawTransparent());
}

TEST_F(OverDraw, TheControllerSwapsItsAssetInAndBack) {
    ASSERT_TRUE(m_OverDraw);
    struct Case {
        bool withOverDraw;
        bool pipelineInUse;
        bool switched;
    };
    // The swap needs both an overdraw asset and a pipeline in use. If either is missing, the
    // settings stay as they were.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        GraphicsSettings::SetRenderPipelineAsset(c.pipelineInUse ? m_Scene.Get() : nullptr);
        QualitySettings::SetRenderPipeline(nullptr);
        Ref<GameObject> holder = GameObject::Create("overdraw");
        // The holder is inactive while the component is added, so the controller gets its asset
        // before it first wakes. Activating the holder below is what triggers the swap.
        holder->SetActive(false);
        auto* controller = holder->AddComponent<OverDrawController>();
        controller->m_OverDrawAsset = c.withOverDraw ? m_OverDraw : nullptr;
        holder->SetActive(true);
        RenderPipelineAsset* expected = c.switched        ? m_OverDraw.Get()
                                        : c.pipelineInUse ? m_Scene.Get()
                                                          : nullptr;
        EXPECT_EQ(GraphicsSettings::renderPipelineAsset(), expected);
        // A swap writes the quality setting too, although it was null before.
        EXPECT_EQ(QualitySettings::renderPipeline(), c.switched ? m_OverDraw.Get() : nullptr);
        // Whatever happened meanwhile, destruction writes back the two it remembered.
        QualitySettings::SetRenderPipeline(m_OverDraw.Get());
        // Destroyed at once rather than at the end of a frame, so the settings can be checked on
        // the next lines.
        Object::DestroyImmediate(holder.Get());
        EXPECT_EQ(GraphicsSettings::renderPipelineAsset(),
                  c.pipelineInUse ? m_Scene.Get() : nullptr);
        EXPECT_EQ(QualitySettings::renderPipeline(), nullptr);
    }
}

TEST_F(OverDraw, OverlapsReadBrighterAndASceneViewKeepsMaterials) {
    VANTOR_NEED_DRAWING();
    ASSERT_TRUE(m_OverDraw);
    // The quality level's asset wins over the graphics settings' one.
    GraphicsSettings::SetRenderPipelineAsset(m_Scene.Get());
    QualitySettings::SetRenderPipeline(m_OverDraw.Get());
    Frame();
    SavePicture("overdraw");
    int middle = Screen::width() / 2;
    int row = Screen::height() / 2;
    // A quarter of the width left of the middle only the left quad is hit. At a width of 320 the
    // two samples lie at x = 80 and x = 160.
    int single = middle - Screen::width() / 4;
    Color once = Pixel(single, row);
    Color twice = Pixel(middle, row);
    // The material's colour and the background both have no red, so red in the picture can only
    // come from the overdraw material.
    EXPECT_GT(once.r, 0.05f) << "the overdraw colour, not the material's";
    EXPECT_GT(twice.r, once.r + 0.05f) << once.ToString() << " " << twice.ToString();
    EXPECT_LT(Pixel(2, 2).r, 0.01f) << "nothing drawn, nothing added";

    // For a scene view camera the same pipeline draws the objects with their own materials. The
    // overlap then adds nothing, so both samples must agree.
    m_Camera->GetComponent<Camera>()->cameraType = CameraType::SceneView;
    Frame();
    EXPECT_TRUE(Near(Pixel(middle, row), Pixel(single, row)));
    EXPECT_GT(Pixel(middle, row).g, 0.3f) << "the material's own green";
}

TEST_F(OverDraw, ShadowBoundsListOnlyVisibleRegisteredRenderers) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> seen = Primitives::CreatePrimitive(PrimitiveType::Cube);
    Ref<GameObject> away = Primitives::CreatePrimitive(PrimitiveType::Cube);
    // The camera stands at z = -2 and looks towards the quads at z = 0, so z = -50 is behind it.
    away->transform()->SetPosition({0.0f, 0.0f, -50.0f});
    auto* first = seen->AddComponent<QKSSShadowAABB>();
    auto* second = away->AddComponent<QKSSShadowAABB>();
    Frame();
    // The registry is shared by all components of the type, so this count holds only if no earlier
    // test left one in it. It counts hidden renderers too; only the bounds list leaves them out.
    EXPECT_EQ(QKSSShadowAABB::Registered().size(), 2u);
    EXPECT_TRUE(first->IsVaild());
    EXPECT_FALSE(second->IsVaild()) << "behind the camera";
    const std::vector<Bounds>& bounds = QKSSShadowAABB::GetQKSSShadowBoundsList();
    ASSERT_EQ(bounds.size(), 1u);
    EXPECT_EQ(bounds[0].center, seen->GetComponent<MeshRenderer>()->bounds().center);
    // Disabling takes the component out of the registry at once, without another frame. The list
    // is then empty because the remaining cube is still out of view.
    first->SetEnabled(false);
    EXPECT_EQ(QKSSShadowAABB::Registered().size(), 1u);
    EXPECT_TRUE(QKSSShadowAABB::GetQKSSShadowBoundsList().empty());
}

} // namespace
} // namespace Vantor
