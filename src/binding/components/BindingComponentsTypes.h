#pragma once

namespace Vantor {

/// Registers the binding components (and what they stand on).
void RegisterBindingComponentsTypes();

} // namespace Vantor
