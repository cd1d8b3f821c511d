#pragma once

namespace Vantor {

/// Registers the custom timeline tracks (and what they stand on).
void RegisterTimelineTracksTypes();

} // namespace Vantor
