#pragma once

namespace Vantor {

/// Describes the sound library's types (clips, sources, the listener) and has the engine mix at
/// the end of each frame.
void RegisterAudioTypes();

} // namespace Vantor
