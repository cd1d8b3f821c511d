#pragma once

namespace Vantor {

/// Describes the input library's gesture and virtual input types to the registry.
void RegisterStageInputTypes();

} // namespace Vantor
