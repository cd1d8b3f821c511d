// Every type of the framework in one registration, in the order in which the libraries stack up:
// what the player knows, and so what content may use.
#pragma once

namespace Vantor {

/// Registers every type of every library with the reflection registry, with their importers and
/// their script bindings. Call once, before anything is loaded.
void RegisterAllTypes();

} // namespace Vantor
