#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Asks the user for a run-time permission (camera, microphone, reading or writing external
/// storage) through the phone's permission interface and says by callback whether it was
/// granted. The requests run as routines on the shared component, so one must have been made.
class PermissionControl final : public Behaviour {
public:
    static void Describe(TypeBuilder<PermissionControl>& type);

    /// How one platform asks.
    class IProxy {
    public:
        virtual ~IProxy() = default;
        virtual void ReqCamPermission(Callback<void(bool)> callback) = 0;
        virtual void ReqMicrophonePermission(Callback<void(bool)> callback) = 0;
        virtual void ReqExtReadPermission(Callback<void(bool)> callback) = 0;
        virtual void ReqExtWritePermission(Callback<void(bool)> callback) = 0;
    };
    /// Shows the system's dialog when the permission is missing and checks once a frame, ten
    /// times at most, before answering false.
    class AndroidProxy;
    /// The other phone's: camera and microphone answer false after a frame, storage true at
    /// once.
    class IOSProxy;

    static Handle<PermissionControl> instance;
    std::unique_ptr<IProxy> mProxy;

    PermissionControl();
    ~PermissionControl() override;

    static void ReqCameraPermission(Callback<void(bool)> callback);
    static void ReqMicrophonePermission(Callback<void(bool)> callback);
    static void ReqExtReadPermission(Callback<void(bool)> callback);
    static void ReqExtWritePermission(Callback<void(bool)> callback);

    /// The four operations of this component's proxy, for scripts that hold the component.
    /// Scripts call them by the proxy's names; in C++ those names are the static requests'.
    void ProxyReqCamPermission(Callback<void(bool)> callback);
    void ProxyReqMicrophonePermission(Callback<void(bool)> callback);
    void ProxyReqExtReadPermission(Callback<void(bool)> callback);
    void ProxyReqExtWritePermission(Callback<void(bool)> callback);

    /// Makes this component the shared one; the engine runs it when the component is made.
    void Awake() override;

private:
    static PermissionControl& Shared();
};

} // namespace Vantor
