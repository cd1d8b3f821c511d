#pragma once

namespace Vantor {

/// Registers the web-view bridge and the native edit box, after the libraries below them.
void RegisterShellNativeTypes();

} // namespace Vantor
