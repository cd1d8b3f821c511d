#pragma once

namespace Vantor {

/// Registers the device performance score, after the libraries below it.
void RegisterServicesScoreTypes();

} // namespace Vantor
