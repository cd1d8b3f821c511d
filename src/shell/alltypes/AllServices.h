// The application's one list of services that a library takes from a library above it.
#pragma once

namespace Vantor {

/// Fills every service slot (`ServiceSlot`) that a library declares for the libraries above it
/// to fill: the application's start-up calls it once, after `RegisterAllTypes` and before the
/// engine starts. A slot declared later belongs in this list too; a player test walks every
/// slot after it and fails on an empty one.
void InstallAllServices();

} // namespace Vantor
