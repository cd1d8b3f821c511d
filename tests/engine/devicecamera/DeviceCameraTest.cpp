// Device cameras through the backend without hardware, which the settings describe.

#include <gmock/gmock.h>

#include "engine/core/SettingsStore.h"
#include "engine/devicecamera/DeviceCamera.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets up the drawing fixture with the device camera types registered and the fake backend chosen
// through the settings.
class DeviceCameraTest : public DrawingTest {
protected:
    void SetUp() override {
        // This override hides the base SetUp, which would not run without the call.
        DrawingTest::SetUp();
        RegisterDeviceCameraTypes();
        Registry::Instance().Finish();
        SettingsStore::Instance().SetString("Vantor.DeviceCamera.Backend", "fake");
    }
    // The text is a list of names split by semicolons, with ":front" after a name to set the flag.
    // Spaces around entries are dropped, and so are empty entries.
    static void Describe(const char* devices) {
        SettingsStore::Instance().SetString("Vantor.DeviceCamera.FakeDevices", devices);
    }
};

TEST_F(DeviceCameraTest, DevicesAndPermissionComeFromTheSettings) {
    struct Case {
        const char* setting;
        std::vector<DeviceCameraInfo> devices;
    };
    const Case cases[] = {
        {"", {}},
        {"Rear", {{"Rear", false}}},
        {"Rear; Selfie:front ;;", {{"Rear", false}, {"Selfie", true}}},
    };
    for (const Case& c : cases) {
        Describe(c.setting);
        EXPECT_EQ(DeviceCameras::devices(), c.devices) << c.setting;
    }

    // The operation is already done when it is returned, with no frame in between.
    Ref<AsyncOperation> asked = DeviceCameras::RequestPermission();
    EXPECT_TRUE(asked->isDone());
    EXPECT_TRUE(DeviceCameras::HasPermission());
    // The new setting counts from the next request, so permission is asked for again before the
    // check.
    SettingsStore::Instance().SetInt("Vantor.DeviceCamera.FakePermission", 0);
    DeviceCameras::RequestPermission();
    EXPECT_FALSE(DeviceCameras::HasPermission());
}

TEST_F(DeviceCameraTest, WithoutTheSettingTheSystemsDevicesAnswer) {
    SettingsStore::Instance().DeleteKey("Vantor.DeviceCamera.Backend");
    // The description is still written, to show that it has no effect once the fake backend is not
    // chosen. The machine may have devices or none; the loop holds for both.
    Describe("Rear");
    for (const DeviceCameraInfo& device : DeviceCameras::devices()) {
        EXPECT_NE(device.name, "Rear");
    }
    DeviceCameras::RequestPermission();
    EXPECT_TRUE(DeviceCameras::HasPermission()); // The desktop grants it at once.
    auto missing = DeviceCameraTexture::Create("no such camera", 64, 48, 30);
    // Playing an unknown device doesn't throw; the texture just doesn't start.
    missing->Play();
    EXPECT_FALSE(missing->isPlaying());
}

TEST_F(DeviceCameraTest, APlayingCameraTakesThePatternEachFrame) {
    Describe("Rear");
    // The width is above 256 on purpose, so that the red pattern wraps within a row.
    auto camera = DeviceCameraTexture::Create("Rear", 300, 4, 30);
    EXPECT_FALSE(camera->didUpdateThisFrame());
    camera->Play();
    ASSERT_TRUE(camera->isPlaying());
    Frame();
    // These stop the test on a wrong size, since the pixel indexes below reach 3 * 300 + 299 =
    // 1199, the last of 1200.
    ASSERT_EQ(camera->width(), 300);
    ASSERT_EQ(camera->height(), 4);
    EXPECT_TRUE(camera->didUpdateThisFrame());
    // Red x and green y (both from the bottom left, modulo 256), blue the picture's number.
    std::vector<Color32> pixels = camera->GetPixels32();
    EXPECT_EQ(pixels[0], (Color32{0, 0, 0, 255}));
    // Pixels lie row by row from the bottom, at y * width + x. This one is x 7, y 2; in the next,
    // x 299 wraps to 299 - 256 = 43.
    EXPECT_EQ(pixels[2 * 300 + 7], (Color32{7, 2, 0, 255}));
    EXPECT_EQ(pixels[3 * 300 + 299], (Color32{43, 3, 0, 255}));
    Frame();
    EXPECT_EQ(camera->GetPixels32()[0], (Color32{0, 0, 1, 255}));

    // Paused, it keeps the last picture; playing again goes on from the same device.
    camera->Pause();
    Frame();
    EXPECT_FALSE(camera->didUpdateThisFrame());
    EXPECT_EQ(camera->GetPixels32()[0], (Color32{0, 0, 1, 255}));
    camera->Play();
    Frame();
    // The picture number goes from 1 to 2, so the frame spent paused used up none.
    EXPECT_EQ(camera->GetPixels32()[0], (Color32{0, 0, 2, 255}));

    // Stopped, the device is let go: the next play starts its pictures again.
    camera->Stop();
    camera->Play();
    Frame();
    EXPECT_EQ(camera->GetPixels32()[0], (Color32{0, 0, 0, 255}));
    // Destroyed while playing, the camera must stop by itself. The Ref still allows the call
    // below, and the last frame must run without it.
    Object::DestroyImmediate(camera.Get());
    EXPECT_FALSE(camera->isPlaying());
    Frame();
}

TEST_F(DeviceCameraTest, PicturesReportTheirTurnAndMirror) {
    Describe("Rear");
    // The turn and mirror are set before Play, so they are in place when the first picture
    // arrives.
    SettingsStore::Instance().SetInt("Vantor.DeviceCamera.FakeRotation", 90);
    SettingsStore::Instance().SetInt("Vantor.DeviceCamera.FakeMirrored", 1);
    auto camera = DeviceCameraTexture::Create("Rear", 0, 0, 0);
    camera->Play();
    Frame();
    EXPECT_EQ(camera->width(), 640); // No size asked for.
    EXPECT_EQ(camera->videoRotationAngle(), 90);
    EXPECT_TRUE(camera->videoVerticallyMirrored());
    camera->Stop();
}

} // namespace
} // namespace Vantor
