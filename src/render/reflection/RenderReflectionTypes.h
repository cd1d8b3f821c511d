#pragma once

namespace Vantor {

/// Describes the reflection and mirror components to the registry.
void RegisterRenderReflectionTypes();

} // namespace Vantor
