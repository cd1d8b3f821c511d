/*
 * Drives two blur components that sit on one template object, checking numbers, reference counts
 * and drawn pixels. UIStaticBlurManager keeps a single capture and hands it to registered surfaces
 * when they refresh; ScreenMaskBlur takes a sharp capture and a blurred copy from the temporary
 * texture pool and counts who still holds them. The first fixture builds the canvas, the template
 * and a scene of two colours, and the second adds the ScreenMaskBlur lookup on top. In both
 * components a capture has to come before a surface can show a picture, and a frame has to run
 * before pixels, fades or destroyed objects change. Many tests finish by checking that no error
 * was logged.
 */
#include "UITest.h"

#include "engine/asset/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/script/LuaState.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "ui/ScreenMaskBlur.h"
#include "ui/StaticBlur.h"
#include "ui/UIImage.h"
#include "ui/UIRawImage.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

/// The built-in template "ScreenRoot/ScreenMaskBlur" under a "ScreenRoot" with an overlay
/// canvas, and a scene camera that looks at a red left half and a blue right half.
class StaticBlurTest : public UITest {
protected:
    // The base fixture must be up before the screen or the scene is touched. A fatal ASSERT in
    // here makes GoogleTest skip the test body, so the tests can use `manager` without checking it
    // again.
    void SetUp() override {
        UITest::SetUp();
        // Expected sizes and probe positions below follow from 480 x 270: the centre column is
        // 240, and a sampling rate of 4 gives 120 x 67.
        Screen::SetResolution(480, 270, false);
        screenRoot = Element("ScreenRoot");
        canvas = screenRoot->AddComponent<Canvas>();
        Ref<Object> tmpl = Resources::Load("ScreenRoot/ScreenMaskBlur");
        ASSERT_NE(tmpl, nullptr);
        Ref<Object> made = Instantiate(tmpl.Get(), screenRoot->transform());
        auto* holder = dynamic_cast<GameObject*>(made.Get());
        ASSERT_NE(holder, nullptr);
        // The derived fixture and the Lua scripts look the object up by the path
        // "ScreenRoot/ScreenMaskBlur", so the instance needs exactly this name.
        holder->name = "ScreenMaskBlur";
        manager = UIStaticBlurManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    void TearDown() override {
        // The pointer is dropped before the base class tears down, so it cannot be left dangling.
        sceneCamera = nullptr;
        UITest::TearDown();
    }

    /// A scene camera over two coloured quads, red on the left and blue on the right.
    QKSceneCamera* SceneCamera() {
        // Builds a new camera and a new pair of quads on each call, so a test calls it once. Tests
        // that want a capture without a scene camera simply don't call it.
        Ref<GameObject> object = GameObject::Create("SceneCamera");
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        // Lower than the 0 given to the interface camera in the last drawing test, so the scene is
        // drawn first and the interface lands on top.
        camera->depth = -1.0f;
        for (float side : {-1.0f, 1.0f}) {
            Ref<GameObject> quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
            // Centres at -2 and 2 with a width of 4 span -4 to 0 and 0 to 4, so the two colours
            // meet at x = 0, the middle of the screen, with neither gap nor overlap.
            quad->transform()->SetPosition({side * 2.0f, 0, 0});
            quad->transform()->SetLocalScale({4, 4, 1});
            auto material = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
            material->SetColor(side < 0 ? Color::red : Color::blue);
            quad->GetComponent<Renderer>()->SetMaterial(material.Get());
        }
        sceneCamera = object->AddComponent<QKSceneCamera>();
        return sceneCamera;
    }

    // Makes a canvas child of the given size, offset from the centre of the screen, and adds T
    // while the object is already active. A test that has to set fields before a component is
    // enabled must switch the object off itself.
    template <class T>
    T* Surface(const char* name, Vector2 size, Vector2 at) {
        Ref<GameObject> object = Element(name, canvas->transform());
        RectOf(object.Get())->SetSizeDelta(size);
        RectOf(object.Get())->SetAnchoredPosition(at);
        return object->AddComponent<T>();
    }

    Ref<GameObject> screenRoot;
    Canvas* canvas = nullptr;
    // A plain pointer that does not become null when the manager is destroyed; after that, ask
    // Instance() instead.
    UIStaticBlurManager* manager = nullptr;
    QKSceneCamera* sceneCamera = nullptr;
};

TEST_F(StaticBlurTest, TheTemplateLoadsItsManagerAndMaterials) {
    EXPECT_EQ(manager->rtScale, 0.5f);
    ASSERT_NE(manager->material, nullptr);
    EXPECT_EQ(manager->material->shader()->name, "Hidden/UI/BlurPass");
    // Fatal, because the next lines index the list. The order matters too: masks take entry 0 and
    // windows take entry 1.
    ASSERT_EQ(manager->blurMaterials.size(), 2u);
    EXPECT_EQ(manager->blurMaterials[0]->shader()->name, "UI/BlurMask");
    EXPECT_EQ(manager->blurMaterials[1]->shader()->name, "QEB/UI/UIBlurSceneColor-Blend");
    EXPECT_THAT(errors, IsEmpty());
}

// Counts blur passes by swapping the blur shader for one that adds a fixed amount per blit, then
// reading the sum from the finished picture. The size comes from the fixed width: 320 * 1080 /
// 1920 = 180.
TEST_F(StaticBlurTest, ACaptureIsAFixedWidthPictureBlurredInFourteenPassesIntoOneTexture) {
    VANTOR_NEED_DRAWING();
    Screen::SetResolution(1920, 1080, false);
    // A pass that adds 1/32 to what it reads counts the blits through the blur material.
    Ref<Shader> counter = Shader::FromSource(R"(#shader "Test/CountPass"
#property _MainTex texture white
#pass "Count"
#cull off
#zwrite off
#ztest off
#glsl
uniform sampler2D _MainTex;
#ifdef VERTEX
out vec2 v_UV;
void main() { v_UV = a_TexCoord0.xy; gl_Position = vec4(a_Position.xy, 0.0, 1.0); }
#endif
#ifdef FRAGMENT
in vec2 v_UV;
void main() { o_Color = texture(_MainTex, v_UV) + vec4(1.0 / 32.0); }
#endif
#endglsl
)");
    ASSERT_NE(counter, nullptr);
    // Replaces the manager's reference and leaves the material loaded with the template unedited.
    manager->material = MakeRef<Material>(counter.Get());

    UIStaticBlurManager::RefreshBlurRT();
    EXPECT_EQ(manager->m_BlurCaptureTexture, nullptr) << "no scene camera: no capture";

    SceneCamera()->gameObject()->SetActive(true);
    Frame();
    // Taken after the frame so that it covers just the capture. The count is unchanged afterwards
    // although the manager now keeps a picture, so that picture is not one of the pooled
    // temporaries.
    const int before = RenderTexture::TemporariesInUse();
    UIStaticBlurManager::RefreshBlurRT();
    RenderTexture* picture = manager->m_BlurCaptureTexture.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "RT_StaticBlur");
    EXPECT_EQ(picture->width(), 320);
    EXPECT_EQ(picture->height(), 180);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), before) << "every pass texture went back";
    EXPECT_EQ(manager->material->GetFloat(Shader::PropertyToID("_BlurSize")), 1.5f);
    // Green, which neither quad has, holds the sum: 14 blits of 1/32 (in linear light).
    Color probe = picture->ReadPixels(160, 90, 1, 1).at(0).linear();
    // 14 / 32 = 0.4375, well below 1, so the sum is not clipped. One pass more or less would move
    // it by 0.031, three times the tolerance.
    EXPECT_NEAR(probe.g, 14.0f / 32.0f, 0.01f);

    UIStaticBlurManager::RefreshBlurRT();
    EXPECT_EQ(manager->m_BlurCaptureTexture.Get(), picture) << "a second capture reuses it";
    EXPECT_THAT(errors, IsEmpty());
}

// Follows a mask and a window through enabling, registration, refresh and disabling. It puts a
// texture in place by hand instead of capturing one, so it doesn't depend on drawing.
TEST_F(StaticBlurTest, SurfacesRegisterOnceAndTakeThePictureOnRefresh) {
    auto* raw = Surface<UIRawImage>("Mask", {100, 100}, {0, 0});
    // Switched off so that `bgImage` is already set when the mask is first enabled; enabling is
    // what registers it and gives the image its material.
    raw->gameObject()->SetActive(false);
    auto* mask = raw->gameObject()->AddComponent<UIStaticBlurMask>();
    mask->bgImage = raw;
    raw->gameObject()->SetActive(true);
    EXPECT_NE(raw->gameObject()->GetComponent<CanvasGroup>(), nullptr);
    ASSERT_GE(mask->index, 0);
    EXPECT_EQ(manager->Register(mask, mask->index), mask->index) << "already registered";
    EXPECT_EQ(manager->dicWin().size(), 1u);
    EXPECT_EQ(mask->material.Get(), manager->blurMaterials[0].Get());
    EXPECT_EQ(raw->material(), mask->material.Get());
    EXPECT_EQ(mask->material->GetFloat(Shader::PropertyToID("_Value")), 0.0f);
    // Matches the mask's default `paramMax` of 4, which the script test reads as well.
    EXPECT_EQ(mask->material->GetVector(Shader::PropertyToID("_Tex1Param")).y, 4.0f);
    EXPECT_EQ(raw->texture(), nullptr) << "a refresh before the first capture does nothing";

    auto* image = Surface<UIImage>("Window", {100, 100}, {0, 0});
    auto* win = image->gameObject()->AddComponent<UIStaticBlurWin>();
    win->bgImage = image;
    // Here the component was added to an active object before `bgImage` was set. Switching off and
    // on enables it again, this time with the image known.
    win->gameObject()->SetActive(false);
    win->gameObject()->SetActive(true);
    EXPECT_EQ(image->material(), manager->blurMaterials[1].Get());
    win->canvasGroup()->SetAlpha(0.25f);
    // The group's alpha is copied to the material during a frame, not at the moment it is set.
    Frame();
    EXPECT_EQ(win->material->GetFloat(Shader::PropertyToID("_UIAlpha")), 0.25f);

    // A picture, handed out on request.
    manager->m_BlurCaptureTexture = MakeRef<RenderTexture>(8, 8, 0);
    // The two kinds of surface take the picture differently: a mask puts it in its raw image's
    // texture, a window in the `_ColorBufTex` property of its material.
    manager->Refresh(mask->index);
    manager->Refresh(win->index);
    EXPECT_EQ(raw->texture(), manager->m_BlurCaptureTexture.Get());
    EXPECT_EQ(win->material->GetTexture(Shader::PropertyToID("_ColorBufTex")),
              manager->m_BlurCaptureTexture.Get());

    raw->gameObject()->SetActive(false);
    // Disabling unregisters the mask and resets its index to -1, the value for "not registered".
    // The one entry left is the window.
    EXPECT_EQ(mask->index, -1);
    EXPECT_EQ(manager->dicWin().size(), 1u);
    manager->ShowBlurWin(win, false);
    EXPECT_FALSE(win->gameObject()->activeSelf());

    // Setting the counter straight to its limit tests the wrap without handing out every index
    // before it.
    manager->indexID = UIStaticBlurManager::kMaxIndex;
    EXPECT_EQ(manager->GetNewIndex(), 0) << "indices wrap after 99,999,999";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StaticBlurTest, AMenuShowsTheFrozenBlurredSceneAndOutlivesTheManager) {
    VANTOR_NEED_DRAWING();
    SceneCamera();
    // 160 wide and centred 160 left of the middle, so it covers columns 0 to 160 over the full
    // height. The whole scene squeezed into it puts the seam at column 80, the first probe.
    auto* raw = Surface<UIRawImage>("Mask", {160, 270}, {-160, 0});
    auto* mask = raw->gameObject()->AddComponent<UIStaticBlurMask>();
    mask->SetBgImage(raw);
    // Covers columns 180 to 300 and rows 75 to 195, so the probes at row 135 fall inside it and
    // those at row 20 outside.
    auto* image = Surface<UIImage>("Window", {120, 120}, {0, 0});
    auto white = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    white->SetPixels(std::vector<Color>(16, Color::white));
    white->Apply();
    Ref<Sprite> sprite = Sprite::Create(white.Get(), Rect(0, 0, 4, 4), {0.5f, 0.5f});
    image->SetSprite(sprite.Get());
    auto* win = image->gameObject()->AddComponent<UIStaticBlurWin>();
    win->bgImage = image;
    win->gameObject()->SetActive(false);
    win->gameObject()->SetActive(true);
    Frame();

    // The order counts: capture, then refresh each surface, then draw a frame. A refresh before
    // the capture would find no picture and change nothing.
    UIStaticBlurManager::RefreshBlurRT();
    mask->Refresh();
    win->Refresh();
    Frame();
    SavePicture("ui-static-blur");
    // On the left the mask shows the whole scene shrunk, blurred across its seam; the window in
    // the middle shows the scene where it lies, blurred across the seam at x = 240, which stays
    // sharp above and below it.
    auto mixed = [](Color c) { return c.r > 0.15f && c.b > 0.15f; };
    EXPECT_TRUE(mixed(Pixel(80, 135))) << Pixel(80, 135).ToString();
    EXPECT_TRUE(Near(Pixel(10, 135), Color::red, 0.1f)) << Pixel(10, 135).ToString();
    // Three pixels to either side of the seam at 240. Row 20 is probed at the same columns below,
    // which shows that the blur belongs to the window and not to the scene.
    EXPECT_TRUE(mixed(Pixel(237, 135))) << Pixel(237, 135).ToString();
    EXPECT_TRUE(mixed(Pixel(243, 135))) << Pixel(243, 135).ToString();
    EXPECT_TRUE(Near(Pixel(237, 20), Color::red, 0.05f)) << Pixel(237, 20).ToString();
    EXPECT_TRUE(Near(Pixel(243, 20), Color::blue, 0.05f)) << Pixel(243, 20).ToString();

    // This extra reference keeps the handle valid after the manager has gone, so IsAlive() can
    // still be asked.
    Ref<RenderTexture> picture = manager->m_BlurCaptureTexture;
    Object::Destroy(manager->gameObject());
    Frame();
    EXPECT_FALSE(picture->IsAlive()) << "the manager takes its picture with it";
    EXPECT_EQ(UIStaticBlurManager::Instance(), nullptr);
    // The mask and the window are still in the scene here; a frame without their manager must not
    // log an error.
    Frame();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StaticBlurTest, ScriptsCaptureAndRegister) {
    LuaState lua;
    lua.Create();
    // The object is inactive before the mask is added, so the mask doesn't register itself and the
    // script's Register call with -1 is the first. No scene camera exists, so RefreshBlurRT only
    // has to return without an error.
    lua.Run(R"lua(
        local root = GameObject.Find("ScreenRoot/ScreenMaskBlur")
        local mgr = UIStaticBlurManager.Instance
        assert(mgr == root:GetComponent(UIStaticBlurManager))
        UIStaticBlurManager.RefreshBlurRT()
        local go = GameObject("mask")
        go:SetActive(false)
        local mask = go:AddComponent(UIStaticBlurMask)
        assert(mask.paramMax == 4 and mask.lerpProperty == "_Value")
        local index = mgr:Register(mask, -1)
        assert(mgr:Register(mask, index) == index)
        assert(mgr:GetWinByIndex(index) == mask)
        mgr:UnRegister(index)
        assert(mgr:GetWinByIndex(index) == nil)
    )lua",
            "=blur");
    // Closed before the check so that errors raised while closing count too.
    lua.Close();
    EXPECT_THAT(errors, IsEmpty());
}

/// The template's screen blur, with a raw image for each pop-up.
class ScreenMaskBlurTest : public StaticBlurTest {
protected:
    // The base SetUp has to run first, as it creates the object that is looked up here.
    void SetUp() override {
        StaticBlurTest::SetUp();
        blur = GameObject::Find("ScreenRoot/ScreenMaskBlur")->GetComponent<ScreenMaskBlur>();
        ASSERT_NE(blur, nullptr);
    }

    // The default size fills the 480 x 270 screen.
    UIRawImage* PopUp(const char* name, Vector2 size = {480, 270}) {
        return Surface<UIRawImage>(name, size, {0, 0});
    }

    ScreenMaskBlur* blur = nullptr;
};

TEST_F(ScreenMaskBlurTest, TheTemplateLoadsItsFieldsAndMaterials) {
    EXPECT_EQ(blur->samplingRate, 4);
    EXPECT_EQ(blur->paramMax, 3.8f);
    // Both components point at the same material object, so a property set through one is seen by
    // the other.
    EXPECT_EQ(blur->material.Get(), manager->material.Get()) << "one shared blur pass";
    ASSERT_EQ(blur->effectMaterial.size(), 2u);
    EXPECT_EQ(blur->effectMaterial[1]->shader()->name, "UI/BlurMask");
    EXPECT_EQ(blur->cameraArr.size(), 2u);
    EXPECT_THAT(errors, IsEmpty());
}

// Keeps a ledger of pooled textures against `start` while two images show, copy and release
// pictures. Each step below changes the count by a known amount, so a leak or a double release
// shows up at the step that causes it.
TEST_F(ScreenMaskBlurTest, TwoPopUpsFadeAndCloneAndEachTextureGoesOnceWithItsLastHolder) {
    VANTOR_NEED_DRAWING();
    Camera* camera = SceneCamera()->GetCamera();
    UIRawImage* fading = PopUp("Fading");
    UIRawImage* cloned = PopUp("Cloned");
    const int start = RenderTexture::TemporariesInUse();
    blur->SetBlurRT(fading, 0, true);
    EXPECT_TRUE(blur->instances().empty()) << "nothing before the first refresh";

    std::vector<std::string> heard;
    blur->RefreshBlur(2, camera, nullptr, Callback<void()>([&] { heard.push_back("before"); }),
                      Callback<void()>([&] {
                          heard.push_back(Format("after {}", blur->captureTexture() != nullptr));
                      }));
    // Checked right after the call, so both callbacks run inside RefreshBlur, and the capture
    // already exists when the second one does.
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "after true"}));
    EXPECT_EQ(blur->cameraArr[0].TryGet(), camera);
    ASSERT_NE(blur->blurCaptureTexture(), nullptr);
    EXPECT_EQ(blur->blurCaptureTexture()->width(), 120);
    // 270 / 4 = 67.5, rounded down.
    EXPECT_EQ(blur->blurCaptureTexture()->height(), 67);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 2) << "the capture and its blur";

    // A fade of duration 0, through a mask index out of range: the first mask.
    blur->duration = 0.0f;
    blur->SetBlurRT(fading, 9, true);
    Material* mask = blur->effectMaterial[0].Get();
    const int value = Shader::PropertyToID("_Value");
    const int param = Shader::PropertyToID("_Tex1Param");
    EXPECT_EQ(fading->texture(), blur->blurCaptureTexture());
    EXPECT_EQ(fading->material(), mask);
    EXPECT_EQ(mask->GetTexture(Shader::PropertyToID("_MainTex2")), blur->captureTexture());
    // `_Value` runs from 1, the sharp capture, to 0, the blur.
    EXPECT_EQ(mask->GetFloat(value), 1.0f);
    Frame();
    EXPECT_EQ(mask->GetFloat(value), 1.0f) << "the first frame is skipped";
    Frame();
    EXPECT_EQ(mask->GetFloat(value), 0.0f) << "blurred on the second frame";
    EXPECT_EQ(mask->GetVector(param).y, blur->paramMin);
    EXPECT_FALSE(blur->instances()[0]->isFade());
    EXPECT_EQ(blur->HoldersOf(blur->captureTexture()), 1) << "the fade let go; the blur holds";

    // The clone gets a texture of its own, hence one more temporary, but shares the material with
    // the original.
    blur->SetBlurRTClone(cloned, fading);
    RenderTexture* copy =
        cloned->texture() ? dynamic_cast<RenderTexture*>(cloned->texture()) : nullptr;
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, blur->blurCaptureTexture());
    EXPECT_EQ(cloned->material(), mask);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 3);

    // A refresh lets go of the old pictures, which the fading pop-up still shows.
    RenderTexture* shown = blur->blurCaptureTexture();
    blur->RefreshBlur(2, camera, nullptr, {}, {});
    EXPECT_EQ(blur->HoldersOf(shown), 1);
    // The count was 3. The refresh adds a new capture and a new blur and returns the old capture,
    // which nobody else held; the old blur stays for the fading image: 3 + 2 - 1 = 4.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 4);

    // Closed in either order: the fading one by the script, the clone by being destroyed.
    blur->ReleaseRT(fading);
    EXPECT_EQ(fading->texture(), nullptr);
    EXPECT_NE(fading->material(), mask);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 3);
    // A temporary of the same size takes the one just pooled; a second release of that one
    // would hand it back while in use.
    Ref<RenderTexture> bystander = RenderTexture::GetTemporary(120, 67, 0);
    Object::Destroy(cloned->gameObject());
    // Two frames are needed: the object goes at the end of the first, and the blur component
    // notices and releases its instance in the second.
    Frame();
    Frame();
    EXPECT_TRUE(blur->instances().empty()) << "the destroyed image's instance went";
    // The bystander raised the count to 4 and the clone's texture brought it back to 3: the
    // current capture, the current blur and the bystander.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 3);
    Object::Destroy(blur);
    Frame();
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 1) << "only the bystander is left";
    RenderTexture::ReleaseTemporary(bystander.Get());
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start);
    // A lower bound, because the pool is static and may also hold instances left by earlier tests.
    EXPECT_GE(ScreenMaskBlur::Instance::Pooled(), 2u);
    EXPECT_THAT(errors, IsEmpty());
}

// The reverse closing order. No cameras are passed, yet the textures are still taken and counted,
// so the bookkeeping is tested without drawing.
TEST_F(ScreenMaskBlurTest, TheCloneClosedFirstLeavesTheOriginalItsPicture) {
    UIRawImage* original = PopUp("Original");
    UIRawImage* cloned = PopUp("Cloned");
    const int start = RenderTexture::TemporariesInUse();
    blur->RefreshBlur(1, nullptr, nullptr, {}, {});
    blur->SetBlurRT(original, 0, true);
    blur->SetBlurRTClone(cloned, original);
    blur->SetBlurRTClone(cloned, original); // again: the first copy goes back
    // Capture, blur and one copy. Without the release of the first copy this would be 4.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 3);
    blur->ReleaseRT(cloned);
    EXPECT_EQ(original->texture(), blur->blurCaptureTexture());
    EXPECT_EQ(blur->HoldersOf(blur->blurCaptureTexture()), 2);
    // No frame has run since SetBlurRT, so the fade has not finished and still holds the sharp
    // capture.
    EXPECT_EQ(blur->HoldersOf(blur->captureTexture()), 2) << "the component and the fade";
    Object::Destroy(original->gameObject()); // gone at the end of this frame
    Frame();
    Frame();
    EXPECT_TRUE(blur->instances().empty()) << "released the frame after";
    // The original was destroyed in the middle of its fade, so its holds on both pictures had to
    // be given up. The component's own capture and blur remain.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start + 2);
    Object::Destroy(blur->gameObject());
    Frame();
    EXPECT_EQ(RenderTexture::TemporariesInUse(), start);
    EXPECT_THAT(errors, IsEmpty());
}

// Steps a half-second fade by frames. The first frame doesn't advance it, so the count of 15
// starts after that one.
TEST_F(ScreenMaskBlurTest, AFadeRunsFromTheSharpCaptureToTheBlurOverItsDuration) {
    UIRawImage* image = PopUp("PopUp");
    blur->RefreshBlur(1, nullptr, nullptr, {}, {});
    blur->duration = 0.5f;
    blur->SetBlurRT(image, 1, true);
    Material* mask = blur->effectMaterial[1].Get();
    Frame(); // skipped
    for (int i = 0; i < 15; ++i) {
        Frame();
    }
    // A quarter of a second of the half: halfway.
    EXPECT_NEAR(mask->GetFloat(Shader::PropertyToID("_Value")), 0.5f, 0.001f);
    // Moves in step with `_Value`: 3.1 is 0.7 below the `paramMax` of 3.8, on the way down to
    // `paramMin`.
    EXPECT_NEAR(mask->GetVector(Shader::PropertyToID("_Tex1Param")).y, 3.1f, 0.001f);
    // 15 + 20 = 35 frames, past the 30 that half a second takes. `_Value` must therefore stop at
    // exactly 0 and not run below it, and the fade must let go of the capture.
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(mask->GetFloat(Shader::PropertyToID("_Value")), 0.0f);
    EXPECT_EQ(blur->HoldersOf(blur->captureTexture()), 1);

    // The screen size is divided by this rate, so 0 is refused with an exception.
    blur->samplingRate = 0;
    EXPECT_THROW(blur->RefreshBlur(1, nullptr, nullptr, {}, {}), ArgumentError);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ScreenMaskBlurTest, APopUpShowsTheWholeScreenBlurredAndDarkened) {
    VANTOR_NEED_DRAWING();
    Camera* camera = SceneCamera()->GetCamera();
    // A bright bar of interface drawn by a second camera over the scene.
    Ref<GameObject> uiObject = GameObject::Create("UICamera");
    uiObject->transform()->SetPosition({0, 0, -10});
    auto* uiCamera = uiObject->AddComponent<Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(1.0f);
    // Clears depth but keeps the colours, so the scene drawn by the first camera stays visible
    // behind the bar.
    uiCamera->clearFlags = CameraClearFlags::Depth;
    uiCamera->cullingMask = 1 << 5;
    uiCamera->depth = 0.0f;
    // The two masks are complements, so the bar on layer 5 is drawn by the interface camera alone
    // and the quads by the scene camera alone.
    camera->cullingMask = ~(1 << 5);
    Ref<GameObject> bar = Primitives::CreatePrimitive(PrimitiveType::Quad);
    bar->SetLayer(5);
    bar->transform()->SetPosition({0, 0, -1});
    // 0.3 of a view 2 units high is 15% of 270, about 40 pixels, so the bar covers roughly rows
    // 115 to 155.
    bar->transform()->SetLocalScale({4, 0.3f, 1});
    auto barMaterial = MakeRef<Material>(Shader::Find("Vantor/Unlit"));
    barMaterial->SetColor(Color::green);
    bar->GetComponent<Renderer>()->SetMaterial(barMaterial.Get());
    Frame();

    // Covers columns 40 to 440 and rows 35 to 235.
    UIRawImage* image = PopUp("PopUp", {400, 200});
    // Both cameras are passed so that the bar is part of the captured picture.
    blur->RefreshBlur(3, camera, uiCamera, {}, {});
    blur->SetBlurRT(image, 1, false);
    Frame();
    SavePicture("ui-screen-mask-blur");
    // Inside the pop-up: the bar blurred into the halves and darkened; outside it is sharp.
    Color inside = Pixel(100, 150);
    // The probe at (100, 150) lies 60 / 400 across and 115 / 200 along the pop-up, which is about
    // (72, 155) in the captured screen: red, right at the edge of the bar, where blurring mixes in
    // green.
    EXPECT_LT(inside.r, 0.9f);
    EXPECT_GT(inside.g, 0.05f) << "the bar's green bleeds: " << inside.ToString();
    EXPECT_TRUE(Near(Pixel(10, 20), Color::red, 0.05f)) << Pixel(10, 20).ToString();

    // Fading in again: the first frame shows the sharp capture, the next the blur (the canvas
    // draws the material's new values).
    blur->duration = 0.0f;
    blur->SetBlurRT(image, 1, true);
    Frame();
    // Column 236 is 196 / 400 across the pop-up, about column 235 of the captured screen. That is
    // just left of the seam, so it has no blue while sharp and picks some up once blurred.
    EXPECT_LT(Pixel(236, 200).b, 0.02f) << "sharp: " << Pixel(236, 200).ToString();
    Frame();
    EXPECT_GT(Pixel(236, 200).b, 0.05f) << "blurred: " << Pixel(236, 200).ToString();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ScreenMaskBlurTest, ScriptsRefreshShowAndRelease) {
    LuaState lua;
    lua.Create();
    // Lua functions serve as the two callbacks and nil as both cameras. The script compares the
    // order right after the call, which works because the callbacks have run by then.
    lua.Run(R"lua(
        local blur = GameObject.Find("ScreenRoot/ScreenMaskBlur"):GetComponent(ScreenMaskBlur)
        local go = GameObject("popup")
        go:AddComponent(RectTransform)
        local image = go:AddComponent(UIRawImage)
        local order = {}
        blur:RefreshBlur(2, nil, nil, function() order[#order + 1] = "before" end,
            function() order[#order + 1] = "after" end)
        assert(table.concat(order, ",") == "before,after")
        blur:SetBlurRT(image, 0, false)
        assert(image.texture ~= nil)
        blur:ReleaseRT(image)
        assert(image.texture == nil)
    )lua",
            "=screenblur");
    lua.Close();
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor
