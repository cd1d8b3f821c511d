#include "shell/helpers/PermissionControl.h"

#include "engine/core/Error.h"
#include "engine/os/NativeBridge.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

/// The phone's permission interface.
constexpr std::string_view kPermissions = "com.vantor.core.Permissions";

bool IsGranted(std::string_view permission) {
    return NativeBridge::Current()
        .CallStatic(kPermissions, "hasPermission", {NativeValue(std::string(permission))})
        .value.AsBool(false);
}

Routine Ask(std::string permission, Callback<void(bool)> callback) {
    if (IsGranted(permission)) {
        co_await NextFrame();
        callback(true);
        co_return;
    }
    NativeBridge::Current().CallStatic(kPermissions, "requestPermission",
                                       {NativeValue(permission)});
    co_await NextFrame();
    for (int check = 0; check < 10; ++check) {
        if (IsGranted(permission)) {
            co_await NextFrame();
            callback(true);
            co_return;
        }
        co_await NextFrame();
    }
    callback(false);
}

Routine AnswerLater(bool granted, Callback<void(bool)> callback) {
    co_await NextFrame();
    callback(granted);
}

} // namespace

class PermissionControl::AndroidProxy final : public IProxy {
public:
    void ReqCamPermission(Callback<void(bool)> callback) override {
        Start("android.permission.CAMERA", std::move(callback));
    }
    void ReqMicrophonePermission(Callback<void(bool)> callback) override {
        Start("android.permission.RECORD_AUDIO", std::move(callback));
    }
    void ReqExtReadPermission(Callback<void(bool)> callback) override {
        Start("android.permission.READ_EXTERNAL_STORAGE", std::move(callback));
    }
    void ReqExtWritePermission(Callback<void(bool)> callback) override {
        Start("android.permission.WRITE_EXTERNAL_STORAGE", std::move(callback));
    }

private:
    static void Start(const char* permission, Callback<void(bool)> callback) {
        Shared().StartRoutine(Ask(permission, std::move(callback)));
    }
};

class PermissionControl::IOSProxy final : public IProxy {
public:
    void ReqCamPermission(Callback<void(bool)> callback) override {
        Shared().StartRoutine(AnswerLater(false, std::move(callback)));
    }
    void ReqMicrophonePermission(Callback<void(bool)> callback) override {
        Shared().StartRoutine(AnswerLater(false, std::move(callback)));
    }
    void ReqExtReadPermission(Callback<void(bool)> callback) override { callback(true); }
    void ReqExtWritePermission(Callback<void(bool)> callback) override { callback(true); }
};

Handle<PermissionControl> PermissionControl::instance;

PermissionControl::PermissionControl() : mProxy(std::make_unique<AndroidProxy>()) {}

PermissionControl::~PermissionControl() = default;

void PermissionControl::Describe(TypeBuilder<PermissionControl>& type) {
    type.Base<Behaviour>()
        .Field("instance", &PermissionControl::instance, Script)
        .Method("ReqCameraPermission", &PermissionControl::ReqCameraPermission, Script)
        .Method("ReqMicrophonePermission", &PermissionControl::ReqMicrophonePermission, Script)
        .Method("ReqExtReadPermission", &PermissionControl::ReqExtReadPermission, Script)
        .Method("ReqExtWritePermission", &PermissionControl::ReqExtWritePermission, Script)
        .Method("ReqCamPermission", &PermissionControl::ProxyReqCamPermission, Script)
        .Method("ReqMicrophonePermission", &PermissionControl::ProxyReqMicrophonePermission, Script)
        .Method("ReqExtReadPermission", &PermissionControl::ProxyReqExtReadPermission, Script)
        .Method("ReqExtWritePermission", &PermissionControl::ProxyReqExtWritePermission, Script)
        .Method("Awake", &PermissionControl::Awake, Script);
}

void PermissionControl::ProxyReqCamPermission(Callback<void(bool)> callback) {
    mProxy->ReqCamPermission(std::move(callback));
}

void PermissionControl::ProxyReqMicrophonePermission(Callback<void(bool)> callback) {
    mProxy->ReqMicrophonePermission(std::move(callback));
}

void PermissionControl::ProxyReqExtReadPermission(Callback<void(bool)> callback) {
    mProxy->ReqExtReadPermission(std::move(callback));
}

void PermissionControl::ProxyReqExtWritePermission(Callback<void(bool)> callback) {
    mProxy->ReqExtWritePermission(std::move(callback));
}

void PermissionControl::Awake() {
    instance = this;
}

PermissionControl& PermissionControl::Shared() {
    PermissionControl* shared = instance.TryGet();
    if (shared == nullptr) {
        throw InvalidOperationError("PermissionControl: no permission control has been made");
    }
    return *shared;
}

void PermissionControl::ReqCameraPermission(Callback<void(bool)> callback) {
    Shared().mProxy->ReqCamPermission(std::move(callback));
}

void PermissionControl::ReqMicrophonePermission(Callback<void(bool)> callback) {
    Shared().mProxy->ReqMicrophonePermission(std::move(callback));
}

void PermissionControl::ReqExtReadPermission(Callback<void(bool)> callback) {
    Shared().mProxy->ReqExtReadPermission(std::move(callback));
}

void PermissionControl::ReqExtWritePermission(Callback<void(bool)> callback) {
    Shared().mProxy->ReqExtWritePermission(std::move(callback));
}

} // namespace Vantor
