/*
 * Ties the enums and classes of this layer to the reflection registry and to the frame. Each
 * Describe overload pairs the enumerators of one enum with text names, and RegisterOsTypes enters
 * those enums in the registry together with Application, SystemInfo and GUIUtility. The same call
 * then hooks native message delivery into the frame and adds two class-state resets.
 */
#include "engine/os/OsTypes.h"

#include "engine/core/ClassState.h"
#include "engine/os/Application.h"
#include "engine/os/Clipboard.h"
#include "engine/os/NativeBridge.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

// The names are plain strings, so renaming an enumerator in C++ leaves its text name as it was.
void Describe(TypeBuilder<RuntimePlatform>& type) {
    type.Value("LinuxPlayer", RuntimePlatform::LinuxPlayer)
        .Value("WindowsPlayer", RuntimePlatform::WindowsPlayer)
        .Value("OSXPlayer", RuntimePlatform::OSXPlayer)
        .Value("Android", RuntimePlatform::Android)
        .Value("IPhonePlayer", RuntimePlatform::IPhonePlayer);
}

void Describe(TypeBuilder<NetworkReachability>& type) {
    type.Value("NotReachable", NetworkReachability::NotReachable)
        .Value("ReachableViaCarrierDataNetwork",
               NetworkReachability::ReachableViaCarrierDataNetwork)
        .Value("ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork);
}

void Describe(TypeBuilder<OperatingSystemFamily>& type) {
    type.Value("Other", OperatingSystemFamily::Other)
        .Value("MacOSX", OperatingSystemFamily::MacOSX)
        .Value("Windows", OperatingSystemFamily::Windows)
        .Value("Linux", OperatingSystemFamily::Linux);
}

void Describe(TypeBuilder<DeviceType>& type) {
    type.Value("Unknown", DeviceType::Unknown)
        .Value("Handheld", DeviceType::Handheld)
        .Value("Console", DeviceType::Console)
        .Value("Desktop", DeviceType::Desktop);
}

void RegisterOsTypes() {
    // The function's own address is the key; when the check answers false, no type, frame hook or
    // reset is added by that call.
    if (!FirstRegistration(&RegisterOsTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    registry.Register<RuntimePlatform>();
    registry.Register<NetworkReachability>();
    registry.Register<OperatingSystemFamily>();
    registry.Register<DeviceType>();
    registry.Register<Application>();
    registry.Register<SystemInfo>();
    registry.Register<GUIUtility>();
    registry.Finish();
    // Without this, posted messages would stay queued until a bridge or receiver is installed.
    NativeBridge::AttachToFrame();
    ClassState::AddReset(&SystemInfo::ResetClassState);
    ClassState::AddReset(&Application::ResetClassState);
}

} // namespace Vantor
