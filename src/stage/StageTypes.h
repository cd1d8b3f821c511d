#pragma once

namespace Vantor {

/// Registers the scene object manager and its records (and what they stand on).
void RegisterStageTypes();

} // namespace Vantor
