#pragma once

namespace Vantor {

/// Registers the battle staging components (and what they stand on).
void RegisterCharacterBattleTypes();

} // namespace Vantor
