/*
 * Puts the web-view bridge, the native edit box and the edit box's listener into the shared type
 * registry, once the core, OS and canvas types are there.
 */
#include "shell/native/ShellNativeTypes.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/os/OsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "shell/core/ShellCoreTypes.h"
#include "shell/native/NativeEditBox.h"
#include "shell/native/NativeEditBoxGlobalListener.h"
#include "shell/native/VantorWebViewBridge.h"

namespace Vantor {

void RegisterShellNativeTypes() {
    // Several libraries may ask for this registration; a repeated call ends here, before anything
    // is registered twice.
    if (!FirstRegistration(&RegisterShellNativeTypes)) {
        return;
    }
    RegisterShellCoreTypes();
    RegisterOsTypes();
    RegisterCanvasTypes();
    auto& registry = Registry::Instance();
    registry.Register<VantorWebViewBridge>();
    // Nested messages and enumerations go in ahead of the class that holds them.
    registry.Register<NativeEditBoxGlobalListener::NativeCallMsg>();
    registry.Register<NativeEditBoxGlobalListener>();
    registry.Register<NativeEditBox::ReturnButtonType>();
    registry.Register<NativeEditBox::AutocapitalizeType>();
    registry.Register<NativeEditBox::TextChangeMsg>();
    registry.Register<NativeEditBox>();
    registry.Finish();
}

} // namespace Vantor
