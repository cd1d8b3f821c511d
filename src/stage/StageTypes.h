#pragma once

namespace Vantor {

/// Registers the scene object manager with its records and components, the stage manager with
/// its configurations, records and photos, and the point lists (and what they stand on).
void RegisterStageTypes();
/// Names the stage objects' counters, registries and pools as class state (see `ClassState`).
void KeepStageClassState();

} // namespace Vantor
