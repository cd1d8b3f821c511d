/*
 * Registers the shell core's reflected types: the log levels by name, the appender interface and
 * the logger. The scene types go in before them, and a guard keyed on the function's own address
 * makes a repeated call return early.
 */
#include "shell/core/ShellCoreTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/SceneTypes.h"
#include "shell/core/IAppender.h"
#include "shell/core/Logger.h"

namespace Vantor {

void Describe(TypeBuilder<LogLevel>& type) {
    type.Value("None", LogLevel::None)
        .Value("Debug", LogLevel::Debug)
        .Value("Infomation", LogLevel::Infomation)
        .Value("Warning", LogLevel::Warning)
        .Value("Error", LogLevel::Error)
        .Value("Exception", LogLevel::Exception);
}

void RegisterShellCoreTypes() {
    if (!FirstRegistration(&RegisterShellCoreTypes)) {
        return;
    }
    RegisterSceneTypes();
    auto& registry = Registry::Instance();
    registry.Register<LogLevel>();
    registry.Register<IAppender>();
    registry.Register<Logger>();
    registry.Finish();
}

} // namespace Vantor
