#pragma once

namespace Vantor {

/// Registers the skeleton bind types (and what they stand on).
void RegisterCharacterTypes();

} // namespace Vantor
