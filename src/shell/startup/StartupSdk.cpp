/*
 * Holds the one installed SDK bridge and the desktop substitute, which answers selected events at
 * once through `Messages`.
 */
#include "shell/startup/StartupSdk.h"

#include "engine/reflect/JsonValue.h"
#include "shell/config/ProxyEvent.h"

namespace Vantor {
namespace {

std::shared_ptr<IStartupSdk>& Installed() {
    // Built on first use, so `Current` has a bridge even before any `Install`.
    static std::shared_ptr<IStartupSdk> sdk = std::make_shared<DesktopStartupSdk>();
    return sdk;
}

// Gives text of the form {"eventName": "X", "eventData": {"code": "Y"}}.
std::string Answer(std::string_view eventName, std::string_view code) {
    JsonValue message = JsonValue::Object();
    message.Set("eventName", std::string(eventName));
    JsonValue data = JsonValue::Object();
    data.Set("code", std::string(code));
    message.Set("eventData", std::move(data));
    return message.Write();
}

} // namespace

IStartupSdk& IStartupSdk::Current() {
    return *Installed();
}

void IStartupSdk::Install(std::shared_ptr<IStartupSdk> sdk) {
    // Null brings back a new desktop bridge. `Messages` belongs to each bridge, so listeners on
    // the old one do not carry over.
    Installed() = sdk ? std::move(sdk) : std::make_shared<DesktopStartupSdk>();
}

void DesktopStartupSdk::Send(std::string_view eventName, std::string_view) {
    if (eventName == ProxyEvent::SDK_CLOSE_SPLASH) {
        // Closing is answered under a different event name; the events below echo their own.
        Messages(Answer(ProxyEvent::SDK_SPLASH_FINISHED, ProxyEvent::CODE_SUCCESS));
    } else if (eventName == ProxyEvent::SDK_CHECK_REQUISITE_PERMISSIONS ||
               eventName == ProxyEvent::SDK_INIT) {
        Messages(Answer(eventName, ProxyEvent::CODE_SUCCESS));
    }
}

std::string DesktopStartupSdk::GetValue(std::string_view name) {
    if (name == "HasRequisiteSelfPermissions") {
        return "0";
    }
    if (name == "ChannelCode") {
        return "pc";
    }
    return {};
}

void DesktopStartupSdk::SetValue(std::string_view, std::string_view) {}

} // namespace Vantor
