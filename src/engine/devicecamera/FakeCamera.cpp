// Cameras without hardware: their devices and answers come from settings, and their pictures
// follow a pattern that a test can predict.

#include <cstdint>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/devicecamera/DeviceCameraBackend.h"

namespace Vantor {

namespace {

constexpr const char* kDevicesSetting = "Vantor.DeviceCamera.FakeDevices";
constexpr const char* kPermissionSetting = "Vantor.DeviceCamera.FakePermission";
constexpr const char* kRotationSetting = "Vantor.DeviceCamera.FakeRotation";
constexpr const char* kMirroredSetting = "Vantor.DeviceCamera.FakeMirrored";
// Marks a listed device as facing the user and is cut off its name.
constexpr std::string_view kFrontSuffix = ":front";
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Draws its pictures on demand inside `Read`, so it needs no thread or lock. The size, rotation
// and mirroring are fixed when it is built.
class FakeCameraSource final : public DeviceCameraSource {
public:
    FakeCameraSource(int width, int height, int rotation, bool mirrored)
        : m_Width(width)
        , m_Height(height)
        , m_Rotation(rotation)
        , m_Mirrored(mirrored) {}

    void Start() override { m_Running = true; }
    void Stop() override { m_Running = false; }

    // A new picture every frame while running: red x, green y, blue the picture's number.
    bool Read(Bytes& rgb, int& width, int& height) override {
        if (!m_Running) {
            return false;
        }
        // Three bytes per pixel with no padding between rows, the packed layout that the texture
        // loads.
        rgb.data.resize(static_cast<size_t>(m_Width) * m_Height * 3);
        uint8_t* out = rgb.data.data();
        // The cast keeps the low eight bits, so the 257th picture is blue 0 again. In the first
        // picture the pixel at x = 300, y = 2 is (44, 2, 0), as 300 - 256 = 44.
        const auto blue = static_cast<uint8_t>(m_Pictures++);
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x) {
                *out++ = static_cast<uint8_t>(x);
                *out++ = static_cast<uint8_t>(y);
                *out++ = blue;
            }
        }
        width = m_Width;
        height = m_Height;
        return true;
    }
    int rotation() const noexcept override { return m_Rotation; }
    bool mirrored() const noexcept override { return m_Mirrored; }

private:
    int m_Width;
    int m_Height;
    int m_Rotation;
    bool m_Mirrored;
    // Counts the pictures handed out; a stop and restart continues the count.
    uint32_t m_Pictures = 0;
    bool m_Running = false;
};

class FakeCameraBackend final : public DeviceCameraBackend {
public:
    // Parses the setting anew at every call. "Back; Selfie:front;" gives "Back" and a front-facing
    // "Selfie": spaces are trimmed and the empty last entry is dropped.
    std::vector<DeviceCameraInfo> Devices() override {
        std::vector<DeviceCameraInfo> devices;
        std::string listed = SettingsStore::Instance().GetString(kDevicesSetting);
        for (std::string& entry :
             Split(listed, U';', SplitOptions::RemoveEmptyEntries | SplitOptions::TrimEntries)) {
            DeviceCameraInfo device;
            device.isFrontFacing = EndsWith(entry, kFrontSuffix);
            if (device.isFrontFacing) {
                // The flag is taken before the suffix is cut, since the shortened name no longer
                // shows it.
                entry.resize(entry.size() - kFrontSuffix.size());
            }
            device.name = std::move(entry);
            devices.push_back(std::move(device));
        }
        return devices;
    }

    bool Permission() override {
        return SettingsStore::Instance().GetInt(kPermissionSetting, 1) != 0;
    }

    // The name must match a listed device without its suffix, so "Selfie" opens what was listed as
    // "Selfie:front". The frame rate is ignored.
    std::unique_ptr<DeviceCameraSource> Open(const std::string& device, int width, int height,
                                             int) override {
        bool listed = false;
        for (const DeviceCameraInfo& info : Devices()) {
            listed = listed || info.name == device;
        }
        if (!listed) {
            Log::Error(Format("There is no camera \"{}\"", device));
            return nullptr;
        }
        // Width and height count only as a pair: a request of 320 x 0 falls back to 640 x 480, not
        // to 320 x 480.
        bool sized = width > 0 && height > 0 && width <= 16384 && height <= 16384;
        const SettingsStore& settings = SettingsStore::Instance();
        // Rotation and mirroring are read here once, so changing those settings affects cameras
        // opened afterwards.
        return std::make_unique<FakeCameraSource>(
            sized ? width : kDefaultWidth, sized ? height : kDefaultHeight,
            settings.GetInt(kRotationSetting, 0), settings.GetInt(kMirroredSetting, 0) != 0);
    }
};

} // namespace

std::unique_ptr<DeviceCameraBackend> MakeFakeCameraBackend() {
    return std::make_unique<FakeCameraBackend>();
}

} // namespace Vantor
