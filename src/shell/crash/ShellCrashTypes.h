#pragma once

namespace Vantor {

/// Registers the crash agent and its facades, after the libraries below it.
void RegisterShellCrashTypes();

} // namespace Vantor
