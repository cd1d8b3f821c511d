#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Texture2D.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

class AsyncOperation;
class DeviceCameraSource;

/// A camera that the machine has.
struct DeviceCameraInfo {
    std::string name;
    bool isFrontFacing = false; ///< Whether it faces the user.
    bool operator==(const DeviceCameraInfo&) const = default;
};

void Describe(TypeBuilder<DeviceCameraInfo>& type);

/// The live picture of one device camera. While playing, each frame that brings a new picture
/// copies it into this texture (RGB, bottom row first), so it reads and draws like any other
/// texture; its size becomes the picture's. Pausing keeps the device open and the last picture;
/// stopping also lets go of the device.
class DeviceCameraTexture : public Texture2D {
public:
    static void Describe(TypeBuilder<DeviceCameraTexture>& type);

    /// A camera texture for a device by name, asking for a picture size and frame rate (0: the
    /// device's choice). Nothing is opened until `Play`.
    DeviceCameraTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                        int requestedFPS);
    static Ref<DeviceCameraTexture> Create(std::string deviceName, int requestedWidth,
                                           int requestedHeight, int requestedFPS);
    ~DeviceCameraTexture() override;

    const std::string& deviceName() const noexcept { return m_DeviceName; }
    int requestedWidth() const noexcept { return m_RequestedWidth; }
    int requestedHeight() const noexcept { return m_RequestedHeight; }
    int requestedFPS() const noexcept { return m_RequestedFPS; }

    /// Opens the device when needed and starts taking pictures; an error is logged, and the
    /// texture stays as it is, when the device cannot be opened.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const noexcept { return m_Playing; }
    /// Whether a new picture arrived in the current frame.
    bool didUpdateThisFrame() const noexcept;
    /// Degrees clockwise that the picture must be turned to stand upright.
    int videoRotationAngle() const noexcept;
    bool videoVerticallyMirrored() const noexcept;

protected:
    void OnDestroyObject() override;

private:
    void TakePicture();

    std::string m_DeviceName;
    int m_RequestedWidth = 0;
    int m_RequestedHeight = 0;
    int m_RequestedFPS = 0;
    std::unique_ptr<DeviceCameraSource> m_Source;
    Bytes m_Picture; ///< The newest picture, reused from one to the next.
    int m_StageHandler = 0;
    int m_UpdatedFrame = -1;
    bool m_Playing = false;
};

/// The machine's cameras and the permission to use them.
///
/// Which backend answers is a setting, read at first use: "Vantor.DeviceCamera.Backend" set to
/// "fake" gives a backend without hardware, for tests and machines without a camera; anything
/// else is the system's video capture devices. The fake one's answers are settings too:
/// "Vantor.DeviceCamera.FakeDevices" lists its devices as `name` or `name:front`, separated by
/// ";"; "Vantor.DeviceCamera.FakePermission" is 0 to refuse the camera (granted otherwise);
/// "Vantor.DeviceCamera.FakeRotation" and "Vantor.DeviceCamera.FakeMirrored" are what its
/// pictures report. Its pictures have the requested size (640 x 480 when none is given) and a
/// known pattern: red is x, green is y (from the bottom) and blue the picture's number, each
/// modulo 256.
class DeviceCameras {
public:
    static void Describe(TypeBuilder<DeviceCameras>& type);

    static std::vector<DeviceCameraInfo> devices();
    /// Asks for the camera permission; the operation finishes with the answer, which
    /// `HasPermission` then gives.
    static Ref<AsyncOperation> RequestPermission();
    static bool HasPermission();

    /// Forgets the backend, so that the next use reads the settings again.
    static void ResetClassState();
};

/// Registers the device camera types with the registry.
void RegisterDeviceCameraTypes();

} // namespace Vantor
