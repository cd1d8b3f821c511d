#pragma once

namespace Vantor {

/// Registers the skeleton bind types and the one-off clip playback (and what they stand on),
/// and installs that playback in the script helpers.
void RegisterCharacterTypes();

} // namespace Vantor
