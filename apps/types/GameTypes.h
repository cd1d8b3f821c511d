#pragma once

namespace Vantor {

/// Registers every type of the game's libraries, in layer order: what the player runs and what
/// the packer checks content against are the same registry.
void RegisterGameTypes();

} // namespace Vantor
