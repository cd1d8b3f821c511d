#pragma once

namespace Vantor {

/// Describes the sound library's types: the audio play manager and its players, the inner audio
/// contexts, the interface sound-effect player and the texture UV rect database.
void RegisterDialogueSoundTypes();

} // namespace Vantor
