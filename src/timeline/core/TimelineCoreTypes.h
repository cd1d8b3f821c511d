#pragma once

namespace Vantor {

/// Registers the timeline playback classes (and what they stand on).
void RegisterTimelineCoreTypes();

/// Runs the start-up hooks that register this library's track bind functions: the control and
/// signal tracks' and the event track's. Start-up calls it once the first scene has loaded.
void InitTimelineCorePlayables();

} // namespace Vantor
