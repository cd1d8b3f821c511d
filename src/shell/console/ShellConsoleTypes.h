#pragma once

namespace Vantor {

/// Registers the error console, after the libraries below it.
void RegisterShellConsoleTypes();

} // namespace Vantor
