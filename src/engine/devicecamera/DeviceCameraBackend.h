#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/devicecamera/DeviceCamera.h"

namespace Vantor {

/// One opened camera. `Read` is called once a frame on the main thread.
class DeviceCameraSource {
public:
    virtual ~DeviceCameraSource() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Copies the newest picture into `rgb` (RGB, bottom row first) when one arrived since the
    /// last call, with its size; false otherwise.
    virtual bool Read(Bytes& rgb, int& width, int& height) = 0;
    virtual int rotation() const noexcept { return 0; }
    virtual bool mirrored() const noexcept { return false; }
};

/// Where cameras come from.
class DeviceCameraBackend {
public:
    virtual ~DeviceCameraBackend() = default;
    virtual std::vector<DeviceCameraInfo> Devices() = 0;
    virtual bool Permission() = 0;
    /// Null, with the reason logged, when the device is not there or cannot be opened.
    virtual std::unique_ptr<DeviceCameraSource> Open(const std::string& device, int width,
                                                     int height, int fps) = 0;
};

/// The system's video capture devices.
std::unique_ptr<DeviceCameraBackend> MakeV4l2CameraBackend();
/// Cameras described by settings, drawing a known pattern.
std::unique_ptr<DeviceCameraBackend> MakeFakeCameraBackend();

} // namespace Vantor
