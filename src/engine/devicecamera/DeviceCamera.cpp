/*
 * Feeds pictures from a device camera into an engine texture and answers questions about the
 * cameras and their permission. One shared state holds the backend, chosen from a setting at first
 * use, and the last permission answer. Playing opens a source from that backend and adds an
 * input-stage handler, which asks the source for a new picture and loads it into the texture.
 * Pausing removes the handler and stops the source but keeps it for a quick resume, while stopping
 * releases it too. Registration also hooks in the reset that drops the shared state.
 */
#include "engine/devicecamera/DeviceCamera.h"

#include <utility>

#include "engine/core/ClassState.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/devicecamera/DeviceCameraBackend.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor {

namespace {

constexpr const char* kBackendSetting = "Vantor.DeviceCamera.Backend";

struct CameraState {
    std::unique_ptr<DeviceCameraBackend> backend;
    // Stays false until `RequestPermission` has stored the backend's answer.
    bool permission = false;
};

// Built at the first call, so it does not depend on the order in which static objects are
// initialised.
CameraState& State() {
    static CameraState state;
    return state;
}

// The choice is made once and kept: changing the setting later has no effect until
// `ResetClassState` drops the backend, which also ends the life of the returned reference.
DeviceCameraBackend& Backend() {
    CameraState& state = State();
    if (!state.backend) {
        state.backend = SettingsStore::Instance().GetString(kBackendSetting) == "fake"
                            ? MakeFakeCameraBackend()
                            : MakeV4l2CameraBackend();
    }
    return *state.backend;
}

} // namespace

void Describe(TypeBuilder<DeviceCameraInfo>& type) {
    type.Field("name", &DeviceCameraInfo::name, Script)
        .Field("isFrontFacing", &DeviceCameraInfo::isFrontFacing, Script);
}

// The 2 x 2 size is a placeholder that lasts until `TakePicture` learns the real picture size.
DeviceCameraTexture::DeviceCameraTexture(std::string deviceName, int requestedWidth,
                                         int requestedHeight, int requestedFPS)
    : Texture2D(2, 2, TextureFormat::RGB24, false, false)
    , m_DeviceName(std::move(deviceName))
    , m_RequestedWidth(requestedWidth)
    , m_RequestedHeight(requestedHeight)
    , m_RequestedFPS(requestedFPS) {}

Ref<DeviceCameraTexture> DeviceCameraTexture::Create(std::string deviceName, int requestedWidth,
                                                     int requestedHeight, int requestedFPS) {
    return MakeRef<DeviceCameraTexture>(std::move(deviceName), requestedWidth, requestedHeight,
                                        requestedFPS);
}

// The stage handler captures `this`, so it must not outlive the texture. An id of 0 means that
// none is registered.
DeviceCameraTexture::~DeviceCameraTexture() {
    if (m_StageHandler != 0) {
        Engine::RemoveStageHandler(m_StageHandler);
    }
}

void DeviceCameraTexture::Play() {
    if (m_Playing) {
        return;
    }
    // A paused texture still has its source and skips the opening. After a failure `m_Playing` is
    // still false, so a later `Play` tries again.
    if (!m_Source) {
        m_Source =
            Backend().Open(m_DeviceName, m_RequestedWidth, m_RequestedHeight, m_RequestedFPS);
        if (!m_Source) {
            Log::Error(Format("Could not open the camera \"{}\"", m_DeviceName), this);
            return;
        }
    }
    m_Source->Start();
    m_Playing = true;
    // Pictures are taken with the input, so everything later in the frame sees the new one.
    m_StageHandler = Engine::AddStageHandler(FrameStage::Input, [this] { TakePicture(); });
}

// The handler goes first and the source stops after it. Returning early when not playing lets
// `Stop` call this in any state.
void DeviceCameraTexture::Pause() {
    if (!m_Playing) {
        return;
    }
    m_Playing = false;
    Engine::RemoveStageHandler(m_StageHandler);
    m_StageHandler = 0;
    m_Source->Stop();
}

void DeviceCameraTexture::Stop() {
    Pause();
    m_Source.reset();
}

// Comparing frame numbers needs no flag that someone would have to clear when the next frame
// begins.
bool DeviceCameraTexture::didUpdateThisFrame() const noexcept {
    return m_UpdatedFrame == Time::frameCount();
}

// Without a source, before the first `Play` or after `Stop`, the angle is 0; a paused camera still
// reports its own.
int DeviceCameraTexture::videoRotationAngle() const noexcept {
    return m_Source ? m_Source->rotation() : 0;
}

bool DeviceCameraTexture::videoVerticallyMirrored() const noexcept {
    return m_Source && m_Source->mirrored();
}

void DeviceCameraTexture::OnDestroyObject() {
    // Comes before the base class cleanup, so that no handler loads a picture into a destroyed
    // texture.
    Stop();
    Texture2D::OnDestroyObject();
}

void DeviceCameraTexture::TakePicture() {
    int pictureWidth = 0;
    int pictureHeight = 0;
    if (!m_Source || !m_Source->Read(m_Picture, pictureWidth, pictureHeight)) {
        return;
    }
    // A first picture of 640 x 480 differs from the 2 x 2 placeholder and reinitialises the
    // texture; later pictures of the same size reuse it.
    if (pictureWidth != width() || pictureHeight != height()) {
        Reinitialize(pictureWidth, pictureHeight, TextureFormat::RGB24, false);
    }
    LoadRawTextureData(m_Picture);
    Apply(false);
    m_UpdatedFrame = Time::frameCount();
}

void DeviceCameraTexture::Describe(TypeBuilder<DeviceCameraTexture>& type) {
    type.Base<Texture2D>()
        .Factory(&DeviceCameraTexture::Create)
        .Property("deviceName", &DeviceCameraTexture::deviceName, Script)
        .Property("requestedWidth", &DeviceCameraTexture::requestedWidth, Script)
        .Property("requestedHeight", &DeviceCameraTexture::requestedHeight, Script)
        .Property("requestedFPS", &DeviceCameraTexture::requestedFPS, Script)
        .Property("isPlaying", &DeviceCameraTexture::isPlaying, Script)
        .Property("didUpdateThisFrame", &DeviceCameraTexture::didUpdateThisFrame, Script)
        .Property("videoRotationAngle", &DeviceCameraTexture::videoRotationAngle, Script)
        .Property("videoVerticallyMirrored", &DeviceCameraTexture::videoVerticallyMirrored, Script)
        .Method("Play", &DeviceCameraTexture::Play, Script)
        .Method("Pause", &DeviceCameraTexture::Pause, Script)
        .Method("Stop", &DeviceCameraTexture::Stop, Script);
}

std::vector<DeviceCameraInfo> DeviceCameras::devices() {
    return Backend().Devices();
}

Ref<AsyncOperation> DeviceCameras::RequestPermission() {
    // The backend answers at once, so the operation is already finished when the caller receives
    // it.
    State().permission = Backend().Permission();
    auto operation = MakeRef<AsyncOperation>();
    operation->Finish();
    return operation;
}

bool DeviceCameras::HasPermission() {
    return State().permission;
}

// Textures own their opened sources, so those outlive the backend dropped here. The permission
// returns to false as well.
void DeviceCameras::ResetClassState() {
    State() = CameraState{};
}

void DeviceCameras::Describe(TypeBuilder<DeviceCameras>& type) {
    type.Property("devices", &DeviceCameras::devices, Script)
        .Method("RequestPermission", &DeviceCameras::RequestPermission, Script)
        .Method("HasPermission", &DeviceCameras::HasPermission, Script);
}

void RegisterDeviceCameraTypes() {
    if (!FirstRegistration(&RegisterDeviceCameraTypes)) {
        return;
    }
    // The graphics types come first because `DeviceCameraTexture` is described with `Texture2D` as
    // its base.
    RegisterGfxTypes();
    ClassState::AddReset(&DeviceCameras::ResetClassState);
    Registry& registry = Registry::Instance();
    registry.Register<DeviceCameraInfo>();
    registry.Register<DeviceCameraTexture>();
    registry.Register<DeviceCameras>();
}

} // namespace Vantor
