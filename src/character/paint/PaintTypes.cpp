/*
 * Registers the painting components after the character and UI types they need.
 */
#include "character/paint/PaintTypes.h"

#include "character/CharacterTypes.h"
#include "character/paint/PaintView.h"
#include "character/paint/UIPaint.h"
#include "character/paint/WipeGlass.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "ui/UITypes.h"

namespace Vantor {

void RegisterCharacterPaintTypes() {
    if (!FirstRegistration(&RegisterCharacterPaintTypes)) {
        return;
    }
    RegisterCharacterTypes();
    RegisterUITypes();
    // The line material is static and outlives each UIPaint, so its release is hooked up here,
    // behind the guard that admits one call.
    ClassState::AddReset(&UIPaint::ResetClassState);
    Registry& registry = Registry::Instance();
    registry.Register<UIPaint>();
    registry.Register<PaintView>();
    registry.Register<wipeglass>();
    registry.Finish();
}

} // namespace Vantor
