#pragma once

namespace Vantor {

/// Registers the effect clock, the track base, the tween group and the transform tracks.
void RegisterAnimTweenTypes();

} // namespace Vantor
