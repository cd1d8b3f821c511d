/*
 * Registers the text checker's types once, adds the camera tag that RunTimeTextExceptionTool::Init
 * searches for, and hooks the checker's static state into ClassState's resets.
 */
#include "locqa/checker/LocqaCheckerTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "locqa/checker/RunTimeTextExceptionTool.h"
#include "locqa/checker/RunTimeTextSetting.h"

namespace Vantor {

void RegisterLocqaCheckerTypes() {
    if (!FirstRegistration(&RegisterLocqaCheckerTypes)) {
        return;
    }
    using namespace QKToolKit;
    Registry& registry = Registry::Instance();
    registry.Register<ExType>();
    registry.Register<ExTextClass>();
    registry.Register<RunTimeTextExceptionTool>();
    registry.Register<DrawData>();
    registry.Register<RunTimeTextSetting>();
    registry.Finish();
    // The checker measures texts through the camera of this tag.
    TagManager::Add("MainUICamera");
    // The checker's state is static and outlives any object, so it is emptied through this
    // callback.
    ClassState::AddReset(&RunTimeTextExceptionTool::ResetClassState);
}

} // namespace Vantor
