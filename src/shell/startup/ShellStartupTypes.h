#pragma once

namespace Vantor {

/// Registers the start-up hook, the runtime and every library that the start-up reaches.
void RegisterShellStartupTypes();

} // namespace Vantor
