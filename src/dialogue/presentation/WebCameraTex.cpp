/*
 * Shows a device camera in a raw image, switches between the front and the back one and saves a
 * picture as PNG. Opening is a routine: it asks for permission, waits for a device, picks or
 * creates the camera texture, then waits for the first picture before fitting the preview and
 * reporting success. Switching follows the same last steps while a still of the old camera covers
 * the gap. The state these steps share is currCamTex, the camera in use, and camTexArr, which
 * keeps one texture per side so that switching back reuses it.
 */
#include "dialogue/presentation/WebCameraTex.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

// Frames to wait for a camera device, then for its first picture.
constexpr int kMaxWaitFrames = 300;
// The ratio that switching and saving ask for, before the 512-pixel limit lowers it.
constexpr float kCaptureRatio = 0.8f;

// Together with ObjectOf below, this lets callers switch objects whose handle is empty or whose
// component is gone, without checks of their own.
void SetActive(GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

template <class T>
GameObject* ObjectOf(const Handle<T>& handle) {
    T* component = handle.TryGet();
    return component ? component->gameObject() : nullptr;
}

// The ratio that brings the picture's height to at most the limit. Truncation toward zero.
float LimitedRatio(const Texture2D& texture, float ratio) {
    // A picture 1024 pixels high gets at most 0.5, while one 480 pixels high keeps the 0.8 it
    // asked for. Treating a height of 0 as 1 avoids a division by zero.
    return std::min(ratio, WebCameraTex::COMPRESS_TEXTURE_DEF_WIDTH /
                               static_cast<float>(std::max(1, texture.height())));
}

// A reduced side is at least one pixel: a texture cannot be empty.
int ReducedSide(float ratio, int side) {
    return std::max(1, Mathf::FloatToInt(ratio * static_cast<float>(side)));
}

} // namespace

void WebCameraTex::Describe(TypeBuilder<WebCameraTex>& type) {
    using W = WebCameraTex;
    // The callbacks, currCamTex and camTexArr carry Script without Stored, as they exist only at
    // run time. The unary plus turns the lambda for the constant into a plain function pointer.
    type.Base<Behaviour>()
        .Field("rawImage", &W::rawImage, Stored | Script)
        .Field("rawImageRT", &W::rawImageRT, Stored | Script)
        .Field("saveImage", &W::saveImage, Stored | Script)
        .Field("saveImageRT", &W::saveImageRT, Stored | Script)
        .Field("frontImageRT", &W::frontImageRT, Stored | Script)
        .Field("authorizationErrorCb", &W::authorizationErrorCb, Script)
        .Field("openSuccCb", &W::openSuccCb, Script)
        .Field("currCamTex", &W::currCamTex, Script)
        .Field("screenWidth", &W::screenWidth, Stored | Script)
        .Field("screenHeight", &W::screenHeight, Stored | Script)
        .Field("fps", &W::fps, Stored | Script)
        .Field("isFront", &W::isFront, Stored | Script)
        .Field("saveWidth", &W::saveWidth, Stored | Script)
        .Field("saveHeight", &W::saveHeight, Stored | Script)
        .Field("camTexArr", &W::camTexArr, Script)
        .Property(
            "COMPRESS_TEXTURE_DEF_WIDTH", +[] { return COMPRESS_TEXTURE_DEF_WIDTH; }, Script)
        .Property("CurrCamTex", &W::CurrCamTex, Script)
        .Method("ToOpenCamera", &W::ToOpenCamera, Script)
        .Method("ToSwitchCamera", &W::ToSwitchCamera, Script)
        .Method("DoSaveImage", &W::DoSaveImage, Script)
        .Method("DoUseCamera", &W::DoUseCamera, Script)
        .Method("DoUnuseCamera", &W::DoUnuseCamera, Script);
}

// Width and height are stored crosswise: a call with 1080 and 1920 leaves screenWidth at 1920 and
// screenHeight at 1080, and the save size is turned the same way. The call returns once the
// routine has started; the result arrives through one of the callbacks.
void WebCameraTex::ToOpenCamera(int32_t width, int32_t height, int32_t rtWidth, int32_t rtHeight) {
    screenWidth = height;
    screenHeight = width;
    saveWidth = rtHeight;
    saveHeight = rtWidth;
    Logger::Log(Format("~~~~~~~~~~~~~~~~~~~~~~~~~~~~ open camera, screenW : {} , screenH : {} , "
                       "saveW : {} , saveH : {}",
                       screenWidth, screenHeight, saveWidth, saveHeight));
    StartRoutine(OpenCamera());
}

void WebCameraTex::ToSwitchCamera() {
    StartRoutine(SwitchCamera());
}

// Returns nothing when no camera is open. Otherwise the camera is left paused after the picture,
// until something plays it again, such as DoUseCamera.
std::optional<Bytes> WebCameraTex::DoSaveImage() {
    if (!currCamTex) {
        return std::nullopt;
    }
    Ref<Texture2D> snapshot = RotatedSnapshot(*currCamTex, kCaptureRatio);
    currCamTex->Pause();
    Bytes png = snapshot->EncodeToPNG();
    // The snapshot is needed only for the encoding, so it is destroyed at once; the PNG bytes do
    // not depend on it.
    Object::DestroyImmediate(snapshot.Get());
    return png;
}

void WebCameraTex::DoUseCamera() {
    if (currCamTex) {
        currCamTex->Play();
    }
}

void WebCameraTex::DoUnuseCamera() {
    if (currCamTex) {
        currCamTex->Stop();
    }
}

// Resumes what OnDisable paused. It also restarts a camera that DoUnuseCamera had stopped.
void WebCameraTex::OnEnable() {
    if (currCamTex) {
        currCamTex->Play();
    }
}

void WebCameraTex::OnDisable() {
    if (currCamTex) {
        currCamTex->Pause();
    }
}

void WebCameraTex::OnDestroy() {
    // Stopped separately from the list below, because scripts can reach currCamTex and may have
    // set a texture that the list does not hold.
    if (currCamTex) {
        currCamTex->Stop();
    }
    for (const Ref<DeviceCameraTexture>& camera : camTexArr) {
        if (camera) {
            camera->Stop(); // A script may have played the other one.
        }
    }
    authorizationErrorCb = {};
    openSuccCb = {};
    currCamTex = nullptr;
}

Routine WebCameraTex::OpenCamera() {
    // The wait ends on either answer, so the permission is checked afterwards. A refusal calls
    // authorizationErrorCb and ends the routine without touching the current camera.
    co_await DeviceCameras::RequestPermission();
    if (!DeviceCameras::HasPermission()) {
        if (authorizationErrorCb) {
            authorizationErrorCb();
        }
        co_return;
    }
    if (currCamTex) {
        currCamTex->Stop();
    }
    SetActive(ObjectOf(rawImage), true);
    // The device list may still be empty right after permission is given. Waiting for 300 frames
    // takes 10 seconds at 30 frames per second; after that CameraFor logs an error and returns
    // null.
    for (int waited = 0; waited < kMaxWaitFrames && DeviceCameras::devices().empty(); ++waited) {
        co_await EndOfFrame();
    }
    currCamTex = CameraFor(screenWidth, screenHeight, isFront);
    co_await SetCamera();
}

Routine WebCameraTex::SetCamera() {
    // Held, so that a switch meanwhile cannot take the texture from under the wait.
    Ref<DeviceCameraTexture> camera = currCamTex;
    // Without a camera the routine ends here, and openSuccCb is not called.
    if (!camera) {
        co_return;
    }
    // A camera that brings no picture in time is shown anyway.
    for (int waited = 0; waited < kMaxWaitFrames && !camera->didUpdateThisFrame(); ++waited) {
        co_await EndOfFrame();
    }
    if (RawImage* image = rawImage.TryGet()) {
        image->SetTexture(camera.Get());
    }
    // Fitted only after the wait, when the camera's size, rotation and mirroring belong to a
    // delivered picture.
    FitPreview(screenWidth, screenHeight, isFront);
    SetActive(ObjectOf(frontImageRT), false);
    if (openSuccCb) {
        openSuccCb();
    }
}

Routine WebCameraTex::SwitchCamera() {
    if (!currCamTex) {
        co_return;
    }
    // Flipped first, since both the fitting and the choice of camera below go by it.
    isFront = !isFront;
    SetActive(ObjectOf(rawImage), true);
    // The last picture stays on screen while the other camera starts.
    Ref<Texture2D> still = Capture(*currCamTex, kCaptureRatio);
    if (RawImage* image = rawImage.TryGet()) {
        image->SetTexture(still.Get());
    }
    // Fits the still using the old camera's size, as currCamTex is replaced only below. SetCamera
    // fits again for the new one.
    FitPreview(screenWidth, screenHeight, isFront);
    currCamTex->Stop();
    currCamTex = CameraFor(screenWidth, screenHeight, isFront);
    co_await SetCamera();
    // Destroyed last, because the image goes on showing the still while SetCamera waits for the
    // new camera.
    Object::DestroyImmediate(still.Get());
}

// Returns the playing camera for one side, creating it on first use, or null if there is no
// device. The size and fps count only at creation: a texture already in its slot is played with
// the values it was made with.
DeviceCameraTexture* WebCameraTex::CameraFor(int32_t width, int32_t height, bool front) {
    // Slot 0 is the front camera and slot 1 the back one; scripts that read camTexArr depend on
    // this order.
    const size_t slot = front ? 0 : 1;
    if (camTexArr.size() < 2) {
        camTexArr.resize(2); // A script may have given a shorter list.
    }
    Ref<DeviceCameraTexture>& camera = camTexArr[slot];
    if (!camera || camera->IsDestroyed()) {
        std::vector<DeviceCameraInfo> devices = DeviceCameras::devices();
        if (devices.empty()) {
            Logger::LogError("没有摄像头设备，请检查");
            return nullptr;
        }
        // The back side takes the first device; the front one the first facing the user.
        const DeviceCameraInfo* chosen = &devices.front();
        if (front) {
            auto facing = std::find_if(devices.begin(), devices.end(),
                                       [](const DeviceCameraInfo& d) { return d.isFrontFacing; });
            if (facing != devices.end()) {
                chosen = &*facing;
            }
        }
        camera = DeviceCameraTexture::Create(chosen->name, width, height, fps);
        camera->SetWrapMode(TextureWrapMode::Repeat);
    }
    camera->Play();
    return camera.Get();
}

void WebCameraTex::FitPreview(int32_t width, int32_t height, bool front) {
    RawImage* image = rawImage.TryGet();
    DeviceCameraTexture* camera = currCamTex.Get();
    if (image == nullptr || camera == nullptr) {
        return;
    }
    const bool mirrored = camera->videoVerticallyMirrored();
    // The negative width flips the picture left to right. Combined with the half turn added to the
    // angle below, this amounts to the upside-down flip that a vertically mirrored picture needs.
    image->SetUVRect(mirrored ? Rect{1.0f, 0.0f, -1.0f, 1.0f} : Rect{0.0f, 0.0f, 1.0f, 1.0f});
    RectTransform* preview = rawImageRT.TryGet();
    if (preview == nullptr) {
        return;
    }
    Vector3 angles = preview->localEulerAngles();
    // The preview turns against the camera's rotation: an angle of 90 gives -90, or 90 when the
    // picture is mirrored.
    angles.z = static_cast<float>((mirrored ? 180 : 0) - camera->videoRotationAngle());
    preview->SetLocalEulerAngles(angles);
    const auto textureWidth = static_cast<float>(camera->width());
    const auto textureHeight = static_cast<float>(camera->height());
    // The larger ratio is taken, so the picture covers the whole area and may overhang on one
    // side. For 1920 by 1080 and a 640 by 480 camera the ratios are 3 and 2.25, giving a preview
    // of 1920 by 1440.
    const float scale = std::max(static_cast<float>(width) / std::max(1.0f, textureWidth),
                                 static_cast<float>(height) / std::max(1.0f, textureHeight));
    preview->SetSizeDelta({scale * textureWidth, scale * textureHeight});
    preview->SetLocalScale(front ? Vector3{1.0f, -1.0f, 1.0f} : Vector3{1.0f, 1.0f, 1.0f});
}

// Makes a reduced copy by picking the nearest lower source pixel, without blending. A 640 by 480
// picture at 0.8 becomes 512 by 384, with a step of 1.25, so output column 3 reads source column 3
// and column 4 reads column 5.
Ref<Texture2D> WebCameraTex::Capture(const Texture2D& texture, float ratio) {
    ratio = LimitedRatio(texture, ratio);
    const int outWidth = ReducedSide(ratio, texture.width());
    const int outHeight = ReducedSide(ratio, texture.height());
    const float step = 1.0f / ratio;
    const int lastX = texture.width() - 1;
    const int lastY = texture.height() - 1;
    std::vector<Color> pixels(static_cast<size_t>(outWidth) * outHeight);
    for (int i = 0; i < outHeight; ++i) {
        // The clamp to the last row, like the one for columns below, keeps a rounded-up step from
        // reading past the edge.
        const int sourceY = std::min(lastY, Mathf::FloatToInt(static_cast<float>(i) * step));
        // Rows are filled from the far end, so the copy is flipped vertically: with 384 rows,
        // source row 0 lands in row 383.
        Color* row = pixels.data() + static_cast<size_t>(outHeight - 1 - i) * outWidth;
        for (int j = 0; j < outWidth; ++j) {
            row[j] = texture.GetPixel(
                std::min(lastX, Mathf::FloatToInt(static_cast<float>(j) * step)), sourceY);
        }
    }
    auto captured = MakeRef<Texture2D>(outWidth, outHeight, TextureFormat::RGB24, false);
    captured->SetPixels(pixels);
    captured->Apply();
    return captured;
}

// Reduces like Capture but exchanges the axes: row i of the result is read from a source column
// and column j from a source row. A 640 by 480 picture at 0.8 becomes 384 wide and 512 high. The
// caller must destroy the texture.
Ref<Texture2D> WebCameraTex::RotatedSnapshot(const Texture2D& texture, float ratio) {
    // The limit still applies to the source's height, which becomes the width of the result, so
    // that width is at most 512.
    ratio = LimitedRatio(texture, ratio);
    const int outWidth = ReducedSide(ratio, texture.height());
    const int outHeight = ReducedSide(ratio, texture.width());
    const float step = 1.0f / ratio;
    const int lastX = texture.width() - 1;
    const int lastY = texture.height() - 1;
    std::vector<Color> pixels(static_cast<size_t>(outWidth) * outHeight);
    for (int i = 0; i < outHeight; ++i) {
        const int sourceX = std::min(lastX, Mathf::FloatToInt(static_cast<float>(i) * step));
        Color* row = pixels.data() + static_cast<size_t>(i) * outWidth;
        for (int j = 0; j < outWidth; ++j) {
            row[j] = texture.GetPixel(
                sourceX, std::min(lastY, Mathf::FloatToInt(static_cast<float>(j) * step)));
        }
    }
    auto snapshot = MakeRef<Texture2D>(outWidth, outHeight, TextureFormat::RGB24, false);
    snapshot->SetPixels(pixels);
    snapshot->Apply();
    return snapshot;
}

} // namespace Vantor
