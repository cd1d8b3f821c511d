/*
 * Registers the battle components after the character types they build on, then finishes the
 * registry.
 */
#include "character/battle/BattleTypes.h"

#include "character/CharacterTypes.h"
#include "character/battle/BattleStaging.h"
#include "character/battle/BattleStartStand.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void RegisterCharacterBattleTypes() {
    // The function's own address serves as the key, so a repeated call leaves here before any type
    // is registered twice.
    if (!FirstRegistration(&RegisterCharacterBattleTypes)) {
        return;
    }
    RegisterCharacterTypes();
    Registry& registry = Registry::Instance();
    registry.Register<SetBattlePos>();
    registry.Register<BattleSplitSys>();
    registry.Register<SkillEditorBase>();
    registry.Register<StandPlayer>();
    registry.Register<SetStandBattlePos>();
    registry.Register<BattleStartStandSys>();
    registry.Register<AutoPlayerHeight>();
    registry.Finish();
}

} // namespace Vantor
