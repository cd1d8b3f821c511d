#pragma once

namespace Vantor {

/// Registers the SDK bridge and its records, after the libraries below it.
void RegisterShellSdkTypes();

} // namespace Vantor
