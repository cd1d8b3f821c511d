#pragma once

namespace Vantor {

/// Registers the dialogue classes (and what they stand on).
void RegisterDialogueTypes();

/// Installs the dialogue's answers to playback: skip times, step times and the role character.
void InstallDialoguePlaybackServices();

} // namespace Vantor
