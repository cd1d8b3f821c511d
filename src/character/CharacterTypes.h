#pragma once

namespace Vantor {

/// Registers the skeleton bind types and the one-off clip playback (and what they stand on).
void RegisterCharacterTypes();

/// Gives the script helpers below this library their one-off clip playback: through the
/// character's `AnimationEventControl`, added when missing.
void InstallCharacterClipPlayback();

} // namespace Vantor
