#pragma once

namespace Vantor {

/// Describes the sound library's types (clips, sources, the listener), has the engine mix at the
/// end of each frame, and loads ".wav" and ".ogg" files as clips.
void RegisterAudioTypes();

} // namespace Vantor
