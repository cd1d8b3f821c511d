#pragma once

namespace Vantor {

/// Describes the shell's script helpers. Describes the types that they use first.
void RegisterShellHelpersTypes();

} // namespace Vantor
