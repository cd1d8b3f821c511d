/*
 * Carries proxy operations to the phone as static calls on a class named by text, all through one
 * helper that logs a failure and still returns the result. Callers convert that result directly,
 * so a failed call reaches them as a converted empty value and not as an exception.
 */
#include "shell/sdk/AndroidSDKProxy.h"

#include "engine/os/NativeBridge.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// A native call that failed on the phone's side is logged; the caller sees no value.
NativeCallResult CallBridge(std::string_view className, std::string_view method,
                            std::initializer_list<NativeValue> arguments) {
    NativeCallResult result = NativeBridge::Current().CallStatic(className, method, arguments);
    if (result.status == NativeCallStatus::Failed) {
        Logger::LogError(std::string("[AndroidSDKProxy] ") + std::string(method) +
                         " failed: " + result.error);
    }
    return result;
}

} // namespace

void AndroidSDKProxy::Describe(TypeBuilder<AndroidSDKProxy>& type) {
    type.Base<Object>();
}

bool AndroidSDKProxy::InitializeHandler() {
    // The activity is asked first; on a false answer the bridge class is not called at all.
    if (!CallBridge(ACTIVITY_CLASS, "hasSDKProxyManager", {}).value.AsBool()) {
        return false;
    }
    return CallBridge(BRIDGE_CLASS, "InitSDKProxy", {}).value.AsBool();
}

void AndroidSDKProxy::FinalizeHandler() {
    CallBridge(BRIDGE_CLASS, "CloseSDKProxy", {});
}

std::string AndroidSDKProxy::Get(std::string_view key) {
    return CallBridge(BRIDGE_CLASS, "GetSDKValue", {key}).value.AsString();
}

std::string AndroidSDKProxy::GetWithParam(std::string_view key, std::string_view param) {
    // Get calls the same native method with one argument, so the argument count tells the two
    // apart.
    return CallBridge(BRIDGE_CLASS, "GetSDKValue", {key, param}).value.AsString();
}

void AndroidSDKProxy::Set(std::string_view key, std::string_view value) {
    CallBridge(BRIDGE_CLASS, "SetSDKValue", {key, value});
}

void AndroidSDKProxy::Send(std::string_view strJson) {
    CallBridge(BRIDGE_CLASS, "SendToSDKProxy", {strJson});
}

} // namespace Vantor
