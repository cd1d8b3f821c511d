#pragma once

namespace Vantor {

/// Describes the shell core's types: the logger, its levels and the appender interface. Describes
/// the scene library's types first.
void RegisterShellCoreTypes();

} // namespace Vantor
