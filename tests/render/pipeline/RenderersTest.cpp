// The scene, render-texture and interface renderers drawing real frames, alone and composed.

#include "RendererFixture.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/pipeline/StockPasses.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Compares ids, since the context reports its live temporaries as numbers rather than names.
bool Alive(const std::vector<int>& names, const RenderTargetHandle& handle) {
    return std::find(names.begin(), names.end(), handle.id) != names.end();
}

/// The size of the target bound while each camera's render-object callbacks ran.
struct TargetSizes {
    // The handler captures this object, so it must stay where it was built and be created before
    // the Frame() it is meant to watch.
    TargetSizes() {
        InvokeOnRenderObjectCallbackPass::onRenderObject.Add([this](Camera* camera) {
            RenderContext& context = RenderPipelineManager::context();
            sizes.emplace_back(camera->gameObject()->name,
                               std::make_pair(context.targetWidth(), context.targetHeight()));
        });
    }
    // Empties the whole event rather than removing one handler, so keep a single TargetSizes alive
    // at a time.
    ~TargetSizes() { InvokeOnRenderObjectCallbackPass::onRenderObject.Clear(); }
    // Returns the first entry for that name, so after several frames it still reports the earliest
    // one. A camera that never drew gives {0, 0}, which fails a size comparison instead of
    // stopping the test.
    std::pair<int, int> Of(const std::string& name) const {
        for (const auto& [camera, size] : sizes) {
            if (camera == name) {
                return size;
            }
        }
        return {0, 0};
    }
    std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
};

// The scopes the composition tests look for. Matching is exact, including the mix of "Qk" and
// "QK", and Scopes() returns them in the order they ran, not in the order listed here.
const std::vector<std::string> kScopes = {"Qk Render Scene Opaque",
                                          "Qk Render Scene Transparent",
                                          "Qk Render UI",
                                          "Qk Render UI Final Layer",
                                          "Copy Color",
                                          "QK Release Copy Color"};

class Renderers : public RendererTest {};

TEST_F(Renderers, ASceneCameraAloneDrawsAtHalfScaleAndPresents) {
    VANTOR_NEED_DRAWING();
    // The screen is 320 by 240, so half scale gives the 160 by 120 target expected below.
    QKSceneCamera::SetScale(0.5f);
    SceneCamera("Scene", Color::blue);
    Quad(Color::red, 0, 2.0f);
    TargetSizes sizes;
    Frame();
    std::string picture = SavePicture("renderers-scene-half");
    EXPECT_EQ(sizes.Of("Scene"), std::make_pair(160, 120)) << "the scaled intermediate target";
    EXPECT_TRUE(Near(Centre(), Color::red)) << picture;
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue)) << picture;
    // Comparing the whole list also proves absence: with no interface and no request for a copy,
    // neither the interface scopes nor the copy scopes may appear.
    EXPECT_EQ(Scopes(kScopes),
              (std::vector<std::string>{"Qk Render Scene Opaque", "Qk Render Scene Transparent"}));
    ASSERT_EQ(m_AliveAfter.size(), 1u);
    EXPECT_THAT(m_AliveAfter[0], IsEmpty()) << "the scene renderer frees its targets";
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(Renderers, AReusedSceneTargetKeepsNothingOfItsLastFrame) {
    VANTOR_NEED_DRAWING();
    // The camera's own clear covers a reused target whole, or the pool clears what it leaves.
    struct Case {
        CameraClearFlags flags;
        Color corner;
    };
    // With a solid colour clear the corner must be the camera's blue. With a depth clear the
    // camera leaves colour alone, so the corner must be the pool's black and not the red of the
    // wall drawn a frame earlier.
    for (const Case& row : {Case{CameraClearFlags::SolidColor, Color::blue},
                            Case{CameraClearFlags::Depth, Color::black}}) {
        SCOPED_TRACE(static_cast<int>(row.flags));
        QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
        scene->GetCamera()->clearFlags = row.flags;
        Ref<GameObject> wall = Quad(Color::red, 0, 20.0f);
        // At z -1 the wall is 4 units from the camera and the green quad at z 2 is 7 away, so any
        // depth left over from the wall would hide the green.
        wall->transform()->SetPosition({0.0f, 0.0f, -1.0f});
        Ref<GameObject> back = Quad(Color::green, 0, 2.0f);
        back->transform()->SetPosition({0.0f, 0.0f, 2.0f});
        Frame(); // The wall fills the target, colour and depth, in front of the green quad.
        wall->SetActive(false);
        Frame();
        std::string picture = SavePicture("renderers-reused-target");
        Color corner = Pixel(2, 2);
        // Alpha is replaced by 1, so the comparison is about colour alone.
        EXPECT_TRUE(Near(Color(corner.r, corner.g, corner.b, 1.0f), row.corner)) << picture;
        EXPECT_TRUE(Near(Centre(), Color::green)) << "no depth is left in front of it";
        EXPECT_THAT(m_Errors, IsEmpty());
        // Both rows run inside one test. Without this, the second row would also draw the first
        // row's camera and quads.
        for (const Ref<GameObject>& object : m_Objects) {
            Object::DestroyImmediate(object.Get());
        }
        m_Objects.clear();
    }
}

TEST_F(Renderers, TheInterfaceComposesOverTheSceneAtHalfScaleAndFreesItsTargets) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera::SetScale(0.5f);
    SceneCamera("Scene", Color::blue);
    QKUICamera* ui = UICamera(QKUICamera::CopyColorType::Always);
    Quad(Color::red, 0, 2.0f);
    Quad(Color::green, kUILayer, 0.5f);
    TargetSizes sizes;
    Frame();
    std::string picture = SavePicture("renderers-composed-half");

    auto* scene = RendererAt<QKSceneForwardRenderer>(0);
    auto* interface = RendererAt<QKUIForwardRenderer>(2);
    // RendererAt() yields null for a renderer of another type, so this stops the test before the
    // pointers are used.
    ASSERT_TRUE(scene && interface);
    EXPECT_TRUE(scene->NeedRenderToUICamera);
    EXPECT_TRUE(interface->NeedRenderToUICamera);
    EXPECT_FALSE(interface->IsSingleCamera);
    // MakeCamera gave this camera a solid colour clear, so Nothing shows that the composition
    // changed it. Otherwise its black background would cover the scene.
    EXPECT_EQ(ui->GetCamera()->clearFlags, CameraClearFlags::Nothing);
    EXPECT_EQ(sizes.Of("UI"), std::make_pair(160, 120)) << "drawn into the scene's target";
    EXPECT_TRUE(Near(Centre(), Color::green)) << picture;
    // Thirty pixels right of the centre is outside the 0.5 wide green quad but still inside the 2
    // wide red one.
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2 + 30, Screen::height() / 2), Color::red)) << picture;
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue)) << "the interface does not clear the scene";
    // The standing blur request adds no "Copy Color" scope here, nor its release.
    EXPECT_EQ(Scopes(kScopes),
              (std::vector<std::string>{"Qk Render Scene Opaque", "Qk Render Scene Transparent",
                                        "Qk Render UI", "Qk Render UI Final Layer"}));
    // Asserted rather than expected, because the next checks index m_AliveAfter by camera: 0 is
    // the scene, 1 the interface.
    ASSERT_EQ(m_Drawn, (std::vector<std::string>{"Scene", "UI"}));
    EXPECT_TRUE(Alive(m_AliveAfter[0], QKSceneForwardRenderer::CameraScaleColorTexture()))
        << "kept for the interface";
    EXPECT_THAT(m_AliveAfter[1], IsEmpty()) << "the interface frees them";
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(Renderers, TheInterfaceAloneDrawsOnTheScreenOrIntoItsOwnTargets) {
    VANTOR_NEED_DRAWING();
    QKUICamera* ui = UICamera(QKUICamera::CopyColorType::None);
    ui->GetCamera()->backgroundColor = Color::white;
    Quad(Color::green, kUILayer, 0.5f);
    Frame();
    // The same pointer is read again after the second frame, to show the renderer's flags
    // following the new request.
    auto* interface = RendererAt<QKUIForwardRenderer>(2);
    EXPECT_TRUE(interface->IsSingleCamera);
    EXPECT_FALSE(interface->NeedRenderToUICamera);
    EXPECT_TRUE(Near(Centre(), Color::green));
    EXPECT_TRUE(Near(Pixel(2, 2), Color::white)) << "alone it clears";

    // A standing blur request: no scene made the scaled targets, so the interface makes them.
    ui->SetcopyColorType(QKUICamera::CopyColorType::Always);
    // Created after the first frame, so Of("UI") can report only the second one.
    TargetSizes sizes;
    // Drops the first frame's entry, so the size check below counts one camera drawn once.
    ClearFrameNotes();
    Frame();
    std::string picture = SavePicture("renderers-interface-own-targets");
    EXPECT_TRUE(interface->NeedRenderToUICamera);
    // SetUp put the scale back to 1 and this test leaves it there, so the interface's own targets
    // match the full 320 by 240 screen.
    EXPECT_EQ(sizes.Of("UI"), std::make_pair(320, 240));
    EXPECT_TRUE(Near(Centre(), Color::green)) << picture;
    EXPECT_TRUE(Near(Pixel(2, 2), Color::white)) << picture;
    ASSERT_EQ(m_AliveAfter.size(), 1u);
    EXPECT_THAT(m_AliveAfter[0], IsEmpty());
}

TEST_F(Renderers, EachSceneCameraKeepsTheCompositionChosenForIt) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera::SetScale(0.5f);
    // Listed first, so the texture camera's choice is the last one written.
    SceneCamera("Screen", Color::blue, 0.0f);
    // The two scene cameras differ in background, black here and blue on screen, so the corner
    // pixels tell whose image ended up where. Depth 1 draws this one after "Screen".
    QKSceneCamera* texture = SceneCamera("Texture", Color::black, 1.0f);
    auto target = MakeRef<RenderTexture>(64, 64, 24);
    texture->GetCamera()->SetTargetTexture(target.Get());
    UICamera(QKUICamera::CopyColorType::Always);
    Quad(Color::red, 0, 2.0f);
    Quad(Color::green, kUILayer, 0.5f);
    Frame();
    std::string picture = SavePicture("renderers-screen-and-texture");

    EXPECT_TRUE(Near(Centre(), Color::green)) << picture;
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2 + 30, Screen::height() / 2), Color::red))
        << "the on-screen scene under the interface: " << picture;
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue)) << "the on-screen camera's image: " << picture;
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2 + 8, Screen::height() / 2), Color::green))
        << "sharp at half scale, not the texture's: " << picture;
    // A one by one read at the middle of the 64 by 64 texture. It is red and not green because
    // this camera sees layer 0 alone, while the green quad is on the interface's layer.
    EXPECT_TRUE(Near(target->ReadPixels(32, 32, 1, 1).at(0), Color::red))
        << "the texture camera presents into its texture";
    EXPECT_TRUE(Near(target->ReadPixels(2, 2, 1, 1).at(0), Color::black));
    ASSERT_EQ(m_Drawn, (std::vector<std::string>{"Screen", "Texture", "UI"}));
    // The last entry belongs to the interface, drawn last at depth 10, and by then every scaled
    // target must be gone.
    EXPECT_THAT(m_AliveAfter.back(), IsEmpty());
    EXPECT_THAT(m_Errors, IsEmpty());
}

TEST_F(Renderers, AnOverlayDrawsIntoItsBasesScaledTargets) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera::SetScale(0.5f);
    Camera* overlay = MakeCamera("Overlay", Color::black, 1.0f, 9);
    Camera* base = MakeCamera("Base", Color::blue, 0.0f, 0);
    // The stack is filled before the scene adapter is added, because adding the adapter is what
    // equips the overlays it finds there. The check just below runs before any frame has been
    // drawn.
    base->gameObject()->GetComponent<CameraPipelineData>()->cameraStack.emplace_back(overlay);
    base->gameObject()->AddComponent<QKSceneCamera>();
    ASSERT_NE(overlay->gameObject()->GetComponent<QKSceneCameraOverlay>(), nullptr)
        << "the scene adapter adds the overlay's";
    // Nothing in this test sets the render type, so finding Overlay shows that the adapter did it.
    EXPECT_EQ(overlay->gameObject()->GetComponent<CameraPipelineData>()->renderType,
              CameraRenderType::Overlay);
    Quad(Color::red, 0, 3.0f);
    Quad(Color::yellow, 9, 1.0f);
    TargetSizes sizes;
    Frame();
    std::string picture = SavePicture("renderers-overlay-half");
    EXPECT_EQ(sizes.Of("Overlay"), std::make_pair(160, 120));
    EXPECT_TRUE(Near(Centre(), Color::yellow)) << picture;
    // Sixty pixels right of the centre is past the 1 wide yellow quad but within the 3 wide red
    // one, so the overlay kept what its base had drawn.
    EXPECT_TRUE(Near(Pixel(Screen::width() / 2 + 60, Screen::height() / 2), Color::red)) << picture;
    EXPECT_TRUE(Near(Pixel(2, 2), Color::blue)) << picture;
    ASSERT_EQ(m_Drawn, (std::vector<std::string>{"Base", "Overlay"}));
    // The target must outlive the base camera, since the overlay still has to draw into it; it is
    // freed after the overlay, the last of the stack.
    EXPECT_TRUE(Alive(m_AliveAfter[0], QKSceneForwardRenderer::CameraScaleColorTexture()));
    EXPECT_THAT(m_AliveAfter[1], IsEmpty());
}

TEST_F(Renderers, ARenderTextureCameraDrawsOverTransparentBlack) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera::SetScale(0.5f); // Not for texture cameras.
    // The blue background is there to be ignored: if the renderer cleared with it, the corner's
    // alpha would not be 0.
    Camera* camera = MakeCamera("Portrait", Color::blue, 0.0f, 0);
    auto target = MakeRef<RenderTexture>(64, 64, 24);
    camera->SetTargetTexture(target.Get());
    bool enabled = false;
    // The callback is static and captures a local by reference, so it is emptied at the end of the
    // test, before that local goes away.
    QKRTCamera::onEnableCallback = [&](QKRTCamera*) { enabled = true; };
    auto* adapter = camera->gameObject()->AddComponent<QKRTCamera>();
    EXPECT_TRUE(enabled);
    // Index 1 is the render-texture renderer in the list SetUp builds; the adapter picked it
    // without being told.
    EXPECT_EQ(adapter->GetCameraData()->rendererIndex, 1);
    Quad(Color::red, 0, 1.0f);
    TargetSizes sizes;
    Frame();
    // The full 64 by 64 and not 32 by 32, so the scene scale of 0.5 had no effect on this camera.
    EXPECT_EQ(sizes.Of("Portrait"), std::make_pair(64, 64));
    std::vector<Color> pixels = target->ReadPixels(0, 0, 64, 64);
    // Pixels are stored row by row, so row 32, column 32 is entry 32 * 64 + 32 = 2080, the middle
    // of the picture.
    EXPECT_TRUE(Near(pixels[32 * 64 + 32], Color::red));
    EXPECT_EQ(pixels[0].a, 0.0f) << "the background is transparent black";
    EXPECT_THAT(Scopes(kScopes), Contains("Copy Color")) << "the texture camera copies colour";
    ASSERT_EQ(m_AliveAfter.size(), 1u);
    // There are two lifetimes here: the camera's attachments are gone once it has finished, while
    // its copies may last until the end of the frame, which the check on the context below covers.
    EXPECT_FALSE(Alive(m_AliveAfter[0], RenderTargetHandle("_CameraColorTexture")));
    EXPECT_FALSE(Alive(m_AliveAfter[0], RenderTargetHandle("_CameraDepthAttachment")));
    EXPECT_THAT(RenderPipelineManager::context().TemporaryNames(), IsEmpty())
        << "the frame releases the copies";
    QKRTCamera::onEnableCallback = {};
}

TEST_F(Renderers, TheInterfaceReleasesTheSceneCopyItAskedFor) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera* scene = SceneCamera("Scene", Color::blue);
    // Two settings work together: this one makes the scene camera copy its colour, and the
    // interface's flag below makes the copy last until the interface has drawn.
    scene->GetCameraData()->requiresColorOption = CameraOverrideOption::On;
    QKUICamera* ui = UICamera();
    ui->SetbUINeedSceneOpaqueColor(true);
    Quad(Color::red, 0, 2.0f);
    Frame();
    // The copy runs between the opaque and the transparent pass, so it holds opaque things only.
    // Its release comes last, after the interface's final layer.
    EXPECT_EQ(Scopes(kScopes),
              (std::vector<std::string>{"Qk Render Scene Opaque", "Copy Color",
                                        "Qk Render Scene Transparent", "Qk Render UI",
                                        "Qk Render UI Final Layer", "QK Release Copy Color"}));
    const RenderTargetHandle opaque("_CameraOpaqueTexture");
    ASSERT_EQ(m_AliveAfter.size(), 2u);
    EXPECT_TRUE(Alive(m_AliveAfter[0], opaque));
    EXPECT_FALSE(Alive(m_AliveAfter[1], opaque));
}

TEST_F(Renderers, EachSceneCameraIsDrawnWithItsOwnRuntimeData) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera* first = SceneCamera("First", Color::blue, 0.0f);
    QKSceneCamera* second = SceneCamera("Second", Color::blue, 1.0f);
    const std::vector<std::string> depth = {"QK Depth Prepass"};
    // Each camera takes both roles in turn, so a renderer that used one camera's data for both
    // would be caught whichever one it picked.
    const std::pair<QKSceneCamera*, QKSceneCamera*> orders[] = {{first, second}, {second, first}};
    for (const auto& [always, other] : orders) {
        // Both cameras are written in every round, because the values of the previous round are
        // still in place.
        always->GetRuntimeData()->DepthOnlyType =
            QKCommonForwardRendererRuntimeData::DepthOnlyPassType::DOPT_Always;
        other->GetRuntimeData()->DepthOnlyType =
            QKCommonForwardRendererRuntimeData::DepthOnlyPassType::DOPT_None;
        Frame();
        Frame();
        // Exactly one prepass is right: none would mean both cameras used the None setting, two
        // that both used Always. Scopes() covers the last frame alone, so the two frames do not
        // add up.
        EXPECT_EQ(Scopes(depth).size(), 1u) << always->gameObject()->name;
    }
}

TEST_F(Renderers, FurShellsDrawBeforeTheMainPassAndTransparentDepthKeepsItsQueues) {
    VANTOR_NEED_DRAWING();
    QKSceneCamera* scene = SceneCamera("Scene", Color::black);
    scene->GetRuntimeData()->DepthOnlyType =
        QKCommonForwardRendererRuntimeData::DepthOnlyPassType::DOPT_Always;
    // The fur shell writes red; the main pass adds green: yellow only in that order.
    Ref<Shader> fur = Shader::FromSource(R"(#shader "Test/Fur"
#tags Queue=Transparent
#pass "Main"
#tags LightMode=UniversalForward
#blend One One
#zwrite off
#glsl
#ifdef VERTEX
void main() { gl_Position = ObjectToClip(a_Position); }
#endif
#ifdef FRAGMENT
void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
#endglsl
#pass "Shell"
#tags LightMode=FurPass3
#zwrite off
#glsl
#ifdef VERTEX
void main() { gl_Position = ObjectToClip(a_Position); }
#endif
#ifdef FRAGMENT
void main() { o_Color = vec4(1.0, 0.0, 0.0, 1.0); }
#endif
#endglsl
)",
                                         "fur.shader");
    // Only the transparent depth pass draws this one; it shows white where it drew.
    Ref<Shader> depthOnly = Shader::FromSource(R"(#shader "Test/TransparentDepth"
#pass "Depth"
#tags LightMode=UniversalTransparentDepth
#glsl
#ifdef VERTEX
void main() { gl_Position = ObjectToClip(a_Position); }
#endif
#ifdef FRAGMENT
void main() { o_Color = vec4(1.0); }
#endif
#endglsl
)",
                                               "depth.shader");
    // The shell has no blend line, so it overwrites with red, and the main pass then adds green:
    // (1, 0, 0) + (0, 1, 0) is yellow. In the other order the shell would overwrite the green and
    // leave plain red. The quad spans x -1.9 to -1.1, clear of the others.
    auto furry = Quad(Color::white, 0, 0.8f, fur.Get());
    furry->transform()->SetPosition({-1.5f, 0.0f, 0.0f});
    // Pairs of render queue and whether the depth pass should draw it. Queue 3100 is still
    // included and 3101 is the first one above the range, while 2450 falls below it.
    const std::pair<int, bool> queues[] = {{2450, false}, {3100, true}, {3101, false}};
    std::vector<Ref<GameObject>> quads;
    for (size_t i = 0; i < 3; ++i) {
        auto quad = Quad(Color::white, 0, 0.6f, depthOnly.Get());
        // The centres lie at x -0.2, 0.7 and 1.6. With a width of 0.6 the quads do not touch, so
        // each pixel read belongs to one queue.
        quad->transform()->SetPosition({static_cast<float>(i) * 0.9f - 0.2f, 0.0f, 0.0f});
        // This changes one quad alone, because Quad() made a separate material for each.
        quad->GetComponent<MeshRenderer>()->sharedMaterial()->SetRenderQueue(queues[i].first);
        quads.push_back(quad);
    }
    Frame();
    std::string picture = SavePicture("renderers-fur-and-depth");
    Camera* camera = scene->GetCamera();
    // Projects a world position through the scene camera and reads the pixel there, so the checks
    // need no screen coordinates worked out by hand.
    auto at = [&](Vector3 world) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    EXPECT_TRUE(Near(at({-1.5f, 0.0f, 0.0f}), Color(1.0f, 1.0f, 0.0f, 1.0f))) << picture;
    for (size_t i = 0; i < 3; ++i) {
        Color seen = at(quads[i]->transform()->position());
        // Compares two truth values, so a quad drawn when it should not be fails just like one
        // that is missing. An undrawn quad leaves the black background.
        EXPECT_EQ(Near(seen, Color::white), queues[i].second)
            << "queue " << queues[i].first << ": " << picture;
    }
}

TEST_F(Renderers, TheInterfaceSwitchesSRGBWritesOnlyWhereItConverts) {
    VANTOR_NEED_DRAWING();
    QKUICamera* ui = UICamera();
    Quad(Color::green, kUILayer, 0.5f);
    const std::vector<std::string> srgb = {"QKSRGBWrite false", "QKSRGBWrite recover"};
    Frame();
    // The test has not touched this setting yet, so it shows the default that the adapter handed
    // to its runtime data.
    EXPECT_TRUE(ui->GetRuntimeData()->UseUILinearToSRGBConvert) << "the adapter pushes its own";
    // Where sRGB writes cannot be controlled, the scopes and the keyword are not checked for the
    // first frame; the checks after the second frame apply everywhere.
    if (QKUIPass::SupportSRGBWriteControl()) {
        // The list serves as both filter and expected result, so writes must be switched off once
        // and recovered once, in that order.
        EXPECT_EQ(Scopes(srgb), srgb);
        EXPECT_TRUE(Shader::IsKeywordEnabled("_LINEAR_TO_SRGB_CONVERSION"));
    }
    ui->SetbUseUILinearToSRGBConvert(false);
    Frame();
    EXPECT_THAT(Scopes(srgb), IsEmpty());
    // Shader keywords outlast a frame, so the one checked after the first frame must be switched
    // off, not merely left unset.
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LINEAR_TO_SRGB_CONVERSION"));
}

} // namespace
} // namespace Vantor
