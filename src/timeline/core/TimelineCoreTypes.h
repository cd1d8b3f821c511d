#pragma once

namespace Vantor {

/// Registers the timeline playback classes (and what they stand on).
void RegisterTimelineCoreTypes();

} // namespace Vantor
