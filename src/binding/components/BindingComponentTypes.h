#pragma once

namespace Vantor {

/// Registers the binding components (and everything they act on).
void RegisterBindingComponentTypes();

} // namespace Vantor
