#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Event.h"

namespace Vantor {

/// What the start-up asks of the SDK bridge: send an event with its JSON data, read and set
/// named values, and hear the SDK's answers. The desktop answer stands in for the SDK on a
/// machine without one: it answers inside `Send`, so start-up steps nest.
class IStartupSdk {
public:
    virtual ~IStartupSdk() = default;
    virtual void Send(std::string_view eventName, std::string_view dataJson) = 0;
    virtual std::string GetValue(std::string_view name) = 0;
    virtual void SetValue(std::string_view name, std::string_view value) = 0;

    /// Every message from the SDK, as its whole JSON text.
    Event<void(std::string)> Messages;

    static IStartupSdk& Current();
    static void Install(std::shared_ptr<IStartupSdk> sdk);
};

/// Answers as a desktop build without a native SDK does: the splash is finished as soon as it is
/// closed, the permissions are held, and initialisation succeeds.
class DesktopStartupSdk final : public IStartupSdk {
public:
    void Send(std::string_view eventName, std::string_view dataJson) override;
    std::string GetValue(std::string_view name) override;
    void SetValue(std::string_view name, std::string_view value) override;
};

} // namespace Vantor
