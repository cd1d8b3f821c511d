#pragma once

namespace Vantor {

/// Describes the tween library's types: tweens, sequences, eases, the tween engine and the
/// transform shortcuts.
void RegisterTweenTypes();

} // namespace Vantor
