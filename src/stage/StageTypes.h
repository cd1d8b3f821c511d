#pragma once

namespace Vantor {

/// Registers the scene object manager with its records and components, the stage manager with
/// its configurations, records and photos, and the point lists (and what they stand on).
void RegisterStageTypes();

} // namespace Vantor
