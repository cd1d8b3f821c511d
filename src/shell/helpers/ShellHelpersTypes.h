#pragma once

namespace Vantor {

/// Describes the shell's script helpers. Describes the shell core's types first.
void RegisterShellHelpersTypes();

} // namespace Vantor
