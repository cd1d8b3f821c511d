#pragma once

#include <optional>
#include <vector>

#include "engine/devicecamera/DeviceCamera.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class RawImage;
class RectTransform;

/// Shows the live picture of a device camera in a raw interface image, switches between the
/// front and the back camera (holding the last picture meanwhile) and takes PNG snapshots. It
/// asks for the camera permission first; refusal and the first picture shown are reported
/// through two callbacks.
class WebCameraTex : public Behaviour {
public:
    static void Describe(TypeBuilder<WebCameraTex>& type);

    /// The largest height, in pixels, that a capture or snapshot reduces a picture to.
    static constexpr float COMPRESS_TEXTURE_DEF_WIDTH = 512.0f;

    Handle<RawImage> rawImage;
    Handle<RectTransform> rawImageRT; ///< The preview: rotated, sized and flipped.
    Handle<RawImage> saveImage;
    Handle<RectTransform> saveImageRT;
    Handle<RectTransform> frontImageRT; ///< A cover, hidden once the first picture shows.
    Callback<void()> authorizationErrorCb;
    Callback<void()> openSuccCb;
    Ref<DeviceCameraTexture> currCamTex;
    int32_t screenWidth = 0; ///< Requested picture width and preview fit width.
    int32_t screenHeight = 0;
    int32_t fps = 30;
    bool isFront = true;
    int32_t saveWidth = 0; ///< Kept and logged only.
    int32_t saveHeight = 0;
    /// Front (0) and back (1) camera textures, each made on first use and then reused.
    std::vector<Ref<DeviceCameraTexture>> camTexArr{2};

    DeviceCameraTexture* CurrCamTex() const noexcept { return currCamTex.Get(); }

    /// Stores the sizes, each pair swapped (a portrait screen asks for a landscape picture),
    /// and starts opening the camera.
    void ToOpenCamera(int32_t width, int32_t height, int32_t rtWidth, int32_t rtHeight);
    void ToSwitchCamera();
    /// A PNG of the current picture turned on its side, reduced, with the camera paused; empty
    /// without a camera.
    std::optional<Bytes> DoSaveImage();
    void DoUseCamera();
    void DoUnuseCamera();

    /// The routines behind the operations, for callers that run them themselves.
    Routine OpenCamera();
    Routine SwitchCamera();
    Routine SetCamera();

    /// A reduced copy of a picture, upside down: the picture's height becomes at most 512.
    static Ref<Texture2D> Capture(const Texture2D& texture, float ratio);
    /// A reduced copy with rows and columns exchanged: its width is at most 512.
    static Ref<Texture2D> RotatedSnapshot(const Texture2D& texture, float ratio);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DeviceCameraTexture* CameraFor(int32_t width, int32_t height, bool front);
    void FitPreview(int32_t width, int32_t height, bool front);
};

} // namespace Vantor
