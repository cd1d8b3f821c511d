// The device camera panel driven from Lua over a template, on cameras that settings describe.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dialogue/presentation/PresentationTypes.h"
#include "dialogue/presentation/WebCameraTex.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The $ref numbers meet the $id numbers further down: rawImage is the RawImage on Preview,
// rawImageRT that object's RectTransform, and frontImageRT the one on Cover. Preview starts
// inactive and Cover active, so the tests can see the panel swap them when a camera opens. Keep
// the ids in step when adding a component.
constexpr const char* kTemplate = R"({"$type": "GameObject", "name": "CameraPanel",
    "components": [{"$type": "RectTransform", "sizeDelta": [320, 240]},
                   {"$type": "WebCameraTex", "rawImage": {"$ref": 1}, "rawImageRT": {"$ref": 2},
                    "frontImageRT": {"$ref": 3}, "fps": 24}],
    "children": [
        {"$type": "GameObject", "name": "Preview", "active": false,
         "components": [{"$type": "RectTransform", "$id": 2}, {"$type": "RawImage", "$id": 1}]},
        {"$type": "GameObject", "name": "Cover",
         "components": [{"$type": "RectTransform", "$id": 3, "sizeDelta": [320, 240]},
                        {"$type": "Image", "color": [0, 0, 0, 1]}]}]})";

// The fake camera's pattern at a source pixel, for a picture of the given number.
Color32 Pattern(int x, int y, int picture) {
    // Coordinates are cut to eight bits, so columns 256 apart look alike: x = 300 gives red 44.
    // The picture number in blue is the same for the whole picture, so reading one pixel tells
    // which picture a copy was made from.
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(picture), 255};
}

class WebCameraTexTest : public CanvasTest {
protected:
    // The template names its components by type, so the types are registered and the registry
    // finished before it is loaded.
    void SetUp() override {
        CanvasTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        SettingsStore& settings = SettingsStore::Instance();
        settings.SetString("Vantor.DeviceCamera.Backend", "fake");
        // The back camera is listed first on purpose: a panel that simply took the first device
        // would open Rear, not Selfie.
        settings.SetString("Vantor.DeviceCamera.FakeDevices", "Rear;Selfie:front");
        m_Listener = Log::AddListener([this](std::string_view message, std::string_view, LogType) {
            m_Logged.emplace_back(message);
        });
        m_Template = ObjectJson::Load<GameObject>(kTemplate, "camerapanel.template.json");
        m_Panel = Instantiate(m_Template, OverlayCanvas()->transform());
        m_Camera = m_Panel->GetComponent<WebCameraTex>();
        m_Preview = m_Camera->rawImage.TryGet();
        m_Lua.Create();
        m_Lua.SetGlobal("cam", m_Camera);
        // The callbacks only count, in Lua globals that the tests read back as text. The counts
        // run on for the whole test and are not reset by a new opening or a switch.
        m_Lua.Run(R"lua(
            opened, refused = 0, 0
            cam.openSuccCb = function() opened = opened + 1 end
            cam.authorizationErrorCb = function() refused = refused + 1 end
        )lua",
                  "setup");
    }
    // The listener captures this fixture, so it goes before the fixture does. Lua holds the
    // panel's component in a global, so it is closed before the base class tears down.
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        m_Lua.Close();
        CanvasTest::TearDown();
    }
    // Gives the first result as text, or an empty string when the chunk returns nothing. Numbers
    // are therefore compared as strings, and booleans and nil go through tostring in the chunk.
    std::string Lua(const std::string& source) {
        auto results = m_Lua.Run(source, "test");
        return results.empty() ? std::string() : results[0].ToString();
    }
    // Steps frames until the panel has shown `count` pictures, at most `limit` frames.
    void FramesUntilOpened(int count, int limit = 10) {
        // The count is checked before each frame, so nothing is stepped when it is already
        // reached. It is compared for equality: a counter that jumps past the wanted number runs
        // to the limit and fails below.
        for (int frame = 0; frame < limit && Lua("return opened") != std::to_string(count);
             ++frame) {
            Frame();
        }
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(Lua("return opened"), std::to_string(count));
    }
    RectTransform* PreviewRect() const { return m_Camera->rawImageRT.TryGet(); }

    LuaState m_Lua;
    Ref<GameObject> m_Template;
    Ref<GameObject> m_Panel;
    // Points into m_Panel without owning it, as m_Preview does.
    WebCameraTex* m_Camera = nullptr;
    RawImage* m_Preview = nullptr;
    int m_Listener = 0;
    std::vector<std::string> m_Logged;
};

TEST_F(WebCameraTexTest, OpensTheFrontCameraFromLuaAndFitsThePreview) {
    // The sizes are given upright, width before height, and the panel keeps them swapped for a
    // camera lying on its side: 1080 by 1920 becomes a 1920x1080 screen, and 720 by 1280 a
    // 1280x720 saved size.
    Lua("cam:ToOpenCamera(1080, 1920, 720, 1280)");
    EXPECT_EQ(Lua("return cam.screenWidth .. 'x' .. cam.screenHeight"), "1920x1080");
    EXPECT_EQ(Lua("return cam.saveWidth .. 'x' .. cam.saveHeight"), "1280x720");
    EXPECT_THAT(m_Logged, Contains("~~~~~~~~~~~~~~~~~~~~~~~~~~~~ open camera, screenW : 1920 , "
                                   "screenH : 1080 , saveW : 1280 , saveH : 720"));
    EXPECT_TRUE(m_Preview->gameObject()->activeSelf());
    EXPECT_EQ(Lua("return opened"), "0"); // Not before a picture has come.
    FramesUntilOpened(1);

    EXPECT_EQ(Lua("return cam.CurrCamTex.deviceName"), "Selfie");
    // Slot 0 of camTexArr is the front side and slot 1 the back.
    EXPECT_EQ(Lua("return tostring(cam.CurrCamTex == cam.camTexArr[0])"), "true");
    DeviceCameraTexture* camera = m_Camera->CurrCamTex();
    EXPECT_EQ(camera->width(), 1920);
    EXPECT_EQ(camera->height(), 1080);
    // The rate comes from the fps field of the template.
    EXPECT_EQ(camera->requestedFPS(), 24);
    EXPECT_EQ(m_Preview->texture(), camera);
    EXPECT_EQ(PreviewRect()->sizeDelta(), Vector2(1920, 1080));
    EXPECT_EQ(PreviewRect()->localScale(), Vector3(1, -1, 1)); // The front side is flipped.
    EXPECT_EQ(PreviewRect()->localEulerAngles().z, 0.0f);
    EXPECT_EQ(m_Preview->uvRect(), (Rect{0, 0, 1, 1}));
    EXPECT_FALSE(m_Camera->frontImageRT->gameObject()->activeSelf());
    EXPECT_EQ(Lua("return refused"), "0");

    // Disabling pauses the camera, enabling plays it again; destroying stops and forgets it.
    m_Camera->SetEnabled(false);
    EXPECT_FALSE(camera->isPlaying());
    m_Camera->SetEnabled(true);
    EXPECT_TRUE(camera->isPlaying());
    // This reference keeps the texture reachable after the panel has let go of it, so that its
    // stopping can still be checked.
    Ref<DeviceCameraTexture> kept(camera);
    Object::DestroyImmediate(m_Camera);
    EXPECT_FALSE(kept->isPlaying());
    EXPECT_EQ(m_Camera->CurrCamTex(), nullptr);
    // The callback holds a Lua function, so destroying the panel has to drop it too.
    EXPECT_FALSE(m_Camera->openSuccCb);
}

// With Rear as the only device, a request for the front side falls back to it, and its texture
// still goes into the front slot.
TEST_F(WebCameraTexTest, ATurnedMirroredBackOnlyCameraServesTheFrontSide) {
    SettingsStore& settings = SettingsStore::Instance();
    settings.SetString("Vantor.DeviceCamera.FakeDevices", "Rear");
    settings.SetInt("Vantor.DeviceCamera.FakeRotation", 90);
    settings.SetInt("Vantor.DeviceCamera.FakeMirrored", 1);
    Lua("cam:ToOpenCamera(300, 400, 0, 0)"); // A 400 x 300 picture fitted to 400 x 300.
    FramesUntilOpened(1);
    EXPECT_EQ(m_Camera->CurrCamTex()->deviceName(), "Rear");
    EXPECT_EQ(m_Camera->camTexArr[0].Get(), m_Camera->CurrCamTex());
    EXPECT_EQ(PreviewRect()->localEulerAngles().z, 90.0f); // 180 for the mirror, less 90.
    // The rectangle starts at u = 1 and is -1 wide, so u runs from 1 down to 0 and the picture is
    // read from right to left.
    EXPECT_EQ(m_Preview->uvRect(), (Rect{1, 0, -1, 1}));
    EXPECT_EQ(PreviewRect()->sizeDelta(), Vector2(400, 300));
}

TEST_F(WebCameraTexTest, SwitchingTwiceHoldsTheLastPictureAndReusesBothTextures) {
    Lua("cam:ToOpenCamera(240, 320, 0, 0)"); // A picture the size of the screen.
    FramesUntilOpened(1);
    Ref<DeviceCameraTexture> front = m_Camera->CurrCamTex();

    Lua("cam:ToSwitchCamera()");
    EXPECT_EQ(Lua("return tostring(cam.isFront)"), "false");
    // Until the back camera brings a picture, a reduced, upside-down copy of the last one shows.
    auto* still = dynamic_cast<Texture2D*>(m_Preview->texture());
    // The cast gives null for a preview that shows no Texture2D, and the next check makes sure the
    // still is a copy and not the camera's own texture.
    ASSERT_NE(still, nullptr);
    ASSERT_NE(still, front.Get());
    // The still is the 320x240 picture at a ratio of 0.8: 256 by 192.
    ASSERT_EQ(still->width(), 256);
    ASSERT_EQ(still->height(), 192);
    // Each still pixel takes the source pixel at 1.25 times its place, rounded down: column 200
    // reads 250, and column 255 reads 318, which the pattern cuts to red 62.
    const float step = 1.0f / 0.8f;
    const int shownPicture = static_cast<int>(front->GetPixels32()[0].b);
    std::vector<Color32> pixels = still->GetPixels32();
    for (auto [j, i] : {std::pair{0, 0}, {1, 1}, {200, 100}, {255, 191}}) {
        Color32 expected = Pattern(static_cast<int>(static_cast<float>(j) * step),
                                   static_cast<int>(static_cast<float>(i) * step), shownPicture);
        // Rows are stored in reverse, so source row 0 lies in row 191 of the still. For (200, 100)
        // the index is 91 * 256 + 200 = 23496.
        EXPECT_EQ(pixels[static_cast<size_t>(191 - i) * 256 + j], expected) << j << "," << i;
    }
    EXPECT_FALSE(front->isPlaying());
    FramesUntilOpened(2);
    Ref<DeviceCameraTexture> back = m_Camera->CurrCamTex();
    EXPECT_EQ(back->deviceName(), "Rear");
    EXPECT_EQ(m_Preview->texture(), back.Get());
    // The panel made the still, so it must destroy it once the back camera's picture takes its
    // place, or each switch would leave one behind.
    EXPECT_TRUE(still->IsDestroyed());
    EXPECT_EQ(PreviewRect()->localScale(), Vector3(1, 1, 1));

    Lua("cam:ToSwitchCamera()");
    FramesUntilOpened(3);
    // Switching back plays the texture kept in slot 0 again and leaves the back one paused in slot
    // 1; no new texture is made for either side.
    EXPECT_EQ(m_Camera->CurrCamTex(), front.Get());
    EXPECT_EQ(m_Camera->camTexArr[1], back);
    EXPECT_TRUE(front->isPlaying());
    EXPECT_FALSE(back->isPlaying());

    // Reading drawn pixels needs a graphics context; without one the test ends here and still
    // passes.
    if (Display::EnsureContext()) {
        Frame();
        // The front picture, flipped: red grows to the right, green downwards.
        Color top = Pixel(300, 239);
        Color bottom = Pixel(10, 0);
        // Column 300 is cut to 300 - 256 = 44. The tolerance of 0.02 allows about five steps of
        // 255.
        EXPECT_NEAR(top.r, 44 / 255.0f, 0.02f);
        EXPECT_NEAR(top.g, 0.0f, 0.02f);
        EXPECT_NEAR(bottom.r, 10 / 255.0f, 0.02f);
        EXPECT_NEAR(bottom.g, 239 / 255.0f, 0.02f);
        SavePicture("device-camera-preview");
    }
}

TEST_F(WebCameraTexTest, SavingGivesAPngOfThePictureTurnedOnItsSide) {
    EXPECT_EQ(Lua("return tostring(cam:DoSaveImage())"), "nil"); // No camera yet.
    Lua("cam:ToOpenCamera(720, 1280, 0, 0)");
    FramesUntilOpened(1);
    const int picture = static_cast<int>(m_Camera->CurrCamTex()->GetPixels32()[0].b);
    std::optional<Bytes> png = m_Camera->DoSaveImage();
    ASSERT_TRUE(png);
    EXPECT_FALSE(m_Camera->CurrCamTex()->isPlaying()); // Saving pauses the camera.

    auto saved = MakeRef<Texture2D>();
    ASSERT_TRUE(saved->LoadImage(*png));
    // The 1280x720 picture is reduced by 512 / 720 to 910 by 512, then turned, so the file is 512
    // wide and 910 high.
    ASSERT_EQ(saved->width(), 512);
    ASSERT_EQ(saved->height(), 910);
    const float step = 1.0f / (512.0f / 720.0f);
    std::vector<Color32> pixels = saved->GetPixels32();
    for (auto [j, i] : {std::pair{0, 0}, {1, 2}, {511, 100}, {200, 909}}) {
        // The turn swaps the axes: the saved row picks the source column and the saved column the
        // source row. With a step of about 1.406, saved pixel (511, 100) comes from source (140,
        // 718), whose green is cut to 206.
        Color32 expected = Pattern(static_cast<int>(static_cast<float>(i) * step),
                                   static_cast<int>(static_cast<float>(j) * step), picture);
        EXPECT_EQ(pixels[static_cast<size_t>(i) * 512 + j], expected) << j << "," << i;
    }
    // A paused camera keeps its last picture, so saving a second time still gives data.
    EXPECT_EQ(Lua("return tostring(#cam:DoSaveImage() > 0)"), "true");
}

TEST_F(WebCameraTexTest, RefusalAndMissingDevicesShowNothing) {
    SettingsStore::Instance().SetInt("Vantor.DeviceCamera.FakePermission", 0);
    Lua("cam:ToOpenCamera(720, 1280, 0, 0)");
    Frame();
    EXPECT_EQ(Lua("return refused .. ' ' .. opened"), "1 0");
    EXPECT_FALSE(m_Preview->gameObject()->activeSelf());
    EXPECT_EQ(m_Camera->CurrCamTex(), nullptr);

    // Granted, but no device comes within 300 frames.
    SettingsStore::Instance().SetInt("Vantor.DeviceCamera.FakePermission", 1);
    SettingsStore::Instance().SetString("Vantor.DeviceCamera.FakeDevices", "");
    Lua("cam:ToOpenCamera(720, 1280, 0, 0)");
    // The wait is pinned from both sides: after 299 frames nothing is logged, and the 300th brings
    // the message.
    for (int frame = 0; frame < 299; ++frame) {
        Frame();
    }
    EXPECT_THAT(m_Logged, testing::Not(Contains("没有摄像头设备，请检查")));
    Frame();
    EXPECT_THAT(m_Logged, Contains("没有摄像头设备，请检查"));
    Frame();
    // The single refusal is the earlier one. A missing device is only logged; it calls neither
    // callback, and the cover stays up.
    EXPECT_EQ(Lua("return refused .. ' ' .. opened"), "1 0");
    EXPECT_EQ(m_Camera->CurrCamTex(), nullptr);
    EXPECT_TRUE(m_Camera->frontImageRT->gameObject()->activeSelf());
}

TEST(WebCameraCapture, ReducesToAtMost512PixelsHigh) {
    struct Case {
        int width, height;
        int capturedWidth, capturedHeight;
    };
    // The ratio is the smaller of the one passed in and 512 / height. For 1920x1080 that is 512 /
    // 1080, and 1920 becomes 910. For 2x2 it stays 0.8, and 1.6 is cut to 1; for 1x1 the 0.8 would
    // be cut to 0 and is raised to 1.
    const Case cases[] = {
        {1280, 720, 910, 512}, {1920, 1080, 910, 512},
        {320, 240, 256, 192}, // Small enough: the ratio stays 0.8.
        {2, 2, 1, 1},         // A camera before its first picture.
        {1, 1, 1, 1},         // Never empty.
    };
    for (const Case& c : cases) {
        Texture2D texture(c.width, c.height, TextureFormat::RGB24, false);
        Ref<Texture2D> captured = WebCameraTex::Capture(texture, 0.8f);
        EXPECT_EQ(captured->width(), c.capturedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(captured->height(), c.capturedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(captured->format(), TextureFormat::RGB24);
        EXPECT_EQ(captured->mipmapCount(), 1);
        Ref<Texture2D> snapshot = WebCameraTex::RotatedSnapshot(texture, 0.8f);
        // The snapshot is reduced in the same way and then turned, so its width is the captured
        // height.
        EXPECT_EQ(snapshot->width(), c.capturedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(snapshot->height(), c.capturedWidth) << c.width << "x" << c.height;
    }
}

} // namespace
} // namespace Vantor
