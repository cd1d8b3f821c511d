#include "character/CharacterTypes.h"

#include "character/SkeletonBind.h"
#include "engine/reflect/Registry.h"
#include "stage/StageTypes.h"

namespace Vantor {

void RegisterCharacterTypes() {
    RegisterStageTypes();
    Registry& registry = Registry::Instance();
    registry.Register<SkeletonBindDatabase>();
    registry.Register<SkeletonBindHelper>();
    registry.Register<SkeletonManifest>();
    registry.Register<ModelUtil>();
    registry.Register<RoleMountDefine>();
}

} // namespace Vantor
