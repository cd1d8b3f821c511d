#pragma once

namespace Vantor {

/// Registers the curve-driven animation clips: their assets, actions, effect actions and the
/// controller (and the effect clock and tween group that they stand on).
void RegisterAnimCustomTypes();

} // namespace Vantor
