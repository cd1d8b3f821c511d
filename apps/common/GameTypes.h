#pragma once

namespace Vantor {

/// Registers the types of every library, in layer order: what the game's content and scripts
/// may name. The player and the packer read the same content, so both start with this.
void RegisterGameTypes();

} // namespace Vantor
