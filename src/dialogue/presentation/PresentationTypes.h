#pragma once

namespace Vantor {

/// Registers the presentation classes, and those of the libraries below.
void RegisterPresentationTypes();

} // namespace Vantor
