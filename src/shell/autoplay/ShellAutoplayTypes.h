#pragma once

namespace Vantor {

/// Registers the autoplay run's script API, after the libraries below it.
void RegisterShellAutoplayTypes();

} // namespace Vantor
