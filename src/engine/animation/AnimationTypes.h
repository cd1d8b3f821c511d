#pragma once

namespace Vantor {

/// Describes the animation library's types: clips and their events, animators, their
/// controllers and overrides, and the animation playables.
void RegisterAnimationTypes();

} // namespace Vantor
