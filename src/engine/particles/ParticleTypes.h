#pragma once

namespace Vantor {

/// Registers the particle systems, their modules and records, and the trail renderer.
void RegisterParticleTypes();

} // namespace Vantor
