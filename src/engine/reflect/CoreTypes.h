#pragma once

namespace Vantor {

/// Describes the engine core's value types to the registry: vectors, rotations, colours,
/// rectangles, matrices.
void RegisterCoreTypes();

} // namespace Vantor
