#pragma once

namespace Vantor {

/// Installs the track services over the application's own managers: the deferred event bus and
/// the playable manager of timeline playback, and the stage's camera manager; and gives playback
/// the animation tracks' clip query.
void InstallStandardTrackServices();

} // namespace Vantor
