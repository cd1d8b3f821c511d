#pragma once

namespace Vantor {

/// Describes the start-up screen's components. Describes the configuration's types first.
void RegisterShellStartupTypes();

} // namespace Vantor
