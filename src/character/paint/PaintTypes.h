#pragma once

namespace Vantor {

/// Registers the touch painting components (and what they stand on).
void RegisterCharacterPaintTypes();

} // namespace Vantor
