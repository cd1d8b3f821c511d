#pragma once

namespace Vantor {

/// Describes the timeline library's types: timelines, tracks, clips, markers, the director and
/// the stock tracks.
void RegisterTimelineTypes();

} // namespace Vantor
