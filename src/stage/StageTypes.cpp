#include "stage/StageTypes.h"

#include "content/resources/ResourceTypes.h"
#include "engine/reflect/Registry.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

void RegisterStageTypes() {
    RegisterResourceTypes();
    Registry& registry = Registry::Instance();
    registry.Register<GameObjectManager>();
    registry.Register<GameObjectManager::Request>();
    registry.Register<GameObjectManager::Instance>();
}

} // namespace Vantor
