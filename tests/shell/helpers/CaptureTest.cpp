/*
 * Runs the capture and picture helpers against real render textures and checks single pixels of
 * what comes back. Sources are filled with flat colours first, so a wrong pixel shows whether a
 * clear, a copy, a crop or a scale went astray. CaptureByCamera hands back a pooled texture that
 * the test must release, while the captures that return a Texture2D must leave no temporary in
 * use. Camera settings, event listeners and stored settings are checked or put back, since the
 * listeners and the settings outlast a test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CommandBuffer.h"
#include "engine/gfx/Graphics.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "shell/helpers/CaptureCameraEvent.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/ShellHelpersTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor::HelpersTests {
namespace {

// Clears through a command buffer that runs at once, without a camera, so the target's colour is
// known before a capture reads it.
void Fill(RenderTexture* target, Color color) {
    Ref<CommandBuffer> fill = MakeRef<CommandBuffer>();
    fill->SetRenderTarget(RenderTargetIdentifier(target));
    fill->ClearRenderTarget(true, true, color);
    Graphics::ExecuteCommandBuffer(fill.Get());
}

// Pixels are read from the active target, so the texture has to be made active first. Afterwards
// the active target is null, not whatever was active before the call. A 1 by 1 read gives one
// colour, hence at(0).
Color PixelOf(RenderTexture* target, int x, int y) {
    RenderTexture::SetActive(target);
    Color color = RenderTexture::ReadActivePixels(x, y, 1, 1).at(0);
    RenderTexture::SetActive(nullptr);
    return color;
}

// The width is widened to size_t before the multiplication, so the pixel count is not computed in
// int.
Ref<Texture2D> Solid(int width, int height, Color color) {
    Ref<Texture2D> texture = MakeRef<Texture2D>(width, height, TextureFormat::RGBA32, false);
    texture->SetPixels(std::vector<Color>(static_cast<size_t>(width) * height, color));
    texture->Apply();
    return texture;
}

/// The folder beside the test programs where pictures are kept for people to look at.
std::string PicturePath(const std::string& name) {
    // The link leads to the running program, so the result does not depend on the working
    // directory. Going up twice drops the file name and then its folder: /out/bin/tests gives
    // /out/pictures.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path folder = program.parent_path().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

class CaptureTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterShellHelpersTypes();
    }
    // The returned pointer is borrowed: m_Objects keeps the owning object alive for the length of
    // the test. The camera is disabled, as the tests hand it to a capture explicitly.
    Camera* MakeCamera(const char* name, Color clear) {
        Ref<GameObject> object = GameObject::Create(name);
        m_Objects.push_back(object);
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = clear;
        camera->SetEnabled(false);
        return camera;
    }

private:
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(CaptureTest, CamerasDrawOverEachOtherOnACleanTarget) {
    VANTOR_NEED_DRAWING();
    // A pooled texture that still holds green from an earlier use.
    Ref<RenderTexture> stale = RenderTexture::GetTemporary(200, 100, 24);
    Fill(stale.Get(), Color(0, 1, 0, 1));
    // Releasing puts the texture back in the pool with its green still in it. The captures below
    // ask for the same 200 by 100 size, so they may be given this very texture.
    RenderTexture::ReleaseTemporary(stale.Get());

    Camera* red = MakeCamera("red", Color(1, 0, 0, 1));
    Camera* copied = MakeCamera("copied", Color(0, 0, 1, 1));
    Ref<RenderTexture> own = MakeRef<RenderTexture>(64, 64, 0);
    Fill(own.Get(), Color(0, 0, 1, 1));
    copied->SetTargetTexture(own.Get());

    int begins = 0;
    int ends = 0;
    // Both listeners hold references to local counters, so they have to be gone before the test
    // returns; the Clear calls at its end see to that.
    CaptureCameraEvent::onBegin.Add([&](Rect) { ++begins; });
    CaptureCameraEvent::onEnd.Add([&] { ++ends; });

    // A solid-colour camera does not clear, so nothing of the pool's green may show.
    Ref<RenderTexture> alone = CommonUtil::CaptureByCamera(Rect{0, 0, 200, 100}, {red, nullptr});
    EXPECT_TRUE(Near(PixelOf(alone.Get(), 10, 10), Color(0, 0, 0, 0)));
    // A capture has to hand the camera back as it came, with its clear flags and its null target.
    // The null entry in the camera list is skipped.
    EXPECT_EQ(red->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(red->targetTexture(), nullptr);
    RenderTexture::ReleaseTemporary(alone.Get());

    // The camera with its own target is copied; the red one after it does not erase that.
    Ref<RenderTexture> both = CommonUtil::CaptureByCamera(Rect{0, 0, 200, 100}, {copied, red});
    // The pixel (150, 80) lies outside the 64 by 64 source, so blue here shows that the copy is
    // stretched over the whole 200 by 100 capture.
    EXPECT_TRUE(Near(PixelOf(both.Get(), 150, 80), Color(0, 0, 1, 1)));
    EXPECT_EQ(copied->targetTexture(), own.Get());
    EXPECT_EQ(both->name, "RT_CaptureByCamera");
    RenderTexture::ReleaseTemporary(both.Get());

    // The scale applies to the rectangle's size: 200 by 100 at 0.5 gives 100 by 50. A scaled
    // result also carries a different name from an unscaled one.
    Ref<RenderTexture> half = CommonUtil::CaptureByCamera(Rect{0, 0, 200, 100}, {copied}, false, 24,
                                                          TextureFormat::RGB24, 0.5f);
    EXPECT_EQ(half->width(), 100);
    EXPECT_EQ(half->height(), 50);
    EXPECT_EQ(half->name, "RT_CaptureByCamera_Scale");
    RenderTexture::ReleaseTemporary(half.Get());
    // Three captures ran with lists of two, two and one entries, so the events fire once per
    // capture and not once per camera.
    EXPECT_EQ(begins, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(CaptureCameraEvent::isCapturing());
    CaptureCameraEvent::onBegin.Clear();
    CaptureCameraEvent::onEnd.Clear();
}

TEST_F(CaptureTest, ScreenCapturesReadTheRectangleAndRestoreMasks) {
    VANTOR_NEED_DRAWING();
    Camera* copied = MakeCamera("copied", Color(0, 0, 1, 1));
    Ref<RenderTexture> own = MakeRef<RenderTexture>(32, 32, 0);
    Fill(own.Get(), Color(1, 1, 0, 1));
    copied->SetTargetTexture(own.Get());
    Camera* masked = MakeCamera("masked", Color(1, 0, 0, 1));
    masked->cullingMask = 5;

    // One mask is passed for each of the two cameras. Whatever mask the capture uses while
    // drawing, the second camera must have its own value of 5 back afterwards.
    Ref<Texture2D> shot = CommonUtil::ScreenCaptureByCamera(
        400, 200, Rect{0, 0, 400, 200}, {copied, masked}, std::vector<int>{-1, 1}, false, 24, 0.5f);
    EXPECT_EQ(shot->width(), 200);
    EXPECT_EQ(shot->height(), 100);
    // At half scale 400 by 200 becomes 200 by 100, so (199, 99) is the last pixel. Yellow there
    // shows that the copy reaches the far corner and that the red camera, drawn later, did not
    // erase it.
    EXPECT_TRUE(Near(shot->GetPixel(199, 99), Color(1, 1, 0, 1)));
    EXPECT_EQ(masked->cullingMask, 5);
    EXPECT_EQ(masked->clearFlags, CameraClearFlags::SolidColor);
    // The result is a plain texture, so the caller has nothing to return to the pool; the capture
    // must have released its own temporaries.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    Ref<Texture2D> plain = CommonUtil::CaptureByCamera2(Rect{0, 0, 16, 16}, {copied});
    EXPECT_TRUE(Near(plain->GetPixel(3, 3), Color(1, 1, 0, 1)));
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(CaptureTest, TexturesStackCropAndShrink) {
    VANTOR_NEED_DRAWING();
    Ref<Texture2D> a = Solid(40, 10, Color(1, 0, 0, 1));
    Ref<Texture2D> b = Solid(20, 10, Color(0, 1, 0, 1));
    Ref<Texture2D> c = Solid(30, 10, Color(0, 0, 1, 1));
    // An empty list gives null, not a texture without pixels.
    EXPECT_FALSE(CommonUtil::MergeRT2Texture({}));
    // The first is the widest: the result is as wide as it, the rest transparent.
    Ref<Texture2D> merged = CommonUtil::MergeRT2Texture({a.Get(), b.Get(), c.Get()});
    ASSERT_TRUE(merged);
    File::WriteAllBytes(PicturePath("helpers-merged"), merged->EncodeToPNG().data);
    EXPECT_EQ(merged->width(), 40);
    EXPECT_EQ(merged->height(), 30);
    EXPECT_EQ(merged->GetPixel(5, 5), Color(0, 0, 1, 1));   // C at the bottom.
    EXPECT_EQ(merged->GetPixel(5, 15), Color(0, 1, 0, 1));  // B in the middle.
    EXPECT_EQ(merged->GetPixel(35, 25), Color(1, 0, 0, 1)); // A at the top, full width.
    // The bottom strip is 30 wide, so x = 35 lies to the right of it, in the part that nothing
    // covers.
    EXPECT_EQ(merged->GetPixel(35, 5).a, 0.0f);

    Ref<Texture2D> big = Solid(2048, 1024, Color(1, 1, 1, 1));
    // Without a factor both sides are halved, 2048 by 1024 to 1024 by 512. A factor of 0.25 gives
    // 512 by 256.
    Ref<Texture2D> small = CommonUtil::CompressTex2Tex(big.Get());
    EXPECT_EQ(small->width(), 1024);
    EXPECT_EQ(small->height(), 512);
    small = CommonUtil::CompressTex2Tex(big.Get(), 0.25f);
    EXPECT_EQ(small->width(), 512);
    EXPECT_EQ(small->height(), 256);
    EXPECT_FALSE(CommonUtil::CompressTex2Tex(nullptr));

    // Margins of 8 and 4 trimmed from a 116 by 108 picture leave 100 by 100, scaled to 50.
    Ref<Texture2D> framed = Solid(116, 108, Color(1, 0, 0, 1));
    framed->SetPixelBlock(8, 4, 100, 100, std::vector<Color>(100 * 100, Color(0, 1, 0, 1)));
    framed->Apply();
    Ref<Texture2D> trimmed =
        CommonUtil::CopyTexture(framed.Get(), Rect{0, 0, 116, 108}, Rect{8, 4, 50, 50});
    EXPECT_EQ(trimmed->width(), 50);
    // Green at two opposite corners shows that the margins were cut on all four sides; a wrong
    // offset would bring in the red frame.
    EXPECT_TRUE(Near(trimmed->GetPixel(0, 0), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(trimmed->GetPixel(49, 49), Color(0, 1, 0, 1)));
    Ref<Texture2D> exact =
        CommonUtil::CopyTexture(framed.Get(), Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10});
    // Source and result are both 10 by 10, so nothing is scaled and the colours can be compared
    // exactly. (0, 0) lies in the red frame, while (9, 9) is past the margins of 8 and 4 and so is
    // green.
    EXPECT_EQ(exact->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(exact->GetPixel(9, 9), Color(0, 1, 0, 1));

    Bytes jpeg = CommonUtil::getScalePhotoToJPG(framed->EncodeToPNG(), 58, 54);
    // The 2 by 2 size is a placeholder that LoadImage replaces with the size found in the data,
    // here 58 by 54, half of the framed picture.
    Ref<Texture2D> decoded = MakeRef<Texture2D>(2, 2);
    ASSERT_TRUE(decoded->LoadImage(jpeg));
    EXPECT_EQ(decoded->width(), 58);
    EXPECT_EQ(decoded->height(), 54);
}

TEST_F(CaptureTest, ARenderTextureIsSavedInTheFolderThatTheSettingsName) {
    VANTOR_NEED_DRAWING();
    // Needs VANTOR_TEST_DIR in the environment. The test's own name makes the subfolder, which
    // keeps its file apart from those of other tests.
    std::filesystem::path folder = std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) /
                                   testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder);
    // The stored folder ends with a slash, and the picture is then expected inside it under the
    // given name plus .png.
    SettingsStore::Instance().SetString(CommonUtil::SAVE_FOLDER_KEY, folder.string() + "/");
    Ref<RenderTexture> source = MakeRef<RenderTexture>(32, 16, 0);
    Fill(source.Get(), Color(1, 0, 0, 1));

    CommonUtil::SaveRT2Texture(source.Get(), Rect{0, 0, 8, 4}, "shot");
    Ref<Texture2D> saved = MakeRef<Texture2D>(2, 2);
    ASSERT_TRUE(saved->LoadImage(Bytes{File::ReadAllBytes((folder / "shot.png").string())}));
    // The size is that of the rectangle, 8 by 4, and not that of the 32 by 16 source.
    EXPECT_EQ(saved->width(), 8);
    EXPECT_EQ(saved->height(), 4);
    EXPECT_TRUE(Near(saved->GetPixel(1, 1), Color(1, 0, 0, 1)));
    // The settings outlive the test in this process: the next test finds the built-in folder.
    SettingsStore::Instance().DeleteKey(CommonUtil::SAVE_FOLDER_KEY);
}

TEST_F(CaptureTest, ReadingALocalPictureNeverFails) {
    VANTOR_NEED_DRAWING();
    int warnings = 0;
    // The listener writes to a local counter, so it is removed straight after the one call it
    // watches.
    int listener = Log::AddListener(
        [&](const LogMessage& m) { warnings += m.type == LogType::Warning ? 1 : 0; });
    Ref<Texture2D> missing = CommonUtil::ReadLocalImgToTexture2D("/nonexistent/picture.png");
    Log::RemoveListener(listener);
    EXPECT_EQ(missing->width(), 2);
    EXPECT_EQ(missing->height(), 2);
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Vantor::HelpersTests
