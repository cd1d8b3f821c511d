#pragma once

namespace Vantor {

/// Registers the standalone SDK, after the libraries below it.
void RegisterServicesSdkTypes();

} // namespace Vantor
