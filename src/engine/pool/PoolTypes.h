#pragma once

namespace Vantor {

/// Describes the spawning pool's types: pools, their templates and the registry of pools.
void RegisterPoolTypes();

} // namespace Vantor
